// The dynamic alarm bar compiled and run by the panel runtime: the text of
// a bit alarm raised by a panel bit scrolls into the bar.
#include "base/uilanguage.h"
#include "controls/alarmbar/alarmbar.h"
#include "editor/zuddrawscene.h"
#include "items/itemhandle.h"
#include "project/systemparameters.h"
#include "shared/panelpicture_fixture.h"
#include "shared/panelrun_fixture.h"

#include <rt_globals.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

using namespace PanelPicture;
using namespace PanelRun;

class TestAlarmBarRuntime : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { bEnglishUi = 1; }
    void cleanup() { rt_test_stop(); }

    void raisedAlarmScrollsIn()
    {
        auto* scene = mainScene();
        auto* bar = new AlarmBar;
        bar->createDefaultItems();
        ItemHandle h(bar);
        h.setItemWidth(400);
        h.setItemHeight(40);
        bar->frameColor = QColor(224, 224, 224);
        bar->backColor = QColor(255, 255, 255);
        bar->frontColor = Qt::black;
        bar->fontColor = QColor(255, 0, 0);
        bar->nFontSize = 16;
        bar->nSpeed = 1;
        bar->nDirection = 1;
        bar->nOrder = 1;
        bar->setPos(100, 300);
        scene->addSceneItem(bar, 1);
        const QRect box = bar->sceneBoundingRect().toRect().adjusted(2, 2, -2, -2);

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1, [](SystemParameters& sys) {
            sys.bitAlarms.sReadAddr.sText = QStringLiteral("LB10");
            sys.bitAlarms.sReadAddr.sNumber = QStringLiteral("10");
            sys.bitAlarms.nReadLen = 1;
            sys.bitAlarms.nLanCount = 1;
            sys.bitAlarms.messages = { BitAlarmRow { 1, QStringLiteral("Pump halted") } };
        }));
        rt_test_advance(2000);
        // The editor's sample text is not in the panel's picture.
        QCOMPARE(count(box, dark), 0);
        QCOMPARE(count(box, reddish), 0);
        LocalBit[10] = 1;
        // Long enough for the text to cross most of the bar.
        rt_test_advance(8000);
        QVERIFY(count(box, reddish) > 20);
    }
};

QTEST_MAIN(TestAlarmBarRuntime)
#include "tst_alarmbarruntime.moc"
