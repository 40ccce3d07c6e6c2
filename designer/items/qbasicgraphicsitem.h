#pragma once

#include "items/securityproperty.h"

// The permission record of a drawn shape. It carries the thirteen base
// permission fields through copy, stream and clipboard; nothing in the
// designer reads them for a shape.
class QBasicGraphicsItem
{
public:
    QBasicGraphicsItem();

    // Copies the thirteen base fields only.
    virtual void setSecurityProperty(const SecurityProperty& record);
    virtual SecurityProperty securityProperty() const { return m_security; }
    virtual void reportInfo(int screenIndex, int* shared, int position);
    virtual void saveSecurity(QDataStream& stream);
    // Condition codes other than 0..3 and bit states other than 0 and 1 are
    // read and dropped; the field keeps its value.
    virtual void loadSecurity(QDataStream& stream);

protected:
    ~QBasicGraphicsItem() = default;

    SecurityProperty m_security;
};
