// Screens compiled and run by the panel runtime: a keypad value reaches the
// panel's word and the numeric display of that word shows it, a button sets
// a message display's state word and the display follows, and a static text
// follows a language switch.
#include "base/uilanguage.h"
#include "controls/common/displayshapes.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/message/messageshowitem.h"
#include "controls/mfbtn/mfbtnitem.h"
#include "controls/statictext/statictextitem.h"
#include "controls/switch/switchitem.h"
#include "editor/zuddrawscene.h"
#include "shared/panelrun_fixture.h"

#include <rt_actions.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

using namespace PanelRun;

namespace {

// Derives the text and the bare number from one n, so the two cannot disagree: 10 gives "LW10" and
// "10". The same n is later passed to rt_test_local_word to read the word back.
AddrInfo localWord(int n)
{
    AddrInfo a;
    a.setDefault(true);
    a.sText = QStringLiteral("LW%1").arg(n);
    a.sNumber = QString::number(n);
    return a;
}

// The item is returned without a position and in no scene; the caller must call setPos and
// addSceneItem before compiling. Two items built with the same word differ only in whether a tap
// may open the keypad.
DataDisplayItem* numeric(int word, bool input)
{
    auto* d = new DataDisplayItem;
    d->createTextChild(QRectF(0, 0, 120, 50), QStringLiteral("88888"), 24);
    ValueBaseAttr n;
    n.monitorAddr = localWord(word);
    n.sMonitorAddr = n.monitorAddr.sText;
    n.bAllowInput = input;
    n.bInputSameAsMonitor = 1;
    // Input and monitor address are the same word, so a typed value shows on other displays of
    // that word too.
    n.inputAddr = n.monitorAddr;
    n.nTotalDigits = 5;
    // The limits are those of a signed 16-bit word; the 123 typed in the test lies well inside
    // them.
    n.sInputMax = QStringLiteral("32767");
    n.sInputMin = QStringLiteral("-32768");
    n.sValueColor = QStringLiteral("0+0+0");
    n.sValueBackColor = QStringLiteral("160+160+255");
    d->setNumericAttr(n);
    return d;
}

// Counts the positions where the two snapshots differ, 0 meaning an identical picture. The loop
// runs over a and reads b at the same index, so b must be at least as long; callers pass two reads
// of one rectangle.
int differing(const QVector<quint32>& a, const QVector<quint32>& b)
{
    int n = 0;
    for (int i = 0; i < a.size(); ++i)
        n += a.at(i) != b.at(i) ? 1 : 0;
    return n;
}

// Reads row by row, so two reads of one rectangle line up index by index. A width or height of
// zero or less gives an empty vector, which differing() counts as no change.
QVector<quint32> area(int x0, int y0, int w, int h)
{
    QVector<quint32> out;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            out.append(rt_test_pixel(x, y));
    return out;
}

// Leaves out a 2-pixel rim on each side: a box of 120 by 50 at (300, 100) is read as 116 by 46
// pixels from (302, 102). Scene coordinates are used as panel pixels without any scaling.
QVector<quint32> area(const QRectF& box)
{
    return area(int(box.x()) + 2, int(box.y()) + 2, int(box.width()) - 4, int(box.height()) - 4);
}

// Time must advance by hand: the first step holds the press for a while, the second lets the
// effect of the release happen before the caller checks it.
void tap(int x, int y)
{
    rt_test_press(x, y);
    rt_test_advance(100);
    rt_test_release();
    rt_test_advance(300);
}

} // namespace

class TestDataDisplayRuntime : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the flag is set before any item is built.
    void initTestCase() { bEnglishUi = 1; }
    // Qt Test calls this after each test function, also when a failed QVERIFY left it early, so
    // the next test does not start with the runtime still running.
    void cleanup() { rt_test_stop(); }

    // Two chains are tested: keypad to word 10 to the second display, and button to word 30 to the
    // message. Each is checked first in the word and then in the pixels, which tells a failed
    // write from a failed redraw.
    void entryDisplayAndMessage()
    {
        auto* scene = mainScene();
        QVector<ZudDrawScene*> scenes { scene };

        DataDisplayItem* entry = numeric(10, true);
        entry->setPos(100, 100);
        scene->addSceneItem(entry, 1);
        DataDisplayItem* shown = numeric(10, false);
        shown->setPos(300, 100);
        scene->addSceneItem(shown, 2);

        auto* button = new MfBtnItem;
        button->createDefaultAppearance();
        MfBtnOperation word;
        word.kind = MfBtnOperation::Word;
        // This is the word the message monitors below; writing 1 to it selects the second of its
        // two states, "Overload".
        word.wordAddress = localWord(30);
        word.wordAction = 2;
        word.dataType = 3;
        word.value = 1;
        button->operations = { word };
        button->statePictures = { StatePicture { 3, QString(), 0, 255, QColor(40, 40, 200) } };
        LanguageText t;
        t.text = QStringLiteral("Go");
        button->stateTexts = { { t } };
        button->setStateAndLanguage(0, 0);
        button->setPos(100, 300);
        scene->addSceneItem(button, 3);

        auto* message = new QMessageShowAttr;
        for (QGraphicsItem* c : createFrameItems())
            message->addToGroup(c);
        message->m_textChild = message->textItem();
        message->monitorAddr = localWord(30);
        message->nStateCount = 2;
        // The states differ in colour as well as in text, so a change of state alters many pixels.
        // nStateCount above must match the number of states the loop appends.
        const QColor backs[] = { QColor(255, 255, 255), QColor(250, 200, 0) };
        for (int s = 0; s < 2; ++s) {
            MessageState st;
            MessageStateText e;
            e.sText = s ? QStringLiteral("Overload") : QStringLiteral("Running");
            e.nFontSize = 16;
            e.backColor = backs[s];
            e.foreColor = backs[s];
            e.nPattern = 1;
            st.backColor = backs[s];
            st.foreColor = backs[s];
            st.texts = { e };
            message->states.append(st);
        }
        message->setStateAndLanguage(0, 0);
        message->setPos(300, 300);
        scene->addSceneItem(message, 4);

        const QRectF shownBox = shown->sceneBoundingRect();
        const QRectF messageBox = message->sceneBoundingRect();
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, scenes, 1));
        rt_test_advance(500);
        // The word starts at 0, so the 123 found later can only come from the keypad, and the
        // snapshot below shows the display before the entry.
        QCOMPARE(int(rt_test_local_word(10)), 0);
        const QVector<quint32> zero
            = area(int(shownBox.x()) + 2, int(shownBox.y()) + 2, int(shownBox.width()) - 4, 40);

        // The entry opens the keypad; the value goes to the word.
        tap(150, 120);
        QVERIFY(rt_keypad_window() != 0);
        for (int id : { 2354, 2355, 2356, 2364 }) { // "1", "2", "3", confirm
            int x = 0, y = 0;
            // Digits go in from left to right, and confirm comes last because the keypad must be
            // closed after it.
            QVERIFY(rt_keypad_key_center(id, &x, &y));
            tap(x, y);
        }
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(int(rt_test_local_word(10)), 123);
        rt_test_advance(500);
        // The display of the same word now draws another value.
        QVERIFY(
            differing(zero,
                area(int(shownBox.x()) + 2, int(shownBox.y()) + 2, int(shownBox.width()) - 4, 40))
            > 0);

        // The button sets the message display's state word; the display
        // shows the other message.
        const QVector<quint32> running = area(messageBox);
        tap(130, 320);
        QCOMPARE(int(rt_test_local_word(30)), 1);
        rt_test_advance(500);
        QVERIFY(differing(running, area(messageBox)) > 0);
    }

    void staticTextFollowsLanguage()
    {
        auto* scene = mainScene();
        QVector<ZudDrawScene*> scenes { scene };
        auto* text = new StaticTextItem;
        text->createDefaultChildren(QRectF(0, 0, 160, 50));
        StaticTextAttr a;
        a.sText = QStringLiteral("Pump");
        // The count must agree with the entries appended below, with setLanguageCount and with the
        // two languages of the run.
        a.nLanguageCount = 2;
        const char* words[] = { "Pump", "Pumpe" };
        const char* backs[] = { "#ffffff", "#00c000" };
        for (int l = 0; l < 2; ++l) {
            StaticLangText e;
            e.sText = QString::fromLatin1(words[l]);
            e.nFontSize = 24;
            e.sBackColor = QString::fromLatin1(backs[l]);
            e.sFrontColor = QString::fromLatin1(backs[l]);
            e.nPattern = 1;
            a.vLanguages.append(e);
        }
        text->setTextAttr(a);
        text->setLanguageCount(2);
        text->setStateAndLanguage(0, 0);
        // A single-language editor draws a plain static text into the
        // background; a visibility setting without conditions keeps it a part.
        SecurityProperty shown = text->securityProperty();
        // The property is a local copy; the change reaches the item only through
        // setSecurityProperty, and the other fields keep their values.
        shown.bVisable = true;
        text->setSecurityProperty(shown);
        text->setPos(300, 100);
        scene->addSceneItem(text, 1);

        auto* sw = new SwitchItem;
        sw->createDefaultAppearance();
        FunctionOperation language;
        // One tap on this switch must move rt_language_index() from 0 to 1.
        language.functionCode = 13;
        language.variant = 1;
        sw->setFunctionOperation(language);
        sw->setPos(100, 300);
        scene->addSceneItem(sw, 2);

        const QRectF textBox = text->sceneBoundingRect();
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, scenes, 2));
        rt_test_advance(500);
        QCOMPARE(rt_language_index(), 0);
        const QVector<quint32> first = area(textBox);
        tap(150, 350);
        QCOMPARE(rt_language_index(), 1);
        rt_test_advance(500);
        QVERIFY(differing(first, area(textBox)) > 0);
    }
};

// QTEST_MAIN creates the application object before the tests build any graphics items. The moc
// include has to follow the class, since Q_OBJECT is used in a .cpp file.
QTEST_MAIN(TestDataDisplayRuntime)
#include "tst_datadisplayruntime.moc"
