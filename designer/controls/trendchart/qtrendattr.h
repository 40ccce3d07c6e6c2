#pragma once

#include "controls/trendrecords/trendplotitem.h"

// The trend chart (kind 113): channels drawn across the plot as the panel
// samples them, from the left or from the right.
class QTrendAttr : public TrendPlotItem
{
public:
    int kindId() const override;
    QGraphicsItem* Clone() override;
    QString displayName() const override;
    QByteArray compileRecord(const ControlCompileInput& in) const override;

protected:
    const char* triggerText() const override { return "trigger addr"; }
};
