/*
 * Changes items through their type number: sets attributes by name, switches patterns and
 * visibility of children, and resizes an item about its top left scene corner. Attribute paths run
 * from setChildAttribute through setShapeAttribute to one setter per shape class. Sizes run from
 * setItemWidth or setItemHeight through resize, which treats the handle's own item by type and
 * passes polygons, and groups without a hook, to the recursive scaleAbout. The group hook is
 * shared by all handles. The casts rely on type() matching the item's class.
 */
#include "items/itemhandle.h"

#include "items/itemids.h"
#include "items/qarcitem.h"
#include "items/qelipseitem.h"
#include "items/qitemgroup.h"
#include "items/qlinecircleitem.h"
#include "items/qlineitem.h"
#include "items/qpixmapitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"
#include "items/qsimpletextitem.h"

#include <QGraphicsSvgItem>

namespace {

// An attribute name matches in its written form or all in lower case.
bool named(const QString& name, const char* form)
{
    // For "BackColor" both "BackColor" and "backcolor" match, but "backColor" does not.
    const QString written = QString::fromLatin1(form);
    return name == written || name == written.toLower();
}

QColor colourOf(const QVariant& value)
{
    return ItemHandle::colorFromText(value.toString());
}

double extentOf(const QVariant& value)
{
    return double(value.toInt());
}

QString nameOf(const QGraphicsItem* item)
{
    return item->data(ItemIds::NameKey).toString();
}

// The points of a scene position scaled about a fixed corner.
QPointF scaledAbout(const QPointF& p, const QPointF& corner, double fx, double fy)
{
    // The distance from the corner is multiplied and the corner itself stays put: with corner x 10
    // and fx 2, x 30 becomes 10 + 2 * 20 = 50.
    return QPointF(corner.x() + fx * (p.x() - corner.x()), corner.y() + fy * (p.y() - corner.y()));
}

QPointF scaledItemPoint(
    const QGraphicsItem* item, const QPointF& p, const QPointF& corner, double fx, double fy)
{
    // The detour through the scene lets the item's position and transform take part, so the
    // factors act along the scene axes. The result is in item coordinates again and the item
    // itself does not move.
    return item->mapFromScene(scaledAbout(item->mapToScene(p), corner, fx, fy));
}

// Declared ahead because scaleAbout and scaleChildren call each other for nested groups.
void scaleChildren(QGraphicsItem* group, const QPointF& corner, double fx, double fy);

// Null until setGroupResize is called. Only resize uses it, for the handle's own item; groups
// nested inside a scaled group go through scaleAbout.
ItemHandle::GroupResize s_groupResize = nullptr;

// Scales one item's geometry about a fixed scene corner.
void scaleAbout(QGraphicsItem* item, const QPointF& corner, double fx, double fy)
{
    const QRectF r = item->sceneBoundingRect();
    const QRectF scaled(
        scaledAbout(r.topLeft(), corner, fx, fy), QSizeF(r.width() * fx, r.height() * fy));
    // Rectangles, ellipses, rounded rectangles and texts are finished here. A false result means
    // the item was not touched and the switch below has to deal with it.
    if (ItemHandle::setShapeRect(item, item->mapRectFromScene(scaled)))
        return;
    switch (item->type()) {
    case ItemIds::ArcType:
    case ItemIds::ArcBasicType: {
        auto* arc = static_cast<QArcItem*>(item);
        // The arc is scaled from its own rect() and not from the bounding rectangle taken above.
        const QRectF inScene = item->mapRectToScene(arc->rect());
        arc->setRect(item->mapRectFromScene(QRectF(scaledAbout(inScene.topLeft(), corner, fx, fy),
            QSizeF(inScene.width() * fx, inScene.height() * fy))));
        break;
    }
    case ItemIds::PixmapType:
        // This call gets the scene rectangle, unlike the setRect calls, which get item
        // coordinates.
        static_cast<QPixmapItem*>(item)->initRender(scaled);
        break;
    case ItemIds::SvgType: {
        // The scale is combined with the present transform and works about the item's origin, so
        // the picture grows in place. The shift must be measured afterwards: with the corner at 0,
        // the left edge at 20 on the item's origin and fx 2, the edge belongs at 40 but is still
        // at 20, so the item moves by 20.
        item->setTransform(QTransform::fromScale(fx, fy), true);
        const QPointF shift = scaled.topLeft() - item->sceneBoundingRect().topLeft();
        item->moveBy(shift.x(), shift.y());
        break;
    }
    case ItemIds::PolygonType:
    case ItemIds::PolygonBasicType: {
        auto* polygon = static_cast<QPolygonItem*>(item);
        QPolygonF points = polygon->polygon();
        for (QPointF& p : points)
            p = scaledItemPoint(item, p, corner, fx, fy);
        polygon->setPolygon(points);
        polygon->setPattern(polygon->pattern());
        break;
    }
    case ItemIds::LineType:
    case ItemIds::LineBasicType:
    case ItemIds::FoldLineType:
    case ItemIds::FoldLineBasicType:
    case ItemIds::FreeLineType:
    case ItemIds::FreeLineBasicType:
    case ItemIds::LineCircleType:
    case ItemIds::LineCircleBasicType: {
        auto* pathItem = static_cast<QGraphicsPathItem*>(item);
        QPainterPath path = pathItem->path();
        // Every element is moved, including curve control points and the points of a line-end
        // mark, so the path keeps its structure and a mark is scaled along with the line. resize
        // differs here: it builds the mark anew.
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            const QPointF p = scaledItemPoint(item, QPointF(e.x, e.y), corner, fx, fy);
            path.setElementPositionAt(i, p.x(), p.y());
        }
        pathItem->setPath(path);
        break;
    }
    case ItemIds::GroupType: {
        auto* group = dynamic_cast<QItemGroup*>(item);
        // The group is told before the first child changes and again after the last one. If the
        // cast fails, the children are scaled all the same.
        if (group)
            group->aboutToChangeGeometry();
        scaleChildren(item, corner, fx, fy);
        if (group)
            group->childrenScaled();
        break;
    }
    default:
        break;
    }
}

void scaleChildren(QGraphicsItem* group, const QPointF& corner, double fx, double fy)
{
    const auto children = group->childItems();
    // All children share one fixed corner, so the gaps between them scale too: with corner 0 and
    // factor 2, children at 10 and 30 go to 20 and 60.
    for (QGraphicsItem* child : children)
        scaleAbout(child, corner, fx, fy);
}

} // namespace

// Takes the rectangle in item coordinates. The result tells whether the type is one that is sized
// by a rectangle; scaleAbout depends on false leaving the item unchanged.
bool ItemHandle::setShapeRect(QGraphicsItem* item, const QRectF& local)
{
    switch (item->type()) {
    case ItemIds::RectType:
    case ItemIds::RectBasicType:
        static_cast<QRectItem*>(item)->setRect(local);
        return true;
    case ItemIds::ElipseType:
    case ItemIds::ElipseBasicType:
        static_cast<QElipseItem*>(item)->setRect(local);
        return true;
    case ItemIds::RoundedRectType:
    case ItemIds::RoundedRectBasicType:
        static_cast<QRoundedRect*>(item)->setRect(local);
        return true;
    case ItemIds::SimpleTextType:
        static_cast<QSimpleTextItem*>(item)->setRect(local);
        return true;
    default:
        return false;
    }
}

QColor ItemHandle::colorFromText(const QString& text)
{
    // Reads red, green and blue separated by plus signs: "255+0+300" gives 255, 0, 255 after the
    // clamp. Missing or unreadable parts count as 0 and parts after the third are ignored, so an
    // empty text gives opaque black. Empty parts are dropped before counting, so "+5+6" sets red
    // to 5 and green to 6.
    const QStringList parts = text.split(QLatin1Char('+'), Qt::SkipEmptyParts);
    int rgb[3] = { 0, 0, 0 };
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        rgb[i] = qBound(0, parts.at(i).toInt(), 255);
    return QColor(rgb[0], rgb[1], rgb[2], 255);
}

// The attributes the rectangle, the ellipse and the rounded rectangle share.
template <typename Shape> bool setFilledAttribute(Shape* s, const QString& n, const QVariant& v)
{
    // The result tells whether the name was one of these, so that the caller can go on to the
    // attributes of its own shape.
    if (named(n, "BackColor"))
        s->setBackColor(colourOf(v));
    else if (named(n, "FrontColor"))
        s->setFrontColor(colourOf(v));
    else if (named(n, "LineColor"))
        s->setLineColor(colourOf(v));
    else if (named(n, "Height"))
        s->setHeight(extentOf(v));
    else if (named(n, "Width"))
        s->setWidth(extentOf(v));
    else if (named(n, "Pattern"))
        s->setPattern(v.toInt());
    else if (named(n, "LineType"))
        s->setLineType(v.toInt());
    else
        return false;
    return true;
}

// Left and top move one edge and keep the opposite one.
template <typename Shape> bool setEdgeAttribute(Shape* s, const QString& n, const QVariant& v)
{
    if (named(n, "Left"))
        s->setLeft(extentOf(v));
    else if (named(n, "Top"))
        s->setTop(extentOf(v));
    else
        return false;
    return true;
}

void ItemHandle::setRectAttribute(QRectItem* s, const QString& n, const QVariant& v)
{
    // The first helper that knows the name ends the search; a name that none of them knows is
    // ignored without a report.
    if (setFilledAttribute(s, n, v) || setEdgeAttribute(s, n, v))
        return;
    if (named(n, "Alpha"))
        s->setAlpha(v.toInt());
}

void ItemHandle::setElipseAttribute(QElipseItem* s, const QString& n, const QVariant& v)
{
    if (setFilledAttribute(s, n, v) || setEdgeAttribute(s, n, v))
        return;
    if (named(n, "SpanAngle"))
        s->setSpanAngle(v.toInt());
    else if (named(n, "StartAngle"))
        s->setStartAngle(v.toInt());
}

void ItemHandle::setLineAttribute(QLineItem* s, const QString& n, const QVariant& v)
{
    if (named(n, "LineColor"))
        s->setLineColor(colourOf(v));
    else if (named(n, "Visible"))
        s->setVisible(v.toBool());
    else if (named(n, "LineType"))
        s->setLineType(v.toInt());
}

void ItemHandle::setPolygonAttribute(QPolygonItem* s, const QString& n, const QVariant& v)
{
    if (named(n, "BackColor"))
        s->setBackColor(colourOf(v));
}

void ItemHandle::setTextAttribute(QSimpleTextItem* s, const QString& n, const QVariant& v)
{
    if (named(n, "Text"))
        s->setText(v.toString());
    else if (named(n, "FontSize"))
        s->setFontPixelSize(v.toInt());
    else if (named(n, "Font"))
        s->setFontFamily(v.toString());
    else if (named(n, "FontColor"))
        s->setFontColor(colourOf(v));
    else if (named(n, "FontBold"))
        s->setBold(v.toBool());
    else if (named(n, "FontItalic"))
        s->setItalic(v.toBool());
    else if (named(n, "WordInterval"))
        s->setWordInterval(v.toInt());
    else if (named(n, "UnderLine"))
        s->setUnderline(v.toBool());
    else if (named(n, "Alignment"))
        s->setAlignment(v.toInt());
    else if (named(n, "Pattern"))
        s->setPattern(v.toInt());
    else if (named(n, "LineInterval"))
        s->setLineInterval(v.toInt());
    else if (named(n, "Alpha"))
        s->setAlpha(v.toInt());
    else if (n == QLatin1String("BFitSize") || n == QLatin1String("bFitSize"))
        s->setFitSize(v.toBool());
    else if (named(n, "Visible"))
        s->setVisible(v.toBool());
}

void ItemHandle::setRoundedRectAttribute(QRoundedRect* s, const QString& n, const QVariant& v)
{
    // Left and Top are not offered here, unlike for the rectangle and the ellipse.
    if (setFilledAttribute(s, n, v))
        return;
    if (named(n, "Alpha"))
        s->setAlpha(v.toInt());
}

bool ItemHandle::setShapeAttribute(
    QGraphicsItem* shape, const QString& name, const QVariant& value, bool withRoundedRect)
{
    // True means that the shape's type is handled, not that the attribute was known: a rectangle
    // with an unknown name still returns true. The basic variants of the shapes are not handled
    // and return false.
    switch (shape->type()) {
    case ItemIds::RectType:
        setRectAttribute(static_cast<QRectItem*>(shape), name, value);
        return true;
    case ItemIds::ElipseType:
        setElipseAttribute(static_cast<QElipseItem*>(shape), name, value);
        return true;
    case ItemIds::LineType:
        setLineAttribute(static_cast<QLineItem*>(shape), name, value);
        return true;
    case ItemIds::PolygonType:
        setPolygonAttribute(static_cast<QPolygonItem*>(shape), name, value);
        return true;
    case ItemIds::SimpleTextType:
        setTextAttribute(static_cast<QSimpleTextItem*>(shape), name, value);
        return true;
    case ItemIds::RoundedRectType:
        // Only the two-part paths of setChildAttribute let rounded rectangles through; for a
        // grandchild they count as not handled.
        if (!withRoundedRect)
            return false;
        setRoundedRectAttribute(static_cast<QRoundedRect*>(shape), name, value);
        return true;
    default:
        return false;
    }
}

void ItemHandle::setChildAttribute(const QString& path, const QVariant& value)
{
    if (!m_item)
        return;
    // "a.Width" addresses a child and "a.b.Width" a grandchild; any other number of parts does
    // nothing. Empty parts do not count, so "a..Width" reads like "a.Width".
    const QStringList parts = path.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    const auto children = m_item->childItems();
    if (parts.size() == 2) {
        // Only the first child of a handled type with that name changes.
        for (QGraphicsItem* child : children) {
            // A child with the right name but a type that is not handled does not end the search;
            // the next one of that name gets its turn.
            if (nameOf(child) == parts.at(0) && setShapeAttribute(child, parts.at(1), value, true))
                return;
        }
        return;
    }
    if (parts.size() != 3)
        return;
    // In every child of that name, its first grandchild of that name.
    for (QGraphicsItem* child : children) {
        if (nameOf(child) != parts.at(0))
            continue;
        const auto grandchildren = child->childItems();
        for (QGraphicsItem* g : grandchildren) {
            if (nameOf(g) == parts.at(1)) {
                setShapeAttribute(g, parts.at(2), value, false);
                // Stops at the first name match even if its type was not handled, unlike the
                // search among the children above.
                break;
            }
        }
    }
}

void ItemHandle::setUnitPattern(int code)
{
    if (!m_item)
        return;
    QGraphicsItem* unit = nullptr;
    const auto children = m_item->childItems();
    for (QGraphicsItem* child : children) {
        // The first direct child with this name is taken; later ones are not looked at.
        if (nameOf(child) == QLatin1String("mUnit")) {
            unit = child;
            break;
        }
    }
    if (!unit)
        return;
    const auto shapes = unit->childItems();
    // Only the direct children of the unit are changed. Shapes inside a nested group keep their
    // pattern, as do types not listed here, such as arcs and free lines.
    for (QGraphicsItem* s : shapes) {
        switch (s->type()) {
        case ItemIds::RectType:
        case ItemIds::RectBasicType:
            static_cast<QRectItem*>(s)->setPattern(code);
            break;
        case ItemIds::ElipseType:
        case ItemIds::ElipseBasicType:
            static_cast<QElipseItem*>(s)->setPattern(code);
            break;
        case ItemIds::LineType:
        case ItemIds::LineBasicType:
        case ItemIds::FoldLineType:
        case ItemIds::FoldLineBasicType:
            // Lines and fold lines take the code as their line type; the other shapes listed take
            // it as their pattern.
            static_cast<PathShape::LineProperties<GraphicsPathItemExt>*>(s)->setLineType(code);
            break;
        case ItemIds::PolygonType:
        case ItemIds::PolygonBasicType:
            static_cast<QPolygonItem*>(s)->setPattern(code);
            break;
        case ItemIds::SimpleTextType:
            static_cast<QSimpleTextItem*>(s)->setPattern(code);
            break;
        case ItemIds::RoundedRectType:
        case ItemIds::RoundedRectBasicType:
            static_cast<QRoundedRect*>(s)->setPattern(code);
            break;
        default:
            break;
        }
    }
}

void ItemHandle::setChildrenVisible(const QString& name, bool visible)
{
    if (!m_item)
        return;
    const auto children = m_item->childItems();
    for (QGraphicsItem* child : children) {
        // Every direct child of that name is switched, not just the first. Qt hides the
        // descendants of a hidden item with it.
        if (nameOf(child) == name)
            child->setVisible(visible);
    }
}

QString ItemHandle::firstChildText() const
{
    if (!m_item)
        return QString();
    const auto children = m_item->childItems();
    for (QGraphicsItem* child : children) {
        if (child->type() == ItemIds::SimpleTextType)
            return static_cast<QSimpleTextItem*>(child)->text();
    }
    // An empty result can also come from a text child whose text is empty, so it does not prove
    // that there is none.
    return QString();
}

void ItemHandle::setGroupResize(GroupResize resize)
{
    // One static pointer serves all handles, so the last call wins; null brings back the plain
    // scaling through scaleAbout.
    s_groupResize = resize;
}

void ItemHandle::setItemWidth(double width)
{
    if (!m_item)
        return;
    const QRectF r = m_item->sceneBoundingRect();
    // The factor below divides by this width, so an item without any is left alone.
    if (r.width() <= 0)
        return;
    // The size becomes a factor: 200 for an item 80 wide gives 2.5, with the height factor at 1.
    // The flag tells resize which single setter to call for types that set width and height
    // separately.
    resize(width / r.width(), 1, true);
}

void ItemHandle::setItemHeight(double height)
{
    if (!m_item)
        return;
    const QRectF r = m_item->sceneBoundingRect();
    if (r.height() <= 0)
        return;
    resize(1, height / r.height(), false);
}

void ItemHandle::resize(double fx, double fy, bool widthChange)
{
    // Both callers have checked m_item and the divisor; nothing is checked again here.
    QGraphicsItem* item = m_item;
    const QRectF r = item->sceneBoundingRect();
    // The top left scene corner stays where it is, so the item grows to the right and downwards.
    const QRectF scaled(r.left(), r.top(), r.width() * fx, r.height() * fy);
    const QRectF local = item->mapRectFromScene(scaled);
    const QPointF corner = r.topLeft();
    const int type = item->type();
    switch (type) {
    case ItemIds::RectType:
    case ItemIds::RectBasicType:
    case ItemIds::ElipseType:
    case ItemIds::ElipseBasicType:
    case ItemIds::RoundedRectBasicType:
        setShapeRect(item, local);
        break;
    case ItemIds::RoundedRectType:
        // Width goes through the whole rectangle and height through its own setter, while the
        // basic variant above takes the rectangle for both.
        if (widthChange)
            static_cast<QRoundedRect*>(item)->setRect(local);
        else
            static_cast<QRoundedRect*>(item)->setHeight(fy * r.height());
        break;
    case ItemIds::ArcType:
    case ItemIds::ArcBasicType:
        // Only the changed side is passed on, as a scene length; the factor for the other side is
        // 1.
        if (widthChange)
            static_cast<QArcItem*>(item)->setWidth(fx * r.width());
        else
            static_cast<QArcItem*>(item)->setHeight(fy * r.height());
        break;
    case ItemIds::SimpleTextType:
        if (widthChange)
            static_cast<QSimpleTextItem*>(item)->setWidth(int(fx * r.width()));
        else
            static_cast<QSimpleTextItem*>(item)->setHeight(int(fy * r.height()));
        break;
    case ItemIds::PixmapType: {
        auto* picture = static_cast<QPixmapItem*>(item);
        // The picture first gets the rectangle from before the change and is then rendered into
        // the new one; both are in scene coordinates.
        picture->setPictureSize(r);
        picture->renderPicture(scaled);
        break;
    }
    case ItemIds::SvgType:
        // Combined with the present transform, so factors build up: 2 and then 1.5 make 3. No
        // shift follows as in scaleAbout, where the fixed corner may lie outside the item.
        item->setTransform(QTransform::fromScale(fx, fy), true);
        break;
    case ItemIds::GroupType:
        // The hook gets the rectangle from before the change together with the factors and does
        // the whole job; scaleAbout is not run as well.
        if (s_groupResize)
            s_groupResize(item, r, fx, fy);
        else
            scaleAbout(item, corner, fx, fy);
        break;
    case ItemIds::PolygonType:
    case ItemIds::PolygonBasicType:
        scaleAbout(item, corner, fx, fy);
        break;
    case ItemIds::LineType:
    case ItemIds::LineBasicType:
    case ItemIds::FoldLineType:
    case ItemIds::FoldLineBasicType:
    case ItemIds::FreeLineType:
    case ItemIds::FreeLineBasicType: {
        auto* line = static_cast<GraphicsPathItemExt*>(static_cast<QGraphicsPathItem*>(item));
        QPainterPath path = line->path();
        // A path with fewer than two points gives no polygon, and the item then stays as it is.
        const QList<QPolygonF> polygons = path.toSubpathPolygons();
        if (polygons.isEmpty())
            return;
        // Every line grows as it shrinks: the size command's undo, a
        // keyboard's or a screen's rescale and a typed size all count on it.
        const QPolygonF first = polygons.first();
        // A curve has more points than elements; never write past them.
        for (int k = 0; k < first.size() && k < path.elementCount(); ++k) {
            const QPointF p = scaledItemPoint(item, first.at(k), corner, fx, fy);
            path.setElementPositionAt(k, p.x(), p.y());
        }
        line->setPath(path);
        // Has to come after setPath: it reads the moved line and replaces the old mark with one
        // built for it, so the mark is not stretched by the factors.
        line->rebuildPath();
        break;
    }
    case ItemIds::LineCircleType:
    case ItemIds::LineCircleBasicType: {
        auto* chain = static_cast<QLineCircleItem*>(item);
        QList<QPolygonF> polygons = chain->path().toSubpathPolygons();
        // The mark is the last subpath. It is dropped before scaling because rebuildPath adds a
        // new one; kept, it would be taken for part of the chain.
        if (chain->hasMarkSubpath())
            polygons.removeLast();
        for (QPolygonF& polygon : polygons) {
            for (QPointF& p : polygon)
                p = scaledItemPoint(item, p, corner, fx, fy);
        }
        QPainterPath rebuilt;
        // Each polygon becomes a subpath of its own again. Curves come back as the short straight
        // segments into which toSubpathPolygons split them.
        for (const QPolygonF& polygon : std::as_const(polygons))
            rebuilt.addPolygon(polygon);
        chain->setPath(rebuilt);
        // Code 6 keeps the line-end mark the item already has.
        chain->rebuildPath(6);
        break;
    }
    default:
        break;
    }
}
