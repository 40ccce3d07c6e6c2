#pragma once

#include "plc/linkport.h"

#include <QVector>
#include <functional>

class AddrInfo;

// What the address checks, the compile of addresses and the multiple copy
// read of the open project: its ports with their protocols, the highest
// internal register number of its panel model and the LW number base.
// Taken by value, so a worker thread works on its own copy.
struct AddressContext
{
    QVector<LinkPort> ports;
    quint32 addrRange = 0; // 0 for a panel model the catalogue does not know
    bool lwHex = false;

    // The first protocol named exactly `name` (case-sensitive), with its
    // port position; null when no port holds one. The pointer is into this
    // context, so a temporary one (current()) cannot be asked.
    const ProtocolInfo* findProtocol(const QString& name, int* portIndex = nullptr) const&;
    const ProtocolInfo* findProtocol(
        const QString& name, int* portIndex = nullptr) const&& = delete;

    // The model key of the protocol that `address` names on its own port;
    // empty for an internal address or a connection its port does not hold.
    QString modelOf(const AddrInfo& address) const;
    // Whether a protocol of model key `model` reads every value of `area`
    // as 32 bits.
    static bool readsAs32Bit(const QString& model, const QString& area);
    // The numbers one 16-bit word of `area` spans in a protocol of model key
    // `model`: 2 where the area's numbers count bytes (S7-200 VW0 and VW2
    // are neighbours), else 1.
    static int unitsPerWord(const QString& model, const QString& area);
    // The 16-bit word data types (0, 2, 4) of an address in such an area as
    // their 32-bit twins (1, 3, 5); any other type as it is.
    int widenWordType(const AddrInfo& address, int type) const;

    // The open project's context; an empty one until the project installs
    // its provider.
    using Provider = std::function<AddressContext()>;
    static void setProvider(Provider provider);
    static AddressContext current();
};
