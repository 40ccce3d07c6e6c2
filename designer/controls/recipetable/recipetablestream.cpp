// The recipe table's record in the project file, the clipboard and keyboard files.
#include "controls/recipetable/recipetableitem.h"

#include "items/streamguard.h"

void RecipeTableItem::save(QDataStream& s)
{
    // The stream holds no field names, so this order is the format: a field added, moved or
    // dropped here needs the same change in load. bReserved3 and bReserved4 are not written.
    QVisableItem::save(s);
    const RecipeTableAttr& a = attr;
    s << a.sRecipe << a.bAllowEdit << a.bUseCustomKeyboard << a.bUseKeyboardPos << a.nKeyboardX
      << a.nKeyboardY << a.sKeyboard << a.sSpareText << a.sFontFamily << a.sFontSize << a.nAlign
      << a.colTitleText << a.colText << a.nRows << a.nColumns << a.bUseTitle << a.bUseTitleBack
      << a.bReserved1 << a.bUseGridColor << a.bReserved2 << a.colTitleBack << a.colBack << a.colGrid
      << a.colFrame;
    // The two title flags are stored a second time; readers take the second.
    s << a.bUseTitle << a.bUseTitleBack;
}

void RecipeTableItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    // Reading into a local copy leaves attr untouched when the stream ends early or a colour is
    // refused, though the base part has been loaded by then. Members that are not stored return to
    // their defaults.
    RecipeTableAttr a;
    s >> a.sRecipe >> a.bAllowEdit >> a.bUseCustomKeyboard >> a.bUseKeyboardPos >> a.nKeyboardX
        >> a.nKeyboardY >> a.sKeyboard >> a.sSpareText >> a.sFontFamily >> a.sFontSize >> a.nAlign;
    if (!StreamGuard::ok(s) || !StreamGuard::readColor(s, a.colTitleText)
        || !StreamGuard::readColor(s, a.colText))
        return;
    s >> a.nRows >> a.nColumns >> a.bUseTitle >> a.bUseTitleBack >> a.bReserved1 >> a.bUseGridColor
        >> a.bReserved2;
    for (QColor* c : { &a.colTitleBack, &a.colBack, &a.colGrid, &a.colFrame })
        if (!StreamGuard::ok(s) || !StreamGuard::readColor(s, *c))
            return;
    // These overwrite the pair read earlier. Leaving them out would put the stream two bytes
    // before whatever follows.
    s >> a.bUseTitle >> a.bUseTitleBack;
    if (!StreamGuard::ok(s))
        return;
    attr = a;
}
