#pragma once

#include "items/qitemgroup.h"
#include "items/securityproperty.h"

// The base of every panel control: a group with the permission block. Its
// kind number is 0; it is never placed on a screen by itself.
class QVisableItem : public QItemGroup
{
public:
    explicit QVisableItem(QGraphicsItem* parent = nullptr);

    int kindId() const override;
    // Every control makes its own copy.
    QGraphicsItem* Clone() override;
    void compile(int screenIndex, int* shared, int position) override;
    // The group record, then the permission block (gated by the project
    // format version: above 116 the word conditions, above 119 the press time).
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    void setText(const QString& text) override;
    void SetPicture(const QString& name, int source, int alpha, const QColor& colour) override;
    void setSecurityProperty(const SecurityProperty& record) override;
    void setLanguage(int language) override;
    void setLanguageCount(int count) override;
    void setStateAndLanguage(int state, int language) override;
    int currentState() const override;
    QString displayName() const override;
    QStringList stateNames() const override;
    // The addresses of the permission block that are in use.
    QVector<ItemAddressEntry> addressList() override;
    // The listed ones and all six of the permission block.
    QList<AddrInfo*> keptAddresses() override;

    const SecurityProperty& securityProperty() const { return m_security; }

    SecurityProperty m_security;
    QVector<ItemAddressEntry> m_addressList;

protected:
    void writeSecurity(QDataStream& stream) const;
    void readSecurity(QDataStream& stream);
};
