#pragma once

#include <QDialog>

// Dialog for a new pop-up window and for the current window's properties.
class QNewWindowDlg : public QDialog
{
    Q_OBJECT
public:
    explicit QNewWindowDlg(QWidget* parent = nullptr)
        : QDialog(parent)
    {
    }

    // Sets the dialog's texts again after the interface language changed.
    void retranslate() {}

public slots:
    void InitWindowDlg() {}
    void InitWindowPropertyDlg() {}
    void newwindow_Assign() {}
    void windowProperty_assign() {}
    void copyWindow() {}
    void deleteWindow() {}
};
