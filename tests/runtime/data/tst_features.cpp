/*
 * Drives the runtime's feature functions in-process under Qt Test, with global arrays as both
 * input and output. A test puts bytes into local registers, configuration records or a port's
 * reply buffer, calls the scan or tick functions for as many passes as the feature needs, and
 * compares the globals afterwards. Replies from a PLC are imitated by filling the port's link
 * header and reply bytes before the distributing function is called, so no device takes part.
 * Because the state is global, it is allocated once for the run and reset before each test
 * function and data row. Static helpers build the address records, recipes, data group parts and
 * macro groups that several tests share.
 */
#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_data.h>
#include <rt_designerlink.h>
#include <rt_features.h>
#include <rt_globals.h>
#include <rt_link.h>
#include <rt_loader.h>
#include <rt_macro.h>
#include <rt_passes.h>
#include <rt_retained.h>
#include <rt_storage.h>
#include <rt_tasks.h>

#include <QDateTime>
#include <QtTest>

#include <cstring>
#include <functional>

// Local writes, the clock link, system registers, transmissions, recipes,
// alarms and the data log, called as the tasks call them.
class TestFeatures : public QObject
{
    Q_OBJECT

    static void setAddress(uint8_t* a, uint8_t place, char area, int32_t offset)
    {
        // An address record is 36 bytes: place (0 for the panel, 1 or 2 for a port), area letter,
        // station, and the offset at byte 8. Clearing it also zeroes the value that features keep
        // at byte 12, so callers must set their extra bytes, such as a type at byte 6, after this
        // call.
        memset(a, 0, 36);
        a[0] = place;
        a[1] = uint8_t(area);
        a[2] = 1;
        rt_set_u32(a, 8, uint32_t(offset));
    }

    // A macro group with a local word, a local bit and a PLC word on port 1.
    static void macroGroup()
    {
        // the exchange works where something runs the macros
        MacroRunner = [](int) {};
        MacroMarkers[0] = 1;
        MacroMarkers[1] = 2;
        MacroMarkers[2] = 3;
        // The number of groups in use; groupsSharingAReadAllComplete raises it to 2 when it fills
        // a second one.
        MacroRunHeader[0] = 1;
        uint8_t* g = MacroGroups[0];
        g[2] = 3;
        // Entries start at byte 4 of a group and are 36 bytes apart, here at 4, 40 and 76. Their
        // order gives the second index of rt_macro_data: 0 is LW10, 1 is LB7 and 2 is the PLC
        // word.
        uint8_t* e = g + 4;
        setAddress(e, 0, 'W', 10);
        e[6] = 1; // signed 16-bit
        setAddress(e + 36, 0, 'B', 7);
        e[36 + 6] = 0;
        // Address 100 in area D of port 1. This entry alone needs a port reply before the group
        // can run; the other two are read from the panel's own registers.
        setAddress(e + 72, 1, 'D', 100);
        e[72 + 3] = 1;
        e[72 + 6] = 2; // unsigned 16-bit
        PortSettings1[10] = 1;
        PortSettings1[11] = 2;
        PortSettings1[6] = 1;
    }

private slots:
    // Qt Test calls this once before the tests. A failed compare here keeps the test functions
    // from running, so none of them touches globals whose allocation failed.
    void initTestCase()
    {
        QCOMPARE(rt_globals_alloc(), 0);
        rt_register_handlers(); // the link reaches the features as after a start
    }
    void cleanupTestCase() { rt_globals_free(); }
    // Runs before every test function and again before each data row, so pass counters, remembered
    // trigger states and queues start afresh. Tests that count exact passes depend on this.
    void init()
    {
        rt_globals_reset();
        rt_loader_reset();
        rt_features_reset();
    }

    // Bit, word and RWI writes share one rule: a write that does not fit its area as a whole is
    // dropped, while one that fits changes nothing beside its own bits or words.
    void localWritesStayInsideTheAreas()
    {
        // Words are built from these bytes low byte first, giving 0x1203 and 0x5634. In a bit
        // write the first byte, 3, is stored as 1.
        const uint8_t v[4] = { 3, 0x12, 0x34, 0x56 };
        WriteLocalValue('B', v, 300, 3, 1);
        QCOMPARE(int(LocalBit[3]), 1);
        // LW_Bit5.03, then 5.04 cleared: the other bits of LW5 stay
        LocalWord[5] = 0x8010;
        // The offset of an LW bit is word * 16 + bit, so 83 means bit 3 of LW5: 0x8010 with 0x0008
        // set becomes 0x8018.
        WriteLocalValue('_', v, 300, 5 * 16 + 3, 1);
        QCOMPARE(LocalWord[5], uint16_t(0x8018));
        const uint8_t zero[4] = {};
        WriteLocalValue('_', zero, 300, 5 * 16 + 4, 1);
        QCOMPARE(LocalWord[5], uint16_t(0x8008));
        // The first bit past the last word, then a negative offset. No compare follows; the calls
        // just have to return without faulting.
        WriteLocalValue('_', v, 300, RT_LOCAL_WORDS * 16, 1);
        WriteLocalValue('_', v, 300, -1, 1);
        WriteLocalValue('W', v, 300, 10, 2);
        QCOMPARE(LocalWord[10], uint16_t(0x1203));
        QCOMPARE(LocalWord[11], uint16_t(0x5634));
        // the last word: one fits, two do not
        WriteLocalValue('W', v, 300, 4095, 2);
        // The two-word write is not clipped: LW4095 would fit by itself, yet it stays 0 because
        // the second word lies outside.
        QCOMPARE(LocalWord[4095], uint16_t(0));
        WriteLocalValue('W', v, 300, 4095, 1);
        QCOMPARE(LocalWord[4095], uint16_t(0x1203));
        WriteLocalValue('B', v, 300, 4096, 1);
        WriteLocalValue('Z', v, 300, RT_RWI_WORDS - 1, 2);
        QCOMPARE(RWIWord[RT_RWI_WORDS - 1], uint16_t(0));
        WriteLocalValue('W', v, 300, -1, 1);
    }

    // With a text part the characters come from the part's own bytes at 999, not from the zeros in
    // v, and the count is in characters. Three characters fill LW10 with 0x6261 and just the low
    // byte of LW11, whose high byte 0x77 must survive: 0x7763.
    void textEntryKeepsTheLastHighByte()
    {
        uint8_t* p = Item_Attr[0].b;
        p[736] = 16;
        p[266] = 1;
        memcpy(p + 999, "abc", 3);
        LocalWord[11] = 0x7700;
        const uint8_t v[4] = {};
        WriteLocalValue('W', v, 0, 10, 3);
        QCOMPARE(LocalWord[10], uint16_t('b' << 8 | 'a'));
        QCOMPARE(LocalWord[11], uint16_t(0x7700 | 'c'));
    }

    // Seven words are written in BCD, in the order year, month, day, hour, minute, second,
    // weekday. The way back reads the same order into ClockSetting, leaving PanelClock as it is.
    void clockToLocalWords()
    {
        // The fields run from second to hour, then weekday, day, month and year: 05:06:07 on 5
        // March 2024, weekday 2.
        PanelClock = { 7, 6, 5, 2, 5, 3, 2024 };
        // StatusClockArea holds two blocks of one layout, at 48 for writing the clock out and at
        // 136 for reading it in. Within a block the mode is at +8, the period at +12, the word
        // address at +16 and the trigger address at +52, hence 64 here and 152 below.
        setAddress(StatusClockArea + 64, 0, 'W', 100);
        QCOMPARE(ClockToPlcBuffer(), 7);
        QCOMPARE(LocalWord[100], uint16_t(0x2024));
        QCOMPARE(LocalWord[101], uint16_t(0x0003));
        QCOMPARE(LocalWord[102], uint16_t(0x0005));
        QCOMPARE(LocalWord[103], uint16_t(0x0005));
        QCOMPARE(LocalWord[106], uint16_t(0x0002)); // the weekday
        setAddress(StatusClockArea + 152, 0, 'W', 100);
        LocalWord[104] = 0x5A; // minute: the nibble A is no digit
        ClockFromPlcBuffer();
        // Only the last two digits of 0x2024 are kept as the year.
        QCOMPARE(ClockSetting.year, 24);
        QCOMPARE(ClockSetting.month, 3);
        // From 0x5A the tens digit 5 counts and the invalid units nibble counts as 0, so the
        // result is 50 rather than 60.
        QCOMPARE(ClockSetting.minute, 50);
    }

    // While a popup is open its number, 7, is reported instead of the current screen, 2. The
    // target is a local word, so the value is there as soon as QueueStatusWrite returns, with no
    // port queue to empty.
    void statusWriteOfThePopup()
    {
        StatusWriteItems[0] = 1;
        setAddress(StatusWriteItems + 4, 0, 'W', 50);
        CurrentScreen = 2;
        PopupOpen = 1;
        PopupScreen = 7;
        QueueStatusWrite(0);
        QCOMPARE(LocalWord[50], uint16_t(7));
    }

    // One call both shows the panel's state in the registers and takes over what the project wrote
    // there. The test therefore syncs once to fill the registers, changes some, and syncs again so
    // that the changes are found.
    void systemRegisterMirrors()
    {
        PanelClock = { 30, 15, 10, 4, 17, 12, 2026 };
        UserPasswords[0] = 0x00012345;
        SyncSystemRegisters();
        QCOMPARE(LocalWord[3920], uint16_t(0x30));
        QCOMPARE(LocalWord[3925], uint16_t(0x2026));
        QCOMPARE(LocalWord[3926], uint16_t(0x04));
        QCOMPARE(LocalWord[3990], uint16_t(0x17));
        QCOMPARE(LocalWord[3992], uint16_t(0x2014));
        // passwords are never readable
        QCOMPARE(LocalWord[3930], uint16_t(0));
        QCOMPARE(LocalWord[3931], uint16_t(0));
        QCOMPARE(LocalWord[3928], uint16_t(0));
        // the project writes: seconds and the password of level 1
        LocalWord[3920] = 0x59;
        // A password spans two registers, low word first: 0x4321 in LW3930 and 0x0002 in LW3931
        // make 0x00024321.
        LocalWord[3930] = 0x4321;
        LocalWord[3931] = 0x0002;
        SyncSystemRegisters();
        // The written second goes to ClockSetting. PanelClock is not altered by it, which is why
        // the register returns to 0x30 below.
        QCOMPARE(ClockSetting.second, 59);
        QCOMPARE(UserPasswords[0], 0x00024321);
        QCOMPARE(LocalWord[3930], uint16_t(0));
        QCOMPARE(rt_i32(SystemBlock, 0x44), 0x00024321); // the block was stored
        QCOMPARE(LocalWord[3920], uint16_t(0x30)); // shows the panel clock again
        // a port setting mirrored both ways
        PortSettings1[6] = 1;
        LocalWord[3956] = 9;
        SyncSystemRegisters();
        QCOMPARE(int(PortSettings1[6]), 9);
        QCOMPARE(LocalWord[3956], uint16_t(9));
    }

    // LW4003 takes only a language the project has: another index leaves the
    // language, stores nothing and the register shows the language again.
    void languageRegister_data()
    {
        // "languages" is the size of the project's list, "written" the index put into LW4003 and
        // "shown" the index expected afterwards. Each row starts from language 0, so a refused
        // index ends at 0.
        QTest::addColumn<int>("languages");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("shown");
        QTest::newRow("second of two") << 2 << 1 << 1;
        QTest::newRow("last of three") << 3 << 2 << 2;
        // Indexes run from 0 to one less than the number of languages, so with two languages an
        // index of 2 is already refused.
        QTest::newRow("one past the last") << 2 << 2 << 0;
        QTest::newRow("far past the last") << 2 << 9 << 0;
        QTest::newRow("a project of one language") << 1 << 1 << 0;
    }
    void languageRegister()
    {
        QFETCH(int, languages);
        QFETCH(int, written);
        QFETCH(int, shown);
        // The high half of LanguageSelect holds the number of languages and the low half the
        // current index, which starts at 0. The first sync then puts that 0 into LW4003 before the
        // test writes to it.
        LanguageSelect = uint32_t(languages) << 16;
        SyncSystemRegisters();
        // Cleared so that a 0 found here at the end proves that a refused index stored nothing.
        rt_set_u32(SystemBlock, 0x87C, 0);
        LocalWord[4003] = uint16_t(written);
        SyncSystemRegisters();
        QCOMPARE(int(LanguageSelect & 0xFFFF), shown);
        QCOMPARE(int(LanguageSelect >> 16), languages);
        QCOMPARE(int(LocalWord[4003]), shown);
        // An accepted index stores the whole value with both halves: index 1 of two languages
        // gives 0x00020001.
        QCOMPARE(rt_u32(SystemBlock, 0x87C), written == shown ? LanguageSelect : 0u);
    }

    // A request bit is taken by the scan that sees it and put back to 0, so a single setting by
    // the project causes a single action.
    void requestBitsAreCleared()
    {
        LocalBit[3981] = 1;
        system_parameter[0x1A] = 1;
        SystemRequestScan();
        QCOMPARE(int(LocalBit[3981]), 0);
        QCOMPARE(int(LocalBit[4001]), 1);
        // no port error: the link-good bits come after 20 passes
        for (int i = 0; i < 19; ++i)
            SystemRequestScan();
        // The scan made before the loop is the first pass and the loop adds 19, so the bit is
        // checked right after the twentieth.
        QCOMPARE(int(LocalBit[3997]), 1);
    }

    // The expected scans grow by five for each unit of interval between the last two rows: 50 more
    // units cost 250 more scans, from 60 to 310. A pass counter of one byte, ending at 255, could
    // not reach the last row.
    void periodicTransmissions_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("scans");
        QTest::newRow("interval 1, two records") << 1 << 20;
        QTest::newRow("interval 10") << 10 << 60;
        QTest::newRow("interval 60: beyond one byte") << 60 << 310;
    }
    void periodicTransmissions()
    {
        QFETCH(int, interval);
        QFETCH(int, scans);
        TransmissionCount = 2;
        for (int i = 0; i < 2; ++i) {
            // A record has its trigger flag at byte 3, the element size at 4 (0 bits, 1 words, 2
            // double words), the interval at 6 and the element count at 8. The address records for
            // trigger, source and target follow at 12, 48 and 84.
            uint8_t* r = TransmissionRecords[i];
            memset(r, 0, 120);
            r[4] = 1;
            // Written as 16 bits together with the byte after it, so intervals above 255 can be
            // held.
            rt_set_u16(r, 6, uint16_t(interval));
            rt_set_u16(r, 8, 1);
            setAddress(r + 48, 0, 'W', 10 + i);
            setAddress(r + 84, 0, 'W', 20 + i);
        }
        LocalWord[10] = 111;
        int ran = 0;
        // Stops at the first scan that brings 111 into LW20. The bound of 400 leaves room for the
        // slowest row's 310; if nothing arrives, ran stays 0 and the compare below fails.
        for (int s = 1; s <= 400 && !ran; ++s) {
            TransmissionScan();
            if (LocalWord[20] == 111)
                ran = s;
        }
        QCOMPARE(ran, scans);
    }

    // The record works on the change of LB5 from 0 to 1, not on its level. LB20 is cleared by hand
    // between scans, so a repeated copy would show up as a 1.
    void triggeredBitTransmissionRunsOncePerEdge()
    {
        TransmissionCount = 1;
        uint8_t* r = TransmissionRecords[0];
        memset(r, 0, 120);
        // Byte 4 stays 0 after the clearing, which makes this a bit transmission: LB10 to LB13 go
        // to LB20 to LB23.
        r[3] = 1;
        rt_set_u16(r, 8, 4);
        setAddress(r + 12, 0, 'B', 5);
        setAddress(r + 48, 0, 'B', 10);
        setAddress(r + 84, 0, 'B', 20);
        LocalBit[10] = 1;
        LocalBit[5] = 1;
        TransmissionScan();
        QCOMPARE(int(LocalBit[20]), 1);
        LocalBit[20] = 0;
        TransmissionScan();
        QCOMPARE(int(LocalBit[20]), 0);
        // The scan with the trigger at 0 is essential. Without it the record would not see LB5
        // fall, and setting it to 1 again would be no new edge.
        LocalBit[5] = 0;
        TransmissionScan();
        LocalBit[5] = 1;
        TransmissionScan();
        QCOMPARE(int(LocalBit[20]), 1);
    }

    // The panel's bits in their two address forms: an LB bit, or a bit of an
    // LW word (LW_Bit, area '_', word * 16 + bit).
    static void setLocalBit(char area, int32_t offset, int value)
    {
        // Offset 117 is bit 5 of LW7: 117 / 16 = 7 and 117 % 16 = 5, a mask of 0x20. The remainder
        // binds tighter than the shift, and the shift tighter than the bit operators, so no
        // parentheses are needed around them.
        if (area == '_')
            LocalWord[offset / 16] = uint16_t(value ? LocalWord[offset / 16] | 1 << offset % 16
                                                    : LocalWord[offset / 16] & ~(1 << offset % 16));
        else
            LocalBit[offset] = uint8_t(value);
    }
    static int localBit(char area, int32_t offset)
    {
        // Division, remainder, shift and mask bind in that order, so offset 117 yields
        // LocalWord[7] >> 5 & 1.
        return area == '_' ? LocalWord[offset / 16] >> offset % 16 & 1 : LocalBit[offset];
    }
    static void bitForms()
    {
        QTest::addColumn<char>("area");
        QTest::addColumn<int>("offset");
        QTest::newRow("LB20") << 'B' << 20;
        QTest::newRow("LW_Bit7.05") << '_' << 7 * 16 + 5;
    }

    // Every trigger that may lie in the panel's bits sees its rising edge.
    void triggersOnEitherBitForm_data() { bitForms(); }
    // Four features watch the same bit: a transmission, a data group, the data log and the clock
    // write. Each has its own target, so one rising edge can be checked in all of them at once.
    void triggersOnEitherBitForm()
    {
        QFETCH(char, area);
        QFETCH(int, offset);
        // a word transmission on the trigger, LW10 to LW20
        TransmissionCount = 1;
        uint8_t* r = TransmissionRecords[0];
        memset(r, 0, 120);
        r[3] = 1;
        r[4] = 1;
        rt_set_u16(r, 8, 1);
        setAddress(r + 12, 0, area, offset);
        setAddress(r + 48, 0, 'W', 10);
        setAddress(r + 84, 0, 'W', 20);
        LocalWord[10] = 111;
        // the data group's sample trigger
        uint8_t* p = dataGroupPart(0, 100, 1, 0);
        // dataGroupPart sets up LB20 as the trigger. Its address record starts at 652, which puts
        // the area at 653 and the offset at 660, and both are replaced here with the row's form.
        p[653] = uint8_t(area);
        rt_set_u32(p, 660, uint32_t(offset));
        LocalWord[100] = 42;
        // the data log's trigger bit
        uint8_t* c = DataLogDefinition;
        c[6] = 1;
        c[3] = 1;
        setAddress(c + 32, 0, area, offset);
        // the clock written to LW300 on the trigger's edge
        PanelClock = { 7, 6, 5, 2, 5, 3, 2024 };
        setAddress(StatusClockArea + 64, 0, 'W', 300);
        // Byte 1 enables the clock write, and mode 1 makes it wait for the trigger bit instead of
        // a period.
        StatusClockArea[1] = 1;
        rt_set_u32(StatusClockArea, 48 + 8, 1);
        setAddress(StatusClockArea + 48 + 52, 0, area, offset);
        // Runs each feature once, as one pass. DataGroupTrigger has to come before
        // FillDataGroupFromLocal, because the fill loads samples only after the trigger has asked
        // for them.
        const auto pass = [] {
            TransmissionScan();
            DataGroupTrigger();
            FillDataGroupFromLocal();
            rt_datalog_trigger_tick();
            ClockToPlcTick();
        };
        // The pass with the bit at 0 gives every feature a low state to compare with and must
        // itself cause nothing.
        pass();
        QCOMPARE(LocalWord[20], uint16_t(0));
        QCOMPARE(DataGroupSamples[0], double(0));
        QCOMPARE(int(c[8]), 0);
        QCOMPARE(LocalWord[300], uint16_t(0));
        setLocalBit(area, offset, 1);
        pass();
        QCOMPARE(LocalWord[20], uint16_t(111));
        QCOMPARE(DataGroupSamples[0], double(42));
        QCOMPARE(int(c[8]), 1);
        QCOMPARE(LocalWord[300], uint16_t(0x2024));
    }

    // A run of bits copied between the forms, across a word of LW bits, and
    // to a port bit by bit.
    void bitRunsBetweenTheForms_data()
    {
        // Builds four rows, one for each pairing of the LB form and the LW bit form as source and
        // target.
        QTest::addColumn<char>("from");
        QTest::addColumn<char>("to");
        for (char from : { 'B', '_' })
            for (char to : { 'B', '_' })
                QTest::addRow("%c to %c", from, to) << from << to;
    }
    void bitRunsBetweenTheForms()
    {
        QFETCH(char, from);
        QFETCH(char, to);
        TransmissionCount = 1;
        uint8_t* r = TransmissionRecords[0];
        memset(r, 0, 120);
        rt_set_u16(r, 8, 4);
        // The run covers offsets 14 to 17. As LW bits these are LW0.14, LW0.15, LW1.00 and LW1.01,
        // so it crosses a word boundary, and so does the target run 46 to 49, from LW2.14 to
        // LW3.01.
        setAddress(r + 48, 0, from, 14);
        setAddress(r + 84, 0, to, 46);
        // The pattern differs from its own mirror image, so a run copied in reverse order would
        // fail as well.
        const int bits[4] = { 1, 0, 1, 1 };
        for (int k = 0; k < 4; ++k)
            setLocalBit(from, 14 + k, bits[k]);
        // Runs the record at once, without waiting for an interval or a trigger.
        RunTransmission(0);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(localBit(to, 46 + k), bits[k]);
        setAddress(r + 84, 1, '0', 0);
        PortSettings1[10] = 1;
        RunTransmission(0);
        // Each coil becomes a write entry of its own, with its value as a double at byte 12 of the
        // entry.
        QCOMPARE(RtPorts[0].wq_count, 4);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(rt_f64(RtPorts[0].wq[k], 12), double(bits[k]));
    }

    // Byte 4 of the port settings is the largest request in words. The transmission has to cut its
    // run by it, each entry carrying its own start address and count.
    void wordTransmissionToAPortSplitsByRequestLength()
    {
        PortSettings1[4] = 0; // a length of 0 still splits
        PortSettings1[10] = 1;
        TransmissionCount = 1;
        uint8_t* r = TransmissionRecords[0];
        memset(r, 0, 120);
        r[4] = 2; // double words: five of them move ten words
        rt_set_u16(r, 8, 5);
        setAddress(r + 48, 0, 'W', 0);
        setAddress(r + 84, 1, 'D', 100);
        RunTransmission(0);
        // With a length of 0 the entries hold one word each, so the ten words give ten entries and
        // the splitting still comes to an end.
        QCOMPARE(RtPorts[0].wq_count, 10);
        PortSettings1[4] = 32;
        // Empties the queue by hand, so that the next count covers the second run alone.
        RtPorts[0].wq_count = 0;
        rt_set_u16(r, 8, 35);
        RunTransmission(0);
        QCOMPARE(RtPorts[0].wq_count, 3); // 32, 32 and 6 words
        QCOMPARE(rt_u16(RtPorts[0].wq[2], 8), uint16_t(6));
        // 35 double words are 70 words. The first two entries take 64 of them, so the third starts
        // at 100 + 64 = 164 with the remaining 6.
        QCOMPARE(rt_i32(RtPorts[0].wq[2], 4), 164);
    }

    // Words that a read of one port brought for a transmission to the other
    // port all go out, in write entries of the target's request length (a
    // write entry holds 32 words at most).
    void portToPortTransmission_data()
    {
        // The read sizes follow from the source port's limit and the write sizes from the
        // target's. The sum of the reads is also the length of the transmission.
        QTest::addColumn<int>("sourceLength"); // largest request of port 1
        QTest::addColumn<int>("targetLength"); // of port 2
        QTest::addColumn<QList<int>>("reads");
        QTest::addColumn<QList<int>>("writes");
        QTest::newRow("40 words in one read")
            << 40 << 32 << QList<int> { 40 } << QList<int> { 32, 8 };
        QTest::newRow("40 words in reads of 32")
            << 32 << 32 << QList<int> { 32, 8 } << QList<int> { 32, 8 };
        // The source can bring all 40 words at once but the target takes 16 a request, so a single
        // reply has to produce three write entries.
        QTest::newRow("a target of 16 words a request")
            << 40 << 16 << QList<int> { 40 } << QList<int> { 16, 16, 8 };
        QTest::newRow("6 words") << 40 << 32 << QList<int> { 6 } << QList<int> { 6 };
    }
    void portToPortTransmission()
    {
        QFETCH(int, sourceLength);
        QFETCH(int, targetLength);
        QFETCH(QList<int>, reads);
        QFETCH(QList<int>, writes);
        int length = 0;
        for (int n : reads)
            length += n;
        for (uint8_t* settings : { PortSettings1, PortSettings2 }) {
            settings[6] = 1;
            settings[10] = 1; // Modbus RTU
            settings[11] = 2;
        }
        PortSettings1[4] = uint8_t(sourceLength);
        PortSettings2[4] = uint8_t(targetLength);
        TransmissionCount = 1;
        uint8_t* r = TransmissionRecords[0];
        memset(r, 0, 120);
        r[4] = 1; // words
        rt_set_u16(r, 8, uint16_t(length));
        setAddress(r + 48, 1, 'D', 100);
        setAddress(r + 84, 2, 'D', 200);
        // With a port as the source nothing can be written yet: the run only queues reads on port
        // 1. The writes appear on port 2 once DistributeReply hands over the words.
        RunTransmission(0);
        rt_port_t* src = rt_port(1);
        QList<int> asked;
        for (int k = 0; k < src->tq_count; ++k)
            asked << rt_u16(src->tq[k], 8);
        QCOMPARE(asked, reads);
        // each read is answered with words 1000 + their place in the run
        for (int k = 0; k < src->tq_count; ++k) {
            const int32_t at = rt_i32(src->tq[k], 4);
            const int n = rt_u16(src->tq[k], 8);
            QByteArray bytes;
            for (int w = 0; w < n; ++w) {
                // Gives each word a value that tells its place, sent high byte first. In the row
                // with reads of 32 the second read starts at 132 and carries 1032 to 1039, so
                // words put at the wrong place are noticed.
                const int v = 1000 + (at - 100) + w;
                bytes += char(v >> 8);
                bytes += char(v);
            }
            // Sets by hand what a finished transmission read leaves in the port: the two
            // transmission fields, the header naming area, station, kind, address and count, and
            // the raw reply bytes. DistributeReply works from this state.
            src->trans_in_flight = 0;
            src->trans_pending = 1;
            src->link[PL_AREA] = 'D';
            src->link[PL_STATION] = 1;
            src->link[PL_KIND] = RK_READ;
            rt_set_u32(src->link, PL_ADDRESS, uint32_t(at));
            rt_set_u16(src->link, PL_COUNT, uint16_t(n));
            memcpy(src->reply, bytes.constData(), size_t(bytes.size()));
            DistributeReply(1);
        }
        rt_port_t* dst = rt_port(2);
        QList<int> sent;
        // The address at which the next entry must begin. Moving it on by each entry's count makes
        // a gap, an overlap or a wrong order fail the compare.
        int32_t next = 200;
        for (int e = 0; e < dst->wq_count; ++e) {
            const uint8_t* w = dst->wq[e];
            QCOMPARE(int(w[0]), int('D'));
            QCOMPARE(rt_i32(w, 4), next);
            // An entry has its count at byte 8 and its words from byte 20, two bytes each, so a
            // full one of 32 words ends at byte 84.
            const int n = rt_u16(w, 8);
            for (int k = 0; k < n; ++k)
                QCOMPARE(int(rt_u16(w, 20 + 2 * k)), 1000 + (next - 200) + k);
            next += n;
            sent << n;
        }
        QCOMPARE(sent, writes);
        QCOMPARE(next, 200 + length); // every word reached the target
    }

    // Clears the whole store, then sets the recipe count in one byte, the value type and the
    // values per recipe. Types 1 and 3 take two words a value, type 0 takes one. Names lie 20
    // bytes apart from byte 104, and the values follow from 4104, which is 104 + 200 * 20.
    static void setupRecipes(int count, int values, int type)
    {
        memset(RecipeRecord, 0, sizeof RecipeRecord);
        RecipeRecord[0] = 1;
        RecipeRecord[2] = uint8_t(count);
        RecipeRecord[3] = uint8_t(type);
        RecipeRecord[4] = RecipeRecord[5] = 1;
        rt_set_u16(RecipeRecord, 8, uint16_t(values));
    }

    // RWI0 selects the recipe, RWI2981 shows how many there are, and the selected recipe's values
    // are held in the registers from RWI2 on. Stepping, deleting and adding all work on that
    // register copy and the stored record together.
    void recipesAddDeleteAndStep()
    {
        setupRecipes(3, 10, 3); // 32-bit: 20 words, values from RWI2
        for (int r = 0; r < 3; ++r) {
            // Ten values of two words make 20 words, or 40 bytes a recipe. The low word of each
            // recipe's first value becomes 100, 101 and 102.
            rt_set_u16(RecipeRecord, 4104 + 2 * 20 * r, uint16_t(100 + r));
            RecipeRecord[104 + 20 * r] = uint8_t('a' + r);
        }
        InitRecipeRegisters();
        QCOMPARE(RWIWord[2], uint16_t(100));
        QCOMPARE(RWIWord[2981], uint16_t(3));
        RWIWord[0] = 2;
        // At the last recipe the step stays where it is instead of wrapping to the first;
        // PreviousRecipe does the same at 0.
        NextRecipe();
        QCOMPARE(RWIWord[0], uint16_t(2));
        RWIWord[0] = 0;
        PreviousRecipe();
        QCOMPARE(RWIWord[0], uint16_t(0));
        // Deletes recipe 0. The later ones move down one place, so with RWI0 still 0 the registers
        // now show the former second recipe: 101 and the name 'b'.
        QCOMPARE(DeleteRecipe(), 0);
        QCOMPARE(RWIWord[2], uint16_t(101));
        QCOMPARE(RWIWord[2981], uint16_t(2));
        QCOMPARE(int(RecipeRecord[104]), int('b'));
        RWIWord[2990] = 'z';
        RWIWord[2] = 555;
        // Two recipes are left at places 0 and 1, so the new one goes to place 2 and becomes the
        // selected one. Its values come from the registers, and 555 lands at byte 4104 + 80.
        QCOMPARE(AddRecipe(), 0);
        QCOMPARE(RWIWord[0], uint16_t(2));
        QCOMPARE(rt_u16(RecipeRecord, 4104 + 2 * 20 * 2), uint16_t(555));
        // a change of RWI0 beyond the count loads nothing
        RWIWord[0] = 7;
        RWIWord[2] = 1;
        rt_recipe_select_tick();
        QCOMPARE(RWIWord[2], uint16_t(1));
    }

    // Deleting the last recipe leaves nothing of it in the registers: they
    // show the empty place RWI0 is left at, and Add makes a recipe of what
    // they then hold instead of bringing the deleted one back.
    void lastRecipeDeleted()
    {
        setupRecipes(2, 4, 0); // 16-bit: values from RWI1
        for (int r = 0; r < 2; ++r) {
            // Four values of one word each make 8 bytes a recipe, so the second one starts at
            // 4112.
            rt_set_u16(RecipeRecord, 4104 + 2 * 4 * r, uint16_t(100 + r));
            RecipeRecord[104 + 20 * r] = uint8_t('a' + r);
        }
        InitRecipeRegisters();
        RWIWord[0] = 1;
        // Loading happens in the tick that notices the change of RWI0; the assignment alone leaves
        // the registers as they were.
        rt_recipe_select_tick();
        QCOMPARE(RWIWord[1], uint16_t(101));
        QCOMPARE(RWIWord[3000], uint16_t('b'));
        // RWI0 stays at 1, although the one recipe left is at place 0. The value and name
        // registers must then be blank.
        QCOMPARE(DeleteRecipe(), 0);
        QCOMPARE(int(RecipeRecord[2]), 1);
        QCOMPARE(RWIWord[2981], uint16_t(1));
        QCOMPARE(RWIWord[1], uint16_t(0));
        QCOMPARE(RWIWord[3000], uint16_t(0));
        QCOMPARE(RWIWord[2990], uint16_t(0));
        QCOMPARE(RWIWord[3010], uint16_t('a')); // the names left
        QCOMPARE(RWIWord[3020], uint16_t(0));
        QCOMPARE(AddRecipe(), 0);
        // Finds 0 rather than 101 in the stored place, which shows that Add took the blanked
        // registers and that the old bytes did not come back.
        QCOMPARE(rt_u16(RecipeRecord, 4104 + 2 * 4 * 1), uint16_t(0));
        QCOMPARE(int(RecipeRecord[104 + 20]), 0);
        // the only recipe
        setupRecipes(1, 4, 0);
        rt_set_u16(RecipeRecord, 4104, 100);
        RecipeRecord[104] = 'a';
        // The first half left RWI0 at 1, so it goes back to 0 before the registers are filled from
        // the single recipe.
        RWIWord[0] = 0;
        InitRecipeRegisters();
        QCOMPARE(DeleteRecipe(), 0);
        QCOMPARE(int(RecipeRecord[2]), 0);
        QCOMPARE(RWIWord[1], uint16_t(0));
        QCOMPARE(RWIWord[3000], uint16_t(0));
        QCOMPARE(RWIWord[3010], uint16_t(0));
        QCOMPARE(DeleteRecipe(), -1); // none left
    }

    // Two limits apply independently: at most 200 recipes, and at most 102,400 words for all
    // values together. The first case hits the count with tiny recipes, the others hit the space.
    void recipeLimitsAreChecked()
    {
        setupRecipes(200, 1, 0);
        QCOMPARE(AddRecipe(), -1);
        QCOMPARE(int(RecipeRecord[2]), 200);
        setupRecipes(99, 1024, 1); // 2048 words a recipe: 50 fit in 102,400
        QCOMPARE(AddRecipe(), -1);
        // 49 recipes leave room for exactly one more: 50 * 2048 = 102,400. A further one would
        // need 104,448 words and is refused.
        setupRecipes(49, 1024, 1);
        QCOMPARE(AddRecipe(), 0);
        QCOMPARE(AddRecipe(), -1);
    }

    // The 32-bit value is 0x12345678, held low word first in RWI2 and RWI3. Both rows keep the low
    // byte first within a word; the port's family and model decide which of the two words leads.
    void recipeBytesForAPort_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Modbus Rect: high word first") << 1 << 4 << QByteArray::fromHex("34127856");
        QTest::newRow("other: low word first") << 1 << 2 << QByteArray::fromHex("78563412");
    }
    void recipeBytesForAPort()
    {
        QFETCH(int, family);
        QFETCH(int, model);
        QFETCH(QByteArray, bytes);
        setupRecipes(1, 1, 1);
        PortSettings1[10] = uint8_t(family);
        PortSettings1[11] = uint8_t(model);
        setAddress(RecipeRecord + 32, 1, 'D', 10);
        RWIWord[2] = 0x5678;
        RWIWord[3] = 0x1234;
        RecipeToPlc();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(RecipeTransferRecord + 9), 4), bytes);
        // One 32-bit value is counted as two words in the transfer record.
        QCOMPARE(int(RecipeTransferRecord[1]), 2);
        QCOMPARE(int(RecipeRecord[1]), 1);
    }

    // With word sources the alarm number is the bit's place in the whole run: 32 alarms cover LW10
    // and LW11. In LW11 the value 0x0102 has bits 1 and 8 set, which gives alarms 16 + 1 = 17 and
    // 16 + 8 = 24.
    void bitAlarmsFromWords()
    {
        AlarmDigital[0] = 1;
        AlarmDigital[3] = 1;
        rt_set_u16(AlarmDigital, 4, 32);
        setAddress(AlarmDigital + 8, 0, 'W', 10);
        for (int i = 0; i < 32; ++i)
            AlarmDigital[44 + 76 * i] = 1;
        PanelClock = { 1, 2, 3, 0, 4, 5, 2026 };
        LocalWord[11] = 0x0102;
        // The sampling step fetches the source words and AlarmScan then works out what was raised
        // or cleared, so the two are called in this order after each change.
        rt_alarm_sampling_step();
        AlarmScan();
        QCOMPARE(rt_alarm_active_count(), uint16_t(2));
        uint16_t number;
        const char *date, *time, *text;
        QVERIFY(rt_alarm_active_row(0, &number, &date, &time, &text));
        QCOMPARE(int(number), 17);
        QCOMPARE(QByteArray(date), QByteArray("2026/05/04"));
        QCOMPARE(QByteArray(time), QByteArray("03:02:01"));
        QVERIFY(rt_alarm_active_row(1, &number, &date, &time, &text));
        QCOMPARE(int(number), 24);
        // Bit 1 falls, so alarm 17 leaves the active list. The history keeps its entry, so its
        // count remains 2.
        LocalWord[11] = 0x0100;
        rt_alarm_sampling_step();
        AlarmScan();
        QCOMPARE(rt_alarm_active_count(), uint16_t(1));
        QCOMPARE(rt_alarm_history_count(), uint16_t(2));
    }

    // With alarms in use the retained image goes on with the alarms raised
    // since the history was stored; the registers still come back from it.
    void retainedImageCarriesTheNewAlarms()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Points the storage at a temporary directory, so that the image is written there and not
        // to the working tree.
        QCOMPARE(rt_storage_set_roots(dir.path().toUtf8().constData(), "."), 0);
        AlarmDigital[0] = 1;
        AlarmDigital[3] = 1;
        rt_set_u16(AlarmDigital, 4, 32);
        setAddress(AlarmDigital + 8, 0, 'W', 10);
        for (int i = 0; i < 32; ++i)
            AlarmDigital[44 + 76 * i] = 1;
        PanelClock = { 1, 2, 3, 0, 4, 5, 2026 };
        LocalWord[11] = 0x0102;
        rt_alarm_sampling_step();
        AlarmScan();
        QCOMPARE(rt_alarm_history_count(), uint16_t(2));
        LocalWord[3000] = 0xA55A;
        SaveRetainedData();
        QFile image(dir.filePath("storage/Retained.dat"));
        QVERIFY(image.open(QIODevice::ReadOnly));
        const QByteArray bytes = image.readAll();
        // Alarm rows of 74 bytes start at byte 3000. Fifty of them end at 3000 + 50 * 74 = 6700,
        // where a final byte tells how many are filled, making 6701 in all.
        QCOMPARE(bytes.size(), 6701);
        QCOMPARE(int(bytes[6700]), 2);
        // Within a row the date stands at byte 50 and the time at byte 62. Two alarms were raised,
        // so the third row must still be all zeros.
        QCOMPARE(bytes.mid(3000 + 50, 10), QByteArray("2026/05/04"));
        QCOMPARE(bytes.mid(3000 + 62, 8), QByteArray("03:02:01"));
        QCOMPARE(bytes.mid(3000 + 74 * 2, 74), QByteArray(74, 0));
        // Overwritten so that the value seen after the restore can come only from the image.
        LocalWord[3000] = 0;
        QCOMPARE(rt_retained_restore(), 1);
        QCOMPARE(LocalWord[3000], uint16_t(0xA55A));
        // Takes the storage off the temporary directory before dir goes out of scope and deletes
        // it.
        rt_storage_set_roots(nullptr, nullptr);
    }

    // One analog source with four bands, two low limits (10, 20) and two high ones (80, 90). At
    // most one band may be active, so a value beyond both limits of a side still counts as one
    // alarm.
    void conditionAlarmBands()
    {
        AlarmAnalog[0] = 1;
        AlarmAnalog[1] = 1;
        setAddress(AlarmAnalog + 8, 0, 'W', 100);
        uint8_t* e = AlarmAnalog + 48;
        const double limits[4] = { 10, 20, 80, 90 };
        for (int b = 0; b < 4; ++b) {
            // Bands are 64 bytes apart from byte 16 of the entry, each with an enable byte first
            // and its limit as a double 4 bytes further on.
            e[16 + 64 * b] = 1;
            rt_set_f64(e, 16 + 64 * b + 4, limits[b]);
        }
        e[17] = 0;
        struct Step
        {
            int v;
            int band; // the active band afterwards, -1 none
        };
        // 5 lies below both low limits and 95 above both high ones, 50 lies between them all. The
        // last step, 90, is not above the limit of 90 but is still above 80, so one alarm remains.
        const Step steps[] = { { 5, 0 }, { 15, 1 }, { 50, -1 }, { 85, 2 }, { 95, 3 }, { 90, 2 } };
        for (const Step& s : steps) {
            LocalWord[100] = uint16_t(s.v);
            rt_alarm_sampling_step();
            AlarmScan();
            QCOMPARE(int(rt_alarm_active_count()), s.band < 0 ? 0 : 1);
        }
    }

    // Raises and clears one bit alarm 1025 times, one more than the history holds. The count must
    // stop at 1024 instead of running on.
    void historyKeeps1024()
    {
        AlarmDigital[0] = 1;
        AlarmDigital[3] = 0;
        rt_set_u16(AlarmDigital, 4, 1);
        AlarmDigital[44] = 1;
        setAddress(AlarmDigital + 8, 0, 'B', 0);
        // The clearing half of each round matters: without it the alarm would stay active and
        // there would be one raise instead of 1025.
        for (int i = 0; i < 1025; ++i) {
            LocalBit[0] = 1;
            rt_alarm_sampling_step();
            AlarmScan();
            LocalBit[0] = 0;
            rt_alarm_sampling_step();
            AlarmScan();
        }
        QCOMPARE(rt_alarm_history_count(), uint16_t(1024));
    }

    // A record is a 20-byte time stamp followed by the channels' words. The three channel types at
    // bytes 140, 180 and 220 need four words together, hence 20 + 8 = 28 bytes.
    void dataLogSizes()
    {
        uint8_t* c = DataLogDefinition;
        c[6] = 1;
        c[2] = 3;
        c[140] = 0;
        c[180] = 1;
        c[220] = 2;
        rt_set_u32(c, 20, 1234);
        InitDataLog();
        QCOMPARE(int(c[1]), 4);
        QCOMPARE(rt_datalog_record_size(), 28);
        // The wanted 1234 records are rounded up to the next multiple of fifty.
        QCOMPARE(rt_datalog_capacity(), 1250u);
        // the limit is 1,310,720 / 28 = 46,811, then rounded up to fifties
        rt_set_u32(c, 20, 100000);
        InitDataLog();
        QCOMPARE(rt_datalog_capacity(), 46850u);
    }

    // The sampling period is judged by the panel clock, not by counting passes. At five passes a
    // second, a period of 2 s yields a sample on passes 0, 10, 20 and so on.
    void dataLogSamplesLocalWordsAtItsPeriod()
    {
        uint8_t* c = DataLogDefinition;
        c[6] = 1;
        c[2] = 1;
        c[3] = 0;
        rt_set_u16(c, 12, 2); // every 2 s
        // The channel's address record starts at byte 68, so its area is at 69 and its offset,
        // LW30, at 76.
        c[68] = 0;
        c[69] = 'W';
        rt_set_u32(c, 76, 30);
        rt_set_u32(c, 20, 100);
        // Asks for a bit to be set when the log is 50 percent full; the address at byte 104 makes
        // that bit LB40.
        c[5] = 1;
        rt_set_u16(c, 16, 50);
        setAddress(c + 104, 0, 'B', 40);
        InitDataLog();
        AlarmTaskStartCount = 20;
        // the panel clock as the start task keeps it: five 200 ms passes a second
        const QDateTime t0(QDate(2026, 5, 6), QTime(7, 8, 9));
        // Counts the passes made. Dividing by five holds the clock still for five passes, so pass
        // 10 is the first at two seconds past the start.
        int pass = 0;
        const auto tick = [&pass, &t0] {
            const QDateTime t = t0.addSecs(pass++ / 5);
            PanelClock = { t.time().second(), t.time().minute(), t.time().hour(), 0, t.date().day(),
                t.date().month(), t.date().year() };
            DataLogTick();
        };
        LocalWord[30] = 0xABCD;
        // Set in advance to show at the end that raising another request does not disturb this
        // one.
        UiRequest[3] = 1;
        tick();
        QCOMPARE(rt_datalog_held(), 1u); // the first sample at once
        const uint8_t* rec = rt_datalog_record(0);
        // The date and time stand side by side without a separator, 10 and 8 characters. The
        // sampled word follows at byte 20.
        QCOMPARE(
            QByteArray(reinterpret_cast<const char*>(rec), 18), QByteArray("2026/05/0607:08:09"));
        QCOMPARE(rt_u16(rec, 20), uint16_t(0xABCD));
        while (pass < 10)
            tick();
        QCOMPARE(rt_datalog_held(), 1u); // nothing before the clock's 2 s
        tick();
        QCOMPARE(rt_datalog_held(), 2u);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(rt_datalog_record(1)) + 10, 8),
            QByteArray("07:08:11"));
        // Ends after pass 490, when the clock is 98 s past the start. Samples at 0, 2 up to 98 s
        // make 50, the last one stamped 07:08:09 + 98 s = 07:09:47.
        while (pass < 49 * 10 + 1)
            tick();
        QCOMPARE(rt_datalog_held(), 50u);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(rt_datalog_record(49)) + 10, 8),
            QByteArray("07:09:47"));
        QCOMPARE(int(LocalBit[40]), 1); // 50 % of 100 reached
        // the timed request leaves the other requests alone
        c[1428] = 1;
        rt_set_u32(c, 1432, 1);
        // Changes just the minute, 63 times in a row; the remainder keeps it within 0 to 59 as it
        // passes the hour.
        for (int m = 0; m < 63; ++m) {
            PanelClock.minute = m % 60;
            DataLogTick();
        }
        QCOMPARE(int(UiRequest[38]), 1);
        QCOMPARE(int(UiRequest[3]), 1);
    }
    // Samples one local word per call, each stamped with the given clock.
    static void takeSamplesAt(const QList<QList<int>>& stamps)
    {
        uint8_t* c = DataLogDefinition;
        c[6] = 1;
        c[2] = 1;
        c[3] = 0;
        rt_set_u16(c, 12, 1);
        c[68] = 0;
        c[69] = 'W';
        rt_set_u32(c, 20, 100);
        InitDataLog();
        AlarmTaskStartCount = 20;
        // A stamp lists the year first while PanelClock starts with the second, so the fields are
        // taken in reverse, with 0 as the weekday.
        for (const QList<int>& t : stamps) {
            // year, month, day, hour, minute, second
            PanelClock = { t[5], t[4], t[3], 0, t[2], t[1], t[0] };
            const uint32_t before = rt_datalog_held();
            // Ticks until this stamp has produced a record and stops at once, so each stamp gives
            // one. The bound of 20 ends the loop if a sample does not come; the caller then sees
            // too few records held.
            for (int i = 0; i < 20 && rt_datalog_held() == before; ++i)
                DataLogTick();
        }
    }

    // Ages are measured back from the newest record, and the expected result is the index of the
    // oldest record still inside the span.
    void historySpanStart_data()
    {
        QTest::addColumn<QList<QList<int>>>("stamps");
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("first");
        const QList<QList<int>> tenSeconds = [] {
            QList<QList<int>> l;
            for (int s = 0; s < 10; ++s)
                l.append({ 2026, 5, 6, 7, 8, s });
            return l;
        }();
        QTest::newRow("all inside: the oldest stays") << tenSeconds << 60 << 0;
        // The newest record is at second 9. Record 7 is 2 s old and inside; record 6 is exactly 3
        // s old and already outside.
        QTest::newRow("span of 3 s") << tenSeconds << 3 << 7;
        QTest::newRow("one sample") << QList<QList<int>> { { 2026, 5, 6, 7, 8, 9 } } << 10 << 0;
        // The ages are 30, 20, 10 and 0 s. A span of 25 s therefore starts at index 1, which fails
        // if just the times of day are compared.
        const QList<QList<int>> midnight = { { 2026, 5, 6, 23, 59, 40 }, { 2026, 5, 6, 23, 59, 50 },
            { 2026, 5, 7, 0, 0, 0 }, { 2026, 5, 7, 0, 0, 10 } };
        QTest::newRow("across midnight") << midnight << 25 << 1;
        QTest::newRow("across midnight, all inside") << midnight << 60 << 0;
        // the same time of day a day earlier is a day old, not 0 s
        const QList<QList<int>> dayApart
            = { { 2026, 5, 6, 7, 0, 0 }, { 2026, 5, 7, 6, 59, 0 }, { 2026, 5, 7, 7, 0, 0 } };
        // The first record is 86,400 s old and falls outside an hour; the second is 60 s old and
        // is the start.
        QTest::newRow("a day apart") << dayApart << 3600 << 1;
    }

    void historySpanStart()
    {
        QFETCH(QList<QList<int>>, stamps);
        QFETCH(int, span);
        QFETCH(int, first);
        takeSamplesAt(stamps);
        // Confirms that every stamp was kept, since the expected indexes are places in that list.
        QCOMPARE(rt_datalog_held(), uint32_t(stamps.size()));
        QCOMPARE(FindSpanStart(uint32_t(span)), uint32_t(first));
    }

    // Each limit is cut to a whole number and spread over two registers, low word first. 70000 is
    // 0x11170, so LW3973 holds 0x1170 and LW3974 holds 1.
    void entryLimitRegisters()
    {
        KeypadEntry.maximum = 70000.9;
        KeypadEntry.minimum = -2.5;
        SyncSystemRegisters();
        QCOMPARE(LocalWord[3973], uint16_t(70000 & 0xFFFF));
        QCOMPARE(LocalWord[3974], uint16_t(1));
        QCOMPARE(LocalWord[3975], uint16_t(0xFFFE)); // -2, toward zero
        QCOMPARE(LocalWord[3976], uint16_t(0xFFFF));
        // read only: a write is replaced by the limit on the next pass
        LocalWord[3973] = 5;
        SyncSystemRegisters();
        QCOMPARE(LocalWord[3973], uint16_t(70000 & 0xFFFF));
        // Puts the entry limits back to zero so that they do not outlast this test.
        KeypadEntry = {};
    }

    // A new value must be seen on three passes in a row before it is taken as a screen request.
    // The request consists of the flag at 0x20 and the screen number at 0x21 of system_parameter.
    void plcScreenControlNeedsThreePasses()
    {
        // eight screens numbered as their places
        ScreenCount = 8;
        for (int i = 0; i < 8; ++i)
            sheet_s[i][4] = uint8_t(i);
        // A status item is 40 bytes with its address record at byte 4. The value read from the PLC
        // is thus at byte 16, and the value last taken at byte 32.
        uint8_t* s = StatusReadItems;
        s[0] = 1;
        s[4] = 1;
        rt_set_f64(s, 16, 3);
        // the first value read counts as a change
        for (int i = 0; i < 2; ++i) {
            FollowPanelControls();
            QCOMPARE(int(system_parameter[0x20]), 0);
        }
        FollowPanelControls();
        QCOMPARE(int(system_parameter[0x20]), 1);
        QCOMPARE(int(system_parameter[0x21]), 3);
        // Takes the request back by hand, so that the next compare can tell whether a new one was
        // raised.
        system_parameter[0x20] = 0;
        // 3 to 5 with a flicker back to 3 on the second pass: nothing
        rt_set_f64(s, 16, 5);
        FollowPanelControls();
        rt_set_f64(s, 16, 3);
        FollowPanelControls();
        // The return to 3 has broken the run, so counting starts again here. Two passes with 5
        // give nothing and the third raises the request.
        rt_set_f64(s, 16, 5);
        FollowPanelControls();
        FollowPanelControls();
        QCOMPARE(int(system_parameter[0x20]), 0);
        FollowPanelControls();
        QCOMPARE(int(system_parameter[0x20]), 1);
        QCOMPARE(int(system_parameter[0x21]), 5);
        // a screen number, not an index: eight screens, the last numbered 10
        for (int i = 0; i < 8; ++i)
            sheet_s[i][4] = uint8_t(i < 7 ? i : 10);
        system_parameter[0x20] = 0;
        rt_set_f64(s, 16, 10);
        for (int i = 0; i < 3; ++i)
            FollowPanelControls();
        QCOMPARE(int(system_parameter[0x20]), 1);
        QCOMPARE(int(system_parameter[0x21]), 10);
        // The request carries the screen's own number; the search turns number 10 into index 7.
        QCOMPARE(FindScreenByNumber(system_parameter[0x21]), 7);
        // a number no screen carries is taken; its request finds no screen
        system_parameter[0x20] = 0;
        rt_set_f64(s, 16, 9);
        for (int i = 0; i < 3; ++i)
            FollowPanelControls();
        // The number is recorded as taken although no screen has it, so an unchanged 9 is no
        // longer a new value.
        QCOMPARE(rt_f64(s, 32), 9.0);
        QCOMPARE(FindScreenByNumber(9), -1);
        // a value no screen number can be is taken but changes nothing
        system_parameter[0x20] = 0;
        // 300 does not fit the single byte that holds the requested screen number, so no request
        // may be raised from it.
        rt_set_f64(s, 16, 300);
        for (int i = 0; i < 3; ++i)
            FollowPanelControls();
        QCOMPARE(int(system_parameter[0x20]), 0);
        QCOMPARE(rt_f64(s, 32), 300.0);
    }

    // The first value read counts as a change whatever screen number it is.
    void plcScreenControlFirstValue_data()
    {
        // Checks the ends of the one-byte range and values between them, so no number may double
        // as a mark for "nothing read yet". With 0 as such a mark, a PLC asking for screen 0 at
        // the start would go unnoticed.
        QTest::addColumn<int>("number");
        QTest::newRow("0") << 0;
        QTest::newRow("100") << 100;
        QTest::newRow("101") << 101;
        QTest::newRow("255") << 255;
    }
    void plcScreenControlFirstValue()
    {
        QFETCH(int, number);
        ScreenCount = 2;
        sheet_s[1][4] = uint8_t(number);
        uint8_t* s = StatusReadItems;
        s[0] = 1;
        s[4] = 1;
        rt_set_f64(s, 16, number);
        // Three passes are the least that can raise a request, so a value mistaken for an old one
        // would leave the flag at 0.
        for (int i = 0; i < 3; ++i)
            FollowPanelControls();
        QCOMPARE(int(system_parameter[0x20]), 1);
        QCOMPARE(int(system_parameter[0x21]), number);
    }

    // The fourth status item sets the user level. Unlike the screen request, it takes effect on
    // the first pass that sees the new value.
    void plcUserLevelControl()
    {
        uint8_t* s = StatusReadItems + 3 * 40;
        s[0] = 1;
        UserLevel = 1;
        rt_set_f64(s, 16, 4);
        FollowPanelControls();
        QCOMPARE(UserLevel, 4);
        rt_set_f64(s, 16, 9); // outside 1..8: ignored
        FollowPanelControls();
        QCOMPARE(UserLevel, 4);
        rt_set_f64(s, 16, 0);
        FollowPanelControls();
        QCOMPARE(UserLevel, 4);
    }

    // Covers both modes of the clock write, by period and by trigger, and then the periodic read.
    // One unit of the period is ten passes.
    void clockWriteTicks()
    {
        PanelClock = { 7, 6, 5, 2, 5, 3, 2024 };
        setAddress(StatusClockArea + 64, 0, 'W', 100);
        StatusClockArea[1] = 1; // writing enabled
        rt_set_u32(StatusClockArea, 48 + 8, 0); // periodic
        rt_set_u32(StatusClockArea, 48 + 12, 2); // 20 passes
        // The nineteen passes before the period is over must write nothing; the twentieth writes
        // the year to LW100.
        for (int i = 0; i < 19; ++i)
            ClockToPlcTick();
        QCOMPARE(LocalWord[100], uint16_t(0));
        ClockToPlcTick();
        QCOMPARE(LocalWord[100], uint16_t(0x2024));
        // on the rising edge of a local trigger bit
        LocalWord[100] = 0;
        rt_set_u32(StatusClockArea, 48 + 8, 1);
        setAddress(StatusClockArea + 48 + 52, 0, 'B', 12);
        // A pass with LB12 at 0, so that the following 1 is a rising edge.
        ClockToPlcTick();
        QCOMPARE(LocalWord[100], uint16_t(0));
        LocalBit[12] = 1;
        ClockToPlcTick();
        QCOMPARE(LocalWord[100], uint16_t(0x2024));
        // Cleared so that a second write would be visible while the trigger stays at 1.
        LocalWord[100] = 0;
        ClockToPlcTick(); // still 1: no edge
        QCOMPARE(LocalWord[100], uint16_t(0));
        // reading from local words into the clock setting, every 10 passes
        LocalWord[200] = 0x2025;
        LocalWord[201] = 0x11;
        setAddress(StatusClockArea + 152, 0, 'W', 200);
        StatusClockArea[2] = 1;
        rt_set_u32(StatusClockArea, 136 + 12, 1);
        for (int i = 0; i < 10; ++i)
            ClockFromPlcTick();
        QCOMPARE(ClockSetting.year, 25);
        // The register's 0x11 is BCD and means month 11, not 17.
        QCOMPARE(ClockSetting.month, 11);
    }
    // Each row gives a command, the exact bytes of its reply, and the value LinkCommand must have
    // after the pass, 0 where nothing is to follow.
    void designerLinkReplies_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("next");
        QTest::newRow("version") << 3
                                 << QByteArray::fromHex(
                                        "00000072010203043230313530373133000000410000"
                                        "0000")
                                 << 0;
        // The length of 24 is passed explicitly because the reply ends in two zero bytes; built
        // from the plain string it would stop after 22 characters.
        QTest::newRow("version text") << 4 << QByteArray("Version:113-2019.06.11\0\0", 24) << 0;
        QTest::newRow("no password")
            << 2 << QByteArray("ZUDNOPASSWORDKiss").leftJustified(32, '\0') << 5;
        QTest::newRow("password asked")
            << 7 << QByteArray("ZUDPLEASEPASSWORD").leftJustified(32, '\0') << 2000;
        QTest::newRow("no history") << 1 << QByteArray("NOHISTORYDATA") << 0;
    }

    void designerLinkReplies()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, reply);
        QFETCH(int, next);
        // Static because the sink is set from a lambda without captures, which can reach static
        // variables but no locals. It outlives a data row, so it is cleared before use.
        static QList<QByteArray> sent;
        sent.clear();
        DesignerLinkSink = [](const uint8_t* b, int n) {
            sent.append(QByteArray(reinterpret_cast<const char*>(b), n));
            return int(RT_LINK_TAKEN);
        };
        LinkCommand = command;
        rt_designer_link_pass();
        // Taken out before the compares: a failing compare returns from the test at once and would
        // leave the sink set for those that follow.
        DesignerLinkSink = nullptr;
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0], reply);
        QCOMPARE(LinkCommand, next);
    }

    void designerLinkPanelTypeAndUploads()
    {
        PanelTypeNumber = 9;
        LinkCommand = 8;
        rt_designer_link_pass(); // no sink: the reply waits in the block
        QCOMPARE(LinkReplyLength, 24);
        QCOMPARE(int(LinkReply[0]), 9);
        QCOMPARE(
            QByteArray(reinterpret_cast<const char*>(LinkReply) + 8, 8), QByteArray("20150713"));
        QCOMPARE(int(PanelTypeSent), 1);
        RecipeUploadWanted = 1;
        rt_designer_link_pass();
        // The upload request is consumed by its answer. No recipes were set up here, so the answer
        // is the text for that case.
        QCOMPARE(int(RecipeUploadWanted), 0);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(LinkReply), LinkReplyLength),
            QByteArray("NORECIPEYDATA"));
        // a kept history: header, then the image for the upload
        takeSamplesAt({ { 2026, 5, 6, 7, 8, 9 }, { 2026, 5, 6, 7, 8, 10 } });
        QCOMPARE(rt_datalog_held(), 2u);
        LinkCommand = 1;
        rt_designer_link_pass();
        // Each record is a 20-byte stamp and one word, 22 bytes.
        const uint32_t n = 22 * 2;
        // For 44 bytes of records, (44 + 2048) / 32 is 65 in whole numbers, so the length is 65 *
        // 32 + 192 = 2272, stored most significant byte first.
        QCOMPARE(rt_u32(LinkReply, 0), qToBigEndian<uint32_t>(32 * ((n + 2048) / 32) + 192));
        QCOMPARE(int(LinkReply[7]), 2);
        QCOMPARE(int(LinkReply[9]), 255); // a local source
        QCOMPARE(int(TransferState), 10);
        // The image is filled up to a multiple of 32 before the end text: 2048 + 44 = 2092 becomes
        // 2112. The records themselves begin at byte 2048.
        const uint32_t end = (n + 2048 + 31) / 32 * 32;
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(BlockBuffer) + end, 20),
            QByteArray("HISTORYDATAFINISH123"));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(BlockBuffer) + 2048, 18),
            QByteArray("2026/05/0607:08:09"));
        // Ends the prepared upload by hand, since nothing here sends it.
        TransferState = 0;
    }
    // A data group part (type 14) as the first part of the screen.
    static uint8_t* dataGroupPart(int port, int32_t start, int count, int curveType)
    {
        // Clears the part, then sets the curve type at 272, the count at 280 and the address of
        // the values at 360. The trigger record at 652 keeps place 0, so the trigger is a panel
        // bit until a test changes it.
        uint8_t* p = Item_Attr[0].b;
        memset(p, 0, 1572);
        p[736] = 14;
        p[272] = uint8_t(curveType);
        rt_set_u32(p, 280, uint32_t(count));
        p[360] = uint8_t(port);
        p[361] = port ? 'D' : 'W';
        p[362] = 1;
        rt_set_u32(p, 368, uint32_t(start));
        p[88] = uint8_t(port);
        p[89] = 'W';
        rt_set_u32(p, 660, 20); // trigger LB20
        PartCount = 1;
        return p;
    }

    // Planning, requesting and replying are separate steps. The plan cuts the values into blocks
    // that start at multiples of the port's request length, and each block must be answered before
    // the next is asked for.
    void dataGroupReadsInPlannedBlocks()
    {
        dataGroupPart(1, 7, 25, 2); // 25 unsigned 16-bit values from 4X7
        PortSettings1[4] = 10;
        PlanDataGroupReads(0);
        static QList<QPair<int32_t, int>> asked;
        asked.clear();
        auto begin = [](int, uint8_t, uint8_t, int32_t address, int count, uint8_t) {
            asked.append({ address, count });
        };
        // A plan alone sends nothing; StartDataGroupSample is what makes the reads wanted.
        QVERIFY(!rt_datagroup_request(1, begin)); // nothing wanted yet
        StartDataGroupSample(0);
        while (rt_datagroup_request(1, begin))
            rt_datagroup_reply(1);
        // The 25 values are the words 7 to 31. Blocks of ten starting at multiples of ten begin at
        // 0 rather than 7, and the last holds just words 30 and 31.
        const QList<QPair<int32_t, int>> blocks = { { 0, 10 }, { 10, 10 }, { 20, 10 }, { 30, 2 } };
        QCOMPARE(asked, blocks);
        QCOMPARE(int(DataGroupReadWanted), 0);
        QCOMPARE(int(Item_Attr[0].b[741]), 1);
        // a block size of 0 plans blocks of one word, never an endless plan
        PortSettings1[4] = 0;
        PlanDataGroupReads(0);
        asked.clear();
        StartDataGroupSample(0);
        while (rt_datagroup_request(1, begin))
            rt_datagroup_reply(1);
        // Blocks of one word need no lead-in from an earlier multiple, so there is one request for
        // each of the 25 values.
        QCOMPARE(asked.size(), 25);
    }

    // The trigger asks for a sample and the fill carries it out for a group in local words. Each
    // value takes two words, low word first, so the three values start at LW100, LW102 and LW104.
    void dataGroupTriggerAndLocalValues()
    {
        dataGroupPart(0, 100, 3, 1); // three signed 32-bit values from LW100
        LocalWord[100] = 0xFFFF; // -1
        LocalWord[101] = 0xFFFF;
        LocalWord[102] = 5;
        LocalWord[104] = 0x1234;
        // An old sample, there to show that the first look at a trigger of 0 clears it.
        DataGroupSamples[0] = 77;
        DataGroupTrigger(); // first look with LB20 = 0: cleared, nothing read
        QCOMPARE(DataGroupSamples[0], double(0));
        // Called with no sample asked for, so the values waiting in LW100 on must not be taken
        // yet.
        FillDataGroupFromLocal();
        QCOMPARE(DataGroupSamples[0], double(0));
        LocalBit[20] = 1;
        DataGroupTrigger();
        FillDataGroupFromLocal();
        QCOMPARE(DataGroupSamples[0], double(-1));
        QCOMPARE(DataGroupSamples[1], double(5));
        QCOMPARE(DataGroupSamples[2], double(0x1234));
        // held at 1: no new sample
        LocalWord[102] = 6;
        DataGroupTrigger();
        FillDataGroupFromLocal();
        QCOMPARE(DataGroupSamples[1], double(5));
    }
    // An accepted read reply of port 1 (Modbus, big-endian words).
    static void replyOnPort1(char area, int32_t address, int count, const QByteArray& bytes,
        uint8_t station = 1, uint8_t kind = RK_READ)
    {
        PortSettings1[6] = 1;
        PortSettings1[10] = 1;
        PortSettings1[11] = 2;
        rt_port_t* pt = rt_port(1);
        // The header tells DistributeReply what the bytes are. For area '0' one count covers eight
        // coils, so address 16 with count 1 stands for bits 16 to 23.
        pt->link[PL_AREA] = uint8_t(area);
        pt->link[PL_STATION] = station;
        pt->link[PL_KIND] = kind;
        rt_set_u32(pt->link, PL_ADDRESS, uint32_t(address));
        rt_set_u16(pt->link, PL_COUNT, uint16_t(count));
        memcpy(pt->reply, bytes.constData(), size_t(bytes.size()));
        DistributeReply(1);
    }

    // With a PLC bit as its trigger, the group is driven from the reply rather than from
    // DataGroupTrigger, which must ignore the panel bit of the same number.
    void dataGroupTriggerOnAPlc()
    {
        uint8_t* p = dataGroupPart(1, 7, 25, 2);
        p[652] = 1; // trigger 0X21 on port 1 (bit 20 of the coils)
        p[653] = '0';
        p[654] = 1;
        rt_set_u32(p, 660, 20);
        LocalBit[20] = 1; // the panel's LB20 is not the trigger
        DataGroupTrigger();
        QCOMPARE(int(DataGroupReadWanted), 0);
        // 0x10 is bit 4 of the byte, and 16 + 4 = 20 is the trigger bit. The rising edge asks for
        // a sample, and the bit's value is kept at 664, byte 12 of the address record.
        replyOnPort1('0', 16, 1, QByteArray(1, 0x10)); // bits 16..23: 20 set
        QCOMPARE(int(DataGroupReadWanted), 1);
        QCOMPARE(rt_f64(p, 664), 1.0);
        PlanDataGroupReads(0);
        QVERIFY(rt_datagroup_request(1, [](int, uint8_t, uint8_t, int32_t, int, uint8_t) {}));
        // Withdraws the request by hand, so that a second one from the held trigger would be
        // noticed.
        DataGroupReadWanted = 0;
        replyOnPort1('0', 16, 1, QByteArray(1, 0x10)); // held: no new sample
        QCOMPARE(int(DataGroupReadWanted), 0);
        DataGroupSamples[0] = 9;
        // The same byte for bits 8 to 15 does not contain bit 20. It must not count as a falling
        // edge, which would clear the samples.
        replyOnPort1('0', 8, 1, QByteArray(1, 0x10)); // 8..15: not covered
        QCOMPARE(DataGroupSamples[0], double(9));
        replyOnPort1('0', 16, 1, QByteArray(1, 0)); // back to 0: samples cleared
        QCOMPARE(DataGroupSamples[0], double(0));
        QCOMPARE(rt_f64(p, 680), 0.0);
    }

    // On a port that addresses several stations, a PLC-side trigger bit or
    // control value takes the reply of its own station only: the reply of
    // another station covers the same addresses of a different PLC.
    void plcTriggersTakeTheirOwnStationsReply_data()
    {
        QTest::addColumn<int>("site");
        QTest::newRow("data log trigger") << 0;
        QTest::newRow("transmission trigger") << 1;
        QTest::newRow("clock write trigger") << 2;
        QTest::newRow("clock read trigger") << 3;
        QTest::newRow("macro timer condition") << 4;
        QTest::newRow("data group trigger") << 5;
        QTest::newRow("PLC control value") << 6;
        QTest::newRow("trend read") << 7;
    }
    // Every site goes through the same two replies, which differ only in the station. The switch
    // supplies where the site keeps its address and a function that reads what it took over.
    void plcTriggersTakeTheirOwnStationsReply()
    {
        QFETCH(int, site);
        uint8_t* a = nullptr; // the site's compiled address
        std::function<double()> taken;
        switch (site) {
        case 0:
            DataLogDefinition[6] = 1; // in use
            DataLogDefinition[3] = 1; // on its trigger bit
            a = DataLogDefinition + 32;
            taken = [] { return double(DataLogDefinition[8]); };
            break;
        case 1:
            TransmissionCount = 1;
            TransmissionRecords[0][3] = 1; // on its trigger bit
            a = TransmissionRecords[0] + 12;
            taken = [] { return double(TransmissionRecords[0][0]); };
            break;
        case 2:
        case 3:
            a = StatusClockArea + (site == 2 ? 48 : 136) + 52;
            // At this site and some others the value lands in the address record itself, at byte
            // 12.
            taken = [a] { return rt_f64(a, 12); };
            break;
        case 4:
            MacroTimerTable[0] = 1;
            MacroTimerConditions[0] = 1; // runs while the bit is 1
            a = MacroTimerConditions + 4;
            taken = [a] { return rt_f64(a, 12); };
            break;
        // The braces limit the scope of p; without them the later case labels would jump over its
        // initialisation.
        case 5: {
            uint8_t* p = dataGroupPart(1, 7, 25, 2);
            a = p + 652;
            // p is captured by value, because the pointer variable ends with this block while the
            // function is called after the switch.
            taken = [p] { return rt_f64(p, 664); };
            break;
        }
        case 6:
            StatusReadItems[0] = 1; // the screen the PLC asks for
            a = StatusReadItems + 4;
            taken = [a] { return rt_f64(a, 12); };
            break;
        default:
            CurveCount = 1;
            memset(CurveTable[0], 0, sizeof CurveTable[0]);
            CurveTable[0][2] = 1; // one channel of a trend chart
            a = CurveTable[0] + 16;
            // The channel buffer is read as a float by copying its bytes, so no alignment or type
            // of the buffer is assumed.
            taken = [] {
                float f = 0;
                memcpy(&f, CurveBuffers[0][0], sizeof f);
                return double(f);
            };
            break;
        }
        const bool word = site >= 6;
        setAddress(a, 1, word ? 'D' : '0', 20);
        // setAddress has filled in station 1, so the site's station is changed to 2 after it.
        a[2] = 2;
        PortSettings1[9] = 1; // several stations
        // bit 20 of the coils 16..23, or the register's value 1
        const QByteArray bytes = word ? QByteArray("\x00\x01", 2) : QByteArray(1, 0x10);
        const int32_t at = word ? 20 : 16;
        // The kind of request tells DistributeReply which features may use the reply, so the trend
        // channel and the control value need kinds of their own.
        const uint8_t kind = site == 7 ? RK_CURVES : word ? RK_STATUS : RK_READ;
        // Station 1 answers first with the right area, address and value. Nothing may be taken
        // until the same bytes come from station 2.
        replyOnPort1(word ? 'D' : '0', at, 1, bytes, 1, kind);
        QCOMPARE(taken(), 0.0);
        replyOnPort1(word ? 'D' : '0', at, 1, bytes, 2, kind);
        QCOMPARE(taken(), 1.0);
    }

    // The number of values is itself read from the PLC. Each reply that changes it must lead to a
    // new plan, otherwise the next sample would still ask for the old blocks.
    void dataGroupCountFromAPlcPlansAgain()
    {
        uint8_t* p = dataGroupPart(1, 7, 25, 2);
        rt_set_u32(p, 292, 1); // mode 1: the count comes from 4X51
        p[432] = 1;
        p[433] = 'D';
        p[434] = 1;
        rt_set_u32(p, 440, 50);
        p[742] = 1;
        // The 432 is the byte offset, within the part, of the count's address record filled in
        // above.
        rt_set_u32(p, 1512, 432);
        PortSettings1[4] = 10;
        PlanDataGroupReads(0);
        static QList<QPair<int32_t, int>> asked;
        auto begin = [](int, uint8_t, uint8_t, int32_t address, int count, uint8_t) {
            asked.append({ address, count });
        };
        auto sample = [&] {
            asked.clear();
            StartDataGroupSample(0);
            while (rt_datagroup_request(1, begin))
                rt_datagroup_reply(1);
        };
        sample();
        QVERIFY(asked.isEmpty()); // no count yet: nothing to read
        replyOnPort1('D', 50, 1, QByteArray("\x00\x0C", 2));
        QCOMPARE(rt_i16(p, 324), int16_t(12));
        sample();
        // Twelve values from address 7 are the words 7 to 18, so the second block needs just the
        // nine words 10 to 18.
        QCOMPARE(asked, (QList<QPair<int32_t, int>> { { 0, 10 }, { 10, 9 } }));
        replyOnPort1('D', 50, 1, QByteArray("\x00\x03", 2));
        sample();
        // Three values are the words 7 to 9, which the first block covers entirely.
        QCOMPARE(asked, (QList<QPair<int32_t, int>> { { 0, 10 } }));
        QCOMPARE(rt_i16(p, 324), int16_t(3));
    }

    // Saves LW and LB 3000 to 3899, wipes the registers as a restart would, and restores them.
    // Then it checks that neither a broken file nor a failed store damages what is there.
    void retainedRegistersSurviveARestart()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QCOMPARE(rt_storage_set_roots(dir.path().toUtf8().constData(), "."), 0);
        LocalWord[3000] = 0x1234;
        LocalWord[3899] = 0xBEEF;
        LocalWord[3900] = 7; // past the retained range
        LocalBit[3000] = 1;
        LocalBit[3899] = 1;
        SaveRetainedData();
        QFile image(dir.filePath("storage/Retained.dat"));
        QVERIFY(image.open(QIODevice::ReadOnly));
        const QByteArray bytes = image.readAll();
        QCOMPARE(bytes.size(), 2900);
        QCOMPARE(bytes.left(2), QByteArray("\x12\x34", 2)); // most significant first
        image.close();
        memset(LocalWord, 0, sizeof LocalWord);
        memset(LocalBit, 0, sizeof LocalBit);
        QCOMPARE(rt_retained_restore(), 1);
        QCOMPARE(LocalWord[3000], uint16_t(0x1234));
        QCOMPARE(LocalWord[3899], uint16_t(0xBEEF));
        QCOMPARE(LocalWord[3900], uint16_t(0));
        QCOMPARE(int(LocalBit[3000]), 1);
        QCOMPARE(int(LocalBit[3899]), 1);
        // a file that is not an image changes nothing
        QVERIFY(image.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 100 of the 2900 bytes: the size is wrong, so the restore reports -1 and must leave
        // LW3000 at 5.
        image.write(bytes.left(100));
        image.close();
        LocalWord[3000] = 5;
        QCOMPARE(rt_retained_restore(), -1);
        QCOMPARE(LocalWord[3000], uint16_t(5));
        // a store that cannot be written keeps the old image
        QVERIFY(image.open(QIODevice::WriteOnly | QIODevice::Truncate));
        image.write(bytes);
        image.close();
        // A directory with something in it takes the name of the new file, so the store cannot
        // write there and has to fail with the old image in place.
        QVERIFY(QDir(dir.path()).mkpath("storage/Retained.dat.new/x"));
        QCOMPARE(rt_retained_store(
                     reinterpret_cast<const uint8_t*>(QByteArray(2900, 0).constData()), 2900),
            -1);
        QCOMPARE(LocalWord[3000], uint16_t(5));
        QCOMPARE(rt_retained_restore(), 1);
        QCOMPARE(LocalWord[3000], uint16_t(0x1234));
        rt_storage_set_roots(nullptr, nullptr);
    }

    // Follows a group through one run: plan the reads, start the port's read, store the reply,
    // pick the ready group, prepare its data, and write back what the macro changed. The group's
    // state in MacroRunHeader goes from 1 (read wanted) to 3 (waiting) and is 5 once it has been
    // picked.
    void macroVariablesRoundTrip()
    {
        macroGroup();
        QVERIFY(rt_macro_enabled());
        LocalWord[10] = uint16_t(-5);
        LocalBit[7] = 1;
        MacroRunHeader[2] = 1; // read wanted
        PlanMacroReads();
        QCOMPARE(int(MacroRunHeader[2]), 3);
        QCOMPARE(int(MacroGroups[0][1]), 1); // the PLC word is outstanding
        // A group with a read still outstanding is not offered; -1 means that none is ready.
        QCOMPARE(NextReadyGroup(), -1);
        // the port's reply to the list's read: 4X100 = 0x0102
        static QList<int> begun;
        begun.clear();
        QVERIFY(
            StartMacroRead(1, [](int, uint8_t area, uint8_t, int32_t address, int count, uint8_t) {
                begun << area << address << count;
            }));
        QCOMPARE(begun, (QList<int> { 'D', 100, 1 }));
        rt_port_t* p = rt_port(1);
        p->link[PL_AREA] = 'D';
        rt_set_u32(p->link, PL_ADDRESS, 100);
        rt_set_u16(p->link, PL_COUNT, 1);
        p->reply[0] = 0x01;
        p->reply[1] = 0x02;
        QVERIFY(StoreMacroReply(1));
        QCOMPARE(int(MacroGroups[0][0]), 1);
        QVERIFY(!rt_macro_reads_waiting(1));
        // Besides returning the group this moves it to state 5, so calling it is not a mere query.
        QCOMPARE(NextReadyGroup(), 0);
        QCOMPARE(int(MacroRunHeader[2]), 5);
        PrepareMacroData(0);
        QCOMPARE(rt_i16(rt_macro_data(0, 0), 0), int16_t(-5));
        QCOMPARE(int(rt_macro_data(0, 1)[0]), 1);
        QCOMPARE(rt_u16(rt_macro_data(0, 2), 0), uint16_t(0x0102));
        // what a macro would do: change two values
        rt_set_u16(rt_macro_data_mut(0, 0), 0, 42);
        rt_set_u16(rt_macro_data_mut(0, 2), 0, 0x0304);
        // The queue length before the write-back, so that exactly one new entry can be checked.
        const int queued = p->wq_count;
        // Writes back by comparing with the prepared values: LW10 changes at once, the untouched
        // bit keeps its value, and the PLC word is queued for the port.
        WriteBackMacroVariables(0);
        QCOMPARE(LocalWord[10], uint16_t(42));
        QCOMPARE(int(LocalBit[7]), 1);
        QCOMPARE(p->wq_count, queued + 1);
        const uint8_t* w = p->wq[p->wq_count - 1];
        QCOMPARE(int(w[0]), int('D'));
        QCOMPARE(rt_i32(w, 4), 100);
        QCOMPARE(rt_u16(w, 20), uint16_t(0x0304));
        // unchanged on the next run: nothing written to the PLC
        MacroRunHeader[2] = 4;
        QCOMPARE(NextReadyGroup(), 0);
        PrepareMacroData(0);
        WriteBackMacroVariables(0);
        QCOMPARE(p->wq_count, queued + 1);
    }

    // The reply to the list's read of 4X100 (count 1) on port 1.
    static void answerMacroRead(uint16_t value)
    {
        static auto begin = [](int, uint8_t, uint8_t, int32_t, int, uint8_t) {};
        // A failing check here returns from this helper, not from the test that called it, though
        // the test is still recorded as failed.
        QVERIFY(StartMacroRead(1, begin));
        rt_port_t* p = rt_port(1);
        p->link[PL_AREA] = 'D';
        p->link[PL_STATION] = 1;
        rt_set_u32(p->link, PL_ADDRESS, 100);
        rt_set_u16(p->link, PL_COUNT, 1);
        p->reply[0] = uint8_t(value >> 8); // Modbus words: high byte first
        p->reply[1] = uint8_t(value);
        QVERIFY(StoreMacroReply(1));
    }

    // Reads are shared between groups by address. One reply must serve every entry that wants it,
    // and each group counts the read once, however many of its entries use it.
    void groupsSharingAReadAllComplete()
    {
        macroGroup();
        // group 1 reads 4X100 twice; group 0 reads it once
        MacroRunHeader[0] = 2;
        uint8_t* e = MacroGroups[1] + 4;
        MacroGroups[1][2] = 2;
        // Both entries are copies of the PLC word in group 0, so all three have the same port,
        // area, station and address.
        memcpy(e, MacroGroups[0] + 4 + 72, 36);
        memcpy(e + 36, MacroGroups[0] + 4 + 72, 36);
        MacroRunHeader[2] = MacroRunHeader[3] = 1;
        PlanMacroReads();
        QCOMPARE(int(MacroGroups[0][1]), 1);
        QCOMPARE(int(MacroGroups[1][1]), 1); // one read, counted once
        answerMacroRead(0x0102);
        QVERIFY(!rt_macro_reads_waiting(1));
        QCOMPARE(NextReadyGroup(), 0);
        QCOMPARE(NextReadyGroup(), 1);
        // The second of the two equal entries has the value too, so storing does not stop at the
        // first match in a group.
        QCOMPARE(rt_f64(MacroGroups[1] + 4 + 36, 12), double(0x0102));
    }

    // A refused write means that the PLC does not hold what the panel assumed. A group whose
    // values were complete but not yet run must go back to waiting and run on a fresh read.
    void rejectedWriteReadsTheGroupsAgain()
    {
        macroGroup();
        SystemBlock[0x82C] = 0;
        MacroRunHeader[2] = 1;
        PlanMacroReads();
        answerMacroRead(7);
        QCOMPARE(int(MacroGroups[0][0]), 1); // complete, not yet run
        rt_port(1)->write_rejected = 1;
        MacroRunner = [](int) { QFAIL("ran on values the refused write left stale"); };
        rt_cyclic_pass();
        MacroRunner = nullptr;
        QCOMPARE(int(rt_port(1)->write_rejected), 0);
        // Back in the waiting state instead of having run, with the port's read due again.
        QCOMPARE(int(MacroRunHeader[2]), 3);
        QVERIFY(rt_macro_reads_waiting(1));
        answerMacroRead(9);
        // Static for the same reason as other results set from a lambda without captures:
        // MacroRunner receives just the group number.
        static int ran;
        ran = 0;
        MacroRunner = [](int g) { ran = int(rt_u16(rt_macro_data(g, 2), 0)); };
        rt_cyclic_pass();
        MacroRunner = nullptr;
        // The macro ran with the second answer, 9; the 7 read before the refusal was not used.
        QCOMPARE(ran, 9);
    }

    // In twelve passes a period of three leaves time for four runs, but the limit of two stops the
    // part's counter at byte 8 after the second.
    void cyclicMacroPartRunsAtItsPeriod()
    {
        macroGroup();
        // Leaves out the PLC word, so no reply is needed for the group to become ready.
        MacroGroups[0][2] = 2; // local variables only
        uint8_t* part = Item_Attr[0].b;
        memset(part, 0, 1572);
        part[736] = 127;
        rt_set_u32(part, 20, 3); // every 3 passes
        rt_set_u32(part, 24, 2); // at most two runs
        PartCount = 1;
        SystemBlock[0x82C] = 0; // no start list
        for (int i = 0; i < 12; ++i)
            rt_cyclic_pass();
        QCOMPARE(rt_i32(part, 8), 2);
        QVERIFY(MacroStarted);
    }
    // Two tables of 40 rows and 5 columns share one byte area. Each group of four bytes holds the
    // high bytes of both tables and then the low bytes, so 12 AB 34 CD gives 0x1234 and 0xABCD.
    void retainedTablesFromTheirInterleavedBytes()
    {
        memset(RetainedArea, 0, sizeof RetainedArea);
        LoadRetainedTables();
        QCOMPARE(RetainedTables[0][39][4], uint16_t(0)); // never stored: zeros
        // word 0 of both tables: 0x1234 and 0xABCD; the last word of table 1
        const uint8_t first[4] = { 0x12, 0xAB, 0x34, 0xCD };
        memcpy(RetainedArea, first, 4);
        // A table has 200 words, so its last one is number 199 at byte 796. Table 1 owns the
        // second and fourth byte of that group; table 0's word there must stay 0.
        RetainedArea[4 * 199 + 1] = 0x56;
        RetainedArea[4 * 199 + 3] = 0x78;
        LoadRetainedTables();
        QCOMPARE(RetainedTables[0][0][0], uint16_t(0x1234));
        QCOMPARE(RetainedTables[1][0][0], uint16_t(0xABCD));
        QCOMPARE(RetainedTables[1][39][4], uint16_t(0x5678));
        QCOMPARE(RetainedTables[0][39][4], uint16_t(0));
        memset(RetainedArea, 0, sizeof RetainedArea);
    }
};

// Runs the tests with a core application, so no display is needed. The moc output is included
// after the class because it refers to the class definition in this source.
QTEST_GUILESS_MAIN(TestFeatures)
#include "tst_features.moc"
