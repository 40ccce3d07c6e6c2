#pragma once

#include "project/panelmodelinfo.h"
#include "transfer/paneltarget.h"

#include <QList>
#include <QMap>

// The transfers' view of the model catalogue.
PanelTarget panelTarget(const PanelModelInfo& model);
QList<PanelTarget> panelTargets(const QMap<QString, PanelModelInfo>& models);
