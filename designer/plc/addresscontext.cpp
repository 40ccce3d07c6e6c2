/*
 * Looks up protocols and area traits in a snapshot of the project's ports, and hands out such
 * snapshots through one installed provider. Lookups walk the ports and their protocols in order
 * and stop at the first name match, while the area traits rest on fixed model and area names.
 */
#include "plc/addresscontext.h"

#include "plc/addrinfo.h"

namespace {

AddressContext::Provider& provider()
{
    static AddressContext::Provider p;
    return p;
}

} // namespace

const ProtocolInfo* AddressContext::findProtocol(const QString& name, int* portIndex) const&
{
    for (int i = 0; i < ports.size(); ++i) {
        for (const ProtocolInfo& p : ports.at(i).vProtocols) {
            if (p.sName == name) {
                if (portIndex)
                    *portIndex = i;
                return &p;
            }
        }
    }
    return nullptr;
}

QString AddressContext::modelOf(const AddrInfo& address) const
{
    // nSource counts ports from 1, with 0 for internal, so source 2 reads ports.at(1).
    if (address.nSource < 1 || address.nSource > ports.size())
        return QString();
    for (const ProtocolInfo& p : ports.at(address.nSource - 1).vProtocols) {
        if (p.sName == address.sConnection)
            return p.sModel;
    }
    return QString();
}

bool AddressContext::readsAs32Bit(const QString& model, const QString& area)
{
    return (model == QLatin1String("Siemens_S7_200") && area == QLatin1String("VD"))
        || (model == QLatin1String("MX_Series") && area == QLatin1String("C2xx"));
}

int AddressContext::unitsPerWord(const QString& model, const QString& area)
{
    static const char* const byteNumbered[] = { "VW", "VD", "AIW", "AQW" };
    if (model != QLatin1String("Siemens_S7_200"))
        return 1;
    for (const char* a : byteNumbered) {
        if (area == QLatin1String(a))
            return 2;
    }
    return 1;
}

int AddressContext::widenWordType(const AddrInfo& address, int type) const
{
    // Each 32-bit type follows its 16-bit twin, so type 2 in a VD area becomes 3.
    if ((type == 0 || type == 2 || type == 4) && readsAs32Bit(modelOf(address), address.sArea))
        return type + 1;
    return type;
}

void AddressContext::setProvider(Provider p)
{
    provider() = std::move(p);
}

AddressContext AddressContext::current()
{
    // Calling an empty std::function throws, hence the test.
    return provider() ? provider()() : AddressContext();
}
