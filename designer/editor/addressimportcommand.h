#pragma once

#include "plc/addressuse.h"
#include "plc/addrinfo.h"

#include <QUndoCommand>
#include <QVector>
#include <functional>

class QGraphicsItem;

// The addresses that an import into the address-use table rewrote, as one
// undo step. A use is found again by its place in the project's list of
// uses, collected anew when the step is done or undone, and written only
// while it is still the same item's use and holds the address the step
// left there; each control then brings what it shows in line.
class AddressImportCommand : public QUndoCommand
{
public:
    struct Change
    {
        int before = -1; // the use's place in the list before the import
        int after = -1; // and after it
        QGraphicsItem* item = nullptr;
        AddrInfo oldAddress;
        AddrInfo newAddress;
    };
    using Collect = std::function<AddrUseList()>;

    // The changes from `before` (the list collected before the import, with
    // the addresses it then held, in its order) to `after` (collected after
    // it); a use is matched by the address it points at.
    static QVector<Change> changes(
        const AddrUseList& before, const QVector<AddrInfo>& held, const AddrUseList& after);
    // The addresses a list's uses hold, in its order.
    static QVector<AddrInfo> held(const AddrUseList& list);

    // The import is already done: the first redo writes the new addresses
    // again, which leaves them as they are.
    AddressImportCommand(Collect collect, QVector<Change> changes);
    void undo() override;
    void redo() override;
    int changeCount() const { return int(m_changes.size()); }

private:
    void apply(bool forward);

    Collect m_collect;
    QVector<Change> m_changes;
    // Whether the project holds the new addresses.
    bool m_applied = true;
};
