#include <rt_actions.h>
#include <rt_fixture.h>
#include <rt_loader.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

#include <vector>

// Repaints of the open system window's items, and the places of the message
// window, on the running panel.
class TestSysWindows : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    bool start(bool portrait = false)
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_system(f)[1] = portrait ? 1 : 0;
        if (portrait)
            rt_fixture_add_screen(f, 0, 480, 800, 1);
        else
            rt_fixture_add_screen(f, 0, 800, 480, 1);
        bool ok = rt_fixture_write(f, m_dir.path().toUtf8().constData()) == 0
            && rt_test_start(m_dir.path().toUtf8().constData(),
                   qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0)
                == 1;
        rt_fixture_free(f);
        rt_test_advance(1000);
        return ok;
    }

    static std::vector<uint32_t> pixels(const pkit_rect_t& r)
    {
        std::vector<uint32_t> out;
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                out.push_back(rt_test_pixel(x, y));
        return out;
    }

    static QRect rectOf(pkit_hwin_t h)
    {
        pkit_rect_t r = { 0, 0, -1, -1 };
        pkit_window_rect(h, &r);
        return QRect(QPoint(r.x0, r.y0), QPoint(r.x1, r.y1));
    }

private slots:
    void cleanup() { rt_test_stop(); }

    // Pixels drawn over a key of the open window stay until the refresh flag
    // asks for the window's items; then the key paints itself again.
    void itemsRedrawOnRequest()
    {
        QVERIFY(start());
        UiRequest[1] = 1; // the parameter window
        rt_test_advance(400);
        QVERIFY(rt_system_window() != 0);
        pkit_hwin_t key = pkit_child_by_id(pkit_frame_client(rt_system_window()), 2349);
        QVERIFY(key != 0);
        pkit_rect_t r;
        pkit_window_rect(key, &r);
        const std::vector<uint32_t> drawn = pixels(r);

        pkit_lock();
        pkit_hwin_t old = pkit_select_window(key);
        pkit_set_color(0x00FF00);
        pkit_fill_rect(0, 0, r.x1 - r.x0, r.y1 - r.y0);
        pkit_select_window(old);
        pkit_unlock();
        rt_test_advance(400);
        QVERIFY(pixels(r) != drawn);

        SystemWindowRefresh = 1;
        rt_test_advance(200);
        QCOMPARE(int(SystemWindowRefresh), 0);
        QVERIFY(pixels(r) == drawn);
    }

    // An alarm export needs a U disk, which this build has none of: the box
    // says so at once (no export progress, no error one pass later), closes,
    // and the screen refreshes again.
    void alarmExportSaysThereIsNoUDisk()
    {
        QVERIFY(start());
        UiRequest[42] = 1;
        for (int i = 0; i < 10 && !MessageShown; ++i)
            rt_test_advance(50);
        QCOMPARE(QByteArray(MessageTitle), QByteArray("Export Alarm Data"));
        QCOMPARE(QByteArray(MessageText), QByteArray("No U-Disc"));
        QCOMPARE(int(UiRequest[43]), 0);
        rt_test_advance(2200);
        QCOMPARE(int(MessageShown), 0);
        char log[4096];
        rt_test_debug_log(log, sizeof log);
        QVERIFY(QByteArray(log).contains("ExportHisAlarmData_message"));
    }

    void messageWindowPlaces_data()
    {
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<QRect>("transfer");
        QTest::addColumn<QRect>("general");
        QTest::newRow("landscape") << false << QRect(60, 100, 360, 380) << QRect(100, 60, 600, 360);
        QTest::newRow("portrait") << true << QRect(100, 60, 380, 360) << QRect(60, 100, 360, 400);
    }

    // The transfer task's box has a place of its own, made once and then only
    // redrawn, cut at the screen edges (both orientations run past them); the status boxes use
    // the general place.
    void messageWindowPlaces()
    {
        QFETCH(bool, portrait);
        QFETCH(QRect, transfer);
        QFETCH(QRect, general);
        QVERIFY(start(portrait));
        UiRequest[9] = 1; // the communication error box, for a pass of the UI task
        for (int i = 0; i < 200 && !rt_message_frame(); ++i)
            rt_test_advance(2);
        QVERIFY(rt_message_frame() != 0);
        QCOMPARE(rectOf(rt_message_frame()), general);
        UiRequest[9] = 0;
        rt_test_advance(400);
        QCOMPARE(int(MessageShown), 0);

        TransferState = 10;
        rt_test_advance(400);
        pkit_hwin_t frame = rt_message_frame();
        QVERIFY(frame != 0);
        QCOMPARE(rectOf(frame), transfer);
        rt_test_advance(400); // the progress box refreshes the same window
        QCOMPARE(QByteArray(MessageTitle), QByteArray("Upload History"));
        QCOMPARE(rt_message_frame(), frame);
    }
};

QTEST_GUILESS_MAIN(TestSysWindows)
#include "tst_syswindows.moc"
