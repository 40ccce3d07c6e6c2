// The message display's record in the project file, the clipboard and
// keyboard files: the states in their old form (block A), then in full
// (block B) from format 112 on.
#include "controls/message/messageshowitem.h"

#include "base/projectstream.h"
#include "items/streamguard.h"

namespace {

// Writes each state with its number of texts in front; the number of states is written by save().
// The full form puts extra fields between the short form's fields as well as after them, so any
// change of order here must be made in readStates() too.
void writeStates(QDataStream& s, const QVector<MessageState>& states, bool full)
{
    for (const MessageState& st : states) {
        s << qint32(st.texts.size()) << st.frameColor << st.foreColor << st.backColor
          << st.nPattern;
        if (full)
            s << st.nExtra;
        for (const MessageStateText& t : st.texts) {
            s << t.nState << t.sText << t.nFontSize << t.textColor;
            if (full)
                s << t.sFont << t.backColor << t.foreColor << t.frameColor << t.nPattern
                  << t.nFontIndex;
        }
    }
}

bool readColour(QDataStream& s, QColor& c)
{
    return StreamGuard::readColor(s, c);
}

// Mirrors writeStates() field by field and returns false at the first count, colour or stream
// state that fails. The caller gives the number of states, since the list carries none. The list
// is cleared first, so reading again into the same one replaces what it held.
bool readStates(QDataStream& s, int count, QVector<MessageState>& states, bool full)
{
    states.clear();
    for (int i = 0; i < count; ++i) {
        MessageState st;
        qint32 texts = 0;
        if (!StreamGuard::readCount(s, texts, QMessageShowAttr::kMaxStoredTexts))
            return false;
        if (!readColour(s, st.frameColor) || !readColour(s, st.foreColor)
            || !readColour(s, st.backColor))
            return false;
        s >> st.nPattern;
        if (full)
            s >> st.nExtra;
        for (int k = 0; k < texts; ++k) {
            MessageStateText t;
            t.sFont.clear();
            s >> t.nState >> t.sText >> t.nFontSize;
            if (!readColour(s, t.textColor))
                return false;
            if (full) {
                s >> t.sFont;
                if (!readColour(s, t.backColor) || !readColour(s, t.foreColor)
                    || !readColour(s, t.frameColor))
                    return false;
                s >> t.nPattern >> t.nFontIndex;
            }
            st.texts.append(t);
        }
        // Stops at a broken state instead of going on to append up to count states of default
        // values.
        if (!StreamGuard::ok(s))
            return false;
        states.append(st);
    }
    return true;
}

} // namespace

void QMessageShowAttr::save(QDataStream& s)
{
    QVisableItem::save(s);
    // The state count is written once and serves both blocks. Block A goes out in every format;
    // the language and block B follow from 112 on.
    const int version = ProjectStream::formatVersion();
    s << nCurState << sReserved << b32Bit << monitorAddr << nStateCount << nMoveMode << nMoveSpeed
      << qint32(states.size());
    writeStates(s, states, false);
    if (version > 111) {
        s << nCurLanguage;
        writeStates(s, states, true);
    }
}

void QMessageShowAttr::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    const int version = ProjectStream::formatVersion();
    // Everything is read into a temporary display, and this one's own fields change only after the
    // whole record has been read. A failed read therefore leaves them as they were, apart from
    // what the base class has loaded.
    QMessageShowAttr r;
    qint32 count = 0;
    s >> r.nCurState >> r.sReserved >> r.b32Bit >> r.monitorAddr >> r.nStateCount >> r.nMoveMode
        >> r.nMoveSpeed;
    if (!StreamGuard::readCount(s, count, kMaxStoredStates))
        return;
    if (!readStates(s, count, r.states, false))
        return;
    if (version > 111) {
        s >> r.nCurLanguage;
        // Block B holds the same states in full, so its reading replaces those from block A.
        // Before format 112 the block A states stay, with default values in the fields that block
        // lacks.
        if (!readStates(s, count, r.states, true))
            return;
    }
    if (!StreamGuard::ok(s))
        return;
    nCurState = r.nCurState;
    sReserved = r.sReserved;
    b32Bit = r.b32Bit;
    monitorAddr = r.monitorAddr;
    // The states decide; a stored count beyond them would index past the list.
    nStateCount = qint16(qMin<int>(r.nStateCount, int(r.states.size())));
    nMoveMode = r.nMoveMode;
    nMoveSpeed = r.nMoveSpeed;
    // Keeps the default of a new display when the format has no language field.
    nCurLanguage = r.nCurLanguage;
    states = r.states;
    convertOldStates();
    m_textChild = textItem();
}
