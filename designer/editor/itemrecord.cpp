/*
 * Takes a snapshot of an item tree and later puts it back. A depth-first walk flattens the item
 * and its descendants into a list, where each shape streams its own record and a group keeps only
 * its place and child count. Restoring repeats the walk: if it meets the same objects, each is
 * read back in place, otherwise a suitable control has its children deleted and created again.
 * What cannot be restored is refused before anything is changed.
 */
#include "editor/itemrecord.h"

#include "base/projectstream.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/itemstream.h"
#include "items/qitemgroup.h"
#include "items/qpixmapitem.h"

#include <QBuffer>
#include <QDataStream>
#include <QGraphicsItem>
#include <functional>

namespace {

// The kind of a shape that reads and writes its own record.
const ControlKind* shapeKind(const QGraphicsItem* item)
{
    // Groups are turned away before the lookup, so they end up with an empty record and come back
    // from their place and their children's parts.
    if (item->type() == ItemIds::GroupType)
        return nullptr;
    const ControlKind* kind = ControlKinds::of(item);
    return kind && kind->read && kind->write ? kind : nullptr;
}

} // namespace

bool ItemRecord::capture(QGraphicsItem* item, int depth, QList<Part>& parts)
{
    Part part;
    part.item = item;
    part.type = item->type();
    part.depth = depth;
    part.pos = item->pos();
    part.transform = item->transform();
    if (item->type() == ItemIds::PixmapType)
        part.pictureRect = static_cast<QPixmapItem*>(item)->m_rcPicture;
    const QList<QGraphicsItem*> children = item->childItems();
    if (item->type() == ItemIds::GroupType) {
        // The group goes in before its children, so a group of two shapes gives three parts: depth
        // 0 with children 2, then two of depth 1.
        part.children = int(children.size());
        parts.append(part);
        for (QGraphicsItem* child : children) {
            if (!capture(child, depth + 1, parts))
                return false;
        }
        return true;
    }
    // Children of a non-group would be missed by the walk, so such an item makes the whole capture
    // fail.
    if (!children.isEmpty())
        return false;
    // A part without a record of its own (a vector picture) changes only
    // its place and transformation when its control is resized.
    const ControlKind* kind = shapeKind(item);
    if (!kind) {
        parts.append(part);
        return true;
    }
    QBuffer buffer(&part.record);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    ProjectStream::prepare(out);
    kind->write(out, item);
    // Appending copies the part, so it has to wait until the record has been written into it.
    parts.append(part);
    return out.status() == QDataStream::Ok;
}

ItemRecord ItemRecord::of(QGraphicsItem* item)
{
    ItemRecord record;
    // A failed capture can leave the parts gathered so far. They are dropped and m_item stays
    // null, which is what isValid() reports.
    if (item && capture(item, 0, record.m_parts))
        record.m_item = item;
    else
        record.m_parts.clear();
    return record;
}

bool ItemRecord::sameParts() const
{
    QList<QGraphicsItem*> now;
    // The same depth-first walk as the capture.
    std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
        now.append(item);
        if (item->type() == ItemIds::GroupType) {
            const auto children = item->childItems();
            for (QGraphicsItem* child : children)
                walk(child);
        }
    };
    walk(m_item);
    if (now.size() != m_parts.size())
        return false;
    for (int i = 0; i < now.size(); ++i) {
        // Parts are compared position by position, so the same children in another order count as
        // changed too.
        if (now.at(i) != m_parts.at(i).item || now.at(i)->type() != m_parts.at(i).type
            || (m_parts.at(i).children != 0
                && int(now.at(i)->childItems().size()) != m_parts.at(i).children))
            return false;
    }
    return true;
}

bool ItemRecord::rebuildable() const
{
    const ControlKind* kind = ControlKinds::of(m_item);
    if (!kind || !kind->shapeBuilder || m_parts.first().children == 0)
        return false;
    // Only direct children with a record qualify; a nested group or a recordless picture has an
    // empty record and rules the rebuild out.
    for (int i = 1; i < m_parts.size(); ++i) {
        const Part& part = m_parts.at(i);
        const ControlKind* child = ControlKinds::find(part.type);
        if (part.depth != 1 || part.record.isEmpty() || !child || !child->create || !child->read)
            return false;
    }
    return true;
}

void ItemRecord::readPart(const Part& part, QGraphicsItem* item) const
{
    if (const ControlKind* kind = part.record.isEmpty() ? nullptr : ControlKinds::find(part.type)) {
        QDataStream in(part.record);
        ProjectStream::prepare(in);
        kind->read(in, item);
    }
    if (item->type() == ItemIds::PixmapType)
        static_cast<QPixmapItem*>(item)->m_rcPicture = part.pictureRect;
    // Place and transformation are set after the reader has run, so the captured values win over
    // whatever it set.
    item->setTransform(part.transform);
    item->setPos(part.pos);
}

bool ItemRecord::restore() const
{
    if (!m_item)
        return false;
    const bool same = sameParts();
    if (!same && !rebuildable())
        return false;
    // The records were read once already: reading them again counts no
    // picture use.
    ItemReadTransaction uncounted;
    if (same) {
        for (const Part& part : m_parts) {
            if (auto* group = dynamic_cast<QItemGroup*>(part.item))
                group->aboutToChangeGeometry();
            readPart(part, part.item);
        }
        return true;
    }
    auto* group = dynamic_cast<QItemGroup*>(m_item);
    if (!group)
        return false;
    group->aboutToChangeGeometry();
    // The old children can go because rebuildable() has already found a create and a read function
    // for each recorded child type.
    qDeleteAll(group->childItems());
    for (int i = 1; i < m_parts.size(); ++i) {
        QGraphicsItem* child = ControlKinds::find(m_parts.at(i).type)->create();
        child->setParentItem(group);
        readPart(m_parts.at(i), child);
    }
    // The group's own part has no record, so this sets just its transformation and position, once
    // the children are in.
    readPart(m_parts.first(), group);
    return true;
}
