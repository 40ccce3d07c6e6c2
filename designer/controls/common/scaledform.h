#pragma once

class QGraphicsView;
class QWidget;

// The screen scaling of a control dialog or page: call hook() at the end of
// its constructor, once its widgets are in. From then on every resize puts
// the recorded geometry and icons back scaled by the screen's factor, fixes
// the form at its design size times the factor and zooms the preview view,
// when there is one, by the same factor.
namespace ScaledForm {

// `options`: the widget classes the scaler records (DialogScaler options).
void hook(QWidget* form, QGraphicsView* preview = nullptr, unsigned options = 0x17f);

} // namespace ScaledForm
