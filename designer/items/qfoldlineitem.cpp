#include "items/qfoldlineitem.h"

#include "items/pathshaperecord.h"
#include "items/recordparts.h"
#include "items/streamguard.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

QFoldLineItem::QFoldLineItem()
{
    setLineType(1);
}

QFoldLineItem::QFoldLineItem(const QPainterPath& path, QGraphicsItem* parent)
    : GraphicsPathItemExt(path, parent)
{
    setLineType(1);
}

void QFoldLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    PathShape::drawLineAndMark(painter, this, path(), endMarkPath());
    if (option && (option->state & QStyle::State_Selected))
        paintHandles(this, painter, option);
}

void QFoldLineItem::reportInfo(int, int*, int) { }

void QFoldLineItem::setLineColor(const QColor& colour)
{
    ShapeStyle::setPenColor(this, colour);
}

int QFoldLineItem::lineAlpha() const
{
    return ShapeStyle::penAlpha(this);
}

void QFoldLineItem::setLineAlpha(int alpha)
{
    ShapeStyle::setPenAlpha(this, alpha);
}

int QFoldLineItem::lineWidth() const
{
    return ShapeStyle::penWidth(this);
}

void QFoldLineItem::setLineWidth(int width)
{
    ShapeStyle::setPenWidth(this, width);
}

void QFoldLineItem::setLineType(int code)
{
    m_lineType = code;
    ShapeStyle::setPenLineType(this, code);
}

int QFoldLineItem::capType() const
{
    m_capType = ShapeStyle::capCodeOf(pen());
    return m_capType;
}

void QFoldLineItem::setCapType(int code)
{
    m_capType = code;
    ShapeStyle::setPenCap(this, code, false);
}

QString QFoldLineItem::name() const
{
    return data(ItemIds::NameKey).toString();
}

void QFoldLineItem::setName(const QString& name)
{
    setData(ItemIds::NameKey, name);
}

void QFoldLineItem::copyInto(QFoldLineItem* copy) const
{
    copy->setName(name());
    copy->setPath(mapToScene(path()));
    copy->setPen(pen());
    copy->setLineType(m_lineType);
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    copy->m_endType = m_endType;
    copy->m_itemId = m_itemId;
}

QFoldLineItem* QFoldLineItem::Clone()
{
    auto* copy = new QFoldLineItem;
    copyInto(copy);
    return copy;
}

QDataStream& saveFoldLineItem(QDataStream& s, QFoldLineItem* item)
{
    PathShape::writeFields(s, item, item->m_lineType, item->m_endType, item->capType());
    s << qint32(item->m_itemId);
    return s;
}

QDataStream& loadFoldLineItem(QDataStream& s, QFoldLineItem* item)
{
    return RecordParts::read(s, item, PathShape::readAndApply<QFoldLineItem>);
}
