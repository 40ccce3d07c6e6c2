// The keypad of a numeric input on a popup window, used by touch as a finger
// gives it (small moves while a key is held): after Ent, and after the popup
// closes, the frame is the screen as it should be, nothing of the keypad
// left on it.
#include "base/uilanguage.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/switch/switchitem.h"
#include "editor/zuddrawscene.h"
#include "shared/panelrun_fixture.h"

#include <rt_actions.h>
#include <rt_calibration.h>
#include <rt_globals.h>
#include <rt_testapi.h>
#include <rt_window.h>

#include <SDL.h>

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

// A numeric input on LW10, 0..9999, with the panel's own keypad.
DataDisplayItem* numericInput(int x, int y)
{
    const AddrInfo word = local("LW10", true);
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
    entry->setNumericAttr(n);
    entry->setPos(x, y);
    return entry;
}

// The panel's window, when the touches go through it; the frame as it shows.
rt_window_t* g_win = nullptr;

void advance(int ms)
{
    rt_test_advance(uint32_t(ms));
    if (g_win)
        rt_window_pump(g_win);
}

QVector<uint32_t> frame()
{
    QVector<uint32_t> f(800 * 480);
    if (!g_win) {
        rt_test_copy(f.data(), 800, 480);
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
    SDL_ConvertPixels(800, 480, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_XRGB8888,
        f.data(), 800 * 4);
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
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 800; ++x)
            if (!skip.contains(x, y) && now[y * 800 + x] != want[y * 800 + x]) {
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

const QRect kPopup(200, 140, 400, 200);

} // namespace

class TestPopupKeypad : public QObject
{
    Q_OBJECT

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
    }

    void keypadLeavesNothing_data()
    {
        QTest::addColumn<int>("wobble");
        QTest::addColumn<bool>("titleBar");
        QTest::addColumn<bool>("window");
        QTest::addColumn<QPoint>("place"); // (-1, -1): centred
        const QPoint centred(-1, -1);
        for (bool win : { false, true })
            for (bool bar : { false, true }) {
                const char* how = win ? "through the window" : "on the kit";
                const char* top = bar ? ", title bar" : "";
                QTest::addRow("still finger %s%s", how, top) << 0 << bar << win << centred;
                QTest::addRow("wobbling finger %s%s", how, top) << 4 << bar << win << centred;
                QTest::addRow("finger held long %s%s", how, top) << 20 << bar << win << centred;
            }
        // the keypad reaches out of the popup to one side or the other
        QTest::addRow("popup at the bottom right") << 4 << true << true << QPoint(390, 250);
        QTest::addRow("popup at the top left") << 4 << false << true << QPoint(0, 0);
    }
    void keypadLeavesNothing()
    {
        QFETCH(int, wobble);
        QFETCH(bool, titleBar);
        QFETCH(bool, window);
        QFETCH(QPoint, place);
        QRect kPopup = ::kPopup;
        auto* main = mainScene();
        main->m_backColor = QColor(250, 250, 250);
        main->addSceneItem(screenSwitch("Pop", QColor(40, 40, 200), 650, 400), 1);
        auto* pop = new ZudDrawScene;
        pop->m_name = QStringLiteral("Pop");
        pop->m_number = QStringLiteral("1");
        pop->m_sceneKind = 1;
        pop->m_centered = place.x() < 0;
        pop->m_windowOption = true;
        pop->m_windowPos = place;
        pop->m_closeButton = titleBar;
        pop->setSceneRect(0, 0, kPopup.width(), kPopup.height());
        pop->m_backColor = QColor(0, 180, 180);
        pop->addSceneItem(numericInput(10, 10), 1);
        pop->addSceneItem(screenSwitch("Main", QColor(200, 40, 40), 280, 120), 1);
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { main, pop }, 1));
        if (window) {
            g_win = rt_window_open("Offline Simulation", 800, 480, 0);
            QVERIFY2(g_win, SDL_GetError());
            rt_window_on_press(g_win, TouchPressAt);
        }
        QRect covered;
        advance(2000);
        const QVector<uint32_t> base = frame();

        finger(660, 410, wobble);
        for (int t = 0; t < 3000 && !PopupOpen; t += 20)
            advance(20);
        QVERIFY(PopupOpen);
        advance(1000);
        kPopup = QRect(PopupOrigin[0], PopupOrigin[1], PopupOrigin[2], PopupOrigin[3]);
        covered = titleBar ? kPopup.adjusted(0, -28, 0, 0) : kPopup;
        const QVector<uint32_t> withPopup = frame();
        QPoint at;
        QCOMPARE(differing(withPopup, base, covered, &at), 0);

        finger(kPopup.x() + 40, kPopup.y() + 30, wobble);
        for (int t = 0; t < 3000 && !rt_keypad_window(); t += 20)
            advance(20);
        QVERIFY(rt_keypad_window());
        advance(300);
        // the keypad shows, over the popup and the base screen beside it
        QVERIFY(
            differing(frame(), withPopup, covered.adjusted(0, 0, -kPopup.width() / 2, 0), &at) > 0);
        QVERIFY(differing(frame(), base, covered, &at) > 0);
        touchKey(2357, wobble); // 4
        touchKey(2353, wobble); // 0
        touchKey(2364, wobble); // Ent
        for (int t = 0; t < 3000 && (rt_keypad_window() || !PopupOpen); t += 20)
            advance(20);
        advance(1500);
        QCOMPARE(int(rt_test_local_word(10)), 40);
        QVERIFY(PopupOpen);
        // the popup again over the base screen: outside it, the base
        // screen; inside it, the popup as it opened, bar the value
        const QVector<uint32_t> after = frame();
        int off = differing(after, base, covered, &at);
        QVERIFY2(off == 0,
            qPrintable(QStringLiteral("%1 off the popup, first at %2,%3")
                           .arg(off)
                           .arg(at.x())
                           .arg(at.y())));
        const QRect value(kPopup.x() + 10, kPopup.y() + 10, 120, 50);
        int in = 0;
        for (int y = kPopup.top(); y <= kPopup.bottom(); ++y)
            for (int x = kPopup.left(); x <= kPopup.right(); ++x)
                if (!value.contains(x, y) && after[y * 800 + x] != withPopup[y * 800 + x] && !in++)
                    at = QPoint(x, y);
        QVERIFY2(in == 0,
            qPrintable(
                QStringLiteral("%1 in the popup, first at %2,%3").arg(in).arg(at.x()).arg(at.y())));

        // closed by its switch: the base screen as it was
        finger(kPopup.x() + 290, kPopup.y() + 130, wobble);
        for (int t = 0; t < 3000 && PopupOpen; t += 20)
            advance(20);
        QVERIFY(!PopupOpen);
        advance(1500);
        off = differing(frame(), base, QRect(), &at);
        QVERIFY2(off == 0,
            qPrintable(QStringLiteral("%1 off, first at %2,%3").arg(off).arg(at.x()).arg(at.y())));
    }
};

QTEST_MAIN(TestPopupKeypad)
#include "tst_popupkeypad.moc"
