#pragma once

#include "controls/trendrecords/trendrecords.h"
#include "items/qvisableitem.h"

struct ControlCompileInput;

// The data group (kind 14): the panel reads one block of consecutive values
// from the read address when the trigger bit rises and draws it as a curve
// per channel. The editor shows a fixed chart with one sample curve per pen.
class QTrendDataGroupAttr : public QVisableItem
{
public:
    QTrendDataGroupAttr();

    int kindId() const override;
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    // The axis texts show whole again at the new size.
    void childrenScaled() override;
    QList<AddrInfo> addressRecords() override;
    void setAddressRecords(const QList<AddrInfo>& records) override;
    // Shows the "PenLine<n>" children in every state but 0.
    void setState(int state, int language) override;
    QString displayName() const override;
    QVector<ItemAddressEntry> addressList() override;
    QList<AddrInfo*> keptAddresses() override;

    // The 640-byte record. Sets the word counts of the sample and maximum
    // addresses by the data type first.
    QByteArray compileRecord(const ControlCompileInput& in) const;

    // The plot area on the panel for the control's scene rectangle:
    // left, top, width, height.
    static QVector<quint32> plotArea(const QRectF& bounds);

    // The label font sizes: 12, 16, 24 or 48.
    static int fitFontSize(int pixels);
    // The panel draws at most this many values.
    static constexpr int kMaxValues = 800;
    // The words one value of the data type takes, and those of the values
    // the panel reads from the read address.
    static int valueWords(int dataType);
    static int readWords(int samples, int dataType);
    // After a panel model change: the axis and child text sizes by 1/scale.
    void scaleFonts(double scale);

    // The Y maximum the preview labels count from: a maximum read from the
    // PLC shows as 1000 in files newer than 114.
    double previewYMax() const;
    // Adds the preview chart's children (a new control has none).
    void buildDataGroupChart(quint32 seed);

    qint32 nChannelCount = 1;
    qint32 nDataType = 2; // trend data type code (TrendDataType)
    AddrInfo triggerAddr;
    AddrInfo readAddr;
    AddrInfo sampleAddr;
    qint32 nSampleCount = 60;
    bool bDrawPoint = true;
    bool bDrawLine = true;
    QColor backColor = QColor(240, 240, 240);
    QColor frameColor = QColor(0, 0, 255);
    QColor bottomColor = QColor(0, 0, 255);
    bool bLeftToRight = true;
    qint32 nSampleMode = 0; // 0 the constant count, 1 the count from sampleAddr
    QList<TrendPen> pens { TrendPen() };
    TrendAxisSettings axisSettings;
};
