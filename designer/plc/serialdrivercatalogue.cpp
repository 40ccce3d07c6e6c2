#include "plc/serialdrivercatalogue.h"

SerialDriverCatalogue loadSerialDriverCatalogue()
{
    return {};
}

QMap<QString, QStringList> loadMakerNames()
{
    return {};
}

QMap<QString, QString> loadMakerNameLines()
{
    return {};
}
