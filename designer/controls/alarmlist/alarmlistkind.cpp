// The registrations of the alarm display and the history alarm display.
#include "controls/alarmlist/alarmlistdlg.h"
#include "controls/alarmlist/alarmlistitem.h"
#include "editor/createpreconditions.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/fontsizes.h"
#include "items/imageplan.h"

namespace {

// One picture per project language, with the frame's 2-pixel margin that
// the record's rectangle has.
ImagePlan listPictures(QGraphicsItem* item, const ImagePlanInput& in)
{
    ImagePlan plan;
    auto* list = dynamic_cast<AlarmListItem*>(item);
    // An item that is no alarm list gets an empty plan, without margin or steps.
    if (!list)
        return plan;
    plan.margin = 2;
    // Showing must come before rendering, since a picture takes what is on display. Two languages
    // give four steps: show 0, render, show 1, render.
    for (int l = 0; l < in.languages; ++l)
        plan.steps << ImageStep { ImageStep::ShowState, 0, l }
                   << ImageStep { ImageStep::RenderGrown, 0, 0 };
    // The plan is put together before any step runs, so this is still the language the list had
    // beforehand, and the list ends up as it was.
    plan.restore << ImageStep { ImageStep::ShowState, 0, list->currentLanguage() };
    return plan;
}

// Both lists share these rules except for two fields: only the history list sets
// singleRowMovesDates and uses the LeadingColumn layout where there is a leading column.
DividerRules listDividers(bool history)
{
    DividerRules r;
    r.on = true;
    r.textsFollow = true;
    r.dates = true;
    r.singleRowMovesDates = history;
    r.plain = DividerLayout::Columns;
    r.withLeadingColumn = history ? DividerLayout::LeadingColumn : DividerLayout::Columns;
    return r;
}

// Fills in everything the two kinds have in common; the callers add just the palette part. `code`
// decides which class is created and which divider rules apply.
ControlKind listKind(int code, const char* en, const char* zh, const char* titleEn,
    const char* titleZh, bool (*dialog)(QGraphicsItem*, QGraphicsItem**))
{
    ControlKind kind;
    kind.code = code;
    kind.panelText = true;
    kind.englishName = en;
    kind.chineseName = zh;
    // Any code other than KindAlarm creates the history list.
    if (code == ItemIds::KindAlarm)
        kind.create = [] { return new AlarmItem; };
    else
        kind.create = [] { return new HisAlarmItem; };
    // The lambda keeps the two pointers, not copies of the texts, so they must stay valid as long
    // as the kind does. The callers pass string literals, which last for the whole run.
    kind.createCommand.precondition
        = [titleEn, titleZh] { return CreatePreconditions::alarms(titleEn, titleZh); };
    kind.propertyDialog = dialog;
    kind.keepsTopLeftOnEdit = true;
    kind.dividers = listDividers(code == ItemIds::KindHisAlarm);
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        // An item of another class yields an empty record instead of a crash.
        auto* list = dynamic_cast<AlarmListItem*>(item);
        return list ? list->compileRecord(in) : QByteArray();
    };
    kind.imagePlan = listPictures;
    kind.projectNeed = ProjectNeed::Alarms;
    // A panel model change snaps the settings and the headings onto the
    // display sizes; a keyboard's fitting leaves them.
    kind.scaleFonts = [](QGraphicsItem* item, double scale, FontRescale why) {
        // Returns before either step below, so settings and drawn texts are left alone together.
        if (why != FontRescale::PanelModel)
            return;
        // Both steps are needed. The first changes the sizes in the settings, the second those of
        // the text children. With only the second, the next setLanguage() would bring the old size
        // back from the settings.
        if (auto* list = dynamic_cast<AlarmListItem*>(item))
            list->scaleFonts(scale);
        FontSizes::scaleTextChildren(
            dynamic_cast<QItemGroup*>(item), scale, &FontSizes::snapDisplay);
    };
    kind.helpTopic = code;
    return kind;
}

// The title texts go to the creation precondition, while the names before them become the kind's
// own names.
ControlKind alarmDisplayKind()
{
    ControlKind kind = listKind(ItemIds::KindAlarm, "Alarm display", "报警显示器", "Alarm Display",
        "报警显示器", runAlarmDisplayDialog);
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_alarmDisplay";
    // Button, menu and tool bar are ordered independently: this kind has the higher number of the
    // two for button and tool bar, but the lower one in the menu.
    kind.palette.buttonOrder = 80;
    kind.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/alarmcontrol.svg";
    kind.palette.buttonTip = { "Alarm \nDisplay", "报警显示" };
    kind.palette.caption = { "Alarm \nDisplay", "报警显示" };
    kind.palette.actionName = "action_arlamcontrol";
    kind.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/alarmcontrol.svg";
    kind.palette.text = { "Alarm Control", "报警控件" };
    kind.palette.iconText = { "Alarm Control", "报警控件" };
    kind.palette.toolTip = { "Alarm \nDisplay", "报警显示" };
    kind.palette.statusTip = { "Alarm Control", "报警控件" };
    kind.palette.menu = PaletteEntry::Menu::Alarms;
    kind.palette.menuOrder = 0;
    kind.palette.toolBarOrder = 130;
    return kind;
}

ControlKind historyAlarmKind()
{
    ControlKind kind = listKind(ItemIds::KindHisAlarm, "History alarm display", "历史报警显示器",
        "History Alarm Display", "历史报警显示器", runHisAlarmDisplayDialog);
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_hisalarmDisplay";
    kind.palette.buttonOrder = 70;
    kind.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/hisalarmdialog.svg";
    kind.palette.buttonTip = { "Historical \nAlarm", "历史报警显示" };
    // The Chinese caption is broken over two lines, unlike the tip above.
    kind.palette.caption = { "Historical \nAlarm", "历史\n报警显示" };
    kind.palette.actionName = "action_histotyarlarm";
    kind.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/hisalarmdialog.svg";
    kind.palette.text = { "Historical \nAlarm", "历史报警显示器" };
    kind.palette.iconText = { "Historical \nAlarm", "历史报警显示器" };
    kind.palette.toolTip = { "Historical \nAlarm", "历史报警显示器" };
    kind.palette.statusTip = { "Historical \nAlarm", "历史报警显示器" };
    // Set for this kind only; the alarm display leaves the field at its default.
    kind.palette.whatsThis = { "Historical \nAlarm", "历史报警显示器" };
    kind.palette.menu = PaletteEntry::Menu::Alarms;
    kind.palette.menuOrder = 20;
    kind.palette.toolBarOrder = 110;
    return kind;
}

// Registration happens as a side effect of initialising these constants, before main() for a
// program linked as a whole. The functions called here should not depend on objects initialised in
// other source files, whose order is not fixed. Within this file the alarm display is registered
// first.
const bool registeredList = ControlKinds::add(alarmDisplayKind());
const bool registeredHistory = ControlKinds::add(historyAlarmKind());

} // namespace
