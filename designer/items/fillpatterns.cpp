/*
 * Fills a combo box from one fixed table whose row positions are the pattern numbers, so
 * reordering or inserting rows changes what a selected index means.
 */
#include "items/fillpatterns.h"

#include <QComboBox>
#include <QIcon>
#include <QString>

namespace {

struct FillPattern
{
    // Number in the icon's resource file name, separate from the pattern number: pattern 10 uses
    // 24.svg, and patterns 0 and 1 share 1.svg.
    int icon;
    const char* english;
    const char* chinese;
};

// Position in the list = fill pattern number.
const FillPattern kFillPatterns[] = {
    { 1, "Transparent", "透明" },
    { 1, "Solid", "纯色" },
    { 15, "Horizontal Transition", "横向过度" },
    { 16, "Horizontal Symmetry", "横向对称过度" },
    { 17, "Vertical Transition", "纵向过度" },
    { 18, "Vertical Symmetry", "纵向对称过度" },
    { 19, "Slant Up Transition", "斜上过渡" },
    { 20, "Slant Up Symmetry", "斜上对称过渡" },
    { 21, "Slant Down Transition", "斜下过渡" },
    { 22, "Slant Down Symmetry", "斜下对称过渡" },
    { 24, "Top Right Spoke", "右上角辐射" },
    { 23, "Top Left Spoke", "左上角辐射" },
    { 25, "Hub-Spoke", "中心辐射" },
};

} // namespace

namespace FillPatterns {

void fillCombo(QComboBox* combo, bool english)
{
    if (!combo)
        return;
    combo->clear();
    for (const FillPattern& p : kFillPatterns) {
        combo->addItem(QIcon(QStringLiteral(":/style/images/style/%1.svg").arg(p.icon)),
            QString::fromUtf8(english ? p.english : p.chinese));
    }
    // Filling an empty combo box makes entry 0 current, so solid must be chosen after the loop.
    combo->setCurrentIndex(1);
}

} // namespace FillPatterns
