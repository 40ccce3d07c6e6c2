#pragma once

#include "base/dialogscaler.h"

#include <QSize>
#include <QWidget>
#include <cmath>

// The resize step every project dialog and page shares: re-apply the recorded
// geometry and icons, then pin the widget at its design size times the DPI
// factor so that further resizes do not grow it.
inline void applyScaledSize(QWidget* widget, DialogScaler* scaler, const QSize& design)
{
    if (!scaler)
        return;
    scaler->applyGeometry();
    scaler->refreshButtonIcons();
    if (!scaler->isActive())
        return;
    const QSize size(int(std::trunc(design.width() * double(scaler->dpiFactor()))),
        int(std::trunc(design.height() * double(scaler->dpiFactor()))));
    if (widget->size() != size || widget->minimumSize() != size)
        widget->setFixedSize(size);
}
