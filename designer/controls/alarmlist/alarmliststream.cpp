// The project record of the alarm lists, after the control's base record.
#include "controls/alarmlist/alarmlistitem.h"

#include "base/projectstream.h"
#include "items/streamguard.h"

namespace {

// Files of this version and older keep no language in the alarm display,
// and their headings predate the per-language fonts.
constexpr int kLastOldHeadings = 111;

bool readColour(QDataStream& s, QColor& c)
{
    return StreamGuard::readColor(s, c);
}

// The headings of an old file, one entry per project language: the
// entries read give their texts, the font is the default one.
void upgradeOldHeadings(AlarmDisplaySettings& st, int languages)
{
    QVector<AlarmColumnTexts> upgraded;
    for (int i = 0; i < languages; ++i) {
        AlarmColumnTexts c;
        c.fontSize = 12;
        c.fontName = AlarmLists::defaultFont();
        if (i < st.columns.size()) {
            c.timeText = st.columns.at(i).timeText;
            c.dateText = st.columns.at(i).dateText;
            c.messageText = st.columns.at(i).messageText;
        }
        upgraded << c;
    }
    st.columns = upgraded;
}

} // namespace

void AlarmListItem::saveCommon(QDataStream& s) const
{
    const AlarmDisplaySettings& st = settings;
    s << qint32(st.columns.size());
    // Within an entry the size comes first, then the texts in this order.
    for (const AlarmColumnTexts& c : st.columns)
        s << qint32(c.fontSize) << c.clearDateText << c.clearTimeText << c.dateText << c.fontName
          << c.messageText << c.timeText;
    s << st.bKeepList << st.showDate << st.extraFlag << st.showTime << st.frameColor
      << qint32(st.fontSize) << qint32(st.rowCount) << st.fontName << st.frameBackColor
      << st.textColor << st.titleBackColor << st.titleTextColor;
}

bool AlarmListItem::loadCommon(QDataStream& s)
{
    AlarmDisplaySettings st = settings;
    qint32 count = 0;
    if (!StreamGuard::readCount(s, count, AlarmLists::kMaxLanguages))
        return false;
    st.columns.clear();
    for (qint32 i = 0; i < count; ++i) {
        AlarmColumnTexts c;
        qint32 size = 0;
        s >> size >> c.clearDateText >> c.clearTimeText >> c.dateText >> c.fontName >> c.messageText
            >> c.timeText;
        c.fontSize = size;
        st.columns << c;
    }
    qint32 fontSize = 0, rows = 0;
    s >> st.bKeepList >> st.showDate >> st.extraFlag >> st.showTime;
    if (!readColour(s, st.frameColor))
        return false;
    s >> fontSize >> rows >> st.fontName;
    if (!readColour(s, st.frameBackColor) || !readColour(s, st.textColor)
        || !readColour(s, st.titleBackColor) || !readColour(s, st.titleTextColor))
        return false;
    if (!StreamGuard::ok(s))
        return false;
    st.fontSize = fontSize;
    st.rowCount = rows;
    settings = st;
    return true;
}

void AlarmItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    saveCommon(s);
    StreamGuard::writeCountedTexts(s, settings.textList);
    if (ProjectStream::formatVersion() > kLastOldHeadings)
        s << qint32(settings.currentLanguage) << qint32(settings.languageCount);
}

void AlarmItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s) || !loadCommon(s))
        return;
    QStringList texts;
    if (!StreamGuard::readCountedTexts(s, texts))
        return;
    settings.textList = texts;
    const int version = ProjectStream::formatVersion();
    if (version > kLastOldHeadings) {
        qint32 language = 0, languages = 1;
        s >> language >> languages;
        if (!StreamGuard::ok(s))
            return;
        settings.currentLanguage = language;
        settings.languageCount = languages;
        return;
    }
    // Keyed to the data being read, so a paste of current data is never
    // upgraded again: one entry per language the old list held.
    upgradeOldHeadings(settings, qMax(1, int(settings.columns.size())));
}

void HisAlarmItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    saveCommon(s);
}

void HisAlarmItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s) || !loadCommon(s))
        return;
    // The record keeps neither the language nor the text list: the list
    // shows the first language, and the page brings the headings to the
    // project's languages when it is next edited.
    settings.textList.clear();
    settings.currentLanguage = 0;
    settings.languageCount = 1;
}
