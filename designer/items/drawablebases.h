#pragma once

#include "items/zuddrawitembase.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsItemGroup>
#include <QGraphicsRectItem>

// The joints of a Qt item class and the editor's drawable side. These four
// add nothing but the joint: their items get the eight frame handles.

class GraphicsRectItemTelExt : public QGraphicsRectItem, public ZudDrawItemBase
{
public:
    GraphicsRectItemTelExt() = default;
    GraphicsRectItemTelExt(const QRectF& rect, QGraphicsItem* parent)
        : QGraphicsRectItem(rect, parent)
    {
    }
};

class GraphicsEllipseItemTelExt : public QGraphicsEllipseItem, public ZudDrawItemBase
{
public:
    GraphicsEllipseItemTelExt() = default;
    GraphicsEllipseItemTelExt(const QRectF& rect, QGraphicsItem* parent)
        : QGraphicsEllipseItem(rect, parent)
    {
    }
};

class GraphicsItemGroupTelExt : public QGraphicsItemGroup, public ZudDrawItemBase
{
public:
    explicit GraphicsItemGroupTelExt(QGraphicsItem* parent = nullptr)
        : QGraphicsItemGroup(parent)
    {
    }
};

class GraphicsSimpleTextItemTelExt : public QGraphicsItem, public ZudDrawItemBase
{
public:
    explicit GraphicsSimpleTextItemTelExt(QGraphicsItem* parent = nullptr)
        : QGraphicsItem(parent)
    {
    }
};
