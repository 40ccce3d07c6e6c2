#pragma once

#include "plc/serialdriverinfo.h"

#include <QString>

// One PLC protocol (connection) on a port.
struct ProtocolInfo
{
    QString sName;
    QString sMaker; // maker key: the catalogue folder
    QString sModel; // model key: the driver's file base name
    qint32 nStation = 0;
    qint32 nTimeout = 0;
    qint32 nMaxRwLen = 0;
    qint32 nRetryTimes = 0;
    qint32 nIntervalTime = 0;
    qint32 nCollectRate = 0;
    quint16 nFrameHeader = 0;
    quint8 nCrcChoice = 0;
    quint8 nAutoUploadChoice = 0;
    SerialDriverInfo driver;
    QString sNetAddress;
    qint32 nNetPort = 0;
    quint8 bExtFlag = 0;
    qint32 nExtValue = 0;
    QString sExtAddr;
};
