// Align, equal spacing, same size, mirror and stacking order of the
// selected items of a scene.
#include "app/mainwindow.h"
#include "editor/itemcustody.h"
#include "editor/mirrorcommand.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qelipseitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qitemgroup.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/qrectitem.h"
#include "tablecontrol_fixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using ItemList = QList<QGraphicsItem*>;
using PointList = QList<QPointF>;
// QSignalSpy keeps signal arguments as QVariants; the declaration lets alignEdges read the scene
// pointer back out of one.
Q_DECLARE_METATYPE(ZudDrawScene*)

namespace {

// A rectangle without outline, so that its box is exactly the rectangle.
QRectItem* rect(ZudDrawScene& scene, const QRectF& r, qreal z = -1)
{
    // The rectangle starts at its own origin and the place goes into pos(), so pos() equals the
    // top-left corner of the scene box. Tests that compare pos() rely on this, and
    // sameSizeReferenceIsLeftmostWhereItStands needs an item with such an offset.
    auto* item = bareRect(QRectF(0, 0, r.width(), r.height()));
    item->setPos(r.topLeft());
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene.addSceneItem(item, z);
    // Selecting has no effect on an item without the selectable flag, so it comes after the flags.
    // Calls to this helper also fix the selection order, which decides the reference of an
    // alignment when none is set.
    item->setSelected(true);
    return item;
}

// Element i of the path is point i of the list, which must not be empty because the first point
// opens the path.
QPainterPath polyline(const QList<QPointF>& points)
{
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    return path;
}

// A move counts as an element too, so a path of two joined pieces lists the joint twice.
QList<QPointF> elementsOf(const QPainterPath& path)
{
    QList<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i)
        points.append(QPointF(path.elementAt(i).x, path.elementAt(i).y));
    return points;
}

// Unlike rect(), this sets no position: the coordinates stay in the item's own geometry unless the
// caller moves it. It returns the concrete type, so callers can go on to set end marks or read the
// polygon.
template <typename Item> Item* placed(ZudDrawScene& scene, Item* item)
{
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene.addSceneItem(item);
    item->setSelected(true);
    return item;
}

} // namespace

// Each test builds its own scene on the stack, but the tests share one main window. Mirroring
// records its command on that window's undo stack even for a scene the window does not show, so
// the stack is emptied before every test and data row. The other operations are checked through
// item geometry, z values and the itemsMoved signal.
class TestSceneArrange : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void alignEdges_data();
    void alignEdges();
    void alignNeedsTwoItems();
    void alignWithoutReferenceUsesFirstOfSelection();
    void alignOnReferenceOutsideSelection();
    void spacing_data();
    void spacing();
    void spacingTakesTwoHundredItems();
    void sameSize_data();
    void sameSize();
    void sameSizeKeepsLineMarks();
    void sameSizeOfControl_data();
    void sameSizeOfControl();
    void sameSizeReferenceIsLeftmostWhereItStands();
    void mirror_data();
    void mirror();
    void mirrorTwiceRestores();
    void mirrorUndoActsOnMirroredItem();
    void mirrorChangesNothing_data();
    void mirrorChangesNothing();
    void stacking_data();
    void stacking();
    void stackingEdgesChangeNothing_data();
    void stackingEdgesChangeNothing();

private:
    QTemporaryDir* m_home = nullptr;
    MainWindow* m_window = nullptr;
};

void TestSceneArrange::initTestCase()
{
    qRegisterMetaType<ZudDrawScene*>();
    qRegisterMetaType<ItemList>();
    qRegisterMetaType<PointList>();
    m_home = new QTemporaryDir;
    // The variable is set before the window is built, so code that reads it during construction
    // already gets the temporary folder.
    qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
    m_window = new MainWindow;
}

// The window goes first, because deleting the QTemporaryDir removes the folder while the window
// might still use it.
void TestSceneArrange::cleanupTestCase()
{
    delete m_window;
    delete m_home;
}

// Qt Test runs this before each test function and each data row, which is why the mirror tests can
// expect exact command counts.
void TestSceneArrange::init()
{
    m_window->editor().undoStack()->clear();
}

// ---- align -------------------------------------------------------------------

void TestSceneArrange::alignEdges_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("edge"); // the edge or centre every movable item shares
    QTest::newRow("left") << "alignLeft"
                          << "left";
    QTest::newRow("right") << "alignRight"
                           << "right";
    QTest::newRow("top") << "alignTop"
                         << "top";
    QTest::newRow("bottom") << "alignBottom"
                            << "bottom";
    // The names cross over: alignHCenter brings the centres to one height and so changes y, while
    // alignVCenter changes x.
    QTest::newRow("vertical centres") << "alignHCenter"
                                      << "centre y";
    QTest::newRow("horizontal centres") << "alignVCenter"
                                        << "centre x";
}

// One reference, one locked item and two movable ones cover the roles an item can play. With
// alignRight the reference ends at 120, so the 50 wide item moves to x = 70; with alignHCenter the
// reference's centre is at y = 80, so the 30 high item gets its top at 65.
void TestSceneArrange::alignEdges()
{
    QFETCH(QString, operation);
    QFETCH(QString, edge);
    auto measure = [&edge](const QGraphicsItem* item) {
        const QRectF r = item->sceneBoundingRect();
        if (edge == "left")
            return r.left();
        if (edge == "right")
            return r.right();
        if (edge == "top")
            return r.top();
        if (edge == "bottom")
            return r.bottom();
        return edge == "centre y" ? r.center().y() : r.center().x();
    };
    ZudDrawScene scene;
    QGraphicsItem* a = rect(scene, QRectF(10, 10, 50, 30));
    QGraphicsItem* reference = rect(scene, QRectF(100, 60, 20, 40));
    QGraphicsItem* locked = rect(scene, QRectF(300, 200, 10, 10));
    auto* ellipse = placed(scene, new QElipseItem(QRectF(0, 0, 30, 16)));
    ellipse->setPos(200, 5);
    // The helper made the item movable; without that flag it remains in the selection but must not
    // be moved.
    locked->setFlag(QGraphicsItem::ItemIsMovable, false);
    scene.m_referenceItem = reference;
    const QRectF referenceBox = reference->sceneBoundingRect();
    const QRectF lockedBox = locked->sceneBoundingRect();
    // Order and positions are read before the operation, since the signal must report the old
    // positions, entry by entry in the same order as the items.
    const ItemList order = scene.arrangeSelection();
    PointList before;
    for (QGraphicsItem* item : order)
        before.append(item->pos());

    QSignalSpy moved(&scene, &ZudDrawScene::itemsMoved);
    if (operation == "alignLeft")
        scene.alignLeft();
    else if (operation == "alignRight")
        scene.alignRight();
    else if (operation == "alignTop")
        scene.alignTop();
    else if (operation == "alignBottom")
        scene.alignBottom();
    else if (operation == "alignHCenter")
        scene.alignHCenter();
    else
        scene.alignVCenter();

    QCOMPARE(reference->sceneBoundingRect(), referenceBox);
    QCOMPARE(locked->sceneBoundingRect(), lockedBox);
    // The cast gives both list entries one type, which the braced list needs for its element type
    // to be deduced.
    for (QGraphicsItem* item : { a, static_cast<QGraphicsItem*>(ellipse) })
        QCOMPARE(measure(item), measure(reference));
    // Only x or only y changes.
    const bool horizontal = edge == "left" || edge == "right" || edge == "centre x";
    // The item starts at y = 10, and the three vertical operations take it to 60, 70 or 65. So y
    // is still 10 exactly when the operation was a horizontal one.
    QCOMPARE(a->pos().y() == 10, horizontal);

    QCOMPARE(moved.count(), 1);
    const QList<QVariant> args = moved.takeFirst();
    QCOMPARE(args.at(0).value<ZudDrawScene*>(), &scene);
    // The report covers the whole selection, including the reference and the locked item, which
    // did not move.
    QCOMPARE(args.at(1).value<ItemList>(), order);
    QCOMPARE(args.at(2).value<PointList>(), before);
}

// The second rectangle is in the scene but deselected, so only one item is selected. Aligning and
// spacing must then neither move it nor emit the signal.
void TestSceneArrange::alignNeedsTwoItems()
{
    ZudDrawScene scene;
    QGraphicsItem* only = rect(scene, QRectF(10, 10, 50, 30));
    rect(scene, QRectF(100, 60, 20, 40))->setSelected(false);
    QSignalSpy moved(&scene, &ZudDrawScene::itemsMoved);
    scene.alignLeft();
    scene.spaceHorizontally();
    QCOMPARE(moved.count(), 0);
    QCOMPARE(only->pos(), QPointF(10, 10));
}

void TestSceneArrange::alignWithoutReferenceUsesFirstOfSelection()
{
    ZudDrawScene scene;
    // This item is selected first but is neither leftmost nor topmost, so a result of 40 can only
    // come from the selection order.
    QGraphicsItem* first = rect(scene, QRectF(40, 90, 20, 40));
    rect(scene, QRectF(10, 10, 50, 30));
    rect(scene, QRectF(100, 60, 20, 40));
    // The order the user selected them in, not the stacking order.
    QCOMPARE(scene.arrangeSelection().first(), first);
    scene.alignLeft();
    for (QGraphicsItem* item : scene.arrangeSelection())
        QCOMPARE(item->sceneBoundingRect().left(), 40.0);
}

void TestSceneArrange::alignOnReferenceOutsideSelection()
{
    ZudDrawScene scene;
    QGraphicsItem* a = rect(scene, QRectF(10, 10, 50, 30));
    QGraphicsItem* b = rect(scene, QRectF(100, 60, 20, 40));
    QGraphicsItem* reference = rect(scene, QRectF(70, 200, 5, 5));
    // The helper selected it, so it is deselected here to leave a reference that is not among the
    // items being aligned.
    reference->setSelected(false);
    scene.m_referenceItem = reference;
    scene.alignTop();
    QCOMPARE(a->sceneBoundingRect().top(), 200.0);
    QCOMPARE(b->sceneBoundingRect().top(), 200.0);
    QCOMPARE(reference->pos(), QPointF(70, 200));

    // A reference that left the scene is never followed.
    scene.removeSceneItem(reference);
    // Disposed of as the editor does, with its handle squares.
    ItemCustody::hold(reference);
    // The pointer must not be used after this. With the reference gone, alignLeft falls back on
    // the first selected item.
    ItemCustody::release(reference);
    scene.alignLeft();
    QCOMPARE(a->sceneBoundingRect().left(),
        scene.arrangeSelection().first()->sceneBoundingRect().left());
}

// ---- spacing -----------------------------------------------------------------

void TestSceneArrange::spacing_data()
{
    // The outermost items stay and the free space between them is split evenly. In the first row
    // the span is 120 and the extents sum to 40, which leaves two gaps of 40, so the middle item
    // starts at 10 + 40 = 50.
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QList<qreal>>("starts");
    QTest::addColumn<QList<qreal>>("extents");
    QTest::addColumn<int>("lockedIndex");
    QTest::addColumn<QList<qreal>>("expected");
    QTest::newRow("three across") << true << QList<qreal> { 0, 30, 100 }
                                  << QList<qreal> { 10, 10, 20 } << -1
                                  << QList<qreal> { 0, 50, 100 };
    QTest::newRow("three down") << false << QList<qreal> { 0, 30, 100 }
                                << QList<qreal> { 10, 10, 20 } << -1 << QList<qreal> { 0, 50, 100 };
    // Sorted by place the extents are 10, 15, 15 and 10 over a span of 110, which gives three gaps
    // of 20. The expected list stays in the order of creation, so 65 belongs to the third item.
    QTest::newRow("unsorted") << true << QList<qreal> { 100, 0, 70, 30 }
                              << QList<qreal> { 10, 10, 15, 15 } << -1
                              << QList<qreal> { 100, 0, 65, 30 };
    // The extents sum to 80 over a span of only 40, so each gap is -20 and the middle item starts
    // at 20 - 20 = 0.
    QTest::newRow("overlapping: negative gap")
        << true << QList<qreal> { 0, 10, 20 } << QList<qreal> { 20, 40, 20 } << -1
        << QList<qreal> { 0, 0, 20 };
    // The gap is 20, and the locked item still takes up its slot at 30 in the reckoning though it
    // stays at 12. The next item therefore goes to 60, not to 42 as it would if counted from the
    // locked item's end.
    QTest::newRow("locked inner item keeps its place")
        << true << QList<qreal> { 0, 12, 40, 90 } << QList<qreal> { 10, 10, 10, 10 } << 1
        << QList<qreal> { 0, 12, 60, 90 };
}

void TestSceneArrange::spacing()
{
    QFETCH(bool, horizontal);
    QFETCH(QList<qreal>, starts);
    QFETCH(QList<qreal>, extents);
    QFETCH(int, lockedIndex);
    QFETCH(QList<qreal>, expected);
    ZudDrawScene scene;
    ItemList items;
    for (int i = 0; i < starts.size(); ++i) {
        // The other axis gets a fixed start of 7, which the loop below checks has not changed.
        const QRectF r = horizontal ? QRectF(starts.at(i), 7, extents.at(i), 5)
                                    : QRectF(7, starts.at(i), 5, extents.at(i));
        items.append(rect(scene, r));
    }
    // An index of -1 means that no item of the row is locked.
    if (lockedIndex >= 0)
        items.at(lockedIndex)->setFlag(QGraphicsItem::ItemIsMovable, false);
    QSignalSpy moved(&scene, &ZudDrawScene::itemsMoved);
    horizontal ? scene.spaceHorizontally() : scene.spaceVertically();
    for (int i = 0; i < items.size(); ++i) {
        const QRectF r = items.at(i)->sceneBoundingRect();
        QCOMPARE(horizontal ? r.left() : r.top(), expected.at(i));
        QCOMPARE(horizontal ? r.top() : r.left(), 7.0);
    }
    QCOMPARE(moved.count(), 1);
    // The signal lists the items that kept their place as well.
    QCOMPARE(moved.first().at(1).value<ItemList>().size(), items.size());
}

void TestSceneArrange::spacingTakesTwoHundredItems()
{
    ZudDrawScene scene;
    // Spaced already, so that only the 201st selected, if it took part,
    // would move them.
    ItemList items;
    // Each item is 2 wide in steps of 3, so the gaps are already 1. With the item at 5000
    // included, the span of 5002 less 402 of widths would give gaps of 23 and steps of 25.
    for (int i = 0; i < 200; ++i)
        items.append(rect(scene, QRectF(i * 3, 0, 2, 2)));
    QGraphicsItem* outside = rect(scene, QRectF(5000, 0, 2, 2));
    QCOMPARE(scene.arrangeSelection().size(), 201);
    QCOMPARE(scene.arrangeSelection().last(), outside);
    QSignalSpy moved(&scene, &ZudDrawScene::itemsMoved);
    scene.spaceHorizontally();
    QCOMPARE(outside->pos(), QPointF(5000, 0));
    QCOMPARE(moved.count(), 1);
    // The limit holds for the spacing alone: the selection and the signal still carry 201 items,
    // and the signal comes even though nothing moved.
    QCOMPARE(moved.first().at(1).value<ItemList>().size(), 201);
    for (int i = 0; i < 200; ++i)
        QCOMPARE(items.at(i)->sceneBoundingRect().left(), 3.0 * i);
}

// ---- same size ---------------------------------------------------------------

void TestSceneArrange::sameSize_data()
{
    // The numbers are bits, so 17 is 16 and 1 together and the checks can test width and height
    // apart.
    QTest::addColumn<int>("operation"); // 1 width, 16 height, 17 both
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("same width") << 1 << QSizeF(100, 20);
    QTest::newRow("same height") << 16 << QSizeF(50, 40);
    QTest::newRow("same size") << 17 << QSizeF(100, 40);
}

void TestSceneArrange::sameSize()
{
    QFETCH(int, operation);
    QFETCH(QSizeF, size);
    ZudDrawScene scene;
    QGraphicsItem* small = rect(scene, QRectF(300, 30, 50, 20));
    QGraphicsItem* reference = rect(scene, QRectF(200, 10, 100, 40));
    auto* ellipse = placed(scene, new QElipseItem(QRectF(0, 0, 25, 10)));
    ellipse->setPos(400, 100);
    QGraphicsItem* locked = rect(scene, QRectF(10, 300, 7, 7));
    locked->setFlag(QGraphicsItem::ItemIsMovable, false);
    // An explicit reference wins over the leftmost item, which here would be the locked one at x =
    // 10.
    scene.setReferenceItem(reference, true);
    const QRectF ellipseBefore = ellipse->sceneBoundingRect();
    QSignalSpy moved(&scene, &ZudDrawScene::itemsMoved);
    if (operation == 1)
        scene.sameWidth();
    else if (operation == 16)
        scene.sameHeight();
    else
        scene.sameSize();
    // Only the size is taken over from the reference; the top-left corner stays where it was.
    QCOMPARE(small->sceneBoundingRect(), QRectF(QPointF(300, 30), size));
    QCOMPARE(reference->sceneBoundingRect(), QRectF(200, 10, 100, 40));
    QCOMPARE(locked->sceneBoundingRect(), QRectF(10, 300, 7, 7));
    const QRectF e = ellipse->sceneBoundingRect();
    QCOMPARE(e.topLeft(), ellipseBefore.topLeft());
    // The expected size is picked bit by bit: operation 1 changes the width to 100 and keeps the
    // old height, and 17 changes both.
    QCOMPARE(e.width(), operation & 1 ? 100.0 : ellipseBefore.width());
    QCOMPARE(e.height(), operation & 16 ? 40.0 : ellipseBefore.height());
    // The main window records the geometry for undo; the scene reports nothing.
    QCOMPARE(moved.count(), 0);
}

void TestSceneArrange::sameSizeKeepsLineMarks()
{
    ZudDrawScene scene;
    auto* line = placed(scene, new QLineBasicItem(polyline({ { 0, 0 }, { 40, 20 } })));
    line->setEndType(1);
    line->rebuildPath();
    // Confirms that the end type added a second subpath, so that finding two after the resize
    // means something.
    QCOMPARE(line->path().toSubpathPolygons().size(), 2);
    QGraphicsItem* reference = rect(scene, QRectF(-500, 0, 400, 400));
    scene.setReferenceItem(reference, true);
    const QRectF before = line->sceneBoundingRect();
    scene.sameWidth();
    const QList<QPolygonF> parts = line->path().toSubpathPolygons();
    QCOMPARE(parts.size(), 2); // the line and its arrow, built again
    // The box covers the arrow as well as the line, so the check asks for clear growth instead of
    // an exact width.
    QVERIFY(line->sceneBoundingRect().width() > before.width() * 5);
    // The first subpath is the line alone, still made of its two end points.
    QCOMPARE(parts.first().size(), 2);
}

// The control is 40 by 20 and the reference 160 by 60, so the full change is a factor of 4 across
// and 3 down.
void TestSceneArrange::sameSizeOfControl_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("control, same width") << 1 << QSizeF(160, 20);
    QTest::newRow("control, same height") << 16 << QSizeF(40, 60);
    QTest::newRow("control, same size") << 17 << QSizeF(160, 60);
}

// A control is scaled in one step by the resize engine: its top-left corner
// stays and a line child's end mark is drawn anew, not stretched.
void TestSceneArrange::sameSizeOfControl()
{
    QFETCH(int, operation);
    QFETCH(QSizeF, size);
    ZudDrawScene scene;
    auto* control = new QItemGroup;
    control->addToGroup(bareRect(QRectF(100, 100, 40, 20)));
    auto* line = new QLineBasicItem(polyline({ { 100, 110 }, { 130, 110 } }));
    // Without a pen the line adds no margin to the group, whose box then stays that of the
    // rectangle and can be compared exactly.
    line->setPen(QPen(Qt::NoPen));
    line->setEndType(1);
    line->rebuildPath();
    control->addToGroup(line);
    placed(scene, control);
    // The end mark is the last subpath; its size is kept to compare with the mark after scaling.
    const QRectF markBefore = line->path().toSubpathPolygons().last().boundingRect();
    QGraphicsItem* reference = rect(scene, QRectF(400, 10, 160, 60));
    scene.setReferenceItem(reference, true);
    if (operation == 1)
        scene.sameWidth();
    else if (operation == 16)
        scene.sameHeight();
    else
        scene.sameSize();
    QCOMPARE(control->sceneBoundingRect(), QRectF(QPointF(100, 100), size));
    const QList<QPolygonF> parts = line->path().toSubpathPolygons();
    QCOMPARE(parts.size(), 2);
    // The mark keeps its size although the control around it grew up to fourfold.
    QCOMPARE(parts.last().boundingRect().size(), markBefore.size());
}

// The leftmost item is found by where it stands: a moved item is not ranked
// by its offset twice.
void TestSceneArrange::sameSizeReferenceIsLeftmostWhereItStands()
{
    // No reference is set, so the leftmost item serves as one. The moved item stands at 150;
    // counting its offset twice would put it at 300, behind the one at 200, and it would be
    // widened to 100 instead of the other being narrowed to 50.
    ZudDrawScene scene;
    QRectItem* inPlace = bareRect(QRectF(200, 10, 100, 40));
    placed(scene, inPlace);
    QGraphicsItem* moved = rect(scene, QRectF(150, 10, 50, 20));
    QCOMPARE(moved->pos(), QPointF(150, 10));
    scene.sameWidth();
    QCOMPARE(moved->sceneBoundingRect(), QRectF(150, 10, 50, 20));
    QCOMPARE(inPlace->sceneBoundingRect(), QRectF(200, 10, 50, 40));
}

// ---- mirror ------------------------------------------------------------------

void TestSceneArrange::mirror_data()
{
    // Direction 1 swaps left and right, 2 top and bottom, about the middle of the item's own box.
    // In a box from 0 to 10, x becomes 10 - x, so (0, 0) goes to (10, 0). Points keep their order
    // in the list, so the expected lists can be compared index by index.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<QList<QPointF>>("expected");
    const QList<QPointF> triangle { { 0, 0 }, { 10, 0 }, { 0, 10 } };
    QTest::newRow("polygon, horizontally")
        << "polygon" << 1 << triangle << QList<QPointF> { { 10, 0 }, { 0, 0 }, { 10, 10 } };
    QTest::newRow("polygon, vertically")
        << "polygon" << 2 << triangle << QList<QPointF> { { 0, 10 }, { 10, 10 }, { 0, 0 } };
    QTest::newRow("fold line, horizontally")
        << "fold line" << 1 << QList<QPointF> { { 0, 0 }, { 20, 10 }, { 40, 0 }, { 40, 30 } }
        << QList<QPointF> { { 40, 0 }, { 20, 10 }, { 0, 0 }, { 0, 30 } };
    // A run that ends where it began: every point is mirrored, the last too.
    QTest::newRow("closed fold line")
        << "fold line" << 1 << QList<QPointF> { { 0, 0 }, { 30, 0 }, { 30, 10 }, { 0, 0 } }
        << QList<QPointF> { { 30, 0 }, { 0, 0 }, { 0, 10 }, { 30, 0 } };
    QTest::newRow("line, vertically") << "line" << 2 << QList<QPointF> { { 0, 0 }, { 40, 20 } }
                                      << QList<QPointF> { { 0, 20 }, { 40, 0 } };
}

void TestSceneArrange::mirror()
{
    QFETCH(QString, kind);
    QFETCH(int, direction);
    QFETCH(QList<QPointF>, points);
    QFETCH(QList<QPointF>, expected);
    ZudDrawScene scene;
    QGraphicsItem* item = nullptr;
    if (kind == "polygon") {
        auto* p = new QPolygonBasicItem(QPolygonF(points));
        // The pen is set here because a polygon item is no QGraphicsPathItem, and the cast further
        // down skips it.
        p->setPen(QPen(Qt::black, 0));
        item = placed(scene, p);
    } else if (kind == "fold line") {
        item = placed(scene, new QFoldLineBasicItem(polyline(points)));
    } else {
        item = placed(scene, new QLineBasicItem(polyline(points)));
    }
    // A hairline: the box is the points' own, so the axis is easy to tell.
    if (auto* path = dynamic_cast<QGraphicsPathItem*>(item))
        path->setPen(QPen(Qt::black, 0));
    const QRectF box = item->sceneBoundingRect();
    scene.mirrorItems(direction);
    QList<QPointF> now;
    if (kind == "polygon")
        now = static_cast<QGraphicsPolygonItem*>(item)->polygon().toList();
    else
        now = elementsOf(static_cast<QGraphicsPathItem*>(item)->path());
    QCOMPARE(now, expected);
    // The axis runs through the middle of the box, so the item's shape turns over without the box
    // moving.
    QCOMPARE(item->sceneBoundingRect(), box);
    // One mirroring makes one command.
    QCOMPARE(m_window->editor().undoStack()->count(), 1);
    QVERIFY(dynamic_cast<const mirrorCommand*>(m_window->editor().undoStack()->command(0)));
}

void TestSceneArrange::mirrorTwiceRestores()
{
    ZudDrawScene scene;
    auto* fold
        = placed(scene, new QFoldLineBasicItem(polyline({ { 3, 1 }, { 17, 9 }, { 25, -4 } })));
    const QPainterPath start = fold->path();
    scene.mirrorItems(2);
    // Without this check, two calls that both did nothing would pass as a restored shape.
    QVERIFY(fold->path() != start);
    scene.mirrorItems(2);
    QCOMPARE(fold->path(), start);

    // A curve keeps the number of its pieces.
    QPainterPath chain(QPointF(0, 0));
    chain.lineTo(10, 10);
    // The move starts a second piece at the point where the first ended. That keeps two subpaths,
    // which a mirroring that rebuilt the path from lines alone would join into one.
    chain.moveTo(10, 10);
    chain.lineTo(30, 0);
    auto* curve = new QLineCircleBasicItem(chain);
    // Mirroring acts only when a single shape is selected, so the fold line has to be deselected
    // before the curve is added.
    fold->setSelected(false);
    placed(scene, curve);
    scene.mirrorItems(2);
    QCOMPARE(curve->path().toSubpathPolygons().size(), 2);
    // The joint appears twice, as the end of one piece and the start of the next, and y has become
    // 10 - y.
    QCOMPARE(elementsOf(curve->path()),
        (QList<QPointF> { { 0, 10 }, { 10, 0 }, { 10, 0 }, { 30, 10 } }));
}

void TestSceneArrange::mirrorUndoActsOnMirroredItem()
{
    ZudDrawScene scene;
    // This is the one test that undoes and redoes, and the one that enters its scene in the
    // window's session. The entry is taken out again at the end, because the scene lives on the
    // stack.
    m_window->session().scenes().append(&scene);
    auto* mirrored
        = placed(scene, new QPolygonBasicItem(QPolygonF({ { 0, 0 }, { 10, 0 }, { 0, 10 } })));
    const QPolygonF start = mirrored->polygon();
    scene.mirrorItems(1);
    const QPolygonF flipped = mirrored->polygon();
    QVERIFY(flipped != start);
    // The selection moves on to another shape before the undo.
    mirrored->setSelected(false);
    auto* other
        = placed(scene, new QPolygonBasicItem(QPolygonF({ { 50, 0 }, { 70, 0 }, { 50, 5 } })));
    const QPolygonF otherStart = other->polygon();
    // Another shape is selected by now, so undo and redo must find their item through the command
    // and not through the selection.
    m_window->editor().undoStack()->undo();
    QCOMPARE(mirrored->polygon(), start);
    QCOMPARE(other->polygon(), otherStart);
    m_window->editor().undoStack()->redo();
    QCOMPARE(mirrored->polygon(), flipped);
    QCOMPARE(other->polygon(), otherStart);

    // A run that ends where it began comes back whole.
    other->setSelected(false);
    // The first and last points coincide. Comparing elements after the undo shows that all four
    // points came back, including the repeated one.
    auto* closed = placed(
        scene, new QFoldLineBasicItem(polyline({ { 0, 0 }, { 30, 0 }, { 30, 10 }, { 0, 0 } })));
    closed->setPen(QPen(Qt::black, 0));
    const QPainterPath closedStart = closed->path();
    scene.mirrorItems(1);
    // The mirroring of the polygon is still on the stack below, so a single undo takes back just
    // the closed line.
    m_window->editor().undoStack()->undo();
    QCOMPARE(elementsOf(closed->path()), elementsOf(closedStart));
    // The commands concern items that the scene deletes with itself, so they are dropped while the
    // scene still exists.
    m_window->editor().undoStack()->clear();
    m_window->session().scenes().removeAll(&scene);
}

// The rows cover the cases in which mirroring must leave no trace: shapes it does not handle, a
// selection that is not exactly one item, and a line at x = 5 that is its own mirror image. In the
// last of these the geometry could not change anyway, so the point is that no command is recorded.
void TestSceneArrange::mirrorChangesNothing_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("line with an arrow") << "arrow";
    QTest::newRow("two shapes selected") << "two";
    QTest::newRow("basic rectangle") << "rectangle";
    QTest::newRow("control") << "control";
    QTest::newRow("vertical line mirrored left to right") << "symmetric";
    QTest::newRow("nothing selected") << "none";
}

void TestSceneArrange::mirrorChangesNothing()
{
    QFETCH(QString, setup);
    ZudDrawScene scene;
    QGraphicsItem* item = nullptr;
    if (setup == "arrow") {
        auto* line = placed(scene, new QLineBasicItem(polyline({ { 0, 0 }, { 40, 20 } })));
        line->setEndType(1);
        line->rebuildPath();
        item = line;
    } else if (setup == "two") {
        item = placed(scene, new QLineBasicItem(polyline({ { 0, 0 }, { 40, 20 } })));
        placed(scene, new QLineBasicItem(polyline({ { 5, 0 }, { 40, 60 } })));
    } else if (setup == "rectangle") {
        item = placed(scene, new QRectBasicItem(QRectF(0, 0, 30, 10)));
    } else if (setup == "control") {
        auto* group = new QItemGroup;
        group->addToGroup(new QRectItem(QRectF(0, 0, 30, 10), nullptr));
        group->addToGroup(new QLineBasicItem(polyline({ { 0, 0 }, { 30, 10 } })));
        item = placed(scene, group);
    } else if (setup == "symmetric") {
        item = placed(scene, new QLineBasicItem(polyline({ { 5, 0 }, { 5, 40 } })));
    } else {
        // Added without placed(), so that nothing in the scene is selected.
        item = new QLineBasicItem(polyline({ { 0, 0 }, { 40, 20 } }));
        scene.addSceneItem(item);
    }
    // The scene is written to bytes before and after the call and the two are compared. Paths go
    // in as well as boxes, because a line mirrored within its own box would leave the box
    // unchanged.
    QByteArray before;
    {
        QDataStream out(&before, QIODevice::WriteOnly);
        for (QGraphicsItem* i : scene.topLevelItems()) {
            if (auto* path = dynamic_cast<QGraphicsPathItem*>(i))
                out << path->path();
            // A control is no path item itself, so its children's paths are written too; otherwise
            // a mirrored line inside it would go unnoticed.
            const auto children = i->childItems();
            for (QGraphicsItem* c : children) {
                if (auto* path = dynamic_cast<QGraphicsPathItem*>(c))
                    out << path->path();
            }
            out << i->sceneBoundingRect();
        }
    }
    QByteArray after;
    scene.mirrorItems(1);
    {
        QDataStream out(&after, QIODevice::WriteOnly);
        for (QGraphicsItem* i : scene.topLevelItems()) {
            if (auto* path = dynamic_cast<QGraphicsPathItem*>(i))
                out << path->path();
            const auto children = i->childItems();
            for (QGraphicsItem* c : children) {
                if (auto* path = dynamic_cast<QGraphicsPathItem*>(c))
                    out << path->path();
            }
            out << i->sceneBoundingRect();
        }
    }
    QVERIFY(item);
    QCOMPARE(after, before);
    QCOMPARE(m_window->editor().undoStack()->count(), 0);
}

// ---- stacking order ----------------------------------------------------------

void TestSceneArrange::stacking_data()
{
    // Modes 1 to 4 mean to the bottom, one down, one up and to the top. The items are sorted by z,
    // the chosen one is shifted, and the order is renumbered from 1 at the lowest. With 12, 9 and
    // 5 the order from below is c, b, a; sending a to the bottom gives a, c, b, so a, b and c get
    // 1, 3 and 2.
    QTest::addColumn<QList<qreal>>("zValues"); // of items a, b, c
    QTest::addColumn<int>("moved"); // index of the item moved
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<qreal>>("expected"); // z of a, b, c afterwards
    const QList<qreal> z { 12, 9, 5 };
    QTest::newRow("first to the bottom") << z << 0 << 1 << QList<qreal> { 1, 3, 2 };
    QTest::newRow("last to the top") << z << 2 << 4 << QList<qreal> { 2, 1, 3 };
    QTest::newRow("middle one up") << z << 1 << 3 << QList<qreal> { 2, 3, 1 };
    QTest::newRow("middle one down") << z << 1 << 2 << QList<qreal> { 3, 1, 2 };
    QTest::newRow("unknown mode renumbers only") << z << 1 << 7 << QList<qreal> { 3, 2, 1 };
    // Equal values keep the order in which the items were added, so a stays below b. Once c has
    // gone to the top the values are whole numbers without ties.
    QTest::newRow("fractional and equal values")
        << QList<qreal> { 0.5, 0.5, 0.25 } << 2 << 4 << QList<qreal> { 1, 2, 3 };
}

void TestSceneArrange::stacking()
{
    QFETCH(QList<qreal>, zValues);
    QFETCH(int, moved);
    QFETCH(int, mode);
    QFETCH(QList<qreal>, expected);
    ZudDrawScene scene;
    ItemList items;
    for (int i = 0; i < 3; ++i)
        items.append(rect(scene, QRectF(i * 10, 0, 5, 5), zValues.at(i)));
    // Renumbering must leave the scene's own m_topZ alone, so it is noted before the move and
    // compared afterwards.
    const qreal topZ = scene.m_topZ;
    scene.moveItemZ(items.at(moved), mode);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(items.at(i)->zValue(), expected.at(i));
    QCOMPARE(scene.m_topZ, topZ);
}

void TestSceneArrange::stackingEdgesChangeNothing_data()
{
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("mode");
    // A move that cannot go further must not even renumber. That is why the values start at 12.5,
    // 9 and 5, which a renumbering would turn into 3, 2 and 1.
    QTest::newRow("topmost one step up") << 0 << 3;
    QTest::newRow("lowest one step down") << 2 << 2;
    QTest::newRow("an item of no scene") << -1 << 4;
}

void TestSceneArrange::stackingEdgesChangeNothing()
{
    QFETCH(int, moved);
    QFETCH(int, mode);
    ZudDrawScene scene;
    const QList<qreal> z { 12.5, 9, 5 };
    ItemList items;
    for (int i = 0; i < 3; ++i)
        items.append(rect(scene, QRectF(i * 10, 0, 5, 5), z.at(i)));
    // This item is never added to the scene, so the scene does not delete it and it can live on
    // the stack. The row with index -1 selects it.
    QRectItem stray(QRectF(0, 0, 1, 1), nullptr);
    scene.moveItemZ(moved < 0 ? &stray : items.at(moved), mode);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(items.at(i)->zValue(), z.at(i));
}

// In a program linked to Qt Widgets this macro creates a QApplication before the tests run, which
// the main window built in initTestCase needs.
QTEST_MAIN(TestSceneArrange)
#include "tst_scenearrange.moc"
