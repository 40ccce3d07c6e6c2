// The move track's one registration.
#include "base/uilanguage.h"
#include "controls/movetrack/movetrackdlg.h"
#include "controls/movetrack/movetrackitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/imageplan.h"

namespace {

// The picture as the editor shows it; a picture the project or the gallery
// lacks fails the compile.
ImagePlan trackPicture(QGraphicsItem* item, const ImagePlanInput&)
{
    ImagePlan plan;
    auto* track = dynamic_cast<moveTrackItem*>(item);
    if (track && !track->pictureFound())
        plan.failure
            = UiLanguage::pick("Movement trajectory  picture does not exist", "移动轨迹图片不存在");
    else
        plan.steps << ImageStep { ImageStep::Render, 0, 0 };
    return plan;
}

ControlKind moveTrackKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindMoveTrack;
    kind.englishName = "Move track";
    kind.chineseName = "移动轨迹";
    kind.create = [] { return new moveTrackItem; };
    kind.afterProjectLoad = AfterLoad::Zero;
    kind.propertyDialog = runMoveTrackDialog;
    kind.keepsTopLeftOnEdit = true;
    // A cancelled dialog leaves the placing mode as it was.
    kind.createCommand.keepsModeOnCancel = true;
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* track = dynamic_cast<moveTrackItem*>(item);
        return track ? track->compileRecord(in) : QByteArray();
    };
    kind.imagePlan = trackPicture;
    kind.retranslatePictures = [](QGraphicsItem* item) {
        if (auto* track = dynamic_cast<moveTrackItem*>(item))
            track->updatePicturePath();
    };
    kind.helpTopic = ItemIds::KindMoveTrack;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_moveTrack";
    kind.palette.buttonOrder = 210;
    kind.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/moveTrack.svg";
    kind.palette.caption = { "Move Track", "移动轨迹" };
    kind.palette.actionName = "action_moveTrack";
    kind.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/moveTrack.svg";
    kind.palette.text = { "Move Track", "移动轨迹" };
    kind.palette.toolTip = { "Move Track", "移动轨迹" };
    kind.palette.menuOrder = 120;
    kind.palette.toolBarOrder = 170;
    return kind;
}

const bool registered = ControlKinds::add(moveTrackKind());

} // namespace
