// A history trend compiled and run by the panel runtime: its frame is the
// control's picture and the panel draws the data log's samples over it.
#include "base/uilanguage.h"
#include "controls/histrend/qhistrendattr.h"
#include "controls/trendrecords/trendchecks.h"
#include "controls/trendrecords/trendframes.h"
#include "editor/zuddrawscene.h"
#include "shared/panelpicture_fixture.h"
#include "shared/panelrun_fixture.h"

#include <rt_features.h>
#include <rt_globals.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

using namespace PanelPicture;
using namespace PanelRun;

namespace {

// A green curve of the data item "temp" over 0..100.
HisTrendCurve tempCurve()
{
    HisTrendCurve c;
    c.color = QColor(0, 255, 0);
    c.dataName = QStringLiteral("temp");
    c.lineStyle = 2;
    c.displayMax = 100;
    c.displayMin = 0;
    return c;
}

// A history trend of a minute over 0..100 with these curves, at (20, 20)
// of the scene; `area` is its chart area.
void addTrend(ZudDrawScene* scene, const QVector<HisTrendCurve>& curves, QRect* area)
{
    auto* trend = new QHistrendAttr;
    trend->backColor = QColor(240, 240, 240);
    trend->bottomColor = QColor(255, 255, 255);
    trend->dataLogName = QStringLiteral("Boiler");
    trend->curveCount = int(curves.size());
    trend->curves = curves;
    trend->axis.xHour = 0;
    trend->axis.xMinute = 1;
    trend->axis.yMax = 100;
    trend->axis.xShowYAxis = trend->axis.yShowXAxis = false;
    TrendFrames::buildHisTrendChart(
        trend, trend->backColor, trend->bottomColor, trend->curves, trend->curveCount, trend->axis);
    trend->setPos(20, 20);
    scene->addSceneItem(trend, 1);
    for (QGraphicsItem* child : trend->childItems())
        if (child->data(ItemIds::NameKey).toString() == QLatin1String("mBGRect"))
            *area = child->sceneBoundingRect().toRect();
}

// Three samples of the value, ten seconds apart.
void storeSamples(quint16 value)
{
    rt_datalog_clear();
    for (int k = 0; k < 3; ++k) {
        LocalWord[200] = value;
        StoreLocalSample();
        // The panel stamps samples with the PC's clock: ten seconds apart.
        char t[9];
        std::snprintf(t, sizeof t, "10:00:%02d", 10 * k);
        std::memcpy(const_cast<uint8_t*>(rt_datalog_record(uint32_t(k))) + 10, t, 8);
    }
}

} // namespace

class TestHisTrendRuntime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }
    void cleanup() { rt_test_stop(); }

    void drawsTheDataLogSamples()
    {
        auto* scene = mainScene();
        QRect area;
        addTrend(scene, { tempCurve() }, &area);
        QVERIFY(area.width() > 50 && area.height() > 50);

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1, addBoilerDataLog));
        rt_test_advance(500);
        save("histrend-empty");
        // The editor's sample curves are not in the panel's picture.
        QCOMPARE(count(area, greenish), 0);
        // The frame is the control's picture: the chart area is white.
        const quint32 middle = rt_test_pixel(area.center().x() + 3, area.center().y() + 3);
        QVERIFY2(
            (middle & 0xff) > 230 && ((middle >> 8) & 0xff) > 230 && ((middle >> 16) & 0xff) > 230,
            qPrintable(QString::number(middle, 16)));

        storeSamples(50);
        rt_test_advance(2000);
        save("histrend-samples");
        // 50 of 0..100 is the chart area's middle row.
        const QRect band(area.left(), area.center().y() - 4, area.width(), 9);
        QVERIFY(count(band, greenish) > 20);
        QCOMPARE(
            count(QRect(area.left(), area.top(), area.width(), area.height() / 4), greenish), 0);
    }

    // The dialog takes a curve whose maximum equals its minimum; on the
    // panel it leaves the curves after it drawn.
    void emptyCurveRangeLeavesTheOthers()
    {
        QVERIFY(TrendChecks::checkMinMax(nullptr, 30, 30, 0));
        HisTrendCurve flat = tempCurve();
        flat.color = QColor(0, 0, 255);
        flat.displayMax = flat.displayMin = 30;
        auto* scene = mainScene();
        QRect area;
        addTrend(scene, { flat, tempCurve() }, &area);
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1, addBoilerDataLog));
        rt_test_advance(500);
        storeSamples(50);
        rt_test_advance(2000);
        save("histrend-after-an-empty-range");
        const QRect band(area.left(), area.center().y() - 4, area.width(), 9);
        QVERIFY(count(band, greenish) > 20);
    }
};

QTEST_MAIN(TestHisTrendRuntime)
#include "tst_histrendruntime.moc"
