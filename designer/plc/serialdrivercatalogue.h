#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The serial PLC driver catalogue under the program folder's "Link/serial".
struct SerialDriverCatalogue
{
    QMap<QString, QStringList> driversByMaker;
};

SerialDriverCatalogue loadSerialDriverCatalogue();
// Makers with their names per language, from "serial_driver.ini".
QMap<QString, QStringList> loadMakerNames();
// Maker keys and names read line by line from the same file.
QMap<QString, QString> loadMakerNameLines();
