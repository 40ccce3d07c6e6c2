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
    kind.shapeBuilder = [](QGraphicsItem* item, const QRectF& rect) {
        if (auto* slide = dynamic_cast<SlideSwitchItem*>(item))
            slide->buildShape(rect);
    };
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* slide = dynamic_cast<SlideSwitchItem*>(item);
        return slide ? slide->compileRecord(in) : QByteArray();
    };
    kind.imagePlan = framePicture;
    kind.macroUseLabel
        = [](const QItemGroup*) { return UiLanguage::pick("Slide Switch", "滑动开关"); };
    kind.macroFindText = [](const QItemGroup*, int screen) {
        return QStringLiteral("画面") + QString::number(screen)
            + UiLanguage::pick("Slide Switch", "滑动开关");
    };
    kind.helpTopic = ItemIds::KindSlideSwitch;
    return kind;
}

const bool registered = ControlKinds::add(slideSwitchKind());

} // namespace
