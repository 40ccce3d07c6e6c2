#pragma once

#include "controls/datadefs/definitionproject.h"
#include "plc/addrinfo.h"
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

    // Gives the address context the two protocols whose areas hold 32-bit
    // values: an S7-200 "S7" on COM1 and an MX series "MX" on COM2.
    void useWideAreaProtocols();
    // An address of such an area as a project file holds it.
    static AddrInfo wideAddress(const QString& connection, const QString& area);
};
