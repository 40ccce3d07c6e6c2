/*
 * Gathers the addresses a project uses, with descriptions for listing or as a plain list of
 * pointers, and holds the undo step for an address import. collect() gives one record for each
 * control that names addresses, in scene order, and one last record for system parameters, macros
 * and screen scripts. keptAddresses() also takes in custom keyboards and switched-off options.
 * Both hand out pointers into the live project, so a result must not outlive the objects it was
 * collected from. The import step finds uses by their place, which makes the order of collection
 * significant.
 */
#include "editor/addressusecollector.h"

#include "editor/addressradix.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "plc/addrinfo.h"
#include "project/projectsettings.h"
#include "project/systemaddressfields.h"
#include "project/systemparameters.h"

#include <QCoreApplication>
#include <QHash>
#include <QObject>
#include <QSet>

namespace {

constexpr int kCustomKeyboardKind = 2;

// A control comes before the controls inside it, and one without addresses gets no record. A plain
// group fails the cast but has the same item type, so the walk still goes down into it.
void addControl(QGraphicsItem* item, int sceneIndex, AddrUseList& list)
{
    if (item->type() != ItemIds::GroupType)
        return;
    if (auto* control = dynamic_cast<QItemGroup*>(item)) {
        AddrUseRecord record { item, sceneIndex, {} };
        for (const ItemAddressEntry& e : control->addressList()) {
            if (e.pAddr)
                record.vUses.append(
                    AddrUseEntry { e.pAddr, e.sText, quint16(e.nWord), 0, qMax(1, e.nUnits) });
        }
        if (!record.vUses.isEmpty())
            list.append(record);
    }
    // A group of controls: its members name addresses of their own.
    for (QGraphicsItem* child : item->childItems())
        addControl(child, sceneIndex, list);
}

class SystemUses
{
public:
    explicit SystemUses(bool english)
        : m_english(english)
    {
    }
    QString text(const char* en, const char* zh) const
    {
        // Either literal is the lookup key in the "MainWindow" context, so changing its wording or
        // the context loses its translation.
        return QCoreApplication::translate("MainWindow", m_english ? en : zh);
    }
    QString text(const SystemAddressFields::Text& t) const
    {
        return t.isEmpty() ? QString() : text(t.en, t.zh);
    }
    // The parts of a description: run together in Chinese, a blank between
    // them in English.
    QString join(const QStringList& parts) const
    {
        // Blank parts are dropped so that a missing prefix leaves no double blank. "Global macro3"
        // and "control addr" give "Global macro3 control addr", while the Chinese parts are joined
        // untrimmed with nothing between them.
        QStringList shown;
        for (const QString& part : parts) {
            if (!part.trimmed().isEmpty())
                shown << (m_english ? part.trimmed() : part);
        }
        return shown.join(m_english ? QStringLiteral(" ") : QString());
    }
    void add(AddrInfo& address, const QString& description, int units = 1)
    {
        // The entry keeps a pointer, so callers must pass the project's own address and not a
        // local copy. A unit count below 1 is listed as 1.
        record.vUses.append(
            AddrUseEntry { &address, description, quint16(address.bWord), 0, qMax(1, units) });
    }
    AddrUseRecord record;

private:
    bool m_english;
};

} // namespace

namespace AddressUseCollector {

AddrUseRecord systemRecord(const QVector<ZudDrawScene*>& scenes, SystemParameters* s, bool english,
    const MacroSources& macros)
{
    SystemUses u(english);
    using SystemAddressFields::Group;
    // Without system parameters the field list is empty, but macros and screen scripts are still
    // listed.
    const QVector<SystemAddressFields::Field> fields
        = s ? SystemAddressFields::fields(*s) : QVector<SystemAddressFields::Field>();
    // The data transmissions and recipes follow the macros.
    auto addFields = [&](bool afterMacros) {
        for (const SystemAddressFields::Field& f : fields) {
            const bool after = f.group == Group::DataTransfer || f.group == Group::Recipe;
            // The two calls, with false and then true, split the fields between them, so each
            // enabled field is listed exactly once.
            if (f.enabled && after == afterMacros)
                u.add(*f.address, u.join({ u.text(f.prefix), f.name, u.text(f.text) }), f.units);
        }
    };
    addFields(false);
    for (const MacroVariableUse& v : macros.variables) {
        // These parts carry their own blanks and are therefore added directly instead of through
        // join().
        if (v.address)
            u.add(*v.address,
                u.text("Macro: ", "宏指令: ") + v.script + u.text(" variable: ", " 变量: ")
                    + v.variable + u.text(" addr: ", " 地址: "),
                v.units);
    }
    if (macros.globalMacros) {
        for (int i = 0; i < macros.globalMacros->size(); ++i) {
            // A reference is needed because the entry points at the address inside it. The number
            // shown is the macro's index among all macros: if only 0 and 2 are controlled, they
            // are listed as 0 and 2.
            GlobalMacroInfo& macro = (*macros.globalMacros)[i];
            if (macro.bControlled)
                u.add(macro.addr,
                    u.join({ u.text("Global macro", "全局宏") + QString::number(i),
                        u.text("control addr", "控制地址") }));
        }
    }
    for (ZudDrawScene* scene : scenes) {
        if (!scene)
            continue;
        for (int k = 0; k < scene->m_scripts.size(); ++k) {
            ScreenScript& script = scene->m_scripts[k];
            // The trigger address counts as used only in mode 1; in other modes the script is
            // passed over but keeps its number.
            if (script.triggerMode == 1)
                u.add(script.triggerAddress,
                    u.join({ scene->m_name, u.text("macro", "宏指令") + QString::number(k),
                        u.text("control addr", "控制地址") }));
        }
    }
    addFields(true);
    return u.record;
}

AddrUseList collect(const QVector<ZudDrawScene*>& scenes, SystemParameters* system, bool english,
    const MacroSources& macros)
{
    AddrUseList list;
    // The index is that of the whole scene list, so skipped scenes leave gaps instead of shifting
    // the numbers of later ones.
    for (int n = 0; n < scenes.size(); ++n) {
        // Keys of a custom keyboard enter values into other controls' addresses and
        // are not listed themselves; the keyboard's screen macros still are.
        if (!scenes.at(n) || scenes.at(n)->m_sceneKind == kCustomKeyboardKind)
            continue;
        for (QGraphicsItem* item : scenes.at(n)->topLevelItems())
            addControl(item, n, list);
    }
    AddrUseRecord system_ = systemRecord(scenes, system, english, macros);
    // Appended last, so the places of the controls' uses do not depend on how many system uses
    // there are.
    if (!system_.vUses.isEmpty())
        list.append(system_);
    return list;
}

QList<AddrInfo*> keptAddresses(const QVector<ZudDrawScene*>& scenes, SystemParameters* system,
    ProjectSettings* settings, const MacroSources& macros)
{
    QList<AddrInfo*> out;
    QSet<AddrInfo*> seen;
    // Duplicates are judged by pointer, not by content: two controls naming the same address both
    // stay, while one address object reached twice is kept once, where it was first found.
    const auto keep = [&](AddrInfo* a) {
        if (a && !seen.contains(a)) {
            seen.insert(a);
            out.append(a);
        }
    };
    for (ZudDrawScene* scene : scenes) {
        if (!scene)
            continue;
        // items() reaches the controls inside groups as well.
        for (QGraphicsItem* item : scene->items()) {
            if (item->type() != ItemIds::GroupType)
                continue;
            if (auto* control = dynamic_cast<QItemGroup*>(item)) {
                for (AddrInfo* a : control->keptAddresses())
                    keep(a);
            }
        }
    }
    // This source does not look at the enabled flag of a field or the trigger mode of a script,
    // unlike systemRecord().
    for (AddrInfo* a : AddressRadix::projectAddresses(system, settings, scenes, macros))
        keep(a);
    return out;
}

} // namespace AddressUseCollector

namespace {

struct ImportedUse
{
    QGraphicsItem* item = nullptr;
    AddrInfo* address = nullptr;
};

// Places run on across records: after a record with two uses, the next record's first use has
// place 2. Null addresses are kept as entries so that the places agree with held().
QVector<ImportedUse> importedUses(const AddrUseList& list)
{
    QVector<ImportedUse> uses;
    for (const AddrUseRecord& record : list) {
        for (const AddrUseEntry& entry : record.vUses)
            uses.append({ record.pItem, entry.pAddr });
    }
    return uses;
}

bool sameImportedAddress(const AddrInfo& a, const AddrInfo& b)
{
    return AddrInfo::addressKey(a) == AddrInfo::addressKey(b) && a.sText == b.sText;
}

} // namespace

QVector<AddrInfo> AddressImportCommand::held(const AddrUseList& list)
{
    QVector<AddrInfo> addresses;
    for (const ImportedUse& use : importedUses(list))
        addresses.append(use.address ? *use.address : AddrInfo());
    return addresses;
}

QVector<AddressImportCommand::Change> AddressImportCommand::changes(
    const AddrUseList& before, const QVector<AddrInfo>& held, const AddrUseList& after)
{
    const QVector<ImportedUse> was = importedUses(before);
    QHash<const AddrInfo*, int> places;
    for (int i = 0; i < was.size(); ++i) {
        // When several uses share one address object, the last place replaces the earlier ones.
        if (was.at(i).address)
            places.insert(was.at(i).address, i);
    }
    QVector<Change> found;
    const QVector<ImportedUse> now = importedUses(after);
    for (int i = 0; i < now.size(); ++i) {
        const ImportedUse& use = now.at(i);
        const int place = use.address ? places.value(use.address, -1) : -1;
        // A use whose address object was not in the list before gives -1 and is left out, as there
        // is no old value to return to.
        if (place < 0 || place >= held.size() || sameImportedAddress(held.at(place), *use.address))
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
    // Collected afresh because items may have come or gone since the import, and stored pointers
    // could then be stale.
    const QVector<ImportedUse> uses = importedUses(m_collect());
    QSet<QGraphicsItem*> touched;
    for (const Change& c : std::as_const(m_changes)) {
        // The list as it stands: with the new addresses or the old.
        const int place = m_applied ? c.after : c.before;
        if (place < 0 || place >= uses.size())
            continue;
        const ImportedUse& use = uses.at(place);
        const AddrInfo& expected = forward ? c.oldAddress : c.newAddress;
        const AddrInfo& written = forward ? c.newAddress : c.oldAddress;
        // All three checks guard against writing to a use that has since moved or been edited;
        // such a use is skipped and the others still go through.
        if (!use.address || use.item != c.item
            || (!sameImportedAddress(*use.address, expected)
                && !sameImportedAddress(*use.address, written)))
            continue;
        *use.address = written;
        if (use.item)
            touched.insert(use.item);
    }
    m_applied = forward;
    // Each control brings what it shows (an address on its face, its
    // dialog's address texts) in line.
    for (QGraphicsItem* item : std::as_const(touched)) {
        // Runs after all writes and once for each control, however many of its addresses changed.
        // Handing a control its own records back makes it show them.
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
