/*
 * Takes a screen or window out of the project's list and puts it back with the side effects
 * reversed. remove detaches the scene and its node, redirects what referred to the scene and
 * records the old values in a SceneRemoval; reinsert writes that record back and empties it. The
 * scene list and the node table run in parallel, so both change at the same index. The two refusal
 * functions change nothing and have to be asked first, because remove and reinsert do not check
 * those limits themselves.
 */
#include "editor/scenelistedit.h"

#include "base/uilanguage.h"
#include "editor/zuddrawscene.h"

#include <QCoreApplication>
#include <QTreeWidgetItem>

namespace SceneListEdit {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

} // namespace

QString removalRefusal(SceneListHost& host, int index, bool window)
{
    const QVector<ZudDrawScene*>& scenes = host.sceneList();
    if (index < 0 || index >= scenes.size())
        return tr("请选择一个要删除的项");
    if (!window && scenes.size() == 1)
        return tr("最后一个画面不可以删除");
    // The list keeps at least one screen: references and indices fall back to it.
    if (!window && scenes.at(index)->m_sceneKind == SceneListRules::Screen) {
        // With one screen and three windows the size check above passes at 4, but the count of 1
        // refuses here.
        int screens = 0;
        for (const ZudDrawScene* scene : scenes)
            screens += scene && scene->m_sceneKind == SceneListRules::Screen ? 1 : 0;
        if (screens <= 1)
            return tr("最后一个画面不可以删除");
    }
    return {};
}

QString insertionRefusal(SceneListHost& host)
{
    if (!SceneListRules::atLimit(int(host.sceneList().size())))
        return {};
    return SceneListRules::sceneLimitMessage(bEnglishUi != 0);
}

int treePosition(SceneListHost& host, ZudDrawScene* scene, bool window)
{
    const int index = host.sceneList().indexOf(scene);
    QTreeWidgetItem* master = host.masterNode(window);
    QTreeWidgetItem* node = host.nodeTable().at(index);
    return master && node ? master->indexOfChild(node) : -1;
}

SceneRemoval remove(SceneListHost& host, int index, bool window)
{
    SceneRemoval r;
    QVector<ZudDrawScene*>& scenes = host.sceneList();
    SceneNodeTable& nodes = host.nodeTable();
    r.index = index;
    r.currentBefore = host.currentIndex();
    r.scene = scenes.at(index);
    r.node = nodes.take(index);
    QTreeWidgetItem* master = host.masterNode(window);
    if (r.node && r.node->parent()) {
        QTreeWidgetItem* parent = r.node->parent();
        // A node under another parent is recorded as -1, and reinsert then appends it to the
        // master node.
        r.treePosition = parent == master ? parent->indexOfChild(r.node) : -1;
        parent->removeChild(r.node);
    }
    // The scene leaves the list before anything is redirected, so its own controls keep their
    // values and the positions below are counted in the shortened list.
    scenes.removeAt(index);

    const int firstScreen = SceneListRules::firstScreenIndex(scenes);
    const QString firstName = scenes.isEmpty() ? QString() : scenes.at(firstScreen)->m_name;
    r.references = SceneListRules::redirectReferences(
        scenes, SceneListRules::numberPart(r.scene->m_number), firstName);
    followRemoval(host, r.scene->m_name, index, r);

    int& current = host.currentIndex();
    // The following scene moves into the freed index and becomes current. Deleting index 4 of 5
    // gives 4, which is cut to 3.
    current = index;
    if (current >= scenes.size())
        current = scenes.size() - 1;
    if (current < 0)
        current = 0;
    host.sceneListChanged(window, QString());
    return r;
}

void followRemoval(SceneListHost& host, const QString& name, int index, SceneRemoval& r)
{
    QVector<ZudDrawScene*>& scenes = host.sceneList();
    r.targets = SceneListRules::redirectTargets(scenes, name);
    // The panel's start screen, among others, is gone with it.
    r.places = SceneListRules::clearPlaces(scenes, host.systemParameters(), name);
    quint8* indices[3] = {};
    host.screenIndices(indices);
    for (int i = 0; i < 3; ++i)
        r.indicesBefore[i] = indices[i] ? *indices[i] : 0;
    // adjustIndicesAfterRemoval writes through all three pointers, so a single null one skips the
    // step.
    if (indices[0] && indices[1] && indices[2])
        SceneListRules::adjustIndicesAfterRemoval(
            indices, index, SceneListRules::firstScreenIndex(scenes));
}

void reinsert(SceneListHost& host, SceneRemoval& r, bool window)
{
    QVector<ZudDrawScene*>& scenes = host.sceneList();
    // The list may have become shorter since the removal, so the old index is cut to its present
    // end.
    const int index = qBound(0, r.index, int(scenes.size()));
    scenes.insert(index, r.scene);
    SceneNodeTable& nodes = host.nodeTable();
    QTreeWidgetItem* master = host.masterNode(window);
    // Without a tree there is no node to put back, as when a scene is added:
    // a node made here would belong to no tree and never be freed.
    if (!r.node && master)
        r.node = new QTreeWidgetItem(
            QStringList(SceneListRules::treeText(r.scene->m_number, r.scene->m_name)));
    // A null node is inserted too, which keeps the table in step with the list.
    nodes.insert(index, r.node);
    if (master) {
        const int position = r.treePosition >= 0 && r.treePosition <= master->childCount()
            ? r.treePosition
            : master->childCount();
        master->insertChild(position, r.node);
    }

    SceneListRules::restorePlaces(r.places, host.systemParameters());
    SceneListRules::restoreTargets(r.targets);
    SceneListRules::restoreReferences(r.references);
    quint8* indices[3] = {};
    host.screenIndices(indices);
    for (int i = 0; i < 3; ++i) {
        if (indices[i])
            *indices[i] = r.indicesBefore[i];
    }
    host.currentIndex() = index;
    const QString name = r.scene->m_name;
    // Scene and node are handed over; the nulls keep SceneListCommand from deleting them or
    // putting them back twice.
    r.scene = nullptr;
    r.node = nullptr;
    r.references.clear();
    r.targets.clear();
    r.places.clear();
    host.sceneListChanged(window, name);
}

} // namespace SceneListEdit
