// A finger held across a screen change: the press belongs to the part it
// started on. When that part's screen goes (a screen switch, or the screen
// an alarm the press raised jumps to), the finger still moving on the glass
// presses nothing of the new screen until it is lifted and put down again;
// a backlight switch under it would leave the panel dark until the next
// touch.
#include "base/uilanguage.h"
#include "controls/switch/switchitem.h"
#include "editor/zuddrawscene.h"
#include "project/systemparameters.h"
#include "shared/panelrun_fixture.h"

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

// One state in each language, drawn as a plain coloured square.
SwitchItem* square(const QColor& colour, int languages, int x, int y)
{
    auto* sw = new SwitchItem;
    sw->createDefaultAppearance();
    sw->statePictures = { StatePicture { 3, QString(), 0, 255, colour } };
    LanguageText t;
    t.text = QStringLiteral("Go");
    sw->stateTexts = { QVector<LanguageText>(languages, t) };
    sw->setStateAndLanguage(0, 0);
    sw->stateMonitor.monitorMode = 0;
    sw->stateMonitor.stateCount = 1;
    sw->setPos(x, y);
    return sw;
}

SwitchItem* bitSwitch(const char* bit, const QColor& colour, int x, int y)
{
    auto* sw = square(colour, 2, x, y);
    BitOperation b;
    b.address = local(bit, false);
    b.action = 0;
    sw->setBitOperation(b);
    return sw;
}

SwitchItem* jumpSwitch(const char* screen, const QColor& colour, int x, int y)
{
    auto* sw = square(colour, 2, x, y);
    ScreenOperation so;
    so.screenName = QString::fromLatin1(screen);
    so.action = 0;
    sw->setScreenOperation(so);
    return sw;
}

SwitchItem* functionSwitch(int code, int variant, const QColor& colour, int x, int y)
{
    auto* sw = square(colour, 2, x, y);
    FunctionOperation f;
    f.functionCode = code;
    f.variant = variant;
    sw->setFunctionOperation(f);
    return sw;
}

ZudDrawScene* scene(const char* name, const char* number, const QColor& back)
{
    auto* s = new ZudDrawScene;
    s->m_name = QString::fromLatin1(name);
    s->m_number = QString::fromLatin1(number);
    s->setSceneRect(0, 0, 800, 480);
    s->m_backColor = back;
    return s;
}

const QColor kSecond(0, 200, 0), kThird(200, 200, 0);

// Pixels of the frame, on a 4-pixel grid, that are not `colour`.
int notOfColour(uint32_t colour)
{
    int n = 0;
    for (int y = 0; y < 480; y += 4)
        for (int x = 0; x < 800; x += 4)
            n += rt_test_pixel(x, y) != colour;
    return n;
}

} // namespace

class TestHeldJump : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }
    void cleanup() { rt_test_stop(); }

    // The held bit switch raises an alarm (after the language switch) whose
    // screen is the second one. under: the part of the new screen that lies
    // under the finger; still: how long the finger rests after the jump
    // before it moves (a finger that rests until the new screen is built
    // found its part under it).
    void heldFingerPressesNothingOfTheNewScreen_data()
    {
        QTest::addColumn<int>("under");
        QTest::addColumn<int>("still");
        const char* unders[] = { "backlight off", "screen switch", "bit switch" };
        for (int still : { 0, 1000 })
            for (int u = 0; u < 3; ++u)
                QTest::addRow("%s under the finger, moving after %d ms", unders[u], still)
                    << u << still;
    }
    void heldFingerPressesNothingOfTheNewScreen()
    {
        QFETCH(int, under);
        QFETCH(int, still);
        auto* main = mainScene();
        main->m_backColor = Qt::white;
        main->addSceneItem(functionSwitch(13, 1, QColor(200, 40, 40), 100, 100), 1);
        main->addSceneItem(bitSwitch("LB10", QColor(40, 40, 200), 300, 300), 1);
        auto* second = scene("Second", "1", kSecond);
        const QColor c(200, 0, 200);
        second->addSceneItem(under == 0 ? functionSwitch(0, 0, c, 300, 300)
                : under == 1            ? jumpSwitch("Third", c, 300, 300)
                                        : bitSwitch("LB20", c, 300, 300),
            1);
        auto* third = scene("Third", "2", kThird);
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { main, second, third }, 2, [](SystemParameters& sys) {
            sys.bitAlarms.sReadAddr = local("LB10", false);
            sys.bitAlarms.sReadAddr.sNumber = QStringLiteral("10");
            sys.bitAlarms.nReadLen = 1;
            sys.bitAlarms.nLanCount = 2;
            sys.bitAlarms.messages = { BitAlarmRow { 1, "Pump" }, BitAlarmRow { 1, "Pumpe" } };
            sys.bitAlarms.jumpScreens = { "Second" };
        }));
        rt_test_advance(2000);
        const uint32_t white = rt_test_pixel(700, 400);
        const uint32_t green = 0xFF000000u | 0x00C800u;
        QCOMPARE(notOfColour(white) < 20000, true);

        // the second language
        rt_test_press(120, 110);
        rt_test_advance(200);
        rt_test_release();
        rt_test_advance(500);

        // the finger put on the switch stays on the glass through the jump,
        // moving a little as a finger does
        rt_test_press(320, 310);
        for (int t = 0; t < 5000 && CurrentScreen != 1; t += 20)
            rt_test_advance(20);
        QCOMPARE(CurrentScreen, 1);
        rt_test_advance(uint32_t(still));
        for (int i = 0; i < 10; ++i) {
            rt_test_press(320 + (i & 1) * 2, 310 + (i & 2));
            rt_test_advance(50);
        }
        rt_test_advance(1000);
        rt_test_release();
        rt_test_advance(2000);

        // the second screen, whole, its part untouched: not dark, not the
        // third screen, LB20 not set
        const uint32_t back = rt_test_pixel(700, 50);
        QCOMPARE(back & 0xFFFFFF, green & 0xFFFFFF);
        const int off = notOfColour(back);
        QVERIFY2(off < 2000, qPrintable(QString::number(off)));
        QCOMPARE(int(rt_test_local_bit(20)), 0);
        QCOMPARE(CurrentScreen, 1);

        // a new touch on the part acts as usual
        if (under == 2) {
            rt_test_press(320, 310);
            rt_test_advance(200);
            rt_test_release();
            rt_test_advance(500);
            QCOMPARE(int(rt_test_local_bit(20)), 1);
        }
    }
};

QTEST_MAIN(TestHeldJump)
#include "tst_heldjump.moc"
