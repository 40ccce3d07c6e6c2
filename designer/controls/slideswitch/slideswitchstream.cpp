// The slide switch's record in the project file, the clipboard and keyboard files.
#include "controls/slideswitch/slideswitchitem.h"

#include "base/projectstream.h"
#include "items/streamguard.h"

namespace {

void putFlag(QDataStream& s, bool v)
{
    s << qint8(v ? 1 : 0);
}

bool takeFlag(QDataStream& s)
{
    qint8 v = 0;
    s >> v;
    return v != 0;
}

// The byte travels signed and the cast restores its bits: 200 is written as -56 and comes back as
// 200.
quint8 takeByte(QDataStream& s)
{
    qint8 v = 0;
    s >> v;
    return quint8(v);
}

bool takeColour(QDataStream& s, QColor& c)
{
    return StreamGuard::readColor(s, c);
}

} // namespace

void SlideSwitchItem::save(QDataStream& s)
{
    // Format 121 itself carries the record; 120 and lower get nothing, not even the base part.
    // load makes the same test, so both agree on whether there is a record to read.
    if (ProjectStream::formatVersion() < kFirstVersion)
        return;
    // From here on the order and width of each field are the file format: load has to read them in
    // the same sequence, or everything after the first difference is misread.
    QVisableItem::save(s);
    s << qint8(nDataType) << addrWrite;
    putFlag(s, bAlarm);
    putFlag(s, bAlarmDynamic);
    s << sAlarmValue << addrAlarm << colorAlarm << colorFrameBack << colorFrameBorder;
    putFlag(s, bFrameBackTrans);
    putFlag(s, bFrameBorderTrans);
    putFlag(s, bUseSlide);
    s << colorSlideBack << colorSlideBorder << colorSlideFill << nSlideHeight;
    putFlag(s, bSlideBackTrans);
    putFlag(s, bSlideBorderTrans);
    s << colorSliderBack << colorSliderBorder << qint8(nSliderStyle) << nSliderWidth
      << nSliderHeight;
    putFlag(s, bUseMacro);
    s << sMacroName;
    putFlag(s, bShowScale);
    putFlag(s, bShowAxis);
    putFlag(s, bShowScaleText);
    s << qint8(nPointTo) << qint8(nDirection) << nMainScaleCount << colorMainScale << nMainScaleLen
      << nMainScaleWidth << nSubScaleCount << colorSubScale << nSubScaleLen << nSubScaleWidth
      << colorScaleText << sFontSize << nTotalDigits << nDecimalDigits;
    putFlag(s, bDynamicRange);
    // The text colour stands twice in the record.
    s << colorScaleText << addrMin << addrMax << sMaxValue << sMinValue;
}

void SlideSwitchItem::load(QDataStream& s)
{
    if (ProjectStream::formatVersion() < kFirstVersion)
        return;
    // The base part goes straight into this item; the switch's own settings are held back until
    // the whole record has been read.
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    // Read into a copy: a damaged record leaves the switch as it was.
    SlideSwitchItem r;
    r.nDataType = takeByte(s);
    s >> r.addrWrite;
    r.bAlarm = takeFlag(s);
    r.bAlarmDynamic = takeFlag(s);
    s >> r.sAlarmValue >> r.addrAlarm;
    // A colour that cannot be read ends the load at once, and r is dropped. The plain reads in
    // between are covered by the stream check at the end.
    if (!takeColour(s, r.colorAlarm) || !takeColour(s, r.colorFrameBack)
        || !takeColour(s, r.colorFrameBorder))
        return;
    r.bFrameBackTrans = takeFlag(s);
    r.bFrameBorderTrans = takeFlag(s);
    r.bUseSlide = takeFlag(s);
    if (!takeColour(s, r.colorSlideBack) || !takeColour(s, r.colorSlideBorder)
        || !takeColour(s, r.colorSlideFill))
        return;
    s >> r.nSlideHeight;
    r.bSlideBackTrans = takeFlag(s);
    r.bSlideBorderTrans = takeFlag(s);
    if (!takeColour(s, r.colorSliderBack) || !takeColour(s, r.colorSliderBorder))
        return;
    r.nSliderStyle = takeByte(s);
    s >> r.nSliderWidth >> r.nSliderHeight;
    r.bUseMacro = takeFlag(s);
    s >> r.sMacroName;
    r.bShowScale = takeFlag(s);
    r.bShowAxis = takeFlag(s);
    r.bShowScaleText = takeFlag(s);
    r.nPointTo = takeByte(s);
    r.nDirection = takeByte(s);
    s >> r.nMainScaleCount;
    if (!takeColour(s, r.colorMainScale))
        return;
    s >> r.nMainScaleLen >> r.nMainScaleWidth >> r.nSubScaleCount;
    if (!takeColour(s, r.colorSubScale))
        return;
    s >> r.nSubScaleLen >> r.nSubScaleWidth;
    if (!takeColour(s, r.colorScaleText))
        return;
    s >> r.sFontSize >> r.nTotalDigits >> r.nDecimalDigits;
    r.bDynamicRange = takeFlag(s);
    // The second copy of the text colour has to be read to stay in step with save, and it replaces
    // the first.
    if (!takeColour(s, r.colorScaleText))
        return;
    // The addresses come minimum first, the texts maximum first, as save writes them.
    s >> r.addrMin >> r.addrMax >> r.sMaxValue >> r.sMinValue;
    if (!StreamGuard::ok(s))
        return;
    // Reached only with a complete record. The children are not rebuilt here.
    copySettings(r);
}
