#pragma once

#include <QString>
#include <QVector>

class AddrInfo;
class SystemParameters;

// Every address field of the system parameters, in the order the address-use
// list shows them, with what each user of the list needs to know: the
// address-use list shows the enabled ones, the number base switch converts
// them all, the compile checks those the panel writes.
namespace SystemAddressFields {

// A text in the designer's two languages; empty where `en` is null.
struct Text
{
    const char* en = nullptr;
    const char* zh = nullptr;
    bool isEmpty() const { return en == nullptr; }
};

// The setting a field belongs to.
enum class Group { Clock, PanelStatus, PlcControl, DataLog, Alarm, DataTransfer, Recipe };

template <class Address> struct BasicField
{
    Address* address = nullptr;
    Group group = Group::Clock;
    // The description in the address-use list: the setting (may be empty),
    // the record's own name (a recipe's), then the field.
    Text prefix;
    QString name;
    Text text;
    // The field's option is on: the panel uses the address.
    bool enabled = false;
    // The compile's name for a field the panel writes when it is enabled;
    // empty for a field the panel only reads.
    Text written;
    // The units the panel reads or writes from the address, by the field's
    // settings: bits of a bit address, 16-bit words of a word address.
    int units = 1;
    bool panelWrites() const { return !written.isEmpty(); }
};

using Field = BasicField<AddrInfo>;
using ConstField = BasicField<const AddrInfo>;

QVector<Field> fields(SystemParameters& s);
QVector<ConstField> fields(const SystemParameters& s);

} // namespace SystemAddressFields
