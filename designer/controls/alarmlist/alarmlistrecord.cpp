// The alarm lists' 640-byte record in the control record file.
#include "controls/alarmlist/alarmlistitem.h"

#include "base/projectstream.h"
#include "items/controlrecord.h"

#include <QtEndian>
#include <algorithm>

using namespace ControlRecord;

namespace {

// Rounds a coordinate by adding a half and cutting: 10.4 gives 10, 10.5 gives 11. The result
// passes through 16 bits, so coordinates have to stay below 32768.
qint32 rounded(double v)
{
    return qint32(qint16(qint64(v + 0.5)));
}

// Red goes into the lowest byte: red 192, green 64, blue 32 becomes 0x2040C0.
quint32 panelColour(const QColor& c)
{
    return quint32(c.blue()) << 16 | quint32(c.green()) << 8 | quint32(c.red());
}

// A heading field: at most 10 bytes, cut on a character boundary; a
// heading that fills it has no terminating NUL.
void putHeading(QByteArray& r, int at, const QString& text, const ControlCompileInput& in,
    const QString& column)
{
    putBytes(r, at, in.panelText(text, 10, PanelText::Field::AlarmDisplayHeading, 1, column), 10);
}

} // namespace

// Starts from a zeroed record, so whatever is not written below reads as 0.
QByteArray AlarmListItem::compileRecord(const ControlCompileInput& in) const
{
    QByteArray r(kSize, '\0');
    // The table and its frame: 2 pixels around the children, where the
    // screen leaves room for them.
    QRectF outer = sceneBoundingRect();
    // A list at 10, 10 of 480 by 250 becomes 8, 8 of 484 by 254. If either margin is missing,
    // neither side grows.
    if (outer.left() >= 2 && outer.top() >= 2)
        outer.adjust(-2, -2, 2, 2);
    // The general head is made first; its rectangle, four 16-bit values from byte 4, is then
    // replaced by the grown one before the head is copied in.
    QByteArray head = ControlRecord::head(*this, m_security, kindId(), false, -1, in);
    QRectF headRect = sceneBoundingRect();
    headRect.setWidth(qMax(1.0, headRect.width()));
    headRect.setHeight(qMax(1.0, headRect.height()));
    if (headRect.left() >= 2 && headRect.top() >= 2)
        headRect.adjust(-2, -2, 2, 2);
    qToLittleEndian<quint16>(quint16(rounded(headRect.x())), head.data() + 4);
    qToLittleEndian<quint16>(quint16(rounded(headRect.y())), head.data() + 6);
    qToLittleEndian<quint16>(quint16(rounded(headRect.width())), head.data() + 8);
    qToLittleEndian<quint16>(quint16(rounded(headRect.height())), head.data() + 10);
    putBytes(r, 0, head, kHeadSize);

    const qint32 left = rounded(outer.x());
    const qint32 width = rounded(outer.width());
    const qint32 height = rounded(outer.height());
    // A stored count the page never offers would divide by zero.
    const int rows = qBound(AlarmLists::kMinRows, settings.rowCount, AlarmLists::kMaxRows);
    // Whole units only: 254 over 9 rows plus the title gives 25. The body then starts 25 lower and
    // keeps the remainder, 254 - 25 = 229.
    const int rowHeight = height / (rows + 1);
    putI32(r, 256, left);
    putI32(r, 260, rounded(outer.y() + rowHeight));
    putI32(r, 264, width);
    putI32(r, 268, rounded(outer.height() - rowHeight));
    r[272] = char(settings.showTime ? 1 : 0);
    r[273] = char(settings.showDate ? 1 : 0);
    putI32(r, 276, qint32(panelColour(settings.frameColor)));
    putI32(r, 280, settings.fontSize);
    putI32(r, 284, qint32(panelColour(settings.textColor)));
    putI32(r, 288, rows);
    putI32(r, 292, qint32(panelColour(settings.titleBackColor)));
    putI32(r, 296, qint32(panelColour(settings.titleTextColor)));
    // Only the first language's headings are stored, in three adjoining fields of 10 bytes.
    // Without entries they stay zero.
    if (!settings.columns.isEmpty()) {
        const AlarmColumnTexts& first = settings.columns.first();
        putHeading(r, 312, first.timeText, in, in.tr("time", "时间"));
        putHeading(r, 322, first.dateText, in, in.tr("date", "日期"));
        putHeading(r, 332, first.messageText, in, in.tr("message", "消息"));
    }
    // The history list must not write here, because its column boundaries begin at 344; those of
    // the alarm display begin at 348.
    if (kindId() == ItemIds::KindAlarm && ProjectStream::formatVersion() > 111)
        putI32(r, 344, settings.currentLanguage);

    // Column boundaries as fractions of the table's width.
    QVector<double> lines;
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        if (child->data(ItemIds::NameKey).toString().contains(QLatin1String("VLine")))
            lines << child->scenePos().x() + child->boundingRect().x();
    }
    // Sorting makes the first value the leftmost divider, whatever the order of the children.
    std::sort(lines.begin(), lines.end());
    const double w = width != 0 ? double(width) : 1.0;
    const int at = boundaryOffset();
    // With left 8 and width 484, dividers at 170 and 330 give about 0.335 and 0.665. Without a
    // divider the first value is 0.67, and a missing second one is 0.
    putF64(r, at, lines.isEmpty() ? 0.67 : (lines.at(0) - left) / w);
    putF64(r, at + 8, lines.size() < 2 ? 0.0 : (lines.at(1) - left) / w);
    return r;
}
