// The drop-down list's one registration.
#include "base/uilanguage.h"
#include "controls/dropdown/dropdowndlg.h"
#include "controls/dropdown/dropdownitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"

namespace {

ControlKind dropDownKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindDropDownList;
    kind.englishName = "Drop down list";
    kind.chineseName = "下拉框";
    kind.create = [] { return new DropDownListItem; };
    kind.afterProjectLoad = AfterLoad::Zero;
    kind.propertyDialog = runDropDownDialog;
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* list = dynamic_cast<DropDownListItem*>(item);
        return list ? list->compileRecord(in) : QByteArray();
    };
    // The list's text size follows a panel model change; a keyboard's
    // fitting leaves it.
    kind.scaleFonts = [](QGraphicsItem* item, double scale, FontRescale why) {
        auto* list = dynamic_cast<DropDownListItem*>(item);
        if (!list || why != FontRescale::PanelModel || scale <= 0)
            return;
        qint16& size = list->attr.style().nFontSize;
        size = qint16(int(size / scale));
    };
    kind.macroUseLabel
        = [](const QItemGroup*) { return UiLanguage::pick("Dropdown List", "下拉框"); };
    kind.helpTopic = ItemIds::KindDropDownList;
    return kind;
}

const bool registered = ControlKinds::add(dropDownKind());

} // namespace
