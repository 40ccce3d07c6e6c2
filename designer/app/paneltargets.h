#pragma once

#include "project/panelmodelinfo.h"
#include "transfer/paneltarget.h"

// The transfers' view of a catalogue model.
PanelTarget panelTarget(const PanelModelInfo& model);
