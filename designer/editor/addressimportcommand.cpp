/*
 * Compares the project's addresses before and after an import and replays the differences as an
 * undo step. held() must copy the addresses before the import writes, because the list itself only
 * points at them; changes() then pairs old and new values by pointer. apply() serves both
 * directions: it collects the uses anew, finds each by its place, writes the address and refreshes
 * the controls concerned.
 */
#include "editor/addressimportcommand.h"

#include "items/qitemgroup.h"

#include <QHash>
#include <QObject>
#include <QSet>

namespace {

struct Use
{
    QGraphicsItem* item = nullptr;
    AddrInfo* address = nullptr;
};

QVector<Use> flat(const AddrUseList& list)
{
    QVector<Use> uses;
    for (const AddrUseRecord& record : list) {
        for (const AddrUseEntry& entry : record.vUses)
            uses.append({ record.pItem, entry.pAddr });
    }
    return uses;
}

// The text counts as well, so a use whose text alone was rewritten is still a change.
bool sameAddress(const AddrInfo& a, const AddrInfo& b)
{
    return AddrInfo::addressKey(a) == AddrInfo::addressKey(b) && a.sText == b.sText;
}

} // namespace

QVector<AddrInfo> AddressImportCommand::held(const AddrUseList& list)
{
    QVector<AddrInfo> addresses;
    for (const Use& use : flat(list))
        addresses.append(use.address ? *use.address : AddrInfo());
    return addresses;
}

QVector<AddressImportCommand::Change> AddressImportCommand::changes(
    const AddrUseList& before, const QVector<AddrInfo>& held, const AddrUseList& after)
{
    const QVector<Use> was = flat(before);
    // Pointers serve only as keys here; the old values come from `held`, since the addresses now
    // hold what the import wrote.
    QHash<const AddrInfo*, int> places;
    for (int i = 0; i < was.size(); ++i) {
        if (was.at(i).address)
            places.insert(was.at(i).address, i);
    }
    QVector<Change> found;
    const QVector<Use> now = flat(after);
    for (int i = 0; i < now.size(); ++i) {
        const Use& use = now.at(i);
        const int place = use.address ? places.value(use.address, -1) : -1;
        if (place < 0 || place >= held.size() || sameAddress(held.at(place), *use.address))
            continue;
        found.append({ place, i, use.item, held.at(place), *use.address });
    }
    return found;
}

AddressImportCommand::AddressImportCommand(Collect collect, QVector<Change> changes)
    : m_collect(std::move(collect))
    , m_changes(std::move(changes))
{
    setText(QObject::tr("Address import"));
}

void AddressImportCommand::apply(bool forward)
{
    if (!m_collect)
        return;
    const QVector<Use> uses = flat(m_collect());
    QSet<QGraphicsItem*> touched;
    // A use at place 4 before the import and 5 after it is looked up at 5 for undo and at 4 for
    // the following redo.
    for (const Change& c : std::as_const(m_changes)) {
        // The list as it stands: with the new addresses or the old.
        const int place = m_applied ? c.after : c.before;
        if (place < 0 || place >= uses.size())
            continue;
        const Use& use = uses.at(place);
        const AddrInfo& expected = forward ? c.oldAddress : c.newAddress;
        const AddrInfo& written = forward ? c.newAddress : c.oldAddress;
        // The address to be written is accepted too, which lets the first redo pass over an import
        // already done.
        if (!use.address || use.item != c.item
            || (!sameAddress(*use.address, expected) && !sameAddress(*use.address, written)))
            continue;
        *use.address = written;
        if (use.item)
            touched.insert(use.item);
    }
    // Changed only after the loop, which reads it to choose the places.
    m_applied = forward;
    // Each control brings what it shows (an address on its face, its
    // dialog's address texts) in line.
    for (QGraphicsItem* item : std::as_const(touched)) {
        if (auto* control = dynamic_cast<QItemGroup*>(item)) {
            control->setAddressRecords(control->addressRecords());
            control->update();
        }
    }
}

void AddressImportCommand::undo()
{
    apply(false);
}

void AddressImportCommand::redo()
{
    apply(true);
}
