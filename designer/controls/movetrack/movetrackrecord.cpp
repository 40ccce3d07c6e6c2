// The move track's 640-byte record in the control record file.
#include "controls/movetrack/movetrackitem.h"

#include "items/controlrecord.h"

using namespace ControlRecord;

namespace {

// A text that is a plain decimal number, else 0 (an address text never is).
qint32 decimal(const QString& text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}

} // namespace

QByteArray moveTrackItem::compileRecord(const ControlCompileInput& in) const
{
    QByteArray r(kSize, '\0');
    // Compiled in this order: each PLC address joins the panel's read list.
    const QByteArray write = in.address(attr.writeAddr, 8);
    const QByteArray max = in.address(attr.maxAddr, 8);
    const QByteArray min = in.address(attr.minAddr, 8);
    putBytes(r, 0, head(*this, m_security, ItemIds::KindMoveTrack, false, -1, in), kHeadSize);
    putI32(r, 256, attr.nMoveDistance);
    putI16(r, 260, attr.nDirection);
    putI16(r, 262, attr.nRangeType);
    putI32(r, 264, decimal(attr.sWriteAddr));
    putI32(r, 268, decimal(attr.sMinValue));
    putI32(r, 272, decimal(attr.sMaxValue));
    putBytes(r, 276, write, 36);
    putBytes(r, 312, max, 36);
    putBytes(r, 348, min, 36);
    return r;
}
