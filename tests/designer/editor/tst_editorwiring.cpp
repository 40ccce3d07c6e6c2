// What the main window hands the scene: the order of the press selection,
// the hooks, picture collection by the scene writer, the custom keyboard
// rescale with the kinds whose fonts it touches, and the lifetime of the
// control waiting for placement.
#include "../shared/kindstandin.h"
#include "commands_fixture.h"
#include "scene_fixture.h"

#include "app/buildcontroller.h"
#include "app/mainwindow.h"
#include "app/panelmodelchange.h"
#include "app/projecttreecontroller.h"
#include "base/prompter.h"
#include "editor/modifyitemcommand.h"
#include "editor/mygraphicsview.h"
#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "items/qrectbasicitem.h"
#include "items/qsimpletextitem.h"
#include "plc/linkport.h"
#include "project/panelmodel.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsSceneMouseEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>
#include <memory>

using CommandsFixture::Editor;

namespace {

// A control with one text child; counts the live ones.
class TextControl : public QItemGroup
{
public:
    // Both children are built in the group's own coordinates and handed over with addToGroup. With
    // no rect given the control is 80 x 40 at the origin, small enough for the canvases used
    // below. The live count goes up here and down in the destructor, so clones are counted as
    // well.
    TextControl(int kind, int fontSize, const QRectF& rect = QRectF(0, 0, 80, 40))
        : m_kind(kind)
    {
        addToGroup(new QRectBasicItem(rect, nullptr));
        auto* text = new QSimpleTextItem(rect, QStringLiteral("T"), nullptr);
        text->setFontPixelSize(fontSize);
        addToGroup(text);
        ++s_alive;
    }
    ~TextControl() override { --s_alive; }
    int kindId() const override { return m_kind; }
    // The copy is rebuilt from the kind, the present font size and the bounds of the children.
    // Position, flags and selection are not carried over, so whoever takes a clone sets them
    // itself. The clone raises s_alive like any other control, which pendingControlFreed() relies
    // on.
    QGraphicsItem* Clone() override
    {
        return new TextControl(m_kind, fontSize(), childrenBoundingRect());
    }
    // The cast is unchecked: it holds because the constructor adds one QSimpleTextItem and no
    // other text. A control built differently would need a check here.
    int fontSize() const { return static_cast<QSimpleTextItem*>(textItem())->fontPixelSize(); }

    int m_kind;
    // Shared by all tests of the class. cleanup() expects it back at 0, so a control that neither
    // a scene, the window nor the stack destroys fails the test that made it.
    static int s_alive;
};
int TextControl::s_alive = 0;

// The rectangle starts at its own origin and is placed with setPos, so pos() is the top-left
// corner in the scene and a test can compare position and size separately. Without
// ItemIsSelectable a later setSelected(true) would have no effect. The scene owns the item after
// addSceneItem.
QGraphicsItem* addRect(ZudDrawScene* scene, const QRectF& r)
{
    auto* item = new QRectBasicItem(QRectF(0, 0, r.width(), r.height()));
    item->setPos(r.topLeft());
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene->addSceneItem(item, -1);
    return item;
}

} // namespace

class TestEditorWiring : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pressSelectionKeepsUserOrder();
    void hooksReachMainWindow();
    void doubleClickIgnoredWhileCompiling();
    void viewCanvasAndCtrlWheel();
    void backgroundPictureCollected_data();
    void backgroundPictureCollected();
    void rescale_data();
    void rescale();
    void rescaleOfBadWidthChangesNothing();
    void panelRescaleEndsTheUndoHistory_data();
    void panelRescaleEndsTheUndoHistory();
    void panelSettingsFitKeyboards_data();
    void panelSettingsFitKeyboards();
    void keyboardFittingLeavesOtherKinds_data();
    void keyboardFittingLeavesOtherKinds();
    void pendingControlFreed();

private:
    // Plain pointers, because some tests destroy the editor halfway and go on without it. The
    // folder has to outlive the editor that was built on it.
    QTemporaryDir* m_home = nullptr;
    Editor* m_editor = nullptr;
    // Valid while m_editor is set; a test that deletes the editor must not call this or window()
    // until it has made a new one.
    ZudDrawScene* scene() const { return m_editor->scene(); }
    MainWindow* window() const { return m_editor->window.get(); }
};

// Runs before every test function and every data row, so settings, scenes and undo history start
// anew each time. The folder comes first because the editor's constructor takes it.
void TestEditorWiring::init()
{
    m_home = new QTemporaryDir;
    m_editor = new Editor(*m_home);
    QVERIFY(scene());
}

void TestEditorWiring::cleanup()
{
    // The editor goes before its folder. A test may have deleted the editor already and left the
    // pointer null, and deleting null does nothing.
    delete m_editor;
    m_editor = nullptr;
    delete m_home;
    m_home = nullptr;
    // Checked after the editor is gone, so that controls held by its scenes, its undo stack or its
    // pending slot have had their chance to be freed.
    QCOMPARE(TextControl::s_alive, 0);
}

// The scene's own list must follow the order the user clicked, not the
// undefined order of QGraphicsScene::selectedItems().
void TestEditorWiring::pressSelectionKeepsUserOrder()
{
    ZudDrawScene* s = scene();
    QList<QGraphicsItem*> items;
    // Eight rectangles, 40 wide and 60 apart, so none overlaps its neighbour.
    for (int i = 0; i < 8; ++i)
        items.append(addRect(s, QRectF(10 + 60 * i, 10, 40, 30)));
    // A shuffled order: neither the order of insertion nor its reverse would pass. The list is
    // compared after each click, so a wrong place shows at the step that caused it.
    const QList<int> order = { 5, 0, 7, 2, 6, 1, 4, 3 };
    QList<QGraphicsItem*> expected;
    for (int i : order) {
        items.at(i)->setSelected(true);
        expected.append(items.at(i));
        QCOMPARE(s->m_pressSelection, expected);
    }
    // Item 7 was the third one clicked. Taking it out must close the gap and keep the rest in
    // order: 5, 0, 2, 6, 1, 4, 3.
    items.at(7)->setSelected(false);
    expected.removeAll(items.at(7));
    QCOMPARE(s->m_pressSelection, expected);
}

void TestEditorWiring::hooksReachMainWindow()
{
    // The reference is taken once and used again after the window has been destroyed, so the hooks
    // object must not belong to the window.
    ZudDrawScene::Hooks& h = ZudDrawScene::hooks();
    QVERIFY(h.compiling);
    QVERIFY(h.openProperties);
    QVERIFY(h.findPanelModel);
    QVERIFY(h.makeUniqueItemName);

    QVERIFY(!h.compiling());
    window()->build().setCompiling(true);
    QVERIFY(h.compiling());
    window()->build().setCompiling(false);

    PanelModelInfo info;
    info.NumberSize = QSize(210, 120);
    window()->session().catalogues().panelModelInfos.insert(QStringLiteral("WIRING-1"), info);
    QCOMPARE(h.findPanelModel(QStringLiteral("WIRING-1")).NumberSize, QSize(210, 120));
    // An unknown name gives a record whose size is a default QSize, -1 x -1, and not an error.
    // rescaleOfBadWidthChangesNothing() builds on this answer.
    QCOMPARE(h.findPanelModel(QStringLiteral("no such model")).NumberSize, QSize(-1, -1));

    int opened = 0;
    QGraphicsItem* rect = addRect(scene(), QRectF(20, 20, 50, 50));
    {
        ControlKind shape = KindStandIn::like(rect->type());
        shape.propertyDialog = [&opened, rect](QGraphicsItem* item, QGraphicsItem**) {
            // Three outcomes can be told apart: 0 means the dialog never ran, -1 that it was given
            // the original item, and the item's type that it was given another item of the same
            // type.
            opened = item != rect ? item->type() : -1;
            return false;
        };
        KindStandIn standIn(shape);
        h.openProperties(rect);
    }
    QCOMPARE(opened, rect->type()); // the shape dialog edits a copy of the item

    // The hooks outlive the window: without one they answer as a lone scene.
    delete m_editor;
    // Cleared at once, because a failing check below returns from the test and cleanup() would
    // otherwise delete the same editor twice.
    m_editor = nullptr;
    QVERIFY(!h.compiling());
    // There is no result to compare: the call passes by returning although there is neither a
    // window nor an item.
    h.openProperties(nullptr);
    // A second window on the same folder, which cleanup() then deletes in the usual way.
    m_editor = new Editor(*m_home);
}

void TestEditorWiring::doubleClickIgnoredWhileCompiling()
{
    ZudDrawScene* s = scene();
    addRect(s, QRectF(20, 20, 50, 50));
    QSignalSpy spy(s, &ZudDrawScene::DoubleClickItem);
    // The rectangle's property dialog, which the double click opens, is cancelled.
    Prompter::setDialogHandler([](QDialog& d) {
        d.reject();
        return int(QDialog::Rejected);
    });
    // The spy adds up over both passes, so the order counts: 0 signals after the compiling pass,
    // then 1 after the other. The reverse order would already find 1 in the compiling pass. It
    // also leaves the compiling flag off at the end.
    for (bool compiling : { true, false }) {
        window()->build().setCompiling(compiling);
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseDoubleClick);
        // The point lies inside the rectangle, which covers 20 to 70 both ways. The event goes
        // straight to the scene, so no view has to be shown or asked to map coordinates.
        event.setScenePos(QPointF(40, 40));
        event.setButton(Qt::LeftButton);
        event.setButtons(Qt::LeftButton);
        QCoreApplication::sendEvent(s, &event);
        QCOMPARE(spy.count(), compiling ? 0 : 1);
    }
    // The handler is set through a static call and this class's cleanup() does not reset it, so
    // the test withdraws it itself.
    Prompter::setDialogHandler(nullptr);
}

// Every screen lies on one canvas of 2048 x 1536 in the view, which shows
// its top-left corner first; a wheel turn with Ctrl held over the view's
// vertical scroll bar leaves the view where it is, one without scrolls it.
void TestEditorWiring::viewCanvasAndCtrlWheel()
{
    myGraphicsView* view = window()->parts().mainView;
    QVERIFY(view);
    QCOMPARE(view->sceneRect(), QRectF(0, 0, 2048, 1536));
    // Much smaller than the canvas, so the vertical bar has a long way to scroll.
    window()->resize(900, 600);
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    QScrollBar* bar = view->verticalScrollBar();
    // The range of the bar follows the layout of the shown window, which may settle a little after
    // the exposure, so this polls instead of checking once.
    QTRY_VERIFY(bar->maximum() > 200);
    // Shown, the view starts at the screen's top-left corner.
    QCOMPARE(view->horizontalScrollBar()->value(), 0);
    QCOMPARE(bar->value(), 0);
    // Away from both ends of the bar: a turn in either direction could move it, so an unchanged
    // value really shows that the Ctrl turn was ignored.
    bar->setValue(100);
    // Sends one notch downwards, an angle delta of -120, straight to the scroll bar. The pixel
    // delta is empty, as with an ordinary mouse wheel.
    auto turn = [bar](Qt::KeyboardModifiers modifiers) {
        const QPointF at(4, 4);
        QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
            modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(bar, &wheel);
    };
    turn(Qt::ControlModifier);
    QCOMPARE(bar->value(), 100);
    turn(Qt::NoModifier);
    // How far one notch scrolls depends on the settings of the platform and the bar, so just the
    // direction is checked.
    QVERIFY(bar->value() > 100);
}

void TestEditorWiring::backgroundPictureCollected_data()
{
    // expectedFile has two kinds of nothing: an empty string means that no record is collected at
    // all, "<empty>" that a record is there but has no file name. A picture missing from the use
    // table gives the second, because its name is known and its file is not.
    QTest::addColumn<bool>("collect");
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("inUseTable");
    QTest::addColumn<bool>("alreadyCollected");
    QTest::addColumn<QString>("expectedFile");
    QTest::newRow("library picture") << true << 0 << true << false << "bg.png";
    QTest::newRow("not collecting") << false << 0 << true << false << "";
    QTest::newRow("gallery file") << true << 1 << true << false << "";
    QTest::newRow("missing from use table") << true << 0 << false << false << "<empty>";
    // The record already there must win: "first.png" stays although the use table says "bg.png".
    QTest::newRow("collected before") << true << 0 << true << true << "first.png";
}

// The writer only reads the use table, adds the record once and writes the
// same bytes whether or not it collects.
void TestEditorWiring::backgroundPictureCollected()
{
    QFETCH(bool, collect);
    QFETCH(int, source);
    QFETCH(bool, inUseTable);
    QFETCH(bool, alreadyCollected);
    QFETCH(QString, expectedFile);

    ZudDrawScene* s = scene();
    const QString name = QStringLiteral("ABCDEFGHIJKLMNOP");
    s->m_backPicture = name;
    s->m_backPictureSource = source;
    s->m_backMode = 0; // collected whatever the fill mode
    MainWindow* w = window();
    // Without this entry the writer finds nothing under the name. The count of 2 is looked at
    // again after writing, to show that collecting does not count as another use.
    if (inUseTable) {
        PictureResource use;
        use.info.sName = name;
        use.info.sFileName = QStringLiteral("bg.png");
        use.nUseCount = 2;
        w->session().pictureUses().insert(name, use);
    }
    const auto tableBefore = w->session().pictureUses().keys();
    // The reference bytes, written before collecting is switched on. The collection is cleared
    // next, so that what is found at the end comes from the second writing or from the record put
    // there beforehand.
    const QByteArray plain = SceneFixture::sceneBytes(s);
    w->editor().collectedPictures().clear();
    if (alreadyCollected) {
        PicLibInfo first;
        first.sFileName = QStringLiteral("first.png");
        w->editor().collectedPictures().insert(name, first);
    }
    // collectPictures() hands out a reference to the switch itself. It is turned off again right
    // after the writing, before the first check can leave the test.
    w->editor().collectPictures() = collect;
    const QByteArray collected = SceneFixture::sceneBytes(s);
    w->editor().collectPictures() = false;

    QCOMPARE(collected, plain);
    // Catches a lookup that adds a default entry for a missing name, which matters in the row
    // where the use table lacks the picture.
    QCOMPARE(w->session().pictureUses().keys(), tableBefore);
    if (inUseTable)
        QCOMPARE(w->session().pictureUses().value(name).nUseCount, quint16(2));
    if (expectedFile.isEmpty()) {
        QVERIFY(w->editor().collectedPictures().isEmpty());
    } else {
        QCOMPARE(w->editor().collectedPictures().size(), 1);
        QVERIFY(w->editor().collectedPictures().contains(name));
        const QString file = w->editor().collectedPictures().value(name).sFileName;
        QCOMPARE(file.isEmpty() ? QStringLiteral("<empty>") : file, expectedFile);
    }
    w->editor().collectedPictures().clear();
}

void TestEditorWiring::rescale_data()
{
    QTest::addColumn<int>("keyboardType");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSizeF>("canvas");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<int>("switchFont");
    QTest::addColumn<int>("staticFont");
    QTest::addColumn<QSizeF>("newCanvas");
    QTest::addColumn<QRectF>("newRect");
    QTest::addColumn<int>("newSwitchFont");
    QTest::addColumn<int>("newStaticFont");

    // The model: number pad 200 x 100, hex pad 400 x 600.
    const QSizeF c(400, 300);
    // Type 3 takes the number pad, 200 wide. 200 / 400 gives the factor 0.5, and the height
    // follows it, 300 to 150, not the model's own 100. The switch font would be 5 and the static
    // font 10, both below their ranges, so they end at 7 and 12.
    QTest::newRow("halved") << 3 << 1 << c << QRectF(40, 60, 100, 50) << 10 << 20
                            << QSizeF(200, 150) << QRectF(20, 30, 50, 25) << 7 << 12;
    // Orientation 2 takes the model's height of 100 as the width: 100 / 400 = 0.25. The fonts
    // would come to 7.5 and 10 and end at 7 and 12.
    QTest::newRow("vertical takes the height")
        << 3 << 2 << c << QRectF(40, 60, 100, 50) << 30 << 40 << QSizeF(100, 75)
        << QRectF(10, 15, 25, 12.5) << 7 << 12;
    // Orientation 3 uses the model's width again, so the factor is 0.5. Here both fonts stay in
    // range: 30 to 15 and 40 to 20.
    QTest::newRow("turned 180 degrees") << 3 << 3 << c << QRectF(40, 60, 100, 50) << 30 << 40
                                        << QSizeF(200, 150) << QRectF(20, 30, 50, 25) << 15 << 20;
    // Type 4 takes the hex pad and orientation 4 its height: 600 / 300 = 2. The switch font would
    // be 80, too large, and drops to the smallest size, 7, not to the largest allowed. The static
    // font becomes 60 and stays.
    QTest::newRow("doubled, a font past the top falls back")
        << 4 << 4 << QSizeF(300, 200) << QRectF(30, 20, 60, 40) << 40 << 30 << QSizeF(600, 400)
        << QRectF(60, 40, 120, 80) << 7 << 60;
    // Type 9 does not look at either pad of the model: 320 / 640 = 0.5.
    QTest::newRow("other type is 320 wide")
        << 9 << 1 << QSizeF(640, 460) << QRectF(100, 100, 100, 60) << 20 << 30 << QSizeF(320, 230)
        << QRectF(50, 50, 50, 30) << 10 << 15;
    // The rectangle touches the right and bottom edges before (340 + 60 = 400, 260 + 40 = 300) and
    // must still end on them afterwards: 170 + 30 = 200 and 130 + 20 = 150.
    QTest::newRow("pushed back inside") << 3 << 1 << c << QRectF(340, 260, 60, 40) << 20 << 30
                                        << QSizeF(200, 150) << QRectF(170, 130, 30, 20) << 10 << 15;
    // Unchanged settings still run: the geometry stays, fonts in range stay,
    // fonts out of range fall back to the smallest size.
    QTest::newRow("factor 1 leaves geometry")
        << 3 << 1 << QSizeF(200, 150) << QRectF(20, 30, 50, 25) << 20 << 30 << QSizeF(200, 150)
        << QRectF(20, 30, 50, 25) << 20 << 30;
    QTest::newRow("factor 1 resets fonts out of range")
        << 3 << 1 << QSizeF(200, 150) << QRectF(20, 30, 50, 25) << 80 << 80 << QSizeF(200, 150)
        << QRectF(20, 30, 50, 25) << 7 << 12;
    QTest::newRow("factor 1 resets fonts below the range")
        << 3 << 1 << QSizeF(200, 150) << QRectF(20, 30, 50, 25) << 6 << 11 << QSizeF(200, 150)
        << QRectF(20, 30, 50, 25) << 7 << 12;
}

void TestEditorWiring::rescale()
{
    QFETCH(int, keyboardType);
    QFETCH(int, orientation);
    QFETCH(QSizeF, canvas);
    QFETCH(QRectF, rect);
    QFETCH(int, switchFont);
    QFETCH(int, staticFont);
    QFETCH(QSizeF, newCanvas);
    QFETCH(QRectF, newRect);
    QFETCH(int, newSwitchFont);
    QFETCH(int, newStaticFont);

    MainWindow* w = window();
    PanelModelInfo info;
    info.NumberSize = QSize(200, 100);
    info.HexSize = QSize(400, 600);
    // The keyboard finds its target width through the model named in the settings, so the
    // catalogue entry and the settings must carry the same name.
    w->session().catalogues().panelModelInfos.insert(QStringLiteral("WIRING-KB"), info);
    w->session().settings()->sPanelModel = QStringLiteral("WIRING-KB");
    w->session().settings()->nOrientation = orientation;

    // The scene lives on the stack and deletes its items when the test returns, before cleanup()
    // counts the controls.
    ZudDrawScene keyboard;
    keyboard.m_sceneKind = 2;
    keyboard.m_keyboardType = keyboardType;
    keyboard.setSceneRect(QRectF(QPointF(0, 0), canvas));
    QGraphicsItem* shape = addRect(&keyboard, rect);
    auto* sw = new TextControl(ItemIds::KindSwitch, switchFont);
    auto* text = new TextControl(ItemIds::KindStaticText, staticFont);
    // The size 80 falls outside the range of both other kinds here. A chart must keep it, which
    // shows that its font is neither scaled nor reset.
    auto* other = new TextControl(ItemIds::KindChart, 80);
    for (QGraphicsItem* control :
        { static_cast<QGraphicsItem*>(sw), (QGraphicsItem*)text, (QGraphicsItem*)other }) {
        control->setFlag(QGraphicsItem::ItemIsSelectable, true);
        keyboard.addSceneItem(control, -1);
        control->setSelected(true);
    }
    shape->setSelected(true);
    // Building the scene may have marked the project as changed. Starting from saved makes the
    // last check speak for the rescale alone.
    w->session().markSaved();

    keyboard.rescaleToPanelSize();

    QCOMPARE(keyboard.sceneRect(), QRectF(QPointF(0, 0), newCanvas));
    // The scene keeps its rectangle twice, in the graphics scene and in m_sceneRect; the rescale
    // has to change both together.
    QCOMPARE(keyboard.m_sceneRect, QRectF(QPointF(0, 0), newCanvas));
    QCOMPARE(shape->sceneBoundingRect(), newRect);
    QCOMPARE(sw->fontSize(), newSwitchFont);
    QCOMPARE(text->fontSize(), newStaticFont);
    QCOMPARE(other->fontSize(), 80);
    // Every run deselects everything, also at the factor 1.
    QVERIFY(keyboard.selectedItems().isEmpty());
    // This holds for the rows with the factor 1 too: a rescale that ran counts as a change even if
    // the geometry stayed.
    QVERIFY(w->session().isModified());
}

void TestEditorWiring::rescaleOfBadWidthChangesNothing()
{
    ZudDrawScene keyboard;
    keyboard.m_sceneKind = 2;
    keyboard.setSceneRect(QRectF(0, 0, 400, 300));
    QGraphicsItem* shape = addRect(&keyboard, QRectF(40, 60, 100, 50));

    // A width of zero or less would give a factor that collapses or mirrors the scene, so the call
    // has to refuse it and report false.
    for (qreal width : { 0.0, -200.0 })
        QVERIFY(!keyboard.rescaleToWidth(width));
    // A model without keyboard sizes gives no positive width either.
    window()->session().settings()->sPanelModel = QStringLiteral("no such model");
    // Type 3 asks for the number pad, whose size is -1 x -1 for an unknown model. Both sides are
    // negative, so the orientation makes no difference.
    keyboard.m_keyboardType = 3;
    window()->session().markSaved();
    keyboard.rescaleToPanelSize();
    // A refused rescale does not mark the project as changed, unlike one that ran with the factor
    // 1.
    QVERIFY(!window()->session().isModified());
    QCOMPARE(keyboard.sceneRect(), QRectF(0, 0, 400, 300));
    QCOMPARE(shape->sceneBoundingRect().size(), QSizeF(100, 50));
    QCOMPARE(shape->pos(), QPointF(40, 60));
}

// Accepting the panel settings with another display mode rescales every
// screen, "LW uses hexadecimal" rewrites every internal word and a renamed
// connection every address of it; no undo takes these back. The commands before them hold items as
// they were (a replaced control keeps its former addresses, a moved item the former panel's
// position), so they go. Accepted unchanged, the history stays.
void TestEditorWiring::panelRescaleEndsTheUndoHistory_data()
{
    // mode is the index chosen in the display mode box and hex the state of the check box. rename
    // leaves that dialog aside and goes through the connection's own. undoable says whether the
    // two commands made beforehand must survive.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<bool>("undoable");
    QTest::addColumn<bool>("rename");
    QTest::newRow("vertical") << 1 << false << false << false;
    QTest::newRow("LW in hexadecimal") << 0 << true << false << false;
    QTest::newRow("connection renamed") << 0 << false << false << true;
    QTest::newRow("unchanged") << 0 << false << true << false;
}

void TestEditorWiring::panelRescaleEndsTheUndoHistory()
{
    QFETCH(int, mode);
    QFETCH(bool, hex);
    QFETCH(bool, undoable);
    QFETCH(bool, rename);
    MainWindow* w = window();
    QGraphicsItem* rect = m_editor->addRect(QRectF(300, 200, 100, 50));
    // The item is moved first and the editor told afterwards with the former position, so that the
    // command knows both ends of the move.
    const QPointF before = rect->pos();
    rect->setPos(before + QPointF(50, 20));
    w->editor().itemsMoved(scene(), { rect }, { before });
    // A numeric display on LW100, replaced by its copy on LW200.
    const ControlKind* kind = ControlKinds::find(ItemIds::KindDataDisplay);
    // The registry entry and its factory are both needed. The two displays come from the same
    // factory, so checking the records of one is enough for onWord(), which writes to the first
    // record of each.
    QVERIFY(kind && kind->create);
    std::unique_ptr<QGraphicsItem> made(kind->create());
    std::unique_ptr<QGraphicsItem> replacement(kind->create());
    auto* display = dynamic_cast<QItemGroup*>(made.get());
    auto* copy = dynamic_cast<QItemGroup*>(replacement.get());
    QVERIFY(display && copy && !display->addressRecords().isEmpty());
    // The records are fetched, changed and set back as a list. The text has to agree with its
    // parts, so it is put together from them: "LW" and 100 give "LW100".
    auto onWord = [](QItemGroup* control, int number) {
        QList<AddrInfo> records = control->addressRecords();
        records[0].setDefault(true);
        records[0].sArea = QStringLiteral("LW");
        records[0].sNumber = QString::number(number);
        records[0].sText = records[0].sArea + records[0].sNumber;
        control->setAddressRecords(records);
    };
    onWord(display, 100);
    // The scene takes the display over here; the plain pointer goes on naming it. The same holds
    // for the replacement, which is released into the command below.
    scene()->addSceneItem(made.release(), -1);
    onWord(copy, 200);
    // Pushed after the move, so the first undo takes back the replacement and the second the move.
    replaceItemUndoable(display, replacement.release(), scene(), w->editor().undoStack());
    QVERIFY(w->editor().undoStack()->canUndo());
    // Both widgets are looked up by name and may be absent, hence the tests for null. The values
    // are set in every row; the unchanged row just sets what is there already.
    Prompter::setDialogHandler([mode, hex](QDialog& d) {
        if (auto* modes = d.findChild<QComboBox*>(QStringLiteral("nDisplayMode")))
            modes->setCurrentIndex(mode);
        if (auto* radix = d.findChild<QCheckBox*>(QStringLiteral("checkBox_Hex")))
            radix->setChecked(hex);
        d.accept();
        return d.result();
    });
    const LinkPort& port = w->session().settings()->vLinkPorts.first();
    QVERIFY(!port.vProtocols.isEmpty());
    bool accepted = false;
    if (rename) {
        // Takes the place of the handler above. The slot is called by name through the
        // meta-object, which works whatever its access level is. The result is noted here because
        // the value of openProtocol() is not used.
        Prompter::setDialogHandler([&accepted](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("edit_name"))->setText("Renamed");
            QMetaObject::invokeMethod(&d, "on_btn_accepted");
            accepted = d.result() == QDialog::Accepted;
            return d.result();
        });
        w->treeController()->openProtocol(port.sLinkName, port.vProtocols.first().sName);
    } else {
        accepted = w->treeController()->openNodeDialog(ProjectTree::Parameters);
    }
    Prompter::setDialogHandler(nullptr);
    // On failure the message shows the texts of the boxes that came up, which usually tell why the
    // dialog did not close.
    QVERIFY2(accepted, qPrintable(m_editor->boxes.join('\n')));
    QCOMPARE(scene()->sceneRect().height() > scene()->sceneRect().width(), mode == 1);
    // 200 is C8 in hexadecimal, so LW200 turns into LWC8. The other rows leave the text alone.
    QCOMPARE(copy->addressRecords().first().sText, hex ? QStringLiteral("LWC8") : "LW200");
    QCOMPARE(w->editor().undoStack()->canUndo(), undoable);
    // Read after the dialog, since a rescale may have moved the rectangle to a new place that the
    // undo calls must then leave alone.
    const QPointF placed = rect->pos();
    // Two calls for the two commands. On an emptied history they do nothing, so the same lines
    // serve every row.
    w->editor().undoStack()->undo();
    w->editor().undoStack()->undo();
    QCOMPARE(rect->pos(), undoable ? before : placed);
    // Undoing the replacement takes the copy out of the scene again; with the history gone it
    // stays in.
    QCOMPARE(copy->scene() == scene(), !undoable);
}

// The system parameters accepted with nothing changed leave every custom
// keyboard as it is (a font out of its range included) and keep the undo
// history; another model fits each keyboard to the width the model gives
// it, no taller than the screen.
void TestEditorWiring::panelSettingsFitKeyboards_data()
{
    QTest::addColumn<bool>("otherModel");
    QTest::addColumn<QSize>("numberPad");
    QTest::addColumn<QSizeF>("canvas");
    QTest::addColumn<QSizeF>("newCanvas");
    QTest::addColumn<int>("newFont");
    // A number pad made for an 800 x 480 screen: narrowed until it was
    // 480 high.
    QTest::newRow("unchanged") << false << QSize(536, 672) << QSizeF(381, 480) << QSizeF(381, 480)
                               << 80;
    // Fitting 381 to the width of 536 would make the keyboard about 675 high, more than the
    // screen's 480. The height limits it, so it stays 381 x 480. The fitting still ran, and the
    // font of 80 is reset to 7.
    QTest::newRow("other model, taller than the screen")
        << true << QSize(536, 672) << QSizeF(381, 480) << QSizeF(381, 480) << 7;
    // 200 / 400 = 0.5 brings the height from 300 to 150, well within the screen. The font is
    // scaled before its range is looked at: 80 becomes 40, which is allowed.
    QTest::newRow("other model, room on the screen")
        << true << QSize(200, 100) << QSizeF(400, 300) << QSizeF(200, 150) << 40;
}

void TestEditorWiring::panelSettingsFitKeyboards()
{
    QFETCH(bool, otherModel);
    QFETCH(QSize, numberPad);
    QFETCH(QSizeF, canvas);
    QFETCH(QSizeF, newCanvas);
    QFETCH(int, newFont);
    MainWindow* w = window();
    ProjectSettings* settings = w->session().settings();
    // The rows are worked out for a screen 480 high, so this premise is checked before anything
    // rests on it.
    QCOMPARE(QSize(settings->nScreenWidth, settings->nScreenHeight), QSize(800, 480));
    QVERIFY(!settings->sPanelModel.isEmpty());
    PanelModelInfo info;
    info.NumberSize = numberPad;
    // The present model gets the pad size too. In the unchanged row a fitting that ran by mistake
    // would therefore find a real width to work with and reset the font of 80, instead of passing
    // for want of a size.
    for (const QString& name : { settings->sPanelModel, QStringLiteral("WIRING-KB") })
        w->session().catalogues().panelModelInfos.insert(name, info);
    // Made with new because it joins the session's scenes. The count in cleanup() shows that its
    // control goes away together with the editor.
    auto* keyboard = new ZudDrawScene;
    keyboard->m_sceneKind = 2;
    keyboard->m_keyboardType = 3;
    keyboard->m_name = QStringLiteral("Pad");
    keyboard->setSceneRect(QRectF(QPointF(0, 0), canvas));
    auto* sw = new TextControl(ItemIds::KindSwitch, 80);
    keyboard->addSceneItem(sw, -1);
    w->session().scenes().append(keyboard);
    // Written after the control is in, so the later comparison covers the keyboard with its
    // contents.
    const QByteArray before = SceneFixture::sceneBytes(keyboard);
    QGraphicsItem* rect = m_editor->addRect(QRectF(300, 200, 100, 50));
    const QPointF from = rect->pos();
    rect->setPos(from + QPointF(50, 20));
    // Gives the undo history a command that the unchanged row can expect to find again.
    w->editor().itemsMoved(scene(), { rect }, { from });

    if (otherModel) {
        PanelModel model;
        // The same resolution as now, so the screen keeps its size and the keyboard's fitting is
        // what this row sees.
        model.Pixels = QStringLiteral("800*480");
        const SystemParameters sys;
        QVERIFY(PanelModelChange::apply(
            QStringLiteral("WIRING-KB"), model, *settings, sys, { keyboard }));
    } else {
        Prompter::setDialogHandler([](QDialog& d) {
            d.accept();
            return d.result();
        });
        const bool accepted = w->treeController()->openNodeDialog(ProjectTree::Parameters);
        Prompter::setDialogHandler(nullptr);
        QVERIFY2(accepted, qPrintable(m_editor->boxes.join('\n')));
        QCOMPARE(SceneFixture::sceneBytes(keyboard), before);
        QVERIFY(w->editor().undoStack()->canUndo());
    }
    QCOMPARE(keyboard->sceneRect(), QRectF(QPointF(0, 0), newCanvas));
    QCOMPARE(sw->fontSize(), newFont);
    QVERIFY(sw->sceneBoundingRect().bottom() <= newCanvas.height());
    QVERIFY(sw->sceneBoundingRect().right() <= newCanvas.width());
}

// A keyboard's fitting changes the fonts of the switch, the numeric and
// ASCII displays and the static text only: the record of every other
// registered kind stays as it was.
void TestEditorWiring::keyboardFittingLeavesOtherKinds_data()
{
    QTest::addColumn<int>("code");
    const QList<int> fitted { ItemIds::KindSwitch, ItemIds::KindDataDisplay,
        ItemIds::KindDataDisplayText, ItemIds::KindStaticText };
    // The rows come from the registry itself, so a kind registered later is tested without a
    // change here.
    for (int code : ControlKinds::codes()) {
        const ControlKind* kind = ControlKinds::find(code);
        // The test calls both functions without looking, so a kind that lacks one gets no row. The
        // kinds whose fonts are meant to change are left out as well.
        if (!kind->scaleFonts || !kind->create || fitted.contains(code))
            continue;
        // A bare item that answers another kind (the date/time display
        // starts as a numeric one) is that kind's.
        std::unique_ptr<QGraphicsItem> item(kind->create());
        auto* control = dynamic_cast<QItemGroup*>(item.get());
        if (!control || control->kindId() != code)
            continue;
        // The code keeps the row names distinct even where a kind has no English name.
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(code).arg(
            QString::fromUtf8(kind->englishName ? kind->englishName : ""))))
            << code;
    }
}

void TestEditorWiring::keyboardFittingLeavesOtherKinds()
{
    QFETCH(int, code);
    const ControlKind* kind = ControlKinds::find(code);
    std::unique_ptr<QGraphicsItem> item(kind->create());
    const QByteArray before = SceneFixture::recordOf(item.get());
    // Two empty records would compare equal and prove nothing.
    QVERIFY(!before.isEmpty());
    // The factor 2 would show in the record of any kind that scaled its font.
    kind->scaleFonts(item.get(), 2.0, FontRescale::Keyboard);
    QCOMPARE(SceneFixture::recordOf(item.get()), before);
}

// The window owns the control waiting for its placing click; a paste that
// takes its place frees the earlier one.
void TestEditorWiring::pendingControlFreed()
{
    MainWindow* w = window();
    // On the stack, so this control stays the test's own. It counts as the first live one.
    TextControl source(ItemIds::KindSwitch, 20);
    w->editor().setPendingItem(&source);
    // Two live controls mean that the window keeps a clone and leaves the source to its caller.
    QCOMPARE(TextControl::s_alive, 2);
    scene()->Onkey_paste(&source, nullptr);
    // The paste makes another clone and frees the earlier one, so the count stays at 2. A
    // forgotten clone would make it 3.
    QCOMPARE(TextControl::s_alive, 2);
    QVERIFY(w->editor().pendingItem());
    QCOMPARE(ZudDrawTool::s_drawMode, int(ZudDrawTool::kPlaceMode));
    delete m_editor;
    m_editor = nullptr;
    // The window has freed its clone and the source is left. It dies when the test returns, before
    // cleanup() expects 0.
    QCOMPARE(TextControl::s_alive, 1);
}

QTEST_MAIN(TestEditorWiring)
#include "tst_editorwiring.moc"
