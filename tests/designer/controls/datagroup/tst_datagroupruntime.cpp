// A data group compiled and run by the panel runtime: when its trigger bit
// rises, the panel reads its block of words and draws them as its curve.
#include "base/uilanguage.h"
#include "controls/datagroup/datagroupitem.h"
#include "controls/trendrecords/datatypecodes.h"
#include "editor/zuddrawscene.h"
#include "shared/panelpicture_fixture.h"
#include "shared/panelrun_fixture.h"

#include <rt_globals.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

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

// A data group of ten values of the type from LW100 over lo..hi, read when
// LB5 rises, at (20, 20); its plot area's x, y, width and height.
QVector<quint32> addGroup(ZudDrawScene* scene, int type, double lo, double hi)
{
    auto* group = new QTrendDataGroupAttr;
    group->nDataType = type;
    group->triggerAddr = local("LB5", false);
    group->readAddr = local("LW100", true);
    group->nSampleCount = 10;
    group->nSampleMode = 0;
    group->bottomColor = QColor(255, 255, 255);
    group->axisSettings.yMin = lo;
    group->axisSettings.yMax = hi;
    group->axisSettings.xShowYAxis = group->axisSettings.yShowXAxis = false;
    group->buildDataGroupChart(1);
    group->setPos(20, 20);
    scene->addSceneItem(group, 1);
    return QTrendDataGroupAttr::plotArea(group->sceneBoundingRect());
}

// The words, first word low, in which the panel's memory holds `v` of the type.
QVector<quint16> wordsOf(TrendDataType type, double v)
{
    auto bcd = [](qint64 n) {
        quint32 b = 0;
        for (int shift = 0; n > 0; shift += 4, n /= 10)
            b |= quint32(n % 10) << shift;
        return b;
    };
    quint32 u = 0;
    switch (type) {
    case TrendDataType::S16:
        return { quint16(qint16(v)) };
    case TrendDataType::U16:
        return { quint16(v) };
    case TrendDataType::Bcd16:
        return { quint16(bcd(qint64(v))) };
    case TrendDataType::S32:
        u = quint32(qint32(v));
        break;
    case TrendDataType::U32:
        u = quint32(v);
        break;
    case TrendDataType::Bcd32:
        u = bcd(qint64(v));
        break;
    case TrendDataType::Float32: {
        const float f = float(v);
        std::memcpy(&u, &f, 4);
        break;
    }
    }
    return { quint16(u), quint16(u >> 16) };
}

} // namespace

class TestDataGroupRuntime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }
    void cleanup() { rt_test_stop(); }

    void plotsTheSampledWords()
    {
        auto* scene = mainScene();
        const QVector<quint32> plot = addGroup(scene, 2, 0, 90); // 16-bit unsigned
        const int x = int(plot.at(0)), y = int(plot.at(1)), w = int(plot.at(2)),
                  h = int(plot.at(3));
        // Values 0, 10 .. 90 of 0..90: one rising line from the bottom left
        // to the top right of the plot.
        const QRect bottomLeft(x, y + h - 8, 10, 8);
        const QRect topRight(x + w - 12, y, 12, 8);
        const QRect topLeft(x + 2, y + 2, w / 3, h / 3);

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        for (int k = 0; k < 10; ++k) {
            LocalWord[100 + k] = quint16(10 * k);
        }
        rt_test_advance(500);
        // The editor's sample curves are not in the panel's picture.
        // Before the trigger the values are zeros along the bottom.
        QCOMPARE(count(QRect(x, y, w, h - 4), reddish), 0);

        LocalBit[5] = 1;
        rt_test_advance(1000);
        save("datagroup-sampled");
        QVERIFY(count(bottomLeft, reddish) > 0);
        QVERIFY(count(topRight, reddish) > 0);
        QCOMPARE(count(topLeft, reddish), 0);
        QVERIFY(count(QRect(x, y, w, h), reddish) > w / 2);
    }

    // The values of every data type, across a range that reaches past what
    // a signed 16-bit word holds (or below a whole unit): one rising line.
    void everyDataTypeRisesToItsMaximum_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        const QMap<TrendDataType, QPair<double, double>> ranges {
            { TrendDataType::S16, { -30000, 30000 } },
            { TrendDataType::S32, { -300000, 600000 } },
            { TrendDataType::U16, { 0, 63000 } },
            { TrendDataType::U32, { 0, 4000000000.0 } },
            { TrendDataType::Bcd16, { 0, 9000 } },
            { TrendDataType::Bcd32, { 0, 90000000 } },
            { TrendDataType::Float32, { 0, 0.9 } },
        };
        TrendDataType type;
        for (int code = 0; DataTypeCodes::trendFromCode(code, type); ++code) {
            QVERIFY2(ranges.contains(type), "a data type without a range here");
            QTest::newRow(qPrintable(QString::number(code)))
                << code << ranges.value(type).first << ranges.value(type).second;
        }
    }
    void everyDataTypeRisesToItsMaximum()
    {
        QFETCH(int, type);
        QFETCH(double, lo);
        QFETCH(double, hi);
        auto* scene = mainScene();
        const QVector<quint32> plot = addGroup(scene, type, lo, hi);
        const int x = int(plot.at(0)), y = int(plot.at(1)), w = int(plot.at(2)),
                  h = int(plot.at(3));
        const QRect bottomLeft(x, y + h - 8, 10, 8);
        const QRect topRight(x + w - 12, y, 12, 8);
        const QRect bottomRight(x + w / 2, y + h - 6, w / 2, 6);

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        int at = 100;
        for (int k = 0; k < 10; ++k) {
            for (quint16 word : wordsOf(TrendDataType(type), lo + (hi - lo) * k / 9))
                LocalWord[at++] = word;
        }
        LocalBit[5] = 1;
        rt_test_advance(1000);
        save(QStringLiteral("datagroup-type-%1").arg(type));
        QVERIFY(count(bottomLeft, reddish) > 0);
        QVERIFY(count(topRight, reddish) > 0);
        QCOMPARE(count(bottomRight, reddish), 0);
    }
};

QTEST_MAIN(TestDataGroupRuntime)
#include "tst_datagroupruntime.moc"
