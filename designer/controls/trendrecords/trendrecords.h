#pragma once

#include "plc/addrinfo.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

class QDataStream;

// One channel pen of the trend chart, the X-Y curve and the data group.
struct TrendPen
{
    QColor color = QColor(255, 0, 0);
    qint32 lineStyle = 1; // 1..5: the line style list's index + 1
    double displayMax = 1000.0;
    double displayMin = 0.0;
};

// One curve of the history trend.
struct HisTrendCurve
{
    QColor color = QColor(255, 0, 0);
    qint32 lineStyle = 1;
    QString dataName;
    double displayMax = 1000.0;
    double displayMin = 0.0;
};

// The X and Y axes of the trend family. Each owner streams the fields it
// uses (AxisForm); the others it only carries in memory.
struct TrendAxisSettings
{
    bool xShowTicks = true;
    bool xShowYAxis = true;
    QColor xAxisColor = QColor(0, 0, 0);
    QColor xGridColor = QColor(0, 128, 0);
    qint16 xMajor = 4;
    qint16 xSub = 2;
    bool xShowMarks = true;
    qint16 xFontSize = 16;
    double xMin = 0.0;
    double xMax = 1000.0;
    qint16 xTotalDigits = 4;
    qint16 xFractional = 0;
    bool xDisplayTime = true;
    qint16 xTimeFormat = 0; // 0 hh:mm, 1 hh:mm:ss
    qint16 xHour = 1;
    qint16 xMinute = 0;
    qint16 xSecond = 0;
    bool yShowTicks = true;
    bool yShowXAxis = true;
    QColor yAxisColor = QColor(0, 0, 0);
    QColor yGridColor = QColor(0, 128, 0);
    qint16 yMajor = 4;
    qint16 ySub = 2;
    bool yShowMarks = true;
    qint16 yFontSize = 16;
    qint16 yLimitSource = 0; // data group: 1 reads the maximum from yMaxLimitAddr
    AddrInfo yMaxLimitAddr;
    double yMin = 0.0;
    double yMax = 1000.0;
    qint16 yTotalDigits = 4;
    qint16 yFractional = 0;
};

namespace TrendRecords {

// Pens and history curves a control holds at most.
constexpr int kMaxPens = 8;
constexpr int kMaxCurves = 8;
constexpr int kPenRecordSize = 24;

// Which fields an owner's block carries: the trend chart and X-Y curve the
// base form, the history trend its time fields too, the data group its
// Y limit source.
enum class AxisForm { Base, HistoryTrend, DataGroup };

void writeAxis(QDataStream& s, const TrendAxisSettings& axis, AxisForm form);
// Reads into `axis` only when the whole form was read; otherwise the
// stream is marked bad and `axis` is left as it was. Fields the form does
// not carry keep their values.
bool readAxis(QDataStream& s, TrendAxisSettings& axis, AxisForm form);

// The pens after the owner's channel count (written elsewhere in its block).
void writePens(QDataStream& s, const QList<TrendPen>& pens);
// A count above kMaxPens or a short read fails and leaves `pens` as it was;
// otherwise `pens` holds exactly `count` pens.
bool readPens(QDataStream& s, int count, QList<TrendPen>& pens);

// The history trend's curve list: its count twice, then the curves.
void writeCurves(QDataStream& s, const QList<HisTrendCurve>& curves);
bool readCurves(QDataStream& s, QList<HisTrendCurve>& curves);

// The pen's 24-byte compiled record.
QByteArray penRecord(const TrendPen& pen);

// Colour as the panel stores it: red + green * 256 + blue * 65536.
quint32 packedColour(const QColor& colour);

} // namespace TrendRecords
