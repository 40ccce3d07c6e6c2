#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_link.h>
#include <rt_loader.h>
#include <rt_misc.h>
#include <rt_parts.h>
#include <rt_statusbox.h>
#include <rt_testapi.h>

#include "parts_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

// Status boxes of the message window and the stored touch calibration, on
// the running panel.
class TestStatusBox : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    bool start(rt_fixture_t* f) { return startPanel(m_dir, f); }

    static void tap(int x, int y)
    {
        rt_test_press(x, y);
        rt_test_advance(100);
        rt_test_release();
        rt_test_advance(200);
    }

private slots:
    void cleanup() { rt_test_stop(); }

    void communicationErrorBoxComesAndGoes()
    {
        rt_fixture_t* f = rt_fixture_new();
        uint8_t* s = rt_fixture_system(f);
        s[2132] = 0; // no parity
        s[2133] = 3; // 9600
        s[2134] = 0; // one stop bit
        s[2135] = 1; // 8 data bits
        s[2152] = 2; // port 2: odd parity, 230400, two stop bits, 7 data bits
        s[2153] = 9;
        s[2154] = 1;
        s[2155] = 0;
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        QVERIFY(start(f));

        BuildCommErrorText();
        QCOMPARE(QByteArray(CommErrorText), QByteArray()); // no port failed
        PortLink2[PL_FAILED] = 1;
        rt_set_u32(PortLink2, PL_ADDRESS, 7);
        BuildCommErrorText();
        QCOMPARE(QByteArray(CommErrorText),
            QByteArray(
                "com2\nStop Bit:2 Baud Rate:230400\nData Bit:7 Parity:odd\nError address:7\n"));
        PortLink1[PL_FAILED] = 1;
        rt_set_u32(PortLink1, PL_ADDRESS, 100);
        BuildCommErrorText();
        QCOMPARE(QByteArray(CommErrorText),
            QByteArray(
                "com1\nStop Bit:1 Baud Rate:9600\nData Bit:8 Parity:none\nError address:100\n"));

        // shown for a pass of the UI task while requested, then every 16th
        UiRequest[9] = 1;
        for (int i = 0; i < 300 && !MessageShown; ++i)
            rt_test_advance(2);
        rt_test_advance(60); // painted by the touch task, before the UI task's next pass
        QCOMPARE(int(MessageShown), 1);
        QCOMPARE(QByteArray(MessageTitle), QByteArray("Communicate Error"));
        // the message window's white client shows over the screen
        QCOMPARE(rt_test_pixel(150, 400), rt_fixture_rgb(0xFFFF));
        UiRequest[9] = 0;
        rt_test_advance(600);
        QCOMPARE(int(MessageShown), 0);
        QCOMPARE(rt_test_pixel(150, 400), rt_fixture_rgb(rt_fixture_pixel(1, 150, 400)));
    }

    // A box's title shows whole, each line centred over the box, above its
    // text (red); the communication error box's title among them.
    void titleShowsWholeAndCentred_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<QByteArray>("title");
        QTest::newRow("communication error") << 9 << QByteArray("Communicate Error");
        QTest::newRow("recipe import") << 52 << QByteArray("ImportRecipe");
        QTest::newRow("version, three lines") << 18 << QByteArray("\nCurrent Version:\n");
    }
    void titleShowsWholeAndCentred()
    {
        QFETCH(int, request);
        QFETCH(QByteArray, title);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        QVERIFY(start(f));
        if (request == 9) {
            PortLink1[PL_FAILED] = 1;
            rt_set_u32(PortLink1, PL_ADDRESS, 100);
        }
        UiRequest[request] = 1;
        for (int i = 0; i < 300 && !MessageShown; ++i)
            rt_test_advance(2);
        rt_test_advance(60);
        QCOMPARE(int(MessageShown), 1);
        QCOMPARE(QByteArray(MessageTitle), title);
        pkit_rect_t client;
        pkit_window_rect(pkit_frame_client(rt_message_frame()), &client);
        const QList<QByteArray> lines = title.split('\n');
        const int lineHeight = 24; // the box's font in landscape
        const int textTop = client.y0 + qMax(40, int(lines.size()) * lineHeight);
        for (int k = 0; k < lines.size(); ++k) {
            QRect ink;
            for (int y = client.y0 + k * lineHeight; y < client.y0 + (k + 1) * lineHeight; ++y)
                for (int x = client.x0; x <= client.x1; ++x)
                    if (rt_test_pixel(x, y) == 0x000000u)
                        ink |= QRect(x, y, 1, 1);
            const QByteArray& line = lines.at(k);
            if (line.isEmpty()) {
                QVERIFY2(ink.isEmpty(), "ink on an empty title line");
                continue;
            }
            // 12 pixels a character, less the blank columns of the first and last
            QVERIFY2(ink.width() >= 12 * line.size() - 8,
                qPrintable(QStringLiteral("\"%1\" is %2 pixels wide")
                               .arg(QString::fromLatin1(line))
                               .arg(ink.width())));
            const int middle = (client.x0 + client.x1) / 2;
            QVERIFY2(qAbs(ink.center().x() - middle) <= 6,
                qPrintable(QStringLiteral("\"%1\" has its middle at %2, the box at %3")
                               .arg(QString::fromLatin1(line))
                               .arg(ink.center().x())
                               .arg(middle)));
        }
        // the text begins under the title
        int firstRed = -1;
        for (int y = client.y0; y <= client.y1 && firstRed < 0; ++y)
            for (int x = client.x0; x <= client.x1 && firstRed < 0; ++x)
                if (rt_test_pixel(x, y) == rt_fixture_rgb(0xF800))
                    firstRed = y;
        QVERIFY(firstRed >= textTop);
    }

    void timedBoxesCloseThemselves()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        QVERIFY(start(f));
        UiRequest[52] = 1; // recipe import finished
        rt_test_advance(400);
        QCOMPARE(int(MessageShown), 1);
        QCOMPARE(QByteArray(MessageText), QByteArray("Finished!"));
        rt_test_advance(2400); // 1000 ticks
        QCOMPARE(int(MessageShown), 0);
        QCOMPARE(int(UiRequest[52]), 0);
    }

    void calibrationIsStored()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 10, 300, 300, 80, 40, 1, 20));
        rt_set_u16(r, 262, 3);
        rt_set_u32(r, 280, 4); // touch calibration
        QVERIFY(start(f));
        std::memset(RetainedArea + 1100, 0, 100);
        tap(320, 320);
        rt_test_advance(300);
        QVERIFY(rt_system_window() != 0);
        tap(720, 80); // not the first cross: ignored
        const int cross[5][2]
            = { { 80, 80 }, { 720, 80 }, { 360, 200 }, { 80, 400 }, { 720, 400 } };
        for (const auto& c : cross)
            tap(c[0] + 3, c[1] - 2);
        rt_test_advance(2000);
        QVERIFY(rt_system_window() == 0);
        QCOMPARE(QByteArray((const char*)RetainedArea + 1101 + 28, 3), QByteArray("zud"));
        // the stand-in raw readings are those of a controller with the
        // default map: the fit finds that map again
        const int32_t defaults[6] = { -26900, 250, 53715276, 110, 17475, -2515459 };
        for (int i : { 0, 1, 3, 4 })
            QVERIFY2(qAbs(TouchCalibration.a[i] - defaults[i]) < 300,
                qPrintable(QString::number(TouchCalibration.a[i])));
        QCOMPARE(TouchCalibration.a[6], 65536);
        for (const auto& c : cross) {
            int32_t rx = 0, ry = 0;
            TouchRawReading(c[0] + 3, c[1] - 2, &rx, &ry); // where they were touched
            const int32_t* a = TouchCalibration.a;
            QVERIFY(qAbs((a[2] + int64_t(a[0]) * rx + int64_t(a[1]) * ry) / a[6] - c[0]) <= 1);
            QVERIFY(qAbs((a[5] + int64_t(a[3]) * rx + int64_t(a[4]) * ry) / a[6] - c[1]) <= 1);
        }
        const uint8_t* stored = RetainedArea + 1101;
        QCOMPARE(int32_t(uint32_t(stored[0]) << 24 | stored[1] << 16 | stored[2] << 8 | stored[3]),
            TouchCalibration.a[0]);
    }

    // The parameter window opens from a function switch and leads to the time
    // window; a close request deletes whatever is open, step by step.
    void settingWindowAndCloseRequest()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 10, 300, 300, 80, 40, 1, 20));
        rt_set_u16(r, 262, 3);
        rt_set_u32(r, 280, 1); // system settings
        QVERIFY(start(f));
        tap(320, 320);
        rt_test_advance(300);
        QVERIFY(rt_system_window() != 0);
        pkit_hwin_t time = pkit_child_by_id(pkit_frame_client(rt_system_window()), 2349);
        QVERIFY(time != 0);
        pkit_rect_t k;
        pkit_window_rect(time, &k);
        tap((k.x0 + k.x1) / 2, (k.y0 + k.y1) / 2);
        rt_test_advance(500);
        QVERIFY(rt_system_window() != 0); // the time window took its place
        QVERIFY(pkit_child_by_id(pkit_frame_client(rt_system_window()), 2355) != 0);
        UiRequest[0] = 2;
        rt_test_advance(3000);
        QVERIFY(rt_system_window() == 0);
        QCOMPARE(int(UiRequest[0]), 0);
        QCOMPARE(int(SystemWindowOpen), 0);
        QVERIFY(pkit_is_enabled(ScreenWindow)); // touches reach the screen again
    }
};

QTEST_GUILESS_MAIN(TestStatusBox)
#include "tst_statusbox.moc"
