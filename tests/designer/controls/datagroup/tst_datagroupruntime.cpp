// A data group compiled and run by the panel runtime: when its trigger bit
// rises, the panel reads its block of words and draws them as its curve.
#include "base/uilanguage.h"
#include "controls/datagroup/datagroupitem.h"
#include "editor/zuddrawscene.h"
#include "shared/panelpicture_fixture.h"
#include "shared/panelrun_fixture.h"

#include <rt_globals.h>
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
        auto* group = new QTrendDataGroupAttr;
        group->nDataType = 2; // 16-bit unsigned
        group->triggerAddr = local("LB5", false);
        group->readAddr = local("LW100", true);
        group->nSampleCount = 10;
        group->nSampleMode = 0;
        group->bottomColor = QColor(255, 255, 255);
        group->axisSettings.yMin = 0;
        group->axisSettings.yMax = 90;
        group->axisSettings.xShowYAxis = group->axisSettings.yShowXAxis = false;
        group->buildDataGroupChart(1);
        group->setPos(20, 20);
        scene->addSceneItem(group, 1);
        const QVector<quint32> plot = QTrendDataGroupAttr::plotArea(group->sceneBoundingRect());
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
};

QTEST_MAIN(TestDataGroupRuntime)
#include "tst_datagroupruntime.moc"
