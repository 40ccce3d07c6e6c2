// The history data display's block in the project file, the clipboard and
// keyboard files: grid settings from format 106 on, language tables from
// 112 on. A bad block fails the load and leaves the control as it was.
#include "controls/historydata/historydataitem.h"

#include "base/projectstream.h"
#include "items/streamguard.h"

// The values carry no tags, so their order and types are the format. A change here needs the same
// change in load(), behind a version test if older data is still to be read.
void QHistoryDataShowAttr::save(QDataStream& s)
{
    QVisableItem::save(s);
    const int version = ProjectStream::formatVersion();
    s << fillColor << frameColor << dataTextSize << rowCount << dataTextColor << showTime
      << showDate << titleBackColor << titleTextColor << spareFlag << spareText;
    s << qint32(itemShown.size());
    for (bool shown : itemShown)
        s << shown;
    // Formats up to 105 end after the item flags. Writing more for them would shift everything
    // that follows in the stream.
    if (version > 105)
        s << horizontalLines << verticalLines << gridColor;
    if (version > 111) {
        s << currentLanguageIndex << languageCount << qint32(languageTitles.size());
        // The date title goes before the time title, the reverse of the struct's order. The font
        // family and serial title are not written, so they come back as defaults.
        for (const HisDataLanguageTitle& t : languageTitles)
            s << t.dateTitle << t.timeTitle << t.fontSize;
        s << qint32(itemTitles.size());
        // Every language writes its own entry count, so the lists may differ in length.
        for (const QVector<HisDataItemTitle>& names : itemTitles) {
            s << qint32(names.size());
            for (const HisDataItemTitle& t : names)
                s << t.title;
        }
    }
}

void QHistoryDataShowAttr::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    const int version = ProjectStream::formatVersion();
    // A scratch control takes the values, so a return halfway leaves this class's fields
    // untouched.
    QHistoryDataShowAttr r;
    if (!StreamGuard::readColor(s, r.fillColor) || !StreamGuard::readColor(s, r.frameColor))
        return;
    s >> r.dataTextSize >> r.rowCount;
    if (!StreamGuard::readColor(s, r.dataTextColor))
        return;
    s >> r.showTime >> r.showDate;
    if (!StreamGuard::readColor(s, r.titleBackColor)
        || !StreamGuard::readColor(s, r.titleTextColor))
        return;
    s >> r.spareFlag >> r.spareText;
    qint32 count = 0;
    // The limit goes in with the read, before the count sizes a list.
    if (!StreamGuard::readCount(s, count, kMaxStoredItems))
        return;
    r.itemShown.resize(count);
    for (qint32 i = 0; i < count; ++i) {
        bool shown = false;
        s >> shown;
        r.itemShown[i] = shown;
    }
    if (version > 105) {
        s >> r.horizontalLines >> r.verticalLines;
        if (!StreamGuard::readColor(s, r.gridColor))
            return;
    }
    if (version > 111) {
        s >> r.currentLanguageIndex >> r.languageCount;
        if (!StreamGuard::readCount(s, count, kMaxStoredLanguages))
            return;
        r.languageTitles.resize(count);
        for (HisDataLanguageTitle& t : r.languageTitles)
            s >> t.dateTitle >> t.timeTitle >> t.fontSize;
        if (!StreamGuard::readCount(s, count, kMaxStoredLanguages))
            return;
        r.itemTitles.resize(count);
        for (QVector<HisDataItemTitle>& names : r.itemTitles) {
            qint32 entries = 0;
            if (!StreamGuard::readCount(s, entries, kMaxStoredItems))
                return;
            names.resize(entries);
            for (HisDataItemTitle& t : names) {
                // No address is stored for a column, so the entry is given one here.
                t.address.setDefault(false);
                s >> t.title;
            }
        }
    }
    // The reads in the loops above are not checked one by one; QDataStream keeps its error status,
    // so one test here covers them. A row count of 0 passes and means a table with only its title
    // row.
    if (!StreamGuard::ok(s) || r.rowCount < 0)
        return StreamGuard::fail(s);
    fillColor = r.fillColor;
    frameColor = r.frameColor;
    dataTextSize = r.dataTextSize;
    rowCount = r.rowCount;
    dataTextColor = r.dataTextColor;
    showTime = r.showTime;
    showDate = r.showDate;
    titleBackColor = r.titleBackColor;
    titleTextColor = r.titleTextColor;
    spareFlag = r.spareFlag;
    spareText = r.spareText;
    itemShown = r.itemShown;
    // For older formats the control keeps the grid settings it had, not the scratch control's.
    if (version > 105) {
        horizontalLines = r.horizontalLines;
        verticalLines = r.verticalLines;
        gridColor = r.gridColor;
    }
    if (version > 111) {
        currentLanguageIndex = r.currentLanguageIndex;
        languageCount = r.languageCount;
        languageTitles = r.languageTitles;
        itemTitles = r.itemTitles;
    }
    // Comes after the copying, since it works on this control's tables, and before the header size
    // is read, since it may add the title record that size comes from.
    upgradeTitles();
    // Not stored of its own: the header size is that of the titles shown.
    const qsizetype shown
        = currentLanguageIndex >= 0 && currentLanguageIndex < languageTitles.size()
        ? currentLanguageIndex
        : 0;
    // An index outside the list uses language 0: index 4 with two records takes the size of the
    // first. With no records the old size stays.
    if (shown < languageTitles.size())
        titleFontSize = languageTitles.at(shown).fontSize;
}
