#pragma once

#include <QPointF>

class QGraphicsItem;

// One divider line or text child of a table-like control, recorded at the
// press that starts a divider drag.
struct DividerRecord
{
    QGraphicsItem* item = nullptr; // not owned
    QPointF pos; // scene top-left of the child's bounding rectangle at the press
    bool hit = false;
};
