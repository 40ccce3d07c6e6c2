// The GIF display's 640-byte record in the control record file.
#include "controls/gif/gifitem.h"

#include "items/controlrecord.h"

using namespace ControlRecord;

QByteArray QStaticPictureItem::compileRecord(const ControlCompileInput& in) const
{
    QByteArray r(kSize, '\0');
    // A GIF display runs no macro.
    putBytes(r, 0, head(*this, m_security, ItemIds::KindGif, false, -1, in), kHeadSize);
    // The count the image plan rendered the frames for.
    putI32(r, 256, frameCount);
    putI16(r, 264, bitControlled);
    putI16(r, 266, validState);
    putBytes(r, 268, in.address(controlBit, 8), 36);
    return r;
}
