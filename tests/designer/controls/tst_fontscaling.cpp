// A panel model change rescales the stored fonts of the text-bearing
// controls, not only the text they show, and lands them on sizes the panel
// offers; a custom keyboard's fitting keeps them in the keyboard's ranges.
#include "app/panelmodelchange.h"
#include "controls/common/displayshapes.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/message/messageshowitem.h"
#include "controls/mfbtn/mfbtnitem.h"
#include "controls/statictext/statictextitem.h"
#include "controls/switch/switchitem.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/qsimpletextitem.h"
#include "project/panelmodel.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QtTest>

namespace {

// Both states get the same list with one text per size, so { 16, 100 } gives two languages in each
// of two states. stateSizes reads that back as 16, 100, 16, 100.
void setStateSizes(StatedControl& c, std::initializer_list<int> sizes)
{
    c.stateTexts.clear();
    QVector<LanguageText> state;
    for (int s : sizes) {
        LanguageText t;
        t.fontSize = s;
        state.append(t);
    }
    c.stateTexts = { state, state };
}

// Flattens state by state and, inside a state, language by language. Index 1 is therefore the
// second language of the first state, which the tests compare with the drawn text.
QVector<int> stateSizes(const StatedControl& c)
{
    QVector<int> out;
    for (const auto& state : c.stateTexts)
        for (const LanguageText& t : state)
            out.append(t.fontSize);
    return out;
}

// Gives -1 when the control has no text child of this class. No expected size is negative, so a
// missing text fails the comparison instead of dereferencing null.
int childPixels(const QItemGroup& c)
{
    auto* t = dynamic_cast<QSimpleTextItem*>(c.textItem());
    return t ? t->fontPixelSize() : -1;
}

// Does nothing when the text child is missing; the later childPixels check then reports -1.
void setChildPixels(QItemGroup& c, int size)
{
    if (auto* t = dynamic_cast<QSimpleTextItem*>(c.textItem()))
        t->setFontPixelSize(size);
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data only fills the table
// that its partner reads with QFETCH, by column name and type.
class TestFontScaling : public QObject
{
    Q_OBJECT
private slots:
    // The scale is old size over new size, so stored sizes are divided by it and truncated: 16 /
    // 0.6 = 26.7 gives 26, and 100 / 0.6 = 166 stops at 128. At the other end 16 / 20 = 0.8 is
    // raised to 1, so no text ends up with size 0.
    void statedControls_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QVector<int>>("after");
        // Sizes 16 and 100 in two languages of two states.
        QTest::newRow("switch larger panel") << 10 << 0.6 << QVector<int> { 26, 128, 26, 128 };
        QTest::newRow("switch smaller panel") << 10 << 20.0 << QVector<int> { 1, 5, 1, 5 };
        QTest::newRow("button larger panel") << 38 << 0.6 << QVector<int> { 26, 128, 26, 128 };
        QTest::newRow("button smaller panel") << 38 << 1.25 << QVector<int> { 12, 80, 12, 80 };
    }

    void statedControls()
    {
        QFETCH(int, kind);
        QFETCH(double, scale);
        QFETCH(QVector<int>, after);
        std::unique_ptr<StatedControl> c;
        if (kind == 10) {
            auto* sw = new SwitchItem;
            sw->createDefaultAppearance();
            c.reset(sw);
        } else {
            auto* button = new MfBtnItem;
            button->createDefaultAppearance();
            c.reset(button);
        }
        setStateSizes(*c, { 16, 100 });
        // The drawn text starts at the second language's size, so it must end at the second
        // expected size, for example 128 at scale 0.6. This covers the shown child apart from the
        // stored texts.
        setChildPixels(*c, 100);
        PanelModelChange::adjustGroupItemFonts(c.get(), scale);
        QCOMPARE(stateSizes(*c), after);
        QCOMPARE(childPixels(*c), after.at(1));
    }

    // Two changes run one after the other on the same item, so the second starts from the
    // truncated and limited results of the first.
    void staticText()
    {
        StaticTextItem text;
        text.createDefaultChildren(QRectF(0, 0, 100, 40));
        StaticTextAttr a;
        for (int size : { 16, 8, 300 }) {
            StaticLangText e;
            e.nFontSize = size;
            // The index counts up from size 5, so 16 is stored as 11. qMax keeps a size under 5
            // from giving a negative index.
            e.nFontSizeIndex = qMax(0, size - 5);
            a.vLanguages.append(e);
        }
        text.setTextAttr(a);
        // Truncated 16 / 1.5 = 10; 8 / 1.5 = 5.33 -> 5; 300 / 1.5 = 200.
        PanelModelChange::adjustGroupItemFonts(&text, 1.5);
        // 10 / 2.5 = 4 falls below the smallest size; 5 -> 2 too; 200 -> 80.
        PanelModelChange::adjustGroupItemFonts(&text, 2.5);
        QVector<int> sizes, indexes;
        for (const StaticLangText& e : text.textAttr().vLanguages) {
            sizes << e.nFontSize;
            indexes << e.nFontSizeIndex;
        }
        QCOMPARE(sizes, QVector<int>({ 5, 5, 80 }));
        // The indexes must follow the sizes: 5 - 5 = 0 and 80 - 5 = 75. An index left at its old
        // value would no longer name the stored size.
        QCOMPARE(indexes, QVector<int>({ 0, 0, 75 }));
        // A larger panel stops at the largest size.
        PanelModelChange::adjustGroupItemFonts(&text, 0.25);
        // 80 / 0.25 = 320 exceeds the largest size, so 256 is stored, with index 256 - 5 = 251.
        QCOMPARE(text.textAttr().vLanguages.at(2).nFontSize, 256);
        QCOMPARE(text.textAttr().vLanguages.at(2).nFontSizeIndex, 251);
    }

    void messageDisplay()
    {
        QMessageShowAttr display;
        for (QGraphicsItem* child : createFrameItems())
            display.addToGroup(child);
        // The text child can be looked up only after the frame items have joined the group.
        display.m_textChild = display.textItem();
        MessageState st;
        for (int size : { 16, 24, 192 }) {
            MessageStateText t;
            t.nFontSize = qint16(size);
            st.texts.append(t);
        }
        // Two equal states let the loop below show that the rescale goes past the first state.
        display.states = { st, st };
        setChildPixels(display, 24);
        // 16 / 1.6 = 10 -> 12; 24 -> 15 -> 12; 192 -> 120 -> 96.
        PanelModelChange::adjustGroupItemFonts(&display, 1.6);
        for (const MessageState& s : display.states) {
            QVector<int> sizes;
            for (const MessageStateText& t : s.texts)
                sizes << t.nFontSize;
            QCOMPARE(sizes, QVector<int>({ 12, 12, 96 }));
        }
        QCOMPARE(childPixels(display), 12);
    }

    // Fitting a custom keyboard to a new width gives the switch's and the
    // static text's sizes that leave the keyboard's ranges (7 to 64, 12 to
    // 64) the smallest size of the range, their stored texts and the text
    // they show alike; unchanged settings (the same width) still do.
    void keyboardFitting_data()
    {
        QTest::addColumn<qreal>("newWidth");
        QTest::addColumn<QVector<int>>("switchSizes");
        QTest::addColumn<QVector<int>>("textSizes");
        // Switch states of 16 and 100 pixels, texts of 30 and 8, 400 wide.
        QTest::newRow("halved") << 200.0 << QVector<int> { 8, 50, 8, 50 }
                                << QVector<int> { 15, 12 };
        // 100 doubled is 200, above 64, and falls to 7, the bottom of the switch's range, not to
        // the nearer end 64. The text sizes 60 and 16 stay inside 12 to 64.
        QTest::newRow("doubled") << 800.0 << QVector<int> { 32, 7, 32, 7 }
                                 << QVector<int> { 60, 16 };
        // At 80 / 400 = 0.2, 16 becomes 3.2 and is lifted to 7 while 100 becomes 20. The text
        // sizes 30 and 8 become 6 and 1.6, and both end at 12.
        QTest::newRow("a fifth") << 80.0 << QVector<int> { 7, 20, 7, 20 }
                                 << QVector<int> { 12, 12 };
        QTest::newRow("unchanged")
            << 400.0 << QVector<int> { 16, 7, 16, 7 } << QVector<int> { 30, 12 };
    }

    void keyboardFitting()
    {
        QFETCH(qreal, newWidth);
        QFETCH(QVector<int>, switchSizes);
        QFETCH(QVector<int>, textSizes);
        ZudDrawScene keyboard;
        keyboard.m_sceneKind = 2;
        // The width of 400 is the base for the fitting: a new width of 200 halves the sizes.
        keyboard.setSceneRect(0, 0, 400, 300);
        auto* sw = new SwitchItem;
        sw->createDefaultAppearance();
        setStateSizes(*sw, { 16, 100 });
        setChildPixels(*sw, 100);
        keyboard.addSceneItem(sw, 1);
        auto* text = new StaticTextItem;
        text->createDefaultChildren(QRectF(0, 0, 100, 40));
        StaticTextAttr a;
        for (int size : { 30, 8 }) {
            StaticLangText e;
            e.nFontSize = size;
            a.vLanguages.append(e);
        }
        text->setTextAttr(a);
        setChildPixels(*text, 30);
        keyboard.addSceneItem(text, 2);
        // The call must report success for the unchanged width of 400 as well, because that row
        // still expects out-of-range sizes to be replaced.
        QVERIFY(keyboard.rescaleToWidth(newWidth));
        QCOMPARE(stateSizes(*sw), switchSizes);
        QCOMPARE(childPixels(*sw), switchSizes.at(1));
        QVector<int> sizes, indexes;
        for (const StaticLangText& e : text->textAttr().vLanguages) {
            sizes << e.nFontSize;
            indexes << e.nFontSizeIndex;
        }
        QCOMPARE(sizes, textSizes);
        // No index was set on the texts above, so these values must come from the fitting: size 15
        // gives 10 and size 12 gives 7.
        QCOMPARE(indexes, QVector<int>({ textSizes.at(0) - 5, textSizes.at(1) - 5 }));
        QCOMPARE(childPixels(*text), textSizes.at(0));
    }

    // The numeric and ASCII displays land on an offered size at or below the
    // scaled one; only a keyboard's fitting holds the numeric display within
    // 12 to 64 (else 12, shown as the first offered size, 16).
    void dataDisplayFonts_data()
    {
        // The scale divides here too: 64 / 1.5 = 42.7 lands on the offered 40, and 24 / 4 = 6
        // rises to 16, the first offered size. A keyboard at 48 / 0.5 = 96 passes 64, so it
        // becomes 12 and shows as 16, while the ASCII display keeps 96.
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("why");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("after");
        const int numeric = DataDisplayItem::Numeric, ascii = DataDisplayItem::Ascii;
        const int model = int(FontRescale::PanelModel), keyboard = int(FontRescale::Keyboard);
        QTest::newRow("numeric, model unchanged") << numeric << model << 1.0 << 96 << 96;
        QTest::newRow("numeric, larger model") << numeric << model << 0.5 << 48 << 96;
        QTest::newRow("numeric, smaller model") << numeric << model << 1.5 << 64 << 40;
        QTest::newRow("numeric, model, below the list") << numeric << model << 4.0 << 24 << 16;
        QTest::newRow("ascii, model unchanged") << ascii << model << 1.0 << 192 << 192;
        QTest::newRow("numeric, keyboard unchanged") << numeric << keyboard << 1.0 << 96 << 16;
        QTest::newRow("numeric, keyboard doubled") << numeric << keyboard << 0.5 << 48 << 16;
        QTest::newRow("numeric, keyboard halved") << numeric << keyboard << 2.0 << 96 << 48;
        QTest::newRow("ascii, keyboard unchanged") << ascii << keyboard << 1.0 << 96 << 96;
    }

    void dataDisplayFonts()
    {
        QFETCH(int, form);
        QFETCH(int, why);
        QFETCH(double, scale);
        QFETCH(int, size);
        QFETCH(int, after);
        DataDisplayItem display;
        display.nDisplayKind = form;
        // The display stores an index into the offered sizes, not pixels. The start size is turned
        // into an index here and the result back into a size below, so a start size has to be one
        // the list offers.
        display.currentFontIndex() = qint16(DataDisplayItem::fontIndexFromSize(size, 0));
        const ControlKind* kind = ControlKinds::find(display.kindId());
        // Stops the test before a missing entry or an empty function would be called.
        QVERIFY(kind && kind->scaleFonts);
        kind->scaleFonts(&display, scale, FontRescale(why));
        QCOMPARE(DataDisplayItem::fontSizeFromIndex(display.currentFontIndex(), 0), after);
    }

    // The whole change reaches a control on a screen.
    void modelChangeReachesControls()
    {
        // The old screen of 480 by 272 against 800 by 480 gives 480 / 800 = 0.6 across and about
        // 0.567 down. The expected 26 is 16 / 0.6 truncated; the height ratio would give 28.
        ProjectSettings settings;
        settings.sPanelModel = QStringLiteral("old");
        settings.nOrientation = 1;
        settings.nScreenWidth = 480;
        settings.nScreenHeight = 272;
        SystemParameters sys;
        ZudDrawScene screen;
        screen.m_sceneKind = 0;
        screen.setSceneRect(0, 0, 480, 272);
        auto* sw = new SwitchItem;
        sw->createDefaultAppearance();
        setStateSizes(*sw, { 16, 100 });
        screen.addSceneItem(sw, 1);
        PanelModel large;
        large.Pixels = QStringLiteral("800*480");
        QVERIFY(PanelModelChange::apply("new", large, settings, sys, { &screen }));
        QCOMPARE(stateSizes(*sw), QVector<int>({ 26, 128, 26, 128 }));
    }
};

QTEST_MAIN(TestFontScaling)
#include "tst_fontscaling.moc"
