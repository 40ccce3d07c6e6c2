// The chart's block in the project file: the form, then the settings of
// that form alone. The donut's settings came with format 112.
#include "controls/chart/chartitem.h"

#include "base/projectstream.h"
#include "items/streamguard.h"

namespace {

// The test is "greater than", so 111 has no donut settings and 112 has them. Saving and loading
// must use the same test, or the reader would take the bytes that follow the chart for donut
// settings.
constexpr int kDonutSinceAbove = 111;

// One list serves both directions: `io` is a Writer when saving and a Reader when loading, so the
// two cannot drift apart. The order and the type of each field are the file layout. No field is
// tagged or tested for the format here, so moving, adding or retyping one shifts what is read
// after it.
template <typename Io> void barFields(Io& io, ChartCommonAttr& r)
{
    io(r.nCarried1);
    io(r.nPreviewNumber);
    io(r.sMonitorAddr);
    io(r.monitorAddr);
    io(r.sourceMaxAddr);
    io(r.sourceMinAddr);
    io(r.nDataType);
    io(r.nRangeType);
    io(r.nDirection);
    io(r.sBarColor);
    io(r.sBackColor);
    io(r.nCarried21);
    io(r.bCarried22);
    io(r.bCarried23);
    io(r.nCarried28);
    io(r.nCarried24);
    io(r.sCarried25);
    io(r.nPartLayout);
    io(r.dMainScaleLength);
    io(r.nCarried29);
    io(r.sSourceMin);
    io(r.sSourceMax);
    io(r.bCarried32);
    io(r.dDisplayMin);
    io(r.dDisplayMax);
    io(r.nShapeType);
    io(r.bCarried36);
    io(r.bCarried37);
    io(r.nCarried38);
    io(r.bCarried39);
    io(r.nPattern);
    io(r.sPatternColor);
    io(r.sCarried42);
    io(r.bCarried43);
    io(r.nCarried44);
    io(r.nCarried45);
    io(r.firstPoint);
    io(r.secondPoint);
    io(r.nCentreCircle);
    io(r.sColor50);
    io(r.sColor51);
    io(r.sColor52);
    for (qint32& v : r.nInt53)
        io(v);
    io(r.bCarried59);
    io(r.nCentreCircleRadius);
    io(r.bCarried62);
    io(r.nAlarmSource);
    io(r.sCarried64);
    io(r.sCarried65);
    io(r.sCarried68);
    io(r.sCarried69);
    io(r.alarmMinAddr);
    io(r.alarmMaxAddr);
    io(r.nStartAngle);
    io(r.nSpanAngle);
    io(r.nCircleAlpha);
    io(r.bShowFrame);
    io(r.bTwoPole);
    io(r.sMidpoint);
    io(r.dMidpoint);
}

// The same fixed-order rule holds as for the bar, but the order is the meter's own: its addresses
// come near the end, not at the start.
template <typename Io> void meterFields(Io& io, ChartMeterAttr& r)
{
    io(r.nCarried1);
    io(r.nDirection);
    io(r.sMonitorAddr);
    io(r.nDataType);
    io(r.nCarried5);
    io(r.nRangeType);
    io(r.sMin);
    io(r.sMax);
    io(r.bCarried9);
    io(r.dMin);
    io(r.dMax);
    io(r.bCarried12);
    io(r.sPointerColor);
    io(r.sBackColor);
    io(r.sScaleColor);
    io(r.nMainScale);
    io(r.nSubScale);
    io(r.dMainScaleLength);
    io(r.bShowSubScale);
    io(r.bShowValues);
    io(r.nPointerType);
    io(r.nTransparent);
    io(r.nCircleStart);
    io(r.nCircleSpan);
    io(r.nScaleStart);
    io(r.nScaleSpan);
    io(r.bCarried37);
    io(r.nFontSize);
    io(r.sCarried39);
    io(r.sCarried40);
    io(r.sCarried43);
    io(r.sCarried44);
    io(r.alarmMinAddr);
    io(r.alarmMaxAddr);
    io(r.monitorAddr);
    io(r.sourceMaxAddr);
    io(r.sourceMinAddr);
    io(r.bShowAxis);
    io(r.nDialShape);
}

template <typename Io> void donutFields(Io& io, ChartDonutAttr& r)
{
    io(r.nCarried1);
    io(r.sMonitorAddr);
    io(r.nDataType);
    io(r.nAlpha);
    io(r.nLineType);
    io(r.nLineWidthIndex);
    io(r.nRadius);
    io(r.nSpanAngle);
    io(r.nStartAngle);
    io(r.lineColor);
    io(r.monitorAddr);
    io(r.bFullRing);
    io(r.dMin);
    io(r.dMax);
    io(r.nFillWidthIndex);
}

// For a QString the plain overload wins over the template. It matters because QDataStream marks a
// null string with a length of 0xffffffff and an empty one with 0, so the two would give different
// bytes.
struct Writer
{
    QDataStream& s;
    template <typename T> void operator()(const T& v) { s << v; }
    // A text never set streams as an empty one, as stored files have it.
    void operator()(const QString& v) { s << (v.isNull() ? QString(QLatin1String("")) : v); }
};

struct Reader
{
    QDataStream& s;
    template <typename T> void operator()(T& v) { s >> v; }
    // Chosen over the template for a colour, such as the donut's line colour, so that it is read
    // through the guard.
    void operator()(QColor& c) { StreamGuard::readColor(s, c); }
};

} // namespace

void ChartItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    // The form goes first because the loader needs it to know which field list follows. A form
    // outside the three cases writes nothing after this number.
    s << chartKind;
    Writer w { s };
    switch (chartKind) {
    case Bar:
        barFields(w, commonAttr);
        break;
    case Meter:
        meterFields(w, meterAttr);
        break;
    case Donut:
        if (ProjectStream::formatVersion() > kDonutSinceAbove)
            donutFields(w, donutAttr);
        break;
    default:
        break;
    }
}

void ChartItem::load(QDataStream& s)
{
    // Set before anything is read, so it holds even when the load breaks off.
    loadedFromStream = true;
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    // The form is read into a local, so a block that ends here leaves the item's current form
    // alone.
    qint32 kind = 0;
    s >> kind;
    if (!StreamGuard::ok(s))
        return;
    // Read into copies: a damaged block leaves the settings as they were.
    Reader r { s };
    // The copies start from the present values. The forms that the block does not carry, and a
    // donut from a format without its settings, thus get back what they had.
    ChartCommonAttr bar = commonAttr;
    ChartMeterAttr meter = meterAttr;
    ChartDonutAttr donut = donutAttr;
    switch (kind) {
    case Bar:
        barFields(r, bar);
        break;
    case Meter:
        meterFields(r, meter);
        // A font size outside 5 to 100 becomes 8: 4 and 101 are replaced, while 5 and 100 stay.
        if (meter.nFontSize < 5 || meter.nFontSize > 100)
            meter.nFontSize = 8;
        break;
    case Donut:
        if (ProjectStream::formatVersion() > kDonutSinceAbove)
            donutFields(r, donut);
        break;
    default:
        break;
    }
    if (!StreamGuard::ok(s))
        return;
    // Form and settings change together, after the whole block has been read without error, so the
    // form never gets ahead of its settings.
    chartKind = kind;
    commonAttr = bar;
    meterAttr = meter;
    donutAttr = donut;
}
