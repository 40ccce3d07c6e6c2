#pragma once

#include "controls/trendrecords/trendplotitem.h"

// The X-Y curve (kind 40): channels plotted against an X axis with its own
// numeric range.
class XYtrend : public TrendPlotItem
{
public:
    int kindId() const override;
    QGraphicsItem* Clone() override;
    QString displayName() const override;
    QByteArray compileRecord(const ControlCompileInput& in) const override;

protected:
    const char* triggerText() const override { return "Trigger addr"; }
};
