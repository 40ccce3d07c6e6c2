#include "controls/common/colourswatch.h"

#include "base/colorbutton.h"

#include <QPushButton>
#include <QVariant>

namespace {

// The colour is kept beside the style sheet, which becomes a palette only
// once the button is polished.
const char* const kSwatchColour = "swatchColour";

} // namespace

namespace ColourSwatch {

void show(QPushButton* swatch, const QColor& colour)
{
    if (!swatch)
        return;
    QColor opaque = colour.isValid() ? colour : QColor(Qt::black);
    opaque.setAlpha(255);
    swatch->setStyleSheet(QStringLiteral("background:%1").arg(opaque.name()));
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, opaque);
    swatch->setPalette(p);
    swatch->setProperty(kSwatchColour, opaque);
}

QColor colour(const QPushButton* swatch)
{
    if (!swatch)
        return QColor(Qt::black);
    const QVariant kept = swatch->property(kSwatchColour);
    QColor c = kept.isValid() ? kept.value<QColor>() : swatch->palette().color(QPalette::Window);
    c.setAlpha(255);
    return c;
}

bool chooseColour(QWidget* parent, const QColor& initial, QColor* chosen)
{
    // The designer's colour button, unshown: only its colour dialog is used.
    ColorButton button(parent);
    button.setColor(initial);
    button.showColorDialog();
    if (!button.isDialogColor())
        return false;
    QColor c = button.color();
    if (!c.isValid())
        return false;
    c.setAlpha(255);
    if (chosen)
        *chosen = c;
    return true;
}

bool choose(QPushButton* swatch, QWidget* parent, QColor* chosen)
{
    QColor c;
    if (!chooseColour(parent, colour(swatch), &c))
        return false;
    show(swatch, c);
    if (chosen)
        *chosen = c;
    return true;
}

} // namespace ColourSwatch
