#include "controls/switch/macrosource.h"

#include "macros/macrobinding.h"
#include "macros/scriptrecord.h"

namespace {

std::function<MacroBinding()>& provider()
{
    static std::function<MacroBinding()> p;
    return p;
}

} // namespace

namespace MacroSource {

void install(std::function<MacroBinding()> p)
{
    provider() = std::move(p);
}

MacroBinding binding()
{
    return provider() ? provider()() : MacroBinding();
}

int reference(const QString& name, const QString& otherName)
{
    const MacroBinding b = binding();
    if (!b.context.records)
        return -1;
    for (const ScriptRecord& r : std::as_const(*b.context.records)) {
        if (r.name == name || (!otherName.isEmpty() && r.name == otherName))
            return r.isCompiled() ? 1 : 0;
    }
    return -1;
}

} // namespace MacroSource
