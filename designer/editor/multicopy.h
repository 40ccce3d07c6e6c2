#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

class AddrInfo;
class QGraphicsItem;
class ZudDrawScene;

// Copies of one item laid out in a grid of columns and rows.
namespace MultiCopy {

struct Grid
{
    int columns = 5;
    int columnGap = 10;
    int rows = 5;
    int rowGap = 10;
    bool rowByRow = true; // else column by column
};

// The offsets of the copies from the item, in the order they are made
// (the item itself, at (0, 0), is not listed). `seed` is the item's
// rectangle the edges are measured on, `cell` its size, `scene` the
// scene's size: a copy whose far edge would pass it is not made.
QList<QPointF> offsets(
    const QRectF& seed, const QSizeF& cell, const Grid& grid, const QSizeF& scene);

// The addresses of the i-th copy (from 1): the source's advanced by i steps.
using AddressAdvance = std::function<QList<AddrInfo>(const AddrInfo& source, int step, int count)>;
AddressAdvance& addressAdvance();

// Where the advanced addresses of the copies ran past the end of their
// area: the first copy (from 1) whose address repeats the one before it or
// is refused by the address check that the source's passes, and that
// address. copy 0: every copy has addresses of its own.
struct AddressStop
{
    int copy = 0;
    QString address;
};

// Makes the copies of `item` in `scene`, each with a unique name (and so
// its own tree node through `named`), addresses advanced by `step` when
// step > 0 and an advance is registered. Returns the copies; `stop` learns
// where their addresses ran out.
QList<QGraphicsItem*> copyInGrid(ZudDrawScene* scene, QGraphicsItem* item, const Grid& grid,
    int step, const std::function<void(QGraphicsItem*)>& named, AddressStop* stop = nullptr);

} // namespace MultiCopy
