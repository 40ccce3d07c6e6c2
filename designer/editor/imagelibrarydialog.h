#pragma once

#include "base/dialogscaler.h"

#include <QDialog>
#include <QGraphicsScene>

class QDialogButtonBox;
class QFrame;
class QGraphicsItem;
class QGraphicsView;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace GalleryLayout {
struct Layout;
}

// The grid of a gallery's pictures; a double click on the current picture
// confirms the browser.
class myQGraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    using QGraphicsScene::QGraphicsScene;
    QGraphicsItem* currentItem = nullptr;

signals:
    void doubleclick();

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
};

// The graphics library browser: the built-in galleries and the user's custom
// galleries in a tree, the pictures of the selected one in a grid placed by
// its "layout.xml". A confirmed picture is handed back as its absolute path.
class ImageLibraryDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ImageLibraryDialog(QWidget* parent = nullptr);
    ~ImageLibraryDialog() override;

    // Form widgets, by their object names.
    QFrame* frame = nullptr;
    QTreeWidget* libraryBrowser = nullptr;
    QGraphicsView* imageBrowser = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QPushButton* pushButton = nullptr;
    QPushButton* addmenu = nullptr;
    QLabel* label = nullptr;
    QPushButton* changecolor = nullptr;

    myQGraphicsScene pictureScene;
    QString selectedPath;
    QString shownGallery;
    QGraphicsItem* rememberedPicture = nullptr;
    QTreeWidgetItem* externalRoot = nullptr;
    QTreeWidgetItem* extendedRoot = nullptr;
    QTreeWidgetItem* customRoot = nullptr;
    bool layoutWritten = false;
    int thumbnailImport = 0;
    QString currentCustomEntry;

    void showBuiltInGallery(const QString& path);
    void showCustomGallery(const QString& path);
    void showDeleteMenu();
    // `writeFailed`, when given, is set when the picture could not be
    // written (which has been said).
    bool importCustomPicture(
        const QString& source, const QString& destination, int mode, bool* writeFailed = nullptr);

public slots:
    void handleLibraryChanged(QTreeWidgetItem* item);
    void handleImageSelectionChanged();
    void on_addmenu_clicked();
    void on_pushButton_clicked();
    void on_changecolor_clicked();
    void handleDelFileLibrary();
    void accept() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    void buildExternalGallery();
    void buildExtendedGallery();
    void buildCustomGallery();
    QTreeWidgetItem* addCustomChild(const QString& path);
    void resetGrid();
    void showLayout(const QString& gallery, const QString& layoutFile, bool centre);

    DialogScaler scaler;
};

// The child position, under a gallery root, of the gallery a picture path
// names (0 when none).
int findGalleryIndex(QTreeWidgetItem* root, const QString& path);

// Runs the browser on the gallery of `currentPath` and returns the chosen
// picture's absolute path, or an empty text (cancelled, nothing selected).
QString chooseLibraryImage(QWidget* parent, const QString& currentPath);
