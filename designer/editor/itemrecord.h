#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QTransform>

class QGraphicsItem;

// An item as its records hold it, kept so that an undo puts it back exactly
// rather than by scaling it back (which leaves rounding behind): a shape's
// whole record, a control's place and its children's records, read back
// into the same objects, so that every pointer to them stays good. The
// children of a control that builds them from its size are made again from
// their records. A control holding a part that cannot be put back so is
// not put back this way.
class ItemRecord
{
public:
    static ItemRecord of(QGraphicsItem* item);

    bool isValid() const { return m_item != nullptr; }
    QGraphicsItem* item() const { return m_item; }
    // Reads the records back into the item and its children; false, with
    // nothing changed, when its parts are no longer the ones recorded.
    bool restore() const;

private:
    struct Part
    {
        QGraphicsItem* item = nullptr;
        int type = 0;
        QPointF pos;
        QTransform transform;
        QByteArray record; // a shape's; empty for a group
        QRectF pictureRect; // a picture's rectangle, which its reader sizes only
        int children = 0;
        int depth = 0;
    };
    static bool capture(QGraphicsItem* item, int depth, QList<Part>& parts);
    bool sameParts() const;
    // A control that builds its children from its size (they are its only
    // geometry, and nothing else holds them) may get them back from the
    // records when a resize made them anew.
    bool rebuildable() const;
    void readPart(const Part& part, QGraphicsItem* item) const;

    QGraphicsItem* m_item = nullptr;
    // The item, then its descendants, depth first.
    QList<Part> m_parts;
};
