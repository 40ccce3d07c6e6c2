/*
 * Builds a table's picture from its settings and copies finished tables. buildGrid throws the
 * present children away and adds a frame and the dividing lines anew, so a changed member shows
 * only after it has run again. Clone works from the children as they stand and copies the settings
 * beside them, without building the grid again.
 */
#include "controls/table/tableitem.h"

#include "base/uilanguage.h"
#include "items/groupcopy.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"

#include <QPainterPath>
#include <memory>

namespace {

// Positions rescaled onto 0 .. kSide; none when the list spans no width
// (its first and last entries are equal), which would divide by zero.
bool rescaled(QList<qreal>& positions)
{
    // The list must hold at least one entry, because first() and last() may not be called on an
    // empty one.
    const qreal first = positions.first();
    const qreal span = positions.last() - first;
    if (span == 0 || !qIsFinite(span))
        return false;
    // Positions 50, 90, 130 have a span of 80 and become 0, 80, 160.
    for (qreal& p : positions)
        p = (p - first) * QTableItem::kSide / span;
    return true;
}

void addLine(QTableItem* table, const QString& name, const QPointF& from, const QPointF& to)
{
    QPainterPath path(from);
    path.lineTo(to);
    auto* line = new QLineItem(path, nullptr);
    line->setLineColor(table->lineColor);
    line->setLineType(table->nLineType);
    line->setName(name);
    table->addToGroup(line);
}

} // namespace

QString QTableItem::displayName() const
{
    return UiLanguage::pick("Table", "表格");
}

void QTableItem::buildGrid(QList<qreal> vLinePositions, QList<qreal> hLinePositions)
{
    // childItems() returns its list by value, so the loop is not disturbed as children leave the
    // group.
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        removeFromGroup(child);
        delete child;
    }
    const qreal side = kSide;
    // Added before the lines, since siblings are stacked in the order they are added and the
    // filled frame would otherwise cover them.
    auto* frame = new QRectItem(QRectF(0, 0, side, side), nullptr);
    frame->setBackColor(backColor);
    frame->setName(QStringLiteral("mRect"));
    frame->setAlpha(nTransparent);
    // The outline is set after the alpha: it keeps the border colour's own.
    frame->setLineType(bBorder ? 1 : 0);
    if (bBorder)
        frame->setLineColor(borderColor);
    addToGroup(frame);

    const int rows = nHNumber, columns = nVNumber;
    // Four columns need five entries. Both lists are the function's own copies, so rescaling
    // leaves the caller's untouched, and if either fails, both axes fall back to even spacing.
    const bool custom = vLinePositions.size() == columns + 1 && hLinePositions.size() == rows + 1
        && rescaled(vLinePositions) && rescaled(hLinePositions);
    if (bHLine && rows >= 2) {
        // The outer edges belong to the frame, so n starts at 1: four even rows give lines at 40,
        // 80 and 120.
        for (int n = 1; n < rows; ++n) {
            const qreal y = custom ? hLinePositions.at(n) : n * side / rows;
            addLine(this, QStringLiteral("HLine%1").arg(n), QPointF(0, y), QPointF(side, y));
        }
    }
    if (bVLine && columns >= 2) {
        for (int n = 1; n < columns; ++n) {
            const qreal x = custom ? vLinePositions.at(n) : n * side / columns;
            addLine(this, QStringLiteral("VLine%1").arg(n), QPointF(x, 0), QPointF(x, side));
        }
    }
}

QGraphicsItem* QTableItem::Clone()
{
    auto copy = std::make_unique<QTableItem>();
    copyGroupChildren(*this, *copy);
    copy->setSecurityProperty(m_security);
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy->setData(ItemIds::CodeKey, data(ItemIds::CodeKey).toInt());
    copy->nHNumber = nHNumber;
    copy->nVNumber = nVNumber;
    copy->bBorder = bBorder;
    copy->bHLine = bHLine;
    copy->bVLine = bVLine;
    copy->backColor = backColor;
    copy->borderColor = borderColor;
    copy->lineColor = lineColor;
    copy->nLineType = nLineType;
    copy->nTransparent = nTransparent;
    copy->bDynamicH = bDynamicH;
    copy->hNumberAddr = hNumberAddr;
    copy->bDynamicV = bDynamicV;
    copy->vNumberAddr = vNumberAddr;
    copy->m_itemId = m_itemId;
    // A copy without children is refused with null, which callers must expect; the unique_ptr then
    // frees it. Otherwise release() hands ownership to the caller.
    if (copy->childItems().isEmpty())
        return nullptr;
    return copy.release();
}

QList<AddrInfo*> QTableItem::keptAddresses()
{
    QList<AddrInfo*> out = QVisableItem::keptAddresses();
    keepAddresses(out, { &hNumberAddr, &vNumberAddr });
    return out;
}
