// The flow block's record in the project file, the clipboard and keyboard files.
#include "controls/flowblock/flowblockitem.h"

#include "items/streamguard.h"

void FlowBlockItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    const FlowBlockAttr& a = attr;
    s << a.reservedF << a.nSpeed << a.nDirection << a.reservedH << a.nDisplayType << a.nPattern
      << a.reservedG << a.reservedA << a.sPipeBackColor << a.sPipeFrontColor << a.sFlowBackColor
      << a.sFlowFrontColor << a.nBlockCount << a.sFrameColor << a.reservedE << a.reservedD
      << a.reservedB << a.reservedC << a.reservedI << a.sTriggerAddr << a.sDirection
      << a.triggerAddr << a.bNoFrame << a.reservedJ << a.reservedK;
}

void FlowBlockItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    FlowBlockAttr a;
    s >> a.reservedF >> a.nSpeed >> a.nDirection >> a.reservedH >> a.nDisplayType >> a.nPattern
        >> a.reservedG >> a.reservedA >> a.sPipeBackColor >> a.sPipeFrontColor >> a.sFlowBackColor
        >> a.sFlowFrontColor >> a.nBlockCount >> a.sFrameColor >> a.reservedE >> a.reservedD
        >> a.reservedB >> a.reservedC >> a.reservedI >> a.sTriggerAddr >> a.sDirection
        >> a.triggerAddr >> a.bNoFrame >> a.reservedJ >> a.reservedK;
    if (!StreamGuard::ok(s))
        return;
    // A count no dialog gives would have the panel's pictures rebuilt into
    // tens of thousands of segments.
    if (a.nBlockCount < 0 || a.nBlockCount > kMaxBlocks) {
        StreamGuard::fail(s);
        return;
    }
    attr = a;
}
