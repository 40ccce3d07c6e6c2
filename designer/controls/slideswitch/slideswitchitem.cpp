/*
 * Keeps the slide switch's settings and answers what the designer asks of a control: a copy, a
 * comparison, its addresses, its macro and its name. copySettings() and sameSettings() go through
 * the fields one by one, so a new setting must be added to both, or it is lost in copies or its
 * changes go unnoticed. Children, permissions, item id and name are not settings, and Clone()
 * carries them separately. The data type and the dynamic range flag decide what addressList()
 * reports.
 */
#include "controls/slideswitch/slideswitchitem.h"

#include "base/uilanguage.h"
#include "controls/common/macrosource.h"
#include "items/groupcopy.h"
#include "items/itemids.h"

#include <QGraphicsScene>
#include <memory>

SlideSwitchItem::SlideSwitchItem(QGraphicsItem* parent)
    : QVisableItem(parent)
{
}

// Makes a word address from its number: word(5) has the number "5" and the text "LW5".
AddrInfo SlideSwitchItem::word(int n)
{
    AddrInfo a;
    a.setDefault(true);
    a.sNumber = QString::number(n);
    a.sText = QStringLiteral("LW") + a.sNumber;
    return a;
}

// Returns null when the copy ends up without children, and the unique_ptr frees the half-made
// copy. Callers must expect this; SlideSwitchDlg falls back to copySettings(). Otherwise the
// caller owns the result.
QGraphicsItem* SlideSwitchItem::Clone()
{
    auto copy = std::make_unique<SlideSwitchItem>();
    copyGroupChildren(*this, *copy);
    if (copy->childItems().isEmpty())
        return nullptr;
    copy->copySettings(*this);
    copy->setSecurityProperty(m_security);
    // The clone keeps the id and the name of its source, which copySettings() does not touch.
    copy->m_itemId = m_itemId;
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey));
    return copy.release();
}

// Overwrites the settings only. A caller that also needs the permissions must copy them itself, as
// Clone() and the dialog do.
void SlideSwitchItem::copySettings(const SlideSwitchItem& o)
{
    nDataType = o.nDataType;
    addrWrite = o.addrWrite;
    bAlarm = o.bAlarm;
    bAlarmDynamic = o.bAlarmDynamic;
    sAlarmValue = o.sAlarmValue;
    addrAlarm = o.addrAlarm;
    colorAlarm = o.colorAlarm;
    colorFrameBack = o.colorFrameBack;
    colorFrameBorder = o.colorFrameBorder;
    bFrameBackTrans = o.bFrameBackTrans;
    bFrameBorderTrans = o.bFrameBorderTrans;
    bUseSlide = o.bUseSlide;
    colorSlideBack = o.colorSlideBack;
    colorSlideBorder = o.colorSlideBorder;
    colorSlideFill = o.colorSlideFill;
    nSlideHeight = o.nSlideHeight;
    bSlideBackTrans = o.bSlideBackTrans;
    bSlideBorderTrans = o.bSlideBorderTrans;
    colorSliderBack = o.colorSliderBack;
    colorSliderBorder = o.colorSliderBorder;
    nSliderStyle = o.nSliderStyle;
    nSliderWidth = o.nSliderWidth;
    nSliderHeight = o.nSliderHeight;
    bUseMacro = o.bUseMacro;
    sMacroName = o.sMacroName;
    bShowScale = o.bShowScale;
    bShowAxis = o.bShowAxis;
    nPointTo = o.nPointTo;
    nDirection = o.nDirection;
    nMainScaleCount = o.nMainScaleCount;
    colorMainScale = o.colorMainScale;
    nMainScaleLen = o.nMainScaleLen;
    nMainScaleWidth = o.nMainScaleWidth;
    nSubScaleCount = o.nSubScaleCount;
    colorSubScale = o.colorSubScale;
    nSubScaleLen = o.nSubScaleLen;
    nSubScaleWidth = o.nSubScaleWidth;
    bShowScaleText = o.bShowScaleText;
    colorScaleText = o.colorScaleText;
    sFontSize = o.sFontSize;
    nTotalDigits = o.nTotalDigits;
    nDecimalDigits = o.nDecimalDigits;
    bDynamicRange = o.bDynamicRange;
    addrMin = o.addrMin;
    addrMax = o.addrMax;
    sMaxValue = o.sMaxValue;
    sMinValue = o.sMinValue;
}

bool SlideSwitchItem::sameSettings(const SlideSwitchItem& o) const
{
    // Two addresses count as equal only if nCount matches too; it is compared here in addition to
    // the operator.
    auto sameAddr
        = [](const AddrInfo& a, const AddrInfo& b) { return a == b && a.nCount == b.nCount; };
    return nDataType == o.nDataType && sameAddr(addrWrite, o.addrWrite) && bAlarm == o.bAlarm
        && bAlarmDynamic == o.bAlarmDynamic && sAlarmValue == o.sAlarmValue
        && sameAddr(addrAlarm, o.addrAlarm) && colorAlarm == o.colorAlarm
        && colorFrameBack == o.colorFrameBack && colorFrameBorder == o.colorFrameBorder
        && bFrameBackTrans == o.bFrameBackTrans && bFrameBorderTrans == o.bFrameBorderTrans
        && bUseSlide == o.bUseSlide && colorSlideBack == o.colorSlideBack
        && colorSlideBorder == o.colorSlideBorder && colorSlideFill == o.colorSlideFill
        && nSlideHeight == o.nSlideHeight && bSlideBackTrans == o.bSlideBackTrans
        && bSlideBorderTrans == o.bSlideBorderTrans && colorSliderBack == o.colorSliderBack
        && colorSliderBorder == o.colorSliderBorder && nSliderStyle == o.nSliderStyle
        && nSliderWidth == o.nSliderWidth && nSliderHeight == o.nSliderHeight
        && bUseMacro == o.bUseMacro && sMacroName == o.sMacroName && bShowScale == o.bShowScale
        && bShowAxis == o.bShowAxis && nPointTo == o.nPointTo && nDirection == o.nDirection
        && nMainScaleCount == o.nMainScaleCount && colorMainScale == o.colorMainScale
        && nMainScaleLen == o.nMainScaleLen && nMainScaleWidth == o.nMainScaleWidth
        && nSubScaleCount == o.nSubScaleCount && colorSubScale == o.colorSubScale
        && nSubScaleLen == o.nSubScaleLen && nSubScaleWidth == o.nSubScaleWidth
        && bShowScaleText == o.bShowScaleText && colorScaleText == o.colorScaleText
        && sFontSize == o.sFontSize && nTotalDigits == o.nTotalDigits
        && nDecimalDigits == o.nDecimalDigits && bDynamicRange == o.bDynamicRange
        && sameAddr(addrMin, o.addrMin) && sameAddr(addrMax, o.addrMax) && sMaxValue == o.sMaxValue
        && sMinValue == o.sMinValue;
}

// Reports the write address alone; the alarm and range addresses are not part of this list.
// setAddressRecords() expects the same layout.
QList<AddrInfo> SlideSwitchItem::addressRecords()
{
    return { addrWrite };
}

// Takes the first record and ignores any others. An empty list leaves the address unchanged.
void SlideSwitchItem::setAddressRecords(const QList<AddrInfo>& records)
{
    if (!records.isEmpty())
        addrWrite = records.first();
}

// Children with "Slide" in their name, in exactly this case, are visible in state 0 and hidden in
// any other. The remaining children are left as they are, and the language plays no part.
void SlideSwitchItem::setStateAndLanguage(int state, int)
{
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        if (child->data(ItemIds::NameKey).toString().contains(QLatin1String("Slide")))
            child->setVisible(state == 0);
    }
}

// The name is handed out even when the macro is switched off; the result is then 1 without asking
// MacroSource.
int SlideSwitchItem::scriptReference(QString& name)
{
    name = sMacroName;
    if (!bUseMacro)
        return 1;
    return MacroSource::reference(sMacroName);
}

QString SlideSwitchItem::displayName() const
{
    return UiLanguage::pick("Slide Switch", "滑动开关");
}

// Rebuilds the list from the base entries on each call, so repeated calls do not pile up entries.
// Each entry added here points to a field of this item and must not outlive it. A fixed range adds
// one entry, a dynamic range three: write, maximum, minimum, all with the same word count.
QVector<ItemAddressEntry> SlideSwitchItem::addressList()
{
    using UiLanguage::pick;
    const QVector<ItemAddressEntry> permissions = QVisableItem::addressList();
    m_addressList = permissions;
    const int words = isDoubleWord(nDataType) ? 2 : 1;
    m_addressList.append(ItemAddressEntry { &addrWrite,
        pick("Slide Switch--write addr", "滑动开关--写地址"), 1, PanelWrite::Write, words });
    if (bDynamicRange) {
        m_addressList.append(ItemAddressEntry { &addrMax,
            pick("Slide Switch--dynamic max addr", "滑动开关--动态范围最大值"), 1, PanelWrite::None,
            words });
        m_addressList.append(ItemAddressEntry { &addrMin,
            pick("Slide Switch--dynamic min addr", "滑动开关--动态范围最小值"), 1, PanelWrite::None,
            words });
    }
    return m_addressList;
}

// Unlike addressList(), this passes on the alarm and range addresses even while their flags are
// off. The pointers lead to this item's own fields.
QList<AddrInfo*> SlideSwitchItem::keptAddresses()
{
    QList<AddrInfo*> out = QVisableItem::keptAddresses();
    keepAddresses(out, { &addrWrite, &addrAlarm, &addrMax, &addrMin });
    return out;
}
