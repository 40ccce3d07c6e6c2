#include "modeltables.h"

using namespace specs;

const ModelSpec& xdModelSpec()
{
    static const ModelSpec spec = [] {
        // The count takes no part in the conversion's test; copies add it.
        auto bits = [](const char* name, char letter, int radix, int64_t lowest, int64_t end) {
            AreaSpec area = singleOnRequest(bitArea(name, letter, radix, lowest, end));
            area.rangeCount = CountRule::Single;
            return area;
        };
        auto words = [](const char* name, char letter, int64_t lowest, int64_t end) {
            AreaSpec area = wordArea(name, letter, 10, lowest, end);
            area.rangeCount = CountRule::Single;
            return area;
        };
        // The extension and board word areas copy from any start from 0.
        auto fromZero = [](AreaSpec area) {
            area.copyLow = 0;
            return area;
        };

        ModelSpec s;
        s.limitCap = 256;
        s.blankReadsZero = true;
        s.areas = {
            bits("X", 'X', 8, 0, 30078),
            bits("Y", 'Y', 8, 0, 30078),
            bits("M", 'M', 10, 0, 75000),
            bits("HM", 'L', 10, 0, 12000),
            bits("SM", 'K', 10, 0, 5000),
            bits("S", 'H', 10, 0, 8000),
            bits("HS", 'J', 10, 0, 1000),
            bits("T", 'T', 10, 0, 5000),
            bits("HT", 'C', 10, 0, 2000),
            bits("ET", 'U', 10, 0, 40),
            bits("C", 'V', 10, 0, 5000),
            bits("HC", 'S', 10, 0, 2000),
            bits("HSC", 'E', 10, 0, 40),
            bits("SEM", 'p', 10, 0, 128),
            bits("X_Extension", 'r', 8, 4096, 5120),
            bits("X_BD", 'F', 8, 8192, 8257),
            bits("Y_Extension", 'q', 8, 4096, 5120),
            bits("Y_BD", 'I', 8, 8192, 8257),
            words("D", 'N', 0, 70000),
            words("HD", 'O', 0, 25000),
            words("SD", 'P', 0, 5000),
            words("HSD", 'Q', 0, 2000),
            words("ID", 'R', 0, 30100),
            words("QD", 's', 0, 30100),
            words("TD", 'a', 0, 5000),
            words("CD", 'c', 0, 5000),
            words("ETD", 'd', 0, 40),
            words("HTD", 'e', 0, 2000),
            words("HCD", 'f', 0, 2000),
            words("HSCD", 'g', 0, 40),
            words("FD", 'h', 0, 8192),
            words("SFD", 'i', 0, 6000),
            words("FS", 'j', 0, 48),
            fromZero(words("ID_Extension", 'k', 10000, 11600)),
            fromZero(words("ID_BD", 'l', 20000, 20100)),
            fromZero(words("QD_Extension", 'm', 10000, 11600)),
            fromZero(words("QD_BD", 'n', 20000, 20100)),
        };
        return s;
    }();
    return spec;
}
