/*
 * Puts a set of items into a scene and takes them out again as one undo step. The first redo()
 * comes from the push onto the undo stack, when the items are already placed, so it merely notes
 * their stacking values; later ones place them again after an undo(). The items are held through
 * ItemCustody for the command's whole life, since after an undo no scene has them.
 */
#include "editor/pastecommand.h"

#include "editor/commandsupport.h"
#include "editor/editorhost.h"
#include "editor/itemcustody.h"
#include "editor/zuddrawscene.h"

#include <QGraphicsItem>

pasteCommand::pasteCommand(
    ZudDrawScene* scene, const QList<QGraphicsItem*>& items, bool alreadyAdded)
    : m_scene(scene)
    , m_items(items)
    , m_alreadyAdded(alreadyAdded)
{
    for (QGraphicsItem* item : std::as_const(m_items))
        ItemCustody::hold(item);
}

pasteCommand::~pasteCommand()
{
    // What is then in no scene goes with the last command that holds it.
    for (QGraphicsItem* item : std::as_const(m_items))
        ItemCustody::release(item);
}

void pasteCommand::redo()
{
    placeAgain(true);
}

void pasteCommand::placeAgain(bool select)
{
    if (m_scene.gone())
        return;
    if (m_alreadyAdded || !m_scene) {
        m_placedZ.clear();
        for (const QGraphicsItem* item : std::as_const(m_items))
            m_placedZ.append(item->zValue());
        m_alreadyAdded = false;
        if (editorHost())
            editorHost()->setProjectModified();
        return;
    }
    if (select)
        m_scene->clearSelection();
    // The top is read anew for each item, so those just placed count too. With the rest at 5,
    // items placed at 6 and 7 return to 6 and 7; with the rest at 9 both are added with -1.
    for (int i = 0; i < m_items.size(); ++i) {
        QGraphicsItem* item = m_items.at(i);
        // A redo puts each copy back where it was in the stacking order,
        // unless what stayed has since risen over it: copies come on top.
        const qreal placed = i < m_placedZ.size() ? m_placedZ.at(i) : -1.0;
        m_scene->addSceneItem(item, placed > m_scene->topZValue() ? placed : -1.0);
        CommandSupport::addItemHandles(m_scene, item);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        if (select)
            item->setSelected(true);
        CommandSupport::addTreeNodes(item);
    }
    if (editorHost())
        editorHost()->updateScreenTree();
    CommandSupport::present(m_scene, true, true);
}

void pasteCommand::undo()
{
    if (m_scene.gone())
        return;
    if (!m_scene)
        return;
    CommandSupport::takeOutItems(m_scene, m_items);
    if (editorHost())
        editorHost()->updatePreview();
    // An empty rectangle makes Qt redraw the whole scene.
    m_scene->update(QRectF());
    CommandSupport::present(m_scene, false, true);
}
