#pragma once

#include "compiler/compilecontext.h"

#include <QString>
#include <QVector>

class QGraphicsItem;
class ZudDrawScene;

// Before a compile: every macro or script that the project names must exist
// among its script records and be built. Reports every broken reference, in
// project order; changes nothing.
namespace ScriptReferences {

struct Row
{
    QString text;
    QGraphicsItem* item = nullptr; // the control that names the macro, if any
    int scene = 0; // scene index (0 for the project's macro lists)
};

// Init macros, global macros, each scene's scripts, then each scene's
// top-level controls that run a macro.
QVector<Row> check(const ProjectSettings& settings, const QVector<ZudDrawScene*>& scenes,
    const QVector<CompileScript>& scripts, bool english);

} // namespace ScriptReferences
