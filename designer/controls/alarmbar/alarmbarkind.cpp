// The dynamic alarm bar's one registration.
#include "controls/alarmbar/alarmbar.h"
#include "controls/alarmbar/alarmbardlg.h"
#include "editor/createpreconditions.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/fontsizes.h"
#include "items/imageplan.h"
#include "items/itemhandle.h"

namespace {

// The panel scrolls the alarm texts over the bar's picture: the picture
// holds the bar without the editor's sample text.
ImagePlan barPicture(QGraphicsItem* item, const ImagePlanInput&)
{
    ImagePlan plan;
    if (!dynamic_cast<AlarmBar*>(item))
        return plan;
    plan.steps << ImageStep { ImageStep::ShowLook, 0, 0 } << ImageStep { ImageStep::Render, 0, 0 };
    plan.restore << ImageStep { ImageStep::ShowState, 0, 0 };
    return plan;
}

ControlKind alarmBarKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindAlarmBar;
    kind.panelText = true;
    kind.englishName = "Dynamic Alarm";
    kind.chineseName = "动态报警条";
    kind.create = [] { return new AlarmBar; };
    kind.createCommand.precondition
        = [] { return CreatePreconditions::alarms("Dynamic Alarm List", "动态报警条"); };
    kind.propertyDialog = runAlarmBarDialog;
    // The dialog's bar is 100 x 100 at the preview's origin: an edited bar
    // takes the old one's place and size.
    kind.keepsTopLeftOnEdit = true;
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* bar = dynamic_cast<AlarmBar*>(item);
        return bar ? bar->compileRecord(in) : QByteArray();
    };
    kind.imagePlan = barPicture;
    kind.projectNeed = ProjectNeed::Alarms;
    // A panel model change snaps the bar's text size; a keyboard's fitting leaves it.
    kind.scaleFonts = [](QGraphicsItem* item, double scale, FontRescale why) {
        auto* bar = dynamic_cast<AlarmBar*>(item);
        if (why != FontRescale::PanelModel || !bar || scale <= 0)
            return;
        bar->nFontSize = AlarmBar::fitFontSize(int(bar->nFontSize / scale));
        ItemHandle(bar).setChildAttribute(QStringLiteral("mText.FontSize"), int(bar->nFontSize));
    };
    kind.helpTopic = ItemIds::KindAlarmBar;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_alarmbar";
    kind.palette.buttonOrder = 60;
    kind.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/dynamicalarmbar.svg";
    kind.palette.buttonTip = { "Alarm \nList", "动态报警条" };
    kind.palette.caption = { "Dynamic \nAlarm Bar", "动态\n报警条" };
    kind.palette.actionName = "action_dynamicarlarm";
    kind.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/dynamicalarmbar.svg";
    kind.palette.text = { "Alarm \nList", "动态报警条" };
    kind.palette.iconText = { "Alarm \nList", "动态报警条" };
    kind.palette.toolTip = { "Alarm \nList", "动态报警条" };
    kind.palette.statusTip = { "Alarm \nList", "动态报警条" };
    kind.palette.whatsThis = { "Dynamic alarm", "动态报警" };
    kind.palette.menu = PaletteEntry::Menu::Alarms;
    kind.palette.menuOrder = 10;
    kind.palette.toolBarOrder = 120;
    return kind;
}

const bool registered = ControlKinds::add(alarmBarKind());

} // namespace
