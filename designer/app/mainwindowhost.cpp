#include "app/mainwindowhost.h"

#include "app/mainwindow.h"
#include "app/messagepane.h"
#include "editor/mygraphicsview.h"
#include "project/systemparameters.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMetaObject>
#include <QStatusBar>

QMap<QString, PicLibInfo>& MainWindowHost::projectPictures()
{
    return w.session().pictures();
}

QMap<QString, PictureResource>& MainWindowHost::pictureUses()
{
    return w.session().pictureUses();
}

bool MainWindowHost::addPictureReference(const QString& name)
{
    return w.session().addPictureReference(name);
}

QString MainWindowHost::resolveLibraryPicture(const QString& storedPath, int& sourceFlag) const
{
    return w.resolveLibraryPicture(storedPath, sourceFlag);
}

QString MainWindowHost::importPictureFile(const QString& storedPath, int& sourceFlag)
{
    PictureLibrary::FileError error = PictureLibrary::FileError::None;
    const QString name = w.session().importPictureFile(storedPath, sourceFlag, &error);
    if (error == PictureLibrary::FileError::TooLarge && storedPath.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive))
        w.messages().post(QStringLiteral("GIF大小超过1M，添加失败"), MSG_ERROR);
    return name;
}

bool& MainWindowHost::collectPictures()
{
    return w.m_collectPictures;
}

QMap<QString, PicLibInfo>& MainWindowHost::collectedPictures()
{
    return w.m_collectedPictures;
}

bool& MainWindowHost::pasteLoading()
{
    return w.m_pasteLoading;
}

const QVector<ZudDrawScene*>& MainWindowHost::scenes() const
{
    return w.session().scenes();
}

ZudDrawScene* MainWindowHost::currentScene() const
{
    return w.currentScene();
}

ProjectSettings* MainWindowHost::projectSettings() const
{
    return w.session().settings();
}

PanelModelInfo MainWindowHost::panelModel(const QString& model) const
{
    return w.panelModelInfos.value(model);
}

const QVector<ZudDrawScene*>& MainWindowHost::shapeLibraryScenes()
{
    w.loadShapeLibrary();
    return w.libraryScenes;
}

QVector<PicLibInfo>* MainWindowHost::pictureList()
{
    return &w.session().systemParameters()->pictures;
}

QUndoStack* MainWindowHost::undoStack() const
{
    return w.undoStack;
}

void MainWindowHost::setProjectModified()
{
    w.setProjectModified();
}

const SystemParameters* MainWindowHost::systemParameters() const
{
    return w.session().systemParameters();
}

int MainWindowHost::recipeTableCount() const
{
    return w.recipeTableCount();
}

int MainWindowHost::nextItemId()
{
    return w.session().nextItemId();
}

bool MainWindowHost::registerItemId(int id, bool keepList)
{
    return w.session().registerItemId(id, keepList);
}

void MainWindowHost::addItemTreeNode(QGraphicsItem* item)
{
    w.addItemTreeNode(item);
}

void MainWindowHost::releaseItems(const QList<QGraphicsItem*>& items)
{
    w.releaseItems(items);
}

void MainWindowHost::updateScreenTree()
{
    w.upDatetreeScreenItem();
}

void MainWindowHost::updatePreview()
{
    w.PreviewWindow();
}

QGraphicsItem*& MainWindowHost::pendingItem()
{
    return w.m_pendingItem;
}

void MainWindowHost::placePendingItem()
{
    w.AddItemToScene();
}

void MainWindowHost::itemClicked()
{
    w.OnSingleClickItem();
}

void MainWindowHost::openItemProperties(QGraphicsItem* item)
{
    w.SlotItemDBClick(item);
}

void MainWindowHost::showScene(QGraphicsScene* scene)
{
    w.showScene(scene);
}

void MainWindowHost::showSceneInView(ZudDrawScene* scene)
{
    w.showSceneInView(scene);
}

QGraphicsView* MainWindowHost::mainView() const
{
    return w.mainView;
}

void MainWindowHost::zoomIn()
{
    w.OnSetZoomEnlarge();
}

void MainWindowHost::zoomOut()
{
    w.OnSetZoomSmall();
}

bool MainWindowHost::editFieldHasFocus() const
{
    return w.editFieldHasFocus();
}

QWidget* MainWindowHost::dialogParent()
{
    return &w;
}

void MainWindowHost::showStatusMessage(const QString& text)
{
    w.statusBar()->showMessage(text);
}

QAction* MainWindowHost::formAction(const char* name) const
{
    return w.findChild<QAction*>(QLatin1String(name));
}

QMenu* MainWindowHost::formMenu(const char* name) const
{
    return w.findChild<QMenu*>(QLatin1String(name));
}

void MainWindowHost::openSceneProperties(int sceneKind)
{
    w.openSceneProperties(sceneKind);
}

EditorHost::SelectionFields MainWindowHost::selectionFields() const
{
    SelectionFields f;
    f.kindLabel = w.controlNameLabel;
    f.x = w.xEdit;
    f.y = w.yEdit;
    f.width = w.wEdit;
    f.height = w.hEdit;
    f.itemCount = w.controlCountEdit;
    return f;
}

QComboBox* MainWindowHost::stateCombo() const
{
    return w.stateCombo;
}

void MainWindowHost::connectStateCombo(bool connected)
{
    if (!w.stateCombo)
        return;
    if (connected)
        QObject::connect(
            w.stateCombo, &QComboBox::currentIndexChanged, &w, &MainWindow::onFrmStatecmbChange);
    else
        QObject::disconnect(
            w.stateCombo, &QComboBox::currentIndexChanged, &w, &MainWindow::onFrmStatecmbChange);
}
