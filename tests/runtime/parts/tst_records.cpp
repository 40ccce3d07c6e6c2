/*
 * Checks how control records become part records and how the conditions, states and fonts that
 * depend on them are worked out. A test writes raw bytes into the control buffer, where records
 * lie 640 bytes apart, calls BuildPartRecord, and reads the result back through rt_part. The third
 * argument of that call is added to the control index to give the part index. Byte offsets are
 * written out as numbers, so a change of record layout shows up here as a failed comparison. The
 * tests share the runtime's global buffers, which are allocated once and reset before each test.
 */
#include <rt_bytes.h>
#include <rt_partclass.h>
#include <rt_parts.h>

#include <QtTest>
#include <cstring>
#include <limits>

// Part records built from control records, and the display and operation
// conditions evaluated over them.
class TestRecords : public QObject
{
    Q_OBJECT

    static uint8_t* record(int k) { return ControlParaBuffer + 640 * k; }

    // Returns the part's link table as a list: a count byte, then that many 32-bit offsets, each
    // the place of an address inside the same record. Table order is kept, so comparing lists
    // checks the order as well as the content.
    static QList<int> links(int part)
    {
        QList<int> l;
        const uint8_t* p = rt_part(part);
        for (int i = 0; i < p[PR_LINK_COUNT]; ++i)
            l << int(rt_u32(p, PR_LINK_TABLE + 4 * i));
        return l;
    }

private slots:
    void initTestCase() { QVERIFY(rt_globals_alloc() == 0); }
    void cleanupTestCase() { rt_globals_free(); }
    // QtTest calls this before each data row too, so bytes set for one row do not carry over to
    // the next. The full length lets a build read the whole control buffer unless a test shortens
    // it.
    void init()
    {
        rt_globals_reset();
        ControlParaLength = RT_CONTROL_PARA_SIZE;
    }

    // The state of a value-driven picture: values from the PLC or a macro
    // may be NaN or far out of range; neither reaches the int conversion.
    void stateFromValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("state");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("below one") << 0.5 << 4 << 0;
        QTest::newRow("negative") << -7.0 << 4 << 0;
        QTest::newRow("whole part") << 2.9 << 4 << 2;
        QTest::newRow("last state") << 3.0 << 4 << 3;
        QTest::newRow("past the last") << 9.0 << 4 << 3;
        // Converting a double beyond the int range is undefined in C++, so the limit has to be
        // applied while the value is still a double.
        QTest::newRow("past int range") << 1e300 << 4 << 3;
        QTest::newRow("infinity") << inf << 4 << 3;
        QTest::newRow("minus infinity") << -inf << 4 << 0;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 4 << 0;
        // With no states, a limit of count - 1 would give -1; the answer must still be 0.
        QTest::newRow("no states") << 5.0 << 0 << 0;
    }
    void stateFromValue()
    {
        QFETCH(double, value);
        QFETCH(int, count);
        QFETCH(int, state);
        QCOMPARE(rt_state_from_value(value, count), state);
    }

    // An address takes 36 bytes, which is why offsets often step 76, 112, 148. A selectorAt of 0
    // means the kind has no selector field. In the switch rows the selector decides what follows
    // the three common links: 0 adds 408 and 280, while 2 adds 408 alone.
    void linkedAddresses_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("selectorAt"); // 16-bit or 32-bit selector field
        QTest::addColumn<int>("selector");
        QTest::addColumn<QList<int>>("want");
        QTest::newRow("switch bit") << 10 << 262 << 0 << QList<int> { 76, 112, 148, 408, 280 };
        QTest::newRow("switch word") << 10 << 262 << 1 << QList<int> { 76, 112, 148, 408, 312 };
        QTest::newRow("switch screen") << 10 << 262 << 2 << QList<int> { 76, 112, 148, 408 };
        QTest::newRow("switch multi-state")
            << 10 << 262 << 5 << QList<int> { 76, 112, 148, 408, 284, 320 };
        QTest::newRow("bar chart") << 11 << 256 << 0 << QList<int> { 76, 112, 148, 292, 328, 364 };
        QTest::newRow("meter") << 11 << 256 << 2 << QList<int> { 76, 112, 148, 328 };
        QTest::newRow("ring") << 11 << 256 << 3 << QList<int> { 76, 112, 148, 336 };
        QTest::newRow("chart form 1") << 11 << 256 << 1 << QList<int> { 76, 112, 148 };
        QTest::newRow("numeric") << 12 << 0 << 0
                                 << QList<int> { 76, 112, 148, 376, 448, 484, 520, 556, 592 };
        // The part's own address at 260 comes before the common three here, unlike in the other
        // rows.
        QTest::newRow("drop-down") << 39 << 0 << 0 << QList<int> { 260, 76, 112, 148 };
        QTest::newRow("cyclic item") << 127 << 0 << 0 << QList<int> { 32 };
    }
    void linkedAddresses()
    {
        QFETCH(int, kind);
        QFETCH(int, selectorAt);
        QFETCH(int, selector);
        QFETCH(QList<int>, want);
        record(0)[0] = uint8_t(kind);
        if (selectorAt == 262)
            rt_set_u16(record(0), 262, uint16_t(selector));
        else if (selectorAt)
            rt_set_u32(record(0), selectorAt, uint32_t(selector));
        // Byte 285 is byte 5 of the address at 280. A bit switch must have it cleared by the
        // build, so a nonzero value is planted first.
        record(0)[285] = 9;
        BuildPartRecord(0, 0, 0);
        QCOMPARE(int(rt_part(0)[PR_TYPE]), kind);
        QCOMPARE(links(0), want);
        if (kind == 10 && selector == 0)
            QCOMPARE(int(rt_part(0)[285]), 0);
    }

    // Every drawn type shows in one way and has a refresh step, and every
    // class's addresses lie inside the record it copies.
    void partClassesAreWhole()
    {
        for (int type = 0; type < 256; ++type) {
            const rt_part_class_t* c = rt_part_class(type);
            if (!c)
                continue;
            QCOMPARE(int(c->type), type);
            QVERIFY(c->copy <= PR_COPY_MAX);
            // A zero offset ends the list early, so a class with fewer than RT_PC_MAX_LINKS links
            // needs no separate count.
            for (int i = 0; i < RT_PC_MAX_LINKS && c->links[i]; ++i)
                QVERIFY2(c->links[i] + 36 <= c->copy, c->name);
            if (!c->kind.drawn)
                continue;
            const uint32_t ways = c->flags & (RT_PC_BUTTON | RT_PC_CHILD_WINDOW | RT_PC_DROPDOWN);
            // Clearing the lowest set bit must leave nothing, which proves that exactly one flag
            // is set. Two flags fail: 6 & 5 leaves 4.
            QVERIFY2(ways && !(ways & (ways - 1)), c->name);
            QVERIFY2(c->draw, c->name);
            const bool text
                = c->kind.from_reply >= RT_TAKES_TEXT || c->kind.from_panel >= RT_TAKES_TEXT;
            QVERIFY2(!text || c->kind.text_length, c->name);
        }
    }

    // Operations are 52 bytes each, starting at 264. The bit operation has its address 8 bytes in
    // (272), the empty one adds no link, and the word operation at 368 has its address 16 bytes in
    // (384).
    void multiFunctionOperations()
    {
        uint8_t* r = record(0);
        r[0] = 38;
        r[259] = 3;
        r[264] = 1; // bit operation
        r[264 + 13] = 5; // cleared by the build
        r[264 + 52] = 0; // none
        r[264 + 104] = 2; // word operation
        BuildPartRecord(0, 0, 0);
        QCOMPARE(links(0), (QList<int> { 76, 148, 272, 384 }));
        QCOMPARE(int(rt_part(0)[277]), 0);
    }

    // An operation count beyond what the record holds stays within it.
    void multiFunctionCountIsBounded()
    {
        uint8_t* r = record(0);
        r[0] = 38;
        r[259] = 200;
        for (int j = 0; j < 8; ++j)
            r[264 + 52 * j] = 1;
        BuildPartRecord(0, 0, 0);
        // Seven operations fit. The eighth starts at 628, but its address at 636 would run to 672,
        // past the 640-byte record.
        QCOMPARE(links(0).size(), 2 + 7);
        for (int off : links(0))
            QVERIFY(off + 36 <= 676);
    }

    void copyStopsAtTheLoadedData()
    {
        // Record 1 starts at 640, so only its first 300 bytes count as loaded: offset 299 is
        // copied and 300 onwards must read zero.
        ControlParaLength = 640 + 300;
        memset(record(1), 0x5A, 640);
        record(1)[0] = 32; // copies 736 bytes, beyond the data
        // The old 0x77 filling shows that the build zeroes the uncopied tail and does not merely
        // leave it alone.
        memset(rt_part(3), 0x77, 736);
        BuildPartRecord(1, 0, 2);
        QCOMPARE(int(rt_part(3)[PR_TYPE]), 32);
        QCOMPARE(int(rt_part(3)[299]), 0x5A);
        QCOMPARE(int(rt_part(3)[300]), 0);
        QCOMPARE(int(rt_part(3)[735]), 0);
        // a record wholly beyond the data is a part of no kind
        BuildPartRecord(5, 0, 0);
        QCOMPARE(int(rt_part(5)[PR_TYPE]), 0);
    }

    // Kinds with a copy longer than a control record take nothing of the
    // next control.
    void copyStopsAtTheRecordEnd()
    {
        // All three records are loaded, so the end of the data cannot be what stops the copy at
        // byte 640.
        ControlParaLength = 640 * 3;
        memset(record(0), 0x11, 640);
        record(0)[0] = 14; // copies 700 bytes
        memset(record(1), 0x5A, 640);
        BuildPartRecord(0, 0, 0);
        QCOMPARE(int(rt_part(0)[639]), 0x11);
        QCOMPARE(int(rt_part(0)[640]), 0);
        QCOMPARE(int(rt_part(0)[699]), 0);
    }

    // The calls ask for part indexes 255, 260 and -1. Part 0 must stay empty although record 0
    // holds a type.
    void partTableIsBounded()
    {
        record(0)[0] = 10;
        BuildPartRecord(0, 0, 255);
        BuildPartRecord(10, 0, 250);
        BuildPartRecord(-1, 0, 0);
        QCOMPARE(int(rt_part(0)[PR_TYPE]), 0);
    }

    // For kind 44 the build writes the type byte alone: offset 100 keeps the part's 7 instead of
    // taking the control's 9, and the old link count stays.
    void otherKindsKeepOnlyTheType()
    {
        rt_part(0)[PR_LINK_COUNT] = 2;
        rt_part(0)[100] = 7;
        record(0)[0] = 44;
        record(0)[100] = 9;
        BuildPartRecord(0, 0, 0);
        QCOMPARE(int(rt_part(0)[PR_TYPE]), 44);
        QCOMPARE(int(rt_part(0)[100]), 7);
        QCOMPARE(int(rt_part(0)[PR_LINK_COUNT]), 2);
    }

    // Here the build changes fields as well as copying them: the switch gets 3 at 260, the numeric
    // part gets 3 at 258, and kind 35 loses the 77 at 264.
    void buildTimeSettings()
    {
        record(0)[0] = 10;
        record(0)[256] = 1;
        rt_set_u16(record(0), 262, 2);
        record(1)[0] = 12;
        rt_set_u16(record(1), 256, 1);
        record(2)[0] = 35;
        rt_set_u16(record(2), 264, 77);
        for (int k = 0; k < 3; ++k)
            BuildPartRecord(k, 0, 0);
        QCOMPARE(int(rt_part(0)[260]), 3);
        QCOMPARE(int(rt_u16(rt_part(1), 258)), 3);
        QCOMPARE(int(rt_u16(rt_part(2), 264)), 0);
    }

    // A link holds doubles at 12 and at 28 bytes in; the test fills one of each, in different
    // links. Clearing must also empty the text and set the redraw flag.
    void clearLinksClearsValues()
    {
        record(0)[0] = 28;
        BuildPartRecord(0, 0, 0);
        uint8_t* p = rt_part(0);
        rt_set_f64(p, 76 + 12, 3.5);
        rt_set_f64(p, 148 + 28, 2.5);
        p[PR_TEXT1] = 'x';
        ClearPartLinks(0);
        QCOMPARE(rt_f64(p, 88), 0.0);
        QCOMPARE(rt_f64(p, 176), 0.0);
        QCOMPARE(int(p[PR_TEXT1]), 0);
        QCOMPARE(int(p[PR_REDRAW]), 1);
    }

    // Condition kinds are the designer's mask: 4 a bit, 2 a word, 1 the level.
    void conditions_data()
    {
        // PartIsOperable gives 1 when the condition holds, 0 when only a level is asked for and is
        // too low, 2 when a bit or word fails, and 3 when a combined condition fails, whichever
        // half is at fault.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("sense");
        QTest::addColumn<int>("level"); // lowest level index (0 = level 1)
        QTest::addColumn<double>("bit");
        QTest::addColumn<int>("compare");
        QTest::addColumn<double>("word");
        QTest::addColumn<int>("userLevel");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("operable");
        QTest::newRow("no rule") << 0 << 0 << 0 << 1.0 << 0 << 0.0 << 1 << true << 1;
        QTest::newRow("bit off, valid while off")
            << 4 << 0 << 0 << 0.0 << 0 << 0.0 << 1 << true << 1;
        QTest::newRow("bit on, valid while off")
            << 4 << 0 << 0 << 1.0 << 0 << 0.0 << 1 << false << 2;
        QTest::newRow("bit off, valid while on")
            << 4 << 1 << 0 << 0.0 << 0 << 0.0 << 1 << false << 2;
        // The user level must be greater than the stored index: with index 1, level 1 fails and
        // level 2 passes.
        QTest::newRow("level 1 needs index 1") << 1 << 0 << 1 << 0.0 << 0 << 0.0 << 1 << false << 0;
        QTest::newRow("level 2 has index 1") << 1 << 0 << 1 << 0.0 << 0 << 0.0 << 2 << true << 1;
        QTest::newRow("word below 5") << 2 << 0 << 0 << 0.0 << 0 << 3.0 << 1 << true << 1;
        QTest::newRow("word not above 5") << 2 << 0 << 0 << 0.0 << 1 << 3.0 << 1 << false << 2;
        // The reference is 5.0 and the tolerance 0.5, so 5.4 differs by 0.4 and counts as equal;
        // the next row must therefore fail.
        QTest::newRow("word equal within 0.5") << 2 << 0 << 0 << 0.0 << 2 << 5.4 << 1 << true << 1;
        QTest::newRow("word unequal") << 2 << 0 << 0 << 0.0 << 3 << 5.4 << 1 << false << 2;
        QTest::newRow("bit and level, level low")
            << 5 << 0 << 3 << 0.0 << 0 << 0.0 << 1 << false << 3;
        QTest::newRow("bit and level, bit locks")
            << 5 << 0 << 0 << 1.0 << 0 << 0.0 << 8 << false << 3;
        QTest::newRow("bit and level, both fine")
            << 5 << 0 << 0 << 0.0 << 0 << 0.0 << 8 << true << 1;
    }
    void conditions()
    {
        QFETCH(int, kind);
        QFETCH(int, sense);
        QFETCH(int, level);
        QFETCH(double, bit);
        QFETCH(int, compare);
        QFETCH(double, word);
        QFETCH(int, userLevel);
        QFETCH(bool, visible);
        QFETCH(int, operable);
        // Both condition functions take a pointer 20 bytes into the record, while the offsets
        // below count from its start.
        uint8_t r[736] = {};
        system_parameter[0x16] = uint8_t(userLevel);
        // show condition
        r[34] = uint8_t(kind);
        r[30] = uint8_t(sense);
        r[31] = uint8_t(level);
        rt_set_f64(r, 160, bit);
        r[27] = uint8_t(compare);
        rt_set_f64(r, 52, 5.0);
        rt_set_f64(r, 60, 0.5);
        rt_set_f64(r, 232, word);
        // touch condition, the same values in its own fields
        r[33] = uint8_t(kind);
        r[28] = uint8_t(sense);
        r[29] = uint8_t(level);
        rt_set_f64(r, 88, bit);
        r[26] = uint8_t(compare);
        rt_set_f64(r, 36, 5.0);
        rt_set_f64(r, 44, 0.5);
        rt_set_f64(r, 196, word);
        QCOMPARE(PartIsVisible(r + 20) == 1, visible);
        QCOMPARE(PartIsOperable(r + 20), operable);
    }

    void fontBySize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("height");
        QTest::newRow("12") << 12 << 12;
        QTest::newRow("16") << 16 << 16;
        // 20 has no font of its own and takes the smaller neighbour, not 24.
        QTest::newRow("20 takes 16") << 20 << 16;
        QTest::newRow("24") << 24 << 24;
        QTest::newRow("48") << 48 << 48;
        QTest::newRow("64") << 64 << 64;
        QTest::newRow("96") << 96 << 96;
        QTest::newRow("192") << 192 << 192;
    }
    void fontBySize()
    {
        QFETCH(int, size);
        QFETCH(int, height);
        QVERIFY(pkit_init(800, 480, 800) == 0);
        SelectFontBySize(size);
        QCOMPARE(pkit_font_height(pkit_get_font()), height);
        pkit_deinit();
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
