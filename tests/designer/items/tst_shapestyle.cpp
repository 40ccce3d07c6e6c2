// The style rules every shape shares, and the geometry rules of single
// shapes that the stream tests do not reach.
#include "items/qarcitem.h"
#include "items/qelipseitem.h"
#include "items/qfreelineitem.h"
#include "items/qlineitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"
#include "items/qsimpletextitem.h"
#include "items/shapestyle.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtTest>

#include <cmath>
#include <limits>

// Checks the items' style setters by reading back the brush, pen, font and geometry they produce.
// Qt Test runs the private slots as tests, and a slot ending in _data fills the table that its
// namesake fetches row by row. Every test builds its own items, so no state passes between tests;
// within a test the order of setters matters, since later checks build on earlier calls. Many
// checks set a code and then compare both the stored code and the Qt value drawn from it, because
// the two may differ for codes with no style of their own.
class TestShapeStyle : public QObject
{
    Q_OBJECT
private slots:
    void linearPatterns_data();
    void linearPatterns();
    void radialPatterns();
    void solidAndUnknownPatterns();
    void penRules();
    void capCodes_data();
    void capCodes();
    void joinCodes();
    void textAlignmentAndAlpha();
    void ellipseRingAndAngles();
    void rectangleResizeInset();
    void roundedRectOrigin();
    void arcHandles_data();
    void arcHandles();
    void clonesCoverTheSameScenePlace();
};

// The box runs from x 10 to 210 and y 20 to 70, so every start and end point is one of its
// corners. Codes 6 and 11 share a line and differ only in colour order.
void TestShapeStyle::linearPatterns_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<QList<double>>("stops");
    QTest::addColumn<QString>("colours"); // F front, B back
    // Over (10, 20, 200, 50).
    QTest::newRow("2") << 2 << QPointF(10, 70) << QPointF(210, 70) << QList<double> { 0, 1 }
                       << "FB";
    QTest::newRow("3") << 3 << QPointF(10, 70) << QPointF(210, 70) << QList<double> { 0, 0.5, 1 }
                       << "FBF";
    QTest::newRow("4") << 4 << QPointF(210, 20) << QPointF(210, 70) << QList<double> { 0, 1 }
                       << "FB";
    QTest::newRow("6") << 6 << QPointF(10, 20) << QPointF(210, 70) << QList<double> { 0, 1 }
                       << "FB";
    QTest::newRow("8") << 8 << QPointF(10, 70) << QPointF(210, 20) << QList<double> { 0, 1 }
                       << "BF";
    QTest::newRow("10") << 10 << QPointF(210, 20) << QPointF(10, 70) << QList<double> { 0, 1 }
                        << "BF";
    QTest::newRow("11") << 11 << QPointF(10, 20) << QPointF(210, 70) << QList<double> { 0, 1 }
                        << "BF";
}

void TestShapeStyle::linearPatterns()
{
    QFETCH(int, code);
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);
    QFETCH(QList<double>, stops);
    QFETCH(QString, colours);
    QRectItem rect(QRectF(10, 20, 200, 50), nullptr);
    rect.setFrontColor(Qt::red);
    rect.setBackColor(Qt::blue);
    rect.setPattern(3); // an earlier gradient leaves nothing behind
    rect.setPattern(code);
    // QBrush::gradient() returns null for a brush that holds no gradient, so the check below must
    // come before any use of g.
    const auto* g = static_cast<const QLinearGradient*>(rect.brush().gradient());
    QVERIFY(g);
    QCOMPARE(g->start(), start);
    QCOMPARE(g->finalStop(), end);
    QCOMPARE(g->spread(), QGradient::PadSpread);
    // Pattern 3 has a middle stop at 0.5. If it survived the second setPattern, a two-stop row
    // would count three here.
    QCOMPARE(g->stops().size(), stops.size());
    for (int i = 0; i < stops.size(); ++i) {
        QCOMPARE(g->stops().at(i).first, stops.at(i));
        QCOMPARE(
            g->stops().at(i).second, colours.at(i) == 'F' ? QColor(Qt::red) : QColor(Qt::blue));
    }
}

// Codes 12 and 13 centre the gradient on the shape's box. The boxes here are at least as wide as
// tall, and the expected radius is half the width, for example 200 / 2 = 100.
void TestShapeStyle::radialPatterns()
{
    QRectItem rect(QRectF(0, 0, 200, 50), nullptr);
    rect.setPattern(12);
    auto* g = static_cast<const QRadialGradient*>(rect.brush().gradient());
    QCOMPARE(g->center(), QPointF(100, 25));
    QCOMPARE(g->radius(), 100.0);
    QCOMPARE(g->focalPoint(), QPointF(100, 25));
    // Code 13 moves the focal point to the left rim: centre x 100 less radius 100 gives x 0, at
    // the same height of 25. The gradient pointer is fetched again because the old one belonged to
    // the previous brush.
    rect.setPattern(13);
    g = static_cast<const QRadialGradient*>(rect.brush().gradient());
    // On the rim; Qt keeps a focal point a hair inside the circle.
    QVERIFY(qAbs(g->focalPoint().x()) < 0.5);
    QCOMPARE(g->focalPoint().y(), 25.0);

    // A polygon has no rectangle of its own, so the centre comes from its bounds: x 10 to 110 and
    // y 10 to 60 give (60, 35).
    QPolygonItem polygon(QPolygonF({ { 10, 10 }, { 110, 10 }, { 110, 60 }, { 10, 60 } }));
    polygon.setPattern(12);
    g = static_cast<const QRadialGradient*>(polygon.brush().gradient());
    QCOMPARE(g->center(), QPointF(60, 35));
    QCOMPARE(g->radius(), 50.0);

    QArcItem arc;
    arc.setRect(QRectF(0, 0, 200, 100));
    arc.setPattern(12);
    g = static_cast<const QRadialGradient*>(arc.brush().gradient());
    QCOMPARE(g->center(), QPointF(100, 50));
    QCOMPARE(g->radius(), 100.0);
}

void TestShapeStyle::solidAndUnknownPatterns()
{
    QRectItem rect;
    QCOMPARE(rect.brush().style(), Qt::SolidPattern);
    QCOMPARE(rect.brush().color(), QColor(Qt::white));
    rect.setPattern(0);
    QCOMPARE(rect.brush().style(), Qt::NoBrush);
    rect.setPattern(2);
    const QBrush gradient = rect.brush();
    rect.setPattern(20); // stored, fill left as it was
    QCOMPARE(rect.pattern(), 20);
    QCOMPARE(rect.brush(), gradient);

    QPolygonItem polygon;
    QCOMPARE(polygon.brush().color(), QColor(Qt::black));

    // The code already reads 1 while nothing is filled, so setPattern(1) must apply the fill even
    // when the code does not change. Returning early on an equal code would break the white fill
    // checked below.
    QRoundedRect rounded;
    QCOMPARE(rounded.pattern(), 1);
    QCOMPARE(rounded.brush().style(), Qt::NoBrush); // no fill until styled
    rounded.setPattern(1);
    QCOMPARE(rounded.brush().color(), QColor(Qt::white));

    QArcItem arc;
    QCOMPARE(arc.brush().color(), QColor(255, 0, 0)); // red until styled
    arc.setPattern(1);
    QCOMPARE(arc.brush().color(), QColor(Qt::white));
}

// A line width of 1 is held as pen width 0, Qt's cosmetic pen, which stays one pixel wide at any
// zoom. The getter turns it back into 1, while 3 is reported as given.
void TestShapeStyle::penRules()
{
    QRectItem rect;
    QCOMPARE(rect.pen().width(), 0);
    QCOMPARE(rect.lineWidth(), 1);
    rect.setLineWidth(1);
    QCOMPARE(rect.pen().width(), 0);
    rect.setLineWidth(3);
    QCOMPARE(rect.lineWidth(), 3);
    // A line type without a style of its own is kept as a number but drawn solid, so reading it
    // back returns 9.
    rect.setLineType(9);
    QCOMPARE(rect.lineType(), 9);
    QCOMPARE(rect.pen().style(), Qt::SolidLine);
    rect.setLineType(0);
    QCOMPARE(rect.pen().style(), Qt::NoPen);
    rect.setLineType(6);
    QCOMPARE(rect.pen().style(), Qt::CustomDashLine);

    // This colour is opaque, so the 128 found on the pen below can only come from setAlpha, which
    // reaches the outline as well as the back colour.
    rect.setLineColor(QColor(1, 2, 3));
    rect.setAlpha(128);
    QCOMPARE(rect.alpha(), 128);
    QCOMPARE(rect.backColor().alpha(), 128);
    QCOMPARE(rect.pen().color().alpha(), 128);
}

void TestShapeStyle::capCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("cap");
    QTest::addColumn<int>("join");
    QTest::addColumn<int>("readBack");
    QTest::newRow("round") << 1 << int(Qt::RoundCap) << int(Qt::RoundJoin) << 1;
    QTest::newRow("square") << 2 << int(Qt::SquareCap) << int(Qt::BevelJoin) << 2;
    QTest::newRow("flat") << 0 << int(Qt::FlatCap) << int(Qt::MiterJoin) << 0;
    // Unlike an unknown line type, an unknown cap code is not kept: 7 becomes flat and reads back
    // as 0.
    QTest::newRow("other") << 7 << int(Qt::FlatCap) << int(Qt::MiterJoin) << 0;
}

void TestShapeStyle::capCodes()
{
    QFETCH(int, code);
    QFETCH(int, cap);
    QFETCH(int, join);
    QFETCH(int, readBack);
    QLineItem line;
    QCOMPARE(line.capType(), 2); // the default square cap
    line.setCapType(code);
    QCOMPARE(int(line.pen().capStyle()), cap);
    QCOMPARE(line.capType(), readBack);
    // On a free line the cap code also selects the join, and joinType() reports that same code.
    // The numbering differs from the rectangle's: 1 is a round join here, whereas joinCodes()
    // expects round for 2.
    QFreeLineItem free;
    free.setCapType(code);
    QCOMPARE(int(free.pen().capStyle()), cap);
    QCOMPARE(int(free.pen().joinStyle()), join);
    QCOMPARE(free.joinType(), readBack);
}

void TestShapeStyle::joinCodes()
{
    QRectItem rect;
    QCOMPARE(rect.joinType(), 0);
    rect.setJoinType(2);
    QCOMPARE(rect.pen().joinStyle(), Qt::RoundJoin);
    // The join is round at this point, so falling back to miter is a real change and not just the
    // default left in place.
    rect.setJoinType(5);
    QCOMPARE(rect.pen().joinStyle(), Qt::MiterJoin);
    QCOMPARE(rect.joinType(), 0);
}

void TestShapeStyle::textAlignmentAndAlpha()
{
    QSimpleTextItem text;
    QCOMPARE(text.text(), QString("Text"));
    QCOMPARE(text.fontPixelSize(), 16);
    QCOMPARE(text.alignmentFlags(), Qt::AlignCenter);
    QCOMPARE(text.pattern(), 0);
    // Moving to 7 first makes sure that 0 is really applied and is not taken for an unset value.
    text.setAlignment(7);
    text.setAlignment(0);
    QCOMPARE(text.alignment(), 0);
    QCOMPARE(text.alignmentFlags(), Qt::AlignLeft | Qt::AlignBottom);
    // Only the back colour takes the alpha; the font and frame stay opaque, unlike the rectangle's
    // outline in penRules().
    text.setAlpha(128);
    QCOMPARE(text.fontColor().alpha(), 255);
    QCOMPARE(text.frameColor().alpha(), 255);
    QCOMPARE(text.backColor().alpha(), 128);
    // The interval adds empty lines at each break: with 2, one newline becomes 1 + 2 = 3 in
    // displayText().
    text.setLineInterval(2);
    text.setText("A\nB");
    QCOMPARE(text.displayText(), QString("A\n\n\nB"));
    text.setBold(true);
    QVERIFY(text.bold());
    text.setBold(false);
    QCOMPARE(text.font().weight(), QFont::Normal);
    text.setWordInterval(2);
    QCOMPARE(text.wordInterval(), 2);
}

void TestShapeStyle::ellipseRingAndAngles()
{
    QElipseItem ellipse(QRectF(0, 0, 100, 60));
    ellipse.setBackColor(Qt::green);
    // The ring is clear at the given fraction of the radius and has the back colour at the next
    // stop. A float holds 0.5 exactly, so the comparison with a double needs no tolerance.
    ellipse.setPatternValue(0.5f, 27);
    const auto* g = static_cast<const QRadialGradient*>(ellipse.brush().gradient());
    QCOMPARE(g->center(), QPointF(50, 30));
    QCOMPARE(g->radius(), 50.0);
    QCOMPARE(g->stops().at(1).first, 0.5);
    QCOMPARE(g->stops().at(1).second.alpha(), 0);
    QCOMPARE(g->stops().at(2).second, QColor(Qt::green));
    ellipse.setStartAngle(30);
    // The base class counts in sixteenths of a degree: 30 * 16 = 480. Going back, 100 / 16 = 6.25
    // is reported as 6. The qualified calls reach the base versions, which the item's own methods
    // hide.
    QCOMPARE(ellipse.QGraphicsEllipseItem::startAngle(), 480);
    ellipse.QGraphicsEllipseItem::setStartAngle(100);
    QCOMPARE(ellipse.startAngle(), 6);
    // Angles from a damaged file stay the same figure without overflowing.
    ellipse.setStartAngle(std::numeric_limits<int>::max());
    // Multiplying this value by 16 would overflow an int, so the start is reduced to its
    // remainder, 127 degrees, which points the same way.
    QCOMPARE(ellipse.startAngle(), std::numeric_limits<int>::max() % 360);
    // A span is limited to one full turn with its sign kept. A remainder would give -128 and turn
    // a whole ellipse into a slice.
    ellipse.setSpanAngle(std::numeric_limits<int>::min());
    QCOMPARE(ellipse.spanAngle(), -360);
    // An angle beyond one turn that fits is kept as given.
    ellipse.setSpanAngle(400);
    QCOMPARE(ellipse.spanAngle(), 400);
    ellipse.setStartAngle(-725);
    QCOMPARE(ellipse.startAngle(), -725);
    // Only the left edge moves; the right one stays at 100, so the width drops to 70.
    ellipse.setLeft(30);
    QCOMPARE(ellipse.rect(), QRectF(30, 0, 70, 60));
    QCOMPARE(ellipse.boundingRect(), ellipse.rect());
}

void TestShapeStyle::rectangleResizeInset()
{
    QRectItem rect;
    // setRect takes the outer size and insets it by half the pen width on each side: 4 / 2 = 2,
    // leaving 100 - 4 = 96 by 50 - 4 = 46. The line width is set first so that setRect can use it.
    rect.setLineWidth(4);
    rect.setRect(QRectF(0, 0, 100, 50));
    QCOMPARE(rect.rect(), QRectF(2, 2, 96, 46));
    // Line width 1 means pen width 0, so there is no inset.
    rect.setLineWidth(1);
    rect.setRect(QRectF(0, 0, 100, 50));
    QCOMPARE(rect.rect(), QRectF(0, 0, 100, 50));
    rect.setLeft(30);
    QCOMPARE(rect.rect(), QRectF(30, 0, 70, 50));
}

void TestShapeStyle::roundedRectOrigin()
{
    QRoundedRect rounded;
    rounded.setLineWidth(4);
    rounded.setRect(QRectF(0, 0, 100, 50));
    QCOMPARE(rounded.m_originX, 2.0);
    QCOMPARE(rounded.width(), 96.0);
    QCOMPARE(rounded.height(), 46.0);
    rounded.setLineWidth(0);
    rounded.setRect(QRectF(10, 10, 80, 80));
    rounded.setPattern(2);
    // After this call the outline begins at (0, 0), while the gradient still starts at the lower
    // left corner of the rectangle given to setRect: x 10, y 10 + 80 = 90.
    rounded.setWidth(80);
    QCOMPARE(rounded.path().boundingRect().topLeft(), QPointF(0, 0));
    const auto* g = static_cast<const QLinearGradient*>(rounded.brush().gradient());
    QCOMPARE(g->start(), QPointF(10, 90)); // the gradient stays where setRect put it
}

// The arc begins at 45 and ends at 135. Handle 9 moves the start and keeps the end: 135 - 30 =
// 105. Handle 10 moves the end and keeps the start: 180 - 45 = 135, and 20 - 45 = -25 wraps to
// 335. The last row expects the initial 45 and 90.
void TestShapeStyle::arcHandles_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("span");
    QTest::newRow("start to 30") << 9 << 30.0 << 30.0 << 105.0;
    QTest::newRow("end to 180") << 10 << 180.0 << 45.0 << 135.0;
    QTest::newRow("end to 20") << 10 << 20.0 << 45.0 << 335.0;
    QTest::newRow("straight above the centre") << 10 << 90.0 << 45.0 << 90.0;
}

void TestShapeStyle::arcHandles()
{
    QFETCH(int, handle);
    QFETCH(double, direction);
    QFETCH(double, start);
    QFETCH(double, span);
    QArcItem arc; // (0, 0, 100, 100), 45 through 90
    arc.setPos(100, 100);
    QCOMPARE(arc.handleCount(), 10);
    const QPointF centre(150, 150);
    const double r = direction * M_PI / 180;
    // Angles grow counterclockwise while scene y grows downwards, hence the minus sign on the
    // sine.
    const QPointF pointer = centre + QPointF(40 * std::cos(r), -40 * std::sin(r));
    // Dragging an angle handle changes the arc itself during the call and returns a zero
    // rectangle, so the result here is not a new size to apply.
    QCOMPARE(arc.resizedRect(handle, pointer, arc.boundingRect(), false), QRectF(0, 0, 0, 0));
    QVERIFY(qAbs(arc.startAngle() - start) < 1e-6);
    QVERIFY(qAbs(arc.spanAngle() - span) < 1e-6);
    // The handles sit halfway between the centre and the arc's ends.
    const QPointF h9 = arc.handlePos(9, QRectF());
    const double a9 = arc.startAngle() * M_PI / 180;
    QVERIFY(QLineF(h9, centre + QPointF(25 * std::cos(a9), -25 * std::sin(a9))).length() < 0.01);
}

void TestShapeStyle::clonesCoverTheSameScenePlace()
{
    QRectItem rect(QRectF(0, 0, 40, 20), nullptr);
    rect.setPos(50, 20);
    rect.rotateAroundCentre(90);
    // Clone() returns a raw pointer that the caller owns. The copy has neither position nor
    // transform; both are worked into its rectangle, which therefore has to equal the original's
    // rectangle mapped to the scene.
    std::unique_ptr<QRectItem> rectCopy(rect.Clone());
    QCOMPARE(rectCopy->pos(), QPointF(0, 0));
    QCOMPARE(rectCopy->rect(), rect.mapRectToScene(rect.rect()));
    QCOMPARE(rectCopy->transform(), QTransform());

    QSimpleTextItem text(QRectF(0, 0, 100, 30), "t", nullptr);
    text.setPos(50, 20);
    std::unique_ptr<QSimpleTextItem> textCopy(text.Clone());
    QCOMPARE(textCopy->rect(), QRectF(50, 20, 100, 30));
    QCOMPARE(textCopy->pos(), QPointF(0, 0));

    // An ellipse keeps its own rectangle when cloned, so the offset of (10, 10) must be carried
    // outside it for the scene bounds to match.
    QElipseItem pie(QRectF(0, 0, 60, 60));
    pie.setSpanAngle(90);
    pie.setPos(10, 10);
    std::unique_ptr<QElipseItem> pieCopy(pie.Clone());
    QCOMPARE(pieCopy->rect(), pie.rect());
    QCOMPARE(pieCopy->sceneBoundingRect(), pie.sceneBoundingRect());

    QArcItem arc;
    arc.setPos(7, 9);
    // The segment mark is deliberately non-zero here, to show that a clone starts again at 0 and
    // does not inherit it.
    arc.setSegmentMark(1);
    std::unique_ptr<QArcItem> arcCopy(arc.Clone());
    QCOMPARE(arcCopy->sceneBoundingRect(), arc.sceneBoundingRect());
    QCOMPARE(arcCopy->m_segmentMark, 0);
}

// Creates the application object that fonts and graphics items rely on, then runs the slots. The
// moc include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestShapeStyle)
#include "tst_shapestyle.moc"
