/*
 * Builds the area table of one model once, on the first call, and hands out that same object
 * afterwards. Small helpers give the bit areas their shared block rules, and an area's position in
 * the list is its index.
 */
#include "modeltables.h"

using namespace specs;

const ModelSpec& h3uModelSpec()
{
    static const ModelSpec spec = [] {
        auto bits = [](const char* name, char letter, int radix, int64_t lowest, int64_t end) {
            return singleOnRequest(fixedBlocks(bitArea(name, letter, radix, lowest, end), 4));
        };
        // Works on its own copy of the area and changes only the spelling used in lists; the
        // area's name stays as given.
        auto spelled = [](AreaSpec area, const char* listName) {
            area.listName = listName;
            return area;
        };

        // Ends are exclusive plain values, also for octal areas: 256 lets "X" run to 377. A base
        // is taken off: "D8000" 8511 has offset 511.
        ModelSpec s;
        s.limitCap = 32;
        s.areas = {
            bits("X", 'L', 8, 0, 256),
            bits("Y", 'C', 8, 0, 256),
            bits("M", 'E', 10, 0, 8000),
            bits("S", 'F', 10, 0, 4096),
            bits("SM", 'H', 10, 0, 1024),
            bits("M8000", 'I', 10, 8000, 8512), // keeps its numbers as offsets
            // The kind lists, and so whole texts, spell these two in capitals.
            spelled(bits("C_Bit", 'J', 10, 0, 256), "C_BIT"),
            spelled(bits("T_Bit", 'K', 10, 0, 512), "T_BIT"),
            wordArea("C", 'A', 10, 0, 200),
            wordArea("T", 'a', 10, 0, 512),
            wordArea("D", 'b', 10, 0, 8000),
            wordArea("R", 'c', 10, 0, 32768),
            wordArea("SD", 'D', 10, 0, 1024),
            wordArea("D8000", 'd', 10, 8000, 8512, 8000),
            listedAsDword(
                pairedArea(wordArea("C_Double", 'e', 10, 200, 256, 200), BlockMax::HalfLimit)),
        };
        return s;
    }();
    return spec;
}
