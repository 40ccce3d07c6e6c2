#pragma once

#include "items/imageplan.h"

class QItemGroup;

// The pictures of each compiled control: the kind's own plan when its
// registration gives one, else the plan of its kind number. Kinds whose
// pictures depend on their own settings (switches, buttons, charts, picture
// displays, animations, wheels) give their plan; without it they get one
// picture as they are shown.
namespace PageMeasure {

ImagePlan planFor(QItemGroup& control, const ImagePlanInput& input);
// Carries out one step of a plan on the control (state changes only).
void showStep(QItemGroup& control, const ImageStep& step);

} // namespace PageMeasure
