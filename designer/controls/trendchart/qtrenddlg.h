/*
 * Declares the trend chart's dialog, a thin layer over the shared plot dialog, and the function
 * that runs it.
 */
#pragma once

#include "controls/trendrecords/trendplotdialog.h"

class QTrendAttr;

// The trend chart's property dialog.
class QTrend : public TrendPlotDialog
{
    Q_OBJECT
public:
    QTrend(QGraphicsItem* item, QWidget* parent);

    QTrendAttr* resultChart() const;

protected:
    TrendPlotItem* newControl() const override;
};

bool runTrendDialog(QGraphicsItem* item, QGraphicsItem** result);
