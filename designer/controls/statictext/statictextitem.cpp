// The static text item: languages, copies and its texts.
#include "controls/statictext/statictextitem.h"

#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "items/groupcopy.h"
#include "items/itemhandle.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"

#include <QCoreApplication>

namespace {

// Gives the decimal "red+green+blue" form that setLanguage() passes to the children's colour
// attributes: "#ff8000" becomes "255+128+0". A name QColor cannot parse, the empty one included,
// becomes "0+0+0", which is black.
QString rgbText(const QString& colourName)
{
    const QColor c(colourName);
    return QStringLiteral("%1+%2+%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

QString songTi()
{
    return QCoreApplication::translate("QObject", "宋体");
}

} // namespace

// The names given here are the ones setLanguage() writes through, so a renamed child would no
// longer follow the language. The rectangle is added before the text: both have the same Z value,
// and siblings of equal Z are painted in insertion order, which puts the text on top.
void StaticTextItem::createDefaultChildren(const QRectF& rect)
{
    auto* back = new QRectItem(rect, nullptr);
    back->setData(ItemIds::NameKey, QStringLiteral("mFramRect"));
    auto* text = new QSimpleTextItem(rect, QStringLiteral("TEXT"), nullptr);
    text->setData(ItemIds::NameKey, QStringLiteral("mText"));
    text->setFrameVisible(false);
    back->setLineType(0);
    for (QGraphicsItem* child :
        { static_cast<QGraphicsItem*>(back), static_cast<QGraphicsItem*>(text) }) {
        addToGroup(child);
        child->setFlag(ItemIsSelectable, false);
    }
    m_textChild = text;
}

// The caller owns the copy and must test for null: an item whose children gave no copies has
// nothing to draw, so the empty group is deleted again. Both security records are carried over,
// since they are separate fields.
QGraphicsItem* StaticTextItem::Clone()
{
    auto* copy = new StaticTextItem;
    copyGroupChildren(*this, *copy);
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy->setData(ItemIds::CodeKey, data(ItemIds::CodeKey).toInt());
    copy->m_itemId = m_itemId;
    copy->setSecurityProperty(m_security);
    copy->m_security2 = m_security2;
    copy->m_attr = m_attr;
    // The pointer has to lead to the copy's own text child; taking over this item's pointer would
    // tie the copy to a child that is deleted with the original.
    copy->m_textChild = copy->textItem();
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    return copy;
}

// The order matters, because setState() also ends in setLanguage(). With state 0 and language 2,
// entry 0 is shown first and entry 2 then replaces it; the other way round entry 0 would stay.
void StaticTextItem::setStateAndLanguage(int state, int language)
{
    setState(state, language);
    setLanguage(language);
}

void StaticTextItem::setState(int state, int)
{
    setLanguage(state);
}

// Makes entry n current and pushes its values into the named children. An index outside the list,
// as with an empty list, returns before anything changes, so the children keep showing the
// previous language.
void StaticTextItem::setLanguage(int n)
{
    if (n < 0 || n >= m_attr.vLanguages.size())
        return;
    m_attr.nCurrentLanguage = n;
    // The record's own fields are those of the language shown, as the
    // dialog's OK leaves them; the named texts of older projects keep theirs.
    const QString named = name();
    if (named != QLatin1String("TEXT") && named != QLatin1String("MIN")
        && named != QLatin1String("MAX"))
        m_attr.mirrorLanguage(n);
    const StaticLangText& e = m_attr.vLanguages.at(n);
    ItemHandle h(this);
    h.setChildAttribute(QStringLiteral("mText.bFitSize"), e.bFitSize);
    h.setChildAttribute(QStringLiteral("mText.Text"), e.sText);
    h.setChildAttribute(QStringLiteral("mText.FontSize"), int(e.nFontSize));
    h.setChildAttribute(QStringLiteral("mText.FontColor"), rgbText(e.sFontColor));
    h.setChildAttribute(QStringLiteral("mText.FontBold"), e.bBold);
    h.setChildAttribute(QStringLiteral("mText.FontItalic"), e.bItalic);
    h.setChildAttribute(QStringLiteral("mText.UnderLine"), e.bUnderline);
    h.setChildAttribute(QStringLiteral("mText.Alignment"), int(e.nAlignment));
    h.setChildAttribute(QStringLiteral("mText.Font"), e.sFontName);
    // The dialog names the rectangle "mFramRect"; older items "mBackRect".
    for (const char* rect : { "mBackRect", "mFramRect" }) {
        const QString r = QString::fromLatin1(rect);
        h.setChildAttribute(r + QStringLiteral(".Pattern"), int(e.nPattern));
        h.setChildAttribute(r + QStringLiteral(".FrontColor"), rgbText(e.sFrontColor));
        h.setChildAttribute(r + QStringLiteral(".BackColor"), rgbText(e.sBackColor));
    }
    // For format 111 and older the children keep the word spacing and alpha they have, whatever
    // the entry holds.
    if (ProjectStream::formatVersion() > 111) {
        h.setChildAttribute(QStringLiteral("mText.WordInterval"), int(e.nWordInterval));
        h.setChildAttribute(QStringLiteral("mText.Alpha"), int(e.nAlpha));
    }
}

// Shrinking drops entries from the end, growing appends copies of one prepared entry, and a
// negative or unchanged count does nothing. Only the stored list changes here; the children wait
// for the next setLanguage().
void StaticTextItem::setLanguageCount(int n)
{
    QVector<StaticLangText>& list = m_attr.vLanguages;
    if (n < 0 || n == list.size())
        return;
    if (n < list.size()) {
        list.resize(n);
        return;
    }
    StaticLangText added;
    // Going from 1 to 3 languages with bCopyFirstLanguage gives entries 1 and 2 the text, font and
    // alignment of entry 0. Its pattern, fill colours, word spacing and alpha are not copied;
    // those stay at the defaults of StaticLangText.
    if (m_attr.bCopyFirstLanguage && !list.isEmpty()) {
        const StaticLangText& first = list.first();
        added.bFitSize = first.bFitSize;
        added.bBold = first.bBold;
        added.nFontIndex = first.nFontIndex;
        added.sFontName = first.sFontName;
        added.nFontSizeIndex = first.nFontSizeIndex;
        added.nFontSize = first.nFontSize;
        added.bItalic = first.bItalic;
        added.sFontColor = first.sFontColor;
        added.nAlignment = first.nAlignment;
        added.sText = first.sText;
        added.bUnderline = first.bUnderline;
    } else {
        added.sText = QStringLiteral("TEXT");
        added.sFontName = songTi();
        added.nFontIndex = 51;
        added.nAlignment = 0;
    }
    while (list.size() < n)
        list.append(added);
}

// The compile's counterpart of setLanguageCount(): it ignores bCopyFirstLanguage, gives new
// entries no text of their own and treats a negative count as 0. It may cut entries off, so
// textPictures() takes a copy of the attributes first and puts it back afterwards.
void StaticTextItem::resizeLanguageTexts(int, int languageCount)
{
    QVector<StaticLangText>& list = m_attr.vLanguages;
    languageCount = qMax(0, languageCount);
    if (languageCount < list.size()) {
        list.resize(languageCount);
        return;
    }
    StaticLangText added;
    added.sFontName = songTi();
    added.nFontIndex = 16;
    added.nAlignment = 0;
    added.sFontColor = QStringLiteral("#ffffff");
    while (list.size() < languageCount)
        list.append(added);
}

QString StaticTextItem::displayName() const
{
    return UiLanguage::pick("Static text", "静态文本");
}

// Only an item named TEXT, MIN or MAX answers with anything. An entry counts when its font name
// and its text are both filled, and equal names are not merged.
QStringList StaticTextItem::variableReferences() const
{
    QStringList list;
    const QString n = name();
    if (n != QLatin1String("TEXT") && n != QLatin1String("MIN") && n != QLatin1String("MAX"))
        return list;
    for (const StaticLangText& e : m_attr.vLanguages)
        if (!e.sFontName.isEmpty() && !e.sText.isEmpty())
            list.append(e.sFontName);
    return list;
}

QVector<ItemAddressEntry> StaticTextItem::addressList()
{
    return QVisableItem::addressList();
}

// Row i is language i, and setTableText() relies on that when it is handed the row back. The table
// is rebuilt from scratch on each call, so no rows of an earlier, longer list remain.
ItemTextTable StaticTextItem::textTable() const
{
    m_textTable = ItemTextTable();
    m_textTable.sKindName = displayName();
    const QString label = QCoreApplication::translate("QObject", "文本内容:");
    for (int i = 0; i < m_attr.vLanguages.size(); ++i) {
        m_textTable.languages.append(i);
        m_textTable.states.append(0);
        m_textTable.labels.append(label);
        m_textTable.texts.append(m_attr.vLanguages.at(i).sText);
    }
    return m_textTable;
}

// Changes the stored entry only; the text child shows the new text after the next setLanguage()
// for that language. An index outside the list is ignored.
void StaticTextItem::setTableText(int index, int, const QString& text)
{
    if (index >= 0 && index < m_attr.vLanguages.size())
        m_attr.vLanguages[index].sText = text;
}

// The scale divides, so it must not be 0; scaleTextFonts() lets only positive values through. Size
// 24 with scale 1.5 becomes 16 with index 11, and size 8 with scale 2 would be 4, so it becomes 5
// with index 0.
void StaticTextItem::scaleKeyboardFonts(double scale)
{
    m_attr.nFontSize = qint16(qBound(5, int(m_attr.nFontSize / scale), 256));
    // The index counts from size 5; scaling it as a size would lose the pair.
    m_attr.nFontSizeIndex = qint16(m_attr.nFontSize - 5);
    // The list and nLanguageCount can differ. The smaller one bounds the loop, so it stays inside
    // the list and entries beyond the count keep their size.
    const int entries = qMin(int(m_attr.vLanguages.size()), int(m_attr.nLanguageCount));
    for (int i = 0; i < entries; ++i) {
        StaticLangText& e = m_attr.vLanguages[i];
        e.nFontSize = qBound(5, int(e.nFontSize / scale), 256);
        e.nFontSizeIndex = e.nFontSize - 5;
    }
}

// Unlike scaleKeyboardFonts() this takes the whole list and leaves the record's own nFontSize
// alone. Size 100 with scale 0.25 would be 400, so it becomes 256 with index 251.
void StaticTextItem::scaleFonts(double scale)
{
    for (StaticLangText& e : m_attr.vLanguages) {
        const int size = int(e.nFontSize / scale);
        e.nFontSize = qBound(5, size, 256);
        e.nFontSizeIndex = e.nFontSize - 5;
    }
}
