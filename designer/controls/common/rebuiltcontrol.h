#pragma once

class QGraphicsItem;

// For the dialogs that build their control anew from its settings at OK
// (its frame, lines and sample curves laid out again): the edited control is
// kept where the settings are those it was opened with, as a rebuild would
// store it otherwise (other sample curves, children laid out at another size
// and rounded back).
namespace RebuiltControl {

// Whether `built` is stored as `edited` but for their children and for the
// name, code and number the editor gives a placed control.
bool sameSettings(QGraphicsItem* built, QGraphicsItem* edited);

} // namespace RebuiltControl
