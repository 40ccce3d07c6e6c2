// Placing a control that a creation dialog made, and pasted copies: by click
// and by drag, the rules of some kinds, the creation preconditions, and the
// ways a placement wait ends (Escape, Ctrl+Z, another screen, closing).
#include "../shared/kindstandin.h"
#include "app/buildcontroller.h"
#include "app/controlpalette.h"
#include "app/mainwindow.h"
#include "app/multicopydialog.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "commands_fixture.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "editor/controlpreviewdialog.h"
#include "editor/createpreconditions.h"
#include "editor/movescommand.h"
#include "editor/mygraphicsview.h"
#include "editor/zuddrawrecttool.h"
#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"
#include "interact_fixture.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qsimpletextitem.h"
#include "items/zuddrawitembase.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "scene_fixture.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGraphicsView>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using CommandsFixture::Editor;
using CommandsFixture::KindControl;

// Each test gets a fresh window on a temporary home. Some tests fill the scene's press and release
// fields and call AddItemToScene directly, which needs no visible window; others show the window
// and send mouse and key events to the view. The drawing state in ZudDrawTool is static and so
// outlives the window of any one test.
class TestPlacement : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void placeByDrag_data();
    void placeByDrag();
    void placedControlIsOneUndoStep();
    void chartKeepsProportion();
    void kindsWithOwnShape();
    void fixedCodes();
    void pastedItemsKeepLayout();
    void singlePastedItem();
    void clickWithoutPlacementDropsPaste();
    void pasteAtAnEdgeMovesOnlyTheCopy_data();
    void pasteAtAnEdgeMovesOnlyTheCopy();
    void placeWithMouse();
    void undoAfterPlacementTakesOnlyThePlacement_data();
    void undoAfterPlacementTakesOnlyThePlacement();

    void createDialog_data();
    void createDialog();
    void blockedWhileDrawing();
    void preconditionMessages();
    void oneRecipeTableCountsGroups();
    void creationSlots_data();
    void creationSlots();
    void creationSlotPreconditions_data();
    void creationSlotPreconditions();
    void formCommandsReachTheirKind();
    void kindNotBuiltSaysSo_data();
    void kindNotBuiltSaysSo();
    void controlLimitSaidWhereItIsPassed_data();
    void controlLimitSaidWhereItIsPassed();
    void multipleCopiesKeepThePlaceholder_data();
    void multipleCopiesKeepThePlaceholder();

    void cancelKeepsPendingControl_data();
    void cancelKeepsPendingControl();
    void ctrlZOnlyEndsPlacement();
    void ctrlZInADragOnlyEndsTheDrag();
    void drawingEndsOnSceneChange();
    void closingDropsPendingControl();

private:
    // Starts a placement wait for a new control as its dialog would.
    void pend(QGraphicsItem* result);
    void release(const QPointF& from, const QPointF& to);

    // Both are owned here through raw pointers: made in init, deleted in cleanup. The editor works
    // on the home directory, so it is made after it and deleted before it.
    QTemporaryDir* m_home = nullptr;
    Editor* m_editor = nullptr;
    MainWindow* w = nullptr;
};

void TestPlacement::init()
{
    m_home = new QTemporaryDir;
    m_editor = new Editor(*m_home);
    // Borrowed from the editor, so it must not be deleted and is valid only until cleanup.
    w = m_editor->window.get();
    QVERIFY(m_editor->scene());
}

void TestPlacement::cleanup()
{
    // Draw mode and language are global and would leak into the next test, above all when a failed
    // check returns halfway. The s_drawing flag is not reset here, so a test that sets it has to
    // see it back at 0 itself.
    ZudDrawTool::s_drawMode = 0;
    bEnglishUi = 1;
    delete m_editor;
    m_editor = nullptr;
    delete m_home;
}

// The editor keeps a copy of what it is given, so the original is deleted at once. A test must
// therefore take the waiting control from pendingItem() and never go on using the pointer it
// passed in. Afterwards the draw mode is 32, the placement wait.
void TestPlacement::pend(QGraphicsItem* result)
{
    w->editor().setPendingItem(result);
    delete result;
}

// Stands for a whole press, drag and release: the start goes into both the drag origin and the
// press position, the end into the release position, and AddItemToScene then works from those
// fields. No mouse event is sent.
void TestPlacement::release(const QPointF& from, const QPointF& to)
{
    ZudDrawScene* scene = m_editor->scene();
    scene->m_dragOrigin = from;
    scene->m_pressPos = from;
    scene->m_releasePos = to;
    w->AddItemToScene();
}

void TestPlacement::placeByDrag_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRectF>("placed");
    // A movement of 3 by 4 units still counts as a click: the control keeps its own 40 by 40 size
    // and its top left corner goes to the press point, not to the release point.
    QTest::newRow("click") << QPointF(100, 100) << QPointF(103, 104) << QRectF(100, 100, 40, 40);
    QTest::newRow("drag") << QPointF(10, 20) << QPointF(130, 80) << QRectF(10, 20, 120, 60);
    // The rectangle is normalised: from (130, 80) back to (10, 20) gives the corner (10, 20) and
    // the size 120 by 60, just as the forward drag does.
    QTest::newRow("drag backwards")
        << QPointF(130, 80) << QPointF(10, 20) << QRectF(10, 20, 120, 60);
    // One long side is enough to make a drag. Here the width of 15 does it although the height is
    // 5, and in the next row the height of 10 does it although the width is 2.
    QTest::newRow("wide, flat") << QPointF(0, 0) << QPointF(15, 5) << QRectF(0, 0, 15, 5);
    QTest::newRow("narrow, tall") << QPointF(50, 50) << QPointF(52, 60) << QRectF(50, 50, 2, 10);
}

void TestPlacement::placeByDrag()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QRectF, placed);
    pend(new KindControl(10));
    QCOMPARE(ZudDrawTool::s_drawMode, 32);
    QVERIFY(w->editor().pendingItem());
    // Taken before the release, because the editor gives the control up once it is placed. The
    // same object, not a further copy, must end up on the scene.
    QGraphicsItem* item = w->editor().pendingItem();
    release(from, to);
    QCOMPARE(item->scene(), m_editor->scene());
    QCOMPARE(item->sceneBoundingRect(), placed);
    QVERIFY(item->isSelected());
    QVERIFY(item->flags() & QGraphicsItem::ItemIsMovable);
    QCOMPARE(w->editor().pendingItem(), nullptr);
}

void TestPlacement::placedControlIsOneUndoStep()
{
    pend(new KindControl(10));
    QGraphicsItem* item = w->editor().pendingItem();
    const int before = w->editor().undoStack()->count();
    // Clears the modified state first, so that isModified() below can only be true because of the
    // placement.
    w->session().markSaved();
    release(QPointF(10, 10), QPointF(60, 60));
    QCOMPARE(w->editor().undoStack()->count(), before + 1);
    QVERIFY(w->session().isModified());
    // Undo takes the control off its scene but must keep it alive: the same pointer is read after
    // the undo and is expected back on the scene after the redo.
    w->editor().undoStack()->undo();
    QCOMPARE(item->scene(), nullptr);
    w->editor().undoStack()->redo();
    QCOMPARE(item->scene(), m_editor->scene());
}

void TestPlacement::chartKeepsProportion()
{
    bool placingSeen = false;
    bool keeps = true;
    ControlKind chart = KindStandIn::like(ItemIds::KindChart);
    chart.keepsProportion = [&](const QGraphicsItem*, bool placing) {
        placingSeen = placing;
        return keeps;
    };
    KindStandIn standIn(chart);
    pend(new KindControl(ItemIds::KindChart, QSizeF(100, 50))); // r = 2
    QGraphicsItem* placed = w->editor().pendingItem();
    // The width leads: with r = 100 / 50 = 2, a drag 200 wide and 50 high gives the height 200 / 2
    // = 100, and the dragged height is ignored.
    release(QPointF(0, 0), QPointF(200, 50));
    QCOMPARE(placed->sceneBoundingRect().size(), QSizeF(200, 100));
    QVERIFY(placingSeen);

    // A bar chart without that setting takes the dragged size.
    keeps = false;
    pend(new KindControl(ItemIds::KindChart, QSizeF(100, 50)));
    QGraphicsItem* bar = w->editor().pendingItem();
    // The same 200 by 50 drag, lower down so that it starts clear of the first chart, which
    // reaches to y = 100.
    release(QPointF(0, 200), QPointF(200, 250));
    QCOMPARE(bar->sceneBoundingRect().size(), QSizeF(200, 50));
}

// For a kind with a shape builder the placement hands over the dragged rectangle and does no
// sizing of its own. The builder here just records what it gets, so the item's unchanged size
// shows that nothing else resized it.
void TestPlacement::kindsWithOwnShape()
{
    QRectF built;
    ControlKind slider = KindStandIn::like(ItemIds::KindSlideSwitch);
    slider.shapeBuilder = [&built](QGraphicsItem*, const QRectF& r) { built = r; };
    KindStandIn standIn(slider);
    pend(new KindControl(ItemIds::KindSlideSwitch, QSizeF(30, 30)));
    QGraphicsItem* item = w->editor().pendingItem();
    release(QPointF(20, 20), QPointF(120, 70));
    // The builder gets the rectangle in the item's own coordinates: a drag from (20, 20) to (120,
    // 70) becomes (0, 0, 100, 50), while the offset (20, 20) goes into the item's position.
    QCOMPARE(built, QRectF(0, 0, 100, 50));
    // The builder alone sizes it.
    QCOMPARE(item->sceneBoundingRect(), QRectF(20, 20, 30, 30));
}

void TestPlacement::fixedCodes()
{
    // Code 120: no handles, the dragged size still applies.
    auto* fixed = new KindControl(10);
    // The code is set before pend, so it has to survive the copy the editor makes for the check
    // below to hold.
    fixed->setData(ItemIds::CodeKey, 120);
    pend(fixed);
    QGraphicsItem* item = w->editor().pendingItem();
    release(QPointF(10, 10), QPointF(60, 60));
    QVERIFY(!ZudDrawScene::drawBase(item)->m_resizable);

    // Code 198 goes to the press point with the dragged size.
    auto* pinned = new KindControl(10);
    pinned->setData(ItemIds::CodeKey, 198);
    pend(pinned);
    item = w->editor().pendingItem();
    ZudDrawScene* scene = m_editor->scene();
    // The drag runs up and to the left. Its size is 300 - 200 = 100 by 200 - 150 = 50, but the
    // corner stays at the press point (300, 200); an ordinary control would start at (200, 150),
    // as the "drag backwards" row shows.
    scene->m_dragOrigin = QPointF(300, 200);
    scene->m_releasePos = QPointF(200, 150);
    scene->m_pressPos = QPointF(300, 200);
    const int before = w->editor().undoStack()->count();
    w->AddItemToScene();
    QCOMPARE(item->sceneBoundingRect(), QRectF(300, 200, 100, 50));
    QVERIFY(item->isSelected());
    QCOMPARE(w->editor().undoStack()->count(), before + 1);
}

// Several pasted items move as one block. Sources and clones are matched by their index in the two
// lists, and the distance from the sources' common corner to the click is applied to each clone.
void TestPlacement::pastedItemsKeepLayout()
{
    ZudDrawScene* scene = m_editor->scene();
    const QList<QRectF> sources
        = { QRectF(300, 220, 40, 20), QRectF(250, 260, 30, 30), QRectF(320, 300, 50, 10) };
    for (const QRectF& r : sources) {
        auto* source = new KindControl(10, r.size());
        source->setPos(r.topLeft());
        // The sources are never put on the scene here. They serve the placement as a record of
        // where the originals lay, so the clones can be left without a position.
        scene->m_pasteSources.append(source);
        auto* clone = new KindControl(10, r.size());
        clone->setFlag(QGraphicsItem::ItemIsMovable, true); // as the paste leaves them
        clone->setFlag(QGraphicsItem::ItemIsSelectable, true);
        scene->m_pasteClones.append(clone);
    }
    // A copy of the list is kept because the placement empties m_pasteClones, and the clones are
    // still needed for the checks.
    const QList<QGraphicsItem*> clones = scene->m_pasteClones;
    scene->m_pastePending = true;
    // The wait has to be on as well as the pending flag: with mode 0 the same call drops the
    // paste, as clickWithoutPlacementDropsPaste shows.
    ZudDrawTool::s_drawMode = 32;
    scene->m_pressPos = QPointF(100, 100);
    const int before = w->editor().undoStack()->count();
    w->AddItemToScene();

    // The sources' common top-left (250, 220) lands on the click.
    QCOMPARE(clones[0]->sceneBoundingRect().topLeft(), QPointF(150, 100));
    // The corner (250, 220) moves to (100, 100), a shift of (-150, -120). So (300, 220) goes to
    // (150, 100), (250, 260) to (100, 140) and (320, 300) to (170, 180).
    QCOMPARE(clones[1]->sceneBoundingRect().topLeft(), QPointF(100, 140));
    QCOMPARE(clones[2]->sceneBoundingRect().topLeft(), QPointF(170, 180));
    for (QGraphicsItem* clone : clones) {
        QCOMPARE(clone->scene(), scene);
        QVERIFY(clone->isSelected());
    }
    // Three items, one command: a single Undo has to take the whole paste back.
    QCOMPARE(w->editor().undoStack()->count(), before + 1);
    QVERIFY(scene->m_pasteClones.isEmpty());
    QVERIFY(!scene->m_pastePending);
    // The sources never joined a scene, so the test frees them itself, and empties the list so
    // that the scene is not left with dangling pointers.
    qDeleteAll(scene->m_pasteSources);
    scene->m_pasteSources.clear();
}

// With a single clone and no recorded sources there is no layout to keep, so the clone's own
// corner lands on the press point.
void TestPlacement::singlePastedItem()
{
    ZudDrawScene* scene = m_editor->scene();
    auto* clone = new KindControl(10, QSizeF(40, 30));
    scene->m_pasteClones.append(clone);
    scene->m_pastePending = true;
    ZudDrawTool::s_drawMode = 32;
    scene->m_pressPos = QPointF(70, 80);
    w->AddItemToScene();
    QCOMPARE(clone->sceneBoundingRect().topLeft(), QPointF(70, 80));
    QVERIFY(clone->isSelected());
    QVERIFY(clone->flags() & QGraphicsItem::ItemIsMovable);

    // The release of the same click finds nothing more to place.
    const int count = scene->topLevelItems().size();
    // A real click reaches AddItemToScene twice, at the press and at the release. The first call
    // has consumed the paste, so the second must leave the number of items as it is.
    scene->m_releasePos = QPointF(70, 80);
    w->AddItemToScene();
    QCOMPARE(scene->topLevelItems().size(), count);
}

void TestPlacement::clickWithoutPlacementDropsPaste()
{
    ZudDrawScene* scene = m_editor->scene();
    auto* clone = new KindControl(10);
    scene->m_pasteClones.append(clone);
    scene->m_pastePending = true;
    // The pending flag and the clone are still there while the mode is 0. That leftover has to be
    // cleared without reaching the scene, or a later click would place it unasked.
    ZudDrawTool::s_drawMode = 0; // the wait was ended by Escape
    w->AddItemToScene();
    QVERIFY(scene->m_pasteClones.isEmpty());
    QVERIFY(!scene->m_pastePending);
    QVERIFY(scene->topLevelItems().isEmpty());
}

// Copied and pasted with the click where the copy reaches past an edge of
// the editing canvas (or lies just inside one): the copy is kept on the
// canvas, the item copied stays where it was, and no command moves it. The
// click is given as a fraction of the canvas plus an offset in units.
void TestPlacement::pasteAtAnEdgeMovesOnlyTheCopy_data()
{
    // The click is left + fraction * width + offset, and the same downwards, so the rows hold for
    // a canvas of any size. The source is 100 by 60: a click 20 units before the right edge would
    // put some 80 units of the copy outside, and one 10 units above the bottom some 50.
    QTest::addColumn<QPointF>("fraction");
    QTest::addColumn<QPointF>("offset");
    QTest::newRow("right edge") << QPointF(1, 0) << QPointF(-20, 200);
    QTest::newRow("bottom edge") << QPointF(0, 1) << QPointF(300, -10);
    QTest::newRow("bottom right corner") << QPointF(1, 1) << QPointF(-5, -5);
    // In this row and the next the click lies exactly on the edge, so the copy just fits and must
    // not be pushed about needlessly.
    QTest::newRow("left edge") << QPointF(0, 0) << QPointF(0, 200);
    QTest::newRow("top edge") << QPointF(0, 0) << QPointF(300, 0);
}

void TestPlacement::pasteAtAnEdgeMovesOnlyTheCopy()
{
    QFETCH(QPointF, fraction);
    QFETCH(QPointF, offset);
    ZudDrawScene* scene = m_editor->scene();
    const QRectF canvas = scene->canvasRect();
    const QPointF click(canvas.left() + fraction.x() * canvas.width() + offset.x(),
        canvas.top() + fraction.y() * canvas.height() + offset.y());
    // The click itself has to be on the canvas. A rectangle's contains() counts its border, so the
    // rows that click exactly on the left or top edge pass.
    QVERIFY(canvas.contains(click));
    QGraphicsItem* source = m_editor->addRect(QRectF(200, 150, 100, 60));
    const QRectF place = source->sceneBoundingRect();
    m_editor->select({ source });
    // Copy and paste go through the window's own actions here, so the program fills the source and
    // clone lists itself, unlike in the two paste tests above.
    w->form().action_copy->trigger();
    w->form().action_paste->trigger();
    QUndoStack* stack = w->editor().undoStack();
    const int before = stack->count();
    InteractFixture::Driver mouse(scene);
    mouse.press(click);
    mouse.release(click);

    QCOMPARE(source->sceneBoundingRect(), place);
    // The source was selected for the copy. The paste has to hand the selection to the copy, or
    // the next command would act on both.
    QVERIFY(!source->isSelected());
    QList<QGraphicsItem*> copies = scene->topLevelItems();
    copies.removeAll(source);
    QCOMPARE(copies.size(), 1);
    QVERIFY(copies.first()->isSelected());
    QVERIFY2(canvas.contains(copies.first()->sceneBoundingRect()),
        qPrintable(QStringLiteral("the copy lies at %1, %2")
                       .arg(copies.first()->sceneBoundingRect().x())
                       .arg(copies.first()->sceneBoundingRect().y())));
    // The number of commands is left open, since bringing the copy back onto the canvas may be
    // recorded on its own. For the same reason the loop below looks at every new command, and the
    // undo runs until the old index is reached again.
    QVERIFY(stack->count() > before);
    for (int i = before; i < stack->count(); ++i) {
        // The cast gives null for any other type of command, which passes. A recorded move is
        // refused only if it lists the source among its items.
        const auto* moves = dynamic_cast<const MovesCommand*>(stack->command(i));
        QVERIFY2(!moves || !moves->m_items.contains(source), "a move of the source was recorded");
    }
    // Undone, the paste leaves the source as it was.
    while (stack->index() > before)
        stack->undo();
    // After the undo the source has to be the sole item left, at the place it had before the copy.
    QCOMPARE(source->sceneBoundingRect(), place);
    QCOMPARE(scene->topLevelItems(), QList<QGraphicsItem*> { source });
}

void TestPlacement::placeWithMouse()
{
    w->resize(1000, 700);
    w->show();
    // The view needs its final size before scene points are mapped to pixels. Mapping earlier
    // could give positions that a later layout makes wrong.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    myGraphicsView* view = w->parts().mainView;
    pend(new KindControl(10));
    QGraphicsItem* item = w->editor().pendingItem();
    const QPoint a = view->mapFromScene(QPointF(50, 60));
    const QPoint b = view->mapFromScene(QPointF(150, 110));
    // Mouse events go to the viewport, the widget that receives them in a graphics view, and use
    // its pixel coordinates. The path from the event to AddItemToScene is thus covered, which
    // release() leaves out.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, a);
    QTest::mouseMove(view->viewport(), b);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, b);
    QCOMPARE(item->scene(), m_editor->scene());
    QCOMPARE(item->sceneBoundingRect(), QRectF(50, 60, 100, 50));
    // The wait ends with the placement, so the next press is an ordinary click again.
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
}

void TestPlacement::undoAfterPlacementTakesOnlyThePlacement_data()
{
    // The three rows differ in where the second press falls: 50 units right of the first text,
    // then inside it with a drag that leaves it, then inside it without any movement. The last two
    // press on an item that is still selected and could be dragged along by mistake.
    QTest::addColumn<int>("second");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    // The first static text covers (50, 60) to (150, 110) and stays selected.
    QTest::newRow("static text beside a static text")
        << int(ItemIds::KindStaticText) << QPointF(200, 60) << QPointF(300, 110);
    QTest::newRow("numeric display over a static text")
        << int(ItemIds::KindDataDisplay) << QPointF(70, 70) << QPointF(180, 130);
    QTest::newRow("switch by a click over a static text")
        << int(ItemIds::KindSwitch) << QPointF(100, 80) << QPointF(100, 80);
}

// A placement is one undo step of its own, whatever was selected when the
// press began: one Undo takes the new control out and moves nothing else.
void TestPlacement::undoAfterPlacementTakesOnlyThePlacement()
{
    QFETCH(int, second);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    w->resize(1000, 700);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    myGraphicsView* view = w->parts().mainView;
    ZudDrawScene* scene = m_editor->scene();
    // Makes a control through the real dialog of its kind. A preview dialog is left by its own
    // accept button, so that its OK handling runs; any other dialog is simply accepted. The
    // handler is removed again before the control is returned.
    auto made = [](int kind) {
        Prompter::setDialogHandler([](QDialog& d) {
            if (auto* c = qobject_cast<ControlPreviewDialog*>(&d))
                c->accept->click();
            else
                d.accept();
            return d.result();
        });
        QGraphicsItem* item = nullptr;
        ControlKinds::find(kind)->propertyDialog(nullptr, &item);
        Prompter::setDialogHandler(nullptr);
        return item;
    };
    auto place = [&](int kind, const QPointF& a, const QPointF& b) {
        QGraphicsItem* result = made(kind);
        // A failure here returns from this lambda and not from the test. The item count checked
        // after each call then reports that nothing was placed.
        QVERIFY2(result, qPrintable(QString::number(kind)));
        pend(result);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(a));
        // Movement straight after a press is not taken, so the pause is needed for the move to
        // count as a drag.
        QTest::qWait(300);
        QTest::mouseMove(view->viewport(), view->mapFromScene(b));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(b));
    };
    place(ItemIds::KindStaticText, QPointF(50, 60), QPointF(150, 110));
    QCOMPARE(scene->topLevelItems().size(), 1);
    QGraphicsItem* first = scene->topLevelItems().first();
    QVERIFY(first->isSelected());
    // The rectangle and the bytes of the whole scene are kept from before the second placement.
    // The rectangle shows a shifted text directly, and the bytes catch every other saved change to
    // it.
    const QRectF firstRect = first->sceneBoundingRect();
    const QByteArray one = SceneFixture::sceneBytes(scene);
    QUndoStack* stack = w->editor().undoStack();
    // The index is compared and not the count, because undo and redo move the index while the
    // commands remain on the stack.
    const int index = stack->index();

    place(second, from, to);
    QCOMPARE(scene->topLevelItems().size(), 2);
    // Exactly one step. A move of the first text recorded beside the placement would make it two,
    // and one Undo would then not be enough.
    QCOMPARE(stack->index(), index + 1);
    QCOMPARE(first->sceneBoundingRect(), firstRect);
    const QByteArray two = SceneFixture::sceneBytes(scene);
    stack->undo();
    QCOMPARE(scene->topLevelItems(), QList<QGraphicsItem*> { first });
    QCOMPARE(first->sceneBoundingRect(), firstRect);
    QCOMPARE(SceneFixture::sceneBytes(scene), one);
    stack->redo();
    // Redo has to restore the second control with all that is saved of it, so the bytes must equal
    // those taken right after it was placed.
    QCOMPARE(SceneFixture::sceneBytes(scene), two);
}

void TestPlacement::createDialog_data()
{
    // Each row starts in mode 2. The end mode thus tells the cases apart: 32 when a control waits,
    // 0 when the mode was ended, 2 when it was left alone.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("withItem");
    QTest::addColumn<bool>("keepMode");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("pending");
    QTest::newRow("accepted") << int(QDialog::Accepted) << true << false << 32 << true;
    QTest::newRow("cancelled") << int(QDialog::Rejected) << true << false << 0 << false;
    QTest::newRow("cancelled, mode kept") << int(QDialog::Rejected) << true << true << 2 << false;
    // An accepted dialog that yields no item counts as a cancel: nothing waits, and the mode ends
    // at 0.
    QTest::newRow("accepted without item")
        << int(QDialog::Accepted) << false << false << 0 << false;
}

void TestPlacement::createDialog()
{
    QFETCH(int, answer);
    QFETCH(bool, withItem);
    QFETCH(bool, keepMode);
    QFETCH(int, mode);
    QFETCH(bool, pending);
    ZudDrawTool::s_drawMode = 2;
    // The handler answers in place of the user, so no dialog has to be operated and the row's
    // answer is what the editor gets back.
    Prompter::setDialogHandler([answer](QDialog&) { return answer; });
    // The result lives on the stack, so the editor may neither keep nor delete it. The pending
    // control must be a copy, which the pointer comparison below checks. In the cancelled rows the
    // item is on offer too, and must be ignored.
    KindControl result(10);
    // The guarded pointer turns null when the dialog is destroyed. This shows that the dialog is
    // still alive when runCreateDialog returns and is gone after events have been processed,
    // without anyone here deleting it.
    QPointer<QDialog> dialog = new QDialog(w);
    w->editor().runCreateDialog(
        dialog, [&]() -> QGraphicsItem* { return withItem ? &result : nullptr; }, keepMode);
    QCOMPARE(ZudDrawTool::s_drawMode, mode);
    QCOMPARE(w->editor().pendingItem() != nullptr, pending);
    if (pending) {
        QVERIFY(w->editor().pendingItem() != &result);
        QVERIFY(!w->editor().pendingItem()->scene());
    }
    // Released once the event loop runs.
    QVERIFY(dialog);
    QTRY_VERIFY(!dialog);
}

// Either reason alone blocks the creation. They are set one at a time, and the last check shows
// that nothing blocks once both are cleared. The compiling flag is set by hand, so no compile
// runs.
void TestPlacement::blockedWhileDrawing()
{
    ZudDrawTool::s_drawing = 1;
    QVERIFY(w->editor().creationBlocked());
    ZudDrawTool::s_drawing = 0;
    w->build().setCompiling(true);
    QVERIFY(w->editor().creationBlocked());
    w->build().setCompiling(false);
    QVERIFY(!w->editor().creationBlocked());
}

void TestPlacement::preconditionMessages()
{
    SystemParameters* p = w->session().systemParameters();
    // All four lists are emptied so that each precondition fails for want of its data, whatever a
    // new project starts with.
    p->dataLogs.clear();
    p->recipes.clear();
    p->bitAlarms.messages.clear();
    p->condAlarms.records.clear();
    m_editor->boxes.clear();
    QVERIFY(!CreatePreconditions::dataLogs(true));
    QVERIFY(!CreatePreconditions::dataLogs(false));
    QVERIFY(!CreatePreconditions::alarms("AlarmDisplay", "报警显示器"));
    QVERIFY(!CreatePreconditions::firstRecipeTable());
    // Each failed check shows exactly one box, recorded as title, bar, text, in the order of the
    // calls. The argument of dataLogs changes the wording, not the outcome.
    QCOMPARE(m_editor->boxes,
        QStringList({ "PanelWeft|Data collection has not been established!",
            "PanelWeft|Haven't set up the data collection",
            "AlarmDisplay|Both bit alarm and condition alarm do not exist",
            "Tips|Recipe does not exist, please create a formula first" }));

    // One entry of each sort is enough. For the alarms just a condition alarm is added while the
    // bit alarms stay empty, so either of the two lists satisfies the check.
    p->dataLogs.append(DataLogRecord());
    p->condAlarms.records.append(CondAlarmRecord());
    p->recipes.append(RecipeRecord());
    m_editor->boxes.clear();
    QVERIFY(CreatePreconditions::dataLogs(true));
    QVERIFY(CreatePreconditions::alarms("AlarmDisplay", "报警显示器"));
    QVERIFY(CreatePreconditions::firstRecipeTable());
    QVERIFY(m_editor->boxes.isEmpty());
}

void TestPlacement::oneRecipeTableCountsGroups()
{
    ControlKind tables = KindStandIn::like(ItemIds::KindRecipeTable);
    tables.projectNeed = ProjectNeed::OneRecipeTable;
    KindStandIn standIn(tables);
    SystemParameters* p = w->session().systemParameters();
    // With a recipe present the first reason for a refusal is gone, so firstRecipeTable goes on to
    // the second one, the table that already exists.
    p->recipes.append(RecipeRecord());
    ZudDrawScene* scene = m_editor->scene();
    // A recipe table inside a group on a custom keyboard still counts.
    auto* keyboard = new ZudDrawScene;
    keyboard->m_sceneKind = 2;
    // The count runs over all scenes of the session, not just the one shown: the keyboard is never
    // brought into view.
    w->session().scenes().append(keyboard);
    auto* table = new KindControl(ItemIds::KindRecipeTable);
    auto* group = new QItemGroup;
    group->setData(ItemIds::CodeKey, 199);
    group->addToGroup(table);
    group->addToGroup(new KindControl(10));
    keyboard->addSceneItem(group, -1);
    QCOMPARE(w->editor().recipeTableCount(), 1);
    m_editor->boxes.clear();
    QVERIFY(!CreatePreconditions::firstRecipeTable());
    QCOMPARE(m_editor->boxes,
        QStringList({ "Tips|Recipe display already exists and can only create one of the "
                      "configuration." }));
    // The language is read when the box is shown, so the same refusal now comes in Chinese without
    // anything being set up again.
    bEnglishUi = 0;
    m_editor->boxes.clear();
    QVERIFY(!CreatePreconditions::firstRecipeTable());
    QCOMPARE(m_editor->boxes, QStringList({ "提示|配方显示器已存在且一个组态只能创建一个" }));
    bEnglishUi = 1;

    keyboard->removeSceneItem(group);
    // Deleting the group deletes the table inside it, as child items go with their parent. The
    // count of 1 below therefore comes from the new table on the screen alone; had the old one
    // still counted, it would be 2.
    delete group;
    scene->addSceneItem(new KindControl(ItemIds::KindRecipeTable), -1);
    QCOMPARE(w->editor().recipeTableCount(), 1);
}

namespace {

// The palette's create command of a kind: its menu action or its button.
void runCommand(MainWindow* w, int kind, bool button)
{
    // The palette's answer is used without a check, so the kind must have the command asked for.
    // The loop in formCommandsReachTheirKind tests for null before it calls this.
    if (button)
        w->controlPalette().button(kind)->click();
    else
        w->controlPalette().action(kind)->trigger();
}

} // namespace

void TestPlacement::creationSlots_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("button");
    QTest::addColumn<bool>("keepsModeOnCancel");
    QTest::addColumn<bool>("activatesView");
    // The last field has a default, so a row names it only when the kind gives the keys back to
    // the view. The history trend stands here twice because its menu action and its button are
    // both run.
    const struct
    {
        const char* name;
        int kind;
        bool button;
        bool keep;
        bool activates = false;
    } rows[] = {
        { "switch", ItemIds::KindSwitch, false, false },
        { "multi-function button", ItemIds::KindMfBtn, false, false },
        { "data display", ItemIds::KindDataDisplay, false, false },
        { "static text", ItemIds::KindStaticText, false, false, true },
        { "message display", ItemIds::KindMessageShow, false, false },
        { "chart", ItemIds::KindChart, false, false },
        { "trend chart", ItemIds::KindTrend, false, false },
        { "X-Y curve", ItemIds::KindXYTrend, false, false },
        { "history trend", ItemIds::KindHisTrend, false, false },
        { "history trend button", ItemIds::KindHisTrend, true, false },
        { "history data display", ItemIds::KindHistoryData, false, false },
        { "alarm display", ItemIds::KindAlarm, false, false },
        { "history alarm display", ItemIds::KindHisAlarm, false, false },
        { "alarm bar", ItemIds::KindAlarmBar, false, false },
        { "drop-down list", ItemIds::KindDropDownList, false, false },
        { "slide switch", ItemIds::KindSlideSwitch, false, false },
        { "wheel selector", ItemIds::KindWheelView, false, false, true },
        { "data group", ItemIds::KindDataGroup, false, false },
        { "move track", ItemIds::KindMoveTrack, false, true },
        { "QR code", ItemIds::KindQRcode, false, true },
        { "recipe table", ItemIds::KindRecipeTable, false, true },
        { "flow block", ItemIds::KindFlowBlock, false, false },
        { "scale", ItemIds::KindCalibration, false, false },
        { "table", ItemIds::KindTable, false, false },
        { "GIF display", ItemIds::KindGif, false, false },
        { "picture display", ItemIds::KindImage, false, false },
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.kind << row.button << row.keep << row.activates;
}

// Every palette command runs its kind's create command: the kind's dialog
// in new mode; OK makes a copy of the result the pending control, a cancel
// ends in mode 0 or keeps the mode as the registration says; the static text
// and the wheel selector give the keys back to the editing view. The kind
// keeps its own registration (its dialog only stands in).
void TestPlacement::creationSlots()
{
    QFETCH(int, kind);
    QFETCH(bool, button);
    QFETCH(bool, keepsModeOnCancel);
    QFETCH(bool, activatesView);

    bool accept = true;
    bool bareItem = false;
    int runs = 0;
    // A copy of the real registration. Its two flags are compared with the row before anything in
    // it is changed, so the table above pins what the kind really registers.
    ControlKind registration = KindStandIn::like(kind);
    QCOMPARE(registration.createCommand.keepsModeOnCancel, keepsModeOnCancel);
    QCOMPARE(registration.createCommand.activatesView, activatesView);
    // Taken out so that kinds which need data logs, alarms or recipes open their dialog without
    // them. The preconditions have a test of their own below.
    registration.createCommand.precondition = nullptr;
    // The dialog delivers a control even when it answers with a cancel, so the second run also
    // shows that a control from a cancelled dialog is not taken.
    registration.propertyDialog = [&](QGraphicsItem* item, QGraphicsItem** out) {
        ++runs;
        bareItem = item == nullptr;
        *out = new KindControl(kind);
        return accept;
    };
    KindStandIn standIn(registration);

    // A start in mode 2 makes the outcomes distinct: 32 after OK, and after a cancel 2 if the mode
    // is kept or 0 if it is ended.
    ZudDrawTool::s_drawMode = 2;
    runCommand(w, kind, button);
    QCOMPARE(runs, 1);
    QVERIFY(bareItem);
    QCOMPARE(ZudDrawTool::s_drawMode, 32);
    QVERIFY(w->editor().pendingItem());
    // What waits is a copy, so this checks that the copy still carries the kind of the control the
    // dialog delivered.
    QCOMPARE(static_cast<QItemGroup*>(w->editor().pendingItem())->kindId(), kind);

    // A cancel keeps the held control but ends the placement mode.
    QGraphicsItem* held = w->editor().pendingItem();
    accept = false;
    ZudDrawTool::s_drawMode = 2;
    runCommand(w, kind, button);
    QCOMPARE(runs, 2);
    QCOMPARE(ZudDrawTool::s_drawMode, keepsModeOnCancel ? 2 : 0);
    QCOMPARE(w->editor().pendingItem(), held);
    QVERIFY(m_editor->boxes.isEmpty());

    // Nothing opens while a shape is being drawn or a compile runs.
    ZudDrawTool::s_drawing = 1;
    runCommand(w, kind, button);
    ZudDrawTool::s_drawing = 0;
    w->build().setCompiling(true);
    runCommand(w, kind, button);
    w->build().setCompiling(false);
    QCOMPARE(runs, 2);
}

void TestPlacement::creationSlotPreconditions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("button");
    QTest::addColumn<QString>("box");
    // The history trend appears as an action and as a button, because both have to stop at the
    // same precondition. Its message differs from that of the history data, though both miss the
    // same data logs.
    QTest::newRow("history trend") << int(ItemIds::KindHisTrend) << false
                                   << "PanelWeft|Data collection has not been established!";
    QTest::newRow("history trend button") << int(ItemIds::KindHisTrend) << true
                                          << "PanelWeft|Data collection has not been established!";
    QTest::newRow("history data") << int(ItemIds::KindHistoryData) << false
                                  << "PanelWeft|Haven't set up the data collection";
    QTest::newRow("alarm display")
        << int(ItemIds::KindAlarm) << false
        << "AlarmDisplay|Both bit alarm and condition alarm do not exist";
    QTest::newRow("history alarm display")
        << int(ItemIds::KindHisAlarm) << false
        << "History AlarmDisplay|Both bit alarm and condition alarm do not exist";
    QTest::newRow("dynamic alarm bar")
        << int(ItemIds::KindAlarmBar) << false
        << "DynamicAlarm List|Both bit alarm and condition alarm do not exist";
    QTest::newRow("recipe table") << int(ItemIds::KindRecipeTable) << false
                                  << "Tips|Recipe does not exist, please create a formula first";
}

// A failed precondition shows its message; no dialog opens, the mode stays.
// The kinds stand in with the preconditions they are to register.
void TestPlacement::creationSlotPreconditions()
{
    QFETCH(int, kind);
    QFETCH(bool, button);
    QFETCH(QString, box);
    SystemParameters* p = w->session().systemParameters();
    p->dataLogs.clear();
    p->recipes.clear();
    p->bitAlarms.messages.clear();
    p->condAlarms.records.clear();
    m_editor->boxes.clear();
    int runs = 0;
    ControlKind registration = KindStandIn::like(kind);
    // Each kind is tied to the check that fits it. The alarm kinds share one function and differ
    // in the title it is given, which is the part of the box before the bar.
    const QMap<int, std::function<bool()>> preconditions {
        { ItemIds::KindHisTrend, [] { return CreatePreconditions::dataLogs(true); } },
        { ItemIds::KindHistoryData, [] { return CreatePreconditions::dataLogs(false); } },
        { ItemIds::KindAlarm,
            [] { return CreatePreconditions::alarms("AlarmDisplay", "报警显示器"); } },
        { ItemIds::KindHisAlarm,
            [] { return CreatePreconditions::alarms("History AlarmDisplay", "历史报警显示器"); } },
        { ItemIds::KindAlarmBar,
            [] { return CreatePreconditions::alarms("DynamicAlarm List", "动态报警条"); } },
        { ItemIds::KindRecipeTable, &CreatePreconditions::firstRecipeTable },
    };
    // A kind absent from the map would get an empty function and so no precondition, hence every
    // kind in the data rows needs an entry above.
    registration.createCommand.precondition = preconditions.value(kind);
    registration.propertyDialog = [&](QGraphicsItem*, QGraphicsItem**) {
        ++runs;
        return false;
    };
    KindStandIn standIn(registration);
    ZudDrawTool::s_drawMode = 2;
    runCommand(w, kind, button);
    QCOMPARE(m_editor->boxes, QStringList { box });
    // The precondition comes before the dialog: the message is shown, the dialog is never run, and
    // mode 2 is left as it was, unlike after a cancel, which may end it.
    QCOMPARE(runs, 0);
    QCOMPARE(ZudDrawTool::s_drawMode, 2);
    QCOMPARE(w->editor().pendingItem(), nullptr);
}

// Every palette button and menu action runs the create command of its kind.
void TestPlacement::formCommandsReachTheirKind()
{
    int commands = 0;
    for (int kind : ControlKinds::codes()) {
        for (bool button : { false, true }) {
            QObject* command = button ? static_cast<QObject*>(w->controlPalette().button(kind))
                                      : w->controlPalette().action(kind);
            // A kind may lack a button or an action, and the missing one is skipped. The total at
            // the end keeps this from hiding a command that has been lost.
            if (!command)
                continue;
            ++commands;
            // A fresh list for each command. It must hold the kind exactly once, so a command tied
            // to another kind, or one that runs twice, does not pass.
            QList<int> opened;
            ControlKind registration = KindStandIn::like(kind);
            registration.createCommand.precondition = nullptr;
            registration.propertyDialog = [&opened, kind](QGraphicsItem*, QGraphicsItem**) {
                opened << kind;
                return false;
            };
            KindStandIn standIn(registration);
            runCommand(w, kind, button);
            QVERIFY2(opened == QList<int> { kind }, qPrintable(command->objectName()));
        }
    }
    // 25 menu and tool bar actions, 25 palette buttons.
    QCOMPARE(commands, 50);
    QVERIFY(m_editor->boxes.isEmpty());
}

void TestPlacement::kindNotBuiltSaysSo_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("box");
    QTest::newRow("English") << true
                             << "PanelWeft|This control is not available in this version yet.";
    QTest::newRow("Chinese") << false << "PanelWeft|此版本尚未提供该控件。";
}

// A command whose kind has lost its registration says so and changes
// nothing.
void TestPlacement::kindNotBuiltSaysSo()
{
    QFETCH(bool, english);
    QFETCH(QString, box);
    bEnglishUi = english ? 1 : 0;
    ZudDrawTool::s_drawMode = 2;
    const QList<int> unbuilt { ItemIds::KindDataGroup, ItemIds::KindQRcode,
        ItemIds::KindWheelView };
    // Copies of the real registrations, taken before each removal, because the pointer found in
    // the registry cannot be relied on once its entry is gone.
    QList<ControlKind> taken;
    for (int code : unbuilt) {
        if (const ControlKind* real = ControlKinds::find(code)) {
            taken << *real;
            ControlKinds::remove(code);
        }
    }
    for (int code : unbuilt)
        runCommand(w, code, false);
    // The registrations go back before the first check. A failed check leaves the test at once,
    // and the tests after it would then run without these kinds.
    for (const ControlKind& kind : std::as_const(taken))
        ControlKinds::add(kind);
    QCOMPARE(ZudDrawTool::s_drawMode, 2);
    QCOMPARE(w->editor().pendingItem(), nullptr);
    // One box for each of the three commands, and the mode and the pending control stay untouched,
    // as when a precondition fails.
    QCOMPARE(m_editor->boxes, QStringList({ box, box, box }));
}

void TestPlacement::cancelKeepsPendingControl_data()
{
    // Both keys must behave alike: they end the wait but do not throw the control away.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier);
}

void TestPlacement::cancelKeepsPendingControl()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    w->resize(1000, 700);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    pend(new KindControl(10));
    QGraphicsItem* item = w->editor().pendingItem();
    QTest::keyClick(
        w->parts().mainView->viewport(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    // Ending the wait and dropping the control are separate matters: the mode is 0 while the
    // editor still holds the same object.
    QCOMPARE(w->editor().pendingItem(), item);
    // With another mode the held control is not placed.
    release(QPointF(10, 10), QPointF(60, 60));
    QCOMPARE(item->scene(), nullptr);
    QCOMPARE(w->editor().pendingItem(), item);
}

void TestPlacement::ctrlZOnlyEndsPlacement()
{
    QGraphicsItem* earlier = m_editor->addRect(QRectF(10, 10, 30, 30));
    // An empty command changes nothing on the scene, but gives Undo something to take back, so an
    // Undo that slips through would show in the index.
    w->editor().undoStack()->push(new QUndoCommand); // some earlier edit
    const int index = w->editor().undoStack()->index();
    pend(new KindControl(10));
    // The return value tells whether there was a wait to end. The second call finds none and says
    // so, which lets a caller go on to an ordinary undo.
    QVERIFY(w->editor().cancelPendingPlacement());
    QVERIFY(!w->editor().cancelPendingPlacement());

    pend(new KindControl(10));
    // The same action does two jobs. With a control waiting it ends the wait and leaves the index
    // alone; triggered once more below, with nothing waiting, it lowers the index by one.
    w->parts().undoAction->trigger();
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    QCOMPARE(w->editor().undoStack()->index(), index);
    QCOMPARE(earlier->scene(), m_editor->scene());
    // Without a wait the key undoes as always.
    w->parts().undoAction->trigger();
    QCOMPARE(w->editor().undoStack()->index(), index - 1);
}

// Ctrl+Z with the button held ends the shape being dragged and nothing
// else: the shape drawn before it stays, and so does the undo history.
void TestPlacement::ctrlZInADragOnlyEndsTheDrag()
{
    w->resize(1000, 700);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    myGraphicsView* view = w->parts().mainView;
    ZudDrawScene* scene = m_editor->scene();
    // Presses and moves but does not release, so the button is still held when the lambda returns
    // and each caller decides how the drag ends.
    auto drag = [view](const QPointF& from, const QPointF& to) {
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(from));
        QTest::qWait(300); // moves right after a press are not taken
        QTest::mouseMove(view->viewport(), view->mapFromScene(to));
    };
    QVERIFY(QMetaObject::invokeMethod(w, "OnDrawRect"));
    drag(QPointF(50, 60), QPointF(150, 110));
    QTest::mouseRelease(
        view->viewport(), Qt::LeftButton, {}, view->mapFromScene(QPointF(150, 110)));
    const QList<QGraphicsItem*> first = scene->topLevelItems();
    QCOMPARE(first.size(), 1);
    QUndoStack* stack = w->editor().undoStack();
    const int index = stack->index();
    QVERIFY(index > 0);

    QVERIFY(QMetaObject::invokeMethod(w, "OnDrawRect"));
    drag(QPointF(250, 60), QPointF(350, 110));
    // The rubber band exists while a rectangle is being dragged. Without this check the key press
    // below might meet no drag at all and be tested as a plain undo.
    QVERIFY(ZudDrawTool::findTool(2)->m_rubberBand);
    view->setFocus();
    QTest::keyClick(view->viewport(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    QVERIFY(!ZudDrawTool::findTool(2)->m_rubberBand);
    // The button comes up after the drag was ended. This late release must not finish the
    // rectangle or add a command, which the next two checks cover.
    QTest::mouseRelease(
        view->viewport(), Qt::LeftButton, {}, view->mapFromScene(QPointF(350, 110)));
    QCOMPARE(scene->topLevelItems(), first);
    QCOMPARE(stack->index(), index);
    // With nothing under way the key undoes as always.
    QTest::keyClick(view->viewport(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(stack->index(), index - 1);
    QVERIFY(scene->topLevelItems().isEmpty());
}

// Showing another screen in the middle of a drag has to end the drawing on the old one. The
// release is never sent, so the change of scene alone must clear the mode and the rubber band.
void TestPlacement::drawingEndsOnSceneChange()
{
    w->resize(1000, 700);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    myGraphicsView* view = w->parts().mainView;
    ZudDrawTool* rect = ZudDrawTool::findTool(2);
    QVERIFY(rect);
    QVERIFY(QMetaObject::invokeMethod(w, "OnDrawRect"));
    const QPoint a = view->mapFromScene(QPointF(50, 60));
    const QPoint b = view->mapFromScene(QPointF(150, 110));
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, a);
    QTest::qWait(300); // moves right after a press are not taken
    QTest::mouseMove(view->viewport(), b);
    // Proves that the drag is really under way, so that the empty rubber band after the change is
    // a result of the change.
    QVERIFY(rect->m_rubberBand);

    auto* other = new ZudDrawScene;
    other->setSceneRect(0, 0, 800, 480);
    w->session().scenes().append(other);
    w->showSceneInView(other);
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    QVERIFY(!rect->m_rubberBand);
}

void TestPlacement::closingDropsPendingControl()
{
    pend(new KindControl(10));
    // Drawing flag and mode are set by hand, as if a shape were being drawn while a control is
    // still held. Closing must clear all three, because the two static values would otherwise
    // carry over into the next project.
    ZudDrawTool::s_drawing = 1;
    ZudDrawTool::s_drawMode = 4;
    // Leaves no unsaved changes behind, so that closing the project is not a matter of saving it
    // first.
    w->session().markSaved();
    w->closeProject();
    QCOMPARE(w->editor().pendingItem(), nullptr);
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    QCOMPARE(ZudDrawTool::s_drawing, 0);
}

void TestPlacement::controlLimitSaidWhereItIsPassed_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("window");
    QTest::addColumn<int>("room"); // free places for counted controls
    QTest::addColumn<int>("scripts"); // the scene's script bindings
    QTest::addColumn<bool>("refused");
    // Three ways on two sorts of scene with four fillings each make 24 rows.
    for (const char* way : { "create", "paste", "multiple copy" }) {
        for (const bool window : { false, true }) {
            const QString where = QLatin1String(window ? " on a window" : " on a screen");
            QTest::newRow(qPrintable(way + where + ", room for it"))
                << QString::fromLatin1(way) << window << 2 << 0 << false;
            QTest::newRow(qPrintable(way + where + ", full"))
                << QString::fromLatin1(way) << window << 0 << 0 << true;
            // Each binding is a record of the scene's 255 beside the controls.
            QTest::newRow(qPrintable(way + where + ", room, its scripts take the records"))
                << QString::fromLatin1(way) << window << 2 << (window ? 160 : 60) << true;
            // Scripts alone are no reason to refuse: a window has 90 + 5 = 95 records, and a
            // screen with the highest limit has 245 + 5 = 250, so one more fits in both.
            QTest::newRow(qPrintable(way + where + ", room for it and a few scripts"))
                << QString::fromLatin1(way) << window << 10 << 5 << false;
        }
    }
}

// A screen holds as many controls as its panel model allows, a window 100,
// and either, with its script bindings, 255 records: a control created,
// pasted or copied many times onto a full one is refused where it is done,
// with the limit, and nothing changes; with room it goes on as ever.
void TestPlacement::controlLimitSaidWhereItIsPassed()
{
    QFETCH(QString, way);
    QFETCH(bool, window);
    QFETCH(int, room);
    QFETCH(int, scripts);
    QFETCH(bool, refused);
    ZudDrawScene* scene = m_editor->scene();
    if (window) {
        scene = new ZudDrawScene;
        scene->m_sceneKind = 1;
        scene->m_name = QStringLiteral("W1");
        scene->setSceneRect(0, 0, 400, 300);
        w->session().scenes().append(scene);
        // The new window is the last scene of the session, so its index is the size less one. The
        // current index and the view are set separately, and both have to point at the same scene.
        w->editor().setCurrentSceneIndex(int(w->session().scenes().size()) - 1);
        w->showSceneInView(scene);
    }
    const int model = w->session()
                          .catalogues()
                          .panelModelInfos.value(w->session().settings()->sPanelModel)
                          .maxControl;
    // Without a positive limit for the project's panel model the number of fillers below would be
    // meaningless.
    QVERIFY(model > 0);
    // A screen's limit comes from its model but cannot exceed the 255 records, while a window's is
    // fixed at 100.
    const int limit = window ? 100 : qMin(model, 255);
    // The control copied: a numeric display.
    auto* source = new DataDisplayItem;
    source->createTextChild(QRectF(0, 0, 30, 20), QString(), 12);
    source->setPos(250, 150);
    source->setFlag(QGraphicsItem::ItemIsMovable, true);
    source->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene->addSceneItem(source, -1);
    // The loop starts at 1 because the source is already on the scene and counts too. A full
    // window thus gets 99 fillers beside it, and one with 2 free places gets 97.
    for (int i = 1; i < limit - room; ++i) {
        auto* filler = new KindControl(10, QSizeF(4, 4));
        // Fifty fillers to a row, 4 units apart: number 53 goes to (12, 4). Even 254 of them stay
        // within 200 by 24 units, clear of the source at (250, 150) and of the click that pastes.
        filler->setPos(4 * (i % 50), 4 * (i / 50));
        scene->addSceneItem(filler, -1);
    }
    // Default bindings will do, as the limit depends on their number and not on what they contain.
    scene->m_scripts = QList<ScreenScript>(scripts);
    const int items = int(scene->topLevelItems().size());
    const int commands = w->editor().undoStack()->count();
    m_editor->boxes.clear();
    QStringList dialogs;
    Prompter::setDialogHandler([&dialogs](QDialog& d) {
        // The names show afterwards which dialogs were opened, and so whether a refusal came
        // before a dialog or after it.
        dialogs << QString::fromLatin1(d.metaObject()->className());
        if (auto* copy = qobject_cast<QMultiCopy*>(&d)) {
            // Two columns and one row include the original, so this asks for a single copy, the
            // same one item more that a paste brings.
            copy->Column->setValue(2);
            copy->Row->setValue(1);
            copy->setResult(QDialog::Rejected); // as exec() does
            copy->findChild<QPushButton*>(QStringLiteral("OK"))->click();
            return copy->result();
        }
        // Any other dialog is cancelled, so a permitted creation adds no item. That is why it is
        // judged further down by its dialog having opened, while the other two ways are judged by
        // the number of items.
        return int(QDialog::Rejected);
    });
    if (way == QLatin1String("create")) {
        w->editor().createControl(ItemIds::KindSwitch);
    } else if (way == QLatin1String("paste")) {
        m_editor->select({ source });
        w->form().action_copy->trigger();
        w->form().action_paste->trigger();
        InteractFixture::Driver paste(scene);
        paste.press(QPointF(300, 200));
        paste.release(QPointF(300, 200));
    } else {
        m_editor->select({ source });
        QVERIFY(QMetaObject::invokeMethod(w, "MultiCopyDlg"));
    }
    Prompter::setDialogHandler(nullptr);
    if (!refused) {
        QVERIFY2(m_editor->boxes.isEmpty(), qPrintable(m_editor->boxes.join('\n')));
        if (way == QLatin1String("create"))
            QCOMPARE(dialogs.size(), 1);
        else
            QCOMPARE(int(scene->topLevelItems().size()), items + 1);
        return;
    }
    QCOMPARE(m_editor->boxes.size(), 1);
    // The message names the limit that was hit. In the refused rows with scripts the controls
    // alone would still fit, so it has to speak of the 255 records; in the others it gives the
    // number of controls allowed.
    const QString said = scripts > 0
        ? QStringLiteral("holds at most 255 control and script records")
        : QStringLiteral("holds at most %1 controls").arg(limit);
    QVERIFY2(m_editor->boxes.first().contains(said), qPrintable(m_editor->boxes.first()));
    QCOMPARE(int(scene->topLevelItems().size()), items);
    QCOMPARE(w->editor().undoStack()->count(), commands);
    QVERIFY(!w->editor().pendingItem());
    // Creating and pasting are refused before any dialog opens. The multiple copy has to open its
    // dialog first, since the number of copies is not known until it is confirmed.
    QCOMPARE(
        dialogs, way == QLatin1String("multiple copy") ? QStringList("QMultiCopy") : QStringList());
}

// The copies of a numeric display show its placeholder digits as the
// original does, on the screen and in a copy's own dialog.
void TestPlacement::multipleCopiesKeepThePlaceholder_data()
{
    QTest::addColumn<bool>("showAddress");
    QTest::newRow("digits only") << false;
    // Each copy then shows its own advanced address under the digits.
    QTest::newRow("address shown") << true;
}

void TestPlacement::multipleCopiesKeepThePlaceholder()
{
    QFETCH(bool, showAddress);
    ZudDrawScene* scene = m_editor->scene();
    Prompter::setDialogHandler([showAddress](QDialog& d) {
        if (auto* c = qobject_cast<ControlPreviewDialog*>(&d)) {
            // The preview dialog is searched by name for the box, and one without it is simply
            // accepted as it is.
            if (auto* box = c->findChild<QCheckBox*>(QStringLiteral("showAddrBox")))
                box->setChecked(showAddress);
            c->accept->click();
        }
        return d.result();
    });
    QGraphicsItem* made = nullptr;
    ControlKinds::find(ItemIds::KindDataDisplay)->propertyDialog(nullptr, &made);
    QVERIFY(made);
    pend(made);
    release(QPointF(20, 20), QPointF(120, 70));
    // A control still waiting means that the placement failed. The source is then null, and the
    // check below stops the test.
    QGraphicsItem* source = w->editor().pendingItem() ? nullptr : scene->topLevelItems().first();
    QVERIFY(source);
    // Takes the first line of the control's text. With the address shown, a second line follows
    // that may differ from copy to copy, so "888" with an address below it still compares as
    // "888". A control without a text child gives a marker that cannot pass for digits.
    auto shown = [](QGraphicsItem* item) {
        auto* control = dynamic_cast<QItemGroup*>(item);
        auto* text = control ? dynamic_cast<QSimpleTextItem*>(control->textItem()) : nullptr;
        return text ? text->text().section(QLatin1Char('\n'), 0, 0) : QStringLiteral("<no text>");
    };
    const QString placeholder = shown(source);
    // Makes sure that there are digits to compare. Otherwise the copies could match the source
    // merely by showing the same wrong text.
    QVERIFY2(placeholder.startsWith(QStringLiteral("888")), qPrintable(placeholder));
    Prompter::setDialogHandler([](QDialog& d) {
        if (auto* copy = qobject_cast<QMultiCopy*>(&d)) {
            // Three columns by two rows make 6 controls with the original included, hence the
            // count of 6 below. The addresses are set to increase, so the copies do not simply
            // repeat the source's address.
            copy->Column->setValue(3);
            copy->Row->setValue(2);
            copy->if_Increse_Address->setChecked(true);
            copy->setResult(QDialog::Rejected);
            copy->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        }
        return d.result();
    });
    m_editor->select({ source });
    QVERIFY(QMetaObject::invokeMethod(w, "MultiCopyDlg"));
    const QList<QGraphicsItem*> all = scene->topLevelItems();
    QCOMPARE(all.size(), 6);
    for (QGraphicsItem* item : all)
        QCOMPARE(shown(item), placeholder);
    // A copy's dialog previews it with the same digits.
    QGraphicsItem* copy = all.first() == source ? all.last() : all.first();
    QStringList previewed;
    // Reads the texts in every scene that the dialog shows, passing over views without one, and
    // then rejects the dialog so that the copy stays unchanged.
    Prompter::setDialogHandler([&previewed](QDialog& d) {
        for (QGraphicsView* view : d.findChildren<QGraphicsView*>()) {
            if (!view->scene())
                continue;
            for (QGraphicsItem* item : view->scene()->items()) {
                if (auto* text = dynamic_cast<QSimpleTextItem*>(item))
                    previewed << text->text().section(QLatin1Char('\n'), 0, 0);
            }
        }
        d.reject();
        return d.result();
    });
    w->editor().openItemProperties(copy);
    Prompter::setDialogHandler(nullptr);
    // The preview may hold further texts, so it is enough that one of them shows the placeholder.
    // On a failure all that were found are listed.
    QVERIFY2(previewed.contains(placeholder), qPrintable(previewed.join('|')));
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
