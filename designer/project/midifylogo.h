#pragma once

#include <QDialog>

// The start-up logo images dialog; the main window keeps one for its life.
class MidifyLogo : public QDialog
{
    Q_OBJECT
public:
    explicit MidifyLogo(QWidget* parent = nullptr)
        : QDialog(parent)
    {
    }

    // Sets the dialog's texts again after the interface language changed.
    void retranslate() {}

public slots:
    void ModifyLogoScreenDlg() {}
};
