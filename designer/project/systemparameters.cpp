/*
 * Sets the defaults of the system parameter records and moves the whole set to and from the
 * project stream. The writer and the reader walk the same fields in the same order, with small
 * helpers for the nested records, and both take the format version, which decides what later
 * formats added. The stream holds no field tags, so a change on one side needs the same change on
 * the other. The reader fills the caller's object as it goes and reports damage only through the
 * stream's status, so that must be checked before the result is used. Equality is also decided by
 * the written bytes.
 */
#include "project/systemparameters.h"

#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "project/projectdefaults.h"
#include "project/projectstreamio.h"

#include <QCoreApplication>
#include <QIODevice>

using namespace StreamIO;

namespace {

// The start value for addresses that refer to a word register; bit addresses keep the plain
// AddrInfo default. It matters for new records only, because readAddr() resets the address before
// it reads.
AddrInfo wordDefault()
{
    AddrInfo a;
    a.sText = QStringLiteral("LW0");
    a.sArea = QStringLiteral("LW");
    return a;
}

AddrInfo bitDefault()
{
    return AddrInfo();
}

QString unusedText()
{
    return QCoreApplication::translate("SystemParameters", "未使用");
}

// Positions count from 1, so the first element is "RWI:1".
QString recipeLabel(int position)
{
    return QStringLiteral("RWI:%1").arg(position);
}

// Upper bounds for lists that the format leaves open; far beyond what the
// dialogs allow, well short of what a corrupt count would ask for.
constexpr qint32 kMaxRecipes = 1024;
constexpr qint32 kMaxDataLogs = 1024;
// 262144 rows. Besides list counts it also limits the loops that fill in names and placeholders
// for a stored length.
constexpr qint32 kMaxRows = 1 << 18;
// Languages a record was stored with: far beyond the project's six.
constexpr qint32 kMaxLanguages = 64;

// A count the format stores beside its list: above `maxCount` the record
// is damaged (the compile and the dialogs count up to it).
void checkCount(QDataStream& in, qint32 count, qint32 maxCount)
{
    // Only the status changes. The count keeps its value and a negative one passes, so loops that
    // run up to a stored count clamp it themselves with qBound().
    if (count > maxCount)
        in.setStatus(QDataStream::ReadCorruptData);
}

void writeExtraBlock(QDataStream& out, const SysExtraBlock& b)
{
    writeText(out, b.sText1);
    writeText(out, b.sText2);
    out << b.nNumber1;
    writeText(out, b.sText3);
    writeText(out, b.sText4);
    // No count is written for these numbers, so the array's size is part of the format.
    for (qint32 n : b.numbers)
        out << n;
}

void readExtraBlock(QDataStream& in, SysExtraBlock& b)
{
    readText(in, b.sText1);
    readText(in, b.sText2);
    in >> b.nNumber1;
    readText(in, b.sText3);
    readText(in, b.sText4);
    for (qint32& n : b.numbers)
        in >> n;
}

// Flags become one byte of 0 or 1, while the numbers are written with the width of their member's
// type. Changing such a type changes the file format.
void writeRecipe(QDataStream& out, const RecipeRecord& r, int version)
{
    for (quint8 f : { r.bEnabled, r.bWRecipeToPlc, r.bRRecipeFromPlc, r.bRaddrSameWaddr })
        writeFlag(out, f);
    writeText(out, r.sRecipeName);
    writeText(out, r.sDescription);
    out << r.nRecipeLen << r.nRecipeTotalNum << r.nDataType << r.writeAddr << r.readAddr;
    writeText(out, r.sRecMemAddrRange);
    writeText(out, r.sCurrRecAddrRange);
    writeText(out, r.sRecipeRegNum);
    // A list of lists: the outer count comes first, then every inner list brings its own count
    // through writeTexts().
    out << qint32(r.values.size());
    for (const QStringList& v : r.values)
        writeTexts(out, v);
    writeTexts(out, r.recipeNames);
    // Element names exist from version 121 on. For an older target they are left out, and the
    // reader makes up numbered ones instead.
    if (version > 120)
        writeTexts(out, r.elementNames);
}

void readRecipe(QDataStream& in, RecipeRecord& r, int version)
{
    for (quint8* f : { &r.bEnabled, &r.bWRecipeToPlc, &r.bRRecipeFromPlc, &r.bRaddrSameWaddr })
        *f = readFlag(in) ? 1 : 0;
    readText(in, r.sRecipeName);
    readText(in, r.sDescription);
    in >> r.nRecipeLen >> r.nRecipeTotalNum >> r.nDataType;
    // Both counts are checked right after reading, since the rest of the record and later users
    // rely on them.
    checkCount(in, r.nRecipeLen, kMaxRows);
    checkCount(in, r.nRecipeTotalNum, kMaxRows);
    readAddr(in, r.writeAddr);
    readAddr(in, r.readAddr);
    readText(in, r.sRecMemAddrRange);
    readText(in, r.sCurrRecAddrRange);
    readText(in, r.sRecipeRegNum);
    const qint32 n = readListCount(in, kMaxRows);
    r.values.clear();
    // Stops at the first failure, so a damaged file costs at most one more row and not the whole
    // announced count.
    for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        QStringList v;
        readTexts(in, v, kMaxRows);
        r.values.append(v);
    }
    readTexts(in, r.recipeNames, kMaxRows);
    if (version > 120) {
        readTexts(in, r.elementNames, kMaxRows);
        // Exactly one name per element.
        const int len = qBound(0, int(r.nRecipeLen), int(kMaxRows));
        // Fits the list to the element count. With nRecipeLen 3, five stored names lose the last
        // two, while a single stored name "A" becomes "A", "RWI:2", "RWI:3".
        while (r.elementNames.size() > len)
            r.elementNames.removeLast();
        while (r.elementNames.size() < len)
            r.elementNames.append(recipeLabel(r.elementNames.size() + 1));
    } else {
        // Files up to version 120 hold no names, so each element gets its numbered label: a length
        // of 3 gives "RWI:1" to "RWI:3".
        r.elementNames.clear();
        for (int i = 1; i <= qBound(0, int(r.nRecipeLen), int(kMaxRows)); ++i)
            r.elementNames.append(recipeLabel(i));
    }
}

// The log's nIsUpLoad is not part of this record. It was added later and stands near the end of
// the parameters, so that the layout here stays the same for older versions.
void writeDataLog(QDataStream& out, const DataLogRecord& d)
{
    // nSpare takes the flag path as well, so only whether it is zero survives a round trip.
    for (quint8 f : { d.bEnabled, d.bFullStop, d.bFullNotic, d.nSpare })
        writeFlag(out, f);
    writeText(out, d.sHisdatalogName);
    out << d.nSampleLen << d.nSampleSize << d.nSampleType << d.nTimeInterval << d.nTriggerTime
        << d.nFullNoticPercent << d.triggerAddr << d.sampleAddr << d.fullNoticeAddr;
    out << qint32(d.items.size());
    for (const DataLogItem& item : d.items) {
        out << item.nDataType << item.nShowType << item.nDataLen << item.nDecimals;
        writeFlag(out, item.bScale);
        writeText(out, item.sAddrName);
        writeText(out, item.sScale);
        writeText(out, item.sOffset);
    }
}

void readDataLog(QDataStream& in, DataLogRecord& d)
{
    for (quint8* f : { &d.bEnabled, &d.bFullStop, &d.bFullNotic, &d.nSpare })
        *f = readFlag(in) ? 1 : 0;
    readText(in, d.sHisdatalogName);
    in >> d.nSampleLen >> d.nSampleSize >> d.nSampleType >> d.nTimeInterval >> d.nTriggerTime
        >> d.nFullNoticPercent;
    checkCount(in, d.nSampleLen, kMaxRows);
    checkCount(in, d.nSampleSize, kMaxRows);
    // The three addresses follow the numbers in the order trigger, sample, full notice, as they
    // were written.
    readAddr(in, d.triggerAddr);
    readAddr(in, d.sampleAddr);
    readAddr(in, d.fullNoticeAddr);
    // The item count is stored on its own and is independent of nSampleLen.
    const qint32 n = readListCount(in, kMaxRows);
    d.items.clear();
    for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        DataLogItem item;
        in >> item.nDataType >> item.nShowType >> item.nDataLen >> item.nDecimals;
        item.bScale = readFlag(in) ? 1 : 0;
        readText(in, item.sAddrName);
        readText(in, item.sScale);
        readText(in, item.sOffset);
        d.items.append(item);
    }
}

// Used twice in a row, for the write and the read direction of the clock, so a new field here
// would appear in both.
void writeClockTransfer(QDataStream& out, const ClockTransferSettings& c)
{
    out << c.nDataType << c.nDataLen << c.nTriggerType << c.nTimeInterval << c.dataAddr
        << c.triggerAddr;
}

void readClockTransfer(QDataStream& in, ClockTransferSettings& c)
{
    in >> c.nDataType >> c.nDataLen >> c.nTriggerType >> c.nTimeInterval;
    readAddr(in, c.dataAddr);
    readAddr(in, c.triggerAddr);
}

void writeVectorTexts(QDataStream& out, const QVector<QString>& texts)
{
    // The bytes are those of a plain text list, so the container type in memory can differ from
    // the one on the stream.
    writeTexts(out, QStringList(texts.begin(), texts.end()));
}

void readVectorTexts(QDataStream& in, QVector<QString>& texts, qint32 max = kMaxRows)
{
    QStringList list;
    readTexts(in, list, max);
    // Replaces the old content even when the read failed; a count above `max` leaves the vector
    // empty and the stream marked corrupt.
    texts = QVector<QString>(list.begin(), list.end());
}

} // namespace

RecipeRecord::RecipeRecord()
    : writeAddr(wordDefault())
    , readAddr(wordDefault())
{
}

// Only the sample address starts at LW0; the trigger and notice addresses are not set here.
DataLogRecord::DataLogRecord()
    : sampleAddr(wordDefault())
{
}

// Both screen lists start with one placeholder entry, the same text the reader fills in for old
// files.
BitAlarmSet::BitAlarmSet()
    : jumpScreens { unusedText() }
    , backScreens { unusedText() }
{
}

// Estimates 50 bytes a text, with one text per bit alarm and four per condition alarm in each
// language. For 100 bit and 10 condition alarms in 2 languages that is 50 * (200 + 80) = 14000.
// Negative counts are taken as 0, and the 64-bit factors keep large products from overflowing.
qint64 alarmTextBytes(const BitAlarmSet& bits, const CondAlarmSet& conds)
{
    const qint64 texts = qint64(qMax(0, bits.nReadLen)) * qMax(0, bits.nLanCount)
        + 4 * qint64(qMax(0, conds.nReadLen)) * qMax(0, conds.nLanCount);
    return 50 * texts;
}

CondAlarmSet::CondAlarmSet()
    : sReadAddr(wordDefault())
{
}

PanelStatusAddrs::PanelStatusAddrs()
    : sCurSceneAddr(wordDefault())
    , sCurRecipeAddr(wordDefault())
    , sCurUserLevelAddr(wordDefault())
{
}

PlcControlAddrs::PlcControlAddrs()
    : sSwitchSceneAddr(wordDefault())
    , sChangeRecipeAddr(wordDefault())
    , sWriteRecipeAddr(wordDefault())
    , sCtlUserIdAddr(wordDefault())
{
}

ClockTransferSettings::ClockTransferSettings()
    : dataAddr(wordDefault())
    , triggerAddr(bitDefault())
{
}

DataTransferRecord::DataTransferRecord() = default;

SystemParameters::SystemParameters()
{
    const QStringList passwords = ProjectDefaults::userPasswords();
    sUserPWD = QVector<QString>(passwords.begin(), passwords.end());
    // Seven names in all: six empty ones, then the Chinese entry at index 6. Its wording follows
    // the interface language at the time the object is built.
    languages.names = QVector<QString>(6, QLatin1String(""));
    languages.names.append(bEnglishUi ? QCoreApplication::translate("SystemParameters", "Chinese")
                                      : QStringLiteral("中文"));
}

// Compares what a file would hold, not the members. A null and an empty text are therefore equal,
// as are the flag values 1 and 2, and a member that is not written cannot make a difference.
bool SystemParameters::storedEquals(const SystemParameters& o) const
{
    const auto bytes = [](const SystemParameters& r) {
        QByteArray data;
        QDataStream out(&data, QIODevice::WriteOnly);
        // Must come before the first write, as it sets up the stream for the project format; both
        // sides go through the same setup.
        ProjectStream::prepare(out);
        writeSystemParameters(out, &r);
        return data;
    };
    return bytes(*this) == bytes(o);
}

// A null record writes nothing at all, not even a marker, and the reader likewise consumes nothing
// for a null target. Both sides must therefore agree on whether a record is present.
QDataStream& writeSystemParameters(QDataStream& out, const SystemParameters* r, int v)
{
    if (!r)
        return out;
    writeText(out, r->sSpare1);
    writeText(out, r->sSpare2);
    writeText(out, r->m_strModelName);
    writeFlag(out, r->bSetScreen);
    writeText(out, r->sFirstScene);
    out << r->nScreensaver << r->nFlickFqc;
    for (quint8 f : { r->bAlarmVoice, r->bTouchVoice, r->bScreensaver, r->bInitScene })
        writeFlag(out, f);
    writeText(out, r->sScreensaver);
    writeText(out, r->sInitScene);
    out << r->nInitTime << r->nDefautUser;
    for (quint8 f : { r->bHighLevelPWD, r->bNeedUpLoad, r->bOperate, r->bUploadPWD })
        writeFlag(out, f);
    writeText(out, r->sUploadPWD);
    writeText(out, r->sHighLevelPWD);
    writeVectorTexts(out, r->sUserPWD);
    writeText(out, r->sSpare3);
    // The version tests are strict: `v > 116` means the field is present from version 117 on. Each
    // test must use the same number in the reader, or every later field shifts.
    if (v > 116)
        writeFlag(out, r->bLwHex);
    if (v > 118)
        out << r->nRenderMode << r->nJpgRatio;
    // Written directly with its member type and not through writeFlag(), and read back the same
    // way.
    if (v > 121)
        out << r->bUploadEnabled;
    writeExtraBlock(out, r->extraBlock1);
    writeExtraBlock(out, r->extraBlock2);
    out << qint32(r->recipes.size());
    for (const RecipeRecord& recipe : r->recipes)
        writeRecipe(out, recipe, v);
    out << qint32(r->dataLogs.size());
    for (const DataLogRecord& log : r->dataLogs)
        writeDataLog(out, log);
    const BitAlarmSet& b = r->bitAlarms;
    // Stands before the address, so the reader has to settle the type first, even for files that
    // lack it.
    if (v > 106)
        out << b.BitAlarmType;
    out << b.sReadAddr << b.nReadLen << b.nScanTime;
    out << qint32(b.messages.size());
    for (const BitAlarmRow& row : b.messages) {
        writeFlag(out, row.bFlag);
        writeText(out, row.sText);
    }
    const CondAlarmSet& c = r->condAlarms;
    out << c.sReadAddr << c.nReadLen << c.nScanTime;
    out << qint32(c.records.size());
    for (const CondAlarmRecord& record : c.records) {
        // The number of entries in a record is fixed by its type and not stored; only the number
        // of records is.
        for (const CondAlarmEntry& e : record.entries) {
            out << e.nNumber;
            writeFlag(out, e.bFlag);
            writeText(out, e.sMessage);
            writeText(out, e.sLimit);
        }
    }
    const PanelStatusAddrs& ps = r->panelStatus;
    for (quint8 f : { ps.bCurSceneId, ps.bCurRecipeId, ps.bCurUserLevel })
        writeFlag(out, f);
    out << ps.sCurSceneAddr << ps.sCurRecipeAddr << ps.sCurUserLevelAddr;
    const PlcControlAddrs& pc = r->plcControl;
    for (quint8 f :
        { pc.bCtlSceneSwitch, pc.bCtlRecipeChange, pc.bCtlRecipeWrite, pc.bCtlCurUserId })
        writeFlag(out, f);
    out << pc.sSwitchSceneAddr << pc.sChangeRecipeAddr << pc.sWriteRecipeAddr << pc.sCtlUserIdAddr;
    // The three clock flags precede both transfer records, with the write direction first.
    for (quint8 f : { r->clock.bDownloadToHMI, r->clock.bWriteToPLC, r->clock.bReadFromPLC })
        writeFlag(out, f);
    writeClockTransfer(out, r->clock.write);
    writeClockTransfer(out, r->clock.read);
    writeFlag(out, r->bUsePWD);
    writeText(out, r->sPWD);
    out << qint32(r->dataTransfers.size());
    for (const DataTransferRecord& t : r->dataTransfers)
        out << t.nDataType << t.nDataLen << t.nTriggerType << t.nTimeInterval << t.triggerAddr
            << t.sourceAddr << t.targetAddr;
    // The alarms' language fields and screen lists are stored here and not beside the alarm rows
    // above, which keeps the earlier part readable at older versions.
    if (v > 111) {
        out << r->languages.m_nLanNum << r->languages.m_nCurLan;
        writeVectorTexts(out, r->languages.names);
        out << r->languages.m_nCurLanNum;
        writeFlag(out, r->languages.m_nInit);
        out << b.nCurLan << b.nLanCount << c.nCurLan << c.nLanCount;
        writeTexts(out, b.backScreens);
        writeTexts(out, b.jumpScreens);
    }
    if (v > 112) {
        // Here the condition alarm flag comes before the bit alarm flag, the reverse of the order
        // used elsewhere.
        writeFlag(out, c.nIsUpLoad);
        writeFlag(out, b.nIsUpLoad);
        // The log count is repeated, because the upload flags form their own list, matched to the
        // logs by position.
        out << qint32(r->dataLogs.size());
        for (const DataLogRecord& log : r->dataLogs)
            writeFlag(out, log.nIsUpLoad);
        out << r->nExtra;
    }
    if (v > 114) {
        out << qint32(r->pictures.size());
        for (const PicLibInfo& p : r->pictures)
            writePicture(out, p);
    }
    return out;
}

QDataStream& readSystemParameters(QDataStream& in, SystemParameters* r, int v)
{
    if (!r)
        return in;
    // Tested before every record of the lists below, so a truncated file ends a loop early. The
    // record in which the failure happened is still appended.
    const auto ok = [&in] { return in.status() == QDataStream::Ok; };
    readText(in, r->sSpare1);
    readText(in, r->sSpare2);
    readText(in, r->m_strModelName);
    r->bSetScreen = readFlag(in);
    readText(in, r->sFirstScene);
    in >> r->nScreensaver >> r->nFlickFqc;
    for (quint8* f : { &r->bAlarmVoice, &r->bTouchVoice, &r->bScreensaver, &r->bInitScene })
        *f = readFlag(in);
    readText(in, r->sScreensaver);
    readText(in, r->sInitScene);
    in >> r->nInitTime >> r->nDefautUser;
    for (quint8* f : { &r->bHighLevelPWD, &r->bNeedUpLoad, &r->bOperate, &r->bUploadPWD })
        *f = readFlag(in);
    readText(in, r->sUploadPWD);
    readText(in, r->sHighLevelPWD);
    // Replaces the default passwords set by the constructor. More than 64 entries mark the stream
    // corrupt and leave the list empty.
    readVectorTexts(in, r->sUserPWD, 64);
    readText(in, r->sSpare3);
    // Assigned in either case, so a value left in a reused object does not survive the loading of
    // an older file.
    r->bLwHex = v > 116 ? readFlag(in) : 0;
    if (v > 118) {
        in >> r->nRenderMode >> r->nJpgRatio;
    } else {
        // Values for files up to version 118, which lack both fields.
        r->nRenderMode = 0;
        r->nJpgRatio = 90;
    }
    if (v > 121)
        in >> r->bUploadEnabled;
    else
        r->bUploadEnabled = 1;
    readExtraBlock(in, r->extraBlock1);
    readExtraBlock(in, r->extraBlock2);
    qint32 n = readListCount(in, kMaxRecipes);
    // Lists are cleared first, since the target may already hold records and the loop only
    // appends.
    r->recipes.clear();
    for (qint32 i = 0; i < n && ok(); ++i) {
        RecipeRecord recipe;
        readRecipe(in, recipe, v);
        r->recipes.append(recipe);
    }
    n = readListCount(in, kMaxDataLogs);
    r->dataLogs.clear();
    for (qint32 i = 0; i < n && ok(); ++i) {
        DataLogRecord log;
        readDataLog(in, log);
        r->dataLogs.append(log);
    }
    BitAlarmSet& b = r->bitAlarms;
    if (v > 106)
        in >> b.BitAlarmType;
    else
        b.BitAlarmType = 0;
    // Starts from a plain AddrInfo, so nothing of the address the object held before is carried
    // over.
    readAddr(in, b.sReadAddr);
    in >> b.nReadLen >> b.nScanTime;
    n = readListCount(in, kMaxRows);
    b.messages.clear();
    for (qint32 i = 0; i < n && ok(); ++i) {
        BitAlarmRow row;
        row.bFlag = readFlag(in);
        readText(in, row.sText);
        b.messages.append(row);
    }
    CondAlarmSet& c = r->condAlarms;
    readAddr(in, c.sReadAddr);
    in >> c.nReadLen >> c.nScanTime;
    // Lowers a length above the limit without marking the file as damaged. The records that follow
    // are still read in full by their own count, so the stream position stays right.
    c.nReadLen = qMin(c.nReadLen, qint32(CondAlarmSet::kMaxAlarms));
    n = readListCount(in, kMaxRows);
    c.records.clear();
    for (qint32 i = 0; i < n && ok(); ++i) {
        CondAlarmRecord record;
        // Runs over the record's own array; its size must match what the writer used, as no count
        // is there to check.
        for (CondAlarmEntry& e : record.entries) {
            in >> e.nNumber;
            e.bFlag = readFlag(in);
            readText(in, e.sMessage);
            readText(in, e.sLimit);
        }
        c.records.append(record);
    }
    PanelStatusAddrs& ps = r->panelStatus;
    for (quint8* f : { &ps.bCurSceneId, &ps.bCurRecipeId, &ps.bCurUserLevel })
        *f = readFlag(in);
    readAddr(in, ps.sCurSceneAddr);
    readAddr(in, ps.sCurRecipeAddr);
    readAddr(in, ps.sCurUserLevelAddr);
    PlcControlAddrs& pc = r->plcControl;
    for (quint8* f :
        { &pc.bCtlSceneSwitch, &pc.bCtlRecipeChange, &pc.bCtlRecipeWrite, &pc.bCtlCurUserId })
        *f = readFlag(in);
    readAddr(in, pc.sSwitchSceneAddr);
    readAddr(in, pc.sChangeRecipeAddr);
    readAddr(in, pc.sWriteRecipeAddr);
    readAddr(in, pc.sCtlUserIdAddr);
    for (quint8* f : { &r->clock.bDownloadToHMI, &r->clock.bWriteToPLC, &r->clock.bReadFromPLC })
        *f = readFlag(in);
    readClockTransfer(in, r->clock.write);
    readClockTransfer(in, r->clock.read);
    r->bUsePWD = readFlag(in);
    readText(in, r->sPWD);
    // The bound is kMaxRows and not kMaxDataTransfers, so a file with more transfers than are kept
    // still loads and does not count as corrupt.
    n = readListCount(in, kMaxRows);
    r->dataTransfers.clear();
    for (qint32 i = 0; i < n && ok(); ++i) {
        DataTransferRecord t;
        in >> t.nDataType >> t.nDataLen >> t.nTriggerType >> t.nTimeInterval;
        readAddr(in, t.triggerAddr);
        readAddr(in, t.sourceAddr);
        readAddr(in, t.targetAddr);
        // Only the first ones are kept; the rest are read past.
        if (r->dataTransfers.size() < SystemParameters::kMaxDataTransfers)
            r->dataTransfers.append(t);
    }
    if (v > 111) {
        in >> r->languages.m_nLanNum >> r->languages.m_nCurLan;
        readVectorTexts(in, r->languages.names, 64);
        in >> r->languages.m_nCurLanNum;
        r->languages.m_nInit = readFlag(in);
        in >> b.nCurLan >> b.nLanCount >> c.nCurLan >> c.nLanCount;
        // These counts are multiplied with the alarm counts in alarmTextBytes(), so an absurd
        // value is caught here as damage.
        checkCount(in, b.nLanCount, kMaxLanguages);
        checkCount(in, c.nLanCount, kMaxLanguages);
        readTexts(in, b.backScreens, kMaxRows);
        readTexts(in, b.jumpScreens, kMaxRows);
    } else {
        // Files up to version 111 know a single language. Both screen lists get one placeholder
        // per bit alarm: a read length of 16 gives 16 entries in each, and a negative length gives
        // none.
        b.nCurLan = 0;
        b.nLanCount = 1;
        b.backScreens.clear();
        b.jumpScreens.clear();
        // The stored length is clamped because it comes straight from the file and was not checked
        // when read.
        for (int i = 0; i < qBound(0, int(b.nReadLen), int(kMaxRows)); ++i) {
            b.backScreens.append(unusedText());
            b.jumpScreens.append(unusedText());
        }
    }
    if (v > 112) {
        c.nIsUpLoad = readFlag(in);
        b.nIsUpLoad = readFlag(in);
        n = readListCount(in, kMaxDataLogs);
        for (qint32 i = 0; i < n && ok(); ++i) {
            // The flag is read before the index test, so surplus flags are consumed and dropped
            // and the fields after them stay aligned. Logs without a flag keep the value they had.
            const bool upload = readFlag(in);
            if (i < r->dataLogs.size())
                r->dataLogs[i].nIsUpLoad = upload;
        }
        in >> r->nExtra;
    }
    // Pictures come last and exist from version 115 on.
    if (v > 114) {
        n = readListCount(in, kMaxRows);
        r->pictures.clear();
        for (qint32 i = 0; i < n && ok(); ++i) {
            PicLibInfo p;
            readPicture(in, p);
            r->pictures.append(p);
        }
    }
    return in;
}
