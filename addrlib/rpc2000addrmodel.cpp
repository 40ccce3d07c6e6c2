#include "modeltables.h"

using namespace specs;

const ModelSpec& rpc2000ModelSpec()
{
    static const ModelSpec spec = [] {
        // Word numbers advance by two per copy step.
        auto words = [](const char* name, char letter, int64_t end) {
            AreaSpec area = wordArea(name, letter, 10, 0, end);
            area.copyStep = 2;
            return area;
        };
        // Copies of MX start from any byte; they stop at the area's end.
        AreaSpec mx = byteBitArea("MX", 'M', 7816, 62536);
        mx.twoPart.copyStartUnbounded = true;
        ModelSpec s = runpowerModel();
        s.areas = {
            byteBitArea("IX", 'X', 511, 4096), byteBitArea("QX", 'Y', 511, 4096), mx,
            words("IW", 'R', 511), // 511, not 512
            words("QW", 'Q', 511), words("MW", 'D', 8191), // 8191, not 8192
        };
        return s;
    }();
    return spec;
}
