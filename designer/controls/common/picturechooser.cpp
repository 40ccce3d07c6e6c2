/*
 * Runs the two picture dialogs and passes a name or path out only after the choice has passed its
 * checks. A false return means cancelled or refused, and the output is then untouched. Use
 * counting is a separate call, so a choice that is later dropped leaves the counts alone.
 */
#include "controls/common/picturechooser.h"

#include "base/browsestate.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "editor/imagelibrarydialog.h"
#include "editor/projectgraphdlg.h"
#include "items/gallerypaths.h"
#include "items/itemhost.h"

#include <QDir>
#include <QInputDialog>

using UiLanguage::pick;

namespace PictureChooser {

PicLibInfo projectPicture(const QString& name)
{
    // With no current host, or an unknown name, the record is empty, which the caller notices by
    // its missing bytes.
    ItemHost* host = ItemHost::current();
    return host ? host->projectPictures().value(name) : PicLibInfo();
}

bool chooseProjectPicture(QWidget* parent, const QString& current, QString* name)
{
    ProjectGraphDlg library(current, parent);
    if (Prompter::execDialog(library) != QDialog::Accepted)
        return false;
    const QString chosen = library.selectedName();
    if (chosen.isEmpty()) {
        Prompter::warning(parent,
            pick("The image does not exist. Cancel the Settings.", "图片不存在,取消设置。"));
        return false;
    }
    const PicLibInfo info = projectPicture(chosen);
    if (info.data.isEmpty()) {
        Prompter::warning(
            parent, pick("Image corrupted, cancel Settings.", "图片已损坏,取消设置。"));
        return false;
    }
    // The stored format may be in either case, hence toUpper().
    if (info.sType.toUpper() == QLatin1String("GIF")) {
        Prompter::warning(parent,
            pick("GIF images can only be used in the GIF display control",
                "GIF图片只能在GIF显示控件中使用"));
        return false;
    }
    if (name)
        *name = chosen;
    return true;
}

bool chooseGalleryPicture(QWidget* parent, const QString& current, QString* path)
{
    // The browser opens on the picker's picture, or on the one chosen last.
    if (!current.isEmpty())
        BrowseState::libraryPicturePath() = current;
    // The remembered path was already set to `current` above, so it stays there even if the user
    // cancels.
    const QString file = chooseLibraryImage(parent, BrowseState::libraryPicturePath());
    if (file.isEmpty())
        return false;
    // Only pictures inside the gallery folders are taken.
    if (GalleryPaths::resolve(file).isEmpty()) {
        Prompter::warning(
            parent, pick("The picture is not in a gallery folder.", "图片不在图库文件夹中。"));
        return false;
    }
    // The path goes out as the browser returned it; the resolved form served only as the test.
    if (path)
        *path = file;
    return true;
}

void countUse(const QString& name)
{
    if (ItemHost* host = ItemHost::current())
        host->addPictureReference(name);
}

} // namespace PictureChooser
