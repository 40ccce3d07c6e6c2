#pragma once

class QGraphicsItem;

// The property dialogs of the kinds of this folder, as the kind
// registration runs them: on an item (edit) or none (new); accepted answers
// true and hands the dialog's item to `result`.
bool runSwitchDialog(QGraphicsItem* item, QGraphicsItem** result);
