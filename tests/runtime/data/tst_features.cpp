#include <rt_bytes.h>
#include <rt_data.h>
#include <rt_features.h>
#include <rt_globals.h>
#include <rt_link.h>
#include <rt_loader.h>
#include <rt_passes.h>

#include <QtTest>

#include <cstring>

// Local writes, the clock link, system registers, transmissions, recipes,
// alarms and the data log, called as the tasks call them.
class TestFeatures : public QObject
{
    Q_OBJECT

    static void setAddress(uint8_t* a, uint8_t place, char area, int32_t offset)
    {
        memset(a, 0, 36);
        a[0] = place;
        a[1] = uint8_t(area);
        a[2] = 1;
        rt_set_u32(a, 8, uint32_t(offset));
    }

private slots:
    void initTestCase() { QCOMPARE(rt_globals_alloc(), 0); }
    void cleanupTestCase() { rt_globals_free(); }
    void init()
    {
        rt_globals_reset();
        rt_loader_reset();
        rt_features_reset();
    }

    void localWritesStayInsideTheAreas()
    {
        const uint8_t v[4] = { 3, 0x12, 0x34, 0x56 };
        WriteLocalValue('B', v, 300, 3, 1);
        QCOMPARE(int(LocalBit[3]), 1);
        WriteLocalValue('W', v, 300, 10, 2);
        QCOMPARE(LocalWord[10], uint16_t(0x1203));
        QCOMPARE(LocalWord[11], uint16_t(0x5634));
        // the last word: one fits, two do not
        WriteLocalValue('W', v, 300, 4095, 2);
        QCOMPARE(LocalWord[4095], uint16_t(0));
        WriteLocalValue('W', v, 300, 4095, 1);
        QCOMPARE(LocalWord[4095], uint16_t(0x1203));
        WriteLocalValue('B', v, 300, 4096, 1);
        WriteLocalValue('Z', v, 300, RT_RWI_WORDS - 1, 2);
        QCOMPARE(RWIWord[RT_RWI_WORDS - 1], uint16_t(0));
        WriteLocalValue('W', v, 300, -1, 1);
    }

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

    void clockToLocalWords()
    {
        PanelClock = { 7, 6, 5, 2, 5, 3, 2024 };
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
        QCOMPARE(ClockSetting.year, 24);
        QCOMPARE(ClockSetting.month, 3);
        QCOMPARE(ClockSetting.minute, 50);
    }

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
        LocalWord[3930] = 0x4321;
        LocalWord[3931] = 0x0002;
        SyncSystemRegisters();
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
        QCOMPARE(int(LocalBit[3997]), 1);
    }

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
            uint8_t* r = TransmissionRecords[i];
            memset(r, 0, 120);
            r[4] = 1;
            rt_set_u16(r, 6, uint16_t(interval));
            rt_set_u16(r, 8, 1);
            setAddress(r + 48, 0, 'W', 10 + i);
            setAddress(r + 84, 0, 'W', 20 + i);
        }
        LocalWord[10] = 111;
        int ran = 0;
        for (int s = 1; s <= 400 && !ran; ++s) {
            TransmissionScan();
            if (LocalWord[20] == 111)
                ran = s;
        }
        QCOMPARE(ran, scans);
    }

    void triggeredBitTransmissionRunsOncePerEdge()
    {
        TransmissionCount = 1;
        uint8_t* r = TransmissionRecords[0];
        memset(r, 0, 120);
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
        LocalBit[5] = 0;
        TransmissionScan();
        LocalBit[5] = 1;
        TransmissionScan();
        QCOMPARE(int(LocalBit[20]), 1);
    }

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
        QCOMPARE(RtPorts[0].wq_count, 10);
        PortSettings1[4] = 32;
        RtPorts[0].wq_count = 0;
        rt_set_u16(r, 8, 35);
        RunTransmission(0);
        QCOMPARE(RtPorts[0].wq_count, 3); // 32, 32 and 6 words
        QCOMPARE(rt_u16(RtPorts[0].wq[2], 8), uint16_t(6));
        QCOMPARE(rt_i32(RtPorts[0].wq[2], 4), 164);
    }

    static void setupRecipes(int count, int values, int type)
    {
        memset(RecipeRecord, 0, sizeof RecipeRecord);
        RecipeRecord[0] = 1;
        RecipeRecord[2] = uint8_t(count);
        RecipeRecord[3] = uint8_t(type);
        RecipeRecord[4] = RecipeRecord[5] = 1;
        rt_set_u16(RecipeRecord, 8, uint16_t(values));
    }

    void recipesAddDeleteAndStep()
    {
        setupRecipes(3, 10, 3); // 32-bit: 20 words, values from RWI2
        for (int r = 0; r < 3; ++r) {
            rt_set_u16(RecipeRecord, 4104 + 2 * 20 * r, uint16_t(100 + r));
            RecipeRecord[104 + 20 * r] = uint8_t('a' + r);
        }
        InitRecipeRegisters();
        QCOMPARE(RWIWord[2], uint16_t(100));
        QCOMPARE(RWIWord[2981], uint16_t(3));
        RWIWord[0] = 2;
        NextRecipe();
        QCOMPARE(RWIWord[0], uint16_t(2));
        RWIWord[0] = 0;
        PreviousRecipe();
        QCOMPARE(RWIWord[0], uint16_t(0));
        QCOMPARE(DeleteRecipe(), 0);
        QCOMPARE(RWIWord[2], uint16_t(101));
        QCOMPARE(RWIWord[2981], uint16_t(2));
        QCOMPARE(int(RecipeRecord[104]), int('b'));
        RWIWord[2990] = 'z';
        RWIWord[2] = 555;
        QCOMPARE(AddRecipe(), 0);
        QCOMPARE(RWIWord[0], uint16_t(2));
        QCOMPARE(rt_u16(RecipeRecord, 4104 + 2 * 20 * 2), uint16_t(555));
        // a change of RWI0 beyond the count loads nothing
        RWIWord[0] = 7;
        RWIWord[2] = 1;
        rt_recipe_select_tick();
        QCOMPARE(RWIWord[2], uint16_t(1));
    }

    void recipeLimitsAreChecked()
    {
        setupRecipes(200, 1, 0);
        QCOMPARE(AddRecipe(), -1);
        QCOMPARE(int(RecipeRecord[2]), 200);
        setupRecipes(99, 1024, 1); // 2048 words a recipe: 50 fit in 102,400
        QCOMPARE(AddRecipe(), -1);
        setupRecipes(49, 1024, 1);
        QCOMPARE(AddRecipe(), 0);
        QCOMPARE(AddRecipe(), -1);
    }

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
        QCOMPARE(int(RecipeTransferRecord[1]), 2);
        QCOMPARE(int(RecipeRecord[1]), 1);
    }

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
        LocalWord[11] = 0x0100;
        rt_alarm_sampling_step();
        AlarmScan();
        QCOMPARE(rt_alarm_active_count(), uint16_t(1));
        QCOMPARE(rt_alarm_history_count(), uint16_t(2));
    }

    void conditionAlarmBands()
    {
        AlarmAnalog[0] = 1;
        AlarmAnalog[1] = 1;
        setAddress(AlarmAnalog + 8, 0, 'W', 100);
        uint8_t* e = AlarmAnalog + 48;
        const double limits[4] = { 10, 20, 80, 90 };
        for (int b = 0; b < 4; ++b) {
            e[16 + 64 * b] = 1;
            rt_set_f64(e, 16 + 64 * b + 4, limits[b]);
        }
        e[17] = 0;
        struct Step
        {
            int v;
            int band; // the active band afterwards, -1 none
        };
        const Step steps[] = { { 5, 0 }, { 15, 1 }, { 50, -1 }, { 85, 2 }, { 95, 3 }, { 90, 2 } };
        for (const Step& s : steps) {
            LocalWord[100] = uint16_t(s.v);
            rt_alarm_sampling_step();
            AlarmScan();
            QCOMPARE(int(rt_alarm_active_count()), s.band < 0 ? 0 : 1);
        }
    }

    void historyKeeps1024()
    {
        AlarmDigital[0] = 1;
        AlarmDigital[3] = 0;
        rt_set_u16(AlarmDigital, 4, 1);
        AlarmDigital[44] = 1;
        setAddress(AlarmDigital + 8, 0, 'B', 0);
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
        QCOMPARE(rt_datalog_capacity(), 1250u);
        // the limit is 1,310,720 / 28 = 46,811, then rounded up to fifties
        rt_set_u32(c, 20, 100000);
        InitDataLog();
        QCOMPARE(rt_datalog_capacity(), 46850u);
    }

    void dataLogSamplesLocalWordsAtItsPeriod()
    {
        uint8_t* c = DataLogDefinition;
        c[6] = 1;
        c[2] = 1;
        c[3] = 0;
        rt_set_u16(c, 12, 2); // every 2 s
        c[68] = 0;
        c[69] = 'W';
        rt_set_u32(c, 76, 30);
        rt_set_u32(c, 20, 100);
        c[5] = 1;
        rt_set_u16(c, 16, 50);
        setAddress(c + 104, 0, 'B', 40);
        InitDataLog();
        AlarmTaskStartCount = 20;
        PanelClock = { 9, 8, 7, 0, 6, 5, 2026 };
        LocalWord[30] = 0xABCD;
        UiRequest[3] = 1;
        int passes = 0;
        while (rt_datalog_held() == 0 && passes < 100) {
            DataLogTick();
            ++passes;
        }
        QCOMPARE(passes, 11); // ten 200 ms passes make 2 s
        const uint8_t* rec = rt_datalog_record(0);
        QCOMPARE(
            QByteArray(reinterpret_cast<const char*>(rec), 18), QByteArray("2026/05/0607:08:09"));
        QCOMPARE(rt_u16(rec, 20), uint16_t(0xABCD));
        for (int i = 0; i < 49 * 11; ++i)
            DataLogTick();
        QCOMPARE(rt_datalog_held(), 50u);
        QCOMPARE(int(LocalBit[40]), 1); // 50 % of 100 reached
        // the timed request leaves the other requests alone
        c[1428] = 1;
        rt_set_u32(c, 1432, 1);
        for (int m = 0; m < 63; ++m) {
            PanelClock.minute = m % 60;
            DataLogTick();
        }
        QCOMPARE(int(UiRequest[38]), 1);
        QCOMPARE(int(UiRequest[3]), 1);
    }
};

QTEST_GUILESS_MAIN(TestFeatures)
#include "tst_features.moc"
