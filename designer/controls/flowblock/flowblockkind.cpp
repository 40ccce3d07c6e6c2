// The flow block's one registration.
#include "controls/flowblock/flowblockdlg.h"
#include "controls/flowblock/flowblockitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/imageplan.h"

namespace {

// One picture per phase; the panel shows them in turn. The editor is left
// in phase 0.
ImagePlan phasePictures(QGraphicsItem*, const ImagePlanInput&)
{
    ImagePlan plan;
    // Each look has to be set before its picture is rendered, so the steps go in pairs: look 0,
    // render, look 1, render, look 2, render.
    for (int phase = 0; phase < 3; ++phase)
        plan.steps << ImageStep { ImageStep::ShowLook, phase, 0 }
                   << ImageStep { ImageStep::Render, 0, 0 };
    plan.restore << ImageStep { ImageStep::ShowLook, 0, 0 };
    return plan;
}

ControlKind flowBlockKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindFlowBlock;
    kind.englishName = "Flow-block";
    kind.chineseName = "流动块";
    kind.create = [] { return new FlowBlockItem; };
    kind.propertyDialog = runFlowBlockDialog;
    kind.keepsTopLeftOnEdit = true;
    // An item of another class yields an empty record, because the cast gives null.
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* flow = dynamic_cast<FlowBlockItem*>(item);
        return flow ? flow->compileRecord(in) : QByteArray();
    };
    kind.imagePlan = phasePictures;
    kind.helpTopic = ItemIds::KindFlowBlock;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_flow";
    kind.palette.buttonOrder = 180;
    kind.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/flowblock.svg";
    kind.palette.buttonTip = { "Flow \nBlock", "流动块" };
    kind.palette.caption = { "Flow \nBlock", "流动块" };
    kind.palette.actionName = "action_flow_block";
    kind.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/flowblock.svg";
    kind.palette.text = { "Flow \nBlock", "流动块" };
    kind.palette.toolTip = { "Flow \nBlock", "流动块" };
    kind.palette.statusTip = { "Flow \nBlock", "流动块" };
    kind.palette.whatsThis = { "Flow \nBlock", "流动块" };
    kind.palette.menuOrder = 100;
    kind.palette.toolBarOrder = 70;
    return kind;
}

// Initialising this constant calls flowBlockKind() during static initialisation, normally before
// main begins. The order against globals in other source files is not fixed, so that function must
// not depend on them or on a running application. The lambdas it stores are only called later.
const bool registered = ControlKinds::add(flowBlockKind());

} // namespace
