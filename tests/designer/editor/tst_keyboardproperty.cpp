// The custom keyboard property dialog: the fitting of a keyboard's items to
// a new size, OK and Cancel through the project tree, and the refusals.
#include "app/mainwindow.h"
#include "app/projecttreecontroller.h"
#include "base/apppaths.h"
#include "base/browsestate.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/statictext/statictextitem.h"
#include "controls/switch/switchitem.h"
#include "document/projectsession.h"
#include "editor/imagelibrarydialog.h"
#include "editor/projecttree.h"
#include "editor/screenrescale.h"
#include "editor/userkeyboardproperty.h"
#include "editor/zuddrawscene.h"
#include "items/qrectbasicitem.h"
#include "items/qsimpletextitem.h"
#include "items/zuddrawitembase.h"
#include "items/zuddrawmarkers.h"
#include "project/projectsettings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QtTest>

using CommandsFixture::Editor;

namespace {

// A 400 x 200 keyboard "003:Pad" of the 10 base type after the project's
// screens, with its tree node, shown as the current scene.
ZudDrawScene* addKeyboard(MainWindow* w, const QString& number = QStringLiteral("003"),
    const QString& name = QStringLiteral("Pad"))
{
    // The three-digit number and the name form both the node title `003:Pad` and the scene's own
    // fields, so a test can check that the dialog changes the two together. Type 3 is the one the
    // dialog lists as "10 Base Keyboard".
    auto* keyboard = new ZudDrawScene;
    keyboard->m_sceneKind = 2;
    keyboard->m_number = number;
    keyboard->m_name = name;
    keyboard->m_keyboardType = 3;
    keyboard->setSceneRect(0, 0, 400, 200);
    w->session().scenes().append(keyboard);
    // Taken after the append, so it is the position of the new scene. The node table and the
    // current scene index share this key; openPropertyFromMenu finds the node through it.
    const int index = w->session().scenes().size() - 1;
    w->sceneList().nodeTable()[index] = new QTreeWidgetItem(
        w->tree()->node(ProjectTree::Keyboards), QStringList(number + QLatin1Char(':') + name));
    // The keyboard added last becomes the current one, so a test that needs several adds the one
    // it wants to edit at the end.
    w->editor().setCurrentSceneIndex(index);
    return keyboard;
}

// The rectangle starts at its own origin and is moved into place by its position, so its scene
// rectangle equals `r`, and a rescale has to change both position and size to give the expected
// result.
QGraphicsItem* addRect(ZudDrawScene* scene, const QRectF& r)
{
    auto* rect = new QRectBasicItem(QRectF(0, 0, r.width(), r.height()));
    rect->setPos(r.topLeft());
    scene->addItem(rect);
    return rect;
}

// All three attribute sets get the same size index, so the start is the same whichever one the
// form uses: 0 is numeric, 1 is ASCII, 2 is date and time.
DataDisplayItem* addDisplay(ZudDrawScene* scene, int form, int fontIndex)
{
    auto* display = new DataDisplayItem;
    display->createTextChild(QRectF(0, 0, 80, 40), QStringLiteral("8"), 16);
    display->nDisplayKind = form;
    display->numericAttr.nFontSize = qint16(fontIndex);
    display->asciiAttr.nFontSize = qint16(fontIndex);
    display->dateAttr.nFontSize = qint16(fontIndex);
    scene->addItem(display);
    return display;
}

// Calls createsavedlg first, then reads the first `.pnw` file found under the folder. A missing or
// unreadable file gives an empty array, so a caller comparing two results must check that the
// first is not empty, or two failures would count as equal.
QByteArray projectBytes(MainWindow* w, const QString& folder)
{
    w->createsavedlg();
    QDirIterator it(folder, { QStringLiteral("*.pnw") }, QDir::Files, QDirIterator::Subdirectories);
    if (!it.hasNext())
        return QByteArray();
    QFile file(it.next());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the "Property" entry of the current keyboard's tree menu, as a right
// click shows it; false when the menu has none.
bool openPropertyFromMenu(MainWindow* w)
{
    // The menu entries are built for this node, which is the one addKeyboard stored under the
    // current scene index.
    QTreeWidgetItem* node = w->parts().sceneTreeNodes.at(w->editor().currentSceneIndex());
    bool ran = false;
    for (const auto& entry : w->treeController()->menuEntries(node)) {
        // The whole text has to match, mnemonic included. A renamed entry makes the function
        // answer false instead of running some other entry.
        if (entry.text == QStringLiteral("Property(&P)")) {
            entry.run();
            ran = true;
        }
    }
    return ran;
}

// Runs the "Property" entry of the current keyboard's tree menu with `fill`
// on the dialog, then OK or Cancel; answers whether it was accepted.
bool runFromTree(MainWindow* w, const std::function<void(UserKeyboardProperty&)>& fill, bool ok)
{
    // -1 is neither Rejected (0) nor Accepted (1), so a run in which the property dialog never
    // appears cannot pass for an accepted one.
    int result = -1;
    Prompter::setDialogHandler([&](QDialog& d) {
        auto* dialog = qobject_cast<UserKeyboardProperty*>(&d);
        // Any other dialog that comes up on the way is turned down, and `result` stays as it was.
        if (!dialog)
            return int(QDialog::Rejected);
        // A QVERIFY or QCOMPARE that fails inside `fill` returns from `fill` alone. The test is
        // marked as failed, but the button below is still clicked.
        fill(*dialog);
        dialog->buttonBox->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        // Read straight after the click. When OK is refused the dialog is not accepted, so the
        // result stays Rejected and the caller gets false.
        result = dialog->result();
        return result;
    });
    // The order matters: the left side runs the dialog and thereby sets `result`, which the right
    // side then reads.
    return openPropertyFromMenu(w) && result == QDialog::Accepted;
}

} // namespace

// Qt Test runs each private slot as a test, once per row when a slot with the same name plus
// `_data` exists. The rescale tests call rescaleItems on a bare scene; the others build a whole
// Editor and go through the tree menu, so they also cover what the dialog writes back.
class TestKeyboardProperty : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test and every data row, also after a failed one. The dialog handler and
    // the program folder override are shared by the whole process, so without this they would
    // carry over into the next test.
    void cleanup()
    {
        Prompter::reset();
        AppPaths::setProgramDirOverride(QString());
    }

    // Positions and sizes follow each direction's ratio; text children
    // follow the width.
    void rescaleGeometry_data()
    {
        QTest::addColumn<QSize>("to");
        QTest::addColumn<QRectF>("expected");
        // Width ratio 200/400 = 0.5, height ratio 1: x 100 becomes 50 and width 80 becomes 40,
        // while y 20 and height 40 stay.
        QTest::newRow("half width") << QSize(200, 200) << QRectF(50, 20, 40, 40);
        QTest::newRow("double both") << QSize(800, 400) << QRectF(200, 40, 160, 80);
        QTest::newRow("unchanged") << QSize(400, 200) << QRectF(100, 20, 80, 40);
        QTest::newRow("half height") << QSize(400, 100) << QRectF(100, 10, 80, 20);
    }
    void rescaleGeometry()
    {
        QFETCH(QSize, to);
        QFETCH(QRectF, expected);
        ZudDrawScene keyboard;
        keyboard.setSceneRect(0, 0, 400, 200);
        QGraphicsItem* rect = addRect(&keyboard, QRectF(100, 20, 80, 40));
        // Selected on purpose: rescaleItems has to clear the selection, which is checked below.
        rect->setSelected(true);
        // The text sits inside a group, so its font size changes only if the rescale reaches the
        // children of an item and not just the top level.
        auto* group = new QItemGroup;
        auto* text = new QSimpleTextItem(QRectF(0, 0, 80, 40), QStringLiteral("A"), group);
        text->setFontPixelSize(30);
        group->addToGroup(text);
        group->setPos(100, 20);
        keyboard.addItem(group);
        // The answer has to be true in the "unchanged" row as well, where both ratios are 1.
        QVERIFY(UserKeyboardProperty::rescaleItems(&keyboard, to.width(), to.height()));
        QCOMPARE(keyboard.sceneRect(), QRectF(QPointF(0, 0), QSizeF(to)));
        QVERIFY(!rect->isSelected());
        const QRectF r = rect->sceneBoundingRect();
        QCOMPARE(r.topLeft(), expected.topLeft());
        QCOMPARE(r.size(), expected.size());
        QCOMPARE(group->sceneBoundingRect().left(), expected.left());
        // Only the width ratio counts: 30 becomes 15 at width 200 and 60 at width 800, but stays
        // 30 in the "half height" row.
        QCOMPARE(text->fontPixelSize(), int(30 * to.width() / 400.0));
    }

    // A locked item's padlock follows it to its new corner.
    void lockedItemKeepsItsPadlock()
    {
        ZudDrawScene keyboard;
        keyboard.setSceneRect(0, 0, 400, 200);
        QGraphicsItem* rect = addRect(&keyboard, QRectF(100, 20, 80, 40));
        // An item that cannot be moved is what counts as locked here, so the flag is cleared
        // before the marker is placed.
        rect->setFlag(QGraphicsItem::ItemIsMovable, false);
        ScreenRescale::placeLockMarker(rect, &keyboard);
        ZudDrawItemBase* base = ZudDrawScene::drawBase(rect);
        QVERIFY(base && base->m_lockMarker);
        // Measured before the rescale, so the test does not depend on where exactly the marker is
        // put. The distance between item and padlock must stay the same and is not scaled with the
        // keyboard.
        const QPointF offset = base->m_lockMarker->sceneBoundingRect().topLeft()
            - rect->sceneBoundingRect().topLeft();
        UserKeyboardProperty::rescaleItems(&keyboard, 200, 200);
        QCOMPARE(rect->sceneBoundingRect().topLeft(), QPointF(50, 20));
        QVERIFY(base->m_lockMarker->isVisible());
        QCOMPARE(base->m_lockMarker->sceneBoundingRect().topLeft(), QPointF(50, 20) + offset);
    }

    // A data display's size index snaps onto the list without bounds; the
    // date and time form keeps its own.
    void rescaleDataDisplayFonts_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("index");
        // Every row starts at index 4, which is 48 pixels. 48 * 200 / 400 = 24, the size at index
        // 1.
        QTest::newRow("48 halved") << 0 << 400 << 200 << 1; // 24
        QTest::newRow("48 doubled") << 0 << 200 << 400 << 6; // 96
        QTest::newRow("ascii 48 doubled") << 1 << 200 << 400 << 6;
        // 48 * 100 / 300 = 16, smaller than the smallest size in the list, so the first index is
        // taken.
        QTest::newRow("48 a third") << 0 << 300 << 100 << 0; // 16 below the list
        // Halving the width would give index 1 for a numeric display; this form has to stay at 4.
        QTest::newRow("date and time") << 2 << 400 << 200 << 4;
    }
    void rescaleDataDisplayFonts()
    {
        QFETCH(int, form);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, index);
        ZudDrawScene keyboard;
        // The starting width comes from the row and the height is 200 before and after, so only
        // the width ratio can change the font.
        keyboard.setSceneRect(0, 0, from, 200);
        DataDisplayItem* display = addDisplay(&keyboard, form, 4);
        UserKeyboardProperty::rescaleItems(&keyboard, to, 200);
        QCOMPARE(int(display->currentFontIndex()), index);
        // The index and the pixel size of the visible text are kept separately and have to agree
        // after the rescale. The date and time form is checked by its index alone.
        if (form != 2) {
            auto* text = static_cast<QSimpleTextItem*>(display->textItem());
            QCOMPARE(text->fontPixelSize(), DataDisplayItem::fontSizeFromIndex(index, 0));
        }
    }

    // Switch texts follow the width within 1..128, static texts within
    // 5..256 with each size index following its size; an unchanged size
    // still brings them into those bounds.
    void rescaleTextSizes_data()
    {
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("switchSize");
        QTest::addColumn<int>("staticSize");
        QTest::newRow("halved") << 200 << 30 << 15 << 15;
        // 3 * 200 / 400 = 1.5. The switch text drops to 1, its lower bound; the static text is
        // raised to 5.
        QTest::newRow("halved to the floor") << 200 << 3 << 1 << 5;
        // The ratio is 1, yet 300 is above both upper bounds and is cut to 128 and 256. A shortcut
        // that skips the items when the size is unchanged would fail here.
        QTest::newRow("unchanged, above") << 400 << 300 << 128 << 256;
        // 2 lies within 1..128 and stays for the switch, but is below 5 and is raised for the
        // static text.
        QTest::newRow("unchanged, below") << 400 << 2 << 2 << 5;
        QTest::newRow("doubled") << 800 << 40 << 80 << 80;
    }
    void rescaleTextSizes()
    {
        QFETCH(int, to);
        QFETCH(int, size);
        QFETCH(int, switchSize);
        QFETCH(int, staticSize);
        ZudDrawScene keyboard;
        keyboard.setSceneRect(0, 0, 400, 200);
        auto* sw = new SwitchItem;
        sw->createDefaultAppearance();
        // Two states with two languages each, so a rescale that handles just the first entry of
        // either level is noticed.
        sw->stateTexts = StateTexts(2, QVector<LanguageText>(2));
        for (auto& state : sw->stateTexts)
            for (LanguageText& t : state)
                t.fontSize = size;
        keyboard.addItem(sw);
        auto* text = new StaticTextItem;
        text->createDefaultChildren(QRectF(0, 0, 100, 40));
        // A copy: the changes take effect only through setTextAttr below.
        StaticTextAttr attr = text->textAttr();
        attr.nFontSize = qint16(size);
        attr.vLanguages.resize(2);
        // The count is stored beside the vector and is kept equal to its size.
        attr.nLanguageCount = 2;
        for (StaticLangText& e : attr.vLanguages)
            e.nFontSize = size;
        text->setTextAttr(attr);
        text->setPos(150, 50);
        keyboard.addItem(text);
        UserKeyboardProperty::rescaleItems(&keyboard, to, 200);
        for (const auto& state : std::as_const(sw->stateTexts))
            for (const LanguageText& t : state)
                QCOMPARE(t.fontSize, switchSize);
        const StaticTextAttr& after = text->textAttr();
        QCOMPARE(int(after.nFontSize), staticSize);
        // The size index counts up from the smallest static size: 5 has index 0, 15 has index 10
        // and 256 has index 251.
        QCOMPARE(int(after.nFontSizeIndex), staticSize - 5);
        for (const StaticLangText& e : after.vLanguages) {
            QCOMPARE(e.nFontSize, staticSize);
            QCOMPARE(e.nFontSizeIndex, staticSize - 5);
        }
    }

    // OK through the tree writes the keyboard, retitles its node and fits
    // its items; a picture style keeps the earlier colours.
    void okThroughTheTree()
    {
        // Declared before the editor, so it is destroyed after it and the project folder exists
        // for as long as the window does.
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        // The panel is larger than the 400 x 200 keyboard, so the dialog shows the keyboard's real
        // size; `ranges` covers the opposite case.
        w->session().settings()->nScreenWidth = 800;
        w->session().settings()->nScreenHeight = 480;
        ZudDrawScene* keyboard = addKeyboard(w);
        keyboard->m_backColor = QColor(10, 20, 30);
        keyboard->m_backStyle = 2;
        QGraphicsItem* rect = addRect(keyboard, QRectF(100, 20, 80, 40));
        DataDisplayItem* display = addDisplay(keyboard, 0, 4);
        // Fetched before the dialog runs and read again afterwards, so OK has to retitle this very
        // node and not put a new one in its place.
        const QTreeWidgetItem* node = w->parts().sceneTreeNodes.at(w->editor().currentSceneIndex());
        const bool accepted = runFromTree(
            w,
            [](UserKeyboardProperty& d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("Modify Custom Keyboard"));
                QCOMPARE(d.lineEdit_KeyName->text(), QStringLiteral("Pad"));
                QCOMPARE(d.spinBox_Num->value(), 3);
                QCOMPARE(d.spinBox_KeyW->value(), 400);
                QCOMPARE(d.comboBox_dataType->currentText(), QStringLiteral("10 Base Keyboard"));
                QVERIFY(!d.comboBox_dataType->isEnabled());
                QVERIFY(d.rbtn_default->isChecked());
                // isHidden tells whether the widget itself was hidden. isVisible would also be
                // false for every child of a dialog that is not on screen.
                QVERIFY(d.lineEdit_picPath->isHidden() && !d.comboBox_style->isHidden());
                d.lineEdit_KeyName->setText(QStringLiteral("Numbers"));
                d.spinBox_Num->setValue(150);
                d.spinBox_KeyW->setValue(200);
                // A click, unlike setChecked, also emits the button's clicked signal, just as it
                // would for a user.
                d.rbtn_bitmap->click();
                QVERIFY(!d.lineEdit_picPath->isHidden() && d.comboBox_style->isHidden());
                d.lineEdit_picPath->setText(QStringLiteral("Picture/keys/pad.svg"));
            },
            true);
        QVERIFY2(accepted, qPrintable(editor.boxes.join('\n')));
        QCOMPARE(keyboard->m_name, QStringLiteral("Numbers"));
        QCOMPARE(keyboard->m_number, QStringLiteral("150"));
        QCOMPARE(node->text(0), QStringLiteral("150:Numbers"));
        QCOMPARE(keyboard->m_keyboardType, 3);
        // 1 is the picture mode, 0 the plain style the dialog started with. The colour and style
        // set at the start must survive the switch.
        QCOMPARE(keyboard->m_backMode, 1);
        QCOMPARE(keyboard->m_backPicture, QStringLiteral("Picture/keys/pad.svg"));
        QCOMPARE(keyboard->m_backColor, QColor(10, 20, 30));
        QCOMPARE(keyboard->m_backStyle, 2);
        QCOMPARE(keyboard->sceneRect(), QRectF(0, 0, 200, 200));
        QCOMPARE(rect->sceneBoundingRect(), QRectF(50, 20, 40, 40));
        // The width went from 400 to 200, so index 4 (48 pixels) becomes index 1 (24 pixels).
        QCOMPARE(int(display->numericAttr.nFontSize), 1);

        // A number below 100 is written in three digits. The dialog asks
        // nothing of the screen direction.
        w->session().settings()->nOrientation = 0;
        // A second run on the same keyboard, now in picture mode and 200 wide. The answer is not
        // used: the number and title below change only if OK went through.
        runFromTree(
            w, [](UserKeyboardProperty& d) { d.spinBox_Num->setValue(5); }, true);
        QCOMPARE(keyboard->m_number, QStringLiteral("005"));
        QCOMPARE(node->text(0), QStringLiteral("005:Numbers"));
    }

    // A gallery picture is stored as a path with the gallery flag, the
    // colours kept; after Cancel the keyboard keeps what it had.
    void galleryPicture()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        QTemporaryDir program;
        const QString keys = program.filePath("extern_En/valve");
        QVERIFY(QDir().mkpath(keys));
        QFile picture(keys + "/pad.tpx");
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
        picture.close();
        QFile layout(keys + "/layout.xml");
        QVERIFY(layout.open(QIODevice::WriteOnly));
        // The layout lists the picture by its file name, next to it in the same gallery folder.
        layout.write(
            "<layout width='700' height='800'><item src='pad.tpx' x='10' y='10'/></layout>");
        layout.close();
        // Has to come before the dialog is opened, so that the gallery is looked up in the
        // temporary folder; cleanup clears it again.
        AppPaths::setProgramDirOverride(program.path());
        // Cleaned because it is compared as text with the path held by the browser's items and
        // with the one shown in the dialog.
        const QString chosen = QDir::cleanPath(keys + "/pad.tpx");
        ZudDrawScene* keyboard = addKeyboard(w);
        keyboard->m_backColor = QColor(1, 2, 3);
        keyboard->m_backStyle = 4;
        // Cancel has to come first: its checks expect the keyboard still untouched, and the OK
        // pass changes it for good.
        for (const bool ok : { false, true }) {
            // The browser opens on the gallery of the picture chosen last.
            BrowseState::libraryPicturePath() = chosen;
            int result = -1;
            QString shown;
            // One handler serves two dialogs. Clicking pbtn_picSysLib below opens the image
            // browser while the property dialog is still being handled, so the handler is entered
            // a second time and takes the browser branch.
            Prompter::setDialogHandler([&](QDialog& d) {
                if (auto* browser = qobject_cast<ImageLibraryDialog*>(&d)) {
                    // Sets the selection on every item, so that an item selected earlier is
                    // cleared and only the chosen picture remains.
                    for (QGraphicsItem* item : browser->pictureScene.items())
                        item->setSelected(item->data(Qt::UserRole).toString() == chosen);
                    browser->accept();
                    return browser->result();
                }
                auto* dialog = qobject_cast<UserKeyboardProperty*>(&d);
                if (!dialog)
                    return int(QDialog::Rejected);
                dialog->rbtn_bitmap->click();
                dialog->pbtn_picSysLib->click();
                shown = dialog->lineEdit_picPath->text();
                dialog->buttonBox->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
                    ->click();
                result = dialog->result();
                return result;
            });
            QVERIFY(openPropertyFromMenu(w));
            // Checked in both passes: even before Cancel the dialog has taken over the picture,
            // and only the keyboard must stay without it.
            QVERIFY2(shown == chosen, qPrintable(editor.boxes.join(';') + "|" + shown));
            QCOMPARE(result == QDialog::Accepted, ok);
            QCOMPARE(keyboard->m_backMode, ok ? 1 : 0);
            QCOMPARE(keyboard->m_backPicture, ok ? chosen : QString());
            // 1 marks a gallery picture. 3 is the value a new keyboard has here, as addKeyboard
            // does not set the field.
            QCOMPARE(keyboard->m_backPictureSource, ok ? 1 : 3);
            QCOMPARE(keyboard->m_backColor, QColor(1, 2, 3));
            QCOMPARE(keyboard->m_backStyle, 4);
        }
    }

    // Cancel leaves the project as it was, to the byte.
    void cancelChangesNothing()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        ZudDrawScene* keyboard = addKeyboard(w);
        addRect(keyboard, QRectF(100, 20, 80, 40));
        addDisplay(keyboard, 0, 4);
        const QByteArray before = projectBytes(w, home.path());
        // Without this, two failed reads would both be empty and the comparison at the end would
        // hold for nothing.
        QVERIFY(!before.isEmpty());
        QVERIFY(!runFromTree(
            w,
            [](UserKeyboardProperty& d) {
                // Name, number, size and background are all changed, so anything written before OK
                // shows up in the node title or in the saved bytes.
                d.lineEdit_KeyName->setText(QStringLiteral("Other"));
                d.spinBox_Num->setValue(9);
                d.spinBox_KeyW->setValue(100);
                d.spinBox_KeyH->setValue(50);
                d.rbtn_bitmap->click();
                d.lineEdit_picPath->setText(QStringLiteral("x.png"));
            },
            false));
        QCOMPARE(w->parts().sceneTreeNodes.at(w->editor().currentSceneIndex())->text(0),
            QStringLiteral("003:Pad"));
        QCOMPARE(projectBytes(w, home.path()), before);
    }

    // Each refusal keeps the dialog open and the keyboard as it was.
    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        // Differs from the keyboard's 400 x 200, so a refused OK that had already resized it would
        // be seen in the scene rectangle.
        const QSize size(300, 200);
        QTest::newRow("empty name")
            << "" << 3 << size << 3 << "Window name cannot be empty, please enter a name";
        QTest::newRow("name with colon") << "A:B" << 3 << size << 3 << "cannot contain \":\"";
        QTest::newRow("number of another keyboard")
            << "Pad" << 7 << size << 3 << "The screen and window numbers cannot be repeated";
        // An empty message stands for a refusal without a message box; the test then expects the
        // focus in the name field instead.
        QTest::newRow("name of a screen") << "Screen" << 3 << size << 3 << "";
        // The type list is disabled in the dialog, so the test puts this value on the keyboard
        // before opening it.
        QTest::newRow("type without name")
            << "Pad" << 3 << size << 0 << "Keyboard type cannot be empty!";
        QTest::newRow("zero width") << "Pad" << 3 << QSize(0, 200) << 3 << "at least 1";
        QTest::newRow("zero height") << "Pad" << 3 << QSize(300, 0) << 3 << "at least 1";
    }
    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        QFETCH(QSize, size);
        QFETCH(int, type);
        QFETCH(QString, message);
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        // A screen may share a number with a keyboard, another keyboard not.
        addKeyboard(w, QStringLiteral("007"), QStringLiteral("Other"));
        // Added second, which makes "003" the current keyboard and "007" the other one whose
        // number can clash.
        ZudDrawScene* keyboard = addKeyboard(w);
        keyboard->m_keyboardType = type;
        w->session().scenes().first()->m_name = QStringLiteral("Screen");
        // The number field of the dialog also holds 3 in most rows, so the screen and the edited
        // keyboard share a number there.
        w->session().scenes().first()->m_number = QStringLiteral("3");
        bool focused = false;
        // Drops any message from the setup, so that an empty list later means the refusal itself
        // showed none.
        editor.boxes.clear();
        const bool accepted = runFromTree(
            w,
            [&](UserKeyboardProperty& d) {
                // The dialog has to be on screen for the isVisible check below to tell a refused
                // OK from an accepted one, which would close it.
                d.show();
                d.lineEdit_KeyName->setText(name);
                d.spinBox_Num->setValue(number);
                d.spinBox_KeyW->setValue(size.width());
                d.spinBox_KeyH->setValue(size.height());
                // Puts the focus elsewhere first, so that finding it on the name field afterwards
                // proves the refusal moved it there.
                d.spinBox_Num->setFocus();
                d.buttonBox->button(QDialogButtonBox::Ok)->click();
                QVERIFY(d.isVisible());
                focused = d.focusWidget() == d.lineEdit_KeyName;
                // Ends the dialog after the refusal. The Cancel click that runFromTree adds then
                // leaves the result at Rejected.
                d.reject();
            },
            false);
        QVERIFY(!accepted);
        if (message.isEmpty()) {
            QVERIFY(editor.boxes.isEmpty());
            QVERIFY(focused);
        } else {
            QVERIFY2(editor.boxes.join(';').contains(message), qPrintable(editor.boxes.join(';')));
        }
        QCOMPARE(keyboard->m_name, QStringLiteral("Pad"));
        QCOMPARE(keyboard->m_number, QStringLiteral("003"));
        QCOMPARE(keyboard->sceneRect(), QRectF(0, 0, 400, 200));
    }

    // Numbers reach 199; a keyboard wider than the panel is shown, and
    // fitted, at the panel's width.
    void ranges()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        // Narrower than the 400 wide keyboard but higher than its 200, so the width is limited and
        // the height is not.
        w->session().settings()->nScreenWidth = 320;
        w->session().settings()->nScreenHeight = 240;
        ZudDrawScene* keyboard = addKeyboard(w);
        // Above the largest number the dialog takes, so the spin box starts at 199, and OK without
        // any edit writes "199" back.
        keyboard->m_number = QStringLiteral("250");
        QVERIFY(runFromTree(
            w,
            [](UserKeyboardProperty& d) {
                QCOMPARE(d.spinBox_Num->maximum(), 199);
                QCOMPARE(d.spinBox_Num->value(), 199);
                QCOMPARE(d.spinBox_KeyW->value(), 320);
                QCOMPARE(d.spinBox_KeyH->value(), 200);
            },
            true));
        QCOMPARE(keyboard->m_number, QStringLiteral("199"));
        // The scene itself is cut to 320, not just the value shown: OK applies the limited width
        // even though nobody touched the field.
        QCOMPARE(keyboard->sceneRect(), QRectF(0, 0, 320, 200));
    }
};

// Supplies main() with a QApplication, which the widgets and scenes need. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestKeyboardProperty)
#include "tst_keyboardproperty.moc"
