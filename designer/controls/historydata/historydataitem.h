#pragma once

#include "items/itemtexttable.h"
#include "items/qvisableitem.h"
#include "plc/addrinfo.h"

#include <QColor>
#include <QVector>

struct ControlCompileInput;

// The font the tables' texts start with, named in the interface language.
QString historyDataDefaultFont();
// The time and date column titles a new language starts with, in the
// interface language.
QString historyDataDefaultTimeTitle();
QString historyDataDefaultDateTitle();

// The titles of one project language: header font size and family, the
// time, date and serial column titles.
struct HisDataLanguageTitle
{
    qint16 fontSize = 16;
    QString fontFamily = historyDataDefaultFont();
    QString timeTitle = historyDataDefaultTimeTitle();
    QString dateTitle = historyDataDefaultDateTitle();
    QString serialTitle;
};

// The column title of one data item in one language. Only the title is
// used; the rest is carried for the stored layout.
struct HisDataItemTitle
{
    qint32 reserved = 0;
    quint8 shown = 0;
    QString title;
    AddrInfo address;
};

// The history data display (kind 32): a table of the first history data
// log's records with optional time and date columns and one column per
// chosen data item, titled per project language. Its children (frame,
// title row, header texts "Text<n>", grid lines "HLine<n>"/"VLine<n>",
// first-row cells "DateText<n>") are built by the dialog's table builder.
class QHistoryDataShowAttr : public QVisableItem
{
public:
    // The record has room for this many item flags and column edges.
    static constexpr int kMaxColumns = 32;
    // The most a stored block may carry: a project has up to 6 languages,
    // and a data log as many items as its one-byte count in the data
    // collection file holds (more than the record's 32 columns).
    static constexpr qint32 kMaxStoredLanguages = 6;
    static constexpr qint32 kMaxStoredItems = 255;

    explicit QHistoryDataShowAttr(QGraphicsItem* parent = nullptr);

    int kindId() const override { return ItemIds::KindHistoryData; }
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    QList<AddrInfo*> keptAddresses() override;
    void setLanguage(int language) override;
    void setLanguageCount(int) override { }
    void setStateAndLanguage(int state, int language) override;
    int currentLanguage() const override { return currentLanguageIndex; }
    QString displayName() const override;
    QStringList variableReferences() const override;
    void updateDataLog() override { }
    ItemTextTable textTable() const override;
    void setTableText(int language, int index, const QString& text) override;

    // Brings the language tables to `languages` entries; new ones take the
    // default titles and the data log's item names.
    void fitLanguageCount(int languages);
    // A control read from a project older than the language tables gets
    // one default title record and one list of item names per language.
    void upgradeTitles();
    // A panel model change: the header font sizes divided by `scale`,
    // truncated and snapped onto the chart sizes.
    void scaleFonts(double scale);

    QByteArray compileRecord(const ControlCompileInput& in) const;

    // Names of the first history data log's items (its sampling length of
    // them); empty without a log.
    static QStringList dataLogItemNames();
    // One column per name, titled by it, with the default address.
    static QVector<HisDataItemTitle> namedEntries(const QStringList& names);
    // The project's language count; 1 without a project.
    static int projectLanguageCount();
    // The format version of the file the open project was read from (123
    // once it is saved): a project of 110 or older ignores language switches.
    static int dataVersion();

    QColor fillColor { 224, 224, 224 };
    QColor frameColor { 0, 0, 0 };
    QColor gridColor { 0, 192, 0 };
    // Twice the pixel size of the data cells.
    qint16 dataTextSize = 32;
    qint16 rowCount = 5;
    QColor dataTextColor { 0, 0, 0 };
    bool showTime = true;
    bool showDate = true;
    QColor titleBackColor { 255, 255, 0 };
    QColor titleTextColor { 0, 0, 0 };
    bool spareFlag = false;
    bool horizontalLines = true;
    bool verticalLines = true;
    qint32 currentLanguageIndex = 0;
    qint32 languageCount = 1;
    QString titleFontFamily = historyDataDefaultFont();
    qint16 titleFontSize = 16;
    QString spareText;
    QVector<HisDataLanguageTitle> languageTitles;
    QVector<QVector<HisDataItemTitle>> itemTitles;
    QVector<bool> itemShown;

private:
    mutable ItemTextTable m_textTable; // what textTable() answered last
};
