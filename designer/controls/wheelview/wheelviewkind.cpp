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
    return kind;
}

const bool registered = ControlKinds::add(wheelViewKind());

} // namespace
