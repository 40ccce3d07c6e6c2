#pragma once

#include "addrmodel.h"

#include <QString>
#include <QStringList>
#include <memory>

// The register lists of one driver entry of the serial driver catalogue, as
// the driver file gives them (each split at ",", empty items kept).
struct DriverAddrLists
{
    QStringList all; // ALL_ADDR_REG: the area list; a position is an area index
    QStringList bits; // BIT_ADDR_REG
    QStringList words; // WORT_ADDR_REG
    QStringList dwords; // DWORT_ADDR_REG
    QStringList radix; // ALL_ADDR_RADIX: "O" octal, "H" hexadecimal, else decimal
    QStringList ranges; // ADDR_RANGE: "low~high", or "word.bit~word.bit"
};

// The generic grammar of a model of another maker, built from its lists:
// area i of the list is area index i; a name in the bit list is a bit area,
// any other a word area; a name in both lists checks as either kind; a name in the double-word list
// but not in the word list is read in pairs of words. A range "low-high" (or "low~high", numbers in
// the area's base) bounds the numbers; "0.00-7999.15" makes a word.bit area whose highest bit
// number gives the bits to a word ("0.0-511.7": eight). An area without a readable range takes 0 to
// 65535. Letters: the k-th bit area of the list takes the k-th of the bit letters
// "012CEFHIJKLMSTUVXYopqr", the k-th word area the k-th of the word letters
// "ADGNOPQRabcdefghijklmnstvwxyz" (those the panel counts as bit and as word
// areas); areas beyond them get none. A Modbus list thus gives 0X '0',
// 1X '1', 4X_Bit '2', 3X 'A' and 4X 'D'. Read blocks of bit areas count
// bytes (unit 8). An area named as another followed by digits ("CN32"
// beside "CN") does not swallow that one's numbers: a whole text the longer
// name cannot read ("CN32" alone) is read at the shorter one.
ModelSpec grammarFromLists(const DriverAddrLists& lists);

// Reads the first "PLC" element of a driver file. False when the file
// cannot be read or holds no "PLC" element.
bool readDriverAddrLists(const QString& path, DriverAddrLists* lists);
