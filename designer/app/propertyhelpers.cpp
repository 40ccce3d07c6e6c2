// Helpers that the property dialogs of every control share: the fill pattern
// list, the font size list and the colour text.
#include "app/propertyhelpers.h"

#include "app/startup.h"
#include "items/fillpatterns.h"
#include "project/projectsettings.h"

#include <QColor>
#include <QComboBox>
#include <QIntValidator>

namespace PropertyHelpers {

void fillPatternCombo(QComboBox* combo)
{
    FillPatterns::fillCombo(combo, bEnglishUi);
}

bool fillFontSizeCombo(QComboBox* combo, const ProjectSettings* settings)
{
    if (!combo)
        return false;
    for (int size = 5; size <= 256; ++size)
        combo->addItem(QStringLiteral("%1").arg(size));
    combo->setEditable(true);
    const bool sevenInch = settings && settings->sPanelSize.contains(QStringLiteral("7.0"));
    combo->setCurrentIndex(sevenInch ? 10 : 16);
    combo->setValidator(new QIntValidator(5, 256, combo));
    return true;
}

QString colorToText(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return QStringLiteral("%1+%2+%3").arg(rgb.red()).arg(rgb.green()).arg(rgb.blue());
}

QColor colorFromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('+'), Qt::SkipEmptyParts);
    if (parts.size() < 3)
        return QColor(0, 0, 0);
    // A part that is not a number counts as 0; components are kept in range.
    auto component = [&parts](int i) { return qBound(0, parts.at(i).toInt(), 255); };
    return QColor(component(0), component(1), component(2));
}

} // namespace PropertyHelpers
