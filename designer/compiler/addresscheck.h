#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class AddrInfo;
class QGraphicsItem;

// The last check before a compile: every address the project names, in the
// order of the address-use list. Each fault becomes one row; an address
// whose text names a plain internal register is brought in line with it.
namespace AddressCheck {

struct Entry
{
    AddrInfo* addr = nullptr; // the project's record; the repair may change it
    QString description; // in the interface language
    int kind = 0; // 0 bit, 1 word
    int units = 1; // bits or words the place names from the address
};

struct Record
{
    QGraphicsItem* item = nullptr; // null: the system settings
    int scene = 0;
    QVector<Entry> entries;
};

struct Input
{
    QVector<Record> records;
    QStringList sceneNames;
    QString modelText; // the project's panel model
    quint32 addrRange = 0; // largest internal register number
    QStringList protocolModels; // model keys of every connection of the project
    bool english = true;
    // True when the text is a valid address of the kind.
    std::function<bool(const QString& text, int kind)> valid;
    // Why a PLC address cannot be checked at all (its address library is
    // missing, named); empty when it can. The row then says that instead.
    std::function<QString(const QString& text)> libraryFault;
    // Why the block of `units` units from a valid address does not fit its
    // area (naming the area's last address); empty when it fits.
    std::function<QString(const QString& text, int kind, int units)> blockFault;
};

struct Row
{
    QString text;
    QGraphicsItem* item = nullptr;
    int scene = 0;
};

struct Result
{
    QVector<Row> rows;
    // An internal address record was repaired: the project has changed.
    bool changed = false;
};

Result run(const Input& input);

} // namespace AddressCheck
