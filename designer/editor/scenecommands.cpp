/*
 * Moves one scene between the host's list and an undo command that owns it while it is out.
 * Additions and deletions run the same two steps, removeNow and putBack, in opposite directions.
 * m_inList changes only when a step succeeded, so a refused step leaves the list as it was and the
 * opposite call then moves nothing.
 */
#include "editor/scenecommands.h"

#include "editor/zuddrawscene.h"

#include <QTreeWidgetItem>

SceneListCommand::SceneListCommand(SceneListHost& host, ZudDrawScene* scene, bool window)
    : m_host(host)
    , m_scene(scene)
    , m_window(window)
    , m_added(true)
    , m_inList(true)
{
}

// m_scene is declared before m_removal, so it reads the pointer before the record is moved from.
SceneListCommand::SceneListCommand(SceneListHost& host, SceneRemoval removal, bool window)
    : m_host(host)
    , m_scene(removal.scene)
    , m_removal(std::move(removal))
    , m_window(window)
    , m_added(false)
    , m_inList(false)
{
}

SceneListCommand::~SceneListCommand()
{
    // Out of the list, the scene and its node belong to this command alone.
    if (!m_inList) {
        delete m_removal.node;
        delete m_removal.scene;
    }
}

void SceneListCommand::removeNow()
{
    // A scene no longer in the list gives -1, which removalRefusal turns into a refusal.
    const int index = m_host.sceneList().indexOf(m_scene);
    const QString refusal = SceneListEdit::removalRefusal(m_host, index, m_window);
    if (!refusal.isEmpty()) {
        m_host.refuse(refusal);
        return;
    }
    m_removal = SceneListEdit::remove(m_host, index, m_window);
    m_inList = false;
}

void SceneListCommand::putBack()
{
    if (m_inList || !m_removal.scene)
        return;
    const QString refusal = SceneListEdit::insertionRefusal(m_host);
    if (!refusal.isEmpty()) {
        m_host.refuse(refusal);
        return;
    }
    SceneListEdit::reinsert(m_host, m_removal, m_window);
    m_inList = true;
}

void SceneListCommand::redo()
{
    if (m_skipFirstRedo) {
        m_skipFirstRedo = false;
        m_host.setModified();
        return;
    }
    if (m_added)
        putBack();
    else if (m_inList)
        removeNow();
    m_host.setModified();
}

void SceneListCommand::undo()
{
    if (m_added) {
        if (m_inList)
            removeNow();
    } else {
        putBack();
    }
    m_host.setModified();
}
