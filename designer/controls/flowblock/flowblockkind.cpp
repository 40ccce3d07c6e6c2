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
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* flow = dynamic_cast<FlowBlockItem*>(item);
        return flow ? flow->compileRecord(in) : QByteArray();
    };
    kind.imagePlan = phasePictures;
    kind.helpTopic = ItemIds::KindFlowBlock;
    return kind;
}

const bool registered = ControlKinds::add(flowBlockKind());

} // namespace
