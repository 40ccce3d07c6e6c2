// The drop-down list's one registration.
#include "base/uilanguage.h"
#include "controls/dropdown/dropdowndlg.h"
#include "controls/dropdown/dropdownitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"

namespace {

// The callbacks receive a plain QGraphicsItem, so those that work on the list cast it first and do
// nothing, or return something empty, for an item of another type.
ControlKind dropDownKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindDropDownList;
    kind.panelText = true;
    kind.englishName = "Drop down list";
    kind.chineseName = "下拉框";
    kind.create = [] { return new DropDownListItem; };
    kind.afterProjectLoad = AfterLoad::Zero;
    kind.propertyDialog = runDropDownDialog;
    kind.keepsTopLeftOnEdit = true;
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
        // A reference into the item's first style, so the assignment below changes the list
        // itself.
        qint16& size = list->attr.style().nFontSize;
        // Divides and cuts off the fraction: 16 at scale 1.5 becomes 10. Changes that cancel out
        // need not restore the size: 15 at scale 2 gives 7, and 7 at scale 0.5 gives 14.
        size = qint16(int(size / scale));
    };
    // Hands out a pointer to the stored name, not a copy, so the name can be changed in place. It
    // is given even while the macro is switched off.
    kind.macroReferences = [](QGraphicsItem* item) {
        auto* list = dynamic_cast<DropDownListItem*>(item);
        return list ? QList<QString*> { &list->attr.sMacroName } : QList<QString*>();
    };
    // The language is picked at each call, not when the kind is registered.
    kind.macroUseLabel
        = [](const QItemGroup*) { return UiLanguage::pick("Drop-down List", "下拉框"); };
    kind.helpTopic = ItemIds::KindDropDownList;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_droplist";
    kind.palette.buttonOrder = 170;
    kind.palette.buttonIcon = ":/thing/images/thing/combo.svg";
    kind.palette.buttonTip = { "Combo Box", "下拉框" };
    kind.palette.caption = { "Combo Box", "下拉框" };
    kind.palette.actionName = "action_droplist";
    kind.palette.actionIcon = ":/thing/images/thing/combo.svg";
    kind.palette.text = { "Combo Box", "下拉框" };
    kind.palette.toolTip = { "Combo Box", "下拉框" };
    kind.palette.menuOrder = 160;
    kind.palette.toolBarOrder = 150;
    return kind;
}

// Initialising this constant is what registers the kind, during static initialisation; nothing has
// to call it.
const bool registered = ControlKinds::add(dropDownKind());

} // namespace
