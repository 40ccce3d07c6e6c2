#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <array>

// The 32-byte command packet to the panel: 17 magic bytes, the command code
// in byte 17, parameters in bytes 18 to 31 (zero unless a command sets them).
class TransferCommand
{
public:
    static constexpr int kSize = 32;
    static constexpr int kMagicSize = 17;

    enum Code : quint8 {
        SysPara = 0x0A,
        ControlPara = 0x0B,
        SheetPara = 0x0C,
        Curve = 0x0D,
        AlarmPara = 0x0E,
        SheetPixel = 0x0F,
        ControlPixel = 0x10,
        PlcDriver1 = 0x11,
        AddrPara = 0x12,
        PlcDriver2 = 0x13,
        PicLenPara = 0x14,
        Collect = 0x15,
        AlarmMuti = 0x16,
        SimMessage = 0x17,
        Glyph = 0x18,
        Recipe = 0x19,
        Restart = 0x1A,
        Finish = 0x1B,
        Macros = 0x1D,
        Configuration = 0x1E,
        StartScreen = 0x1F,
        VersionQuery = 0x26,
        SetClock = 0x29,
        Handshake = 0x31,
        UploadRequest = 0x33,
        Init = 0x34,
        End = 0x35,
        MacroVars = 0x36,
        UploadPassword = 0x37,
        PcAck = 0x4F,
        VersionCheck = 0x53,
        FirmwareHeader = 0x69,
        FirmwareEnd = 0x6A,
    };

    explicit TransferCommand(quint8 code);

    static QByteArray magic() { return QByteArrayLiteral("VorlaneStudioKiss"); }

    quint8 code() const { return m_bytes[17]; }
    void setByte(int at, quint8 value);
    // n / 10 and n % 10 as plain byte values at at and at + 1.
    void setCounter(int at, int n);
    void setLE32(int at, quint32 value);
    void setBE32(int at, quint32 value);
    // Copies at most `width` bytes of the text, the rest stays zero.
    void setBytes(int at, const QByteArray& bytes, int width);

    const char* data() const { return reinterpret_cast<const char*>(m_bytes.data()); }
    QByteArray bytes() const { return QByteArray(data(), kSize); }

    // The clock command for a local date and time (weekday 1 Monday .. 7 Sunday).
    static TransferCommand clock(
        int year, int month, int day, int hour, int minute, int second, int weekday);

private:
    std::array<quint8, kSize> m_bytes {};
};
