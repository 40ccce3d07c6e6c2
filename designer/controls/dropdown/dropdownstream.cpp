// The drop-down list's record in the project file, the clipboard and keyboard files.
#include "controls/dropdown/dropdownitem.h"

#include "items/streamguard.h"

namespace {

// Far above the 15 entries the dialog allows: a damaged count is refused
// before anything is built from it.
constexpr qint32 kMaxEntries = 4096;

// The record keeps one display text per entry. The texts of the further
// languages follow the first one in that same text, each after this mark,
// a control character no text typed or imported holds: the record keeps
// the layout every reader knows, and a list of one language is stored as
// it always was.
constexpr QChar kLanguageMark(0x1F);

QString storedText(const QStringList& texts)
{
    QStringList clean;
    for (const QString& t : texts) {
        QString c = t;
        clean << c.remove(kLanguageMark);
    }
    return clean.isEmpty() ? QString() : clean.join(kLanguageMark);
}

} // namespace

void DropDownListItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    s << attr.nStatusCount << attr.nDataType << attr.addrWord << attr.colorBack << attr.colorText
      << attr.nDirection << attr.nReserved << attr.bUseMacro << attr.sMacroName;
    // One style record, whatever the vector holds.
    const DropDownStyle& style = attr.style();
    s << qint32(1) << style.nAlign << style.nFontSize << style.colorStyle;
    s << qint32(attr.entries.size());
    for (const DropDownEntry& e : std::as_const(attr.entries))
        s << e.nIndex << e.sData << storedText(e.sItemTexts);
}

void DropDownListItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    DropDownListAttr a;
    qint32 styleCount = 0;
    DropDownStyle style;
    // The dialog and the state list count up to it.
    if (!StreamGuard::readCount(s, a.nStatusCount, kMaxEntries))
        return;
    s >> a.nDataType >> a.addrWord;
    if (!StreamGuard::readColor(s, a.colorBack) || !StreamGuard::readColor(s, a.colorText))
        return;
    s >> a.nDirection >> a.nReserved >> a.bUseMacro >> a.sMacroName >> styleCount >> style.nAlign
        >> style.nFontSize;
    if (!StreamGuard::readColor(s, style.colorStyle))
        return;
    a.styles = { style };
    qint32 count = 0;
    if (!StreamGuard::readCount(s, count, kMaxEntries))
        return;
    a.entries.clear();
    for (qint32 i = 0; i < count; ++i) {
        DropDownEntry e;
        QString text;
        s >> e.nIndex >> e.sData >> text;
        if (!StreamGuard::ok(s))
            return;
        e.sItemTexts = text.split(kLanguageMark);
        a.entries.append(e);
    }
    // A damaged record leaves the list as it was.
    attr = a;
}
