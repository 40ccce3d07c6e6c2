#pragma once

#include "plc/addressuse.h"

#include <QByteArray>
#include <QStringList>

struct AddressContext;

// The address-use table file ("address.csv"): a header line, then one line
// per use (screen, description, address), fields quoted as RFC 4180 asks
// when they hold a comma, a quote or a line break; CR LF line ends; GB2312.
namespace AddressCsv {

// `screens`: the screen text of each record of the list.
QByteArray write(const AddrUseList& list, const QStringList& screens, bool english);

// The records of a CSV text, each a list of fields. False with the 1-based
// line of the fault when a quoted field is not closed or is followed by
// anything but a separator.
bool parse(const QByteArray& bytes, QVector<QStringList>* rows, int* badLine);

struct ImportResult
{
    bool ok = false;
    int badRow = 0; // 1-based data row of the first fault, 0 when none
    bool badAddress = false; // the fault is that row's address text
    QString reason; // in the interface language
};

// Reads a file's rows back into the list: every data row is checked into a
// scratch record first (each use keeps its own word flag); only when every
// row passes are the descriptions and addresses written, so a refused file
// changes nothing. The count of multi-unit fields is kept.
ImportResult import(
    const QByteArray& bytes, const AddressContext& context, AddrUseList& list, bool english);

} // namespace AddressCsv
