#pragma once

#include "items/qvisableitem.h"

// The settings a scale was built from, kept so that its dialog shows them
// again. Every member has a value before a load or an OK, the reserved and
// spare ones included, so a saved file never carries stale memory.
struct ScaleAttr
{
    qint32 nReserved = 0;
    QString sLineColor;
    QString sTextColor;
    qint16 nPosition = 2; // 1 left, 2 right (of a vertical line), 3 above, 4 below
    qint16 nTextDirection = 0; // 0 values grow up / leftwards, 1 down / rightwards
    QString sTextDirection;
    qint16 nMainDivisions = 4;
    qint16 nSubDivisions = 1;
    bool bShowText = true;
    QString sMaxValue;
    QString sMinValue;
    qint16 nDecimals = 0;
    qint16 nFontSizeIndex = 11; // in the sizes 5 .. 20
    QString sFontSize;
    // Only the first four travel in the project file.
    qint32 nSpare[6] = {};
};

// The scale (kind 31): a main line "MainLine", main ticks, sub ticks
// "SLine<k>" and value labels "Txt<i>", built by its dialog. The compile
// paints it into the screen's background; it has no record. A loaded scale
// shows its saved children; it is not rebuilt from its settings.
class CalibrationItem : public QVisableItem
{
public:
    CalibrationItem() = default;

    int kindId() const override { return ItemIds::KindCalibration; }
    QGraphicsItem* Clone() override;
    void compile(int, int*, int) override { }
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    QString displayName() const override;

    const ScaleAttr& attr() const { return m_attr; }
    void applyAttr(const ScaleAttr& attr) { m_attr = attr; }

private:
    ScaleAttr m_attr;
};
