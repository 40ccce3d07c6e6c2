#include <rt_actions.h>
#include <rt_fixture.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

// The keypads and system windows of the small screens' builds (320 x 240 and
// 480 x 272 here) in their own layouts, landscape and upright: the frame on
// the screen, the limits line over the edit field over a grid of equal keys,
// every caption inside its key, and the keys answering at their places.
class TestSmallScreens : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_w = 0, m_h = 0; // the panel as the project turns it

    bool start(int w, int h, bool upright, rt_fixture_t* f = nullptr)
    {
        if (!f) {
            f = rt_fixture_new();
            rt_fixture_add_screen(f, 0, upright ? h : w, upright ? w : h, 1);
        }
        rt_fixture_system(f)[1] = upright ? 1 : 0;
        rt_fixture_system(f)[0x1B] = 0; // English captions
        m_w = upright ? h : w;
        m_h = upright ? w : h;
        const QByteArray dir = m_dir.path().toUtf8();
        bool ok = rt_fixture_write(f, dir.constData()) == 0
            && rt_test_start(dir.constData(), qgetenv("PANELWEFT_PROGRAM_DIR").constData(), w, h, 0)
                == 1;
        rt_fixture_free(f);
        rt_test_advance(1000);
        return ok;
    }

    static QRect rectOf(pkit_hwin_t h)
    {
        pkit_rect_t r = { 0, 0, -1, -1 };
        if (h)
            pkit_window_rect(h, &r);
        return QRect(QPoint(r.x0, r.y0), QPoint(r.x1, r.y1));
    }

    QRect screen() const { return QRect(0, 0, m_w, m_h); }

    // A colour as the frame buffer holds it (through RGB565).
    static uint32_t shown(uint32_t rgb)
    {
        return (rgb & 0xF80000) | (rgb & 0x00FC00) | (rgb & 0x0000F8);
    }

    // A caption inside its key leaves the key's face untouched along its
    // inner left and right edges.
    static bool captionInside(const QRect& k)
    {
        const uint32_t face = rt_test_pixel(k.left() + 2, k.top() + 2);
        for (int y = k.top() + 2; y <= k.bottom() - 2; ++y)
            if (rt_test_pixel(k.left() + 2, y) != face || rt_test_pixel(k.right() - 2, y) != face)
                return false;
        return true;
    }

    static void press(const QRect& r)
    {
        rt_test_press(r.center().x(), r.center().y());
        rt_test_advance(100);
        rt_test_release();
        rt_test_advance(100);
    }

    static void addBuilds(const char* what)
    {
        QTest::addRow("320x240 %s", what) << 320 << 240 << false;
        QTest::addRow("240x320 %s", what) << 320 << 240 << true;
        QTest::addRow("480x272 %s", what) << 480 << 272 << false;
        QTest::addRow("272x480 %s", what) << 480 << 272 << true;
    }

private slots:
    void cleanup() { rt_test_stop(); }

    void keypads_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("upright");
        QTest::addColumn<int>("request");
        QTest::addColumn<QList<QList<int>>>("grid"); // key ids by rows, in order
        QTest::addColumn<QList<int>>("typed");
        QTest::addColumn<QByteArray>("entry");
        struct Pad
        {
            const char* name;
            int request;
            QList<QList<int>> grid;
            QList<int> typed;
            QByteArray entry;
        };
        const Pad pads[] = {
            { "decimal", 13,
                { { 2350, 2351, 2352, 2360 }, { 2357, 2348, 2349, 2361 },
                    { 2354, 2355, 2356, 2363 }, { 2359, 2353, 2362, 2364 } },
                { 2354, 2355, 2359, 2348, 2360 }, "-12.5" },
            { "hexadecimal", 10,
                { { 2348, 2349, 2350, 2351, 2352 }, { 2353, 2354, 2355, 2356, 2357 },
                    { 2358, 2359, 2360, 2361, 2362 }, { 2363, 2364, 2365, 2366, 2367 } },
                { 2363, 2357, 2358 }, "F4A" },
            { "octal", 11,
                { { 2348, 2349, 2350, 2351 }, { 2352, 2353, 2354, 2355 },
                    { 2356, 2357, 2358, 2359 } },
                { 2351, 2352, 2353 }, "701" },
            { "binary", 12, { { 2352, 2353, 2356 }, { 2357, 2358, 2359 } }, { 2353, 2352 }, "10" },
        };
        for (const Pad& p : pads) {
            const struct
            {
                const char* name;
                int w, h;
                bool up;
            } builds[] = { { "320x240", 320, 240, false }, { "240x320", 320, 240, true },
                { "480x272", 480, 272, false }, { "272x480", 480, 272, true } };
            for (const auto& b : builds)
                QTest::addRow("%s %s", b.name, p.name)
                    << b.w << b.h << b.up << p.request << p.grid << p.typed << p.entry;
        }
    }
    void keypads()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, upright);
        QFETCH(int, request);
        QFETCH(QList<QList<int>>, grid);
        QFETCH(QList<int>, typed);
        QFETCH(QByteArray, entry);
        QVERIFY(start(w, h, upright));
        KeypadEntry.owner = 0; // no part: nothing is written on confirm
        KeypadEntry.minimum = 0;
        KeypadEntry.maximum = 100;
        UiRequest[request] = 1;
        rt_test_advance(400);
        const pkit_hwin_t frame = rt_keypad_window();
        QVERIFY(frame);
        const QRect f = rectOf(frame);
        QVERIFY2(screen().contains(f),
            qPrintable(
                QString("frame %1,%2 %3x%4").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height())));
        const pkit_hwin_t client = pkit_frame_client(frame);
        const QRect limits = rectOf(pkit_child_by_id(client, 352));
        const QRect edit = rectOf(pkit_child_by_id(client, 256));
        QVERIFY(f.contains(limits) && f.contains(edit));
        QVERIFY(limits.bottom() < edit.top());

        // the grid: equal keys, rows one under the other, columns aligned
        const QRect first = rectOf(pkit_child_by_id(client, grid[0][0]));
        QVERIFY(edit.bottom() < first.top());
        QRect above;
        QList<int> columns; // the first row's key lefts
        for (int r = 0; r < grid.size(); ++r) {
            QRect left;
            for (int c = 0; c < grid[r].size(); ++c) {
                const QRect k = rectOf(pkit_child_by_id(client, grid[r][c]));
                QVERIFY2(f.contains(k), qPrintable(QString("key %1").arg(grid[r][c])));
                QCOMPARE(k.size(), first.size());
                if (r == 0)
                    columns << k.left();
                else
                    QCOMPARE(k.left(), columns.value(c));
                if (c > 0) {
                    QCOMPARE(k.top(), left.top());
                    QVERIFY(left.right() < k.left());
                    // the frame's grey shows between two keys
                    QCOMPARE(rt_test_pixel((left.right() + k.left()) / 2, k.center().y()),
                        shown(0xAAAAAA));
                }
                if (r > 0 && c == 0)
                    QVERIFY(above.bottom() < k.top());
                QVERIFY2(captionInside(k), qPrintable(QString("caption of %1").arg(grid[r][c])));
                if (c == 0)
                    above = k;
                left = k;
            }
        }
        // white keys, the limits line red on white
        QCOMPARE(rt_test_pixel(first.left() + 2, first.top() + 2), shown(0xFFFFFF));
        bool red = false;
        for (int y = limits.top(); y <= limits.bottom() && !red; ++y)
            for (int x = limits.left(); x <= limits.right() && !red; ++x)
                red = rt_test_pixel(x, y) == shown(0xFF0000);
        QVERIFY(red);

        for (int id : typed) {
            int x = 0, y = 0;
            QVERIFY(rt_keypad_key_center(id, &x, &y));
            QVERIFY(rectOf(pkit_child_by_id(client, id)).contains(x, y));
            press(QRect(x, y, 1, 1));
        }
        QCOMPARE(QByteArray(KeypadEntry.text, KeypadEntry.length), entry);
    }

    // The ASCII keyboard: three staggered letter rows and the bottom row of
    // wider keys, all on the screen, every caption inside its key.
    void asciiKeyboard_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("upright");
        addBuilds("ASCII");
    }
    void asciiKeyboard()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, upright);
        QVERIFY(start(w, h, upright));
        KeypadEntry.owner = 0;
        KeypadEntry.minimum = 1;
        KeypadEntry.maximum = 8;
        UiRequest[14] = 1;
        rt_test_advance(400);
        const pkit_hwin_t frame = rt_keypad_window();
        QVERIFY(frame);
        const QRect f = rectOf(frame);
        QVERIFY(screen().contains(f));
        const pkit_hwin_t client = pkit_frame_client(frame);
        const QRect q = rectOf(pkit_child_by_id(client, 2348)); // Q
        for (int id = 2348; id <= 2378; ++id) {
            const QRect k = rectOf(pkit_child_by_id(client, id));
            QVERIFY2(f.contains(k), qPrintable(QString("key %1").arg(id)));
            QVERIFY2(captionInside(k), qPrintable(QString("caption of %1").arg(id)));
            if (id < 2374)
                QCOMPARE(k.size(), q.size());
        }
        // rows of 10, 9 and 7 letters, each row set in from the one above
        QCOMPARE(rectOf(pkit_child_by_id(client, 2357)).top(), q.top()); // P
        QVERIFY(rectOf(pkit_child_by_id(client, 2358)).left() > q.left()); // A
        QVERIFY(rectOf(pkit_child_by_id(client, 2367)).left()
            > rectOf(pkit_child_by_id(client, 2358)).left()); // Z
        for (int id : { 2348, 2349, 2367 }) // Q W Z
            press(rectOf(pkit_child_by_id(client, id)));
        QCOMPARE(QByteArray(KeypadEntry.text, KeypadEntry.length), QByteArray("QWZ"));
    }

    // The time window: its date and time keys on the screen, each opening
    // the decimal keypad for its field; the password window's eight levels.
    void systemWindows_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("upright");
        addBuilds("windows");
    }
    void systemWindows()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, upright);
        QVERIFY(start(w, h, upright));
        UserLevel = 8;
        OpenedFrom = 1;
        UiRequest[2] = 1; // the time window
        rt_test_advance(400);
        pkit_hwin_t win = rt_system_window();
        QVERIFY(win);
        QRect f = rectOf(win);
        QVERIFY(screen().contains(f));
        pkit_hwin_t client = pkit_frame_client(win);
        QList<QRect> keys;
        for (int id = 2348; id <= 2356; ++id) {
            const QRect k = rectOf(pkit_child_by_id(client, id));
            QVERIFY2(f.contains(k), qPrintable(QString("key %1").arg(id)));
            QVERIFY2(captionInside(k), qPrintable(QString("caption of %1").arg(id)));
            for (const QRect& o : keys)
                QVERIFY(!o.intersects(k));
            keys << k;
        }
        for (int id = 352; id <= 360; ++id)
            QVERIFY(f.contains(rectOf(pkit_child_by_id(client, id))));
        press(keys[1]); // the month
        rt_test_advance(400);
        QCOMPARE(int(KeypadEntry.owner), 309);
        QVERIFY(rt_keypad_window());
        QVERIFY(screen().contains(rectOf(rt_keypad_window())));
        rt_keypad_abort();
        rt_test_advance(400);

        rt_close_setting_window();
        UiRequest[3] = 1; // the password window
        rt_test_advance(400);
        win = rt_system_window();
        QVERIFY(win);
        f = rectOf(win);
        QVERIFY(screen().contains(f));
        client = pkit_frame_client(win);
        for (int k = 0; k < 8; ++k) {
            const QRect label = rectOf(pkit_child_by_id(client, 352 + k));
            const QRect key = rectOf(pkit_child_by_id(client, 2348 + k));
            QVERIFY(f.contains(label) && f.contains(key));
            QVERIFY(label.right() < key.left());
            QCOMPARE(label.top(), key.top());
        }
        for (int id : { 2356, 2357 })
            QVERIFY(f.contains(rectOf(pkit_child_by_id(client, id))));
    }

    // A screen switch whose user level is not reached asks for a password;
    // the 320 x 240 keypad has no screen-change prompt and asks for the
    // user level instead.
    void screenSwitchAsksForTheLevel_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("owner");
        QTest::newRow("320x240") << 320 << 240 << int(OWNER_LOGIN);
        QTest::newRow("480x272") << 480 << 272 << int(OWNER_SCREEN_LOGIN);
    }
    void screenSwitchAsksForTheLevel()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, owner);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, w, h, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 10, 20, 20, 80, 40, 1, 5));
        r[262] = 2; // screen switch
        r[269] = 1; // sets user level 5 ...
        r[292] = 5; // ... which the user does not have
        rt_fixture_add_screen(f, 0, w, h, 2);
        QVERIFY(start(w, h, false, f));
        press(QRect(60, 40, 1, 1));
        rt_test_advance(400);
        QCOMPARE(int(KeypadEntry.owner), owner);
        QVERIFY(rt_keypad_window());
        QCOMPARE(CurrentScreen, 0);
    }
};

QTEST_GUILESS_MAIN(TestSmallScreens)
#include "tst_smallscreens.moc"
