#pragma once

#include <QString>

class AddrInfo;

// What the panel does with an entry's address beyond reading it. The compile
// checks the written ones against the areas their protocol only reads; the
// kind of write names the field in its warning.
enum class PanelWrite : qint8 {
    None,
    Write, // an operation or value the control writes
    Input, // a value typed on the panel
    Notice, // the notice of the permission block
};

// One entry of an item's address list: the address inside the item (valid
// while the item lives and its record is not replaced) and its description.
// A field that names several units from its address (the words of a 32-bit
// value, a text, the channels of a curve) gives their number, from the
// item's own settings: bits for a bit field, 16-bit words for a word field.
struct ItemAddressEntry
{
    AddrInfo* pAddr = nullptr;
    QString sText;
    qint16 nWord = 0; // 0 bit, 1 word
    PanelWrite written = PanelWrite::None;
    qint32 nUnits = 1;
};
