#include "compiler/pagemeasure.h"

#include "items/controlkind.h"
#include "items/qitemgroup.h"

namespace PageMeasure {

ImagePlan planFor(QItemGroup& control, const ImagePlanInput& in)
{
    if (const ControlKind* kind = ControlKinds::of(&control); kind && kind->imagePlan)
        return kind->imagePlan(&control, in);
    // A kind that gives no plan: the control as the editor shows it.
    ImagePlan plan;
    plan.steps << ImageStep { ImageStep::Render, 0, 0 };
    return plan;
}

void showStep(QItemGroup& control, const ImageStep& step)
{
    switch (step.op) {
    case ImageStep::ShowState:
        control.setStateAndLanguage(step.state, step.language);
        break;
    case ImageStep::ShowLook:
        control.setState(step.state, step.language);
        break;
    default:
        break;
    }
}

} // namespace PageMeasure
