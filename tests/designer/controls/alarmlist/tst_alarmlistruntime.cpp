// The alarm lists compiled and run by the panel runtime: a bit alarm raised
// by a panel bit, or a condition alarm by a panel word above its limit,
// shows in the alarm display and the history display; once cleared it
// leaves the alarm display and stays in the history. Each text of a row
// stays inside its cell, clear of the frame and the column lines.
#include "base/uilanguage.h"
#include "controls/alarmlist/alarmlistdlg.h"
#include "controls/alarmlist/alarmlistitem.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "project/systemparameters.h"
#include "shared/panelpicture_fixture.h"
#include "shared/panelrun_fixture.h"

#include <rt_globals.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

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

// The frame's pixels of a rectangle in the scene, row by row.
QVector<QRgb> shown(const QRect& box)
{
    const QImage frame = panelFrame(QSize(800, 480));
    QVector<QRgb> px;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            px << (frame.pixel(x, y) & 0xFFFFFF);
    return px;
}

bool light(QRgb c)
{
    return qRed(c) > 230 && qGreen(c) > 230 && qBlue(c) > 230;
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

    // A raised alarm's date, time and text, each in its column, of both
    // lists, with the date and time columns on and off, at places a hand
    // gives (by the screen's edge, where the compile adds no margin, and
    // between pixels): what the row shows only changes the row's white
    // inside its cells, never a line, and every column shows its text.
    void textsStayInTheirCells_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("date");
        QTest::addColumn<bool>("time");
        QTest::addColumn<QPointF>("at");
        const QList<QPair<const char*, QPointF>> places = { { "at (20, 20)", QPointF(20, 20) },
            { "by the left edge", QPointF(1, 60) }, { "between pixels", QPointF(37.5, 41.25) } };
        const char* const columnNames[] = { "text only", "date", "time", "date and time" };
        for (int kind : { 1, 2 })
            for (int columns = 0; columns < 4; ++columns)
                for (const auto& [where, at] : places)
                    QTest::addRow("%s, %s, %s", kind == 1 ? "alarm display" : "history display",
                        columnNames[columns], where)
                        << kind << bool(columns & 1) << bool(columns & 2) << at;
    }
    void textsStayInTheirCells()
    {
        QFETCH(int, kind);
        QFETCH(bool, date);
        QFETCH(bool, time);
        QFETCH(QPointF, at);
        struct AlarmDisplaySettings s = redText();
        s.showDate = date;
        s.showTime = time;
        auto* scene = mainScene();
        AlarmListItem* list = AlarmListDlg::buildDisplayItem(kind, s, {}, {});
        list->setPos(at);
        scene->addSceneItem(list, 1);
        const QRect box = list->sceneBoundingRect().toAlignedRect();
        // the cells' left edges: the frame, then each column line
        QVector<int> edges { box.left() };
        for (QGraphicsItem* child : list->childItems())
            if (child->data(ItemIds::NameKey).toString().contains(QLatin1String("VLine")))
                edges << int(std::floor(child->sceneBoundingRect().center().x()));
        std::sort(edges.begin(), edges.end());
        edges << box.right();
        QCOMPARE(edges.size(), 2 + int(date) + int(time));

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1, alarms));
        rt_test_advance(2000);
        const QVector<QRgb> before = shown(box);
        raise(true, true);
        rt_test_advance(3000);
        save(QStringLiteral("cells-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        const QVector<QRgb> after = shown(box);
        QVector<int> ink(edges.size() - 1, 0);
        for (int i = 0; i < after.size(); ++i) {
            if (after.at(i) == before.at(i))
                continue;
            const int x = box.left() + i % box.width(), y = box.top() + i / box.width();
            QVERIFY2(light(before.at(i)),
                qPrintable(QStringLiteral("(%1, %2) was a line, %3, and shows the row's text")
                               .arg(x)
                               .arg(y)
                               .arg(before.at(i), 6, 16, QLatin1Char('0'))));
            for (int c = 0; c + 1 < edges.size(); ++c)
                if (x > edges.at(c) && x < edges.at(c + 1))
                    ++ink[c];
        }
        for (int c = 0; c < ink.size(); ++c)
            QVERIFY2(ink.at(c) > 20, qPrintable(QStringLiteral("column %1 shows nothing").arg(c)));
    }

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

    // In a project of two languages each list shows the headings of the
    // language the panel shows, as the designer draws them in that
    // language, also after the panel's language register changes.
    void headingsOfTheLanguageShown_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("alarm display") << 1;
        QTest::newRow("history display") << 2;
    }
    void headingsOfTheLanguageShown()
    {
        QFETCH(int, kind);
        struct AlarmDisplaySettings s = redText();
        s.languageCount = 2;
        AlarmColumnTexts german = AlarmLists::defaultColumn(true);
        german.dateText = QStringLiteral("Tag");
        german.timeText = QStringLiteral("Uhrzeit");
        german.messageText = QStringLiteral("Meldung");
        s.columns << german;
        auto* scene = mainScene();
        AlarmListItem* list = AlarmListDlg::buildDisplayItem(kind, s, {}, {});
        list->setPos(20, 20);
        scene->addSceneItem(list, 1);
        // The heading bar, inside the frame.
        const QRect bar = list->sceneBoundingRect().toAlignedRect().adjusted(2, 2, -2, 0);
        QImage designer[2];
        for (int l = 0; l < 2; ++l) {
            list->setLanguage(l);
            designer[l] = designerPicture(scene);
        }
        list->setLanguage(0);
        const QRect heading(bar.topLeft(), QSize(bar.width(), 14));
        QVERIFY(compare(designer[0], designer[1], heading).pixels > 20);

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 2, alarms));
        for (int l : { 0, 1, 0 }) {
            LocalWord[4003] = quint16(l);
            rt_test_advance(2000);
            const QImage panel = panelFrame(QSize(800, 480));
            save(QStringLiteral("headings-%1-%2").arg(kind).arg(l + 1), panel);
            const Difference d = compare(designer[l], panel, heading);
            QVERIFY2(d.pixels == 0,
                qPrintable(QStringLiteral("language %1: %2").arg(l + 1).arg(disagreement(d, {}))));
        }
    }
};

QTEST_MAIN(TestAlarmListRuntime)
#include "tst_alarmlistruntime.moc"
