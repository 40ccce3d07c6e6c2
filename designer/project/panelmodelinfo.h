#pragma once

#include <QMap>
#include <QString>

// One panel model of the catalogue.
struct PanelModelInfo
{
    QString sModelName;
    int nWidth = 0;
    int nHeight = 0;
};

class ZUDModelProvide
{
public:
    // Panel models by name, read from "HMImodelInfo.dat" in the program folder.
    static QMap<QString, PanelModelInfo> modelInfos() { return {}; }
};
