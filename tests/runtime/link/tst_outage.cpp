#include "link_fixture.h"

#include <pkit.h>
#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_link.h>
#include <rt_linktest.h>
#include <rt_parts.h>
#include <rt_statusbox.h>
#include <rt_testapi.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// An outage as the operator lives it, on the drawn screen, against a
// libmodbus slave on a pseudo-terminal that holds 4X1..4X200: good replies,
// no replies, garbage, broken checks, good replies again, a port that cannot
// be opened. Three numeric displays below the error box's place: 4X200 (held),
// 4X201 (refused by the slave, read in one block with 4X200) and LW50.
class TestOutage : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_dir;
    ModbusPeer m_peer;

    // the displays' fields, below the message window (100, 60, 600 x 360)
    static constexpr int k_y = 430, k_w = 120, k_h = 40;
    static constexpr int k_held = 20, k_refused = 220, k_local = 420;

    static void display(rt_fixture_t* f, int x, uint8_t place, char area, uint32_t address)
    {
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 12, x, k_y, k_w, k_h, 1, 20));
        r[376] = place;
        r[377] = uint8_t(area);
        r[378] = 1;
        rt_set_u32(r, 384, address);
    }

    bool start(const QByteArray& device)
    {
        qputenv("PANELWEFT_COM1", device);
        rt_fixture_t* f = rt_fixture_new();
        setModbusPort(rt_fixture_system(f));
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        display(f, k_held, 1, 'D', 200);
        display(f, k_refused, 1, 'D', 201);
        display(f, k_local, 0, 'W', 50);
        const bool written = rt_fixture_write(f, m_dir->path().toUtf8().constData()) == 0;
        rt_fixture_free(f);
        LinkFiles files;
        files.addReadBlock('D', 1, 0, 1, 2, 200);
        return written && files.write(m_dir->path())
            && rt_test_start(m_dir->path().toUtf8().constData(),
                   qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 1)
            == 1;
    }

    // Pixels of a display's text (black) in its field.
    static int ink(int x)
    {
        int n = 0;
        for (int y = k_y; y < k_y + k_h; ++y)
            for (int i = x; i < x + k_w; ++i)
                n += rt_test_pixel(i, y) == 0x000000u;
        return n;
    }

    static bool boxDrawn(QString* why = nullptr) { return commBoxDrawn(rt_test_pixel, why); }

    // With PANELWEFT_SHOTS set, the frame as a PPM picture for a look.
    static void saveFrame(const QString& name)
    {
        if (qEnvironmentVariableIsEmpty("PANELWEFT_SHOTS"))
            return;
        std::vector<uint32_t> px(800 * 480);
        rt_test_copy(px.data(), 800, 480);
        QFile out(qEnvironmentVariable("PANELWEFT_SHOTS") + "/" + name + ".ppm");
        if (!out.open(QIODevice::WriteOnly))
            return;
        QByteArray data("P6 800 480 255\n");
        for (uint32_t c : px)
            data.append(char(c >> 16)).append(char(c >> 8)).append(char(c));
        out.write(data);
    }

    static double shown(int part) { return rt_f64(rt_part(part), 388); }

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        QVERIFY(m_peer.start(1, 200));
        m_peer.map()->tab_registers[199] = 1999;
    }
    void cleanup()
    {
        rt_test_stop();
        m_peer.stop();
        qunsetenv("PANELWEFT_COM1");
    }

    void outageSequence()
    {
        QVERIFY(start(QByteArray(m_peer.slaveName())));

        // good replies: 4X200 shows its value beside the refused 4X201,
        // which shows "?", and the port reads on without tries or pauses
        QVERIFY(pumpUntil([] { return shown(0) == 1999.0; }, 5000));
        QVERIFY(pumpUntil([] { return ink(k_refused) > 0 && ink(k_held) > 0; }, 3000));
        pump(200);
        const int refusedInk = ink(k_refused);
        QVERIFY(ink(k_held) > refusedInk); // four digits against one mark
        m_peer.map()->tab_registers[199] = 2001;
        QVERIFY(pumpUntil([] { return shown(0) == 2001.0; }, 3000));
        rt_test_port_info_t info;
        rt_test_port_info(1, &info);
        QCOMPARE(info.timeouts, 0u);
        QCOMPARE(info.failures, 0u);
        QVERIFY(info.refusals > 0);
        QCOMPARE(info.refused_address, 201);
        QVERIFY(!boxDrawn());
        saveFrame("good");
        {
            // the pace, in requests: every pass asks 4X200 once and the
            // refused 4X201 once, never one address three times in a row
            const int before = int(m_peer.seen().size());
            QVERIFY(pumpUntil([&] { return int(m_peer.seen().size()) >= before + 12; }, 5000));
            const std::vector<uint32_t> seen = m_peer.seen();
            int run = 1;
            for (size_t k = size_t(before) + 1; k < seen.size(); ++k) {
                run = seen[k] == seen[k - 1] ? run + 1 : 1;
                QVERIFY2(run < 3, "one address asked again and again");
            }
            rt_test_port_info(1, &info);
            QCOMPARE(info.failures, 0u);
        }

        // no replies, garbage, broken checks: the box comes after the tries
        // and stays on every frame while the outage lasts, the screen around
        // it refreshing; the held value shows what was last read
        const int outages[] = { ModbusPeer::Mute, ModbusPeer::Noise, ModbusPeer::Garble };
        for (int outage : outages) {
            m_peer.mode = outage;
            const bool came = pumpUntil([] { return boxDrawn(); }, 20000);
            saveFrame(QString("outage%1").arg(outage));
            QString why;
            boxDrawn(&why);
            QVERIFY2(came, qPrintable(why + QString(" shown %1").arg(int(MessageShown))));
            LocalWord[50] = uint16_t(outage + 10);
            for (int k = 0; k < 150; ++k) {
                pump(48);
                QString why;
                QVERIFY2(boxDrawn(&why), qPrintable(QString("frame %1: %2").arg(k).arg(why)));
            }
            QCOMPARE(rt_f64(rt_part(2), 404), double(outage + 10)); // LW50 drawn beneath
            QCOMPARE(shown(0), 2001.0);
        }

        // good replies again: the box goes and stays away, values current
        m_peer.mode = ModbusPeer::Answer;
        m_peer.map()->tab_registers[199] = 7;
        QVERIFY(pumpUntil([] { return !boxDrawn() && shown(0) == 7.0; }, 20000));
        for (int k = 0; k < 50; ++k) {
            pump(48);
            QVERIFY(!boxDrawn());
        }
        saveFrame("recovered");
    }

    // A port that cannot be opened: nothing shows as read, the box says so,
    // and no request counts as sent.
    void portThatCannotBeOpened()
    {
        QVERIFY(start("/nonexistent/tty"));
        pump(600);
        // the start-up box of the failed open goes with its OK
        pkit_hwin_t box = rt_port_error_box();
        QVERIFY(box != 0);
        pkit_rect_t r;
        pkit_window_rect(pkit_child_by_id(pkit_frame_client(box), 2348), &r);
        rt_test_press((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
        pump(100);
        rt_test_release();
        QVERIFY(pumpUntil([] { return rt_port_error_box() == 0; }, 2000));
        QVERIFY(pumpUntil([] { return boxDrawn(); }, 20000));
        for (int k = 0; k < 100; ++k) {
            pump(48);
            QVERIFY(boxDrawn());
            QCOMPARE(int(LocalWord[3994]), 0);
        }
        QCOMPARE(ink(k_held), 0); // no 0 as if it had been read
        QCOMPARE(ink(k_refused), 0);
        saveFrame("notopen");
    }
};

QTEST_GUILESS_MAIN(TestOutage)
#include "tst_outage.moc"
