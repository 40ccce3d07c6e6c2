// Helpers that the property dialogs of every control share: the fill pattern
// list, the font size list and the colour text.
#include "app/mainwindow.h"

#include "app/startup.h"
#include "project/projectsettings.h"

#include <QComboBox>
#include <QIntValidator>

namespace {

struct FillPattern
{
    int icon;
    const char* english;
    const char* chinese;
};

// Position in the list = fill pattern number.
const FillPattern kFillPatterns[] = {
    { 1, "Transition", "透明" },
    { 1, "Solid", "纯色" },
    { 15, "Horizontal Transition", "横向过度" },
    { 16, "Horizontal Symmetry", "横向对称过度" },
    { 17, "Vertical Transition", "纵向过度" },
    { 18, "Vertical Symmetry", "纵向对称过度" },
    { 19, "Rap On the transition", "斜上过渡" },
    { 20, "Skew Symmetric", "斜上对称过渡" },
    { 21, "Rap Under the transition", "斜下过渡" },
    { 22, "Skew-Symmetric", "斜下对称过渡" },
    { 24, "top right-Spoke", "右上角辐射" },
    { 23, "top left-Spoke", "左上角辐射" },
    { 25, "Hub-Spoke", "中心辐射" },
};

} // namespace

void MainWindow::fillPatternCombo(QComboBox* combo)
{
    if (!combo)
        return;
    combo->clear();
    for (const FillPattern& p : kFillPatterns) {
        combo->addItem(QIcon(QStringLiteral(":/style/images/style/%1.svg").arg(p.icon)),
            QString::fromUtf8(bEnglishUi ? p.english : p.chinese));
    }
    combo->setCurrentIndex(1);
}

bool MainWindow::fillFontSizeCombo(QComboBox* combo)
{
    if (!combo)
        return false;
    for (int size = 5; size <= 256; ++size)
        combo->addItem(QStringLiteral("%1").arg(size));
    combo->setEditable(true);
    const bool sevenInch
        = projectSettings && projectSettings->sPanelSize.contains(QStringLiteral("7.0"));
    combo->setCurrentIndex(sevenInch ? 10 : 16);
    combo->setValidator(new QIntValidator(5, 256, combo));
    return true;
}

QString MainWindow::colorToText(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return QStringLiteral("%1+%2+%3").arg(rgb.red()).arg(rgb.green()).arg(rgb.blue());
}

QColor MainWindow::colorFromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('+'), Qt::SkipEmptyParts);
    if (parts.size() < 3)
        return QColor(0, 0, 0);
    // A part that is not a number counts as 0; components are kept in range.
    auto component = [&parts](int i) { return qBound(0, parts.at(i).toInt(), 255); };
    return QColor(component(0), component(1), component(2));
}
