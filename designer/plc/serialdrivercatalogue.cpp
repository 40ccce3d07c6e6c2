#include "plc/serialdrivercatalogue.h"

#include "base/apppaths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

QString catalogueFolder(const QString& folder)
{
    return folder.isEmpty() ? AppPaths::programFile(QStringLiteral("Link/serial")) : folder;
}

qint32 toInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

qint32 workModeIndex(const QString& text)
{
    static const char* const modes[] = { "RS232", "RS485", "RS422" };
    for (int i = 0; i < 3; ++i) {
        if (text.compare(QLatin1String(modes[i]), Qt::CaseInsensitive) == 0)
            return i;
    }
    return 3;
}

// Stores one element's text; false when the name is not a driver field.
bool storeField(SerialDriverInfo& e, QStringView name, const QString& text)
{
    const auto list = [&text] { return text.split(QLatin1Char(',')); };
    if (name == u"DriverName")
        e.sDriverName = text;
    else if (name == u"WorkMode")
        e.nWorkMode = workModeIndex(text);
    else if (name == u"Baud")
        e.nBaud = toInt(text);
    else if (name == u"DataBits")
        e.nDataBits = toInt(text);
    else if (name == u"StopBits")
        e.nStopBits = toInt(text);
    else if (name == u"Parity")
        e.nParity = toInt(text);
    else if (name == u"DefaultStation")
        e.nDefaultStation = toInt(text);
    else if (name == u"DefaultTimeout")
        e.nDefaultTimeout = toInt(text);
    else if (name == u"DefaultMaxRwLen")
        e.nDefaultMaxRwLen = toInt(text);
    else if (name == u"DefaultRetryTimes")
        e.nDefaultRetryTimes = toInt(text);
    else if (name == u"DefaultIntervalTime")
        e.nDefaultIntervalTime = toInt(text);
    else if (name == u"DefaultCollectRate")
        e.nDefaultCollectRate = toInt(text);
    else if (name == u"ALL_ADDR_REG")
        e.lsAllAddrReg = list();
    else if (name == u"BIT_ADDR_REG")
        e.lsBitAddrReg = list();
    else if (name == u"WORT_ADDR_REG")
        e.lsWordAddrReg = list();
    else if (name == u"DWORT_ADDR_REG")
        e.lsDwordAddrReg = list();
    else if (name == u"ALL_ADDR_RADIX")
        e.lsAddrRadix = list();
    else if (name == u"ADDR_RANGE")
        e.lsAddrRange = list();
    else
        return false;
    return true;
}

bool isFieldName(QStringView name)
{
    SerialDriverInfo scratch;
    return storeField(scratch, name, QString());
}

} // namespace

const SerialDriverInfo* SerialDriverCatalogue::findDriver(
    const QString& maker, const QString& model) const
{
    for (const SerialDriverMaker& m : makers) {
        if (m.first != maker)
            continue;
        for (const SerialDriverInfo& d : m.second) {
            if (d.sModelKey == model)
                return &d;
        }
    }
    return nullptr;
}

void readSerialDriver(QXmlStreamReader& reader, SerialDriverInfo& entry)
{
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == u"PLC")
            return;
        if (!reader.isStartElement() || !isFieldName(reader.name()))
            continue;
        const QString name = reader.name().toString();
        reader.readNext();
        if (reader.isCharacters()) {
            storeField(entry, name, reader.text().toString());
            entry.nLinkKinds = 1;
        }
    }
}

QVector<SerialDriverInfo> loadSerialDriverDir(const QString& folder)
{
    QVector<SerialDriverInfo> result;
    const QDir dir(folder);
    const QStringList files
        = dir.entryList({ QStringLiteral("*.ini") }, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& fileName : files) {
        QFile file(dir.filePath(fileName));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString modelKey = fileName.section(QLatin1Char('.'), 0, 0);
        QXmlStreamReader reader(&file);
        while (!reader.atEnd() && !reader.hasError()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == u"PLC") {
                SerialDriverInfo entry;
                readSerialDriver(reader, entry);
                entry.sModelKey = modelKey;
                result.append(entry);
            }
        }
        if (reader.hasError())
            qDebug() << fileName << '"' + reader.errorString() + '"';
    }
    return result;
}

SerialDriverCatalogue loadSerialDriverCatalogue(const QString& folder)
{
    SerialDriverCatalogue catalogue;
    const QDir root(catalogueFolder(folder));
    // Sorted, so that every installation lists the makers alike.
    const QStringList makers = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& maker : makers) {
        const QVector<SerialDriverInfo> drivers = loadSerialDriverDir(root.filePath(maker));
        if (drivers.isEmpty())
            continue;
        catalogue.makers.append({ maker, drivers });
        QStringList& models = catalogue.driversByMaker[maker];
        for (const SerialDriverInfo& d : drivers)
            models.append(d.sModelKey);
    }
    return catalogue;
}

QMap<QString, QString> loadMakerNameLines(const QString& folder)
{
    QMap<QString, QString> lines;
    QFile file(QDir(catalogueFolder(folder)).filePath(QStringLiteral("serial_driver.ini")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    bool ok = false;
    const int count = in.readLine().trimmed().toInt(&ok);
    // A sane cap: the file names makers, a few dozen at most.
    for (int i = 0; ok && i < qMin(count, 4096); ++i) {
        const QString line = in.readLine();
        lines.insert(line.section(QLatin1Char('('), 0, 0), line);
    }
    return lines;
}

QMap<QString, QStringList> loadMakerNames(const QString& folder)
{
    QMap<QString, QStringList> names;
    const QMap<QString, QString> lines = loadMakerNameLines(folder);
    for (auto it = lines.cbegin(); it != lines.cend(); ++it)
        names[it.key()].append(it.value());
    return names;
}

QString localizedMakerName(const QMap<QString, QString>& lines, const QString& key, bool english)
{
    if (!english && lines.contains(key))
        return lines.value(key);
    return key;
}

QString makerNameForLanguage(
    const QMap<QString, QStringList>& makerNames, const QString& key, bool english)
{
    // The catalogue holds one line per maker: an English entry may be missing.
    return makerNames.value(key).value(english ? 1 : 0, key);
}
