/*
 * Compares the state records field by field and moves them to and from a QDataStream. Each reader
 * takes the fields in exactly the order of its writer, so a pair has to be changed together, and
 * any change alters the stored format. Writers cast integers to qint32, the width the readers
 * expect. Counts are checked against an upper bound before a container is resized, and a reader
 * that returns false may leave its record partly filled.
 */
#include "controls/common/staterecords.h"

#include "items/streamguard.h"
#include "plc/addresscontext.h"

// Here and in the operators below, every field of the record takes part, the reserved ones
// included; a new field has to be added or changes to it go unnoticed. A null and an empty QString
// compare equal.
bool LanguageText::operator==(const LanguageText& o) const
{
    return fontFamily == o.fontFamily && text == o.text && fontSize == o.fontSize
        && textColor == o.textColor && styleBits == o.styleBits;
}

bool StatePicture::operator==(const StatePicture& o) const
{
    return source == o.source && pictureName == o.pictureName && flicker == o.flicker
        && alpha == o.alpha && backColor == o.backColor;
}

bool StateMonitorAttr::operator==(const StateMonitorAttr& o) const
{
    return monitorMode == o.monitorMode && bitOfWord == o.bitOfWord && bitIndex == o.bitIndex
        && sameAsOperation == o.sameAsOperation && monitorAddress == o.monitorAddress
        && dataType == o.dataType && stateCount == o.stateCount && reservedValue == o.reservedValue
        && stateValues == o.stateValues;
}

bool MultiStateAttr::operator==(const MultiStateAttr& o) const
{
    return operation == o.operation && sameAddress == o.sameAddress
        && monitorAddress == o.monitorAddress && writeAddress == o.writeAddress
        && dataType == o.dataType && stateCount == o.stateCount && stateValues == o.stateValues;
}

bool BitOperation::operator==(const BitOperation& o) const
{
    return address == o.address && action == o.action && reservedFlag1 == o.reservedFlag1
        && reservedFlag2 == o.reservedFlag2 && reservedValue == o.reservedValue;
}

// The doubles are compared exactly, without a tolerance.
bool WordOperation::operator==(const WordOperation& o) const
{
    return address == o.address && action == o.action && dataType == o.dataType && value == o.value
        && reservedFlag == o.reservedFlag && maxValue == o.maxValue && minValue == o.minValue
        && totalDigits == o.totalDigits && decimalDigits == o.decimalDigits
        && constFromAddress == o.constFromAddress && constAddress == o.constAddress;
}

bool ScreenOperation::operator==(const ScreenOperation& o) const
{
    return action == o.action && reservedValue == o.reservedValue && screenName == o.screenName
        && screenIndex == o.screenIndex && loginOnLowLevel == o.loginOnLowLevel
        && changeUserLevel == o.changeUserLevel && newUserLevel == o.newUserLevel;
}

bool FunctionOperation::operator==(const FunctionOperation& o) const
{
    return functionCode == o.functionCode && variant == o.variant && keyId == o.keyId
        && keyText == o.keyText && reservedText == o.reservedText
        && reservedFlag1 == o.reservedFlag1 && reservedFlag2 == o.reservedFlag2;
}

namespace StateRecords {

void writeText(QDataStream& s, const LanguageText& t)
{
    s << t.textColor << t.fontFamily << qint32(t.styleBits) << qint32(t.fontSize) << t.text;
}

// The colour stands first in the stream and has its own checked reader; the remaining four fields
// share one status check.
bool readText(QDataStream& s, LanguageText& t)
{
    if (!StreamGuard::readColor(s, t.textColor))
        return false;
    s >> t.fontFamily >> t.styleBits >> t.fontSize >> t.text;
    return StreamGuard::ok(s);
}

void writeTexts(QDataStream& s, const StateTexts& texts)
{
    s << qint32(texts.size());
    for (const auto& state : texts) {
        s << qint32(state.size());
        for (const LanguageText& t : state)
            writeText(s, t);
    }
}

// Each state carries its own count of languages, so the states need not have the same length.
bool readTexts(QDataStream& s, StateTexts& texts)
{
    qint32 states = 0;
    if (!StreamGuard::readCount(s, states, kMaxStates))
        return false;
    texts.resize(states);
    for (int i = 0; i < states; ++i) {
        qint32 languages = 0;
        if (!StreamGuard::readCount(s, languages, kMaxLanguages))
            return false;
        texts[i].resize(languages);
        for (int l = 0; l < languages; ++l) {
            if (!readText(s, texts[i][l]))
                return false;
            // Entry [0][0] is read first, so its family is known for all later ones; the last
            // condition keeps it from copying itself. If the families read are "Arial" and then an
            // empty one, both end as "Arial". If the first state has no entries, empty families
            // stay empty.
            if (texts[i][l].fontFamily.isEmpty() && !texts.at(0).isEmpty() && (i || l))
                texts[i][l].fontFamily = texts.at(0).at(0).fontFamily;
        }
    }
    return true;
}

void writePicture(QDataStream& s, const StatePicture& p)
{
    s << qint32(p.source) << p.pictureName << qint32(p.flicker) << qint32(p.alpha) << p.backColor;
}

// Reading is split in two so that the caller can resolve the name before the rest is read. Head
// and tail together must cover exactly what writePicture() writes.
bool readPictureHead(QDataStream& s, StatePicture& p)
{
    s >> p.source >> p.pictureName;
    return StreamGuard::ok(s);
}

bool readPictureTail(QDataStream& s, StatePicture& p)
{
    s >> p.flicker >> p.alpha;
    return StreamGuard::readColor(s, p.backColor);
}

void writeValues(QDataStream& s, const QVector<double>& values)
{
    s << qint32(values.size());
    for (double v : values)
        s << v;
}

bool readValues(QDataStream& s, QVector<double>& values)
{
    qint32 n = 0;
    if (!StreamGuard::readCount(s, n, kMaxValues))
        return false;
    values.resize(n);
    for (int i = 0; i < n; ++i)
        s >> values[i];
    // A QDataStream keeps its error status once a read has failed, so a single check after the
    // loop covers every value.
    return StreamGuard::ok(s);
}

void writeMonitor(QDataStream& s, const StateMonitorAttr& m)
{
    s << m.monitorAddress << m.bitOfWord << qint32(m.bitIndex) << m.sameAsOperation
      << qint32(m.stateCount) << qint32(m.dataType) << qint32(m.monitorMode);
    // The values carry their own count, separate from stateCount written above, so the two may
    // differ and both survive a round trip.
    writeValues(s, m.stateValues);
    s << qint32(m.reservedValue);
}

bool readMonitor(QDataStream& s, StateMonitorAttr& m)
{
    s >> m.monitorAddress >> m.bitOfWord >> m.bitIndex >> m.sameAsOperation;
    // The state names, pictures and compiled states count up to it.
    if (!StreamGuard::readCount(s, m.stateCount, kMaxValues))
        return false;
    s >> m.dataType >> m.monitorMode;
    if (!readValues(s, m.stateValues))
        return false;
    s >> m.reservedValue;
    return StreamGuard::ok(s);
}

void writeMultiState(QDataStream& s, const MultiStateAttr& m)
{
    s << qint32(m.operation) << m.sameAddress << m.monitorAddress << m.writeAddress
      << qint32(m.dataType) << qint32(m.stateCount);
    // Exactly stateCount values, whatever the list holds.
    for (int i = 0; i < m.stateCount; ++i)
        s << (i < m.stateValues.size() ? m.stateValues.at(i) : double(i));
}

bool readMultiState(QDataStream& s, MultiStateAttr& m)
{
    s >> m.operation >> m.sameAddress >> m.monitorAddress >> m.writeAddress >> m.dataType;
    if (!StreamGuard::readCount(s, m.stateCount, kMaxValues))
        return false;
    // After a successful read the list is exactly stateCount long, even if the record held another
    // length when it was written.
    m.stateValues.resize(m.stateCount);
    for (int i = 0; i < m.stateCount; ++i)
        s >> m.stateValues[i];
    return StreamGuard::ok(s);
}

void padLanguages(StateTexts& texts, int states, int languages)
{
    // The smaller of the two counts limits the loop, so a larger `states` adds no new states.
    for (int i = 0; i < qMin(states, int(texts.size())); ++i) {
        while (texts[i].size() < languages)
            texts[i].append(LanguageText());
    }
}

int fixDataTypeForPlc(int plcPort, const QString& connection, const QString& area, int dataType)
{
    // Only the port, the connection and the area are filled in; the other address fields keep
    // their defaults. The decision is left to the current address context, so the result can
    // change with it.
    AddrInfo address;
    address.nSource = plcPort;
    address.sConnection = connection;
    address.sArea = area;
    return AddressContext::current().widenWordType(address, dataType);
}

} // namespace StateRecords
