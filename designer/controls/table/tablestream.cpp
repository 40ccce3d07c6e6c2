// The table's record in the project file and the clipboard.
#include "controls/table/tableitem.h"

#include "items/streamguard.h"

void QTableItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    // The order and the types are the record's layout, and load reads the same sequence. Widening
    // a qint16 member to int, for example, would shift every field after it in projects already
    // saved.
    s << nHNumber << nVNumber << bBorder << bHLine << bVLine << backColor << borderColor
      << lineColor << nLineType << nTransparent << bDynamicH << hNumberAddr << bDynamicV
      << vNumberAddr;
}

void QTableItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    // Read into a copy: a damaged record changes nothing of the table.
    QTableItem r;
    s >> r.nHNumber >> r.nVNumber >> r.bBorder >> r.bHLine >> r.bVLine;
    if (!StreamGuard::readColor(s, r.backColor) || !StreamGuard::readColor(s, r.borderColor)
        || !StreamGuard::readColor(s, r.lineColor))
        return;
    s >> r.nLineType >> r.nTransparent >> r.bDynamicH >> r.hNumberAddr >> r.bDynamicV
        >> r.vNumberAddr;
    if (!StreamGuard::ok(s))
        return;
    // Reached only when the whole record was read. The grid is not built again here, which would
    // put dividers that were moved back at even distances.
    nHNumber = r.nHNumber;
    nVNumber = r.nVNumber;
    bBorder = r.bBorder;
    bHLine = r.bHLine;
    bVLine = r.bVLine;
    backColor = r.backColor;
    borderColor = r.borderColor;
    lineColor = r.lineColor;
    nLineType = r.nLineType;
    nTransparent = r.nTransparent;
    bDynamicH = r.bDynamicH;
    hNumberAddr = r.hNumberAddr;
    bDynamicV = r.bDynamicV;
    vNumberAddr = r.vNumberAddr;
}
