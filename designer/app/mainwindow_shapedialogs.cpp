// Wires the property dialogs of the basic shapes into the main window's
// dialog registry; the dialogs themselves live with the shapes.
#include "app/mainwindow.h"

#include "base/prompter.h"
#include "controls/shapes/arcdlg.h"
#include "controls/shapes/qlinedlg.h"
#include "controls/shapes/qrectdlg.h"
#include "controls/shapes/roundedrectdlg.h"
#include "items/itemids.h"
#include "items/qroundedrect.h"

namespace {

// The filled and line shapes edit the copy they are given in place.
template <typename Dialog> bool editInPlace(QGraphicsItem* copy)
{
    Dialog dialog(copy, pMainWindow);
    return Prompter::execDialog(dialog) == QDialog::Accepted;
}

// The rounded rectangle and arc dialogs hand back their page's copy; the
// dialog, and with it that copy, goes once the event loop runs again.
template <typename Dialog> bool editPageCopy(QGraphicsItem* item, QGraphicsItem** result)
{
    auto* dialog = new Dialog(item, pMainWindow);
    const bool accepted = Prompter::execDialog(*dialog) == QDialog::Accepted;
    QGraphicsItem* edited = dialog->page()->previewItem();
    if (accepted && edited && item->type() == ItemIds::RoundedRectType) {
        // A plain rounded rectangle gets the old one's size, in whole units,
        // through its own geometry.
        auto* old = static_cast<QRoundedRect*>(item);
        auto* copy = static_cast<QRoundedRect*>(edited);
        copy->setWidth(int(old->width()));
        copy->setHeight(int(old->height()));
    }
    if (result)
        *result = accepted ? edited : nullptr;
    dialog->deleteLater();
    return accepted && edited;
}

[[maybe_unused]] const bool registered = [] {
    MainWindow::PropertyDialogs& dialogs = MainWindow::propertyDialogs();
    dialogs.rectShape
        = [](QGraphicsItem* item, QGraphicsItem**) { return editInPlace<QRectDlg>(item); };
    dialogs.lineShape
        = [](QGraphicsItem* item, QGraphicsItem**) { return editInPlace<QLineDlg>(item); };
    dialogs.roundedRect = editPageCopy<RoundedRectDlg>;
    dialogs.arc = editPageCopy<ArcDlg>;
    return true;
}();

} // namespace
