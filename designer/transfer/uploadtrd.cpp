#include "transfer/uploadtrd.h"

#include "base/gb2312.h"
#include "transfer/transfercommand.h"
#include "transfer/uploadimage.h"

#include <QtEndian>
#include <cstring>

UploadTrd::UploadTrd(QObject* parent)
    : QThread(parent)
{
    m_link.setCancelFlag(&m_cancel);
}

UploadTrd::~UploadTrd()
{
    cancel();
    wait();
    m_link.usbDisconnect();
}

QString UploadTrd::text(const char* en, const char* zh) const
{
    return QString::fromUtf8(m_english ? en : zh);
}

void UploadTrd::cancel()
{
    if (!isRunning())
        return;
    m_cancel = true;
    m_passwordState = -1;
    m_link.abort();
}

void UploadTrd::answerPassword(int state, const QString& password)
{
    {
        QMutexLocker locker(&m_passwordLock);
        m_password = password;
    }
    m_passwordState = state;
}

void UploadTrd::run()
{
    m_cancel = false;
    m_succeeded = false;
    report(text("start upload", "开始上载"), true);
    m_link.usbDisconnect();
    m_link.usbInit();
    const QString fault = m_link.libraryFault(m_english);
    if (!fault.isEmpty()) {
        report(fault, false);
        return;
    }
    if (!m_link.connectWithRetry()) {
        report(text("device not connected", "设备未连接"), false);
        m_link.usbDisconnect();
        return;
    }
    // The request goes out at once: the panel answers it whatever its model,
    // and a handshake here would refuse panels of the other libraries.
    uploadProject();
}

bool UploadTrd::sendAck()
{
    // The first library carries no acknowledgements of the PC either.
    if (m_link.usbType() == 0)
        return false;
    return m_link.sendCommand(TransferCommand(TransferCommand::PcAck));
}

bool UploadTrd::sendCloseCommand()
{
    return m_link.sendCommand(TransferCommand(TransferCommand::Restart))
        && m_link.readAck(false) == 1;
}

UploadTrd::Reply UploadTrd::readUploadReply()
{
    char block[32] = {};
    if (m_link.usbRead(block, 32) < 1)
        return Reply::None;
    report(text("Checking if password is required", "正在检查是否需要密码"), true);
    const QByteArray token(block, int(qstrnlen(block, 17)));
    if (token == "V50UPLOADWORD")
        return Reply::Permitted;
    if (token == "V50DISUPLOADWORD")
        return Reply::Forbidden;
    if (token == "V50PLEASEPASSWORD")
        return Reply::NeedPassword;
    if (token == "V50NOPASSWORDKiss")
        return Reply::NoPassword;
    if (token == "ZUDPLEASEPASSWORD" || token == "ZUDNOPASSWORDKiss")
        return Reply::Older;
    return Reply::Unknown;
}

void UploadTrd::uploadProject()
{
    const QString mismatch = text("Selected type and HMI models are inconsistent. Please confirm "
                                  "the models and upload again！",
        "选择型号和触摸屏型号不一致，请确认型号，重新上载！");
    if (!m_link.sendCommand(TransferCommand(TransferCommand::UploadRequest))) {
        report(mismatch, false);
        sendCloseCommand();
        return;
    }
    const Reply first = readUploadReply();
    if (!sendAck()) {
        report(text("Request upload exception", "请求上载异常"), false);
        return;
    }
    if (first != Reply::Permitted) {
        report(text("Prohibit uploading", "禁止上载"), true);
        return;
    }
    const Reply second = readUploadReply();
    sendAck();
    switch (second) {
    case Reply::NoPassword:
        receiveProject();
        return;
    case Reply::NeedPassword:
        break;
    case Reply::None:
        report(mismatch, false);
        sendCloseCommand();
        return;
    case Reply::Older:
        report(text("The software does not support the HMI upload, please use the bottom layer of "
                    "the software.",
                   "软件不支持该触摸屏上载,请使用该软件底层."),
            false);
        sendCloseCommand();
        return;
    default:
        report(text("Communication error", "通信错误"), false);
        return;
    }
    for (;;) {
        if (!askPassword()) {
            report(text("Cancel upload!", "取消上载"), false);
            return;
        }
        const Reply third = readUploadReply();
        if (third == Reply::NoPassword) {
            sendAck();
            receiveProject();
            return;
        }
        if (third == Reply::NeedPassword) {
            report(text("password error!", "密码错误"), false);
            return;
        }
        if (third == Reply::Unknown) {
            report(text("Communication error", "通信错误"), false);
            return;
        }
        if (m_cancel)
            return;
    }
}

bool UploadTrd::askPassword()
{
    report(text("Checking password", "正在检查密码"), true);
    m_passwordState = 0;
    emit SignalPassword(QString());
    // The prompt waits for the user as long as it takes; closing the dialog
    // cancels the upload and ends the wait.
    report(text("Checking.....", "检查中....."), true);
    while (m_passwordState == 0) {
        if (m_cancel)
            return false;
        QThread::msleep(50);
    }
    if (m_passwordState != 1)
        return false;
    QString password;
    {
        QMutexLocker locker(&m_passwordLock);
        password = m_password;
    }
    TransferCommand c(TransferCommand::UploadPassword);
    c.setBytes(18, Gb2312::encode(password), 10);
    return m_link.sendCommand(c);
}

void UploadTrd::receiveProject()
{
    report(text("Start uploading configuration content", "开始上载组态内容"), true);
    m_receiving = true;
    QByteArray stream;
    quint32 L = 0;
    qint64 blocks = 0;
    bool finished = false;
    const QString readError = text("Reading data error, upload failed!", "读取数据错误,上载失败!");
    for (;;) {
        char block[32] = {};
        if (m_cancel || m_link.usbRead(block, 32) < 1) {
            finished = false;
            break;
        }
        sendAck();
        if (blocks == 0) {
            L = qFromBigEndian<quint32>(block);
            if (L > kMaxImage) {
                report(text("File over 7M,upload failed!", "文件超过7M,上载失败!"), false);
                finished = false;
                break;
            }
            if (L == 0)
                break;
            stream.reserve(qsizetype(L) + 192);
        }
        stream.append(block, 32);
        if (std::memcmp(block, "CONFIGUREFINISH01234", 20) == 0)
            finished = true;
        ++blocks;
        emit sendData(int(3200 * quint64(blocks) / L + 1));
        if (32 * blocks >= qint64(L) + 160)
            break;
    }
    m_receiving = false;
    if (!finished || L == 0 || stream.size() < qint64(L) + 4) {
        report(readError, false);
        return;
    }
    QByteArray project;
    switch (UploadImage::unpack(stream.mid(4, L), project)) {
    case UploadImage::Result::Ok:
        break;
    case UploadImage::Result::TooLarge:
        report(text("The uploaded project is too large; nothing was written",
                   "上载的工程过大，未写入文件"),
            false);
        return;
    case UploadImage::Result::NotAProject:
        report(text("The panel returned no project of this designer; nothing was written",
                   "触摸屏返回的不是本软件的工程，未写入文件"),
            false);
        return;
    default:
        report(text("The uploaded project is damaged; nothing was written",
                   "上载的工程已损坏，未写入文件"),
            false);
        return;
    }
    QString error;
    if (!UploadImage::writeProject(m_targetPath, project, &error)) {
        report(text("The project file could not be written: %1", "工程文件写入失败：%1").arg(error),
            false);
        return;
    }
    m_succeeded = true;
    report(text("Data read correctly, upload successful!", "读取数据正确,上载成功!"), true);
    emit exited();
}
