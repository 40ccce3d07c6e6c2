/*
 * Keeps the settings record and the drawn headings of both alarm lists in step and copies whole
 * lists. The headings live twice: as one entry per language in `settings`, and as text children
 * showing one of those entries. The text table, the language count and font scaling work on the
 * entries alone; setLanguage() carries an entry over to the children. Clone() of either kind runs
 * through cloneAs() and copyInto().
 */
#include "controls/alarmlist/alarmlistitem.h"

#include "base/uilanguage.h"
#include "items/fontsizes.h"
#include "items/groupcopy.h"
#include "items/qsimpletextitem.h"

#include <QCoreApplication>
#include <memory>

namespace AlarmLists {

// Yields the source text itself when no translation is installed.
QString defaultFont()
{
    return QCoreApplication::translate("QObject", "宋体");
}

AlarmColumnTexts defaultColumn(bool english, int fontSize)
{
    AlarmColumnTexts c;
    c.fontSize = fontSize;
    c.fontName = defaultFont();
    c.timeText = UiLanguage::pick(english, "Time", "时间");
    c.dateText = UiLanguage::pick(english, "Date", "日期");
    c.messageText = UiLanguage::pick(english, "Message", "消息");
    return c;
}

const QVector<int>& fontSizes()
{
    static const QVector<int> sizes { 12, 16, 24, 48, 64, 96, 192 };
    return sizes;
}

// Snaps through FontSizes and does not consult the list above, so the two have to agree.
int fitFontSize(int size)
{
    return FontSizes::snapDisplay(size);
}

} // namespace AlarmLists

// An index without an entry changes nothing, and the headings shown so far remain.
void AlarmListItem::setLanguage(int language)
{
    if (language < 0 || language >= settings.columns.size())
        return;
    settings.currentLanguage = language;
    const AlarmColumnTexts& e = settings.columns.at(language);
    // Headings in the panel's column order: date, time, message.
    const int before = (settings.showTime ? 1 : 0) + (settings.showDate ? 1 : 0);
    // Finds each heading's child by column position. With both columns shown, date, time and
    // message are Text0, Text1 and Text2; with the time alone they shrink to Text0 and Text1; with
    // neither, the message is Text0. An empty name marks a hidden column.
    const QString dateName = settings.showDate ? QStringLiteral("Text0") : QString();
    const QString timeName
        = settings.showTime ? QStringLiteral("Text%1").arg(settings.showDate ? 1 : 0) : QString();
    const QString messageName = QStringLiteral("Text%1").arg(before);
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        auto* text = dynamic_cast<QSimpleTextItem*>(child);
        if (!text)
            continue;
        // Names are compared whole, so the empty body cells called DateText0 and so on are passed
        // over.
        const QString name = child->data(ItemIds::NameKey).toString();
        const QString* heading = nullptr;
        if (!timeName.isEmpty() && name == timeName)
            heading = &e.timeText;
        else if (!dateName.isEmpty() && name == dateName)
            heading = &e.dateText;
        else if (name == messageName)
            heading = &e.messageText;
        if (!heading)
            continue;
        text->setText(*heading);
        text->setFontPixelSize(e.fontSize);
        text->setFontFamily(e.fontName);
    }
}

// The state is ignored, as a list has only state 0.
void AlarmListItem::setStateAndLanguage(int, int language)
{
    setLanguage(language);
}

// Repeated fonts are kept: two languages with the same font give two entries.
QStringList AlarmListItem::variableReferences() const
{
    QStringList fonts;
    for (const AlarmColumnTexts& c : settings.columns)
        fonts << c.fontName;
    return fonts;
}

QVector<ItemAddressEntry> AlarmListItem::addressList()
{
    m_addressList = QVisableItem::addressList();
    return m_addressList;
}

// Rebuilds the table on each call, language by language with three rows each, so two languages
// give six lines. The entry is a copy because rowText() wants a modifiable one. Its result is not
// tested, so rowLabels() must not have more rows than rowText() knows.
ItemTextTable AlarmListItem::textTable() const
{
    m_textTable = ItemTextTable();
    m_textTable.sKindName = displayName();
    const QStringList labels = rowLabels();
    for (int l = 0; l < settings.columns.size(); ++l) {
        AlarmColumnTexts entry = settings.columns.at(l);
        for (int row = 0; row < labels.size(); ++row) {
            m_textTable.languages << l;
            m_textTable.states << row;
            m_textTable.labels << labels.at(row);
            m_textTable.texts << *rowText(entry, row);
        }
    }
    return m_textTable;
}

// Never shrinks the list. New entries get the Chinese headings and the first entry's font size, or
// 16 if there is none, and languageCount changes only when entries were added.
void AlarmListItem::setLanguageCount(int count)
{
    if (count <= settings.columns.size())
        return;
    const int size = settings.columns.isEmpty() ? 16 : settings.columns.first().fontSize;
    while (settings.columns.size() < count)
        settings.columns << AlarmLists::defaultColumn(false, size);
    settings.languageCount = count;
}

// Changes the stored entry only; the drawn heading follows at the next setLanguage(). Unknown
// languages and rows are ignored.
void AlarmListItem::setTableText(int language, int row, const QString& text)
{
    if (language < 0 || language >= settings.columns.size())
        return;
    if (QString* target = rowText(settings.columns[language], row))
        *target = text;
}

QString* AlarmListItem::rowText(AlarmColumnTexts& e, int row)
{
    switch (row) {
    case 0:
        return &e.timeText;
    case 1:
        return &e.dateText;
    case 2:
        return &e.messageText;
    default:
        return nullptr;
    }
}

// The order must match the cases of rowText(), since the index of a label is the row number.
QStringList AlarmListItem::rowLabels()
{
    return { UiLanguage::pick("Time:", "时间:"), UiLanguage::pick("Date:", "日期:"),
        UiLanguage::pick("Message:", "消息:") };
}

// Divides by the scale: 24 at 1.5 gives 16, and 16 at 1.5 is cut to 10 before snapping. Every
// language takes the size derived from settings.fontSize, whatever its own was. A scale of zero or
// less is ignored.
void AlarmListItem::scaleFonts(double scale)
{
    if (scale <= 0)
        return;
    const int size = AlarmLists::fitFontSize(int(settings.fontSize / scale));
    settings.fontSize = size;
    for (AlarmColumnTexts& c : settings.columns)
        c.fontSize = size;
}

// Callers must expect null. The unique_ptr frees the rejected copy, and release() passes a good
// one to the caller.
template <typename Kind> QGraphicsItem* AlarmListItem::cloneAs() const
{
    auto copy = std::make_unique<Kind>();
    copyInto(*copy);
    // A control that has lost its children has nothing to copy.
    if (copy->childItems().isEmpty())
        return nullptr;
    return copy.release();
}

// The copy carries the same item id as its source. The cached text table is left out, as
// textTable() rebuilds it.
void AlarmListItem::copyInto(AlarmListItem& copy) const
{
    copyGroupChildren(*this, copy);
    copy.setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy.setData(ItemIds::CodeKey, data(ItemIds::CodeKey).toInt());
    copy.m_itemId = m_itemId;
    copy.settings = settings;
    copy.setSecurityProperty(m_security);
}

// ---- the alarm display -------------------------------------------------------

QString AlarmItem::displayName() const
{
    return UiLanguage::pick("Alarm display", "报警显示器");
}

QGraphicsItem* AlarmItem::Clone()
{
    return cloneAs<AlarmItem>();
}

// ---- the history alarm display ---------------------------------------------

QString HisAlarmItem::displayName() const
{
    return UiLanguage::pick("History alarm display", "历史报警显示器");
}

QGraphicsItem* HisAlarmItem::Clone()
{
    return cloneAs<HisAlarmItem>();
}
