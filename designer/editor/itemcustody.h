#pragma once

class QGraphicsItem;
class QGraphicsScene;

// Items that undo commands hold while they may be out of every scene. Each
// command holds the items it can take out and releases them when it is
// destroyed; the last release of an item that is then in no scene and has no
// parent item deletes it. Several commands may hold the same item (added,
// then deleted, then grouped), so only the count decides.
class ItemCustody
{
public:
    static void hold(QGraphicsItem* item);
    static void release(QGraphicsItem* item);
    // A scene is going and deletes its items: they are no longer held.
    static void sceneClosing(QGraphicsScene* scene);
    // How many commands hold the item (0 when none).
    static int holders(const QGraphicsItem* item);
};
