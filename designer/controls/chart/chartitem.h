#pragma once

#include "controls/chart/chartattrs.h"
#include "items/qvisableitem.h"

struct ControlCompileInput;

// The chart (kind 11): one PLC word shown as a bar, a meter dial or a
// donut ring. The item holds the settings of all three forms; the current
// form's are streamed, compiled and listed. Its children are built by the
// dialog (controls/chart/chartshapes.h, meterdial.h) and found by name.
class ChartItem : public QVisableItem
{
public:
    enum Form { Bar = 0, Meter = 2, Donut = 3 };

    ChartItem();

    int kindId() const override;
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    QList<AddrInfo> addressRecords() override;
    void setAddressRecords(const QList<AddrInfo>& records) override;
    void setStateAndLanguage(int state, int language) override;
    void setState(int state, int language) override;
    QString displayName() const override;
    QVector<ItemAddressEntry> addressList() override;
    QList<AddrInfo*> keptAddresses() override;
    // The 16-bit words a value of the chart's data type takes.
    static int wordsOf(int chartDataType);

    void setCommonAttr(const ChartCommonAttr& attr) { commonAttr = attr; }
    void setMeterAttr(const ChartMeterAttr& attr) { meterAttr = attr; }
    void setDonutAttr(const ChartDonutAttr& attr) { donutAttr = attr; }

    // The 640-byte record of the current form.
    QByteArray compileRecord(const ControlCompileInput& in) const;
    // Pixels the donut's record and pictures reach past the item on each
    // side (its ring's pen); 0 for the other forms.
    int donutMargin() const;
    // The scene rectangle of the first child whose name holds the marker
    // ("mMeterCircle", "mDonut"), else the item's own: the dial or ring the
    // record gives the panel (radius half its width).
    QRectF markedRect(const QString& marker) const;

    bool loadedFromStream = false;
    qint32 chartKind = Bar;
    ChartCommonAttr commonAttr;
    ChartMeterAttr meterAttr;
    ChartDonutAttr donutAttr;

private:
    void setBarState(int state);
    void showHalfBar();
    void setPointerVisible(int state);
    void setDonutState(int state);
    QGraphicsItem* barRect(const QString& name) const;
    void removeBarRect(const QString& name);
    void addBarRect(const QRectF& sceneRect, const QString& name);
    void writeChartPart(QByteArray& r, const ControlCompileInput& in) const;
};
