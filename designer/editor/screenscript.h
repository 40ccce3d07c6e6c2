#pragma once

#include "plc/addrinfo.h"

#include <QDataStream>
#include <QString>

// One script bound to a screen or window, kept by value in its scene.
// The stream order differs from the declaration order; see the operators.
struct ScreenScript
{
    QString scriptName;
    QString entryName;
    qint32 period = 0; // units of 100 ms
    qint32 runCount = 0; // 0 runs it for ever
    qint16 triggerMode = 0; // 0 unconditional, 1 address trigger
    AddrInfo triggerAddress;
    qint32 reservedValue = 0;
    bool reservedFlag = false;

    bool operator==(const ScreenScript& other) const
    {
        return scriptName == other.scriptName && entryName == other.entryName
            && period == other.period && runCount == other.runCount
            && triggerMode == other.triggerMode && triggerAddress == other.triggerAddress
            && reservedValue == other.reservedValue && reservedFlag == other.reservedFlag;
    }
    bool operator!=(const ScreenScript& other) const { return !(*this == other); }
};

QDataStream& operator<<(QDataStream& out, const ScreenScript& script);
QDataStream& operator>>(QDataStream& in, ScreenScript& script);
