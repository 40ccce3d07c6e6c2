#pragma once

#include "project/panelmodelinfo.h"
#include "transfer/downloadjob.h"
#include "transfer/paneltarget.h"

#include <QMap>
#include <QStringList>

// The transfers' view of a catalogue model.
PanelTarget panelTarget(const PanelModelInfo& model);
// The catalogue's series, in catalogue order, that have a model reached
// through the given USB transfer library (the upload's model list).
QStringList seriesOfUsbLibrary(const QMap<QString, PanelModelInfo>& infos, int usbType);
// The figures of a catalogue model that a download checks and uses.
DownloadJob::Model downloadModel(const PanelModelInfo& model);
