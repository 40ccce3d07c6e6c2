// The maker and model keys whose grammar tables the address library holds,
// compared exactly (case and length).

#include "servedmodels.h"
#include "modeltables.h"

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

const ModelSpec* suiteModelSpec(std::string_view brand, std::string_view model)
{
    for (const ServedModel& served : kServed) {
        if (brand == served.brand && model == served.model)
            return &served.spec();
    }
    return nullptr;
}

std::vector<std::pair<std::string, std::string>> suiteModels()
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const ServedModel& served : kServed)
        out.emplace_back(std::string(served.brand), std::string(served.model));
    return out;
}
