#include "editor/additemtoscence.h"

#include "editor/commandsupport.h"
#include "editor/editorhost.h"
#include "editor/itemcustody.h"
#include "editor/zuddrawscene.h"

#include <QGraphicsItem>

addItemToScence::addItemToScence(ZudDrawScene* scene, QGraphicsItem* item, bool alreadyAdded)
    : m_scene(scene)
    , m_item(item)
    , m_alreadyAdded(alreadyAdded)
{
    ItemCustody::hold(m_item);
}

addItemToScence::~addItemToScence()
{
    // What is then in no scene goes with the last command that holds it.
    ItemCustody::release(m_item);
}

void addItemToScence::redo()
{
    if (m_scene.gone())
        return;
    if (m_alreadyAdded || !m_item || !m_scene) {
        if (editorHost())
            editorHost()->setProjectModified();
        return;
    }
    m_scene->clearSelection();
    // Back at the stacking value it was placed with: on top again by -1 it
    // would climb one higher than before and redo another project.
    const qreal z = m_item->zValue();
    m_scene->addSceneItem(m_item, z == -1.0 ? -1.0 : z);
    CommandSupport::addItemHandles(m_scene, m_item);
    if (editorHost()) {
        editorHost()->addItemTreeNode(m_item);
        editorHost()->updateScreenTree();
    }
    m_item->setFlag(QGraphicsItem::ItemIsMovable, true);
    m_item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    m_item->setSelected(true);
    if (editorHost())
        editorHost()->itemClicked();
    CommandSupport::present(m_scene, false, true);
}

void addItemToScence::undo()
{
    if (m_scene.gone())
        return;
    if (!m_item || !m_scene)
        return;
    m_item->setSelected(false);
    m_scene->removeSceneItem(m_item);
    m_alreadyAdded = false;
    if (editorHost()) {
        editorHost()->releaseItems({ m_item });
        editorHost()->updatePreview();
    }
    CommandSupport::present(m_scene, false, true);
}
