#pragma once

#include <QDialog>
#include <QStringList>

class DialogScaler;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class UploadTrd;

// The password prompt of an upload.
class PasswordDlg : public QDialog
{
    Q_OBJECT
public:
    explicit PasswordDlg(QWidget* parent = nullptr, bool english = true);
    QString password;
    QLineEdit* lineEdit = nullptr;
public slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
};

// The upload dialog: reads the project of a panel back into a project file.
class QUpLoadDlgEx : public QDialog
{
    Q_OBJECT
public:
    // series: the panel series whose panels the upload reads, the entries of
    // the model list.
    explicit QUpLoadDlgEx(
        bool english, const QStringList& series = QStringList(), QWidget* parent = nullptr);
    ~QUpLoadDlgEx() override;

    UploadTrd* thread() const { return m_thread; }

    QRadioButton* radioButton = nullptr;
    QComboBox* modelSelection_comboBox = nullptr;
    QLineEdit* edit_path = nullptr;
    QPushButton* btn_find = nullptr;
    QProgressBar* progressBar = nullptr;
    QLabel* label_msg = nullptr;
    QPushButton* btn_start = nullptr;
    QPushButton* btn_close = nullptr;

public slots:
    void on_btn_close_clicked();
    void on_btn_start_clicked();
    void on_btn_find_clicked();
    void on_close();
    void TimeOut();
    void slotPassword(QString text);
    void receiveData(int value);
    void information(QString text, bool ok = true);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString text(const char* en, const char* zh) const;
    bool m_english = true;
    UploadTrd* m_thread = nullptr;
    QTimer* m_timer = nullptr;
};
