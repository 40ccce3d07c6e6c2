#pragma once

#include "items/paneltext.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class AddrInfo;
class QColor;
class QGraphicsItem;
struct SecurityProperty;

// What a control's record writer reads of the running compile and where it
// reports. The compiler fills it for each control of a screen; a test can
// fill it by hand.
struct ControlCompileInput
{
    int screenIndex = 0;
    // Position of the control among the compiled controls of its screen.
    int ordinal = 0;
    // The project's scenes in list order: names and kinds (0 screen, 1 window).
    QStringList sceneNames;
    QVector<int> sceneKinds;
    // The project's script records in list order, with their compiled flags.
    QStringList scriptNames;
    QVector<bool> scriptCompiled;
    int languageCount = 1;
    bool english = true;
    // The 36-byte compiled address (usage, access code: 8 enters a PLC
    // address into the panel's read list, 1 does not). Without a compiler
    // the source, area, station and count bytes only.
    std::function<QByteArray(const AddrInfo&, int usage, int access)> compileAddress;
    // The message display's number in this compile and the writer of its
    // block of message texts (false when the write failed).
    int messageDisplayNumber = 0;
    std::function<bool(const QByteArray&)> appendMessageBlock;
    // The control's place among the records of the control file (from 0),
    // and the writer of a drop-down list's texts in the further languages
    // (false when the write failed; a file past the panel's room says so
    // and takes nothing).
    int recordNumber = 0;
    std::function<bool(const QByteArray&)> appendListTexts;
    // Adds a trend curve's 52-byte record to the curve table; false when
    // the table is full (nothing added).
    std::function<bool(const QByteArray&)> appendCurveRecord;
    // Records the curve table holds so far; unset reads as none.
    std::function<int()> curveRecordCount;
    // A line for the message pane; level 1 warning, 2 error (fails the compile).
    std::function<void(const QString&, int level)> report;
    // The control in the compile's messages: "[ screen ] kind".
    QString place;

    QByteArray address(const AddrInfo& addr, int access) const;
    void warn(const QString& text) const;
    void error(const QString& text) const;
    QString tr(const char* en, const char* zh) const;
    // A text of the control in the panel's code page, at most maxBytes (when
    // not negative); a character the panel cannot show is warned about,
    // naming the control, the field, the item and the language (from 1).
    QByteArray panelText(const QString& text, int maxBytes, PanelText::Field field,
        int language = 0, const QString& item = QString()) const;
    // The scene of that name (sceneIndexByName); -1 none.
    int sceneIndex(const QString& name) const;
};

// The scene a name of the project means: the first of exactly that name, or
// else the first whose name differs only in letter case; -1 for none. Two
// scenes may be named apart by case alone, and each is its own.
int sceneIndexByName(const QStringList& sceneNames, const QString& name);

// The 640-byte record of a compiled control and its 256-byte common head.
namespace ControlRecord {

constexpr int kSize = 640;
constexpr int kHeadSize = 256;

// The head of a control: kind, macro flag and index, geometry of the
// item's scene bounding rectangle and the compiled permission block. Bytes
// 12..19 (picture offset and size) are the screen compile's.
QByteArray head(const QGraphicsItem& item, const SecurityProperty& security, int kind,
    bool useMacro, int macroIndex, const ControlCompileInput& in);

// The position of a control's macro among the project's scripts: the first
// compiled script of that name. A macro that is gone or not compiled is
// reported (with `missing` when the kind has its own text) and gives -1;
// the caller then runs no macro.
int macroIndex(const QString& macroName, const QString& macroEntry, const ControlCompileInput& in,
    const QString& missing = QString());

// The switch's macro index: the position of the first script of that name,
// compiled or not, or the number of scripts when none has it (the panel
// runs no macro past its last one; the compile's script check reports the
// name). Capped at 255 so that the 8-bit field never wraps onto another
// script.
int scriptPosition(const QString& macroName, const ControlCompileInput& in);

// Low 16 bits of a press time in 100 ms units, in milliseconds, saturated
// at 0 and 65535 rather than wrapped.
quint16 pressMilliseconds(int pressTime);

// Little-endian writers into a record.
void putI16(QByteArray& r, int at, qint16 v);
void putI32(QByteArray& r, int at, qint32 v);
void putF64(QByteArray& r, int at, double v);
void putBytes(QByteArray& r, int at, const QByteArray& bytes, int width);
// A colour as the panel reads it: red | green << 8 | blue << 16, alpha dropped.
quint32 colorToPanelRgb(const QColor& colour);
void putColour(QByteArray& r, int at, const QColor& colour);
// A text field of `width` bytes in the panel's encoding, cut on a character
// boundary and always ending with a NUL (see ControlCompileInput::panelText).
void putText(QByteArray& r, int at, const QString& text, int width, const ControlCompileInput& in,
    PanelText::Field field, int language = 0, const QString& item = QString());

} // namespace ControlRecord
