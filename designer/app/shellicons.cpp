#include "app/shellicons.h"

QIcon ShellIcons::themed(const QString& themeName, const QString& fallback)
{
    if (QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    return QIcon(fallback);
}

void ShellIcons::installFallbackTheme()
{
    // Without a desktop session Qt looks in "hicolor" only, which has none of
    // the standard action icons.
    if (QIcon::fallbackThemeName().isEmpty()
        || QIcon::fallbackThemeName() == QLatin1String("hicolor"))
        QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
}
