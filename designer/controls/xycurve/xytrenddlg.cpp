/*
 * Fits the shared trend plot dialog to the X-Y curve by choosing its form, creating XYtrend items
 * and handing the result back as that type.
 */
#include "controls/xycurve/xytrenddlg.h"

#include "controls/xycurve/xytrend.h"
#include "editor/controldialogrunner.h"

XYTrendDlg::XYTrendDlg(QGraphicsItem* item, QWidget* parent)
    : TrendPlotDialog(Form::XYCurve, item, parent)
{
}

XYtrend* XYTrendDlg::resultCurve() const
{
    return static_cast<XYtrend*>(resultItem());
}

TrendPlotItem* XYTrendDlg::newControl() const
{
    return new XYtrend;
}

bool runXYTrendDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &XYTrendDlg::resultCurve);
}
