// Bookkeeping over every scene of the project: item ids, unique names, the
// hidden tree nodes of placed items, flattened group copies and the screen
// numbers that switches and multi-function buttons store.
#include "app/mainwindow.h"

#include "editor/scenelistrules.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/zuddrawitembase.h"
#include "plc/addrinfo.h"

#include <QSet>
#include <QTreeWidgetItem>

namespace {

QString itemName(const QGraphicsItem* item)
{
    const QStringList attrs = item->data(ItemIds::AttributesKey).toStringList();
    return attrs.size() > ItemIds::kUniqueNameIndex ? attrs.at(ItemIds::kUniqueNameIndex)
                                                    : QString();
}

} // namespace

void MainWindow::addItemTreeNode(QGraphicsItem* item)
{
    ZudDrawScene* current = sceneAt(m_editor->currentSceneIndex());
    if (!item || (current && current->m_sceneKind == 2))
        return;
    const QString name = itemName(item);
    QTreeWidgetItem* parent
        = m_editor->currentSceneIndex() >= 0 && m_editor->currentSceneIndex() < kMaxScenes
        ? m_parts.sceneTreeNodes[m_editor->currentSceneIndex()]
        : nullptr;
    if (!name.isEmpty() && parent) {
        auto* node = new QTreeWidgetItem(parent, QStringList(name));
        // The item itself, so its node goes with it and not with a namesake.
        node->setData(0, Qt::UserRole, QVariant::fromValue(quintptr(item)));
        m_parts.itemTreeNodes.append(node);
    }
    // Item nodes are anchors for the commands, never shown.
    for (QTreeWidgetItem* node : std::as_const(m_parts.itemTreeNodes)) {
        if (node->treeWidget())
            node->setHidden(true);
    }
}

void MainWindow::releaseItems(const QList<QGraphicsItem*>& items)
{
    QSet<QString> names;
    QSet<quintptr> released;
    for (QGraphicsItem* item : items) {
        if (!item)
            continue;
        names.insert(itemName(item));
        released.insert(quintptr(item));
        // A group made by grouping has one node per member.
        if (ItemIds::isUserGroup(item)) {
            const auto members = item->childItems();
            for (QGraphicsItem* member : members) {
                names.insert(itemName(member));
                released.insert(quintptr(member));
            }
        }
    }
    names.remove(QString());
    for (int i = m_parts.itemTreeNodes.size() - 1; i >= 0; --i) {
        QTreeWidgetItem* node = m_parts.itemTreeNodes.at(i);
        // Nodes that know their item go by identity; older ones by name.
        const QVariant owner = node->data(0, Qt::UserRole);
        const bool match = owner.isValid() ? released.contains(owner.value<quintptr>())
                                           : names.contains(node->text(0));
        if (!match)
            continue;
        m_parts.itemTreeNodes.removeAt(i);
        delete node;
    }
}

void MainWindow::addGroupMembers(QGraphicsItem* group)
{
    ZudDrawScene* current = sceneAt(m_editor->currentSceneIndex());
    if (!group)
        return;
    const auto children = group->childItems();
    for (QGraphicsItem* child : children) {
        if (ItemIds::isUserGroup(child)) {
            addGroupMembers(child);
            continue;
        }
        if (current) {
            current->ensureUniqueItemName(child);
            current->addSceneItem(child, -1);
        }
        addItemTreeNode(child);
        upDatetreeScreenItem();
    }
}

void MainWindow::updateScreenReferences()
{
    const QTreeWidgetItem* node = m_parts.sceneTreeNodes.at(m_editor->currentSceneIndex());
    if (!sceneAt(m_editor->currentSceneIndex()) || !node)
        return;
    const QString nodeText = node->text(0);
    bool ok = false;
    const int deleted = nodeText.left(nodeText.indexOf(QLatin1Char(':'))).toInt(&ok, 10);
    // A node text without a number names no screen: nothing may follow it.
    if (!ok)
        return;
    const ZudDrawScene* first = nullptr;
    for (const ZudDrawScene* scene : std::as_const(m_session->scenes())) {
        if (scene && (scene->m_sceneKind == 0 || scene->m_sceneKind == 1)) {
            first = scene;
            break;
        }
    }
    if (!first && !m_session->scenes().isEmpty())
        first = m_session->scenes().first();
    // Only references to the removed number move; numbers are not positions.
    SceneListRules::redirectReferences(
        m_session->scenes(), deleted, first ? first->m_name : QString());
}

void MainWindow::splitHashFields(AddrInfo& record, const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('#'));
    if (parts.size() < 7)
        return;
    // Each number keeps its low 8 bits, as the record stores them.
    const auto byte = [&parts](int i) { return quint8(parts.at(i).toInt()); };
    record.sText = parts.at(0);
    record.nSource = byte(1);
    record.nArea = byte(2);
    record.nExtra = byte(3);
    record.bWord = byte(6);
    record.sNumber = parts.at(4);
    record.sArea = parts.at(5);
}
