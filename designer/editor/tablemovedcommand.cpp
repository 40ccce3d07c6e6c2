#include "editor/tablemovedcommand.h"

#include "editor/commandsupport.h"
#include "editor/zuddrawscene.h"

#include "items/qsimpletextitem.h"

#include <QGraphicsItem>
#include <QGraphicsRectItem>

namespace {

// Gives the child the size through its own rectangle when that is its
// bounding rectangle: a text's resize keeps whole pixels and a shape's
// scales by a ratio, so either would leave an undone drag a fraction off
// the geometry it had.
bool setOwnSize(QGraphicsItem* child, const QSizeF& size)
{
    if (auto* text = dynamic_cast<QSimpleTextItem*>(child)) {
        text->setRect(QRectF(text->rect().topLeft(), size));
        return true;
    }
    if (auto* shape = dynamic_cast<QGraphicsRectItem*>(child)) {
        if (shape->boundingRect() != shape->rect())
            return false;
        shape->setRect(QRectF(shape->rect().topLeft(), size));
        return true;
    }
    return false;
}

} // namespace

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
        const QSizeF size = rects.at(i).size();
        if (child->boundingRect().size() != size && !setOwnSize(child, size)) {
            CommandSupport::setItemWidth(child, size.width());
            CommandSupport::setItemHeight(child, size.height());
        }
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
