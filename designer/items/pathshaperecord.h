#pragma once

#include "items/itemids.h"
#include "items/shapestyle.h"

#include <QAbstractGraphicsShapeItem>
#include <QDataStream>
#include <QGraphicsItem>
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

// The properties every open line shape has on top of its path base
// (GraphicsPathItemExt or GraphicsMultiPathItem), with the same rules.
template <typename Base> class LineProperties : public Base
{
public:
    using Base::Base;

    // Per-shape hook of the screen compile.
    virtual void reportInfo(int, int*, int) { }

    QColor lineColor() const { return this->pen().color(); }
    void setLineColor(const QColor& colour) { ShapeStyle::setPenColor(this, colour); }
    int lineAlpha() const { return ShapeStyle::penAlpha(this); }
    void setLineAlpha(int alpha) { ShapeStyle::setPenAlpha(this, alpha); }
    int lineWidth() const { return ShapeStyle::penWidth(this); }
    void setLineWidth(int width) { ShapeStyle::setPenWidth(this, width); }
    int lineType() const { return m_lineType; }
    void setLineType(int code)
    {
        m_lineType = code;
        ShapeStyle::setPenLineType(this, code);
    }
    int endType() const { return this->m_endType; }
    QString name() const { return this->data(ItemIds::NameKey).toString(); }
    void setName(const QString& name) { this->setData(ItemIds::NameKey, name); }

    qint32 m_lineType = 1;
    mutable qint32 m_capType = 0;

protected:
    // The pen's cap (or join) read back as a cap code, which is kept.
    int readCapCode(bool join) const
    {
        m_capType = join ? ShapeStyle::joinCodeOf(this->pen()) : ShapeStyle::capCodeOf(this->pen());
        return m_capType;
    }
    void storeCapCode(int code, bool withJoin)
    {
        m_capType = code;
        ShapeStyle::setPenCap(this, code, withJoin);
    }
    // The copy of the polyline and the free line: scene path (the copy stays
    // at the origin), pen, line type, both flags, mark code without a rebuild.
    void copyPathInto(LineProperties* copy) const
    {
        copy->setPath(this->mapToScene(this->path()));
        copy->setPen(this->pen());
        copy->setLineType(m_lineType);
        copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
        copy->setFlag(QGraphicsItem::ItemIsMovable, true);
        copy->m_endType = this->m_endType;
        copy->m_itemId = this->m_itemId;
    }
};

// Writes the record and the item id behind it.
template <typename Shape> QDataStream& writeRecord(QDataStream& stream, Shape* item, int capCode)
{
    writeFields(stream, item, item->m_lineType, item->m_endType, capCode);
    stream << qint32(item->m_itemId);
    return stream;
}

} // namespace PathShape
