/*
 * Builds the area table of one model on the first call and returns that same object afterwards.
 * Three helpers cover plain bits, bits addressed inside words and double words; the remaining
 * areas are plain words.
 */
#include "modeltables.h"

using namespace specs;

const ModelSpec& lx5vModelSpec()
{
    static const ModelSpec spec = [] {
        auto bits = [](const char* name, char letter, int radix, int64_t end) {
            AreaSpec area = fixedBlocks(bitArea(name, letter, radix, 0, end), 64);
            area.unitSize = 1;
            return area;
        };
        // Takes the size in words and turns it into bits: 8000 words end at 128000, and "3.05" is
        // bit 3 * 16 + 5 = 53. The word counts given for "D_Bit", "R_Bit" and "SD_Bit" equal the
        // ends of "D", "R" and "SD", so change them together.
        auto bitsOfWords = [](const char* name, char letter, int64_t words) {
            AreaSpec area = fixedBlocks(twoPartArea(name, letter, 16, 15, words * 16, 2), 4);
            area.twoPart.partMinDigits = 2;
            area.twoPart.padCopies = true;
            area.twoPart.emptyWordConverts = true; // ".05" is bit 5 of word 0
            area.twoPart.lenientCopies = true;
            area.unitSize = 16;
            return area;
        };
        // "LC" and "HSC" hold double words: a count of words takes its pairs.
        auto pairs = [](const char* name, char letter, int64_t end) {
            AreaSpec area = listedAsDword(
                pairedArea(wordArea(name, letter, 10, 0, end), BlockMax::HalfLimit));
            // An odd count takes a whole further pair: 3 words need 2 numbers, so they still fit
            // at "LC" 254, while 5 words need 3 and do not.
            area.rangeCount = CountRule::PairsRoundedUp;
            area.writesPairCount = true;
            return area;
        };

        ModelSpec s;
        s.limitCap = 32;
        s.wideRecs = true; // bit areas merged in bytes
        s.areas = {
            bits("X", 'X', 8, 1024),
            bits("Y", 'Y', 8, 1024),
            bits("M", 'M', 10, 8000),
            bits("T_Flag", 'T', 10, 512),
            bits("C_Flag", 'C', 10, 256),
            bits("S", 'S', 10, 4096),
            bitsOfWords("D_Bit", 'L', 8000),
            bitsOfWords("R_Bit", 'r', 30000),
            bits("SM", 'F', 10, 4096),
            bitsOfWords("SD_Bit", 'V', 4096),
            bits("LC_Flag", 'p', 10, 256),
            bits("HSC_Flag", 'K', 10, 16),
            wordArea("T", 't', 10, 0, 512),
            wordArea("C", 'c', 10, 0, 256),
            wordArea("D", 'D', 10, 0, 8000),
            wordArea("R", 'R', 10, 0, 30000),
            wordArea("SD", 'N', 10, 0, 4096),
            pairs("LC", 'n', 256),
            pairs("HSC", 'O', 16),
        };
        return s;
    }();
    return spec;
}
