// A history trend compiled and run by the panel runtime: its frame is the
// control's picture and the panel draws the data log's samples over it.
#include "base/uilanguage.h"
#include "controls/histrend/qhistrendattr.h"
#include "controls/trendrecords/trendframes.h"
#include "editor/zuddrawscene.h"
#include "project/systemparameters.h"
#include "shared/panelrun_fixture.h"

#include <rt_features.h>
#include <rt_globals.h>
#include <rt_testapi.h>

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

using namespace PanelRun;

namespace {

bool isGreen(quint32 p)
{
    return ((p >> 8) & 0xff) > 200 && ((p >> 16) & 0xff) < 60 && (p & 0xff) < 60;
}

int greenPixels(const QRect& box)
{
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += isGreen(rt_test_pixel(x, y)) ? 1 : 0;
    return n;
}

// With PW_SHOT_DIR set, the panel's frame is kept there as a picture.
void saveFrame(const char* name)
{
    const QString shots = qEnvironmentVariable("PW_SHOT_DIR");
    if (shots.isEmpty())
        return;
    QImage frame(800, 480, QImage::Format_RGB32);
    rt_test_copy(reinterpret_cast<quint32*>(frame.bits()), 800, 480);
    frame.save(shots + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

void addDataLog(SystemParameters& sys)
{
    DataLogRecord log;
    log.bEnabled = 1;
    log.sHisdatalogName = QStringLiteral("Boiler");
    log.nSampleType = 1; // on a trigger that never comes: the test stores the samples
    log.nSampleSize = 100;
    log.sampleAddr.setDefault(true);
    log.sampleAddr.sText = QStringLiteral("LW200");
    log.sampleAddr.sNumber = QStringLiteral("200");
    DataLogItem item;
    item.sAddrName = QStringLiteral("temp");
    item.nDataLen = 4;
    log.items = { item };
    sys.dataLogs = { log };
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
        auto* trend = new QHistrendAttr;
        trend->backColor = QColor(240, 240, 240);
        trend->bottomColor = QColor(255, 255, 255);
        trend->dataLogName = QStringLiteral("Boiler");
        trend->curveCount = 1;
        HisTrendCurve c;
        c.color = QColor(0, 255, 0);
        c.dataName = QStringLiteral("temp");
        c.lineStyle = 2;
        c.displayMax = 100;
        c.displayMin = 0;
        trend->curves = { c };
        trend->axis.xHour = 0;
        trend->axis.xMinute = 1;
        trend->axis.yMax = 100;
        trend->axis.xShowYAxis = trend->axis.yShowXAxis = false;
        TrendFrames::buildHisTrendChart(trend, trend->backColor, trend->bottomColor, trend->curves,
            trend->curveCount, trend->axis);
        trend->setPos(20, 20);
        scene->addSceneItem(trend, 1);
        QRect area;
        for (QGraphicsItem* child : trend->childItems())
            if (child->data(ItemIds::NameKey).toString() == QLatin1String("mBGRect"))
                area = child->sceneBoundingRect().toRect();
        QVERIFY(area.width() > 50 && area.height() > 50);

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1, addDataLog));
        rt_test_advance(500);
        saveFrame("histrend-empty");
        // The editor's sample curves are not in the panel's picture.
        QCOMPARE(greenPixels(area), 0);
        // The frame is the control's picture: the chart area is white.
        const quint32 middle = rt_test_pixel(area.center().x() + 3, area.center().y() + 3);
        QVERIFY2(
            (middle & 0xff) > 230 && ((middle >> 8) & 0xff) > 230 && ((middle >> 16) & 0xff) > 230,
            qPrintable(QString::number(middle, 16)));

        rt_datalog_clear();
        for (int k = 0; k < 3; ++k) {
            LocalWord[200] = 50;
            StoreLocalSample();
            // The panel stamps samples with the PC's clock: ten seconds apart.
            char t[9];
            std::snprintf(t, sizeof t, "10:00:%02d", 10 * k);
            std::memcpy(const_cast<uint8_t*>(rt_datalog_record(uint32_t(k))) + 10, t, 8);
        }
        rt_test_advance(2000);
        saveFrame("histrend-samples");
        // 50 of 0..100 is the chart area's middle row.
        const QRect band(area.left(), area.center().y() - 4, area.width(), 9);
        QVERIFY(greenPixels(band) > 20);
        QCOMPARE(greenPixels(QRect(area.left(), area.top(), area.width(), area.height() / 4)), 0);
    }
};

QTEST_MAIN(TestHisTrendRuntime)
#include "tst_histrendruntime.moc"
