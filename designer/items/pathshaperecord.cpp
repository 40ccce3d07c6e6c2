/*
 * Draws the open line shapes and moves their common fields to and from a stream. writeFields() and
 * readFields() must keep the same field order and integer widths, since the stream carries no
 * field tags; the item id follows outside both.
 */
#include "items/pathshaperecord.h"

#include "items/streamguard.h"

#include <QGraphicsPathItem>
#include <QPainter>

namespace PathShape {

void drawLineAndMark(QPainter* painter, const QAbstractGraphicsShapeItem* item,
    const QPainterPath& line, const QPainterPath& mark)
{
    painter->setPen(item->pen());
    // A brush left on the painter would fill the area that a bent open path spans.
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(line);
    // A single move-to draws nothing.
    if (mark.elementCount() > 1) {
        QPen markPen = item->pen();
        markPen.setStyle(Qt::SolidLine);
        markPen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(markPen);
        painter->setBrush(QBrush(item->pen().color(), Qt::SolidPattern));
        painter->drawPath(mark);
    }
}

void writeFields(
    QDataStream& s, const QGraphicsPathItem* item, int lineType, int endType, int capCode)
{
    s << item->path() << qint32(item->pen().color().alpha()) << qint32(item->pen().width())
      << item->pen().color() << item->scenePos() << item->isVisible()
      << item->data(ItemIds::NameKey).toString() << qint32(lineType) << qint32(endType)
      << qint32(capCode) << qint32(item->data(ItemIds::CodeKey).toInt());
    StreamGuard::writeCountedTexts(s, item->data(ItemIds::AttributesKey).toStringList());
}

bool readFields(QDataStream& s, Record& r)
{
    // On false the record may be partly filled, so readAndApply() then leaves the shape untouched.
    if (!StreamGuard::readPath(s, r.path))
        return false;
    s >> r.alpha >> r.penWidth;
    StreamGuard::readColor(s, r.penColour);
    s >> r.pos >> r.visible >> r.name >> r.lineType >> r.endType >> r.capCode >> r.code;
    // The attribute count is read only while the stream is still good, not from a stream that has
    // already failed.
    return StreamGuard::ok(s) && StreamGuard::readCountedTexts(s, r.attributes);
}

} // namespace PathShape
