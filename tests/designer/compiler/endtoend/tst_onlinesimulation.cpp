// The online simulation end to end: a project made in the designer's own
// model, with a Modbus RTU connection on COM1, compiled by the project
// compiler and run by the online 800x480 runtime whose COM1 is a
// pseudo-terminal with a libmodbus slave at its other end. What the slave
// holds shows in the frame buffer; what the panel reports reaches the slave.
// Macros, whose code is built for the panel's processor, exchange nothing
// with the slave.
#include "base/uilanguage.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/switch/switchitem.h"
#include "editor/zuddrawscene.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include "link_fixture.h"
#include "online_fixture.h"

#include <rt_linktest.h>
#include <rt_macro.h>
#include <rt_testapi.h>

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace Online;

namespace {

// A switch that opens a screen or window.
SwitchItem* opener(const QString& target, int x, int y)
{
    auto* sw = new SwitchItem;
    sw->createDefaultAppearance();
    ScreenOperation o;
    o.action = 2;
    o.screenName = target;
    sw->setScreenOperation(o);
    sw->setPos(x, y);
    return sw;
}

// Screens in list order: 0 "Spare", 1 "Main" (the start screen), 2 the
// window "Pop", 3 "Alarm".
struct Project
{
    SystemParameters sys;
    ProjectSettings settings;
    QVector<ZudDrawScene*> scenes;

    Project()
    {
        bEnglishUi = 1;
        settings.nLanguageCount = 1;
        settings.vLinkPorts.clear();
        settings.vLinkPorts.append(modbusPort());

        startOnMain(sys);
        // the current screen reported at its default address, LW0
        sys.panelStatus.bCurSceneId = 1;
        // a bit alarm on coil 0X3 that opens the alarm screen
        sys.bitAlarms.sReadAddr = plc("0X", 3, false);
        sys.bitAlarms.nReadLen = 1;
        sys.bitAlarms.jumpScreens = { QStringLiteral("Alarm") };
        sys.bitAlarms.backScreens = { QStringLiteral("Alarm") };
        sys.bitAlarms.messages = { BitAlarmRow { 1, QStringLiteral("Tank full") } };
        // LW0 copied to the slave's 4X20 again and again
        sys.dataTransfers = { copyEverySecond(local("LW", 0, true), plc("4X", 20, true)) };

        scenes << scene("Spare", 9, 0, QRectF(0, 0, 800, 480), QColor(255, 255, 255));
        ZudDrawScene* main = scene("Main", 3, 0, QRectF(0, 0, 800, 480), QColor(250, 250, 220));
        main->addSceneItem(lamp(plc("0X", 1, false), 100, 60), 1);
        main->addSceneItem(lamp(local("LB", 100, false), 250, 60), 2);
        main->addSceneItem(display(plc("4X", 5, true), 100, 250), 3);
        main->addSceneItem(display(local("LW", 100, true), 300, 250), 4);
        main->addSceneItem(display(plc("3X", 7, true), 100, 330), 5);
        main->addSceneItem(display(local("LW", 101, true), 300, 330), 6);
        main->addSceneItem(opener(QStringLiteral("Pop"), 600, 60), 7);
        scenes << main;
        ZudDrawScene* pop = scene("Pop", 5, 1, QRectF(0, 0, 300, 200), QColor(220, 220, 250));
        pop->m_windowPos = QPoint(450, 220);
        pop->addSceneItem(display(plc("4X", 6, true), 20, 20), 1);
        pop->addSceneItem(display(local("LW", 102, true), 20, 110), 2);
        scenes << pop;
        scenes << scene("Alarm", 7, 0, QRectF(0, 0, 800, 480), QColor(230, 40, 40));
    }
    ~Project() { qDeleteAll(scenes); }
};

} // namespace

class TestOnlineSimulation : public QObject
{
    Q_OBJECT

    ModbusPeer m_peer;

private slots:
    void cleanup()
    {
        rt_test_stop();
        m_peer.stop();
        qunsetenv("PANELWEFT_COM1");
    }

    void designedProjectRunsAgainstASlave()
    {
        Project p;
        QTemporaryDir dir;
        QStringList messages;
        QVERIFY2(compile(dir, p.sys, p.settings, p.scenes, {}, &messages),
            qPrintable(messages.join('\n')));

        QVERIFY(startPeer(m_peer));
        modbus_mapping_t* slave = m_peer.map();
        slave->tab_bits[0] = 1; // 0X1
        slave->tab_registers[4] = 1234; // 4X5
        slave->tab_input_registers[6] = 4321; // 3X7
        slave->tab_registers[5] = 555; // 4X6
        QCOMPARE(startPanel(dir), 1);
        rt_test_set_local_bit(100, 1);
        rt_test_set_local_word(100, 1234);
        rt_test_set_local_word(101, 4321);
        rt_test_set_local_word(102, 555);
        pump(2100);

        // the lamp and the numbers show what the slave holds
        const Twin lampArea { QRect(100, 60, 100, 100), QPoint(150, 0) };
        const Twin word { QRect(100, 250, 120, 50), QPoint(200, 0) };
        const Twin input { QRect(100, 330, 120, 50), QPoint(200, 0) };
        const Twin popupWord { QRect(470, 240, 120, 50), QPoint(0, 90) };
        QVERIFY2(
            pumpUntil(
                [&] { return showsTwin(lampArea) && showsTwin(word) && showsTwin(input); }, 6000),
            qPrintable(report({ lampArea, word, input })));
        QVERIFY(rt_test_pixel(150, 110) != rt_test_pixel(20, 20)); // drawn, not background
        // the current screen (index 1) reaches LW0 and, copied, the slave
        QCOMPARE(rt_test_local_word(0), uint16_t(1));
        QVERIFY(pumpUntil([slave] { return slave->tab_registers[19] == 1; }, 12000));

        // ... and follow it: the twins change first, then the slave
        rt_test_set_local_bit(100, 0);
        rt_test_set_local_word(100, 77);
        rt_test_set_local_word(101, 9);
        QVERIFY2(
            pumpUntil([&] { return !showsTwin(lampArea) && !showsTwin(word) && !showsTwin(input); },
                6000),
            qPrintable(report({ lampArea, word, input })));
        slave->tab_bits[0] = 0;
        slave->tab_registers[4] = 77;
        slave->tab_input_registers[6] = 9;
        QVERIFY2(
            pumpUntil(
                [&] { return showsTwin(lampArea) && showsTwin(word) && showsTwin(input); }, 6000),
            qPrintable(report({ lampArea, word, input })));

        // the popup's display gets its value and follows it
        tap(650, 110);
        QVERIFY(pumpUntil([] { return rt_test_local_word(0) == 2; }, 4000));
        QVERIFY2(pumpUntil([&] { return showsTwin(popupWord); }, 6000),
            qPrintable(report({ popupWord })));
        rt_test_set_local_word(102, 556);
        QVERIFY(pumpUntil([&] { return !showsTwin(popupWord); }, 6000));
        slave->tab_registers[5] = 556;
        QVERIFY2(pumpUntil([&] { return showsTwin(popupWord); }, 6000),
            qPrintable(report({ popupWord })));

        // the alarm closes the popup and opens its screen
        slave->tab_bits[2] = 1; // 0X3
        QVERIFY(pumpUntil([] { return rt_test_local_word(0) == 3; }, 12000));
        pump(1000);
        // the alarm screen's red, also where the popup was
        for (const QPoint at : { QPoint(790, 240), QPoint(600, 300) }) {
            const quint32 c = rt_test_pixel(at.x(), at.y());
            QVERIFY2(qRed(c) > 200 && qGreen(c) < 80, qPrintable(QString::number(c, 16)));
        }
        QVERIFY(pumpUntil([slave] { return slave->tab_registers[19] == 3; }, 12000));

        rt_test_port_info_t info;
        rt_test_port_info(1, &info);
        QCOMPARE(info.replies_bad, 0u);
        QVERIFY(info.status[0] == 0);
    }

    // A global macro that reads 4X10 and writes 4X11 every fifth pass of the
    // cyclic task. Its built code cannot run on the PC: with nothing to run
    // it the exchange would write back what it read, over what the PLC may
    // have changed in between, so nothing of it reaches the port. Where a
    // host runs the macros (the tests), the same project writes.
    void macrosReachThePortOnlyWhereTheyRun_data()
    {
        QTest::addColumn<bool>("runs");
        QTest::newRow("no macro code runs") << false;
        QTest::newRow("a host runs the macros") << true;
    }
    void macrosReachThePortOnlyWhereTheyRun()
    {
        QFETCH(bool, runs);
        bEnglishUi = 1;
        SystemParameters sys;
        startOnMain(sys);
        ProjectSettings settings;
        settings.nLanguageCount = 1;
        settings.vLinkPorts = { modbusPort() };
        GlobalMacroInfo every;
        every.sScript = QStringLiteral("feed");
        every.nRate = 5;
        settings.globalMacros = { every };
        CompileScript feed;
        feed.name = every.sScript;
        feed.compiled = true;
        CompileScript::Variable in { plc("4X", 10, true), 2, 0 };
        CompileScript::Variable out { plc("4X", 11, true), 2, 1 }; // "Write"
        feed.variables = { in, out };
        ZudDrawScene* main = scene("Main", 1, 0, QRectF(0, 0, 800, 480), QColor(250, 250, 220));
        main->addSceneItem(display(plc("4X", 1, true), 100, 100), 1);
        const QVector<ZudDrawScene*> scenes { main };
        const auto drop = qScopeGuard([&] { qDeleteAll(scenes); });
        QTemporaryDir dir;
        QStringList messages;
        QVERIFY2(compile(dir, sys, settings, scenes, { feed }, &messages),
            qPrintable(messages.join('\n')));

        QVERIFY(startPeer(m_peer));
        m_peer.map()->tab_registers[9] = 5; // 4X10
        m_peer.map()->tab_registers[10] = 7; // 4X11
        if (runs)
            MacroRunner = [](int) {};
        const auto noRunner = qScopeGuard([] { MacroRunner = nullptr; });
        QCOMPARE(startPanel(dir), 1);
        pump(10000);

        int screenReads = 0, macroRequests = 0, writes = 0;
        for (const uint32_t r : m_peer.seen()) {
            const uint32_t function = r >> 16, address = r & 0xFFFF;
            screenReads += function == 3 && address == 0;
            macroRequests += address == 9 || address == 10;
            writes += function == 5 || function == 6 || function == 15 || function == 16;
        }
        QVERIFY(screenReads > 0); // the port worked all along
        if (runs) {
            QVERIFY(writes > 0);
            QVERIFY(macroRequests > 0);
        } else {
            QCOMPARE(writes, 0);
            QCOMPARE(macroRequests, 0);
            QCOMPARE(m_peer.map()->tab_registers[10], uint16_t(7));
        }
    }
};

QTEST_MAIN(TestOnlineSimulation)
#include "tst_onlinesimulation.moc"
