#pragma once

#include "addrblockutil.h"
#include "addrlib_api.h"

#include <cstdint>
#include <string>
#include <vector>

// How a record's count enters a range test. A count below 1 counts as 1
// first, so that the number itself always lies inside the area.
enum class CountRule : uint8_t {
    Plain, // the count
    Single, // 1, whatever the count
    PairsRoundedUp, // words counted in pairs: (c + 1) / 2
    PairsTruncated, // c / 2
};

// Conversions of a pair-counted area around the merge into read blocks.
enum class BlockIn : uint8_t {
    None,
    HalveEven, // an even count is halved, an odd one stays
    HalveRoundedUp, // (c + 1) / 2
    DoubleOffset, // each number occupies two words
};
enum class BlockOut : uint8_t {
    None,
    DoubleCount,
    FourPerNumberLessFour, // c * 4 - 4, at least one value of two words
    PairWords, // offset halved, count the even number of words covering the block
};
enum class BlockMax : uint8_t {
    Fixed, // blockFixed
    Limit, // N, the caller's maximum capped by the model
    HalfLimit, // N / 2
    EvenLimit, // N rounded down to even, so that pairs of words never exceed N
    HalfLimitLessOne, // N / 2 - 1
};

// A number written in two parts, word.bit (or byte.bit, timer.sub).
struct TwoPartForm
{
    int multiplier = 0; // 0: a plain number; else offset = word * multiplier + part
    int partMax = 0;
    int partMinDigits = 1;
    int partMaxDigits = 0; // 0: no limit
    int64_t wordMax = INT32_MAX;
    bool padCopies = false; // copies written "%d.%02d" rather than "%d.%d"
    int radix = 10; // of both parts
    bool emptyWordConverts = false; // ".05" converts as word 0
    // Copies read the word as any number of at least 0: an empty word is 0
    // and no leading "-" is looked for.
    bool lenientCopies = false;
    // A copy's start is tested only for a word of at least 0 and a part in
    // range; copies still stop at the area's end.
    bool copyStartUnbounded = false;
};

struct AreaSpec
{
    std::string name; // as the area list spells it
    std::string listName; // as the kind lists and the whole-text search spell it
    char letter = 0;
    bool bit = false; // bit area, else word area
    bool eitherKind = false; // also checks as the other kind (a timer's contact and value)
    bool dword = false; // listed for kind 3
    int radix = 10; // 8, 10 or 16 for plain numbers
    TwoPartForm twoPart;
    int64_t lowest = 0; // smallest valid number
    int64_t end = 0; // number + counted units must not exceed it
    int64_t offsetBase = 0; // offset = number - offsetBase
    CountRule rangeCount = CountRule::Plain;
    // The conversion writes the pairs it counted (c > 1 gives (c + 1) / 2)
    // into the numeric record's count.
    bool writesPairCount = false;
    int64_t copyLow = 0; // lowest start number of a multiple copy
    int64_t copyHigh = 0; // highest start number of a multiple copy
    int64_t copyEnd = 0; // a copy is kept while number + counted units <= copyEnd
    CountRule copyCount = CountRule::Plain;
    int copyStep = 1; // numbers advanced per step
    BlockMax blockMax = BlockMax::Limit;
    int blockFixed = 0;
    int unitSize = 1;
    bool perAddressSingle = false; // perAddress makes one-address blocks
    BlockIn blockIn = BlockIn::None;
    BlockOut blockOut = BlockOut::None;
    BlockMax wideMax = BlockMax::Limit; // maxUnits of the 52-byte merge
};

struct ModelSpec
{
    std::vector<AreaSpec> areas;
    std::vector<int> blockOrder; // area indexes in the order blocks come out; empty: index order
    std::vector<int> dwordOrder; // kind-3 list; empty: the dword areas in index order
    std::vector<int> codeMap; // areaCodeOf; empty: the identity
    int limitCap = 32; // the caller's maximum block length is cut to this
    bool wholeListForAllKinds = true; // kinds 5 to 7 list every area
    bool searchOnlyAskedKind = false; // checkStrAddr seeks only the names of the asked kind
    bool emptyListClearsBlocks = false; // an empty list still empties the blocks vector
    bool traceWholeText = false; // checkStrAddr writes trace lines
    // A number text (or a piece of word.bit) of blanks only reads as 0; an
    // empty one is still refused by the conversion and read as 0 by copies.
    bool blankReadsZero = false;
    int splitFallbackFrom = -1; // a whole text split at this area that does not hold
    int splitFallbackTo = -1; // is read at this shorter-named area instead
    // The operations on 52-byte records: whether the model has them, the
    // unit of its bit areas in their merge, and the areas taken, in output
    // order (empty: every area in index order).
    bool wideRecs = false;
    int wideBitUnit = 8;
    std::vector<int> wideOrder;
};

// Builders for the tables: a plain area and a two-part area.
AreaSpec plainArea(const char* name, char letter, bool bit, int radix, int64_t lowest, int64_t end,
    int64_t offsetBase = 0);
AreaSpec twoPartArea(
    const char* name, char letter, int multiplier, int partMax, int64_t end, int partMaxDigits);

// One stateless grammar over a model's table: every operation of the
// exports. The object only refers to the constant table.
class AddrModel
{
public:
    explicit AddrModel(const ModelSpec& spec)
        : m_spec(spec)
    {
    }

    bool areaIndexOf(const std::string& name, uint32_t* index) const;
    bool areaLetterOf(const std::string& name, char* letter) const;
    int areaCodeOf(uint32_t index) const;
    std::vector<std::string> areaNamesOfKind(int kind) const;

    bool addrStringToInt(const AddrTextRec& rec, AddrIntRec* out) const;
    int checkAddrCorrect(const AddrTextRec& rec, int kind) const;
    int checkStrAddr(const std::string& text, int kind, AddrTextRec* out) const;
    int addrsMutilCopy(
        const AddrTextRec& rec, std::vector<AddrTextRec>* out, int step, int copies) const;
    bool sortOutAddrList(std::vector<AddrIntRec> list, std::vector<AddrIntRec>* blocks, int maxLen,
        bool perAddress) const;

    // The 52-byte records by area, as sortOutAddrList takes AddrIntRec: each
    // record to the bucket of its area index (read signed; others dropped),
    // the buckets in the model's order. False for an empty list or a model
    // without these operations, the output then untouched. Append sorts each
    // bucket onto the output as it is; sort empties the output first; merge
    // empties it and merges each bucket unsorted, with maxUnits min(maxLen,
    // 32) and the model's unit for bit areas, 1 for word areas.
    bool appendSortedWideRecs(const std::vector<WideRec>* list, std::vector<WideRec>* out) const;
    bool mergeWideRecsByArea(
        const std::vector<WideRec>* list, std::vector<WideRec>* out, int maxLen) const;
    bool sortWideRecsByArea(const std::vector<WideRec>* list, std::vector<WideRec>* out) const;

private:
    int findArea(const char* name) const;
    bool convertAt(const AddrTextRec& rec, AddrIntRec* out, int index) const;
    bool isCandidate(const AreaSpec& area, int kind) const;
    int splitAndCheck(
        const std::string& text, int kind, int areaIndex, std::size_t pos, AddrTextRec* out) const;
    bool wideBuckets(
        const std::vector<WideRec>* list, std::vector<std::vector<WideRec>>* buckets) const;
    std::vector<int> wideOrder() const;

    const ModelSpec& m_spec;
};

// The text of a 32-byte record field: up to its NUL, or all 32 bytes when it
// has none (such a text is too long for the field and is refused).
std::string fieldText(const char (&field)[32]);
