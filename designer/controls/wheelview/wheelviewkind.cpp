// The wheel selector's one registration.
#include "base/uilanguage.h"
#include "controls/wheelview/wheelviewdlg.h"
#include "controls/wheelview/wheelviewitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/imageplan.h"

namespace {

constexpr int kMaxWheelPictures = 1000;

// The panel draws the rows' numbers over the wheel's picture itself, so the
// pictures hold the wheel without its row texts (setState hides them). A
// picture wheel gets one picture per entry and language, as the panel
// counts them; setStateAndLanguage shows the texts again afterwards.
ImagePlan wheelPictures(QGraphicsItem* item, const ImagePlanInput& in)
{
    ImagePlan plan;
    auto* wheel = dynamic_cast<WheelViewItem*>(item);
    if (!wheel)
        return plan;
    const WheelViewAttr& a = wheel->wheelViewAttr();
    if (a.nShowNumber == 1) {
        plan.steps << ImageStep { ImageStep::ShowLook, 0, 0 }
                   << ImageStep { ImageStep::Render, 0, 0 };
    } else {
        // One text for all languages is kept only by newer project files.
        const int languages = in.formatVersion > 116 && a.bSameLan != 0 ? 1 : in.languages;
        // The record keeps 16 bits of the count; a damaged one is not
        // rendered past the pictures a page may hold.
        const int entries = qBound(0, int(qint16(a.nTotalNumber)), kMaxWheelPictures);
        for (int l = 0; l < languages; ++l)
            for (int e = 0; e < entries; ++e)
                plan.steps << ImageStep { ImageStep::ShowLook, e, l }
                           << ImageStep { ImageStep::Render, 0, 0 };
    }
    plan.restore << ImageStep { ImageStep::ShowState, 0, 0 };
    plan.counted = 1;
    return plan;
}

ControlKind wheelViewKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindWheelView;
    kind.panelText = true;
    kind.englishName = "Wheel control";
    kind.chineseName = "滚轮控件";
    kind.create = [] { return new WheelViewItem; };
    kind.afterProjectLoad = AfterLoad::StateOneLoadedLang;
    kind.afterLibraryLoad = AfterLoad::Loaded;
    kind.propertyDialog = runWheelViewDialog;
    // After its dialog the editing view takes the keys again.
    kind.createCommand.activatesView = true;
    kind.keepsTopLeftOnEdit = true;
    kind.shapeBuilder = [](QGraphicsItem* item, const QRectF& rect) {
        if (auto* wheel = dynamic_cast<WheelViewItem*>(item))
            wheel->buildShape(rect);
    };
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* wheel = dynamic_cast<WheelViewItem*>(item);
        return wheel ? wheel->compileRecord(in) : QByteArray();
    };
    kind.imagePlan = wheelPictures;
    // The panel model change snaps the three text sizes; a keyboard's
    // fitting leaves them.
    kind.scaleFonts = [](QGraphicsItem* item, double scale, FontRescale why) {
        auto* wheel = dynamic_cast<WheelViewItem*>(item);
        if (!wheel || why != FontRescale::PanelModel || scale <= 0)
            return;
        WheelViewAttr a = wheel->wheelViewAttr();
        for (qint32* size : { &a.nFontSize, &a.nHighFontSize, &a.nLowFontSize })
            *size = WheelViewItem::fitFontSize(int(*size / scale));
        wheel->setWheelViewAttr(a);
    };
    kind.retranslatePictures = [](QGraphicsItem* item) {
        if (auto* wheel = dynamic_cast<WheelViewItem*>(item))
            wheel->updatePicturePath();
    };
    kind.helpTopic = ItemIds::KindWheelView;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_wheelview";
    kind.palette.buttonOrder = 220;
    kind.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/wheelView.svg";
    kind.palette.caption = { "Wheel", "滚轮" };
    kind.palette.actionName = "action_wheelView";
    kind.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/wheelView.svg";
    kind.palette.text = { "wheel", "滚轮" };
    kind.palette.toolTip = { "wheel", "滚轮" };
    kind.palette.menuOrder = 150;
    kind.palette.toolBarOrder = 230;
    return kind;
}

const bool registered = ControlKinds::add(wheelViewKind());

} // namespace
