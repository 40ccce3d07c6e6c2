#pragma once

#include "controls/trendrecords/trendrecords.h"

#include <QColor>
#include <QList>
#include <QString>

// What the history trend's pages edit: its colours, data log, curves and
// axes. The history trend control holds one; the pages load and save it.
struct HisTrendSettings
{
    QColor backColor = QColor(240, 240, 240);
    QColor bottomColor = QColor(192, 192, 192);
    QString dataLogName;
    qint32 curveCount = 1;
    qint32 currentChannel = 1; // 1-based; 0 none
    QList<HisTrendCurve> curves;
    TrendAxisSettings axis;
};
