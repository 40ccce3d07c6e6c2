#pragma once

#include <QDialog>

// Dialog for a new screen and for the current screen's properties.
class QTreeCtrlNewScreenDlg : public QDialog
{
    Q_OBJECT
public:
    explicit QTreeCtrlNewScreenDlg(QWidget* parent = nullptr)
        : QDialog(parent)
    {
    }

    // Sets the dialog's texts again after the interface language changed.
    void retranslate() {}

public slots:
    void InitScreenDlg() {}
    void InitScreenPropertyDlg() {}
    void newscreen_Assign() {}
    void screenProperty_assign() {}
    void copyScreen() {}
    void deleteScreen() {}
};
