// The multi-function button's one registration.
#include "controls/mfbtn/mfbtndlg.h"
#include "controls/mfbtn/mfbtnitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"

namespace {

ControlKind mfBtnKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindMfBtn;
    kind.englishName = "MultiFunction Button";
    kind.chineseName = "多功能按钮";
    kind.create = [] { return new MfBtnItem; };
    kind.propertyDialog = runMfBtnDialog;
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* button = dynamic_cast<MfBtnItem*>(item);
        return button ? button->compileRecord(in) : QByteArray();
    };
    kind.helpTopic = ItemIds::KindMfBtn;
    return kind;
}

const bool registered = ControlKinds::add(mfBtnKind());

} // namespace
