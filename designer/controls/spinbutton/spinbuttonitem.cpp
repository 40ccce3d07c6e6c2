/*
 * Registers the spin button and gives its item a name, addresses, storage and cloning. Nearly all
 * state sits in attr, which save and load stream field by field in one fixed order and Clone
 * copies whole. The write address is kept twice, as a record and as its text, and
 * setAddressRecords updates both. The address lists hand out pointers into attr, so they are good
 * only while the item lives.
 */
#include "controls/spinbutton/spinbuttonitem.h"

#include "base/uilanguage.h"
#include "items/controlkind.h"
#include "items/groupcopy.h"
#include "items/streamguard.h"

#include <memory>

namespace {

ControlKind spinButtonKind()
{
    // Only the code, the names and the factory are set; the remaining members of the kind keep
    // their defaults.
    ControlKind kind;
    kind.code = ItemIds::KindRollGraphic;
    kind.englishName = "Spin button";
    kind.chineseName = "旋转按钮";
    kind.create = [] { return new rollGraphicItem; };
    return kind;
}

const bool registered = ControlKinds::add(spinButtonKind());

} // namespace

QString rollGraphicItem::displayName() const
{
    return UiLanguage::pick("Spin button", "旋转按钮");
}

void rollGraphicItem::setAddressRecords(const QList<AddrInfo>& records)
{
    // An empty list leaves the address alone; from a longer one only the first record is used.
    if (records.isEmpty())
        return;
    attr.writeAddr = records.first();
    attr.sWriteAddr = attr.writeAddr.sText;
}

QVector<ItemAddressEntry> rollGraphicItem::addressList()
{
    QVector<ItemAddressEntry> list;
    ItemAddressEntry write;
    // Points at the item's own address, so a change made through the entry reaches the switch
    // without a store step.
    write.pAddr = &attr.writeAddr;
    write.sText = UiLanguage::pick("Rotary button--write addr", "旋转按钮--写入地址");
    write.nWord = 1;
    list << write;
    const QString permission
        = UiLanguage::pick("Rotary button--permission addr", "旋转按钮--权限地址");
    // Each entry is taken by value, so the new caption goes on the copy and the base class's
    // wording is left alone.
    for (ItemAddressEntry e : QVisableItem::addressList()) {
        e.sText = permission;
        list << e;
    }
    m_addressList = list;
    return list;
}

void rollGraphicItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    const SpinButtonAttr& a = attr;
    // The order here is the file format. A field added or moved has to change in load in the same
    // way.
    s << a.bRollFlag1 << a.bRollFlag3 << a.bRollFlag2 << a.nRollShort7 << a.nRollShort4
      << a.nRollShort2 << a.sRollText5 << a.sRollText6 << a.nRollInt6 << a.nRollShort1
      << a.nRollShort6 << a.nRollInt5 << a.bRollFlag4 << a.nRollShort3 << a.nRollShort5
      << a.writeAddr << a.sRollText7 << a.nRollInt4 << a.sRollText8 << a.nRollInt3 << a.sRollText1
      << a.sRollText2 << a.sRollText3 << a.sRollText4 << a.nRollInt1 << a.nRollInt2 << a.sWriteAddr
      << a.rollAddr2 << a.rollAddr3;
}

void rollGraphicItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    // Read into a copy: a damaged record changes nothing of the item.
    SpinButtonAttr a;
    s >> a.bRollFlag1 >> a.bRollFlag3 >> a.bRollFlag2 >> a.nRollShort7 >> a.nRollShort4
        >> a.nRollShort2 >> a.sRollText5 >> a.sRollText6 >> a.nRollInt6 >> a.nRollShort1
        >> a.nRollShort6 >> a.nRollInt5 >> a.bRollFlag4 >> a.nRollShort3 >> a.nRollShort5
        >> a.writeAddr >> a.sRollText7 >> a.nRollInt4 >> a.sRollText8 >> a.nRollInt3 >> a.sRollText1
        >> a.sRollText2 >> a.sRollText3 >> a.sRollText4 >> a.nRollInt1 >> a.nRollInt2
        >> a.sWriteAddr >> a.rollAddr2 >> a.rollAddr3;
    // attr is replaced in one step, and only after a full read. Its address does not change, so
    // pointers given out by keptAddresses stay usable.
    if (StreamGuard::ok(s))
        attr = a;
}

QGraphicsItem* rollGraphicItem::Clone()
{
    // The smart pointer frees the copy on the early return below.
    auto copy = std::make_unique<rollGraphicItem>();
    copyGroupChildren(*this, *copy);
    copy->attr = attr;
    copy->setSecurityProperty(m_security);
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    // The copy carries the same id as its source.
    copy->m_itemId = m_itemId;
    // With no children copied there is nothing to show, so the result is null and a caller has to
    // check for it.
    if (copy->childItems().isEmpty())
        return nullptr;
    return copy.release();
}

QList<AddrInfo*> rollGraphicItem::keptAddresses()
{
    QList<AddrInfo*> out = QVisableItem::keptAddresses();
    // Adds this item's three addresses to those of the base class, as pointers into attr.
    keepAddresses(out, { &attr.writeAddr, &attr.rollAddr2, &attr.rollAddr3 });
    return out;
}
