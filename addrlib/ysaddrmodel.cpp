#include "modeltables.h"

using namespace specs;

const ModelSpec& ysModelSpec()
{
    static const ModelSpec spec = [] {
        auto bits = [](const char* name, char letter, int radix, int64_t end) {
            return singleOnRequest(bitArea(name, letter, radix, 0, end));
        };
        AreaSpec cv32 = listedAsDword(pairedArea(wordArea("32CV", 'x', 10, 200, 256, 200),
            BlockMax::HalfLimit, BlockIn::HalveRoundedUp));
        cv32.rangeCount = CountRule::PairsRoundedUp;
        cv32.writesPairCount = true;
        cv32.copyLow = 0;
        cv32.copyHigh = 255;
        cv32.copyEnd = 255;
        cv32.copyCount = CountRule::PairsTruncated;

        ModelSpec s;
        s.limitCap = 256;
        s.areas = {
            bits("X", 'X', 8, 256),
            bits("Y", 'Y', 8, 256),
            bits("S", 'S', 10, 1024),
            bits("M", 'M', 10, 1536),
            bits("SM", 'H', 10, 2560),
            bits("T", 'T', 10, 256),
            bits("C", 'C', 10, 256),
            wordArea("D", 'D', 10, 0, 12000),
            wordArea("TV", 'Q', 10, 0, 256),
            wordArea("CV", 'n', 10, 0, 200),
            cv32,
        };
        s.blockOrder = { 0, 1, 2, 3, 5, 6, 4, 7, 8, 9, 10 };
        return s;
    }();
    return spec;
}
