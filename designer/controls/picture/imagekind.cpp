// The picture display's one registration.
#include "base/uilanguage.h"
#include "controls/picture/imageitem.h"
#include "controls/picture/imageshowdlg.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/imageplan.h"

namespace {

// One picture per state the panel switches through (one without states).
ImagePlan statePictures(QGraphicsItem* item, const ImagePlanInput&)
{
    // An item of another class yields an empty plan: no steps, no restore and no failure text.
    ImagePlan plan;
    auto* image = dynamic_cast<ImageItem*>(item);
    if (!image)
        return plan;
    // With multiPicture 1 and stateCount 3 the loop adds six steps: show 0, render, show 1,
    // render, show 2, render. With multiPicture 0 the count is 1, whatever stateCount holds.
    const int count = image->panelPictureCount();
    for (int i = 0; i < count; ++i) {
        // Each state is checked before its steps are added. The first missing picture ends the
        // loop, and the plan goes back with failure set and without a restore step.
        if (image->pictureMissing(i)) {
            plan.failure = UiLanguage::pick(
                "Picture display status% 1 Picture does not exist", "图片显示器状态%1图片不存在")
                               .arg(i);
            return plan;
        }
        plan.steps << ImageStep { ImageStep::ShowState, i, 0 }
                   << ImageStep { ImageStep::Render, 0, 0 };
    }
    // The ShowState steps move the item through its states, so the restore list names the state it
    // had when the plan was made.
    plan.restore << ImageStep { ImageStep::ShowState, image->currentState(), 0 };
    return plan;
}

ControlKind imageKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindImage;
    kind.englishName = "Picture display";
    kind.chineseName = "图片显示器";
    kind.create = [] { return new ImageItem; };
    kind.afterProjectLoad = AfterLoad::ImageAfterAdd;
    kind.afterLibraryLoad = AfterLoad::ImageAfterAdd;
    kind.propertyDialog = runImageDialog;
    kind.keepsTopLeftOnEdit = true;
    // The cast guards against a foreign item, for which the record is an empty array.
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* image = dynamic_cast<ImageItem*>(item);
        return image ? image->compileRecord(in) : QByteArray();
    };
    kind.imagePlan = statePictures;
    kind.retranslatePictures = [](QGraphicsItem* item) {
        if (auto* image = dynamic_cast<ImageItem*>(item))
            image->updateLibraryPictures();
    };
    kind.helpTopic = ItemIds::KindImage;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_picture";
    kind.palette.buttonOrder = 20;
    kind.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/staticdisplay.svg";
    kind.palette.buttonTip = { "Picture\nShow", "图片显示" };
    kind.palette.caption = { "Picture\nShow", "图片显示" };
    kind.palette.actionName = "pictruedisplay";
    kind.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/staticdisplay.svg";
    kind.palette.text = { "Picture\nShow", "图片显示" };
    kind.palette.toolTip = { "Picture\nShow", "图片显示" };
    kind.palette.statusTip = { "Picture\nShow", "图片显示" };
    kind.palette.whatsThis = { "Picture\nShow", "图片显示" };
    kind.palette.menuOrder = 70;
    kind.palette.toolBarOrder = 40;
    return kind;
}

// The constant exists for its initializer: setting it up registers the kind as part of static
// initialization, so no other code has to call this file.
const bool registered = ControlKinds::add(imageKind());

} // namespace
