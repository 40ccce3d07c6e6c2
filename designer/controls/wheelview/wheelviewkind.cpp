// The wheel selector's one registration.
#include "base/uilanguage.h"
#include "controls/wheelview/wheelviewdlg.h"
#include "controls/wheelview/wheelviewitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"

namespace {

ControlKind wheelViewKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindWheelView;
    kind.englishName = "Wheel control";
    kind.chineseName = "滚轮控件";
    kind.create = [] { return new WheelViewItem; };
    kind.afterProjectLoad = AfterLoad::StateOneLoadedLang;
    kind.afterLibraryLoad = AfterLoad::Loaded;
    kind.propertyDialog = runWheelViewDialog;
    kind.keepsTopLeftOnEdit = true;
    kind.shapeBuilder = [](QGraphicsItem* item, const QRectF& rect) {
        if (auto* wheel = dynamic_cast<WheelViewItem*>(item))
            wheel->buildShape(rect);
    };
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* wheel = dynamic_cast<WheelViewItem*>(item);
        return wheel ? wheel->compileRecord(in) : QByteArray();
    };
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
    kind.palette.caption = { "wheel", "滚轮" };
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
