#pragma once

#include <QStringList>

// Defaults of a new project that are settings of the installation rather
// than constants of the program: they live in "settings/project_defaults.ini"
// of the program folder.
class ProjectDefaults
{
public:
    // Default passwords of the panel's eight user levels, level 1 first.
    // A missing file or key gives an empty password for that level.
    static QStringList userPasswords();
    // Test hook: replaces the file that is read (empty restores the default).
    static void setFileOverride(const QString& path);
};
