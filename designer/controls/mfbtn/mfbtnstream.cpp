// The multi-function button's record in the project file, the clipboard and
// keyboard files.
#include "controls/mfbtn/mfbtnitem.h"

#include "base/projectstream.h"
#include "items/streamguard.h"

using namespace StateRecords;

// Fields go out in exactly the order load reads them; nothing in the stream names a field, so one
// added, dropped or moved here must change in load under the same version test.
void MfBtnItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    const int version = ProjectStream::formatVersion();
    s << useMacro << macroName << macroEntry << qint32(reservedValue);
    writeTexts(s, stateTexts);
    writeStatePictures(s);
    s << qint32(operations.size());
    for (const MfBtnOperation& op : std::as_const(operations)) {
        s << qint16(op.kind) << op.bitAddress << qint16(op.coilAction) << op.wordAddress
          << qint16(op.wordAction) << qint16(op.dataType) << op.value << qint16(op.screenAction)
          << op.screenName << op.checkBoxFlag << op.constFromAddress;
        // constAddress is present only when the flag just written is true, so load has to read the
        // flag before it can tell whether an address follows.
        if (op.constFromAddress)
            s << op.constAddress;
        s << op.executeType;
        if (version > 117)
            s << op.autoUpload;
    }
    writeMonitor(s, stateMonitor);
    s << qint32(stateIndex);
    // The later fields depend on the format version: 112 gets button3D and the two language
    // numbers but stops before sameTextAllLanguages, while 118 gets them all.
    if (version > 102)
        s << button3D;
    if (version > 111)
        s << qint32(languageIndex) << qint32(languageCount);
    if (version > 113)
        s << sameTextAllLanguages;
    if (version > 116)
        s << transparent;
    if (version > 117)
        s << pressEffect;
}

void MfBtnItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    const int version = ProjectStream::formatVersion();
    s >> useMacro >> macroName >> macroEntry >> reservedValue;
    if (!readTexts(s, stateTexts) || !readStatePictures(s, version > 114))
        return;
    // A file with more operations than any writer makes is refused whole:
    // the rest of its record could not be read as it was written.
    qint32 count = 0;
    if (!StreamGuard::readCount(s, count, kMaxStoredOperations))
        return;
    operations.clear();
    for (int i = 0; i < count; ++i) {
        MfBtnOperation op;
        // The stored numbers are two bytes each, so they are read into qint16 locals of that width
        // and assigned to the operation's fields once the stream has passed its check.
        qint16 kind = 0, coil = 0, wordAction = 0, type = 0, screen = 0;
        s >> kind >> op.bitAddress >> coil >> op.wordAddress >> wordAction >> type >> op.value
            >> screen >> op.screenName >> op.checkBoxFlag >> op.constFromAddress;
        if (op.constFromAddress)
            s >> op.constAddress;
        s >> op.executeType;
        if (version > 117)
            s >> op.autoUpload;
        // A stream that breaks in the third of five operations leaves the first two in the list
        // and the fields after the list unread.
        if (!StreamGuard::ok(s))
            return;
        op.kind = kind;
        op.coilAction = coil;
        op.wordAction = wordAction;
        op.dataType = type;
        op.screenAction = screen;
        operations.append(op);
    }
    m_pictureChild = pictureItem();
    m_textChild = textItem();
    if (!readMonitor(s, stateMonitor))
        return;
    s >> stateIndex;
    if (version > 102)
        s >> button3D;
    if (version > 111)
        s >> languageIndex >> languageCount;
    if (version > 113)
        s >> sameTextAllLanguages;
    if (version > 116)
        s >> transparent;
    if (version > 117)
        s >> pressEffect;
}
