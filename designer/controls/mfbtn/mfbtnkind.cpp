// The multi-function button's one registration.
#include "base/uilanguage.h"
#include "controls/common/screenoperationblock.h"
#include "controls/mfbtn/mfbtndlg.h"
#include "controls/mfbtn/mfbtnitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/fontsizes.h"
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
    // Texts in every language for the pictures; the button keeps its own.
    plan.afterwards = [button, kept = button->stateTexts] { button->stateTexts = kept; };
    // The number of states is the smaller of the two counts: a button with a press effect but only
    // one state text is resized for one state, not two.
    button->resizeLanguageTexts(qMin(button->stateCount(), int(button->stateTexts.size())), N);
    // With the same text in all languages, only language 0 is rendered.
    const int languages = button->sameTextAllLanguages ? 1 : N;
    const ImageStep render { ImageStep::Render, 0, 0 };
    const auto looks = [&](int state, int l) {
        plan.steps << ImageStep { ImageStep::ShowState, state, l } << render;
        if (button->flickers(state))
            plan.steps << ImageStep { ImageStep::ShowLook, state, l } << render;
    };
    // The number of renders per language has to agree with picturesPerLanguage, from which
    // compileRecord writes its count. A flickering pressed look and a steady normal look give
    // three: state 1, its second look, then state 0, so two languages give six.
    for (int l = 0; l < languages; ++l) {
        if (button->showsPressedLook())
            looks(1, l);
        looks(0, l);
    }
    // Rendering leaves the button on the last state and language shown, so this step returns it to
    // its current state in the current language.
    plan.restore << ImageStep { ImageStep::ShowState, button->currentState(), in.currentLanguage };
    return plan;
}

// Describes the button to the generic control code through callbacks. They receive a plain
// QGraphicsItem, and those that need the button cast it first and return an empty result, or skip
// the button's part, for another class.
ControlKind mfBtnKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindMfBtn;
    kind.englishName = "Multi-Function Button";
    kind.chineseName = "多功能按钮";
    kind.create = [] { return new MfBtnItem; };
    kind.afterProjectLoad = AfterLoad::Loaded;
    kind.afterLibraryLoad = AfterLoad::Loaded;
    kind.propertyDialog = runMfBtnDialog;
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* button = dynamic_cast<MfBtnItem*>(item);
        return button ? button->compileRecord(in) : QByteArray();
    };
    // The screen operations the panel runs (1 jump, 3 open a window).
    kind.sceneReferences = [](QGraphicsItem* item) {
        QList<SceneReference> references;
        auto* button = dynamic_cast<MfBtnItem*>(item);
        // The same cap as in compileRecord: a stored button may carry more than seven operations,
        // but those past the seventh are not written to the record and so give no references.
        const int count
            = button ? qMin(int(button->operations.size()), MfBtnItem::kMaxOperations) : 0;
        for (int i = 0; i < count; ++i) {
            MfBtnOperation& op = button->operations[i];
            // The action is passed counted from 0, so jump (1) becomes 0 and open window (3)
            // becomes 2. The name goes by pointer into the button's own operation, valid until the
            // list changes.
            if (op.kind == MfBtnOperation::Screen)
                references << ScreenOperationBlock::references(op.screenAction - 1, &op.screenName);
        }
        return references;
    };
    kind.macroReferences = [](QGraphicsItem* item) {
        auto* button = dynamic_cast<MfBtnItem*>(item);
        // The name is handed out whether or not useMacro is set, so a switched-off macro is still
        // listed.
        return button ? QList<QString*> { &button->macroName } : QList<QString*>();
    };
    kind.imagePlan = buttonPictures;
    // A panel model change keeps the state texts and the text shown within
    // 1 to 128 pixels; a custom keyboard's fitting leaves them.
    kind.scaleFonts = [](QGraphicsItem* item, double scale, FontRescale why) {
        if (why != FontRescale::PanelModel)
            return;
        if (auto* button = dynamic_cast<MfBtnItem*>(item))
            button->scaleStateFonts(scale);
        FontSizes::scaleTextItem(
            dynamic_cast<QItemGroup*>(item), scale, FontSizes::clampTo(1, 128));
    };
    kind.retranslatePictures = [](QGraphicsItem* item) {
        if (auto* button = dynamic_cast<MfBtnItem*>(item))
            button->retranslatePictures();
    };
    // The language is picked inside the callback, so the label follows the interface language at
    // the time of the call, not at registration.
    kind.macroUseLabel
        = [](const QItemGroup*) { return UiLanguage::pick("Multifunction Button", "多功能按钮"); };
    kind.macroFindText = [](const QItemGroup*, int screen) {
        // Screen 3 gives "画面3多功能开关".
        return QStringLiteral("画面") + QString::number(screen) + QStringLiteral("多功能开关");
    };
    kind.helpTopic = ItemIds::KindMfBtn;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_MF";
    kind.palette.buttonOrder = 30;
    kind.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/mfbtn.svg";
    kind.palette.buttonTip = { "Multi-button", "多功能按钮" };
    kind.palette.caption = { "Multi \nButton", "多功能\n按钮" };
    kind.palette.actionName = "action_MFbtn";
    kind.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/mfbtn.svg";
    kind.palette.text = { "Multi\nbutton", "多功能按钮开关" };
    kind.palette.toolTip = { "Multi-button", "多功能按钮" };
    kind.palette.statusTip = { "Multi\nbutton", "多功能按钮开关" };
    kind.palette.menuOrder = 80;
    kind.palette.toolBarOrder = 50;
    return kind;
}

// The constant exists for its initializer, which registers the kind during static initialization.
// The order between source files is not fixed at that point, so mfBtnKind must not rely on another
// file's dynamically initialized globals.
const bool registered = ControlKinds::add(mfBtnKind());

} // namespace
