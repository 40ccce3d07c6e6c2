#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>

class TransferCommand;

// The link to a panel over USB through one of the maker transfer libraries
// (choice 0 Dunmoss, 1 Rellow, 2 OqaUsb), loaded by absolute path from the
// program folder. With no library (any other choice, or a library that does
// not load) every operation does nothing and reports failure.
//
// One thread uses a link at a time. abort() is the exception: another
// thread may call it to break a wait; the link is then disconnected.
class UsbLink
{
public:
    // Results of the libraries that the callers interpret.
    static constexpr int kTimeout = -116;
    static constexpr int kDeviceFailure = -5;
    static constexpr int kOutOfMemory = -12;

    explicit UsbLink(int choice = -1);

    void setUsbType(int choice);
    int usbType() const { return m_choice; }
    bool hasLibrary() const;
    // Why the link has no library, naming its file: none serves the choice,
    // the file is missing from the program folder, or it does not load.
    // Empty when the library is there.
    QString libraryFault(bool english) const;
    static QString libraryFile(int choice);

    int usbWrite(const char* data, int length);
    int usbRead(char* buffer, int length);
    void usbInit();
    void usbConnect();
    void usbDisconnect();
    void usbClearOutput();
    int usbIsConnected();

    // Up to 50 rounds of reconnecting, 100 ms apart while the link stays
    // down; nonzero when up. Stops early when the cancel flag is raised.
    int connectWithRetry();
    // Reads a 4-byte acknowledgement: 1 accepted ('O', or 'K' when
    // acceptK), 0 refused, -1 nothing arrived. With library 0 nothing is
    // read and every exchange counts as accepted.
    int readAck(bool acceptK = true);
    // One 32-byte write; true only when the library answered 1.
    bool sendCommand(const TransferCommand& command);
    // A command followed by its acknowledgement.
    bool exchange(const TransferCommand& command, bool acceptK = true);
    bool sendEndCommand() { return exchangeCode(0x35); }
    bool sendFinishCommand() { return exchangeCode(0x1B); }
    bool sendRestartCommand() { return exchangeCode(0x1A); }
    // Bytes in one write; true only when the library answered 1.
    bool sendBytes(const QByteArray& bytes);
    bool sendBytes(const char* data, int length);
    static quint32 byteSum(qint64 length, const char* data);

    // The handshake: flags byte, upload password (at most 10 bytes). Returns
    // the device number (the reply's first byte, signed) or the low byte of
    // a failed write or read as a signed value.
    int handshake(quint8 flags, const QByteArray& password);

    void setCancelFlag(const std::atomic_bool* cancel) { m_cancel = cancel; }
    bool cancelled() const { return m_cancel && m_cancel->load(); }
    // From any thread: breaks a read or write that waits and disconnects.
    void abort();

private:
    bool exchangeCode(quint8 code);
    struct Api;
    const Api* api() const;

    int m_choice = -1;
    const std::atomic_bool* m_cancel = nullptr;
};
