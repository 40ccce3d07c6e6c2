#pragma once

#include <QColor>
#include <QString>

class CalibrationItem;

// What the scale builder reads from the dialog's page.
struct ScaleBuild
{
    QColor lineColor = Qt::black;
    QColor textColor = Qt::black;
    int position = 2; // 1 left, 2 right, 3 up, 4 down; other: no ticks
    int mainTicks = 4; // 2 .. 20
    int subTicks = 1; // between two main ticks, 0 .. 5
    bool showText = true;
    int fontSize = 16;
    int fontSizeIndex = 11;
    double min = 0;
    double max = 100;
    int direction = 0; // 0 values grow up / leftwards
    int decimals = 0;
    double factor = 1; // the screen's DPI factor
};

namespace ScaleBuilder {

// The label of main tick i: the raw value rounded to a whole number with a
// decimal point placed `decimals` digits from its end ("0" for zero).
QString labelText(const ScaleBuild& in, int i);
// A new scale with its lines and labels; the caller owns it.
CalibrationItem* build(const ScaleBuild& in);

} // namespace ScaleBuilder
