#include "plc/addresscontext.h"

namespace {

AddressContext::Provider& provider()
{
    static AddressContext::Provider p;
    return p;
}

} // namespace

const ProtocolInfo* AddressContext::findProtocol(const QString& name, int* portIndex) const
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

void AddressContext::setProvider(Provider p)
{
    provider() = std::move(p);
}

AddressContext AddressContext::current()
{
    return provider() ? provider()() : AddressContext();
}
