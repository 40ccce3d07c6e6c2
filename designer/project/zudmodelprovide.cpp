/*
 * Loads the panel catalogue from two XML files into one shared state: the models with their series
 * and size lists, and a detailed record per model name. readFile() finds each Model element, and
 * readModel() or readModelInfo() fills a fresh record through readChildren() and a store function,
 * then inserts it under the name attribute. models() does the first load of the models and sorts
 * the sizes. modelMap(), seriesList() and sizeList() only return what is there, so models() or
 * loadModels() has to run first, while modelInfos() reads its file itself.
 */
#include "base/apppaths.h"
#include "project/panelmodelinfo.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

struct CatalogueState
{
    QMap<QString, PanelModel> models;
    QStringList series;
    QStringList sizes;
    QMap<QString, PanelModelInfo> infos;
    // Takes the result of initModels(), so a failed load leaves it false and the next models()
    // call tries again.
    bool loaded = false;
    // While empty, AppPaths decides where the catalogue files are looked for.
    QString folder;
};

// A function static is built on first use, so callers do not depend on the order in which globals
// of different files are initialised.
CatalogueState& state()
{
    static CatalogueState s;
    return s;
}

QString modelFile(const QString& name)
{
    const QString& folder = state().folder;
    return folder.isEmpty() ? AppPaths::programFile(name) : QDir(folder).filePath(name);
}

// Case does not matter but spacing does: "TRUE" is true, while "1" or "true" with a blank beside
// it is false.
bool isTrue(const QString& text)
{
    return text.toLower() == QLatin1String("true");
}

// Blank, malformed or out-of-range text gives 0. In base 16 an 0x prefix is optional: "0x10" and
// "10" both give 16.
qint32 toInt(const QString& text, int base)
{
    bool ok = false;
    const qint32 v = text.trimmed().toInt(&ok, base);
    return ok ? v : 0;
}

// Covers the upper half of the 32-bit range: "FFFFFFFF" in base 16 gives 4294967295 here, where
// toInt() would overflow and give 0.
quint32 toUInt(const QString& text, int base)
{
    bool ok = false;
    const quint32 v = text.trimmed().toUInt(&ok, base);
    return ok ? v : 0;
}

// "8,16" gives 8 x 16. With "8" alone the width becomes 8 and the height stays that of `current`;
// an unreadable number becomes 0, and parts after the second are ignored.
QSize toSizePair(const QString& text, const QSize& current)
{
    const QStringList parts = text.split(QLatin1Char(','));
    QSize size = current;
    size.setWidth(toInt(parts.value(0), 10));
    if (parts.size() > 1)
        size.setHeight(toInt(parts.at(1), 10));
    return size;
}

// Names must match exactly, case included; an unknown name is ignored and leaves the record as it
// was.
void storeModelField(PanelModel& m, QStringView name, const QString& text)
{
    if (name == u"Seris")
        m.Seris = text;
    else if (name == u"Inch") {
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok);
        m.Inch = ok ? v : 0.0;
    } else if (name == u"Pixels")
        m.Pixels = text;
    else if (name == u"Colors")
        m.Colors = text;
    else if (name == u"Memory")
        m.Memory = text;
    else if (name == u"NFlash")
        m.NFlash = text;
    else if (name == u"Voltage")
        m.Voltage = text;
    else if (name == u"COM1")
        m.COM1 = isTrue(text);
    else if (name == u"COM2")
        m.COM2 = isTrue(text);
    else if (name == u"COM3")
        m.COM3 = isTrue(text);
    else if (name == u"CAN1")
        m.CAN1 = isTrue(text);
    else if (name == u"CAN2")
        m.CAN2 = isTrue(text);
    else if (name == u"USB")
        m.USB = isTrue(text);
    else if (name == u"Ethernet")
        m.Ethernet = isTrue(text);
}

// Looks the name up in one table per field type and writes through the member pointer found there,
// so a new field needs just a row in the right table. The first match ends the search, and a name
// in no table is ignored.
void storeInfoField(PanelModelInfo& i, QStringView name, const QString& t)
{
    for (const PanelModelInfo::NumberField& f : PanelModelInfo::numberFields()) {
        if (name == f.name) {
            i.*(f.member) = toInt(t, f.base);
            return;
        }
    }
    struct UIntField
    {
        const char16_t* name;
        quint32 PanelModelInfo::*member;
    };
    // These are parsed as unsigned hexadecimal, so values above 7FFFFFFF are kept.
    static const UIntField uints[] = {
        { u"macroRWEntry", &PanelModelInfo::macroRWEntry },
        { u"macrogetData", &PanelModelInfo::macrogetData },
        { u"macroEntry", &PanelModelInfo::macroEntry },
    };
    for (const UIntField& f : uints) {
        if (name == QStringView(f.name)) {
            i.*(f.member) = toUInt(t, 16);
            return;
        }
    }
    struct SizeField
    {
        const char16_t* name;
        QSize PanelModelInfo::*member;
    };
    // The field's present value is passed to toSizePair(), which keeps its height when the text
    // holds only a width.
    static const SizeField sizes[] = {
        { u"AsciiSize", &PanelModelInfo::AsciiSize },
        { u"AsciiSSize", &PanelModelInfo::AsciiSSize },
        { u"NumberSize", &PanelModelInfo::NumberSize },
        { u"HexSize", &PanelModelInfo::HexSize },
    };
    for (const SizeField& f : sizes) {
        if (name == QStringView(f.name)) {
            i.*(f.member) = toSizePair(t, i.*(f.member));
            return;
        }
    }
    struct FlagField
    {
        const char16_t* name;
        bool PanelModelInfo::*member;
    };
    static const FlagField flags[] = {
        { u"SerialPortDown", &PanelModelInfo::SerialPortDown },
        { u"buseSPI", &PanelModelInfo::buseSPI },
        { u"bDataHL", &PanelModelInfo::bDataHL },
        { u"bgb2312", &PanelModelInfo::bgb2312 },
    };
    for (const FlagField& f : flags) {
        if (name == QStringView(f.name)) {
            i.*(f.member) = isTrue(t);
            return;
        }
    }
    struct TextField
    {
        const char16_t* name;
        QString PanelModelInfo::*member;
    };
    static const TextField texts[] = {
        { u"macroEntryStr", &PanelModelInfo::macroEntryStr },
        { u"guilib", &PanelModelInfo::guilib },
        { u"guilibT", &PanelModelInfo::guilibT },
        { u"script", &PanelModelInfo::script },
        { u"macroLB", &PanelModelInfo::macroLB },
        { u"macroLW", &PanelModelInfo::macroLW },
        { u"macroRWI", &PanelModelInfo::macroRWI },
        { u"HzFile", &PanelModelInfo::HzFile },
        { u"fbottomFile", &PanelModelInfo::fbottomFile },
        { u"cbottomFile", &PanelModelInfo::cbottomFile },
        { u"offlineExe", &PanelModelInfo::offlineExe },
        { u"onlineExe", &PanelModelInfo::onlineExe },
        { u"com1Suffix", &PanelModelInfo::com1Suffix },
        { u"com2Suffix", &PanelModelInfo::com2Suffix },
        { u"drivePath", &PanelModelInfo::drivePath },
        { u"startScreen", &PanelModelInfo::startScreen },
    };
    for (const TextField& f : texts) {
        if (name == QStringView(f.name)) {
            i.*(f.member) = t;
            return;
        }
    }
}

// Walks one "Model" element and hands each child's text to `store`.
template <typename Store> void readChildren(QXmlStreamReader& reader, Store store)
{
    // The reader stands on the Model start tag here. The loop leaves it on the matching end tag,
    // or at an error, and readFile() carries on from there.
    reader.readNext();
    while (!reader.atEnd() && !reader.hasError()
        && !(reader.isEndElement() && reader.name() == u"Model")) {
        if (reader.isStartElement()) {
            // Copied because name() is a view into the reader's own data, which the following
            // readNext() may invalidate.
            const QString name = reader.name().toString();
            reader.readNext();
            if (reader.isCharacters())
                store(name, reader.text().toString());
            // The reader has already moved on, so this token must be examined before stepping
            // again, or a start tag directly after this one would be missed. For an empty child it
            // is the end tag: `store` is not called and the field keeps its default.
            continue;
        }
        reader.readNext();
    }
}

double inchOf(const QString& sizeText)
{
    // remove() edits in place, hence the copy. "10.1 inch" gives 10.1; text that is no number
    // gives 0 and so sorts first.
    QString t = sizeText;
    return t.remove(QStringLiteral(" inch")).toDouble();
}

// Reads every "Model" of a file with `readOne`; false when the file cannot
// be opened or is not well-formed.
template <typename ReadOne> bool readFile(const QString& path, ReadOne readOne)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"Model")
            readOne(reader);
    }
    // Models completed before the error have already been stored and stay in the catalogue,
    // although the result is false.
    if (reader.hasError()) {
        qDebug() << '"' + reader.errorString() + '"';
        return false;
    }
    return true;
}

} // namespace

// A repeated name replaces the earlier model. The series and size lists take each text once, in
// the order of first appearance.
void ZUDModelProvide::readModel(QXmlStreamReader& reader)
{
    const QString key = reader.attributes().value(QLatin1String("name")).toString();
    PanelModel model;
    readChildren(reader,
        [&model](const QString& name, const QString& text) { storeModelField(model, name, text); });
    CatalogueState& s = state();
    s.models.insert(key, model);
    if (!s.series.contains(model.Seris))
        s.series.append(model.Seris);
    if (!s.sizes.contains(model.sizeText()))
        s.sizes.append(model.sizeText());
}

// Starts from a default record, so fields the file leaves out keep the defaults of PanelModelInfo;
// a repeated name replaces the earlier record.
void ZUDModelProvide::readModelInfo(QXmlStreamReader& reader)
{
    const QString key = reader.attributes().value(QLatin1String("name")).toString();
    PanelModelInfo info;
    readChildren(reader,
        [&info](const QString& name, const QString& text) { storeInfoField(info, name, text); });
    state().infos.insert(key, info);
}

ZUDModelProvide* ZUDModelProvide::models()
{
    static ZUDModelProvide provider;
    if (!state().loaded)
        state().loaded = initModels();
    return &provider;
}

bool ZUDModelProvide::initModels()
{
    const QString path = modelFile(QStringLiteral("HMImodel.dat"));
    // The digest is only written to the debug log; it has no influence on whether the file is
    // loaded.
    QByteArray digest;
    QFile digestFile(path);
    if (digestFile.open(QIODevice::ReadOnly)) {
        QCryptographicHash hash(QCryptographicHash::Md5);
        hash.addData(&digestFile);
        digest = hash.result();
    } else {
        qDebug() << '"' + path + '"' << "file open error.";
    }
    qDebug() << "ZUDModelProvide::initModels()" << '"' + digest.toHex() + '"' << "HMImodel.dat";
    if (!QFile::exists(path))
        return false;
    const bool ok = readFile(path, readModel);
    // Sorted by number, as text order would put "10.1 inch" before "7 inch". The stable sort keeps
    // sizes of equal inches in file order. It runs after a failed read too, on whatever was
    // stored.
    QStringList& sizes = state().sizes;
    std::stable_sort(sizes.begin(), sizes.end(),
        [](const QString& a, const QString& b) { return inchOf(a) < inchOf(b); });
    return ok;
}

// Reads the file again on top of the present contents, whatever the loaded flag says, and leaves
// that flag alone.
void ZUDModelProvide::reloadModels()
{
    loadModels(modelFile(QStringLiteral("HMImodel.dat")));
}

// Merges into the catalogue: equal names are replaced and other models stay. New sizes go to the
// end of the list, since the sorting is done in initModels().
bool ZUDModelProvide::loadModels(const QString& path)
{
    return readFile(path, readModel);
}

QMap<QString, PanelModel>& ZUDModelProvide::modelMap()
{
    return state().models;
}

QStringList& ZUDModelProvide::seriesList()
{
    return state().series;
}

QStringList& ZUDModelProvide::sizeList()
{
    return state().sizes;
}

// Reads the details file on every call, so changes made to the returned map for a model in that
// file are overwritten by the next call. If the read fails, the map still returns what it held.
QMap<QString, PanelModelInfo>& ZUDModelProvide::modelInfos()
{
    loadModelInfos();
    return state().infos;
}

// An empty path selects HMImodelInfo.dat in the folder in force.
bool ZUDModelProvide::loadModelInfos(const QString& path)
{
    return readFile(
        path.isEmpty() ? modelFile(QStringLiteral("HMImodelInfo.dat")) : path, readModelInfo);
}

// Affects later file lookups only; models already loaded stay until they are read again or reset.
void ZUDModelProvide::setFolderOverride(const QString& folder)
{
    state().folder = folder;
}

// Assigns over the state in place, so references handed out earlier stay valid but now see empty
// containers. The folder override is kept, and the next models() call loads from it.
void ZUDModelProvide::resetForTest()
{
    const QString folder = state().folder;
    state() = CatalogueState();
    state().folder = folder;
}

// Each row gives the XML name, the member it fills and the number base of its text. The base
// matters: "100" is 100 for maxScreen but 256 for LogoSize.
const QVector<PanelModelInfo::NumberField>& PanelModelInfo::numberFields()
{
    static const QVector<NumberField> fields {
        { QStringLiteral("Device"), &PanelModelInfo::Device, 10 },
        { QStringLiteral("USB"), &PanelModelInfo::USB, 10 },
        { QStringLiteral("TransBuf"), &PanelModelInfo::TransBuf, 16 },
        { QStringLiteral("UploadSize"), &PanelModelInfo::UploadSize, 16 },
        { QStringLiteral("Pagenocolect"), &PanelModelInfo::Pagenocolect, 16 },
        { QStringLiteral("Pagecolect"), &PanelModelInfo::Pagecolect, 16 },
        { QStringLiteral("SigleScreen"), &PanelModelInfo::SigleScreen, 16 },
        { QStringLiteral("SigleScreenBK"), &PanelModelInfo::SigleScreenBK, 16 },
        { QStringLiteral("macrofileSize"), &PanelModelInfo::macrofileSize, 16 },
        { QStringLiteral("SiglecontrolSize"), &PanelModelInfo::SiglecontrolSize, 16 },
        { QStringLiteral("maxScreen"), &PanelModelInfo::maxScreen, 10 },
        { QStringLiteral("maxControl"), &PanelModelInfo::maxControl, 10 },
        { QStringLiteral("controlFileSize"), &PanelModelInfo::controlFileSize, 16 },
        { QStringLiteral("controlParaFileSize"), &PanelModelInfo::controlParaFileSize, 16 },
        { QStringLiteral("screenFileSize"), &PanelModelInfo::screenFileSize, 16 },
        { QStringLiteral("addrRange"), &PanelModelInfo::addrRange, 10 },
        { QStringLiteral("gifFrames"), &PanelModelInfo::gifFrames, 10 },
        { QStringLiteral("MfbStates"), &PanelModelInfo::MfbStates, 10 },
        { QStringLiteral("MonitorStates"), &PanelModelInfo::MonitorStates, 10 },
        { QStringLiteral("collectMaxsize"), &PanelModelInfo::collectMaxsize, 10 },
        { QStringLiteral("collectMaxlength"), &PanelModelInfo::collectMaxlength, 10 },
        { QStringLiteral("collectMen"), &PanelModelInfo::collectMen, 16 },
        { QStringLiteral("LogoSize"), &PanelModelInfo::LogoSize, 16 },
    };
    return fields;
}
