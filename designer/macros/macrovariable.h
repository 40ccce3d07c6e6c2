#pragma once

#include "plc/addrinfo.h"

#include <QDataStream>
#include <QString>

// One variable of a macro: a C name of the macro's source bound to a panel
// register or a PLC address.
struct MacroVariable
{
    QString name;
    AddrInfo addr;
    qint32 dataType = 0; // 0 bit .. 7 32-bit float, see macroDataType*()
    qint32 rwProperty = 2; // 0 read, 1 write, 2 read and write
    qint32 count = 1; // variables made together with this one, 1..25

    bool operator==(const MacroVariable& other) const
    {
        return name == other.name && addr == other.addr && dataType == other.dataType
            && rwProperty == other.rwProperty && count == other.count;
    }
    bool operator!=(const MacroVariable& other) const { return !(*this == other); }

    // The per-variable encoding shared by script records and the project's
    // macro variable table: addr, dataType, rwProperty, name, count.
    void writeTo(QDataStream& out) const;
    void readFrom(QDataStream& in);
};

// Properties of the data type codes 0..7.
namespace MacroDataType {
constexpr int kCount = 8;
// "char", "short", ...; "int" for a code outside 0..7.
const char* cType(int dataType);
// 1 or 2 words.
int words(int dataType);
// Bit address for code 0, word address for the others.
inline bool isWord(int dataType)
{
    return dataType != 0;
}
} // namespace MacroDataType
