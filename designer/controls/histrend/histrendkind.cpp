// The history trend's registration.
#include "controls/histrend/qhistrendattr.h"
#include "controls/histrend/qhistrenddlg.h"
#include "editor/createpreconditions.h"
#include "editor/editorhost.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/imageplan.h"
#include "project/systemparameters.h"

namespace {

// The frame without the preview curves and clock texts, which the panel draws.
ImagePlan framePicture(QGraphicsItem* item, const ImagePlanInput&)
{
    ImagePlan plan;
    if (!dynamic_cast<QHistrendAttr*>(item))
        return plan;
    plan.steps << ImageStep { ImageStep::ShowLook, 0, 0 } << ImageStep { ImageStep::Render, 0, 0 };
    plan.restore << ImageStep { ImageStep::ShowLook, 1, 0 };
    return plan;
}

const DataLogRecord* firstDataLog()
{
    const EditorHost* host = editorHost();
    const SystemParameters* system = host ? host->systemParameters() : nullptr;
    return system && !system->dataLogs.isEmpty() ? &system->dataLogs.first() : nullptr;
}

ControlKind hisTrendKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindHisTrend;
    kind.panelText = true;
    kind.englishName = "Historical trend chart";
    kind.chineseName = "历史趋势图";
    kind.create = [] { return new QHistrendAttr; };
    kind.createCommand.precondition = [] { return CreatePreconditions::dataLogs(true); };
    kind.editPrecondition = [] { return CreatePreconditions::dataLogs(false); };
    kind.propertyDialog = runHisTrendDialog;
    kind.keepsTopLeftOnEdit = true;
    // Drawn small, the scales' texts stand out of the frame.
    kind.ownFrame = [](const QGraphicsItem* item) {
        for (const QGraphicsItem* c : item->childItems()) {
            if (c->data(ItemIds::NameKey).toString() == QLatin1String("mBackRect"))
                return c->sceneBoundingRect();
        }
        return QRectF();
    };
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* trend = dynamic_cast<QHistrendAttr*>(item);
        return trend ? trend->compileRecord(in, firstDataLog()) : QByteArray();
    };
    kind.imagePlan = framePicture;
    kind.projectNeed = ProjectNeed::DataLogs;
    // The log it names and the item each curve draws, the hidden curves'
    // too: a curve shown again later draws what it drew before.
    kind.dataLogReferences = [](QGraphicsItem* item) {
        QList<DataLogReference> references;
        auto* trend = dynamic_cast<QHistrendAttr*>(item);
        if (!trend)
            return references;
        references.append({ &trend->dataLogName, DataLogReference::Target::Log });
        for (HisTrendCurve& curve : trend->curves)
            references.append({ &curve.dataName, DataLogReference::Target::Item });
        return references;
    };
    kind.scaleFonts = [](QGraphicsItem* item, double scale, FontRescale why) {
        // Only a panel model change scales its fonts; keyboards leave them.
        if (why != FontRescale::PanelModel)
            return;
        if (auto* trend = dynamic_cast<QHistrendAttr*>(item))
            trend->scaleFonts(scale);
    };
    kind.helpTopic = ItemIds::KindHisTrend;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_HisTrend";
    kind.palette.buttonOrder = 130;
    kind.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/histrend.svg";
    kind.palette.buttonTip = { "Historic Trend", "历史趋势图" };
    kind.palette.caption = { "Historical \nTrend", "历史\n趋势图" };
    kind.palette.actionName = "action_DatagroupDisplay";
    kind.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/histrend.svg";
    kind.palette.text = { "Historic Trend", "历史趋势图" };
    kind.palette.iconText = { "Historic Trend", "历史趋势图" };
    kind.palette.toolTip = { "Historic Trend", "历史趋势图" };
    kind.palette.statusTip = { "Historic Trend", "历史趋势图" };
    kind.palette.whatsThis = { "Historic Trend", "历史趋势图" };
    kind.palette.menu = PaletteEntry::Menu::Curves;
    kind.palette.menuOrder = 10;
    kind.palette.toolBarOrder = 100;
    return kind;
}

const bool registered = ControlKinds::add(hisTrendKind());

} // namespace
