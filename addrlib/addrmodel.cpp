#include "addrmodel.h"

#include "addrblockutil.h"
#include "addrstrutil.h"
#include "addrtrace.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <numeric>

using namespace addrStrUtil;

namespace {

// The answer for a valid number of an area asked as a kind.
int kindAnswer(const AreaSpec& area, int kind)
{
    if (area.eitherKind && (kind == AddrKindBit || kind == AddrKindWord))
        return AddrAccepted;
    if (area.bit)
        return kind == AddrKindBit ? AddrAccepted : AddrBitAreaOtherKind;
    return kind == AddrKindWord ? AddrAccepted : AddrWordAreaOtherKind;
}

} // namespace

namespace {

constexpr std::size_t kFieldChars = 31; // a 32-byte field holds 31 characters and a NUL

char foldCase(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

int64_t countedUnits(CountRule rule, int32_t count)
{
    const int64_t c = count < 1 ? 1 : count;
    switch (rule) {
    case CountRule::Plain:
        return c;
    case CountRule::Single:
        return 1;
    case CountRule::PairsRoundedUp:
        return c > 1 ? (c + 1) / 2 : c;
    case CountRule::PairsTruncated:
        return c / 2;
    }
    return c;
}

int32_t clampToInt(int64_t v)
{
    return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : int32_t(v));
}

void writeField(char (&field)[32], const std::string& text)
{
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text.data(), std::min(text.size(), kFieldChars));
}

// A number text that can be an address: it fits its field, is not empty (nor
// blank, unless blanks read as 0), and carries no byte the field would cut it
// at.
bool usableNumberText(const std::string& text, bool blankReadsZero)
{
    return text.size() <= kFieldChars && !text.empty() && (blankReadsZero || !isBlank(text))
        && text.find('\0') == std::string::npos;
}

struct TwoPartValue
{
    int64_t word = 0;
    int64_t part = 0;
};

// Reads word.part. The digit rule of the part applies to conversions only.
int readTwoPart(const TwoPartForm& form, const std::string& text, bool conversion,
    bool blankReadsZero, TwoPartValue* value)
{
    const bool emptyWord = conversion ? form.emptyWordConverts : form.lenientCopies;
    // Exactly two pieces when split at "." (a point that ends the text does
    // not split it): one point, and not in the last place.
    const std::size_t point = text.find('.');
    if (point == std::string::npos || point + 1 >= text.size()
        || text.find('.', point + 1) < text.size() - 1)
        return AddrNotTwoPart;
    const std::string word = text.substr(0, point);
    const std::string part = text.substr(point + 1);
    if ((word.empty() ? !emptyWord : (isBlank(word) && !blankReadsZero))
        || (isBlank(part) && !blankReadsZero))
        return AddrBadNumber;
    if (!word.empty() && word[0] == '-' && (conversion || !form.lenientCopies))
        return AddrBadNumber;
    if (conversion
        && (int(part.size()) < form.partMinDigits
            || (form.partMaxDigits > 0 && int(part.size()) > form.partMaxDigits)))
        return AddrBadNumber;
    bool wordOk = false;
    bool partOk = false;
    const int w = word.empty() ? 0 : strToInt(word, &wordOk, form.radix);
    wordOk = wordOk || word.empty();
    const int p = strToInt(part, &partOk, form.radix);
    const bool wordTooLarge = w > form.wordMax && (conversion || !form.copyStartUnbounded);
    if (!wordOk || !partOk || w < 0 || wordTooLarge || p < 0 || p > form.partMax)
        return AddrBadNumber;
    value->word = w;
    value->part = p;
    return AddrAccepted;
}

std::string formatCopy(const AreaSpec& area, int64_t number, int64_t part)
{
    char text[32];
    if (area.twoPart.multiplier != 0) {
        const char* format = area.twoPart.radix == 16
            ? "%llX.%llX"
            : (area.twoPart.padCopies ? "%lld.%02lld" : "%lld.%lld");
        std::snprintf(text, sizeof text, format, (long long)number, (long long)part);
    } else if (area.radix == 8) {
        std::snprintf(text, sizeof text, "%llo", (unsigned long long)number);
    } else if (area.radix == 16) {
        std::snprintf(text, sizeof text, "%llX", (unsigned long long)number);
    } else {
        std::snprintf(text, sizeof text, "%lld", (long long)number);
    }
    return text;
}

} // namespace

std::string fieldText(const char (&field)[32])
{
    return std::string(field, strnlen(field, sizeof field));
}

AreaSpec plainArea(const char* name, char letter, bool bit, int radix, int64_t lowest, int64_t end,
    int64_t offsetBase)
{
    AreaSpec area;
    area.name = name;
    area.listName = name;
    area.letter = letter;
    area.bit = bit;
    area.radix = radix;
    area.lowest = lowest;
    area.end = end;
    area.offsetBase = offsetBase;
    area.copyLow = lowest;
    area.copyHigh = end - 1;
    area.copyEnd = end;
    return area;
}

AreaSpec twoPartArea(
    const char* name, char letter, int multiplier, int partMax, int64_t end, int partMaxDigits)
{
    AreaSpec area = plainArea(name, letter, true, 10, 0, end);
    area.twoPart.multiplier = multiplier;
    area.twoPart.partMax = partMax;
    area.twoPart.partMaxDigits = partMaxDigits;
    return area;
}

bool AddrModel::areaIndexOf(const std::string& name, uint32_t* index) const
{
    const int found = findArea(name.c_str());
    if (found < 0)
        return false;
    if (index)
        *index = uint32_t(found);
    return true;
}

int AddrModel::findArea(const char* name) const
{
    // strCompare without the exact flag, on the text up to its NUL.
    if (name[0] == '\0')
        return -1;
    for (std::size_t i = 0; i < m_spec.areas.size(); ++i) {
        const char* a = name;
        const char* b = m_spec.areas[i].name.c_str();
        while (*a != '\0' && foldCase(*a) == foldCase(*b)) {
            ++a;
            ++b;
        }
        if (*a == '\0' && *b == '\0')
            return int(i);
    }
    return -1;
}

bool AddrModel::areaLetterOf(const std::string& name, char* letter) const
{
    uint32_t index = 0;
    if (!areaIndexOf(name, &index) || m_spec.areas[index].letter == 0)
        return false;
    if (letter)
        *letter = m_spec.areas[index].letter;
    return true;
}

int AddrModel::areaCodeOf(uint32_t index) const
{
    if (index >= m_spec.areas.size())
        return 238;
    return m_spec.codeMap.empty() ? int(index) : m_spec.codeMap[index];
}

std::vector<std::string> AddrModel::areaNamesOfKind(int kind) const
{
    std::vector<std::string> names;
    const auto& areas = m_spec.areas;
    switch (kind) {
    case AddrKindBit:
    case AddrKindWord:
        for (const AreaSpec& area : areas) {
            if (area.bit == (kind == AddrKindBit))
                names.push_back(area.listName);
        }
        break;
    case 3:
        if (!m_spec.dwordOrder.empty()) {
            for (int index : m_spec.dwordOrder)
                names.push_back(areas[std::size_t(index)].listName);
        } else {
            for (const AreaSpec& area : areas) {
                if (area.dword)
                    names.push_back(area.listName);
            }
        }
        break;
    case 5:
    case 6:
    case 7:
        if (m_spec.wholeListForAllKinds) {
            for (const AreaSpec& area : areas)
                names.push_back(area.listName);
        }
        break;
    default:
        break;
    }
    return names;
}

bool AddrModel::addrStringToInt(const AddrTextRec& rec, AddrIntRec* out) const
{
    if (!out)
        return false;
    out->tag = uint16_t(uint32_t(rec.tag) & 0xFFFFu);
    out->extra = rec.extra;
    out->count = rec.count;
    out->value = rec.value;
    out->offset = 0;

    char name[33];
    std::memcpy(name, rec.areaName, 32);
    name[32] = '\0';
    const int index = findArea(name);
    if (index < 0)
        return false;
    return convertAt(rec, out, index);
}

bool AddrModel::convertAt(const AddrTextRec& rec, AddrIntRec* out, int index) const
{
    out->areaIndex = uint16_t(index);
    const AreaSpec& area = m_spec.areas[std::size_t(index)];

    const std::string number = fieldText(rec.numberText);
    if (!usableNumberText(number, m_spec.blankReadsZero) || number[0] == '-')
        return false;
    const int64_t units = countedUnits(area.rangeCount, rec.count);

    if (area.twoPart.multiplier != 0) {
        TwoPartValue value;
        if (readTwoPart(area.twoPart, number, true, m_spec.blankReadsZero, &value) != AddrAccepted)
            return false;
        const int64_t bitOffset = value.word * area.twoPart.multiplier + value.part;
        out->offset = clampToInt(bitOffset);
        return bitOffset >= area.lowest && bitOffset + units <= area.end;
    }

    bool ok = false;
    const int n = strToInt(number, &ok, area.radix);
    out->offset = n;
    if (ok && area.writesPairCount && rec.count > 1)
        out->count = int32_t((int64_t(rec.count) + 1) / 2);
    if (!ok || n < area.lowest || n + units > area.end)
        return false;
    out->offset = clampToInt(n - area.offsetBase);
    return true;
}

int AddrModel::checkAddrCorrect(const AddrTextRec& rec, int kind) const
{
    AddrIntRec scratch {};
    if (!addrStringToInt(rec, &scratch)) {
        if (m_spec.traceWholeText)
            addrTrace("checkAddrCorrect: address refused");
        return AddrBadNumber;
    }
    const bool bit = m_spec.areas[scratch.areaIndex].bit;
    if (m_spec.traceWholeText)
        addrTrace(bit ? "checkAddrCorrect: bit area" : "checkAddrCorrect: word area");
    return kindAnswer(m_spec.areas[scratch.areaIndex], kind);
}

int AddrModel::checkStrAddr(const std::string& text, int kind, AddrTextRec* out) const
{
    if (m_spec.traceWholeText) {
        int searched = 0;
        for (const AreaSpec& area : m_spec.areas)
            searched += isCandidate(area, kind) ? 1 : 0;
        addrTrace("checkStrAddr: names searched", searched);
    }

    // Names whose first byte the text lacks cannot occur in it.
    bool present[256] = {};
    for (char c : text)
        present[static_cast<unsigned char>(c)] = true;

    int chosen = -1;
    int chosenPos = 0;
    for (std::size_t i = 0; i < m_spec.areas.size(); ++i) {
        if (!isCandidate(m_spec.areas[i], kind))
            continue;
        const std::string& name = m_spec.areas[i].listName;
        int pos = 0;
        const bool found = !name.empty() && present[static_cast<unsigned char>(name[0])]
            && strFind(text, name, &pos);
        if (m_spec.traceWholeText)
            addrTrace(found ? "checkStrAddr: found" : "checkStrAddr: not found", int(i));
        if (!found)
            continue;
        if (chosen < 0) {
            chosen = int(i);
            chosenPos = pos;
            continue;
        }
        const std::size_t chosenLength = m_spec.areas[std::size_t(chosen)].listName.size();
        if (name.size() > chosenLength || (name.size() <= chosenLength && pos < chosenPos)) {
            chosen = int(i);
            chosenPos = pos;
        }
    }
    if (chosen < 0)
        return AddrNoArea;

    if (chosen == m_spec.splitFallbackFrom && m_spec.splitFallbackTo >= 0) {
        // The longer name swallowed a digit of the number: read it at the
        // shorter name when the longer reading does not hold.
        AddrTextRec longer = out ? *out : AddrTextRec {};
        if (splitAndCheck(text, kind, chosen, std::size_t(chosenPos), &longer) == AddrBadNumber) {
            AddrTextRec shorter = out ? *out : AddrTextRec {};
            const int code = splitAndCheck(
                text, kind, m_spec.splitFallbackTo, std::size_t(chosenPos), &shorter);
            if (code != AddrBadNumber) {
                if (out)
                    *out = shorter;
                return code;
            }
        }
    }
    return splitAndCheck(text, kind, chosen, std::size_t(chosenPos), out);
}

bool AddrModel::isCandidate(const AreaSpec& area, int kind) const
{
    if (m_spec.searchOnlyAskedKind)
        return (kind == AddrKindBit && area.bit) || (kind == AddrKindWord && !area.bit);
    return m_spec.wholeListForAllKinds;
}

int AddrModel::splitAndCheck(
    const std::string& text, int kind, int areaIndex, std::size_t pos, AddrTextRec* out) const
{
    const std::string& name = m_spec.areas[std::size_t(areaIndex)].listName;
    const std::size_t restStart = pos + name.size();
    if (restStart >= text.size())
        return AddrBadNumber;
    const std::string rest = text.substr(restStart);
    // The parts must fit their 32-byte fields whole.
    if (name.size() > kFieldChars || rest.size() > kFieldChars
        || rest.find('\0') != std::string::npos || !out)
        return AddrBadNumber;
    writeField(out->areaName, name);
    writeField(out->numberText, rest);
    out->count = 1;
    // The area is known: check the number without looking the name up again.
    AddrIntRec scratch {};
    scratch.tag = uint16_t(uint32_t(out->tag) & 0xFFFFu);
    const bool valid = convertAt(*out, &scratch, areaIndex);
    const bool bit = m_spec.areas[std::size_t(areaIndex)].bit;
    if (m_spec.traceWholeText)
        addrTrace(!valid ? "checkAddrCorrect: address refused"
                         : (bit ? "checkAddrCorrect: bit area" : "checkAddrCorrect: word area"));
    if (!valid)
        return AddrBadNumber;
    return kindAnswer(m_spec.areas[std::size_t(areaIndex)], kind);
}

int AddrModel::addrsMutilCopy(
    const AddrTextRec& rec, std::vector<AddrTextRec>* out, int step, int copies) const
{
    if (!out)
        return AddrBadNumber;
    out->clear();
    uint32_t index = 0;
    if (!areaIndexOf(fieldText(rec.areaName), &index))
        return AddrNoArea;
    const AreaSpec& area = m_spec.areas[index];
    const std::string number = fieldText(rec.numberText);
    // Where blanks read as 0, so does an empty start.
    if (!(m_spec.blankReadsZero && number.empty())
        && !usableNumberText(number, m_spec.blankReadsZero))
        return AddrBadNumber;
    const int64_t units = countedUnits(area.copyCount, rec.count);

    int64_t start = 0;
    TwoPartValue twoPart;
    if (area.twoPart.multiplier != 0) {
        const int code = readTwoPart(area.twoPart, number, false, m_spec.blankReadsZero, &twoPart);
        if (code != AddrAccepted)
            return code;
        const int64_t bitOffset = twoPart.word * area.twoPart.multiplier + twoPart.part;
        if (bitOffset < area.lowest || (bitOffset >= area.end && !area.twoPart.copyStartUnbounded))
            return AddrBadNumber;
    } else {
        bool ok = false;
        start = strToInt(number, &ok, area.radix);
        if (!ok || start < area.copyLow || start > area.copyHigh)
            return AddrBadNumber;
    }
    if (copies <= 0)
        return AddrAccepted;
    // A step of 0 would repeat one number as often as asked, with nothing to
    // bound the list; a negative step stops below the start range.
    if (step == 0)
        return AddrBadNumber;

    out->reserve(std::size_t(std::min(copies, 4096)));
    AddrTextRec copy = rec;
    if (area.twoPart.multiplier != 0) {
        const int64_t perWord = area.twoPart.multiplier;
        int64_t word = twoPart.word;
        int64_t part = twoPart.part;
        for (int k = 0; k < copies; ++k) {
            part += step;
            if (part > area.twoPart.partMax) {
                word += part / perWord;
                part %= perWord;
            }
            // A part below 0 borrows nothing from the word: the series ends.
            if (part < 0 || word > area.twoPart.wordMax || word * perWord + part + units > area.end)
                break;
            writeField(copy.numberText, formatCopy(area, word, part));
            out->push_back(copy);
        }
        return AddrAccepted;
    }

    const int64_t advance = int64_t(step) * area.copyStep;
    int64_t n = start;
    for (int k = 0; k < copies; ++k) {
        n += advance;
        if (n < area.copyLow)
            break;
        // Past the end with a negative step: the next copies may fit again.
        if (n + units > area.copyEnd) {
            if (advance > 0)
                break;
            continue;
        }
        writeField(copy.numberText, formatCopy(area, n, 0));
        out->push_back(copy);
    }
    return AddrAccepted;
}

bool AddrModel::sortOutAddrList(std::vector<AddrIntRec> list, std::vector<AddrIntRec>* blocks,
    int maxLen, bool perAddress) const
{
    if (!blocks)
        return false;
    if (list.empty()) {
        if (m_spec.emptyListClearsBlocks)
            blocks->clear();
        return false;
    }
    blocks->clear();

    const std::size_t areaCount = m_spec.areas.size();
    std::vector<std::vector<AddrIntRec>> buckets(areaCount);
    for (AddrIntRec rec : list) {
        const int index = int16_t(rec.areaIndex);
        if (index < 0 || std::size_t(index) >= areaCount || rec.count < 1)
            continue;
        const AreaSpec& area = m_spec.areas[std::size_t(index)];
        // Only requests inside the area are read; this also bounds the blocks.
        const bool twoPart = area.twoPart.multiplier != 0;
        const int64_t first = twoPart ? 0 : area.lowest - area.offsetBase;
        const int64_t end = twoPart ? area.end : area.end - area.offsetBase;
        if (rec.offset < first || rec.offset >= end)
            continue;
        const int64_t wordsPerNumber = area.blockIn == BlockIn::None ? 1 : 2;
        rec.count = int32_t(std::min<int64_t>(rec.count, (end - rec.offset) * wordsPerNumber));
        switch (area.blockIn) {
        case BlockIn::None:
            break;
        case BlockIn::HalveEven:
            if (rec.count % 2 == 0)
                rec.count /= 2;
            break;
        case BlockIn::HalveRoundedUp:
            rec.count = (rec.count + 1) / 2;
            break;
        case BlockIn::DoubleOffset:
            rec.offset = clampToInt(int64_t(rec.offset) * 2);
            break;
        }
        buckets[std::size_t(index)].push_back(rec);
    }

    const int limit = maxLen > m_spec.limitCap ? m_spec.limitCap : maxLen;
    auto emit = [&](std::size_t index) {
        std::vector<AddrIntRec>& bucket = buckets[index];
        if (bucket.empty())
            return;
        const AreaSpec& area = m_spec.areas[index];
        int maxUnits = limit;
        switch (area.blockMax) {
        case BlockMax::Fixed:
            maxUnits = area.blockFixed;
            break;
        case BlockMax::Limit:
            break;
        case BlockMax::HalfLimit:
            maxUnits = limit / 2;
            break;
        case BlockMax::EvenLimit:
            maxUnits = limit > 0 ? limit & ~1 : limit;
            break;
        case BlockMax::HalfLimitLessOne:
            maxUnits = limit / 2 - 1;
            break;
        }
        int unitSize = area.unitSize;
        if (perAddress && area.perAddressSingle) {
            maxUnits = 1;
            unitSize = 1;
        }
        const std::vector<AddrIntRec> sorted = addrBlockUtil::sortAddrIntRecs(bucket);
        for (AddrIntRec block : addrBlockUtil::mergeAddrBlocks(sorted, maxUnits, unitSize, false)) {
            switch (area.blockOut) {
            case BlockOut::None:
                break;
            case BlockOut::DoubleCount:
                block.count = clampToInt(int64_t(block.count) * 2);
                break;
            case BlockOut::FourPerNumberLessFour:
                block.count = clampToInt(std::max<int64_t>(int64_t(block.count) * 4 - 4, 2));
                break;
            case BlockOut::PairWords:
                block.offset /= 2;
                block.count = clampToInt((int64_t(block.count) + 1) / 2 * 2);
                break;
            }
            blocks->push_back(block);
        }
    };

    if (m_spec.blockOrder.empty()) {
        for (std::size_t i = 0; i < areaCount; ++i)
            emit(i);
    } else {
        for (int index : m_spec.blockOrder)
            emit(std::size_t(index));
    }
    return true;
}

bool AddrModel::wideBuckets(
    const std::vector<WideRec>* list, std::vector<std::vector<WideRec>>* buckets) const
{
    if (!m_spec.wideRecs || !list || list->empty())
        return false;
    buckets->assign(m_spec.areas.size(), {});
    for (const WideRec& rec : *list) {
        const int index = int16_t(rec.areaIndex);
        if (index >= 0 && std::size_t(index) < buckets->size())
            (*buckets)[std::size_t(index)].push_back(rec);
    }
    return true;
}

std::vector<int> AddrModel::wideOrder() const
{
    if (!m_spec.wideOrder.empty())
        return m_spec.wideOrder;
    std::vector<int> order(m_spec.areas.size());
    std::iota(order.begin(), order.end(), 0);
    return order;
}

bool AddrModel::appendSortedWideRecs(
    const std::vector<WideRec>* list, std::vector<WideRec>* out) const
{
    std::vector<std::vector<WideRec>> buckets;
    if (!out || !wideBuckets(list, &buckets))
        return false;
    for (int index : wideOrder()) {
        const std::vector<WideRec> sorted
            = addrBlockUtil::sortWideRecs(buckets[std::size_t(index)]);
        out->insert(out->end(), sorted.begin(), sorted.end());
    }
    return true;
}

bool AddrModel::sortWideRecsByArea(
    const std::vector<WideRec>* list, std::vector<WideRec>* out) const
{
    std::vector<std::vector<WideRec>> buckets;
    if (!out || !wideBuckets(list, &buckets))
        return false;
    out->clear();
    return appendSortedWideRecs(list, out);
}

bool AddrModel::mergeWideRecsByArea(
    const std::vector<WideRec>* list, std::vector<WideRec>* out, int maxLen) const
{
    std::vector<std::vector<WideRec>> buckets;
    if (!out || !wideBuckets(list, &buckets))
        return false;
    out->clear();
    const int limit = std::min(maxLen, 32);
    for (int index : wideOrder()) {
        const AreaSpec& area = m_spec.areas[std::size_t(index)];
        const int maxUnits = area.wideMax == BlockMax::HalfLimitLessOne ? limit / 2 - 1 : limit;
        const int unitSize = area.bit ? m_spec.wideBitUnit : 1;
        const std::vector<WideRec> merged
            = addrBlockUtil::mergeWideRecs(buckets[std::size_t(index)], maxUnits, unitSize, false);
        out->insert(out->end(), merged.begin(), merged.end());
    }
    return true;
}
