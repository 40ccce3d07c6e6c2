// Maker and model keys of addrlib.so, compared exactly (case and length).

#include "addrtrace.h"
#include "modellookup.h"
#include "modeltables.h"

#include <string_view>

namespace {

struct ServedModel
{
    std::string_view brand;
    std::string_view model;
    const ModelSpec& (*spec)();
};

// Makers in test order, and each maker's models in test order.
constexpr ServedModel kServed[] = {
    { "RUNPOWER", "RPC2000_MODBUS_RTU", rpc2000ModelSpec },
    { "RUNPOWER", "RPC2000_N_MODBUS_RTU", rpc2000nModelSpec },
    { "INOVANCE", "H3U_Series", h3uModelSpec },
    { "INOVANCE", "H2U_Series", h2uModelSpec },
    { "INOVANCE", "H5U_Series", h5uModelSpec },
    { "QingJun", "QJ-PLC-S1", qjModelSpec },
    { "KEWEI", "LP1_LP2_HM", lp1lp2ModelSpec },
    { "YUANXIN", "YS", ysModelSpec },
    { "XINJIE", "Xinjie_XD", xdModelSpec },
    { "ZOVAV", "Zovav_LX3V", lx3vModelSpec },
    { "ZOVAV", "Zovav_LX5V", lx5vModelSpec },
};

} // namespace

std::shared_ptr<const ModelSpec> lookupModel(const PlcAddrKey& key)
{
    const std::string_view brand = key.brand;
    const std::string_view model = key.model;
    for (const ServedModel& served : kServed) {
        if (brand == served.brand && model == served.model) {
            // The tables live as long as the library: hand them out unowned,
            // without a control block to allocate.
            return std::shared_ptr<const ModelSpec>(
                std::shared_ptr<const ModelSpec>(), &served.spec());
        }
    }
    return nullptr;
}

void beforeCheckStrAddr(const PlcAddrKey& key)
{
    if (key.brand == "QingJun")
        addrTrace("------CheckStrAddr_QJ----0------------");
}
