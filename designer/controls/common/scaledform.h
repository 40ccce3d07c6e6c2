#pragma once

#include <QList>

class QGraphicsView;
class QRect;
class QWidget;

// The screen scaling of a control dialog or page: call hook() at the end of
// its constructor, once its widgets are in. From then on every resize puts
// the recorded geometry and icons back scaled by the screen's factor, fixes
// the form at its design size times the factor and zooms the preview view,
// when there is one, by the same factor.
namespace ScaledForm {

// `options`: the widget classes the scaler records (DialogScaler options);
// `alsoScaled`: widgets of other classes it records too (a separator line).
void hook(QWidget* form, QGraphicsView* preview = nullptr, unsigned options = 0x17f,
    const QList<QWidget*>& alsoScaled = {});

// Moves a widget of a hooked form to another place of its design: the
// widget goes there at the form's factor and every later resize keeps it
// there. A widget no scaler records just takes the place.
void place(QWidget* widget, const QRect& design);

} // namespace ScaledForm
