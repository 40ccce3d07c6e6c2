#include "items/qfreelineitem.h"

#include "items/pathshaperecord.h"
#include "items/recordparts.h"
#include "items/streamguard.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

QFreeLineItem::QFreeLineItem()
{
    setLineType(1);
}

QFreeLineItem::QFreeLineItem(const QPainterPath& path, QGraphicsItem* parent)
    : GraphicsPathItemExt(path, parent)
{
    setLineType(1);
}

void QFreeLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    PathShape::drawLineAndMark(painter, this, path(), endMarkPath());
    if (option && (option->state & QStyle::State_Selected))
        paintHandles(this, painter, option);
}

void QFreeLineItem::reportInfo(int, int*, int) { }

void QFreeLineItem::setLineColor(const QColor& colour)
{
    ShapeStyle::setPenColor(this, colour);
}

int QFreeLineItem::lineAlpha() const
{
    return ShapeStyle::penAlpha(this);
}

void QFreeLineItem::setLineAlpha(int alpha)
{
    ShapeStyle::setPenAlpha(this, alpha);
}

int QFreeLineItem::lineWidth() const
{
    return ShapeStyle::penWidth(this);
}

void QFreeLineItem::setLineWidth(int width)
{
    ShapeStyle::setPenWidth(this, width);
}

void QFreeLineItem::setLineType(int code)
{
    m_lineType = code;
    ShapeStyle::setPenLineType(this, code);
}

int QFreeLineItem::joinType() const
{
    m_capType = ShapeStyle::joinCodeOf(pen());
    return m_capType;
}

void QFreeLineItem::setCapType(int code)
{
    m_capType = code;
    ShapeStyle::setPenCap(this, code, true);
}

QString QFreeLineItem::name() const
{
    return data(ItemIds::NameKey).toString();
}

void QFreeLineItem::setName(const QString& name)
{
    setData(ItemIds::NameKey, name);
}

void QFreeLineItem::copyInto(QFreeLineItem* copy) const
{
    copy->setPath(mapToScene(path()));
    copy->setPen(pen());
    copy->setLineType(m_lineType);
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    copy->m_endType = m_endType;
    copy->m_itemId = m_itemId;
}

QFreeLineItem* QFreeLineItem::Clone()
{
    auto* copy = new QFreeLineItem;
    copyInto(copy);
    return copy;
}

QDataStream& saveFreeLineItem(QDataStream& s, QFreeLineItem* item)
{
    PathShape::writeFields(s, item, item->m_lineType, item->m_endType, item->joinType());
    s << qint32(item->m_itemId);
    return s;
}

QDataStream& loadFreeLineItem(QDataStream& s, QFreeLineItem* item)
{
    return RecordParts::read(s, item, PathShape::readAndApply<QFreeLineItem>);
}
