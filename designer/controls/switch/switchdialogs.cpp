#include "controls/switch/switchdialogs.h"

#include "base/prompter.h"
#include "controls/switch/switchdlg.h"
#include "controls/switch/switchitem.h"
#include "editor/editorhost.h"
#include "items/itemcopy.h"

bool runSwitchDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    SwitchDlg dialog(item, editorHost() ? editorHost()->dialogParent() : nullptr);
    if (Prompter::execDialog(dialog) != QDialog::Accepted)
        return false;
    if (result) {
        QGraphicsItem* copy = nullptr;
        copyItem(copy, dialog.item());
        *result = copy;
    }
    return true;
}
