#pragma once

#include "plc/addrinfo.h"

#include <QDataStream>
#include <QString>

// The permission settings of a control or drawn shape for the panel: touch
// control, show control, unlock notice and press time. A plain value; its
// members start with the values of a new control.
struct SecurityProperty
{
    // Condition masks of eTouch and eVisable, and targets of eNotice.
    enum Condition : qint32 { ByLevel = 1, ByWord = 2, ByBit = 4 };
    enum NoticeTarget : qint32 { NoticeBit = 1, NoticeWord = 2 };

    SecurityProperty();

    bool bTouch = false;
    qint32 eTouch = 0;
    AddrInfo addrTouchBit;
    qint32 nTouchBitState = 0;
    qint32 nTouchDataType = 4;
    AddrInfo addrTouchWord;
    qint8 nTouchCompare = 0;
    QString sTouchValue = QStringLiteral("0");
    QString sTouchError = QStringLiteral("0");
    qint32 nTouchLevel = 0;
    bool bVisable = false;
    qint32 eVisable = 0;
    AddrInfo addrVisableBit;
    qint32 nVisableBitState = 0;
    qint32 nVisableDataType = 4;
    AddrInfo addrVisableWord;
    qint8 nVisableCompare = 0;
    QString sVisableValue = QStringLiteral("0");
    QString sVisableError = QStringLiteral("0");
    qint32 nVisableLevel = 0;
    bool bNotice = false;
    qint32 eNotice = 0;
    qint32 nNoticeBitState = 0;
    AddrInfo addrNoticeBit;
    AddrInfo addrNoticeWord;
    qint32 nNoticeDataType = 4;
    QString sNoticeValue = QStringLiteral("0");
    bool bPress = false;
    qint32 nPressTime = 1000;

    // Words a data type occupies: 2 for the 32-bit codes 3, 5 and 8, else 1.
    static int wordsOfDataType(int code);

    // Copies the thirteen base fields that every stream carries.
    void copyBaseFields(const SecurityProperty& from);

    bool operator==(const SecurityProperty& other) const;
    bool operator!=(const SecurityProperty& other) const { return !(*this == other); }
};

// The thirteen base fields in their stream order: touch, notice, show.
void writeSecurityBaseFields(QDataStream& stream, const SecurityProperty& record);
