#pragma once

#include "items/itemtexttable.h"
#include "items/qvisableitem.h"

#include <QColor>
#include <QVector>

// The four column captions of a message board in one project language.
struct MessageBoardCaptions
{
    qint32 nLanguage = 0;
    QString sNumber;
    QString sDate;
    QString sTime;
    QString sMessage;
};

// The message board (kind 37) of existing projects: a drawn board whose text
// children show the column captions of the chosen language. Nothing creates
// or edits one; it is read, copied, captioned per language and painted into
// the screen's background (no record). The numbered members and colours are
// carried unchanged for the files that hold them.
class qMessageBoradAttr : public QVisableItem
{
public:
    // More rows than any project has languages are no caption table.
    static constexpr qint32 kMaxCaptionRows = 64;

    qMessageBoradAttr() = default;

    int kindId() const override { return ItemIds::KindMessageBoard; }
    QGraphicsItem* Clone() override;
    void compile(int, int*, int) override { }
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    // Writes the captions of `language` into the text children; a language
    // without a caption row leaves the texts as they are.
    void setLanguage(int language) override;
    // One caption row per project language: new rows get the default texts.
    void setLanguageCount(int count) override;
    QString displayName() const override;
    QStringList variableReferences() const override;
    ItemTextTable textTable() const override;
    // Field 0 date, 1 message, 2 number, 3 time.
    void setTableText(int language, int field, const QString& text) override;

    bool bShowNumber = false;
    bool bShowTime = false;
    qint16 nParam1 = 0;
    bool bShowDate = false;
    qint16 nParam2 = 0;
    qint16 nCaptionFontSize = 0;
    QString sCaptionFont;
    QColor color1;
    QColor color2;
    qint16 nParam3 = 0;
    QColor color3;
    qint16 nParam4 = 0;
    QColor color4;
    QColor color5;
    qint16 nParam5 = 0;
    QString sSecondFont;
    QColor color6;
    qint32 nParam6 = 0;
    QVector<MessageBoardCaptions> captions;

private:
    mutable ItemTextTable m_table; // what textTable() answered last
};
