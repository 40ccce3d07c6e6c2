// The alarm lists compiled and run by the panel runtime: a bit alarm raised
// by a panel bit, or a condition alarm by a panel word above its limit,
// shows in the alarm display and the history display; once cleared it
// leaves the alarm display and stays in the history.
#include "base/uilanguage.h"
#include "controls/alarmlist/alarmlistdlg.h"
#include "controls/alarmlist/alarmlistitem.h"
#include "editor/zuddrawscene.h"
#include "project/systemparameters.h"
#include "shared/panelpicture_fixture.h"
#include "shared/panelrun_fixture.h"

#include <rt_globals.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

using namespace PanelPicture;
using namespace PanelRun;

namespace {

// The runtime has a table of the same name: the settings are named as a struct.
struct AlarmDisplaySettings redText()
{
    struct AlarmDisplaySettings s;
    s.frameColor = Qt::black;
    s.frameBackColor = Qt::white;
    s.fontSize = 16;
    s.textColor = QColor(255, 0, 0);
    s.rowCount = 4;
    s.titleBackColor = QColor(255, 255, 0);
    s.titleTextColor = Qt::black;
    s.columns << AlarmLists::defaultColumn(true);
    return s;
}

// A bit alarm on LB10 and a condition alarm on LW20 above 100.
void alarms(SystemParameters& sys)
{
    sys.bitAlarms.sReadAddr.sText = QStringLiteral("LB10");
    sys.bitAlarms.sReadAddr.sNumber = QStringLiteral("10");
    sys.bitAlarms.nReadLen = 1;
    sys.bitAlarms.nLanCount = 1;
    sys.bitAlarms.messages = { BitAlarmRow { 1, QStringLiteral("Pump halted") } };
    CondAlarmSet& c = sys.condAlarms;
    c.sReadAddr.sText = QStringLiteral("LW20");
    c.sReadAddr.sNumber = QStringLiteral("20");
    c.nReadLen = 1;
    c.nLanCount = 1;
    CondAlarmRecord r;
    for (int b = 0; b < 3; ++b) {
        r.entries[b].bFlag = 0;
        r.entries[b].sLimit = QStringLiteral("0");
    }
    r.entries[3].bFlag = 1;
    r.entries[3].sLimit = QStringLiteral("100");
    r.entries[3].sMessage = QStringLiteral("Too hot");
    c.records = { r };
}

void raise(bool bit, bool on)
{
    if (bit)
        LocalBit[10] = on ? 1 : 0;
    else
        LocalWord[20] = on ? 150 : 20;
}

} // namespace

class TestAlarmListRuntime : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { bEnglishUi = 1; }
    void cleanup() { rt_test_stop(); }

    void raisedAlarmShows_data()
    {
        QTest::addColumn<bool>("bit");
        QTest::newRow("bit alarm") << true;
        QTest::newRow("condition alarm") << false;
    }
    void raisedAlarmShows()
    {
        QFETCH(bool, bit);
        auto* scene = mainScene();
        AlarmListItem* active = AlarmListDlg::buildDisplayItem(1, redText(), {}, {});
        active->setPos(20, 20);
        scene->addSceneItem(active, 1);
        AlarmListItem* history = AlarmListDlg::buildDisplayItem(2, redText(), {}, {});
        history->setPos(20, 200);
        scene->addSceneItem(history, 2);
        const QRect activeBox = active->sceneBoundingRect().toRect();
        const QRect historyBox = history->sceneBoundingRect().toRect();

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1, alarms));
        rt_test_advance(2000);
        QCOMPARE(count(activeBox, reddish), 0);
        QCOMPARE(count(historyBox, reddish), 0);

        raise(bit, true);
        rt_test_advance(3000);
        save(bit ? "bit-alarm-raised" : "condition-alarm-raised");
        QVERIFY(count(activeBox, reddish) > 20);
        QVERIFY(count(historyBox, reddish) > 20);

        raise(bit, false);
        rt_test_advance(3000);
        save(bit ? "bit-alarm-cleared" : "condition-alarm-cleared");
        QCOMPARE(count(activeBox, reddish), 0);
        QVERIFY(count(historyBox, reddish) > 20);
    }
};

QTEST_MAIN(TestAlarmListRuntime)
#include "tst_alarmlistruntime.moc"
