#include "link_fixture.h"

#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_link.h>
#include <rt_linktest.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

// The curves that sample words of a PLC (a libmodbus slave on a
// pseudo-terminal): the trend chart, the X-Y curve and the data group plot
// what the PLC gave and nothing where it gave nothing. A word never read or
// refused is a gap in the curve on the frame, never a point at 0, and the
// curve goes on at the first value the PLC gives again.
namespace {

// The chart: 201 x 101 at (100, 100), the curve red on the screen's pattern
// (which holds no pure red), values 0..100 from the bottom to the top.
constexpr int k_x = 100, k_y = 100, k_w = 201, k_h = 101;
constexpr int k_address = 10; // 4X10 on, register 9
constexpr uint32_t k_red_bgr = 0x0000FF;

uint32_t red()
{
    return shownColour(0xFF0000);
}

// The row of a value in a range of 100 from `base`.
int rowOf(double v, double base = 0)
{
    return int(k_y + (k_h - 1) - (k_h - 1) * (v - base) / 100.0);
}

bool inkNear(int x, int y)
{
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i)
            if (rt_test_pixel(x + i, y + j) == red())
                return true;
    return false;
}

int inkIn(int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            n += rt_test_pixel(x, y) == red();
    return n;
}

int inkInChart()
{
    return inkIn(k_x, k_y, k_x + k_w - 1, k_y + k_h - 1);
}

} // namespace

class TestSampledSources : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_dir;
    ModbusPeer m_peer;

    // The PLC's registers of the source: one value, or an X and a Y, or a
    // block of values, each 16-bit or 32-bit (first word low).
    void hold(int at, uint32_t v, bool wide)
    {
        m_peer.map()->tab_registers[at - 1] = uint16_t(v);
        if (wide)
            m_peer.map()->tab_registers[at] = uint16_t(v >> 16);
    }

    static void link(uint8_t* r, int at, uint8_t place, char area, int32_t offset)
    {
        r[at] = place;
        r[at + 1] = uint8_t(area);
        r[at + 2] = 1;
        rt_set_u32(r, at + 8, uint32_t(offset));
    }

    // One curve record of the trend chart or the X-Y curve at part 0 of
    // screen 0, sampling its words from 4X10 every second.
    static QByteArray curveRecord(int type, int dataType)
    {
        QByteArray c(501, 0);
        c[0] = 1;
        QByteArray r(52, 0);
        r[1] = char(dataType);
        r[2] = 1; // one curve
        r[3] = 0;
        r[4] = 0;
        r[6] = char(type);
        r[8] = 1; // a second a sample
        r[16] = 1; // port 1
        r[17] = 'D';
        r[18] = 1;
        r[24] = char(k_address);
        c.replace(1, 52, r);
        return c;
    }

    bool start(int type, int dataType)
    {
        qputenv("PANELWEFT_COM1", m_peer.slaveName());
        rt_fixture_t* f = rt_fixture_new();
        uint8_t* sys = rt_fixture_system(f);
        setModbusPort(sys);
        sys[2132 + 4] = 2; // the data group reads blocks of two words
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r
            = rt_fixture_control(f, rt_fixture_add_control(f, type, k_x, k_y, k_w, k_h, 1, 3));
        const bool wide = dataType == 3;
        const double base = wide ? 65536 : 0;
        LinkFiles files;
        rt_set_u32(r, 256, k_x);
        rt_set_u32(r, 260, k_y);
        rt_set_u32(r, 264, k_w);
        rt_set_u32(r, 268, k_h);
        if (type == 113) {
            rt_set_u32(r, 276, 11); // 20 pixels a sample
            rt_set_u32(r, 280, 1);
            rt_set_u32(r, 284, 0); // the newest at the right
            rt_set_f64(r, 292, base);
            rt_set_f64(r, 300, base + 100);
            rt_set_u32(r, 388, k_red_bgr);
            r[392] = 1;
            rt_set_f64(r, 396, base + 100);
            rt_set_f64(r, 404, base);
            link(r, 316, 0, 'B', 5); // run while LB5
            files.curve = curveRecord(113, dataType);
        } else if (type == 40) {
            rt_set_u32(r, 272, 1); // a pair every ten refreshes
            rt_set_u32(r, 276, 256);
            rt_set_u32(r, 280, 1);
            rt_set_f64(r, 288, 0);
            rt_set_f64(r, 296, 100);
            rt_set_f64(r, 304, 0);
            rt_set_f64(r, 312, 100);
            rt_set_u32(r, 400, k_red_bgr);
            r[404] = 1;
            rt_set_f64(r, 408, 100);
            rt_set_f64(r, 416, 0);
            link(r, 328, 0, 'B', 5);
            files.curve = curveRecord(40, dataType);
        } else {
            r[272] = 2; // unsigned 16-bit
            rt_set_u32(r, 280, 5); // five values, 50 pixels apart
            rt_set_u32(r, 288, 1); // from the left
            rt_set_f64(r, 300, 0);
            rt_set_f64(r, 308, 100);
            rt_set_u16(r, 324, 5);
            rt_set_u32(r, 508, k_red_bgr);
            r[512] = 1;
            r[360] = 1; // 4X11..4X15 on port 1
            r[361] = 'D';
            r[362] = 1;
            rt_set_u32(r, 368, k_address + 1);
            // triggered by LB0
        }
        const bool written = rt_fixture_write(f, m_dir->path().toUtf8().constData()) == 0;
        rt_fixture_free(f);
        files.addReadBlock('D', 1, 0, 1, 1, 60); // a word of the screen beside them
        if (!written || !files.write(m_dir->path())
            || rt_test_start(m_dir->path().toUtf8().constData(),
                   qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 1)
                != 1)
            return false;
        rt_test_set_local_bit(5, 1);
        return true;
    }

    // The link has asked the PLC something n more times.
    void requests(int n, int within = 10000)
    {
        const int until = m_peer.requests + n;
        QVERIFY(pumpUntil([&] { return m_peer.requests >= until; }, within));
    }

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        QVERIFY(m_peer.start(1, 200));
    }
    void cleanup()
    {
        rt_test_stop();
        m_peer.stop();
        qunsetenv("PANELWEFT_COM1");
    }

    // The trend chart: the PLC refuses its word from the start, then gives
    // a value, refuses it again and gives another; a sample a second.
    void trendChart_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::newRow("16-bit values") << 2;
        QTest::newRow("32-bit values") << 3;
    }
    void trendChart()
    {
        QFETCH(int, dataType);
        const bool wide = dataType == 3;
        const double base = wide ? 65536 : 0;
        m_peer.held = k_address - 1; // 4X10 refused
        QVERIFY(start(113, dataType));
        pump(4000); // four samples of nothing
        QCOMPARE(inkInChart(), 0);

        m_peer.held = -1;
        hold(k_address, uint32_t(base + 50), wide);
        const int newest = k_x + k_w - 1;
        QVERIFY2(pumpUntil([&] { return inkNear(newest, rowOf(base + 50, base)); }, 5000),
            "the value the PLC gives is not drawn");
        pump(3000);
        QVERIFY(inkNear(newest - 20, rowOf(base + 50, base)));
        // the periods before it were no zeros
        QCOMPARE(inkIn(k_x, rowOf(base, base) - 2, k_x + k_w - 1, k_y + k_h - 1), 0);

        m_peer.held = k_address - 1;
        QVERIFY2(
            pumpUntil([&] { return inkIn(newest - 2, k_y, newest, k_y + k_h - 1) == 0; }, 5000),
            "a refused word is sampled");
        pump(2000);
        QCOMPARE(inkIn(newest - 2, k_y, newest, k_y + k_h - 1), 0);
        QCOMPARE(inkIn(k_x, rowOf(base, base) - 2, k_x + k_w - 1, k_y + k_h - 1), 0);

        m_peer.held = -1;
        hold(k_address, uint32_t(base + 80), wide);
        QVERIFY2(pumpUntil([&] { return inkNear(newest, rowOf(base + 80, base)); }, 5000),
            "sampling does not go on");
        QCOMPARE(inkIn(k_x, rowOf(base, base) - 2, k_x + k_w - 1, k_y + k_h - 1), 0);
    }

    // The X-Y curve: its X on 4X10 and its Y on 4X11, refused from the
    // start, then (20, 50) and (60, 50), refused again, then (80, 20): a
    // line joins the pairs the PLC gave in a row, none runs from the origin
    // nor across the refusal.
    void xyCurve()
    {
        m_peer.held = k_address - 1;
        QVERIFY(start(40, 2));
        pump(3000);
        QCOMPARE(inkInChart(), 0);
        auto at = [](int X, int Y) { return QPoint(k_x + X * (k_w - 1) / 100, rowOf(Y)); };
        m_peer.held = -1;
        hold(k_address, 20, false);
        hold(k_address + 1, 50, false);
        requests(4);
        pump(2000);
        hold(k_address, 60, false);
        const QPoint mid = at(40, 50);
        QVERIFY2(pumpUntil([&] { return inkNear(mid.x(), mid.y()); }, 5000),
            "the two pairs are not joined");
        QCOMPARE(inkIn(k_x, k_y + k_h - 20, k_x + 20, k_y + k_h - 1), 0); // nothing at the origin

        m_peer.held = k_address - 1;
        requests(6);
        pump(2000);
        m_peer.held = -1;
        hold(k_address, 80, false);
        hold(k_address + 1, 20, false);
        const QPoint last = at(80, 20);
        pump(2000);
        QVERIFY2(pumpUntil([&] { return inkNear(last.x(), last.y()); }, 5000),
            "the pair after the refusal is not drawn");
        const QPoint across = at(70, 35);
        QVERIFY2(!inkNear(across.x(), across.y()), "a line runs across the refusal");
        QCOMPARE(inkIn(k_x, k_y + k_h - 20, k_x + 20, k_y + k_h - 1), 0);
    }

    // The data group: five values from 4X11, read in blocks of two words.
    // Before its first sample it shows no curve; a sample of which the PLC
    // refuses the last block (4X14 and 4X15, whose 4X15 it does not hold)
    // shows the four values it gave, 4X14 read alone, and nothing where
    // 4X15 is; the next sample, all given, shows all.
    void dataGroup()
    {
        const int values[5] = { 30, 40, 50, 60, 70 };
        for (int j = 0; j < 5; ++j)
            hold(k_address + 1 + j, uint32_t(values[j]), false);
        m_peer.held = k_address + 4; // 4X15 refused
        QVERIFY(start(14, 2));
        requests(4);
        pump(1000);
        QCOMPARE(inkInChart(), 0);

        rt_test_set_local_bit(0, 1);
        auto x = [](int j) { return k_x + 50 * j; };
        QVERIFY2(pumpUntil([&] { return inkNear(x(2), rowOf(values[2])); }, 5000),
            "the values the PLC gave are not drawn");
        QVERIFY(inkNear(x(0), rowOf(values[0])));
        QVERIFY2(pumpUntil([&] { return inkNear(x(3), rowOf(values[3])); }, 5000),
            "the value the refused block holds is not drawn");
        pump(1000);
        QCOMPARE(inkIn(x(4) - 2, k_y, x(4), k_y + k_h - 1), 0);
        QCOMPARE(inkIn(k_x, rowOf(0) - 2, k_x + k_w - 1, k_y + k_h - 1), 0);

        m_peer.held = -1;
        rt_test_set_local_bit(0, 0);
        pump(1000);
        rt_test_set_local_bit(0, 1);
        QVERIFY2(pumpUntil([&] { return inkNear(x(4), rowOf(values[4])); }, 5000),
            "the next sample is not drawn whole");
        QVERIFY(inkNear(x(3), rowOf(values[3])));
    }
};

QTEST_GUILESS_MAIN(TestSampledSources)
#include "tst_sampledsources.moc"
