/*
 * Builds one model's area table on the first call and returns that object each time; all its areas
 * start at 0.
 */
#include "modeltables.h"

using namespace specs;

const ModelSpec& h5uModelSpec()
{
    static const ModelSpec spec = [] {
        // The end is a plain value, not octal digits: 1024 lets "X" and "Y" run to 1777.
        auto bits = [](const char* name, char letter, int radix, int64_t end) {
            return singleOnRequest(fixedBlocks(bitArea(name, letter, radix, 0, end), 4));
        };
        AreaSpec s4097 = bits("S", 'E', 10, 4097); // ends at 4096, not 4095
        s4097.copyHigh = 4097;

        ModelSpec s;
        s.limitCap = 32;
        s.areas = {
            bits("X", 'L', 8, 1024),
            bits("Y", 'C', 8, 1024),
            s4097,
            bits("M", 'F', 10, 8000),
            bits("B", 'H', 10, 32768),
            wordArea("D", 'b', 10, 0, 8000),
            wordArea("R", 'c', 10, 0, 32768),
        };
        return s;
    }();
    return spec;
}
