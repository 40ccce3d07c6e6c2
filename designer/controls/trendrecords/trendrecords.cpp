/*
 * Streams the axis settings, pens and history curves of the trend family, and packs a pen into a
 * fixed-size record. The readers fill a local value and assign it only while the stream is good,
 * so a failed read leaves the caller's object untouched. Axis fields pass through one template in
 * both directions; pens and curves spell out their order in writer and reader, which must be
 * changed together.
 */
#include "controls/trendrecords/trendrecords.h"

#include "items/controlrecord.h"
#include "items/streamguard.h"

#include <QDataStream>

namespace TrendRecords {

namespace {

// One list of the form's fields for both directions.
template <typename Io> void axisFields(Io& io, TrendAxisSettings& a, AxisForm form)
{
    io(a.xShowTicks);
    io(a.xShowYAxis);
    io(a.xAxisColor);
    io(a.xGridColor);
    io(a.xMajor);
    io(a.xSub);
    io(a.xShowMarks);
    io(a.xFontSize);
    io(a.xMin);
    io(a.xMax);
    io(a.xTotalDigits);
    io(a.xFractional);
    // The stream carries no mark of the form, so reading with another form than was written shifts
    // every field after this point.
    if (form == AxisForm::HistoryTrend) {
        io(a.xDisplayTime);
        io(a.xTimeFormat);
        io(a.xHour);
        io(a.xMinute);
        io(a.xSecond);
    }
    io(a.yShowTicks);
    io(a.yShowXAxis);
    io(a.yAxisColor);
    io(a.yGridColor);
    io(a.yMajor);
    io(a.ySub);
    io(a.yShowMarks);
    io(a.yFontSize);
    if (form == AxisForm::DataGroup) {
        io(a.yLimitSource);
        io(a.yMaxLimitAddr);
    }
    io(a.yMin);
    io(a.yMax);
    io(a.yTotalDigits);
    io(a.yFractional);
}

struct Out
{
    QDataStream& s;
    template <typename T> void operator()(const T& v) { s << v; }
};

struct In
{
    QDataStream& s;
    template <typename T> void operator()(T& v) { s >> v; }
    // Overload resolution prefers this to the template for a QColor, which sends colours through
    // the guarded read.
    void operator()(QColor& c) { StreamGuard::readColor(s, c); }
};

} // namespace

void writeAxis(QDataStream& s, const TrendAxisSettings& axis, AxisForm form)
{
    Out out { s };
    // The template needs a mutable reference for reading; Out only reads through it, so the cast
    // changes nothing.
    axisFields(out, const_cast<TrendAxisSettings&>(axis), form);
}

bool readAxis(QDataStream& s, TrendAxisSettings& axis, AxisForm form)
{
    // Starting from the caller's values keeps those of the fields this form does not store.
    TrendAxisSettings read = axis;
    In in { s };
    axisFields(in, read, form);
    if (!StreamGuard::ok(s))
        return false;
    axis = read;
    return true;
}

void writePens(QDataStream& s, const QList<TrendPen>& pens)
{
    for (const TrendPen& p : pens)
        s << p.color << p.lineStyle << p.displayMax << p.displayMin;
}

bool readPens(QDataStream& s, int count, QList<TrendPen>& pens)
{
    if (count < 0 || count > kMaxPens) {
        // Marks the stream as failed, so that later reads stop too; a count of 0 is valid and
        // gives an empty list.
        StreamGuard::fail(s);
        return false;
    }
    QList<TrendPen> read;
    for (int i = 0; i < count; ++i) {
        TrendPen p;
        StreamGuard::readColor(s, p.color);
        s >> p.lineStyle >> p.displayMax >> p.displayMin;
        if (!StreamGuard::ok(s))
            return false;
        read.append(p);
    }
    pens = read;
    return true;
}

void writeCurves(QDataStream& s, const QList<HisTrendCurve>& curves)
{
    const qint32 n = qint32(curves.size());
    // The count is written twice because readCurves() skips the first and uses the second.
    s << n << n;
    for (const HisTrendCurve& c : curves)
        s << c.color << c.lineStyle << c.displayMax << c.displayMin << c.dataName;
}

bool readCurves(QDataStream& s, QList<HisTrendCurve>& curves)
{
    qint32 first = 0;
    s >> first;
    qint32 count = 0;
    // The second count is the one that holds.
    if (!StreamGuard::ok(s) || !StreamGuard::readCount(s, count, kMaxCurves))
        return false;
    QList<HisTrendCurve> read;
    for (int i = 0; i < count; ++i) {
        HisTrendCurve c;
        StreamGuard::readColor(s, c.color);
        s >> c.lineStyle >> c.displayMax >> c.displayMin >> c.dataName;
        if (!StreamGuard::ok(s))
            return false;
        read.append(c);
    }
    curves = read;
    return true;
}

quint32 packedColour(const QColor& colour)
{
    // Red takes the lowest byte and alpha is dropped: (255, 255, 0) becomes 0x00FFFF.
    return quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
}

QByteArray penRecord(const TrendPen& pen)
{
    // Bytes 5 to 7 stay zero, and the two doubles start at 8 and 16.
    QByteArray r(kPenRecordSize, '\0');
    ControlRecord::putI32(r, 0, qint32(packedColour(pen.color)));
    r[4] = char(pen.lineStyle & 0xff);
    ControlRecord::putF64(r, 8, pen.displayMax);
    ControlRecord::putF64(r, 16, pen.displayMin);
    return r;
}

} // namespace TrendRecords
