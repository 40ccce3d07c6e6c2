// Charts compiled and run by the panel runtime: a bar and a meter follow a
// panel word that changes under them.
#include "base/uilanguage.h"
#include "controls/chart/chartitem.h"
#include "controls/chart/chartshapes.h"
#include "controls/chart/meterdial.h"
#include "controls/chart/qchartcommon.h"
#include "controls/chart/qchartdlg.h"
#include "controls/trendchart/qtrendattr.h"
#include "controls/trendrecords/trendframes.h"
#include "controls/xycurve/xytrend.h"
#include "editor/controlpreviewdialog.h"
#include "editor/zuddrawscene.h"
#include "items/itemhandle.h"
#include "shared/panelpicture_fixture.h"
#include "shared/panelrun_fixture.h"

#include <rt_globals.h>
#include <rt_testapi.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtMath>
#include <QtTest>
#include <cmath>

using namespace PanelPicture;
using namespace PanelRun;

namespace {

// The text and the number come from the same n, so both name one word: 10 gives "LW10" and "10".
// The tests then drive the control by writing LocalWord[10].
AddrInfo localWord(int n)
{
    AddrInfo a;
    a.setDefault(true);
    a.sText = QStringLiteral("LW%1").arg(n);
    a.sNumber = QString::number(n);
    return a;
}

// Reads the box row by row, left to right, both edges included, as QRect::bottom() and right() are
// the last pixels inside. Entry i is therefore the pixel at left + i % width, top + i / width, and
// ringFillsItsSpan depends on this order to get back from an index to a position.
QVector<quint32> area(const QRect& box)
{
    QVector<quint32> out;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            out.append(rt_test_pixel(x, y));
    return out;
}

// Compares entry by entry over the length of a, so b must be at least as long. The callers keep to
// this by reading both vectors with area() from the same box.
int differing(const QVector<quint32>& a, const QVector<quint32>& b)
{
    int n = 0;
    for (int i = 0; i < a.size(); ++i)
        n += a.at(i) != b.at(i) ? 1 : 0;
    return n;
}

// The pixels of the box in the picture (in panel pixels) of exactly the
// colour as the panel shows it.
int pixelsOf(const QImage& frame, const QRect& box, const QColor& colour)
{
    // The wanted colour takes the same way through panelPixels as a picture does, as an image of
    // one pixel, so that any change of the colour on that way is in both sides of the comparison.
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(colour);
    // The mask drops the top byte, the alpha, so only red, green and blue decide. The loop below
    // uses the same mask on the frame.
    const QRgb want = panelPixels(one).pixel(0, 0) & 0xFFFFFF;
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += (frame.pixel(x, y) & 0xFFFFFF) == want ? 1 : 0;
    return n;
}

} // namespace

// Each test builds a scene, compiles it into a temporary directory and starts it, then writes
// LocalWord, advances the runtime and reads pixels. A pixel must not be read right after a write:
// the picture follows only with the next rt_test_advance.
class TestChartRuntime : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test, so that the dialogs made later in the tests find the
    // English interface chosen.
    void initTestCase() { bEnglishUi = 1; }
    // Qt Test calls this after each test and each data row, also when a check failed and the test
    // returned early. The next row can therefore start a runtime of its own.
    void cleanup() { rt_test_stop(); }

    void barAndMeterFollowAWord()
    {
        auto* scene = mainScene();
        ChartCommonAttr b;
        // The bar reads LW10 and the meter LW20, so that each can be given its own value and a
        // change in one says nothing about the other.
        b.monitorAddr = localWord(10);
        b.sMonitorAddr = b.monitorAddr.sText;
        b.nDataType = 0;
        // Code 5 is the one the dialog stores for "Up", so the bar grows from its lower edge. The
        // sample points further down depend on that.
        b.nDirection = 5;
        b.dDisplayMin = 0;
        b.dDisplayMax = 100;
        b.sBarColor = QStringLiteral("255+0+0");
        b.sBackColor = QStringLiteral("255+255+255");
        // Pattern 1 is the solid fill, which lets single pixels inside the bar be tested for red.
        b.nPattern = 1;
        ChartItem* bar = ChartShapes::buildBarItem(b);
        // The sample points below are fixed panel pixels at x 150 and take the bar to reach from y
        // 100 to y 200. Moving or resizing it means working them out again.
        bar->setPos(100, 100);
        scene->addSceneItem(bar, 1);

        ChartMeterAttr m;
        m.monitorAddr = localWord(20);
        m.sMonitorAddr = m.monitorAddr.sText;
        m.nDirection = 8;
        m.dMin = 0;
        m.dMax = 100;
        m.nPointerType = 1;
        m.nDialShape = 1;
        m.sPointerColor = QStringLiteral("255+0+0");
        m.sBackColor = QStringLiteral("255+255+255");
        m.sScaleColor = QStringLiteral("0+0+0");
        // The pointer type, the pointer colour and the shape are given twice: the item is built
        // from the dial settings, and the attribute set on it afterwards carries the same values.
        // Keep the two in step when changing either.
        MeterDialSettings dial;
        dial.nPointerType = 1;
        dial.sPointerColor = m.sPointerColor;
        MeterDial::applyDialShape(dial, 1);
        ChartItem* meter = MeterDial::buildMeterItem(dial, false, 12);
        meter->setMeterAttr(m);
        meter->chartKind = ChartItem::Meter;
        ChartShapes::fitItem(meter, 200, 200);
        meter->setPos(400, 100);
        scene->addSceneItem(meter, 2);

        // Two pixels in from each side, so that the edge of the bar's box takes no part in the
        // comparison.
        const QRect barBox = bar->sceneBoundingRect().toRect().adjusted(2, 2, -2, -2);
        const QRectF dialBox = meter->sceneBoundingRect();
        // Thirty pixels in from each side leaves about 140 x 140 of the 200 x 200 dial, so that a
        // difference found there comes from the inner dial and not from its rim.
        const QRect dialInner = dialBox.toRect().adjusted(30, 30, -30, -30);

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        // Lets the runtime draw its first frame, which the readings at value 0 below depend on.
        rt_test_advance(500);
        save("bar-meter-zero");
        // Value 0: an empty bar over the white frame.
        QVERIFY(!reddish(rt_test_pixel(150, 190)));
        // Both boxes are read before the words change. They are the baseline that the later
        // readings are compared with.
        const QVector<quint32> emptyBar = area(barBox);
        const QVector<quint32> dialAtZero = area(dialInner);

        // 80 of 0 to 100 fills the bar from y 200 up to y 120, so y 125 must be red and y 110 must
        // not. 25 of 0 to 100 is a quarter of the full circle, 90 degrees on from the top.
        LocalWord[10] = 80;
        LocalWord[20] = 25;
        rt_test_advance(500);
        // The lower 80 % of the bar is filled, the top stays empty.
        QVERIFY(reddish(rt_test_pixel(150, 190)));
        QVERIFY(reddish(rt_test_pixel(150, 125)));
        QVERIFY(!reddish(rt_test_pixel(150, 110)));
        QVERIFY(differing(emptyBar, area(barBox)) > 0);
        // The pointer has turned from the top to the right.
        QVERIFY(differing(dialAtZero, area(dialInner)) > 0);
        // Looks along the horizontal line through the centre, from 20 to 59 pixels to its right.
        // Starting 20 out keeps whatever is drawn at the centre from counting, and one red pixel
        // is enough, since the width and exact edge of the pointer do not matter here.
        const QPointF centre = dialBox.center();
        bool needleRight = false;
        for (int dx = 20; dx < 60; ++dx)
            needleRight
                = needleRight || reddish(rt_test_pixel(int(centre.x()) + dx, int(centre.y())));
        QVERIFY(needleRight);

        // Going back to 0 shows that the runtime also clears a bar it has drawn, not only adds to
        // it.
        LocalWord[10] = 0;
        rt_test_advance(500);
        QVERIFY(!reddish(rt_test_pixel(150, 190)));
    }

    // A chart made with its dialog's defaults as they come (a bar, or the
    // ring form chosen and left on "Draw Ring"), on LW0 of 0 to 100: the
    // designer shows the bar's colour, and the panel shows its value, in the
    // value's colour (red) by its share of the range.
    void defaultsShowTheValue_data()
    {
        // The flag chooses between the form the dialog opens in and a click on the ring form; all
        // else stays as the dialog offers it.
        QTest::addColumn<bool>("ring");
        QTest::newRow("bar") << false;
        QTest::newRow("ring") << true;
    }
    void defaultsShowTheValue()
    {
        QFETCH(bool, ring);
        QChartDlg d(nullptr, nullptr);
        // A real click on the form button makes the dialog switch its pages the way a user would.
        if (ring)
            d.barPage()->forms.ring->click();
        d.accept->click();
        QVERIFY(d.resultItem());
        // The scene gets a clone, so the item the dialog holds as its result stays out of the
        // scene.
        ChartItem* chart = static_cast<ChartItem*>(d.resultItem()->Clone());
        QVERIFY(chart);
        // The bar becomes 60 x 160 and the ring 160 x 160. Both leave enough coloured area for the
        // shares of the range to be told apart by counting pixels.
        ItemHandle(chart).setItemWidth(ring ? 160 : 60);
        ItemHandle(chart).setItemHeight(160);
        auto* scene = mainScene();
        scene->addSceneItem(chart, 1);
        // The bounding rectangle need not begin at the item's own origin. Subtracting its corner
        // puts the visible box of a chart still at position 0, 0 at (100, 100).
        chart->setPos(QPointF(100, 100) - chart->sceneBoundingRect().topLeft());
        // Four pixels wider on each side, so that colour drawn on or just over the edge is counted
        // too.
        const QRect box = chart->sceneBoundingRect().toAlignedRect().adjusted(-4, -4, 4, 4);
        const QColor red(255, 0, 0);
        if (!ring) {
            // Only the bar is checked in the designer's picture. The limit of 500 is low against
            // the 9600 pixels of a 60 x 160 box, so it asks for a visible bar and not for an exact
            // share.
            const int shown = pixelsOf(designerPicture(scene), box, red);
            QVERIFY2(shown > 500,
                qPrintable(QStringLiteral("the designer shows %1 red pixels").arg(shown)));
        }
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        QMap<int, int> drawn;
        // One run of the panel takes all four values in turn, each with time to be drawn before
        // its red pixels are counted. The map sorts by value, so the message below lists the
        // counts in rising order.
        for (int v : { 0, 50, 85, 100 }) {
            LocalWord[0] = quint16(v);
            rt_test_advance(500);
            drawn.insert(v, pixelsOf(panelFrame(QSize(800, 480)), box, red));
            save(QStringLiteral("chart-defaults-%1-%2").arg(ring ? "ring" : "bar").arg(v));
        }
        // All counts go into one text, so that a failure at one value shows the others beside it.
        QStringList seen;
        for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
            seen << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
        const QString all = seen.join(QStringLiteral(", "));
        // The count at 100 is the measure for all the others. It must be well above zero first,
        // because a chart that draws nothing would pass every share check with 0 against 0.
        const int full = drawn.value(100);
        QVERIFY2(full > 200, qPrintable("the value's colour at 100: " + all));
        for (auto it = drawn.cbegin(); it != drawn.cend(); ++it) {
            // With 9000 red pixels at 100, the value 50 should give 4500 and 85 should give 7650,
            // each within 0.06 * 9000 + 2 = 542. The added 2 keeps the limit from being too tight
            // for small counts.
            const double want = full * it.key() / 100.0;
            QVERIFY2(qAbs(it.value() - want) <= 0.06 * full + 2, qPrintable(all));
        }
    }

    // A ring and an arc of the same settings fill alike on the panel: the
    // value's share of the span, from the start angle, the way the preview
    // turns (counter-clockwise from 3 o'clock, screen y down).
    void ringFillsItsSpan_data()
    {
        // Only the full ring flag differs between the rows; the angles and the expected pixels are
        // the same for both.
        QTest::addColumn<bool>("full");
        QTest::newRow("ring") << true;
        QTest::newRow("arc") << false;
    }
    void ringFillsItsSpan()
    {
        QFETCH(bool, full);
        auto* scene = mainScene();
        ChartDonutAttr d;
        d.monitorAddr = localWord(0);
        d.bFullRing = full;
        // The span runs counter-clockwise from -90 degrees (6 o'clock) to 0 (3 o'clock). Half the
        // range therefore fills 45 degrees of it, from -90 to -45.
        d.nStartAngle = -90;
        d.nSpanAngle = 90;
        d.nAlpha = 255;
        d.nLineType = 1;
        d.nLineWidthIndex = 0;
        d.nFillWidthIndex = 3;
        d.lineColor = QColor(0, 0, 220);
        d.dMax = 100;
        ChartItem* ring = ChartShapes::buildDonutItem(d);
        ChartShapes::fitItem(ring, 120, 120);
        ring->setPos(300, 150);
        scene->addSceneItem(ring, 1);
        const QRect box = ring->sceneBoundingRect().toRect().adjusted(-4, -4, 4, 4);
        const QPointF centre = ring->sceneBoundingRect().center();

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        rt_test_advance(500);
        // Outline and background are already in this picture, so whatever differs from it later
        // was drawn by the value.
        const QVector<quint32> empty = area(box);
        LocalWord[0] = 50;
        rt_test_advance(500);
        save(full ? "ring-half" : "arc-half");
        const QVector<quint32> half = area(box);
        // Every pixel the value drew lies between -90 and -45 degrees.
        int drawn = 0, outside = 0;
        // The start values lie outside the -180 to 180 degrees atan2 can give, so the first
        // changed pixel replaces both.
        double lowest = 360, highest = -360;
        for (int i = 0; i < half.size(); ++i) {
            if (half.at(i) == empty.at(i))
                continue;
            // Turns the index back into a position by the row order of area(): in a box 128 wide,
            // entry 130 is two pixels right and one row down from the corner.
            const int x = box.left() + i % box.width(), y = box.top() + i / box.width();
            // Adding 0.5 takes the middle of the pixel. The vertical difference is centre minus
            // pixel because y grows downwards on the screen, so a pixel straight below the centre
            // comes out at -90 degrees.
            const double a
                = qRadiansToDegrees(std::atan2(centre.y() - (y + 0.5), x + 0.5 - centre.x()));
            ++drawn;
            lowest = qMin(lowest, a);
            highest = qMax(highest, a);
            // Eight degrees are allowed beyond each end, -98 for -90 and -37 for -45, which leaves
            // room for the width of the line at its ends.
            outside += a < -98 || a > -37 ? 1 : 0;
        }
        QVERIFY2(drawn > 50, qPrintable(QString::number(drawn)));
        QVERIFY2(outside == 0,
            qPrintable(QStringLiteral("%1 of %2 pixels outside -90..-45 degrees (%3 to %4)")
                           .arg(outside)
                           .arg(drawn)
                           .arg(lowest)
                           .arg(highest)));
        // No pixel outside is not enough, as a short piece in the middle would also pass. The
        // drawn part must come near both ends, below -80 and above -55 degrees.
        QVERIFY2(lowest < -80 && highest > -55,
            qPrintable(QStringLiteral("drawn from %1 to %2 degrees").arg(lowest).arg(highest)));
    }

    // One control of each kind and form on one screen; the ring draws its
    // value arc over its picture. PW_SHOT_DIR keeps the panel's frame.
    void everyFormOnOneScreen()
    {
        auto* scene = mainScene();
        ChartCommonAttr b;
        // Bar, meter, both rings and the trend read LW10, so one write moves them all. The XY
        // chart reads from LW12.
        b.monitorAddr = localWord(10);
        b.nDirection = 4;
        b.dDisplayMax = 100;
        b.sBarColor = QStringLiteral("0+160+0");
        b.sBackColor = QStringLiteral("230+230+230");
        b.nPattern = 1;
        ChartItem* bar = ChartShapes::buildBarItem(b);
        ChartShapes::fitItem(bar, 160, 40);
        bar->setPos(20, 20);
        scene->addSceneItem(bar, 1);

        ChartMeterAttr m;
        m.monitorAddr = localWord(10);
        m.nDirection = 8;
        m.dMax = 100;
        m.nPointerType = 2;
        m.nDialShape = 3;
        m.sPointerColor = QStringLiteral("200+0+0");
        MeterDialSettings dial;
        dial.nPointerType = 2;
        dial.nMainDivisions = 5;
        dial.dMaximum = 100;
        dial.sPointerColor = m.sPointerColor;
        dial.sBackColor = QStringLiteral("255+255+220");
        MeterDial::applyDialShape(dial, 3);
        ChartItem* meter = MeterDial::buildMeterItem(dial, false, 12);
        meter->setMeterAttr(m);
        meter->chartKind = ChartItem::Meter;
        ChartShapes::fitItem(meter, 160, 160);
        meter->setPos(220, 20);
        scene->addSceneItem(meter, 2);

        ChartItem* rings[2] = {};
        // Pass 0 makes the arc at x 440 and pass 1 the full ring at x 570, added to the scene as
        // numbers 3 and 4.
        for (int full = 0; full < 2; ++full) {
            ChartDonutAttr d;
            d.monitorAddr = localWord(10);
            d.bFullRing = full;
            d.nStartAngle = 0;
            d.nSpanAngle = 270;
            d.nAlpha = 80;
            d.nLineType = 1;
            d.nLineWidthIndex = 2;
            d.nFillWidthIndex = 6;
            d.lineColor = QColor(0, 0, 220);
            d.dMax = 100;
            rings[full] = ChartShapes::buildDonutItem(d);
            ChartShapes::fitItem(rings[full], 100, 100);
            rings[full]->setPos(440 + 130 * full, 40);
            scene->addSceneItem(rings[full], 3 + full);
        }

        auto* trend = new QTrendAttr;
        trend->readAddr = localWord(10);
        // The trend is given LB5 as its trigger, which is why the test sets LocalBit[5] once the
        // panel runs.
        trend->triggerAddr.sText = QStringLiteral("LB5");
        trend->triggerAddr.sNumber = QStringLiteral("5");
        trend->axis.yMax = 100;
        trend->samplePoints = 20;
        TrendFrames::buildTrendChart(trend, 5);
        trend->setPos(20, 220);
        scene->addSceneItem(trend, 5);
        auto* xy = new XYtrend;
        xy->readAddr = localWord(12);
        TrendFrames::buildXYTrendChart(xy, 5);
        xy->setPos(400, 220);
        scene->addSceneItem(xy, 6);

        // Index 0 is the arc. Its box is the only one compared below; the other controls have to
        // compile and run beside it and appear in the saved picture.
        const QRect arcBox = rings[0]->sceneBoundingRect().toRect();
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        LocalBit[5] = 1;
        rt_test_advance(500);
        const QVector<quint32> arcAtZero = area(arcBox);
        LocalWord[10] = 60;
        // Far longer than the other steps, which gives the trend time to run with its trigger on
        // before the frame is saved.
        rt_test_advance(6000);
        QVERIFY(differing(arcAtZero, area(arcBox)) > 0);

        save("charts-panel");
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included after it.
QTEST_MAIN(TestChartRuntime)
#include "tst_chartruntime.moc"
