#include "items/controlkind.h"

#include "items/itemids.h"

#include <map>
#include <memory>

namespace {

// Stable addresses: a kind found once stays valid while it is registered.
std::map<int, std::unique_ptr<ControlKind>>& registry()
{
    static std::map<int, std::unique_ptr<ControlKind>> kinds;
    return kinds;
}

} // namespace

bool ControlKinds::add(const ControlKind& kind)
{
    if (!kind.create || registry().count(kind.code))
        return false;
    registry().emplace(kind.code, std::make_unique<ControlKind>(kind));
    return true;
}

const ControlKind* ControlKinds::find(int code)
{
    const auto it = registry().find(code);
    return it == registry().end() ? nullptr : it->second.get();
}

const ControlKind* ControlKinds::of(const QGraphicsItem* item)
{
    if (!item)
        return nullptr;
    if (item->type() == ItemIds::GroupType)
        return find(ItemIds::kindOf(item));
    return find(item->type());
}

QList<int> ControlKinds::codes()
{
    QList<int> list;
    for (const auto& entry : registry())
        list.append(entry.first);
    return list;
}

void ControlKinds::remove(int code)
{
    registry().erase(code);
}

const ControlKind* ControlKinds::forStoredCode(int code, Reader reader)
{
    if (const ControlKind* kind = find(code))
        return reader == Reader::LibraryScene && !kind->inShapeLibrary ? nullptr : kind;
    for (const auto& entry : registry()) {
        for (const ControlKind::OldCode& old : entry.second->oldCodes) {
            if (old.code != code)
                continue;
            const bool known = reader == Reader::Nested
                || (reader == Reader::ProjectScene && old.inProjectScenes)
                || (reader == Reader::LibraryScene && old.inLibraryScenes);
            return known ? entry.second.get() : nullptr;
        }
    }
    return nullptr;
}

int ControlKinds::helpTopic(int code)
{
    const ControlKind* kind = find(code);
    return kind ? kind->helpTopic : -1;
}
