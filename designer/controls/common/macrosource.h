#pragma once

#include <QString>
#include <functional>

struct MacroBinding;

// The project's macros as the switch and the multi-function button see
// them. The window that holds the project installs the provider; without
// one no macro is offered and every macro reference reads as missing.
namespace MacroSource {

void install(std::function<MacroBinding()> provider);
// The binding of the open project (empty when none is installed).
MacroBinding binding();
// 1 when a script of either name is compiled, 0 when the first such script
// is not, -1 when no script has either name.
int reference(const QString& name, const QString& otherName = QString());

} // namespace MacroSource
