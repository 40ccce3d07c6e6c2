/*
 * Builds the area table of one model on the first call and returns the same object from then on,
 * so the reference stays valid. Areas are known by their position in the list: the block order and
 * the split fallback below refer to those positions and must follow when an area is inserted or
 * moved.
 */
#include "modeltables.h"

using namespace specs;

const ModelSpec& h2uModelSpec()
{
    static const ModelSpec spec = [] {
        auto bits = [](AreaSpec area) { return singleOnRequest(fixedBlocks(area, 4)); };
        // The end 128000 is 8000 words of 16 bits, so the last bit is 7999 * 16 + 15 = 127999.
        AreaSpec dBit = fixedBlocks(twoPartArea("D_Bit", 'J', 16, 15, 128000, 2), 4);
        dBit.unitSize = 16;
        dBit.perAddressSingle = true;
        dBit.twoPart.lenientCopies = true;

        ModelSpec s;
        s.limitCap = 32;
        s.areas = {
            bits(bitArea("X", 'L', 8, 0, 256)),
            bits(bitArea("Y", 'C', 8, 0, 256)),
            bits(bitArea("M", 'E', 10, 0, 8000)),
            bits(bitArea("T", 'F', 10, 0, 256)),
            bits(bitArea("C", 'H', 10, 0, 256)),
            bits(bitArea("SM", 'I', 10, 8000, 10000)),
            dBit,
            bits(bitArea("S", 'K', 10, 0, 4096)),
            wordArea("TV", 'A', 10, 0, 256),
            wordArea("CV", 'a', 10, 0, 200),
            wordArea("D", 'b', 10, 0, 8000),
            listedAsDword(pairedArea(wordArea("CV2", 'c', 10, 200, 256), BlockMax::HalfLimit)),
            wordArea("SD", 'D', 10, 8000, 10000),
        };
        s.blockOrder = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 11 };
        // "CV25" is "CV" 25, not "CV2" 5.
        s.splitFallbackFrom = 11;
        s.splitFallbackTo = 9;
        return s;
    }();
    return spec;
}
