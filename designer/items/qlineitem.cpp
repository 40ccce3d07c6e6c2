/*
 * Draws a line along a painter path, moves its points, and copies and stores it. Both constructors
 * apply the same defaults; painting, hit testing and copying then work on the path and pen held by
 * the base class.
 */
#include "items/qlineitem.h"

#include "items/pathshaperecord.h"
#include "items/recordparts.h"
#include "items/streamguard.h"

#include <QDebug>
#include <QPainter>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>
#include <cmath>

namespace {

void initLine(QLineItem* item)
{
    item->m_lineType = 1;
    item->m_capType = 0;
    item->setLineType(1);
    item->setLineWidth(1);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
}

} // namespace

QLineItem::QLineItem()
{
    initLine(this);
}

QLineItem::QLineItem(const QPainterPath& path, QGraphicsItem* parent)
    : LineProperties(path, parent)
{
    initLine(this);
}

QPainterPath QLineItem::shape() const
{
    // Clicks are tested against a band 7 units wide, 3.5 to each side of the path, so a thin line
    // can still be hit.
    QPainterPathStroker stroker;
    stroker.setWidth(7.0);
    return stroker.createStroke(path());
}

void QLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    PathShape::drawLineAndMark(painter, this, path(), endMarkPath());
    if (option && (option->state & QStyle::State_Selected))
        paintHandles(this, painter, option);
}

QRectF QLineItem::setPointAt(int n, const QPointF& scenePos)
{
    QPainterPath p = path();
    // Points count from 1, so point n is path element n - 1; a number out of range changes
    // nothing.
    if (n < 1 || n > linePoints().size() || n > p.elementCount())
        return QRectF(0, 0, 0, 0);
    QPointF q = mapFromScene(scenePos);
    if (m_snap) {
        const QPointF first(p.elementAt(0).x, p.elementAt(0).y);
        // The angle is in steps of 30 degrees, a half turn being 6. At 20 degrees h is 0.67 and
        // the point takes the first point's y; at 75 degrees h is 2.5 and it takes the x; at 45
        // degrees h is 1.5 and nothing snaps.
        const double h = std::atan2(q.y() - first.y(), q.x() - first.x()) * 6.0 / 3.14159265;
        qDebug() << "ang =" << h;
        if ((h > -1 && h < 1) || (h > 5 && h < 6) || (h > -6 && h < -5))
            q = QPointF(q.x(), first.y());
        else if ((h > 2 && h < 4) || (h > -4 && h < -2))
            q = QPointF(first.x(), q.y());
    }
    p.setElementPositionAt(n - 1, q.x(), q.y());
    setPath(p);
    return QRectF(0, 0, 0, 0);
}

void QLineItem::copyInto(QLineItem* copy) const
{
    // The points go over in scene coordinates and the copy's position comes out as (0, 0): point
    // (5, 5) of an item at (10, 20) becomes (15, 25).
    copy->setPath(mapToScene(path()));
    copy->setPen(pen());
    copy->setLineType(m_lineType);
    copy->setLineWidth(lineWidth());
    copy->setName(name());
    copy->setPos(mapFromScene(scenePos()));
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    copy->setVisible(isVisible());
    copy->m_endType = m_endType;
    copy->m_itemId = m_itemId;
}

QLineItem* QLineItem::Clone()
{
    auto* copy = new QLineItem;
    copyInto(copy);
    return copy;
}

QDataStream& saveLineItem(QDataStream& s, QLineItem* item)
{
    return PathShape::writeRecord(s, item, item->capType());
}

QDataStream& loadLineItem(QDataStream& s, QLineItem* item)
{
    return RecordParts::read(s, item, PathShape::readAndApply<QLineItem>);
}
