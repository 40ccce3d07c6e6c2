/*
 * Gives controls their permission record: conditions for touching and showing, and a notice, each
 * with a bit and a word address. The record is streamed after the group's own data, and the
 * project's format version decides which fields are present, so reader and writer must test the
 * same gates in the same order. Fields absent from older files receive fixed defaults. addressList
 * reports the addresses in use, while keptAddresses covers all six. Many other methods are plain
 * base answers for control kinds to override.
 */
#include "items/qvisableitem.h"

#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "items/streamguard.h"

#include <QCoreApplication>

namespace {

// Both gates are the last version without the fields: word conditions start at 117 and press time
// at 120.
constexpr int kWordConditionsGate = 116;
constexpr int kPressTimeGate = 119;

// Condition codes of files up to version 116.
void translateOldCondition(qint32 stored, qint32& field)
{
    // Code 2 stands for no condition and 3 for both. An unknown code leaves the field with the
    // value it had.
    switch (stored) {
    case 0:
        field = SecurityProperty::ByBit;
        break;
    case 1:
        field = SecurityProperty::ByLevel;
        break;
    case 2:
        field = 0;
        break;
    case 3:
        field = SecurityProperty::ByBit | SecurityProperty::ByLevel;
        break;
    default:
        break;
    }
}

void readBitState(QDataStream& s, qint32& field)
{
    // The value is always consumed, so the stream stays in step, but only 0 or 1 is accepted: a
    // stored 7 leaves the old state.
    qint32 v = 0;
    s >> v;
    if (s.status() == QDataStream::Ok && (v == 0 || v == 1))
        field = v;
}

QString suffixText(int n)
{
    // n runs from 1 to 6 and is not checked here. Odd numbers name bit addresses, even ones word
    // addresses, and both tables must keep this order.
    static const char* const english[] = {
        "-trigger right control bit addr",
        "-trigger right control word addr",
        "-Show right control bit addr",
        "-Show right control word addr",
        "-Unlock notify bit addr",
        "-Unlock notify word addr",
    };
    static const char* const chinese[] = {
        "-触控权限控制位地址",
        "-触控权限控制字地址",
        "-显现权限控制位地址",
        "-显现权限控制字地址",
        "-解锁通知位地址",
        "-解锁通知字地址",
    };
    return QCoreApplication::translate(
        "QVisableItem", bEnglishUi ? english[n - 1] : chinese[n - 1]);
}

} // namespace

QVisableItem::QVisableItem(QGraphicsItem* parent)
    : QItemGroup(parent)
{
}

// The base answers its own number; every control kind overrides it.
int QVisableItem::kindId() const
{
    return ItemIds::KindControlBase;
}

QGraphicsItem* QVisableItem::Clone()
{
    // The base has no copy to offer, so a caller holding just a base pointer must expect null.
    return nullptr;
}

void QVisableItem::compile(int, int*, int) { }

void QVisableItem::writeSecurity(QDataStream& s) const
{
    const SecurityProperty& r = m_security;
    const int v = ProjectStream::formatVersion();
    writeSecurityBaseFields(s, r);
    if (v > kWordConditionsGate) {
        s << r.nTouchDataType << r.addrTouchWord << r.nTouchCompare << r.sTouchValue
          << r.sTouchError << r.nVisableDataType << r.addrVisableWord << r.nVisableCompare
          << r.sVisableValue << r.sVisableError << r.eNotice << r.nNoticeDataType
          << r.addrNoticeWord << r.sNoticeValue;
    }
    if (v > kPressTimeGate)
        s << r.bPress << r.nPressTime;
}

void QVisableItem::readSecurity(QDataStream& s)
{
    SecurityProperty& r = m_security;
    const int v = ProjectStream::formatVersion();
    const bool oldCodes = v <= kWordConditionsGate;
    // The two condition codes wait in locals because their meaning depends on the version. They
    // reach the record only after the stream check, so a broken stream leaves the old conditions
    // standing.
    qint32 touch = 0, visable = 0;
    s >> r.bTouch >> touch >> r.addrTouchBit;
    readBitState(s, r.nTouchBitState);
    s >> r.nTouchLevel >> r.bNotice;
    readBitState(s, r.nNoticeBitState);
    s >> r.addrNoticeBit >> r.bVisable >> visable >> r.addrVisableBit;
    readBitState(s, r.nVisableBitState);
    s >> r.nVisableLevel;
    if (!StreamGuard::ok(s))
        return;
    if (oldCodes) {
        translateOldCondition(touch, r.eTouch);
        translateOldCondition(visable, r.eVisable);
    } else {
        r.eTouch = touch;
        r.eVisable = visable;
    }
    if (v > kWordConditionsGate) {
        s >> r.nTouchDataType >> r.addrTouchWord >> r.nTouchCompare >> r.sTouchValue
            >> r.sTouchError >> r.nVisableDataType >> r.addrVisableWord >> r.nVisableCompare
            >> r.sVisableValue >> r.sVisableError >> r.eNotice >> r.nNoticeDataType
            >> r.addrNoticeWord >> r.sNoticeValue;
    } else {
        // Word fields are filled in even though old files lack them, so nothing remains from the
        // record's earlier contents.
        r.nTouchDataType = 4;
        r.addrTouchWord.setDefault(true);
        r.nTouchCompare = 0;
        r.sTouchValue = QStringLiteral("0");
        r.sTouchError = QStringLiteral("0");
        r.nVisableDataType = 4;
        r.addrVisableWord.setDefault(true);
        r.nVisableCompare = 0;
        r.sVisableValue = QStringLiteral("0");
        r.sVisableError = QStringLiteral("0");
        // A notice of that age always targets its bit.
        r.eNotice = r.bNotice ? SecurityProperty::NoticeBit : 0;
        r.nNoticeDataType = 4;
        r.addrNoticeWord.setDefault(true);
        r.sNoticeValue = QStringLiteral("0");
    }
    // Tested separately from the word gate: a file of version 118 has word fields but still takes
    // these press defaults.
    if (v > kPressTimeGate) {
        s >> r.bPress >> r.nPressTime;
    } else {
        r.bPress = false;
        r.nPressTime = 10;
    }
}

void QVisableItem::save(QDataStream& s)
{
    QItemGroup::save(s);
    writeSecurity(s);
}

void QVisableItem::load(QDataStream& s)
{
    QItemGroup::load(s);
    // After a failure in the group's part the stream position means nothing, so the present record
    // is left alone.
    if (StreamGuard::ok(s))
        readSecurity(s);
}

void QVisableItem::setText(const QString& text)
{
    QItemGroup::setText(text);
}

void QVisableItem::SetPicture(const QString&, int, int, const QColor&) { }

void QVisableItem::setSecurityProperty(const SecurityProperty& record)
{
    // Overwrites the record in place, so pointers handed out earlier by addressList now show the
    // new addresses.
    m_security = record;
}

void QVisableItem::setLanguage(int) { }

void QVisableItem::setLanguageCount(int) { }

void QVisableItem::setStateAndLanguage(int, int) { }

int QVisableItem::currentState() const
{
    // No state is current, in line with the empty list from stateNames.
    return -1;
}

QString QVisableItem::displayName() const
{
    return QCoreApplication::translate("QVisableItem", "");
}

QStringList QVisableItem::stateNames() const
{
    return {};
}

QVector<ItemAddressEntry> QVisableItem::addressList()
{
    SecurityProperty& r = m_security;
    // The list is rebuilt on every call. Its entries point into m_security, so they must not
    // outlive the item.
    m_addressList.clear();
    const QString name = displayName();
    auto add = [&](AddrInfo& addr, int suffix, qint16 word, PanelWrite written = PanelWrite::None) {
        m_addressList.append(ItemAddressEntry { &addr, name + suffixText(suffix), word, written });
    };
    if (r.bTouch && r.eTouch != 0) {
        // The bit is chosen by size, any value from 4 up, and the word by its flag. One condition
        // can therefore add two entries, marked 0 for the bit and 1 for the word.
        if (r.eTouch >= 4)
            add(r.addrTouchBit, 1, 0);
        if (r.eTouch & SecurityProperty::ByWord)
            add(r.addrTouchWord, 2, 1);
    }
    if (r.bVisable && r.eVisable != 0) {
        if (r.eVisable >= 4)
            add(r.addrVisableBit, 3, 0);
        if (r.eVisable & SecurityProperty::ByWord)
            add(r.addrVisableWord, 4, 1);
    }
    if (r.bNotice && r.eNotice != 0) {
        // The record carries one notice address, the bit one where both are
        // chosen: only that one is written by the panel.
        const bool bit = (r.eNotice & SecurityProperty::NoticeBit) != 0;
        // With both flags set, the word address is still listed, but marked as not written.
        if (bit)
            add(r.addrNoticeBit, 5, 0, PanelWrite::Notice);
        if (r.eNotice & SecurityProperty::NoticeWord)
            add(r.addrNoticeWord, 6, 1, bit ? PanelWrite::None : PanelWrite::Notice);
    }
    return m_addressList;
}

QList<AddrInfo*> QVisableItem::keptAddresses()
{
    QList<AddrInfo*> out = QItemGroup::keptAddresses();
    SecurityProperty& r = m_security;
    // Unlike addressList, this passes on all six addresses, whether or not their conditions are
    // switched on.
    keepAddresses(out,
        { &r.addrTouchBit, &r.addrTouchWord, &r.addrVisableBit, &r.addrVisableWord,
            &r.addrNoticeBit, &r.addrNoticeWord });
    return out;
}
