#pragma once

#include "items/itemids.h"
#include "items/shapestyle.h"

#include <QAbstractGraphicsShapeItem>
#include <QDataStream>
#include <QPainterPath>

class QGraphicsPathItem;
class QPainter;

// What the open line shapes (line, polyline, free line, line-circle curve)
// share: their pen rules and their record, which is the same for all of them.
namespace PathShape {

// Draws a line with the item's pen and then its mark, solid and filled in
// the line colour whatever the line type.
void drawLineAndMark(QPainter* painter, const QAbstractGraphicsShapeItem* item,
    const QPainterPath& line, const QPainterPath& mark);

// The record's fields before the item id.
struct Record
{
    QPainterPath path;
    qint32 alpha = 255;
    qint32 penWidth = 0;
    QColor penColour;
    QPointF pos;
    bool visible = true;
    QString name;
    qint32 lineType = 1;
    qint32 endType = 0;
    qint32 capCode = 0;
    qint32 code = 0;
    QStringList attributes;
};

void writeFields(
    QDataStream& stream, const QGraphicsPathItem* item, int lineType, int endType, int capCode);
bool readFields(QDataStream& stream, Record& record);

// Applies a record read by readFields in the order the readers use; the
// shape supplies its own end type and cap setters.
template <typename Shape> void apply(Shape* item, const Record& r)
{
    item->setPath(r.path);
    item->setPen(
        QPen(QBrush(r.penColour), r.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    item->setLineAlpha(r.alpha);
    item->setPos(r.pos);
    item->setVisible(r.visible);
    item->setName(r.name);
    item->setLineType(r.lineType);
    item->setEndType(r.endType);
    item->setCapType(r.capCode);
    item->setData(ItemIds::CodeKey, int(r.code));
    item->setData(ItemIds::AttributesKey, r.attributes);
}

// Reads the fields before the item id and applies them.
template <typename Shape> bool readAndApply(QDataStream& stream, Shape* item)
{
    Record record;
    if (!readFields(stream, record))
        return false;
    apply(item, record);
    return true;
}

} // namespace PathShape
