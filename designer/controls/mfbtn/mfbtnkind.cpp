// The multi-function button's one registration.
#include "controls/mfbtn/mfbtndlg.h"
#include "controls/mfbtn/mfbtnitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/imageplan.h"

namespace {

// Per language: the pressed look when the button has one, then the normal
// look; a look whose picture flickers adds its second picture.
ImagePlan buttonPictures(QGraphicsItem* item, const ImagePlanInput& in)
{
    ImagePlan plan;
    auto* button = dynamic_cast<MfBtnItem*>(item);
    if (!button)
        return plan;
    const int N = in.languages;
    button->resizeLanguageTexts(qMin(button->stateCount(), int(button->stateTexts.size())), N);
    const int languages = button->sameTextAllLanguages ? 1 : N;
    const QVector<StatePicture>& pictures = button->statePictures;
    const ImageStep render { ImageStep::Render, 0, 0 };
    const auto looks = [&](int state, int l) {
        plan.steps << ImageStep { ImageStep::ShowState, state, l } << render;
        if (state < pictures.size() && pictures.at(state).flicker == 1)
            plan.steps << ImageStep { ImageStep::ShowLook, state, l } << render;
    };
    for (int l = 0; l < languages; ++l) {
        if (pictures.size() >= 2 && button->pressEffect)
            looks(1, l);
        looks(0, l);
    }
    plan.restore << ImageStep { ImageStep::ShowState, button->currentState(), in.currentLanguage };
    return plan;
}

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
    kind.imagePlan = buttonPictures;
    kind.scaleFonts = [](QGraphicsItem* item, double scale) {
        if (auto* button = dynamic_cast<MfBtnItem*>(item))
            button->scaleStateFonts(scale);
    };
    kind.helpTopic = ItemIds::KindMfBtn;
    return kind;
}

const bool registered = ControlKinds::add(mfBtnKind());

} // namespace
