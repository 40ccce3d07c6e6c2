// The colour button: its colour and signal, the colour dialog the property
// dialogs use, the palette popup with its name field, and the cursor it
// leaves behind.
#include "base/colorbutton.h"
#include "base/prompter.h"
#include "base/uilanguage.h"

#include <QAction>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

class TestColorButton : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void newButton();
    void setColorAlwaysEmits();
    void colourDialog();
    void palette_data();
    void palette();
    void paletteAction();
    void nameField_data();
    void nameField();
    void swatchFollowsSize();
    void popupRestoresCursor();
    void moreColoursText();
};

// Installs a handler that answers the next dialogs. An invalid colour, or a dialog that is not a
// QColorDialog, is answered with Rejected. The colour is captured by value because the handler is
// called after this function has returned.
static void answerDialog(const QColor& colour)
{
    Prompter::setDialogHandler([colour](QDialog& d) {
        auto* dialog = qobject_cast<QColorDialog*>(&d);
        if (!dialog || !colour.isValid())
            return int(QDialog::Rejected);
        dialog->setCurrentColor(colour);
        dialog->accept();
        // accept() has just set the result, so this hands back Accepted, as if the user had
        // pressed OK.
        return dialog->result();
    });
}

// QtTest runs this after each test function and each data row. colourDialog() installs a handler
// that refers to its own local variable, so the handler must be dropped before another test can
// open a dialog. The language flag is a global and goes back to English for the same reason.
void TestColorButton::cleanup()
{
    Prompter::reset();
    bEnglishUi = 1;
}

void TestColorButton::newButton()
{
    ColorButton button;
    QCOMPARE(button.color(), QColor(Qt::black));
    QVERIFY(!button.isDialogColor());
    QCOMPARE(button.popupMode(), QToolButton::MenuButtonPopup);
    QVERIFY(button.menu());
    QVERIFY(button.findChild<QLineEdit*>("ColorName"));
    QCOMPARE(button.findChild<QLabel*>("CurrentColor")->size(), QSize(20, 20));
}

// Setting a colour emits even when nothing changes: the button already starts out black, yet the
// first call counts. The second call stores an invalid colour and emits as well, which makes two.
void TestColorButton::setColorAlwaysEmits()
{
    ColorButton button;
    QSignalSpy spy(&button, &ColorButton::colorChanged);
    button.setColor(Qt::black);
    button.setColor(QColor());
    QCOMPARE(spy.count(), 2);
    QVERIFY(!button.color().isValid());
}

void TestColorButton::colourDialog()
{
    ColorButton button;
    button.setColor(QColor(1, 2, 3));
    QColor started;
    // Reads the colour the dialog opened with, then answers Rejected without touching the dialog,
    // which showColorDialog() sees as a cancel.
    Prompter::setDialogHandler([&](QDialog& d) {
        started = static_cast<QColorDialog&>(d).currentColor();
        return int(QDialog::Rejected);
    });
    // The spy is created after setColor(), so that emission is not counted and zero really means
    // the cancelled dialog emitted nothing.
    QSignalSpy spy(&button, &ColorButton::colorChanged);
    button.showColorDialog();
    QCOMPARE(started, QColor(1, 2, 3));
    QCOMPARE(spy.count(), 0); // cancel: nothing changes
    QVERIFY(!button.isDialogColor());
    answerDialog(QColor(10, 20, 30));
    button.showColorDialog();
    QCOMPARE(button.color(), QColor(10, 20, 30));
    QVERIFY(button.isDialogColor());
    // A later palette pick leaves the flag set.
    QList<QAction*> actions;
    // Palette actions carry their colour in data(). Other actions below the button give an invalid
    // QColor here and are left out, so what remains is the grid of 5 rows by 10 columns, 50
    // actions.
    for (QAction* a : button.findChildren<QAction*>()) {
        if (a->data().value<QColor>().isValid())
            actions << a;
    }
    QCOMPARE(actions.size(), 50);
    actions.first()->trigger();
    QVERIFY(button.isDialogColor());
}

// The rows cover the first cell (0, 0) and the last (4, 9) of the grid and some between. A colour
// added here must occur once in the whole palette, because palette() counts its matches.
void TestColorButton::palette_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("light grey") << 0 << 0 << QColor(214, 214, 214);
    QTest::newRow("red") << 2 << 6 << QColor(255, 0, 0);
    QTest::newRow("black") << 4 << 0 << QColor(0, 0, 0);
    QTest::newRow("last") << 4 << 9 << QColor(50, 135, 18);
    QTest::newRow("row 1, column 7") << 1 << 7 << QColor(255, 175, 0);
}

void TestColorButton::palette()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QColor, colour);
    QCOMPARE(ColorButton::paletteColor(row, column), colour);
    ColorButton button;
    // The grid shows the palette in the same places.
    const auto buttons = button.menu()->findChildren<QToolButton*>();
    int found = 0;
    for (QToolButton* b : buttons) {
        // A tool button without a default action has no colour to compare, and the menu holds one:
        // the button for more colours. The null check must come first.
        if (b->defaultAction() && b->defaultAction()->data().value<QColor>() == colour)
            ++found;
    }
    // Exactly one match: zero would mean the grid lacks the colour, two that it shows it twice.
    QCOMPARE(found, 1);
}

void TestColorButton::paletteAction()
{
    ColorButton button;
    QAction* red = nullptr;
    for (QAction* a : button.findChildren<QAction*>()) {
        if (a->data().value<QColor>() == QColor(255, 0, 0))
            red = a;
    }
    QVERIFY(red);
    red->trigger();
    QCOMPARE(button.color(), QColor(255, 0, 0));
    // On a new button a palette pick sets the colour but not the dialog flag. colourDialog()
    // covers the other half: once the dialog has set the flag, a pick does not clear it.
    QVERIFY(!button.isDialogColor());
}

void TestColorButton::nameField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("keyword") << "red" << QColor(255, 0, 0);
    QTest::newRow("six digits") << "#123456" << QColor(0x12, 0x34, 0x56);
    // In the short form each digit is doubled, so #0f0 is read as #00ff00, giving green 255.
    QTest::newRow("three digits") << "#0f0" << QColor(0, 255, 0);
    QTest::newRow("no colour") << "reddish" << QColor();
}

// Typing and committing are two steps. The text change restyles the swatch at once, and
// handleColorNameFinalChanged() then turns the text into the button's colour.
void TestColorButton::nameField()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    ColorButton button;
    auto* name = button.findChild<QLineEdit*>("ColorName");
    QSignalSpy spy(&button, &ColorButton::colorChanged);
    name->setText(text);
    // The style sheet takes the raw text, even for "reddish", which names no colour.
    QCOMPARE(button.findChild<QLabel*>("CurrentColor")->styleSheet(), "background:" + text);
    button.handleColorNameFinalChanged();
    // The spy has watched both steps, so the two together emit once. For "reddish" that one signal
    // announces an invalid colour.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(button.color(), colour);
}

void TestColorButton::swatchFollowsSize()
{
    ColorButton button;
    button.resize(40, 20);
    // The button is not shown, so grab() is what makes it render at its new size before the icon
    // size is read. The icon is 8 pixels narrower than the button and as high: 40 gives 32, and 60
    // gives 52.
    button.grab();
    QCOMPARE(button.iconSize(), QSize(32, 20));
    button.resize(60, 24);
    button.grab();
    QCOMPARE(button.iconSize(), QSize(52, 24));
}

// The override cursor belongs to the whole application and sits on a stack, so the show handler's
// push needs the hide handler's pop. Otherwise the cursor would stay changed after the popup had
// closed. Opening also writes the current colour into the name field.
void TestColorButton::popupRestoresCursor()
{
    ColorButton button;
    button.setColor(QColor(0x12, 0x34, 0x56));
    QVERIFY(!QGuiApplication::overrideCursor());
    button.handleShowColorPicker();
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(button.findChild<QLineEdit*>("ColorName")->text(), QStringLiteral("#123456"));
    button.handleHideColorPicker();
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestColorButton::moreColoursText()
{
    // The label is fixed when the button is built. The first button is made with the flag at 0 and
    // read after it is back at 1, and must still show Chinese text.
    bEnglishUi = 0;
    ColorButton chinese;
    bEnglishUi = 1;
    ColorButton english;
    auto more = [](ColorButton& b) {
        for (QToolButton* t : b.menu()->findChildren<QToolButton*>()) {
            // The button for more colours is recognised by having no default action, unlike the
            // colour cells.
            if (!t->defaultAction())
                return t->text();
        }
        return QString();
    };
    QCOMPARE(more(chinese), QString::fromUtf8("更多颜色…"));
    QCOMPARE(more(english), QStringLiteral("More colors..."));
}

QTEST_MAIN(TestColorButton)
#include "tst_colorbutton.moc"
