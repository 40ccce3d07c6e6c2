#pragma once

#include "items/qvisableitem.h"
#include "plc/addrinfo.h"

#include <QColor>
#include <QStringList>
#include <QVector>

struct ControlCompileInput;

// One entry of the list: its value as decimal text and its display texts,
// one per project language from the first; the dialog edits the first, the
// text list every language.
struct DropDownEntry
{
    qint32 nIndex = 0;
    QString sData;
    QStringList sItemTexts;

    bool operator==(const DropDownEntry& o) const;
    // The text the panel shows in that language: the first language's
    // where the entry has none of its own.
    QString text(int language) const;
    bool hasOwnText(int language) const;
    void setText(int language, const QString& text);
    // The default entry at position p: value p, text "state_p" ("状态p" in
    // the Chinese interface).
    static DropDownEntry numbered(int p);
};

// The text style of the list; exactly one is kept.
struct DropDownStyle
{
    qint16 nAlign = 2; // 0 left, 1 right, 2 centre
    qint16 nFontSize = 16;
    QColor colorStyle = QColor(255, 255, 255); // stored and copied only

    bool operator==(const DropDownStyle& o) const;
};

struct DropDownListAttr
{
    qint32 nStatusCount = 2;
    bool bUseMacro = false;
    QString sMacroName;
    QVector<DropDownEntry> entries { DropDownEntry::numbered(0), DropDownEntry::numbered(1) };
    QVector<DropDownStyle> styles { DropDownStyle() };
    QColor colorBack = QColor(100, 100, 100);
    QColor colorText = QColor(255, 255, 255);
    qint16 nDirection = 0; // 0 opens down, 1 up
    qint32 nReserved = 0;
    qint32 nDataType = 0; // 0 u16, 1 u32, 2 i16, 3 i32, 4 BCD16, 5 BCD32, 6 float
    AddrInfo addrWord = wordAddress();

    bool operator==(const DropDownListAttr& o) const;
    const DropDownStyle& style() const { return styles.first(); }
    DropDownStyle& style() { return styles.first(); }
    static bool isDoubleWord(int dataType);

private:
    static AddrInfo wordAddress();
};

// The drop-down list (kind 39): a list of values with texts for one PLC
// word; the panel writes the value of the entry the operator picks.
class DropDownListItem : public QVisableItem
{
public:
    // More entries than the record holds are never compiled.
    static constexpr int kRecordEntries = 16;

    explicit DropDownListItem(QGraphicsItem* parent = nullptr);

    int kindId() const override { return ItemIds::KindDropDownList; }
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    QList<AddrInfo> addressRecords() override;
    void setAddressRecords(const QList<AddrInfo>& records) override;
    // Drops picture children; the list shows no picture.
    void setStateAndLanguage(int state, int language) override;
    int scriptReference(QString& name) override;
    bool macroEnabled() const override { return attr.bUseMacro != 0; }
    QString displayName() const override;
    QStringList stateNames() const override;
    QVector<ItemAddressEntry> addressList() override;
    // Every project language's texts, as the panel shows them.
    ItemTextTable textTable() const override;
    void setTableText(int language, int entry, const QString& text) override;

    QByteArray compileRecord(const ControlCompileInput& in) const;
    // The texts of the languages after the first, for the panel's file of
    // list texts (the record holds the first language's); empty when every
    // entry shows its first language's text in every language.
    QByteArray languageBlock(int recordNumber, const ControlCompileInput& in) const;
    // The frame, button and arrow the list is drawn with, at 108 x 18.
    void buildShape();
    // The look of changed settings on the children the list has, at their
    // size and place: the frame's colour, and the arrow turned over when the
    // direction is no longer `shownDirection`.
    void restyleShape(qint16 shownDirection);

    DropDownListAttr attr;
};
