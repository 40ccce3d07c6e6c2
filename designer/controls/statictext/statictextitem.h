#pragma once

#include "controls/statictext/statictextattr.h"
#include "items/qvisableitem.h"

#include <QDateTime>

struct ControlCompileInput;

// The static text (kind 28): a fixed text with its own font, colours and
// fill in every project language, drawn by a text child "mText" over a
// rectangle child.
class StaticTextItem : public QVisableItem
{
public:
    StaticTextItem() = default;

    int kindId() const override { return ItemIds::KindStaticText; }
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    void setLanguage(int language) override;
    void setLanguageCount(int count) override;
    void setStateAndLanguage(int state, int language) override;
    void setState(int state, int language) override;
    int currentState() const override { return 0; }
    int currentLanguage() const override { return m_attr.nCurrentLanguage; }
    QString displayName() const override;
    QStringList variableReferences() const override;
    QVector<ItemAddressEntry> addressList() override;
    ItemTextTable textTable() const override;
    void setTableText(int index, int second, const QString& text) override;

    void setTextAttr(const StaticTextAttr& attr) { m_attr = attr; }
    const StaticTextAttr& textAttr() const { return m_attr; }
    void setSecurity(const SecurityProperty& record) { m_security2 = record; }
    const SecurityProperty& security() const { return m_security2; }
    // One entry per language before the compile renders the pictures.
    void resizeLanguageTexts(int stateCount, int languageCount);
    // A panel model change: every language's size divided by `scale` and
    // truncated; below 5 it becomes 5, above 256 it becomes 256.
    void scaleFonts(double scale);
    // A keyboard's property dialog: the text size and the size of each
    // language the text has, divided and truncated, kept within 5 to 256;
    // each size index follows its size.
    void scaleKeyboardFonts(double scale);
    // A text over a filled rectangle, both of the given size.
    void createDefaultChildren(const QRectF& rect);

    QByteArray compileRecord(const ControlCompileInput& in) const;
    // Writes a picture of the item into the work folder's "resource" as a
    // PNG named by the time, `index` and the pictures already there, and
    // answers the path under which the panel finds it; empty on failure.
    QString renderToPanelPicture(int index, const QDateTime& now = QDateTime::currentDateTime());

private:
    mutable ItemTextTable m_textTable; // what textTable() answered last
    StaticTextAttr m_attr;
    SecurityProperty m_security2;
};
