#pragma once

#include "plc/linkport.h"

#include <QVector>
#include <functional>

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
    // port position; null when no port holds one.
    const ProtocolInfo* findProtocol(const QString& name, int* portIndex = nullptr) const;

    // The open project's context; an empty one until the project installs
    // its provider.
    using Provider = std::function<AddressContext()>;
    static void setProvider(Provider provider);
    static AddressContext current();
};
