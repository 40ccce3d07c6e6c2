/*
 * Checks the merging, sorting and checksum functions of addrBlockUtil against tables of short
 * strings. The helpers turn "offset,count" items into records of 20 or 52 bytes and the results
 * back into such strings, so a failed row shows its input and output in readable form. A plain
 * exchange sort serves as the reference for the order of records with equal offsets. The tests
 * share no state and can run in any order.
 */
#include "addrblockutil.h"
#include "addrlib_fixture.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cstring>

using namespace addrBlockUtil;

namespace {

// (offset, count[, extra]) items joined by ";", all in area 0.
std::vector<AddrIntRec> records(const QString& text)
{
    // A missing third value becomes extra 7, the lowest value that still joins an open block in
    // the merge rows below. An empty text gives an empty list.
    std::vector<AddrIntRec> list;
    for (const QString& item : text.split(';', Qt::SkipEmptyParts)) {
        const QStringList f = item.split(',');
        list.push_back(intRec(
            0, f.value(0).toInt(), f.value(1).toInt(), f.size() > 2 ? f.value(2).toInt() : 7));
    }
    return list;
}

QString blocks(const std::vector<AddrIntRec>& list)
{
    QStringList items;
    for (const AddrIntRec& r : list)
        items << QStringLiteral("%1,%2").arg(r.offset).arg(r.count);
    return items.join(';');
}

std::vector<WideRec> wideRecords(const QString& text)
{
    std::vector<WideRec> list;
    for (const AddrIntRec& r : records(text)) {
        // The first bytes of the wide record are laid out like the 20-byte one, so one memcpy
        // fills them; the braces have set the remaining bytes to zero.
        WideRec w {};
        std::memcpy(&w, &r, sizeof r);
        w.more[7] = r.offset; // the fields behind the first five travel along
        list.push_back(w);
    }
    return list;
}

QString wideBlocks(const std::vector<WideRec>& list)
{
    QStringList items;
    for (const WideRec& r : list)
        items << QStringLiteral("%1,%2,%3").arg(r.offset).arg(r.count).arg(r.extra);
    return items.join(';');
}

// The exchange sort, literally.
void exchangeSort(std::vector<AddrIntRec>& list)
{
    // Equal offsets are not swapped with each other, yet a swap over a distance can reverse them:
    // 5a 5b 3c becomes 3c 5b 5a, because a trades places with c. A stable sort would give 3c 5a
    // 5b.
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
        for (std::size_t j = i + 1; j < list.size(); ++j)
            if (list[i].offset > list[j].offset)
                std::swap(list[i], list[j]);
}

} // namespace

class TestAddrBlockUtil : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs a slot named with "_data" first and then calls its partner once for each row, so
    // both names must stay in step.
    void mergeGroupsIntoBlocks_data();
    void mergeGroupsIntoBlocks();
    void mergeCarriesTheSmallestExtra();
    void adjustCountsHalvesBlocks();
    void sortLeavesEqualOffsetsAsTheExchangeSortDoes();
    void sortMatchesTheExchangeSortOnLargeLists();
    void wideMerge_data();
    void wideMerge();
    void wideSortLeavesEqualOffsetsAsTheExchangeSortDoes();
    void byteChecks_data();
    void byteChecks();
};

void TestAddrBlockUtil::mergeGroupsIntoBlocks_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("maxUnits");
    QTest::addColumn<int>("unitSize");
    QTest::addColumn<QString>("output");

    // Offsets 0 to 31 span exactly 32 units and fill one block. With 32 added in the next row the
    // span would be 33, so that record opens a block of its own.
    QTest::newRow("words fill one block") << "0,1;5,1;31,1" << 32 << 1 << "0,32";
    QTest::newRow("span 33 opens a block") << "0,1;5,1;31,1;32,1" << 32 << 1 << "0,32;32,1";
    // The 70 numbers from 10 on are cut at the maximum: 32 from 10, 32 from 42 and the last 6 from
    // 74.
    QTest::newRow("long request split") << "10,70" << 32 << 1 << "10,32;42,32;74,6";
    // With a unit of 16 the start is rounded down to a word, 37 to 32, and the count is in words.
    // Bits 32 to 95 make four words, so bit 96 no longer fits a maximum of 4.
    QTest::newRow("bits aligned to words") << "37,1;40,1" << 4 << 16 << "32,1";
    QTest::newRow("bits up to four words") << "37,1;40,1;95,1" << 4 << 16 << "32,4";
    QTest::newRow("bit 96 opens a block") << "37,1;40,1;95,1;96,1" << 4 << 16 << "32,4;96,1";
    QTest::newRow("long bit request") << "37,40;40,1" << 4 << 16 << "32,3";
    // The gap is the new offset less the end of the block: 40 - 1 = 39 is more than 32 and opens a
    // block, while 33 - 1 = 32 still joins. For a unit of 16 the limit is 32 * 16 = 512.
    QTest::newRow("gap 39 opens a block") << "0,1;40,1" << 64 << 1 << "0,1;40,1";
    QTest::newRow("gap 32 joins") << "0,1;33,1" << 64 << 1 << "0,34";
    // The gap counts the block's length as kept, in units: bit 560 lies
    // 557 past the start of a block of three words, more than 512.
    QTest::newRow("gap counts the block in units") << "0,40;560,1" << 40 << 16 << "0,3;560,1";
    QTest::newRow("gap of 512 joins") << "0,1;513,1" << 40 << 16 << "0,33";
    QTest::newRow("gap of 513 opens") << "0,1;514,1" << 40 << 16 << "0,1;512,1";
    // A record with an extra below 7 does not join a block it lies close to and is dropped there,
    // but it may open a block when it lies too far away.
    QTest::newRow("low extra dropped") << "0,1,9;3,1,6" << 32 << 1 << "0,1";
    QTest::newRow("extra 7 joins") << "0,1,9;3,1,7" << 32 << 1 << "0,4";
    QTest::newRow("low extra may open") << "0,1;100,1,0" << 32 << 1 << "0,1;100,1";
    // A maximum or unit of 0 switches merging off. The records then keep their input order and
    // their counts, but those with a count of 0 or less are still left out.
    QTest::newRow("no maximum: unchanged") << "37,1;3,70" << 0 << 1 << "37,1;3,70";
    QTest::newRow("no unit: unchanged") << "37,1;40,1" << 4 << 0 << "37,1;40,1";
    QTest::newRow("empty") << "" << 32 << 1 << "";
    QTest::newRow("count 0 skipped") << "0,0;5,1" << 32 << 1 << "5,1";
    QTest::newRow("negative count skipped") << "0,-5;5,1" << 32 << 1 << "5,1";
    QTest::newRow("count 0 skipped unmerged") << "0,0;5,1" << 0 << 1 << "5,1";
    // The end of this request, 2147483640, is close to the largest 32-bit int, so sums of offset,
    // count and gap need a wider type to give the right split.
    QTest::newRow("huge offsets do not wrap")
        << "2147483600,40" << 32 << 1 << "2147483600,32;2147483632,8";
}

void TestAddrBlockUtil::mergeGroupsIntoBlocks()
{
    QFETCH(QString, input);
    QFETCH(int, maxUnits);
    QFETCH(int, unitSize);
    QFETCH(QString, output);
    QCOMPARE(blocks(mergeAddrBlocks(records(input), maxUnits, unitSize, false)), output);
}

void TestAddrBlockUtil::mergeCarriesTheSmallestExtra()
{
    // The records differ in extra and tag, which shows where each field of the block comes from:
    // the smaller extra, 7, wins, while tag 5 stays from the record that opened the block.
    std::vector<AddrIntRec> list = { intRec(2, 0, 1, 9, 5), intRec(2, 3, 1, 7, 6) };
    const auto merged = mergeAddrBlocks(list, 32, 1, false);
    QCOMPARE(merged.size(), std::size_t(1));
    QCOMPARE(merged[0].extra, 7);
    QCOMPARE(int(merged[0].tag), 5); // the opening record's
    QCOMPARE(int(merged[0].areaIndex), 2);
}

void TestAddrBlockUtil::adjustCountsHalvesBlocks()
{
    // The odd count 3 moves the start from 10 down to 9, but not below 0 in the second case. The
    // even count 4 leaves the start at 10. The expected length is 3 each time.
    QCOMPARE(blocks(mergeAddrBlocks(records("10,3"), 32, 1, true)), QString("9,3"));
    QCOMPARE(blocks(mergeAddrBlocks(records("0,3"), 32, 1, true)), QString("0,3"));
    QCOMPARE(blocks(mergeAddrBlocks(records("10,4"), 32, 1, true)), QString("10,3"));
}

void TestAddrBlockUtil::sortLeavesEqualOffsetsAsTheExchangeSortDoes()
{
    // The tags tell the two records at offset 5 apart. The first exchange puts 'c' in front and
    // 'a' at the end, hence the order c, b, a.
    std::vector<AddrIntRec> list
        = { intRec(0, 5, 1, 7, 'a'), intRec(0, 5, 1, 7, 'b'), intRec(0, 3, 1, 7, 'c') };
    const auto sorted = sortAddrIntRecs(list);
    QCOMPARE(int(sorted[0].tag), int('c'));
    QCOMPARE(int(sorted[1].tag), int('b'));
    QCOMPARE(int(sorted[2].tag), int('a'));
    QCOMPARE(int(list[1].tag), int('b')); // sorted in place as well
}

void TestAddrBlockUtil::sortMatchesTheExchangeSortOnLargeLists()
{
    // The fixed seed makes the same lists on each run, so a failure can be repeated.
    QRandomGenerator random(20261216);
    for (int round = 0; round < 300; ++round) {
        const int size = random.bounded(33, 400);
        // At most 39 different offsets, from -3 up, are spread over 33 to 399 records. Ties are
        // therefore frequent, and the tag, which holds the input position, shows their order.
        const int spread = random.bounded(1, 40);
        std::vector<AddrIntRec> list;
        for (int i = 0; i < size; ++i)
            list.push_back(intRec(0, random.bounded(spread) - 3, 1, 7, i));
        // The copy must be taken before the call below, because that also sorts its argument in
        // place.
        std::vector<AddrIntRec> expected = list;
        exchangeSort(expected);
        const auto sorted = sortAddrIntRecs(list);
        for (int i = 0; i < size; ++i) {
            QCOMPARE(sorted[std::size_t(i)].offset, expected[std::size_t(i)].offset);
            QCOMPARE(sorted[std::size_t(i)].tag, expected[std::size_t(i)].tag);
        }
    }
}

// The 52-byte merge: a block opened with n numbers is n / U + 1 units long
// for U above 1, nothing that fits is dropped, and the larger merge value
// stays. Items and blocks are (offset, count, merge value).
void TestAddrBlockUtil::wideMerge_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("maxUnits");
    QTest::addColumn<int>("unitSize");
    QTest::addColumn<QString>("output");

    // Bits 32 to 37 are n = 6 numbers, and 6 / 16 + 1 = 1 word. A full word has n = 16 and so
    // counts 16 / 16 + 1 = 2.
    QTest::newRow("bits: one unit more") << "37,1" << 4 << 16 << "32,1,7";
    QTest::newRow("a whole word counts two") << "32,16" << 4 << 16 << "32,2,7";
    QTest::newRow("bytes joined") << "3,1;20,1" << 32 << 8 << "0,3,7";
    // The first piece holds 64 bits, 64 / 16 + 1 = 5 units, one above the maximum of 4. The next
    // piece still starts at 64, so the extra unit does not shift it.
    QTest::newRow("split pieces one unit longer") << "0,70" << 4 << 16 << "0,5,7;64,1,7";
    QTest::newRow("words as the 20-byte merge") << "10,70" << 32 << 1 << "10,32,7;42,32,7;74,6,7";
    // Unlike in the 20-byte merge, an extra of 6 joins here, and the block keeps the larger of the
    // two values, 9.
    QTest::newRow("low merge value still joins") << "0,1,9;3,1,6" << 32 << 1 << "0,4,9";
    QTest::newRow("larger merge value kept") << "0,1,7;3,1,12" << 32 << 1 << "0,4,12";
    QTest::newRow("gap in units") << "0,1;514,1" << 40 << 16 << "0,1,7;512,1,7";
    QTest::newRow("no maximum: unchanged") << "37,1;3,70" << 0 << 1 << "37,1,7;3,70,7";
    QTest::newRow("empty") << "" << 32 << 8 << "";
}

void TestAddrBlockUtil::wideMerge()
{
    QFETCH(QString, input);
    QFETCH(int, maxUnits);
    QFETCH(int, unitSize);
    QFETCH(QString, output);
    const std::vector<WideRec> in = wideRecords(input);
    const std::vector<WideRec> out = mergeWideRecs(in, maxUnits, unitSize, false);
    QCOMPARE(wideBlocks(out), output);
    // The last field holds the offset of its record, so this shows that the block carries the
    // fields behind the first five. An empty result has no front to look at.
    if (!out.empty())
        QCOMPARE(out.front().more[7], in.front().more[7]); // a copy of the opening record
}

void TestAddrBlockUtil::wideSortLeavesEqualOffsetsAsTheExchangeSortDoes()
{
    std::vector<WideRec> list = wideRecords("5,1;5,1;3,1");
    for (int i = 0; i < 3; ++i)
        list[std::size_t(i)].tag = uint16_t('a' + i);
    const auto sorted = sortWideRecs(list);
    QCOMPARE(int(sorted[0].tag), int('c'));
    QCOMPARE(int(sorted[1].tag), int('b'));
    QCOMPARE(int(sorted[2].tag), int('a'));
}

void TestAddrBlockUtil::byteChecks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("xorCheck");
    QTest::addColumn<int>("complement");
    QTest::addColumn<int>("sum");
    QTest::addColumn<int>("crc");
    // From index 1 the bytes are F0 and FF: their xor is 0F, their sum 1EF, and 256 - EF (239) is
    // 17. The CRC takes no start and covers the three bytes.
    QTest::newRow("from 1") << QByteArray::fromHex("0ff0ff") << 1 << 0x0F << 17 << 0x1EF << 0x8345;
    QTest::newRow("from 0") << QByteArray::fromHex("0102") << 0 << 3 << 253 << 3 << 0xE181;
    QTest::newRow("negative start") << QByteArray::fromHex("0102") << -4 << 3 << 253 << 3 << 0xE181;
    // With nothing left to add the complement is 256, not 0; the same holds when the low byte of
    // the sum is 0. A caller that stores it in one byte has to expect this.
    QTest::newRow("past the end") << QByteArray::fromHex("0102") << 2 << 0 << 256 << 0 << 0xE181;
    QTest::newRow("low byte of the sum 0")
        << QByteArray::fromHex("8080") << 0 << 0 << 256 << 0x100 << 0xD061;
    QTest::newRow("empty") << QByteArray() << 0 << 0 << 256 << 0 << 0xFFFF;
    QTest::newRow("check text") << QByteArray("123456789") << 0 << 0x31 << 0x23 << 477 << 0x4B37;
}

void TestAddrBlockUtil::byteChecks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, start);
    const std::vector<uint8_t> v(bytes.cbegin(), bytes.cend());
    // QTEST compares with the named column and needs the same type there, which is why the CRC is
    // cast to int.
    QTEST(xorChecksum(v, start), "xorCheck");
    QTEST(complementChecksum(v, start), "complement");
    QTEST(sumChecksum(v, start), "sum");
    QTEST(int(crc16Checksum(v)), "crc");
}

QTEST_APPLESS_MAIN(TestAddrBlockUtil)
#include "tst_addrblockutil.moc"
