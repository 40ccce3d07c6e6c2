// The main window's services for items: library pictures, gallery pictures
// and the project-wide address-use list.
#include "app/mainwindow.h"

#include "editor/zuddrawscene.h"
#include "items/gallerypaths.h"
#include "items/qitemgroup.h"

bool MainWindow::addPictureReference(const QString& name)
{
    if (name.isEmpty())
        return false;
    auto used = pictureUseTable.find(name);
    if (used != pictureUseTable.end()) {
        if (used->nUseCount < 0xFFFF)
            ++used->nUseCount;
        return true;
    }
    const auto inLibrary = projectPictures.constFind(name);
    if (inLibrary == projectPictures.cend())
        return false;
    pictureUseTable.insert(name, PictureResource { *inLibrary, 1 });
    return true;
}

QString MainWindow::resolveLibraryPicture(const QString& storedPath, int&) const
{
    return GalleryPaths::resolve(storedPath);
}

void MainWindow::collectAddressUse()
{
    addressUseList.clear();
    for (ZudDrawScene* scene : std::as_const(scenes)) {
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
