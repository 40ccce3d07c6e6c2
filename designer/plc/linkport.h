#pragma once

#include "plc/protocolinfo.h"

#include <QString>
#include <QVector>

// One communication port of the panel with the protocols on it.
struct LinkPort
{
    qint32 nLinkNumber = 0;
    QString sLinkName;
    qint32 nComPort = 0;
    quint8 bLinkFlag = 0;
    qint32 nLinkParam1 = 0;
    qint32 nLinkParam2 = 0;
    qint32 nLinkParam3 = 0;
    qint32 nLinkParam4 = 0;
    qint32 nHmiStation = 0;
    qint32 nBaudRate = 0;
    qint32 nDataBits = 0; // position in ("7", "8")
    qint32 nParity = 0; // position in ("NONE", "EVEN", "ODD")
    qint32 nStopBits = 0; // position in ("1", "2")
    qint32 nRsMode = 0; // position in ("RS232", "RS485", "RS422")
    QString sIpAddress;
    qint32 nIpPort = 0;
    QVector<ProtocolInfo> vProtocols;
};
