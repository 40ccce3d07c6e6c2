/*
 * Resizes a whole keyboard scene to the window that a panel model allots to its keyboard type. The
 * target width comes from the project settings and the panel model, and KeyboardImport::fitWidth
 * has the last word on it. One factor, old width over new width, then divides each top-level
 * item's place and size and the scene's height, so the proportions stay. The project is marked
 * modified only when the rescale reports that it ran.
 */
#include "editor/zuddrawscene.h"

#include "editor/commandsupport.h"
#include "editor/editorhost.h"
#include "editor/keyboardimport.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qpixmapitem.h"
#include "project/projectsettings.h"

namespace {

// The keyboard window size that a panel model gives a keyboard type.
QSize keyboardSize(const PanelModelInfo& info, int keyboardType)
{
    switch (keyboardType) {
    case 3:
        return info.NumberSize;
    case 4:
        return info.HexSize;
    case 5:
        return info.AsciiSize;
    case 6:
        return info.AsciiSSize;
    default:
        // Any other keyboard type gets this fixed size, whatever the panel model says.
        return QSize(320, 230);
    }
}

} // namespace

void ZudDrawScene::rescaleToPanelSize()
{
    if (!editorHost() || !editorHost()->projectSettings())
        return;
    const ProjectSettings* settings = editorHost()->projectSettings();
    const PanelModelInfo info = hooks().findPanelModel
        ? hooks().findPanelModel(settings->sPanelModel)
        : editorHost()->panelModel(settings->sPanelModel);
    const QSize size = keyboardSize(info, m_keyboardType);
    qreal newWidth = 0;
    // Orientations 2 and 4 swap the sides: a 320 x 230 window gives a width of 320 for 1 and 3,
    // but 230 for 2 and 4. An orientation outside 1 to 4 leaves the scene untouched.
    switch (settings->nOrientation) {
    case 1:
    case 3:
        newWidth = size.width();
        break;
    case 2:
    case 4:
        newWidth = size.height();
        break;
    default:
        return;
    }
    // Narrowed where the keyboard would come out taller than the screen,
    // as a keyboard is made for the panel in the first place.
    const QSize screen(settings->nScreenWidth, settings->nScreenHeight);
    newWidth = KeyboardImport::fitWidth(sceneRect().size(), int(newWidth), screen);
    if (rescaleToWidth(newWidth))
        editorHost()->setProjectModified();
}

bool ZudDrawScene::rescaleToWidth(qreal newWidth)
{
    const QRectF current = sceneRect();
    if (newWidth <= 0 || current.width() <= 0 || current.height() <= 0)
        return false;
    // Unchanged settings give the factor 1: the geometry stays, but font
    // sizes outside the keyboard's range are still brought back into it.
    const qreal k = current.width() / newWidth;
    // k is a divisor: going from 640 to 320 wide gives k = 2, and a height of 460 becomes 230.
    const qreal newHeight = current.height() / k;

    const auto list = topLevelItems();
    for (QGraphicsItem* item : list)
        item->setSelected(false);
    for (QGraphicsItem* item : list) {
        const QRectF b = item->boundingRect();
        const QPointF s = item->scenePos();
        // Scales the item's visible left edge, not its origin, then turns it back into a position.
        // With b.x() = 10, s.x() = 90 and k = 2 the edge goes from 100 to 50, so x becomes 40.
        item->setX((b.x() + s.x()) / k - b.x());
        item->setY((b.y() + s.y()) / k - b.y());
        const auto children = item->childItems();
        for (QGraphicsItem* child : children) {
            // The base rectangle is taken after the move but before the resize below, so it holds
            // the new place with the old size.
            if (child->type() == ItemIds::PixmapType)
                static_cast<QPixmapItem*>(child)->m_baseRect = child->sceneBoundingRect();
        }
        CommandSupport::setItemWidth(item, item->sceneBoundingRect().width() / k);
        CommandSupport::setItemHeight(item, item->sceneBoundingRect().height() / k);

        if (const ControlKind* kind = ControlKinds::of(item);
            kind && kind->scaleFonts && item->type() == ItemIds::GroupType)
            kind->scaleFonts(item, k, FontRescale::Keyboard);

        const QRectF after = item->sceneBoundingRect();
        if (after.bottom() > newHeight)
            item->setY(newHeight - after.height() - b.y());
        if (item->sceneBoundingRect().right() > newWidth)
            item->setX(newWidth - item->sceneBoundingRect().width() - b.x());
        if (!(item->flags() & QGraphicsItem::ItemIsMovable))
            updateSelectionHandles(false);
    }
    // The new rectangle starts at 0,0 even if the old one did not.
    setSceneRect(QRectF(0, 0, newWidth, newHeight));
    updateSelectionHandles(false);
    return true;
}
