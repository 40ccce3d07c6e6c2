/*
 * Declares a text item whose look is held in plain fields, with derived state beside them:
 * alignment flags from the alignment code, and a brush and two gradients from pattern, colours and
 * rectangle. Change the source values through the setters, since a direct write leaves the derived
 * members stale until setAlignment or setPattern runs. Name, tag and attributes are kept in the
 * item's data slots instead.
 */
#pragma once

#include "items/drawablebases.h"
#include "items/itemids.h"

#include <QBrush>
#include <QDataStream>
#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>

class QSimpleTextItem;
// Declared ahead of the class, which names this function as a friend.
QDataStream& loadSimpleTextItem(QDataStream& stream, QSimpleTextItem* item);

// Text of the drawings: a rectangle with an optional fill and frame and a
// text drawn aligned inside it or stretched to fill it. Controls keep their
// captions in it.
class QSimpleTextItem : public GraphicsSimpleTextItemTelExt
{
public:
    enum { Type = ItemIds::SimpleTextType };

    QSimpleTextItem();
    explicit QSimpleTextItem(const QString& text);
    QSimpleTextItem(QRectF rect, const QString& text, QGraphicsItem* parent);

    int type() const override { return Type; }
    // Selection and repainting follow the rectangle alone, so text running past its edge lies
    // outside the bounds.
    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QSimpleTextItem* Clone() override;

    QString text() const { return m_text; }
    void setText(const QString& text);
    QColor fontColor() const { return m_textColor; }
    void setFontColor(const QColor& colour);
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& colour);
    QColor frontColor() const { return m_frontColor; }
    void setFrontColor(const QColor& colour);
    // Reads the front colour only; setAlpha gives front and back the same value, but the colour
    // setters can make them differ.
    int alpha() const { return m_frontColor.alpha(); }
    void setAlpha(int alpha);
    int pattern() const { return m_pattern; }
    void setPattern(int code);
    // 1..9: left/centre/right by top/middle/bottom; other codes are kept but
    // leave the alignment flags.
    int alignment() const { return m_alignment; }
    void setAlignment(int code);
    Qt::Alignment alignmentFlags() const { return m_alignmentFlags; }
    bool frameVisible() const { return m_frameVisible; }
    void setFrameVisible(bool visible);
    QColor frameColor() const { return m_frameColor; }
    void setFrameColor(const QColor& colour);
    int lineInterval() const { return m_lineInterval; }
    void setLineInterval(int lines);
    bool fitSize() const { return m_fitSize; }
    void setFitSize(bool fit) { m_fitSize = fit; }
    QFont font() const { return m_font; }
    QString fontFamily() const { return m_font.family(); }
    void setFontFamily(const QString& family);
    int fontPixelSize() const { return m_font.pixelSize(); }
    void setFontPixelSize(int size);
    // Weights between Normal and Bold also count as bold, so a font loaded with such a weight
    // becomes plain Bold in a clone.
    bool bold() const { return m_font.weight() > QFont::Normal; }
    void setBold(bool bold);
    bool italic() const { return m_font.style() != QFont::StyleNormal; }
    void setItalic(bool italic);
    bool underline() const { return m_font.underline(); }
    void setUnderline(bool underline);
    // Qt keeps the spacing as a real number; the fraction is cut off, so 2.7 reads as 2.
    int wordInterval() const { return int(m_font.letterSpacing()); }
    void setWordInterval(int pixels);
    QRectF rect() const { return m_rect; }
    void setRect(const QRectF& rect);
    // Cut to whole units: 99.6 reads as 99. Use rect() where the exact size matters.
    int width() const { return int(m_rect.width()); }
    void setWidth(int w);
    int height() const { return int(m_rect.height()); }
    void setHeight(int h);
    QString name() const;
    void setName(const QString& name);
    QStringList attributeList() const;
    void setAttributeList(const QStringList& list);
    // An item without a stored tag answers 0.
    int tagValue() const { return data(ItemIds::TagKey).toInt(); }
    void setTagValue(int value) { setData(ItemIds::TagKey, value); }

    virtual void reportInfo(int screenIndex, int* shared, int position);

    // The text as drawn: n blank lines put in at every line break.
    QString displayText() const;

    QRectF m_rect;
    QString m_text;
    QColor m_textColor;
    QColor m_backColor;
    QColor m_frontColor;
    qint32 m_alignment = 5;
    // The same flags as code 5, so the two defaults agree.
    Qt::Alignment m_alignmentFlags = Qt::AlignCenter;
    // Only one of the next three members paints at a time: this brush, the linear gradient for
    // patterns 2 to 11 or the radial one for 12 and 13.
    QBrush m_fillBrush;
    QLinearGradient m_linear;
    QRadialGradient m_radial;
    qint32 m_pattern = 0;
    bool m_frameVisible = true;
    QColor m_frameColor;
    qint32 m_lineInterval = 0;
    QFont m_font;
    bool m_fitSize = false;

private:
    void init();
    // Needed because the loader is a free function and prepareGeometryChange is protected in
    // QGraphicsItem.
    friend QDataStream& loadSimpleTextItem(QDataStream& stream, QSimpleTextItem* item);
};

QDataStream& saveSimpleTextItem(QDataStream& stream, QSimpleTextItem* item);
QDataStream& loadSimpleTextItem(QDataStream& stream, QSimpleTextItem* item);
