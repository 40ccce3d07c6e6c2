#pragma once

#include "transfer/downloadjob.h"

#include <QDialog>
#include <functional>

class DialogScaler;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class downloadTrd;

// The download dialog: a USB download through its own worker, or an export
// of the compile folder to a removable disk. It sends nothing unless the
// download archive still has the digest that the compile stored.
class DownLoadDlg : public QDialog
{
    Q_OBJECT
public:
    // job: the project's download data without options and digests;
    // storedDigest: the archive digest the last compile stored.
    DownLoadDlg(const DownloadJob& job, const QByteArray& storedDigest, QWidget* parent = nullptr);
    ~DownLoadDlg() override;

    // Called when the archive check fails: the project must be compiled again.
    std::function<void()> needCompile;
    // After a piecewise download: the end offset of every scene's screen picture.
    std::function<void(const QVector<quint32>&)> screenPicturesSent;
    // For the export: the panel model carries no upload password in clear.
    bool hasUploadPassword = false;

    downloadTrd* worker() const { return m_worker; }

    QRadioButton* radioUSB = nullptr;
    QRadioButton* radioUdisk = nullptr;
    QLineEdit* edit_path = nullptr;
    QPushButton* btn_destDir = nullptr;
    QButtonGroup* buttonGroup = nullptr;
    QTableWidget* m_table = nullptr;
    QProgressBar* m_progress = nullptr;
    QCheckBox* clear_hisAlarm_CB = nullptr;
    QCheckBox* clear_hisData_CB = nullptr;
    QCheckBox* clear_recipe_CB = nullptr;
    QCheckBox* isDownLoadWord = nullptr;
    QCheckBox* update_CB = nullptr;
    QPushButton* m_downloadbtn = nullptr;
    QPushButton* m_closebtn = nullptr;

    // The export to a removable disk; true when every file was copied.
    bool exportToDisk(const QString& destination);

public slots:
    void on_m_downloadbtn_clicked();
    void on_radioUdisk_clicked();
    void on_btn_destDir_clicked();
    void on_m_closebtn_clicked();
    void ShowIpEdit(int id);
    void information(QString text, bool ok = true, bool replaceLast = false);
    void SetProgress(int value);
    void ErrInfo(QString model, int device);
    void AfterDownload();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString text(const char* en, const char* zh) const;
    void buildForm();
    // Stops a running download and waits for the worker; with sendRestart the
    // panel is then told to end the transfer (alsoWhenEnded: even when the
    // worker had already ended).
    void stopDownload(bool sendRestart, bool alsoWhenEnded = false);
    bool askToStop();

    DownloadJob m_job;
    QByteArray m_digest;
    downloadTrd* m_worker = nullptr;
    DialogScaler* m_scaler = nullptr;
    bool m_closing = false;
    bool m_mismatchShown = false;
};
