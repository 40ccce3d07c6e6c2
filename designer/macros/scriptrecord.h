#pragma once

#include <QString>

// One macro or function library of the project.
struct ScriptRecord
{
    QString sName;
};
