// The slide switch's 640-byte record in the control record file.
#include "controls/slideswitch/slideswitchitem.h"

#include "items/controlrecord.h"
#include "items/itemids.h"

using namespace ControlRecord;

namespace {

// Reads the text with a decimal point whatever the system's locale: " 12.5 " gives 12.5, while
// "1,5" or "abc" counts as 0.
double number(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

// Rounds halves up for coordinates from zero on: 12.4 gives 12 and 12.5 gives 13.
qint16 scenePixels(double v)
{
    return qint16(int(v + 0.5));
}

} // namespace

QByteArray SlideSwitchItem::compileRecord(const ControlCompileInput& in) const
{
    // The name is looked up only while the macro is in use; -1 stands for no macro.
    const int macro = bUseMacro ? macroIndex(sMacroName, QStringLiteral("Macro_Entry"), in) : -1;
    // Zero-filled at full size first, so gaps between fields and a rail that is left out read as
    // zero.
    QByteArray r(kSize, '\0');
    putBytes(
        r, 0, head(*this, m_security, ItemIds::KindSlideSwitch, bUseMacro, macro, in), kHeadSize);
    // A 32-bit value takes two PLC words: type 1, 3 or 4 gives 2, type 0 or 2 gives 1. Minimum and
    // maximum below use the same count, as they hold the same type.
    const int words = isDoubleWord(nDataType) ? 2 : 1;
    putBytes(r, 256, in.address(addrWrite.counted(words), 8), 36);
    // A raw pointer into r, good only while nothing resizes or copies r. A new field therefore has
    // to fit inside the fixed size.
    char* d = r.data();
    d[328] = char(nDataType);
    d[329] = char(bAlarm);
    d[330] = char(bAlarmDynamic);
    d[331] = char(bUseSlide);
    d[332] = char(bSlideBackTrans);
    d[333] = char(bSlideBorderTrans);
    // The rail is found by the name buildShape gives it; "Slide2" is the fill, which covers just
    // half of it. Positions are scene coordinates, not relative to the switch.
    if (bUseSlide) {
        QRectF b;
        const auto children = childItems();
        for (QGraphicsItem* child : children) {
            if (child->data(ItemIds::NameKey).toString() == QLatin1String("Slide1"))
                b = child->sceneBoundingRect();
        }
        // A switch stored without its rail (never built for its size) gets
        // the rail it would be built with, not one at the part's origin.
        if (b.isNull())
            b = railRect(sceneBoundingRect());
        // An empty rail, as railRect returns for an nPointTo above 3, leaves these four fields
        // zero.
        if (!b.isEmpty()) {
            putI16(r, 334, scenePixels(b.x()));
            putI16(r, 336, scenePixels(b.y()));
            // Height is stored before width.
            putI16(r, 338, scenePixels(b.height()));
            putI16(r, 340, scenePixels(b.width()));
        }
    }
    putColour(r, 344, colorSlideBack);
    putColour(r, 348, colorSlideBorder);
    putColour(r, 352, colorSlideFill);
    d[356] = char(nSliderStyle);
    putColour(r, 360, colorSliderBack);
    putColour(r, 364, colorSliderBorder);
    putI16(r, 368, qint16(nSliderWidth));
    putI16(r, 370, qint16(nSliderHeight));
    d[372] = char(bShowScale);
    d[373] = char(bShowAxis);
    d[374] = char(bShowScaleText);
    d[375] = char(nPointTo);
    d[376] = char(nDirection);
    putI16(r, 378, qint16(nMainScaleCount));
    putI16(r, 380, qint16(nMainScaleLen));
    putColour(r, 384, colorMainScale);
    putI16(r, 388, qint16(nSubScaleCount));
    putI16(r, 390, qint16(nSubScaleLen));
    putColour(r, 392, colorSubScale);
    putColour(r, 396, colorScaleText);
    bool ok = false;
    const uint size = sFontSize.trimmed().toUInt(&ok);
    putI16(r, 400, qint16(ok ? size : 0));
    // Each digit count gets one byte, which the settings page's limit of 99 fits.
    d[402] = char(nTotalDigits);
    d[403] = char(nDecimalDigits);
    d[404] = char(bDynamicRange);
    putF64(r, 408, number(sMinValue));
    putF64(r, 416, number(sMaxValue));
    // Without a dynamic range the panel only writes these, never reads them.
    const int rangeAccess = bDynamicRange ? 8 : 2;
    putBytes(r, 424, in.address(addrMin.counted(words), rangeAccess), 36);
    putBytes(r, 460, in.address(addrMax.counted(words), rangeAccess), 36);
    return r;
}
