#include "items/itemstream.h"

#include "items/itemhost.h"
#include "items/qarcbasicitem.h"
#include "items/qelipsebasicitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qitemgroup.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qpixmapitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/qroundedrectbasic.h"
#include "items/qsimpletextitem.h"
#include "items/streamguard.h"

#include <QHash>
#include <memory>

namespace {

QHash<int, ItemStream::ControlFactory>& registry()
{
    static QHash<int, ItemStream::ControlFactory> factories;
    return factories;
}

// Codes of older files that name the class of another kind.
int kindAlias(int kind)
{
    switch (kind) {
    case ItemIds::KindHistoryDataOld:
        return ItemIds::KindHistoryData;
    case ItemIds::KindDataDisplayOld:
        return ItemIds::KindDataDisplay;
    default:
        return kind;
    }
}

template <typename Item, typename Reader> QGraphicsItem* readShape(QDataStream& s, Reader reader)
{
    auto item = std::make_unique<Item>();
    reader(s, item.get());
    return StreamGuard::ok(s) ? item.release() : nullptr;
}

} // namespace

bool ItemStream::registerKind(int kind, ControlFactory factory)
{
    if (!factory || registry().contains(kind))
        return false;
    registry().insert(kind, std::move(factory));
    return true;
}

bool ItemStream::isRegistered(int kind)
{
    return registry().contains(kind);
}

void ItemStream::unregisterKind(int kind)
{
    registry().remove(kind);
}

int ItemStream::codeOf(QGraphicsItem* item)
{
    if (!item)
        return -1;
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
    switch (item->type()) {
    case ItemIds::RectType:
        saveRectItem(s, static_cast<QRectItem*>(item));
        return true;
    case ItemIds::ElipseType:
        saveElipseItem(s, static_cast<QElipseItem*>(item));
        return true;
    case ItemIds::LineType:
        saveLineItem(s, static_cast<QLineItem*>(item));
        return true;
    case ItemIds::PolygonType:
        savePolygonItem(s, static_cast<QPolygonItem*>(item));
        return true;
    case ItemIds::FoldLineType:
        saveFoldLineItem(s, static_cast<QFoldLineItem*>(item));
        return true;
    case ItemIds::FreeLineType:
        saveFreeLineItem(s, static_cast<QFreeLineItem*>(item));
        return true;
    case ItemIds::SimpleTextType:
        saveSimpleTextItem(s, static_cast<QSimpleTextItem*>(item));
        return true;
    case ItemIds::PixmapType:
        savePixmapItem(s, static_cast<QPixmapItem*>(item));
        return true;
    case ItemIds::LineCircleType:
        saveLineCircleItem(s, static_cast<QLineCircleItem*>(item));
        return true;
    case ItemIds::RoundedRectType:
        writeRoundedRect(s, static_cast<QRoundedRect*>(item));
        return true;
    case ItemIds::ArcType:
        writeArcItem(s, static_cast<QArcItem*>(item));
        return true;
    case ItemIds::RectBasicType:
        saveRectBasicItem(s, static_cast<QRectBasicItem*>(item));
        return true;
    case ItemIds::ElipseBasicType:
        saveElipseBasicItem(s, static_cast<QElipseBasicItem*>(item));
        return true;
    case ItemIds::LineBasicType:
        saveLineBasicItem(s, static_cast<QLineBasicItem*>(item));
        return true;
    case ItemIds::PolygonBasicType:
        savePolygonBasicItem(s, static_cast<QPolygonBasicItem*>(item));
        return true;
    case ItemIds::FoldLineBasicType:
        saveFoldLineBasicItem(s, static_cast<QFoldLineBasicItem*>(item));
        return true;
    case ItemIds::FreeLineBasicType:
        saveFreeLineBasicItem(s, static_cast<QFreeLineBasicItem*>(item));
        return true;
    case ItemIds::LineCircleBasicType:
        saveLineCircleBasicItem(s, static_cast<QLineCircleBasicItem*>(item));
        return true;
    case ItemIds::RoundedRectBasicType:
        saveRoundedRectBasic(s, static_cast<QRoundedRectBasic*>(item));
        return true;
    case ItemIds::ArcBasicType:
        saveArcBasicItem(s, static_cast<QArcBasicItem*>(item));
        return true;
    case ItemIds::GroupType:
        if (auto* group = dynamic_cast<QItemGroup*>(item)) {
            group->save(s);
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool ItemStream::writeItem(QDataStream& s, QGraphicsItem* item)
{
    const int code = codeOf(item);
    if (code < 0)
        return false;
    s << qint32(code);
    return writeRecord(s, item);
}

QGraphicsItem* ItemStream::readRecord(QDataStream& s, int code)
{
    if (!StreamGuard::ok(s))
        return nullptr;
    switch (code) {
    case ItemIds::RectType:
        return readShape<QRectItem>(s, loadRectItem);
    case ItemIds::ElipseType:
        return readShape<QElipseItem>(s, loadElipseItem);
    case ItemIds::LineType:
        return readShape<QLineItem>(s, loadLineItem);
    case ItemIds::PolygonType:
        return readShape<QPolygonItem>(s, loadPolygonItem);
    case ItemIds::FoldLineType:
        return readShape<QFoldLineItem>(s, loadFoldLineItem);
    case ItemIds::FreeLineType:
        return readShape<QFreeLineItem>(s, loadFreeLineItem);
    case ItemIds::SimpleTextType:
        return readShape<QSimpleTextItem>(s, loadSimpleTextItem);
    case ItemIds::PixmapType:
        return readShape<QPixmapItem>(s, loadPixmapItem);
    case ItemIds::LineCircleType:
        return readShape<QLineCircleItem>(s, loadLineCircleItem);
    case ItemIds::RoundedRectType:
        return readShape<QRoundedRect>(s, readRoundedRect);
    case ItemIds::ArcType:
        return readShape<QArcItem>(s, readArcItem);
    case ItemIds::RectBasicType:
        return readShape<QRectBasicItem>(s, loadRectBasicItem);
    case ItemIds::ElipseBasicType:
        return readShape<QElipseBasicItem>(s, loadElipseBasicItem);
    case ItemIds::LineBasicType:
        return readShape<QLineBasicItem>(s, loadLineBasicItem);
    case ItemIds::PolygonBasicType:
        return readShape<QPolygonBasicItem>(s, loadPolygonBasicItem);
    case ItemIds::FoldLineBasicType:
        return readShape<QFoldLineBasicItem>(s, loadFoldLineBasicItem);
    case ItemIds::FreeLineBasicType:
        return readShape<QFreeLineBasicItem>(s, loadFreeLineBasicItem);
    case ItemIds::LineCircleBasicType:
        return readShape<QLineCircleBasicItem>(s, loadLineCircleBasicItem);
    case ItemIds::RoundedRectBasicType:
        return readShape<QRoundedRectBasic>(s, loadRoundedRectBasic);
    case ItemIds::ArcBasicType:
        return readShape<QArcBasicItem>(s, loadArcBasicItem);
    default:
        break;
    }
    std::unique_ptr<QItemGroup> group;
    if (code == ItemIds::KindComposite || code == ItemIds::GroupType) {
        group = std::make_unique<QItemGroup>();
    } else {
        const auto it = registry().constFind(kindAlias(code));
        if (it == registry().cend()) {
            StreamGuard::fail(s);
            return nullptr;
        }
        group.reset((*it)());
        if (!group) {
            StreamGuard::fail(s);
            return nullptr;
        }
    }
    group->load(s);
    return StreamGuard::ok(s) ? group.release() : nullptr;
}

QGraphicsItem* ItemStream::readItem(QDataStream& s)
{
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
    if (m_snapshot && !m_committed && host)
        host->pictureUses() = m_snapshot->uses;
    delete m_snapshot;
}
