#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class ZudDrawScene;

// One use of a macro in the project: where, by what and which macro.
struct MacroUseRow
{
    QString place;
    QString source;
    QString macroName;
};

namespace MacroUse {

// The controls of the screens that run `macroName` (any macro when
// `anyMacro`), one text per finding, scenes in list order and each scene's
// controls topmost first.
QStringList findMacroUse(
    const QVector<ZudDrawScene*>& scenes, const QString& macroName, bool anyMacro, bool english);

// Every use of a macro by a control, then the macros bound to screens and
// windows.
QVector<MacroUseRow> collectMacroUse(const QVector<ZudDrawScene*>& scenes, bool english);

} // namespace MacroUse
