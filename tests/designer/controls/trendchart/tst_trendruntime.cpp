// A trend chart and an X-Y curve compiled and run by the panel runtime: the
// trend draws a panel word sampled over the virtual clock.
#include "base/uilanguage.h"
#include "controls/trendchart/qtrendattr.h"
#include "controls/trendrecords/trendframes.h"
#include "controls/xycurve/xytrend.h"
#include "editor/zuddrawscene.h"
#include "shared/panelpicture_fixture.h"
#include "shared/panelrun_fixture.h"

#include <rt_globals.h>
#include <rt_loader.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

using namespace PanelPicture;
using namespace PanelRun;

namespace {

AddrInfo local(const char* text, bool isWord)
{
    AddrInfo a;
    a.setDefault(isWord);
    a.sText = QString::fromLatin1(text);
    a.sNumber = a.sText.mid(2);
    return a;
}

void setUp(TrendPlotItem* t, const char* read)
{
    t->channelCount = 1;
    t->dataType = 2; // 16-bit unsigned
    t->triggerAddr = local("LB5", false);
    t->readAddr = local(read, true);
    t->clearAddr = local("LB6", false);
    t->sampleTime = 1;
    t->samplePoints = 10;
    t->pens = { TrendPen { QColor(255, 0, 0), 1, 100.0, 0.0 } }; // solid
    t->axis.xMin = 0;
    t->axis.xMax = 100;
    t->axis.yMin = 0;
    t->axis.yMax = 100;
    t->axis.xShowYAxis = t->axis.yShowXAxis = false;
    t->bottomColor = QColor(255, 255, 255);
}

} // namespace

class TestTrendRuntime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }
    void cleanup() { rt_test_stop(); }

    void trendDrawsASampledWord()
    {
        auto* scene = mainScene();
        auto* trend = new QTrendAttr;
        setUp(trend, "LW50");
        TrendFrames::buildTrendChart(trend, 1);
        trend->setPos(20, 20);
        scene->addSceneItem(trend, 1);
        auto* xy = new XYtrend;
        setUp(xy, "LW60");
        TrendFrames::buildXYTrendChart(xy, 1);
        xy->setPos(380, 20);
        scene->addSceneItem(xy, 2);

        // The panel's plot: 310 x 190 from (80, 40); value 80 of 0..100
        // lies 38 pixels below its top.
        const QRect upper(82, 40 + 28, 300, 20);
        const QRect lower(82, 40 + 120, 300, 60);

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        QCOMPARE(int(CurveCount), 2);
        QCOMPARE(int(CurveTable[0][6]) + int(CurveTable[1][6]), 113 + 40);
        rt_test_advance(500);
        // The sample curves of the editor are not in the panel's picture.
        QCOMPARE(count(upper, reddish) + count(lower, reddish), 0);

        LocalBit[5] = 1;
        LocalWord[50] = 80;
        // Long enough for every one of the ten points to hold the new value.
        rt_test_advance(15000);
        save("trend-sampled");
        QVERIFY(count(upper, reddish) > 10);
        QCOMPARE(count(lower, reddish), 0);
    }

    // The X-Y curve takes each new (X, Y) pair of its words as a point and
    // joins it to the ones before.
    void xyCurvePlotsSampledPairs()
    {
        auto* scene = mainScene();
        auto* xy = new XYtrend;
        setUp(xy, "LW60");
        TrendFrames::buildXYTrendChart(xy, 1);
        xy->setPos(20, 20);
        scene->addSceneItem(xy, 1);

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        QCOMPARE(int(CurveCount), 1);
        LocalBit[5] = 1;
        LocalWord[60] = 20; // X
        LocalWord[61] = 50; // Y
        rt_test_advance(3000);
        LocalWord[60] = 80;
        rt_test_advance(3000);
        save("xy-sampled");
        // Y 50 of 0..100 is the plot's middle row (plot 190 high from 40);
        // X runs from 20 % to 80 % of its 310 pixels from 80.
        const QRect line(80 + 80, 40 + 90, 140, 10);
        QVERIFY(count(line, reddish) > 100);
        QCOMPARE(count(QRect(82, 42, 300, 60), reddish), 0);
    }
};

QTEST_MAIN(TestTrendRuntime)
#include "tst_trendruntime.moc"
