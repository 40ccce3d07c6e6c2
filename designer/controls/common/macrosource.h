#pragma once

#include <QStringList>
#include <functional>

class QWidget;

// The project's macros as the controls see them: what a dialog may offer,
// how "Write Macro" makes a new one, and whether a name is built. The
// window that holds the project installs them; without it no macro is
// offered and every macro reference reads as missing.
struct ControlMacros
{
    // Names of the compiled macros, in project order.
    std::function<QStringList()> compiledNames;
    // For the first script named `name` (or `otherName` when given): 1 when
    // it is compiled, 0 when not; -1 when no script has either name.
    std::function<int(const QString& name, const QString& otherName)> reference;
    // Asks for a name, appends a new macro and edits it. True when one was made.
    std::function<bool(QWidget* parent, const QString& title)> writeMacro;
};

namespace MacroSource {

void install(ControlMacros macros);
QStringList compiledMacros();
int reference(const QString& name, const QString& otherName = QString());
bool writeMacro(QWidget* parent, const QString& title);

} // namespace MacroSource
