// The message board's one registration: no dialog, no create command and no
// record, so the compile paints it into the screen's background.
#include "controls/messageboard/messageboarditem.h"
#include "items/controlkind.h"

namespace {

ControlKind messageBoardKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindMessageBoard;
    kind.englishName = "Message board";
    kind.chineseName = "留言板";
    kind.create = [] { return new qMessageBoradAttr; };
    // Its titles follow its column dividers, behind the number column when
    // the board shows one.
    kind.dividers.on = true;
    kind.dividers.textsFollow = true;
    kind.dividers.plain = DividerLayout::Columns;
    kind.dividers.withLeadingColumn = DividerLayout::LeadingColumn;
    kind.dividers.leadingColumn = [](const QGraphicsItem* item) {
        const auto* board = dynamic_cast<const qMessageBoradAttr*>(item);
        return board && board->bShowNumber;
    };
    return kind;
}

const bool registered = ControlKinds::add(messageBoardKind());

} // namespace
