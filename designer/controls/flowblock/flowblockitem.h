#pragma once

#include "items/qvisableitem.h"

struct ControlCompileInput;

// The flow block's settings. The reserved members are never set here but
// travel unchanged through files and copies.
struct FlowBlockAttr
{
    QString reservedA;
    qint16 reservedB = 0;
    qint16 reservedC = 0;
    qint16 reservedD = 0;
    qint16 reservedE = 0;
    QString sFlowFrontColor;
    QString sFlowBackColor;
    QString sPipeFrontColor;
    QString sPipeBackColor;
    QString sFrameColor;
    qint16 nPattern = 5;
    QString sTriggerAddr;
    qint32 nDisplayType = 1; // 1 horizontal, 2 vertical
    qint32 nDirection = 0; // 0 left or up, 1 right or down
    QString sDirection;
    bool reservedF = false;
    QString reservedG;
    qint16 nBlockCount = 3;
    bool bNoFrame = true;
    qint32 reservedH = 0;
    qint32 nSpeed = 4; // 3 low, 4 middle, 5 high
    QString reservedI;
    qint16 reservedJ = 0;
    qint16 reservedK = 0;
    AddrInfo triggerAddr;
};

// The flow block (kind 21): a pipe of 3 x N segments in which blocks travel
// while a bit is on. In phase p segment i shows the pipe colours when
// (i + p) mod 3 is 2, the block colours otherwise; the panel shows the three
// phases in turn.
class FlowBlockItem : public QVisableItem
{
public:
    // More blocks than the dialog offers; a file asking for more is refused.
    static constexpr qint16 kMaxBlocks = 30;

    int kindId() const override { return ItemIds::KindFlowBlock; }
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    QList<AddrInfo> addressRecords() override;
    void setAddressRecords(const QList<AddrInfo>& records) override;
    // Rebuilds the segments in phase `state` over the control's rectangle.
    void setState(int state, int language) override;
    QString displayName() const override;
    QVector<ItemAddressEntry> addressList() override;

    void setFlowAttr(const FlowBlockAttr& a) { attr = a; }
    QByteArray compileRecord(const ControlCompileInput& in) const;

    FlowBlockAttr attr;

private:
    // The settings that shape the segments.
    QStringList segmentLook() const;
    // Whether the segments are those a build over r would make: as many, in
    // order, each a rectangle where the build puts it with the build's frame
    // and pattern (a control read from a file, or left so by its dialog).
    bool segmentsFit(const QList<QGraphicsItem*>& segments, const QRectF& r) const;

    // What the last build of the segments was made from.
    struct Built
    {
        QList<QGraphicsItem*> segments;
        QRectF rect;
        QTransform transform;
        QStringList look;
    } m_built;
};

namespace FlowBlock {

// Whether segment i shows the pipe colours in phase p.
inline bool isPipeSegment(int i, int phase)
{
    return (i + phase) % 3 == 2;
}

// Segment i of n over a rectangle, horizontal unless displayType is 2.
QRectF segmentRect(const QRectF& r, int i, int n, int displayType);

// Gives segment i the colours of phase `phase`.
void colourSegment(const FlowBlockAttr& a, QGraphicsItem* segment, int i, int phase);

// Gives segment i its name, stacking, frame, pattern and the colours of
// phase `phase`.
void styleSegment(const FlowBlockAttr& a, QGraphicsItem* segment, int i, int phase);

// A segment in phase `phase`, named "Flow<i>".
QGraphicsItem* makeSegment(const FlowBlockAttr& a, const QRectF& rect, int i, int phase);

// "r+g+b" in decimal.
QString colourText(const QColor& c);

} // namespace FlowBlock
