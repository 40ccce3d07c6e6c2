#pragma once

#include "controls/datadisplay/datadisplayitem.h"

#include <QString>

namespace KeyboardEntry {

// A numeric entry on the panel's word LW10 (-32768..32767, five digits) that
// opens the custom keyboard `reference` ("000:Name").
DataDisplayItem* numericEntry(const QString& reference);

} // namespace KeyboardEntry
