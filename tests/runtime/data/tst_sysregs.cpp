#include <rt_bytes.h>
#include <rt_convert.h>
#include <rt_data.h>
#include <rt_features.h>
#include <rt_globals.h>
#include <rt_link.h>
#include <rt_loader.h>
#include <rt_local.h>
#include <rt_passes.h>

#include <QtTest>

#include <cstring>

// Every system word register written as a project control writes it (a
// numeric entry or word switch on LW, through the write queue): a mirrored
// register takes what was written, whatever it is, a read-only one shows the
// panel again.
class TestSysRegs : public QObject
{
    Q_OBJECT

    // The panel setting a mirrored register stands for.
    static int64_t setting(int reg)
    {
        const int32_t clock[] = { ClockSetting.second, ClockSetting.minute, ClockSetting.hour,
            ClockSetting.day, ClockSetting.month, ClockSetting.year, ClockSetting.weekday };
        if (reg >= 3920 && reg <= 3926)
            return clock[reg - 3920];
        if (reg >= 3930 && reg <= 3945)
            return uint32_t(UserPasswords[(reg - 3930) / 2]);
        if (reg >= 3951 && reg <= 3956)
            return PortSettings1[reg <= 3954 ? reg - 3951 : reg - 3950];
        if (reg >= 3959 && reg <= 3964)
            return PortSettings2[reg <= 3962 ? reg - 3959 : reg - 3958];
        switch (reg) {
        case 3946:
            return system_parameter[3];
        case 3972:
            return system_parameter[7];
        case 4003:
            return LanguageSelect & 0xFFFF;
        default:
            return -1;
        }
    }

    // A write of a project control into the panel's memory.
    static void write(int reg, int words, uint32_t value)
    {
        uint8_t a[36] = {};
        a[0] = 0;
        a[1] = 'W';
        a[3] = uint8_t(words);
        rt_set_u32(a, 8, uint32_t(reg));
        for (int i = 0; i < 4; ++i)
            WriteValueBytes[i] = uint8_t(value >> (8 * i));
        QueuePlcWrite(a, 0, 0);
    }

    struct Row
    {
        const char* name;
        int reg, words;
        uint32_t written;
        int64_t before, after; // the setting before and after
        bool stores; // the system block is stored
    };
    // The mirrored registers: every one of them has a row here.
    static QList<Row> mirrorRows()
    {
        QList<Row> rows = {
            // passwords: taken whole, whatever each half is, and never shown
            { "LW3930 65536 over 7", 3930, 2, 65536u, 7, 65536, true },
            { "LW3930 65536 over 22136", 3930, 2, 65536u, 22136, 65536, true },
            { "LW3944 0 over 0x12345", 3944, 2, 0u, 0x12345, 0, true },
            { "LW3933 high half 0", 3933, 1, 0u, 0x10007, 7, true },
            { "LW3936 low half as shown (0)", 3936, 1, 0u, 0x50005, 0x50000, true },
            // the clock setting, a value equal to the one shown included
            { "LW3920 second 0x59", 3920, 1, 0x59u, 0, 59, false },
            { "LW3920 second as shown", 3920, 1, 0x30u, 0, 30, false },
            { "LW3921 minute", 3921, 1, 0x15u, 0, 15, false },
            { "LW3922 hour", 3922, 1, 0x23u, 0, 23, false },
            { "LW3923 day", 3923, 1, 0x01u, 0, 1, false },
            { "LW3924 month", 3924, 1, 0x12u, 0, 12, false },
            { "LW3925 year", 3925, 1, 0x2030u, 0, 30, false },
            { "LW3926 weekday", 3926, 1, 0x05u, 0, 5, false },
            // settings bytes
            { "LW3946", 3946, 1, 7u, 4, 7, false },
            { "LW3972", 3972, 1, 0u, 1, 0, false },
            { "LW3951 port 1 parity", 3951, 1, 2u, 0, 2, true },
            { "LW3952 port 1 baud as shown", 3952, 1, 0u, 0, 0, true },
            { "LW3953 port 1 stop bits", 3953, 1, 0u, 1, 0, true },
            { "LW3954 port 1 data bits as shown", 3954, 1, 0u, 0, 0, true },
            { "LW3955 port 1 limit", 3955, 1, 20u, 0, 20, true },
            { "LW3956 port 1 station", 3956, 1, 9u, 0, 9, true },
            { "LW3959 port 2 parity", 3959, 1, 2u, 0, 2, true },
            { "LW3960 port 2 baud", 3960, 1, 5u, 0, 5, true },
            { "LW3961 port 2 stop bits", 3961, 1, 1u, 0, 1, true },
            { "LW3962 port 2 data bits", 3962, 1, 1u, 0, 1, true },
            { "LW3963 port 2 limit", 3963, 1, 16u, 0, 16, true },
            { "LW3964 port 2 station as shown", 3964, 1, 3u, 3, 3, true },
            // the language: one the project has; another is refused
            { "LW4003 second language", 4003, 1, 1u, 0, 1, true },
            { "LW4003 past the last", 4003, 1, 2u, 0, 0, false },
        };
        // every password half, written 0 over a password of 0x00010001
        for (int reg = 3930; reg <= 3945; ++reg)
            rows.append({ "", reg, 1, 0u, 0x10001, reg % 2 ? 1 : 0x10000, true });
        return rows;
    }
    // Registers a project may not change.
    static QList<int> readOnly()
    {
        return { 3919, 3927, 3928, 3929, 3947, 3957, 3958, 3965, 3966, 3967, 3968, 3969, 3970, 3973,
            3974, 3975, 3976, 3990, 3991, 3992, 4005, 4006, 4007, 4009 };
    }

private slots:
    void initTestCase() { QCOMPARE(rt_globals_alloc(), 0); }
    void cleanupTestCase() { rt_globals_free(); }
    void init()
    {
        rt_globals_reset();
        rt_loader_reset();
        rt_features_reset();
        PanelClock = { 30, 15, 10, 4, 17, 12, 2026 };
        LanguageSelect = 2u << 16;
        system_parameter[3] = 4;
        system_parameter[7] = 1;
        system_parameter[4] = 9;
        PortSettings1[2] = 1;
        PortSettings2[6] = 3;
        KeypadEntry.maximum = 70000;
        KeypadEntry.minimum = -5;
    }
    void cleanup() { KeypadEntry = {}; }

    void writtenRegisters_data()
    {
        QTest::addColumn<int>("reg");
        QTest::addColumn<int>("words");
        QTest::addColumn<quint32>("written");
        QTest::addColumn<qint64>("before"); // -1 read-only
        QTest::addColumn<qint64>("after"); // -1 read-only
        QTest::addColumn<bool>("stores");
        for (const Row& r : mirrorRows()) {
            const QByteArray name = *r.name
                ? QByteArray(r.name)
                : QByteArray("LW") + QByteArray::number(r.reg) + " half 0 of 0x10001";
            QTest::newRow(name.constData())
                << r.reg << r.words << r.written << qint64(r.before) << qint64(r.after) << r.stores;
        }
        for (int reg : readOnly())
            QTest::addRow("LW%d read only", reg) << reg << 1 << 0x7777u << -1ll << -1ll << false;
    }
    void writtenRegisters()
    {
        QFETCH(int, reg);
        QFETCH(int, words);
        QFETCH(quint32, written);
        QFETCH(qint64, before);
        QFETCH(qint64, after);
        QFETCH(bool, stores);
        if (reg >= 3930 && reg <= 3945)
            UserPasswords[(reg - 3930) / 2] = int32_t(before);
        SyncSystemRegisters();
        QCOMPARE(setting(reg), before);
        const uint16_t shown = LocalWord[reg];
        memset(SystemBlock, 0xEE, 100);
        write(reg, words, written);
        SyncSystemRegisters();
        QCOMPARE(setting(reg), after);
        QCOMPARE(memcmp(SystemBlock, system_parameter, 100) == 0, stores);
        if (reg >= 3928 && reg <= 3945)
            QCOMPARE(LocalWord[reg], uint16_t(0)); // never readable
        else if (after < 0)
            QCOMPARE(LocalWord[reg], shown);
        if (stores && reg >= 3930 && reg <= 3945)
            QCOMPARE(rt_u32(system_parameter, 0x44 + 4 * ((reg - 3930) / 2)), uint32_t(after));
        // a later pass without a write changes nothing
        SyncSystemRegisters();
        QCOMPARE(setting(reg), after);
    }

    // The bit registers written as a bit switch writes them: a request is
    // served and cleared, a read-only bit shows the panel again, a setting
    // keeps what was written.
    void writtenBits_data()
    {
        QTest::addColumn<int>("bit");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("after");
        QTest::newRow("LB3970 touch sound, read only") << 3970 << 0 << 1;
        QTest::newRow("LB3972 alarm sound, read only") << 3972 << 0 << 1;
        QTest::newRow("LB3993 link state 5, read only") << 3993 << 1 << 0;
        QTest::newRow("LB3994 link state 6, read only") << 3994 << 1 << 0;
        QTest::newRow("LB4001, read only") << 4001 << 0 << 1;
        for (int bit : { 3981, 3982, 3984, 3990, 3991, 3992 })
            QTest::addRow("LB%d request", bit) << bit << 1 << 0;
        for (int bit : { 3983, 3986, 3987 })
            QTest::addRow("LB%d setting", bit) << bit << 1 << 1;
    }
    void writtenBits()
    {
        QFETCH(int, bit);
        QFETCH(int, written);
        QFETCH(int, after);
        system_parameter[8] = 1;
        system_parameter[7] = 1;
        system_parameter[0x1A] = 1;
        SystemRequestScan();
        memset(SystemBlock, 0xEE, 100);
        uint8_t a[36] = {};
        a[1] = 'B';
        a[3] = 1;
        rt_set_u32(a, 8, uint32_t(bit));
        WriteValueBytes[0] = uint8_t(written);
        QueuePlcWrite(a, 0, 0);
        QCOMPARE(int(LocalBit[bit]), written);
        SystemRequestScan();
        QCOMPARE(int(LocalBit[bit]), after);
        // the block requests store it
        QCOMPARE(memcmp(SystemBlock, system_parameter, 100) == 0, bit == 3981 || bit == 3982);
    }

    // The walk above has a row for every register the panel keeps in the
    // system range: a register shown or taken without a row fails here.
    void everyRegisterHasARow()
    {
        QSet<int> rows;
        for (const Row& r : mirrorRows())
            rows << r.reg;
        for (int reg : readOnly())
            rows << reg;
        for (int reg = 3919; reg <= 4009; ++reg)
            LocalWord[reg] = 0x5A5A;
        SyncSystemRegisters();
        for (int reg = 3919; reg <= 4009; ++reg) {
            // the link's counters and the touch task's register
            if (reg == 3994 || reg == 3995 || reg == 4001)
                continue;
            const bool kept = LocalWord[reg] != 0x5A5A || setting(reg) >= 0;
            QVERIFY2(kept == rows.contains(reg), qPrintable(QString::number(reg)));
        }
    }
};

QTEST_GUILESS_MAIN(TestSysRegs)
#include "tst_sysregs.moc"
