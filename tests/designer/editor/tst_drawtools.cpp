// The drawing tools: each draws its shape from presses, drags and releases
// on an offscreen scene, registers it for undo and returns to selection.
#include "app/mainwindow.h"
#include "editor/itemcustody.h"
#include "editor/zuddrawlinecircletool.h"
#include "editor/zuddrawpolygontool.h"
#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"
#include "items/qarcbasicitem.h"
#include "items/qelipsebasicitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/qroundedrectbasic.h"
#include "items/zuddrawmarkers.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

namespace {

// Values used for ZudDrawTool::s_drawMode and findTool. The enum is unscoped, so a kind converts
// to int where it is assigned or looped over. Data rows still write int(Rect), because QtTest
// checks the streamed type against the int column and an enum value would not match it. The
// numbers jump from 7 to 16; registry() expects no tool at 8, 9 or 18.
enum Kind {
    Ellipse = 1,
    Rect = 2,
    Line = 3,
    Polygon = 4,
    FoldLine = 5,
    FreeLine = 6,
    Curve = 7,
    RoundedRect = 16,
    Arc = 17
};

// Feeds a scene's events to the current tool the way the scene's own
// handlers do: the press and release points are recorded first.
struct Mouse
{
    // Not owned. It must point to a live scene before the first call, since press, move and
    // release read or write its fields directly.
    ZudDrawScene* scene;

    // Looked up again for every event, because a handler may end its shape and set s_drawMode back
    // to 0. The next event then goes to the tool of mode 0, as it would after a real click. A mode
    // without a tool gives null, and the callers then drop the event.
    static ZudDrawTool* tool() { return ZudDrawTool::findTool(ZudDrawTool::s_drawMode); }

    // The caller owns the returned event; the methods below hold it in a unique_ptr. `button` is
    // the one that caused the event and `buttons` those held down afterwards, so a release passes
    // NoButton for the second and a move passes NoButton for the first. Only the scene position is
    // filled in; the item and screen positions stay at their defaults.
    static QGraphicsSceneMouseEvent* event(
        QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        auto* e = new QGraphicsSceneMouseEvent(type);
        e->setScenePos(pos);
        e->setButton(button);
        e->setButtons(buttons);
        // Starts unaccepted, so an accepted flag after the call can only come from the handler.
        e->ignore();
        return e;
    }

    void press(QPointF pos, Qt::MouseButton button = Qt::LeftButton)
    {
        std::unique_ptr<QGraphicsSceneMouseEvent> e(
            event(QEvent::GraphicsSceneMousePress, pos, button, button));
        // The drag origin is recorded for any button, but the pressed flag and press position for
        // the left one only. After a right or middle press, m_pressPos therefore still holds the
        // last left press, which otherReleasesCreateNothing relies on.
        scene->m_dragOrigin = pos;
        if (button == Qt::LeftButton) {
            scene->m_mousePressed = true;
            scene->m_pressPos = pos;
        }
        // Runs after the fields are set, so a handler that reads the scene finds this press and
        // not the one before.
        if (ZudDrawTool* t = tool())
            t->mousePressEvent(scene, e.get());
    }
    void move(QPointF pos)
    {
        // The held button is taken from the scene's flag, so the same call is a drag between press
        // and release and a hover otherwise. Point tools are driven by both forms.
        std::unique_ptr<QGraphicsSceneMouseEvent> e(event(QEvent::GraphicsSceneMouseMove, pos,
            Qt::NoButton, scene->m_mousePressed ? Qt::LeftButton : Qt::NoButton));
        if (ZudDrawTool* t = tool())
            t->mouseMoveEvent(scene, e.get());
    }
    void release(QPointF pos, Qt::MouseButton button = Qt::LeftButton)
    {
        std::unique_ptr<QGraphicsSceneMouseEvent> e(
            event(QEvent::GraphicsSceneMouseRelease, pos, button, Qt::NoButton));
        // The release position is overwritten by any button, while only a left release clears the
        // pressed flag. A right release in the middle of a left drag thus leaves the drag running.
        scene->m_releasePos = pos;
        if (button == Qt::LeftButton)
            scene->m_mousePressed = false;
        if (ZudDrawTool* t = tool())
            t->mouseReleaseEvent(scene, e.get());
    }
    // Press and release at one point with no move between. If the press already ends the shape,
    // the release reaches the tool of mode 0.
    void click(QPointF pos, Qt::MouseButton button = Qt::LeftButton)
    {
        press(pos, button);
        release(pos, button);
    }
    void doubleClick(QPointF pos)
    {
        // Sends the double-click event alone, without the press and release that come before it in
        // real use, and leaves the scene's recorded positions untouched. What a tool does with it
        // can then be seen in isolation.
        std::unique_ptr<QGraphicsSceneMouseEvent> e(
            event(QEvent::GraphicsSceneMouseDoubleClick, pos, Qt::LeftButton, Qt::LeftButton));
        if (ZudDrawTool* t = tool())
            t->mouseDoubleClickEvent(scene, e.get());
    }
    // Calls cancel on the current tool directly. The static entry point,
    // ZudDrawTool::cancelDrawing, is tested separately further down.
    void escape()
    {
        if (ZudDrawTool* t = tool())
            t->cancel(scene);
    }
};

// Looks at top-level items only and filters by type, so handles and other helpers do not count as
// drawn shapes. Tests that expect one shape use value(0), which gives null on an empty list and
// lets QVERIFY report it.
QList<QGraphicsItem*> shapes(ZudDrawScene* scene)
{
    QList<QGraphicsItem*> result;
    for (QGraphicsItem* item : scene->topLevelItems()) {
        if (ZudDrawScene::isDrawableType(item->type()))
            result.append(item);
    }
    return result;
}

// Walks items(), which includes children, so a handle is counted whether it sits in the scene
// directly or below a shape. The comparison adds 0 or 1 for each item.
int handleCount(ZudDrawScene* scene)
{
    int n = 0;
    for (QGraphicsItem* item : scene->items())
        n += item->type() == ZudDrawTackerRect::Type;
    return n;
}

// The red dotted rectangles that the press-drag tools show.
int rubberBands(ZudDrawScene* scene)
{
    // Found by their look and not through the tool's m_rubberBand, so a band left behind in the
    // scene after the tool dropped its pointer is still counted.
    int n = 0;
    for (QGraphicsItem* item : scene->items()) {
        auto* rect = dynamic_cast<QRectItem*>(item);
        if (rect && rect->lineType() == 3 && rect->pattern() == 0
            && rect->lineColor() == QColor(255, 0, 0))
            ++n;
    }
    return n;
}

// Returns the first subpath in scene coordinates, or an empty polygon if the item is no path item
// or its path has no polygons. Curved segments come out flattened into many points, so exact
// comparison suits straight lines only; curveSegments compares whole paths instead.
QPolygonF linePoints(QGraphicsItem* item)
{
    auto* path = dynamic_cast<QGraphicsPathItem*>(item);
    if (!path)
        return {};
    const QList<QPolygonF> parts = path->path().toSubpathPolygons();
    QPolygonF points = parts.isEmpty() ? QPolygonF() : parts.first();
    // Changes a copy of the points; the item's own path stays as it is.
    for (QPointF& p : points)
        p = item->mapToScene(p);
    return points;
}

// The defining rectangle of a box shape in scene coordinates.
QRectF shapeFrame(QGraphicsItem* item)
{
    // Three of the types keep a local rectangle that is mapped to the scene. The rounded rectangle
    // is read from its position and size instead, which equals the scene frame only for an
    // untransformed top-level item. Any other type yields a null rectangle.
    if (auto* r = dynamic_cast<QRectItem*>(item))
        return r->mapRectToScene(r->rect());
    if (auto* e = dynamic_cast<QElipseItem*>(item))
        return e->mapRectToScene(e->rect());
    if (auto* a = dynamic_cast<QArcItem*>(item))
        return a->mapRectToScene(a->rect());
    if (auto* rr = dynamic_cast<QRoundedRect*>(item))
        return QRectF(rr->pos(), QSizeF(rr->width(), rr->height()));
    return {};
}

} // namespace

// Each test, and each data row, gets a fresh scene from init(), while the main window, its undo
// stack and the tool objects live on through the whole run. Drawing mode and drawing flag are
// static in ZudDrawTool, so init() and cleanup() have to bring them back to rest, or one test
// would start in the middle of another's shape.
class TestDrawTools : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void registry_data();
    void registry();

    void pressDragShapes_data();
    void pressDragShapes();
    void pressDragStyle_data();
    void pressDragStyle();
    void rubberBandFollowsTheDrag();
    void cancelDuringDrag_data();
    void cancelDuringDrag();
    void otherReleasesCreateNothing_data();
    void otherReleasesCreateNothing();
    void doubleClickAddsNothing_data();
    void doubleClickAddsNothing();
    void undoAndRedoTheShape();
    void idsFollowTheProject();

    void pointShapes_data();
    void pointShapes();
    void samePointTwiceAddsNothing_data();
    void samePointTwiceAddsNothing();
    void nextShapeStartsAnywhere_data();
    void nextShapeStartsAnywhere();
    void rightClickOnLastClick_data();
    void rightClickOnLastClick();
    void escapeKeepsTheRubberPoint_data();
    void escapeKeepsTheRubberPoint();
    void rightClickBeforeAnyPoint_data();
    void rightClickBeforeAnyPoint();

    void freeLineSamplesEveryFourthMove();
    void freeLineIgnoresOtherReleases();

    void curveSegments_data();
    void curveSegments();
    void curveRubberLineFollowsTheMouse();
    void curveSinglePress();
    void curveEscape();

    void cancelDrawingKeepsTheShape_data();
    void cancelDrawingKeepsTheShape();
    void cancelDrawingAfterTheSceneWent_data();
    void cancelDrawingAfterTheSceneWent();
    void cancelDrawingLeavesPlacementWaiting();
    void workOnAnotherSceneIsEnded();
    void undoWhileDrawingForgetsTheShape();

private:
    // Counts the commands on the stack including undone ones, so undo alone does not lower it. A
    // result of 0 means that there is nothing to redo either.
    int commands() const { return m_window->editor().undoStack()->count(); }

    // Has to outlive the window, whose home directory it is.
    QTemporaryDir* m_home = nullptr;
    MainWindow* m_window = nullptr;
    // Replaced for each test by init() and deleted by cleanup(); m_mouse.scene points to the same
    // object.
    ZudDrawScene* m_scene = nullptr;
    Mouse m_mouse { nullptr };
};

void TestDrawTools::initTestCase()
{
    m_home = new QTemporaryDir;
    // Set before the window is built, so that whatever reads the variable during construction
    // already sees the temporary directory.
    qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
    m_window = new MainWindow;
}

void TestDrawTools::cleanupTestCase()
{
    // Window first: deleting the QTemporaryDir removes the directory from disk.
    delete m_window;
    delete m_home;
}

void TestDrawTools::init()
{
    // Starts the command count at 0, which the checks on commands() take for granted.
    m_window->editor().undoStack()->clear();
    m_scene = new ZudDrawScene;
    m_scene->setSceneRect(QRectF(0, 0, 800, 600));
    // The session has to know the scene, since new item ids are numbered across its scenes (see
    // idsFollowTheProject).
    m_window->session().scenes().append(m_scene);
    m_mouse.scene = m_scene;
    ZudDrawTool::s_drawMode = 0;
    ZudDrawTool::s_drawing = 0;
}

void TestDrawTools::cleanup()
{
    // The order matters. Work in progress ends while its items still exist, then the commands let
    // go of their shapes, then the session forgets the scene, and only then is it deleted.
    // Deleting earlier would leave the tool, the commands or the session's list with dangling
    // pointers.
    ZudDrawTool::cancelDrawing();
    m_window->editor().undoStack()->clear();
    m_window->session().scenes().removeAll(m_scene);
    delete m_scene;
    m_scene = nullptr;
}

void TestDrawTools::registry_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("exists");
    // Mode 0, selection, has a tool of its own too, so a lookup after a finished shape does not
    // give null.
    for (int kind : { 0, 1, 2, 3, 4, 5, 6, 7, 16, 17 })
        QTest::addRow("kind %d", kind) << kind << true;
    // Includes the values just outside the two runs: -1 below the first, 8 above it and 18 after
    // the arc.
    for (int kind : { 32, 8, 9, -1, 18 })
        QTest::addRow("no tool %d", kind) << kind << false;
}

void TestDrawTools::registry()
{
    QFETCH(int, kind);
    QFETCH(bool, exists);
    ZudDrawTool* tool = ZudDrawTool::findTool(kind);
    QCOMPARE(tool != nullptr, exists);
    // Catches a registry that hands out a tool under the wrong number, which the null check alone
    // would let through.
    if (tool)
        QCOMPARE(tool->m_kind, kind);
}

void TestDrawTools::pressDragShapes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<QPointF>>("drag"); // press, moves..., release
    QTest::addColumn<QRectF>("frame"); // box shapes; lines: from topLeft to bottomRight
    QTest::addColumn<int>("handles");

    using P = QList<QPointF>;
    // A click without a drag gives a box of 100 by 100 with its top left corner at the press.
    QTest::newRow("rect click") << int(Rect) << P { { 10, 20 }, { 10, 20 } }
                                << QRectF(10, 20, 100, 100) << 8;
    // A short rectangle drag is enlarged, not replaced: from (50, 50) to (42, 46) is 8 by 4, and
    // 100 is added to each side, giving 108 by 104 at (42, 46). The ellipse row "6 by 6" differs,
    // as it expects plain 100 by 100.
    QTest::newRow("rect small drag up left")
        << int(Rect) << P { { 50, 50 }, { 45, 48 }, { 42, 46 } } << QRectF(42, 46, 108, 104) << 8;
    // Eleven units in one direction are enough to keep the drag as drawn, even with a height of 0.
    QTest::newRow("rect drag 11 flat")
        << int(Rect) << P { { 50, 50 }, { 61, 50 } } << QRectF(50, 50, 11, 0) << 8;
    QTest::newRow("rect drag backwards")
        << int(Rect) << P { { 110, 60 }, { 10, 10 } } << QRectF(10, 10, 100, 50) << 8;
    // One long side suffices for the ellipse as well: 50 by 5 stays 50 by 5.
    QTest::newRow("ellipse 50 by 5")
        << int(Ellipse) << P { { 0, 0 }, { 50, 5 } } << QRectF(0, 0, 50, 5) << 8;
    QTest::newRow("ellipse 6 by 6")
        << int(Ellipse) << P { { 20, 20 }, { 14, 14 } } << QRectF(14, 14, 100, 100) << 8;
    QTest::newRow("ellipse flat") << int(Ellipse) << P { { 20, 20 }, { 80, 20 } }
                                  << QRectF(20, 20, 60, 0) << 8;
    QTest::newRow("rounded drag") << int(RoundedRect) << P { { 70, 40 }, { 10, 10 } }
                                  << QRectF(10, 10, 60, 30) << 8;
    QTest::newRow("rounded click")
        << int(RoundedRect) << P { { 5, 5 }, { 5, 5 } } << QRectF(5, 5, 100, 100) << 8;
    // An arc's frame is a square of the longer side, placed at the press: 200 by 50 becomes 200 by
    // 200, and an upright drag of 0 by 30 becomes 30 by 30. It has 10 handles where the other
    // boxes have 8.
    QTest::newRow("arc wide") << int(Arc) << P { { 0, 0 }, { 200, 50 } } << QRectF(0, 0, 200, 200)
                              << 10;
    QTest::newRow("arc tall") << int(Arc) << P { { 10, 10 }, { 60, 210 } }
                              << QRectF(10, 10, 200, 200) << 10;
    QTest::newRow("arc flat") << int(Arc) << P { { 10, 10 }, { 60, 10 } } << QRectF(10, 10, 50, 50)
                              << 10;
    QTest::newRow("arc upright line")
        << int(Arc) << P { { 10, 10 }, { 10, 40 } } << QRectF(10, 10, 30, 30) << 10;
    // Three units count as a click, so the default size of 100 by 100 applies in place of a 3 by 3
    // square.
    QTest::newRow("arc click") << int(Arc) << P { { 30, 30 }, { 33, 30 } }
                               << QRectF(30, 30, 100, 100) << 10;
    QTest::newRow("line click") << int(Line) << P { { 10, 10 }, { 10, 10 } }
                                << QRectF(QPointF(10, 10), QPointF(110, 110)) << 2;
    // Unlike the boxes, a line has no enlarged short drag: a length of 1 is kept.
    QTest::newRow("line one unit") << int(Line) << P { { 10, 10 }, { 11, 10 } }
                                   << QRectF(QPointF(10, 10), QPointF(11, 10)) << 2;
    // The rectangle has negative width and height on purpose and must not be normalized: topLeft
    // is the press and bottomRight the release, so the direction of the line is checked too.
    QTest::newRow("line backwards") << int(Line) << P { { 300, 200 }, { 250, 100 }, { 100, 50 } }
                                    << QRectF(QPointF(300, 200), QPointF(100, 50)) << 2;
}

void TestDrawTools::pressDragShapes()
{
    QFETCH(int, kind);
    QFETCH(QList<QPointF>, drag);
    QFETCH(QRectF, frame);
    QFETCH(int, handles);

    ZudDrawTool::s_drawMode = kind;
    m_mouse.press(drag.first());
    // Sends only the middle entries. A row with two points has no move at all, so its shape must
    // come from press and release without a rubber band ever having been shown.
    for (int i = 1; i < drag.size() - 1; ++i)
        m_mouse.move(drag.at(i));
    m_mouse.release(drag.last());

    const QList<QGraphicsItem*> drawn = shapes(m_scene);
    QCOMPARE(drawn.size(), 1);
    QGraphicsItem* shape = drawn.first();
    if (kind == Line) {
        QCOMPARE(linePoints(shape), QPolygonF({ frame.topLeft(), frame.bottomRight() }));
    } else {
        const QRectF got = shapeFrame(shape);
        QCOMPARE(got.topLeft(), frame.topLeft());
        QCOMPARE(got.width(), frame.width());
        QCOMPARE(got.height(), frame.height());
    }
    QVERIFY(shape->isSelected());
    QVERIFY(shape->flags() & QGraphicsItem::ItemIsMovable);
    // Checked twice: the handles present in the scene and the list kept by the shape have to
    // agree.
    QCOMPARE(handleCount(m_scene), handles);
    QCOMPARE(ZudDrawScene::drawBase(shape)->m_handles.size(), handles);
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    QCOMPARE(rubberBands(m_scene), 0);
    // Asks for the tool by kind, since the current mode is already 0. Tool objects are reused, so
    // a leftover pointer would reach the next drag.
    QCOMPARE(ZudDrawTool::findTool(kind)->m_rubberBand, nullptr);
    QCOMPARE(commands(), 1);
}

void TestDrawTools::pressDragStyle_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("rect") << int(Rect);
    QTest::newRow("ellipse") << int(Ellipse);
    QTest::newRow("rounded") << int(RoundedRect);
    QTest::newRow("arc") << int(Arc);
    QTest::newRow("line") << int(Line);
}

// Compares with a freshly built item of the same class instead of fixed values, so a changed class
// default does not break the test, while a style set by the tool does. The drag of 50 by 60 is
// long enough to keep its own size.
void TestDrawTools::pressDragStyle()
{
    QFETCH(int, kind);
    ZudDrawTool::s_drawMode = kind;
    m_mouse.press({ 10, 10 });
    m_mouse.release({ 60, 70 });
    QGraphicsItem* shape = shapes(m_scene).value(0);
    QVERIFY(shape);

    // The class's own defaults, except where the tool sets a style.
    switch (kind) {
    case Rect: {
        auto* r = dynamic_cast<QRectBasicItem*>(shape);
        QRectBasicItem fresh;
        QVERIFY(r);
        QCOMPARE(r->pattern(), fresh.pattern());
        QCOMPARE(r->lineType(), fresh.lineType());
        QCOMPARE(r->backColor(), fresh.backColor());
        QCOMPARE(r->lineColor(), fresh.lineColor());
        break;
    }
    case Ellipse: {
        auto* e = dynamic_cast<QElipseBasicItem*>(shape);
        QElipseBasicItem fresh;
        QVERIFY(e);
        QCOMPARE(e->pattern(), fresh.pattern());
        QCOMPARE(e->lineType(), fresh.lineType());
        QCOMPARE(e->backColor(), fresh.backColor());
        break;
    }
    case RoundedRect: {
        auto* r = dynamic_cast<QRoundedRectBasic*>(shape);
        // The tool's own style here is the white background; pattern and line type stay at the
        // class defaults.
        QRoundedRectBasic fresh;
        QVERIFY(r);
        QCOMPARE(r->backColor(), QColor(255, 255, 255));
        QCOMPARE(r->pattern(), fresh.pattern());
        QCOMPARE(r->lineType(), fresh.lineType());
        QCOMPARE(r->xRadius(), 10.0);
        break;
    }
    case Arc: {
        // Compared with fixed values throughout: a white quarter arc that starts at 45 degrees and
        // spans 90, with line type 0.
        auto* a = dynamic_cast<QArcBasicItem*>(shape);
        QVERIFY(a);
        QCOMPARE(a->backColor(), QColor(255, 255, 255));
        QCOMPARE(a->lineType(), 0);
        QCOMPARE(a->startAngle(), 45.0);
        QCOMPARE(a->spanAngle(), 90.0);
        break;
    }
    case Line: {
        auto* l = dynamic_cast<QLineBasicItem*>(shape);
        QLineBasicItem fresh;
        QVERIFY(l);
        QCOMPARE(l->pen(), fresh.pen());
        break;
    }
    }
}

void TestDrawTools::rubberBandFollowsTheDrag()
{
    ZudDrawTool::s_drawMode = Rect;
    m_mouse.press({ 100, 100 });
    // The press alone shows nothing; the band appears with the first move.
    QCOMPARE(rubberBands(m_scene), 0);
    // The second point lies up and left of the press at (100, 100), so the band flips over its
    // origin: the expected frame there is (80, 90) with 20 by 10. The count of 1 after each move
    // shows that bands do not pile up.
    for (const QPointF p : { QPointF(120, 130), QPointF(80, 90), QPointF(150, 160) }) {
        m_mouse.move(p);
        QCOMPARE(rubberBands(m_scene), 1);
        auto* band = dynamic_cast<QRectItem*>(ZudDrawTool::findTool(Rect)->m_rubberBand);
        QVERIFY(band);
        QCOMPARE(band->mapRectToScene(band->rect()), QRectF(QPointF(100, 100), p).normalized());
        // A selectable band could be picked up by the selection along with real shapes.
        QVERIFY(!(band->flags() & QGraphicsItem::ItemIsSelectable));
        // Above every item.
        QCOMPARE(m_scene->topLevelItems().first(), band);
    }
    m_mouse.release({ 150, 160 });
    QCOMPARE(rubberBands(m_scene), 0);
    QCOMPARE(shapes(m_scene).size(), 1);
    QCOMPARE(commands(), 1);
}

void TestDrawTools::cancelDuringDrag_data()
{
    QTest::addColumn<int>("kind");
    for (int kind : { Ellipse, Rect, Line, RoundedRect, Arc })
        QTest::addRow("kind %d", kind) << kind;
}

// Nothing is registered for undo before the release, so cancelling leaves neither a shape nor a
// command, and the tool drops its band pointer along with the band.
void TestDrawTools::cancelDuringDrag()
{
    QFETCH(int, kind);
    ZudDrawTool::s_drawMode = kind;
    m_mouse.press({ 10, 10 });
    m_mouse.move({ 50, 50 });
    m_mouse.escape();
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    QCOMPARE(rubberBands(m_scene), 0);
    QCOMPARE(ZudDrawTool::findTool(kind)->m_rubberBand, nullptr);
    QVERIFY(shapes(m_scene).isEmpty());
    QCOMPARE(commands(), 0);
}

void TestDrawTools::otherReleasesCreateNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("button");
    for (int kind : { Ellipse, Rect, Line, RoundedRect, Arc }) {
        QTest::addRow("kind %d right", kind) << kind << int(Qt::RightButton);
        QTest::addRow("kind %d middle", kind) << kind << int(Qt::MiddleButton);
    }
}

void TestDrawTools::otherReleasesCreateNothing()
{
    QFETCH(int, kind);
    QFETCH(int, button);
    ZudDrawTool::s_drawMode = kind;
    // A stale left press from before, then another button's release outside
    // the canvas, which the scene passes on.
    m_scene->m_pressPos = QPointF(5, 5);
    m_mouse.press({ 500, 500 }, Qt::MouseButton(button));
    m_mouse.release({ 900, 900 }, Qt::MouseButton(button));
    QVERIFY(shapes(m_scene).isEmpty());
    QCOMPARE(commands(), 0);
    // The tool stays chosen; a stray button does not end the command.
    QCOMPARE(ZudDrawTool::s_drawMode, kind);

    // The same drag with a right release in between still draws once.
    m_mouse.press({ 10, 10 });
    m_mouse.move({ 40, 40 });
    // The band still being there shows that the drag goes on; the left release at (60, 60) then
    // finishes it.
    m_mouse.release({ 40, 40 }, Qt::RightButton);
    QCOMPARE(rubberBands(m_scene), 1);
    m_mouse.release({ 60, 60 });
    QCOMPARE(shapes(m_scene).size(), 1);
    QCOMPARE(rubberBands(m_scene), 0);
}

void TestDrawTools::doubleClickAddsNothing_data()
{
    QTest::addColumn<int>("kind");
    for (int kind : { Ellipse, Rect, Line, Polygon, FoldLine, FreeLine, Curve, RoundedRect, Arc })
        QTest::addRow("kind %d", kind) << kind;
}

void TestDrawTools::doubleClickAddsNothing()
{
    QFETCH(int, kind);
    ZudDrawTool::s_drawMode = kind;
    m_mouse.doubleClick({ 30, 30 });
    // Checks all items, not just shapes, so a stray handle or band fails the test too.
    QVERIFY(m_scene->items().isEmpty());
    QCOMPARE(ZudDrawTool::s_drawMode, kind);
    QCOMPARE(commands(), 0);
}

void TestDrawTools::undoAndRedoTheShape()
{
    ZudDrawTool::s_drawMode = Rect;
    m_mouse.press({ 10, 10 });
    m_mouse.release({ 90, 60 });
    QGraphicsItem* shape = shapes(m_scene).value(0);
    QVERIFY(shape);
    QCOMPARE(commands(), 1);

    // The pointer stays usable after undo, because the command keeps the removed shape alive. Its
    // handles leave the scene with it.
    m_window->editor().undoStack()->undo();
    QCOMPARE(shape->scene(), nullptr);
    QVERIFY(shapes(m_scene).isEmpty());
    QCOMPARE(handleCount(m_scene), 0);

    m_window->editor().undoStack()->redo();
    // Redo brings back the same object, selected again, and not a copy. Its frame is 80 by 50,
    // from (10, 10) to (90, 60).
    QCOMPARE(shape->scene(), m_scene);
    QVERIFY(shape->isSelected());
    QCOMPARE(shapeFrame(shape), QRectF(10, 10, 80, 50));
}

void TestDrawTools::idsFollowTheProject()
{
    // The highest id, 41, lives in another scene of the session, so numbering by the drawn scene
    // alone would start too low. The next two shapes get 42 and 43.
    auto* other = new ZudDrawScene;
    auto* old = new QRectBasicItem(QRectF(0, 0, 10, 10));
    old->m_itemId = 41;
    other->addSceneItem(old);
    m_window->session().scenes().append(other);

    // One press-drag tool and one point tool, to show that both draw from the same numbering.
    ZudDrawTool::s_drawMode = Ellipse;
    m_mouse.click({ 10, 10 });
    ZudDrawTool::s_drawMode = Polygon;
    m_mouse.click({ 300, 300 });
    m_mouse.move({ 350, 300 });
    m_mouse.press({ 350, 350 }, Qt::RightButton);

    QList<int> ids;
    for (QGraphicsItem* item : shapes(m_scene))
        ids.append(ZudDrawScene::drawBase(item)->m_itemId);
    // The list from shapes() follows the scene's item order, not the order of drawing, so the ids
    // are sorted before the comparison.
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, QList<int>({ 42, 43 }));
    QCOMPARE(commands(), 2);

    // Taken off the session's list before deletion, as in cleanup().
    m_window->session().scenes().removeAll(other);
    delete other;
}

// ---- polygon and fold line ------------------------------------------------

void TestDrawTools::pointShapes_data()
{
    // These rows are shared: samePointTwiceAddsNothing, rightClickOnLastClick and
    // escapeKeepsTheRubberPoint call this function for their own data.
    QTest::addColumn<int>("kind");
    QTest::newRow("polygon") << int(Polygon);
    QTest::newRow("fold line") << int(FoldLine);
}

namespace {
// Lets one test body serve both kinds: a polygon item gives its corners, without repeating the
// first one at the end, and a fold line goes through its path.
QPolygonF shapePoints(QGraphicsItem* item)
{
    if (auto* polygon = dynamic_cast<QGraphicsPolygonItem*>(item))
        return item->mapToScene(polygon->polygon());
    return linePoints(item);
}
}

void TestDrawTools::pointShapes()
{
    QFETCH(int, kind);
    const QPointF a(10, 10), b(100, 20), c(60, 90);
    ZudDrawTool::s_drawMode = kind;
    // The first click already creates the shape and pushes its command. Later clicks extend that
    // same shape, so the count is still 1 at the end and one undo removes the whole of it.
    m_mouse.click(a);
    QCOMPARE(ZudDrawTool::s_drawing, 1);
    QCOMPARE(commands(), 1);
    // Moves carry a loose last point along. Two moves followed by the click at b still leave a
    // single corner at b, and the move to c starts the next loose one.
    m_mouse.move((a + b) / 2);
    m_mouse.move(b);
    m_mouse.click(b);
    m_mouse.move(c);
    // Another command chosen meanwhile keeps the tool (the main window
    // checks s_drawing); the release does nothing.
    QCOMPARE(ZudDrawTool::s_drawMode, kind);
    // The right press ends the shape and keeps the loose point, so two clicks and one move give
    // the three corners a, b and c.
    m_mouse.press(c, Qt::RightButton);
    m_mouse.release(c, Qt::RightButton);

    const QList<QGraphicsItem*> drawn = shapes(m_scene);
    QCOMPARE(drawn.size(), 1);
    QGraphicsItem* shape = drawn.first();
    QCOMPARE(shape->type(),
        kind == Polygon ? int(QPolygonBasicItem::Type) : int(QFoldLineBasicItem::Type));
    QCOMPARE(shapePoints(shape), QPolygonF({ a, b, c }));
    if (kind == FoldLine) {
        // Open: no edge from c back to a.
        const QPainterPath path = static_cast<QGraphicsPathItem*>(shape)->path();
        // One move-to and two line-to elements; a closing edge would add a fourth.
        QCOMPARE(path.elementCount(), 3);
        QVERIFY(!path.toSubpathPolygons().first().isClosed());
    }
    QCOMPARE(handleCount(m_scene), 3);
    QCOMPARE(ZudDrawScene::drawBase(shape)->m_handles.size(), 3);
    QVERIFY(shape->isSelected());
    QCOMPARE(commands(), 1);
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    QCOMPARE(ZudDrawTool::s_drawing, 0);
}

void TestDrawTools::samePointTwiceAddsNothing_data()
{
    pointShapes_data();
}

void TestDrawTools::samePointTwiceAddsNothing()
{
    QFETCH(int, kind);
    ZudDrawTool::s_drawMode = kind;
    m_mouse.click({ 10, 10 });
    m_mouse.move({ 50, 50 });
    m_mouse.click({ 50, 50 });
    // The repeated click falls on the corner just set and is dropped, so the handles stay at two.
    // Otherwise the shape would hold two corners on top of each other.
    m_mouse.click({ 50, 50 });
    QCOMPARE(handleCount(m_scene), 2);
    m_mouse.move({ 80, 10 });
    m_mouse.press({ 80, 10 }, Qt::RightButton);
    QCOMPARE(
        shapePoints(shapes(m_scene).value(0)), QPolygonF({ { 10, 10 }, { 50, 50 }, { 80, 10 } }));
    QCOMPARE(handleCount(m_scene), 3);
}

void TestDrawTools::nextShapeStartsAnywhere_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPointF>("last");
    QTest::newRow("polygon, on the last click") << int(Polygon) << QPointF(70, 30);
    QTest::newRow("fold line, on the last click") << int(FoldLine) << QPointF(70, 30);
    QTest::newRow("polygon, at the origin") << int(Polygon) << QPointF(0, 0);
    QTest::newRow("fold line, at the origin") << int(FoldLine) << QPointF(0, 0);
}

// The tool compares a click with the previous one to drop repeats, so that memory has to be
// cleared when a shape ends. The rows at the origin cover a reset that merely stores (0, 0): a
// first click there must still start a shape.
void TestDrawTools::nextShapeStartsAnywhere()
{
    QFETCH(int, kind);
    QFETCH(QPointF, last);
    ZudDrawTool::s_drawMode = kind;
    m_mouse.click({ 20, 20 });
    m_mouse.move(last);
    m_mouse.press(last, Qt::RightButton);
    QCOMPARE(shapes(m_scene).size(), 1);

    // A new command, its first click exactly where the last one was.
    ZudDrawTool::s_drawMode = kind;
    m_mouse.click(last);
    // This shape is left unfinished; cleanup() ends it through cancelDrawing.
    QCOMPARE(shapes(m_scene).size(), 2);
    QCOMPARE(ZudDrawTool::s_drawing, 1);
    QCOMPARE(commands(), 2);
}

void TestDrawTools::rightClickOnLastClick_data()
{
    pointShapes_data();
}

void TestDrawTools::rightClickOnLastClick()
{
    QFETCH(int, kind);
    ZudDrawTool::s_drawMode = kind;
    m_mouse.click({ 10, 10 });
    m_mouse.move({ 60, 10 });
    m_mouse.click({ 60, 10 });
    // With no move since the last click there is no loose point to keep, so the shape ends with
    // its two clicked corners and no double at (60, 10).
    m_mouse.press({ 60, 10 }, Qt::RightButton);
    QCOMPARE(handleCount(m_scene), 2);
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    QCOMPARE(ZudDrawTool::s_drawing, 0);
    QVERIFY(shapes(m_scene).value(0)->isSelected());
}

void TestDrawTools::escapeKeepsTheRubberPoint_data()
{
    pointShapes_data();
}

// Escape does not discard a point shape. It ends it just as the right click does, with the loose
// point c as its last corner and still one command.
void TestDrawTools::escapeKeepsTheRubberPoint()
{
    QFETCH(int, kind);
    const QPointF a(10, 10), b(100, 20), c(60, 90);
    ZudDrawTool::s_drawMode = kind;
    m_mouse.click(a);
    m_mouse.move(b);
    m_mouse.click(b);
    m_mouse.move(c);
    m_mouse.escape();
    QCOMPARE(shapePoints(shapes(m_scene).value(0)), QPolygonF({ a, b, c }));
    QCOMPARE(handleCount(m_scene), 3);
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    QCOMPARE(ZudDrawTool::s_drawing, 0);
    QCOMPARE(commands(), 1);
}

void TestDrawTools::rightClickBeforeAnyPoint_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("polygon") << int(Polygon);
    QTest::newRow("fold line") << int(FoldLine);
    QTest::newRow("free line") << int(FreeLine);
    QTest::newRow("curve") << int(Curve);
}

// With no shape started, the right press merely leaves the tool: the mode returns to 0, and
// neither an item nor a command appears.
void TestDrawTools::rightClickBeforeAnyPoint()
{
    QFETCH(int, kind);
    ZudDrawTool::s_drawMode = kind;
    m_mouse.press({ 40, 40 }, Qt::RightButton);
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    QCOMPARE(ZudDrawTool::s_drawing, 0);
    QVERIFY(m_scene->items().isEmpty());
    QCOMPARE(commands(), 0);
}

// ---- free line ---------------------------------------------------------------

void TestDrawTools::freeLineSamplesEveryFourthMove()
{
    ZudDrawTool::s_drawMode = FreeLine;
    m_mouse.press({ 0, 0 });
    // The free line is one held drag and does not raise s_drawing, unlike the click-by-click
    // tools, which set it to 1 with their first point.
    QCOMPARE(ZudDrawTool::s_drawing, 0);
    // Twelve moves record the 4th, 8th and 12th: (40, 20), (80, 40) and (120, 60), after the press
    // at (0, 0). The release on the last of them adds no further point, so there are four handles.
    for (int i = 1; i <= 12; ++i)
        m_mouse.move({ i * 10.0, i * 5.0 });
    m_mouse.release({ 120, 60 });

    QGraphicsItem* shape = shapes(m_scene).value(0);
    QVERIFY(shape);
    QCOMPARE(shape->type(), int(QFreeLineBasicItem::Type));
    QCOMPARE(linePoints(shape), QPolygonF({ { 0, 0 }, { 40, 20 }, { 80, 40 }, { 120, 60 } }));
    QCOMPARE(handleCount(m_scene), 4);
    QVERIFY(shape->isSelected());
    QCOMPARE(commands(), 1);
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
}

void TestDrawTools::freeLineIgnoresOtherReleases()
{
    ZudDrawTool::s_drawMode = FreeLine;
    m_mouse.press({ 0, 0 });
    for (int i = 1; i <= 4; ++i)
        m_mouse.move({ i * 10.0, 0 });
    // Sent between two samples. The count of moves goes on undisturbed: the 4th gives (40, 0) and
    // the 8th gives (80, 0).
    m_mouse.release({ 40, 0 }, Qt::RightButton);
    QCOMPARE(ZudDrawTool::s_drawMode, int(FreeLine));
    for (int i = 5; i <= 8; ++i)
        m_mouse.move({ i * 10.0, 0 });
    m_mouse.release({ 80, 0 });
    QCOMPARE(linePoints(shapes(m_scene).value(0)), QPolygonF({ { 0, 0 }, { 40, 0 }, { 80, 0 } }));
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
}

// ---- curve ---------------------------------------------------------------------

void TestDrawTools::curveSegments_data()
{
    QTest::addColumn<QPointF>("dragTo"); // from B, before the release at B's press
    QTest::addColumn<bool>("bent");
    QTest::newRow("click") << QPointF(0, 0) << false;
    // The rows fix the behaviour on both sides of the limit: a drag of 20 still counts as a click,
    // one of 30 bends the segment.
    QTest::newRow("drag 20, a wobble") << QPointF(20, 0) << false;
    QTest::newRow("drag 40") << QPointF(40, 0) << true;
    QTest::newRow("drag 30 down") << QPointF(0, 30) << true;
}

// A drag at the new point pulls the curve, and the control point is the drag mirrored at that
// point. With b at (200, 150) and a drag of (40, 0), it lies at (160, 150); a drag of (0, 30) puts
// it at (200, 120).
void TestDrawTools::curveSegments()
{
    QFETCH(QPointF, dragTo);
    QFETCH(bool, bent);
    const QPointF a(100, 100), b(200, 150);
    ZudDrawTool::s_drawMode = Curve;
    m_mouse.click(a);
    QCOMPARE(ZudDrawTool::s_drawing, 1);
    m_mouse.move(b);
    m_mouse.press(b);
    // The click row sends no move at all, so it tests a plain press and release.
    if (dragTo != QPointF(0, 0))
        m_mouse.move(b + dragTo);
    m_mouse.release(b + dragTo);

    auto* tool = static_cast<ZudDrawLineCircleTool*>(ZudDrawTool::findTool(Curve));
    const QPointF control = b - dragTo;
    QCOMPARE(tool->m_points, bent ? QPolygonF({ a, control, b }) : QPolygonF({ a, b }));
    // Read before the curve ends, because the tool clears m_item on finishing.
    QGraphicsItem* shape = tool->m_item;
    QVERIFY(shape);
    // While it is being drawn the curve cannot be selected; the flags come with the right press
    // below.
    QVERIFY(!(shape->flags() & QGraphicsItem::ItemIsSelectable));

    // Far away from b on purpose: the right press ends the curve without adding a segment to its
    // own position.
    m_mouse.press({ 400, 400 }, Qt::RightButton);
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    QCOMPARE(ZudDrawTool::s_drawing, 0);
    QCOMPARE(tool->m_item, nullptr);
    QCOMPARE(tool->m_rubberLine, nullptr);
    QVERIFY(shape->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(shape->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(shape->isSelected());
    QCOMPARE(shapes(m_scene), QList<QGraphicsItem*>({ shape }));
    // Two handles for straight and bent alike, although the bent curve has three points.
    QCOMPARE(handleCount(m_scene), 2);
    QCOMPARE(commands(), 1);

    // Put together as a separate segment added to a path that starts at a. Paths compare element
    // by element, so the same outline built from other elements would not be equal. In the bent
    // case the first control point coincides with the start.
    QPainterPath expected(a);
    QPainterPath segment(a);
    if (bent)
        segment.cubicTo(a, control, b);
    else
        segment.lineTo(b);
    expected.addPath(segment);
    QCOMPARE(static_cast<QGraphicsPathItem*>(shape)->path(), expected);
}

void TestDrawTools::curveRubberLineFollowsTheMouse()
{
    ZudDrawTool::s_drawMode = Curve;
    auto* tool = static_cast<ZudDrawLineCircleTool*>(ZudDrawTool::findTool(Curve));
    m_mouse.click({ 100, 100 });
    // The rubber line is in the scene right after the first click, before any move.
    QVERIFY(tool->m_rubberLine);
    QCOMPARE(tool->m_rubberLine->scene(), m_scene);
    const QPainterPath before = tool->m_rubberLine->path();
    m_mouse.move({ 110, 110 }); // Manhattan 20: no change
    QCOMPARE(tool->m_rubberLine->path(), before);
    // Far enough to count, 40 from the point: the rubber line is now one straight piece from the
    // clicked point to the mouse.
    m_mouse.move({ 140, 100 });
    QCOMPARE(tool->m_rubberLine->path().elementCount(), 2);
    QCOMPARE(QPointF(tool->m_rubberLine->path().elementAt(0)), QPointF(100, 100));
    QCOMPARE(QPointF(tool->m_rubberLine->path().elementAt(1)), QPointF(140, 100));
    // The rubber line is never registered.
    QCOMPARE(commands(), 1);
}

void TestDrawTools::curveSinglePress()
{
    ZudDrawTool::s_drawMode = Curve;
    m_mouse.click({ 50, 60 });
    m_mouse.press({ 50, 60 }, Qt::RightButton);
    // A curve of one point has no size: neither the screen nor the undo
    // history keeps it, and no handle is left behind.
    QVERIFY(shapes(m_scene).isEmpty());
    QCOMPARE(handleCount(m_scene), 0);
    // The first click had pushed a command, as curveRubberLineFollowsTheMouse shows. Here it has
    // to be gone entirely and not just undone, or a redo would bring back the empty curve.
    QCOMPARE(commands(), 0);
    QVERIFY(!m_window->editor().undoStack()->canRedo());
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    QCOMPARE(ZudDrawTool::s_drawing, 0);
}

void TestDrawTools::curveEscape()
{
    ZudDrawTool::s_drawMode = Curve;
    auto* tool = static_cast<ZudDrawLineCircleTool*>(ZudDrawTool::findTool(Curve));
    m_mouse.click({ 0, 0 });
    m_mouse.move({ 100, 0 });
    m_mouse.click({ 100, 0 });
    // Half a drag: the bend flag must not survive into the next curve.
    m_mouse.press({ 200, 0 });
    // Moves 60 from the press, well beyond the limit for bending, and is never released.
    m_mouse.move({ 260, 0 });
    // Kept here because cancel clears the tool's pointer; the checks below need the item itself.
    QGraphicsItem* shape = tool->m_item;
    m_mouse.escape();
    QCOMPARE(tool->m_rubberLine, nullptr);
    QCOMPARE(shapes(m_scene), QList<QGraphicsItem*>({ shape }));
    QVERIFY(shape->isSelected());
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    QCOMPARE(ZudDrawTool::s_drawing, 0);

    // The next curve's first click-joined segment stays straight.
    ZudDrawTool::s_drawMode = Curve;
    m_mouse.click({ 0, 300 });
    m_mouse.move({ 100, 300 });
    m_mouse.click({ 100, 300 });
    // Two points mean a straight segment. A bend flag left over from the cancelled drag would have
    // put a control point between them.
    QCOMPARE(tool->m_points, QPolygonF({ { 0, 300 }, { 100, 300 } }));
}

// ---- cancel entry point --------------------------------------------------------

void TestDrawTools::cancelDrawingKeepsTheShape_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("kept");
    // The press-drag tools make their shape on release, so a cancelled drag keeps nothing. The
    // point tools and the free line have theirs from the press on.
    QTest::newRow("rect drag") << int(Rect) << 0;
    QTest::newRow("polygon") << int(Polygon) << 1;
    QTest::newRow("fold line") << int(FoldLine) << 1;
    QTest::newRow("free line") << int(FreeLine) << 1;
    // Moves with the button held add no point to a curve: of its one point
    // nothing is kept. Escape keeps a curve of more (curveEscape).
    QTest::newRow("curve") << int(Curve) << 0;
}

void TestDrawTools::cancelDrawingKeepsTheShape()
{
    QFETCH(int, kind);
    QFETCH(int, kept);
    ZudDrawTool::s_drawMode = kind;
    m_mouse.press({ 10, 10 });
    // Four moves with the button still down, to x = 30, 50, 70 and 90. The fourth is the first one
    // a free line records, so it has two points to keep.
    for (int i = 1; i <= 4; ++i)
        m_mouse.move({ 10 + i * 20.0, 50 });
    ZudDrawTool::cancelDrawing();
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    QCOMPARE(ZudDrawTool::s_drawing, 0);
    QCOMPARE(shapes(m_scene).size(), kept);
    QCOMPARE(rubberBands(m_scene), 0);
    if (kind == Curve)
        QCOMPARE(static_cast<ZudDrawLineCircleTool*>(ZudDrawTool::findTool(Curve))->m_rubberLine,
            nullptr);
}

void TestDrawTools::cancelDrawingAfterTheSceneWent_data()
{
    QTest::addColumn<int>("kind");
    for (int kind : { Rect, Polygon, FoldLine, FreeLine, Curve })
        QTest::addRow("kind %d", kind) << kind;
}

void TestDrawTools::cancelDrawingAfterTheSceneWent()
{
    QFETCH(int, kind);
    auto* doomed = new ZudDrawScene;
    // A second mouse on a scene the session does not know, while m_mouse stays on the test's own
    // scene for the later part.
    Mouse mouse { doomed };
    ZudDrawTool::s_drawMode = kind;
    mouse.press({ 10, 10 });
    mouse.move({ 60, 60 });
    // Commands go first, since they refer to items of the scene that is deleted next. The tool is
    // left in the middle of its work.
    m_window->editor().undoStack()->clear();
    delete doomed;

    // The project closed without asking first: nothing may touch the old items.
    ZudDrawTool::cancelDrawing();
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    QCOMPARE(ZudDrawTool::s_drawing, 0);

    // And the tool works again on a live scene.
    ZudDrawTool::s_drawMode = kind;
    m_mouse.press({ 100, 100 });
    // The free line records every fourth move.
    for (int i = kind == FreeLine ? 4 : 1; i > 0; --i)
        m_mouse.move({ 150, 150 });
    // The rectangle and the free line finish on the left release. The others need a second point
    // and then a right press.
    if (kind == Rect || kind == FreeLine) {
        m_mouse.release({ 150, 150 });
    } else {
        m_mouse.press({ 150, 150 });
        m_mouse.release({ 150, 150 });
        m_mouse.press({ 200, 100 }, Qt::RightButton);
    }
    QCOMPARE(shapes(m_scene).size(), 1);
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
}

void TestDrawTools::cancelDrawingLeavesPlacementWaiting()
{
    // A control waiting for its placing click shows the rectangle tool's band.
    ZudDrawTool::s_drawMode = ZudDrawTool::kPlaceMode;
    // Set by hand, as no press is sent in this mode; the band is stretched from this point.
    m_scene->m_dragOrigin = QPointF(10, 10);
    ZudDrawTool::findTool(Rect)->updateRubberBand({ 80, 80 }, m_scene);
    QCOMPARE(rubberBands(m_scene), 1);
    ZudDrawTool::cancelDrawing();
    QCOMPARE(rubberBands(m_scene), 0);
    // The band goes but the mode stays, so the control still waits for its click. The other modes
    // tested return to 0.
    QCOMPARE(ZudDrawTool::s_drawMode, int(ZudDrawTool::kPlaceMode));
    ZudDrawTool::s_drawMode = 0;
}

void TestDrawTools::workOnAnotherSceneIsEnded()
{
    auto* first = new ZudDrawScene;
    // Works on the first scene while m_mouse stays on the other. Both feed the same tool object.
    Mouse there { first };
    ZudDrawTool::s_drawMode = Polygon;
    there.click({ 10, 10 });
    there.move({ 50, 10 });
    QGraphicsItem* polygon = shapes(first).value(0);
    QVERIFY(polygon);

    // The view shows another scene and the user clicks there.
    m_mouse.click({ 300, 300 });
    QVERIFY(m_scene->items().isEmpty());
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    QCOMPARE(ZudDrawTool::s_drawing, 0);
    // The first scene keeps its polygon as drawn, its rubber point handled.
    QCOMPARE(polygon->scene(), first);
    // One handle for the clicked point and one for the loose point at (50, 10).
    QCOMPARE(handleCount(first), 2);

    // The polygon's command has to go before the scene that holds the polygon.
    m_window->editor().undoStack()->clear();
    delete first;
}

void TestDrawTools::undoWhileDrawingForgetsTheShape()
{
    ZudDrawTool::s_drawMode = FoldLine;
    m_mouse.click({ 10, 10 });
    m_mouse.move({ 50, 10 });
    QGraphicsItem* line = shapes(m_scene).value(0);
    QVERIFY(line);
    // Undo in the middle of drawing takes the unfinished line out of the scene while the tool
    // still refers to it.
    m_window->editor().undoStack()->undo();
    QCOMPARE(line->scene(), nullptr);

    // Neither the move nor the click may touch the undone line or begin a new one; the tool gives
    // up its work and returns to selection.
    m_mouse.move({ 60, 60 });
    m_mouse.click({ 60, 60 });
    QVERIFY(shapes(m_scene).isEmpty());
    QCOMPARE(handleCount(m_scene), 0);
    QCOMPARE(ZudDrawTool::s_drawing, 0);
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    // The tool only forgot it: the undone command keeps it and deletes it
    // when it goes (the stack is cleared after the test).
    QCOMPARE(ItemCustody::holders(line), 1);
}

// Supplies main() with the application object the window needs and runs the private slots. The
// class is declared in a .cpp file, so its moc output has to be included below.
QTEST_MAIN(TestDrawTools)
#include "tst_drawtools.moc"
