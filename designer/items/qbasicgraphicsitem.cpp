/*
 * Keeps a shape's permission record: the constructor gives it defaults, setSecurityProperty takes
 * the base fields from another record, and the save and load methods stream them.
 */
#include "items/qbasicgraphicsitem.h"

QBasicGraphicsItem::QBasicGraphicsItem()
{
    for (AddrInfo* a :
        { &m_security.addrTouchBit, &m_security.addrTouchWord, &m_security.addrVisableBit,
            &m_security.addrVisableWord, &m_security.addrNoticeBit, &m_security.addrNoticeWord })
        a->setDefault(false);
    m_security.sTouchValue.clear();
    m_security.sTouchError.clear();
    m_security.sVisableValue.clear();
    m_security.sVisableError.clear();
    m_security.sNoticeValue.clear();
    m_security.nTouchDataType = 0;
    m_security.nVisableDataType = 0;
    m_security.nNoticeDataType = 0;
    m_security.nPressTime = 0;
}

void QBasicGraphicsItem::setSecurityProperty(const SecurityProperty& record)
{
    m_security.copyBaseFields(record);
}

void QBasicGraphicsItem::reportInfo(int, int*, int) { }

void QBasicGraphicsItem::saveSecurity(QDataStream& stream)
{
    writeSecurityBaseFields(stream, m_security);
}

void QBasicGraphicsItem::loadSecurity(QDataStream& s)
{
    SecurityProperty& r = m_security;
    // The value is taken from the stream before it is checked, so a rejected one does not shift
    // the fields behind it. A stored 7 leaves eTouch as it was, and addrTouchBit is still read
    // from its own place.
    auto code = [&s](qint32& field) {
        qint32 v = 0;
        s >> v;
        if (s.status() == QDataStream::Ok && v >= 0 && v <= 3)
            field = v;
    };
    auto state = [&s](qint32& field) {
        qint32 v = 0;
        s >> v;
        if (s.status() == QDataStream::Ok && (v == 0 || v == 1))
            field = v;
    };
    s >> r.bTouch;
    code(r.eTouch);
    s >> r.addrTouchBit;
    state(r.nTouchBitState);
    s >> r.nTouchLevel >> r.bNotice;
    // Here the bit state comes before the address, the reverse of the touch and visibility groups.
    state(r.nNoticeBitState);
    s >> r.addrNoticeBit >> r.bVisable;
    code(r.eVisable);
    s >> r.addrVisableBit;
    state(r.nVisableBitState);
    s >> r.nVisableLevel;
}
