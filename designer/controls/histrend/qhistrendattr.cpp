/*
 * Carries a trend chart's settings through the project stream, through copies and into the panel's
 * binary record. Saving and loading mirror each other field by field, and the project's format
 * version decides whether the channel is part of the stream. Loading and scaling both end by
 * fitting the child texts to the axis font sizes. Compiling writes the same settings at fixed
 * offsets and turns each curve's data item name into a position in the data log.
 */
#include "controls/histrend/qhistrendattr.h"

#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/trendrecords/axistexts.h"
#include "controls/trendrecords/trendplotitem.h"
#include "items/controlrecord.h"
#include "items/groupcopy.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/streamguard.h"
#include "project/systemparameters.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace ControlRecord;

namespace {

// Files of this version and older carry no current channel.
constexpr int kChannelSinceAbove = 108;

} // namespace

QHistrendAttr::QHistrendAttr()
    : QVisableItem(nullptr)
{
}

int QHistrendAttr::kindId() const
{
    return ItemIds::KindHisTrend;
}

QString QHistrendAttr::displayName() const
{
    // The UTF-8 bytes are a temporary that lives until the end of this statement, so the pointer
    // stays valid for the translate call.
    return QCoreApplication::translate("QHistrendAttr",
        UiLanguage::pick("Historical trend chart", "历史趋势图").toUtf8().constData());
}

// The order and the version test must match load(), since the stream holds no field names to
// recover by.
void QHistrendAttr::save(QDataStream& s)
{
    QVisableItem::save(s);
    s << backColor << bottomColor << dataLogName;
    if (ProjectStream::formatVersion() > kChannelSinceAbove)
        s << currentChannel;
    // Only the shown curves are stored; the count is what the panel draws.
    QList<HisTrendCurve> shown = curves.mid(0, qMax(0, int(curveCount)));
    // Pads with default curves so that exactly curveCount are written: a count of 4 with 2 curves
    // stores two defaults after them, while a count of 3 with 5 curves stores the first three.
    while (shown.size() < curveCount)
        shown.append(HisTrendCurve());
    TrendRecords::writeCurves(s, shown);
    TrendRecords::writeAxis(s, axis, TrendRecords::AxisForm::HistoryTrend);
}

void QHistrendAttr::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    // Read into copies so that a damaged block changes nothing.
    QColor back, bottom;
    QString logName;
    // Streams of format 108 and older hold no channel, so 1 stays in force for them.
    qint32 channel = 1;
    StreamGuard::readColor(s, back);
    StreamGuard::readColor(s, bottom);
    s >> logName;
    if (ProjectStream::formatVersion() > kChannelSinceAbove)
        s >> channel;
    if (!StreamGuard::ok(s))
        return;
    QList<HisTrendCurve> readCurves;
    // Starts from the current axis, so a field the reader leaves untouched keeps its value.
    TrendAxisSettings readAxis = axis;
    if (!TrendRecords::readCurves(s, readCurves)
        || !TrendRecords::readAxis(s, readAxis, TrendRecords::AxisForm::HistoryTrend))
        return;
    // Every read has succeeded by now, so the settings change together. The count comes from the
    // curves read, which keeps the two equal after a load.
    backColor = back;
    bottomColor = bottom;
    dataLogName = logName;
    currentChannel = channel;
    curveCount = qint32(readCurves.size());
    curves = readCurves;
    axis = readAxis;
    // Charts scaled before their texts kept whole show them whole too.
    AxisTexts::fitToTexts(this, axis.xFontSize, axis.yFontSize);
}

void QHistrendAttr::childrenScaled()
{
    AxisTexts::fitToTexts(this, axis.xFontSize, axis.yFontSize);
}

// Returns a new chart that the caller owns, or null when no child could be copied, since a chart
// without children has nothing to draw.
QGraphicsItem* QHistrendAttr::Clone()
{
    auto* copy = new QHistrendAttr;
    copyGroupChildren(*this, *copy);
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    // The assignment below copies the whole settings base, channel included. The new object's own
    // channel is kept aside so that it can be put back for formats that do not store one.
    const qint32 channel = copy->currentChannel;
    static_cast<HisTrendSettings&>(*copy) = *this;
    if (ProjectStream::formatVersion() <= kChannelSinceAbove)
        copy->currentChannel = channel;
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy->setSecurityProperty(m_security);
    copy->m_itemId = m_itemId;
    return copy;
}

void QHistrendAttr::setState(int state, int language)
{
    Q_UNUSED(language);
    // At least one digit must follow the prefix: "PenLine0" and "htxt12" match, "PenLine" alone
    // does not. Being static, the pattern is built only once.
    static const QRegularExpression shown(QStringLiteral("^(PenLine|HTxt)([0-9]*[0-9][0-9]*)$"),
        QRegularExpression::CaseInsensitiveOption);
    for (QGraphicsItem* c : childItems())
        if (shown.match(c->data(ItemIds::NameKey).toString()).hasMatch())
            c->setVisible(state != 0);
}

int QHistrendAttr::fitFontSize(int pixels)
{
    return TrendPlotItem::fitFontSize(pixels);
}

// Sizes are divided, cut to whole pixels and then fitted: 24 at a scale of 2 asks for 12. A scale
// of zero or less is refused before it can reach the division.
void QHistrendAttr::scaleFonts(double scale)
{
    if (scale <= 0)
        return;
    axis.xFontSize = qint16(fitFontSize(int(axis.xFontSize / scale)));
    axis.yFontSize = qint16(fitFontSize(int(axis.yFontSize / scale)));
    for (QGraphicsItem* c : childItems())
        if (auto* t = dynamic_cast<QSimpleTextItem*>(c))
            t->setFontPixelSize(fitFontSize(int(t->font().pixelSize() / scale)));
}

// The result equals the item count for an unknown name, so a caller must compare it with the count
// before using it as an index. When two items share a name, the first wins.
qint32 QHistrendAttr::dataItemIndex(const QString& name, const DataLogRecord* log)
{
    if (!log || log->items.isEmpty())
        return 0;
    for (int i = 0; i < log->items.size(); ++i)
        if (log->items.at(i).sAddrName == name)
            return i;
    return qint32(log->items.size());
}

QByteArray QHistrendAttr::compileRecord(
    const ControlCompileInput& in, const DataLogRecord* log) const
{
    // The panel draws from the data log, not from the curve table: a full
    // table only loses this entry.
    QByteArray curve(52, '\0');
    curve[2] = char(curveCount & 0xff);
    curve[3] = char(in.screenIndex & 0xff);
    curve[4] = char(in.ordinal & 0xff);
    curve[6] = char(ItemIds::KindHisTrend);
    if (in.appendCurveRecord)
        in.appendCurveRecord(curve);

    // The record starts zeroed, so the slots of curves that are not written stay zero. All offsets
    // below are fixed positions the panel reads; moving one shifts the meaning of the data.
    QByteArray r(kSize, '\0');
    putBytes(r, 0, head(*this, m_security, ItemIds::KindHisTrend, false, -1, in), kHeadSize);
    r[256] = char(axis.xDisplayTime ? 1 : 0);
    putI16(r, 258, axis.xHour);
    putI16(r, 260, axis.xMinute);
    putI16(r, 262, axis.xSecond);
    // The size the time labels show at: smaller than the axis's where the
    // chart has no room for that, so that the panel's labels stay apart too.
    putI16(r, 264, qint16(fitFontSize(AxisTexts::shownSize(this, false, axis.xFontSize))));
    putI16(r, 266, axis.xTimeFormat);
    putI16(r, 268, axis.xMajor);
    putI32(r, 272, qint32(TrendRecords::packedColour(axis.xAxisColor)));
    // Stays an empty rectangle at the origin, and so compiles as zeros, when no child rectangle
    // has this name.
    QRectF area;
    for (QGraphicsItem* c : childItems())
        if (dynamic_cast<QRectItem*>(c)
            && c->data(ItemIds::NameKey).toString() == QLatin1String("mBGRect")) {
            area = c->sceneBoundingRect();
            break;
        }
    // Adds a half and truncates, so 10.6 becomes 11. The result goes out as a 16-bit pattern with
    // the upper half zero: -1 is stored as 65535.
    const auto rounded = [](double v) { return qint32(quint16(qint16(qint64(v + 0.5)))); };
    putI32(r, 276, rounded(area.x()));
    putI32(r, 280, rounded(area.y()));
    putI32(r, 284, rounded(area.width()));
    putI32(r, 288, rounded(area.height()));
    putI32(r, 292, curveCount);
    putI16(r, 296, axis.yFractional);
    putF64(r, 300, axis.yMin);
    putF64(r, 308, axis.yMax);
    const int n = qMin(qMin(int(curveCount), int(curves.size())), TrendRecords::kMaxCurves);
    for (int i = 0; i < n; ++i) {
        const HisTrendCurve& c = curves.at(i);
        // Each curve takes 28 bytes: colour, line style and item index in four bytes each, then
        // maximum and minimum in eight each. The third curve (i = 2) starts at 316 + 56 = 372.
        const int at = 316 + 28 * i;
        putI32(r, at, qint32(TrendRecords::packedColour(c.color)));
        putI32(r, at + 4, c.lineStyle);
        const qint32 index = dataItemIndex(c.dataName, log);
        // An item the log no longer holds (renamed or removed) compiles as
        // the item count, which the panel skips: the other curves and
        // screens still go to the panel, and the user hears which curve.
        if (log && !log->items.isEmpty() && index >= log->items.size()) {
            const QString screen = in.sceneNames.value(in.screenIndex);
            in.warn(in.tr("History trend %1 on screen %2: curve %3 shows the data item \"%4\", "
                          "which the data log does not hold",
                          "历史趋势图 %1（画面 %2）：曲线 %3 的数据项“%4”不在数据采集中")
                        .arg(data(ItemIds::NameKey).toString(), screen)
                        .arg(i + 1)
                        .arg(c.dataName));
        }
        putI32(r, at + 8, index);
        putF64(r, at + 12, c.displayMax);
        putF64(r, at + 20, c.displayMin);
    }
    return r;
}
