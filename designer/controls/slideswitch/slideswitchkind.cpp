// The slide switch's one registration.
#include "base/uilanguage.h"
#include "controls/slideswitch/slideswitchdlg.h"
#include "controls/slideswitch/slideswitchitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/imageplan.h"

namespace {

// The picture holds the frame only: the panel draws rail and slider.
ImagePlan framePicture(QGraphicsItem*, const ImagePlanInput&)
{
    // State 1 hides rail and slider, so the render catches the bare frame. The restore step puts
    // state 0 back, or the switch would stay without its rail after the picture is taken.
    ImagePlan plan;
    plan.steps << ImageStep { ImageStep::ShowState, 1, 0 } << ImageStep { ImageStep::Render, 0, 0 };
    plan.restore << ImageStep { ImageStep::ShowState, 0, 0 };
    return plan;
}

ControlKind slideSwitchKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindSlideSwitch;
    kind.englishName = "Slide Switch";
    kind.chineseName = "滑动开关";
    kind.create = [] { return new SlideSwitchItem; };
    kind.propertyDialog = runSlideSwitchDialog;
    kind.keepsTopLeftOnEdit = true;
    // The cast gives null for an item of another class, which is then left as it is.
    kind.shapeBuilder = [](QGraphicsItem* item, const QRectF& rect) {
        if (auto* slide = dynamic_cast<SlideSwitchItem*>(item))
            slide->buildShape(rect);
    };
    // An item of another class yields an empty array instead of a record, so the length tells the
    // two cases apart.
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* slide = dynamic_cast<SlideSwitchItem*>(item);
        return slide ? slide->compileRecord(in) : QByteArray();
    };
    // Hands out the address of the item's own macro name, so a change made through it lands in the
    // switch. The pointer is good only while the item lives, and the name is listed even when
    // bUseMacro is off.
    kind.macroReferences = [](QGraphicsItem* item) {
        auto* slide = dynamic_cast<SlideSwitchItem*>(item);
        return slide ? QList<QString*> { &slide->sMacroName } : QList<QString*>();
    };
    kind.imagePlan = framePicture;
    kind.macroUseLabel
        = [](const QItemGroup*) { return UiLanguage::pick("Slide Switch", "滑动开关"); };
    kind.macroFindText = [](const QItemGroup*, int screen) {
        return QStringLiteral("画面") + QString::number(screen)
            + UiLanguage::pick("Slide Switch", "滑动开关");
    };
    kind.helpTopic = ItemIds::KindSlideSwitch;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_slider";
    kind.palette.buttonOrder = 200;
    kind.palette.buttonIcon = ":/standardtool/images/picture/blue24_ico/slideSwitch.svg";
    kind.palette.caption = { "Slide Switch", "滑动开关" };
    kind.palette.actionName = "action_Slider";
    kind.palette.actionIcon = ":/standardtool/images/picture/blue24_ico/slideSwitch.svg";
    kind.palette.text = { "Slider Analogue Switch", "滑块模拟量开关" };
    kind.palette.toolTip = { "Slider Analogue Switch", "滑块模拟量开关" };
    kind.palette.menuOrder = 130;
    kind.palette.toolBarOrder = 220;
    return kind;
}

// The initialiser makes the add call during static initialisation, so no other code in here has to
// call it.
const bool registered = ControlKinds::add(slideSwitchKind());

} // namespace
