#include "transfer/usblink.h"

#include "base/apppaths.h"
#include "transfer/transfercommand.h"

#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QThread>
#include <memory>

struct UsbLink::Api
{
    using Void = void (*)();
    using Int = int (*)();
    using Write = int (*)(const unsigned char*, int);
    using Read = int (*)(unsigned char*, int);
    Void init = nullptr;
    Void connect = nullptr;
    Void disconnect = nullptr;
    Int isconnected = nullptr;
    Void clearOut = nullptr;
    Write writeRaw = nullptr;
    Read readRaw = nullptr;
    bool ok = false;
};

namespace {

const char* const kFiles[3] = { "Dunmoss.so", "Rellow.so", "OqaUsb.so" };
const char* const kPrefixes[3] = { "Usb_", "PelUsb_", "OqaUsb_" };

} // namespace

UsbLink::UsbLink(int choice)
    : m_choice(choice)
{
}

void UsbLink::setUsbType(int choice)
{
    m_choice = choice;
}

QString UsbLink::libraryFile(int choice)
{
    if (choice < 0 || choice > 2)
        return QString();
    return AppPaths::programFile(QString::fromLatin1(kFiles[choice]));
}

namespace {

// Why a library did not bind, kept with its handle.
QString& loadError(int choice)
{
    static QString errors[3];
    return errors[choice];
}

} // namespace

// One handle per library, loaded once and kept for the run.
const UsbLink::Api* UsbLink::api() const
{
    static QMutex lock;
    static Api apis[3];
    // Owned here so that exit frees them; a QLibrary leaves its library mapped.
    static std::unique_ptr<QLibrary> libs[3];
    if (m_choice < 0 || m_choice > 2)
        return nullptr;
    QMutexLocker locker(&lock);
    Api& a = apis[m_choice];
    if (!libs[m_choice]) {
        libs[m_choice] = std::make_unique<QLibrary>(libraryFile(m_choice));
        QLibrary* lib = libs[m_choice].get();
        if (lib->load()) {
            const QByteArray p(kPrefixes[m_choice]);
            auto fn = [&](const char* name) { return lib->resolve(p + name); };
            a.init = Api::Void(fn("init"));
            a.connect = Api::Void(fn("connect"));
            a.disconnect = Api::Void(fn("disconnect"));
            a.isconnected = Api::Int(fn("isconnected"));
            a.clearOut = Api::Void(fn("clear_outbuffer"));
            a.writeRaw = Api::Write(fn("writeRaw"));
            a.readRaw = Api::Read(fn("readRaw"));
            a.ok = a.init && a.connect && a.disconnect && a.isconnected && a.clearOut && a.writeRaw
                && a.readRaw;
            if (!a.ok)
                loadError(m_choice) = QStringLiteral("an export %1... is missing").arg(p);
        } else {
            loadError(m_choice) = lib->errorString();
        }
    }
    return a.ok ? &a : nullptr;
}

bool UsbLink::hasLibrary() const
{
    return api() != nullptr;
}

QString UsbLink::libraryFault(bool english) const
{
    if (api())
        return QString();
    if (m_choice < 0 || m_choice > 2)
        return english ? QStringLiteral("No USB transfer library serves USB type %1").arg(m_choice)
                       : QStringLiteral("没有USB传输库支持USB类型 %1").arg(m_choice);
    const QString file = QString::fromLatin1(kFiles[m_choice]);
    if (!QFileInfo::exists(libraryFile(m_choice)))
        return english
            ? QStringLiteral("The USB transfer library %1 is missing from the program folder %2")
                  .arg(file, AppPaths::programDir())
            : QStringLiteral("程序文件夹 %2 中缺少USB传输库 %1").arg(file, AppPaths::programDir());
    return english ? QStringLiteral("The USB transfer library %1 cannot be loaded: %2")
                         .arg(file, loadError(m_choice))
                   : QStringLiteral("USB传输库 %1 无法载入：%2").arg(file, loadError(m_choice));
}

int UsbLink::usbWrite(const char* data, int length)
{
    const Api* a = api();
    return a ? a->writeRaw(reinterpret_cast<const unsigned char*>(data), length) : 0;
}

int UsbLink::usbRead(char* buffer, int length)
{
    const Api* a = api();
    return a ? a->readRaw(reinterpret_cast<unsigned char*>(buffer), length) : 0;
}

void UsbLink::usbInit()
{
    if (const Api* a = api())
        a->init();
}

void UsbLink::usbConnect()
{
    if (const Api* a = api())
        a->connect();
}

void UsbLink::usbDisconnect()
{
    if (const Api* a = api())
        a->disconnect();
}

void UsbLink::usbClearOutput()
{
    if (const Api* a = api())
        a->clearOut();
}

int UsbLink::usbIsConnected()
{
    const Api* a = api();
    return a ? a->isconnected() : 0;
}

int UsbLink::connectWithRetry()
{
    for (int pass = 0; pass < 50 && !cancelled(); ++pass) {
        if (usbIsConnected())
            return 1;
        usbClearOutput();
        usbDisconnect();
        usbInit();
        usbConnect();
        usbClearOutput();
        // A panel that answers the reconnect at once is not kept waiting;
        // one that is still coming up gets its 100 ms.
        if (usbIsConnected())
            return 1;
        QThread::msleep(100);
    }
    return cancelled() ? 0 : usbIsConnected();
}

int UsbLink::readAck(bool acceptK)
{
    // A panel on the first library sends no acknowledgements.
    if (m_choice == 0)
        return 1;
    char ack[4] = {};
    if (usbRead(ack, 4) <= 0)
        return -1;
    return ack[0] == 'O' || (acceptK && ack[0] == 'K') ? 1 : 0;
}

bool UsbLink::sendCommand(const TransferCommand& command)
{
    return !cancelled() && usbWrite(command.data(), TransferCommand::kSize) == 1;
}

bool UsbLink::exchange(const TransferCommand& command, bool acceptK)
{
    return sendCommand(command) && readAck(acceptK) == 1;
}

bool UsbLink::exchangeCode(quint8 code)
{
    return exchange(TransferCommand(code));
}

bool UsbLink::sendBytes(const QByteArray& bytes)
{
    return sendBytes(bytes.constData(), int(bytes.size()));
}

bool UsbLink::sendBytes(const char* data, int length)
{
    return !cancelled() && usbWrite(data, length) == 1;
}

quint32 UsbLink::byteSum(qint64 length, const char* data)
{
    quint32 sum = 0;
    for (qint64 i = 0; i < length; ++i)
        sum += quint8(data[i]);
    return sum;
}

int UsbLink::handshake(quint8 flags, const QByteArray& password)
{
    TransferCommand c(TransferCommand::Handshake);
    c.setByte(18, flags);
    c.setBytes(19, password, 10);
    const int w = usbWrite(c.data(), TransferCommand::kSize);
    if (qint8(w & 0xFF) < 0)
        return qint8(w & 0xFF);
    char reply[32] = {};
    const int r = usbRead(reply, 32);
    if (qint8(r & 0xFF) > 0)
        return qint8(reply[0]);
    return qint8(r & 0xFF);
}

void UsbLink::abort()
{
    usbDisconnect();
}
