#pragma once

#include <QList>

class QGraphicsItem;
class QGraphicsScene;
class QItemGroup;

// The framed text of a display control: "mFramRect" (0, 0, 100 x 100),
// "mBackRect" 4 units inside it and the text "mText" over it. Dialogs
// restyle them by these names.

// A new group of the three children, stored into `slot` first; added to the
// scene when one is given. Neither selectable nor movable.
QItemGroup* createMessageDisplayShape(QItemGroup** slot, QGraphicsScene* scene);
// The three children without a group, in the order frame, back, text.
QList<QGraphicsItem*> createFrameItems();
