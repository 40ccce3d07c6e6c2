/*
 * Derives a scale factor from the primary screen and enlarges tool bar icons by it. The factor is
 * read once, when a scaler is constructed, so an override must be set before that; later changes
 * reach only new scalers. The override is shared by the whole process.
 */
#include "ui/dialogscaler.h"

#include <QAction>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QToolBar>
#include <cmath>

namespace {
double s_factorOverride = 0.0;
}

DialogScaler::DialogScaler(QWidget* widget, double, double)
    : m_widget(widget)
    , m_factor(screenDpiFactor())
{
}

void DialogScaler::setFactorOverride(double factor)
{
    s_factorOverride = factor;
}

double DialogScaler::screenDpiFactor()
{
    if (s_factorOverride > 0)
        return s_factorOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    const double f = (screen->logicalDotsPerInchX() + screen->logicalDotsPerInchY()) * 0.5 / 96.0;
    return f > 0 ? f : 1.0;
}

void DialogScaler::scaleToolBarIcons(QToolBar* toolBar) const
{
    if (!toolBar || m_factor == 1.0)
        return;
    const QSize base = toolBar->iconSize();
    // Truncates, so 16 pixels at 1.1 become 17, not 18. The new size is the next call's base, so a
    // second call on the same bar scales again.
    const QSize scaled(int(std::trunc(base.width() * m_factor)),
                       int(std::trunc(base.height() * m_factor)));
    toolBar->setIconSize(scaled);
    const auto actions = toolBar->actions();
    for (QAction* action : actions) {
        const QIcon icon = action->icon();
        if (icon.isNull())
            continue;
        const QPixmap pm = icon.pixmap(base).scaled(scaled, Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation);
        action->setIcon(QIcon(pm));
    }
}
