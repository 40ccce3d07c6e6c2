#pragma once

#include "base/prompter.h"
#include "editor/editorhost.h"
#include "items/itemcopy.h"

#include <QDialog>

class QGraphicsItem;

// How a control kind runs its property dialog: on `item` (null for a new
// control), parented to the editor's window. An accepted dialog with a
// result hands a copy of that result to `result` and answers true.
template <typename Dialog, typename Result>
bool runControlDialog(
    QGraphicsItem* item, QGraphicsItem** result, Result* (Dialog::*resultOf)() const)
{
    Dialog dialog(item, editorHost() ? editorHost()->dialogParent() : nullptr);
    if (Prompter::execDialog(dialog) != QDialog::Accepted)
        return false;
    Result* answer = (dialog.*resultOf)();
    if (!answer)
        return false;
    if (result) {
        QGraphicsItem* copy = nullptr;
        copyItem(copy, answer);
        *result = copy;
    }
    return true;
}
