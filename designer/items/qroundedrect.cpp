/*
 * Draws a rounded rectangle as a painter path, and copies, writes and reads it. Size, corner
 * radii, fill colours and pattern code are fields, and path and brush are derived from them: the
 * size and radius setters go through buildPath, which ends in setPattern, while the fill colour
 * setters call setPattern directly. Line colour and width live in the pen alone. The field reader
 * must take the values in exactly the order the field writer puts them.
 */
#include "items/qroundedrect.h"

#include "items/recordparts.h"
#include "items/shapestyle.h"
#include "items/streamguard.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

QRoundedRect::QRoundedRect()
{
    m_backColor = QColor(255, 255, 255, 255);
    m_frontColor = QColor(0, 0, 0, 255);
    // Width 0 is Qt's cosmetic pen, one pixel wide at any zoom, and setRect makes no inset for it.
    setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // No brush yet: a new item shows no fill until a style or geometry call.
    QPainterPath p;
    // These numbers repeat the field defaults, 100 by 100 with radii of 10, so path and fields
    // agree from the start.
    p.addRoundedRect(QRectF(0, 0, 100, 100), 10, 10, Qt::AbsoluteSize);
    setPath(p);
    setFlag(ItemIsSelectable, true);
    setFlag(ItemIsMovable, true);
}

void QRoundedRect::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawPath(path());
    if (option && (option->state & QStyle::State_Selected))
        paintHandles(this, painter, option);
}

void QRoundedRect::reportInfo(int, int*, int) { }

void QRoundedRect::buildPath(const QRectF& rect)
{
    QPainterPath p;
    p.addRoundedRect(rect, m_xRadius, m_yRadius, Qt::AbsoluteSize);
    m_lastPath = p;
    setPath(p);
    // The brush comes last because setPattern reads the origin and size fields; setRect therefore
    // stores them before it calls buildPath.
    setPattern(m_pattern);
}

void QRoundedRect::setWidth(double w)
{
    m_width = w;
    buildPath(QRectF(0, 0, m_width, m_height));
}

void QRoundedRect::setHeight(double h)
{
    m_height = h;
    buildPath(QRectF(0, 0, m_width, m_height));
}

void QRoundedRect::setXRadius(double r)
{
    m_xRadius = r;
    buildPath(QRectF(0, 0, m_width, m_height));
}

void QRoundedRect::setYRadius(double r)
{
    m_yRadius = r;
    buildPath(QRectF(0, 0, m_width, m_height));
}

void QRoundedRect::setRect(const QRectF& rect)
{
    const int w = pen().width();
    // Half the pen lies on each side of the path: with a pen 4 wide, (10, 10, 100, 50) becomes
    // (12, 12, 96, 46).
    QRectF r = rect;
    if (w > 0)
        r = QRectF(r.x() + w / 2.0, r.y() + w / 2.0, r.width() - w, r.height() - w);
    m_originX = r.x();
    m_originY = r.y();
    m_width = r.width();
    m_height = r.height();
    buildPath(r);
}

void QRoundedRect::setBackColor(const QColor& colour)
{
    m_backColor = colour;
    setPattern(m_pattern);
}

void QRoundedRect::setFrontColor(const QColor& colour)
{
    m_frontColor = colour;
    setPattern(m_pattern);
}

void QRoundedRect::setPattern(int code)
{
    m_pattern = code;
    ShapeStyle::setPatternBrush(
        this, code, QRectF(m_originX, m_originY, m_width, m_height), m_frontColor, m_backColor);
}

void QRoundedRect::setLineType(int code)
{
    m_lineType = code;
    ShapeStyle::setPenLineType(this, code);
}

void QRoundedRect::setLineColor(const QColor& colour)
{
    ShapeStyle::setPenColor(this, colour);
}

int QRoundedRect::lineWidth() const
{
    return ShapeStyle::penWidth(this);
}

void QRoundedRect::setLineWidth(int width)
{
    ShapeStyle::setPenWidth(this, width);
}

void QRoundedRect::setAlpha(int alpha)
{
    ShapeStyle::setFillAndPenAlpha(this, &m_frontColor, &m_backColor, alpha);
    setPattern(m_pattern);
}

QString QRoundedRect::name() const
{
    return data(ItemIds::NameKey).toString();
}

void QRoundedRect::setName(const QString& name)
{
    setData(ItemIds::NameKey, name);
}

void QRoundedRect::copyInto(QRoundedRect* copy, const QPainterPath& start) const
{
    const QRectF sceneRect = sceneBoundingRect();
    // The start path is soon replaced: setXRadius rebuilds it at (0, 0), and setHeight and
    // setWidth below bring in the final size.
    copy->setPath(start);
    copy->setXRadius(m_xRadius);
    copy->setYRadius(m_yRadius);
    copy->setBackColor(m_backColor);
    copy->setFrontColor(m_frontColor);
    copy->setPattern(m_pattern);
    copy->setLineType(m_lineType);
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    copy->setName(name());
    copy->setLineColor(lineColor());
    copy->setLineWidth(lineWidth());
    copy->setHeight(m_height);
    copy->setWidth(m_width);
    // The bounding rectangle includes the pen, so this has to wait for size and line width. Scene
    // bounds starting at (50, 60) and copy bounds starting at (-2, -2) put the copy at (52, 62).
    copy->setPos(sceneRect.topLeft() - copy->boundingRect().topLeft());
    copy->setAlpha(copy->m_frontColor.alpha());
    copy->m_itemId = m_itemId;
}

QRoundedRect* QRoundedRect::Clone()
{
    auto* copy = new QRoundedRect;
    copyInto(copy, m_lastPath);
    return copy;
}

void writeRoundedRectFields(QDataStream& s, QRoundedRect* item)
{
    s << item->path() << item->m_width << item->m_height << item->m_xRadius << item->m_yRadius
      << item->pen().color() << qint32(item->pen().width()) << item->m_backColor
      << item->m_frontColor << item->m_pattern << item->scenePos() << item->m_lineType
      << item->name() << item->isVisible() << qint32(item->data(ItemIds::CodeKey).toInt());
    StreamGuard::writeCountedTexts(s, item->data(ItemIds::AttributesKey).toStringList());
}

bool readRoundedRectFields(QDataStream& s, QRoundedRect* item)
{
    QPainterPath path;
    QColor lineColour;
    qint32 lineWidth = 0, code = 0;
    QPointF pos;
    QString name;
    bool visible = true;
    QStringList attributes;
    if (!StreamGuard::readPath(s, path))
        return false;
    // These values go straight into the item, while path, pen colour, position and name wait in
    // locals until the stream has passed its checks. After a false return the item keeps its old
    // path and pen, but such fields may have changed.
    s >> item->m_width >> item->m_height >> item->m_xRadius >> item->m_yRadius;
    StreamGuard::readColor(s, lineColour);
    s >> lineWidth;
    StreamGuard::readColor(s, item->m_backColor);
    StreamGuard::readColor(s, item->m_frontColor);
    s >> item->m_pattern >> pos >> item->m_lineType >> name >> visible >> code;
    if (!StreamGuard::ok(s) || !StreamGuard::readCountedTexts(s, attributes))
        return false;
    item->setPath(path);
    item->setPen(QPen(QBrush(lineColour), lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    item->setPattern(item->m_pattern);
    item->setPos(pos);
    // The pen set above is solid, so the stored line type has to be applied after it.
    item->setLineType(item->m_lineType);
    item->setName(name);
    item->setVisible(visible);
    item->setData(ItemIds::CodeKey, int(code));
    item->setData(ItemIds::AttributesKey, attributes);
    return true;
}

QDataStream& writeRoundedRect(QDataStream& s, QRoundedRect* item)
{
    return RecordParts::write(s, item, writeRoundedRectFields);
}

QDataStream& readRoundedRect(QDataStream& s, QRoundedRect* item)
{
    return RecordParts::read(s, item, readRoundedRectFields);
}
