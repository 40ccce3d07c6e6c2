// The switch's one registration: everything the designer knows of the kind.
#include "controls/switch/switchdialogs.h"
#include "controls/switch/switchitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"

namespace {

ControlKind switchKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindSwitch;
    kind.englishName = "Switch";
    kind.chineseName = "开关";
    kind.create = [] { return new SwitchItem; };
    kind.propertyDialog = runSwitchDialog;
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* sw = dynamic_cast<SwitchItem*>(item);
        return sw ? sw->compileRecord(in) : QByteArray();
    };
    kind.helpTopic = ItemIds::KindSwitch;
    return kind;
}

const bool registered = ControlKinds::add(switchKind());

} // namespace
