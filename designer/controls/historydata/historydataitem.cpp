// The history data display: copies, language tables, header texts and the
// project's text table.
#include "controls/historydata/historydataitem.h"

#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "editor/editorhost.h"
#include "items/fontsizes.h"
#include "items/groupcopy.h"
#include "items/qsimpletextitem.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

namespace {

// The first-row cells carry no title: they are named "DateText<n>".
bool isHeaderText(const QGraphicsItem* child)
{
    // Any other child class fails the cast and is no header. setLanguage() relies on this test for
    // its static_cast.
    return dynamic_cast<const QSimpleTextItem*>(child)
        && !child->data(ItemIds::NameKey).toString().startsWith(QLatin1String("DateText"));
}

} // namespace

// Keeps the order of the names, so entry i belongs to data log item i, just as itemShown is
// indexed.
QVector<HisDataItemTitle> QHistoryDataShowAttr::namedEntries(const QStringList& names)
{
    QVector<HisDataItemTitle> list;
    list.reserve(names.size());
    for (const QString& name : names) {
        HisDataItemTitle t;
        t.address.setDefault(false);
        t.title = name;
        list.append(t);
    }
    return list;
}

QString historyDataDefaultFont()
{
    return UiLanguage::pick("SimSun", "宋体");
}

QString historyDataDefaultTimeTitle()
{
    return UiLanguage::pick("Time", "时间");
}

QString historyDataDefaultDateTitle()
{
    return UiLanguage::pick("Date", "日期");
}

QHistoryDataShowAttr::QHistoryDataShowAttr(QGraphicsItem* parent)
    : QVisableItem(parent)
{
}

// Reads the first data log only, and gives an empty list without a host, parameters or a log. The
// length comes from nSampleLen, held between 0 and kMaxStoredItems: a length of 5 with 3 items
// gives three names and two empty strings.
QStringList QHistoryDataShowAttr::dataLogItemNames()
{
    const SystemParameters* sys = editorHost() ? editorHost()->systemParameters() : nullptr;
    if (!sys || sys->dataLogs.isEmpty())
        return {};
    const DataLogRecord& log = sys->dataLogs.first();
    QStringList names;
    const int n = qBound(0, int(log.nSampleLen), int(kMaxStoredItems));
    for (int i = 0; i < n; ++i)
        names << (i < log.items.size() ? log.items.at(i).sAddrName : QString());
    return names;
}

// Never less than 1, even without a host or with an empty name list, so the tables fitted to it
// have a first language to fall back on.
int QHistoryDataShowAttr::projectLanguageCount()
{
    const ProjectSettings* s = editorHost() ? editorHost()->projectSettings() : nullptr;
    const int n = s ? int(s->languageNames.size()) : 1;
    return qBound(1, n, int(kMaxStoredLanguages));
}

// The version of the opened project file. Clone() and upgradeTitles() ask for formatVersion()
// instead, which follows the data being read and may differ from this one.
int QHistoryDataShowAttr::dataVersion()
{
    return ProjectStream::openedFileVersion();
}

// Returns a new item that the caller owns, or null when no child could be copied. A new setting
// must be added to the list below, or copies silently lose it.
QGraphicsItem* QHistoryDataShowAttr::Clone()
{
    auto* copy = new QHistoryDataShowAttr;
    copyGroupChildren(*this, *copy);
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    // A table without cells has nothing to show, so the half-made copy is deleted before any
    // setting is taken over.
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setSecurityProperty(m_security);
    copy->fillColor = fillColor;
    copy->frameColor = frameColor;
    copy->dataTextSize = dataTextSize;
    copy->rowCount = rowCount;
    copy->dataTextColor = dataTextColor;
    copy->showTime = showTime;
    copy->showDate = showDate;
    copy->titleBackColor = titleBackColor;
    copy->titleTextColor = titleTextColor;
    copy->spareFlag = spareFlag;
    copy->horizontalLines = horizontalLines;
    copy->verticalLines = verticalLines;
    copy->titleFontFamily = titleFontFamily;
    copy->titleFontSize = titleFontSize;
    copy->gridColor = gridColor;
    copy->itemShown = itemShown;
    copy->spareText = spareText;
    // The same boundary as in upgradeTitles(): up to version 111 the copy keeps the language
    // tables of a newly constructed item.
    if (ProjectStream::formatVersion() > 111) {
        copy->currentLanguageIndex = currentLanguageIndex;
        copy->languageCount = languageCount;
        copy->languageTitles = languageTitles;
        copy->itemTitles = itemTitles;
    }
    copy->m_itemId = m_itemId;
    return copy;
}

// Cuts both tables to n languages or extends them. Going from one to three keeps the first entry
// of each, adds two default title records and two lists of the data log's names. languageCount is
// not touched.
void QHistoryDataShowAttr::fitLanguageCount(int n)
{
    n = qBound(0, n, int(kMaxStoredLanguages));
    languageTitles.resize(n);
    if (itemTitles.size() > n)
        itemTitles.resize(n);
    // The data log is read only when lists are missing; names already stored are not refreshed
    // from it.
    if (itemTitles.size() < n) {
        const QVector<HisDataItemTitle> fresh = namedEntries(dataLogItemNames());
        while (itemTitles.size() < n)
            itemTitles.append(fresh);
    }
}

void QHistoryDataShowAttr::upgradeTitles()
{
    // Keyed to the data being read: a record of the current layout pasted
    // into an old project keeps its tables.
    if (ProjectStream::formatVersion() >= 112)
        return;
    currentLanguageIndex = 0;
    languageCount = 1;
    const int n = projectLanguageCount();
    // Adds n records behind those already there, then cuts to the storage limit. One record and
    // three project languages give four, while itemTitles below is replaced by exactly three
    // lists, so code using both tables must go by the shorter.
    languageTitles.resize(languageTitles.size() + n);
    languageTitles.resize(qMin(int(languageTitles.size()), int(kMaxStoredLanguages)));
    itemTitles = QVector<QVector<HisDataItemTitle>>(n, namedEntries(dataLogItemNames()));
}

void QHistoryDataShowAttr::setStateAndLanguage(int, int language)
{
    setLanguage(language);
}

// Collects the header texts in column order, which is time, date, then the shown items, and deals
// them out to the header cells in child order. The cells must therefore have been created in that
// same order.
void QHistoryDataShowAttr::setLanguage(int language)
{
    // In a project file up to version 110 the cells keep the texts they have.
    if (dataVersion() <= 110)
        return;
    // The requested index is stored even when it lies beyond the tables: asking for 5 with two
    // languages keeps 5 here, while the lookup below uses 0.
    currentLanguageIndex = qMax(0, language);
    fitLanguageCount(projectLanguageCount());
    // A language the tables do not reach shows the first one.
    const int L = currentLanguageIndex < languageTitles.size() ? currentLanguageIndex : 0;
    if (languageTitles.isEmpty())
        return;
    const HisDataLanguageTitle& titles = languageTitles.at(L);
    QStringList texts;
    if (showTime)
        texts << titles.timeTitle;
    if (showDate)
        texts << titles.dateTitle;
    const QVector<HisDataItemTitle> none;
    // The named empty list lets both branches yield a reference, so the names are not copied.
    const QVector<HisDataItemTitle>& names = L < itemTitles.size() ? itemTitles.at(L) : none;
    int taken = 0;
    for (int i = 0; i < itemShown.size(); ++i) {
        if (!itemShown.at(i))
            continue;
        // The first item beyond kMaxColumns becomes a "..." header and ends the list.
        if (++taken > kMaxColumns) {
            texts << QStringLiteral("...");
            break;
        }
        // A shown item without a name still takes an empty text; skipping it would shift the later
        // titles one column to the left.
        texts << (i < names.size() ? names.at(i).title : QString());
    }
    int next = 0;
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        // Header cells left over once the texts run out keep what they show.
        if (next >= texts.size())
            break;
        // Data cells are passed over without using up a text, so they may stand between the
        // headers.
        if (!isHeaderText(child))
            continue;
        auto* text = static_cast<QSimpleTextItem*>(child);
        text->setText(texts.at(next++));
        text->setFontFamily(historyDataDefaultFont());
        text->setFontPixelSize(titles.fontSize);
    }
}

QString QHistoryDataShowAttr::displayName() const
{
    return UiLanguage::pick("History data display", "历史数据显示器");
}

QStringList QHistoryDataShowAttr::variableReferences() const
{
    QStringList list;
    for (const HisDataLanguageTitle& t : languageTitles)
        if (!t.fontFamily.isEmpty())
            list << t.fontFamily;
    return list;
}

// Numbers the rows of a language with the item names first, then time, then date: with three
// items, 0 to 2 are names, 3 is the time and 4 the date. setTableText() reads the same numbering,
// so change both together.
ItemTextTable QHistoryDataShowAttr::textTable() const
{
    ItemTextTable table;
    table.sKindName = displayName();
    // The four lists grow in step: the same position in each makes up one row.
    const auto add = [&table](int language, int index, const QString& label, const QString& text) {
        table.languages << language;
        table.states << index;
        table.labels << label;
        table.texts << text;
    };
    // The two tables can differ in length, and a language needs both to be listed.
    const int languages = qMin(languageTitles.size(), itemTitles.size());
    for (int L = 0; L < languages; ++L) {
        const QVector<HisDataItemTitle>& names = itemTitles.at(L);
        const int n = int(names.size());
        for (int j = 0; j < n; ++j)
            add(L, j, UiLanguage::pick("Data:", "数据:") + QString::number(j), names.at(j).title);
        // The time and date titles; no serial title, which the project file
        // does not keep and the table does not show.
        const HisDataLanguageTitle& t = languageTitles.at(L);
        add(L, n, UiLanguage::pick("Time:", "时间:"), t.timeTitle);
        add(L, n + 1, UiLanguage::pick("Date:", "日期:"), t.dateTitle);
    }
    m_textTable = table;
    return table;
}

// Writes back one row numbered as in textTable(); an index past the date title is ignored. Only
// the stored tables change, and the header cells pick up the text at the next setLanguage().
void QHistoryDataShowAttr::setTableText(int language, int index, const QString& text)
{
    if (language < 0 || language >= itemTitles.size() || language >= languageTitles.size())
        return;
    QVector<HisDataItemTitle>& names = itemTitles[language];
    const int n = int(names.size());
    HisDataLanguageTitle& t = languageTitles[language];
    if (index >= 0 && index < n)
        names[index].title = text;
    else if (index == n)
        t.timeTitle = text;
    else if (index == n + 1)
        t.dateTitle = text;
}

// Divides by the scale: before snapping, 24 becomes 12 at a scale of 2 and 48 at 0.5. Zero and
// negative scales are turned away, as they give no usable size.
void QHistoryDataShowAttr::scaleFonts(double scale)
{
    if (scale <= 0)
        return;
    const auto fit = [scale](int size) { return FontSizes::snapChart(int(size / scale)); };
    titleFontSize = qint16(fit(titleFontSize));
    for (HisDataLanguageTitle& t : languageTitles)
        t.fontSize = qint16(fit(t.fontSize));
    // The stored sizes alone would not alter the existing cells, so the text children get the same
    // scale and snapping.
    FontSizes::scaleTextChildren(this, scale, &FontSizes::snapChart);
}

// Appends to the base class's list a pointer to the address of every item in every language. They
// point into itemTitles, so they are valid only until its lists are resized or replaced.
QList<AddrInfo*> QHistoryDataShowAttr::keptAddresses()
{
    QList<AddrInfo*> out = QVisableItem::keptAddresses();
    for (QVector<HisDataItemTitle>& language : itemTitles) {
        for (HisDataItemTitle& title : language)
            keepAddresses(out, { &title.address });
    }
    return out;
}
