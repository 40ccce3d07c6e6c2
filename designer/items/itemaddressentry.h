#pragma once

#include <QString>

class AddrInfo;

// One entry of an item's address list: the address inside the item (valid
// while the item lives and its record is not replaced) and its description.
struct ItemAddressEntry
{
    AddrInfo* pAddr = nullptr;
    QString sText;
    qint16 nWord = 0; // 0 bit, 1 word
};
