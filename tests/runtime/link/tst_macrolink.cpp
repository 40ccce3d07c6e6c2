#include "link_fixture.h"

#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_linktest.h>
#include <rt_macro.h>
#include <rt_testapi.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>

// Macro variable exchange through the port link: the macro tables of the
// designer's macro build, read and written against a libmodbus slave.
class TestMacroLink : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_dir;
    ModbusPeer m_peer;

    struct Variable
    {
        uint8_t place;
        char area;
        int32_t offset;
        uint8_t type; // 2 unsigned 16-bit
        uint8_t alwaysWrite;
    };

    static QByteArray group(const QList<Variable>& vars)
    {
        QByteArray g(904, 0);
        g[2] = char(vars.size());
        for (int i = 0; i < vars.size(); ++i) {
            uint8_t* e = reinterpret_cast<uint8_t*>(g.data()) + 4 + 36 * i;
            e[0] = vars[i].place;
            e[1] = uint8_t(vars[i].area);
            e[2] = 1;
            e[3] = 1;
            e[5] = vars[i].alwaysWrite;
            e[6] = vars[i].type;
            rt_set_u32(e, 8, uint32_t(vars[i].offset));
        }
        return g;
    }

    static bool writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    // One macro group run at start and then by a timer every `period`
    // passes of the cyclic task (0: at start only); screen 0 reads 4X10.
    void startRuntime(const QList<Variable>& vars, int period)
    {
        rt_fixture_t* f = rt_fixture_new();
        uint8_t* sys = rt_fixture_system(f);
        setModbusPort(sys, 1, 2, 3);
        sys[0x82C] = 1; // start list: group 0
        sys[0x82C + 24] = 0;
        if (period) {
            sys[0x528] = 1; // one timer on group 0, for ever, always
            uint8_t* t = sys + 0x528 + 4;
            t[0] = 0;
            t[1] = uint8_t(period);
            rt_set_u32(t, 8, 0xFFFFFFFFu);
        }
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        QCOMPARE(rt_fixture_write(f, m_dir->path().toUtf8().constData()), 0);
        rt_fixture_free(f);
        LinkFiles files;
        files.addReadBlock('D', 1, 0, 1, 1, 10);
        QVERIFY(files.write(m_dir->path()));
        QByteArray run(1024, 0);
        run[0] = 1;
        run[1] = char(0xFF);
        QVERIFY(writeFile(m_dir->filePath("compile/MarcoRun.dat"), run));
        QVERIFY(writeFile(m_dir->filePath("compile/MarcoVar.dat"), group(vars)));
        // the exchange works where something runs the macros
        if (!MacroRunner)
            MacroRunner = [](int) {};
        QCOMPARE(rt_test_start(m_dir->path().toUtf8().constData(),
                     qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 1),
            1);
    }

    static int s_runs;

    // A timer on group 0 (no variables) every 3 passes with `runs` runs left
    // (-1: no end) and a condition of that kind on the address; screen 0
    // reads the coils 0X1..0X8, as the compile adds a controlled PLC bit.
    void startTimer(int32_t runs, int kind, uint8_t place, char area, int32_t at)
    {
        rt_fixture_t* f = rt_fixture_new();
        uint8_t* sys = rt_fixture_system(f);
        setModbusPort(sys, 1, 2, 3);
        sys[0x528] = 1;
        uint8_t* t = sys + 0x528 + 4;
        t[1] = 3;
        rt_set_u32(t, 8, uint32_t(runs));
        uint8_t* c = sys + 0x882;
        c[0] = uint8_t(kind);
        c[4] = place;
        c[5] = uint8_t(area);
        c[6] = 1;
        c[7] = 1;
        rt_set_u32(c, 4 + 8, uint32_t(at));
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        QCOMPARE(rt_fixture_write(f, m_dir->path().toUtf8().constData()), 0);
        rt_fixture_free(f);
        LinkFiles files;
        files.addReadBlock('0', 1, 0, 1, 1, 0);
        QVERIFY(files.write(m_dir->path()));
        QByteArray run(1024, 0);
        run[0] = 1;
        run[1] = char(0xFF);
        QVERIFY(writeFile(m_dir->filePath("compile/MarcoRun.dat"), run));
        QVERIFY(writeFile(m_dir->filePath("compile/MarcoVar.dat"), group({})));
        s_runs = 0;
        MacroRunner = [](int) { ++s_runs; };
        QCOMPARE(rt_test_start(m_dir->path().toUtf8().constData(),
                     qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 1),
            1);
    }

    static int firstIndex(const std::vector<uint32_t>& seen, uint32_t request)
    {
        auto it = std::find(seen.begin(), seen.end(), request);
        return it == seen.end() ? -1 : int(it - seen.begin());
    }

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        QVERIFY(m_peer.start());
        qputenv("PANELWEFT_COM1", QByteArray(m_peer.slaveName()));
    }
    void cleanup()
    {
        rt_test_stop();
        MacroRunner = nullptr;
        m_peer.stop();
        qunsetenv("PANELWEFT_COM1");
    }

    void macroWorksOnPlcValuesAndWritesBack()
    {
        // the macro: 4X2 = 2 x 4X1, LW50 = 4X1 + 1
        MacroRunner = [](int g) {
            const uint16_t in = rt_u16(rt_macro_data(g, 0), 0);
            rt_set_u16(rt_macro_data_mut(g, 1), 0, uint16_t(2 * in));
            rt_set_u16(rt_macro_data_mut(g, 2), 0, uint16_t(in + 1));
        };
        m_peer.map()->tab_registers[0] = 21;
        startRuntime({ { 1, 'D', 1, 2, 0 }, { 1, 'D', 2, 2, 0 }, { 0, 'W', 50, 2, 0 } }, 5);
        QVERIFY(pumpUntil([this] { return m_peer.map()->tab_registers[1] == 42; }, 6000));
        QCOMPARE(rt_test_local_word(50), uint16_t(22));
        // the timer runs it again on the PLC's new value
        m_peer.map()->tab_registers[0] = 30;
        QVERIFY(pumpUntil([this] { return m_peer.map()->tab_registers[1] == 60; }, 6000));
        QVERIFY(pumpUntil([] { return rt_test_local_word(50) == 31; }, 1000));
        rt_test_port_info_t i;
        rt_test_port_info(1, &i);
        QCOMPARE(i.replies_bad, 0u);
    }

    void startMacroReadsComeBeforeTheScreen()
    {
        // 4X250 lies beyond the slave's registers: every read of it is
        // refused, so the start list never gets past its group
        startRuntime({ { 1, 'D', 250, 2, 0 } }, 0);
        QVERIFY(pumpUntil([this] { return m_peer.requests >= 6; }, 6000));
        pump(1000);
        const std::vector<uint32_t> seen = m_peer.seen();
        QVERIFY(firstIndex(seen, 3u << 16 | 249) >= 0);
        QCOMPARE(firstIndex(seen, 3u << 16 | 9), -1);
    }

    void screenReadsFollowOnceTheStartListIsDone()
    {
        m_peer.map()->tab_registers[0] = 5;
        startRuntime({ { 1, 'D', 1, 2, 0 } }, 0);
        QVERIFY(pumpUntil([this] { return firstIndex(m_peer.seen(), 3u << 16 | 9) >= 0; }, 6000));
        const std::vector<uint32_t> seen = m_peer.seen();
        QCOMPARE(firstIndex(seen, 3u << 16 | 0), 0); // the macro's read came first
    }

    // A timer with a condition runs only while its bit is 1: a bit of the
    // panel's memory, or a PLC coil read with the screen.
    void timerRunsWhileItsConditionHolds_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<char>("area");
        QTest::addColumn<int>("address");
        QTest::newRow("LB20") << 0 << 'B' << 20;
        QTest::newRow("0X6 of the PLC") << 1 << '0' << 6;
    }
    void timerRunsWhileItsConditionHolds()
    {
        QFETCH(int, place);
        QFETCH(char, area);
        QFETCH(int, address);
        startTimer(-1, 1, uint8_t(place), area, address);
        pump(4000);
        QCOMPARE(s_runs, 0);
        if (place == 0)
            rt_test_set_local_bit(address, 1);
        else
            m_peer.map()->tab_bits[address - 1] = 1;
        QVERIFY(pumpUntil([] { return s_runs >= 3; }, 6000));
        if (place == 0)
            rt_test_set_local_bit(address, 0);
        else
            m_peer.map()->tab_bits[address - 1] = 0;
        pump(1500);
        const int stopped = s_runs;
        pump(3000);
        QCOMPARE(s_runs, stopped);
    }

    // The runs left count down across stores of the system block (a store
    // used to copy the load-time table over them).
    void timerRunsLeftSurviveStores()
    {
        startTimer(3, 0, 0, 'B', 0);
        for (int i = 0; i < 20; ++i) {
            rt_test_set_local_bit(3981, 1); // store the system block
            pump(500);
        }
        QCOMPARE(s_runs, 3);
    }
};

int TestMacroLink::s_runs = 0;

QTEST_GUILESS_MAIN(TestMacroLink)
#include "tst_macrolink.moc"
