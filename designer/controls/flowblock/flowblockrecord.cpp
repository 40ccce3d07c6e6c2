// The flow block's 640-byte record in the control record file.
#include "controls/flowblock/flowblockitem.h"

#include "items/controlrecord.h"

using namespace ControlRecord;

QByteArray FlowBlockItem::compileRecord(const ControlCompileInput& in) const
{
    QByteArray r(kSize, '\0');
    putBytes(r, 0, head(*this, m_security, ItemIds::KindFlowBlock, false, -1, in), kHeadSize);
    putI16(r, 256, qint16(attr.nDisplayType));
    putI16(r, 258, qint16(attr.nDirection));
    putI16(r, 260, qint16(attr.nSpeed));
    // 262..265: the panel's step counter and phase, from 0.
    putBytes(r, 268, in.address(attr.triggerAddr, 8), 36);
    return r;
}
