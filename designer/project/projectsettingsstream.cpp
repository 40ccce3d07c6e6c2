/*
 * Writes and reads the project settings as one sequence of fields without names or lengths between
 * them, so writer and reader must agree on order, width and version. The thresholds 101, 110 and
 * 114 decide which fields exist or are kept. Helpers handle links, macros, protocols and ports,
 * and the two public functions at the end call them in stream order. For older versions the reader
 * also loads the start picture from disk, within the allowed folders. Reading does not stop at the
 * first error; the caller has to check the stream status afterwards.
 */
#include "project/projectsettingsstream.h"

#include "project/panelmodelinfo.h"
#include "project/projectsettings.h"
#include "project/projectstreamio.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QSvgRenderer>

using namespace StreamIO;

namespace {

// Languages of a project: far beyond the six the language dialog offers.
constexpr qint32 kMaxLanguages = 64;

// Options in the order of their stream groups.
const int kFlagOptions[] = { 23, 5, 6, 18, 8, 22, 24, 7, 20, 19, 25, 26, 27, 28, 29, 30, 21 };
// These options are stored as whole bytes, while the flag options above are reduced to 0 or 1. The
// four lists together name each option from 1 to 34 exactly once; an option left out would be lost
// on saving, and a reordered list would misread existing files.
const int kNumberOptionsA[] = { 1, 12, 4, 10, 11, 16, 15, 17 };
const int kNumberOptionsB[] = { 9, 3, 13, 14, 2 };
const int kNumberOptionsC[] = { 31, 32, 33, 34 };

// The link bytes and numbers do not go out in numeric order: 1, 10, the link value, 7, number 3
// and so on. Text 3 also comes before text 2, and the second address before the first. The reader
// repeats this sequence step by step.
void writeNetLink(QDataStream& out, const NetLinkInfo& r)
{
    NetLinkInfo l = r;
    out << qint8(l.byte(1)) << qint8(l.byte(10)) << l.nLinkValue << qint8(l.byte(7)) << l.number(3);
    for (int k : { 2, 4, 3, 6, 11, 12 })
        out << qint8(l.byte(k));
    out << l.number(2);
    for (int k : { 5, 9, 8 })
        out << qint8(l.byte(k));
    out << l.number(1) << l.number(4) << l.number(5);
    for (const QString* t : { &l.sLinkName, &l.sLinkText3, &l.sLinkText2, &l.sSecondAddress,
             &l.sSecondPort, &l.sFirstAddress, &l.sFirstPort })
        writeText(out, *t);
    writeTexts(out, l.firstLinkList);
    writeTexts(out, l.secondLinkList);
}

void readNetLink(QDataStream& in, NetLinkInfo& l)
{
    // Link bytes travel as signed 8-bit values. 200 is written as -56, and the cast back to
    // unsigned restores 200.
    const auto byte = [&in](NetLinkInfo& r, int k) {
        qint8 v = 0;
        in >> v;
        r.byte(k) = quint8(v);
    };
    byte(l, 1);
    byte(l, 10);
    in >> l.nLinkValue;
    byte(l, 7);
    in >> l.number(3);
    for (int k : { 2, 4, 3, 6, 11, 12 })
        byte(l, k);
    in >> l.number(2);
    for (int k : { 5, 9, 8 })
        byte(l, k);
    in >> l.number(1) >> l.number(4) >> l.number(5);
    for (QString* t : { &l.sLinkName, &l.sLinkText3, &l.sLinkText2, &l.sSecondAddress,
             &l.sSecondPort, &l.sFirstAddress, &l.sFirstPort })
        readText(in, *t);
    readTexts(in, l.firstLinkList);
    readTexts(in, l.secondLinkList);
}

void writeGlobalMacro(QDataStream& out, const GlobalMacroInfo& g)
{
    writeText(out, g.sScript);
    writeText(out, g.sFunction);
    out << g.nRate;
    writeFlag(out, g.bControlled);
    out << g.nControlType << g.addr << g.nControlled2 << g.nRunCount;
}

// The control flag is read here for every version; the caller clears it afterwards for old ones.
void readGlobalMacro(QDataStream& in, GlobalMacroInfo& g)
{
    readText(in, g.sScript);
    readText(in, g.sFunction);
    in >> g.nRate;
    g.bControlled = readFlag(in) ? 1 : 0;
    in >> g.nControlType;
    readAddr(in, g.addr);
    in >> g.nControlled2 >> g.nRunCount;
}

// The driver's default values go first, then the values set for this protocol. Many have the same
// type, so swapping two of them would still read without an error but give wrong settings.
void writeProtocol(QDataStream& out, const ProtocolInfo& p, int version)
{
    const SerialDriverInfo& d = p.driver;
    out << d.nDefaultIntervalTime << d.nDefaultMaxRwLen << d.nDefaultStation << d.nDefaultTimeout
        << d.nDefaultRetryTimes;
    writeTexts(out, d.lsSpare);
    writeText(out, d.sModelKey);
    out << d.nDefaultCollectRate << p.nExtValue;
    writeText(out, p.sExtAddr);
    out << p.nIntervalTime << p.nMaxRwLen << p.nStation << p.nTimeout << p.nRetryTimes;
    writeText(out, p.sMaker);
    writeText(out, p.sName);
    writeText(out, p.sModel);
    out << p.nCollectRate;
    writeText(out, p.sNetAddress);
    out << p.nNetPort;
    writeFlag(out, p.bExtFlag);
    // Up to version 114 a protocol ends with the flag above. Writing these fields for such a
    // version would shift everything the reader takes next.
    if (version > 114)
        out << qint16(p.nFrameHeader) << qint8(p.nCrcChoice) << qint8(p.nAutoUploadChoice);
}

void readProtocol(QDataStream& in, ProtocolInfo& p, int version)
{
    SerialDriverInfo& d = p.driver;
    in >> d.nDefaultIntervalTime >> d.nDefaultMaxRwLen >> d.nDefaultStation >> d.nDefaultTimeout
        >> d.nDefaultRetryTimes;
    readTexts(in, d.lsSpare);
    readText(in, d.sModelKey);
    in >> d.nDefaultCollectRate >> p.nExtValue;
    readText(in, p.sExtAddr);
    in >> p.nIntervalTime >> p.nMaxRwLen >> p.nStation >> p.nTimeout >> p.nRetryTimes;
    readText(in, p.sMaker);
    readText(in, p.sName);
    readText(in, p.sModel);
    // One maker name is replaced while reading, and the model key with it, whatever key was
    // stored. The protocol's own name stays, so lookups by name still find it and return the new
    // key. The next save stores the replaced pair.
    if (p.sMaker == QLatin1String("Vorlane")) {
        p.sMaker = QStringLiteral("Telmoor");
        p.sModel = QStringLiteral("Telmoor");
    }
    in >> p.nCollectRate;
    readText(in, p.sNetAddress);
    in >> p.nNetPort;
    p.bExtFlag = readFlag(in) ? 1 : 0;
    if (version > 114) {
        qint16 header = 0;
        qint8 crc = 0, upload = 0;
        in >> header >> crc >> upload;
        // The header is stored as a signed 16-bit value; the cast restores values above 32767.
        p.nFrameHeader = quint16(header);
        p.nCrcChoice = quint8(crc);
        p.nAutoUploadChoice = quint8(upload);
    } else {
        p.nCrcChoice = 0;
        p.nAutoUploadChoice = 0;
    }
}

// The version is passed on because the length of each protocol record depends on it.
void writePort(QDataStream& out, const LinkPort& l, int version)
{
    writeFlag(out, l.bLinkFlag);
    out << l.nComPort << l.nLinkParam1 << l.nLinkNumber << l.nBaudRate << l.nParity << l.nDataBits
        << l.nIpPort << l.nHmiStation << l.nStopBits << l.nRsMode;
    writeText(out, l.sLinkName);
    writeText(out, l.sIpAddress);
    out << l.nLinkParam2 << l.nLinkParam3 << l.nLinkParam4;
    out << qint32(l.vProtocols.size());
    for (const ProtocolInfo& p : l.vProtocols)
        writeProtocol(out, p, version);
}

void readPort(QDataStream& in, LinkPort& l, int version)
{
    l.bLinkFlag = readFlag(in) ? 1 : 0;
    in >> l.nComPort >> l.nLinkParam1 >> l.nLinkNumber >> l.nBaudRate >> l.nParity >> l.nDataBits
        >> l.nIpPort >> l.nHmiStation >> l.nStopBits >> l.nRsMode;
    readText(in, l.sLinkName);
    readText(in, l.sIpAddress);
    in >> l.nLinkParam2 >> l.nLinkParam3 >> l.nLinkParam4;
    // A panel has a few ports with a few protocols each; more is damage.
    const qint32 m = readListCount(in, 256);
    l.vProtocols.clear();
    // The status test ends the loop once the data runs out. The protocol being read at that moment
    // is still appended, so the list may be used only if the status is good at the end.
    for (qint32 i = 0; i < m && in.status() == QDataStream::Ok; ++i) {
        ProtocolInfo p;
        readProtocol(in, p, version);
        l.vProtocols.append(p);
    }
}

// Reads a capped row list: the count says how many rows the record had, at
// most `limit` of them follow.
template <typename Row, typename ReadRow>
void readCappedRows(QDataStream& in, QVector<Row>& rows, int limit, ReadRow readRow)
{
    // The stored count can exceed the rows that follow: for 200 global macros the writer stores
    // 200 but writes 128 rows, and the reader must take exactly 128. The limit here therefore has
    // to equal the writer's. It also bounds the allocation when the count is damaged. A zero,
    // negative or unreadable count leaves the list empty.
    qint32 c = 0;
    in >> c;
    rows.clear();
    if (in.status() != QDataStream::Ok || c <= 0)
        return;
    c = qMin(c, qint32(limit));
    rows.resize(c);
    for (Row& r : rows)
        readRow(in, r);
}

// The count written is the full list size, even when the limit cuts the rows off. The reader
// applies the same limit to find where the rows end.
template <typename Row, typename WriteRow>
void writeCappedRows(QDataStream& out, const QVector<Row>& rows, int limit, WriteRow writeRow)
{
    out << qint32(rows.size());
    for (int i = 0; i < rows.size() && i < limit; ++i)
        writeRow(out, rows.at(i));
}

bool insideFolders(const QString& path, const QStringList& folders)
{
    // The canonical path has links and ".." resolved, so the comparison is between real locations.
    // It is empty for a file that does not exist, which is refused here.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    for (const QString& folder : folders) {
        const QString root = QFileInfo(folder).canonicalFilePath();
        // The added slash makes the match end at a folder boundary: with the root "/a/pic", the
        // file "/a/pictures/x.png" does not match.
        if (!root.isEmpty() && canonical.startsWith(root + QLatin1Char('/')))
            return true;
    }
    return false;
}

} // namespace

// The length is held between 0 and the 37 characters of the alphabet, so the range drawn from
// never falls below 2. For a name of 16 characters the last one comes from the first 23
// characters, "1" to "l". Characters can repeat, and nothing here checks the name against names
// already in use.
QString makeRandomName(int n)
{
    static const QString chars = QStringLiteral("1234567890_abcdefghijklmnopqrstuvwxyz");
    const int length = qBound(0, n, int(chars.size()));
    QString name;
    name.reserve(length);
    // The first two characters come from the whole alphabet, each later one
    // from one character fewer, dropped from its end.
    for (int i = 0; i < length; ++i) {
        const int from = i == 0 ? int(chars.size()) : int(chars.size()) + 1 - i;
        name.append(chars.at(QRandomGenerator::global()->bounded(from)));
    }
    return name;
}

// The first group containing the name supplies its replacement, and a name in no group stays
// unchanged. With the empty table that is the result for each name.
void mapModelName(QString& name)
{
    // Earlier model names of this product line, by screen size. None were
    // released under other names, so the table is empty.
    static const QList<QPair<QStringList, QString>> groups;
    for (const auto& group : groups) {
        if (group.first.contains(name)) {
            name = group.second;
            return;
        }
    }
}

bool loadPictureFile(const QString& path, PicLibInfo& p)
{
    const QFileInfo info(path);
    // The record is reset before anything can fail, so after a false return it holds a new name,
    // type and file name but no usable picture.
    p = PicLibInfo();
    p.sType = info.suffix().toUpper();
    p.sFileName = info.fileName();
    p.sName = makeRandomName(16);
    if (p.sType == QLatin1String("SVG") || p.sType == QLatin1String("TPX")) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // Vector data is kept byte for byte; the renderer only supplies the default size.
        p.data = file.readAll();
        const QSvgRenderer renderer(p.data);
        p.nWidth = renderer.defaultSize().width();
        p.nHeight = renderer.defaultSize().height();
        return true;
    }
    // A GIF record must hold a frame table, which is not built here, so GIF files are refused.
    // Without a suffix there is no format name to encode with.
    if (p.sType.isEmpty() || p.sType == QLatin1String("GIF"))
        return false;
    const QImage image(path);
    if (image.isNull())
        return false;
    p.nWidth = image.width();
    p.nHeight = image.height();
    // The picture is encoded again in the format of its suffix, so the stored bytes differ from
    // those of the file.
    QBuffer buffer(&p.data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, p.sType.toLatin1().constData(), 100);
    return true;
}

QString importStartPicture(
    ProjectSettings& settings, const QString& path, const QStringList& allowedFolders)
{
    // The list is emptied before any test, so a refused or failed import leaves no start image and
    // returns an empty name. After a success the list holds exactly the one picture whose name is
    // returned.
    settings.startImages.clear();
    if (path.isEmpty())
        return QString();
    // A name read from a project file never reaches beyond the project's own
    // folder and the program's picture folders.
    if (!insideFolders(path, allowedFolders)) {
        qDebug() << "start picture outside the project refused:" << path;
        return QString();
    }
    PicLibInfo picture;
    if (!loadPictureFile(path, picture))
        return QString();
    settings.startImages.append(picture);
    return picture.sName;
}

// Null settings write nothing at all, not even an empty record. The version sets the layout and
// has to be the one the reader is given later.
QDataStream& writeProjectSettings(QDataStream& out, const ProjectSettings* s, int version)
{
    if (!s)
        return out;
    out << qint8(s->nKeyboardCount);
    writeText(out, s->sPanelModel);
    writeText(out, s->sPanelText);
    out << s->nOrientation;
    for (const QString* t : { &s->sPanelSize, &s->sResolution, &s->sDisplay, &s->sMemory,
             &s->sVoltage, &s->sComPorts, &s->sCanPorts, &s->sUsb, &s->sEthernet })
        writeText(out, *t);
    out << s->nScreenWidth << s->nScreenHeight << s->nLanguageCount << s->currentLanguage;
    writeTexts(out, s->languageNames);
    for (int n : kFlagOptions)
        writeFlag(out, s->option(n));
    for (int n : kNumberOptionsA)
        out << qint8(s->option(n));
    // The editor's height goes before its width, the reverse of the screen size above.
    out << s->nEditorHeight << s->nEditorWidth;
    for (int n : kNumberOptionsB)
        out << qint8(s->option(n));
    out << s->nGeneralNumber;
    for (int n : kNumberOptionsC)
        out << qint8(s->option(n));
    // Text 6 comes before text 4, and text 7 follows only after the list of general texts.
    for (const QString* t : { &s->sGeneralText1, &s->sGeneralText2, &s->sGeneralText3,
             &s->sGeneralText6, &s->sGeneralText4, &s->sModelText })
        writeText(out, *t);
    writeTexts(out, s->generalTexts);
    for (const QString* t : { &s->sGeneralText7, &s->sGeneralAddress, &s->sGeneralPort })
        writeText(out, *t);
    out << s->firstColor << s->secondColor;
    writeTexts(out, s->textAttributes);
    // The user records have no count in front, because there are always eight, each with eight
    // level flags. Changing either number would change the file layout.
    for (const UserInfo& u : s->users) {
        writeFlag(out, u.bUsed);
        writeText(out, u.sName);
        writeText(out, u.sPassword);
        for (quint8 level : u.levels)
            writeFlag(out, level);
    }
    writeCappedRows(out, s->netLinks, ProjectSettings::kMaxNetLinks, writeNetLink);
    writeCappedRows(out, s->initMacros, ProjectSettings::kMaxInitMacros,
        [](QDataStream& o, const InitMacroInfo& m) {
            writeText(o, m.sScript);
            writeText(o, m.sText2);
        });
    writeCappedRows(out, s->globalMacros, ProjectSettings::kMaxGlobalMacros, writeGlobalMacro);
    // Ports and variables are written in full, so unlike the capped lists their count equals the
    // records that follow.
    out << qint32(s->vLinkPorts.size());
    for (const LinkPort& port : s->vLinkPorts)
        writePort(out, port, version);
    out << qint32(s->variables.size());
    for (const VarInfo& v : s->variables) {
        writeText(out, v.sName);
        out << v.addr << v.nDataType;
    }
    if (version > 101) {
        out << qint8(s->nStartMode);
        writeText(out, s->sStartPicture);
        out << qint16(s->nDisplayTime);
    }
    // Only versions above 114 carry the pictures themselves; an older layout has just the start
    // picture text.
    if (version > 114) {
        out << s->nPictureSource;
        out << qint32(s->startImages.size());
        for (const PicLibInfo& p : s->startImages)
            writePicture(out, p);
    }
    return out;
}

QDataStream& readProjectSettings(
    QDataStream& in, ProjectSettings* s, const SettingsReadContext& context)
{
    // With null settings nothing is consumed, so the stream stays where it was.
    if (!s)
        return in;
    const int version = context.version;
    qint8 keyboards = 0;
    in >> keyboards;
    s->nKeyboardCount = quint8(keyboards);
    readText(in, s->sPanelModel);
    // The name is mapped at once, because the model lookup for the start screen further down uses
    // it as its key.
    mapModelName(s->sPanelModel);
    readText(in, s->sPanelText);
    in >> s->nOrientation;
    for (QString* t : { &s->sPanelSize, &s->sResolution, &s->sDisplay, &s->sMemory, &s->sVoltage,
             &s->sComPorts, &s->sCanPorts, &s->sUsb, &s->sEthernet })
        readText(in, *t);
    in >> s->nScreenWidth >> s->nScreenHeight >> s->nLanguageCount >> s->currentLanguage;
    // The compile draws every control's pictures once per language.
    if (s->nLanguageCount > kMaxLanguages)
        in.setStatus(QDataStream::ReadCorruptData);
    readTexts(in, s->languageNames, kMaxLanguages);
    for (int n : kFlagOptions)
        s->option(n) = readFlag(in) ? 1 : 0;
    // The array is taken by reference so that it keeps its length for the range loop; the three
    // arrays differ in size.
    const auto readOptions = [&in, s](const auto& numbers) {
        for (int n : numbers) {
            qint8 v = 0;
            in >> v;
            s->option(n) = quint8(v);
        }
    };
    readOptions(kNumberOptionsA);
    in >> s->nEditorHeight >> s->nEditorWidth;
    readOptions(kNumberOptionsB);
    in >> s->nGeneralNumber;
    readOptions(kNumberOptionsC);
    for (QString* t : { &s->sGeneralText1, &s->sGeneralText2, &s->sGeneralText3, &s->sGeneralText6,
             &s->sGeneralText4, &s->sModelText })
        readText(in, *t);
    readTexts(in, s->generalTexts);
    for (QString* t : { &s->sGeneralText7, &s->sGeneralAddress, &s->sGeneralPort })
        readText(in, *t);
    in >> s->firstColor >> s->secondColor;
    readTexts(in, s->textAttributes);
    for (UserInfo& u : s->users) {
        u.bUsed = readFlag(in) ? 1 : 0;
        readText(in, u.sName);
        readText(in, u.sPassword);
        for (quint8& level : u.levels)
            level = readFlag(in) ? 1 : 0;
    }
    readCappedRows(in, s->netLinks, ProjectSettings::kMaxNetLinks, readNetLink);
    readCappedRows(
        in, s->initMacros, ProjectSettings::kMaxInitMacros, [](QDataStream& i, InitMacroInfo& m) {
            readText(i, m.sScript);
            readText(i, m.sText2);
        });
    readCappedRows(in, s->globalMacros, ProjectSettings::kMaxGlobalMacros,
        [version](QDataStream& i, GlobalMacroInfo& g) {
            readGlobalMacro(i, g);
            // Up to version 110 the flag is dropped, but only after it was read: its byte is in
            // the stream, and skipping it would shift the fields behind it.
            if (version <= 110)
                g.bControlled = 0;
        });
    const qint32 ports = readListCount(in, 64);
    s->vLinkPorts.clear();
    for (qint32 i = 0; i < ports && in.status() == QDataStream::Ok; ++i) {
        LinkPort port;
        readPort(in, port, version);
        s->vLinkPorts.append(port);
    }
    const qint32 vars = readListCount(in);
    s->variables.clear();
    // A damaged count cannot keep the loop running, since it stops once the stream has failed.
    for (qint32 i = 0; i < vars && in.status() == QDataStream::Ok; ++i) {
        VarInfo v;
        readText(in, v.sName);
        readAddr(in, v.addr);
        in >> v.nDataType;
        s->variables.append(v);
    }
    // For version 101 and lower these members keep what the object held before, which is mode 0
    // and no picture for newly made settings.
    if (version > 101) {
        qint8 mode = 0;
        qint16 time = 0;
        in >> mode;
        readText(in, s->sStartPicture);
        in >> time;
        s->nStartMode = quint8(mode);
        s->nDisplayTime = quint16(time);
    }
    // In these versions the start picture text is a file path. The import turns it into a library
    // record and replaces the path with the record's generated name, or with an empty text if the
    // file is refused or unreadable. Source 4 marks the picture as an entry of the start images.
    if (version <= 114) {
        s->nPictureSource = 4;
        s->sStartPicture = importStartPicture(*s, s->sStartPicture, context.pictureFolders);
        // When a start mode is set but its picture could not be imported, the model's own start
        // screen is tried from the folder ending in "/extern". A missing map or an unknown model
        // gives a default record with an empty file name, and the step is skipped.
        if (s->nStartMode != 0 && s->sStartPicture.isEmpty()) {
            const PanelModelInfo info
                = context.modelInfos ? context.modelInfos->value(s->sPanelModel) : PanelModelInfo();
            if (!info.startScreen.isEmpty()) {
                for (const QString& folder : context.pictureFolders) {
                    if (!folder.endsWith(QLatin1String("/extern")))
                        continue;
                    s->sStartPicture = importStartPicture(
                        *s, QDir(folder).filePath(info.startScreen), context.pictureFolders);
                }
            }
        }
        // For these versions the limit applies in every start mode, so a stored 300 becomes 60.
        if (s->nDisplayTime > 60)
            s->nDisplayTime = 60;
    } else {
        in >> s->nPictureSource;
        // The pictures come with the project here, so no file is opened and the start picture text
        // is kept as read.
        const qint32 n = readListCount(in, ProjectSettings::kMaxStartImages);
        s->startImages.clear();
        for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
            PicLibInfo p;
            readPicture(in, p);
            s->startImages.append(p);
        }
        // The time is in seconds only in mode 1, so only that mode is limited: 90 becomes 60,
        // while 500 milliseconds in mode 2 stay 500.
        if (s->nStartMode == 1 && s->nDisplayTime > 60)
            s->nDisplayTime = 60;
    }
    return in;
}
