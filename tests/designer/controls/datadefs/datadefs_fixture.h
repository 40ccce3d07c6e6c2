#pragma once

#include "controls/datadefs/definitionproject.h"
#include "project/systemparameters.h"

#include <QByteArray>
#include <QMessageBox>
#include <QStringList>

// A project for the definition dialogs without a main window: records,
// languages, screens, a panel model, an address context with internal
// registers, and a prompter that notes every box and answers it.
struct DefinitionFixture
{
    DefinitionFixture();
    ~DefinitionFixture();

    SystemParameters system;
    DefinitionProject project;
    QStringList boxes; // texts of the boxes shown, in order
    QMessageBox::StandardButton answer = QMessageBox::Ok;

    // The stored form of the system parameters.
    QByteArray bytes() const;
};
