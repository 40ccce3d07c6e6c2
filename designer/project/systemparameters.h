#pragma once

#include <QString>

// The project's system parameters.
class SystemParameters
{
public:
    SystemParameters() = default;
};

// A recipe definition; the main window keeps two as working records.
class RecipeRecord
{
public:
    RecipeRecord() = default;
};

// A history data-log definition; the main window keeps two as working records.
class DataLogRecord
{
public:
    DataLogRecord() = default;
};
