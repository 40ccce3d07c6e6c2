#include "modeltables.h"

using namespace specs;

const ModelSpec& qjModelSpec()
{
    static const ModelSpec spec = [] {
        auto bitsOfWords = [](const char* name, char letter) {
            AreaSpec area
                = singleOnRequest(fixedBlocks(twoPartArea(name, letter, 16, 15, 32, 2), 1));
            area.unitSize = 16;
            area.twoPart.lenientCopies = true;
            area.twoPart.copyStartUnbounded = true;
            return area;
        };
        // Copies start from any number up to 65535; they stop at the area's end.
        auto words = [](const char* name, char letter, int64_t end) {
            AreaSpec area = wordArea(name, letter, 10, 0, end);
            area.copyHigh = 65535;
            return area;
        };
        auto dwords = [](const char* name, char letter, int64_t end, BlockMax max) {
            AreaSpec area = listedAsDword(pairedArea(wordArea(name, letter, 10, 0, end), max));
            area.blockFixed = 1;
            area.copyHigh = 65535;
            return area;
        };
        // Timer numbers are timer.sub, four sub-registers to a timer.
        AreaSpec timer = twoPartArea("Timer", 't', 4, 3, 100, 1);
        timer.bit = false;
        timer.unitSize = 1;
        timer.twoPart.lenientCopies = true;
        timer.twoPart.copyStartUnbounded = true;

        ModelSpec s;
        s.limitCap = 256;
        s.traceWholeText = true;
        s.blankReadsZero = true;
        s.areas = {
            bitsOfWords("Y_B", 'Y'),
            bitsOfWords("X_B", 'X'),
            fixedBlocks(words("Y", 'y', 2), 1),
            fixedBlocks(words("X", 'x', 2), 1),
            words("Ai_I", 'i', 2),
            words("Ao", 'O', 2),
            words("Ai_V", 'v', 2),
            words("NTC", 'N', 2),
            words("Task", 'D', 66),
            timer,
            words("Aval", 'A', 50),
            words("Cval_16Bit", 'G', 50),
            dwords("Cval_32Bit", 'd', 50, BlockMax::HalfLimit),
            words("Sval", 's', 25),
            dwords("Lval", 'l', 25, BlockMax::HalfLimit),
            words("Aux", 'k', 50),
            dwords("R_O", 'z', 20, BlockMax::HalfLimit),
            dwords("R_N", 'R', 50, BlockMax::HalfLimit),
            dwords("C", 'c', 50, BlockMax::HalfLimit),
            dwords("M", 'm', 50, BlockMax::HalfLimit),
            fixedBlocks(words("E_Angle", 'a', 2), 1),
            dwords("E_Speed", 'e', 2, BlockMax::Fixed),
            dwords("E_Length", 'f', 2, BlockMax::Fixed),
            dwords("E_Pluse", 'n', 2, BlockMax::Fixed),
            dwords("Pout_Speed", 'g', 4, BlockMax::Fixed),
            dwords("Pout_Local", 'h', 4, BlockMax::Fixed),
            dwords("Pout_Count", 'j', 4, BlockMax::Fixed),
        };
        s.dwordOrder = { 12, 16, 17, 18, 19, 22, 23, 21, 24, 25, 26, 14 };
        s.blockOrder = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 20, 16, 17, 18, 19, 22, 23,
            25, 26, 21, 24, 14, 12 };
        return s;
    }();
    return spec;
}
