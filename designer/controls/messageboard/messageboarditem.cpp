/*
 * Keeps a message board's captions as one row per language and copies a row into the text children
 * drawn on the board. setLanguageCount() sizes the table, textTable() lists it flat, and
 * setTableText() writes a single cell back under the same language and field numbers. A changed
 * cell does not touch the drawing by itself; setLanguage() carries it there. Clone() duplicates
 * children and table together.
 */
#include "controls/messageboard/messageboarditem.h"

#include "base/uilanguage.h"
#include "items/groupcopy.h"
#include "items/qsimpletextitem.h"

#include <QCoreApplication>
#include <memory>

namespace {

QString tr(const char* text)
{
    // translate() finds a text only under this exact context string, so its spelling has to stay.
    return QCoreApplication::translate("qMessageBoradAttr", text);
}

} // namespace

QString qMessageBoradAttr::displayName() const
{
    return UiLanguage::pick("Message board", "留言板");
}

QStringList qMessageBoradAttr::variableReferences() const
{
    return { sCaptionFont, sSecondFont };
}

void qMessageBoradAttr::setLanguage(int language)
{
    if (language < 0 || language >= captions.size())
        return;
    const MessageBoardCaptions& row = captions.at(language);
    QStringList shown;
    if (bShowNumber)
        shown << row.sNumber;
    if (bShowTime)
        shown << row.sTime;
    if (bShowDate)
        shown << row.sDate;
    shown << row.sMessage;
    // Texts are dealt out in child order, and `next` moves on for text children alone. With number
    // and date shown but no time, the first three text children get number, date and message;
    // further ones keep their text.
    int next = 0;
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        if (next >= shown.size())
            break;
        auto* text = dynamic_cast<QSimpleTextItem*>(child);
        if (!text)
            continue;
        text->setText(shown.at(next++));
        text->setFontFamily(sCaptionFont);
        text->setFontPixelSize(nCaptionFontSize);
    }
}

void qMessageBoradAttr::setLanguageCount(int count)
{
    // A count of -1 becomes 0 and 100 becomes 64. Existing rows keep their texts, and the resize()
    // below only has to cut surplus rows.
    count = qBound(0, count, int(kMaxCaptionRows));
    while (captions.size() < count) {
        MessageBoardCaptions row;
        row.nLanguage = qint32(captions.size());
        row.sNumber = tr("编号");
        row.sDate = tr("日期");
        row.sTime = tr("时间");
        row.sMessage = tr("留言信息");
        captions.append(row);
    }
    captions.resize(count);
}

ItemTextTable qMessageBoradAttr::textTable() const
{
    m_table = ItemTextTable();
    m_table.sKindName = displayName();
    // The order is that of the field numbers in setTableText(), because `f` is stored as the state
    // by which a cell is found again.
    const char* labels[4] = { "日期:", "留言信息:", "编号:", "时间:" };
    for (int r = 0; r < captions.size(); ++r) {
        const MessageBoardCaptions& row = captions.at(r);
        const QString texts[4] = { row.sDate, row.sMessage, row.sNumber, row.sTime };
        for (int f = 0; f < 4; ++f) {
            m_table.languages << r;
            m_table.states << f;
            m_table.labels << tr(labels[f]);
            m_table.texts << texts[f];
        }
    }
    return m_table;
}

void qMessageBoradAttr::setTableText(int language, int field, const QString& text)
{
    if (language < 0 || language >= captions.size())
        return;
    MessageBoardCaptions& row = captions[language];
    switch (field) {
    case 0:
        row.sDate = text;
        break;
    case 1:
        row.sMessage = text;
        break;
    case 2:
        row.sNumber = text;
        break;
    case 3:
        row.sTime = text;
        break;
    default:
        break;
    }
}

QGraphicsItem* qMessageBoradAttr::Clone()
{
    auto copy = std::make_unique<qMessageBoradAttr>();
    copyGroupChildren(*this, *copy);
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    // A board without children has nothing to draw; the unique_ptr then deletes the unfinished
    // copy and the caller gets null.
    if (copy->childItems().isEmpty())
        return nullptr;
    copy->setSecurityProperty(m_security);
    copy->bShowNumber = bShowNumber;
    copy->bShowTime = bShowTime;
    copy->nParam1 = nParam1;
    copy->bShowDate = bShowDate;
    copy->nParam2 = nParam2;
    copy->nCaptionFontSize = nCaptionFontSize;
    copy->sCaptionFont = sCaptionFont;
    copy->color1 = color1;
    copy->color2 = color2;
    copy->nParam3 = nParam3;
    copy->color3 = color3;
    copy->nParam4 = nParam4;
    copy->color4 = color4;
    copy->color5 = color5;
    copy->nParam5 = nParam5;
    copy->sSecondFont = sSecondFont;
    copy->color6 = color6;
    copy->nParam6 = nParam6;
    copy->captions = captions;
    copy->m_itemId = m_itemId;
    return copy.release();
}
