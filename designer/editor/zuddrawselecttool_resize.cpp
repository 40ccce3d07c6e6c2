// The resize engine of the selection tool: a control has no size of its own,
// so resizing it scales each child about the corner that stays.
#include "editor/zuddrawselecttool.h"

#include "items/controlkind.h"
#include "items/graphicsmultipathitem.h"
#include "items/graphicspathitemext.h"
#include "items/itemhandle.h"
#include "items/itemids.h"
#include "items/qarcitem.h"
#include "items/qelipseitem.h"
#include "items/qitemgroup.h"
#include "items/qpixmapitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"
#include "items/qsimpletextitem.h"

#include <QGraphicsItem>
#include <QPainterPath>
#include <QTransform>
#include <cmath>

namespace {

// The frame is in scene coordinates, so a local point goes out to the scene, is scaled there and
// comes back. The item's position and transform must not change in between.
QPointF scaledItemPoint(QGraphicsItem* item, const QPointF& local, int anchor, const QRectF& frame,
    double sx, double sy)
{
    const QPointF scenePoint = item->mapToScene(local);
    return item->mapFromScene(
        ZudDrawSelectTool::scaledHandlePoint(anchor, scenePoint, frame, sx, sy));
}

// The size fields, the size command and the align commands resize a control
// through the item handle; it goes as the bottom-right handle drag goes.
void resizeGroup(QGraphicsItem* item, const QRectF& frame, double fx, double fy)
{
    // Handle 5 has corner 1 as its anchor, so the top-left corner of frame stays and the control
    // grows right and down.
    constexpr int kBottomRight = 5;
    ZudDrawSelectTool* tool = ZudDrawSelectTool::instance();
    const ControlKind* kind = ControlKinds::of(item);
    if (kind && kind->shapeBuilder)
        tool->resizeItem(item, frame, fx, fy, kBottomRight);
    else
        tool->scaleItem(item, frame, fx, fy, kBottomRight);
}

// The variable exists only so that its initializer installs the hook during static initialization.
// The order between source files is not fixed then, so setGroupResize() must not rely on an object
// that another file constructs dynamically.
const bool groupResizeInstalled = (ItemHandle::setGroupResize(resizeGroup), true);

} // namespace

// A corner handle keeps the opposite corner. An edge handle has two corners to choose from, which
// matters only if the other axis is scaled too, as with a kept proportion: handle 4 keeps corner
// 1, so extra height grows downwards, and handle 2 keeps corner 5, so extra width grows to the
// left.
int ZudDrawSelectTool::anchorOfHandle(int handle)
{
    switch (handle) {
    case 1:
    case 2:
        return 5;
    case 3:
        return 7;
    case 4:
    case 5:
    case 6:
        return 1;
    case 7:
    case 8:
        return 3;
    default:
        return 0;
    }
}

// Scales the distance from p to the anchor corner. For a frame at (100, 50) sized 200 by 100,
// anchor 5 is (300, 150); with sx 1.5 and sy 2, the point (150, 75) goes to (75, 0). An unknown
// anchor gives (0, 0), so handle numbers must be within 1 to 8.
QPointF ZudDrawSelectTool::scaledHandlePoint(
    int anchor, const QPointF& p, const QRectF& r, double sx, double sy)
{
    const double right = r.x() + r.width();
    const double bottom = r.y() + r.height();
    switch (anchor) {
    case 1:
        return { r.x() + sx * (p.x() - r.x()), r.y() + sy * (p.y() - r.y()) };
    case 3:
        return { right - sx * (right - p.x()), r.y() + sy * (p.y() - r.y()) };
    case 5:
        return { right - sx * (right - p.x()), bottom - sy * (bottom - p.y()) };
    case 7:
        return { r.x() + sx * (p.x() - r.x()), bottom - sy * (bottom - p.y()) };
    default:
        return { 0, 0 };
    }
}

// Does nothing for an item that is no QItemGroup or whose kind has no shape builder; such items
// belong to scaleItem().
void ZudDrawSelectTool::resizeItem(
    QGraphicsItem* item, const QRectF& frame, double sx, double sy, int handle)
{
    if (!item)
        return;
    auto* control = dynamic_cast<QItemGroup*>(item);
    if (!control)
        return;
    const QRectF r = item->sceneBoundingRect();
    // Moving the top-left corner and scaling the size keeps the anchored side in place: for a
    // frame from x 0 to 100, handle 1 and sx 2, the left edge goes to -100 and the width to 200,
    // so the right edge stays at 100.
    const QRectF target
        = QRectF(scaledHandlePoint(anchorOfHandle(handle), r.topLeft(), frame, sx, sy),
            QSizeF(r.width() * sx, r.height() * sy))
              .normalized();
    const ControlKind* kind = ControlKinds::of(item);
    if (kind && kind->shapeBuilder) {
        // Has to come before the builder runs, while the control still reports its old bounds.
        control->aboutToChangeGeometry();
        kind->shapeBuilder(item, target);
    }
}

void ZudDrawSelectTool::scaleItem(
    QGraphicsItem* item, const QRectF& frame, double sx, double sy, int handle)
{
    if (!item)
        return;
    const int anchor = anchorOfHandle(handle);
    // The control reports its children's bounds; tell the scene before they change.
    auto* control = dynamic_cast<QItemGroup*>(item);
    if (control)
        control->aboutToChangeGeometry();

    const auto children = item->childItems();
    for (QGraphicsItem* c : children) {
        const int t = c->type();
        QRectF r = c->sceneBoundingRect();
        if (t == ItemIds::PixmapType) {
            const QRectF stored = static_cast<QPixmapItem*>(c)->m_baseRect;
            // A picture that never stored its rectangle scales from where it stands.
            if (stored.width() > 0 && stored.height() > 0)
                r = stored;
        } else if (t == ItemIds::ArcType || t == ItemIds::ArcBasicType) {
            // setRect() below takes the arc's whole rectangle, so that is what must be scaled, not
            // the bounds of the visible part.
            if (auto* arc = dynamic_cast<QArcItem*>(c))
                r = arc->mapRectToScene(arc->rect());
        }
        QRectF target(scaledHandlePoint(anchor, r.topLeft(), frame, sx, sy),
            QSizeF(r.width() * sx, r.height() * sy));
        // Pictures and SVG items keep the target unmapped because their cases below work with it
        // as it is; the other cases set geometry in the child's own coordinates.
        if (t != ItemIds::PixmapType && t != ItemIds::SvgType)
            target
                = QRectF(c->mapFromScene(target.topLeft()), c->mapFromScene(target.bottomRight()));
        target = target.normalized();

        switch (t) {
        case ItemIds::RectType:
        case ItemIds::RectBasicType:
            if (auto* rect = dynamic_cast<QRectItem*>(c))
                rect->setRect(target);
            break;
        case ItemIds::ElipseType:
        case ItemIds::ElipseBasicType:
            if (auto* ellipse = dynamic_cast<QElipseItem*>(c))
                ellipse->setRect(target);
            break;
        case ItemIds::SimpleTextType:
            if (auto* text = dynamic_cast<QSimpleTextItem*>(c))
                text->setRect(target);
            break;
        case ItemIds::RoundedRectType:
        case ItemIds::RoundedRectBasicType:
            if (auto* rounded = dynamic_cast<QRoundedRect*>(c))
                rounded->setRect(target);
            break;
        case ItemIds::ArcType:
        case ItemIds::ArcBasicType:
            if (auto* arc = dynamic_cast<QArcItem*>(c))
                arc->setRect(target);
            break;
        case ItemIds::LineType:
        case ItemIds::LineBasicType:
        case ItemIds::FoldLineType:
        case ItemIds::FoldLineBasicType:
        case ItemIds::FreeLineType:
        case ItemIds::FreeLineBasicType:
            if (auto* line = dynamic_cast<GraphicsPathItemExt*>(c)) {
                // Polygon point k is written to path element k, which matches as long as the line
                // consists of straight segments. The loop stops at the shorter of the two, and a
                // path without polygons leaves the child as it was.
                QPainterPath path = line->path();
                const QList<QPolygonF> polygons = path.toSubpathPolygons();
                if (polygons.isEmpty())
                    break;
                const QPolygonF first = polygons.first();
                // Only the line itself; the rebuild draws the end mark anew.
                for (int k = 0; k < first.size() && k < path.elementCount(); ++k) {
                    const QPointF q = scaledItemPoint(c, first.at(k), anchor, frame, sx, sy);
                    path.setElementPositionAt(k, q.x(), q.y());
                }
                line->setPath(path);
                line->rebuildPath();
            }
            break;
        case ItemIds::PolygonType:
        case ItemIds::PolygonBasicType:
            if (auto* polygon = dynamic_cast<QPolygonItem*>(c)) {
                QPolygonF points = polygon->polygon();
                for (QPointF& q : points)
                    q = scaledItemPoint(c, q, anchor, frame, sx, sy);
                polygon->setPolygon(points);
                polygon->setPattern(polygon->pattern());
            }
            break;
        case ItemIds::LineCircleType:
        case ItemIds::LineCircleBasicType:
            if (auto* curve = dynamic_cast<GraphicsMultiPathItem*>(c)) {
                QList<QPolygonF> polygons = curve->path().toSubpathPolygons();
                // The mark is the last subpath and is dropped before scaling, so that it does not
                // become part of the curve's outline.
                if (curve->hasMarkSubpath() && !polygons.isEmpty())
                    polygons.removeLast();
                QPainterPath rebuilt;
                for (QPolygonF& polygon : polygons) {
                    for (QPointF& q : polygon)
                        q = scaledItemPoint(c, q, anchor, frame, sx, sy);
                    // Each polygon is added as a subpath of its own, so separate parts stay
                    // separate. toSubpathPolygons() has flattened curved segments, so the rebuilt
                    // path consists of straight pieces.
                    rebuilt.addPolygon(polygon);
                }
                curve->setPath(rebuilt);
                curve->rebuildPath(6);
            }
            break;
        case ItemIds::GroupType:
            // The nested group gets the same scene frame, factors and handle, so its children
            // scale about the same corner as their uncles.
            scaleItem(c, frame, sx, sy, handle);
            break;
        case ItemIds::PixmapType:
            static_cast<QPixmapItem*>(c)->initRender(target);
            break;
        case ItemIds::SvgType: {
            const QRectF s = c->sceneBoundingRect();
            // Guards the divisions below; an SVG item without an extent is left unchanged.
            if (s.width() <= 0 || s.height() <= 0)
                break;
            // The scale is combined with the transform the item already has, so successive drags
            // add up: an item 40 wide with a target of 60 is scaled by a further 1.5.
            c->setTransform(
                QTransform::fromScale(target.width() / s.width(), target.height() / s.height()),
                true);
            // Put its top-left corner where the scaled rectangle starts.
            const QRectF moved = c->sceneBoundingRect();
            // setPos() works in the parent's coordinates, so both corners are mapped there before
            // subtracting. A difference taken in the scene would be wrong under a scaled or
            // rotated parent.
            const QPointF shift = c->parentItem() ? c->parentItem()->mapFromScene(target.topLeft())
                    - c->parentItem()->mapFromScene(moved.topLeft())
                                                  : target.topLeft() - moved.topLeft();
            c->setPos(c->pos() + shift);
            break;
        }
        default:
            break;
        }
    }
    // Comes after the loop because it needs the children in their final geometry. Nested controls
    // have made their own call by then, inside the recursion.
    if (control)
        control->childrenScaled();
}
