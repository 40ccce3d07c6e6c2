// Shape records against their tables, byte for byte, through the item
// stream, copy and clone.
#include "items/itemcopy.h"
#include "items/itemstream.h"
#include "items/qarcbasicitem.h"
#include "items/qelipsebasicitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/qroundedrectbasic.h"
#include "items/qsimpletextitem.h"
#include "items_fixture.h"

#include <QPainterPathStroker>
#include <QtTest>
#include <iterator>
#include <memory>

namespace {

// One shared list, used when an item is tagged and when its expected bytes are built. An ellipse
// record contains it twice.
const QStringList kAttributes { "a", "b" };

// The data keys and id every test shape carries.
template <typename T> T* tagged(T* item)
{
    // The values match those the expected tables write out by hand: position (5, 6), name "n1",
    // code 7. The id 42 is added separately by withId.
    item->setPos(5, 6);
    item->setData(ItemIds::NameKey, QString("n1"));
    item->setData(ItemIds::CodeKey, 7);
    item->setData(ItemIds::AttributesKey, kAttributes);
    item->m_itemId = 42;
    return item;
}

// The template builds the plain and the basic class alike, so both rows differ only in what the
// basic class adds. As with the other builders here, the caller owns the item.
template <typename T> T* rect()
{
    auto* r = new T(QRectF(10, 20, 100, 50), nullptr);
    r->setBackColor(QColor(0, 128, 255));
    r->setFrontColor(QColor(10, 20, 30));
    r->setPattern(3);
    r->setLineType(2);
    r->setLineWidth(3);
    r->setLineColor(QColor(1, 2, 3));
    r->setJoinType(2);
    return tagged(r);
}

// The rectangle is stored as two corners, not as a corner and a size: (10 + 100, 20 + 50) gives
// (110, 70).
Bytes rectFields()
{
    Bytes b;
    b.point(10, 20).point(110, 70).color(1, 2, 3).i32(3).color(0, 128, 255).color(10, 20, 30);
    b.i32(3).point(5, 6).i32(2).boolean(true).str("n1").i32(2).i32(7).texts(kAttributes);
    return b;
}

template <typename T> T* ellipse()
{
    auto* e = new T(QRectF(0, 0, 80, 40));
    e->setBackColor(QColor(0, 128, 255));
    e->setFrontColor(QColor(10, 20, 30));
    e->setLineType(3);
    e->setLineColor(QColor(1, 2, 3));
    e->setLineWidth(2);
    e->setSpanAngle(90);
    e->setStartAngle(30);
    // 0.5 is exact as a float, so the f64 at the end of the record is exactly 0.5. A value such as
    // 0.1 would show the float's rounding there.
    e->setPatternValue(0.5f, 12);
    return tagged(e);
}

// The angles are stored as whole degrees, the span 90 before the start 30. The attribute list
// stands in the record twice, and both copies have to be written for the later fields to stay in
// step.
Bytes ellipseFields(int tag = 0)
{
    Bytes b;
    b.color(1, 2, 3).i32(2).point(0, 0).point(80, 40).str("n1").i32(tag).i32(12).i32(3).f64(0);
    b.color(0, 128, 255).color(10, 20, 30).i32(90).i32(30).texts(kAttributes).point(5, 6);
    b.boolean(true).i32(7).texts(kAttributes).f64(0.5);
    return b;
}

// Makes one open subpath from the points, so each builder below decides for itself whether an end
// mark follows.
QPainterPath polyline(const QList<QPointF>& points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QVector<QPointF>(points.begin(), points.end())));
    return p;
}

// The colour has an alpha of 200, which tells the separate alpha field from the default of 255
// that the other shapes write.
template <typename T> T* line()
{
    auto* l = new T(polyline({ { 0, 0 }, { 100, 0 } }), nullptr);
    l->setEndType(1);
    l->setLineColor(QColor(1, 2, 3, 200));
    l->setLineWidth(3);
    l->setLineType(2);
    l->setCapType(1);
    return tagged(l);
}

Bytes lineFields()
{
    Bytes b;
    // The path is stored with its end mark as a second subpath. The arrow goes 12 back from (100,
    // 0) and 6 to either side; the line width of 3, set after the mark, does not change this.
    b.polylinePath({ { { 0, 0 }, { 100, 0 } }, { { 100, 0 }, { 88, -6 }, { 88, 6 }, { 100, 0 } } });
    // The alpha value stands on its own in front of the width and again inside the colour.
    b.i32(200).i32(3).color(1, 2, 3, 200).point(5, 6).boolean(true).str("n1").i32(2).i32(1);
    b.i32(1).i32(7).texts(kAttributes);
    return b;
}

template <typename T> T* polygon()
{
    auto* p = new T(QPolygonF({ { 0, 0 }, { 50, 0 }, { 25, 40 } }));
    p->setBackColor(QColor(0, 128, 255));
    p->setFrontColor(QColor(10, 20, 30));
    p->setPattern(2);
    p->setLineType(4);
    p->setLineWidth(3);
    p->setLineColor(QColor(1, 2, 3));
    return tagged(p);
}

Bytes polygonFields()
{
    Bytes b;
    // The point count comes first as an unsigned number and then the three points, without
    // repeating the first one to close the shape.
    b.str("n1").u32(3).point(0, 0).point(50, 0).point(25, 40).i32(255).i32(4).i32(3);
    b.color(1, 2, 3).color(0, 128, 255).color(10, 20, 30).i32(2).point(5, 6).boolean(true);
    b.i32(7).texts(kAttributes);
    return b;
}

// The same three points and pen as in freeLine, so the records of the two kinds differ only in the
// cap code.
template <typename T> T* foldLine()
{
    auto* l = new T(polyline({ { 0, 0 }, { 50, 20 }, { 100, 0 } }), nullptr);
    l->setLineColor(QColor(1, 2, 3));
    l->setLineWidth(2);
    l->setLineType(5);
    l->setCapType(2); // square
    return tagged(l);
}

template <typename T> T* freeLine()
{
    auto* l = new T(polyline({ { 0, 0 }, { 50, 20 }, { 100, 0 } }), nullptr);
    l->setLineColor(QColor(1, 2, 3));
    l->setLineWidth(2);
    l->setLineType(5);
    l->setCapType(1); // round cap and join
    return tagged(l);
}

// Serves both the polyline and the free line. capCode is 2 for the square cap of foldLine and 1
// for the round one of freeLine. The 0 before it is where the line's record has its end mark code:
// no mark is set on these two.
Bytes polylineFields(int capCode)
{
    Bytes b;
    b.polylinePath({ { { 0, 0 }, { 50, 20 }, { 100, 0 } } });
    b.i32(255).i32(2).color(1, 2, 3).point(5, 6).boolean(true).str("n1").i32(5).i32(0);
    b.i32(capCode).i32(7).texts(kAttributes);
    return b;
}

// Two segments that meet at (50, 0), where the second starts with a move of its own. The width,
// line type and cap are not set, so the record shows what the item starts with.
template <typename T> T* lineCircle()
{
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(50, 0);
    p.moveTo(50, 0);
    p.lineTo(50, 40);
    auto* l = new T(p, nullptr);
    l->setEndType(1);
    l->setLineColor(QColor(1, 2, 3));
    return tagged(l);
}

Bytes lineCircleFields()
{
    Bytes b;
    // The chain ends downwards at (50, 40), so the arrow reaches back along y to 40 - 12 = 28 and
    // spreads along x to 50 + 6 and 50 - 6.
    b.polylinePath({ { { 0, 0 }, { 50, 0 } }, { { 50, 0 }, { 50, 40 } },
        { { 50, 40 }, { 56, 28 }, { 44, 28 }, { 50, 40 } } });
    // The pen's default square cap.
    b.i32(255).i32(0).color(1, 2, 3).point(5, 6).boolean(true).str("n1").i32(1).i32(1).i32(2);
    b.i32(7).texts(kAttributes);
    return b;
}

QSimpleTextItem* text()
{
    auto* t = new QSimpleTextItem(QRectF(0, 0, 120, 30), "Hello\nWorld", nullptr);
    t->setFontPixelSize(20);
    t->setFontColor(QColor(1, 2, 3));
    t->setBackColor(QColor(0, 128, 255));
    t->setFrontColor(QColor(10, 20, 30));
    t->setAlignment(4);
    t->setPattern(2);
    t->setFrameVisible(false);
    t->setFrameColor(QColor(4, 5, 6));
    t->setLineInterval(1);
    t->setFitSize(true);
    t->setZValue(3);
    return tagged(t);
}

// The font is taken from the item, because what a font serialises to can depend on the system.
// Unlike the other shapes, a text has its z value, 3, at the end and no id, although tagged() sets
// one.
Bytes textRecord(const QSimpleTextItem* t)
{
    Bytes b;
    b.rect(0, 0, 120, 30).str("Hello\nWorld").qt(t->font()).color(1, 2, 3).color(0, 128, 255);
    b.color(10, 20, 30).i32(4).i32(2).boolean(false).color(4, 5, 6).i32(1).str("n1").i32(0);
    b.point(5, 6).boolean(true).i32(7).texts(kAttributes).boolean(true).f64(3);
    return b;
}

template <typename T> T* roundedRect()
{
    auto* r = new T;
    r->setXRadius(5);
    r->setYRadius(6);
    r->setWidth(80);
    r->setHeight(40);
    r->setBackColor(QColor(0, 128, 255));
    r->setFrontColor(QColor(10, 20, 30));
    r->setPattern(2);
    r->setLineType(2);
    r->setLineColor(QColor(1, 2, 3));
    r->setLineWidth(3);
    return tagged(r);
}

// Needs the item, as the outline is taken from it in Qt's own form. The comparison therefore does
// not check the outline's shape, only that it is written, and the sizes and radii after it.
Bytes roundedRectFields(const QRoundedRect* r)
{
    Bytes b;
    b.qt(r->path()).f64(80).f64(40).f64(5).f64(6).color(1, 2, 3).i32(3).color(0, 128, 255);
    b.color(10, 20, 30).i32(2).point(5, 6).i32(2).str("n1").boolean(true).i32(7);
    b.texts(kAttributes);
    return b;
}

// The rectangle and both angles are set on an empty item, so the path that arcFields reads exists
// only after these calls.
template <typename T> T* arc()
{
    auto* a = new T;
    a->setRect(QRectF(0, 0, 100, 60));
    a->setStartAngle(30);
    a->setSpanAngle(120);
    a->setBackColor(QColor(0, 128, 255));
    a->setFrontColor(QColor(10, 20, 30));
    a->setPattern(1);
    a->setLineType(2);
    a->setLineColor(QColor(1, 2, 3));
    a->setLineWidth(3);
    return tagged(a);
}

// The outline comes from the item, the rest is fixed. The angles are f64 here with the start
// before the span; the ellipse has whole numbers in the other order.
Bytes arcFields(const QArcItem* a)
{
    Bytes b;
    b.qt(a->path()).rect(0, 0, 100, 60).f64(30).f64(120).color(1, 2, 3).i32(3);
    b.color(0, 128, 255).color(10, 20, 30).i32(1).point(5, 6).i32(2).i32(255).str("n1");
    b.boolean(true).i32(7).texts(kAttributes);
    return b;
}

// The permission part of a drawn shape that was never changed.
Bytes untouchedPermissions()
{
    // Thirteen fields: five for touch (switch, condition, address, bit state, level), three for
    // notice (switch, bit state, address) and five for visibility, built like touch. No word
    // condition, comparison value or press time is among them.
    Bytes b;
    b.boolean(false).i32(0).defaultBit().i32(0).i32(0).boolean(false).i32(0).defaultBit();
    b.boolean(false).i32(0).defaultBit().i32(0).i32(0);
    return b;
}

// The values differ from the defaults and, where possible, between the sections, for example LB5,
// LB6 and LB7, so that sections written in the wrong order do not pass.
SecurityProperty customPermissions()
{
    SecurityProperty p;
    p.bTouch = true;
    p.eTouch = 3;
    p.addrTouchBit.sText = "LB5";
    p.addrTouchBit.sNumber = "5";
    p.nTouchBitState = 1;
    p.nTouchLevel = 4;
    p.bNotice = true;
    p.nNoticeBitState = 1;
    p.addrNoticeBit.sText = "LB6";
    p.addrNoticeBit.sNumber = "6";
    p.bVisable = true;
    p.eVisable = 2;
    p.addrVisableBit.sText = "LB7";
    p.addrVisableBit.sNumber = "7";
    p.nVisableBitState = 0;
    p.nVisableLevel = 5;
    // Not part of a shape's record: must not travel.
    p.nPressTime = 77;
    p.sTouchValue = "12";
    return p;
}

Bytes customPermissionBytes()
{
    Bytes b;
    // customPermissions sets just the text and number of each address. The register name "LB" and
    // the trailing 1 are what an address holds by default.
    b.boolean(true).i32(3).addr("LB5", 0, 0, 0, "5", "LB", 0, 1).i32(1).i32(4).boolean(true);
    b.i32(1).addr("LB6", 0, 0, 0, "6", "LB", 0, 1).boolean(true).i32(2);
    b.addr("LB7", 0, 0, 0, "7", "LB", 0, 1).i32(0).i32(5);
    return b;
}

// One kind of shape: how to make it, the type code it must report, and the bytes it must write.
// The record function receives the item because some records contain its font or outline.
struct Case
{
    const char* name;
    int code;
    std::function<QGraphicsItem*()> make;
    std::function<QByteArray(QGraphicsItem*)> record;
};

// Puts the permissions between the shape's own fields and the id, where the basic classes have
// them. The plain classes leave them empty, so the id follows directly. b is a copy, so the
// caller's bytes stay as they were.
QByteArray withId(Bytes b, const Bytes& permissions = Bytes())
{
    b.raw(permissions.data).i32(42);
    return b.data;
}

// The list is built on the first call and lives until the program ends. The data rows carry only
// an index into it, so inserting a case shifts the later ones without any harm to the tests.
const QList<Case>& cases()
{
    static const QList<Case> list {
        { "rectangle", ItemIds::RectType, [] { return rect<QRectItem>(); },
            [](QGraphicsItem*) { return withId(rectFields()); } },
        { "basic rectangle", ItemIds::RectBasicType,
            [] {
                // The one case with changed permissions. The other basic shapes cover the record
                // of permissions that were never set.
                auto* r = rect<QRectBasicItem>();
                r->setSecurityProperty(customPermissions());
                return r;
            },
            [](QGraphicsItem*) { return withId(rectFields(), customPermissionBytes()); } },
        { "ellipse", ItemIds::ElipseType, [] { return ellipse<QElipseItem>(); },
            [](QGraphicsItem*) { return withId(ellipseFields()); } },
        { "basic ellipse", ItemIds::ElipseBasicType, [] { return ellipse<QElipseBasicItem>(); },
            [](QGraphicsItem*) { return withId(ellipseFields(), untouchedPermissions()); } },
        { "line", ItemIds::LineType, [] { return line<QLineItem>(); },
            [](QGraphicsItem*) { return withId(lineFields()); } },
        { "basic line", ItemIds::LineBasicType, [] { return line<QLineBasicItem>(); },
            [](QGraphicsItem*) { return withId(lineFields(), untouchedPermissions()); } },
        { "polygon", ItemIds::PolygonType, [] { return polygon<QPolygonItem>(); },
            [](QGraphicsItem*) { return withId(polygonFields()); } },
        { "basic polygon", ItemIds::PolygonBasicType, [] { return polygon<QPolygonBasicItem>(); },
            [](QGraphicsItem*) { return withId(polygonFields(), untouchedPermissions()); } },
        { "polyline", ItemIds::FoldLineType, [] { return foldLine<QFoldLineItem>(); },
            [](QGraphicsItem*) { return withId(polylineFields(2)); } },
        { "basic polyline", ItemIds::FoldLineBasicType,
            [] { return foldLine<QFoldLineBasicItem>(); },
            [](QGraphicsItem*) { return withId(polylineFields(2), untouchedPermissions()); } },
        { "free line", ItemIds::FreeLineType, [] { return freeLine<QFreeLineItem>(); },
            [](QGraphicsItem*) { return withId(polylineFields(1)); } },
        { "basic free line", ItemIds::FreeLineBasicType,
            [] { return freeLine<QFreeLineBasicItem>(); },
            [](QGraphicsItem*) { return withId(polylineFields(1), untouchedPermissions()); } },
        { "line-circle", ItemIds::LineCircleType, [] { return lineCircle<QLineCircleItem>(); },
            [](QGraphicsItem*) { return withId(lineCircleFields()); } },
        { "basic line-circle", ItemIds::LineCircleBasicType,
            [] { return lineCircle<QLineCircleBasicItem>(); },
            [](QGraphicsItem*) { return withId(lineCircleFields(), untouchedPermissions()); } },
        { "text", ItemIds::SimpleTextType, [] { return text(); },
            [](QGraphicsItem* i) { return textRecord(static_cast<QSimpleTextItem*>(i)).data; } },
        { "rounded rectangle", ItemIds::RoundedRectType, [] { return roundedRect<QRoundedRect>(); },
            [](QGraphicsItem* i) {
                return withId(roundedRectFields(static_cast<QRoundedRect*>(i)));
            } },
        { "basic rounded rectangle", ItemIds::RoundedRectBasicType,
            [] { return roundedRect<QRoundedRectBasic>(); },
            [](QGraphicsItem* i) {
                // A static_cast to the plain class is enough, because the basic class derives from
                // it and has the same outline.
                return withId(
                    roundedRectFields(static_cast<QRoundedRect*>(i)), untouchedPermissions());
            } },
        { "arc", ItemIds::ArcType, [] { return arc<QArcItem>(); },
            [](QGraphicsItem* i) { return withId(arcFields(static_cast<QArcItem*>(i))); } },
        { "basic arc", ItemIds::ArcBasicType, [] { return arc<QArcBasicItem>(); },
            [](QGraphicsItem* i) {
                return withId(arcFields(static_cast<QArcItem*>(i)), untouchedPermissions());
            } },
    };
    return list;
}

QByteArray recordOf(QGraphicsItem* item)
{
    // QVERIFY returns from the lambda only. After a failed write the test is marked as failed, but
    // recordOf still returns the bytes written so far.
    return writeWith([item](QDataStream& s) { QVERIFY(ItemStream::writeRecord(s, item)); });
}

// An open line 10 units wide as its drawing tool makes it, with the cap code
// set when it is not negative.
template <typename T> QGraphicsPathItem* wideLine(int cap)
{
    // The line has a bend at (70, 20) and is 10 wide, so a different cap or join changes the area
    // it covers by several units.
    auto* l = new T(polyline({ { 20, 50 }, { 70, 20 }, { 120, 50 } }), nullptr);
    l->setLineWidth(10);
    // -1 leaves the pen as the constructor made it; codes from 0 up are set.
    if (cap >= 0)
        l->setCapType(cap);
    return l;
}

// One kind of open line. A plain function pointer will do for make, as the instances of wideLine
// capture nothing.
struct OpenLine
{
    const char* name;
    int code;
    QGraphicsPathItem* (*make)(int cap);
};
const OpenLine kOpenLines[] = {
    { "line", ItemIds::LineBasicType, wideLine<QLineBasicItem> },
    { "polyline", ItemIds::FoldLineBasicType, wideLine<QFoldLineBasicItem> },
    { "curve", ItemIds::LineCircleBasicType, wideLine<QLineCircleBasicItem> },
    { "free line", ItemIds::FreeLineBasicType, wideLine<QFreeLineBasicItem> },
};

// What the pen covers.
QRectF drawnArea(const QGraphicsPathItem* item)
{
    // The stroker takes width, cap and join from the pen. With a width of 10, a square cap reaches
    // 5 units beyond the end point and a flat one stops at it, so the rectangles differ.
    return QPainterPathStroker(item->pen()).createStroke(item->path()).boundingRect();
}

} // namespace

class TestShapeRecords : public QObject
{
    Q_OBJECT
private slots:
    void writerMatchesTable_data();
    void writerMatchesTable();
    // QtTest finds the rows of a test by its name with _data added, so the tests that share the
    // rows each need a slot of their own that forwards to them.
    void readBackWritesTheSameBytes_data() { writerMatchesTable_data(); }
    void readBackWritesTheSameBytes();
    void copyWritesTheSameBytes_data() { writerMatchesTable_data(); }
    void copyWritesTheSameBytes();
    void basicPermissionsScreened();
    void openLinesKeepTheirEnds_data();
    void openLinesKeepTheirEnds();
};

void TestShapeRecords::writerMatchesTable_data()
{
    QTest::addColumn<int>("index");
    // The rows carry the index and not the case itself, which spares the function objects a
    // metatype.
    for (int i = 0; i < cases().size(); ++i)
        QTest::newRow(cases().at(i).name) << i;
}

void TestShapeRecords::writerMatchesTable()
{
    QFETCH(int, index);
    const Case& c = cases().at(index);
    std::unique_ptr<QGraphicsItem> item(c.make());
    QCOMPARE(item->type(), c.code);
    // The code from the item stream must agree with the item's type(), because the reader is later
    // told by that code which class to make.
    QCOMPARE(ItemStream::codeOf(item.get()), c.code);
    const QByteArray actual = recordOf(item.get());
    // Built after the item was written, from the same item, so a font or outline in the record is
    // that of the item itself.
    const QByteArray expected = c.record(item.get());
    QVERIFY2(actual == expected, qPrintable(firstDifference(actual, expected)));
}

void TestShapeRecords::readBackWritesTheSameBytes()
{
    QFETCH(int, index);
    const Case& c = cases().at(index);
    std::unique_ptr<QGraphicsItem> source(c.make());
    // The reader gets the bytes of the table, not those of the writer, so an error that writer and
    // reader share cannot cancel out.
    const QByteArray expected = c.record(source.get());
    QDataStream in(expected);
    Bytes::prepare(in);
    std::unique_ptr<QGraphicsItem> read(ItemStream::readRecord(in, c.code));
    QVERIFY(read);
    QCOMPARE(in.status(), QDataStream::Ok);
    // The record must be used up exactly. A reader that stops early would leave bytes behind that
    // the next read on the stream takes for its own.
    QVERIFY(in.atEnd());
    QCOMPARE(read->type(), c.code);
    QCOMPARE(read->pos(), QPointF(5, 6));
    // Writing the loaded item again compares all the stored fields at once, including those
    // without a check of their own.
    const QByteArray again = recordOf(read.get());
    QVERIFY2(again == expected, qPrintable(firstDifference(again, expected)));
}

void TestShapeRecords::copyWritesTheSameBytes()
{
    QFETCH(int, index);
    const Case& c = cases().at(index);
    std::unique_ptr<QGraphicsItem> source(c.make());
    // A copy is in scene coordinates at the origin: compare from there.
    source->setPos(0, 0);
    QGraphicsItem* out = nullptr;
    copyItem(out, source.get());
    std::unique_ptr<QGraphicsItem> copy(out);
    QVERIFY(copy);
    QCOMPARE(copy->type(), c.code);
    // Copies come out not selectable, whatever the source was.
    QVERIFY(!copy->flags().testFlag(QGraphicsItem::ItemIsSelectable));
    // The source is written anew after its move to the origin, because the table holds the
    // position (5, 6). The id is part of most of these records, so the copy has to keep that too.
    const QByteArray expected = recordOf(source.get());
    const QByteArray actual = recordOf(copy.get());
    QVERIFY2(actual == expected, qPrintable(firstDifference(actual, expected)));
}

void TestShapeRecords::basicPermissionsScreened()
{
    // eTouch 4 is dropped, eTouch 2 would be taken; bit state 7 is dropped;
    // a user level of 200 is taken; later fields stay in step.
    std::unique_ptr<QRectBasicItem> source(rect<QRectBasicItem>());
    Bytes perm;
    // Read in groups: touch is on with condition 4, bit state 7 and level 200; notice is off;
    // visibility is on with condition 2, bit state 1 and level 3.
    perm.boolean(true).i32(4).defaultBit().i32(7).i32(200).boolean(false).i32(0).defaultBit();
    perm.boolean(true).i32(2).defaultBit().i32(1).i32(3);
    const QByteArray bytes = withId(rectFields(), perm);
    QDataStream in(bytes);
    Bytes::prepare(in);
    std::unique_ptr<QGraphicsItem> read(ItemStream::readRecord(in, ItemIds::RectBasicType));
    QVERIFY(read);
    const SecurityProperty p = static_cast<QRectBasicItem*>(read.get())->securityProperty();
    QCOMPARE(p.bTouch, true);
    // A dropped value leaves the field at its default of 0, but its bytes are still read. The
    // visibility fields and the id 42 further on come out right only if that holds.
    QCOMPARE(p.eTouch, 0);
    QCOMPARE(p.nTouchBitState, 0);
    QCOMPARE(p.nTouchLevel, 200);
    QCOMPARE(p.eVisable, 2);
    QCOMPARE(p.nVisableBitState, 1);
    QCOMPARE(p.nVisableLevel, 3);
    QCOMPARE(static_cast<QRectBasicItem*>(read.get())->m_itemId, 42);

    // The copy carries the thirteen base fields, not the others.
    source->setSecurityProperty(customPermissions());
    std::unique_ptr<QRectBasicItem> clone(source->Clone());
    QCOMPARE(clone->securityProperty().nTouchLevel, 4);
    QCOMPARE(clone->securityProperty().nPressTime, 0);
    QCOMPARE(clone->securityProperty().sTouchValue, QString());
}

// Written and read back, an open line is drawn as before: its cap (and a
// free line's join) whatever it was, the pens' default square one included.
void TestShapeRecords::openLinesKeepTheirEnds_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("cap");
    // The second value goes to wideLine: -1 keeps the pen from the constructor, while 0, 1 and 2
    // are cap codes.
    const QList<QPair<const char*, int>> caps { { "as drawn", -1 }, { "flat", 0 }, { "round", 1 },
        { "square", 2 } };
    // Four kinds of line with four caps each make 16 rows, named for example "polyline, round".
    for (int i = 0; i < int(std::size(kOpenLines)); ++i) {
        for (const auto& cap : caps)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(kOpenLines[i].name, cap.first)))
                << i << cap.second;
    }
}

void TestShapeRecords::openLinesKeepTheirEnds()
{
    QFETCH(int, line);
    QFETCH(int, cap);
    const OpenLine& kind = kOpenLines[line];
    std::unique_ptr<QGraphicsPathItem> source(kind.make(cap));
    const QByteArray bytes = recordOf(source.get());
    QDataStream in(bytes);
    Bytes::prepare(in);
    std::unique_ptr<QGraphicsItem> read(ItemStream::readRecord(in, kind.code));
    // The cast gives null both for a record that could not be read and for an item without a path,
    // so the one check below covers the two.
    auto* back = dynamic_cast<QGraphicsPathItem*>(read.get());
    QVERIFY(back);
    QCOMPARE(back->pen().capStyle(), source->pen().capStyle());
    QCOMPARE(back->pen().joinStyle(), source->pen().joinStyle());
    // The covered area also depends on the width and the path, so it catches a difference there
    // that the cap and join styles do not show.
    QCOMPARE(drawnArea(back), drawnArea(source.get()));
}

QTEST_MAIN(TestShapeRecords)
#include "tst_shaperecords.moc"
