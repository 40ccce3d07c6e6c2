#pragma once

#include "editor/scenelistedit.h"

#include <QUndoCommand>

class ZudDrawScene;

// Adding or deleting a screen or pop-up window. The handler makes the change
// first and pushes the command; the push's redo only marks the project
// modified. The command finds its scene by identity, so keyboards made or
// deleted in between shift nothing, and a deletion's undo restores every
// side effect (references, screen indices, node position).
class SceneListCommand : public QUndoCommand
{
public:
    ~SceneListCommand() override;
    void undo() override;
    void redo() override;

    bool inList() const { return m_inList; }

protected:
    // An addition: the scene is in the list now.
    SceneListCommand(SceneListHost& host, ZudDrawScene* scene, bool window);
    // A deletion: the record of the removal just made.
    SceneListCommand(SceneListHost& host, SceneRemoval removal, bool window);

private:
    void removeNow();
    void putBack();

    SceneListHost& m_host;
    ZudDrawScene* m_scene = nullptr;
    SceneRemoval m_removal;
    bool m_window = false;
    bool m_added = false;
    bool m_inList = false;
    bool m_skipFirstRedo = true;
};

class AddSceneCommand : public SceneListCommand
{
public:
    AddSceneCommand(SceneListHost& host, ZudDrawScene* scene)
        : SceneListCommand(host, scene, false)
    {
    }
};

class AddWindowCommand : public SceneListCommand
{
public:
    AddWindowCommand(SceneListHost& host, ZudDrawScene* scene)
        : SceneListCommand(host, scene, true)
    {
    }
};

class DeleteSceneCommand : public SceneListCommand
{
public:
    DeleteSceneCommand(SceneListHost& host, SceneRemoval removal)
        : SceneListCommand(host, std::move(removal), false)
    {
    }
};

class DeleteWindowCommand : public SceneListCommand
{
public:
    DeleteWindowCommand(SceneListHost& host, SceneRemoval removal)
        : SceneListCommand(host, std::move(removal), true)
    {
    }
};
