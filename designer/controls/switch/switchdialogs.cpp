/*
 * Hands both pointers to the shared dialog runner, with SwitchDlg::item naming the getter.
 */
#include "controls/switch/switchdialogs.h"

#include "controls/switch/switchdlg.h"
#include "controls/switch/switchitem.h"
#include "editor/controldialogrunner.h"

bool runSwitchDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &SwitchDlg::item);
}
