// Every line speed the port dialog offers, chosen there as a user does and
// compiled into a project with a Modbus RTU connection on COM1, run by the
// online panel twice on one pseudo-terminal with a libmodbus slave at its
// far end, one speed after the other on the same device: each start sets
// the line to the speed (also where the start before left it at another
// speed, or at one without a standard constant), reads the slave's word into
// a display and writes a word of its own to the slave.
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "editor/zuddrawscene.h"
#include "plc/newplcctrl.h"
#include "plc/serialdrivercatalogue.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include "link_fixture.h"
#include "online_fixture.h"

#include <rt_linktest.h>
#include <rt_testapi.h>

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace Online;

class TestPortSpeeds : public QObject
{
    Q_OBJECT

    // one slave for the whole walk: each speed meets the device as the
    // speed before it left it
    ModbusPeer m_peer;

    // COM1 as the port dialog leaves it with the speed at `index` chosen.
    static LinkPort portAt(int index)
    {
        const SerialDriverCatalogue catalogue = loadSerialDriverCatalogue();
        NewPLCCtrl dialog(0, &catalogue, {});
        dialog.setPort(modbusPort(), false);
        dialog.baudCombo()->setCurrentIndex(index);
        dialog.findChild<QPushButton*>(QStringLiteral("pushButton_sure"))->click();
        return dialog.result() == QDialog::Accepted ? dialog.m_port : LinkPort();
    }

private slots:
    void initTestCase()
    {
        bEnglishUi = 1;
        QVERIFY(startPeer(m_peer));
    }
    void cleanupTestCase()
    {
        m_peer.stop();
        qunsetenv("PANELWEFT_COM1");
    }
    void cleanup() { rt_test_stop(); }

    void everySpeedStartedTwice_data()
    {
        QTest::addColumn<int>("index");
        const SerialDriverCatalogue catalogue = loadSerialDriverCatalogue();
        NewPLCCtrl dialog(0, &catalogue, {});
        QComboBox* speeds = dialog.baudCombo();
        for (int i = 0; i < speeds->count(); ++i)
            QTest::addRow("%s baud", qPrintable(speeds->itemText(i))) << i;
        QVERIFY(speeds->count() > 5);
    }
    void everySpeedStartedTwice()
    {
        QFETCH(int, index);
        const LinkPort port = portAt(index);
        QVERIFY2(port.nBaudRate > 0, "the port dialog refused its own speed");

        SystemParameters sys;
        startOnMain(sys);
        sys.dataTransfers = { copyEverySecond(local("LW", 100, true), plc("4X", 20, true)) };
        ProjectSettings settings;
        settings.nLanguageCount = 1;
        settings.vLinkPorts = { port };
        ZudDrawScene* main = scene("Main", 3, 0, QRectF(0, 0, 800, 480), QColor(250, 250, 220));
        main->addSceneItem(display(plc("4X", 5, true), 100, 250), 1);
        main->addSceneItem(display(local("LW", 101, true), 300, 250), 2);
        QTemporaryDir dir;
        QStringList messages;
        const bool compiled = compile(dir, sys, settings, { main }, {}, &messages);
        delete main;
        QVERIFY2(compiled, qPrintable(messages.join('\n')));

        for (int start = 1; start <= 2; ++start) {
            const QString when = QStringLiteral("start %1: ").arg(start);
            const uint16_t shown = uint16_t(100 * index + start), written = uint16_t(shown + 50);
            m_peer.map()->tab_registers[4] = shown;
            m_peer.map()->tab_registers[19] = 0;
            QCOMPARE(startPanel(dir), 1);
            rt_test_set_local_word(101, shown);
            rt_test_set_local_word(100, written);
            rt_test_port_info_t info;
            rt_test_port_info(1, &info);
            QVERIFY2(info.status[0] == 0, qPrintable(when + QString::fromLatin1(info.status)));
            QCOMPARE(info.line_baud, port.nBaudRate);
            const Twin word { QRect(100, 250, 120, 50), QPoint(200, 0) };
            QVERIFY2(pumpUntil([&] { return showsTwin(word); }, 6000),
                qPrintable(when + report({ word })));
            QVERIFY2(pumpUntil([&] { return m_peer.map()->tab_registers[19] == written; }, 6000),
                qPrintable(when + "the slave is not written"));
            rt_test_port_info(1, &info);
            QCOMPARE(info.replies_bad, 0u);
            rt_test_stop();
        }
    }
};

QTEST_MAIN(TestPortSpeeds)
#include "tst_portspeeds.moc"
