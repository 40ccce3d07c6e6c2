#pragma once

#include "plc/addressuse.h"
#include "plc/linkport.h"

#include <QVector>

// What the project tree's port and protocol commands do to the port list
// and the addresses, apart from their dialogs.
namespace PortOperations {

// Sets a port's serial settings from its first protocol's driver (ports 0
// to 2 only): baud rate and line standard as the driver gives them (a baud
// rate of 0 keeps the port's), data bits, parity and stop bits where the
// port's lists hold them. The second port on an FX2N or FX3U takes that
// link's fixed settings.
void applyDriverDefaultsToPort(QVector<LinkPort>& ports, int position);

// After the port's first protocol took another maker or model: the port's
// other protocols, whose dialogs keep both fixed, take them and the driver
// too, since the panel runs one driver a port, the first protocol's.
// Returns the number of protocols changed.
int followFirstProtocol(LinkPort& port);

// The record a new protocol of a port starts from when the port has
// protocols already: the first protocol with its name followed by the new
// count and the station after the last protocol's.
ProtocolInfo nextProtocolTemplate(const LinkPort& port);

// Carries a protocol rename into every address whose brackets hold exactly
// the old name. Returns the number of addresses changed.
int renameConnection(AddrUseList& uses, const QString& oldName, const QString& newName);

} // namespace PortOperations
