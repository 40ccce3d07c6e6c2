#pragma once

#include "items/controlkind.h"

// What the trend chart's and X-Y curve's registrations share: the stream,
// the compile with its picture (the frame without the sample curves, which
// the panel draws) and the font rescaling.
namespace TrendPlotKind {

ControlKind base(int code, const char* english, const char* chinese);

} // namespace TrendPlotKind
