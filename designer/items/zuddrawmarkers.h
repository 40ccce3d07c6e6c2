#pragma once

#include "items/itemids.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>

// The editor's marker items. They stand in the scene beside the items they
// belong to, never as children, and are never saved or copied.

// Resize or point handle: a 5 x 5 square whose top-left corner lies 3 units
// left of and above its point.
class ZudDrawTackerRect : public QGraphicsRectItem
{
public:
    enum { Type = ItemIds::TackerType };
    explicit ZudDrawTackerRect(const QPointF& centre, QGraphicsItem* parent = nullptr);
    int type() const override { return Type; }

    // The handle square of a point.
    static QRectF squareAt(const QPointF& point)
    {
        return QRectF(point.x() - 3, point.y() - 3, 5, 5);
    }
};

// Round marker of a curve's control point.
class ZudDrawLineTackerRect : public QGraphicsEllipseItem
{
public:
    enum { Type = ItemIds::LineTackerType };
    explicit ZudDrawLineTackerRect(const QPointF& centre, QGraphicsItem* parent = nullptr);
    int type() const override { return Type; }
};

// Dotted guide line of a curve's tangent.
class ZudDrawLineEx : public QGraphicsLineItem
{
public:
    enum { Type = ItemIds::LineExType };
    explicit ZudDrawLineEx(const QLineF& line, QGraphicsItem* parent = nullptr);
    int type() const override { return Type; }
};

// Padlock of a locked item.
class ZudDrawLockRect : public QGraphicsPixmapItem
{
public:
    enum { Type = ItemIds::LockType };
    explicit ZudDrawLockRect(const QPointF& topLeft, QGraphicsItem* parent = nullptr);
    int type() const override { return Type; }
};

// True for the four marker types.
bool isEditorMarker(const QGraphicsItem* item);
