// addrlib.so serves the makers and models of its own grammar tables.

#include "addrtrace.h"
#include "modellookup.h"
#include "servedmodels.h"

std::shared_ptr<const ModelSpec> lookupModel(const PlcAddrKey& key)
{
    // The tables live as long as the library: hand them out unowned,
    // without a control block to allocate.
    const ModelSpec* spec = suiteModelSpec(key.brand, key.model);
    return spec ? std::shared_ptr<const ModelSpec>(std::shared_ptr<const ModelSpec>(), spec)
                : nullptr;
}

void beforeCheckStrAddr(const PlcAddrKey& key)
{
    if (key.brand == "QingJun")
        addrTrace("------CheckStrAddr_QJ----0------------");
}
