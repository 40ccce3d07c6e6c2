#pragma once

#include "transfer/usblink.h"

#include <QMutex>
#include <QThread>
#include <atomic>

// The upload worker: reads the project that a panel holds and writes it as
// a project file. The request goes out without a handshake, so any panel
// that answers is read; the file is written only after the image was
// unpacked and checked.
class UploadTrd : public QThread
{
    Q_OBJECT
public:
    static constexpr quint32 kMaxImage = 0x700000;
    // The maker transfer library every upload runs over (OqaUsb).
    static constexpr int kUsbLibrary = 2;

    explicit UploadTrd(QObject* parent = nullptr);
    ~UploadTrd() override;

    void setUsbType(int choice) { m_link.setUsbType(choice); }
    // Only while the thread is not running.
    void setUploadJob(const QString& targetPath) { m_targetPath = targetPath; }
    void setEnglish(bool english) { m_english = english; }

    bool receiving() const { return m_receiving.load(); }
    bool succeeded() const { return m_succeeded.load(); }
    // From the GUI thread: stops at the next block and breaks a wait.
    void cancel();
    // The dialog's answer to SignalPassword: 1 entered, -1 cancelled.
    void answerPassword(int state, const QString& password);

signals:
    void information(QString text, bool ok = true);
    void SignalPassword(QString text);
    void sendData(int value);
    void exited();

protected:
    void run() override;

private:
    enum class Reply { Permitted, Forbidden, NeedPassword, NoPassword, Older, Unknown, None };
    QString text(const char* en, const char* zh) const;
    void report(const QString& line, bool ok) { emit information(line, ok); }
    void uploadProject();
    Reply readUploadReply();
    bool askPassword();
    void receiveProject();
    bool sendAck();
    bool sendCloseCommand();

    UsbLink m_link { 2 };
    QString m_targetPath;
    bool m_english = true;
    std::atomic_bool m_receiving { false };
    std::atomic_bool m_succeeded { false };
    std::atomic_bool m_cancel { false };
    std::atomic_int m_passwordState { 0 };
    QMutex m_passwordLock;
    QString m_password;
};
