#pragma once
// The fields of the project that name a block of units from their address
// (the two words of a 32-bit value, a text, a length, the channels of a
// curve): one setup a control kind of the registry or a group of the system
// settings, with the settings that make its fields name their largest blocks,
// and how many units the panel reads or writes from each of its fields. The
// fields themselves come from the project's own address-use list; a field
// the list gives that its setup has no count for is a site without a row.
#include "plc/addrinfo.h"

#include <QHash>

#include <cstdint>

#include <QString>
#include <QVector>
#include <functional>
#include <modbus/modbus.h>

class QDialog;
class QGraphicsItem;
class ProjectSettings;
class SystemParameters;
class ZudDrawScene;
class ScriptRecord;

namespace BlockSites {

// A field's block in the running panel's own memory (`units` bits of LB or
// LW_Bit, or words of LW or RWI, from its first) or in the Modbus slave at
// the far end of the line (coils 0X, holding registers 4X).
struct Block
{
    const AddrInfo* field = nullptr;
    QGraphicsItem* control = nullptr;
    QString area;
    int first = 0; // word or bit; for LW_Bit the bit counted from LW0 bit 0
    int units = 1;

    // In the slave: its registers send the high byte of a word first.
    bool plc() const;

    int held(int k) const;
    void put(int k, int value) const;
    // The words k, k + 1 as one 32-bit value, low word first.
    quint32 held32(int k) const;
    void put32(int k, quint32 value) const;
    // The value the part reading the field holds (its compiled address's
    // value), or NaN when no part reads it.
    double partValue() const;
    // The part that reads the field, or null.
    const uint8_t* part() const;
    // The block of another field of the same setup.
    std::function<const Block*(const AddrInfo*)> other;
};

// Sets the bit an address names (LB, LW_Bit or the slave's 0X).
void setBit(const AddrInfo& bit, int value);

// The slave's tables of a Modbus family's project; null for the others.
void setSlave(modbus_mapping_t* slave);

// What the panel does with a field's block and how the test sees it: `put`
// fills the block before the panel looks, `act` is what the user or the
// panel's own trigger does, `check` says what of the block is missing
// (empty when all of it is there).
struct PanelRow
{
    QString way;
    std::function<void(const Block&)> put;
    std::function<void(const Block&)> act;
    std::function<QString(const Block&)> check;
};

// How a field's dialog is reached: a control's own, or the tree entry or
// list it opens from.
enum class Opener {
    Control,
    Clock,
    Recipe,
    DataLog,
    BitAlarms,
    CondAlarms,
    DataTransfer,
    Macro, // a macro variable's dialog
    PanelStatus,
    PlcControl,
    GlobalMacro,
    ScreenMacro, // the screen's macro, through the screen's properties
};

// What a setup made: the control (placed in the scene), the units each of
// its fields names, the fields its dialog has no place for (the reason), and
// the macro scripts it added.
struct Made
{
    QGraphicsItem* control = nullptr;
    QHash<const AddrInfo*, int> units;
    QHash<const AddrInfo*, QString> noDialogField;
    // The fields whose dialog checks them as they are entered, not at OK:
    // how the field is emptied in the open dialog (its text cleared, its
    // editing finished).
    QHash<const AddrInfo*, std::function<void(QDialog&)>> enteredEmpty;
    // Brings the texts the dialog shows in step with addresses given since.
    std::function<void()> sync;
    // The dialog of a field its setup's opener does not reach.
    QHash<const AddrInfo*, Opener> openers;
    // What the panel does with each block field, or why it does nothing.
    QHash<const AddrInfo*, PanelRow> panel;
    QHash<const AddrInfo*, QString> noPanel;
};

// The compiled form of every address, for finding the part that reads one;
// set by the test for the project it runs.
void setCompiledAddress(std::function<QByteArray(const AddrInfo&)> compile);

struct Project
{
    ZudDrawScene* scene = nullptr;
    SystemParameters* sys = nullptr;
    ProjectSettings* settings = nullptr;
    QVector<ScriptRecord>* scripts = nullptr;
};

struct Setup
{
    QString name;
    int code = -1; // the control kind; -1 the system settings
    Opener opener = Opener::Control;
    std::function<void(Project&, Made&)> make;
};

// Every setup: each control kind that names addresses besides the permission
// block, some in more than one form, and each group of the system settings.
const QVector<Setup>& setups();

// The kinds of the registry no setup makes, and why.
QString setAside(int code);

} // namespace BlockSites
