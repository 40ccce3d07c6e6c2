// The bar chart drawn by the running panel, compared pixel by pixel with its
// two pictures: the empty bar everywhere, and the piece of the full bar that
// the value fills (between the set value and the value for a deviation bar).
#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_testapi.h>

#include "partpicture_fixture.h"
#include "parts_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kX = 100, kY = 100, kW = 80, kH = 60;
constexpr int kEmpty = 40, kFull = 41; // the two pictures' patterns
constexpr int kValueWord = 50;

// A bar on LW50 over 0..100 growing from the edge `direction` names.
bool startBar(const QTemporaryDir& dir, int direction, bool deviation, double set)
{
    rt_fixture_t* f = rt_fixture_new();
    rt_fixture_add_screen(f, 0, 800, 480, 1);
    uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 11, kX, kY, kW, kH, 2, kEmpty));
    rt_set_u32(r, 256, 0); // the bar form
    r[260] = deviation ? 1 : 0;
    rt_set_u16(r, 262, 0); // 16-bit unsigned
    rt_set_u16(r, 264, 0); // a fixed range
    rt_set_u16(r, 266, uint16_t(direction));
    rt_set_f64(r, 268, set);
    rt_set_f64(r, 276, 0);
    rt_set_f64(r, 284, 100);
    r[292 + 1] = 'W';
    r[292 + 3] = 1;
    rt_set_u32(r, 292 + 8, kValueWord);
    return startPanel(dir, f);
}

} // namespace

class TestChartBar : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { rt_test_stop(); }

    // `band` is the part of the bar taken from the full picture, in the
    // bar's own pixels; its pixels come from the full picture `shift` rows
    // further down.
    void barShowsItsFill_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("deviation");
        QTest::addColumn<double>("set");
        QTest::addColumn<int>("value");
        QTest::addColumn<QRect>("band");
        QTest::addColumn<int>("shift");
        // 80 x 60: a value of 25 fills 20 columns, 50 fills 30 rows.
        QTest::newRow("from the left") << 4 << false << 0.0 << 25 << QRect(0, 0, 20, 60) << 0;
        QTest::newRow("from the right") << 3 << false << 0.0 << 25 << QRect(60, 0, 20, 60) << 0;
        QTest::newRow("from the bottom: the top rows rise")
            << 5 << false << 0.0 << 50 << QRect(0, 30, 80, 30) << -30;
        QTest::newRow("from the top: the bottom rows fall")
            << 6 << false << 0.0 << 50 << QRect(0, 0, 80, 30) << 30;
        QTest::newRow("at the maximum: all full")
            << 5 << false << 0.0 << 100 << QRect(0, 0, 80, 60) << 0;
        QTest::newRow("beyond the maximum") << 4 << false << 0.0 << 150 << QRect(0, 0, 80, 60) << 0;
        QTest::newRow("at the minimum: all empty") << 4 << false << 0.0 << 0 << QRect() << 0;
        QTest::newRow("deviation above the set value")
            << 4 << true << 50.0 << 75 << QRect(40, 0, 20, 60) << 0;
        QTest::newRow("deviation below the set value")
            << 4 << true << 50.0 << 25 << QRect(20, 0, 20, 60) << 0;
        QTest::newRow("deviation from the right")
            << 3 << true << 50.0 << 75 << QRect(20, 0, 20, 60) << 0;
        QTest::newRow("deviation from the bottom, below")
            << 5 << true << 50.0 << 25 << QRect(0, 30, 80, 15) << 0;
        QTest::newRow("deviation from the top, above")
            << 6 << true << 50.0 << 75 << QRect(0, 30, 80, 15) << 0;
        QTest::newRow("deviation beyond the maximum")
            << 4 << true << 50.0 << 150 << QRect(40, 0, 40, 60) << 0;
        QTest::newRow("deviation at the minimum")
            << 4 << true << 50.0 << 0 << QRect(0, 0, 40, 60) << 0;
        QTest::newRow("no deviation: the value on the set value")
            << 4 << true << 50.0 << 50 << QRect() << 0;
    }
    void barShowsItsFill()
    {
        QFETCH(int, direction);
        QFETCH(bool, deviation);
        QFETCH(double, set);
        QFETCH(int, value);
        QFETCH(QRect, band);
        QFETCH(int, shift);
        QTemporaryDir dir;
        QVERIFY(startBar(dir, direction, deviation, set));
        LocalWord[kValueWord] = uint16_t(value);
        rt_test_advance(1000);
        const QString wrong = PartPicture::differences(QRect(kX, kY, kW, kH), [&](int x, int y) {
            return band.contains(x, y) ? PartPicture::patternPixel(kFull, x, y + shift)
                                       : PartPicture::patternPixel(kEmpty, x, y);
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // A value that moves back shows the empty bar again where it left.
    void barFollowsTheValue()
    {
        QTemporaryDir dir;
        QVERIFY(startBar(dir, 4, true, 50));
        LocalWord[kValueWord] = 90;
        rt_test_advance(1000);
        LocalWord[kValueWord] = 40;
        rt_test_advance(1000);
        const QRect band(32, 0, 8, 60);
        const QString wrong = PartPicture::differences(QRect(kX, kY, kW, kH), [&](int x, int y) {
            return PartPicture::patternPixel(band.contains(x, y) ? kFull : kEmpty, x, y);
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

QTEST_GUILESS_MAIN(TestChartBar)
#include "tst_chartbar.moc"
