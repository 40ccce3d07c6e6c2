#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

// Sets or clears the password that protects opening the project in the
// designer. The password is kept only as its salted hash; switching the
// protection off clears it.
class FileProtectionDialog : public QDialog
{
    Q_OBJECT
public:
    // usePassword and password: the record's bUsePWD and sPWD (edited on OK).
    FileProtectionDialog(QWidget* parent, quint8* usePassword, QString* password);

public slots:
    void accept() override;

private slots:
    void on_buttonBox_helpRequested();

private:
    quint8* m_use;
    QString* m_password;
    QCheckBox* m_check = nullptr;
    QLineEdit* m_edit = nullptr;
};
