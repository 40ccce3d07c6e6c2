/*
 * Fills in a control registration whose callbacks reach the item through TrendPlotItem, so one set
 * serves both kinds and the virtual compileRecord() supplies the difference.
 */
#include "controls/trendrecords/trendplotkind.h"

#include "controls/trendrecords/trendplotitem.h"
#include "items/controlrecord.h"
#include "items/imageplan.h"

namespace TrendPlotKind {

namespace {

ImagePlan framePicture(QGraphicsItem* item, const ImagePlanInput&)
{
    ImagePlan plan;
    if (!dynamic_cast<TrendPlotItem*>(item))
        return plan;
    // Look 0 hides the sample curves, so it has to come before the render; the restore step brings
    // them back with look 1.
    plan.steps << ImageStep { ImageStep::ShowLook, 0, 0 } << ImageStep { ImageStep::Render, 0, 0 };
    plan.restore << ImageStep { ImageStep::ShowLook, 1, 0 };
    return plan;
}

} // namespace

ControlKind base(int code, const char* english, const char* chinese)
{
    ControlKind kind;
    kind.code = code;
    kind.englishName = english;
    kind.chineseName = chinese;
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* plot = dynamic_cast<TrendPlotItem*>(item);
        // An item of another class yields an empty record.
        return plot ? plot->compileRecord(in) : QByteArray();
    };
    kind.imagePlan = framePicture;
    kind.scaleFonts = [](QGraphicsItem* item, double scale, FontRescale why) {
        // Only a panel model change scales its fonts; keyboards leave them.
        if (why != FontRescale::PanelModel)
            return;
        if (auto* plot = dynamic_cast<TrendPlotItem*>(item))
            plot->scaleFonts(scale);
    };
    kind.helpTopic = code;
    return kind;
}

} // namespace TrendPlotKind
