#pragma once

#include "items/qvisableitem.h"
#include "plc/addrinfo.h"

// The settings of a spin button. The designer reads only the write address
// (and the copy of its text); the rest is carried unchanged.
struct SpinButtonAttr
{
    qint32 nRollInt1 = 0, nRollInt2 = 0, nRollInt3 = 0, nRollInt4 = 0, nRollInt5 = 0;
    QString sRollText1, sRollText2;
    qint32 nRollInt6 = 0;
    qint16 nRollShort1 = 0;
    QString sRollText3;
    bool bRollFlag1 = false, bRollFlag2 = false, bRollFlag3 = false;
    QString sRollText4;
    qint16 nRollShort2 = 0, nRollShort3 = 0, nRollShort4 = 0;
    QString sRollText5, sRollText6;
    qint16 nRollShort5 = 0, nRollShort6 = 0, nRollShort7 = 0;
    QString sWriteAddr;
    bool bRollFlag4 = false;
    QString sRollText7, sRollText8;
    AddrInfo writeAddr;
    AddrInfo rollAddr2, rollAddr3;
};

// The spin button (kind 44) of stored screens: carried and copied; its
// write address takes part in the address search and in multiple copy.
// No record.
class rollGraphicItem : public QVisableItem
{
public:
    rollGraphicItem() = default;

    int kindId() const override { return ItemIds::KindRollGraphic; }
    QGraphicsItem* Clone() override;
    void compile(int, int*, int) override { }
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    QList<AddrInfo> addressRecords() override { return { attr.writeAddr }; }
    void setAddressRecords(const QList<AddrInfo>& records) override;
    QString displayName() const override;
    QVector<ItemAddressEntry> addressList() override;
    QList<AddrInfo*> keptAddresses() override;

    SpinButtonAttr attr;
};
