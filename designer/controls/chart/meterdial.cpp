/*
 * Draws a meter's face and hand from a settings record, in a 60 x 60 box centred on (30, 30).
 * buildMeterItem makes the dial circle and the hub, then hands one group to buildPointer and
 * buildScale, which add their items to it. Scale angles run clockwise from the left, whereas the
 * pointer and the label boxes are first laid out pointing up, so both subtract 90 degrees before
 * turning. A pointer type outside 0 to 3 or a division count below 1 simply adds nothing.
 */
#include "controls/chart/meterdial.h"

#include "controls/chart/chartitem.h"
#include "items/itemhandle.h"
#include "items/qelipseitem.h"
#include "items/qlineitem.h"
#include "items/qpolygonitem.h"
#include "items/qsimpletextitem.h"

#include <QPainterPath>
#include <QTransform>
#include <cmath>
#include <cstdio>

namespace MeterDial {

namespace {

constexpr double kPi = 3.1415926;

QColor colour(const QString& text)
{
    return ItemHandle::colorFromText(text);
}

// A point of the dial: angle in radians (0 left, growing clockwise), radius.
QPointF dialPoint(double t, double r)
{
    return QPointF(30 - r * std::cos(t), 30 - r * std::sin(t));
}

// The line starts on the circle's edge at radius 30 and runs outwards: a main tick with outer 36
// is 6 long, a sub tick with outer 33 is 3 long.
QLineItem* tick(double t, double outer, const QColor& c, const QString& name)
{
    QPainterPath path(dialPoint(t, 30));
    path.lineTo(dialPoint(t, outer));
    auto* line = new QLineItem(path, nullptr);
    line->setLineColor(c);
    line->setZValue(4);
    line->setName(name);
    return line;
}

// The C library's "%.0f" (halves to even), not Qt's own formatter.
QString labelText(double v, bool exact)
{
    if (exact)
        return QString::number(v, 'g', 6);
    char text[64];
    // With 0 to 50 in four divisions, 12.5 is written as 12 and 37.5 as 38.
    std::snprintf(text, sizeof text, "%.0f", v);
    return QString::fromLatin1(text);
}

} // namespace

void applyDialShape(MeterDialSettings& s, int shape)
{
    // Columns are scale start, scale span, circle start and circle span. The two starts follow
    // different angle conventions, so they may differ within a row.
    static const int angles[4][4] = {
        { 0, 180, 0, 180 },
        { 90, 360, 0, 360 },
        { 270, 360, 0, 360 },
        { 315, 270, 315, 270 },
    };
    if (shape < 0 || shape > 3)
        return;
    s.nScaleStart = angles[shape][0];
    s.nScaleSpan = angles[shape][1];
    s.nCircleStart = angles[shape][2];
    s.nCircleSpan = angles[shape][3];
}

ChartItem* buildMeterItem(const MeterDialSettings& s, bool transparent, int fontSize)
{
    auto* chart = new ChartItem;
    auto* dial = new QItemGroup;
    auto* circle = new QElipseItem(QRectF(0, 0, 60, 60));
    circle->setName(QStringLiteral("mMeterCircle"));
    circle->setStartAngle(s.nCircleStart);
    circle->setSpanAngle(s.nCircleSpan);
    circle->setBackColor(colour(s.sBackColor));
    circle->setAlpha(transparent ? 0 : 255);
    circle->setLineType(s.bShowAxis ? 1 : 0);
    circle->setZValue(1);
    circle->setLineColor(colour(s.sScaleColor));

    // The hub is 4 across and centred on (30, 30), the point the pointer turns about.
    auto* base = new QElipseItem(QRectF(28, 28, 4, 4));
    base->setBackColor(colour(s.sScaleColor));
    base->setZValue(2);
    base->setLineType(0);
    base->setName(QStringLiteral("mPointerBase"));
    dial->addToGroup(base);
    chart->addToGroup(circle);

    buildPointer(dial, s);
    buildScale(dial, s, fontSize, s.bShowValues);
    // Inside the group the hub has z 2, a polygon pointer 3, the ticks 4 and a line pointer 6, so
    // a line pointer lies over the ticks and a polygon one under them.
    dial->setZValue(3);
    chart->addToGroup(dial);
    return chart;
}

void buildPointer(QItemGroup* dial, const MeterDialSettings& s)
{
    QGraphicsItem* pointer = nullptr;
    const QColor c = colour(s.sPointerColor);
    if (s.nPointerType == 0 || s.nPointerType == 1) {
        QPainterPath path(QPointF(30, 30));
        path.lineTo(QPointF(30, s.nPointerType == 0 ? 5 : 10));
        auto* line = new QLineItem(path, nullptr);
        line->setLineColor(c);
        if (s.nPointerType == 1)
            line->setLineWidth(3);
        line->setName(QStringLiteral("Pointer"));
        line->setZValue(6);
        pointer = line;
    } else if (s.nPointerType == 2 || s.nPointerType == 3) {
        const QPolygonF shape = s.nPointerType == 2
            ? QPolygonF({ QPointF(30, 30), QPointF(27, 22), QPointF(30, 5), QPointF(33, 22) })
            : QPolygonF({ QPointF(28, 30), QPointF(30, 5), QPointF(32, 30) });
        auto* polygon = new QPolygonItem(shape);
        polygon->setLineType(0);
        polygon->setBackColor(c);
        polygon->setName(QStringLiteral("Pointer"));
        polygon->setZValue(3);
        pointer = polygon;
    }
    if (!pointer)
        return;
    pointer->setTransformOriginPoint(30, 30);
    // The unturned pointer points up, which is 90 on the dial. It rests at the minimum: for start
    // 0 and span 180 that is -90 (left) clockwise and 0 + 180 - 90 = 90 (right) anticlockwise.
    const int rest = s.nDirection == 0 ? s.nScaleStart - 90 : s.nScaleStart + s.nScaleSpan - 90;
    pointer->setRotation(rest);
    dial->addToGroup(pointer);
}

void buildScale(QItemGroup* dial, const MeterDialSettings& s, int fontSize, bool showValues)
{
    const int n = s.nMainDivisions;
    // Hidden values take the ticks with them. The test on n also protects the divisions by n
    // below.
    if (!showValues || n < 1)
        return;
    const int sub = qMax(0, s.nSubDivisions);
    const double a0 = s.nScaleStart;
    const double A = s.nScaleSpan;
    const double span = kPi * A / 180;
    const double mainStep = span / n;
    const double labelStep = A / n;
    const double valueStep = (s.dMaximum - s.dMinimum) / n;
    const bool full = s.nScaleSpan == 360;
    const bool anticlockwise = s.nDirection != 0;
    // On a full circle the last tick would land on the first, so 4 divisions give 4 ticks; an open
    // arc needs 5.
    const int m = full ? n : n + 1;
    const QColor c = colour(s.sScaleColor);

    auto* labels = new QItemGroup;
    double value = anticlockwise ? s.dMaximum : s.dMinimum;
    for (int i = 0; i < m; ++i) {
        const double t = kPi * a0 / 180 + i * mainStep;
        dial->addToGroup(tick(t, 36, c, QStringLiteral("MainLineScal%1").arg(i)));
        QString text = labelText(value, false);
        // The label where the scale closes or ends shows the limit itself, not a rounded step. A
        // full anticlockwise dial of 0 to 100 in four reads 0, 75, 50, 25 from its start.
        if (full && anticlockwise && i == 0)
            text = labelText(s.dMinimum, true);
        else if (!full && i == m - 1)
            text = labelText(anticlockwise ? s.dMinimum : s.dMaximum, true);
        // The label's box turned about the centre onto the tick's ray; the
        // text itself stays upright in that box.
        QTransform turn;
        turn.translate(30, 30);
        turn.rotate(labelStep * i + a0 - 90);
        turn.translate(-30, -30);
        // Before turning, the box stands above the centre with its lower edge at radius 36, where
        // a main tick ends. mapRect returns the upright bounding box, so at 45 degrees its side
        // grows from 20 to about 28.
        const QRectF box = turn.mapRect(QRectF(20, -26, 20, 20));
        auto* label = new QSimpleTextItem(QRectF(0, 0, box.width(), box.height()), text, nullptr);
        label->setFontPixelSize(fontSize);
        label->setFontColor(c);
        label->setFitSize(false);
        label->setFrameVisible(false);
        label->setPos(box.topLeft());
        labels->addToGroup(label);
        // Computed afresh from the index, so rounding errors don't add up along the scale.
        value = anticlockwise ? s.dMaximum - (i + 1) * valueStep : s.dMinimum + (i + 1) * valueStep;
    }
    dial->addToGroup(labels);
    const int total = sub * n;
    for (int j = 1; j < total; ++j) {
        // These positions already carry a main tick: with n 4 and sub 2, only j 1, 3, 5 and 7 are
        // drawn. When sub is 0, total is 0 too and the loop never reaches this remainder.
        if (j % sub == 0)
            continue;
        const double t = kPi * a0 / 180 + j * (span / total);
        dial->addToGroup(tick(t, 33, c, QStringLiteral("SubLineScal%1").arg(j)));
    }
}

} // namespace MeterDial
