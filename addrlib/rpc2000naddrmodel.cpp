#include "modeltables.h"

using namespace specs;

const ModelSpec& rpc2000nModelSpec()
{
    static const ModelSpec spec = [] {
        // Copies start from any byte; they stop past byte 8190.
        AreaSpec mx = byteBitArea("MX", 'M', 8190, 65536);
        mx.twoPart.copyStartUnbounded = true;
        ModelSpec s = runpowerModel();
        s.areas = {
            mx,
            wordArea("MB", 'm', 10, 0, 8192),
            wordArea("MW", 'D', 10, 0, 8192),
            // Double words without a kind of their own.
            pairedArea(wordArea("MD", 's', 10, 0, 4096), BlockMax::HalfLimit),
        };
        return s;
    }();
    return spec;
}
