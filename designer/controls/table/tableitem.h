#pragma once

#include "items/qvisableitem.h"
#include "plc/addrinfo.h"

#include <QColor>
#include <QList>

// The table (kind 36): a filled frame "mRect" divided by the lines
// "HLine<n>" and "VLine<n>". The compile paints it into the screen's
// background; it has no record. Its children are the picture that is
// saved; the members are the settings the dialog shows again.
class QTableItem : public QVisableItem
{
public:
    // The side of a new table, in item units.
    static constexpr qreal kSide = 160;

    QTableItem() = default;

    int kindId() const override { return ItemIds::KindTable; }
    QGraphicsItem* Clone() override;
    void compile(int, int*, int) override { }
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    QList<AddrInfo*> keptAddresses() override;
    QString displayName() const override;

    // Replaces the children by the grid of the members. Line positions
    // taken from an edited table (its left or top edge, every line, its
    // right or bottom edge) apply only when both lists have one more entry
    // than their band count and span a width; else the lines are even.
    void buildGrid(QList<qreal> vLinePositions = {}, QList<qreal> hLinePositions = {});

    qint16 nHNumber = 4;
    qint16 nVNumber = 4;
    bool bBorder = true;
    bool bHLine = true;
    bool bVLine = true;
    QColor backColor;
    QColor borderColor;
    QColor lineColor;
    qint16 nLineType = 1;
    qint16 nTransparent = 255;
    bool bDynamicH = false;
    AddrInfo hNumberAddr;
    bool bDynamicV = false;
    AddrInfo vNumberAddr;
};
