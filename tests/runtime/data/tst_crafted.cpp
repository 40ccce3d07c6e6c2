/*
 * Feeds one address at a time into the runtime code that copies between the panel's memory, its
 * records and the replies of a port. Each case has two rows, an address that must work and one
 * near the limits of int32_t. The test slot primes the memory and lets run build the record and
 * call the code. For a working address checkReached then looks for the value that must have
 * arrived; otherwise a snapshot taken before the call must still match. Records, ports and memory
 * are globals, so init resets them before each row.
 */
#include <rt_bytes.h>
#include <rt_data.h>
#include <rt_features.h>
#include <rt_globals.h>
#include <rt_link.h>
#include <rt_loader.h>
#include <rt_macro.h>
#include <rt_passes.h>
#include <rt_tasks.h>

#include <QtTest>

#include <climits>
#include <cstring>
#include <vector>

// Records whose addresses lie at the end of the 32-bit range, as a crafted
// compile folder or reply carries them: every index check holds without a
// sum that overflows, nothing is read or written outside the panel's memory,
// and an address at the very end of an area still reaches it.
class TestCrafted : public QObject
{
    Q_OBJECT

    enum Case {
        // The test table carries these as int. A new case needs a row there and a branch in both
        // run and checkReached, plus one in the switch for crafted addresses if its result lies
        // outside Memory.
        LocalWordWrite,
        LocalTextWrite,
        ClockToWords,
        ClockFromWords,
        RecipeToWords,
        RecipeFromWords,
        RecipeReply,
        MacroWriteBack,
        MacroRead,
        MacroReply,
        TransmitBitsFrom,
        TransmitBitsTo,
        TransmitWordsFrom,
        TransmitWordsTo,
        TransmitToPlc,
        TransmissionReply,
        GroupReply,
        GroupFromWords,
        PartValue,
        CurveValues,
        DataLogSample,
        AlarmConditions,
    };

    struct Memory
    {
        // Copies, not pointers: the vectors keep the contents as they were when now() was called,
        // so a later write to the areas shows up as a difference.
        std::vector<uint16_t> words, rwi;
        std::vector<uint8_t> bits;
        static Memory now()
        {
            return { { LocalWord, LocalWord + RT_LOCAL_WORDS }, { RWIWord, RWIWord + RT_RWI_WORDS },
                { LocalBit, LocalBit + RT_LOCAL_BITS } };
        }
        bool operator==(const Memory& o) const
        {
            return words == o.words && rwi == o.rwi && bits == o.bits;
        }
    };

    // Takes the place of the function that sends a read request; nothing goes out, and reply()
    // supplies the answer.
    static void noRequest(int, uint8_t, uint8_t, int32_t, int, uint8_t) { }

    // The panel's memory that every case reads from: the first and the last
    // four words and bits of the areas, and the recipe registers.
    static void prime()
    {
        const int W = RT_LOCAL_WORDS;
        for (int k = 0; k < 4; ++k) {
            // The values differ by place, so a check can tell where a word came from: 0x200 to
            // 0x203 at the start, 0x100 to 0x103 at the end. Bits 0 to 3 are not set here;
            // TransmitBitsTo relies on their being 0 after the reset when it copies them over the
            // ones at the end.
            LocalWord[k] = uint16_t(0x200 + k);
            LocalWord[W - 4 + k] = uint16_t(0x100 + k);
            LocalBit[RT_LOCAL_BITS - 4 + k] = 1;
            RWIWord[1 + k] = uint16_t(1 + k);
        }
        LocalWord[W - 6] = 0x12; /* December, for a clock read from W - 7 */
    }

    // A read reply of port 1 (Modbus RTU, big-endian words) at an address.
    static void reply(int32_t address, int count, const QByteArray& bytes)
    {
        rt_port_t* p = rt_port(1);
        // The link fields describe the read that the bytes answer, so they are filled in before a
        // handler is called. The address may differ from the one requested, which is how a crafted
        // reply is made.
        p->link[PL_AREA] = 'D';
        p->link[PL_STATION] = 1;
        rt_set_u32(p->link, PL_ADDRESS, uint32_t(address));
        rt_set_u16(p->link, PL_COUNT, uint16_t(count));
        memcpy(p->reply, bytes.constData(), size_t(bytes.size()));
    }

    static uint8_t* transmission(int type, int length)
    {
        TransmissionCount = 1;
        uint8_t* r = TransmissionRecords[0];
        // With the record zeroed, both sides start with port 0 and address 0, and a case fills in
        // only what differs. The type is 0 for bits and 1 for words, and length counts them.
        memset(r, 0, RT_TRANSMISSION_RECORD);
        r[4] = uint8_t(type);
        rt_set_u16(r, 8, uint16_t(length));
        return r;
    }

    static uint8_t* macroEntry(int variables)
    {
        MacroRunHeader[0] = 1;
        MacroRunHeader[2] = 1; /* read wanted */
        MacroGroups[0][2] = uint8_t(variables);
        // The variables start 4 bytes into the group and lie 36 bytes apart, so the value of the
        // second one is at 4 + 36 + 12.
        return MacroGroups[0] + 4;
    }

    // Sets the case up around the address and runs the check.
    static void run(Case c, int32_t at)
    {
        // The records embed addresses in one layout: the port in byte 0, with 0 for the panel's
        // own memory, the area letter in byte 1 and the address as 32 bits from byte 8. A recipe
        // record has such a block at 32 and another at 68, hence the offsets 33 and 40, 69 and 76.
        switch (c) {
        case LocalWordWrite: {
            const uint8_t v[4] = { 0x34, 0x12, 0x78, 0x56 };
            // Two words, low byte first: 0x34 0x12 becomes 0x1234 at the address and 0x78 0x56
            // becomes 0x5678 after it.
            WriteLocalValue('W', v, 300, at, 2);
            break;
        }
        case LocalTextWrite: {
            uint8_t* p = Item_Attr[0].b;
            p[736] = 16;
            p[266] = 1;
            // The text written comes from here, not from the zeros in v: four characters fill two
            // words, with 'A' in the low byte of the first.
            memcpy(p + 999, "ABCD", 4);
            const uint8_t v[4] = { 0 };
            WriteLocalValue('W', v, 0, at, 4);
            break;
        }
        case ClockToWords:
            StatusClockArea[64] = 0;
            StatusClockArea[65] = 'W';
            rt_set_u32(StatusClockArea, 72, uint32_t(at));
            PanelClock.year = 2026;
            ClockToPlcBuffer();
            break;
        case ClockFromWords:
            StatusClockArea[152] = 0;
            StatusClockArea[153] = 'W';
            rt_set_u32(StatusClockArea, 160, uint32_t(at));
            ClockFromPlcBuffer();
            break;
        case RecipeToWords:
        case RecipeFromWords:
            RecipeRecord[0] = 1;
            RecipeRecord[4] = RecipeRecord[5] = 1;
            rt_set_u16(RecipeRecord, 8, 4);
            RecipeRecord[c == RecipeToWords ? 33 : 69] = 'W';
            rt_set_u32(RecipeRecord, c == RecipeToWords ? 40 : 76, uint32_t(at));
            if (c == RecipeToWords)
                RecipeToPlc();
            else
                RecipeFromPlc();
            break;
        case RecipeReply:
            rt_set_u16(RecipeRecord, 8, 4);
            // The place in the recipe is the reply's address minus the recipe's start: 103 - 100 =
            // 3, the fourth word, RWIWord[4]. With a start of 1, INT32_MIN - 1 does not fit in 32
            // bits and could wrap to INT32_MAX.
            rt_set_u32(RecipeRecord, 76, uint32_t(at == INT32_MIN ? 1 : 100));
            reply(at, 1, QByteArray("\x00\x09", 2));
            rt_recipe_reply(1);
            break;
        case MacroWriteBack:
        case MacroRead: {
            uint8_t* e = macroEntry(1);
            e[1] = 'W';
            e[6] = 3; /* 32-bit: two words */
            rt_set_u32(e, 8, uint32_t(at));
            if (c == MacroRead) {
                PrepareMacroData(0);
            } else {
                const uint8_t raw[4] = { 1, 0, 2, 0 };
                memcpy(rt_macro_data_mut(0, 0), raw, 4);
                WriteBackMacroVariables(0);
            }
            break;
        }
        case MacroReply: {
            MacroMarkers[0] = 1;
            MacroMarkers[1] = 2;
            MacroMarkers[2] = 3;
            PortSettings1[10] = 1;
            PortSettings1[6] = 1;
            uint8_t* e = macroEntry(2);
            // Both variables read the same area of port 1. The first sits at INT32_MIN and the
            // second at the address under test: INT32_MIN + 1 is its neighbour, while INT32_MAX is
            // 4294967295 away, a distance that turns into -1 when cut to 32 bits.
            for (int v = 0; v < 2; ++v) {
                uint8_t* x = e + 36 * v;
                x[0] = 1;
                x[1] = 'D';
                x[2] = 1;
                x[6] = 2;
                rt_set_u32(x, 8, uint32_t(v ? at : INT32_MIN));
            }
            // Planning comes before the start of the read, and the reply is put in place only once
            // the read is under way.
            PlanMacroReads();
            QVERIFY(StartMacroRead(1, noRequest));
            reply(INT32_MIN, 1, QByteArray("\x00\x05", 2));
            QVERIFY(StoreMacroReply(1));
            break;
        }
        case TransmitBitsFrom:
        case TransmitBitsTo:
        case TransmitWordsFrom:
        case TransmitWordsTo: {
            const bool bits = c == TransmitBitsFrom || c == TransmitBitsTo;
            const bool from = c == TransmitBitsFrom || c == TransmitWordsFrom;
            uint8_t* r = transmission(bits ? 0 : 1, 4);
            r[49] = r[85] = bits ? 'B' : 'W';
            // One side is at the address under test and the other at 0, so the four elements go
            // from the end of the area to its start or the other way round.
            rt_set_u32(r, 56, uint32_t(from ? at : 0));
            rt_set_u32(r, 92, uint32_t(from ? 0 : at));
            RunTransmission(0);
            break;
        }
        case TransmitToPlc: {
            uint8_t* r = transmission(0, 4);
            r[49] = 'B';
            r[84] = 1;
            r[85] = 'A';
            // The four bits become separate writes in the queue of port 1, so its count tells how
            // many addresses were reached.
            rt_set_u32(r, 92, uint32_t(at));
            PortSettings1[10] = 1;
            RunTransmission(0);
            break;
        }
        case TransmissionReply: {
            uint8_t* r = transmission(1, 4);
            r[48] = 1;
            r[49] = 'D';
            rt_set_u32(r, 56, 100);
            r[85] = 'W';
            rt_set_u32(r, 92, uint32_t(at));
            rt_port(1)->trans_in_flight = 0;
            // The reply starts 3 words into a read from 100, so its four words belong at the
            // target plus 3: with W - 7 they fill W - 4 to W - 1. With INT32_MAX - 5 they would
            // start at INT32_MAX - 2 and run over the end.
            reply(103, 4, QByteArray("\x00\x01\x00\x02\x00\x03\x00\x04", 8));
            rt_transmission_reply(1);
            break;
        }
        case GroupReply:
        case GroupFromWords: {
            uint8_t* p = Item_Attr[0].b;
            p[736] = 14;
            p[272] = 1; /* 32-bit values: two words each */
            rt_set_u32(p, 280, 2);
            p[360] = c == GroupReply ? 1 : 0;
            p[361] = c == GroupReply ? 'D' : 'W';
            p[362] = 1;
            p[89] = 'W';
            /* a reply from the end of the range to a group that starts at 0 */
            rt_set_u32(p, 368, uint32_t(c == GroupReply && at == INT32_MAX ? 0 : at));
            PartCount = 1;
            PortSettings1[4] = 10;
            PlanDataGroupReads(0);
            StartDataGroupSample(0);
            // Cleared after the sample has started, so that a value found later comes from the
            // local fill or from the reply.
            DataGroupSamples[0] = 0;
            if (c == GroupFromWords) {
                FillDataGroupFromLocal();
                break;
            }
            if (rt_datagroup_request(1, noRequest)) {
                // Words 5 and 0, with the low word first, make the 32-bit value 5.
                reply(at, 2, QByteArray("\x00\x05\x00\x00", 4));
                rt_datagroup_reply(1);
            }
            break;
        }
        case PartValue: {
            uint8_t* p = Item_Attr[0].b;
            p[736] = 12;
            rt_set_u16(p, 302, 1); /* unsigned 16-bit */
            p[742] = 1;
            // Gives the offset of the address block in the part: the area is at 377, the address
            // at 384 and, after the refresh, the value as a double at 388.
            rt_set_u32(p, 1512, 376);
            p[377] = 'W';
            rt_set_u32(p, 384, uint32_t(at));
            PartCount = 1;
            RefreshLocalPartValues();
            break;
        }
        case CurveValues:
            // A refused sample must leave 0.0 behind, so the buffer has to start from zero.
            memset(CurveBuffers, 0, sizeof CurveBuffers);
            CurveCount = 1;
            CurveTable[0][0] = 1;
            CurveTable[0][1] = 0; /* 16-bit */
            CurveTable[0][2] = 1;
            CurveTable[0][17] = 'W';
            rt_set_u32(CurveTable[0], 24, uint32_t(at));
            SampleLocalCurves();
            break;
        case DataLogSample:
            DataLogDefinition[1] = 4; /* words per sample */
            DataLogDefinition[6] = 1;
            DataLogDefinition[69] = 'W';
            rt_set_u32(DataLogDefinition, 20, 10);
            rt_set_u32(DataLogDefinition, 76, uint32_t(at));
            StoreLocalSample();
            break;
        case AlarmConditions:
            AlarmAnalog[1] = 1;
            AlarmAnalog[9] = 'W';
            rt_set_u32(AlarmAnalog, 16, uint32_t(at));
            AlarmAnalog[48 + 17] = 1; /* 32-bit: two words */
            // The -1 marks a value that was not read; the crafted row expects to find it again.
            rt_set_f64(AlarmAnalog, 48, -1);
            ReadConditionAlarmValues();
            break;
        }
    }

    // What an address at the end of its area leaves behind.
    static void checkReached(Case c)
    {
        const int W = RT_LOCAL_WORDS;
        switch (c) {
        case LocalWordWrite:
            QCOMPARE(LocalWord[W - 2], uint16_t(0x1234));
            QCOMPARE(LocalWord[W - 1], uint16_t(0x5678));
            break;
        case LocalTextWrite:
            QCOMPARE(LocalWord[W - 2], uint16_t('B' << 8 | 'A'));
            QCOMPARE(LocalWord[W - 1], uint16_t('D' << 8 | 'C'));
            break;
        case ClockToWords:
            QCOMPARE(LocalWord[W - 7], uint16_t(0x2026));
            break;
        case ClockFromWords:
            QCOMPARE(int(ClockSetting.month), 12);
            break;
        case RecipeToWords:
            QCOMPARE(LocalWord[W - 1], uint16_t(4));
            break;
        case RecipeFromWords:
            QCOMPARE(RWIWord[4], uint16_t(0x103));
            break;
        case RecipeReply:
            QCOMPARE(RWIWord[4], uint16_t(9));
            break;
        case MacroWriteBack:
            QCOMPARE(LocalWord[W - 1], uint16_t(2));
            break;
        case MacroRead:
            QCOMPARE(rt_f64(MacroGroups[0] + 4, 12), double(0x01030102));
            break;
        case MacroReply:
            QCOMPARE(rt_f64(MacroGroups[0] + 4, 12), 5.0);
            break;
        case TransmitBitsFrom:
            QCOMPARE(int(LocalBit[3]), 1);
            break;
        case TransmitBitsTo:
            // The bit was 1 after prime, so a 0 proves that bit 3 was copied over it.
            QCOMPARE(int(LocalBit[RT_LOCAL_BITS - 1]), 0);
            break;
        case TransmitWordsFrom:
            QCOMPARE(LocalWord[3], uint16_t(0x103));
            break;
        case TransmitWordsTo:
            QCOMPARE(LocalWord[W - 1], uint16_t(0x203));
            break;
        case TransmitToPlc:
            QCOMPARE(rt_port(1)->wq_count, 4);
            break;
        case TransmissionReply:
            QCOMPARE(LocalWord[W - 1], uint16_t(4));
            break;
        case GroupReply:
            QCOMPARE(DataGroupSamples[0], double(5));
            break;
        case GroupFromWords: // the two last words as one 32-bit value, the first low
            // Two values of two words each start at W - 4; the first is made of 0x100 and 0x101.
            QCOMPARE(DataGroupSamples[0], double(0x01010100));
            break;
        case PartValue: // a 16-bit value: the last word is enough
            QCOMPARE(rt_f64(Item_Attr[0].b, 388), double(0x103));
            break;
        case CurveValues: {
            float v;
            memcpy(&v, CurveBuffers[0][0], sizeof v);
            QCOMPARE(v, float(0x103));
            break;
        }
        case DataLogSample:
            QCOMPARE(rt_datalog_held(), 1u);
            break;
        case AlarmConditions:
            QCOMPARE(rt_f64(AlarmAnalog, 48), double(0x01030102));
            break;
        }
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(rt_globals_alloc(), 0);
        rt_register_handlers();
    }
    void cleanupTestCase() { rt_globals_free(); }
    void init()
    {
        rt_globals_reset();
        rt_loader_reset();
        rt_features_reset();
    }

    void addressesAtTheEndsOfTheRange_data()
    {
        QTest::addColumn<int>("kase");
        QTest::addColumn<qint64>("address");
        QTest::addColumn<bool>("reaches");
        const int W = RT_LOCAL_WORDS, B = RT_LOCAL_BITS;
        struct Row
        {
            const char* name;
            Case c;
            // A case that needs n of the panel's words fits last at W - n: the clock takes seven,
            // a recipe four, a 16-bit value one. The crafted address plus n leaves int32_t, as
            // INT32_MAX - 3 + 7 does, and a check written as such a sum could wrap to a negative
            // number and let it pass.
            int32_t fits, crafted;
        };
        // fits: the last place the check lets through; crafted: a sum with
        // the address passes the end of the 32-bit range
        const Row rows[] = {
            { "local word", LocalWordWrite, W - 2, INT32_MAX },
            { "local text", LocalTextWrite, W - 2, INT32_MAX - 1 },
            { "clock to words", ClockToWords, W - 7, INT32_MAX - 3 },
            { "clock from words", ClockFromWords, W - 7, INT32_MAX - 3 },
            { "recipe to words", RecipeToWords, W - 4, INT32_MAX - 1 },
            { "recipe from words", RecipeFromWords, W - 4, INT32_MAX - 1 },
            { "recipe reply", RecipeReply, 103, INT32_MIN },
            { "macro write back", MacroWriteBack, W - 2, INT32_MAX },
            { "macro read", MacroRead, W - 2, INT32_MAX },
            { "macro reply", MacroReply, INT32_MIN + 1, INT32_MAX },
            { "transmit bits from", TransmitBitsFrom, B - 4, INT32_MAX - 1 },
            { "transmit bits to", TransmitBitsTo, B - 4, INT32_MAX - 1 },
            { "transmit words from", TransmitWordsFrom, W - 4, INT32_MAX - 1 },
            { "transmit words to", TransmitWordsTo, W - 4, INT32_MAX - 1 },
            { "transmit to a PLC", TransmitToPlc, INT32_MAX - 3, INT32_MAX - 1 },
            { "transmission reply", TransmissionReply, W - 7, INT32_MAX - 5 },
            { "group reply", GroupReply, 100, INT32_MAX },
            { "group from words", GroupFromWords, W - 4, INT32_MAX - 1 },
            { "part value", PartValue, W - 1, INT32_MAX },
            { "curve values", CurveValues, W - 1, INT32_MAX },
            { "data log sample", DataLogSample, W - 4, INT32_MAX - 1 },
            { "alarm conditions", AlarmConditions, W - 2, INT32_MAX - 1 },
        };
        for (const Row& r : rows) {
            QTest::addRow("%s, at the end", r.name) << int(r.c) << qint64(r.fits) << true;
            QTest::addRow("%s, crafted", r.name) << int(r.c) << qint64(r.crafted) << false;
        }
    }
    void addressesAtTheEndsOfTheRange()
    {
        QFETCH(int, kase);
        QFETCH(qint64, address);
        QFETCH(bool, reaches);
        const Case c = Case(kase);
        prime();
        if (reaches) {
            run(c, int32_t(address));
            checkReached(c);
            return;
        }
        const Memory before = Memory::now();
        const rt_clock_setting_t clock = ClockSetting;
        run(c, int32_t(address));
        QVERIFY(Memory::now() == before);
        // These cases leave their result outside Memory, in the clock setting, a record, a queue
        // or a sample buffer, so the comparison above would miss it.
        switch (c) {
        case ClockFromWords:
            QCOMPARE(memcmp(&clock, &ClockSetting, sizeof clock), 0);
            break;
        case MacroRead:
            QCOMPARE(rt_f64(MacroGroups[0] + 4, 12), 0.0);
            break;
        case MacroReply: // the variable that shares the read, not the crafted one
            QCOMPARE(rt_f64(MacroGroups[0] + 4, 12), 5.0);
            QCOMPARE(rt_f64(MacroGroups[0] + 40, 12), 0.0);
            break;
        case TransmitToPlc: // the writes stop at the end of the range
            // INT32_MAX - 1 and INT32_MAX are queued; the other two bits have no address left.
            QCOMPARE(rt_port(1)->wq_count, 2);
            break;
        case GroupReply:
            QCOMPARE(DataGroupSamples[0], double(0));
            break;
        case PartValue:
            QCOMPARE(rt_f64(Item_Attr[0].b, 388), 0.0);
            break;
        case CurveValues: {
            float v = 1;
            memcpy(&v, CurveBuffers[0][0], sizeof v);
            QCOMPARE(v, 0.0f);
            break;
        }
        case DataLogSample:
            QCOMPARE(rt_datalog_held(), 0u);
            break;
        case AlarmConditions:
            QCOMPARE(rt_f64(AlarmAnalog, 48), -1.0);
            break;
        default:
            break;
        }
    }
};

QTEST_GUILESS_MAIN(TestCrafted)
#include "tst_crafted.moc"
