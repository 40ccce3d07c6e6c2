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

// The names of the division texts of an axis (the trend chart and the data
// group rename some of theirs); the second capture is the division's index.
const QRegularExpression& axisTextName(bool vertical)
{
    static const QRegularExpression v(QStringLiteral("^(VTxt|YMainText)([0-9]+)$"));
    static const QRegularExpression h(QStringLiteral("^(HTxt|XMainText)([0-9]+)$"));
    return vertical ? v : h;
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
    const QRegularExpression& vertical = axisTextName(true);
    const QRegularExpression& horizontal = axisTextName(false);
    // Smaller than this no text is read; it is cut instead.
    constexpr int kSmallest = 6;
    // As the frames are built: the X texts' tops lie 14 of the 40 units
    // between the plot and the frame's bottom below the plot, the Y texts'
    // right ends 9 of the 60 units between the frame's left edge and the
    // plot left of it.
    constexpr double kBelow = 14.0 / 40.0, kBeside = 9.0 / 60.0;
    struct Label
    {
        QSimpleTextItem* text;
        int index;
    };
    QList<Label> axes[2]; // horizontal, vertical
    QRectF frame, plot;
    const auto children = control->childItems();
    for (QGraphicsItem* child : children) {
        const QString name = child->data(ItemIds::NameKey).toString();
        auto* text = child->type() == ItemIds::SimpleTextType ? static_cast<QSimpleTextItem*>(child)
                                                              : nullptr;
        const QRegularExpressionMatch v = vertical.match(name);
        const QRegularExpressionMatch h = horizontal.match(name);
        if (text && v.hasMatch()) {
            axes[1].append({ text, v.captured(2).toInt() });
        } else if (text && h.hasMatch()) {
            axes[0].append({ text, h.captured(2).toInt() });
        } else {
            const QRectF r = child->mapRectToParent(child->boundingRect());
            frame |= r;
            if (name == QLatin1String("backRect") || name == QLatin1String("mBGRect"))
                plot = r;
        }
    }
    if (axes[0].isEmpty() && axes[1].isEmpty())
        return;
    if (plot.isEmpty())
        plot = frame;
    control->aboutToChangeGeometry();
    // Laid out anew from the frame as it is now, so that a label stands where
    // a control built at this size shows it, however many resizes led here.
    const double xTop = plot.bottom() + (frame.bottom() - plot.bottom()) * kBelow;
    const double yRight = plot.left() - (plot.left() - frame.left()) * kBeside;
    for (const bool onVerticalAxis : { false, true }) {
        const QList<Label>& labels = axes[onVerticalAxis ? 1 : 0];
        if (labels.isEmpty())
            continue;
        int last = 0;
        for (const Label& l : labels)
            last = qMax(last, l.index);
        const double length = onVerticalAxis ? plot.height() : plot.width();
        const double spacing = last > 0 ? length / last : 2 * frame.width() + 2 * frame.height();
        // Apart from its neighbours and within the frame.
        auto fits = [&](const QSimpleTextItem* text) {
            const QSizeF need = measured(text);
            if (onVerticalAxis)
                return need.height() < spacing && need.width() + 5 <= yRight - frame.left();
            return need.width() + 2 < spacing && need.width() + 5 <= frame.width()
                && need.height() <= frame.bottom() - xTop;
        };
        // One size for the axis: the largest at which all of them fit.
        int size = qMax(onVerticalAxis ? yPixelSize : xPixelSize, kSmallest);
        for (const Label& l : labels) {
            l.text->setFontPixelSize(size);
            while (!fits(l.text) && size > kSmallest)
                l.text->setFontPixelSize(--size);
        }
        for (const Label& l : labels) {
            l.text->setFontPixelSize(size);
            // Placed by placeAxisText's whole-pixel halves, so that a control
            // as built is laid out the same and a project read back saves as
            // it was.
            const QSizeF need = measured(l.text);
            const int w = int(need.width()), h = int(need.height());
            QRectF r;
            if (onVerticalAxis) {
                const double y = plot.top() + spacing * l.index;
                r = QRectF(yRight - (w + 5), y - h / 2, w + 5, h);
            } else {
                const double x = plot.left() + spacing * l.index;
                r = QRectF(x - w / 2 - 2, xTop, w + 5, h);
            }
            // Within the frame, so that the control keeps its size.
            if (r.right() > frame.right())
                r.moveRight(frame.right());
            if (r.left() < frame.left())
                r.moveLeft(frame.left());
            if (r.bottom() > frame.bottom())
                r.moveBottom(frame.bottom());
            if (r.top() < frame.top())
                r.moveTop(frame.top());
            r = l.text->mapRectFromParent(r);
            if (r != l.text->rect())
                l.text->setRect(r);
        }
    }
}

int shownSize(const QItemGroup* control, bool vertical, int fallback)
{
    const QRegularExpression& name = axisTextName(vertical);
    const auto children = control->childItems();
    for (const QGraphicsItem* child : children)
        if (child->type() == ItemIds::SimpleTextType
            && name.match(child->data(ItemIds::NameKey).toString()).hasMatch())
            return static_cast<const QSimpleTextItem*>(child)->font().pixelSize();
    return fallback;
}

} // namespace AxisTexts
