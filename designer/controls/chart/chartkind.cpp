// The chart's registration.
#include "controls/chart/chartitem.h"
#include "controls/chart/qchartdlg.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/imageplan.h"

namespace {

// The panel draws the value over the chart's pictures: an empty and a full
// bar; the dial without its pointer; the ring without a value arc (an arc
// form hides whole), grown by the ring's pen as the record's rectangle is.
ImagePlan chartPictures(QGraphicsItem* item, const ImagePlanInput&)
{
    ImagePlan plan;
    auto* chart = dynamic_cast<ChartItem*>(item);
    if (!chart)
        return plan;
    const ImageStep render { ImageStep::Render, 0, 0 };
    switch (chart->chartKind) {
    case ChartItem::Bar:
        plan.steps << ImageStep { ImageStep::ShowLook, 0, 0 } << render
                   << ImageStep { ImageStep::ShowLook, 1, 0 } << render;
        plan.restore << ImageStep { ImageStep::ShowLook, 0, 0 }
                     << ImageStep { ImageStep::ShowState, 0, 0 };
        break;
    case ChartItem::Meter:
        plan.steps << ImageStep { ImageStep::ShowLook, 0, 0 } << render;
        plan.restore << ImageStep { ImageStep::ShowLook, 1, 0 };
        break;
    case ChartItem::Donut:
        plan.margin = chart->donutMargin();
        plan.steps << ImageStep { ImageStep::ShowLook, 0, 0 }
                   << ImageStep { ImageStep::RenderGrown, 0, 0 };
        plan.restore << ImageStep { ImageStep::ShowLook, 1, 0 };
        break;
    default:
        plan.steps << render;
        break;
    }
    return plan;
}

ControlKind chartKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindChart;
    kind.englishName = "Chart";
    kind.chineseName = "图表";
    kind.create = [] { return new ChartItem; };
    kind.propertyDialog = runChartDialog;
    kind.keepsTopLeftOnEdit = true;
    // Dials and rings stay round; so does a bar of a round shape type.
    kind.keepsProportion = [](const QGraphicsItem* item, bool) {
        const auto* chart = dynamic_cast<const ChartItem*>(item);
        if (!chart)
            return false;
        return chart->chartKind == ChartItem::Meter || chart->chartKind == ChartItem::Donut
            || (chart->chartKind == ChartItem::Bar
                && (chart->commonAttr.nShapeType == 1 || chart->commonAttr.nShapeType == 2));
    };
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* chart = dynamic_cast<ChartItem*>(item);
        return chart ? chart->compileRecord(in) : QByteArray();
    };
    kind.imagePlan = chartPictures;
    kind.helpTopic = ItemIds::KindChart;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_metre";
    kind.palette.buttonOrder = 160;
    kind.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/meter.svg";
    kind.palette.buttonTip = { "Chart", "图表" };
    kind.palette.caption = { "Chart", "图表" };
    kind.palette.actionName = "graphicsitem";
    kind.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/meter.svg";
    kind.palette.text = { "Chart", "图表" };
    kind.palette.iconText = { "Chart", "图表" };
    kind.palette.toolTip = { "Chart", "图表" };
    kind.palette.statusTip = { "Chart", "图表" };
    kind.palette.whatsThis = { "Chart", "图表" };
    kind.palette.menuOrder = 110;
    kind.palette.toolBarOrder = 80;
    return kind;
}

const bool registered = ControlKinds::add(chartKind());

} // namespace
