// The wheel selector's 640-byte record in the control record file.
#include "controls/wheelview/wheelviewitem.h"

#include "items/controlrecord.h"
#include "items/itemhandle.h"
#include "items/itemids.h"

#include <cmath>

using namespace ControlRecord;

namespace {

double number(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace

// The buffer starts as zeros, so fields skipped below, such as the number range of a picture
// wheel, stay 0.
QByteArray WheelViewItem::compileRecord(const ControlCompileInput& in) const
{
    const WheelViewAttr& a = m_wheelview;
    QByteArray r(kSize, '\0');
    // A wheel runs no macro.
    putBytes(r, 0, head(*this, m_security, ItemIds::KindWheelView, false, -1, in), kHeadSize);
    char* d = r.data();
    d[256] = char(a.nShowNumber);
    d[257] = char(a.bRoll);
    d[258] = char(a.nSensitivity);
    d[259] = char(a.bReserve1);
    d[260] = char(a.bReserve2);
    putI16(r, 262, qint16(a.nCurrentNumber));
    putI16(r, 264, qint16(a.nTotalNumber));
    putI16(r, 266, qint16(a.nFontSize));
    const bool numbers = a.nShowNumber != 0;
    if (numbers) {
        const auto children = childItems();
        for (QGraphicsItem* child : children) {
            // Only the first row's rectangle is stored, rounded to whole pixels: 10.6 becomes 11.
            // buildShape must have made the rows first, or the four fields stay 0.
            if (child->data(ItemIds::NameKey).toString() != QLatin1String("Txt0"))
                continue;
            const QRectF b = child->sceneBoundingRect();
            putI16(r, 268, qint16(int(b.x() + 0.5)));
            putI16(r, 270, qint16(int(b.y() + 0.5)));
            putI16(r, 272, qint16(int(b.width() + 0.5)));
            putI16(r, 274, qint16(int(b.height() + 0.5)));
            break;
        }
    }
    putColour(r, 276, ItemHandle::colorFromText(a.sLowColor));
    putColour(r, 280, ItemHandle::colorFromText(a.sHighColor));
    if (numbers) {
        putF64(r, 284, number(a.sMax));
        putF64(r, 292, number(a.sMin));
        putF64(r, 300, number(a.sCurrent));
        putF64(r, 308, number(a.sStep));
        // The step is stored as entered and the warning does not stop the compile; a step that is
        // not a number reads as 0 and warns too.
        if (number(a.sStep) < 1)
            in.warn(in.tr("Wheel selector: the step \"%1\" is below 1; the panel steps by 1",
                          "滚轮选择器：步距“%1”小于1，下位按1步进")
                        .arg(a.sStep));
    }
    putBytes(r, 316, in.address(m_wheelview.writeAddr.counted(1), 8), 36);
    // The panel starts on the current value, or on the middle picture.
    const double current = number(a.sCurrent);
    // Byte 320 lies inside the 36 bytes written from 316, so this must come after the address. The
    // value is bounded before the cast because converting an out-of-range double to an integer is
    // undefined. For pictures, 5 / 2 gives row 2, counted from 0.
    d[320]
        = char(numbers ? qint16(std::isfinite(current) ? qint64(qBound(-1e15, current, 1e15)) : 0)
                       : qint16(a.nCurrentNumber / 2));
    d[352] = char(a.bSameLan);
    putI16(r, 354, qint16(a.nHighFontSize));
    putI16(r, 356, qint16(a.nLowFontSize));
    return r;
}
