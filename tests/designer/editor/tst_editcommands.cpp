// The main window's editing commands on an open project: the view after New,
// zoom and grid, tool choice, align and same size, group, lock, select all,
// reverse selection, delete and the position and size fields.
#include "../shared/lineshapes.h"
#include "app/buildcontroller.h"
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "editor/deletecommand.h"
#include "editor/movescommand.h"
#include "editor/mygraphicsview.h"
#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"
#include "interact_fixture.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qroundedrect.h"
#include "project/systemparameters.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QGraphicsSceneWheelEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using CommandsFixture::Editor;
using CommandsFixture::KindControl;

namespace {

// Setting the text from code does not emit editingFinished, so it is emitted here by hand, as if
// the user had pressed Enter. The field is enabled first, so a test gets past a disabled field and
// reaches the handling behind it.
void type(QLineEdit* edit, double value)
{
    edit->setEnabled(true);
    edit->setText(QString::number(value));
    emit edit->editingFinished();
}

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills a table first, and its
// partner then runs once per row. init and cleanup wrap each run, so every row starts with a new
// window, project and undo stack. The static members of ZudDrawTool are not renewed that way.
class TestEditCommands : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void newShowsFirstScreen();
    void zoomSteps_data();
    void zoomSteps();
    void zoomFitKeepsScrollOffset();
    void zoomInAfterTheSmallestShowsTheScreen_data();
    void zoomInAfterTheSmallestShowsTheScreen();
    void gridKeepsColour();
    void toolChoice_data();
    void toolChoice();

    void alignLeft();
    void sameWidth_data();
    void sameWidth();
    void groupAndUngroup();
    void lockMarksModifiedWithoutUndo();
    void selectAllPicksLeftmostReference();
    void reverseSelection_data();
    void reverseSelection();
    void deleteCommand();
    void statusBarForgetsWhatIsGone_data();
    void statusBarForgetsWhatIsGone();

    void positionFields_data();
    void positionFields();
    void sizeFields_data();
    void sizeFields();
    void sizeFieldUndoneOnLines_data();
    void sizeFieldUndoneOnLines();
    void roundedRectX();
    void fieldsLeaveALockedItem_data();
    void fieldsLeaveALockedItem();
    void singleClickEnablesActions();
    void goesWhileSelected_data();
    void goesWhileSelected();

private:
    // Handed to the Editor by reference, so it has to exist before m_editor and go after it.
    QTemporaryDir* m_home = nullptr;
    Editor* m_editor = nullptr;
    // Borrowed from m_editor, which owns the window. It is valid between init and cleanup and must
    // not be deleted here.
    MainWindow* w = nullptr;
};

void TestEditCommands::init()
{
    // The directory comes first because the Editor is built on it.
    m_home = new QTemporaryDir;
    m_editor = new Editor(*m_home);
    w = m_editor->window.get();
    // A failed check here keeps the test function from running, which is why the tests use scene()
    // without testing it again.
    QVERIFY(m_editor->scene());
}

void TestEditCommands::cleanup()
{
    // The reverse order of init: the window goes while its directory still exists, then
    // QTemporaryDir removes the directory from disk.
    delete m_editor;
    m_editor = nullptr;
    delete m_home;
}

void TestEditCommands::newShowsFirstScreen()
{
    QVERIFY(w->parts().mainView);
    QCOMPARE(w->session().scenes().size(), 1);
    QCOMPARE(w->parts().mainView->scene(), w->session().scenes().first());
    QCOMPARE(w->currentScene(), w->session().scenes().first());
    QCOMPARE(w->parts().mainView->dragMode(), QGraphicsView::RubberBandDrag);
    // The screen paints its own colour, not black.
    const ZudDrawScene* first = w->session().scenes().first();
    QCOMPARE(first->m_backColor, QColor(197, 222, 255));
    QCOMPARE(first->m_backMode, 0);
    QCOMPARE(first->m_number, QString("000"));
    QCOMPARE(w->parts().zoomPercent, 100);
}

// The rows fit steps of 25 points between 25 and 300. Eight steps in give 100 + 8 * 25 = 300,
// three steps out give 100 - 3 * 25 = 25, and "++-" goes 125, 150, 125. One step more at either
// end changes nothing.
void TestEditCommands::zoomSteps_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("percent");
    QTest::newRow("in to the top") << "++++++++" << 300;
    QTest::newRow("past the top") << "+++++++++" << 300;
    QTest::newRow("out to the bottom") << "---" << 25;
    QTest::newRow("past the bottom") << "----" << 25;
    QTest::newRow("in and out") << "++-" << 125;
}

void TestEditCommands::zoomSteps()
{
    QFETCH(QString, steps);
    QFETCH(int, percent);
    // The slots are called by name through the meta-object. invokeMethod returns false for a name
    // the window does not have, so a renamed slot fails here at run time and not when compiling.
    for (QChar c : steps) {
        if (c == '+')
            QVERIFY(QMetaObject::invokeMethod(w, "OnSetZoomEnlarge"));
        else
            QVERIFY(QMetaObject::invokeMethod(w, "OnSetZoomSmall"));
    }
    QCOMPARE(w->parts().zoomPercent, percent);
    // The stored percentage and the view's matrix are separate state, so both are checked.
    // Dividing by 100.0 keeps the fraction: 125 gives 1.25, where whole-number division would give
    // 1.
    QCOMPARE(w->parts().mainView->transform().m11(), percent / 100.0);
    QCOMPARE(w->parts().mainView->transform().m22(), percent / 100.0);
}

// The view starts with a shift of 7,9 in its matrix. Two steps in and a fit must bring the scale
// back to 1 and leave that shift as it was. A fit that just reset the matrix would lose it and
// fail the last check.
void TestEditCommands::zoomFitKeepsScrollOffset()
{
    w->parts().mainView->setTransform(QTransform::fromTranslate(7, 9));
    QVERIFY(QMetaObject::invokeMethod(w, "OnSetZoomEnlarge"));
    QVERIFY(QMetaObject::invokeMethod(w, "OnSetZoomEnlarge"));
    QVERIFY(QMetaObject::invokeMethod(w, "OnSetZoomFit"));
    QCOMPARE(w->parts().zoomPercent, 100);
    QCOMPARE(w->parts().mainView->transform(), QTransform::fromTranslate(7, 9));
}

void TestEditCommands::zoomInAfterTheSmallestShowsTheScreen_data()
{
    // Holds an action's object name, where a trailing '+' asks for a second click, or the word
    // "wheel" for two Ctrl+wheel turns. The expected percentages count up from 25: one step gives
    // 50, two give 75.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("percent");
    QTest::newRow("zoom in") << "action_zoonbig" << 50;
    QTest::newRow("zoom in twice") << "action_zoonbig+" << 75;
    QTest::newRow("original size") << "action_zoonfit" << 100;
    QTest::newRow("ctrl+wheel twice") << "wheel" << 75;
}

// From 100 % at the top-left, zoomed out to 25 % and in again: the screen's
// top-left corner stays where it was, in the view's corner, and the view
// paints the screen there, not the empty canvas.
void TestEditCommands::zoomInAfterTheSmallestShowsTheScreen()
{
    QFETCH(QString, action);
    QFETCH(int, percent);
    // A wide view, as on a large monitor: at 25 % its centre lies beyond
    // the canvas.
    w->resize(1920, 1080);
    w->show();
    // The scroll ranges and the picture grabbed below depend on the real size of the viewport, so
    // the window must be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    myGraphicsView* view = w->parts().mainView;
    ZudDrawScene* scene = m_editor->scene();
    QCOMPARE(view->scene(), scene);
    // Scrolled by the user back to the top-left corner.
    view->horizontalScrollBar()->setValue(300);
    view->verticalScrollBar()->setValue(200);
    // setValue does nothing when the value stays the same. Scrolling away to 300,200 first makes
    // the way back to the minimum a real move of the bars.
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
    const auto findAction = [this](const QString& name) { return w->findChild<QAction*>(name); };
    // Each click is its own, with the view laid out between them.
    const auto click = [&](const QString& name) {
        findAction(name)->trigger();
        QCoreApplication::processEvents();
    };
    // 100 goes to 75, 50 and 25, the smallest zoom.
    for (int i = 0; i < 3; ++i)
        click("action_zoonsmall");
    QCOMPARE(w->parts().zoomPercent, 25);
    if (action == "wheel") {
        for (int i = 0; i < 2; ++i) {
            // The event goes straight to the scene, without a real wheel. A delta of 120 is one
            // notch forward, and Ctrl marks it as a zoom. sendEvent returns after the event is
            // handled, so the two turns count one after the other: 25, 50, 75.
            QGraphicsSceneWheelEvent wheel(QEvent::GraphicsSceneWheel);
            wheel.setModifiers(Qt::ControlModifier);
            wheel.setDelta(120);
            wheel.setScenePos(QPointF(100, 100));
            QCoreApplication::sendEvent(scene, &wheel);
            QCoreApplication::processEvents();
        }
    } else {
        // Takes the part before the '+': "action_zoonbig+" gives "action_zoonbig", and a name
        // without '+' comes back whole.
        click(action.section('+', 0, 0));
        if (action.endsWith('+'))
            click(action.section('+', 0, 0));
    }
    QCOMPARE(w->parts().zoomPercent, percent);
    QCoreApplication::processEvents();
    // Maps the viewport back to scene coordinates to learn which part of the canvas is on show.
    // The point tested is 1,1 and not 0,0, so it lies just inside the screen's corner.
    const QRectF visible = view->mapToScene(view->viewport()->rect()).boundingRect();
    QVERIFY2(visible.contains(QPointF(1, 1)),
        qPrintable(QStringLiteral("the view shows %1,%2 %3x%4")
                       .arg(visible.x())
                       .arg(visible.y())
                       .arg(visible.width())
                       .arg(visible.height())));
    // The view's corner paints the screen's own colour.
    const QImage painted = view->viewport()->grab().toImage();
    // Even with the right area in view, the painting could be stale or empty, so a pixel is read
    // as well. The point 4,4 lies a little inside the corner; at 50 % it is two pixels from it.
    const QPoint corner = view->mapFromScene(QPointF(4, 4));
    // Reading a pixel outside the image gives no usable colour, so the position is checked first.
    QVERIFY(painted.rect().contains(corner));
    QCOMPARE(QColor(painted.pixel(corner)), scene->m_backColor);
}

void TestEditCommands::gridKeepsColour()
{
    ZudDrawScene* scene = m_editor->scene();
    // A colour of the test's own, so that a grid which sets a fixed colour would show up.
    // Switching the grid changes the brush's style and must carry the colour over both ways.
    scene->setBackgroundBrush(QColor(10, 20, 30));
    QVERIFY(QMetaObject::invokeMethod(w, "OnSetSceneGrid"));
    QCOMPARE(scene->backgroundBrush().style(), Qt::Dense7Pattern);
    QCOMPARE(scene->backgroundBrush().color(), QColor(10, 20, 30));

    // A scene shown while the grid is on gets it too.
    auto* second = new ZudDrawScene;
    // The scene joins the session's list before it is shown, so that switching the grid off below
    // can reach it there.
    w->session().scenes().append(second);
    w->showSceneInView(second);
    QCOMPARE(second->backgroundBrush().style(), Qt::Dense7Pattern);

    // Switching off has to clear both scenes, not just the one shown last.
    QVERIFY(QMetaObject::invokeMethod(w, "OnSetSceneGrid"));
    QCOMPARE(scene->backgroundBrush().style(), Qt::NoBrush);
    QCOMPARE(scene->backgroundBrush().color(), QColor(10, 20, 30));
    QCOMPARE(second->backgroundBrush().style(), Qt::NoBrush);
}

// The mode is the number the slot must leave in ZudDrawTool::s_drawMode. The last column tells
// whether a running compile keeps the slot from changing it; the rounded rectangle and the arc can
// still be chosen then.
void TestEditCommands::toolChoice_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("blockedByCompile");
    QTest::newRow("ellipse") << "OnDrawEllipse" << 1 << true;
    QTest::newRow("rectangle") << "OnDrawRect" << 2 << true;
    QTest::newRow("line") << "OnDrawLine" << 3 << true;
    QTest::newRow("polygon") << "OnDrawPolygon" << 4 << true;
    QTest::newRow("fold line") << "OnDrawFoldLine" << 5 << true;
    QTest::newRow("free line") << "OnDrawFreeLine" << 6 << true;
    QTest::newRow("curve") << "onDrawBlightCircle" << 7 << true;
    QTest::newRow("rounded rectangle") << "OnCreateRoundedRect" << 16 << false;
    QTest::newRow("arc") << "OnCreateArc" << 17 << false;
}

void TestEditCommands::toolChoice()
{
    QFETCH(QString, slot);
    QFETCH(int, mode);
    QFETCH(bool, blockedByCompile);
    // invokeMethod takes a plain char pointer, so the converted name is kept in a variable that
    // outlives all the calls below.
    const QByteArray name = slot.toLatin1();

    QVERIFY(QMetaObject::invokeMethod(w, name.constData()));
    QCOMPARE(ZudDrawTool::s_drawMode, mode);

    // A polygon under way keeps its tool.
    ZudDrawTool::s_drawMode = 4;
    // With s_drawing set, a choice of tool must be refused and the mode stay at 4.
    ZudDrawTool::s_drawing = 1;
    QVERIFY(QMetaObject::invokeMethod(w, name.constData()));
    QCOMPARE(ZudDrawTool::s_drawMode, 4);
    // s_drawing is static and would carry over into the next row and the next test, which would
    // then find every tool refused.
    ZudDrawTool::s_drawing = 0;

    // Starts from no tool, so a refused choice shows as 0 and an accepted one as the row's mode.
    ZudDrawTool::s_drawMode = 0;
    w->build().setCompiling(true);
    QVERIFY(QMetaObject::invokeMethod(w, name.constData()));
    QCOMPARE(ZudDrawTool::s_drawMode, blockedByCompile ? 0 : mode);
    w->build().setCompiling(false);
}

void TestEditCommands::alignLeft()
{
    QGraphicsItem* a = m_editor->addRect(QRectF(50, 40, 60, 30));
    QGraphicsItem* b = m_editor->addRect(QRectF(200, 100, 60, 30));
    m_editor->select({ a, b });
    // The reference item is the one the others line up with: a stays at 50 and b moves from 200 to
    // 50.
    m_editor->scene()->setReferenceItem(a, true);
    const int before = w->editor().undoStack()->count();
    QVERIFY(QMetaObject::invokeMethod(w, "OnSetLeft"));
    QCOMPARE(b->sceneBoundingRect().left(), a->sceneBoundingRect().left());
    // The whole alignment is one step on the stack, so a single undo puts b back.
    QCOMPARE(w->editor().undoStack()->count(), before + 1);
    w->editor().undoStack()->undo();
    QCOMPARE(b->pos(), QPointF(200, 100));
}

// With one item selected there is nothing to match, so no step may be pushed. With two, the change
// is one step.
void TestEditCommands::sameWidth_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("pushed");
    QTest::newRow("one item") << 1 << 0;
    QTest::newRow("two items") << 2 << 1;
}

void TestEditCommands::sameWidth()
{
    QFETCH(int, selected);
    QFETCH(int, pushed);
    QGraphicsItem* a = m_editor->addRect(QRectF(10, 10, 100, 30));
    QGraphicsItem* b = m_editor->addRect(QRectF(10, 100, 40, 30));
    const QRectF bBefore = b->sceneBoundingRect();
    // In the first row b is selected alone, while a is still made the reference below. The command
    // must go by the selection and leave b at 40 wide. In the second row b takes the 100 of a.
    m_editor->select(selected == 1 ? QList<QGraphicsItem*> { b } : QList<QGraphicsItem*> { a, b });
    m_editor->scene()->setReferenceItem(a, true);
    const int before = w->editor().undoStack()->count();
    QVERIFY(QMetaObject::invokeMethod(w, "onWidthSame"));
    QCOMPARE(w->editor().undoStack()->count(), before + pushed);
    if (!pushed) {
        QCOMPARE(b->sceneBoundingRect(), bBefore);
        return;
    }
    QCOMPARE(b->sceneBoundingRect().width(), a->sceneBoundingRect().width());
    w->editor().undoStack()->undo();
    QCOMPARE(b->sceneBoundingRect(), bBefore);
}

void TestEditCommands::groupAndUngroup()
{
    ZudDrawScene* scene = m_editor->scene();
    QGraphicsItem* a = m_editor->addRect(QRectF(10, 10, 50, 50));
    QGraphicsItem* b = m_editor->addRect(QRectF(100, 10, 50, 50));
    QAction* copym = w->form().action_copym;

    // One selected item: nothing to group, but multiple copy is offered.
    copym->setEnabled(false);
    m_editor->select({ a });
    const int before = w->editor().undoStack()->count();
    QVERIFY(QMetaObject::invokeMethod(w, "OnGroupItem"));
    QCOMPARE(w->editor().undoStack()->count(), before);
    QVERIFY(copym->isEnabled());

    // A plain item is no group to dissolve.
    QVERIFY(QMetaObject::invokeMethod(w, "OnDisGroupItem"));
    QCOMPARE(w->editor().undoStack()->count(), before);

    m_editor->select({ a, b });
    QVERIFY(QMetaObject::invokeMethod(w, "OnGroupItem"));
    QCOMPARE(w->editor().undoStack()->count(), before + 1);
    // The group takes both rectangles in as children, so one item is left at the top level.
    QList<QGraphicsItem*> tops = scene->topLevelItems();
    QCOMPARE(tops.size(), 1);
    // 199 is the code a group carries in its item data. singleClickEnablesActions gives the same
    // code to a control to get the split action.
    QCOMPARE(tops.first()->data(ItemIds::CodeKey).toInt(), 199);

    m_editor->select({ tops.first() });
    QVERIFY(QMetaObject::invokeMethod(w, "OnDisGroupItem"));
    QCOMPARE(w->editor().undoStack()->count(), before + 2);
    // Dissolving hands the children back to the scene as top-level items, in a step of its own.
    QCOMPARE(scene->topLevelItems().size(), 2);
    QVERIFY(!copym->isEnabled());

    // Nothing while a compile runs.
    m_editor->select({ a, b });
    // The same two items were grouped above, so it is the running compile alone that stops the
    // command here. The count stays at the two steps already made.
    w->build().setCompiling(true);
    QVERIFY(QMetaObject::invokeMethod(w, "OnGroupItem"));
    w->build().setCompiling(false);
    QCOMPARE(w->editor().undoStack()->count(), before + 2);
}

void TestEditCommands::lockMarksModifiedWithoutUndo()
{
    QGraphicsItem* a = m_editor->addRect(QRectF(10, 10, 50, 50));
    m_editor->select({ a });
    // Clears the modified mark, so that finding it set afterwards is the work of the lock command.
    // The same is done again before unlocking.
    w->session().markSaved();
    const int before = w->editor().undoStack()->count();

    QVERIFY(QMetaObject::invokeMethod(w, "OnLockItem"));
    QVERIFY(!(a->flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(w->session().isModified());
    // Locking changes the project but is no undo step, so the modified mark cannot be derived from
    // the undo stack alone.
    QCOMPARE(w->editor().undoStack()->count(), before);

    w->session().markSaved();
    QVERIFY(QMetaObject::invokeMethod(w, "OnUnLockItem"));
    QVERIFY(a->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(w->session().isModified());
    QCOMPARE(w->editor().undoStack()->count(), before);

    // A locked item stays where it is when dragged; unlocked it follows.
    w->resize(1000, 700);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QGraphicsView* view = w->parts().mainView;
    // Drags with real mouse events on the viewport, which is the widget that receives them in a
    // graphics view. The points are given in scene coordinates and mapped, so scrolling and zoom
    // do not matter to the callers.
    const auto drag = [&](const QPointF& from, const QPointF& to) {
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(from));
        QTest::qWait(300); // moves right after a press are not taken
        QTest::mouseMove(view->viewport(), view->mapFromScene(to));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(to));
    };
    QVERIFY(QMetaObject::invokeMethod(w, "OnLockItem"));
    drag(QPointF(30, 30), QPointF(130, 80));
    QCOMPARE(a->pos(), QPointF(10, 10));
    // Lock and unlock work on the selection. It is set again here, so the test does not rest on
    // what the press on a locked item left selected.
    m_editor->select({ a });
    QVERIFY(QMetaObject::invokeMethod(w, "OnUnLockItem"));
    drag(QPointF(30, 30), QPointF(130, 80));
    // The drag goes 100 to the right and 50 down, so 10,10 becomes 110,60.
    QCOMPARE(a->pos(), QPointF(110, 60));

    // Nothing selected changes nothing.
    m_editor->scene()->clearSelection();
    w->session().markSaved();
    QVERIFY(QMetaObject::invokeMethod(w, "OnLockItem"));
    QVERIFY(!w->session().isModified());
}

void TestEditCommands::selectAllPicksLeftmostReference()
{
    ZudDrawScene* scene = m_editor->scene();
    const QSizeF screen = scene->sceneRect().size();
    QGraphicsItem* upper = m_editor->addRect(QRectF(20, 10, 40, 40));
    QGraphicsItem* lower = m_editor->addRect(QRectF(20, 200, 40, 40));
    // Starts 20 before the screen's right edge and is 60 wide, so 40 of it stick out. Touching the
    // screen is enough to be selected; the next item begins 50 past the edge and is left out.
    QGraphicsItem* partly = m_editor->addRect(QRectF(screen.width() - 20, 50, 60, 40));
    QGraphicsItem* outside = m_editor->addRect(QRectF(screen.width() + 50, 50, 40, 40));
    m_editor->select({ lower });
    // The reference starts on the lower item, so the command has to move it. Upper and lower share
    // the left edge 20, and the tie goes to the one higher up, at 10 against 200.
    scene->setReferenceItem(lower, true);
    QVERIFY(QMetaObject::invokeMethod(w, "SlecetALL"));
    QVERIFY(upper->isSelected());
    QVERIFY(lower->isSelected());
    QVERIFY(partly->isSelected());
    QVERIFY(!outside->isSelected());
    QVERIFY(scene->isReferenceItem(upper));
    QVERIFY(!scene->isReferenceItem(lower));
    QVERIFY(!scene->isReferenceItem(partly));
}

// Both columns hold indexes into the three rectangles made by the test. What is missing from the
// first list must be in the second, and the other way round.
void TestEditCommands::reverseSelection_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("none") << QList<int> {} << QList<int> { 0, 1, 2 };
    QTest::newRow("all") << QList<int> { 0, 1, 2 } << QList<int> {};
    QTest::newRow("one") << QList<int> { 1 } << QList<int> { 0, 2 };
}

void TestEditCommands::reverseSelection()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    QList<QGraphicsItem*> items;
    for (int i = 0; i < 3; ++i)
        items.append(m_editor->addRect(QRectF(10 + 100 * i, 10, 50, 50)));
    QList<QGraphicsItem*> chosen;
    for (int i : before)
        chosen.append(items.at(i));
    m_editor->select(chosen);
    QVERIFY(QMetaObject::invokeMethod(w, "Reverse_selection"));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(items.at(i)->isSelected(), after.contains(i));
        // Reversing must change the selection and leave the items selectable, or later clicks
        // could not pick them.
        QVERIFY(items.at(i)->flags() & QGraphicsItem::ItemIsSelectable);
    }
}

void TestEditCommands::deleteCommand()
{
    ZudDrawScene* scene = m_editor->scene();
    QGraphicsItem* a = m_editor->addRect(QRectF(10, 10, 50, 50));
    m_editor->select({ a });
    const int before = w->editor().undoStack()->count();

    w->build().setCompiling(true);
    QVERIFY(QMetaObject::invokeMethod(w, "OnDeleteItem"));
    w->build().setCompiling(false);
    // A refused delete leaves the item in its scene and pushes nothing.
    QCOMPARE(a->scene(), scene);
    QCOMPARE(w->editor().undoStack()->count(), before);

    QVERIFY(QMetaObject::invokeMethod(w, "OnDeleteItem"));
    // The item is off the scene but still alive: the command on the stack keeps it, and undo puts
    // the same object back. Deleting it in the command would make this line and the undo read
    // freed memory.
    QCOMPARE(a->scene(), nullptr);
    QCOMPARE(w->parts().controlCountEdit->text(), QString("0"));
    w->editor().undoStack()->undo();
    QCOMPARE(a->scene(), scene);

    // Nothing selected pushes nothing.
    scene->clearSelection();
    const int now = w->editor().undoStack()->count();
    QVERIFY(QMetaObject::invokeMethod(w, "OnDeleteItem"));
    QCOMPARE(w->editor().undoStack()->count(), now);
}

void TestEditCommands::statusBarForgetsWhatIsGone_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::newRow("delete") << "delete";
    QTest::newRow("cut") << "cut";
    QTest::newRow("undo of a paste") << "paste";
}

// The kind, place and size of what an edit took off the screen leave the
// status bar with it.
void TestEditCommands::statusBarForgetsWhatIsGone()
{
    QFETCH(QString, gesture);
    ZudDrawScene* scene = m_editor->scene();
    QGraphicsItem* a = m_editor->addRect(QRectF(10, 20, 50, 40));
    // Collects the name label and the four fields in one list, so one comparison covers them all.
    const auto shown = [this] {
        QStringList texts { w->parts().controlNameLabel->text() };
        for (QLineEdit* edit :
            { w->parts().xEdit, w->parts().yEdit, w->parts().wEdit, w->parts().hEdit })
            texts << edit->text();
        return texts;
    };
    const QStringList nothing(5, QString());
    // The item is clicked through the scene and not selected by code, so that the status bar is
    // filled the way it is for a user.
    InteractFixture::Driver d(scene);
    d.press(a->sceneBoundingRect().center());
    d.release(a->sceneBoundingRect().center());
    QVERIFY(a->isSelected());
    if (gesture == "paste") {
        QVERIFY(QMetaObject::invokeMethod(w, "OnCopyItem"));
        QVERIFY(QMetaObject::invokeMethod(w, "OnPasteItem"));
        // The pasted item is placed by a click. Afterwards it is the one selected item and the
        // original is not, so undoing the paste takes away what the status bar describes.
        d.press(QPointF(300, 300));
        d.release(QPointF(300, 300));
        QVERIFY(!a->isSelected());
        QCOMPARE(scene->selectedItems().size(), 1);
    }
    // Makes sure there was something to forget; with an empty status bar the last check would pass
    // without proving anything.
    QVERIFY(shown() != nothing);
    if (gesture == "delete")
        QVERIFY(QMetaObject::invokeMethod(w, "OnDeleteItem"));
    else if (gesture == "cut")
        QVERIFY(QMetaObject::invokeMethod(w, "OnCutItem"));
    else
        w->editor().undoStack()->undo();
    QVERIFY(scene->selectedItems().isEmpty());
    QCOMPARE(shown(), nothing);
}

// Typed positions are held inside the screen. -30 ends at 0, and 5000 ends where the item's far
// edge meets the screen's. A value brought back into range still counts as a change and is pushed,
// while typing the 100 it already has is not.
void TestEditCommands::positionFields_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("edge"); // -1: the screen size less the item's size
    QTest::addColumn<bool>("pushed");
    QTest::newRow("x inside") << true << 120.0 << 120.0 << true;
    QTest::newRow("x unchanged") << true << 100.0 << 100.0 << false;
    QTest::newRow("x negative") << true << -30.0 << 0.0 << true;
    QTest::newRow("x past the screen") << true << 5000.0 << -1.0 << true;
    QTest::newRow("y inside") << false << 70.0 << 70.0 << true;
    QTest::newRow("y past the screen") << false << 5000.0 << -1.0 << true;
}

void TestEditCommands::positionFields()
{
    QFETCH(bool, horizontal);
    QFETCH(double, typed);
    QFETCH(double, edge);
    QFETCH(bool, pushed);
    QGraphicsItem* a = m_editor->addRect(QRectF(100, 100, 60, 40));
    m_editor->select({ a });
    const QPointF oldPos = a->pos();
    const QRectF b = a->boundingRect();
    const QSizeF screen = m_editor->scene()->sceneRect().size();
    // The screen's size is known only at run time, so the table uses -1 as a mark and the real
    // limit is worked out here.
    if (edge < 0)
        edge = horizontal ? screen.width() - b.width() : screen.height() - b.height();
    const int before = w->editor().undoStack()->count();

    type(horizontal ? w->parts().xEdit : w->parts().yEdit, typed);
    const QRectF r = a->sceneBoundingRect();
    QCOMPARE(horizontal ? r.left() : r.top(), edge);
    QCOMPARE(w->editor().undoStack()->count(), before + (pushed ? 1 : 0));
    if (pushed) {
        w->editor().undoStack()->undo();
        QCOMPARE(a->pos(), oldPos);
    }
}

// The size is held between 1 and what fits from the item's place to the screen edge. 0 and -5 both
// become 1; 5000 in an item starting at 100 becomes the screen's size less 100.
void TestEditCommands::sizeFields_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("expected"); // -1: up to the screen edge
    QTest::newRow("width") << true << 90.0 << 90.0;
    QTest::newRow("width zero") << true << 0.0 << 1.0;
    QTest::newRow("width negative") << true << -5.0 << 1.0;
    QTest::newRow("width past the edge") << true << 5000.0 << -1.0;
    QTest::newRow("height") << false << 25.0 << 25.0;
    QTest::newRow("height past the edge") << false << 5000.0 << -1.0;
}

void TestEditCommands::sizeFields()
{
    QFETCH(bool, horizontal);
    QFETCH(double, typed);
    QFETCH(double, expected);
    QGraphicsItem* a = m_editor->addRect(QRectF(100, 100, 60, 40));
    m_editor->select({ a });
    const QRectF old = a->sceneBoundingRect();
    const QSizeF screen = m_editor->scene()->sceneRect().size();
    if (expected < 0)
        expected = horizontal ? screen.width() - old.left() : screen.height() - old.top();
    const int before = w->editor().undoStack()->count();

    type(horizontal ? w->parts().wEdit : w->parts().hEdit, typed);
    const QRectF r = a->sceneBoundingRect();
    QCOMPARE(horizontal ? r.width() : r.height(), expected);
    // Resizing keeps the top-left corner fixed, also when the size is cut at the screen edge.
    QCOMPARE(r.topLeft(), old.topLeft());
    QCOMPARE(w->editor().undoStack()->count(), before + 1);
    w->editor().undoStack()->undo();
    QCOMPARE(a->sceneBoundingRect(), old);

    // The size it already has pushes nothing.
    const int count = w->editor().undoStack()->count();
    type(horizontal ? w->parts().wEdit : w->parts().hEdit, horizontal ? old.width() : old.height());
    QCOMPARE(w->editor().undoStack()->count(), count);
}

void TestEditCommands::fieldsLeaveALockedItem_data()
{
    // An index into the arrays of fields and values in the test, which must both keep this order.
    QTest::addColumn<int>("field"); // x, y, width, height
    QTest::newRow("x") << 0;
    QTest::newRow("y") << 1;
    QTest::newRow("width") << 2;
    QTest::newRow("height") << 3;
}

// A locked item stays where it is and keeps its size, whatever is typed into
// the status bar's fields, as it does against a drag, the arrow keys and
// the arrangement; the field shows its value again, and no step is pushed.
void TestEditCommands::fieldsLeaveALockedItem()
{
    QFETCH(int, field);
    QGraphicsItem* a = m_editor->addRect(QRectF(100, 100, 60, 40));
    m_editor->select({ a });
    QVERIFY(QMetaObject::invokeMethod(w, "OnLockItem"));
    const QRectF old = a->sceneBoundingRect();
    // Counted after the lock, so the comparison below covers the typed value alone.
    const int before = w->editor().undoStack()->count();
    QLineEdit* const fields[]
        = { w->parts().xEdit, w->parts().yEdit, w->parts().wEdit, w->parts().hEdit };
    const double values[] = { old.x(), old.y(), old.width(), old.height() };
    // 222 differs from the item's 100, 100, 60 and 40, so an accepted value would show in every
    // row. type() enables the field first, so the refusal has to come from the handling of the
    // value and not from a disabled field.
    type(fields[field], 222);
    QCOMPARE(a->sceneBoundingRect(), old);
    QCOMPARE(w->editor().undoStack()->count(), before);
    QCOMPARE(fields[field]->text().toDouble(), values[field]);
}

// Makes two rows for each code in the shared list, so a line shape added there is tested here too.
void TestEditCommands::sizeFieldUndoneOnLines_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("horizontal");
    for (int code : lineShapeCodes()) {
        QTest::addRow("%d width", code) << code << true;
        QTest::addRow("%d height", code) << code << false;
    }
}

// A line made smaller in a size field is as it was after Undo, and smaller
// again after Redo.
void TestEditCommands::sizeFieldUndoneOnLines()
{
    QFETCH(int, code);
    QFETCH(bool, horizontal);
    QGraphicsItem* item = ControlKinds::find(code)->create();
    QPainterPath path;
    // The path runs from 100 to 300 across and from 100 to 160 down, so it is 200 by 60 before the
    // pen is counted.
    path.moveTo(100, 100);
    path.lineTo(200, 160);
    path.lineTo(300, 120);
    auto* line = dynamic_cast<QGraphicsPathItem*>(item);
    QVERIFY(line);
    line->setPath(path);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    m_editor->scene()->addSceneItem(item, -1);
    m_editor->select({ item });
    const QRectF old = item->sceneBoundingRect();
    // Asks for half the size as a whole number, about 100 for the width or 30 for the height.
    type(horizontal ? w->parts().wEdit : w->parts().hEdit,
        int((horizontal ? old.width() : old.height()) / 2));
    const QRectF smaller = item->sceneBoundingRect();
    // Both halvings take off well over 10, so this tells a real change from rounding. Without it,
    // a field that did nothing would pass the undo check.
    QVERIFY((horizontal ? smaller.width() : smaller.height())
        < (horizontal ? old.width() : old.height()) - 10);
    w->editor().undoStack()->undo();
    const QRectF undone = item->sceneBoundingRect();
    // The bounds are compared with a tolerance of 2, as the restored line need not match to the
    // last fraction.
    QVERIFY2(qAbs(undone.width() - old.width()) < 2 && qAbs(undone.height() - old.height()) < 2,
        qPrintable(QString("%1x%2 undone, %3x%4 before")
                       .arg(undone.width())
                       .arg(undone.height())
                       .arg(old.width())
                       .arg(old.height())));
    w->editor().undoStack()->redo();
    const QRectF redone = item->sceneBoundingRect();
    QVERIFY(
        qAbs(redone.width() - smaller.width()) < 2 && qAbs(redone.height() - smaller.height()) < 2);
}

void TestEditCommands::roundedRectX()
{
    auto* rounded = new QRoundedRect;
    rounded->setFlag(QGraphicsItem::ItemIsSelectable, true);
    rounded->setLineWidth(2);
    m_editor->scene()->addSceneItem(rounded, -1);
    m_editor->select({ rounded });
    type(w->parts().xEdit, 10);
    // For this item the typed value is not x itself: the line width divided by 1.958 is added.
    // With a width of 2, typing 10 gives about 11.02.
    QCOMPARE(rounded->x(), 10 + 2 / 1.958);
}

void TestEditCommands::singleClickEnablesActions()
{
    Ui::MainWindow* ui = &w->form();
    QGraphicsItem* a = m_editor->addRect(QRectF(10, 10, 50, 50));
    QGraphicsItem* b = m_editor->addRect(QRectF(100, 10, 50, 50));
    auto* control = new KindControl(10);
    control->setFlag(QGraphicsItem::ItemIsSelectable, true);
    m_editor->scene()->addSceneItem(control, -1);

    m_editor->select({ a });
    // The slot reads the current selection and sets the fields and actions from it, so each part
    // of this test selects first and then calls it.
    QVERIFY(QMetaObject::invokeMethod(w, "OnSingleClickItem"));
    QVERIFY(w->parts().xEdit->isEnabled());
    QVERIFY(ui->action_h->isEnabled());
    QVERIFY(ui->action_copym->isEnabled());
    QVERIFY(!ui->action_split->isEnabled());

    m_editor->select({ control });
    QVERIFY(QMetaObject::invokeMethod(w, "OnSingleClickItem"));
    QVERIFY(!ui->action_h->isEnabled());
    QVERIFY(!ui->action_v->isEnabled());
    // The control is still selected, so changing its code is enough. With 199 it counts as a group
    // and the split action is offered.
    control->setData(ItemIds::CodeKey, 199);
    QVERIFY(QMetaObject::invokeMethod(w, "OnSingleClickItem"));
    QVERIFY(ui->action_split->isEnabled());

    m_editor->select({ a, b });
    // Puts text into the field, so that finding it empty proves the slot cleared it. With two
    // items selected there is no single place or size to show.
    w->parts().xEdit->setText("12");
    QVERIFY(QMetaObject::invokeMethod(w, "OnSingleClickItem"));
    for (QLineEdit* edit :
        { w->parts().xEdit, w->parts().yEdit, w->parts().wEdit, w->parts().hEdit }) {
        QVERIFY(!edit->isEnabled());
        QVERIFY(edit->text().isEmpty());
    }
    QVERIFY(!ui->action_copym->isEnabled());
    // QCOMPARE needs the same type on both sides, hence the cast.
    QCOMPARE(w->parts().bSelectionFieldsIdle, quint8(1));
}

void TestEditCommands::goesWhileSelected_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("scene deleted") << 0;
    QTest::newRow("saved project closed") << 1;
    QTest::newRow("unsaved project closed") << 2;
}

// A scene that goes with selected items, a locked one with its padlock, a
// control waiting for placement and commands on the stack that point into it.
void TestEditCommands::goesWhileSelected()
{
    QFETCH(int, how);
    ZudDrawScene* scene = m_editor->scene();
    QGraphicsItem* a = m_editor->addRect(QRectF(10, 10, 50, 50));
    QGraphicsItem* b = m_editor->addRect(QRectF(100, 10, 50, 50));
    QGraphicsItem* c = m_editor->addRect(QRectF(200, 10, 50, 50));
    QGraphicsItem* gone = m_editor->addRect(QRectF(300, 10, 50, 50));
    m_editor->select({ gone });
    // push runs the command at once. It takes the selected item off the scene, so from here on the
    // stack holds an item that has no scene.
    w->editor().undoStack()->push(new DeleteCommand(scene));
    QCOMPARE(gone->scene(), nullptr);
    // Taken before the move, because the command needs the old place and is given an item that has
    // already been moved.
    const QList<QPointF> old = { a->pos() };
    a->moveBy(5, 5);
    w->editor().undoStack()->push(new MovesCommand(scene, { a }, old));
    c->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_editor->select({ b, c, a });
    scene->updateSelectionHandles(true);
    // Lives on the stack of this function, so closing the project may drop its pointer to it but
    // must not delete it.
    KindControl pending(ItemIds::KindSwitch);
    w->editor().setPendingItem(&pending);
    QVERIFY(w->editor().pendingItem());

    if (how == 0) {
        // The commands point to the scene and its items, so they go first. The scene then leaves
        // the session's list before it is deleted, so the list does not keep a pointer to a dead
        // scene.
        w->editor().undoStack()->clear();
        w->session().scenes().removeOne(scene);
        delete scene;
        QVERIFY(!w->session().scenes().contains(scene));
        return; // the view and the window go in cleanup
    }
    if (how == 1)
        w->session().markSaved();
    else
        w->session().setModified();
    // Answers the question without a dialog, which would block the test, and notes each one so
    // they can be counted. No lets the project close without saving.
    Prompter::setBoxHandler([this](const PromptRequest& r) {
        m_editor->boxes.append(r.title + "|" + r.text);
        return QMessageBox::No;
    });
    w->closeProject();
    QVERIFY(w->session().scenes().isEmpty());
    QCOMPARE(w->editor().undoStack()->count(), 0);
    QCOMPARE(w->editor().pendingItem(), nullptr);
    // The question comes for the modified project, once, and not for the saved one.
    QCOMPARE(m_editor->boxes.size(), how == 2 ? 1 : 0);
}

// Supplies main() with an application object and runs the class. The include below brings in the
// meta-object code, needed here because the Q_OBJECT class is defined in a source file and not in
// a header.
QTEST_MAIN(TestEditCommands)
#include "tst_editcommands.moc"
