#pragma once

#include "items/imageplan.h"

class QItemGroup;

// The pictures of each compiled control: the plan its kind's registration
// gives; a kind without one gets one picture of the control as it is shown.
namespace PageMeasure {

ImagePlan planFor(QItemGroup& control, const ImagePlanInput& input);
// Carries out one step of a plan on the control (state changes only).
void showStep(QItemGroup& control, const ImageStep& step);

} // namespace PageMeasure
