#pragma once

#include "plc/addrinfo.h"

#include <QColor>
#include <QPoint>
#include <QString>

// The chart's three settings records, one per form. Plain values; the
// dialog keeps a copy of each and assigns it whole on OK. Fields named
// "carried" are kept, streamed and copied but edited by no page.

// The bar form.
struct ChartCommonAttr
{
    qint32 nCarried1 = 0;
    qint32 nPreviewNumber = 0;
    QString sMonitorAddr;
    qint16 nDataType = 0; // chart data type code (ChartDataType)
    qint16 nRangeType = 0; // 0 constants, 1 two addresses
    qint32 nDirection = 5; // 5 up, 6 down, 3 left, 4 right
    QString sBarColor;
    QString sBackColor;
    qint16 itemRect[4] = {}; // recorded by the compile, not saved
    qint16 partRect[4] = {};
    qint16 scaleRect[4] = {};
    qint16 nCarried21 = 0;
    quint8 bCarried22 = 0;
    quint8 bCarried23 = 0;
    qint16 nCarried24 = 0;
    QString sCarried25;
    qint32 nPartLayout = 0;
    double dMainScaleLength = 0.0;
    qint32 nCarried28 = 0;
    qint16 nCarried29 = 0;
    QString sSourceMin;
    QString sSourceMax;
    quint8 bCarried32 = 0;
    double dDisplayMin = 0.0;
    double dDisplayMax = 0.0;
    qint32 nShapeType = 0;
    quint8 bCarried36 = 0;
    quint8 bCarried37 = 0;
    qint16 nCarried38 = 0;
    quint8 bCarried39 = 0;
    qint16 nPattern = 0;
    QString sPatternColor;
    QString sCarried42;
    quint8 bCarried43 = 0;
    qint16 nCarried44 = 0;
    qint16 nCarried45 = 0;
    QPoint firstPoint;
    QPoint secondPoint;
    qint32 nCentreCircle = 0;
    qint32 nCentreCircleRadius = 0;
    QString sColor50;
    QString sColor51;
    QString sColor52;
    qint32 nInt53[6] = {};
    quint8 bCarried59 = 0;
    qint16 nCarried60 = 0; // not saved
    quint8 bCarried61 = 0; // not saved
    quint8 bCarried62 = 0;
    qint16 nAlarmSource = 0; // 1: the alarm addresses are in use
    QString sCarried64;
    QString sCarried65;
    AddrInfo alarmMinAddr;
    AddrInfo alarmMaxAddr;
    QString sCarried68;
    QString sCarried69;
    AddrInfo monitorAddr;
    AddrInfo sourceMaxAddr;
    AddrInfo sourceMinAddr;
    qint16 nStartAngle = 0;
    qint16 nSpanAngle = 360;
    qint16 nCircleAlpha = 255;
    quint8 bShowFrame = 1;
    quint8 bTwoPole = 0;
    QString sMidpoint;
    double dMidpoint = 0.0;
};

// The meter form.
struct ChartMeterAttr
{
    qint32 nCarried1 = 0;
    qint32 nDirection = 8; // 8 clockwise, 7 anticlockwise
    QString sMonitorAddr;
    qint16 nDataType = 0;
    qint16 nCarried5 = 0;
    qint16 nRangeType = 0;
    QString sMin;
    QString sMax;
    quint8 bCarried9 = 0;
    double dMin = 0.0;
    double dMax = 0.0;
    quint8 bCarried12 = 0;
    QString sPointerColor;
    QString sBackColor;
    QString sScaleColor;
    qint16 nMainScale = 0; // 2..20
    qint16 nCarried17 = 0; // not saved
    qint16 nSubScale = 0; // 2..5
    double dMainScaleLength = 0.0;
    quint8 bShowSubScale = 0;
    quint8 bShowValues = 0;
    qint16 nTransparent = 0;
    qint32 nPointerType = 0; // 0 thin, 1 wide, 2 diamond, 3 triangle
    qint32 nCarried24 = 0; // not saved
    qint16 nCircleStart = 0;
    qint16 nCircleSpan = 0;
    qint16 nScaleStart = 0;
    qint16 nScaleSpan = 0;
    qint16 itemRect[4] = {}; // recorded by the compile, not saved
    qint16 circleRect[4] = {};
    quint8 bCarried37 = 0;
    qint16 nFontSize = 12; // scale labels, 5..100
    QString sCarried39;
    QString sCarried40;
    AddrInfo alarmMinAddr;
    AddrInfo alarmMaxAddr;
    QString sCarried43;
    QString sCarried44;
    AddrInfo monitorAddr;
    AddrInfo sourceMaxAddr;
    AddrInfo sourceMinAddr;
    quint8 bShowAxis = 0;
    qint32 nDialShape = 0; // 0 half up, 1 circle up, 2 circle down, 3 three quarters
};

// The donut form.
struct ChartDonutAttr
{
    qint32 nCarried1 = 0;
    qint32 nLineType = 0;
    qint32 nLineWidthIndex = 0; // width in pixels: index + 1
    qint32 nFillWidthIndex = 0;
    qint32 nRadius = 0;
    qint32 nSpanAngle = 0; // whole degrees
    qint32 nAlpha = 0;
    qint32 nCarried8 = 0; // not saved
    qint32 nStartAngle = 0; // whole degrees
    quint8 bFullRing = 0;
    QColor lineColor;
    QColor carriedColor12; // not saved
    QColor carriedColor13; // not saved
    double dMin = 0.0;
    double dMax = 0.0;
    QString sMonitorAddr;
    qint16 nDataType = 0;
    AddrInfo monitorAddr;
    qint16 itemRect[4] = {}; // not saved
};
