#include "link_fixture.h"

#include <pkit.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_statusbox.h>
#include <rt_testapi.h>

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

// The communication error box of a port that cannot be opened, as the
// panel's window shows it: every copy the window takes of the frame shows
// the box whole or not at all, however soon after a change it looks; and a
// dark screen (the backlight off) stays dark until a touch wakes the panel,
// which then shows the box.
class TestCommBox : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The window's copy of the frame, taken at every change the kit
    // announces: the soonest a window can look.
    static std::vector<uint32_t> s_shown;
    static QSet<uint> s_boxLooks;
    static int s_copies;
    static constexpr int kW = 800, kH = 480;
    static const QRect kBox; // the message window's frame

    static uint boxLook(const std::vector<uint32_t>& frame)
    {
        uint h = 2166136261u;
        for (int y = kBox.top(); y <= kBox.bottom(); ++y)
            for (int x = kBox.left(); x <= kBox.right(); ++x)
                h = (h ^ frame[size_t(y * kW + x)]) * 16777619u;
        return h;
    }

    static void look()
    {
        pkit_rect_t r;
        if (pkit_fb_copy_changed(s_shown.data(), kW, kW, kH, &r, nullptr)
            && kBox.intersects(QRect(QPoint(r.x0, r.y0), QPoint(r.x1, r.y1)))) {
            ++s_copies;
            s_boxLooks.insert(boxLook(s_shown));
        }
    }

    static std::vector<uint32_t> frame()
    {
        std::vector<uint32_t> f(size_t(kW * kH));
        rt_test_copy(f.data(), kW, kH);
        return f;
    }

    bool start()
    {
        qputenv("PANELWEFT_COM1", "/nonexistent/tty");
        rt_fixture_t* f = rt_fixture_new();
        setModbusPort(rt_fixture_system(f));
        rt_fixture_add_screen(f, 0, kW, kH, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 12, 20, 430, 120, 40, 1, 20));
        r[376] = 1; // 4X200
        r[377] = 'D';
        r[378] = 1;
        r[384] = 200;
        const bool written = rt_fixture_write(f, m_dir.path().toUtf8().constData()) == 0;
        rt_fixture_free(f);
        LinkFiles files;
        files.addReadBlock('D', 1, 0, 1, 1, 200);
        return written && files.write(m_dir.path())
            && rt_test_start(m_dir.path().toUtf8().constData(),
                   qgetenv("PANELWEFT_PROGRAM_DIR").constData(), kW, kH, 1)
            == 1;
    }

    // The start-up box of the failed open goes with its OK.
    static bool dismissPortBox()
    {
        pump(600);
        pkit_hwin_t box = rt_port_error_box();
        if (!box)
            return false;
        pkit_rect_t r;
        pkit_window_rect(pkit_child_by_id(pkit_frame_client(box), 2348), &r);
        rt_test_press((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
        pump(100);
        rt_test_release();
        return pumpUntil([] { return rt_port_error_box() == 0; }, 2000);
    }

private slots:
    void init()
    {
        s_shown.assign(size_t(kW * kH), 0);
        s_boxLooks.clear();
        s_copies = 0;
    }
    void cleanup()
    {
        pkit_fb_set_change_hook(nullptr);
        rt_test_stop();
        qunsetenv("PANELWEFT_COM1");
    }

    void boxShownWhole()
    {
        QVERIFY(start());
        QVERIFY(dismissPortBox());
        pump(200);
        QVERIFY(!commBoxDrawn(rt_test_pixel));
        const uint before = boxLook(frame());
        pkit_rect_t r;
        pkit_fb_copy_changed(s_shown.data(), kW, kW, kH, &r, nullptr);
        s_shown = frame();
        pkit_fb_set_change_hook(look);
        QVERIFY(pumpUntil([] { return commBoxDrawn(rt_test_pixel); }, 20000));
        pump(2000);
        pkit_fb_set_change_hook(nullptr);
        const std::vector<uint32_t> now = frame();
        QString why;
        QVERIFY2(commBoxDrawn([&now](int x, int y) { return now[size_t(y * kW + x)]; }, &why),
            qPrintable(why));
        QVERIFY(s_copies > 0);
        // what the window showed in the box's place: the screen, or the box
        // as it stands at the end
        QSet<uint> allowed { before, boxLook(now) };
        QSet<uint> other = s_boxLooks - allowed;
        QVERIFY2(other.isEmpty(),
            qPrintable(QString("%1 of %2 copies showed the box half drawn")
                           .arg(other.size())
                           .arg(s_copies)));
    }

    // The box does not light a dark screen; the touch that wakes the panel
    // shows it.
    void darkScreenStaysDark()
    {
        QVERIFY(start());
        QVERIFY(dismissPortBox());
        LocalBit[3996] = 1; // the backlight off
        pump(300);
        auto dark = [] {
            for (int y = 0; y < kH; y += 4)
                for (int x = 0; x < kW; x += 4)
                    if (rt_test_pixel(x, y) != 0)
                        return false;
            return true;
        };
        QVERIFY(dark());
        for (int t = 0; t < 20000; t += 200) {
            pump(200);
            QVERIFY2(dark(), qPrintable(QString("lit after %1 ms").arg(t)));
        }
        QVERIFY(UiRequest[9] != 0); // the link asks for the box
        rt_test_press(700, 20);
        pump(100);
        rt_test_release();
        QVERIFY(pumpUntil([] { return commBoxDrawn(rt_test_pixel); }, 3000));
        QCOMPARE(int(rt_test_local_bit(3996)), 0);
    }
};

std::vector<uint32_t> TestCommBox::s_shown;
QSet<uint> TestCommBox::s_boxLooks;
int TestCommBox::s_copies = 0;
const QRect TestCommBox::kBox(100, 60, 600, 360);

QTEST_GUILESS_MAIN(TestCommBox)
#include "tst_commbox.moc"
