#pragma once

#include "plc/serialdriverinfo.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class QXmlStreamReader;

// The drivers of one PLC maker: the maker key (its catalogue folder) and the
// drivers of that folder in load order.
using SerialDriverMaker = QPair<QString, QVector<SerialDriverInfo>>;

// The serial PLC driver catalogue under the program folder's "Link/serial".
struct SerialDriverCatalogue
{
    QVector<SerialDriverMaker> makers;
    // Maker key to the model keys of its drivers, in load order.
    QMap<QString, QStringList> driversByMaker;

    // First driver of the first maker with these keys, or null.
    const SerialDriverInfo* findDriver(const QString& maker, const QString& model) const;
    bool isEmpty() const { return makers.isEmpty(); }
};

// Reads every maker folder of `folder` (default: "Link/serial" of the program
// folder).
SerialDriverCatalogue loadSerialDriverCatalogue(const QString& folder = QString());
// Reads the driver files ("*.ini") of one maker folder.
QVector<SerialDriverInfo> loadSerialDriverDir(const QString& folder);
// Reads one "PLC" element; the reader stands on its start tag.
void readSerialDriver(QXmlStreamReader& reader, SerialDriverInfo& entry);
// Maker key to display line, from "serial_driver.ini" of `folder`.
QMap<QString, QString> loadMakerNameLines(const QString& folder = QString());
// Maker key to its display lines, from the same file.
QMap<QString, QStringList> loadMakerNames(const QString& folder = QString());
// The display text of a maker key: the stored line with the Chinese
// interface, the key itself otherwise or when the table has none.
QString localizedMakerName(const QMap<QString, QString>& lines, const QString& key, bool english);
// A maker's display text from the maker names: entry 0 of the key's list
// with the Chinese interface, entry 1 with the English one; the key itself
// when the table has no such entry.
QString makerNameForLanguage(
    const QMap<QString, QStringList>& makerNames, const QString& key, bool english);
