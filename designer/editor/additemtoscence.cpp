#include "editor/additemtoscence.h"

#include "app/mainwindow.h"
#include "editor/commandsupport.h"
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
    if (m_alreadyAdded || !m_item || !m_scene) {
        if (pMainWindow)
            pMainWindow->setProjectModified();
        return;
    }
    m_scene->clearSelection();
    m_scene->addSceneItem(m_item, -1);
    CommandSupport::addItemHandles(m_scene, m_item);
    if (pMainWindow) {
        pMainWindow->addItemTreeNode(m_item);
        pMainWindow->upDatetreeScreenItem();
    }
    m_item->setFlag(QGraphicsItem::ItemIsMovable, true);
    m_item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    m_item->setSelected(true);
    if (pMainWindow)
        pMainWindow->OnSingleClickItem();
    CommandSupport::present(m_scene, false, true);
}

void addItemToScence::undo()
{
    if (!m_item || !m_scene)
        return;
    m_item->setSelected(false);
    m_scene->removeSceneItem(m_item);
    m_alreadyAdded = false;
    if (pMainWindow) {
        pMainWindow->releaseItems({ m_item });
        pMainWindow->PreviewWindow();
    }
    CommandSupport::present(m_scene, false, true);
}
