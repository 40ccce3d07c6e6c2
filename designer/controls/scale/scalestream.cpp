// The scale's record in the project file and the clipboard.
#include "controls/scale/scaleitem.h"

#include "items/streamguard.h"

void CalibrationItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    const ScaleAttr& a = m_attr;
    s << a.bShowText << a.sTextDirection << a.nReserved << a.nPosition << a.nSpare[3] << a.nSpare[2]
      << a.nDecimals << a.sLineColor << a.nMainDivisions << a.sMaxValue << a.sMinValue
      << a.nSubDivisions << a.nTextDirection << a.nSpare[0] << a.nSpare[1] << a.sTextColor
      << a.nFontSizeIndex << a.sFontSize;
}

void CalibrationItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    // Read into a copy: a damaged record changes nothing of the scale.
    ScaleAttr a = m_attr;
    s >> a.bShowText >> a.sTextDirection >> a.nReserved >> a.nPosition >> a.nSpare[3] >> a.nSpare[2]
        >> a.nDecimals >> a.sLineColor >> a.nMainDivisions >> a.sMaxValue >> a.sMinValue
        >> a.nSubDivisions >> a.nTextDirection >> a.nSpare[0] >> a.nSpare[1] >> a.sTextColor
        >> a.nFontSizeIndex >> a.sFontSize;
    if (StreamGuard::ok(s))
        m_attr = a;
}
