// The switch's one registration: everything the designer knows of the kind.
#include "base/uilanguage.h"
#include "controls/common/screenoperationblock.h"
#include "controls/switch/switchdialogs.h"
#include "controls/switch/switchitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/fontsizes.h"
#include "items/imageplan.h"

namespace {

bool flickers(const SwitchItem& sw, int state)
{
    return state < sw.statePictures.size() && sw.statePictures.at(state).flicker != 0;
}

// One picture per look the panel can show, language by language, in the
// order the panel counts them; a flickering look adds its second picture.
ImagePlan switchPictures(QGraphicsItem* item, const ImagePlanInput& in)
{
    ImagePlan plan;
    auto* sw = dynamic_cast<SwitchItem*>(item);
    if (!sw)
        return plan;
    const int N = in.languages;
    // Every state gets its texts in every language, so that no language
    // falls back to the look of the state shown before it; the switch keeps
    // its own texts once compiled.
    plan.afterwards = [sw, kept = sw->stateTexts] { sw->stateTexts = kept; };
    sw->resizeLanguageTexts(qMin(sw->stateCount(), int(sw->stateTexts.size())), N);
    const int languages = sw->sameTextAllLanguages ? 1 : N;
    const ImageStep render { ImageStep::Render, 0, 0 };
    const auto shown = [&](int state, int l) {
        plan.steps << ImageStep { ImageStep::ShowState, state, l } << render;
    };
    const auto flicker = [&](int state, int l) {
        if (flickers(*sw, state))
            plan.steps << ImageStep { ImageStep::ShowLook, state, l } << render;
    };
    // A monitored bit: its value-1 looks, then its value-0 looks.
    const auto onThenOff = [&](int l) {
        shown(1, l);
        flicker(1, l);
        shown(0, l);
        flicker(0, l);
    };
    const bool monitorsBit = sw->stateMonitor.monitorMode == 1;
    for (int l = 0; l < languages; ++l) {
        switch (sw->mode) {
        case SwitchItem::Bit:
        case SwitchItem::Screen:
            if (monitorsBit)
                onThenOff(l);
            else {
                shown(0, l);
                flicker(0, l);
            }
            break;
        case SwitchItem::Word:
        case SwitchItem::Function:
            shown(0, l);
            flicker(0, l);
            if (sw->pressEffect) {
                shown(1, l);
                flicker(1, l);
            }
            break;
        case SwitchItem::MultiState:
            for (int s = 0; s < sw->multiState.stateCount; ++s)
                shown(s, l);
            break;
        default:
            if (monitorsBit)
                onThenOff(l);
            else {
                for (int s = 0; s < sw->stateMonitor.stateCount; ++s)
                    shown(s, l);
            }
            break;
        }
    }
    plan.restore << ImageStep { ImageStep::ShowState, sw->currentState(), in.currentLanguage };
    return plan;
}

// A panel model change keeps the texts within 1 to 128 pixels, a keyboard's
// import within 7 to 64; a custom keyboard's fitting gives a size outside 7
// to 64 the size 7: the state texts, then the text shown. A keyboard's
// property dialog scales the state texts only, within 1 to 128.
void scaleSwitchFonts(QGraphicsItem* item, double scale, FontRescale why)
{
    if (why == FontRescale::KeyboardResize) {
        if (auto* sw = dynamic_cast<SwitchItem*>(item); sw && scale > 0)
            sw->scaleStateFonts(scale);
        return;
    }
    const bool keyboard = why == FontRescale::Keyboard || why == FontRescale::KeyboardImport;
    const FontSizes::Fit fit = why == FontRescale::Keyboard ? FontSizes::resetOutside(7, 64, 7)
        : keyboard                                          ? FontSizes::clampTo(7, 64)
                                                            : FontSizes::clampTo(1, 128);
    auto* sw = dynamic_cast<SwitchItem*>(item);
    if (sw && keyboard) {
        for (auto& state : sw->stateTexts) {
            for (LanguageText& t : state)
                t.fontSize = fit(int(t.fontSize / scale));
        }
    } else if (sw) {
        sw->scaleStateFonts(scale);
    }
    FontSizes::scaleTextItem(dynamic_cast<QItemGroup*>(item), scale, fit);
}

ControlKind switchKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindSwitch;
    kind.englishName = "Switch";
    kind.chineseName = "开关";
    kind.create = [] { return new SwitchItem; };
    kind.afterProjectLoad = AfterLoad::Loaded;
    kind.afterLibraryLoad = AfterLoad::Loaded;
    kind.propertyDialog = runSwitchDialog;
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* sw = dynamic_cast<SwitchItem*>(item);
        return sw ? sw->compileRecord(in) : QByteArray();
    };
    kind.sceneReferences = [](QGraphicsItem* item) {
        auto* sw = dynamic_cast<SwitchItem*>(item);
        if (!sw || sw->mode != SwitchItem::Screen)
            return QList<SceneReference>();
        ScreenOperation& o = sw->screenOperation;
        return ScreenOperationBlock::references(o.action, &o.screenName, &o.screenIndex);
    };
    kind.macroReferences = [](QGraphicsItem* item) {
        auto* sw = dynamic_cast<SwitchItem*>(item);
        return sw ? QList<QString*> { &sw->macroName, &sw->altMacroName } : QList<QString*>();
    };
    kind.imagePlan = switchPictures;
    kind.scaleFonts = scaleSwitchFonts;
    kind.retranslatePictures = [](QGraphicsItem* item) {
        if (auto* sw = dynamic_cast<SwitchItem*>(item))
            sw->retranslatePictures();
    };
    kind.macroUseLabel = [](const QItemGroup*) { return UiLanguage::pick("Switch", "开关"); };
    kind.macroFindText = [](const QItemGroup*, int screen) {
        return UiLanguage::pick("Screen", "画面") + QString::number(screen)
            + UiLanguage::pick("switch", " 开关");
    };
    kind.helpTopic = ItemIds::KindSwitch;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_switch";
    kind.palette.buttonOrder = 0;
    kind.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/bitbutton.svg";
    kind.palette.buttonTip = { "Switch", "开关" };
    kind.palette.caption = { "Switch", "开关" };
    kind.palette.actionName = "action_bitbutton";
    kind.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/bitbutton.svg";
    kind.palette.text = { "Switch", "开关" };
    kind.palette.toolTip = { "Switch", "开关" };
    kind.palette.statusTip = { "Bit Button", "位按钮" };
    kind.palette.whatsThis = { "Bit Button", "位按钮" };
    kind.palette.menuOrder = 30;
    kind.palette.toolBarOrder = 0;
    return kind;
}

const bool registered = ControlKinds::add(switchKind());

} // namespace
