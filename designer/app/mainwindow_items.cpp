// The main window's services for items: library pictures, gallery pictures
// and the project-wide address-use list.
#include "app/mainwindow.h"

#include "base/prompter.h"
#include "base/uilanguage.h"
#include "editor/projectgraphdlg.h"
#include "editor/zuddrawscene.h"
#include "items/gallerypaths.h"
#include "items/qitemgroup.h"
#include "project/picturelibrary.h"
#include "project/projectsettingsstream.h"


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

QString MainWindow::resolveLibraryPicture(const QString& storedPath, int& sourceFlag) const
{
    const GalleryPaths::Resolution r
        = GalleryPaths::resolvePicture(storedPath, sourceFlag, bEnglishUi != 0);
    if (r.outcome == GalleryPaths::Outcome::Found || r.outcome == GalleryPaths::Outcome::Unchanged)
        return r.file;
    // The stand-in is drawn by the control; the stored text stays so that a
    // save keeps it.
    const_cast<MainWindow*>(this)->showInformation(
        UiLanguage::pick("Picture not found: ", "图片未找到：") + storedPath, MSG_WARNING);
    return QString();
}

QString MainWindow::importPictureFile(const QString& storedPath, int& sourceFlag)
{
    // Only files inside the gallery folders are read: the stored path comes
    // from a file of unknown origin.
    const QString path = GalleryPaths::resolve(storedPath);
    if (path.isEmpty() || path.startsWith(QLatin1Char(':')))
        return QString();
    for (auto it = projectPictures.cbegin(); it != projectPictures.cend(); ++it) {
        if (it->sFileName == storedPath) {
            sourceFlag = 0;
            return it.key();
        }
    }
    PicLibInfo info;
    const PictureLibrary::FileError error = PictureLibrary::fromFile(path, info);
    if (error == PictureLibrary::FileError::TooLarge && info.sType == QLatin1String("GIF"))
        showInformation(QStringLiteral("GIF大小超过1M，添加失败"), MSG_ERROR);
    if (error != PictureLibrary::FileError::None)
        return QString();
    // The stored path is what later records of the same file name.
    info.sFileName = storedPath;
    QString name;
    do {
        name = makeRandomName(16);
    } while (projectPictures.contains(name));
    info.sName = name;
    projectPictures.insert(name, info);
    sourceFlag = 0;
    return name;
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
