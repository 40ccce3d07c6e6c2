#include "addrblockutil.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>

namespace addrBlockUtil {

namespace {

// Fenwick tree of counts over 0..n-1.
class CountTree
{
public:
    explicit CountTree(std::size_t n)
        : m_tree(n + 1, 0)
    {
    }

    void add(std::size_t i, int delta)
    {
        for (++i; i < m_tree.size(); i += i & (~i + 1))
            m_tree[i] += delta;
    }

    // Sum over [0, i).
    int prefix(std::size_t i) const
    {
        int sum = 0;
        for (; i > 0; i -= i & (~i + 1))
            sum += m_tree[i];
        return sum;
    }

    // Index of the (k+1)-th counted slot.
    std::size_t findNth(int k) const
    {
        std::size_t pos = 0;
        std::size_t step = 1;
        while (step * 2 < m_tree.size())
            step *= 2;
        for (; step > 0; step /= 2) {
            if (pos + step < m_tree.size() && m_tree[pos + step] <= k) {
                pos += step;
                k -= m_tree[pos];
            }
        }
        return pos;
    }

private:
    std::vector<int> m_tree;
};

template <typename Rec> void exchangeSortSmall(std::vector<Rec>& list)
{
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            if (list[i].offset > list[j].offset)
                std::swap(list[i], list[j]);
        }
    }
}

// The exchange sort moves a record only while smaller offsets are still
// ahead of it, and then only among the records of offsets up to its own. Seen
// from one offset class, each smaller record met while the class's records
// wait to be placed rotates them by one place, and a record of the class is
// taken in behind the others. So each class's final order follows from the
// number of smaller records between its members, counted in the input.
template <typename Rec> void exchangeSortLarge(std::vector<Rec>& list)
{
    const std::size_t n = list.size();
    std::vector<std::size_t> byOffset(n);
    std::iota(byOffset.begin(), byOffset.end(), std::size_t(0));
    std::stable_sort(byOffset.begin(), byOffset.end(),
        [&](std::size_t a, std::size_t b) { return list[a].offset < list[b].offset; });

    CountTree placedSmaller(n);
    std::vector<Rec> sorted;
    sorted.reserve(n);
    std::vector<int> insertAt;
    std::vector<std::size_t> slotOf;

    for (std::size_t first = 0; first < n;) {
        std::size_t last = first;
        while (last < n && list[byOffset[last]].offset == list[byOffset[first]].offset)
            ++last;
        const std::size_t members = last - first;
        if (members == 1) {
            sorted.push_back(list[byOffset[first]]);
        } else {
            // Replay: rotate by the smaller records met, then take the member in.
            insertAt.assign(members, 0);
            std::size_t cut = 0;
            std::size_t previousEnd = 0;
            for (std::size_t j = 0; j < members; ++j) {
                const std::size_t pos = byOffset[first + j];
                const std::size_t smaller
                    = std::size_t(placedSmaller.prefix(pos) - placedSmaller.prefix(previousEnd));
                if (j > 0)
                    cut = (cut + smaller) % j;
                insertAt[j] = int(cut);
                ++cut;
                previousEnd = pos + 1;
            }
            const std::size_t tail
                = std::size_t(placedSmaller.prefix(n) - placedSmaller.prefix(previousEnd));
            cut = (cut + tail) % members;

            // Each insertion position counts the members already in place;
            // resolve them backwards into final slots.
            CountTree freeSlots(members);
            for (std::size_t s = 0; s < members; ++s)
                freeSlots.add(s, 1);
            slotOf.assign(members, 0);
            for (std::size_t j = members; j-- > 0;) {
                const std::size_t slot = freeSlots.findNth(insertAt[j]);
                slotOf[j] = slot;
                freeSlots.add(slot, -1);
            }
            std::vector<const Rec*> ring(members);
            for (std::size_t j = 0; j < members; ++j)
                ring[slotOf[j]] = &list[byOffset[first + j]];
            for (std::size_t k = 0; k < members; ++k)
                sorted.push_back(*ring[(cut + k) % members]);
        }
        for (std::size_t k = first; k < last; ++k)
            placedSmaller.add(byOffset[k], 1);
        first = last;
    }
    list.swap(sorted);
}

int64_t unitsOf(int64_t n, int64_t unit)
{
    if (unit == 1)
        return n;
    return n / unit + (n % unit != 0 ? 1 : 0);
}

int32_t clampToInt(int64_t v)
{
    return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : int32_t(v));
}

template <typename Rec> std::vector<Rec> exchangeSort(std::vector<Rec>& list)
{
    if (list.size() <= 32)
        exchangeSortSmall(list);
    else
        exchangeSortLarge(list);
    return list;
}

// The merge of both record kinds; `wide` selects the rules of the 52-byte one.
template <typename Rec>
std::vector<Rec> mergeBlocks(
    const std::vector<Rec>& list, int maxUnits, int unitSize, bool adjustCounts, bool wide)
{
    std::vector<Rec> blocks;
    if (list.empty())
        return blocks;
    if (maxUnits <= 0 || unitSize <= 0) {
        for (const Rec& rec : list) {
            if (rec.count >= 1)
                blocks.push_back(rec);
        }
        return blocks;
    }

    const int64_t unit = unitSize;
    const int64_t limit = int64_t(maxUnits) * unit;
    const int64_t gapLimit = 32 * unit;
    // Units of a block opened with n address numbers.
    auto openedUnits
        = [&](int64_t n) { return wide && unit != 1 ? n / unit + 1 : unitsOf(n, unit); };

    auto open = [&](Rec rec, int64_t offset, int64_t count) {
        const int64_t misalign = offset % unit;
        count += misalign;
        offset -= misalign;
        while (count > limit) {
            rec.offset = clampToInt(offset);
            rec.count = clampToInt(wide ? openedUnits(limit) : maxUnits);
            blocks.push_back(rec);
            offset += limit;
            count -= limit;
        }
        if (count > 0) {
            rec.offset = clampToInt(offset);
            rec.count = clampToInt(openedUnits(count));
            blocks.push_back(rec);
        }
    };

    for (const Rec& rec : list) {
        if (rec.count < 1)
            continue;
        int64_t offset = rec.offset;
        int64_t count = rec.count;
        if (blocks.empty()) {
            open(rec, offset, count);
            continue;
        }
        Rec& block = blocks.back();
        if (offset < block.offset) {
            count -= int64_t(block.offset) - offset;
            offset = block.offset;
        }
        const int64_t span = offset + count - block.offset;
        // The block's length enters the gap as it is kept, in units.
        const int64_t gap = offset - int64_t(block.offset) - int64_t(block.count);
        if (span > limit || gap > gapLimit) {
            open(rec, offset, count);
        } else if (wide) {
            block.count = clampToInt(std::max<int64_t>(block.count, unitsOf(span, unit)));
            block.extra = std::max(block.extra, rec.extra);
        } else if (rec.extra > 6) {
            block.count = clampToInt(std::max<int64_t>(block.count, unitsOf(span, unit)));
            block.extra = std::min(block.extra, rec.extra);
        }
    }

    if (adjustCounts) {
        for (Rec& block : blocks) {
            if (block.count % 2 != 0) {
                if (block.offset > 0)
                    --block.offset;
                block.count = block.count / 2 + 2;
            } else {
                block.count = block.count / 2 + 1;
            }
        }
    }
    return blocks;
}

std::size_t startOf(int start)
{
    return start < 0 ? 0 : std::size_t(start);
}

} // namespace

std::vector<AddrIntRec> sortAddrIntRecs(std::vector<AddrIntRec>& list)
{
    return exchangeSort(list);
}

std::vector<AddrIntRec> mergeAddrBlocks(
    const std::vector<AddrIntRec>& list, int maxUnits, int unitSize, bool adjustCounts)
{
    return mergeBlocks(list, maxUnits, unitSize, adjustCounts, false);
}

std::vector<WideRec> sortWideRecs(std::vector<WideRec>& list)
{
    return exchangeSort(list);
}

std::vector<WideRec> mergeWideRecs(
    const std::vector<WideRec>& list, int maxUnits, int unitSize, bool adjustCounts)
{
    return mergeBlocks(list, maxUnits, unitSize, adjustCounts, true);
}

int xorChecksum(const std::vector<uint8_t>& bytes, int start)
{
    int x = 0;
    for (std::size_t i = startOf(start); i < bytes.size(); ++i)
        x ^= bytes[i];
    return x;
}

int complementChecksum(const std::vector<uint8_t>& bytes, int start)
{
    return (~sumChecksum(bytes, start) & 0xFF) + 1;
}

int sumChecksum(const std::vector<uint8_t>& bytes, int start)
{
    uint32_t sum = 0;
    for (std::size_t i = startOf(start); i < bytes.size(); ++i)
        sum += bytes[i];
    return int32_t(sum);
}

uint16_t crc16Checksum(const std::vector<uint8_t>& bytes)
{
    uint16_t crc = 0xFFFF;
    for (uint8_t b : bytes) {
        crc ^= b;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? uint16_t((crc >> 1) ^ 0xA001) : uint16_t(crc >> 1);
    }
    return crc;
}

} // namespace addrBlockUtil
