/*
 * Paints a text over an optionally filled and framed rectangle, and copies, saves and loads it.
 * The setters store a value and request a repaint; those that touch the fill colours, the pattern
 * or the rectangle go through setPattern, which prepares the brush or gradient that paint later
 * picks by the same pattern code. The text never changes the item's bounds, which are the
 * rectangle itself. Loading fills the fields first and then runs the setters that derive state
 * from them, and its reading order must match the saving order.
 */
#include "items/qsimpletextitem.h"

#include "base/fontfallback.h"
#include "items/shapestyle.h"
#include "items/streamguard.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

QSimpleTextItem::QSimpleTextItem()
    : QSimpleTextItem(QRectF(0, 0, 100, 100), QStringLiteral("Text"), nullptr)
{
}

QSimpleTextItem::QSimpleTextItem(const QString& text)
    : QSimpleTextItem(QRectF(0, 0, 100, 100), text, nullptr)
{
}

QSimpleTextItem::QSimpleTextItem(QRectF rect, const QString& text, QGraphicsItem* parent)
    : GraphicsSimpleTextItemTelExt(parent)
    , m_rect(rect)
    , m_text(text)
{
    init();
}

// Runs from the constructor body, when m_rect is already set. The colours come before setPattern
// because it builds the fill from both.
void QSimpleTextItem::init()
{
    m_textColor = QColor(0, 0, 0, 255);
    m_backColor = QColor(255, 0, 0, 255);
    m_frontColor = QColor(0, 0, 255, 255);
    m_frameColor = QColor(Qt::blue);
    m_frameVisible = true;
    m_lineInterval = 0;
    m_fitSize = false;
    m_font = QFont(QStringLiteral("宋体"));
    // A pixel size, not a point size, is set so that fontPixelSize has a value to return; Qt
    // answers -1 for a font sized in points.
    m_font.setPixelSize(16);
    m_font.setWeight(QFont::Normal);
    m_font.setStyle(QFont::StyleNormal);
    m_font.setUnderline(false);
    m_font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    setAlignment(5);
    setPattern(0);
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
}

QString QSimpleTextItem::displayText() const
{
    if (m_lineInterval <= 0)
        return m_text;
    // Works on a copy because replace changes the string in place. With an interval of 2, one line
    // break becomes three, which shows as two blank lines.
    QString text = m_text;
    return text.replace(QLatin1Char('\n'), QString(m_lineInterval + 1, QLatin1Char('\n')));
}

void QSimpleTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QString shown = displayText();
    // The ranges must match those in setPattern, which fills the member chosen here. Codes outside
    // 2 to 13 use the plain brush.
    if (m_pattern >= 2 && m_pattern <= 11)
        painter->setBrush(QBrush(m_linear));
    else if (m_pattern == 12 || m_pattern == 13)
        painter->setBrush(QBrush(m_radial));
    else
        painter->setBrush(m_fillBrush);
    // Without a frame the pen has to be switched off, or drawRect would outline the rectangle with
    // the painter's current pen.
    if (m_frameVisible)
        painter->setPen(QPen(m_frameColor, 0, Qt::SolidLine));
    else
        painter->setPen(Qt::NoPen);
    painter->drawRect(m_rect);
    // A text holding a character the font draws blank takes a font that has it.
    const QFont font = FontFallback::forText(m_font, shown);
    painter->setFont(font);
    painter->setPen(m_textColor);
    // The alignment flags count only in this branch; stretched text is drawn with a default
    // QTextOption instead.
    if (!m_fitSize) {
        painter->drawText(m_rect, int(m_alignmentFlags), shown);
        return;
    }
    // Measured with the font actually drawn, after any fallback. Both sizes are divisors in the
    // scale below, so zero must not get past the check.
    const QRectF natural = QFontMetricsF(font).boundingRect(QRectF(), Qt::TextDontClip, shown);
    // An empty text has no natural size to stretch.
    if (natural.width() <= 0 || natural.height() <= 0)
        return;
    // The scale must not leak into later drawing, hence save and restore. Translating first keeps
    // the corner itself from being scaled. A natural size of 50 by 20 in a rectangle of 100 by 60
    // gives factors 2 and 3.
    painter->save();
    painter->translate(m_rect.topLeft());
    painter->scale(m_rect.width() / natural.width(), m_rect.height() / natural.height());
    painter->drawText(QRectF(0, 0, m_rect.width(), m_rect.height()), shown, QTextOption());
    painter->restore();
}

void QSimpleTextItem::setText(const QString& text)
{
    m_text = text;
    update();
}

void QSimpleTextItem::setFontColor(const QColor& colour)
{
    m_textColor = colour;
    update();
}

void QSimpleTextItem::setBackColor(const QColor& colour)
{
    m_backColor = colour;
    setPattern(m_pattern);
}

void QSimpleTextItem::setFrontColor(const QColor& colour)
{
    m_frontColor = colour;
    setPattern(m_pattern);
}

void QSimpleTextItem::setAlpha(int alpha)
{
    // Out-of-range values are clamped, so 300 becomes 255 and -5 becomes 0. Text and frame colours
    // keep their own alpha.
    m_frontColor.setAlpha(qBound(0, alpha, 255));
    m_backColor.setAlpha(qBound(0, alpha, 255));
    setPattern(m_pattern);
}

void QSimpleTextItem::setPattern(int code)
{
    m_pattern = code;
    const QRectF r = m_rect;
    const QPointF centre(r.x() + r.width() / 2, r.y() + r.height() / 2);
    // Both gradients are reset to the current rectangle first, so these plain ones remain if the
    // brush below carries no gradient.
    m_linear = QLinearGradient(r.topLeft(), r.bottomRight());
    m_linear.setSpread(QGradient::PadSpread);
    m_radial = QRadialGradient(centre, r.width() / 2, centre);
    m_fillBrush.setColor(m_frontColor);
    const QBrush brush = ShapeStyle::fillBrush(code, r, m_frontColor, m_backColor, m_fillBrush);
    // The gradient belongs to the local brush, so it is copied into a member by value. The casts
    // rely on the code: 2 to 11 stand for linear, 12 and 13 for radial gradients. Another code
    // changes only the colour of the plain brush.
    if (code == 0 || code == 1)
        m_fillBrush = brush;
    else if (code >= 2 && code <= 11 && brush.gradient())
        m_linear = *static_cast<const QLinearGradient*>(brush.gradient());
    else if ((code == 12 || code == 13) && brush.gradient())
        m_radial = *static_cast<const QRadialGradient*>(brush.gradient());
    update();
}

void QSimpleTextItem::setAlignment(int code)
{
    m_alignment = code;
    static const Qt::Alignment flags[9] = {
        Qt::AlignLeft | Qt::AlignTop,
        Qt::AlignHCenter | Qt::AlignTop,
        Qt::AlignRight | Qt::AlignTop,
        Qt::AlignLeft | Qt::AlignVCenter,
        Qt::AlignHCenter | Qt::AlignVCenter,
        Qt::AlignRight | Qt::AlignVCenter,
        Qt::AlignLeft | Qt::AlignBottom,
        Qt::AlignHCenter | Qt::AlignBottom,
        Qt::AlignRight | Qt::AlignBottom,
    };
    // Codes count from 1 and the table from 0: code 6 takes flags[5], right and vertically
    // centred.
    if (code >= 1 && code <= 9)
        m_alignmentFlags = flags[code - 1];
    update();
}

void QSimpleTextItem::setFrameVisible(bool visible)
{
    m_frameVisible = visible;
    update();
}

void QSimpleTextItem::setFrameColor(const QColor& colour)
{
    m_frameColor = colour;
    update();
}

void QSimpleTextItem::setLineInterval(int lines)
{
    m_lineInterval = lines;
    update();
}

void QSimpleTextItem::setFontFamily(const QString& family)
{
    m_font.setFamily(family);
    update();
}

void QSimpleTextItem::setFontPixelSize(int size)
{
    // A size of zero or less leaves the font as it is. This also covers the -1 that Clone passes
    // on for a font sized in points.
    if (size > 0)
        m_font.setPixelSize(size);
    update();
}

void QSimpleTextItem::setBold(bool bold)
{
    m_font.setWeight(bold ? QFont::Bold : QFont::Normal);
    update();
}

void QSimpleTextItem::setItalic(bool italic)
{
    m_font.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    update();
}

void QSimpleTextItem::setUnderline(bool underline)
{
    m_font.setUnderline(underline);
    update();
}

void QSimpleTextItem::setWordInterval(int pixels)
{
    m_font.setLetterSpacing(QFont::AbsoluteSpacing, pixels);
    update();
}

void QSimpleTextItem::setRect(const QRectF& rect)
{
    // Must come before m_rect changes, because boundingRect returns m_rect and the scene needs the
    // old bounds for its index. setPattern then fits the gradients to the new rectangle and
    // repaints.
    prepareGeometryChange();
    m_rect = rect;
    setPattern(m_pattern);
}

void QSimpleTextItem::setWidth(int w)
{
    QRectF r = m_rect;
    // QRectF::setWidth moves the right edge, so the left edge stays in place.
    r.setWidth(w);
    setRect(r);
}

void QSimpleTextItem::setHeight(int h)
{
    QRectF r = m_rect;
    r.setHeight(h);
    setRect(r);
}

QString QSimpleTextItem::name() const
{
    return data(ItemIds::NameKey).toString();
}

void QSimpleTextItem::setName(const QString& name)
{
    setData(ItemIds::NameKey, name);
}

QStringList QSimpleTextItem::attributeList() const
{
    return data(ItemIds::AttributesKey).toStringList();
}

void QSimpleTextItem::setAttributeList(const QStringList& list)
{
    setData(ItemIds::AttributesKey, list);
}

void QSimpleTextItem::reportInfo(int, int*, int) { }

QSimpleTextItem* QSimpleTextItem::Clone()
{
    // The scene position goes into the copy's rectangle while its own position stays at (0, 0): a
    // 100 by 100 rectangle at (0, 0) in an item at (30, 40) becomes (30, 40, 100, 100). The copy
    // has no parent and no scene, so the caller owns it.
    auto* copy = new QSimpleTextItem(sceneBoundingRect(), m_text, nullptr);
    copy->setFontColor(m_textColor);
    copy->setFrameColor(m_frameColor);
    copy->setBackColor(m_backColor);
    copy->setFrontColor(m_frontColor);
    copy->setFontPixelSize(fontPixelSize());
    copy->setFontFamily(fontFamily());
    copy->setBold(bold());
    copy->setItalic(italic());
    copy->setUnderline(underline());
    copy->setWordInterval(wordInterval());
    copy->setFrameVisible(m_frameVisible);
    copy->setLineInterval(m_lineInterval);
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    copy->setName(name());
    copy->setText(m_text);
    copy->setAlignment(m_alignment);
    copy->setVisible(isVisible());
    copy->setPattern(m_pattern);
    copy->m_fitSize = m_fitSize;
    copy->setZValue(zValue());
    copy->m_itemId = m_itemId;
    return copy;
}

QDataStream& saveSimpleTextItem(QDataStream& s, QSimpleTextItem* item)
{
    s << item->m_rect << item->m_text << item->m_font << item->m_textColor << item->m_backColor
      << item->m_frontColor << item->m_alignment << item->m_pattern << item->m_frameVisible
      << item->m_frameColor << item->m_lineInterval << item->name() << qint32(item->tagValue())
      << item->scenePos() << item->isVisible() << qint32(item->data(ItemIds::CodeKey).toInt());
    StreamGuard::writeCountedTexts(s, item->attributeList());
    // The cast fixes the stored width, since qreal need not be a double in every Qt build.
    s << item->m_fitSize << double(item->zValue());
    return s;
}

QDataStream& loadSimpleTextItem(QDataStream& s, QSimpleTextItem* item)
{
    QRectF rect;
    QString text, name;
    QFont font;
    qint32 tag = 0, code = 0;
    QPointF pos;
    bool visible = true, fit = false;
    QStringList attributes;
    double z = 0;
    s >> rect >> text >> font;
    StreamGuard::readColor(s, item->m_textColor);
    StreamGuard::readColor(s, item->m_backColor);
    StreamGuard::readColor(s, item->m_frontColor);
    s >> item->m_alignment >> item->m_pattern >> item->m_frameVisible;
    StreamGuard::readColor(s, item->m_frameColor);
    s >> item->m_lineInterval >> name >> tag >> pos >> visible >> code;
    if (!StreamGuard::ok(s) || !StreamGuard::readCountedTexts(s, attributes))
        return s;
    // These two follow the counted attribute list, so they can be read only once that list has
    // been taken whole.
    s >> fit >> z;
    if (!StreamGuard::ok(s))
        return s;
    // Everything from here on runs only for a complete record. The rectangle is assigned directly,
    // which is why the geometry notice is given by hand and setPattern must follow it.
    item->prepareGeometryChange();
    item->m_rect = rect;
    item->m_text = text;
    item->m_font = font;
    item->m_fitSize = fit;
    item->setAlignment(item->m_alignment);
    item->setPattern(item->m_pattern);
    item->setName(name);
    item->setTagValue(tag);
    item->setPos(pos);
    item->setVisible(visible);
    item->setData(ItemIds::CodeKey, int(code));
    item->setData(ItemIds::AttributesKey, attributes);
    item->setZValue(z);
    return s;
}
