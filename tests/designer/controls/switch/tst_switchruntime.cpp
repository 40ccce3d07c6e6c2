// A screen with a bit switch and a multi-function button, compiled and run
// by the panel runtime: pressing them sets the panel's own bits and words,
// and each shows as the designer shows it, its frame whole.
#include "base/uilanguage.h"
#include "controls/mfbtn/mfbtnitem.h"
#include "controls/switch/switchitem.h"
#include "editor/zuddrawscene.h"
#include "shared/panelpicture_fixture.h"
#include "shared/panelrun_fixture.h"

#include <rt_actions.h>
#include <rt_globals.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

using namespace PanelPicture;
using namespace PanelRun;

namespace {

// The text is assigned after setDefault, so it is what the address ends up with; word is true for
// LW addresses and false for LB ones throughout these tests.
AddrInfo local(const char* text, bool word)
{
    AddrInfo a;
    a.setDefault(word);
    a.sText = QString::fromLatin1(text);
    return a;
}

// One state in one language, drawn as a plain coloured square.
template <typename Item> void plainLook(Item* item, const QColor& colour)
{
    // The outer list of stateTexts runs over states and the inner one over languages, so one
    // picture and one text make exactly one look. Both lists are filled before setStateAndLanguage
    // picks state 0 in language 0 from them.
    item->statePictures = { StatePicture { 3, QString(), 0, 255, colour } };
    LanguageText t;
    t.text = QStringLiteral("Go");
    item->stateTexts = { { t } };
    item->setStateAndLanguage(0, 0);
}

// A bit switch on LB5 at (100, 100), red.
SwitchItem* bitSwitch()
{
    auto* sw = new SwitchItem;
    sw->createDefaultAppearance();
    BitOperation bit;
    bit.address = local("LB5", false);
    bit.action = 0;
    sw->setBitOperation(bit);
    // Monitoring is off and the state count is 1, to agree with the single look plainLook gives; a
    // lamp would need a second picture and text.
    sw->stateMonitor.monitorMode = 0;
    sw->stateMonitor.stateCount = 1;
    plainLook(sw, QColor(200, 40, 40));
    sw->setPos(100, 100);
    return sw;
}

// A button at (400, 100), blue, that sets LB7 and writes 1234 to LW10.
MfBtnItem* button()
{
    auto* button = new MfBtnItem;
    button->createDefaultAppearance();
    MfBtnOperation coil;
    coil.kind = MfBtnOperation::Coil;
    coil.bitAddress = local("LB7", false);
    coil.coilAction = 1;
    MfBtnOperation word;
    word.kind = MfBtnOperation::Word;
    word.wordAddress = local("LW10", true);
    word.wordAction = 2;
    word.dataType = 3;
    word.value = 1234;
    // Both operations hang on the same button, so one press has to carry out the two of them: the
    // test reads LB7 and LW10 after a single tap.
    button->operations = { coil, word };
    plainLook(button, QColor(40, 40, 200));
    button->setPos(400, 100);
    return button;
}

// A word switch on LW10 at (100, 100).
SwitchItem* wordSwitch(
    int action, int type, double constant, double min, double max, int decimals = 0)
{
    // For the stepping actions constant is the step, and min and max bound the result; for keypad
    // entry the constant is passed as 0. The values are plain numbers even for BCD types: a
    // maximum of 20 shows up in the word as 0x20.
    auto* sw = new SwitchItem;
    sw->createDefaultAppearance();
    WordOperation word;
    word.address = local("LW10", true);
    word.action = action;
    word.dataType = type;
    word.value = constant;
    word.minValue = min;
    word.maxValue = max;
    word.totalDigits = 6;
    word.decimalDigits = decimals;
    sw->setWordOperation(word);
    sw->stateMonitor.monitorMode = 0;
    sw->stateMonitor.stateCount = 1;
    plainLook(sw, QColor(40, 160, 40));
    sw->setPos(100, 100);
    return sw;
}

// Presses and releases at a panel position. Time moves only through rt_test_advance, so the
// runtime gets 200 while the control is held and 300 after the release, before the caller reads
// any result.
void tap(int x, int y)
{
    rt_test_press(x, y);
    rt_test_advance(200);
    rt_test_release();
    rt_test_advance(300);
}

} // namespace

// Each test builds a scene, compiles and starts it, advances the runtime once so the screen is up,
// and only then presses, writes words or reads pixels.
class TestSwitchRuntime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }
    // Qt Test calls this after every data row, also when a failed check has left the test function
    // early, so a started runtime does not carry over into the next row.
    void cleanup() { rt_test_stop(); }

    void pressesSetLocalBitsAndWords()
    {
        auto* scene = mainScene();
        QVector<ZudDrawScene*> scenes { scene };
        scene->addSceneItem(bitSwitch(), 1);
        scene->addSceneItem(button(), 2);

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, scenes, 1));
        rt_test_advance(500);
        // Both start at 0, so the values found later can only come from the presses.
        QCOMPARE(int(rt_test_local_bit(5)), 0);
        QCOMPARE(int(rt_test_local_word(10)), 0);

        // The point lies 50 pixels inside the switch placed at (100, 100) and well left of the
        // button at x = 400. LB7 still being 0 afterwards shows that the press did not reach the
        // button.
        rt_test_press(150, 150);
        rt_test_advance(200);
        rt_test_release();
        rt_test_advance(200);
        QCOMPARE(int(rt_test_local_bit(5)), 1);
        QCOMPARE(int(rt_test_local_bit(7)), 0);

        rt_test_press(450, 150);
        rt_test_advance(200);
        rt_test_release();
        rt_test_advance(200);
        QCOMPARE(int(rt_test_local_bit(7)), 1);
        QCOMPARE(int(rt_test_local_word(10)), 1234);
    }

    // Each press of a stepping word switch writes the next value; a BCD
    // word holds the decimal digits as hexadecimal ones (20 is 0x20).
    void wordSwitchSteps_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("constant");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QVector<int>>("words");
        // From 0, a step of 3 down gives -3, below the minimum 0, so the word wraps to 20; then
        // come 17 and 14, held as 0x20, 0x17 and 0x14.
        QTest::newRow("decline back, 16-bit BCD, past 0 to the maximum")
            << 6 << 4 << 3.0 << 0.0 << 20.0 << QVector<int> { 0x20, 0x17, 0x14 };
        QTest::newRow("decline back, 32-bit BCD, past 0 to the maximum")
            << 6 << 5 << 3.0 << 0.0 << 20.0 << QVector<int> { 0x20, 0x17, 0x14 };
        // 0 - 3 = -3 is still within the range and reads back as 65536 - 3 = 65533. The next step,
        // -6, passes the minimum -5 and wraps to 7, then 7 - 3 = 4.
        QTest::newRow("decline back, signed, past the minimum to the maximum")
            << 6 << 2 << 3.0 << -5.0 << 7.0 << QVector<int> { 65533, 7, 4 };
        QTest::newRow("increase back, 16-bit BCD")
            << 5 << 4 << 5.0 << 0.0 << 23.0 << QVector<int> { 0x5, 0x10, 0x15 };
        // This action does not wrap: 0 - 3 lies below the minimum and gives 5, and 5 - 3 = 2 is
        // raised to 5 again on each further press.
        QTest::newRow("decrement, 16-bit BCD, held at the minimum")
            << 4 << 4 << 3.0 << 5.0 << 20.0 << QVector<int> { 0x5, 0x5, 0x5 };
    }
    void wordSwitchSteps()
    {
        QFETCH(int, action);
        QFETCH(int, type);
        QFETCH(double, constant);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QVector<int>, words);
        auto* scene = mainScene();
        scene->addSceneItem(wordSwitch(action, type, constant, min, max), 1);
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        rt_test_advance(500);
        QVector<int> written;
        // The word is not reset between taps, so each expected value builds on the one before. The
        // first builds on the 0 of a freshly started runtime.
        for (int i = 0; i < words.size(); ++i) {
            tap(150, 150);
            written << rt_test_local_word(10);
        }
        QCOMPARE(written, words);
    }

    // A value entered on the keypad of a digit input switch reaches the
    // word scaled by its decimals; a float as it was typed.
    void wordSwitchEntry_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QVector<int>>("keys");
        QTest::addColumn<QVector<int>>("words");
        const int sign = 2360, point = 2359, one = 2354, two = 2355, five = 2348, zero = 2353,
                  seven = 2350;
        // A 32-bit value has its low half in LW10 and its high half in LW11: -1.5 is 0xBFC00000 as
        // a float, hence 0x0000 and then 0xbfc0.
        QTest::newRow("32-bit float -1.5")
            << 6 << 0 << QVector<int> { sign, one, point, five } << QVector<int> { 0x0000, 0xbfc0 };
        QTest::newRow("32-bit float 0.5")
            << 6 << 0 << QVector<int> { zero, point, five } << QVector<int> { 0x0000, 0x3f00 };
        // One decimal scales the entry by ten: -1.5 becomes -15, which a 16-bit word holds as
        // 65536 - 15 = 65521. LW11 stays 0, since a 16-bit type must not write past LW10.
        QTest::newRow("16-bit signed -1.5, one decimal")
            << 2 << 1 << QVector<int> { sign, one, point, five } << QVector<int> { 65521, 0 };
        QTest::newRow("16-bit BCD 1.2, one decimal")
            << 4 << 1 << QVector<int> { one, point, two } << QVector<int> { 0x12, 0 };
        // -70000 is 0xFFFEEE90 in two's complement, so the low word is 0xee90 and the high word
        // 0xfffe.
        QTest::newRow("32-bit signed -70000")
            << 3 << 0 << QVector<int> { sign, seven, zero, zero, zero, zero }
            << QVector<int> { 0xee90, 0xfffe };
    }
    void wordSwitchEntry()
    {
        QFETCH(int, type);
        QFETCH(int, decimals);
        QFETCH(QVector<int>, keys);
        QFETCH(QVector<int>, words);
        auto* scene = mainScene();
        // The BCD row gets a minimum of 0; the other types need a negative one that lets -70000
        // through.
        const bool unsignedType = type == 4;
        scene->addSceneItem(
            wordSwitch(1, type, 0, unsignedType ? 0 : -100000, 100000, decimals), 1);
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        rt_test_advance(500);
        tap(150, 150);
        QVERIFY(rt_keypad_window() != 0);
        for (int id : keys + QVector<int> { 2364 }) { // then confirm
            int x = 0, y = 0;
            QVERIFY(rt_keypad_key_center(id, &x, &y));
            tap(x, y);
        }
        QVERIFY(rt_keypad_window() == 0);
        // The extra parentheses are needed: braces do not shield commas from the preprocessor,
        // which would otherwise split the list into several macro arguments.
        QCOMPARE((QVector<int> { rt_test_local_word(10), rt_test_local_word(11) }), words);
    }

    // A lamp that shows bit 3 of LW5, on the switches that carry a lamp:
    // blue while the bit is set, red while it is not, whatever the others.
    void lampShowsABitOfAWord_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("bit switch") << int(SwitchItem::Bit);
        QTest::newRow("screen switch") << int(SwitchItem::Screen);
        QTest::newRow("indicator") << int(SwitchItem::Indicator);
    }
    void lampShowsABitOfAWord()
    {
        QFETCH(int, mode);
        auto* sw = new SwitchItem;
        sw->createDefaultAppearance();
        if (mode == SwitchItem::Bit) {
            BitOperation bit;
            bit.address = local("LB7", false);
            bit.action = 0;
            sw->setBitOperation(bit);
        } else if (mode == SwitchItem::Screen) {
            ScreenOperation screen;
            screen.action = 1;
            sw->setScreenOperation(screen);
        } else {
            sw->setIndicatorMode();
        }
        sw->stateMonitor.monitorMode = 1;
        sw->stateMonitor.stateCount = 2;
        sw->stateMonitor.bitOfWord = true;
        sw->stateMonitor.bitIndex = 3;
        sw->stateMonitor.monitorAddress = local("LW5", true);
        LanguageText t;
        sw->stateTexts = { { t }, { t } };
        // The index is the state: picture 0, red, is for a clear bit and picture 1, blue, for a
        // set one. The lists must have as many entries as stateCount.
        sw->statePictures = { StatePicture { 3, QString(), 0, 255, QColor(255, 0, 0) },
            StatePicture { 3, QString(), 0, 255, QColor(0, 0, 255) } };
        sw->setStateAndLanguage(0, 0);
        sw->setPos(100, 100);
        auto* scene = mainScene();
        scene->addSceneItem(sw, 1);
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        rt_test_advance(500);
        // Samples a point 10 pixels inside the control. The pixel has blue in its low byte and red
        // in bits 16 to 23; the shift binds tighter than the mask. Comparing the two channels
        // avoids relying on exact colours.
        const auto lit = [] {
            const quint32 px = rt_test_pixel(110, 110);
            return (px & 0xff) > (px >> 16 & 0xff);
        };
        QVERIFY(!lit());
        // Bit 3 has the value 8: 8 and 9 have it set, 7 and 1 do not. 7 sets all the lower bits
        // and must still show red, and the order makes the lamp change at every step.
        for (const auto& [word, on] :
            { std::pair { 8, true }, { 7, false }, { 9, true }, { 1, false } }) {
            // The word is written straight into the runtime's memory, so the lamp follows only
            // once time has been advanced.
            LocalWord[5] = quint16(word);
            rt_test_advance(1000);
            QVERIFY2(lit() == on, qPrintable(QString::number(word)));
        }
    }

    // Each control shows on the panel as the designer shows it, the frame of
    // its text box with its right and bottom edges, one pixel past the
    // control's rectangle.
    void panelShowsTheWholeFrame_data()
    {
        QTest::addColumn<bool>("isButton");
        QTest::newRow("switch") << false;
        QTest::newRow("multi-function button") << true;
    }
    void panelShowsTheWholeFrame()
    {
        QFETCH(bool, isButton);
        auto* scene = mainScene();
        // The two arms have different pointer types; casting one to the base class lets the other
        // convert to it.
        QGraphicsItem* control = isButton ? static_cast<QGraphicsItem*>(button()) : bitSwitch();
        scene->addSceneItem(control, 1);
        const QImage designer = designerPicture(scene);
        const QRect place = footprint(scene, control);
        const QRect rectangle = control->sceneBoundingRect().toAlignedRect();
        // Grows the rectangle by one pixel on the right and bottom only: 100 pixels wide from x =
        // 100 becomes 101 wide, still from 100.
        QCOMPARE(place, rectangle.adjusted(0, 0, 1, 1));

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        rt_test_advance(500);
        const QImage panel = panelFrame(QSize(800, 480));
        // Saved before the comparison, because a failing check returns at once and the pictures
        // would then be missing just when they are wanted.
        saveSideBySide(isButton ? QStringLiteral("button-frame") : QStringLiteral("switch-frame"),
            designer, panel, place.adjusted(-2, -2, 2, 2));
        const Difference d = compare(designer, panel, place);
        QVERIFY2(d.pixels == 0, qPrintable(disagreement(d, {})));
        // Equal pixels alone would not show that the part's own rectangle includes the extra edge,
        // so it is checked separately.
        QCOMPARE(partRect(0), place);
    }
};

// Creates the application object that graphics items need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestSwitchRuntime)
#include "tst_switchruntime.moc"
