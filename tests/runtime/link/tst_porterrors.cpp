#include "link_fixture.h"

#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_link.h>
#include <rt_linktest.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

// What the user sees of a port that fails: the communication error box
// during an outage of a libmodbus slave on a pseudo-terminal.
class TestPortErrors : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_dir;
    ModbusPeer m_peer;

    // A Modbus RTU port 1 reading D1..D4, and a numeric display of LW50
    // where the message window shows.
    bool start()
    {
        rt_fixture_t* f = rt_fixture_new();
        setModbusPort(rt_fixture_system(f));
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 12, 300, 200, 120, 40, 1, 20));
        r[376] = 0;
        r[377] = 'W';
        rt_set_u32(r, 376 + 8, 50);
        const bool written = rt_fixture_write(f, m_dir->path().toUtf8().constData()) == 0;
        rt_fixture_free(f);
        LinkFiles files;
        files.addReadBlock('D', 1, 0, 1, 4, 1);
        return written && files.write(m_dir->path())
            && rt_test_start(m_dir->path().toUtf8().constData(),
                   qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 1)
            == 1;
    }

    static bool commBoxShown()
    {
        return MessageShown && QByteArray(MessageTitle) == "Communicate Error";
    }

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        QVERIFY(m_peer.start());
        qputenv("PANELWEFT_COM1", QByteArray(m_peer.slaveName()));
    }
    void cleanup()
    {
        rt_test_stop();
        m_peer.stop();
        qunsetenv("PANELWEFT_COM1");
    }

    // While the slave is silent, the box shows for a pass and goes, and the
    // screen beneath is refreshed until it comes back, 16 passes later. Once
    // the slave answers, it stays away.
    void commBoxComesAndGoesDuringAnOutage()
    {
        m_peer.mode = ModbusPeer::Mute;
        QVERIFY(start());
        QVERIFY(pumpUntil(commBoxShown, 20000));
        LocalWord[50] = 7;
        QVERIFY(pumpUntil([] { return !MessageShown; }, 1000));
        QVERIFY(pumpUntil([] { return rt_f64(rt_part(0), 404) == 7.0; }, 1000));
        QVERIFY(CommErrorFlag); // the outage goes on
        QVERIFY(pumpUntil(commBoxShown, 5000));
        QVERIFY(pumpUntil([] { return !MessageShown; }, 1000));

        m_peer.mode = ModbusPeer::Answer;
        QVERIFY(pumpUntil([] { return !CommErrorFlag; }, 20000));
        QVERIFY(!pumpUntil(commBoxShown, 5000));
    }
};

QTEST_GUILESS_MAIN(TestPortErrors)
#include "tst_porterrors.moc"
