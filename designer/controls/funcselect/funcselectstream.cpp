// The function selection button's record in the project file, the clipboard
// and keyboard files.
#include "controls/funcselect/funcselectitem.h"

#include "items/streamguard.h"

namespace {

// The text count and the function list come from outside: both are capped,
// and each function holds exactly `texts` texts so the record reads back.
void writeFunction(QDataStream& s, const SelectableFunction& f, int texts)
{
    // The order of the fields here is the record's layout. readFunction has to take them in
    // exactly this order, so a change to one function needs the same change in the other.
    s << f.kind;
    // value(i) gives an empty string past the end of the list, so a function with 2 texts in a
    // record of 3 writes an empty third one. Texts beyond the count are not written.
    for (int i = 0; i < texts; ++i)
        s << f.texts.value(i);
    s << f.bitAddress << f.bitAction << f.wordAddress << f.wordAction << f.dataType << f.value
      << f.constFromAddress;
    // The address is in the record only when the flag is set. The flag must go first, because the
    // reader decides by it whether an address follows.
    if (f.constFromAddress)
        s << f.constAddress;
    s << f.screenAction << f.screenName << f.spareFlag << f.spareValue << f.spareText;
}

bool readFunction(QDataStream& s, SelectableFunction& f, int texts)
{
    s >> f.kind;
    // The stream is tested before each text, so a damaged record ends the loop early instead of
    // adding empty texts up to the count.
    for (int i = 0; i < texts && StreamGuard::ok(s); ++i) {
        QString t;
        s >> t;
        f.texts << t;
    }
    s >> f.bitAddress >> f.bitAction >> f.wordAddress >> f.wordAction >> f.dataType >> f.value
        >> f.constFromAddress;
    if (f.constFromAddress)
        s >> f.constAddress;
    s >> f.screenAction >> f.screenName >> f.spareFlag >> f.spareValue >> f.spareText;
    return StreamGuard::ok(s);
}

} // namespace

void QDropdownAttr::save(QDataStream& s)
{
    QVisableItem::save(s);
    const int texts = textCount();
    // The function count opens this part and the text count closes it, just ahead of the
    // functions, since each function can only be read with the text count known.
    s << qint16(functions.size()) << nSpareInt << bUseMacro << sMacroName << sSpareText << sVariable
      << nSpareValue1 << nSpareValue2 << nSpareValue3 << spareColor1 << spareColor2 << nSpareValue4
      << bSpareFlag << qint32(texts);
    for (const SelectableFunction& f : std::as_const(functions))
        writeFunction(s, f, texts);
}

void QDropdownAttr::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    // Read into a copy: a damaged record changes nothing of the item.
    QDropdownAttr r;
    qint16 count = 0;
    s >> count;
    if (!StreamGuard::ok(s))
        return;
    if (count < 0 || count > kMaxFunctions) {
        // Marking the stream as failed lets the caller see the bad count; a plain return would
        // leave it reading on from the wrong place.
        StreamGuard::fail(s);
        return;
    }
    s >> r.nSpareInt >> r.bUseMacro >> r.sMacroName >> r.sSpareText >> r.sVariable >> r.nSpareValue1
        >> r.nSpareValue2 >> r.nSpareValue3;
    if (!StreamGuard::readColor(s, r.spareColor1) || !StreamGuard::readColor(s, r.spareColor2))
        return;
    s >> r.nSpareValue4 >> r.bSpareFlag;
    qint32 texts = 0;
    if (!StreamGuard::readCount(s, texts, kMaxTexts))
        return;
    for (int i = 0; i < count; ++i) {
        // A new function on each turn starts with an empty text list, as readFunction appends to
        // it.
        SelectableFunction f;
        if (!readFunction(s, f, texts))
            return;
        r.functions << f;
    }
    // Reached only when the header and all functions were read without an error.
    nSpareInt = r.nSpareInt;
    bUseMacro = r.bUseMacro;
    sMacroName = r.sMacroName;
    sSpareText = r.sSpareText;
    functions += r.functions;
    sVariable = r.sVariable;
    nSpareValue1 = r.nSpareValue1;
    nSpareValue2 = r.nSpareValue2;
    nSpareValue3 = r.nSpareValue3;
    spareColor1 = r.spareColor1;
    spareColor2 = r.spareColor2;
    nSpareValue4 = r.nSpareValue4;
    bSpareFlag = r.bSpareFlag;
}
