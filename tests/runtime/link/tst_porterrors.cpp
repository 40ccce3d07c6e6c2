#include "link_fixture.h"

#include <pkit.h>
#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_link.h>
#include <rt_linktest.h>
#include <rt_parts.h>
#include <rt_statusbox.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

// What the user sees of a port that fails: the error box of a serial port
// that cannot be opened, and the communication error box during an outage
// of a libmodbus slave on a pseudo-terminal.
class TestPortErrors : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_dir;
    ModbusPeer m_peer;

    // A Modbus RTU port 1 (or one without protocol) reading D1..D4, and a
    // numeric display of LW50 where the message window shows.
    bool start(bool protocol = true)
    {
        rt_fixture_t* f = rt_fixture_new();
        if (protocol)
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

    static QPoint centre(pkit_hwin_t w)
    {
        pkit_rect_t r;
        pkit_window_rect(w, &r);
        return QPoint((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
    }

    // An RGB colour as the panel's 16-bit frame shows it.
    static uint32_t shown(uint32_t rgb)
    {
        return rt_fixture_rgb(
            uint16_t((rgb >> 19 & 0x1F) << 11 | (rgb >> 10 & 0x3F) << 5 | (rgb >> 3 & 0x1F)));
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

    void portThatCannotBeOpened_data()
    {
        QTest::addColumn<bool>("protocol");
        QTest::newRow("Modbus port") << true;
        QTest::newRow("port without protocol") << false;
    }
    // A missing device: the box says so over the panel, which runs on
    // beneath; OK closes it and the screen shows again. A port without
    // protocol is never used, and its failure only goes to the status.
    void portThatCannotBeOpened()
    {
        QFETCH(bool, protocol);
        qputenv("PANELWEFT_COM1", "/nonexistent/tty");
        QVERIFY(start(protocol));
        const QByteArray text
            = "WARNING: GetCommState() Failed with the following error: \nNo such file or "
              "directory\nPort: 1\n";
        rt_test_port_info_t info;
        rt_test_port_info(1, &info);
        QCOMPARE(QByteArray(info.status), text);
        pump(600);
        pkit_hwin_t box = rt_port_error_box();
        if (!protocol) {
            QVERIFY(box == 0);
            return;
        }
        QVERIFY(box != 0);
        QCOMPARE(QByteArray(rt_port_error_text()), text);
        pkit_rect_t r;
        pkit_window_rect(box, &r);
        QCOMPARE(QRect(r.x0, r.y0, r.x1 - r.x0 + 1, r.y1 - r.y0 + 1), QRect(140, 145, 520, 190));
        QCOMPARE(rt_test_pixel(r.x0 + 200, r.y0 + 10), shown(0x13458B)); // its title bar
        pkit_hwin_t client = pkit_frame_client(box);
        pkit_rect_t c;
        pkit_window_rect(client, &c);
        QCOMPARE(rt_test_pixel(c.x0 + 12, c.y0 + 26), shown(0xFF0000)); // the error mark
        QCOMPARE(rt_test_pixel(c.x0 + 300, c.y0 + 100), shown(0xFFFFFF));
        const QPoint at(160, 300); // in the box, beside the display
        LocalWord[50] = 9; // the panel runs on beneath the box
        QVERIFY(pumpUntil([] { return rt_f64(rt_part(0), 404) == 9.0; }, 2000));
        const QPoint ok = centre(pkit_child_by_id(client, 2348));
        rt_test_press(ok.x(), ok.y());
        pump(100);
        rt_test_release();
        QVERIFY(pumpUntil(
            [&] {
                return rt_port_error_box() == 0
                    && rt_test_pixel(at.x(), at.y())
                    == rt_fixture_rgb(rt_fixture_pixel(1, at.x(), at.y()));
            },
            1000));
    }

    void commBoxStaysDuringAnOutage_data()
    {
        QTest::addColumn<int>("outage");
        QTest::addColumn<bool>("answeredFirst");
        QTest::newRow("silent slave") << int(ModbusPeer::Mute) << false;
        QTest::newRow("replies with a broken check") << int(ModbusPeer::Garble) << false;
        QTest::newRow("replies of bytes without meaning") << int(ModbusPeer::Noise) << false;
        QTest::newRow("slave silent after good replies") << int(ModbusPeer::Mute) << true;
        QTest::newRow("broken checks after good replies") << int(ModbusPeer::Garble) << true;
    }
    // While the slave is silent, or answers nothing the panel can take, the
    // port fails after its three tries: the station's failure bit is set and
    // the box shows and stays, through the pauses and tries that follow,
    // while the screen beneath goes on refreshing. Once the slave answers,
    // it goes and stays away.
    void commBoxStaysDuringAnOutage()
    {
        QFETCH(int, outage);
        QFETCH(bool, answeredFirst);
        m_peer.mode = answeredFirst ? int(ModbusPeer::Answer) : outage;
        QVERIFY(start());
        rt_test_port_info_t info;
        if (answeredFirst) {
            QVERIFY(pumpUntil(
                [&] {
                    rt_test_port_info(1, &info);
                    return info.replies_good > 5;
                },
                20000));
            m_peer.mode = outage;
        }
        QVERIFY(pumpUntil(
            [&] {
                rt_test_port_info(1, &info);
                return info.failures > 0;
            },
            20000));
        QCOMPARE(info.timeouts + info.replies_bad, 3u);
        if (!answeredFirst)
            QCOMPARE(info.replies_good, 0u);
        QCOMPARE(LocalWord[4014] & 1, 1);
        QVERIFY(pumpUntil(commBoxShown, 20000));
        LocalWord[50] = 7;
        for (int k = 0; k < 100; ++k) {
            pump(48);
            QVERIFY(commBoxShown());
        }
        rt_test_port_info(1, &info);
        QVERIFY(info.failures > 1); // the outage went on
        QVERIFY(QByteArray(MessageText).startsWith("com1\n"));

        m_peer.mode = ModbusPeer::Answer;
        QVERIFY(pumpUntil([] { return !CommErrorFlag && !MessageShown; }, 20000));
        QVERIFY(!pumpUntil(commBoxShown, 5000));
    }
};

QTEST_GUILESS_MAIN(TestPortErrors)
#include "tst_porterrors.moc"
