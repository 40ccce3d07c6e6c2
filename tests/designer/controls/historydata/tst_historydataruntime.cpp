// A history data display compiled and run by the panel runtime: it shows
// the rows its project's data log samples from panel words.
#include "base/uilanguage.h"
#include "controls/historydata/historydataitem.h"
#include "controls/historydata/historytable.h"
#include "editor/zuddrawscene.h"
#include "project/systemparameters.h"
#include "shared/panelpicture_fixture.h"
#include "shared/panelrun_fixture.h"

#include <rt_features.h>
#include <rt_globals.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

using namespace PanelPicture;
using namespace PanelRun;

namespace {

// A data log of two 16-bit words from LW200, sampled every 5 s.
void twoWordLog(SystemParameters& sys)
{
    DataLogRecord log;
    log.bEnabled = 1;
    log.sHisdatalogName = QStringLiteral("Log");
    log.nSampleLen = 2;
    log.nSampleSize = 100;
    log.nSampleType = 0;
    log.nTimeInterval = 5;
    log.sampleAddr.setDefault(true);
    log.sampleAddr.sText = QStringLiteral("LW200");
    log.sampleAddr.sNumber = QStringLiteral("200");
    for (const char* name : { "Flow", "Level" }) {
        DataLogItem item;
        item.nDataType = 0;
        item.nDecimals = 0;
        item.sAddrName = QString::fromLatin1(name);
        log.items << item;
    }
    sys.dataLogs = { log };
}

} // namespace

class TestHistoryDataRuntime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }
    void cleanup() { rt_test_stop(); }

    void showsTheLoggedRows()
    {
        auto* scene = mainScene();
        auto* display = new QHistoryDataShowAttr;
        display->itemShown = { true, true };
        display->rowCount = 4;
        display->dataTextColor = QColor(255, 0, 0);
        display->fitLanguageCount(1);
        HisDataItemTitle flow, level;
        flow.title = QStringLiteral("Flow");
        level.title = QStringLiteral("Level");
        display->itemTitles = { { flow, level } };
        QVector<double> xs, ys;
        HistoryTable::build(*display, 0, xs, ys);
        display->setPos(50, 20);
        scene->addSceneItem(display, 1);

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1, twoWordLog));
        // The table: 480 x 125 from (50, 20), grown by 2; rows of 26 from y 44.
        const auto cellOf = [](int row, int column) {
            return QRect(52 + 120 * column + 4, 44 + 26 * row + 2, 120 - 8, 26 - 4);
        };
        rt_test_advance(300);
        for (int column = 0; column < 4; ++column)
            QCOMPARE(count(cellOf(0, column), reddish), 0);

        LocalWord[200] = 1234;
        LocalWord[201] = 77;
        for (int waited = 0; rt_datalog_held() == 0 && waited < 60000; waited += 100)
            rt_test_advance(100);
        QCOMPARE(rt_datalog_held(), 1u);
        rt_test_advance(500);
        save("historydata-rows");
        // Time, date and both items of the one record; no second row.
        for (int column = 0; column < 4; ++column)
            QVERIFY2(count(cellOf(0, column), reddish) > 8, qPrintable(QString::number(column)));
        for (int column = 0; column < 4; ++column)
            QCOMPARE(count(cellOf(1, column), reddish), 0);
    }
};

QTEST_MAIN(TestHistoryDataRuntime)
#include "tst_historydataruntime.moc"
