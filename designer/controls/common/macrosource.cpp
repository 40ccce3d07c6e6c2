/*
 * Holds one program-wide set of macro callbacks and forwards each query to it, answering no names,
 * -1 or false where a callback is unset.
 */
#include "controls/common/macrosource.h"

namespace {

ControlMacros& installed()
{
    static ControlMacros macros;
    return macros;
}

} // namespace

namespace MacroSource {

void install(ControlMacros macros)
{
    // Replaces all three callbacks at once.
    installed() = std::move(macros);
}

QStringList compiledMacros()
{
    return installed().compiledNames ? installed().compiledNames() : QStringList();
}

int reference(const QString& name, const QString& otherName)
{
    return installed().reference ? installed().reference(name, otherName) : -1;
}

bool writeMacro(QWidget* parent, const QString& title)
{
    return installed().writeMacro && installed().writeMacro(parent, title);
}

} // namespace MacroSource
