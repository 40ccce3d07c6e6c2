/*
 * Lets the user pick a picture from a tree of built-in and custom galleries and returns its path.
 * Choosing a row in the tree leads through handleLibraryChanged to the built-in or the custom
 * display, and both end in showLayout, which fills one shared scene from the gallery's layout.xml.
 * The scene's selection, rememberedPicture and currentItem are kept in step, because OK, a double
 * click and the delete menu rely on them. resetGrid has to run before the scene is refilled or its
 * gallery deleted, since those pointers refer to items the scene owns. chooseLibraryImage is the
 * way in for callers.
 */
#include "editor/imagelibrarydialog.h"

#include "base/browsestate.h"
#include "base/colorbutton.h"
#include "base/filewrite.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "items/customgallery.h"
#include "items/gallerycatalogue.h"
#include "items/gallerylayout.h"
#include "items/gallerypaths.h"

#include <QDebug>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSvgItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Serves both as the data role of the tree rows and as the data key of the pictures in the scene.
constexpr int kPathRole = Qt::UserRole; // 32: a gallery's folder, a picture's file

} // namespace

// Fires only over the current picture, so a double click on empty ground does not accept the
// dialog although a picture is still selected. showLayout connects the signal to accept.
void myQGraphicsScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    if (currentItem && currentItem->isUnderMouse())
        emit doubleclick();
}

// The order matters: buildForm creates the tree and buttons that the gallery builders fill, and
// the scaler records the widgets last, when all of them exist at their design size.
ImageLibraryDialog::ImageLibraryDialog(QWidget* parent)
    : QDialog(parent)
{
    buildForm();
    buildExternalGallery();
    buildExtendedGallery();
    buildCustomGallery();
    layoutWritten = false;
    thumbnailImport = 0;
    // Importing stays out of sight, as in every release so far.
    addmenu->hide();
    pushButton->hide();
    // The picture accepted last time; showLayout selects it again when the shown gallery contains
    // it.
    selectedPath = BrowseState::libraryPicturePath();
    imageBrowser->setScene(&pictureScene);
    imageBrowser->setInteractive(true);
    // Connected after the tree is filled, so building the rows cannot start showing a gallery.
    connect(libraryBrowser, &QTreeWidget::currentItemChanged, this,
        [this](QTreeWidgetItem* current, QTreeWidgetItem*) { handleLibraryChanged(current); });
    scaler = DialogScaler(this, width(), height());
    scaler.setOptions(0x77F);
    scaler.recordWidgets();
}

ImageLibraryDialog::~ImageLibraryDialog()
{
    // The view must not outlive its scene's items.
    imageBrowser->setScene(nullptr);
    // The scene member is destroyed after this body and clears its selection
    // on the way: no slot of the half-destroyed dialog may run then.
    disconnect(&pictureScene, nullptr, this, nullptr);
}

void ImageLibraryDialog::buildForm()
{
    setObjectName(QStringLiteral("ImageLibraryDialog"));
    resize(1100, 663);
    setWindowTitle(tr("图库"));
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(0, 0, 1091, 571);
    libraryBrowser = new QTreeWidget(frame);
    libraryBrowser->setObjectName(QStringLiteral("libraryBrowser"));
    libraryBrowser->setGeometry(0, 0, 250, 561);
    libraryBrowser->setMinimumWidth(150);
    libraryBrowser->setFrameShape(QFrame::Box);
    libraryBrowser->headerItem()->setText(0, QStringLiteral("1"));
    libraryBrowser->setHeaderHidden(true);
    imageBrowser = new QGraphicsView(frame);
    imageBrowser->setObjectName(QStringLiteral("imageBrowser"));
    imageBrowser->setGeometry(256, 0, 831, 561);
    imageBrowser->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    imageBrowser->setFrameShape(QFrame::Box);
    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setGeometry(780, 612, 156, 31);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &ImageLibraryDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &ImageLibraryDialog::reject);
    pushButton = new QPushButton(this);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setGeometry(10, 612, 201, 31);
    addmenu = new QPushButton(this);
    addmenu->setObjectName(QStringLiteral("addmenu"));
    addmenu->setGeometry(260, 610, 221, 31);
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(10, 570, 1071, 30);
    label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    changecolor = new QPushButton(this);
    changecolor->setObjectName(QStringLiteral("changecolor"));
    changecolor->setGeometry(510, 610, 221, 31);
    // Connects on_addmenu_clicked, on_pushButton_clicked and on_changecolor_clicked by object
    // name. The buttons must exist and be named before this call, and renaming one without its
    // slot breaks the connection.
    QMetaObject::connectSlotsByName(this);
}

// Adds one top-level row with a child for each category bound to a folder. The caller keeps the
// returned root, because handleLibraryChanged tells the galleries apart by comparing parent
// pointers.
static QTreeWidgetItem* addGallery(QTreeWidget* tree, const QString& title, const QString& folder,
    const QVector<GalleryCatalogue::GalleryCategory>& table, bool english)
{
    auto* root = new QTreeWidgetItem(tree);
    root->setText(0, title);
    for (const GalleryCatalogue::BoundCategory& c :
        GalleryCatalogue::bindCategories(folder, table, english)) {
        auto* item = new QTreeWidgetItem(root);
        item->setText(0, c.displayName);
        // A category without a folder keeps its row but no path; choosing it then empties the
        // grid.
        if (!c.folder.isEmpty())
            item->setData(0, kPathRole, c.folder);
    }
    return root;
}

void ImageLibraryDialog::buildExternalGallery()
{
    const bool english = bEnglishUi != 0;
    externalRoot
        = addGallery(libraryBrowser, UiLanguage::pick("External Graphics Library", "外部图库"),
            GalleryCatalogue::externalFolder(english),
            GalleryCatalogue::externalGalleryCategories(), english);
}

void ImageLibraryDialog::buildExtendedGallery()
{
    const bool english = bEnglishUi != 0;
    extendedRoot
        = addGallery(libraryBrowser, UiLanguage::pick("Extended Graphics Library", "扩展图库"),
            GalleryCatalogue::extendedFolder(english),
            GalleryCatalogue::extendedGalleryCategories(), english);
    // Besides its tree rows this method sets the captions of the note and the buttons, which
    // buildForm leaves blank.
    label->setText(UiLanguage::pick(
        "Note: pictures that are very small or very large are better not added to a gallery; "
        "right-click a picture to delete it",
        "注意:添加图库太小太大的不建议添加到图库，点击图片右键可以删掉图片"));
    pushButton->setText(UiLanguage::pick("Add custom library files", "添加自定义图库文件"));
    addmenu->setText(UiLanguage::pick("Add custom gallery directory", "添加自定义图库目录"));
    changecolor->setText(UiLanguage::pick("Change gallery color", "修改图库底色"));
}

void ImageLibraryDialog::buildCustomGallery()
{
    customRoot = new QTreeWidgetItem(libraryBrowser);
    customRoot->setText(0, UiLanguage::pick("Custom Graphics Library", "自定义图库"));
    for (const QString& entry : CustomGallery::entries())
        addCustomChild(entry);
}

// Rows are identified by absolute path, so adding the same folder or file twice returns the
// existing row instead of a second one.
QTreeWidgetItem* ImageLibraryDialog::addCustomChild(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (int i = 0; i < customRoot->childCount(); ++i) {
        if (customRoot->child(i)->data(0, kPathRole).toString() == absolute)
            return customRoot->child(i);
    }
    auto* item = new QTreeWidgetItem(customRoot);
    item->setText(0, QFileInfo(path).fileName());
    item->setData(0, kPathRole, absolute);
    return item;
}

// Finds the child row for a picture path in two passes: first by the folder stored in the row,
// then by the category name taken from the path. No match, like a null root, gives 0, so the
// caller falls back to the first row.
int findGalleryIndex(QTreeWidgetItem* root, const QString& path)
{
    if (!root)
        return 0;
    // The gallery is the folder the picture lies in, or the component after
    // the last gallery folder of a path stored elsewhere; names are compared
    // whole, so "button" never stands for "Push button".
    const QString normal = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = normal.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString category;
    // Starts at the last part but one, so that parts.at(i + 1) exists, and goes backwards to find
    // the last gallery folder. If "Extern" is such a folder, "D:/old/Extern/button/a.svg" has five
    // parts: index 3, "button", does not match, index 2 does, and the category becomes "button".
    for (int i = parts.size() - 2; i >= 0 && category.isEmpty(); --i) {
        for (const QString& word : GalleryPaths::folders()) {
            if (parts.at(i).compare(word, Qt::CaseInsensitive) == 0) {
                category = parts.at(i + 1);
                break;
            }
        }
    }
    for (int p = 0; p < root->childCount(); ++p) {
        const QString folder = root->child(p)->data(0, kPathRole).toString();
        // The slash keeps a folder "x/button" from matching a path in "x/button2". The plain
        // comparison serves custom rows that stand for a single file.
        if (!folder.isEmpty() && (normal == folder || normal.startsWith(folder + QLatin1Char('/'))))
            return p;
    }
    // Reached when no row's folder holds the path, for example when the picture was stored under
    // another installation folder.
    for (int p = 0; p < root->childCount(); ++p) {
        if (!category.isEmpty() && root->child(p)->text(0) == category)
            return p;
    }
    return 0;
}

// The top-level rows have no parent and are passed over, so clicking one leaves the grid as it is.
// The path is tested only for custom rows, because an empty one has a meaning for the built-in
// galleries.
void ImageLibraryDialog::handleLibraryChanged(QTreeWidgetItem* item)
{
    if (!item || !item->parent())
        return;
    const QString path = item->data(0, kPathRole).toString();
    if (item->parent() == externalRoot || item->parent() == extendedRoot) {
        // Without a current entry showDeleteMenu does nothing, which keeps the built-in galleries
        // out of its reach.
        currentCustomEntry.clear();
        item->setSelected(true);
        showBuiltInGallery(path);
    } else if (item->parent() == customRoot && !path.isEmpty()) {
        // Set before the gallery is shown, because showCustomGallery ends by offering the delete
        // menu for this entry.
        currentCustomEntry = path;
        item->setSelected(true);
        showCustomGallery(path);
    }
}

// Forgets both picture pointers and cuts the signals before the items are deleted. Clearing the
// scene can change its selection, and handleImageSelectionChanged would then work with items on
// their way out. The view is left without a scene until showLayout attaches it again.
void ImageLibraryDialog::resetGrid()
{
    rememberedPicture = nullptr;
    disconnect(&pictureScene, nullptr, this, nullptr);
    imageBrowser->setScene(nullptr);
    pictureScene.currentItem = nullptr;
    pictureScene.clear();
}

// Fills the scene from a layout file and selects one picture. If the file cannot be read, the grid
// stays empty and the view has no scene.
void ImageLibraryDialog::showLayout(const QString& gallery, const QString& layoutFile, bool centre)
{
    GalleryLayout::Layout layout;
    const bool valid = GalleryLayout::readFile(layoutFile, &layout);
    shownGallery = gallery;
    resetGrid();
    if (!valid) {
        qDebug().noquote() << tr("无效的layout文件：") + layoutFile;
        return;
    }
    pictureScene.setSceneRect(0, 0, layout.width, layout.height);
    QGraphicsItem* first = nullptr;
    for (const GalleryLayout::Item& entry : layout.items) {
        const QString file = gallery + QLatin1Char('/') + entry.src;
        // Only pictures inside the galleries are drawn; others stay empty.
        auto* picture = GalleryPaths::isAcceptedFile(file) ? new QGraphicsSvgItem(file)
                                                           : new QGraphicsSvgItem();
        picture->setPos(entry.x, entry.y);
        picture->setFlags(QGraphicsItem::ItemIsSelectable);
        picture->setData(kPathRole, file);
        pictureScene.addItem(picture);
        // The first entry with the remembered path wins, should the layout list it twice. If none
        // has it, the first picture of the gallery is selected below.
        if (file == selectedPath && !rememberedPicture)
            rememberedPicture = picture;
        if (!first)
            first = picture;
    }
    if (!rememberedPicture)
        rememberedPicture = first;
    // Selected while the selection signal is still disconnected, so no slot runs during the build;
    // that is why currentItem is set by hand afterwards.
    if (rememberedPicture)
        rememberedPicture->setSelected(true);
    imageBrowser->setScene(&pictureScene);
    pictureScene.currentItem = rememberedPicture;
    // Every refill connects these two signals anew, because resetGrid drops all connections from
    // the scene to the dialog.
    connect(&pictureScene, &QGraphicsScene::selectionChanged, this,
        &ImageLibraryDialog::handleImageSelectionChanged);
    connect(&pictureScene, &myQGraphicsScene::doubleclick, this, &ImageLibraryDialog::accept);
    if (centre && rememberedPicture)
        imageBrowser->centerOn(rememberedPicture);
}

void ImageLibraryDialog::showBuiltInGallery(const QString& path)
{
    if (path == shownGallery)
        return;
    // A category without a folder has nothing to show: the grid empties.
    if (path.isEmpty()) {
        shownGallery.clear();
        resetGrid();
        return;
    }
    showLayout(path, path + QStringLiteral("/layout.xml"), true);
}

// An entry is either a folder, with a layout file of its own, or a single file, shown through the
// layout file in the custom root. A link to a folder is neither and shows nothing.
void ImageLibraryDialog::showCustomGallery(const QString& path)
{
    if (path == shownGallery)
        return;
    const QFileInfo info(path);
    QString gallery;
    if (info.isDir() && !info.isSymLink()) {
        gallery = QDir::cleanPath(path);
    } else if (info.isFile()) {
        gallery = GalleryPaths::customRoot();
        // All single-file entries share one layout file, so it has to be written again for each;
        // otherwise the pictures of the previous entry would appear.
        layoutWritten = false;
    } else {
        return;
    }
    const QString layoutFile = gallery + QStringLiteral("/layout.xml");
    FileWrite::Failure failure;
    bool written = true;
    if (!layoutWritten) {
        // Written beside the old one and put in its place.
        written = CustomGallery::writeLayoutFile(layoutFile, path, &failure);
        // From here on an existing layout file is reused and only a missing one is written, until
        // an import, a deletion or a single-file entry resets the flag.
        layoutWritten = true;
    } else if (!QFileInfo::exists(layoutFile)) {
        written = CustomGallery::writeLayoutFile(layoutFile, path, &failure);
    }
    if (!written)
        Prompter::warning(this,
            UiLanguage::pick("The gallery cannot be shown: its layout file could not be "
                             "written (%1).",
                "无法显示该图库：其布局文件写入失败（%1）。")
                .arg(FileWrite::describe(failure)));
    // After a failed write a layout file from an earlier time may still be there; it is then shown
    // in spite of the warning.
    if (QFileInfo::exists(layoutFile))
        showLayout(gallery, layoutFile, false);
    showDeleteMenu();
}

// Keeps a picture selected as long as one is remembered: a click on empty ground clears the
// selection, and the last picture is selected again.
void ImageLibraryDialog::handleImageSelectionChanged()
{
    const QList<QGraphicsItem*> selected = pictureScene.selectedItems();
    if (selected.isEmpty()) {
        if (rememberedPicture) {
            // This raises the same signal again, so the method runs a second time inside this
            // call; it then finds a selection and merely stores the same picture.
            rememberedPicture->setSelected(true);
            showDeleteMenu();
            // Has to follow the menu: deleting the gallery there runs resetGrid, which sets
            // rememberedPicture to null, and this line then carries the null over instead of a
            // deleted item.
            pictureScene.currentItem = rememberedPicture;
        } else {
            pictureScene.currentItem = nullptr;
        }
        return;
    }
    rememberedPicture = selected.first();
    pictureScene.currentItem = rememberedPicture;
}

// Called after a gallery is shown or the selection falls back, it opens the menu only if the right
// button, and no other, is down at that moment.
void ImageLibraryDialog::showDeleteMenu()
{
    if (QGuiApplication::mouseButtons() != Qt::RightButton || currentCustomEntry.isEmpty())
        return;
    QMenu menu;
    menu.addAction(
        UiLanguage::pick("Delete", "删除"), this, &ImageLibraryDialog::handleDelFileLibrary);
    menu.exec(QCursor::pos());
}

void ImageLibraryDialog::handleDelFileLibrary()
{
    // A copy, because the member is cleared further down while the path is still being compared.
    const QString entry = currentCustomEntry;
    if (entry.isEmpty())
        return;
    const QString name = QFileInfo(entry).fileName();
    if (Prompter::question(this,
            UiLanguage::pick("Delete the custom gallery \"%1\" and its pictures?",
                "删除自定义图库“%1”及其图片？")
                .arg(name))
        != QMessageBox::Yes)
        return;
    if (!CustomGallery::deleteEntry(entry)) {
        Prompter::warning(this,
            UiLanguage::pick(
                "The custom gallery \"%1\" cannot be deleted.", "自定义图库“%1”无法删除。")
                .arg(name));
        return;
    }
    // The grid is emptied only after the deletion succeeded; a refused one leaves the pictures on
    // view. Clearing shownGallery lets the same entry be drawn afresh if it is chosen again.
    resetGrid();
    shownGallery.clear();
    // The row goes only when nothing is left on disk under its path. Otherwise the row and the
    // current entry stay, and the deletion can be tried again.
    if (!QFileInfo::exists(entry)) {
        for (int i = 0; i < customRoot->childCount(); ++i) {
            if (customRoot->child(i)->data(0, kPathRole).toString() == entry) {
                // takeChild hands the row over to the caller, so it must be deleted here.
                delete customRoot->takeChild(i);
                break;
            }
        }
        currentCustomEntry.clear();
    }
    layoutWritten = false;
}

// Mode 1 imports as a thumbnail, every other value as a single picture. Only mode 0 adds a tree
// row; for a folder import the caller adds one row for the whole folder. `writeFailed` is written
// only on failure, so callers set it to false first.
bool ImageLibraryDialog::importCustomPicture(
    const QString& source, const QString& destination, int mode, bool* writeFailed)
{
    QString written;
    FileWrite::Failure failure;
    if (!CustomGallery::importPicture(source, destination,
            mode == 1 ? CustomGallery::ImportMode::Thumbnail : CustomGallery::ImportMode::Single,
            &written, &failure)) {
        qDebug().noquote() << "custom gallery import refused:" << source;
        // A picture that is no picture is passed over; one that could not be
        // written is said.
        if (writeFailed)
            *writeFailed = !failure.path.isEmpty();
        // A failure that carries a path means that writing went wrong; without one the source was
        // merely refused, and the user is not bothered.
        if (!failure.path.isEmpty())
            Prompter::warning(this,
                UiLanguage::pick("The picture could not be added to the gallery (%1).",
                    "图片无法添加到图库（%1）。")
                    .arg(FileWrite::describe(failure)));
        return false;
    }
    if (mode == 0)
        addCustomChild(written);
    return true;
}

void ImageLibraryDialog::on_addmenu_clicked()
{
    QFileDialog chooser(this,
        UiLanguage::pick("Add custom gallery directory", "选择添加自定义图库目录"),
        BrowseState::lastBrowseFolder());
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    if (Prompter::execDialog(chooser) != QDialog::Accepted)
        return;
    const QString folder = chooser.selectedFiles().value(0);
    if (folder.isEmpty())
        return;
    BrowseState::lastBrowseFolder() = BrowseState::folderOf(folder);
    thumbnailImport = 1;
    const QString name = QFileInfo(QDir::cleanPath(folder)).fileName();
    // A root directory has no name to create a gallery under, and a folder called "layout.xml"
    // would take the place of the layout file in the custom root.
    if (name.isEmpty() || name == QLatin1String("layout.xml"))
        return;
    const QString target = QDir(GalleryPaths::customRoot()).filePath(name);
    if (!QDir().mkpath(target) || QFileInfo(target).isSymLink())
        return;
    const QFileInfoList files
        = QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        bool writeFailed = false;
        if (importCustomPicture(
                file.absoluteFilePath(), QDir(target).filePath(file.fileName()), 1, &writeFailed))
            qDebug() << "generaSvg success";
        // The disk that did not take one picture takes no other: said once.
        if (writeFailed)
            break;
    }
    // Runs even if some or all pictures were refused, so the folder gets its row in any case.
    addCustomChild(target);
}

void ImageLibraryDialog::on_pushButton_clicked()
{
    const QString file = Prompter::openFileName(this,
        UiLanguage::pick("Add custom library files", "选择添加自定义图库文件"),
        BrowseState::lastBrowseFolder(), QStringLiteral("Custom File (*.* )"));
    if (file.isEmpty())
        return;
    BrowseState::lastBrowseFolder() = BrowseState::folderOf(file);
    thumbnailImport = 0;
    QDir().mkpath(GalleryPaths::customRoot());
    if (importCustomPicture(
            file, QDir(GalleryPaths::customRoot()).filePath(QFileInfo(file).fileName()), 0))
        qDebug() << "generaSvg success";
    // Makes the next custom gallery shown write its layout file again instead of reusing the one
    // from before the import.
    layoutWritten = false;
}

void ImageLibraryDialog::on_changecolor_clicked()
{
    ColorButton button;
    button.showColorDialog();
    // Without a colour chosen in the dialog the present background stays. A chosen one replaces
    // the whole style sheet of the view, including the white set in buildForm.
    if (button.isDialogColor())
        imageBrowser->setStyleSheet(QStringLiteral("background:%1").arg(button.color().name()));
}

// Stores the path of the selected picture for the next time the dialog opens; cancelling leaves
// the stored path alone. With nothing selected the result is empty and the stored path is kept
// too.
void ImageLibraryDialog::accept()
{
    const QList<QGraphicsItem*> selected = pictureScene.selectedItems();
    if (!selected.isEmpty()) {
        selectedPath = selected.first()->data(kPathRole).toString();
        BrowseState::libraryPicturePath() = selectedPath;
    } else {
        selectedPath.clear();
    }
    QDialog::accept();
}

void ImageLibraryDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    scaler.applyGeometry();
    scaler.refreshButtonIcons();
    if (scaler.isActive()) {
        const float f = scaler.dpiFactor();
        imageBrowser->scale(f, f);
        setFixedSize(int(width() * f), int(height() * f));
    }
}

// Opens the dialog at the gallery of `currentPath` and returns the chosen file. The empty string
// stands for cancel as well as for OK without a selection. A path that names no known gallery
// opens the first external category.
QString chooseLibraryImage(QWidget* parent, const QString& currentPath)
{
    auto* dialog = new ImageLibraryDialog(parent);
    dialog->libraryBrowser->expandAll();
    QTreeWidgetItem* root = dialog->externalRoot;
    int position = 0;
    const QString path = QString(currentPath).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Stored paths name the gallery folder in either spelling.
    const auto has
        = [&](const char* word) { return path.contains(QLatin1String(word), Qt::CaseInsensitive); };
    // "ExternAdd" contains "Extern", so the first test has to exclude it, or the extended gallery
    // would never be reached.
    if (has("Extern") && !has("ExternAdd")) {
        position = findGalleryIndex(root, path);
    } else if (path.contains(QLatin1String("Mycustom"))) {
        root = dialog->customRoot;
        position = findGalleryIndex(root, path);
    } else if (has("ExternAdd")) {
        root = dialog->extendedRoot;
        position = findGalleryIndex(root, path);
    }
    // Shows the gallery directly instead of through the tree's current row. The range check covers
    // a root without children, for which position 0 is no valid row.
    if (root && position >= 0 && position < root->childCount())
        dialog->handleLibraryChanged(root->child(position));
    const bool accepted = Prompter::execDialog(*dialog) == QDialog::Accepted;
    // Copied out before the dialog is handed to deleteLater, since the path is a member of it.
    const QString result = accepted ? dialog->selectedPath : QString();
    dialog->deleteLater();
    return result;
}
