#pragma once

#include <QDialog>

// Asks for the name of a copied screen.
class QCopyScreenDlg : public QDialog
{
    Q_OBJECT
public:
    explicit QCopyScreenDlg(QWidget* parent = nullptr)
        : QDialog(parent)
    {
    }
};
