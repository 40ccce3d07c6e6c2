#pragma once

#include "items/qvisableitem.h"

#include <QList>
#include <QRectF>
#include <QStringList>

class QLineItem;
class QSimpleTextItem;

// A stand-in for the table-like controls (alarm displays, history displays,
// table, message board), the animation control and the recipe table: a
// control of a chosen kind whose children carry the names the editor looks
// for. Its record is the plain control record plus the kind and the
// leading-column flag.
class FakeTableControl : public QVisableItem
{
public:
    explicit FakeTableControl(int kind = 18);
    int kindId() const override { return m_kind; }
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;

    // A frame of the rectangle with the column dividers at the x positions,
    // the row dividers at the y positions and one named text per cell of
    // the given names, each a rectangle of the cell.
    void build(const QRectF& frame, const QList<qreal>& columns, const QList<qreal>& rows);
    QLineItem* addLine(const QString& name, const QPointF& from, const QPointF& to);
    QSimpleTextItem* addText(const QString& name, const QRectF& rect);
    QGraphicsItem* child(const QString& name) const;

    int m_kind;
    bool m_leading = false;

    // The kinds registered, with their divider rules and
    // the recipe table's one per project.
    static QList<int> kinds();
    static void registerKinds();
    static void unregisterKinds();
};

// A rectangle without outline: its box is exactly the rectangle.
class QRectItem;
QRectItem* bareRect(const QRectF& rect);

// The scene left edge of an item's bounding rectangle, and the others.
qreal sceneLeft(const QGraphicsItem* item);
qreal sceneTop(const QGraphicsItem* item);
