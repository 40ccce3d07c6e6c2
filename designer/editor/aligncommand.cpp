/*
 * Replays a resize of several items as an undo step. The constructor takes the geometry from
 * before the change from its caller and reads the one after it from the items themselves, so it
 * must run once the resize is done. Both directions go through apply(), which walks parallel lists
 * in which one index stands for the same item.
 */
#include "editor/aligncommand.h"

#include "editor/commandsupport.h"
#include "editor/zuddrawscene.h"

#include <QGraphicsItem>

AlignCommand::AlignCommand(ZudDrawScene* scene, const QList<QGraphicsItem*>& items,
    const QList<QSizeF>& oldSizes, const QList<QPointF>& oldTopLefts)
    : m_scene(scene)
{
    for (int i = 0; i < items.size(); ++i) {
        QGraphicsItem* item = items.at(i);
        if (CommandSupport::isEditorOnly(item))
            continue;
        m_items.append(item);
        m_newTopLefts.append(item->sceneBoundingRect().topLeft());
        m_newSizes.append(item->boundingRect().size());
        // Missing old values keep the new ones: that item is then never touched.
        m_oldSizes.append(i < oldSizes.size() ? oldSizes.at(i) : m_newSizes.last());
        m_oldTopLefts.append(i < oldTopLefts.size() ? oldTopLefts.at(i) : m_newTopLefts.last());
    }
}

void AlignCommand::apply(const QList<QPointF>& topLefts, const QList<QSizeF>& sizes)
{
    bool changed = false;
    for (int i = 0; i < m_items.size(); ++i) {
        QGraphicsItem* item = m_items.at(i);
        // Items already in place are skipped, so the redo that QUndoStack runs on push finds
        // nothing to change while they stand as recorded.
        const QRectF now = item->sceneBoundingRect();
        if (CommandSupport::samePoint(now.topLeft(), topLefts.at(i))
            && CommandSupport::sameSize(now.size(), sizes.at(i)))
            continue;
        CommandSupport::applyGeometry(item, sizes.at(i), topLefts.at(i));
        changed = true;
    }
    CommandSupport::present(m_scene, changed, false);
}

void AlignCommand::redo()
{
    if (m_scene.gone())
        return;
    apply(m_newTopLefts, m_newSizes);
}

void AlignCommand::undo()
{
    if (m_scene.gone())
        return;
    apply(m_oldTopLefts, m_oldSizes);
}
