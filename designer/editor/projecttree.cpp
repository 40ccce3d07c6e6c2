#include "editor/projecttree.h"

#include "editor/scenelistrules.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "plc/linkport.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsItem>
#include <QMenu>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <memory>

namespace {

class mytreeWidget : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;
    QSize sizeHint() const override { return { 200, 900 }; }
};

constexpr int kTreeNameEntry = 19;

void visitItems(QGraphicsItem* item, const std::function<void(QGraphicsItem*)>& visit)
{
    visit(item);
    const auto children = item->childItems();
    for (QGraphicsItem* child : children)
        visitItems(child, visit);
}

} // namespace

ProjectTree::ProjectTree(bool english, QObject* parent)
    : QObject(parent)
{
    m_tree = new mytreeWidget;
    m_tree->setFocusPolicy(Qt::NoFocus);
    m_tree->setColumnCount(1);
    m_tree->setHeaderHidden(true);
    m_tree->setStyleSheet(
        QStringLiteral("QTreeView::item:selected{background-color:rgb(0,120,215)}"));

    const QString tree = QStringLiteral(":/tree/images/tree/");
    QTreeWidgetItem* root = make(Root, nullptr, "设置", tree + "HMI.svg");
    m_tree->addTopLevelItem(root);
    make(Connections, root, "连接设置", tree + "com.svg");
    make(Screens, root, "画面", tree + "screen.svg");
    make(Windows, root, "窗口", tree + "window.svg");
    make(Keyboards, root, "自定义键盘", tree + "keyboard.svg");
    make(StartScreen, root, "启动画面", tree + "screen.svg");
    QTreeWidgetItem* system = make(SystemSettings, root, "系统设置", tree + "HMIsetting.svg");
    make(Parameters, system, "参数设置", tree + "HMIsetting.svg");
    make(PanelStatus, system, "HMI状态", tree + "HMISelect.svg");
    make(PlcControl, system, "PLC控制", tree + "PLCcontral.svg");
    make(Clock, system, "时钟", tree + "clock.svg");
    make(FileProtection, system, "文件保护", tree + "prjpsw.svg");
    make(Languages, system, "语言设置", tree + "userset.svg");
    make(DataCollection, root, "数据采集", tree + "hisdata.svg");
    QTreeWidgetItem* alarms
        = make(Alarms, root, "报警登录", QStringLiteral(":/btn/images/alarm.svg"));
    make(BitAlarms, alarms, "数位地址报警", QString());
    make(ConditionAlarms, alarms, "条件报警", QString());
    m_nodes[BitAlarms]->setIcon(0, alarms->icon(0));
    m_nodes[ConditionAlarms]->setIcon(0, alarms->icon(0));
    QTreeWidgetItem* macros = make(Macros, root, "宏指令", tree + "script.svg");
    make(GlobalMacro, macros, "全局宏", tree + "globalScript.svg");
    make(InitMacro, macros, "初始化宏", tree + "initScrpit.svg");
    if (english)
        m_nodes[InitMacro]->setText(0, QStringLiteral("Init Macros"));
    make(Recipes, root, "配方", tree + "recipe.svg");
    make(DataTransfer, root, "资料传输", tree + "import.svg");

    m_visibleScreens = new QTreeWidgetItem;
    m_visibleWindows = new QTreeWidgetItem;
    m_tree->expandAll();
}

ProjectTree::~ProjectTree()
{
    if (!m_visibleScreens->treeWidget() && !m_visibleScreens->parent())
        delete m_visibleScreens;
    if (!m_visibleWindows->treeWidget() && !m_visibleWindows->parent())
        delete m_visibleWindows;
}

QTreeWidgetItem* ProjectTree::make(
    Node id, QTreeWidgetItem* parent, const char* text, const QString& icon)
{
    auto* item = new QTreeWidgetItem(QStringList(QCoreApplication::translate("MainWindow", text)));
    if (!icon.isEmpty())
        item->setIcon(0, QIcon(icon));
    if (parent)
        parent->addChild(item);
    m_nodes[id] = item;
    return item;
}

ProjectTree::Node ProjectTree::fixedNode(const QTreeWidgetItem* node) const
{
    if (!node)
        return None;
    if (node == m_visibleScreens)
        return Screens;
    if (node == m_visibleWindows)
        return Windows;
    for (int i = 0; i < NodeCount; ++i) {
        if (m_nodes[i] == node)
            return Node(i);
    }
    return None;
}

ProjectTree::Node ProjectTree::parentNode(const QTreeWidgetItem* node) const
{
    return node ? fixedNode(node->parent()) : None;
}

void ProjectTree::buildScenes(const QVector<ZudDrawScene*>& scenes, SceneNodeTable& table,
    QList<QTreeWidgetItem*>& controlNodes)
{
    for (int i = 0; i < scenes.size(); ++i) {
        ZudDrawScene* scene = scenes.at(i);
        QTreeWidgetItem* master = nullptr;
        switch (scene ? scene->m_sceneKind : -1) {
        case SceneListRules::Screen:
            master = m_nodes[Screens];
            break;
        case SceneListRules::Window:
            master = m_nodes[Windows];
            break;
        case SceneListRules::Keyboard:
            master = m_nodes[Keyboards];
            break;
        default:
            table[i] = nullptr;
            continue;
        }
        auto* sceneNode = new QTreeWidgetItem(
            QStringList(SceneListRules::treeText(scene->m_number, scene->m_name)));
        master->addChild(sceneNode);
        table[i] = sceneNode;
        const auto items = scene->items();
        for (QGraphicsItem* item : items) {
            if (item->parentItem())
                continue; // visited through its top-level item
            visitItems(item, [&](QGraphicsItem* visited) {
                if (ItemIds::isUserGroup(visited))
                    return;
                if (QTreeWidgetItem* n = addControlNode(visited, sceneNode))
                    controlNodes.append(n);
            });
        }
    }
    for (QTreeWidgetItem* n : std::as_const(controlNodes))
        n->setHidden(true);
}

QTreeWidgetItem* ProjectTree::addControlNode(QGraphicsItem* item, QTreeWidgetItem* sceneNode)
{
    if (!item || !sceneNode)
        return nullptr;
    const QStringList attrs = item->data(ItemIds::AttributesKey).toStringList();
    if (attrs.size() <= 20 || attrs.at(kTreeNameEntry).isEmpty())
        return nullptr;
    auto* node = new QTreeWidgetItem(QStringList(attrs.at(kTreeNameEntry)));
    // The item itself, so a node is found by identity, not by a shared name.
    node->setData(0, Qt::UserRole, QVariant::fromValue(quintptr(item)));
    sceneNode->addChild(node);
    node->setHidden(true);
    return node;
}

void ProjectTree::setStartItem(bool present, bool english)
{
    QTreeWidgetItem* start = m_nodes[StartScreen];
    if (m_startItem) {
        start->removeChild(m_startItem);
        delete m_startItem;
        m_startItem = nullptr;
    }
    if (!present)
        return;
    m_startItem = new QTreeWidgetItem(
        QStringList(english ? QStringLiteral("Start") : QStringLiteral("启动")));
    start->addChild(m_startItem);
}

void ProjectTree::setLanguage(bool english)
{
    struct NodeText
    {
        Node id;
        const char* en;
        const char* zh;
    };
    static const NodeText texts[] = {
        { StartScreen, "Start Screen", "启动画面" },
        { Keyboards, "Custom Keyboard", "自定义键盘" },
        { DataCollection, "Data Collection", "数据采集" },
        { Alarms, "Alarm Login", "报警登录" },
        { Screens, "Screen", "画面" },
        { Windows, "Window", "窗口" },
        { DataTransfer, "Data Transfer", "资料传输" },
        { BitAlarms, "Bit Alarm", "数位地址报警" },
        { ConditionAlarms, "Condition Alarm", "条件报警" },
        { Recipes, "Recipe", "配方" },
        { SystemSettings, "System Settings", "系统设置" },
        { Connections, "Connection Settings", "连接设置" },
        { Root, "Settings", "设置" },
        { Macros, "Macro", "宏指令" },
        { GlobalMacro, "Global Macro", "全局宏" },
        { InitMacro, "Init Macro", "初始化宏" },
        { Parameters, "System Parameters", "参数设置" },
        { PanelStatus, "HMI Status", "HMI状态" },
        { PlcControl, "PLC Control", "PLC控制" },
        { Clock, "Clock", "时钟" },
        { FileProtection, "File Protection", "文件保护" },
        { Languages, "Language", "语言设置" },
    };
    auto pick = [english](const char* en, const char* zh) {
        return english ? QString::fromUtf8(en) : QString::fromUtf8(zh);
    };
    for (const NodeText& t : texts)
        m_nodes[t.id]->setText(0, pick(t.en, t.zh));
    m_visibleScreens->setText(0, pick("Screen", "画面"));
    m_visibleWindows->setText(0, pick("Window", "窗口"));
    if (m_startItem && m_nodes[StartScreen]->childCount() > 0)
        m_startItem->setText(0, pick("Start", "启动"));
    // With five connections the last two are the Ethernet and the CAN bus.
    QTreeWidgetItem* connections = m_nodes[Connections];
    if (connections->childCount() == 5) {
        connections->child(3)->setText(0, pick("Ethernet", "以太网"));
        connections->child(4)->setText(0, pick("CAN Bus", "CAN总线"));
    }
}

void ProjectTree::buildPorts(const QVector<LinkPort>& ports, const QString& portText)
{
    QTreeWidgetItem* connections = m_nodes[Connections];
    qDeleteAll(connections->takeChildren());
    const QIcon icon(QStringLiteral(":/tree/images/tree/com.svg"));
    for (const LinkPort& port : ports) {
        auto* portNode = new QTreeWidgetItem(QStringList(port.sLinkName));
        portNode->setIcon(0, icon);
        connections->addChild(portNode);
        for (const auto& protocol : port.vProtocols) {
            auto* p = new QTreeWidgetItem(QStringList(protocol.sName));
            p->setIcon(0, icon);
            portNode->addChild(p);
        }
    }
    const char* names[2] = { "COM1", "COM2" };
    for (int i = 0; i < 2 && i < connections->childCount(); ++i) {
        if (!portText.contains(QLatin1String(names[i])))
            connections->child(i)->setFlags(connections->child(i)->flags() & ~Qt::ItemIsEnabled);
    }
}

void ProjectTree::buildRecipes(const QStringList& names)
{
    QTreeWidgetItem* recipes = m_nodes[Recipes];
    qDeleteAll(recipes->takeChildren());
    for (const QString& name : names) {
        auto* n = new QTreeWidgetItem(QStringList(name));
        n->setIcon(0, QIcon(QStringLiteral(":/tree/images/tree/recipe.svg")));
        recipes->addChild(n);
    }
}

QList<QTreeWidgetItem*> ProjectTree::buildDataLogs(const QStringList& names)
{
    QTreeWidgetItem* logs = m_nodes[DataCollection];
    qDeleteAll(logs->takeChildren());
    QList<QTreeWidgetItem*> made;
    for (const QString& name : names) {
        auto* n = new QTreeWidgetItem(QStringList(name));
        n->setIcon(0, QIcon(QStringLiteral(":/tree/images/tree/hisdata.svg")));
        logs->addChild(n);
        made.append(n);
    }
    return made;
}

void ProjectTree::refreshCopies()
{
    QTreeWidgetItem* root = m_nodes[Root];
    delete m_visibleScreens;
    delete m_visibleWindows;
    m_nodes[Screens]->setHidden(true);
    m_nodes[Windows]->setHidden(true);
    m_visibleScreens = m_nodes[Screens]->clone();
    m_visibleWindows = m_nodes[Windows]->clone();
    root->insertChild(1, m_visibleScreens);
    root->insertChild(2, m_visibleWindows);
    for (QTreeWidgetItem* copy : { m_visibleScreens, m_visibleWindows }) {
        copy->setHidden(false);
        for (int i = 0; i < copy->childCount(); ++i) {
            QTreeWidgetItem* scene = copy->child(i);
            scene->setHidden(false);
            for (int k = 0; k < scene->childCount(); ++k)
                scene->child(k)->setHidden(true);
        }
    }
    m_tree->expandAll();
}

void ProjectTree::reset(SceneNodeTable& table, QList<QTreeWidgetItem*>& controlNodes)
{
    delete m_visibleScreens;
    delete m_visibleWindows;
    m_visibleScreens = new QTreeWidgetItem;
    m_visibleWindows = new QTreeWidgetItem;
    m_nodes[Screens]->setHidden(false);
    m_nodes[Windows]->setHidden(false);
    for (int i = 0; i < table.size(); ++i)
        delete table.at(i);
    table.clear();
    controlNodes.clear();
    // Nodes that no table entry held (a damaged table) go too.
    for (Node id : { Screens, Windows, Keyboards })
        qDeleteAll(m_nodes[id]->takeChildren());
    setStartItem(false, false);
    m_nodes[StartScreen]->setHidden(false);
    m_tree->collapseAll();
}

void ProjectTree::clearRecords()
{
    for (Node id : { Connections, Recipes, DataCollection })
        qDeleteAll(m_nodes[id]->takeChildren());
}

QTreeWidgetItem* ProjectTree::findVisibleScene(const QString& text) const
{
    for (QTreeWidgetItem* parent : { m_visibleScreens, m_visibleWindows, m_nodes[Keyboards] }) {
        for (int i = 0; i < parent->childCount(); ++i) {
            if (parent->child(i)->text(0) == text)
                return parent->child(i);
        }
    }
    return nullptr;
}

bool ProjectTree::isVisibleSceneNode(const QTreeWidgetItem* node) const
{
    if (!node || !node->parent())
        return false;
    const QTreeWidgetItem* p = node->parent();
    return p == m_visibleScreens || p == m_visibleWindows || p == m_nodes[Keyboards];
}

void ProjectTree::saveState()
{
    m_scroll = m_tree->verticalScrollBar()->value();
    QTreeWidgetItem* connections = m_nodes[Connections];
    const QTreeWidgetItem* nodes[5] = { m_visibleScreens, m_visibleWindows, connections,
        connections->child(0), connections->child(1) };
    for (int i = 0; i < 5; ++i)
        m_expanded[i] = nodes[i] && nodes[i]->isExpanded();
    m_restore = true;
}

void ProjectTree::restoreState()
{
    if (!m_restore)
        return;
    QTreeWidgetItem* connections = m_nodes[Connections];
    QTreeWidgetItem* nodes[5] = { m_visibleScreens, m_visibleWindows, connections,
        connections->child(0), connections->child(1) };
    for (int i = 0; i < 5; ++i) {
        if (nodes[i] && nodes[i]->treeWidget())
            nodes[i]->setExpanded(m_expanded[i]);
    }
    m_tree->verticalScrollBar()->setValue(m_scroll);
    m_restore = false;
}

int ProjectTree::childIndexOf(const QTreeWidgetItem* parent, const QTreeWidgetItem* child)
{
    return parent ? parent->indexOfChild(const_cast<QTreeWidgetItem*>(child)) : -1;
}

QMenu* ProjectTree::digitAlarmMenu(std::function<void()> open, std::function<void()> remove) const
{
    auto* menu = new QMenu(m_tree);
    connect(menu->addAction(QString::fromUtf8("打开")), &QAction::triggered, menu, [open] {
        if (open)
            open();
    });
    connect(menu->addAction(QString::fromUtf8("删除")), &QAction::triggered, menu, [remove] {
        if (remove)
            remove();
    });
    return menu;
}

void ProjectTree::showDigitAlarmMenu(std::function<void()> open, std::function<void()> remove) const
{
    std::unique_ptr<QMenu> menu(digitAlarmMenu(std::move(open), std::move(remove)));
    menu->exec(QCursor::pos());
}
