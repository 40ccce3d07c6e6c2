#pragma once

#include "project/scenenodetable.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVector>
#include <functional>

class QGraphicsItem;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class ZudDrawScene;
struct LinkPort;

// The dock tree that mirrors the project. It keeps the fixed nodes by
// identity (never by their translated text), the hidden master Screens and
// Windows nodes that own the scene nodes, and the visible copies the user
// sees. Every record node is rebuilt from the project's records.
class ProjectTree : public QObject
{
    Q_OBJECT
public:
    enum Node : int {
        Root,
        Connections,
        Screens,
        Windows,
        Keyboards,
        StartScreen,
        SystemSettings,
        Parameters,
        PanelStatus,
        PlcControl,
        Clock,
        FileProtection,
        Languages,
        DataCollection,
        Alarms,
        BitAlarms,
        ConditionAlarms,
        Macros,
        GlobalMacro,
        InitMacro,
        Recipes,
        DataTransfer,
        NodeCount,
        None = -1
    };

    explicit ProjectTree(bool english, QObject* parent = nullptr);
    ~ProjectTree() override;

    QTreeWidget* widget() const { return m_tree; }
    QTreeWidgetItem* node(Node id) const { return m_nodes[id]; }
    // The fixed node a node is, the visible copies counting as their
    // masters; None for any other node.
    Node fixedNode(const QTreeWidgetItem* node) const;
    // The fixed node a scene, recipe, data-log or port node hangs under.
    Node parentNode(const QTreeWidgetItem* node) const;

    QTreeWidgetItem* visibleScreens() const { return m_visibleScreens; }
    QTreeWidgetItem* visibleWindows() const { return m_visibleWindows; }
    QTreeWidgetItem* startItem() const { return m_startItem; }

    // The scene nodes, under the masters, from the scene list; control nodes
    // of named controls (groups made by grouping get none, their members do).
    void buildScenes(const QVector<ZudDrawScene*>& scenes, SceneNodeTable& table,
        QList<QTreeWidgetItem*>& controlNodes);
    // A control node under a scene node; none for an unnamed item.
    static QTreeWidgetItem* addControlNode(QGraphicsItem* item, QTreeWidgetItem* sceneNode);
    void setStartItem(bool present, bool english);
    // Sets the texts of the fixed nodes, the visible copies, the start item
    // and the Ethernet and CAN nodes in the given interface language.
    void setLanguage(bool english);
    void buildPorts(const QVector<LinkPort>& ports, const QString& portText);
    void buildRecipes(const QStringList& names);
    QList<QTreeWidgetItem*> buildDataLogs(const QStringList& names);

    // Remakes the visible Screens and Windows copies from the masters.
    void refreshCopies();
    // Back to an empty project: destroys the copies, the scene nodes of the
    // table and the start item.
    void reset(SceneNodeTable& table, QList<QTreeWidgetItem*>& controlNodes);
    // Drops the record nodes of a closed project.
    void clearRecords();

    // The first visible scene node with that text (screens, windows,
    // keyboards), or none.
    QTreeWidgetItem* findVisibleScene(const QString& text) const;
    // A visible scene node: a child of a visible copy or of Keyboards.
    bool isVisibleSceneNode(const QTreeWidgetItem* node) const;

    // Saved tree state, restored on the next scene change.
    void saveState();
    void restoreState();
    bool stateSaved() const { return m_restore; }

    static int childIndexOf(const QTreeWidgetItem* parent, const QTreeWidgetItem* child);

    // The context menu of a bit alarm entry under the tree: "打开" runs
    // `open`, "删除" runs `remove` (Chinese in both interface languages).
    QMenu* digitAlarmMenu(std::function<void()> open, std::function<void()> remove) const;
    // Runs that menu at the mouse cursor.
    void showDigitAlarmMenu(std::function<void()> open, std::function<void()> remove) const;

private:
    QTreeWidgetItem* make(Node id, QTreeWidgetItem* parent, const char* text, const QString& icon);

    QTreeWidget* m_tree = nullptr;
    QTreeWidgetItem* m_nodes[NodeCount] = {};
    QTreeWidgetItem* m_visibleScreens = nullptr;
    QTreeWidgetItem* m_visibleWindows = nullptr;
    QTreeWidgetItem* m_startItem = nullptr;
    bool m_restore = false;
    int m_scroll = 0;
    bool m_expanded[5] = {};
};
