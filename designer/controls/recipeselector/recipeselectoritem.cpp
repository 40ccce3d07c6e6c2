/*
 * Carries a recipe selector's fields through reading, writing and copying, and registers its kind.
 * save and load must handle the same fields in the same order, and both load and Clone copy them
 * one by one, so a new field has to be added in all three. Macros are reached in two ways: the
 * kind hands out a pointer to the stored name, and scriptReference reports its state.
 */
#include "controls/recipeselector/recipeselectoritem.h"

#include "base/uilanguage.h"
#include "controls/common/macrosource.h"
#include "items/controlkind.h"
#include "items/groupcopy.h"
#include "items/streamguard.h"

#include <memory>

namespace {

ControlKind recipeSelectorKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindRecipeSelector;
    kind.englishName = "Formula finder";
    kind.chineseName = "配方选择器";
    kind.create = [] { return new QRcipeItem; };
    kind.macroReferences = [](QGraphicsItem* item) {
        auto* selector = dynamic_cast<QRcipeItem*>(item);
        // The pointer leads into the item, so a change through it renames the macro in place. The
        // name is listed even while bUseMacro is off.
        return selector ? QList<QString*> { &selector->sMacroName } : QList<QString*>();
    };
    return kind;
}

const bool registered = ControlKinds::add(recipeSelectorKind());

} // namespace

QString QRcipeItem::displayName() const
{
    return UiLanguage::pick("Formula finder", "配方选择器");
}

// The name is filled in before the test, so the caller gets it even when no macro is in use.
int QRcipeItem::scriptReference(QString& name)
{
    name = sMacroName;
    if (!bUseMacro)
        return 1;
    return MacroSource::reference(sMacroName);
}

// The width of each value is part of the format: the numbers are qint16, and a wider member type
// would shift all that follows.
void QRcipeItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    s << nSelValue1 << nSelValue2 << sVariable << nSelValue3 << selColor1 << selColor2 << nSelValue4
      << bUseMacro << sMacroName << sSelText2 << nSelValue5;
}

void QRcipeItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    // Read into a copy: a damaged record changes nothing of the item.
    QRcipeItem r;
    s >> r.nSelValue1 >> r.nSelValue2 >> r.sVariable >> r.nSelValue3;
    if (!StreamGuard::readColor(s, r.selColor1) || !StreamGuard::readColor(s, r.selColor2))
        return;
    s >> r.nSelValue4 >> r.bUseMacro >> r.sMacroName >> r.sSelText2 >> r.nSelValue5;
    if (!StreamGuard::ok(s))
        return;
    nSelValue1 = r.nSelValue1;
    nSelValue2 = r.nSelValue2;
    sVariable = r.sVariable;
    nSelValue3 = r.nSelValue3;
    selColor1 = r.selColor1;
    selColor2 = r.selColor2;
    nSelValue4 = r.nSelValue4;
    bUseMacro = r.bUseMacro;
    sMacroName = r.sMacroName;
    sSelText2 = r.sSelText2;
    nSelValue5 = r.nSelValue5;
}

// The fields are copied by hand because the new item starts from defaults. The copy keeps the same
// m_itemId.
QGraphicsItem* QRcipeItem::Clone()
{
    auto copy = std::make_unique<QRcipeItem>();
    copyGroupChildren(*this, *copy);
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy->setData(ItemIds::CodeKey, data(ItemIds::CodeKey).toInt());
    copy->setSecurityProperty(m_security);
    copy->nSelValue1 = nSelValue1;
    copy->nSelValue2 = nSelValue2;
    copy->sVariable = sVariable;
    copy->nSelValue3 = nSelValue3;
    copy->selColor1 = selColor1;
    copy->selColor2 = selColor2;
    copy->nSelValue4 = nSelValue4;
    copy->bUseMacro = bUseMacro;
    copy->sMacroName = sMacroName;
    copy->sSelText2 = sSelText2;
    copy->nSelValue5 = nSelValue5;
    copy->m_itemId = m_itemId;
    // Returning null here lets the unique_ptr free the childless copy.
    if (copy->childItems().isEmpty())
        return nullptr;
    return copy.release();
}
