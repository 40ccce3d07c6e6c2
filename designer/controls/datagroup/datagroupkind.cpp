// The data group's one registration.
#include "base/uilanguage.h"
#include "controls/datagroup/datagroupdlg.h"
#include "controls/datagroup/datagroupitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/imageplan.h"

namespace {

// The chart without its sample curves: the panel draws the values itself.
ImagePlan framePicture(QGraphicsItem* item, const ImagePlanInput&)
{
    ImagePlan plan;
    // An item of another type gets an empty plan, with nothing to render and nothing to restore.
    if (!dynamic_cast<QTrendDataGroupAttr*>(item))
        return plan;
    // The order matters: look 0 is set before rendering, as that is the state in which setState
    // hides the sample curves. The restore step brings back look 1, or the editor would go on
    // showing the chart without them.
    plan.steps << ImageStep { ImageStep::ShowLook, 0, 0 } << ImageStep { ImageStep::Render, 0, 0 };
    plan.restore << ImageStep { ImageStep::ShowLook, 1, 0 };
    return plan;
}

ControlKind dataGroupKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindDataGroup;
    kind.englishName = "Data Group";
    kind.chineseName = "数据群组";
    kind.create = [] { return new QTrendDataGroupAttr; };
    kind.propertyDialog = runDataGroupDialog;
    kind.keepsTopLeftOnEdit = true;
    // The callback gets a plain graphics item, so the type is checked first; a mismatch yields an
    // empty byte array in place of a record.
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* group = dynamic_cast<QTrendDataGroupAttr*>(item);
        return group ? group->compileRecord(in) : QByteArray();
    };
    kind.imagePlan = framePicture;
    kind.scaleFonts = [](QGraphicsItem* item, double scale, FontRescale why) {
        // A keyboard's import and its fitting to a panel leave its fonts.
        if (why == FontRescale::KeyboardImport || why == FontRescale::Keyboard)
            return;
        if (auto* group = dynamic_cast<QTrendDataGroupAttr*>(item))
            group->scaleFonts(scale);
    };
    kind.helpTopic = ItemIds::KindDataGroup;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_dataGroup";
    kind.palette.buttonOrder = 120;
    kind.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/数据群组曲线24.svg";
    kind.palette.caption = { "Data Group", "数据群组" };
    kind.palette.actionName = "action_dataGroup";
    kind.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/数据群组曲线24.svg";
    kind.palette.text = { "Data Group", "数据群组" };
    kind.palette.menu = PaletteEntry::Menu::Curves;
    kind.palette.menuOrder = 30;
    kind.palette.toolBarOrder = 160;
    return kind;
}

// Initialising this constant is what registers the kind: it runs during static initialisation, so
// dataGroupKind must not rely on the application object or on other files' globals being ready.
const bool registered = ControlKinds::add(dataGroupKind());

} // namespace
