#include "app/mainwindowshell.h"

#include "app/buildcontroller.h"
#include "app/mainwindow.h"
#include "app/messagepane.h"
#include "editor/mygraphicsview.h"
#include "editor/projecttree.h"
#include "editor/zuddrawscene.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QStatusBar>

QString MainWindowShell::resolveLibraryPicture(const QString& storedPath, int& sourceFlag) const
{
    return w.editor().resolveLibraryPicture(storedPath, sourceFlag);
}

void MainWindowShell::postMessage(const QString& text, int type)
{
    w.messages().post(text, MSG_TYPE(type));
}

PanelModelInfo MainWindowShell::panelModel(const QString& model) const
{
    return w.session().catalogues().panelModelInfos.value(model);
}

const QVector<ZudDrawScene*>& MainWindowShell::shapeLibraryScenes()
{
    w.loadShapeLibrary();
    return w.m_parts.libraryScenes;
}

bool MainWindowShell::isCompiling() const
{
    return w.build().isCompiling();
}

void MainWindowShell::addItemTreeNode(QGraphicsItem* item)
{
    w.addItemTreeNode(item);
}

void MainWindowShell::releaseItems(const QList<QGraphicsItem*>& items)
{
    w.releaseItems(items);
}

void MainWindowShell::updateScreenTree()
{
    w.upDatetreeScreenItem();
}

void MainWindowShell::updatePreview()
{
    w.PreviewWindow();
}

void MainWindowShell::itemClicked()
{
    w.OnSingleClickItem();
}

void MainWindowShell::sceneShown(ZudDrawScene* scene, int index)
{
    w.followShownScene(scene, index);
}

void MainWindowShell::showSceneInView(ZudDrawScene* scene)
{
    w.showSceneInView(scene);
}

QGraphicsView* MainWindowShell::mainView() const
{
    return w.parts().mainView;
}

void MainWindowShell::zoomIn()
{
    w.OnSetZoomEnlarge();
}

void MainWindowShell::zoomOut()
{
    w.OnSetZoomSmall();
}

bool MainWindowShell::editFieldHasFocus() const
{
    return w.editFieldHasFocus();
}

QWidget* MainWindowShell::dialogParent()
{
    return &w;
}

void MainWindowShell::showStatusMessage(const QString& text)
{
    w.statusBar()->showMessage(text);
}

QAction* MainWindowShell::formAction(const char* name) const
{
    return w.findChild<QAction*>(QLatin1String(name));
}

QMenu* MainWindowShell::formMenu(const char* name) const
{
    return w.findChild<QMenu*>(QLatin1String(name));
}

void MainWindowShell::openSceneProperties(int sceneKind)
{
    w.openSceneProperties(sceneKind);
}

EditorHost::SelectionFields MainWindowShell::selectionFields() const
{
    EditorHost::SelectionFields f;
    f.kindLabel = w.parts().controlNameLabel;
    f.x = w.parts().xEdit;
    f.y = w.parts().yEdit;
    f.width = w.parts().wEdit;
    f.height = w.parts().hEdit;
    f.itemCount = w.parts().controlCountEdit;
    return f;
}

QComboBox* MainWindowShell::stateCombo() const
{
    return w.parts().stateCombo;
}

int MainWindowShell::selectedLanguage() const
{
    return w.parts().languageCombo ? qMax(0, w.parts().languageCombo->currentIndex()) : 0;
}

void MainWindowShell::connectStateCombo(bool connected)
{
    if (!w.parts().stateCombo)
        return;
    if (connected)
        QObject::connect(w.parts().stateCombo, &QComboBox::currentIndexChanged, &w,
            &MainWindow::onFrmStatecmbChange);
    else
        QObject::disconnect(w.parts().stateCombo, &QComboBox::currentIndexChanged, &w,
            &MainWindow::onFrmStatecmbChange);
}

SceneNodeTable* MainWindowShell::nodeTable()
{
    return &w.m_parts.sceneTreeNodes;
}

QTreeWidgetItem* MainWindowShell::masterNode(int sceneKind)
{
    if (!w.tree())
        return nullptr;
    switch (sceneKind) {
    case SceneListRules::Screen:
        return w.tree()->node(ProjectTree::Screens);
    case SceneListRules::Window:
        return w.tree()->node(ProjectTree::Windows);
    case SceneListRules::Keyboard:
        return w.tree()->node(ProjectTree::Keyboards);
    default:
        return nullptr;
    }
}

void MainWindowShell::connectScene(ZudDrawScene* scene)
{
    w.connectSceneMessages(scene);
}

void MainWindowShell::showNewScene(ZudDrawScene* scene)
{
    w.showNewScene(scene);
}

void MainWindowShell::showScene(ZudDrawScene* scene)
{
    w.showSceneInView(scene);
}

void MainWindowShell::sceneLeft(ZudDrawScene* scene)
{
    if (w.parts().mainView && w.parts().mainView->scene() == scene)
        w.parts().mainView->setScene(nullptr);
}

void MainWindowShell::listChanged()
{
    w.upDatetreeScreenItem();
    w.rebuildScreenList();
}

void MainWindowShell::sceneListChanged(bool window, const QString& selectName)
{
    w.followSceneList(window, selectName);
}

SceneListShell::Dialogs MainWindowShell::sceneDialogs()
{
    return { w.m_parts.screenDialog, w.m_parts.windowDialog, w.m_parts.copyScreenDialog,
        w.m_parts.copyWindowDialog };
}

void MainWindowShell::prepareDialog(DialogUse use)
{
    switch (use) {
    case NewScreen:
        emit w.InitScreenDlg();
        break;
    case ScreenProperties:
        emit w.InitScreenPropertyDlg();
        break;
    case NewWindow:
        emit w.InitWindowDlg();
        break;
    case WindowProperties:
        emit w.InitWindowPropertyDlg();
        break;
    }
}

void MainWindowShell::showTitle(const QString& sceneName)
{
    w.setWindowTitle(w.updateWindowTitle(sceneName));
}

QList<QTreeWidgetItem*>* MainWindowShell::controlNodes()
{
    return &w.m_parts.itemTreeNodes;
}

void MainWindowShell::keepTreeState()
{
    if (w.tree())
        w.tree()->saveState();
}
