// The function selection button's one registration. It has no dialog and
// no record: a stored one is painted into the screen's background.
#include "controls/funcselect/funcselectitem.h"
#include "items/controlkind.h"

namespace {

ControlKind functionSelectKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindFunctionSelect;
    kind.englishName = "Function Selection button";
    kind.chineseName = "功能选择按钮";
    kind.create = [] { return new QDropdownAttr; };
    kind.macroReferences = [](QGraphicsItem* item) {
        auto* button = dynamic_cast<QDropdownAttr*>(item);
        return button ? QList<QString*> { &button->sMacroName } : QList<QString*>();
    };
    return kind;
}

const bool registered = ControlKinds::add(functionSelectKind());

} // namespace
