#include "transfer/transfercommand.h"

#include <QtEndian>
#include <cstring>

TransferCommand::TransferCommand(quint8 code)
{
    std::memcpy(m_bytes.data(), magic().constData(), kMagicSize);
    m_bytes[17] = code;
}

void TransferCommand::setByte(int at, quint8 value)
{
    if (at > 17 && at < kSize)
        m_bytes[size_t(at)] = value;
}

void TransferCommand::setCounter(int at, int n)
{
    setByte(at, quint8(n / 10));
    setByte(at + 1, quint8(n % 10));
}

void TransferCommand::setLE32(int at, quint32 value)
{
    if (at > 17 && at + 4 <= kSize)
        qToLittleEndian(value, m_bytes.data() + at);
}

void TransferCommand::setBE32(int at, quint32 value)
{
    if (at > 17 && at + 4 <= kSize)
        qToBigEndian(value, m_bytes.data() + at);
}

void TransferCommand::setBytes(int at, const QByteArray& bytes, int width)
{
    const int n = qMin(qMin(int(bytes.size()), width), kSize - at);
    if (at > 17 && n > 0)
        std::memcpy(m_bytes.data() + at, bytes.constData(), size_t(n));
}

TransferCommand TransferCommand::clock(
    int year, int month, int day, int hour, int minute, int second, int weekday)
{
    TransferCommand c(SetClock);
    c.setByte(18, quint8((year - 2000) & 0xFF));
    c.setByte(19, quint8(month));
    c.setByte(20, quint8(day));
    c.setByte(21, quint8(hour));
    c.setByte(22, quint8(minute));
    c.setByte(23, quint8(second));
    c.setByte(24, quint8(weekday));
    return c;
}
