#include "controls/trendrecords/axistexts.h"

#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "items/qsimpletextitem.h"

#include <QFontMetrics>
#include <QRegularExpression>

namespace AxisTexts {

namespace {

QString twoDigits(qint64 v)
{
    return v < 10 ? QStringLiteral("0%1").arg(v) : QString::number(v);
}

// A time of day: hours wrap at 24, so a 25 h span ends at 01:00.
QString clockText(int format, double span, int divisions, int index)
{
    if (format != 0 && format != 1)
        return QString();
    const qint64 perDivision = qint64(span / divisions + 0.5);
    const qint64 s = qint64(index) * perDivision;
    QString text = twoDigits((s / 3600) % 24) + QLatin1Char(':') + twoDigits((s % 3600) / 60);
    if (format == 1)
        text += QLatin1Char(':') + twoDigits(s % 60);
    return text;
}

} // namespace

QString axisLabelText(double min, double max, int divisions, int decimals, int totalDigits,
    int direction, int index, int kind)
{
    Q_UNUSED(totalDigits);
    if (kind != 1 && kind != 2 && kind != 3 && kind != 4)
        return QString();
    if (divisions < 1)
        divisions = 1;
    if (kind == 3 && direction == 0)
        return clockText(int(min), max, divisions, index);
    double value = 0.0;
    const double step = (max - min) / divisions;
    if (direction == 0)
        value = index == divisions ? max : min + step * index;
    else if (direction == 1)
        value = index == divisions ? min : max - step * index;
    else if (kind == 3)
        return QString();
    if (kind == 3 && value == 0.0)
        value = 0.0; // no "-0" on a time axis' value side
    if (decimals == 1)
        value /= 10;
    else if (decimals == 2)
        value /= 100;
    else if (decimals == 3)
        value /= 1000;
    return QString::number(value, 'f', qMax(0, decimals));
}

namespace {

// The text's size as placeAxisText measures it.
QSizeF measured(const QSimpleTextItem* item)
{
    const QRect box = QFontMetrics(item->font()).boundingRect(item->text());
    return QSizeF(box.width(), box.height());
}

} // namespace

QSimpleTextItem* placeAxisText(QSimpleTextItem* item, int index, double x, double y,
    const QString& text, int pixelSize, const QColor& colour, bool vertical)
{
    item->setFontPixelSize(pixelSize);
    QFont font = item->font();
    font.setPixelSize(pixelSize);
    const QRect box = QFontMetrics(font).boundingRect(text);
    const int w = box.width();
    const int h = box.height();
    item->setRect(QRectF(0, 0, w + 5, h));
    if (vertical) {
        item->setPos(x - w - 4, y - h / 2);
        item->setName(QStringLiteral("VTxt%1").arg(index));
    } else {
        item->setPos(x - w / 2 - 2, y + 4);
        item->setName(QStringLiteral("HTxt%1").arg(index));
    }
    item->setFontColor(colour);
    item->setFitSize(false);
    // A division text is a bare number; the text shape's editing frame would
    // box every label in the panel's picture.
    item->setFrameVisible(false);
    return item;
}

void fitToTexts(QItemGroup* control, int xPixelSize, int yPixelSize)
{
    // The trend chart and the data group rename some of their texts.
    static const QRegularExpression vertical(QStringLiteral("^(VTxt|YMainText)[0-9]+$"));
    static const QRegularExpression horizontal(QStringLiteral("^(HTxt|XMainText)[0-9]+$"));
    // Smaller than this no text is read; it is cut instead.
    constexpr int kSmallest = 6;
    QList<QSimpleTextItem*> axes[2]; // horizontal, vertical
    QRectF frame;
    const auto children = control->childItems();
    for (QGraphicsItem* child : children) {
        const QString name = child->data(ItemIds::NameKey).toString();
        auto* text = child->type() == ItemIds::SimpleTextType ? static_cast<QSimpleTextItem*>(child)
                                                              : nullptr;
        if (text && vertical.match(name).hasMatch())
            axes[1].append(text);
        else if (text && horizontal.match(name).hasMatch())
            axes[0].append(text);
        else
            frame |= child->mapRectToParent(child->boundingRect());
    }
    if (axes[0].isEmpty() && axes[1].isEmpty())
        return;
    control->aboutToChangeGeometry();
    for (const bool onVerticalAxis : { false, true }) {
        const QList<QSimpleTextItem*>& texts = axes[onVerticalAxis ? 1 : 0];
        // A vertical axis's text may reach to the frame's left edge.
        auto room = [&frame, onVerticalAxis](const QSimpleTextItem* text) {
            const QRectF f = text->mapRectFromParent(frame);
            return onVerticalAxis ? text->rect().right() - f.left() : f.width();
        };
        // One size for the axis: the largest at which all of them fit.
        int size = qMax(onVerticalAxis ? yPixelSize : xPixelSize, kSmallest);
        for (QSimpleTextItem* text : texts) {
            text->setFontPixelSize(size);
            while (measured(text).width() + 5 > room(text) && size > kSmallest)
                text->setFontPixelSize(--size);
        }
        for (QSimpleTextItem* text : texts) {
            text->setFontPixelSize(size);
            const QSizeF need = measured(text) + QSizeF(5, 0);
            const QRectF f = text->mapRectFromParent(frame);
            QRectF r = text->rect();
            const qreal height = qMax(r.height(), need.height());
            const qreal width = qMax(r.width(), qMin(need.width(), room(text)));
            if (onVerticalAxis)
                r = QRectF(r.right() - width, r.center().y() - height / 2, width, height);
            else
                r = QRectF(r.center().x() - width / 2, r.top(), width, height);
            // Within the frame, so that the control keeps its size.
            if (r.right() > f.right())
                r.moveRight(f.right());
            if (r.left() < f.left())
                r.moveLeft(f.left());
            if (r.bottom() > f.bottom())
                r.moveBottom(f.bottom());
            if (r.top() < f.top())
                r.moveTop(f.top());
            if (r != text->rect())
                text->setRect(r);
        }
    }
}

} // namespace AxisTexts
