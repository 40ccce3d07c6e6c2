// The static text's one registration.
#include "controls/statictext/statictextitem.h"
#include "controls/statictext/statictexts.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/fontsizes.h"
#include "items/imageplan.h"

namespace {

// One picture per language of the project.
ImagePlan textPictures(QGraphicsItem* item, const ImagePlanInput& in)
{
    ImagePlan plan;
    auto* text = dynamic_cast<StaticTextItem*>(item);
    if (!text)
        return plan;
    // One entry per project language for the pictures; the text keeps its
    // own entries once compiled.
    plan.afterwards = [text, kept = text->textAttr()] { text->setTextAttr(kept); };
    text->resizeLanguageTexts(1, in.languages);
    for (int l = 0; l < in.languages; ++l)
        plan.steps << ImageStep { ImageStep::ShowState, 0, l }
                   << ImageStep { ImageStep::Render, 0, 0 };
    plan.restore << ImageStep { ImageStep::ShowState, text->currentState(), in.currentLanguage };
    return plan;
}

// A panel model change keeps every language's size within 5 to 256 pixels
// and a keyboard's import within 5 to 64; a custom keyboard's fitting gives a
// size outside 12 to 64 the size 12. The size index follows.
void scaleTextFonts(QGraphicsItem* item, double scale, FontRescale why)
{
    if (why == FontRescale::KeyboardResize) {
        if (auto* text = dynamic_cast<StaticTextItem*>(item); text && scale > 0)
            text->scaleKeyboardFonts(scale);
        return;
    }
    const bool keyboard = why == FontRescale::Keyboard || why == FontRescale::KeyboardImport;
    const FontSizes::Fit fit = why == FontRescale::Keyboard ? FontSizes::resetOutside(12, 64, 12)
        : keyboard                                          ? FontSizes::clampTo(5, 64)
                                                            : FontSizes::clampTo(5, 256);
    auto* text = dynamic_cast<StaticTextItem*>(item);
    if (text && keyboard) {
        StaticTextAttr attr = text->textAttr();
        for (StaticLangText& e : attr.vLanguages) {
            e.nFontSize = fit(int(e.nFontSize / scale));
            e.nFontSizeIndex = e.nFontSize - 5;
        }
        text->setTextAttr(attr);
    } else if (text) {
        text->scaleFonts(scale);
    }
    FontSizes::scaleTextItem(dynamic_cast<QItemGroup*>(item), scale, fit);
}

ControlKind staticTextKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindStaticText;
    kind.englishName = "Static text";
    kind.chineseName = "静态文本";
    kind.create = [] { return new StaticTextItem; };
    kind.afterProjectLoad = AfterLoad::Loaded;
    kind.afterLibraryLoad = AfterLoad::Loaded;
    kind.createCommand.activatesView = true;
    kind.propertyDialog = runStaticTextDialog;
    kind.keepsTopLeftOnEdit = true;
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* text = dynamic_cast<StaticTextItem*>(item);
        return text ? text->compileRecord(in) : QByteArray();
    };
    // With one language a text whose show control is off is part of the
    // screen's background.
    kind.panelDrawn = PanelDrawn::WhenShownOrSeveralLanguages;
    kind.imagePlan = textPictures;
    kind.scaleFonts = scaleTextFonts;
    kind.helpTopic = ItemIds::KindStaticText;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_text";
    kind.palette.buttonOrder = 50;
    kind.palette.buttonIcon = ":/treedrawtool/images/treedraw/text.svg";
    kind.palette.buttonTip = { "Static Text", "静态文本" };
    kind.palette.caption = { "Static Text", "静态文本" };
    kind.palette.actionName = "action_text";
    kind.palette.actionIcon = ":/drawtool/images/drawtool/text.svg";
    kind.palette.text = { "Word", "文字" };
    kind.palette.toolTip = { "Static Text", "静态文本" };
    kind.palette.statusTip = { "Word", "文字" };
    kind.palette.whatsThis = { "Word", "文字" };
    kind.palette.menuOrder = 10;
    kind.palette.toolBarOrder = 190;
    return kind;
}

const bool registered = ControlKinds::add(staticTextKind());

} // namespace
