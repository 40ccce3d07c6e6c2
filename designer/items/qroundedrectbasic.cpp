/*
 * Copies, reports and streams a rounded rectangle together with its permission record, leaving the
 * shape's own part to the QRoundedRect functions.
 */
#include "items/qroundedrectbasic.h"

#include "items/recordparts.h"

QRoundedRectBasic::QRoundedRectBasic() = default;

QRoundedRectBasic* QRoundedRectBasic::Clone()
{
    auto* copy = new QRoundedRectBasic;
    copyInto(copy, path());
    // copyInto handles just the shape, so the permission record is handed over separately.
    copy->setSecurityProperty(m_security);
    return copy;
}

void QRoundedRectBasic::reportInfo(int screenIndex, int* shared, int position)
{
    QRoundedRect::reportInfo(screenIndex, shared, position);
    QBasicGraphicsItem::reportInfo(screenIndex, shared, position);
}

QDataStream& saveRoundedRectBasic(QDataStream& s, QRoundedRectBasic* item)
{
    // The lambda takes the derived pointer and passes it on to the plain shape's writer.
    return RecordParts::writeWithPermissions(s, item,
        [](QDataStream& out, QRoundedRectBasic* shape) { writeRoundedRectFields(out, shape); });
}

QDataStream& loadRoundedRectBasic(QDataStream& s, QRoundedRectBasic* item)
{
    return RecordParts::readWithPermissions(s, item,
        [](QDataStream& in, QRoundedRectBasic* shape) { return readRoundedRectFields(in, shape); });
}
