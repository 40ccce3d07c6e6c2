#include "editor/tablemovedcommand.h"

#include "editor/commandsupport.h"
#include "editor/zuddrawscene.h"

#include <QGraphicsItem>

tableMovedCommand::tableMovedCommand(ZudDrawScene* scene, QGraphicsItem* item,
    const QList<QRectF>& after, const QList<QRectF>& before, int kind)
    : m_scene(scene)
    , m_item(item)
    , m_after(after)
    , m_before(before)
    , m_kind(kind)
{
}

void tableMovedCommand::apply(const QList<QRectF>& rects)
{
    if (!m_item)
        return;
    const auto children = m_item->childItems();
    if (children.size() != rects.size())
        return;
    for (int i = 0; i < children.size(); ++i) {
        QGraphicsItem* child = children.at(i);
        CommandSupport::setItemWidth(child, rects.at(i).width());
        CommandSupport::setItemHeight(child, rects.at(i).height());
        child->setPos(rects.at(i).topLeft());
    }
    m_item->setSelected(true);
    if (m_scene)
        m_scene->update(QRectF());
    CommandSupport::present(m_scene, false, true);
}

void tableMovedCommand::redo()
{
    if (m_scene.gone())
        return;
    apply(m_after);
}

void tableMovedCommand::undo()
{
    if (m_scene.gone())
        return;
    apply(m_before);
}
