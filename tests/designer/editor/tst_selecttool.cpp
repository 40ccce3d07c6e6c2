// The selection tool: what a press decides, handle drags per item family,
// the Ctrl drag copy and the reference item fallback.
#include "interact_fixture.h"

#include "editor/zuddrawscene.h"
#include "editor/zuddrawselecttool.h"
#include "editor/zuddrawtool.h"
#include "items/itemids.h"
#include "items/qelipseitem.h"
#include "items/qitemgroup.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"

#include <QtTest>
#include <memory>

using namespace InteractFixture;

namespace {

// A control whose picture child reports a chosen width over height.
class PictureControl : public QItemGroup
{
public:
    // The ratio is width over height and is stored unchecked, so a row can hand the tool zero or
    // infinity as well as a usable proportion.
    explicit PictureControl(double ratio)
        : m_ratio(ratio)
    {
    }
    double aspectRatio() const override { return m_ratio; }
    double m_ratio;
};

} // namespace

// Each test puts items into a fresh scene, selects them, plays mouse input through a Driver and
// then checks the items, the scene's signals or the tool's m_mode and m_handle. The tool is
// reached through instance(), so its state is shared between tests while the scene is not.
class TestSelectTool : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every test function and, for those with a _data
    // partner, around every row, so no row sees another row's items.
    void init();
    void cleanup();

    void pressDecidesTheGesture_data();
    void pressDecidesTheGesture();
    void rectangleFlipsWhenDraggedPastItsEdge();
    void thickEllipseKeepsSizeWhenTooThin();
    void lockedItemIgnoresHandleDrag();
    void ctrlDragCopiesAndMovesTheCopy();
    void ctrlPressOnLibraryPageDoesNotCopy();
    void controlKeepsPictureProportionWithCtrl_data();
    void controlKeepsPictureProportionWithCtrl();
    void leftmostSelectedItem();

private:
    std::unique_ptr<ZudDrawScene> m_scene;
};

void TestSelectTool::init()
{
    // The draw mode is static and outlives the scene, so it is put back before each test.
    ZudDrawTool::s_drawMode = 0;
    m_scene.reset(newScene());
}

void TestSelectTool::cleanup()
{
    // Items still in the scene are deleted with it, which is why the tests never delete the ones
    // they add.
    m_scene.reset();
}

void TestSelectTool::pressDecidesTheGesture_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("handle");
    QTest::addColumn<int>("selectedAfter");
    // The selected rectangle lies on (100, 100)-(160, 140) (pen included).
    QTest::newRow("handle 5") << QPointF(160, 140) << int(Qt::NoModifier) << 3 << 5 << 1;
    QTest::newRow("handle 2") << QPointF(130, 100) << int(Qt::NoModifier) << 3 << 2 << 1;
    // The centre of the rectangle, 20 units from the nearest edge and so clear of every handle.
    QTest::newRow("body") << QPointF(130, 120) << int(Qt::NoModifier) << 2 << 0 << 1;
    QTest::newRow("empty space clears") << QPointF(400, 400) << int(Qt::NoModifier) << 1 << 0 << 0;
}

void TestSelectTool::pressDecidesTheGesture()
{
    QFETCH(QPointF, at);
    QFETCH(int, modifiers);
    QFETCH(int, mode);
    QFETCH(int, handle);
    QFETCH(int, selectedAfter);
    auto* rect = new QRectItem(QRectF(100, 100, 60, 40), nullptr);
    // A zero-width pen adds no margin to the bounds, so the handles sit exactly on the coordinates
    // used in the rows.
    rect->setPen(QPen(Qt::black, 0));
    m_scene->addSceneItem(rect, -1.0);
    rect->setSelected(true);
    Driver d(m_scene.get());
    d.press(at, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    ZudDrawSelectTool* tool = ZudDrawSelectTool::instance();
    // Mode and handle are read while the button is still down, because they describe the gesture
    // in progress.
    QCOMPARE(tool->m_mode, mode);
    QCOMPARE(tool->m_handle, handle);
    QCOMPARE(int(m_scene->selectedItems().size()), selectedAfter);
    d.release(at);
}

void TestSelectTool::rectangleFlipsWhenDraggedPastItsEdge()
{
    auto* rect = new QRectItem(QRectF(10, 10, 20, 20), nullptr);
    rect->setPen(QPen(Qt::black, 0));
    m_scene->addSceneItem(rect, -1.0);
    rect->setSelected(true);
    Driver d(m_scene.get());
    d.press(QPointF(30, 20));
    QCOMPARE(ZudDrawSelectTool::instance()->m_handle, 4);
    // The pointer passes the fixed left edge at x = 10, which becomes the right edge: the new
    // rectangle spans 0 to 10, and the grip changes from the right middle handle (4) to the left
    // middle one (8).
    d.move(QPointF(0, 20));
    QCOMPARE(ZudDrawSelectTool::instance()->m_handle, 8);
    QCOMPARE(rect->sceneBoundingRect(), QRectF(0, 10, 10, 20));
    // The drag goes on from the new left edge.
    d.move(QPointF(5, 20));
    QCOMPARE(rect->sceneBoundingRect(), QRectF(5, 10, 5, 20));
    d.release(QPointF(5, 20));
}

void TestSelectTool::thickEllipseKeepsSizeWhenTooThin()
{
    auto* ellipse = new QElipseItem(QRectF(100, 100, 60, 40), nullptr);
    ellipse->setLineWidth(4);
    m_scene->addSceneItem(ellipse, -1.0);
    ellipse->setSelected(true);
    // The line width counts towards the bounds, so the corner to grab is taken from the item and
    // not from the 60 by 40 rectangle.
    const QRectF frame = ellipse->sceneBoundingRect();
    Driver d(m_scene.get());
    d.press(frame.bottomRight());
    // A height of 8 is refused for a line width of 4, and the whole frame stays as it was. The
    // same drag must still work once the pointer allows a height of 30 again, without a new press.
    d.move(QPointF(frame.right(), frame.top() + 8));
    QCOMPARE(ellipse->sceneBoundingRect(), frame);
    d.move(QPointF(frame.right(), frame.top() + 30));
    QVERIFY(qAbs(ellipse->sceneBoundingRect().height() - 30) < 1.0);
    d.release(QPointF(frame.right(), frame.top() + 30));
}

void TestSelectTool::lockedItemIgnoresHandleDrag()
{
    QRectItem* rect = addRect(m_scene.get(), QRectF(100, 100, 60, 40));
    // Clearing ItemIsMovable is what locks the item here; it can still be selected.
    rect->setFlag(QGraphicsItem::ItemIsMovable, false);
    rect->setSelected(true);
    const QRectF before = rect->sceneBoundingRect();
    QSignalSpy resized(m_scene.get(), &ZudDrawScene::itemResize);
    Driver d(m_scene.get());
    d.drag(before.bottomRight(), before.bottomRight() + QPointF(40, 40));
    QCOMPARE(rect->sceneBoundingRect(), before);
    QCOMPARE(resized.count(), 0);
}

void TestSelectTool::ctrlDragCopiesAndMovesTheCopy()
{
    QRectItem* rect = addRect(m_scene.get(), QRectF(100, 100, 60, 40));
    QStringList attributes;
    // The name sits at index 19, so the list needs twenty entries.
    for (int i = 0; i < 20; ++i)
        attributes.append(QString());
    attributes[19] = QStringLiteral("RC0000");
    rect->setData(ItemIds::AttributesKey, attributes);
    rect->setSelected(true);
    // Without a main window the scene asks this hook for a free name.
    auto& hooks = ZudDrawScene::hooks();
    const auto previous = hooks.makeUniqueItemName;
    // The copy can only end up as RC0001 if the hook is given "RC", the old name without its
    // digits.
    hooks.makeUniqueItemName
        = [](const QString& prefix) { return prefix + QStringLiteral("0001"); };
    QSignalSpy moved(m_scene.get(), &ZudDrawScene::itemsMoved);
    Driver d(m_scene.get());
    d.drag(QPointF(130, 120), QPointF(130, 220), 4, Qt::ControlModifier);
    // Restored before the checks, since a failing QCOMPARE returns at once and would leave the
    // replacement in place for later tests.
    hooks.makeUniqueItemName = previous;

    const auto tops = m_scene->topLevelItems();
    QCOMPARE(tops.size(), 2);
    // The first top-level item is the topmost one, and the copy is stacked above its original.
    QGraphicsItem* copy = tops.first();
    QVERIFY(copy != rect);
    QCOMPARE(rect->pos(), QPointF(0, 0));
    QCOMPARE(copy->pos(), QPointF(0, 100));
    QVERIFY(copy->zValue() > rect->zValue());
    QVERIFY(copy->isSelected());
    QVERIFY(!rect->isSelected());
    const QString name = copy->data(ItemIds::AttributesKey).toStringList().value(19);
    QCOMPARE(name, QStringLiteral("RC0001"));
    // One signal for the whole drag, not one per mouse move.
    QCOMPARE(moved.count(), 1);
}

void TestSelectTool::ctrlPressOnLibraryPageDoesNotCopy()
{
    m_scene->m_editable = false;
    QRectItem* rect = addRect(m_scene.get(), QRectF(100, 100, 60, 40));
    rect->setSelected(true);
    Driver d(m_scene.get());
    d.press(QPointF(130, 120), Qt::LeftButton, Qt::ControlModifier);
    d.release(QPointF(130, 120), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(m_scene->topLevelItems().size(), 1);
}

void TestSelectTool::controlKeepsPictureProportionWithCtrl_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("expectedWidth");
    // The pointer gives a height of 50, and 50 * 2.0 makes the width 100.
    QTest::newRow("picture twice as wide") << 2.0 << 100.0;
    // A picture without width or height has no proportion to keep.
    QTest::newRow("zero ratio") << 0.0 << 50.0;
    // The width is 50, not the pointer's 45: Ctrl still keeps the result square, like the 40 by 40
    // body.
    QTest::newRow("infinite ratio") << qInf() << 50.0;
}

void TestSelectTool::controlKeepsPictureProportionWithCtrl()
{
    QFETCH(double, ratio);
    QFETCH(double, expectedWidth);
    auto* control = new PictureControl(ratio);
    auto* body = new QRectItem(QRectF(0, 0, 40, 40), nullptr);
    body->setPen(QPen(Qt::black, 0));
    control->addToGroup(body);
    // Without ItemIsSelectable, setSelected has no effect, and an item that is not movable ignores
    // handle drags.
    control->setFlag(QGraphicsItem::ItemIsSelectable, true);
    control->setFlag(QGraphicsItem::ItemIsMovable, true);
    m_scene->addSceneItem(control, -1.0);
    control->setSelected(true);
    Driver d(m_scene.get());
    // On a handle, Ctrl leads to a resize (mode 3) and not to the copy that it makes on the body.
    d.press(QPointF(40, 40), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(ZudDrawSelectTool::instance()->m_mode, 3);
    d.move(QPointF(45, 50), Qt::ControlModifier);
    const QRectF r = control->sceneBoundingRect();
    QVERIFY(std::isfinite(r.width()) && std::isfinite(r.height()));
    QCOMPARE(r.height(), 50.0);
    QCOMPARE(r.width(), expectedWidth);
    d.release(QPointF(45, 50), Qt::LeftButton, Qt::ControlModifier);
}

void TestSelectTool::leftmostSelectedItem()
{
    QRectItem* a = addRect(m_scene.get(), QRectF(300, 10, 20, 20));
    QRectItem* b = addRect(m_scene.get(), QRectF(100, 10, 20, 20));
    QRectItem* c = addRect(m_scene.get(), QRectF(100, 50, 20, 20));
    a->setSelected(true);
    // A single selected item gives no reference item.
    QCOMPARE(ZudDrawSelectTool::leftmostSelectedItem(m_scene.get()), nullptr);
    c->setSelected(true);
    b->setSelected(true);
    // b and c share the left edge: c was selected first.
    QCOMPARE(
        ZudDrawSelectTool::leftmostSelectedItem(m_scene.get()), static_cast<QGraphicsItem*>(c));
    // A moved item counts where it stands now.
    a->setPos(-250, 0);
    QCOMPARE(
        ZudDrawSelectTool::leftmostSelectedItem(m_scene.get()), static_cast<QGraphicsItem*>(a));
}

QTEST_MAIN(TestSelectTool)
#include "tst_selecttool.moc"
