#pragma once

#include <QDialog>

class DialogScaler;
namespace Ui {
class QFilePassWordDlg;
}

// Asks for the password of a protected project file; accepted only with the
// right password.
class QFilePassWordDlg : public QDialog
{
    Q_OBJECT
public:
    QFilePassWordDlg(const QString& password, QWidget* parent = nullptr);
    ~QFilePassWordDlg() override;

    Ui::QFilePassWordDlg* form() const { return ui; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_OKBtn_clicked();
    void on_CancelBtn_clicked();

private:
    QString m_password; // as stored: a salted hash, or the plain text of older files
    Ui::QFilePassWordDlg* ui = nullptr;
    DialogScaler* m_scaler = nullptr;
};
