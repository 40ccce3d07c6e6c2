/*
 * Draws the pictures of the trend controls by adding rectangles, lines, texts and curves as named
 * children of the control. Each chart builder fills a Frame with what differs between the chart
 * kinds; buildAxes turns it and the axis settings into rectangles, divisions and texts, and the
 * curves are added last. The child names are a shared contract, since showSampleCurves later finds
 * the curves by name. The builders append and never clear children, so a second call on the same
 * control would add a second picture.
 */
#include "controls/trendrecords/trendframes.h"

#include "controls/trendrecords/axistexts.h"
#include "controls/trendrecords/trendplotitem.h"
#include "items/qfoldlineitem.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"

#include <QPainterPath>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace TrendFrames {

namespace {

// The plot spans x 60 to 370 and y 20 to 210 inside the 400 by 250 outer rectangle. buildAxes and
// the curve functions also write these edges and widths as plain numbers (210, 370, 77.5), so they
// have to change together.
constexpr double kPlotX = 60, kPlotY = 20, kPlotW = 310, kPlotH = 190;

enum class Form { History, Trend, XY, DataGroup };

// The name given here replaces any name the item already carried.
void add(QItemGroup* group, QGraphicsItem* child, const QString& name)
{
    child->setData(ItemIds::NameKey, name);
    child->setFlag(QGraphicsItem::ItemIsSelectable, false);
    group->addToGroup(child);
}

// A negative lineType leaves the item's own default line type in place.
void line(
    QItemGroup* group, QPointF a, QPointF b, const QColor& c, int lineType, const QString& name)
{
    QPainterPath path(a);
    path.lineTo(b);
    auto* l = new QLineItem(path, nullptr);
    l->setLineColor(c);
    if (lineType >= 0)
        l->setLineType(lineType);
    add(group, l, name);
}

QSimpleTextItem* text(QItemGroup* group, int index, double x, double y, const QString& t, int size,
    const QColor& c, bool vertical)
{
    auto* item = new QSimpleTextItem(t);
    AxisTexts::placeAxisText(item, index, x, y, t, size, c, vertical);
    // The name is read back after placeAxisText because add writes whatever it is given over the
    // old one.
    add(group, item, item->data(ItemIds::NameKey).toString());
    return item;
}

// Sub divisions fall on a main one only where the frame asks for it.
QList<int> subDivisions(int n, int s, bool onMain)
{
    QList<int> out;
    // Returning for s <= 0 also keeps j % s below from dividing by zero. For n = 2 and s = 3, j
    // runs from 1 to 5 and the result is 1, 2, 4, 5, or all five with onMain. With s = 1 each j is
    // a main division, so nothing is left without onMain.
    if (n * s <= 1 || s <= 0)
        return out;
    for (int j = 1; j < n * s; ++j)
        if (onMain || j % s != 0)
            out.append(j);
    return out;
}

struct Frame
{
    Form form;
    QColor outer;
    QColor plot;
    QColor plotLine; // invalid: the rectangle's own outline
    QString outerName;
    QString plotName;
    // These may be given swapped. With xDirection 1 the max argument is written at the left, so a
    // frame whose texts rise from left to right passes its high end as xMin and its low end as
    // xMax.
    double xMin = 0, xMax = 0; // the X text's min and max arguments
    int xKind = 2, xDirection = 1;
    QColor xTextColour;
    QColor yTextColour;
    bool xTexts = true;
    int yKind = 2;
    bool subOnMain = false; // the data group draws sub divisions at the main ones too
    bool yTextNames = false; // Y texts named "YMainText<i>"
};

void buildAxes(QItemGroup* g, const Frame& f, const TrendAxisSettings& a)
{
    // The rectangles go in first: siblings of equal z value are painted in the order they were
    // added, so lines and texts come out over the fills.
    auto* outer = new QRectItem(QRectF(0, 0, 400, 250), nullptr);
    outer->setBackColor(f.outer);
    if (f.form == Form::History)
        outer->setLineType(0);
    add(g, outer, f.outerName);
    auto* plot = new QRectItem(QRectF(kPlotX, kPlotY, kPlotW, kPlotH), nullptr);
    plot->setBackColor(f.plot);
    if (f.plotLine.isValid())
        plot->setLineColor(f.plotLine);
    add(g, plot, f.plotName);

    // A count below 1 is taken as 1, which avoids a division by zero and still leaves a mark at
    // both ends.
    const int nX = qMax<int>(1, a.xMajor), sX = a.xSub;
    const int nY = qMax<int>(1, a.yMajor), sY = a.ySub;
    for (int i = 0; i <= nX; ++i) {
        // With nX = 5 the step is 62, so the marks lie at 60, 122 and so on up to 370: one more
        // mark than divisions.
        const double x = kPlotX + i * kPlotW / nX;
        if (a.xShowTicks)
            line(g, { x, 210 }, { x, 220 }, a.xAxisColor, 1, QStringLiteral("XMainScale%1").arg(i));
        // The first and last divisions get no grid line, as the plot rectangle's own edges lie
        // there.
        if (a.xShowYAxis && i != 0 && i != nX)
            line(g, { x, 20 }, { x, 210 }, a.xGridColor, 1, QStringLiteral("XMainLine%1").arg(i));
        if (f.xTexts) {
            const QString t = AxisTexts::axisLabelText(
                f.xMin, f.xMax, nX, a.xFractional, a.xTotalDigits, f.xDirection, i, f.xKind);
            QSimpleTextItem* item = text(g, i, x, 220, t, a.xFontSize, f.xTextColour, false);
            if (f.form == Form::Trend)
                item->setData(ItemIds::NameKey, QStringLiteral("XMainText%1").arg(i));
        }
    }
    for (int j : subDivisions(nX, sX, f.subOnMain)) {
        // With nX = 5 and sX = 2 the step is 31: j = 1 lies at 91, while j = 2 at 122 falls on a
        // main division.
        const double x = kPlotX + j * kPlotW / (nX * sX);
        if (a.xShowTicks)
            line(g, { x, 210 }, { x, 215 }, a.xAxisColor, 1, QStringLiteral("XSubScale%1").arg(j));
        if (a.xShowYAxis)
            line(g, { x, 20 }, { x, 210 }, a.xGridColor, 3, QStringLiteral("XSubLine%1").arg(j));
    }
    for (int i = 0; i <= nY; ++i) {
        // y grows downwards, so i = 0 is the top edge, and direction 1 writes yMax there.
        const double y = kPlotY + i * kPlotH / nY;
        if (a.yShowTicks)
            line(g, { 50, y }, { 60, y }, a.yAxisColor, -1, QStringLiteral("YMainScale%1").arg(i));
        if (a.yShowXAxis && i != 0 && i != nY)
            line(g, { 60, y }, { 370, y }, a.yGridColor, -1, QStringLiteral("YMainLine%1").arg(i));
        if (a.yShowMarks) {
            const QString t = AxisTexts::axisLabelText(
                a.yMin, a.yMax, nY, a.yFractional, a.yTotalDigits, 1, i, f.yKind);
            QSimpleTextItem* item = text(g, i, 50, y, t, a.yFontSize, f.yTextColour, true);
            if (f.yTextNames)
                item->setData(ItemIds::NameKey, QStringLiteral("YMainText%1").arg(i));
        }
    }
    for (int j : subDivisions(nY, sY, f.subOnMain)) {
        const double y = kPlotY + j * kPlotH / (nY * sY);
        if (a.yShowTicks)
            line(g, { 55, y }, { 60, y }, a.yAxisColor, -1, QStringLiteral("YSubScale%1").arg(j));
        if (a.yShowXAxis)
            line(g, { 60, y }, { 370, y }, a.yGridColor, 3, QStringLiteral("YSubLine%1").arg(j));
    }
    // Laid out as a reopened or resized chart lays them out, so that a chart
    // reads back as it was saved.
    AxisTexts::fitToTexts(g, a.xFontSize, a.yFontSize);
}

// points must not be empty, since the path starts at its first point.
void curve(QItemGroup* g, const QPolygonF& points, const QColor& c, int style, int index)
{
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    auto* fold = new QFoldLineItem(path, nullptr);
    fold->setLineType(style);
    fold->setLineColor(c);
    add(g, fold, QStringLiteral("PenLine%1").arg(index));
}

// One random curve per pen across the plot: at least five points, one per
// X main division.
void sampleCurves(QItemGroup* g, const QList<TrendPen>& pens, int nX, quint32 seed)
{
    // The pens share one generator, so the same seed repeats the picture, and a pen's curve
    // depends on how many pens come before it and on the segment count.
    QRandomGenerator random(seed);
    const int segments = qMax(4, nX);
    // Both cases span the plot: up to three divisions give 4 * 77.5 = 310, and nX = 5 gives 5 * 62
    // = 310. The fixed width also covers nX = 0, which would otherwise divide by zero.
    const double width = nX <= 3 ? 77.5 : kPlotW / nX;
    for (int p = 0; p < pens.size(); ++p) {
        // bounded(190) + 20 yields 20 to 209, so the points stay within the plot's height.
        QPolygonF points { QPointF(kPlotX, random.bounded(190) + 20) };
        for (int m = 1; m <= segments; ++m)
            points << QPointF(kPlotX + m * width, random.bounded(190) + 20);
        const TrendPen& pen = pens.at(p);
        curve(g, points, pen.color, pen.lineStyle, p);
    }
}

void plotFrame(TrendPlotItem* control, Form form, quint32 seed)
{
    if (!control)
        return;
    Frame f;
    f.form = form;
    f.outer = control->backColor;
    f.plot = control->bottomColor;
    f.plotLine = control->frameColor;
    f.outerName = control->backColor.name();
    f.plotName = QStringLiteral("backRect");
    f.xTexts = control->axis.xShowMarks;
    if (form == Form::Trend) {
        f.xMin = control->axis.xMin;
        f.xMax = control->samplePoints;
        f.xTextColour = control->axis.xAxisColor;
        f.yTextColour = control->axis.yAxisColor;
    } else {
        f.xMin = control->axis.xMax;
        f.xMax = control->axis.xMin;
        f.xTextColour = QColor(0, 0, 0);
        f.yTextColour = QColor(0, 0, 0);
    }
    buildAxes(control, f, control->axis);
    sampleCurves(control, control->pens, control->axis.xMajor, seed);
}

} // namespace

void buildTrendChart(TrendPlotItem* control, quint32 seed)
{
    plotFrame(control, Form::Trend, seed);
}

void buildXYTrendChart(TrendPlotItem* control, quint32 seed)
{
    plotFrame(control, Form::XY, seed);
}

void showSampleCurves(QGraphicsItem* control, bool shown)
{
    static const QRegularExpression penLine(
        QStringLiteral("^PenLine([0-9]*[0-9][0-9]*)$"), QRegularExpression::CaseInsensitiveOption);
    // Looks at direct children only, which is where add puts the curves.
    for (QGraphicsItem* c : control->childItems())
        if (penLine.match(c->data(ItemIds::NameKey).toString()).hasMatch())
            c->setVisible(shown);
}

int fitFontSize(int pixels)
{
    // Rounds down to an offered size, and up to 12 for anything smaller: 47 gives 24, 23 gives 16,
    // 9 gives 12.
    return pixels >= 48 ? 48 : pixels >= 24 ? 24 : pixels >= 16 ? 16 : 12;
}

void scaleFonts(QGraphicsItem* control, TrendAxisSettings& axis, double scale)
{
    if (scale <= 0)
        return;
    // The quotient is cut to an integer and then fitted: 48 at scale 1.5 becomes 32 and then 24.
    // The settings and the child texts go through the same steps, so equal sizes stay equal.
    axis.xFontSize = qint16(fitFontSize(int(axis.xFontSize / scale)));
    axis.yFontSize = qint16(fitFontSize(int(axis.yFontSize / scale)));
    for (QGraphicsItem* c : control->childItems())
        if (auto* t = dynamic_cast<QSimpleTextItem*>(c))
            t->setFontPixelSize(fitFontSize(int(t->font().pixelSize() / scale)));
}

void buildDataGroupChart(QItemGroup* control, const DataGroupLook& look, quint32 seed)
{
    if (!control)
        return;
    Frame f;
    f.form = Form::DataGroup;
    f.outer = look.background;
    f.plot = look.plot;
    f.plotLine = look.plotLine;
    f.outerName = look.background.name();
    f.plotName = QStringLiteral("backRect");
    f.xTexts = look.axis.xShowMarks;
    // Counted up from xMin at the left to the sample count at the right.
    f.xMin = look.sampleCount;
    f.xMax = look.axis.xMin;
    f.xTextColour = QColor(0, 0, 0);
    f.yTextColour = QColor(0, 0, 0);
    f.subOnMain = true;
    f.yTextNames = true;
    // buildAxes takes the top Y value from the axis settings, so the replacement goes into a copy
    // and look stays as it was.
    TrendAxisSettings axis = look.axis;
    axis.yMax = look.yMax;
    buildAxes(control, f, axis);
    sampleCurves(control, look.pens, look.axis.xMajor, seed);
}

// control must not be null. plotLine is left invalid, so the plot rectangle keeps its own outline.
void buildHisTrendChart(QItemGroup* control, const QColor& background, const QColor& base,
    const QList<HisTrendCurve>& curves, int curveCount, const TrendAxisSettings& axis)
{
    Frame f;
    f.form = Form::History;
    f.outer = background;
    f.plot = base;
    f.outerName = QStringLiteral("mBackRect");
    f.plotName = QStringLiteral("mBGRect");
    // For this kind of text the min argument carries the time format and the max argument a time
    // in seconds: 1 h 30 min 5 s gives 5405.
    f.xMin = axis.xTimeFormat;
    f.xMax = axis.xHour * 3600.0 + axis.xMinute * 60.0 + axis.xSecond;
    f.xKind = 3;
    f.xDirection = 0;
    f.xTextColour = axis.xAxisColor;
    f.yTextColour = axis.yAxisColor;
    f.xTexts = axis.xDisplayTime;
    f.yKind = 3;
    buildAxes(control, f, axis);
    // The lowest of the three bounds wins, so a curveCount beyond the list never reads past it,
    // and zero or less draws no curve.
    const int n = qMin(qMin(curveCount, int(curves.size())), TrendRecords::kMaxCurves);
    for (int k = 0; k < n; ++k) {
        // Five points alternate between two heights. Curve 0 swings between 210 and 20, curve 1
        // between 186.25 and 43.75, each step moving both by an eighth of the plot height. Curves
        // 4 to 7 mirror 3 to 0: curve 3 starts at 138.75 and curve 4 at 91.25, and curve 7 starts
        // at 20 and swings to 210.
        const double even = k <= 3 ? 210 - 23.75 * k : 20 + 23.75 * (7 - k);
        const double odd = k <= 3 ? 20 + 23.75 * k : 20 + 23.75 * (k + 1);
        QPolygonF points;
        for (int m = 0; m < 5; ++m)
            points << QPointF(kPlotX + 77.5 * m, m % 2 ? odd : even);
        curve(control, points, curves.at(k).color, curves.at(k).lineStyle, k);
    }
}

} // namespace TrendFrames
