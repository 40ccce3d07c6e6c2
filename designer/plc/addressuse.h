#pragma once

#include <QString>
#include <QVector>

class AddrInfo;
class QGraphicsItem;

// One place where the project names an address: the record inside the
// project that holds it (valid until the project changes), a description in
// the interface language, its kind (0 bit, 1 word), a value the control
// carries with it and the units the place names from the address (bits or
// 16-bit words by its kind; 1 for one).
struct AddrUseEntry
{
    AddrInfo* pAddr = nullptr;
    QString sDescription;
    quint16 nKind = 0;
    quint16 nValue = 0;
    qint32 nUnits = 1;
};

// The uses of one control, or of the system settings (no control).
struct AddrUseRecord
{
    QGraphicsItem* pItem = nullptr;
    qint32 nSceneIndex = 0;
    QVector<AddrUseEntry> vUses;
};

using AddrUseList = QVector<AddrUseRecord>;

// The number of uses over every record.
int addrUseCount(const AddrUseList& list);
