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
};

QTEST_GUILESS_MAIN(TestMacroLink)
#include "tst_macrolink.moc"
