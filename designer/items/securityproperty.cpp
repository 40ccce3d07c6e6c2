/*
 * Implements the value behind the permission page: default setup, comparison, and the subset of
 * fields shared by the streams. copyBaseFields() and writeSecurityBaseFields() cover the same
 * thirteen fields, so a change to one set has to be made in both.
 */
#include "items/securityproperty.h"

SecurityProperty::SecurityProperty()
{
    // Only the three word addresses are switched here; the bit addresses stay as AddrInfo
    // constructs them.
    addrTouchWord.setDefault(true);
    addrVisableWord.setDefault(true);
    addrNoticeWord.setDefault(true);
}

int SecurityProperty::wordsOfDataType(int code)
{
    return (code == 3 || code == 5 || code == 8) ? 2 : 1;
}

// Word conditions, eNotice, the notice word and the press settings in the target keep their
// values, so the two records may still compare unequal afterwards.
void SecurityProperty::copyBaseFields(const SecurityProperty& f)
{
    bTouch = f.bTouch;
    eTouch = f.eTouch;
    addrTouchBit = f.addrTouchBit;
    nTouchBitState = f.nTouchBitState;
    nTouchLevel = f.nTouchLevel;
    bNotice = f.bNotice;
    nNoticeBitState = f.nNoticeBitState;
    addrNoticeBit = f.addrNoticeBit;
    bVisable = f.bVisable;
    eVisable = f.eVisable;
    addrVisableBit = f.addrVisableBit;
    nVisableBitState = f.nVisableBitState;
    nVisableLevel = f.nVisableLevel;
}

// Compares every field, also those of conditions that are switched off. A new member has to be
// added here, or changes to it go unnoticed.
bool SecurityProperty::operator==(const SecurityProperty& o) const
{
    return bTouch == o.bTouch && eTouch == o.eTouch && addrTouchBit == o.addrTouchBit
        && nTouchBitState == o.nTouchBitState && nTouchDataType == o.nTouchDataType
        && addrTouchWord == o.addrTouchWord && nTouchCompare == o.nTouchCompare
        && sTouchValue == o.sTouchValue && sTouchError == o.sTouchError
        && nTouchLevel == o.nTouchLevel && bVisable == o.bVisable && eVisable == o.eVisable
        && addrVisableBit == o.addrVisableBit && nVisableBitState == o.nVisableBitState
        && nVisableDataType == o.nVisableDataType && addrVisableWord == o.addrVisableWord
        && nVisableCompare == o.nVisableCompare && sVisableValue == o.sVisableValue
        && sVisableError == o.sVisableError && nVisableLevel == o.nVisableLevel
        && bNotice == o.bNotice && eNotice == o.eNotice && nNoticeBitState == o.nNoticeBitState
        && addrNoticeBit == o.addrNoticeBit && addrNoticeWord == o.addrNoticeWord
        && nNoticeDataType == o.nNoticeDataType && sNoticeValue == o.sNoticeValue
        && bPress == o.bPress && nPressTime == o.nPressTime;
}

// The order and the field types form the stream layout; a reader must extract them in exactly this
// sequence.
void writeSecurityBaseFields(QDataStream& s, const SecurityProperty& r)
{
    s << r.bTouch << r.eTouch << r.addrTouchBit << r.nTouchBitState << r.nTouchLevel << r.bNotice
      << r.nNoticeBitState << r.addrNoticeBit << r.bVisable << r.eVisable << r.addrVisableBit
      << r.nVisableBitState << r.nVisableLevel;
}
