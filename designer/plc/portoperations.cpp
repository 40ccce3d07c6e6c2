/*
 * Changes port lists, protocol records and address texts in place, without any dialog. Two
 * functions keep a port in line with its first protocol, one prepares the next protocol record,
 * and one carries a new connection name into the addresses that use it.
 */
#include "plc/portoperations.h"

#include "plc/addrinfo.h"

namespace PortOperations {

void applyDriverDefaultsToPort(QVector<LinkPort>& ports, int p)
{
    if (p < 0 || p > 2 || p >= ports.size() || ports.at(p).vProtocols.isEmpty())
        return;
    LinkPort& port = ports[p];
    const ProtocolInfo& first = port.vProtocols.first();
    const SerialDriverInfo& d = first.driver;
    // A driver without a baud rate (an empty or missing element reads as 0)
    // names no line speed: the port keeps its own.
    if (d.nBaud > 0)
        port.nBaudRate = d.nBaud;
    // The port stores list positions, so 7 and 8 data bits become 0 and 1, and parity codes 1 to 3
    // become 0 to 2. Other codes leave the port's value alone.
    if (d.nDataBits == 7 || d.nDataBits == 8)
        port.nDataBits = d.nDataBits - 7;
    port.nRsMode = d.nWorkMode;
    if (d.nParity >= 1 && d.nParity <= 3)
        port.nParity = d.nParity - 1;
    if (d.nStopBits == 1 || d.nStopBits == 2)
        port.nStopBits = d.nStopBits - 1;
    // This comes last so that it overrides the driver's values: 19200 baud, 232, even parity, 1
    // stop bit and 7 data bits.
    if (p == 1 && first.sMaker == QLatin1String("MITSUBISHI")
        && (first.sModel == QLatin1String("Mitsubishi_Fx2n")
            || first.sModel == QLatin1String("Mitsubishi_Fx3U"))) {
        port.nBaudRate = 19200;
        port.nRsMode = 0;
        port.nParity = 1;
        port.nStopBits = 0;
        port.nDataBits = 0;
    }
}

int followFirstProtocol(LinkPort& port)
{
    if (port.vProtocols.isEmpty())
        return 0;
    // A copy, so it does not depend on the list that the loop writes to.
    const ProtocolInfo first = port.vProtocols.first();
    int changed = 0;
    for (int i = 1; i < port.vProtocols.size(); ++i) {
        ProtocolInfo& p = port.vProtocols[i];
        if (p.sMaker == first.sMaker && p.sModel == first.sModel)
            continue;
        p.sMaker = first.sMaker;
        p.sModel = first.sModel;
        p.driver = first.driver;
        ++changed;
    }
    return changed;
}

ProtocolInfo nextProtocolTemplate(const LinkPort& port)
{
    const int n = int(port.vProtocols.size());
    if (n == 0)
        return ProtocolInfo();
    ProtocolInfo next = port.vProtocols.first();
    // With two protocols, the first named "PLC" and the last at station 4, the result is "PLC3" at
    // station 5.
    next.sName += QString::number(n + 1);
    next.nStation = port.vProtocols.at(n - 1).nStation + 1;
    return next;
}

int renameConnection(AddrUseList& uses, const QString& oldName, const QString& newName)
{
    int changed = 0;
    for (AddrUseRecord& record : uses) {
        for (AddrUseEntry& use : record.vUses) {
            AddrInfo* a = use.pAddr;
            if (!a || !a->sText.startsWith(QLatin1Char('[')))
                continue;
            // In "[PLC1]D10" the closing bracket is at 5, so the four characters from 1 are
            // compared and replaced. Only a whole name matches: "PLC" does not touch "[PLC1]D10".
            const int k = int(a->sText.lastIndexOf(QLatin1Char(']')));
            if (k <= 0 || a->sText.mid(1, k - 1) != oldName)
                continue;
            a->sText.replace(1, k - 1, newName);
            a->sConnection = newName;
            ++changed;
        }
    }
    return changed;
}

} // namespace PortOperations
