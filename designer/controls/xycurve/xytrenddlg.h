#pragma once

#include "controls/trendrecords/trendplotdialog.h"

class XYtrend;

// The X-Y curve's property dialog: the trend chart's plan with the X range
// offered and checked.
class XYTrendDlg : public TrendPlotDialog
{
    Q_OBJECT
public:
    XYTrendDlg(QGraphicsItem* item, QWidget* parent);

    XYtrend* resultCurve() const;

protected:
    TrendPlotItem* newControl() const override;
};

bool runXYTrendDialog(QGraphicsItem* item, QGraphicsItem** result);
