#pragma once

#include <QDialog>

// Asks for the name of a copied window.
class QCopyWindowDlg : public QDialog
{
    Q_OBJECT
public:
    explicit QCopyWindowDlg(QWidget* parent = nullptr)
        : QDialog(parent)
    {
    }
};
