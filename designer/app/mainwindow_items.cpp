// The main window's services for items: library pictures, gallery pictures
// and the project-wide address-use list.
#include "app/mainwindow.h"

#include "app/messagepane.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "editor/projectgraphdlg.h"
#include "editor/zuddrawscene.h"
#include "items/gallerypaths.h"
#include "items/qitemgroup.h"
#include "project/picturelibrary.h"
#include "project/projectsettingsstream.h"

QString MainWindow::resolveLibraryPicture(const QString& storedPath, int& sourceFlag) const
{
    return m_editor->resolveLibraryPicture(storedPath, sourceFlag);
}

// The library window edits a copy; OK puts it in place of the project's.
void MainWindow::on_action_ProLib_triggered()
{
    ProjectGraphDlg dialog(this);
    if (Prompter::execDialog(dialog) == QDialog::Accepted)
        setProjectModified();
}

void MainWindow::collectAddressUse()
{
    m_parts.addressUseList.clear();
    for (ZudDrawScene* scene : std::as_const(m_session->scenes())) {
        if (!scene || scene->m_sceneKind == 2)
            continue;
        const auto items = scene->items(Qt::AscendingOrder);
        for (QGraphicsItem* item : items) {
            if (item->parentItem() || item->type() != ItemIds::GroupType)
                continue;
            if (auto* group = dynamic_cast<QItemGroup*>(item))
                m_parts.addressUseList += group->addressList();
        }
    }
}
