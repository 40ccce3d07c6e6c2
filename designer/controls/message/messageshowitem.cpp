// The message display item: showing states, languages, copies and lists.
#include "controls/message/messageshowitem.h"

#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "editor/editorhost.h"
#include "items/groupcopy.h"
#include "items/itemhandle.h"
#include "project/projectsettings.h"

#include <QCoreApplication>

namespace {

// Writes a colour in the text form the child attributes are given, so (224, 224, 224) becomes
// "224+224+224". Transparency is dropped.
QString colourText(const QColor& c)
{
    return QStringLiteral("%1+%2+%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

QMessageShowAttr::QMessageShowAttr(QGraphicsItem* parent)
    : QVisableItem(parent)
{
}

// Without an editor or project settings a single language is assumed. Settings with an empty
// language list give 0, so a caller that needs at least one must see to that itself.
int QMessageShowAttr::projectLanguageCount() const
{
    const ProjectSettings* s = editorHost() ? editorHost()->projectSettings() : nullptr;
    return s ? int(s->languageNames.size()) : 1;
}

// The caller owns the result. It is null when no child could be copied.
QGraphicsItem* QMessageShowAttr::Clone()
{
    auto* copy = new QMessageShowAttr;
    copyGroupChildren(*this, *copy);
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setSecurityProperty(m_security);
    copy->nCurState = nCurState;
    copy->sReserved = sReserved;
    copy->b32Bit = b32Bit;
    copy->monitorAddr = monitorAddr;
    copy->nStateCount = nStateCount;
    copy->nMoveMode = nMoveMode;
    copy->nMoveSpeed = nMoveSpeed;
    copy->states = states;
    // For format 111 and older the copy keeps its initial language 0.
    if (ProjectStream::formatVersion() > 111)
        copy->nCurLanguage = nCurLanguage;
    copy->m_itemId = m_itemId;
    // Looked up anew so that the copy refers to its own text child.
    copy->m_textChild = copy->textItem();
    return copy;
}

QList<AddrInfo> QMessageShowAttr::addressRecords()
{
    return { monitorAddr };
}

void QMessageShowAttr::setAddressRecords(const QList<AddrInfo>& records)
{
    if (!records.isEmpty())
        monitorAddr = records.first();
}

// Draws nCurState in the given language by setting attributes on the named children. Nothing
// changes when that state lies outside the count or the stored list, or has no text.
void QMessageShowAttr::show(int language, bool withText)
{
    if (nCurState < 0 || nCurState >= nStateCount || nCurState >= states.size())
        return;
    const MessageState& st = states.at(nCurState);
    if (st.texts.isEmpty())
        return;
    ItemHandle h(this);
    // Up to format 110 the colours and pattern belong to the state and only its first text is
    // used; later formats keep a full look in each text.
    const bool old = ProjectStream::formatVersion() <= 110;
    // The language is clamped: with three texts, 5 selects the last one and -1 the first.
    const MessageStateText& e
        = st.texts.at(old ? 0 : qBound(0, language, int(st.texts.size()) - 1));
    h.setChildAttribute(QStringLiteral("mText.Text"), withText ? e.sText : QString());
    if (!old)
        h.setChildAttribute(QStringLiteral("mText.Font"), e.sFont);
    h.setChildAttribute(QStringLiteral("mText.FontSize"), int(e.nFontSize));
    h.setChildAttribute(QStringLiteral("mText.FontColor"), colourText(e.textColor));
    const int pattern = old ? st.nPattern : e.nPattern;
    h.setChildAttribute(QStringLiteral("mBackRect.Pattern"), pattern);
    // The frame is drawn plain for pattern 0 and with pattern 1 for any other. In old formats a
    // pattern other than 0 leaves the frame's pattern untouched.
    if (!old || pattern == 0)
        h.setChildAttribute(QStringLiteral("mFramRect.Pattern"), pattern == 0 ? 0 : 1);
    h.setChildAttribute(
        QStringLiteral("mFramRect.BackColor"), colourText(old ? st.frameColor : e.frameColor));
    h.setChildAttribute(
        QStringLiteral("mBackRect.FrontColor"), colourText(old ? st.foreColor : e.foreColor));
    h.setChildAttribute(
        QStringLiteral("mBackRect.BackColor"), colourText(old ? st.backColor : e.backColor));
}

// The state is stored unchecked; show() draws nothing for one that is out of range.
void QMessageShowAttr::setStateAndLanguage(int state, int language)
{
    nCurState = state;
    nCurLanguage = qint16(language);
    show(language, true);
}

// Draws with an empty text and leaves the stored state and language as they are.
void QMessageShowAttr::setState(int state, int language)
{
    if (state < 0 || state >= nStateCount)
        return;
    show(language, false);
}

void QMessageShowAttr::setLanguage(int language)
{
    if (language != nCurLanguage) {
        const int texts = nCurState >= 0 && nCurState < states.size()
            ? int(states.at(nCurState).texts.size())
            : 0;
        // A switch needs a text for every project language: with three languages and two texts in
        // the current state it is refused and the old language stays.
        if (projectLanguageCount() > texts || language < 0 || language >= qMax(texts, 1))
            return;
        nCurLanguage = qint16(language);
    }
    // The count may have shrunk below the current state, which then falls back to the first.
    if (nCurState >= nStateCount)
        nCurState = 0;
    show(language, true);
}

QString QMessageShowAttr::displayName() const
{
    return UiLanguage::pick("Message display", "消息显示器");
}

QStringList QMessageShowAttr::stateNames() const
{
    QStringList names;
    for (int i = 0; i < nStateCount; ++i)
        names.append(QString::fromUtf8("状态") + QString::number(i));
    return names;
}

QVector<ItemAddressEntry> QMessageShowAttr::addressList()
{
    using UiLanguage::pick;
    // Held in a local copy before m_addressList is cleared and refilled, so the permission entries
    // can follow the monitored address.
    const QVector<ItemAddressEntry> permissions = QVisableItem::addressList();
    m_addressList.clear();
    // The entry points at the member itself, so it is valid only as long as this item. Its last
    // value is 2 for a 32-bit word and 1 otherwise.
    m_addressList.append(ItemAddressEntry { &monitorAddr,
        pick("Message-display--monitor addr", "消息显示器--监视地址"), 1, PanelWrite::None,
        b32Bit ? 2 : 1 });
    for (const ItemAddressEntry& e : permissions)
        m_addressList.append(ItemAddressEntry { e.pAddr,
            pick("Message display--limits addr", "消息显示器--权限地址"), e.nWord, e.written });
    return m_addressList;
}

// Builds parallel lists in which one position describes one text, language by language. With two
// languages and three states, row 4 is language 1, state 1.
ItemTextTable QMessageShowAttr::textTable() const
{
    m_textTable = ItemTextTable();
    m_textTable.sKindName = displayName();
    m_textTable.maxBytes = kTextBytes;
    // A language the display has no text in yet shows what the panel gets
    // there: the state's number, as the compile fills it in.
    QVector<MessageState> shown = states;
    if (!shown.isEmpty() && shown.first().texts.size() < projectLanguageCount())
        resizeLanguages(shown, projectLanguageCount());
    const int languages = shown.isEmpty() ? 0 : int(shown.first().texts.size());
    const int count = qMin(int(nStateCount), int(shown.size()));
    for (int l = 0; l < languages; ++l) {
        for (int s = 0; s < count; ++s) {
            if (l >= shown.at(s).texts.size())
                continue;
            m_textTable.languages.append(l);
            m_textTable.states.append(s);
            m_textTable.labels.append(QString::fromUtf8("状态:") + QString::number(s));
            m_textTable.texts.append(shown.at(s).texts.at(l).sText);
        }
    }
    return m_textTable;
}

// The first state's number of texts stands for all states when deciding whether to grow.
void QMessageShowAttr::setLanguageCount(int count)
{
    // Languages only come: texts of a language taken away stay until the
    // dialog's OK drops them, as the switch keeps its own.
    if (!states.isEmpty() && count > states.first().texts.size())
        resizeLanguageTexts(1, count);
}

// Accepts the rows textTable() lists for languages not stored yet, by growing the states first. A
// position that still does not exist is ignored.
void QMessageShowAttr::setTableText(int language, int state, const QString& text)
{
    // A display made before the project had this language takes it now.
    if (!states.isEmpty() && language >= states.first().texts.size()
        && language < projectLanguageCount())
        setLanguageCount(projectLanguageCount());
    // Checked after the growth above, since that may have made the language valid.
    if (states.isEmpty() || language < 0 || language >= states.first().texts.size())
        return;
    if (state < 0 || state >= nStateCount || state >= states.size()
        || language >= states.at(state).texts.size())
        return;
    states[state].texts[language].sText = text;
}

void QMessageShowAttr::resizeLanguageTexts(int, int n)
{
    resizeLanguages(states, n);
}

// Shrinking keeps the first n texts of a state, and a negative n counts as 0. Growing appends
// texts that show the state's number, so state 3 going from one text to three gains two that read
// "3".
void QMessageShowAttr::resizeLanguages(QVector<MessageState>& all, int n)
{
    n = qMax(0, n);
    for (int i = 0; i < all.size(); ++i) {
        MessageState& st = all[i];
        const int c = int(st.texts.size());
        if (c == n)
            break;
        if (c > n) {
            st.texts.resize(n);
            continue;
        }
        // These state colours are what show() reads in format 110 and older; the added texts carry
        // their own.
        st.frameColor = QColor(224, 224, 224);
        st.foreColor = Qt::white;
        st.backColor = Qt::white;
        st.nPattern = 1;
        // Font, size and colours come from the first state's first text, or from the type's
        // defaults when it has none. Only the state number and the text are then replaced.
        MessageStateText added;
        if (!all.first().texts.isEmpty())
            added = all.first().texts.first();
        added.nState = qint16(i);
        added.sText = QString::number(i);
        while (st.texts.size() < n)
            st.texts.append(added);
    }
}

// A size of 48 at a scale of 1.5 gives 32, which snaps down to 24.
void QMessageShowAttr::scaleFonts(double scale)
{
    for (MessageState& st : states)
        for (MessageStateText& t : st.texts)
            t.nFontSize = qint16(snapFontSize(int(t.nFontSize / scale)));
}

// Each limit is the next larger size, so 30 gives 24. Anything below 16 gives 12, the smallest,
// and anything from 192 up gives 192.
int QMessageShowAttr::snapFontSize(int v)
{
    if (v < 16)
        return 12;
    if (v < 24)
        return 16;
    if (v < 48)
        return 24;
    if (v < 64)
        return 48;
    if (v < 96)
        return 64;
    if (v < 192)
        return 96;
    return 192;
}

// Rebuilds the states so that each text carries the look that was stored once per state, with one
// text for each project language.
void QMessageShowAttr::convertOldStates()
{
    // Only records of format 111 and older lack the languages; a newer record
    // pasted into an old project keeps its own.
    if (ProjectStream::formatVersion() > 111)
        return;
    // At least one language, so that every converted state has a text to show.
    const int languages = qMax(1, projectLanguageCount());
    const QString font = QCoreApplication::translate("QObject", "宋体");
    QVector<MessageState> converted;
    // States beyond the count or beyond the stored list are dropped.
    const int count = qMin(int(nStateCount), int(states.size()));
    for (int i = 0; i < count; ++i) {
        const MessageState& old = states.at(i);
        MessageState st;
        st.frameColor = old.frameColor;
        st.foreColor = old.foreColor;
        st.backColor = old.backColor;
        st.nPattern = old.nPattern;
        // Number, text and text colour come from the old first text, the remaining colours and the
        // pattern from the state. A state without texts gets its position as number and an empty
        // message.
        MessageStateText t;
        if (!old.texts.isEmpty()) {
            t.nState = old.texts.first().nState;
            t.sText = old.texts.first().sText;
            t.textColor = old.texts.first().textColor;
        } else {
            t.nState = qint16(i);
        }
        t.sFont = font;
        t.nFontIndex = 0;
        t.nFontSize = 16;
        t.frameColor = old.frameColor;
        t.foreColor = old.foreColor;
        t.backColor = old.backColor;
        t.nPattern = old.nPattern;
        // Every language starts with the same text: three languages give three equal copies.
        st.texts = QVector<MessageStateText>(languages, t);
        converted.append(st);
    }
    states = converted;
    // The count follows what was converted: a count of 5 with three stored states becomes 3.
    nStateCount = qint16(states.size());
}
