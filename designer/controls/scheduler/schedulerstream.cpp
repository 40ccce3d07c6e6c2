// The scheduler's record in the project file and the clipboard.
#include "controls/scheduler/scheduleritem.h"

#include "base/projectstream.h"
#include "items/itemhost.h"
#include "items/streamguard.h"

namespace {

// Records up to this version name pictures by file path.
constexpr int kLastPathVersion = 114;

// The count goes out as a qint32 ahead of the strings, so its width in the stream does not depend
// on the type that size() returns. readTexts() expects this same layout.
void writeTexts(QDataStream& s, const QStringList& texts)
{
    s << qint32(texts.size());
    for (const QString& t : texts)
        s << t;
}

// On a rejected count, texts stays untouched; on a failure further in, it may hold some of the
// strings. The callers therefore give up on false instead of using the list.
bool readTexts(QDataStream& s, QStringList& texts)
{
    qint32 n = 0;
    if (!StreamGuard::readCount(s, n, StateRecords::kMaxLanguages))
        return false;
    texts.clear();
    for (qint32 i = 0; i < n; ++i) {
        QString t;
        s >> t;
        texts << t;
    }
    // One check after the loop is enough: QDataStream keeps its error status, and later reads only
    // yield empty strings.
    return StreamGuard::ok(s);
}

} // namespace

// The order of the writes is the record format, so a change here needs the same change in load().
// It differs from the order of the struct members: nCmdParam2 follows the units, and an operation
// starts with dValue3. nCurrentState is not stored.
void SchedulerItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    s << nSchedulerParam << qint32(stateTexts.size());
    for (const auto& state : std::as_const(stateTexts)) {
        // Each state carries its own language count, so the inner lists may differ in length.
        s << qint32(state.size());
        for (const LanguageText& t : state)
            StateRecords::writeText(s, t);
    }
    s << qint32(statePictures.size());
    for (const SchedulePicture& p : std::as_const(statePictures))
        s << p.nPictureKind << p.sPicture << p.nPictureSpare << p.nAlpha << p.fillColor;
    s << qint32(commands.size());
    for (const ScheduleCommand& c : std::as_const(commands)) {
        s << c.nOperationKind << c.nCmdParam1;
        writeTexts(s, c.descriptions);
        writeTexts(s, c.units);
        s << c.nCmdParam2 << c.operatedAddress << qint32(c.operations.size());
        for (const ScheduleOperation& o : c.operations) {
            s << o.dValue3 << o.dValue2 << o.dValue1;
            writeTexts(s, o.opDescriptions);
        }
    }
}

void SchedulerItem::load(QDataStream& s)
{
    // The base part comes first, as save() wrote it, and takes effect at once; only the fields of
    // this class are held back until the end.
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    // Read into locals: a damaged record changes nothing of the scheduler.
    qint32 param = 0, n = 0;
    s >> param;
    if (!StreamGuard::readCount(s, n, StateRecords::kMaxStates))
        return;
    QVector<QVector<LanguageText>> texts(n);
    for (auto& state : texts) {
        qint32 languages = 0;
        if (!StreamGuard::readCount(s, languages, StateRecords::kMaxLanguages))
            return;
        state.resize(languages);
        for (LanguageText& t : state)
            if (!StateRecords::readText(s, t))
                return;
    }
    if (!StreamGuard::readCount(s, n, StateRecords::kMaxStates))
        return;
    QVector<SchedulePicture> pictures(n);
    for (SchedulePicture& p : pictures) {
        s >> p.nPictureKind >> p.sPicture;
        // Checked before the name is converted, so the helpers below do not work on a half-read
        // picture.
        if (!StreamGuard::ok(s))
            return;
        // A record of version 114 has its path converted whatever the kind. In one of version 115,
        // kind 1 goes through followGallery() and kind 0 keeps its name as read.
        if (ProjectStream::formatVersion() <= kLastPathVersion) {
            int source = p.nPictureKind;
            ItemHost::takeOldPicture(p.sPicture, source);
            p.nPictureKind = source;
        } else if (p.nPictureKind == 1) {
            ItemHost::followGallery(p.sPicture, p.nPictureKind);
        }
        s >> p.nPictureSpare >> p.nAlpha;
        if (!StreamGuard::readColor(s, p.fillColor))
            return;
    }
    if (!StreamGuard::readCount(s, n, kMaxCommands))
        return;
    QVector<ScheduleCommand> read(n);
    for (ScheduleCommand& c : read) {
        s >> c.nOperationKind >> c.nCmdParam1;
        if (!readTexts(s, c.descriptions) || !readTexts(s, c.units))
            return;
        qint32 operations = 0;
        s >> c.nCmdParam2 >> c.operatedAddress;
        if (!StreamGuard::readCount(s, operations, kMaxOperations))
            return;
        c.operations.resize(operations);
        for (ScheduleOperation& o : c.operations) {
            s >> o.dValue3 >> o.dValue2 >> o.dValue1;
            if (!readTexts(s, o.opDescriptions))
                return;
        }
    }
    // Each loop body ends in a checked read, so this point is reached only with a complete record.
    nSchedulerParam = param;
    stateTexts = texts;
    statePictures = pictures;
    commands = read;
}
