// The chart's 640-byte record: the common head, the form and the part of
// that form from byte 260; bytes 400 on stay zero.
#include "controls/chart/chartitem.h"

#include "base/projectstream.h"
#include "controls/trendrecords/datatypecodes.h"
#include "controls/trendrecords/trendrecords.h"
#include "items/controlrecord.h"
#include "items/itemhandle.h"

using namespace ControlRecord;

namespace {

// The donut's compiled part came with format 111.
constexpr int kDonutPartAbove = 110;

qint16 rounded(double v)
{
    return qint16(qint64(v + 0.5));
}

QRectF raisedRect(const QRectF& r)
{
    return QRectF(r.x(), r.y(), qMax(1.0, r.width()), qMax(1.0, r.height()));
}

QString nameOf(const QGraphicsItem* item)
{
    return item->data(ItemIds::NameKey).toString();
}

void putColourText(QByteArray& r, int at, const QString& text)
{
    putI32(r, at, qint32(TrendRecords::packedColour(ItemHandle::colorFromText(text))));
}

} // namespace

int ChartItem::donutMargin() const
{
    return chartKind == Donut ? donutAttr.nLineWidthIndex + 1 : 0;
}

QByteArray ChartItem::compileRecord(const ControlCompileInput& in) const
{
    QByteArray r(kSize, '\0');
    putBytes(r, 0, head(*this, m_security, kindId(), false, -1, in), kHeadSize);
    const QRectF R = raisedRect(sceneBoundingRect());
    QRectF box = R;
    // The ring's pen reaches past the item; its picture is grown the same way.
    const int v = donutMargin();
    if (v > 0 && R.x() - v >= 0 && R.y() - v >= 0)
        box = R.adjusted(-v, -v, v, v);
    putI16(r, 4, rounded(box.x()));
    putI16(r, 6, rounded(box.y()));
    putI16(r, 8, rounded(box.width()));
    putI16(r, 10, rounded(box.height()));
    writeChartPart(r, in);
    return r;
}

QRectF ChartItem::markedRect(const QString& marker) const
{
    const auto children = childItems();
    for (QGraphicsItem* c : children) {
        if (nameOf(c).contains(marker))
            return c->sceneBoundingRect();
    }
    return sceneBoundingRect();
}

int ChartItem::wordsOf(int chartDataType)
{
    ChartDataType t;
    return DataTypeCodes::chartFromCode(chartDataType, t) && DataTypeCodes::isWide(t) ? 2 : 1;
}

void ChartItem::writeChartPart(QByteArray& r, const ControlCompileInput& in) const
{
    putI32(r, 256, chartKind);
    // Radius and centre of the first child whose name holds the marker, else
    // of the item itself.
    const auto dial = [this](const char* marker, int at, QByteArray& out) {
        const QRectF b = markedRect(QLatin1String(marker));
        putF64(out, at, b.width() / 2);
        putF64(out, at + 8, b.x() + b.width() / 2);
        putF64(out, at + 16, b.y() + b.height() / 2);
    };
    if (chartKind == Bar) {
        ChartCommonAttr a = commonAttr;
        const int count = wordsOf(a.nDataType);
        a.monitorAddr.nCount = count;
        if (a.nRangeType == 1) {
            a.sourceMaxAddr.nCount = count;
            a.sourceMinAddr.nCount = count;
        }
        r[260] = char(a.bTwoPole ? 1 : 0);
        putI16(r, 262, a.nDataType);
        putI16(r, 264, a.nRangeType);
        putI16(r, 266, qint16(a.nDirection));
        putF64(r, 268, a.dMidpoint);
        putF64(r, 276, a.dDisplayMin);
        putF64(r, 284, a.dDisplayMax);
        putBytes(r, 292, in.address(a.monitorAddr, 8), 36);
        putBytes(r, 328, in.address(a.sourceMaxAddr, 8), 36);
        putBytes(r, 364, in.address(a.sourceMinAddr, 8), 36);
    } else if (chartKind == Meter) {
        ChartMeterAttr a = meterAttr;
        a.monitorAddr.nCount = wordsOf(a.nDataType);
        putI16(r, 260, a.nDataType);
        putI32(r, 264, a.nDirection);
        putColourText(r, 268, a.sPointerColor);
        putColourText(r, 272, a.sBackColor);
        putColourText(r, 276, a.sScaleColor);
        putI32(r, 280, a.nPointerType);
        putI32(r, 284, a.nDialShape);
        putF64(r, 288, a.dMin);
        putF64(r, 296, a.dMax);
        dial("mMeterCircle", 304, r);
        putBytes(r, 328, in.address(a.monitorAddr, 8), 36);
    } else if (chartKind == Donut && ProjectStream::formatVersion() > kDonutPartAbove) {
        ChartDonutAttr a = donutAttr;
        a.monitorAddr.nCount = wordsOf(a.nDataType);
        putI16(r, 260, a.nDataType);
        putI32(r, 264, qint32(TrendRecords::packedColour(a.lineColor)));
        putI32(r, 272, a.nLineWidthIndex);
        putI32(r, 276, a.nFillWidthIndex);
        putI32(r, 280, a.nSpanAngle);
        putI32(r, 284, a.nAlpha);
        putI32(r, 288, a.nStartAngle);
        // The panel fills the other way when this is 1; the designer offers no
        // such choice, and a full ring differs from an arc only by its picture.
        putI32(r, 292, 0);
        putF64(r, 296, a.dMin);
        putF64(r, 304, a.dMax);
        dial("mDonut", 312, r);
        putBytes(r, 336, in.address(a.monitorAddr, 8), 36);
    }
}
