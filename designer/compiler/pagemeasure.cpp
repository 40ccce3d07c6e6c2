#include "compiler/pagemeasure.h"

#include "items/controlkind.h"
#include "items/qitemgroup.h"

namespace PageMeasure {

namespace {

ImageStep all(int state, int language)
{
    return { ImageStep::ShowState, state, language };
}
ImageStep look(int state, int language)
{
    return { ImageStep::ShowLook, state, language };
}
const ImageStep kRender { ImageStep::Render, 0, 0 };
const ImageStep kRenderGrown { ImageStep::RenderGrown, 0, 0 };

// One grown picture per language, in language order.
void perLanguageGrown(ImagePlan& plan, int languages)
{
    plan.margin = 2;
    for (int l = 0; l < languages; ++l)
        plan.steps << all(0, l) << kRenderGrown;
}

} // namespace

ImagePlan planFor(QItemGroup& control, const ImagePlanInput& in)
{
    const int kind = control.kindId();
    if (const ControlKind* k = ControlKinds::find(kind); k && k->imagePlan)
        return k->imagePlan(&control, in);
    ImagePlan plan;
    const int N = in.languages;
    const int C = in.currentLanguage;
    switch (kind) {
    case 12: // numeric display: its low and high colours when the panel has them
        plan.steps << look(0, 0) << kRender;
        if (in.dataHighLow)
            plan.steps << look(1, 0) << kRender << look(2, 0) << kRender;
        plan.restore << all(control.currentState(), 0);
        break;
    case 16: // ASCII display
    case 17:
        plan.steps << look(0, 0) << kRender;
        plan.restore << all(control.currentState(), 0);
        break;
    case 14: // data group, X-Y curve, history trend, trend chart
    case 40:
    case 47:
    case 113:
        plan.steps << look(0, 0) << kRender;
        plan.restore << look(1, 0);
        break;
    case 18: // alarm display, history alarm display, history data display
    case 20:
    case 32:
        if (kind == 32)
            control.setLanguageCount(N);
        perLanguageGrown(plan, N);
        plan.restore << all(0, C);
        break;
    case 19: // dynamic alarm bar
        plan.steps << look(0, 0) << kRender;
        plan.restore << all(0, 0);
        break;
    case 21: // flow block: its three phases
        for (int s = 0; s < 3; ++s)
            plan.steps << look(s, 0) << kRender;
        plan.restore << look(0, 0);
        break;
    case 28: // static text: one picture per language
        control.setLanguageCount(N);
        for (int l = 0; l < N; ++l)
            plan.steps << all(0, l) << kRender;
        plan.restore << all(control.currentState(), C);
        break;
    case 30: // recipe table: a slot without pictures
        break;
    case 33: // slide switch: its "on" look
        plan.steps << all(1, 0) << kRender;
        plan.restore << all(0, 0);
        break;
    case 35: // message display: the state and language it shows
        control.setLanguageCount(N);
        plan.steps << look(control.currentState(), control.currentLanguage()) << kRender;
        plan.restore << all(control.currentState(), C);
        break;
    case 39: // drop-down list
        plan.steps << kRender;
        plan.restore << all(0, 0);
        break;
    case 50: // move track, QR code
    case 52:
        plan.steps << all(0, 0) << kRender;
        break;
    default:
        // A kind whose pictures follow its own settings and that gives no
        // plan: the control as the editor shows it.
        plan.steps << kRender;
        break;
    }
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
