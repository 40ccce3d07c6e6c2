// The flow block's record in the project file, the clipboard and keyboard files.
#include "controls/flowblock/flowblockitem.h"

#include "items/streamguard.h"

void FlowBlockItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    const FlowBlockAttr& a = attr;
    s << a.reservedF << a.speed << a.direction << a.reservedH << a.displayType << a.pattern
      << a.reservedG << a.reservedA << a.pipeBackColor << a.pipeFrontColor << a.flowBackColor
      << a.flowFrontColor << a.blockCount << a.frameColor << a.reservedE << a.reservedD
      << a.reservedB << a.reservedC << a.reservedI << a.triggerText << a.directionText
      << a.triggerAddr << a.noFrame << a.reservedJ << a.reservedK;
}

void FlowBlockItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    FlowBlockAttr a;
    s >> a.reservedF >> a.speed >> a.direction >> a.reservedH >> a.displayType >> a.pattern
        >> a.reservedG >> a.reservedA >> a.pipeBackColor >> a.pipeFrontColor >> a.flowBackColor
        >> a.flowFrontColor >> a.blockCount >> a.frameColor >> a.reservedE >> a.reservedD
        >> a.reservedB >> a.reservedC >> a.reservedI >> a.triggerText >> a.directionText
        >> a.triggerAddr >> a.noFrame >> a.reservedJ >> a.reservedK;
    if (!StreamGuard::ok(s))
        return;
    // A count no dialog gives would have the panel's pictures rebuilt into
    // tens of thousands of segments.
    if (a.blockCount < 0 || a.blockCount > kMaxBlocks) {
        StreamGuard::fail(s);
        return;
    }
    attr = a;
}
