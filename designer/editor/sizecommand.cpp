#include "editor/sizecommand.h"

#include "editor/commandsupport.h"
#include "editor/zuddrawscene.h"

#include <QGraphicsItem>

SizeCommand::SizeCommand(
    ZudDrawScene* scene, QGraphicsItem* item, const QSizeF& oldSize, const QPointF& oldTopLeft)
    : m_item(item)
    , m_oldSize(oldSize)
    , m_oldTopLeft(oldTopLeft)
    , m_scene(scene)
{
    if (item) {
        m_newSize = item->boundingRect().size();
        m_newTopLeft = item->sceneBoundingRect().topLeft();
    }
}

void SizeCommand::apply(const QSizeF& size, const QPointF& topLeft)
{
    if (m_item)
        CommandSupport::applyGeometry(m_item, size, topLeft);
    CommandSupport::present(m_scene, true, true);
}

void SizeCommand::redo()
{
    if (m_scene.gone())
        return;
    apply(m_newSize, m_newTopLeft);
}

void SizeCommand::undo()
{
    if (m_scene.gone())
        return;
    apply(m_oldSize, m_oldTopLeft);
}
