// The table's one registration: no record, so the compile paints it into
// the screen's background.
#include "base/uilanguage.h"
#include "controls/table/tabledlg.h"
#include "controls/table/tableitem.h"
#include "items/controlkind.h"

namespace {

ControlKind tableKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindTable;
    kind.englishName = "Table";
    kind.chineseName = "表格";
    kind.create = [] { return new QTableItem; };
    kind.propertyDialog = runTableDialog;
    kind.keepsTopLeftOnEdit = true;
    // Its dividers move alone; it has no texts to follow them.
    kind.dividers.on = true;
    kind.helpTopic = ItemIds::KindTable;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_table";
    kind.palette.page = PaletteEntry::Page::Shapes;
    kind.palette.buttonOrder = 0;
    kind.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/table.svg";
    kind.palette.buttonTip = { "Table", "表格" };
    kind.palette.caption = { "Table", "表格" };
    kind.palette.actionName = "action_table";
    kind.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/table.svg";
    kind.palette.text = { "Table", "表格" };
    kind.palette.iconText = { "Table", "表格" };
    kind.palette.toolTip = { "Table", "表格" };
    kind.palette.statusTip = { "Table", "表格" };
    kind.palette.menuOrder = 20;
    kind.palette.toolBarOrder = 200;
    return kind;
}

const bool registered = ControlKinds::add(tableKind());

} // namespace
