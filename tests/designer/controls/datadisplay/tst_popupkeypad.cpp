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
#include <rt_globals.h>
#include <rt_testapi.h>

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

QVector<uint32_t> frame()
{
    QVector<uint32_t> f(800 * 480);
    rt_test_copy(f.data(), 800, 480);
    return f;
}

// Pixels of `now` that differ from `want`, off `skip`; the first one found.
int differing(const QVector<uint32_t>& now, const QVector<uint32_t>& want, const QRect& skip,
    QPoint* first)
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
    rt_test_press(x, y);
    rt_test_advance(60);
    for (int i = 0; i < wobble; ++i) {
        rt_test_press(x + (i & 1) * 2, y + (i & 2) - 1);
        rt_test_advance(30);
    }
    rt_test_release();
    rt_test_advance(300);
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
    void initTestCase() { bEnglishUi = 1; }
    void cleanup() { rt_test_stop(); }

    void keypadLeavesNothing_data()
    {
        QTest::addColumn<int>("wobble");
        QTest::newRow("still finger") << 0;
        QTest::newRow("wobbling finger") << 4;
    }
    void keypadLeavesNothing()
    {
        QFETCH(int, wobble);
        auto* main = mainScene();
        main->m_backColor = QColor(250, 250, 250);
        main->addSceneItem(screenSwitch("Pop", QColor(40, 40, 200), 650, 400), 1);
        auto* pop = new ZudDrawScene;
        pop->m_name = QStringLiteral("Pop");
        pop->m_number = QStringLiteral("1");
        pop->m_sceneKind = 1;
        pop->m_centered = true;
        pop->setSceneRect(0, 0, kPopup.width(), kPopup.height());
        pop->m_backColor = QColor(0, 180, 180);
        pop->addSceneItem(numericInput(10, 10), 1);
        pop->addSceneItem(screenSwitch("Main", QColor(200, 40, 40), 280, 120), 1);
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { main, pop }, 1));
        rt_test_advance(2000);
        const QVector<uint32_t> base = frame();

        finger(660, 410, wobble);
        for (int t = 0; t < 3000 && !PopupOpen; t += 20)
            rt_test_advance(20);
        QVERIFY(PopupOpen);
        rt_test_advance(1000);
        const QVector<uint32_t> withPopup = frame();
        QPoint at;
        QCOMPARE(differing(withPopup, base, kPopup, &at), 0);

        finger(kPopup.x() + 40, kPopup.y() + 30, wobble);
        for (int t = 0; t < 3000 && !rt_keypad_window(); t += 20)
            rt_test_advance(20);
        QVERIFY(rt_keypad_window());
        rt_test_advance(300);
        touchKey(2357, wobble); // 4
        touchKey(2353, wobble); // 0
        touchKey(2364, wobble); // Ent
        for (int t = 0; t < 3000 && (rt_keypad_window() || !PopupOpen); t += 20)
            rt_test_advance(20);
        rt_test_advance(1500);
        QCOMPARE(int(rt_test_local_word(10)), 40);
        QVERIFY(PopupOpen);
        // the popup again over the base screen: outside it, the base
        // screen; inside it, the popup as it opened, bar the value
        const QVector<uint32_t> after = frame();
        int off = differing(after, base, kPopup, &at);
        QVERIFY2(off == 0, qPrintable(QStringLiteral("%1 off the popup, first at %2,%3").arg(off).arg(at.x()).arg(at.y())));
        const QRect value(kPopup.x() + 10, kPopup.y() + 10, 120, 50);
        int in = 0;
        for (int y = kPopup.top(); y <= kPopup.bottom(); ++y)
            for (int x = kPopup.left(); x <= kPopup.right(); ++x)
                if (!value.contains(x, y) && after[y * 800 + x] != withPopup[y * 800 + x] && !in++)
                    at = QPoint(x, y);
        QVERIFY2(in == 0, qPrintable(QStringLiteral("%1 in the popup, first at %2,%3").arg(in).arg(at.x()).arg(at.y())));

        // closed by its switch: the base screen as it was
        finger(kPopup.x() + 290, kPopup.y() + 130, wobble);
        for (int t = 0; t < 3000 && PopupOpen; t += 20)
            rt_test_advance(20);
        QVERIFY(!PopupOpen);
        rt_test_advance(1500);
        off = differing(frame(), base, QRect(), &at);
        QVERIFY2(off == 0, qPrintable(QStringLiteral("%1 off, first at %2,%3").arg(off).arg(at.x()).arg(at.y())));
    }
};

QTEST_MAIN(TestPopupKeypad)
#include "tst_popupkeypad.moc"
