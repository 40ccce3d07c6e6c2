// The main window's services for items: library pictures, gallery pictures
// and the project-wide address-use list.
#include "app/mainwindow.h"

#include "editor/zuddrawscene.h"
#include "items/gallerypaths.h"
#include "items/qitemgroup.h"
#include "project/projectsettingsstream.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// Larger files are no picture a panel could show.
constexpr qint64 kMaxImportedPicture = 64 * 1024 * 1024;

} // namespace

QString MainWindow::resolveLibraryPicture(const QString& storedPath, int&) const
{
    return GalleryPaths::resolve(storedPath);
}

void MainWindow::collectAddressUse()
{
    addressUseList.clear();
    for (ZudDrawScene* scene : std::as_const(m_session->scenes())) {
        if (!scene || scene->m_sceneKind == 2)
            continue;
        const auto items = scene->items(Qt::AscendingOrder);
        for (QGraphicsItem* item : items) {
            if (item->parentItem() || item->type() != ItemIds::GroupType)
                continue;
            if (auto* group = dynamic_cast<QItemGroup*>(item))
                addressUseList += group->addressList();
        }
    }
}
