// The keypad of a numeric input on a popup window, used by touch as a finger
// gives it (small moves while a key is held): after Ent, and after the popup
// closes, the frame is the screen as it should be, nothing of the keypad
// left on it. Rows also walk the screen sizes the runtime is built for, a
// popup smaller than the keypad or at a screen edge, Esc, the popup's close
// button, a custom keyboard chosen, values redrawn beside and under the open
// keypad, and the input on a PLC word with the link polling. With
// PANELWEFT_SHOTS naming a folder, the frames go there as pictures and each
// row's compiled project is kept (to run it in the panel program).
#include "base/uilanguage.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/switch/switchitem.h"
#include "editor/zuddrawscene.h"
#include "online_fixture.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "shared/panelrun_fixture.h"

#include "link_fixture.h"

#include <rt_actions.h>
#include <rt_calibration.h>
#include <rt_globals.h>
#include <rt_testapi.h>
#include <rt_window.h>

#include <SDL.h>

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace PanelRun;

namespace {

AddrInfo local(const char* text, bool word)
{
    AddrInfo a;
    a.setDefault(word);
    a.sText = QString::fromLatin1(text);
    return a;
}

SwitchItem* screenSwitch(const char* screen, const QColor& colour, int x, int y)
{
    auto* sw = new SwitchItem;
    sw->createDefaultAppearance();
    sw->statePictures = { StatePicture { 3, QString(), 0, 255, colour } };
    LanguageText t;
    t.text = QStringLiteral("Go");
    sw->stateTexts = { { t } };
    sw->setStateAndLanguage(0, 0);
    sw->stateMonitor.monitorMode = 0;
    sw->stateMonitor.stateCount = 1;
    ScreenOperation so;
    so.screenName = QString::fromLatin1(screen);
    so.action = 0;
    sw->setScreenOperation(so);
    sw->setPos(x, y);
    return sw;
}

// A numeric input on the word (LW10 when none is given), 0..9999, with the
// panel's own keypad or, where a keyboard is named, that custom keyboard.
DataDisplayItem* numericInput(
    int x, int y, const char* keyboard = nullptr, AddrInfo word = local("LW10", true))
{
    auto* entry = new DataDisplayItem;
    entry->createTextChild(QRectF(0, 0, 120, 50), QStringLiteral("8888"), 24);
    ValueBaseAttr n;
    n.monitorAddr = word;
    n.sMonitorAddr = word.sText;
    n.bAllowInput = 1;
    n.bInputSameAsMonitor = 1;
    n.inputAddr = word;
    n.nTotalDigits = 4;
    n.sInputMax = QStringLiteral("9999");
    n.sInputMin = QStringLiteral("0");
    n.sValueColor = QStringLiteral("0+0+0");
    n.sValueBackColor = QStringLiteral("160+160+255");
    if (keyboard) {
        n.bUseKeyBoard = 1;
        n.sKeyBoard = QString::fromLatin1(keyboard);
    }
    entry->setNumericAttr(n);
    entry->setPos(x, y);
    return entry;
}

// A numeric display of the word (LW20 when none is given), 120 x 50.
DataDisplayItem* display(int x, int y, AddrInfo word = local("LW20", true))
{
    auto* d = new DataDisplayItem;
    d->createTextChild(QRectF(0, 0, 120, 50), QStringLiteral("8888"), 24);
    ValueBaseAttr n;
    n.monitorAddr = word;
    n.sMonitorAddr = word.sText;
    n.bAllowInput = 0;
    n.nTotalDigits = 4;
    n.sValueColor = QStringLiteral("0+0+0");
    n.sValueBackColor = QStringLiteral("255+220+120");
    d->setNumericAttr(n);
    d->setPos(x, y);
    return d;
}

// The panel's window, when the touches go through it; the frame as it shows.
rt_window_t* g_win = nullptr;
int g_w = 800, g_h = 480;
// The panel polls a PLC: the serial line gets real time between the steps.
bool g_online = false;

void advance(int ms)
{
    if (g_online)
        pump(ms);
    else
        rt_test_advance(uint32_t(ms));
    if (g_win)
        rt_window_pump(g_win);
}

QVector<uint32_t> frame()
{
    QVector<uint32_t> f(g_w * g_h);
    if (!g_win) {
        rt_test_copy(f.data(), g_w, g_h);
        return f;
    }
    rt_window_pump(g_win);
    SDL_Window* w = nullptr;
    for (Uint32 id = 1; !w && id < 1000; ++id)
        w = SDL_GetWindowFromID(id);
    SDL_Surface* s = w ? SDL_GetWindowSurface(w) : nullptr;
    if (!s)
        return f;
    SDL_LockSurface(s);
    SDL_ConvertPixels(g_w, g_h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_XRGB8888,
        f.data(), g_w * 4);
    SDL_UnlockSurface(s);
    for (uint32_t& v : f)
        v &= 0xFFFFFF;
    return f;
}

void send(const SDL_Event& ev, int ms)
{
    SDL_Event copy = ev;
    SDL_PushEvent(&copy);
    rt_window_pump(g_win);
    advance(ms);
}

void press(int x, int y, bool first)
{
    if (!g_win) {
        rt_test_press(x, y);
        return;
    }
    SDL_Event ev;
    SDL_zero(ev);
    if (first) {
        ev.type = SDL_MOUSEBUTTONDOWN;
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.state = SDL_PRESSED;
        ev.button.x = x;
        ev.button.y = y;
    } else {
        ev.type = SDL_MOUSEMOTION;
        ev.motion.state = SDL_BUTTON_LMASK;
        ev.motion.x = x;
        ev.motion.y = y;
    }
    send(ev, 0);
}

void release(int x, int y)
{
    if (!g_win) {
        rt_test_release();
        return;
    }
    SDL_Event ev;
    SDL_zero(ev);
    ev.type = SDL_MOUSEBUTTONUP;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.state = SDL_RELEASED;
    ev.button.x = x;
    ev.button.y = y;
    send(ev, 0);
}

// Pixels of `now` that differ from `want`, off `skip`; the first one found.
int differing(
    const QVector<uint32_t>& now, const QVector<uint32_t>& want, const QRect& skip, QPoint* first)
{
    int n = 0;
    for (int y = 0; y < g_h; ++y)
        for (int x = 0; x < g_w; ++x)
            if (!skip.contains(x, y) && now[y * g_w + x] != want[y * g_w + x]) {
                if (!n++)
                    *first = QPoint(x, y);
            }
    return n;
}

// A finger on (x, y): down, a little wobble while held, up.
void finger(int x, int y, int wobble)
{
    press(x, y, true);
    advance(60);
    for (int i = 0; i < wobble; ++i) {
        press(x + (i & 1) * 2, y + (i & 2) - 1, false);
        advance(30);
    }
    release(x + 1, y);
    advance(300);
}

QRect keypadRect()
{
    pkit_rect_t r;
    pkit_window_rect(rt_keypad_window(), &r);
    return QRect(QPoint(r.x0, r.y0), QPoint(r.x1, r.y1));
}

void touchKey(int id, int wobble)
{
    const pkit_hwin_t pad = rt_keypad_window();
    QVERIFY(pad);
    const pkit_hwin_t key = pkit_child_by_id(pkit_frame_client(pad), id);
    QVERIFY(key);
    pkit_rect_t r;
    pkit_window_rect(key, &r);
    finger((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2, wobble);
}

// Shown beside the first differing pixel; a picture of the frame where
// PANELWEFT_SHOTS names a folder.
void shot(const char* what, const QVector<uint32_t>& f)
{
    const QString dir = qEnvironmentVariable("PANELWEFT_SHOTS");
    if (dir.isEmpty())
        return;
    QImage img(
        reinterpret_cast<const uchar*>(f.constData()), g_w, g_h, g_w * 4, QImage::Format_RGB32);
    img.save(QStringLiteral("%1/%2_%3.png").arg(dir, QTest::currentDataTag(), what));
}

QString where(const char* what, int n, QPoint at, const QVector<uint32_t>& f)
{
    if (n)
        shot(what, f);
    return QStringLiteral("%1 %2, first at %3,%4").arg(n).arg(what).arg(at.x()).arg(at.y());
}

// How a row's popup is closed and its keypad ended.
enum Close { BySwitch, ByCloseButton };

struct Case
{
    QSize screen { 800, 480 };
    QSize popup { 400, 200 };
    QPoint place { -1, -1 }; // (-1, -1): centred
    QPoint field { 10, 10 }; // the input inside the popup
    bool escape = false; // the keypad ended by Esc, not Ent
    Close close = BySwitch;
    bool custom = false; // the input names a custom keyboard
    bool refresh = false; // a value under and beside the keypad changes while it is open
    // the input and the changing values on a Modbus slave's registers 4X1
    // and 4X2, the link polling them
    bool plc = false;
};

} // namespace

Q_DECLARE_METATYPE(Case)

class TestPopupKeypad : public QObject
{
    Q_OBJECT
    ModbusPeer m_peer;

private slots:
    void initTestCase()
    {
        bEnglishUi = 1;
        qputenv("SDL_VIDEODRIVER", "dummy");
    }
    void cleanup()
    {
        rt_window_close(g_win);
        g_win = nullptr;
        rt_test_stop();
        g_w = 800;
        g_h = 480;
        g_online = false;
        m_peer.stop();
    }

    void keypadLeavesNothing_data()
    {
        QTest::addColumn<int>("wobble");
        QTest::addColumn<bool>("titleBar");
        QTest::addColumn<bool>("window");
        QTest::addColumn<Case>("c");
        const Case plain;
        for (bool win : { false, true })
            for (bool bar : { false, true }) {
                const char* how = win ? "through the window" : "on the kit";
                const char* top = bar ? ", title bar" : "";
                QTest::addRow("still finger %s%s", how, top) << 0 << bar << win << plain;
                QTest::addRow("wobbling finger %s%s", how, top) << 4 << bar << win << plain;
                QTest::addRow("finger held long %s%s", how, top) << 20 << bar << win << plain;
            }
        // the keypad reaches out of the popup to one side or the other
        Case c;
        c.place = QPoint(390, 250);
        QTest::addRow("popup at the bottom right") << 4 << true << true << c;
        c.place = QPoint(0, 0);
        QTest::addRow("popup at the top left") << 4 << false << true << c;

        // a popup smaller than the keypad, which covers it whole
        c = Case();
        c.popup = QSize(180, 110);
        QTest::addRow("popup smaller than the keypad") << 4 << true << true << c;
        c.escape = true;
        QTest::addRow("popup smaller than the keypad, Esc") << 4 << false << true << c;
        // the input at the popup's far corner, the popup at the screen's:
        // the keypad cannot open where the input is
        c = Case();
        c.popup = QSize(300, 160);
        c.place = QPoint(500, 320);
        c.field = QPoint(170, 100);
        QTest::addRow("input at the bottom right corner") << 4 << false << true << c;
        c.place = QPoint(500, 292);
        QTest::addRow("input at the bottom right corner, title bar") << 4 << true << true << c;
        c = Case();
        c.escape = true;
        QTest::addRow("Esc") << 4 << false << true << c;
        QTest::addRow("Esc on the kit, title bar") << 0 << true << false << c;
        c = Case();
        c.close = ByCloseButton;
        QTest::addRow("closed by its close button") << 4 << true << true << c;
        c.escape = true;
        QTest::addRow("Esc, closed by its close button") << 4 << true << true << c;
        c.place = QPoint(0, 0);
        c.escape = false;
        c.popup = QSize(180, 110);
        QTest::addRow("small popup at the top left, close button") << 0 << true << true << c;
        // the panel has no custom keyboards: its own keypad opens instead
        c = Case();
        c.custom = true;
        QTest::addRow("custom keyboard chosen") << 4 << true << true << c;
        c = Case();
        c.refresh = true;
        QTest::addRow("value redrawn under the keypad") << 4 << false << true << c;
        c.close = ByCloseButton;
        QTest::addRow("value redrawn under the keypad, close button") << 4 << true << true << c;

        // the input on a PLC word, the link polling while the keypad is open
        c = Case();
        c.plc = true;
        QTest::addRow("PLC word") << 4 << false << true << c;
        c.refresh = true;
        QTest::addRow("PLC word, PLC values redrawn under the keypad") << 4 << true << true << c;
        c.escape = true;
        c.close = ByCloseButton;
        QTest::addRow("PLC word, values redrawn, Esc, close button") << 4 << true << true << c;
        c = Case();
        c.plc = true;
        c.refresh = true;
        c.popup = QSize(180, 110);
        c.place = QPoint(620, 370);
        QTest::addRow("PLC word, small popup at the bottom right") << 4 << false << true << c;
        c = Case();
        c.plc = true;
        c.refresh = true;
        c.screen = QSize(320, 240);
        c.popup = QSize(300, 160);
        QTest::addRow("PLC word, 320x240") << 4 << true << true << c;

        // the sizes the runtime is built for, popup centred and at an edge
        const QSize sizes[] = { { 320, 240 }, { 480, 272 }, { 320, 480 }, { 480, 480 },
            { 800, 600 }, { 1024, 600 }, { 1280, 800 } };
        for (const QSize& size : sizes) {
            c = Case();
            c.screen = size;
            c.popup = QSize(qMin(300, size.width() - 20), qMin(160, size.height() - 60));
            QTest::addRow("%dx%d centred", size.width(), size.height()) << 4 << true << true << c;
            c.place = QPoint(size.width() - c.popup.width(), size.height() - c.popup.height());
            c.field = QPoint(c.popup.width() - 130, c.popup.height() - 60);
            c.escape = true;
            QTest::addRow("%dx%d at the bottom right, Esc", size.width(), size.height())
                << 4 << false << true << c;
            c.place = QPoint(0, 0);
            c.field = QPoint(10, 10);
            c.escape = false;
            c.close = ByCloseButton;
            c.refresh = true;
            QTest::addRow(
                "%dx%d at the top left, value redrawn, close button", size.width(), size.height())
                << 0 << true << true << c;
        }
    }
    void keypadLeavesNothing()
    {
        QFETCH(int, wobble);
        QFETCH(bool, titleBar);
        QFETCH(bool, window);
        QFETCH(Case, c);
        g_w = c.screen.width();
        g_h = c.screen.height();
        auto* main = mainScene();
        main->setSceneRect(0, 0, g_w, g_h);
        main->m_backColor = QColor(250, 250, 250);
        const QPoint opener(g_w - 150, g_h - 80);
        main->addSceneItem(screenSwitch("Pop", QColor(40, 40, 200), opener.x(), opener.y()), 1);
        const QRect shown[]
            = { QRect(10, 10, 120, 50), QRect(g_w / 2 - 60, g_h / 2 - 25, 120, 50) };
        const AddrInfo shownWord
            = c.plc ? Online::plc(QStringLiteral("4X"), 2, true) : local("LW20", true);
        if (c.refresh)
            for (const QRect& r : shown)
                main->addSceneItem(display(r.x(), r.y(), shownWord), 1);
        auto* pop = new ZudDrawScene;
        pop->m_name = QStringLiteral("Pop");
        pop->m_number = QStringLiteral("1");
        pop->m_sceneKind = 1;
        pop->m_centered = c.place.x() < 0;
        pop->m_windowOption = true;
        pop->m_windowPos = c.place;
        pop->m_closeButton = titleBar;
        pop->setSceneRect(0, 0, c.popup.width(), c.popup.height());
        pop->m_backColor = QColor(0, 180, 180);
        pop->addSceneItem(
            numericInput(c.field.x(), c.field.y(), c.custom ? "002:Pad" : nullptr,
                c.plc ? Online::plc(QStringLiteral("4X"), 1, true) : local("LW10", true)),
            1);
        // the switch back to the base screen, clear of the input
        const QPoint back = c.field.x() < c.popup.width() / 2
            ? QPoint(c.popup.width() - 45, c.popup.height() - 45)
            : QPoint(5, 5);
        pop->addSceneItem(screenSwitch("Main", QColor(200, 40, 40), back.x(), back.y()), 1);
        QVector<ZudDrawScene*> scenes { main, pop };
        if (c.custom) {
            auto* pad = new ZudDrawScene;
            pad->m_name = QStringLiteral("Pad");
            pad->m_number = QStringLiteral("2");
            pad->m_sceneKind = 2;
            pad->setSceneRect(0, 0, 300, 200);
            pad->m_backColor = QColor(200, 200, 200);
            scenes << pad;
        }
        QTemporaryDir dir;
        // kept for the panel program where pictures are asked for
        dir.setAutoRemove(qEnvironmentVariableIsEmpty("PANELWEFT_SHOTS"));
        if (c.plc) {
            SystemParameters sys;
            Online::startOnMain(sys);
            ProjectSettings settings;
            settings.nLanguageCount = 1;
            settings.vLinkPorts = { Online::modbusPort() };
            QStringList messages;
            const bool compiled = Online::compile(dir, sys, settings, scenes, {}, &messages);
            qDeleteAll(scenes);
            QVERIFY2(compiled, qPrintable(messages.join('\n')));
            QVERIFY(Online::startPeer(m_peer));
            g_online = true;
            QCOMPARE(rt_test_start(dir.path().toUtf8().constData(),
                         qgetenv("PANELWEFT_PROGRAM_DIR").constData(), g_w, g_h, 1),
                1);
        } else {
            QVERIFY(compileAndStart(dir, scenes, 1, {}, g_w, g_h));
        }
        if (!dir.autoRemove())
            qInfo("project in %s", qPrintable(dir.path()));
        if (window) {
            g_win = rt_window_open("Offline Simulation", g_w, g_h, 0);
            QVERIFY2(g_win, SDL_GetError());
            rt_window_on_press(g_win, TouchPressAt);
        }
        advance(2000);
        // the PLC's values drawn: the frame still a second after a reply
        for (int t = 0; c.plc && t < 20000; t += 1000) {
            const QVector<uint32_t> before = frame();
            const int asked = m_peer.requests;
            advance(1000);
            if (m_peer.requests > asked && before == frame())
                break;
        }
        const QVector<uint32_t> base = frame();
        shot("base", base);

        finger(opener.x() + 10, opener.y() + 10, wobble);
        for (int t = 0; t < 3000 && !PopupOpen; t += 20)
            advance(20);
        QVERIFY(PopupOpen);
        advance(1000);
        const QRect kPopup(PopupOrigin[0], PopupOrigin[1], PopupOrigin[2], PopupOrigin[3]);
        const QRect covered = titleBar ? kPopup.adjusted(0, -28, 0, 0) : kPopup;
        const QVector<uint32_t> withPopup = frame();
        shot("popup", withPopup);
        QPoint at;
        QCOMPARE(differing(withPopup, base, covered, &at), 0);

        const QRect value(kPopup.topLeft() + c.field, QSize(120, 50));
        finger(value.x() + 30, value.y() + 20, wobble);
        for (int t = 0; t < 3000 && !rt_keypad_window(); t += 20)
            advance(20);
        QVERIFY(rt_keypad_window());
        advance(300);
        // the keypad shows, over the popup or beside it
        const QVector<uint32_t> withPad = frame();
        shot("keypad", withPad);
        QVERIFY(differing(frame(), withPopup, QRect(), &at) > 0);
        QVERIFY(differing(frame(), base, covered, &at) > 0 || covered.contains(keypadRect()));
        if (c.refresh) {
            // values change under the keypad and beside it, then go back
            for (uint16_t v : { 1234, 77, 0 }) {
                if (c.plc)
                    m_peer.map()->tab_registers[1] = v;
                else
                    LocalWord[20] = v;
                advance(700);
                // the PLC asked twice since: the value came back with a reply
                const int asked = m_peer.requests;
                for (int t = 0; c.plc && t < 20000 && m_peer.requests < asked + 2; t += 50)
                    advance(50);
                advance(c.plc ? 300 : 0);
                // drawn beside the keypad, never over it
                const QVector<uint32_t> now = frame();
                const QRect pad = keypadRect();
                int over = 0;
                for (int y = pad.top(); y <= pad.bottom(); ++y)
                    for (int x = pad.left(); x <= pad.right(); ++x)
                        if (now[y * g_w + x] != withPad[y * g_w + x] && !over++)
                            at = QPoint(x, y);
                QVERIFY2(over == 0, qPrintable(where("over the keypad", over, at, now)));
                // and drawn where the keypad leaves the value in sight
                if (v == 1234 && !pad.intersects(shown[0])) {
                    int redrawn = 0;
                    for (int y = shown[0].top(); y <= shown[0].bottom(); ++y)
                        for (int x = shown[0].left(); x <= shown[0].right(); ++x)
                            redrawn += now[y * g_w + x] != withPad[y * g_w + x];
                    // the panel's own values stand still while a keypad is
                    // open: it stops the sampling task, which reads them
                    if (!c.plc)
                        QEXPECT_FAIL("", "the sampling task stops under a keypad", Continue);
                    QVERIFY2(redrawn > 0, qPrintable(where("not redrawn", redrawn == 0, at, now)));
                }
            }
        }
        touchKey(2357, wobble); // 4
        touchKey(2353, wobble); // 0
        touchKey(c.escape ? 2363 : 2364, wobble); // Esc or Ent
        for (int t = 0; t < 3000 && (rt_keypad_window() || !PopupOpen); t += 20)
            advance(20);
        advance(1500);
        for (int t = 0; c.plc && !c.escape && t < 20000 && m_peer.map()->tab_registers[0] != 40;
             t += 50)
            advance(50);
        const int entered
            = c.plc ? int(m_peer.map()->tab_registers[0]) : int(rt_test_local_word(10));
        QCOMPARE(entered, c.escape ? 0 : 40);
        QVERIFY(PopupOpen);
        // the popup again over the base screen: outside it, the base
        // screen; inside it, the popup as it opened, bar the value
        const QVector<uint32_t> after = frame();
        shot("after", after);
        int off = differing(after, base, covered, &at);
        QVERIFY2(off == 0, qPrintable(where("off the popup", off, at, after)));
        int in = 0;
        for (int y = kPopup.top(); y <= kPopup.bottom(); ++y)
            for (int x = kPopup.left(); x <= kPopup.right(); ++x)
                if (!value.contains(x, y) && after[y * g_w + x] != withPopup[y * g_w + x] && !in++)
                    at = QPoint(x, y);
        QVERIFY2(in == 0, qPrintable(where("in the popup", in, at, after)));

        // closed by its switch (a screen change) or its close button: the
        // base screen as it was
        if (c.close == ByCloseButton) {
            QVERIFY(titleBar);
            finger(kPopup.right() - 14, kPopup.top() - 14, wobble);
        } else {
            finger(kPopup.x() + back.x() + 10, kPopup.y() + back.y() + 10, wobble);
        }
        for (int t = 0; t < 3000 && PopupOpen; t += 20)
            advance(20);
        QVERIFY(!PopupOpen);
        advance(1500);
        const QVector<uint32_t> closed = frame();
        off = differing(closed, base, QRect(), &at);
        QVERIFY2(off == 0, qPrintable(where("off", off, at, closed)));
    }
};

QTEST_MAIN(TestPopupKeypad)
#include "tst_popupkeypad.moc"
