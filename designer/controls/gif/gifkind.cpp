// The GIF display's one registration.
#include "base/uilanguage.h"
#include "controls/gif/gifdlg.h"
#include "controls/gif/gifitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/imageplan.h"
#include "items/itemhost.h"

namespace {

// One picture per frame the panel model allows, frame by frame; back to the
// first frame afterwards, as the editor shows it.
ImagePlan framePictures(QGraphicsItem* item, const ImagePlanInput& in)
{
    ImagePlan plan;
    auto* gif = dynamic_cast<QStaticPictureItem*>(item);
    if (!gif)
        return plan;
    // This call does more than count: it stores the frame count that compileRecord writes, and the
    // limit. The plan therefore has to be made before the record.
    const int n = gif->limitFrameCount(ItemHost::libraryPicture(gif->pictureName), in.gifFrames);
    if (n < 1) {
        // The failure text goes with a plan that has no steps, so nothing is rendered for a
        // missing or unreadable GIF.
        plan.failure
            = UiLanguage::pick("image does not exist or format error, please reselect GIF image!",
                "图片不存在或格式错误，请重新选择GIF图片！");
        return plan;
    }
    // Each frame takes two steps, since Render draws whatever is shown at that moment. Three
    // frames give six steps: show 0, render, show 1, render, show 2, render.
    for (int f = 0; f < n; ++f)
        plan.steps << ImageStep { ImageStep::ShowState, f, 0 }
                   << ImageStep { ImageStep::Render, 0, 0 };
    plan.restore << ImageStep { ImageStep::ShowState, 0, 0 };
    return plan;
}

ControlKind gifKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindGif;
    kind.englishName = "GIF-display";
    kind.chineseName = "GIF显示器";
    kind.create = [] { return new QStaticPictureItem; };
    kind.afterProjectLoad = AfterLoad::Zero;
    kind.afterLibraryLoad = AfterLoad::Zero;
    kind.propertyDialog = runGifDialog;
    kind.keepsTopLeftOnEdit = true;
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* gif = dynamic_cast<QStaticPictureItem*>(item);
        // An item of another type gives an empty record instead of one with wrong contents.
        return gif ? gif->compileRecord(in) : QByteArray();
    };
    kind.imagePlan = framePictures;
    kind.helpTopic = ItemIds::KindGif;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_gif";
    kind.palette.buttonOrder = 40;
    kind.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/GIFdisplay.svg";
    kind.palette.buttonTip = { "GIF \nDisplay", "GIF显示" };
    kind.palette.caption = { "GIF \nDisplay", "GIF显示" };
    kind.palette.actionName = "action_GIFoutput";
    kind.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/GIFdisplay.svg";
    kind.palette.text = { "GIF \nDisplay", "GIF显示器" };
    kind.palette.toolTip = { "GIF \nDisplay", "GIF显示" };
    kind.palette.statusTip = { "GIF \nDisplay", "GIF显示器" };
    kind.palette.whatsThis = { "GIF \nDisplay", "GIF显示器" };
    kind.palette.menuOrder = 60;
    kind.palette.toolBarOrder = 30;
    return kind;
}

// Registers the kind while the program's static objects are being set up. The order between source
// files is not fixed there, so gifKind must not rely on static objects of other files.
const bool registered = ControlKinds::add(gifKind());

} // namespace
