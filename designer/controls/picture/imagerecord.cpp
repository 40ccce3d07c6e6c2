// The picture display's 640-byte record in the control record file.
#include "controls/picture/imageitem.h"

#include "items/controlrecord.h"

using namespace ControlRecord;

QByteArray ImageItem::compileRecord(const ControlCompileInput& in) const
{
    QByteArray r(kSize, '\0');
    // A picture display runs no macro.
    putBytes(r, 0, head(*this, m_security, ItemIds::KindImage, false, -1, in), kHeadSize);
    putI16(r, 256, multiPicture);
    putI16(r, 258, switchMode);
    // One picture, or one per state; the image plan renders that many.
    putI16(r, 262, multiPicture == 0 ? qint16(1) : stateCount);
    putI16(r, 266, interval);
    // Access 8: the monitored PLC address goes into the panel's read list.
    putBytes(r, 268, in.address(monitorAddress, 8), 36);
    return r;
}
