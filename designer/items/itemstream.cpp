/*
 * Turns items into a code plus a record and back, with the registered ControlKind supplying
 * factory, reader and writer. Writing goes from codeOf() to writeRecord(); reading goes from
 * readItem() to readRecord(), which creates the item before filling it. Both directions prefer the
 * kind's own hook and fall back to the group's save() or load(). A failed readItem() returns null
 * and puts the host's picture uses back.
 */
#include "items/itemstream.h"

#include "items/controlkind.h"
#include "items/itemhost.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "items/streamguard.h"

#include <memory>

bool ItemStream::registerKind(int kind, ControlFactory factory)
{
    if (!factory)
        return false;
    ControlKind registration;
    registration.code = kind;
    registration.create = [factory] { return static_cast<QGraphicsItem*>(factory()); };
    return ControlKinds::add(registration);
}

bool ItemStream::isRegistered(int kind)
{
    return ControlKinds::find(kind) != nullptr;
}

void ItemStream::unregisterKind(int kind)
{
    ControlKinds::remove(kind);
}

int ItemStream::codeOf(QGraphicsItem* item)
{
    if (!item)
        return -1;
    // A rectangle gives its type, 65536 + 15 = 65551, while a switch gives its kind number 10, so
    // shape codes lie far above the kind numbers.
    switch (item->type()) {
    case ItemIds::SvgType:
        return -1; // only a group writes its SVG child, with the group's name
    case ItemIds::PixmapType:
        return item->type();
    case ItemIds::GroupType:
        if (auto* group = dynamic_cast<QItemGroup*>(item))
            return group->kindId();
        return -1;
    default:
        return ItemIds::isShapeType(item->type()) ? item->type() : -1;
    }
}

bool ItemStream::writeRecord(QDataStream& s, QGraphicsItem* item)
{
    if (!item)
        return false;
    if (const ControlKind* kind = ControlKinds::of(item); kind && kind->write) {
        kind->write(s, item);
        return true;
    }
    if (item->type() != ItemIds::GroupType)
        return false;
    auto* group = dynamic_cast<QItemGroup*>(item);
    if (!group)
        return false;
    group->save(s);
    return true;
}

bool ItemStream::writeItem(QDataStream& s, QGraphicsItem* item)
{
    const int code = codeOf(item);
    if (code < 0)
        return false;
    s << qint32(code);
    return writeRecord(s, item);
}

QGraphicsItem* ItemStream::readRecord(QDataStream& s, int code, ControlKinds::Reader reader)
{
    if (!StreamGuard::ok(s))
        return nullptr;
    const ControlKind* kind = ControlKinds::forStoredCode(code, reader);
    // The unique_ptr deletes a half-read item on each early return. An item that is not null also
    // means that kind is not null below.
    std::unique_ptr<QGraphicsItem> item(kind ? kind->create() : nullptr);
    if (!item) {
        StreamGuard::fail(s);
        return nullptr;
    }
    if (kind->read) {
        kind->read(s, item.get());
    } else if (auto* group = dynamic_cast<QItemGroup*>(item.get())) {
        group->load(s);
    } else {
        StreamGuard::fail(s);
        return nullptr;
    }
    return StreamGuard::ok(s) ? item.release() : nullptr;
}

QGraphicsItem* ItemStream::readItem(QDataStream& s)
{
    // Opened before the first read, so leaving without commit() restores the picture uses.
    ItemReadTransaction transaction;
    qint32 code = -1;
    s >> code;
    if (!StreamGuard::ok(s))
        return nullptr;
    QGraphicsItem* item = readRecord(s, code);
    if (item)
        transaction.commit();
    return item;
}

struct ItemReadTransaction::Snapshot
{
    QMap<QString, PictureResource> uses;
};

ItemReadTransaction::ItemReadTransaction()
{
    if (ItemHost* host = ItemHost::current())
        m_snapshot = new Snapshot { host->pictureUses() };
}

ItemReadTransaction::~ItemReadTransaction()
{
    ItemHost* host = ItemHost::current();
    // A use count that a failed read raised from 2 to 3 is 2 again. The map is replaced whole, so
    // any other change made to it since the snapshot goes too.
    if (m_snapshot && !m_committed && host)
        host->pictureUses() = m_snapshot->uses;
    delete m_snapshot;
}
