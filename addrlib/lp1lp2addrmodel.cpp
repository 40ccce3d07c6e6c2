#include "modeltables.h"

using namespace specs;

const ModelSpec& lp1lp2ModelSpec()
{
    static const ModelSpec spec = [] {
        // Plain bit areas: half the limit in 16-bit words, block lengths doubled.
        auto bits = [](const char* name, char letter, int radix, int64_t lowest, int64_t end,
                        int64_t base = 0) {
            AreaSpec area = singleOnRequest(bitArea(name, letter, radix, lowest, end, base));
            area.blockMax = BlockMax::HalfLimit;
            area.blockOut = BlockOut::DoubleCount;
            return area;
        };
        AreaSpec dBit = twoPartArea("D_BIT", 'L', 16, 15, 128000, 2);
        dBit.unitSize = 16;
        dBit.blockOut = BlockOut::DoubleCount;
        dBit.twoPart.lenientCopies = true;
        // "32CV": the range test adds half the count; copies end at 255.
        AreaSpec cv32 = listedAsDword(wordArea("32CV", 'x', 10, 200, 256, 200));
        cv32.rangeCount = CountRule::PairsTruncated;
        cv32.copyLow = 0;
        cv32.copyHigh = 255;
        cv32.copyEnd = 255;
        cv32.copyCount = CountRule::PairsTruncated;
        cv32.blockOut = BlockOut::FourPerNumberLessFour;
        cv32.wideMax = BlockMax::HalfLimitLessOne;

        ModelSpec s;
        s.limitCap = 32;
        s.areas = {
            bits("X", 'X', 8, 0, 256),
            bits("Y", 'Y', 8, 0, 256),
            bits("M", 'M', 10, 0, 8256),
            bits("SM", 'K', 10, 8000, 9000, 8000),
            bits("S", 'H', 10, 0, 1000),
            bits("T", 'T', 10, 0, 256),
            bits("C", 'C', 10, 0, 256),
            dBit,
            wordArea("D", 'D', 10, 0, 8196),
            wordArea("R", 'R', 10, 0, 8196),
            wordArea("SD", 'N', 10, 8000, 9000, 8000),
            wordArea("TV", 't', 10, 0, 256),
            wordArea("CV", 'c', 10, 0, 200),
            cv32,
        };
        // Copies of "SM" and "SD" start from any number up to the end.
        s.areas[3].copyLow = 0;
        s.areas[10].copyLow = 0;
        s.codeMap = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 9, 10, 11, 12 };
        s.blockOrder = { 0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 8, 9, 13 };
        // 52-byte records: "R" left out, bit areas merged in 16-bit words
        s.wideRecs = true;
        s.wideBitUnit = 16;
        s.wideOrder = { 0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 8, 13 };
        return s;
    }();
    return spec;
}
