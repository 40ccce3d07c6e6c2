/*
 * Ties the shared plot dialog to the trend chart's form and item type.
 */
#include "controls/trendchart/qtrenddlg.h"

#include "controls/trendchart/qtrendattr.h"
#include "editor/controldialogrunner.h"

QTrend::QTrend(QGraphicsItem* item, QWidget* parent)
    : TrendPlotDialog(Form::TrendChart, item, parent)
{
}

QTrendAttr* QTrend::resultChart() const
{
    // The cast checks nothing; it needs a QTrendAttr, the type newControl makes.
    return static_cast<QTrendAttr*>(resultItem());
}

TrendPlotItem* QTrend::newControl() const
{
    return new QTrendAttr;
}

bool runTrendDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &QTrend::resultChart);
}
