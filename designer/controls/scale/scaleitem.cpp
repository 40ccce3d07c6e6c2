/*
 * Names the scale for the user and copies it with its children, settings and identifying data.
 */
#include "controls/scale/scaleitem.h"

#include "base/uilanguage.h"
#include "items/groupcopy.h"

#include <memory>

QString CalibrationItem::displayName() const
{
    return UiLanguage::pick("Scale", "刻度");
}

QGraphicsItem* CalibrationItem::Clone()
{
    auto copy = std::make_unique<CalibrationItem>();
    copyGroupChildren(*this, *copy);
    copy->m_attr = m_attr;
    copy->setSecurityProperty(m_security);
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy->setData(ItemIds::CodeKey, data(ItemIds::CodeKey).toString());
    copy->m_itemId = m_itemId;
    // Returning here lets the unique_ptr free a childless copy; callers must be ready for null.
    if (copy->childItems().isEmpty())
        return nullptr;
    return copy.release();
}
