#pragma once

#include "plc/serialdrivercatalogue.h"
#include "project/panelmodelinfo.h"

#include <QMap>
#include <QString>
#include <QStringList>

// What this installation offers every project: the serial PLC drivers, the
// PLC makers and the panel models. Loaded once at start; read only after.
struct DesignerCatalogues
{
    SerialDriverCatalogue driverCatalogue;
    QMap<QString, QStringList> makerNames;
    QMap<QString, QString> makerNameLines;
    QMap<QString, PanelModelInfo> panelModelInfos;
};
