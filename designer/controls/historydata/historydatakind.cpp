// The history data display's one registration.
#include "controls/historydata/historydatadlg.h"
#include "controls/historydata/historydataitem.h"
#include "editor/createpreconditions.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/imageplan.h"

namespace {

// One picture per project language, grown by 2 on every side as the
// record's rectangle is.
ImagePlan historyDataPictures(QGraphicsItem* item, const ImagePlanInput& in)
{
    ImagePlan plan;
    auto* display = dynamic_cast<QHistoryDataShowAttr*>(item);
    if (!display)
        return plan;
    display->fitLanguageCount(qMax(1, in.languages));
    plan.margin = 2;
    for (int language = 0; language < qMax(1, in.languages); ++language)
        plan.steps << ImageStep { ImageStep::ShowState, 0, language }
                   << ImageStep { ImageStep::RenderGrown, 0, 0 };
    plan.restore << ImageStep { ImageStep::ShowState, 0, in.currentLanguage };
    return plan;
}

ControlKind historyDataKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindHistoryData;
    kind.englishName = "History data display";
    kind.chineseName = "历史数据显示器";
    kind.create = [] { return new QHistoryDataShowAttr; };
    kind.createCommand.precondition = [] { return CreatePreconditions::dataLogs(false); };
    kind.editPrecondition = [] { return CreatePreconditions::dataLogs(false); };
    kind.propertyDialog = runHistoryDataDialog;
    kind.keepsTopLeftOnEdit = true;
    kind.dividers.on = true;
    kind.dividers.textsFollow = true;
    kind.dividers.dates = true;
    kind.dividers.singleRowMovesDates = true;
    kind.dividers.plain = DividerLayout::Columns;
    kind.dividers.withLeadingColumn = DividerLayout::Fixed;
    kind.scaleFonts = [](QGraphicsItem* item, double scale, FontRescale why) {
        auto* display = dynamic_cast<QHistoryDataShowAttr*>(item);
        if (display && why == FontRescale::PanelModel)
            display->scaleFonts(scale);
    };
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* display = dynamic_cast<QHistoryDataShowAttr*>(item);
        return display ? display->compileRecord(in) : QByteArray();
    };
    kind.imagePlan = historyDataPictures;
    kind.projectNeed = ProjectNeed::DataLogs;
    kind.helpTopic = ItemIds::KindHistoryData;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_hisdataDisplay";
    kind.palette.buttonOrder = 140;
    kind.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/hisrecdisplay.svg";
    kind.palette.buttonTip = { "Data Display", "历史数据显示器" };
    kind.palette.caption = { "Historical \nData Display", "历史数据\n显示器" };
    kind.palette.actionName = "action_historyrecord";
    kind.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/hisrecdisplay.svg";
    kind.palette.text = { "Data Display", "历史数据显示器" };
    kind.palette.toolTip = { "Data Display", "历史数据显示器" };
    kind.palette.statusTip = { "Historical data", "历史数据" };
    kind.palette.whatsThis = { "Historical data", "历史数据" };
    kind.palette.menuOrder = 90;
    kind.palette.toolBarOrder = 60;
    return kind;
}

const bool registered = ControlKinds::add(historyDataKind());

} // namespace
