// The switch's record in the project file, the clipboard and keyboard files.
#include "controls/switch/switchitem.h"

#include "base/projectstream.h"
#include "items/streamguard.h"

using namespace StateRecords;

// The order of the fields is the format: load() reads them back in the same sequence, so a change
// here needs its twin there. The base part goes first, then the mode, which tells the reader which
// one operation block follows, then the part common to all modes. Fields that came with later
// formats are written only when the stream's format has room for them.
void SwitchItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    const int version = ProjectStream::formatVersion();
    s << qint32(mode);
    switch (mode) {
    case Bit:
        s << bitOperation.address << qint32(bitOperation.action) << bitOperation.reservedFlag1
          << bitOperation.reservedFlag2 << qint32(bitOperation.reservedValue);
        break;
    case Word: {
        const WordOperation& w = wordOperation;
        s << w.address << qint32(w.dataType) << qint32(w.action) << w.value << w.reservedFlag
          << w.maxValue << w.minValue << w.constFromAddress;
        // The address follows only when the flag just written is set; load() tests the flag it has
        // just read to know whether to expect it.
        if (w.constFromAddress)
            s << w.constAddress;
        if (version > 100)
            s << qint32(w.totalDigits) << qint32(w.decimalDigits);
        break;
    }
    case Screen: {
        const ScreenOperation& o = screenOperation;
        s << qint32(o.screenIndex) << o.screenName << qint32(o.action) << o.loginOnLowLevel
          << qint32(o.reservedValue);
        if (version > 106)
            s << o.changeUserLevel << qint32(o.newUserLevel);
        break;
    }
    case Function: {
        FunctionOperation& f = functionOperation;
        // A function 13 choice beyond the project's languages falls back to 0. With two languages,
        // 1 stays and 2 becomes 0. The item itself is changed, not only the stream.
        if (f.functionCode == 13 && f.variant >= projectLanguageCount())
            f.variant = 0;
        s << qint32(f.functionCode) << qint32(f.variant) << f.reservedText << f.reservedFlag1
          << f.reservedFlag2;
        if (version > 117)
            s << qint32(f.keyId) << f.keyText;
        break;
    }
    case MultiState:
        writeMultiState(s, multiState);
        break;
    default:
        break;
    }
    s << reservedFlag << useMacro << macroName << macroEntry << reservedMacroFlag << altMacroName;
    writeMonitor(s, stateMonitor);
    s << qint32(stateIndex) << qint32(reservedValue);
    writeTexts(s, stateTexts);
    writeStatePictures(s);
    if (version > 102)
        s << button3D;
    if (version > 111)
        s << qint32(languageIndex) << qint32(languageCount);
    if (version > 112)
        s << cloudUpload;
    if (version > 113)
        s << sameTextAllLanguages;
    if (version > 114)
        s << autoUpload << reservedByte;
    if (version > 116)
        s << transparent << pressEffect;
}

// Reads what save() writes and brings older formats up to the present fields. A failed base part,
// block, monitor, text or picture read returns at once, so the fields after it keep the values
// they had.
void SwitchItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    const int version = ProjectStream::formatVersion();
    s >> mode;
    switch (mode) {
    case Bit:
        s >> bitOperation.address >> bitOperation.action >> bitOperation.reservedFlag1
            >> bitOperation.reservedFlag2 >> bitOperation.reservedValue;
        break;
    case Word: {
        WordOperation& w = wordOperation;
        s >> w.address >> w.dataType >> w.action >> w.value >> w.reservedFlag >> w.maxValue
            >> w.minValue >> w.constFromAddress;
        if (w.constFromAddress)
            s >> w.constAddress;
        if (version > 100)
            s >> w.totalDigits >> w.decimalDigits;
        break;
    }
    case Screen: {
        ScreenOperation& o = screenOperation;
        s >> o.screenIndex >> o.screenName >> o.action >> o.loginOnLowLevel >> o.reservedValue;
        if (version > 106)
            s >> o.changeUserLevel >> o.newUserLevel;
        break;
    }
    case Function: {
        FunctionOperation& f = functionOperation;
        // The code read here may still move: from a format 116 file a stored 14 becomes 15, while
        // 13 stays 13.
        s >> f.functionCode >> f.variant >> f.reservedText >> f.reservedFlag1 >> f.reservedFlag2;
        // Files before this version had no function at position 14.
        if (version < 117 && f.functionCode > 13)
            ++f.functionCode;
        if (version > 117)
            s >> f.keyId >> f.keyText;
        break;
    }
    case MultiState:
        if (!readMultiState(s, multiState))
            return;
        break;
    default:
        break;
    }
    s >> reservedFlag >> useMacro >> macroName >> macroEntry >> reservedMacroFlag >> altMacroName;
    StateMonitorAttr& m = stateMonitor;
    if (!readMonitor(s, m))
        return;
    s >> stateIndex >> reservedValue;
    if (!readTexts(s, stateTexts) || !readStatePictures(s, version >= 115))
        return;
    m_pictureChild = pictureItem();
    m_textChild = textItem();
    if (version > 102)
        s >> button3D;
    if (version > 111)
        s >> languageIndex >> languageCount;
    if (version > 112)
        s >> cloudUpload;
    if (version > 113)
        s >> sameTextAllLanguages;
    if (version > 114)
        s >> autoUpload >> reservedByte;
    if (version > 116)
        s >> transparent >> pressEffect;
    // In format 122 alone the flag is taken from the monitor address, replacing what the monitor
    // block gave, so this must follow readMonitor().
    if (version == 122)
        m.bitOfWord = m.monitorAddress.bWord != 0;
    // An indicator has no operation block whose address it could share. A stored monitor mode of 0
    // becomes a bit monitor with two states, as the compiled record carries monitor details for
    // modes 1 and 2 only.
    if (mode == Indicator) {
        m.sameAsOperation = false;
        if (m.monitorMode == 0) {
            m.monitorMode = 1;
            m.stateCount = 2;
        }
    }
    // These formats hold no language fields; the item is set to the first of one language instead
    // of keeping earlier values.
    if (version < 112) {
        languageIndex = 0;
        languageCount = 1;
    }
}
