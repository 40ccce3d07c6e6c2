#pragma once

#include "editor/scenelistrules.h"
#include "project/scenenodetable.h"

#include <QVector>

class QTreeWidgetItem;
class SystemParameters;
class ZudDrawScene;

// What the screen and window commands change, owned by the main window.
// The host shows the outcome (view, title, tree copies, screen list).
class SceneListHost
{
public:
    virtual ~SceneListHost() = default;
    virtual QVector<ZudDrawScene*>& sceneList() = 0;
    virtual int& currentIndex() = 0;
    virtual SceneNodeTable& nodeTable() = 0;
    // The master Screens (window false) or Windows node.
    virtual QTreeWidgetItem* masterNode(bool window) = 0;
    // The three screen indices of the project settings.
    virtual void screenIndices(quint8* indices[3]) = 0;
    // The system parameters, whose screens follow the list, or null.
    virtual SystemParameters* systemParameters() = 0;
    // After a change of the list: shows the current scene and rebuilds the
    // tree copies, the selector and the tabs. `selectName` is the name whose
    // node is made current, empty for none.
    virtual void sceneListChanged(bool window, const QString& selectName) = 0;
    virtual void setModified() = 0;
    // Tells the user why a removal was refused.
    virtual void refuse(const QString& message) = 0;
};

// Everything a removal changed, so that putting the scene back restores it.
struct SceneRemoval
{
    ZudDrawScene* scene = nullptr;
    QTreeWidgetItem* node = nullptr; // detached, held until re-inserted
    int index = -1;
    int treePosition = -1;
    SceneListRules::ReferenceChanges references;
    SceneListRules::TargetChanges targets;
    SceneListRules::PlaceChanges places;
    quint8 indicesBefore[3] = {};
    int currentBefore = 0;
};

namespace SceneListEdit {

// Why a scene may not be removed, or an empty text.
QString removalRefusal(SceneListHost& host, int index, bool window);

// Why a scene taken out may not be put back (the list holds as many scenes
// as a project may: custom keyboards, which have no undo steps, came in
// meanwhile), or an empty text.
QString insertionRefusal(SceneListHost& host);

// Takes the scene at `index` out of the list, its node out of the tree,
// redirects the references to it and repairs the screen indices.
// The scene and its node are handed to the returned record.
SceneRemoval remove(SceneListHost& host, int index, bool window);

// After the scene named `name` left the list at `index`: the controls that
// act on it, the project data that names it and the settings' three screen
// indices follow, and `removal` records what they were.
void followRemoval(SceneListHost& host, const QString& name, int index, SceneRemoval& removal);

// Puts a removed scene back where it was, with every side effect of the
// removal undone. The record gives up the scene and node.
void reinsert(SceneListHost& host, SceneRemoval& removal, bool window);

// The position of a scene's node among the master node's children, -1 when
// it is not there.
int treePosition(SceneListHost& host, ZudDrawScene* scene, bool window);

} // namespace SceneListEdit
