#pragma once

#include "project/panelmodelinfo.h"

#include <QStringList>

class SystemParameters;

// What the definition dialogs read of the open project besides the record
// they edit: the other definitions (name checks), the project's languages,
// the names of its screens and windows, its panel model's limits.
struct DefinitionProject
{
    SystemParameters* system = nullptr;
    QStringList languageNames; // never empty: a project has one language at least
    QStringList sceneNames;
    PanelModelInfo model;

    int languageCount() const { return qMax(1, int(languageNames.size())); }
    QStringList languages() const
    {
        return languageNames.isEmpty() ? QStringList { QString() } : languageNames;
    }
};
