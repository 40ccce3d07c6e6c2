#pragma once

#include <QString>

// One row of the project's macro variable table.
struct MacroVariable
{
    QString sName;
};
