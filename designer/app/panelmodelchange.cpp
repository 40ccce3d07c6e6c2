/*
 * Moves a project to another panel model. apply turns the model's pixel text into a new screen
 * size, records the model's data in the settings, then walks the scenes and works out the factors
 * by which positions and sizes are divided. Within a rescaled scene the order is fixed: corners
 * first, then stored picture rectangles, then sizes and padlocks, and the scene rectangle last.
 * rescaleItem handles one item and passes grouped controls to adjustGroupItemFonts, which looks up
 * the control's registration.
 */
#include "app/panelmodelchange.h"

#include "editor/commandsupport.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qarcitem.h"
#include "items/qitemgroup.h"
#include "items/qlinecircleitem.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "project/panelmodel.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

namespace {

constexpr qreal kAreaWidth = 2408;
constexpr qreal kAreaHeight = 1536;

// Modes 2 and 4 swap the model's two figures: 800*480 gives a screen 480 wide and 800 high.
bool vertical(int mode)
{
    return mode == 2 || mode == 4;
}

void storePictureRects(QGraphicsItem* item)
{
    if (auto* picture = dynamic_cast<QPixmapItem*>(item))
        picture->m_rcPicture = picture->sceneBoundingRect();
    for (QGraphicsItem* child : item->childItems())
        storePictureRects(child);
}

// A locked item's padlock goes to the item's new corner; an arc's corner is
// that of its own rectangle, not of its drawn outline.
void refreshLockMarker(QGraphicsItem* item, ZudDrawScene* scene)
{
    ZudDrawItemBase* base = ZudDrawScene::drawBase(item);
    if (!base || (item->flags() & QGraphicsItem::ItemIsMovable))
        return;
    QPointF corner = item->sceneBoundingRect().topLeft();
    if (item->type() == ItemIds::ArcType || item->type() == ItemIds::ArcBasicType) {
        if (auto* arc = dynamic_cast<QArcItem*>(item))
            corner = arc->mapRectToScene(arc->rect()).topLeft();
    }
    base->updateLockMarker(corner, scene, true);
}

} // namespace

void PanelModelChange::adjustGroupItemFonts(QItemGroup* control, double scale)
{
    // Written as !(scale > 0) so that NaN is refused along with zero and negative values.
    if (!control || !(scale > 0))
        return;
    if (const ControlKind* kind = ControlKinds::of(control); kind && kind->scaleFonts)
        kind->scaleFonts(control, scale, FontRescale::PanelModel);
}

namespace {

void rescaleItem(QGraphicsItem* item, qreal fx, qreal fy)
{
    int endType = 0;
    int penWidth = 1;
    auto* line
        = (item->type() == ItemIds::LineCircleType || item->type() == ItemIds::LineCircleBasicType)
        ? dynamic_cast<QLineCircleItem*>(item)
        : nullptr;
    auto* rect = (item->type() == ItemIds::RectType || item->type() == ItemIds::RectBasicType)
        ? dynamic_cast<QRectItem*>(item)
        : nullptr;
    // Line ends and pen widths other than 1 are taken off while the item is measured and resized,
    // then put back, so that the division applies to the bare shape.
    if (line) {
        endType = line->endType();
        line->setEndType(0);
    }
    if (rect) {
        penWidth = rect->lineWidth();
        if (penWidth != 1)
            rect->setLineWidth(1);
    }
    if (item->type() == ItemIds::GroupType)
        PanelModelChange::adjustGroupItemFonts(dynamic_cast<QItemGroup*>(item), fx);
    CommandSupport::setItemWidth(item, item->sceneBoundingRect().width() / fx);
    CommandSupport::setItemHeight(item, item->sceneBoundingRect().height() / fy);
    if (line && endType != 0)
        line->setEndType(endType);
    if (rect && penWidth != 1)
        rect->setLineWidth(penWidth);
    const QRectF b = item->sceneBoundingRect();
    // An item reaching past 2408 by 1536 is shifted back by the excess: a bottom edge at 1600
    // moves it up by 64. Its size stays, so an item larger than the area gets a negative corner.
    if (b.bottom() > kAreaHeight)
        item->moveBy(0, kAreaHeight - b.bottom());
    if (item->sceneBoundingRect().right() > kAreaWidth)
        item->moveBy(kAreaWidth - item->sceneBoundingRect().right(), 0);
}

} // namespace

namespace PanelModelChange {

bool apply(const QString& modelName, const PanelModel& model, ProjectSettings& settings,
    const SystemParameters& sys, const QVector<ZudDrawScene*>& scenes, ZudDrawScene* logoScene)
{
    const QStringList pixels = model.pixelsText().split(QLatin1Char('*'));
    bool okW = false, okH = false;
    const int w = pixels.value(0).trimmed().toInt(&okW);
    const int h = pixels.value(1).trimmed().toInt(&okH);
    // Every divisor below comes from these sizes: refuse a model without them.
    if (modelName.isEmpty() || !okW || !okH || w <= 0 || h <= 0)
        return false;
    const bool panelVertical = vertical(settings.nOrientation);
    const int newW = panelVertical ? h : w;
    const int newH = panelVertical ? w : h;
    const qreal oldW = settings.nScreenWidth > 0 ? settings.nScreenWidth : newW;
    const qreal oldH = settings.nScreenHeight > 0 ? settings.nScreenHeight : newH;
    // The factors are old over new and are used as divisors: from 800 to 400 wide, sx is 2 and an
    // item at x 100 goes to 50. Without a stored size the old one equals the new and the factor is
    // 1. modelChanged has to be worked out before the settings are overwritten below.
    const qreal sx = oldW / newW;
    const qreal sy = oldH / newH;
    // The same model at the same screen size leaves every scene as it is.
    const bool modelChanged = modelName != settings.sPanelModel || newW != oldW || newH != oldH;

    settings.sPanelSize = model.sizeText();
    settings.sResolution = model.pixelsText();
    settings.sDisplay = model.displayText();
    settings.sMemory = model.memoryText();
    settings.sFlash = model.flashText();
    settings.sVoltage = model.voltageText();
    settings.sComPorts = model.comPortsText();
    settings.sCanPorts = model.canPortsText();
    settings.sUsb = model.usbText();
    settings.sEthernet = model.ethernetText();
    settings.sPanelModel = modelName;
    settings.nScreenWidth = newW;
    settings.nScreenHeight = newH;

    for (ZudDrawScene* scene : scenes) {
        if (!scene)
            continue;
        if (scene->m_sceneKind == 2) {
            if (modelChanged)
                scene->rescaleToPanelSize();
            continue;
        }
        const QRectF r = scene->m_sceneRect;
        if (r.width() <= 0 || r.height() <= 0)
            continue;
        qreal fx = sx, fy = sy, width = r.width() / sx, height = r.height() / sy;
        // Kind 0 takes the target size whatever its old one was, so its factors come from its own
        // rectangle; the remaining kinds scale in proportion. With bSetScreen a scene keeps its
        // own display mode and swaps the target when that mode lies the other way from the
        // panel's.
        if (scene->m_sceneKind == 0) {
            qreal tw = newW, th = newH;
            if (sys.bSetScreen) {
                if (vertical(scene->m_displayMode) != panelVertical)
                    std::swap(tw, th);
            } else {
                scene->m_displayMode = settings.nOrientation;
            }
            fx = r.width() / tw;
            fy = r.height() / th;
            width = tw;
            height = th;
        }
        if (!modelChanged && width == r.width() && height == r.height())
            continue;
        const QList<QGraphicsItem*> items = scene->topLevelItems();
        for (QGraphicsItem* item : items)
            item->setSelected(false);
        for (QGraphicsItem* item : items) {
            const QRectF b = item->boundingRect();
            const QPointF p = item->scenePos();
            // The corner b + p is what gets divided; subtracting b again gives the position. With
            // b.x -2, p.x 102 and fx 2 the corner goes from 100 to 50 and the position becomes 52.
            item->setPos((b.x() + p.x()) / fx - b.x(), (b.y() + p.y()) / fy - b.y());
        }
        for (QGraphicsItem* item : items)
            storePictureRects(item);
        for (QGraphicsItem* item : items) {
            // Items of this role have moved with the rest but keep their size.
            if (ItemIds::roleOf(item) == ItemIds::RoleFixedSize)
                continue;
            rescaleItem(item, fx, fy);
            refreshLockMarker(item, scene);
        }
        scene->updateSelectionHandles();
        scene->setSceneRect(0, 0, width, height);
    }
    if (logoScene && settings.nStartMode != 0 && !settings.sStartPicture.isEmpty())
        logoScene->setSceneRect(0, 0, settings.nScreenWidth, settings.nScreenHeight);
    return true;
}

} // namespace PanelModelChange
