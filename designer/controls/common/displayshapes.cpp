/*
 * Builds the frame, background and text items of a display, either loose or gathered in a new
 * group. Both public calls use the same builder; the grouped form also sets the alpha of the three
 * items to 255, while the loose form leaves the alpha the items start with.
 */
#include "controls/common/displayshapes.h"

#include "items/qitemgroup.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"

#include <QGraphicsScene>

namespace {

QList<QGraphicsItem*> frameItems(bool opaque)
{
    QRectF r(0, 0, 100, 100);
    auto* frame = new QRectItem(r, nullptr);
    frame->setBackColor(QColor(224, 224, 224, 255));
    frame->setLineType(0);
    frame->setData(ItemIds::NameKey, QStringLiteral("mFramRect"));
    frame->setFlag(QGraphicsItem::ItemIsSelectable, false);
    if (opaque)
        frame->setAlpha(255);
    // A margin of 4 on both sides leaves 92 of the 100 units. The text item reuses this rectangle,
    // so a change here moves both.
    r = QRectF(4, 4, 92, 92);
    auto* back = new QRectItem(r, nullptr);
    back->setBackColor(QColor(192, 192, 192, 255));
    back->setLineType(0);
    back->setData(ItemIds::NameKey, QStringLiteral("mBackRect"));
    back->setFlag(QGraphicsItem::ItemIsSelectable, false);
    if (opaque)
        back->setAlpha(255);
    auto* text = new QSimpleTextItem(r, QString(), nullptr);
    text->setData(ItemIds::NameKey, QStringLiteral("mText"));
    text->setFitSize(false);
    text->setFlag(QGraphicsItem::ItemIsSelectable, false);
    if (opaque)
        text->setAlpha(255);
    // Siblings added later are drawn over earlier ones, so the text has to stay last.
    return { frame, back, text };
}

} // namespace

QItemGroup* createMessageDisplayShape(QItemGroup** slot, QGraphicsScene* scene)
{
    auto* group = new QItemGroup(nullptr);
    if (slot)
        *slot = group;
    for (QGraphicsItem* child : frameItems(true))
        group->addToGroup(child);
    if (scene)
        scene->addItem(group);
    group->setFlag(QGraphicsItem::ItemIsSelectable, false);
    group->setFlag(QGraphicsItem::ItemIsMovable, false);
    return group;
}

QList<QGraphicsItem*> createFrameItems()
{
    return frameItems(false);
}
