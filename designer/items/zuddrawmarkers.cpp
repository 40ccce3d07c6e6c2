#include "items/zuddrawmarkers.h"

#include <QBrush>
#include <QImageReader>
#include <QPen>

ZudDrawTackerRect::ZudDrawTackerRect(const QPointF& centre, QGraphicsItem* parent)
    : QGraphicsRectItem(squareAt(centre), parent)
{
    // Cosmetic: the squares keep their thin outline at every zoom.
    setPen(QPen(QBrush(Qt::black), 0));
    setBrush(QBrush(Qt::white, Qt::SolidPattern));
    setFlag(ItemIsSelectable, false);
    setFlag(ItemIsMovable, false);
    setZValue(9999);
}

ZudDrawLineTackerRect::ZudDrawLineTackerRect(const QPointF& centre, QGraphicsItem* parent)
    : QGraphicsEllipseItem(ZudDrawTackerRect::squareAt(centre), parent)
{
    setBrush(QBrush(Qt::darkGreen, Qt::SolidPattern));
}

ZudDrawLineEx::ZudDrawLineEx(const QLineF& line, QGraphicsItem* parent)
    : QGraphicsLineItem(line, parent)
{
    setPen(QPen(QBrush(Qt::black), 0, Qt::DotLine));
}

ZudDrawLockRect::ZudDrawLockRect(const QPointF& topLeft, QGraphicsItem* parent)
    : QGraphicsPixmapItem(parent)
{
    // Drawn once at the marker's size rather than scaled down from the
    // picture's; locking a whole screen makes one marker per item.
    static const QImage lock = [] {
        QImageReader reader(QStringLiteral(":/btn/images/lock.svg"));
        reader.setScaledSize(QSize(15, 15));
        return reader.read();
    }();
    if (!lock.isNull())
        setPixmap(QPixmap::fromImage(lock));
    setPos(topLeft);
    setFlag(ItemIsSelectable, false);
    setFlag(ItemIsMovable, false);
    setZValue(10000);
}

bool isEditorMarker(const QGraphicsItem* item)
{
    if (!item)
        return false;
    const int t = item->type();
    return t == ItemIds::TackerType || t == ItemIds::LineTackerType || t == ItemIds::LineExType
        || t == ItemIds::LockType;
}
