#pragma once

#include "base/msgtype.h"

#include <QMap>
#include <QPointer>

class QGraphicsItem;
class ZudDrawScene;

// Row-to-target table of the message pane and of the lists that borrow it
// (finders, use lists). A target is kept as its scene and a serial number
// stamped on the item, never as a bare item pointer, so a row whose item or
// scene has gone since jumps nowhere instead of touching freed memory.
class MessageTargets
{
public:
    struct Resolved
    {
        ZudDrawScene* scene = nullptr;
        QGraphicsItem* item = nullptr;
    };

    // Stores the target of `row`, replacing an earlier one. `scene` is the
    // scene that the writer's scene index named (null when none).
    void set(int row, ZudDrawScene* scene, QGraphicsItem* item);
    void remove(int row);
    void clear();
    bool contains(int row) const { return m_targets.contains(row); }
    int size() const { return m_targets.size(); }

    // The scene and item of `row` when both still exist and the item still
    // belongs to that scene; nulls otherwise.
    Resolved resolve(int row) const;

    // The serial number stamped on an item (0 when it has none).
    static quint64 itemSerial(const QGraphicsItem* item);

private:
    struct Target
    {
        QPointer<ZudDrawScene> scene;
        quint64 serial = 0;
    };
    QMap<int, Target> m_targets;
};
