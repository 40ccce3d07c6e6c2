#pragma once

#include <QString>

class ChartItem;
class QItemGroup;

// What the meter dial is drawn from.
struct MeterDialSettings
{
    bool bShowValues = true;
    bool bShowAxis = true;
    int nPointerType = 0; // 0 thin line, 1 wide line, 2 diamond, 3 triangle
    int nDirection = 0; // 0 clockwise, 1 anticlockwise
    int nMainDivisions = 4;
    int nSubDivisions = 2;
    int nCircleStart = 0; // degrees, the ellipse's own convention
    int nCircleSpan = 180;
    int nScaleStart = 0; // degrees, dial convention: 0 left, 90 top, clockwise
    int nScaleSpan = 180;
    int nDialShape = 0;
    double dMinimum = 0.0;
    double dMaximum = 100.0;
    QString sPointerColor = QStringLiteral("0+0+0");
    QString sBackColor = QStringLiteral("255+255+255");
    QString sScaleColor = QStringLiteral("0+0+0");
};

namespace MeterDial {

// The four angles of a dial shape (0 half up, 1 circle from the top, 2
// circle from the bottom, 3 three quarters); other shapes keep them.
void applyDialShape(MeterDialSettings& s, int shape);

// A new meter drawn in a 60 x 60 box: dial circle "mMeterCircle", and a
// group (z 3) with the pointer base, the "Pointer", the main and sub ticks
// "MainLineScal<i>" / "SubLineScal<j>" and the upright value labels. The
// caller owns it; its form is left to the caller.
ChartItem* buildMeterItem(const MeterDialSettings& s, bool transparent, int fontSize);

void buildPointer(QItemGroup* dial, const MeterDialSettings& s);
void buildScale(QItemGroup* dial, const MeterDialSettings& s, int fontSize, bool showValues);

} // namespace MeterDial
