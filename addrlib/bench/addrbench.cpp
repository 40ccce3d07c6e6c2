// Checking and converting a large mixed list of addresses, and sorting a
// project-sized address list into read blocks, through the exports. Each
// beside its floor (BM_Floor...): the same texts read as letters and a
// number, the same list sorted by area and address.

#include "addrlib_api.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
// C linkage leaves the parameter types out of the symbol names, so the linker cannot notice a
// mismatch; these declarations must be kept equal to the definitions by hand.
bool addrStringToInt(PlcAddrKey key, AddrTextRec rec, AddrIntRec* out);
int checkStrAddr(PlcAddrKey key, int kind, AddrTextRec* out);
bool sortOutAddrList(PlcAddrKey key, std::vector<AddrIntRec> list, std::vector<AddrIntRec>* blocks,
    int maxLen, bool perAddress);
}

namespace {

// A small deterministic generator, so that every run sees the same lists.
struct Lcg
{
    // Each list builder starts its own generator from this seed, so a benchmark and its floor work
    // on identical data.
    uint32_t state = 20261216u;
    uint32_t next(uint32_t bound)
    {
        // The unsigned product wraps modulo 2^32, which is part of the generator. The low bits of
        // such a sequence repeat after short periods, so the next line drops eight of them before
        // reducing. The bound must not be 0.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    }
};

// One call's input: the whole address text travels inside the key, and kind is what the check is
// asked for.
struct Sample
{
    PlcAddrKey key;
    int kind;
};

// Whole address texts of several models, most valid, some out of range,
// malformed or of the wrong kind.
std::vector<Sample> mixedAddresses(std::size_t n)
{
    // The number drawn is below span, so span - 1 is the largest one written. wordBit is tested
    // before octal when the text is built.
    struct Form
    {
        const char* brand;
        const char* model;
        const char* area;
        int kind;
        uint32_t span;
        bool octal;
        bool wordBit;
    };
    static const Form forms[] = {
        { "ZOVAV", "Zovav_LX3V", "D", 2, 9000, false, false },
        { "ZOVAV", "Zovav_LX3V", "M_Bit", 1, 5000, false, false },
        { "ZOVAV", "Zovav_LX3V", "X_Bit", 1, 300, true, false },
        { "ZOVAV", "Zovav_LX3V", "SD", 2, 9600, false, false },
        { "ZOVAV", "Zovav_LX5V", "D_Bit", 1, 8100, false, true },
        { "ZOVAV", "Zovav_LX5V", "HSC", 2, 20, false, false },
        { "INOVANCE", "H2U_Series", "CV2", 2, 260, false, false },
        { "INOVANCE", "H3U_Series", "D8000", 2, 8600, false, false },
        { "XINJIE", "Xinjie_XD", "QD_Extension", 2, 12000, false, false },
        { "QingJun", "QJ-PLC-S1", "Cval_32Bit", 2, 60, false, false },
        { "RUNPOWER", "RPC2000_MODBUS_RTU", "MX", 1, 8000, false, true },
        { "YUANXIN", "YS", "32CV", 2, 270, false, false },
    };
    Lcg random;
    std::vector<Sample> samples;
    samples.reserve(n);
    char text[64];
    for (std::size_t i = 0; i < n; ++i) {
        const Form& f = forms[random.next(sizeof forms / sizeof forms[0])];
        // The order of the draws is part of the data: form, number, flavour, then the part for
        // word.bit texts. Adding or moving a draw changes every later sample and makes timings
        // incomparable with earlier runs. An octal form prints the number in base 8, so 299 in
        // X_Bit becomes "X_Bit453".
        const uint32_t number = random.next(f.span);
        const uint32_t flavour = random.next(20);
        if (f.wordBit)
            std::snprintf(text, sizeof text, "%s%u.%02u", f.area, number, random.next(18));
        else if (f.octal)
            std::snprintf(text, sizeof text, "%s%o", f.area, number);
        else
            std::snprintf(text, sizeof text, "%s%u", f.area, number);
        std::string whole = text;
        // Flavours 0, 1 and 2 each take about one sample in twenty. "D12" becomes "D12x" for 0 and
        // "Q12" for 1; for 2 the text stays and 3 - kind swaps kinds 1 and 2, which works because
        // the table holds no other kind.
        if (flavour == 0)
            whole += "x"; // malformed
        else if (flavour == 1)
            whole = "Q" + whole.substr(1); // area not found
        samples.push_back({ { f.brand, f.model, whole }, flavour == 2 ? 3 - f.kind : f.kind });
    }
    return samples;
}

// Times the path of a typed address: the check fills a text record from the key, and only an
// accepted record goes on to the conversion. The samples are built before the loop, so their cost
// is not measured.
void BM_CheckAndConvert(benchmark::State& state)
{
    const std::vector<Sample> samples = mixedAddresses(std::size_t(state.range(0)));
    for (auto _ : state) {
        int accepted = 0;
        for (const Sample& s : samples) {
            AddrTextRec rec;
            // A fresh zeroed record for each sample keeps the fields of the previous address from
            // leaking into this one.
            std::memset(&rec, 0, sizeof rec);
            rec.count = 1;
            if (checkStrAddr(s.key, s.kind, &rec) == AddrAccepted) {
                AddrIntRec out;
                accepted += addrStringToInt(s.key, rec, &out) ? 1 : 0;
            }
        }
        // Consuming the tally keeps the optimizer from discarding the work that produced it.
        benchmark::DoNotOptimize(accepted);
    }
    // Counting addresses rather than passes gives a rate that can be set beside the floor's and
    // compared between the two list sizes.
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_CheckAndConvert)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The floor: each text read as its leading letters and a decimal number.
void BM_FloorPlainRead(benchmark::State& state)
{
    const std::vector<Sample> samples = mixedAddresses(std::size_t(state.range(0)));
    for (auto _ : state) {
        unsigned long sum = 0;
        for (const Sample& s : samples) {
            const char* p = s.key.text.c_str();
            // Stops at the first digit, even one inside an area name: "32CV7" yields 32. The sum
            // is not meant to be a correct address, only to cost what a minimal read costs. The
            // cast is needed because isdigit is undefined for negative char values.
            while (*p && !std::isdigit(static_cast<unsigned char>(*p)))
                ++p;
            sum += std::strtoul(p, nullptr, 10);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_FloorPlainRead)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One connection's read addresses: bit and word areas, clustered the way
// controls use them, with repeats.
std::vector<AddrIntRec> projectAddresses(std::size_t n)
{
    struct Area
    {
        uint16_t index;
        int32_t first;
        uint32_t span;
    };
    // The repeated row is a weight: three of the ten rows are area 13, so it receives about three
    // tenths of the records and the densest clusters.
    static const Area areas[] = {
        { 0, 0, 256 },
        { 2, 0, 4864 },
        { 5, 0, 21248 },
        { 6, 0, 2000 },
        { 9, 0, 383 },
        { 13, 0, 8000 },
        { 13, 0, 8000 },
        { 13, 0, 8000 },
        { 14, 8000, 1480 },
        { 15, 0, 56 },
    };
    Lcg random;
    std::vector<AddrIntRec> list;
    list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Area& a = areas[random.next(sizeof areas / sizeof areas[0])];
        // About one record in ten asks for 1 to 8 units, the others for one.
        const int32_t count = random.next(10) == 0 ? int32_t(1 + random.next(8)) : 1;
        // Leaving 8 off the span keeps the longest request inside the area: with span 56 the
        // offset is at most 47, and 8 units from there end at 54. Every span must therefore exceed
        // 8, or the unsigned bound becomes 0 or wraps.
        const int32_t offset = a.first + int32_t(random.next(a.span - 8));
        list.push_back({ 1, a.index, count, 1, offset, int32_t(8 + random.next(9)) });
    }
    return list;
}

void BM_SortIntoReadBlocks(benchmark::State& state)
{
    const std::vector<AddrIntRec> list = projectAddresses(std::size_t(state.range(0)));
    const PlcAddrKey key { "ZOVAV", "Zovav_LX3V", "" };
    std::vector<AddrIntRec> blocks;
    for (auto _ : state) {
        // The list is passed by value, so each pass sorts the same unsorted input and the copy is
        // part of the time.
        sortOutAddrList(key, list, &blocks, 32, false);
        benchmark::DoNotOptimize(blocks.data());
    }
    // Read after the loop, so it reports the result of the last pass; a change here between runs
    // means the merging itself changed, not just its speed.
    state.counters["blocks"] = double(blocks.size());
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_SortIntoReadBlocks)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The floor: a copy of the same list sorted by area and address.
void BM_FloorSortByAddress(benchmark::State& state)
{
    const std::vector<AddrIntRec> list = projectAddresses(std::size_t(state.range(0)));
    for (auto _ : state) {
        // Copied inside the timed loop to match the by-value list of the sort export, and so that
        // no pass starts from sorted data.
        std::vector<AddrIntRec> sorted = list;
        std::sort(sorted.begin(), sorted.end(), [](const AddrIntRec& a, const AddrIntRec& b) {
            // Orders by area first, so offsets are compared only within one area. Records equal in
            // both may come out in any order.
            return a.areaIndex != b.areaIndex ? a.areaIndex < b.areaIndex : a.offset < b.offset;
        });
        benchmark::DoNotOptimize(sorted.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_FloorSortByAddress)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
