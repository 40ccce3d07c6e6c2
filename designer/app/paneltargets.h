#pragma once

#include "project/panelmodelinfo.h"
#include "transfer/downloadjob.h"
#include "transfer/paneltarget.h"

// The transfers' view of a catalogue model.
PanelTarget panelTarget(const PanelModelInfo& model);
// The figures of a catalogue model that a download checks and uses.
DownloadJob::Model downloadModel(const PanelModelInfo& model);
