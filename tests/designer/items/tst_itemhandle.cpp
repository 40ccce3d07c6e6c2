// Restyling a figure's named children and resizing any item through the
// item handle.
#include "../shared/lineshapes.h"
#include "items/controlkind.h"
#include "items/graphicsmultipathitem.h"
#include "items/graphicspathitemext.h"
#include "items/itemhandle.h"
#include "items/itemids.h"
#include "items/qfreelineitem.h"
#include "items/qitemgroup.h"
#include "items/qlinecircleitem.h"
#include "items/qlineitem.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrectbasic.h"
#include "items/qsimpletextitem.h"

#include <QGraphicsSvgItem>
#include <QSvgRenderer>
#include <QtTest>
#include <memory>

namespace {

// Sets the name by which attribute paths find a child. It returns the pointer with its own type,
// so an item can be created, named and stored in one expression.
template <typename T> T* named(T* item, const char* name)
{
    item->setData(ItemIds::NameKey, QString(name));
    return item;
}

// The path is left open: one move to the first point, then one line to each further point.
QPainterPath polyline(const QList<QPointF>& points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QVector<QPointF>(points.begin(), points.end())));
    return p;
}

// Gives the points of the line itself, which is the first subpath; an end mark follows in a later
// one. The path must not be empty, as first() needs an element.
QPolygonF linePoints(const QGraphicsPathItem& item)
{
    return item.path().toSubpathPolygons().first();
}

// Takes direct children only, in scene coordinates, so the position of the parent is included.
// Lists from two controls can be compared entry by entry only if both were built in the same
// order.
QList<QRectF> childRects(const QGraphicsItem* item)
{
    QList<QRectF> rects;
    const auto children = item->childItems();
    for (const QGraphicsItem* child : children)
        rects.append(child->sceneBoundingRect());
    return rects;
}

} // namespace

// The slots down to colourText restyle children, found by name path or by unit; those from
// rectangleWidth on change the size of an item. The items are not put into a scene.
// sceneBoundingRect then still takes in positions and transforms up to the topmost parent, so it
// serves as the measure before and after a resize.
class TestItemHandle : public QObject
{
    Q_OBJECT
private slots:
    void textAttribute_data();
    void textAttribute();
    void colourAttributeReappliesPattern();
    void firstChildOfHandledType();
    void threePartPath();
    void leftKeepsRightEdge();
    void unitPattern();
    void colourText_data();
    void colourText();

    void rectangleWidth();
    void lineMarkFollowsItsEnd();
    void linesGrowAsTheyShrink_data();
    void linesGrowAsTheyShrink();
    void textAndRoundedRect();
    void nothingWithoutExtent();
    void pictureSvgAndGroup();
    void curveBecomesPolyline();
    void builtControlIsRebuilt_data();
    void builtControlIsRebuilt();
};

// The test passes 20 each time, so a result of 16, the default size, means that the path had no
// effect. Attribute names match as written or in lower case, not in capitals. Empty parts are
// dropped before counting, so "mText..FontSize" has two parts, while a path with one or four parts
// is ignored.
void TestItemHandle::textAttribute_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    QTest::newRow("written form") << "mText.FontSize" << 20;
    QTest::newRow("lower case") << "mText.fontsize" << 20;
    QTest::newRow("capitals") << "mText.FONTSIZE" << 16;
    QTest::newRow("empty part dropped") << "mText..FontSize" << 20;
    QTest::newRow("child only") << "mText" << 16;
    QTest::newRow("four parts") << "a.mText.b.FontSize" << 16;
    QTest::newRow("unknown child") << "mOther.FontSize" << 16;
}

void TestItemHandle::textAttribute()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    QItemGroup figure;
    auto* text = named(new QSimpleTextItem, "mText");
    figure.addToGroup(text);
    ItemHandle(&figure).setChildAttribute(path, 20);
    QCOMPARE(text->fontPixelSize(), size);
}

void TestItemHandle::colourAttributeReappliesPattern()
{
    QItemGroup figure;
    auto* back = named(new QRectItem, "mBackRect");
    figure.addToGroup(back);
    // The colour arrives as text with its parts joined by plus signs and becomes QColor(0, 128,
    // 255) with full alpha.
    ItemHandle(&figure).setChildAttribute("mBackRect.BackColor", QString("0+128+255"));
    QCOMPARE(back->backColor(), QColor(0, 128, 255, 255));
    // Storing the colour is not enough. The brush is what gets painted, so the pattern has to be
    // applied again with the new colour.
    QCOMPARE(back->brush().color(), QColor(0, 128, 255, 255));
    ItemHandle(&figure).setChildAttribute("mBackRect.linetype", 3);
    QCOMPARE(back->pen().style(), Qt::DotLine);
    // A name in capitals is not recognised, so the line type stays at the 3 set just before.
    ItemHandle(&figure).setChildAttribute("mBackRect.LINETYPE", 4);
    QCOMPARE(back->lineType(), 3);
}

// The group comes first and carries the right name, but it has no text to set and is passed over.
// The first text item of that name takes the change, and the second keeps its default.
void TestItemHandle::firstChildOfHandledType()
{
    QItemGroup figure;
    auto* group = named(new QItemGroup, "mText");
    auto* first = named(new QSimpleTextItem, "mText");
    auto* second = named(new QSimpleTextItem, "mText");
    figure.addToGroup(group);
    figure.addToGroup(first);
    figure.addToGroup(second);
    ItemHandle(&figure).setChildAttribute("mText.Text", QString("new"));
    QCOMPARE(first->text(), QString("new"));
    QCOMPARE(second->text(), QString("Text"));
}

void TestItemHandle::threePartPath()
{
    QItemGroup figure;
    QList<QRectItem*> bars;
    // The bars of the first unit land at 0 and 1, those of the second at 2 and 3.
    for (int i = 0; i < 2; ++i) {
        auto* unit = named(new QItemGroup, "mUnit");
        auto* bar = named(new QRectItem, "mBar");
        auto* otherBar = named(new QRectItem, "mBar");
        unit->addToGroup(bar);
        unit->addToGroup(otherBar);
        figure.addToGroup(unit);
        bars << bar << otherBar;
    }
    // A path of three parts reaches every unit with the given name, but within each unit only the
    // first bar with the given name. That is why 0 and 2 change while 1 and 3 keep pattern 1.
    ItemHandle(&figure).setChildAttribute("mUnit.mBar.Pattern", 0);
    QCOMPARE(bars.at(0)->pattern(), 0);
    QCOMPARE(bars.at(1)->pattern(), 1);
    QCOMPARE(bars.at(2)->pattern(), 0);
    QCOMPARE(bars.at(3)->pattern(), 1);
}

void TestItemHandle::leftKeepsRightEdge()
{
    QItemGroup figure;
    auto* frame = named(new QRectItem(QRectF(10, 0, 100, 20), nullptr), "mFramRect");
    figure.addToGroup(frame);
    ItemHandle(&figure).setChildAttribute("mFramRect.Left", 30);
    // The right edge stays at 10 + 100 = 110, so moving the left edge to 30 leaves a width of 80.
    QCOMPARE(frame->rect(), QRectF(30, 0, 80, 20));
}

void TestItemHandle::unitPattern()
{
    QItemGroup figure;
    auto* unit = named(new QItemGroup, "mUnit");
    auto* rect = new QRectItem;
    auto* line = new QLineItem(polyline({ { 0, 0 }, { 10, 0 } }), nullptr);
    auto* free = new QFreeLineItem(polyline({ { 0, 0 }, { 10, 5 } }), nullptr);
    unit->addToGroup(rect);
    unit->addToGroup(line);
    unit->addToGroup(free);
    figure.addToGroup(unit);
    // The one number is applied by type: a rectangle takes it as its fill pattern, a line item as
    // its line type, which also changes the pen.
    ItemHandle(&figure).setUnitPattern(3);
    QCOMPARE(rect->pattern(), 3);
    QCOMPARE(line->lineType(), 3);
    QCOMPARE(line->pen().style(), Qt::DotLine);
    // The free line is left out and keeps line type 1.
    QCOMPARE(free->lineType(), 1);
}

// A missing part or one that is not a number counts as 0. Empty parts are dropped before the rest
// are assigned, so "+7++8+9" gives 7, 8, 9 and not a leading 0.
void TestItemHandle::colourText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("white") << "255+255+255" << QColor(255, 255, 255);
    QTest::newRow("two parts") << "1+2" << QColor(1, 2, 0);
    QTest::newRow("not a number") << "a+5+6" << QColor(0, 5, 6);
    QTest::newRow("empty parts dropped") << "+7++8+9" << QColor(7, 8, 9);
}

void TestItemHandle::colourText()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QCOMPARE(ItemHandle::colorFromText(text), colour);
}

void TestItemHandle::rectangleWidth()
{
    QRectItem rect(QRectF(11, 21, 98, 38), nullptr);
    rect.setLineWidth(2);
    QCOMPARE(rect.sceneBoundingRect(), QRectF(10, 20, 100, 40));
    // The width asked for is the outer one, pen included. A pen of 2 reaches 1 beyond each side,
    // so the rectangle itself becomes 50 - 2 = 48 wide, and its left edge stays at 11.
    ItemHandle(&rect).setItemWidth(50);
    QCOMPARE(rect.rect(), QRectF(11, 21, 48, 38));
    QCOMPARE(rect.sceneBoundingRect(), QRectF(10, 20, 50, 40));
}

void TestItemHandle::lineMarkFollowsItsEnd()
{
    QLineItem line(polyline({ { 0, 0 }, { 100, 50 } }), nullptr);
    line.setEndType(1);
    const QRectF r = line.sceneBoundingRect();
    ItemHandle(&line).setItemWidth(r.width() / 2);
    const QPolygonF shrunk = linePoints(line);
    // Points are scaled about the left edge of the bounding rectangle, which pen and mark can push
    // below 0. With that edge at -1, the end would go from 100 to -1 + 101 / 2 = 49.5, not to 50.
    // The y value is untouched by a change of width.
    QCOMPARE(shrunk.at(1).x(), r.left() + (100 - r.left()) / 2);
    QCOMPARE(shrunk.at(1).y(), 50.0);
    // The mark is drawn anew at the moved end.
    QCOMPARE(line.path().toSubpathPolygons().last().first(), shrunk.at(1));
}

void TestItemHandle::linesGrowAsTheyShrink_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("width");
    QTest::addColumn<double>("factor");
    // Every line shape of the registry, whatever its end mark.
    for (int code : lineShapeCodes()) {
        for (bool width : { true, false }) {
            // Each shape gets four rows, width and height at half and at one and a half times the
            // size. The row name spells out all three values, so a failure points to its case.
            for (double factor : { 0.5, 1.5 }) {
                QTest::addRow("%d %s x%g", code, width ? "width" : "height", factor)
                    << code << width << factor;
            }
        }
    }
}

// A line takes the size it is given, larger or smaller, with its top-left
// corner fixed: an undone size, a rescaled keyboard or screen and a typed size
// count on it.
void TestItemHandle::linesGrowAsTheyShrink()
{
    QFETCH(int, code);
    QFETCH(bool, width);
    QFETCH(double, factor);
    std::unique_ptr<QGraphicsItem> item(ControlKinds::find(code)->create());
    auto* line = dynamic_cast<QGraphicsPathItem*>(item.get());
    QVERIFY(line);
    // The path is set through the concrete class and not through line. QGraphicsPathItem::setPath
    // is not virtual, so a call through the base would bypass a version of it in the derived
    // class.
    if (auto* chain = dynamic_cast<GraphicsMultiPathItem*>(item.get())) {
        chain->setPath(polyline({ { 100, 100 }, { 200, 160 }, { 300, 120 } }));
        // The end mark is switched on because it does not scale with the line and makes the
        // bounding rectangle harder to hit.
        chain->setEndType(1);
    } else {
        auto* ext = dynamic_cast<GraphicsPathItemExt*>(item.get());
        ext->setPath(polyline({ { 100, 100 }, { 200, 160 }, { 300, 120 } }));
        ext->setEndType(1);
    }
    const QRectF before = line->sceneBoundingRect();
    const double wanted = (width ? before.width() : before.height()) * factor;
    // The same handle is used for both changes of size, so the second one has to start from the
    // item as it is then, not from what the handle was created with.
    ItemHandle handle(item.get());
    if (width)
        handle.setItemWidth(wanted);
    else
        handle.setItemHeight(wanted);
    const QRectF after = line->sceneBoundingRect();
    // The pen and the end mark keep their own size.
    const double tolerance = 3.0;
    QVERIFY2(qAbs((width ? after.width() : after.height()) - wanted) < tolerance,
        qPrintable(QString("%1 wanted, %2 given")
                       .arg(wanted)
                       .arg(width ? after.width() : after.height())));
    // The direction that was not asked for must stay as it was.
    QVERIFY(
        qAbs((width ? after.height() : after.width()) - (width ? before.height() : before.width()))
        < tolerance);
    QVERIFY(qAbs(after.left() - before.left()) < tolerance);
    QVERIFY(qAbs(after.top() - before.top()) < tolerance);

    // Given its old size again it is where it was.
    if (width)
        handle.setItemWidth(before.width());
    else
        handle.setItemHeight(before.height());
    const QRectF back = line->sceneBoundingRect();
    QVERIFY2(qAbs(back.width() - before.width()) < tolerance
            && qAbs(back.height() - before.height()) < tolerance,
        qPrintable(QString("%1x%2 back, %3x%4 before")
                       .arg(back.width())
                       .arg(back.height())
                       .arg(before.width())
                       .arg(before.height())));
}

void TestItemHandle::textAndRoundedRect()
{
    QSimpleTextItem text(QRectF(0, 0, 100, 30), "t", nullptr);
    ItemHandle(&text).setItemWidth(120.9);
    // The fraction is cut off, not rounded: 120.9 gives 120.
    QCOMPARE(text.width(), 120);

    QRoundedRect plain;
    plain.setRect(QRectF(10, 10, 80, 80));
    ItemHandle(&plain).setItemHeight(40);
    // The outline starts at the item's own origin, not at the 10, 10 of the rectangle set above.
    QCOMPARE(plain.path().boundingRect().topLeft(), QPointF(0, 0));
    QCOMPARE(plain.height(), 40 * 1.0);

    QRoundedRectBasic basic;
    basic.setLineWidth(4);
    basic.setRect(QRectF(0, 0, 100, 100));
    const QRectF before = basic.sceneBoundingRect();
    ItemHandle(&basic).setItemHeight(50);
    // The pen of 4 lies half above and half below the outline, so an outer height of 50 leaves 46
    // for the figure.
    QCOMPARE(basic.height(), 50.0 - 4);
    // The outline's outer edge stays on the given rectangle.
    QCOMPARE(basic.sceneBoundingRect(), QRectF(before.topLeft(), QSizeF(100, 50)));
}

void TestItemHandle::nothingWithoutExtent()
{
    QLineItem vertical(polyline({ { 0, 0 }, { 0, 40 } }), nullptr);
    // Without a pen the bounding rectangle of an upright line has width 0. There is then no factor
    // that leads from the old width to the new one, and the path must stay as it was. With a pen
    // the line would have some width and miss this case.
    vertical.setPen(QPen(Qt::NoPen));
    const QPainterPath before = vertical.path();
    ItemHandle(&vertical).setItemWidth(10);
    QCOMPARE(vertical.path(), before);
    // A handle without an item has to accept the call and do nothing.
    ItemHandle(nullptr).setItemWidth(10);
}

void TestItemHandle::pictureSvgAndGroup()
{
    QPixmap base(10, 10);
    base.fill(Qt::red);
    QPixmapItem picture(base, QSize(100, 50));
    picture.setPos(20, 30);
    ItemHandle(&picture).setItemWidth(200);
    // The pixmap is stretched in the asked direction only, from 100 x 50 to 200 x 50.
    QCOMPARE(picture.pixmap().size(), QSize(200, 50));
    QCOMPARE(picture.pos(), QPointF(20, 30));
    // m_rcPicture keeps the size from before the change, so it cannot be used to learn the current
    // size of the pixmap.
    QCOMPARE(picture.m_rcPicture.size(), QSizeF(100, 50));

    QGraphicsSvgItem svg;
    // The shift is there to show that the resize changes only the scale. Going from 10 to 20 wide
    // gives factor 2, and dx stays 5 where a scaled shift would be 10.
    svg.setTransform(QTransform::fromTranslate(5, 0));
    QSvgRenderer renderer(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='10' "
                                     "height='10'/>"));
    // The renderer gives the item its 10 x 10 size. A shared renderer is not owned by the item.
    svg.setSharedRenderer(&renderer);
    ItemHandle(&svg).setItemWidth(20);
    QCOMPARE(svg.transform().m11(), 2.0);
    QCOMPARE(svg.transform().dx(), 5.0);

    QItemGroup group;
    auto* rect = new QRectItem(QRectF(0, 0, 50, 20), nullptr);
    auto* other = new QRectItem(QRectF(50, 0, 50, 20), nullptr);
    group.addToGroup(rect);
    group.addToGroup(other);
    const QRectF before = group.sceneBoundingRect();
    ItemHandle(&group).setItemWidth(before.width() / 2);
    QCOMPARE(group.sceneBoundingRect().left(), before.left());
    // The group is allowed a small difference, since it is the children that have to change to
    // give the new width.
    QVERIFY(qAbs(group.sceneBoundingRect().width() - before.width() / 2) < 1.0);
}

void TestItemHandle::curveBecomesPolyline()
{
    QPainterPath curve;
    curve.moveTo(0, 0);
    // The first control point equals the start, so the second element of the path is a curve
    // element before the resize.
    curve.cubicTo(QPointF(0, 0), QPointF(50, 0), QPointF(50, 50));
    QLineCircleItem chain(curve, nullptr);
    const QRectF before = chain.sceneBoundingRect();
    ItemHandle(&chain).setItemWidth(before.width() * 2);
    // Scaling replaces the curve by straight pieces that follow it. After a resize, code can no
    // longer expect curve elements in such a chain.
    QCOMPARE(chain.path().elementAt(1).type, QPainterPath::LineToElement);
    QVERIFY(qAbs(chain.sceneBoundingRect().width() - before.width() * 2) < 1);
}

// Wider means twice the width, lower means half the height. An empty QPointF leaves the control at
// the origin, where item and scene coordinates agree; the moved rows pull the two apart.
void TestItemHandle::builtControlIsRebuilt_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("width");
    QTest::addColumn<QPointF>("moved");
    const int slide = ItemIds::KindSlideSwitch, wheel = ItemIds::KindWheelView;
    QTest::newRow("slide switch wider") << slide << true << QPointF();
    QTest::newRow("slide switch lower") << slide << false << QPointF();
    QTest::newRow("wheel selector wider") << wheel << true << QPointF();
    QTest::newRow("wheel selector lower") << wheel << false << QPointF();
    // A control moved after it was built keeps its place.
    QTest::newRow("moved slide switch wider") << slide << true << QPointF(100, 50);
    QTest::newRow("moved wheel selector lower") << wheel << false << QPointF(-30, 70);
}

// A control with a shape builder given a new size through the handle is built
// anew for the scaled rectangle, as a handle drag builds it, not stretched.
void TestItemHandle::builtControlIsRebuilt()
{
    QFETCH(int, kind);
    QFETCH(bool, width);
    QFETCH(QPointF, moved);
    const ControlKind* registration = ControlKinds::find(kind);
    // Stops here if the kind is unknown or has no builder, since both are used right below.
    QVERIFY(registration && registration->shapeBuilder);
    std::unique_ptr<QGraphicsItem> item(registration->create());
    registration->shapeBuilder(item.get(), QRectF(10, 20, 160, 80));
    // Moved after building, so the shape keeps its own coordinates while its place in the scene
    // shifts. With 100, 50 the corner built at 10, 20 appears at about 110, 70.
    item->setPos(moved);
    const QRectF before = item->sceneBoundingRect();
    // Without children both lists compared at the end would be empty and the test would pass
    // without checking anything.
    QVERIFY(!childRects(item.get()).isEmpty());

    QRectF target = before;
    if (width) {
        // QRectF::setWidth keeps the left edge and setHeight the top, so the target has the same
        // top-left corner as before.
        target.setWidth(before.width() * 2);
        ItemHandle(item.get()).setItemWidth(target.width());
    } else {
        target.setHeight(before.height() / 2);
        ItemHandle(item.get()).setItemHeight(target.height());
    }
    std::unique_ptr<QGraphicsItem> built(registration->create());
    // The reference control stays at the origin and is built straight from the scene rectangle.
    // Its children show where those of the resized control must lie, whether or not that one was
    // moved.
    registration->shapeBuilder(built.get(), target);
    QCOMPARE(childRects(item.get()), childRects(built.get()));
    QCOMPARE(item->sceneBoundingRect().topLeft(), before.topLeft());
}

// Pixmaps and fonts need an application object, which the generated main creates before the first
// slot runs.
QTEST_MAIN(TestItemHandle)
#include "tst_itemhandle.moc"
