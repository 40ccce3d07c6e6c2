#pragma once

#include "plc/addrinfo.h"

#include <QString>

// The settings of a data display, one record per form. Each record starts
// with the same head; the geometry is filled by the compile only and is
// neither streamed nor edited.
struct ValueHead
{
    qint32 nDisplayKind = 0; // 0 numeric, 1 ASCII, 2 date and time
    qint16 ctrlRect[4] = { 0, 0, 0, 0 };
    qint16 textRect[4] = { 0, 0, 0, 0 };
    QString sPicture;
};

// The numeric form (kind 12).
struct ValueBaseAttr : ValueHead
{
    // The 16-bit words a value of the data type takes.
    static int wordsOf(int dataType) { return dataType <= 4 || dataType == 11 ? 1 : 2; }

    QString sMonitorAddr;
    AddrInfo monitorAddr;
    quint8 bAllowInput = 1;
    quint8 bShowAddr = 0;
    quint8 bShowInputFlag = 0;
    quint8 bCustomShow = 0;
    QString sCustomShow;
    quint8 bScale = 0;
    QString sGain = QStringLiteral("1");
    QString sOffset = QStringLiteral("0");
    qint16 nDataType = 0;
    qint16 nFont = 0;
    QString sFont;
    qint16 nFontSize = 0;
    qint16 nTotalDigits = 0;
    qint16 nDecimalDigits = 0;
    qint32 nReserved = 0; // 1 when the dialog made the control
    QString sValueColor;
    QString sValueBackColor;
    QString sHighColor;
    QString sLowColor;
    QString sReservedColor;
    quint8 bRangeShow = 0;
    qint16 nRangeSource = 0;
    QString sRangeHigh;
    QString sRangeLow;
    AddrInfo rangeHighAddr;
    AddrInfo rangeLowAddr;
    quint8 bUseMacro = 0;
    QString sMacroName;
    QString sMacroEntry;
    qint16 nMacroReserved = 0;
    qint32 nAlpha = 255;
    qint16 nInputRangeSource = 0;
    AddrInfo inputMaxAddr;
    AddrInfo inputMinAddr;
    QString sInputMax;
    QString sInputMin;
    quint8 bInputSameAsMonitor = 0;
    AddrInfo inputAddr;
    qint16 nAdjust = 0;
    quint8 bPassword = 0;
    quint8 bReserved = 0;
    quint8 b3D = 0;
    quint8 bAutoLinefeed = 0;
    quint8 bAutoUpload = 0;
    quint8 bTransparent = 0;
    quint8 bUseKeyBoard = 0;
    QString sKeyBoard;
    quint8 bUseOffsetAddr = 0;
    QString sOffsetAddr;
    AddrInfo offsetAddr;
    quint8 bModifyInput = 0;
    quint8 bKeyBoardPos = 0;
    qint8 nReserved8 = 0;
    qint32 nKeyBoardX = 0;
    qint32 nKeyBoardY = 0;
};

// The ASCII form (kind 16).
struct ValueShowAttr : ValueHead
{
    ValueShowAttr() { nDisplayKind = 1; }
    // The 16-bit words a text of `chars` characters takes in the code: one
    // a character in BIG5, else two characters a word.
    static int wordsOf(int chars, int code) { return code == 2 ? chars : (chars + 1) / 2; }

    QString sMonitorAddr;
    qint16 nDataType = 0;
    quint8 bAllowInput = 0;
    quint8 bShowAddr = 0;
    quint8 bShowInputFlag = 0;
    quint8 bReserved = 0;
    quint8 bPassword = 0;
    qint16 nFont = 0;
    QString sFont;
    qint16 nFontSize = 0;
    qint16 nCharCount = 0;
    qint32 nReserved = 0; // 1 when the dialog made the control
    qint16 nCode = 0; // 0 ASCII, 1 GB2312, 2 BIG5, 3 Unicode
    QString sValueColor;
    QString sValueBackColor;
    AddrInfo monitorAddr;
    QString sAddr2;
    AddrInfo addr2;
    quint8 bUseMacro = 0;
    QString sMacroName;
    QString sMacroEntry;
    qint16 nMacroReserved = 0;
    qint32 nAlpha = 255;
    quint8 bInputSameAsMonitor = 0;
    AddrInfo inputAddr;
    quint8 bSwapBytes = 0;
    quint8 b3D = 0;
    quint8 bAutoLinefeed = 0;
    quint8 bAutoUpload = 0;
    quint8 bTransparent = 0;
    quint8 bUseKeyBoard = 0;
    QString sKeyBoard;
    quint8 bUseOffsetAddr = 0;
    QString sOffsetAddr;
    AddrInfo offsetAddr;
    quint8 bModifyInput = 0;
    quint8 bKeyBoardPos = 0;
    qint8 nReserved8 = 0;
    qint32 nKeyBoardX = 0;
    qint32 nKeyBoardY = 0;
};

// The date and time form (kind 17): the panel's own clock, no address.
struct ValueOtherAttr : ValueHead
{
    ValueOtherAttr() { nDisplayKind = 2; }

    qint16 nFont = 0;
    QString sFont;
    qint16 nFontSize = 0;
    qint16 nReserved1 = 0;
    qint16 nDateFormat = 0;
    qint16 nTimeFormat = 0;
    QString sValueColor;
    QString sValueBackColor;
    quint8 bShowDate = 0;
    quint8 bShowTime = 0;
    quint8 bShowWeek = 0;
    qint32 nReserved2 = 0; // 1 when the dialog made the control
    QString sReserved;
    qint16 nReserved3 = 0;
    qint32 nAlpha = 255;
};
