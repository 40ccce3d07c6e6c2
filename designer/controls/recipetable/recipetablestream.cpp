// The recipe table's record in the project file, the clipboard and keyboard files.
#include "controls/recipetable/recipetableitem.h"

#include "items/streamguard.h"

void RecipeTableItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    const RecipeTableAttr& a = attr;
    s << a.recipe << a.allowEdit << a.useCustomKeyboard << a.useKeyboardPos << a.keyboardX
      << a.keyboardY << a.keyboard << a.spareText << a.fontFamily << a.fontSize << a.align
      << a.titleTextColour << a.textColour << a.rows << a.columns << a.useTitle << a.useTitleBack
      << a.reserved1 << a.useGridColour << a.reserved2 << a.titleBackColour << a.backColour
      << a.gridColour << a.frameColour;
    // The two title flags are stored a second time; readers take the second.
    s << a.useTitle << a.useTitleBack;
}

void RecipeTableItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    RecipeTableAttr a;
    s >> a.recipe >> a.allowEdit >> a.useCustomKeyboard >> a.useKeyboardPos >> a.keyboardX
        >> a.keyboardY >> a.keyboard >> a.spareText >> a.fontFamily >> a.fontSize >> a.align;
    if (!StreamGuard::ok(s) || !StreamGuard::readColor(s, a.titleTextColour)
        || !StreamGuard::readColor(s, a.textColour))
        return;
    s >> a.rows >> a.columns >> a.useTitle >> a.useTitleBack >> a.reserved1 >> a.useGridColour
        >> a.reserved2;
    for (QColor* c : { &a.titleBackColour, &a.backColour, &a.gridColour, &a.frameColour })
        if (!StreamGuard::ok(s) || !StreamGuard::readColor(s, *c))
            return;
    s >> a.useTitle >> a.useTitleBack;
    if (!StreamGuard::ok(s))
        return;
    attr = a;
}
