#include "app/mainwindowproject.h"

#include "app/mainwindow.h"
#include "app/mydockwidget.h"
#include "base/uilanguage.h"
#include "base/worksettings.h"
#include "editor/projecttree.h"
#include "editor/zuddrawscene.h"
#include "plc/addrinfo.h"
#include "plc/portoperations.h"
#include "plc/serialdrivercatalogue.h"
#include "project/panelmodelinfo.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTreeWidget>

namespace {

// Keeps the state of the project commands with the main window.
class ProjectHolder : public QObject
{
public:
    explicit ProjectHolder(MainWindow& w)
        : QObject(&w)
    {
        setObjectName(QStringLiteral("projectDocumentHolder"));
        connect(&w.session(), &ProjectSession::modified, this, [this] { state.bModified = true; });
    }

    ProjectCommandState state;
};

ProjectHolder& holder(MainWindow& w)
{
    auto* h = w.findChild<ProjectHolder*>(
        QStringLiteral("projectDocumentHolder"), Qt::FindDirectChildrenOnly);
    return h ? *h : *new ProjectHolder(w);
}

QPair<int, int> resolutionOf(const QString& text)
{
    const int star = text.indexOf(QLatin1Char('*'));
    return { (star < 0 ? text : text.left(star)).toInt(),
        (star < 0 ? text : text.mid(star + 1)).toInt() };
}

// A new scene sized to the project's panel model, or null when the catalogue
// lacks the model.
ZudDrawScene* sceneForPanel(MainWindow& w, bool vertical)
{
    const QMap<QString, PanelModel>& models = ZUDModelProvide::models()->modelMap();
    if (!w.session().settings() || !models.contains(w.session().settings()->sPanelModel))
        return nullptr;
    auto [width, height]
        = resolutionOf(models.value(w.session().settings()->sPanelModel).pixelsText());
    if (vertical)
        std::swap(width, height);
    auto* scene = new ZudDrawScene;
    scene->setSceneRect(0, 0, width, height);
    return scene;
}

} // namespace

namespace ProjectCommands {

ProjectCommandState& state(MainWindow& window)
{
    return holder(window).state;
}

void setActionEnabled(MainWindow& window, const char* name, bool enabled)
{
    if (QAction* action = window.findChild<QAction*>(QLatin1String(name)))
        action->setEnabled(enabled);
}

void startEditing(MainWindow& w, const QString& first)
{
    w.session().setOpen(true);
    w.session().setModified();
    w.setupToolBars();
    setActionEnabled(w, "action_copym", false);
    if (w.parts().projectTree)
        w.parts().projectTree->expandAll();
    w.editor().setCurrentSceneIndex(0);
    if (w.tree()) {
        auto* item = new QTreeWidgetItem(w.tree()->node(ProjectTree::Screens));
        item->setText(0, QStringLiteral("%1%2%3").arg(0).arg(0).arg(0) + QLatin1Char(':') + first);
        w.sceneList().nodeTable()[0] = item;
    }
    ZudDrawScene* scene
        = sceneForPanel(w, w.session().settings() && w.session().settings()->nOrientation == 2);
    if (scene) {
        scene->m_name = first;
        scene->m_number = QStringLiteral("000");
        scene->m_sceneKind = 0;
        scene->m_backPicture.clear();
        // The scene paints its own background: without the colours the new
        // screen would show black.
        if (w.session().info()) {
            scene->m_backColor = w.session().info()->firstColor;
            scene->m_foreColor = w.session().info()->secondColor;
        }
        scene->m_backMode = 0;
        scene->m_backStyle = 0;
        scene->m_slideDistance = 50;
        scene->m_reservedInt1 = 1;
        scene->m_reservedInt2 = 1;
        scene->m_slideLeftScreen = scene->m_slideRightScreen = first;
        scene->m_slideUpScreen = scene->m_slideDownScreen = first;
        // The brush is the grid's alone (off): a solid one would cover the
        // gradient or picture the screen is given later.
        scene->setBackgroundBrush(
            QBrush(w.session().info() ? w.session().info()->firstColor : QColor(), Qt::NoBrush));
        w.session().scenes().append(scene);
        w.connectSceneMessages(scene);
    }
    state(w).bPreview = true;
    w.upDatetreeScreenItem();
    showEditingDocks(w);
}

void showEditingDocks(MainWindow& w)
{
    // The View entries follow the docks: a hidden pane with its entry still
    // ticked could not be brought back with one click.
    if (w.parts().messageDock)
        w.parts().messageDock->hide();
    if (QAction* pane = w.findChild<QAction*>(QStringLiteral("action_41")))
        pane->setChecked(false);
    if (w.parts().toolBoxDock)
        w.parts().toolBoxDock->show();
    if (QAction* tools = w.findChild<QAction*>(QStringLiteral("action_tool")))
        tools->setChecked(true);
}

ZudDrawScene* makeLogoScene(MainWindow& w)
{
    w.session().setLogoScene(nullptr);
    ZudDrawScene* scene = sceneForPanel(w, w.session().info() && w.session().info()->isVertical());
    if (!scene)
        return nullptr;
    // One set-up for a start screen however it comes about: the new project
    // and the tree's start screen entry make the same one.
    scene->m_name = bEnglishUi ? QStringLiteral("Start") : QStringLiteral("启动");
    scene->m_number = QStringLiteral("000");
    if (w.session().info()) {
        scene->m_backColor = w.session().info()->firstColor;
        scene->m_foreColor = w.session().info()->secondColor;
    }
    scene->m_backStyle = 0;
    scene->m_backPictureSource = 4;
    scene->m_backPicture = w.session().settings()->sStartPicture;
    scene->m_sceneKind = 3;
    // The start picture is the background, shown whole.
    scene->m_backMode = 1;
    scene->m_closeButton = false;
    scene->m_slideEnabled = true;
    scene->m_slideDistance = 1;
    scene->m_reservedInt1 = 1;
    scene->m_reservedInt2 = 1;
    scene->m_scripts.clear();
    w.session().setLogoScene(scene);
    return scene;
}

ProtocolInfo firstProtocol(const QString& name, const QString& makerText, const QString& driver,
    const SerialDriverCatalogue& catalogue)
{
    ProtocolInfo p;
    p.sName = name;
    const int cut = makerText.lastIndexOf(QLatin1Char('('));
    p.sMaker = cut < 0 ? makerText : makerText.left(cut);
    p.sModel = driver;
    if (const SerialDriverInfo* d = catalogue.findDriver(p.sMaker, p.sModel)) {
        p.nStation = d->nDefaultStation;
        p.nTimeout = d->nDefaultTimeout;
        p.nMaxRwLen = d->nDefaultMaxRwLen;
        p.nRetryTimes = d->nDefaultRetryTimes;
        p.nIntervalTime = d->nDefaultIntervalTime;
        p.nCollectRate = d->nDefaultCollectRate;
        p.driver = *d;
    } else {
        p.nStation = 1;
        p.nTimeout = 1000;
        p.nMaxRwLen = 32;
        p.nRetryTimes = 3;
        p.nIntervalTime = 10;
        p.nCollectRate = 1;
    }
    p.nFrameHeader = 0x5AA5;
    p.nCrcChoice = 0;
    p.nAutoUploadChoice = 0;
    p.sNetAddress = QStringLiteral("192.168.1.100");
    p.nNetPort = 12345;
    p.bExtFlag = 0;
    p.nExtValue = 0;
    p.sExtAddr = QStringLiteral("LW0");
    return p;
}

void applyDriverDefaultsToPort(MainWindow& w, int index)
{
    if (w.session().settings())
        PortOperations::applyDriverDefaultsToPort(w.session().settings()->vLinkPorts, index);
}

QString withProjectSuffix(const QString& path)
{
    const QString ext = QStringLiteral(".pnw");
    return path.endsWith(ext, Qt::CaseInsensitive) ? path : path + ext;
}

QString projectFilePath(const QString& folder, const QString& projectName)
{
    return withProjectSuffix(folder + projectName);
}

QString normalisedPath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QStringList recentFiles()
{
    return QSettings(WorkSettings::recentFilesPath(), QSettings::IniFormat)
        .value(QStringLiteral("recentFileList"))
        .toStringList();
}

QStringList withRecentFile(QStringList list, const QString& path)
{
    const QString wanted = normalisedPath(path);
    list.erase(std::remove_if(list.begin(), list.end(),
                   [&wanted](const QString& entry) { return normalisedPath(entry) == wanted; }),
        list.end());
    list.prepend(wanted);
    while (list.size() > 4)
        list.removeLast();
    return list;
}

} // namespace ProjectCommands
