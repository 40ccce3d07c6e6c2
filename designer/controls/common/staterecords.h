#pragma once

#include "plc/addrinfo.h"

#include <QColor>
#include <QDataStream>
#include <QString>
#include <QVector>

// The value records of the switch and the multi-function button: the text
// of a state in one language, the look of a state, the state monitor and
// the switch's operation records. Plain values, copied whole.

// One text of one state in one project language.
struct LanguageText
{
    QString fontFamily; // null in a default entry
    QString text = QLatin1String(""); // empty, not null
    qint32 fontSize = 16;
    QColor textColor = QColor(0, 0, 0, 255);
    // bit 0 bold, bit 1 italic, bit 3 underline, bits 4.. the alignment index
    qint32 styleBits = 0;

    bool bold() const { return styleBits & 1; }
    bool italic() const { return styleBits & 2; }
    bool underline() const { return styleBits & 8; }
    int alignmentIndex() const { return (styleBits >> 4) & 0xFF; }
    bool operator==(const LanguageText& o) const;
};

// The look of one state apart from its text.
struct StatePicture
{
    // 0 (and 2) a project library picture by name, 1 a gallery file by path,
    // 3 no picture: the background colour with alpha.
    qint32 source = 1;
    QString pictureName;
    qint32 flicker = 0;
    qint32 alpha = 255;
    QColor backColor = QColor(160, 160, 160);
    bool operator==(const StatePicture& o) const;
};

using StateTexts = QVector<QVector<LanguageText>>;

// How a switch shows the state of an address (also kept by the
// multi-function button).
struct StateMonitorAttr
{
    qint32 monitorMode = 0; // 0 none, 1 a bit, 2 a word value
    bool bitOfWord = false;
    qint32 bitIndex = 0;
    bool sameAsOperation = false;
    AddrInfo monitorAddress;
    qint32 dataType = 0; // 0 16-bit unsigned, 1 32-bit unsigned
    qint32 stateCount = 2;
    qint32 reservedValue = 0;
    QVector<double> stateValues;
    bool operator==(const StateMonitorAttr& o) const;
    // The 16-bit words a monitored word value takes.
    static int wordsOf(int dataType) { return dataType == 0 ? 1 : 2; }
};

struct MultiStateAttr
{
    qint32 operation = 0;
    bool sameAddress = false;
    AddrInfo monitorAddress;
    AddrInfo writeAddress;
    qint32 dataType = 0;
    qint32 stateCount = 3;
    QVector<double> stateValues;
    bool operator==(const MultiStateAttr& o) const;
    // The 16-bit words the state word takes.
    static int wordsOf(int dataType) { return dataType == 1 ? 2 : 1; }
};

struct BitOperation
{
    AddrInfo address;
    qint32 action = 3; // 0 set, 1 reset, 2 momentary, 3 toggle
    bool reservedFlag1 = false;
    bool reservedFlag2 = false;
    qint32 reservedValue = 0;
    bool operator==(const BitOperation& o) const;
};

struct WordOperation
{
    AddrInfo address;
    qint32 action = 0;
    qint32 dataType = 0;
    double value = 0;
    bool reservedFlag = false;
    double maxValue = 0;
    double minValue = 0;
    qint32 totalDigits = 0;
    qint32 decimalDigits = 0;
    bool constFromAddress = false;
    AddrInfo constAddress;
    bool operator==(const WordOperation& o) const;
    // The 16-bit words a value of the data type takes: two for the 32-bit
    // types (1, 3, 5) and the float (6).
    static int wordsOf(int dataType)
    {
        return dataType == 1 || dataType == 3 || dataType == 5 || dataType == 6 ? 2 : 1;
    }
};

struct ScreenOperation
{
    qint32 action = 0;
    qint32 reservedValue = 0;
    QString screenName;
    qint32 screenIndex = 0;
    bool loginOnLowLevel = false;
    bool changeUserLevel = false;
    qint32 newUserLevel = 0;
    bool operator==(const ScreenOperation& o) const;
};

struct FunctionOperation
{
    qint32 functionCode = 0;
    qint32 variant = 0;
    qint32 keyId = 0;
    QString keyText;
    QString reservedText;
    bool reservedFlag1 = false;
    bool reservedFlag2 = false;
    bool operator==(const FunctionOperation& o) const;
};

namespace StateRecords {

// Upper bounds of the counts read from files and the clipboard.
constexpr qint32 kMaxStates = 512;
constexpr qint32 kMaxLanguages = 64;
constexpr qint32 kMaxValues = 4096;

// The text entry in its stored order: colour, family, style, size, text.
void writeText(QDataStream& s, const LanguageText& t);
bool readText(QDataStream& s, LanguageText& t);
// The state texts: count of states, then per state its count and entries.
// A family read as empty takes the one of entry [0][0].
void writeTexts(QDataStream& s, const StateTexts& texts);
bool readTexts(QDataStream& s, StateTexts& texts);
// The picture fields in stored order; the name is not resolved here.
void writePicture(QDataStream& s, const StatePicture& p);
bool readPictureHead(QDataStream& s, StatePicture& p); // source and name
bool readPictureTail(QDataStream& s, StatePicture& p); // flicker, alpha, colour
// A count followed by that many doubles.
void writeValues(QDataStream& s, const QVector<double>& values);
bool readValues(QDataStream& s, QVector<double>& values);
// The state monitor: its fields, its values and its reserved value.
void writeMonitor(QDataStream& s, const StateMonitorAttr& m);
bool readMonitor(QDataStream& s, StateMonitorAttr& m);
void writeMultiState(QDataStream& s, const MultiStateAttr& m);
bool readMultiState(QDataStream& s, MultiStateAttr& m);

// Appends default entries until each of the first `states` states has
// `languages` entries; never removes entries.
void padLanguages(StateTexts& texts, int states, int languages);

// The 16-bit type that a 32-bit register area of two PLC families turns
// into its 32-bit twin (0, 2, 4 -> 1, 3, 5); other types stay.
int fixDataTypeForPlc(int plcPort, const QString& connection, const QString& area, int dataType);

} // namespace StateRecords
