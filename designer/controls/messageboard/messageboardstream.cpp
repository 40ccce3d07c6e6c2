// The message board's record in the project file and the clipboard.
#include "controls/messageboard/messageboarditem.h"

#include "items/streamguard.h"

void qMessageBoradAttr::save(QDataStream& s)
{
    QVisableItem::save(s);
    s << bShowNumber << bShowTime << nParam1 << bShowDate << nParam2 << nCaptionFontSize
      << sCaptionFont << color1 << color2 << nParam3 << color3 << nParam4 << color4 << color5
      << nParam5 << sSecondFont << color6 << nParam6 << qint32(captions.size());
    for (const MessageBoardCaptions& row : std::as_const(captions))
        s << row.nLanguage << row.sDate << row.sMessage << row.sNumber << row.sTime;
}

void qMessageBoradAttr::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    // Read into a copy: a damaged record changes nothing of the board.
    qMessageBoradAttr r;
    s >> r.bShowNumber >> r.bShowTime >> r.nParam1 >> r.bShowDate >> r.nParam2 >> r.nCaptionFontSize
        >> r.sCaptionFont;
    if (!StreamGuard::readColor(s, r.color1) || !StreamGuard::readColor(s, r.color2))
        return;
    s >> r.nParam3;
    if (!StreamGuard::readColor(s, r.color3))
        return;
    s >> r.nParam4;
    if (!StreamGuard::readColor(s, r.color4) || !StreamGuard::readColor(s, r.color5))
        return;
    s >> r.nParam5 >> r.sSecondFont;
    if (!StreamGuard::readColor(s, r.color6))
        return;
    qint32 rows = 0;
    s >> r.nParam6 >> rows;
    if (!StreamGuard::ok(s))
        return;
    // A count of 0 or less is an empty table; more rows than any project
    // has languages is a damaged record.
    if (rows > kMaxCaptionRows) {
        StreamGuard::fail(s);
        return;
    }
    r.captions.resize(qMax(0, rows));
    for (MessageBoardCaptions& row : r.captions) {
        s >> row.nLanguage >> row.sDate >> row.sMessage >> row.sNumber >> row.sTime;
        if (!StreamGuard::ok(s))
            return;
    }
    bShowNumber = r.bShowNumber;
    bShowTime = r.bShowTime;
    nParam1 = r.nParam1;
    bShowDate = r.bShowDate;
    nParam2 = r.nParam2;
    nCaptionFontSize = r.nCaptionFontSize;
    sCaptionFont = r.sCaptionFont;
    color1 = r.color1;
    color2 = r.color2;
    nParam3 = r.nParam3;
    color3 = r.color3;
    nParam4 = r.nParam4;
    color4 = r.color4;
    color5 = r.color5;
    nParam5 = r.nParam5;
    sSecondFont = r.sSecondFont;
    color6 = r.color6;
    nParam6 = r.nParam6;
    captions = r.captions;
}
