#pragma once

#include "plc/addressuse.h"
#include "plc/addrinfo.h"

#include <QUndoCommand>
#include <QVector>
#include <functional>

struct GlobalMacroInfo;
class ProjectSettings;
class SystemParameters;
class ZudDrawScene;

// Builds the project-wide address-use list: one record per control that
// names addresses (controls inside groups included, those on custom
// keyboards never), screen by screen in scene-list order, then one record of
// the system settings when they name any address (screen macros of every
// scene, keyboards included).
namespace AddressUseCollector {

// One variable of a macro, with the address record that holds it and the
// 16-bit words its data type takes (1 for a bit).
struct MacroVariableUse
{
    QString script;
    QString variable;
    AddrInfo* address = nullptr;
    int units = 1;
};

// The macro side of the project, which the system record lists too.
struct MacroSources
{
    QVector<MacroVariableUse> variables;
    QVector<GlobalMacroInfo>* globalMacros = nullptr;
};

AddrUseList collect(const QVector<ZudDrawScene*>& scenes, SystemParameters* system, bool english,
    const MacroSources& macros = {});

// The system record's uses only, in their fixed order.
AddrUseRecord systemRecord(const QVector<ZudDrawScene*>& scenes, SystemParameters* system,
    bool english, const MacroSources& macros = {});

// Every address the project keeps, each once, whether or not a list names
// it now: those of every control of every scene (custom keyboards and
// grouped controls too, listed or not) and every one of the system
// settings, the project's macros and variables and the scenes' macro
// triggers. A connection's rename reaches them all.
QList<AddrInfo*> keptAddresses(const QVector<ZudDrawScene*>& scenes, SystemParameters* system,
    ProjectSettings* settings, const MacroSources& macros = {});

} // namespace AddressUseCollector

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
