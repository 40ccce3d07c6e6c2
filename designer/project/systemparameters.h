#pragma once

#include <QString>
#include <QVector>

// Project languages, edited by the language settings dialog.
struct LanguageSettings
{
    qint32 m_nLanNum = 6;
    qint32 m_nCurLan = 0;
    qint32 m_nCurLanNum = 0;
    bool m_nInit = false;
    QVector<QString> names;
};

// The project's system parameters.
class SystemParameters
{
public:
    SystemParameters() = default;

    LanguageSettings languages;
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
