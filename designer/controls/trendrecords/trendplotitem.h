#pragma once

#include "controls/trendrecords/trendrecords.h"
#include "items/qvisableitem.h"

struct ControlCompileInput;

// The base of the trend chart (kind 113) and the X-Y curve (kind 40): up to
// eight channels sampled by the panel from consecutive words. The two share
// their members, project block, copy, address list and curve record; their
// control records differ (each kind's own compileRecord).
class TrendPlotItem : public QVisableItem
{
public:
    TrendPlotItem();

    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    // Whether the two hold the same settings and permissions, whatever
    // their children and geometry.
    bool sameSettings(const TrendPlotItem& other) const;
    // The axis texts show whole again at the new size.
    void childrenScaled() override;
    QList<AddrInfo> addressRecords() override;
    void setAddressRecords(const QList<AddrInfo>& records) override;
    // Shows the "PenLine<n>" children in every state but 0.
    void setState(int state, int language) override;
    QVector<ItemAddressEntry> addressList() override;
    QList<AddrInfo*> keptAddresses() override;

    // The 640-byte record; a full curve table, or a curve record past those
    // the panel samples, is reported, naming the control.
    virtual QByteArray compileRecord(const ControlCompileInput& in) const = 0;

    // The panel samples the first four records of the curve table only.
    static constexpr int kPanelCurves = 4;
    // The words the panel samples from the read address: a value of the data
    // type for each channel (of at most eight), a pair of them on an X-Y
    // curve.
    static int readWords(int channels, int dataType, bool pairs);

    // The font sizes the axis texts take: 12, 16, 24 or 48.
    static int fitFontSize(int pixels);
    // After a panel model change: the axis and child text sizes by 1/scale.
    void scaleFonts(double scale);

    bool leftToRight = true;
    qint32 channelCount = 1;
    qint32 dataType = 0; // trend data type code (TrendDataType)
    AddrInfo triggerAddr;
    AddrInfo readAddr;
    AddrInfo clearAddr;
    qint32 sampleTime = 1;
    qint32 samplePoints = 60;
    bool showPoints = true;
    bool showLines = true;
    QColor backColor = QColor(240, 240, 240);
    QColor frameColor = QColor(192, 192, 192);
    QColor bottomColor = QColor(255, 255, 0);
    QList<TrendPen> pens { TrendPen() };
    TrendAxisSettings axis;

protected:
    // The settings as the project block stores them after the group's part.
    void writeSettings(QDataStream& stream) const;
    // Copies children, name and settings into a new control; null when it
    // got no children.
    QGraphicsItem* cloneInto(TrendPlotItem* copy);
    // The common steps of both records: the read address's count, the
    // curve record, the head; the plot rectangle is written by the caller.
    QByteArray startRecord(const ControlCompileInput& in, int kind) const;
    QRectF plotRect() const;
    virtual const char* triggerText() const = 0;
};
