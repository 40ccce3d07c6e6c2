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
    // Its dividers move alone; it has no texts to follow them.
    kind.dividers.on = true;
    kind.helpTopic = ItemIds::KindTable;
    return kind;
}

const bool registered = ControlKinds::add(tableKind());

} // namespace
