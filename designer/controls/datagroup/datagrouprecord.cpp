// The data group's 640-byte record in the control record file.
#include "controls/datagroup/datagroupitem.h"

#include "controls/trendrecords/axistexts.h"
#include "controls/trendrecords/datatypecodes.h"
#include "items/controlrecord.h"

using namespace ControlRecord;

namespace {

constexpr int kFirstPen = 508;
// The panel takes at most this many values of a block.

quint32 low16(double v)
{
    return quint32(qint64(v)) & 0xffffu;
}

} // namespace

QVector<quint32> QTrendDataGroupAttr::plotArea(const QRectF& b)
{
    // The preview's plot (60, 20, 310, 190) within its 400 x 250 frame.
    return { low16(b.width() * 0.15 + b.x() + 0.5), low16(b.height() * 0.08 + b.y() + 0.5),
        low16(b.width() * 0.775 + 0.5), low16(b.height() * 0.76 + 0.5) };
}

int QTrendDataGroupAttr::valueWords(int dataType)
{
    TrendDataType type;
    return DataTypeCodes::trendFromCode(dataType, type) && DataTypeCodes::isWide(type) ? 2 : 1;
}

int QTrendDataGroupAttr::readWords(int samples, int dataType)
{
    return qBound(1, samples, kMaxValues) * valueWords(dataType);
}

QByteArray QTrendDataGroupAttr::compileRecord(const ControlCompileInput& in) const
{
    const int words = valueWords(nDataType);
    // Compiled in this order: each PLC address joins the panel's read list.
    const QByteArray read = in.address(readAddr, 8);
    const QByteArray sample = in.address(sampleAddr.counted(words), 8);
    const QByteArray yMax = in.address(axisSettings.yMaxLimitAddr.counted(words), 8);
    QByteArray r(kSize, '\0');
    putBytes(r, 0, head(*this, m_security, ItemIds::KindDataGroup, false, -1, in), kHeadSize);
    const QVector<quint32> plot = plotArea(sceneBoundingRect());
    for (int k = 0; k < 4; ++k)
        putI32(r, 256 + 4 * k, qint32(plot.at(k)));
    r[272] = char(nDataType & 0xff);
    putI32(r, 280, nSampleCount);
    putI32(r, 284, nChannelCount);
    putI32(r, 288, bLeftToRight ? 1 : 0);
    putI32(r, 292, nSampleMode);
    putI16(r, 296, axisSettings.yFractional);
    putF64(r, 300, axisSettings.yMin);
    putF64(r, 308, axisSettings.yMax);
    // The panel draws this many values; with a sample word it counts them itself.
    putI16(r, 324, qint16(nSampleMode == 0 ? qBound(0, int(nSampleCount), kMaxValues) : 0));
    // The size the value labels show at, as the time labels of the history trend.
    putI16(r, 326, qint16(fitFontSize(AxisTexts::shownSize(this, true, axisSettings.yFontSize))));
    // The panel draws the value labels of a maximum read from the PLC by this flag.
    putI16(r, 328, axisSettings.yShowMarks ? 1 : 0);
    putI16(r, 330, axisSettings.yMajor);
    // 332: the label colour, black like the preview's labels.
    putBytes(r, 360, read, 36);
    putBytes(r, 396, in.address(triggerAddr, 8), 36);
    putBytes(r, 432, sample, 36);
    putBytes(r, 468, yMax, 36);
    putI16(r, 504, axisSettings.yLimitSource);
    const int entries = qMin(qMin(int(nChannelCount), int(pens.size())),
        (kSize - kFirstPen) / TrendRecords::kPenRecordSize);
    for (int k = 0; k < entries; ++k)
        putBytes(r, kFirstPen + TrendRecords::kPenRecordSize * k,
            TrendRecords::penRecord(pens.at(k)), TrendRecords::kPenRecordSize);
    return r;
}
