/*
 * Links message rows to scene items by a serial number stored in the item's own data. Setting a
 * target stamps the item once, and resolving it searches the scene for that stamp. The scene is
 * held by a QPointer, which turns null when the scene is deleted.
 */
#include "app/messagetargets.h"

#include "editor/zuddrawscene.h"

#include <QAtomicInteger>
#include <QGraphicsItem>

namespace {

// Item data key of the serial number; kept clear of the keys that items use
// for their names and attributes.
constexpr int kSerialKey = 0x7E5E;

quint64 stampSerial(QGraphicsItem* item)
{
    static QAtomicInteger<quint64> next(0);
    quint64 serial = MessageTargets::itemSerial(item);
    if (serial == 0) {
        // Counting starts at 1, which leaves 0 to mean an unstamped item.
        serial = ++next;
        item->setData(kSerialKey, QVariant::fromValue<quint64>(serial));
    }
    return serial;
}

} // namespace

quint64 MessageTargets::itemSerial(const QGraphicsItem* item)
{
    return item ? item->data(kSerialKey).value<quint64>() : 0;
}

void MessageTargets::set(int row, ZudDrawScene* scene, QGraphicsItem* item)
{
    Target target;
    if (scene && item) {
        target.scene = scene;
        target.serial = stampSerial(item);
    }
    // With a null scene or item the row still gets an entry, but it resolves to nulls.
    m_targets.insert(row, target);
}

void MessageTargets::remove(int row)
{
    m_targets.remove(row);
}

void MessageTargets::clear()
{
    m_targets.clear();
}

MessageTargets::Resolved MessageTargets::resolve(int row) const
{
    const auto it = m_targets.constFind(row);
    if (it == m_targets.cend() || !it->scene || it->serial == 0)
        return {};
    // An item that was deleted or taken out of the scene is not in this list, so its serial finds
    // nothing.
    const auto items = it->scene->items();
    for (QGraphicsItem* item : items) {
        if (itemSerial(item) == it->serial)
            return { it->scene.data(), item };
    }
    return {};
}
