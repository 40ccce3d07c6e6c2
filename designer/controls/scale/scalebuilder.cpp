/*
 * Builds a scale as a group of named lines and labels: a main line, evenly spaced main ticks with
 * optional values, and shorter sub ticks between them. The position picks the side: 1 and 2 are
 * vertical with ticks to the left and right, 3 and 4 horizontal with ticks above and below. build
 * works out all distances from the factor, and calls labelText through addLabel for each main
 * tick's value. Both raise the tick count to at least 2, and must agree on it so that the last
 * label shows the end value.
 */
#include "controls/scale/scalebuilder.h"

#include "controls/scale/scaleitem.h"
#include "items/qlineitem.h"
#include "items/qsimpletextitem.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainterPath>

namespace {

void addLine(CalibrationItem* scale, const QColor& colour, const QString& name, const QPointF& from,
    const QPointF& to)
{
    QPainterPath path(from);
    path.lineTo(to);
    auto* line = new QLineItem(path, nullptr);
    line->setLineColor(colour);
    line->setName(name);
    scale->addToGroup(line);
}

// The label beside main tick i at offset d along the main line.
void addLabel(CalibrationItem* scale, const ScaleBuild& in, int i, double d, double tick)
{
    const QString value = ScaleBuilder::labelText(in, i);
    const int box = int(30 * in.factor);
    auto* label = new QSimpleTextItem(QRectF(0, 0, box, box), value, nullptr);
    label->setFontPixelSize(in.fontSize);
    // Measured with the label's own font, so the pixel size has to be set before this. The box
    // given to the constructor is only provisional and is replaced below.
    const QRect measured = QFontMetrics(label->font()).boundingRect(value);
    const int w = measured.width();
    const int up = in.fontSizeIndex > 10 ? 9 : 8;
    QPointF at;
    int alignment = 5;
    switch (in.position) {
    case 1:
        // The label's right edge ends 6 short of the tick. With factor 1 the tick starts at 25; a
        // text 20 wide is placed at -6 and, being 25 wide with its margin, ends at 19.
        at = QPointF(50 - tick - w - 11, d - up);
        alignment = 6;
        break;
    case 2:
        at = QPointF(50 + tick + 9, d - up);
        alignment = 4;
        break;
    case 3:
        at = QPointF(d - w / 2 - 2, 50 - tick - 16);
        break;
    default:
        at = QPointF(d - w / 2 - 2, 50 + tick + 4);
        break;
    }
    label->setRect(QRectF(0, 0, w + 5, measured.height()));
    label->setAlignment(alignment);
    label->setPos(at);
    label->setFontColor(in.textColor);
    label->setName(QStringLiteral("Txt%1").arg(i));
    label->setFitSize(false);
    label->setFrameVisible(false); // a label, not a box
    scale->addToGroup(label);
}

} // namespace

// Direction 0 counts down from max, any other counts up from min. With 0 to 100 and 5 ticks,
// direction 0 gives 100, 75, 50, 25, 0. The last tick takes the end value itself, so rounding in
// the step cannot shift it.
QString ScaleBuilder::labelText(const ScaleBuild& in, int i)
{
    const int n = qMax(2, in.mainTicks);
    const double step = (in.max - in.min) / (n - 1) * i;
    double value = 0;
    if (in.direction == 0)
        value = i == n - 1 ? in.min : in.max - step;
    else
        value = i == n - 1 ? in.max : in.min + step;
    value += 0.0; // no "-0"
    QString text = QString::asprintf("%.0f", value);
    const int dec = in.decimals;
    // The value is a whole number whose last digits are the decimals, so the point is inserted,
    // not calculated. With 2 decimals 1234 becomes "12.34", and -5 is padded to "005" and becomes
    // "-0.05". The sign is set aside so that the zeros go behind it.
    if (dec > 0) {
        const bool negative = text.startsWith(QLatin1Char('-'));
        QString digits = negative ? text.mid(1) : text;
        while (digits.size() <= dec)
            digits.prepend(QLatin1Char('0'));
        digits.insert(digits.size() - dec, QLatin1Char('.'));
        text = negative ? QLatin1Char('-') + digits : digits;
    }
    bool ok = false;
    const double shown = text.toDouble(&ok);
    // Zero is shown without decimals: "0.00" becomes "0".
    if (ok && shown > -0.001 && shown < 0.001)
        return QStringLiteral("0");
    return text;
}

// The new scale has no parent and no scene, so the caller owns it.
CalibrationItem* ScaleBuilder::build(const ScaleBuild& in)
{
    auto* scale = new CalibrationItem;
    const double length = 100 * in.factor;
    const double tick = 25 * in.factor;
    const int n = qMax(2, in.mainTicks);
    const int s = qMax(0, in.subTicks);
    const double mainStep = length / (n - 1);
    // With factor 1, 5 main ticks and 4 sub ticks, mainStep is 25 and subStep is 100 / (4 * 5) =
    // 5.
    const double subStep = length / ((n - 1) * (s + 1));
    const QString mainName = QCoreApplication::translate("qScale", "MainLine");
    const int p = in.position;
    if (p == 1 || p == 2)
        addLine(scale, in.lineColor, mainName, QPointF(50, 0), QPointF(50, length));
    else if (p == 3 || p == 4)
        addLine(scale, in.lineColor, mainName, QPointF(0, 50), QPointF(length, 50));
    else {
        // An unknown position still yields an item with one line of no length, but no ticks or
        // labels.
        addLine(scale, in.lineColor, mainName, QPointF(0, 0), QPointF(0, 0));
        return scale;
    }

    for (int i = 0; i < n; ++i) {
        const double d = i * mainStep;
        // Main ticks are called MLine0, MLine1 and so on at position 1, but SubLine0 onwards at
        // the others; the real sub ticks are the SLine ones.
        const QString name = QStringLiteral("%1%2").arg(p == 1 ? "MLine" : "SubLine").arg(i);
        switch (p) {
        case 1:
            addLine(scale, in.lineColor, name, QPointF(50 - tick, d), QPointF(50, d));
            break;
        case 2:
            addLine(scale, in.lineColor, name, QPointF(50, d), QPointF(50 + tick, d));
            break;
        case 3:
            addLine(scale, in.lineColor, name, QPointF(d, 50 - tick), QPointF(d, 50));
            break;
        default:
            addLine(scale, in.lineColor, name, QPointF(d, 50), QPointF(d, 50 + tick));
            break;
        }
        if (in.showText)
            addLabel(scale, in, i, d, tick);
    }

    // k counts sub steps over the whole length, leaving out both ends, where main ticks stand. In
    // the example above it runs from 1 to 19 and skips 5, 10 and 15, so the SLine numbers have
    // gaps.
    for (int k = 1; k < (n - 1) * (s + 1); ++k) {
        if (k % (s + 1) == 0)
            continue; // a main tick stands here
        const double e = k * subStep;
        const QString name = QStringLiteral("SLine%1").arg(k);
        switch (p) {
        case 1:
            addLine(scale, in.lineColor, name, QPointF(50 - tick / 2, e), QPointF(50, e));
            break;
        case 2:
            // Right-hand sub ticks are a quarter of a main tick long.
            addLine(scale, in.lineColor, name, QPointF(50, e), QPointF(50 + tick / 4, e));
            break;
        case 3:
            addLine(scale, in.lineColor, name, QPointF(e, 50 - tick / 2), QPointF(e, 50));
            break;
        default:
            addLine(scale, in.lineColor, name, QPointF(e, 50), QPointF(e, 50 + tick / 2));
            break;
        }
    }
    return scale;
}
