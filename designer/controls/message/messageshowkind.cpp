// The message display's one registration.
#include "controls/message/messageshowitem.h"
#include "controls/message/qmessageshow.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/fontsizes.h"
#include "items/imageplan.h"

namespace {

// The message it shows now, in the language it shows.
ImagePlan messagePictures(QGraphicsItem* item, const ImagePlanInput& in)
{
    ImagePlan plan;
    auto* display = dynamic_cast<QMessageShowAttr*>(item);
    if (!display)
        return plan;
    // One text per project language in every state, so that the message
    // block holds every language the panel can show; the display keeps its
    // own states once compiled.
    plan.afterwards = [display, kept = display->states] { display->states = kept; };
    display->resizeLanguageTexts(1, in.languages);
    plan.steps << ImageStep { ImageStep::ShowLook, display->currentState(),
        display->currentLanguage() }
               << ImageStep { ImageStep::Render, 0, 0 };
    plan.restore << ImageStep { ImageStep::ShowState, display->currentState(), in.currentLanguage };
    return plan;
}

ControlKind messageShowKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindMessageShow;
    kind.panelText = true;
    kind.englishName = "Message display";
    kind.chineseName = "消息显示器";
    kind.create = [] { return new QMessageShowAttr; };
    kind.afterProjectLoad = AfterLoad::Loaded;
    kind.afterLibraryLoad = AfterLoad::Loaded;
    kind.propertyDialog = runMessageShowDialog;
    kind.keepsTopLeftOnEdit = true;
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* display = dynamic_cast<QMessageShowAttr*>(item);
        return display ? display->compileRecord(in) : QByteArray();
    };
    kind.imagePlan = messagePictures;
    kind.messageBlock = true;
    // A panel model change snaps the message texts and every text shown onto
    // the display sizes; a keyboard's fitting leaves them.
    kind.scaleFonts = [](QGraphicsItem* item, double scale, FontRescale why) {
        if (why != FontRescale::PanelModel)
            return;
        auto* display = dynamic_cast<QMessageShowAttr*>(item);
        if (display)
            display->scaleFonts(scale);
        FontSizes::scaleTextChildren(
            dynamic_cast<QItemGroup*>(item), scale, &FontSizes::snapDisplay);
    };
    kind.helpTopic = ItemIds::KindMessageShow;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_messageDisplay";
    kind.palette.buttonOrder = 90;
    kind.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/messagedisplay.svg";
    kind.palette.buttonTip = { "Message \nDisplay", "消息显示" };
    kind.palette.caption = { "Message \nDisplay", "消息显示" };
    kind.palette.actionName = "action_messagedisplay";
    kind.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/messagedisplay.svg";
    kind.palette.text = { "Message \nDisplay", "消息显示" };
    kind.palette.toolTip = { "Message \nDisplay", "消息显示" };
    kind.palette.statusTip = { "Message \nDisplay", "消息显示" };
    kind.palette.whatsThis = { "Message \nDisplay", "消息显示" };
    kind.palette.menuOrder = 50;
    kind.palette.toolBarOrder = 20;
    return kind;
}

const bool registered = ControlKinds::add(messageShowKind());

} // namespace
