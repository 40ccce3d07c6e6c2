/*
 * Builds the area table of one model on the first call and returns that same object afterwards.
 * Bit areas share one block rule through a helper, while "CH" is set up field by field because its
 * numbers are two words wide.
 */
#include "modeltables.h"

using namespace specs;

const ModelSpec& lx3vModelSpec()
{
    static const ModelSpec spec = [] {
        auto bits = [](const char* name, char letter, int radix, int64_t lowest, int64_t end,
                        int64_t base = 0) {
            return fixedBlocks(bitArea(name, letter, radix, lowest, end, base), 4);
        };
        // "CH": 200 to 255 whatever the count; each number is two words.
        AreaSpec ch = listedAsDword(wordArea("CH", 'Q', 10, 200, 256, 200));
        // The count plays no part in the range test. For blocks the offset is doubled: "CH" 203 is
        // offset 3 after the base 200, thus word 6. An even limit keeps a block from ending in the
        // middle of a number.
        ch.rangeCount = CountRule::Single;
        ch.blockMax = BlockMax::EvenLimit;
        ch.blockIn = BlockIn::DoubleOffset;
        ch.blockOut = BlockOut::PairWords;

        ModelSpec s;
        s.limitCap = 32;
        s.wideRecs = true; // bit areas merged in bytes
        s.areas = {
            bits("X_Bit", 'X', 8, 0, 256),
            bits("Y_Bit", 'Y', 8, 0, 256),
            bits("M_Bit", 'M', 10, 0, 4864),
            bits("T_Flag", 'T', 10, 0, 2032),
            bits("C_Flag", 'C', 10, 0, 2288),
            bits("S_Bit", 'S', 10, 0, 21248),
            bits("SM", 'L', 10, 8000, 10000, 8000),
            wordArea("X", 'x', 8, 0, 16),
            wordArea("Y", 'y', 8, 0, 16),
            wordArea("M", 'm', 10, 0, 383), // 383, not 384
            wordArea("T", 't', 10, 0, 256),
            wordArea("C", 'c', 10, 0, 200),
            wordArea("S", 's', 10, 0, 63), // 63, not 64
            wordArea("D", 'D', 10, 0, 8000),
            wordArea("SD", 'N', 10, 8000, 9480), // offsets are the numbers themselves
            ch,
        };
        return s;
    }();
    return spec;
}
