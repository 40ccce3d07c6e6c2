#pragma once

#include <QString>
#include <QStringList>

// One driver of the serial driver catalogue: the default settings and the
// register areas of one PLC model. Every protocol carries a copy.
struct SerialDriverInfo
{
    QString sDriverName;
    QString sModelKey; // base name of the driver file
    QStringList lsAllAddrReg;
    QStringList lsBitAddrReg;
    QStringList lsWordAddrReg;
    QStringList lsDwordAddrReg;
    QStringList lsAddrRadix; // per area: "O" octal, "H" hexadecimal, else decimal
    QStringList lsAddrRange; // per area: range text
    QStringList lsSpare; // no catalogue element fills it
    // The six defaults, in the order of a protocol's six settings.
    qint32 nDefaultStation = 0;
    qint32 nDefaultTimeout = 0;
    qint32 nDefaultMaxRwLen = 0;
    qint32 nDefaultRetryTimes = 0;
    qint32 nDefaultIntervalTime = 0;
    qint32 nDefaultCollectRate = 0;
    // Serial line defaults.
    qint32 nBaud = 0;
    qint32 nParity = 0; // 1 none, 2 even, 3 odd
    qint32 nDataBits = 0;
    qint32 nStopBits = 0;
    qint32 nWorkMode = 0; // 0 RS232, 1 RS485, 2 RS422, 3 other
    qint32 nLinkKinds = 0; // 1 serial, 2 Ethernet, 3 both
};
