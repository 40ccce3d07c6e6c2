#pragma once

#include <QIcon>
#include <QString>

// Icons of the designer's shell. Standard actions take the desktop's icon
// theme first and fall back to our own drawing; panel-specific icons are
// always ours.
class ShellIcons
{
public:
    // The theme's icon of that name, else the resource at `fallback`.
    static QIcon themed(const QString& themeName, const QString& fallback);

    // Makes the freedesktop theme that ships with the designer's
    // dependencies the fallback of whatever theme the desktop uses.
    static void installFallbackTheme();
};
