// Feeds arbitrary keys, records, texts, counts, steps and lists to the six
// exports. Any crash, sanitizer report or runaway allocation is a fault.

#include "addrlib_api.h"
#include "addrmodel.h"
#include "cataloguegrammar.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
// C linkage keeps parameter types out of the symbol, so the linker cannot notice a signature that
// differs from the library's. A parameter changed there must be changed here as well.
bool addrStringToInt(PlcAddrKey key, AddrTextRec rec, AddrIntRec* out);
int checkStrAddr(PlcAddrKey key, int kind, AddrTextRec* out);
int checkAddrCorrect(PlcAddrKey key, AddrTextRec rec, int kind);
int addrsMutilCopy(
    PlcAddrKey key, AddrTextRec rec, std::vector<AddrTextRec>* out, int step, int copies);
bool sortOutAddrList(PlcAddrKey key, std::vector<AddrIntRec> list, std::vector<AddrIntRec>* blocks,
    int maxLen, bool perAddress);
bool getConVertNameFromReg(PlcAddrKey key, AddrTextRec rec, char* letter);
}

namespace {

// makeKey picks a row with the fixed index range 0 to 10, which fits these eleven pairs. A row
// added here is reached only once that range grows too.
const char* const kKeys[][2] = {
    { "RUNPOWER", "RPC2000_MODBUS_RTU" },
    { "RUNPOWER", "RPC2000_N_MODBUS_RTU" },
    { "INOVANCE", "H3U_Series" },
    { "INOVANCE", "H2U_Series" },
    { "INOVANCE", "H5U_Series" },
    { "QingJun", "QJ-PLC-S1" },
    { "KEWEI", "LP1_LP2_HM" },
    { "YUANXIN", "YS" },
    { "XINJIE", "Xinjie_XD" },
    { "ZOVAV", "Zovav_LX3V" },
    { "ZOVAV", "Zovav_LX5V" },
};

// Area names that the grammars know, so that the fuzzer reaches the number
// rules quickly; raw bytes cover everything else.
const char* const kAreas[] = { "D", "X", "Y", "M", "S", "SM", "SD", "CH", "X_Bit", "D_Bit", "R_Bit",
    "SD_Bit", "LC", "HSC", "C_Double", "CV2", "CV", "D8000", "M8000", "32CV", "D_BIT", "IX", "MX",
    "IW", "MW", "MD", "Y_B", "Timer", "Task", "R_O", "X_Extension", "QD_BD", "B", "c_bit", "TV" };

// About one key in sixteen is random text; the others name a known pair, so the input need not
// guess one. Once the data is used up, ConsumeIntegralInRange gives its low bound, here 0, and the
// key comes out with empty brand and model.
PlcAddrKey makeKey(FuzzedDataProvider& in)
{
    PlcAddrKey key;
    if (in.ConsumeIntegralInRange<int>(0, 15) == 0) {
        key.brand = in.ConsumeRandomLengthString(24);
        key.model = in.ConsumeRandomLengthString(24);
    } else {
        const auto& k = kKeys[in.ConsumeIntegralInRange<std::size_t>(0, 10)];
        key.brand = k[0];
        key.model = k[1];
    }
    return key;
}

// Modes 0 to 3 choose raw bytes, a known area name (only when knownAreas is set) or random text;
// for number texts mode 1 falls through to random text. Zeroing the field first means a short text
// ends in a NUL and no stale bytes remain behind it.
void fillField(FuzzedDataProvider& in, char (&field)[32], bool knownAreas)
{
    std::memset(field, 0, sizeof field);
    const int mode = in.ConsumeIntegralInRange<int>(0, 3);
    if (mode == 0) {
        const std::vector<uint8_t> raw = in.ConsumeBytes<uint8_t>(32);
        // ConsumeBytes returns fewer than 32 bytes when the input runs short. An empty vector may
        // have a null data(), which memcpy must not be given even for a length of 0.
        if (!raw.empty())
            std::memcpy(field, raw.data(), raw.size()); // possibly without a NUL
    } else if (knownAreas && mode == 1) {
        const char* name = kAreas[in.ConsumeIntegralInRange<std::size_t>(
            0, sizeof kAreas / sizeof kAreas[0] - 1)];
        // The limit of 31 leaves the last byte at the zero set above, so a known name stays
        // terminated.
        std::strncpy(field, name, 31);
    } else {
        const std::string text = in.ConsumeRandomLengthString(40);
        // Up to 40 characters are drawn for 32 bytes: a text of 32 or more fills the field with no
        // room for a NUL, while a shorter one is ended by the zeroed rest.
        std::memcpy(field, text.data(), std::min<std::size_t>(text.size(), 32));
    }
}

// Half of the counts stay between -3 and 40, where the ordinary rules and their edges lie; the
// rest span the whole of int32_t to reach overflow.
AddrTextRec makeRecord(FuzzedDataProvider& in)
{
    AddrTextRec rec;
    rec.tag = in.ConsumeIntegral<int32_t>();
    rec.count = in.ConsumeBool() ? in.ConsumeIntegralInRange<int32_t>(-3, 40)
                                 : in.ConsumeIntegral<int32_t>();
    rec.value = in.ConsumeIntegral<int32_t>();
    fillField(in, rec.areaName, true);
    fillField(in, rec.numberText, false);
    rec.extra = in.ConsumeIntegral<int32_t>();
    return rec;
}

// c_str() ends the text at its first NUL. The split keeps empty items, so "D,,M" gives three, and
// an empty text still gives a list of one empty item.
QStringList fuzzList(FuzzedDataProvider& in)
{
    return QString::fromLatin1(in.ConsumeRandomLengthString(60).c_str()).split(QLatin1Char(','));
}

// A grammar as Common.so builds it from a driver entry, then one operation.
void fuzzCatalogueGrammar(FuzzedDataProvider& in)
{
    // The lists are drawn independently, so they can differ in length: an area may have no radix
    // or range at its position, or a range no area.
    DriverAddrLists lists;
    lists.all = fuzzList(in);
    lists.bits = fuzzList(in);
    lists.dwords = fuzzList(in);
    lists.radix = fuzzList(in);
    lists.ranges = fuzzList(in);
    const ModelSpec spec = grammarFromLists(lists);
    const AddrModel model(spec);
    AddrTextRec rec = makeRecord(in);
    // A random name rarely matches a random list, so half of the runs take the first area's name
    // to get as far as the number rules. Cutting it to 31 bytes keeps the final NUL.
    if (!lists.all.isEmpty() && in.ConsumeBool()) {
        const QByteArray name = lists.all.first().toLatin1().left(31);
        std::memset(rec.areaName, 0, sizeof rec.areaName);
        std::memcpy(rec.areaName, name.constData(), std::size_t(name.size()));
    }
    AddrIntRec out {};
    model.addrStringToInt(rec, &out);
    // The record goes in by pointer, so the copies below start from whatever the check leaves in
    // it.
    model.checkStrAddr(
        in.ConsumeRandomLengthString(40), in.ConsumeIntegralInRange<int>(0, 3), &rec);
    std::vector<AddrTextRec> copies;
    model.addrsMutilCopy(rec, &copies, in.ConsumeIntegralInRange<int>(-2, 100),
        in.ConsumeIntegralInRange<int>(-2, 300));
    std::vector<AddrIntRec> list;
    // Stopping when the data is used up avoids padding the list with records that all hold the low
    // bounds.
    for (int i = 0; i < 20 && in.remaining_bytes() > 0; ++i) {
        list.push_back(
            { 0, in.ConsumeIntegralInRange<uint16_t>(0, 12), in.ConsumeIntegral<int32_t>(), 0,
                in.ConsumeIntegral<int32_t>(), in.ConsumeIntegralInRange<int32_t>(0, 9) });
    }
    std::vector<AddrIntRec> blocks;
    model.sortOutAddrList(list, &blocks, in.ConsumeIntegralInRange<int>(-2, 300), in.ConsumeBool());
}

} // namespace

// The first number drawn selects the target: 0 to 5 are the six exports, reached through a key,
// and 6 builds a grammar from lists and calls AddrModel directly. Where an export takes an output
// pointer, about half of the calls pass null. An empty input draws 0 and so runs addrStringToInt.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const int call = in.ConsumeIntegralInRange<int>(0, 6);
    if (call == 6) {
        fuzzCatalogueGrammar(in);
        return 0;
    }
    PlcAddrKey key = makeKey(in);
    switch (call) {
    case 0: {
        AddrIntRec out {};
        addrStringToInt(key, makeRecord(in), in.ConsumeBool() ? &out : nullptr);
        break;
    }
    case 1: {
        // This export takes its input text from the key rather than from a record, so key.text is
        // filled for this case alone. The output record starts with random content instead of
        // zeros.
        key.text = in.ConsumeRandomLengthString(80);
        AddrTextRec out = makeRecord(in);
        checkStrAddr(key, in.ConsumeIntegral<int>(), in.ConsumeBool() ? &out : nullptr);
        break;
    }
    case 2:
        checkAddrCorrect(key, makeRecord(in), in.ConsumeIntegral<int>());
        break;
    case 3: {
        const AddrTextRec rec = makeRecord(in);
        // Step and copies are each either near the ordinary range, negatives included, or any int,
        // so both the copying itself and the extreme products are tried.
        const int step
            = in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(-5, 40) : in.ConsumeIntegral<int>();
        const int copies = in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(-5, 400)
                                            : in.ConsumeIntegral<int>();
        // The vector starts with two records, so the call meets an output that is not empty.
        std::vector<AddrTextRec> out(2);
        addrsMutilCopy(key, rec, in.ConsumeBool() ? &out : nullptr, step, copies);
        break;
    }
    case 4: {
        std::vector<AddrIntRec> list;
        const std::size_t n = in.ConsumeIntegralInRange<std::size_t>(0, 200);
        for (std::size_t i = 0; i < n && in.remaining_bytes() > 0; ++i) {
            AddrIntRec rec;
            rec.tag = in.ConsumeIntegral<uint16_t>();
            // Indexes up to 40 mix valid areas with ones past the end of the shorter tables; the
            // full 16-bit range covers the far ones.
            rec.areaIndex = in.ConsumeBool() ? in.ConsumeIntegralInRange<uint16_t>(0, 40)
                                             : in.ConsumeIntegral<uint16_t>();
            rec.count = in.ConsumeBool() ? in.ConsumeIntegralInRange<int32_t>(-2, 600)
                                         : in.ConsumeIntegral<int32_t>();
            rec.value = in.ConsumeIntegral<int32_t>();
            rec.offset = in.ConsumeBool() ? in.ConsumeIntegralInRange<int32_t>(-20, 90000)
                                          : in.ConsumeIntegral<int32_t>();
            rec.extra = in.ConsumeIntegralInRange<int32_t>(-1, 20);
            list.push_back(rec);
        }
        const int maxLen = in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(-3, 300)
                                            : in.ConsumeIntegral<int>();
        const bool perAddress = in.ConsumeBool();
        std::vector<AddrIntRec> blocks(1);
        sortOutAddrList(key, list, in.ConsumeBool() ? &blocks : nullptr, maxLen, perAddress);
        break;
    }
    default: {
        char letter = 0;
        getConVertNameFromReg(key, makeRecord(in), in.ConsumeBool() ? &letter : nullptr);
        break;
    }
    }
    return 0;
}

#ifndef PW_LIBFUZZER
// pw_addrlib_fuzz_smoke [rounds] [input file ...]: replays the saved inputs,
// then `rounds` pseudo-random ones from a fixed seed.
int main(int argc, char** argv)
{
    // The round count comes first, so replaying files needs it too. atol gives 0 for a text that
    // is no number, and then only the saved files run.
    const long rounds = argc > 1 ? std::atol(argv[1]) : 20000;
    for (int i = 2; i < argc; ++i) {
        std::FILE* f = std::fopen(argv[i], "rb");
        if (!f) {
            std::fprintf(stderr, "%s: cannot open\n", argv[i]);
            return 1;
        }
        std::vector<uint8_t> input;
        uint8_t chunk[4096];
        std::size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
            input.insert(input.end(), chunk, chunk + n);
        std::fclose(f);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    // The state of this xorshift generator must not start at 0: shifting and xoring 0 gives 0
    // again, and each byte drawn would be 0.
    uint64_t seed = 0x9E3779B97F4A7C15ull;
    std::vector<uint8_t> buf(700);
    for (long r = 0; r < rounds; ++r) {
        const std::size_t size = std::size_t(seed % buf.size());
        for (std::size_t i = 0; i < size; ++i) {
            seed ^= seed << 13;
            seed ^= seed >> 7;
            seed ^= seed << 17;
            buf[i] = uint8_t(seed);
        }
        LLVMFuzzerTestOneInput(buf.data(), size);
    }
    // Without arguments argc is 1, and argc - 2 would print -1.
    std::printf("%d saved inputs and %ld generated ones ran\n", argc > 2 ? argc - 2 : 0, rounds);
    return 0;
}
#endif
