#include "madeupkind_fixture.h"

#include "items/controlkind.h"

MadeUpControl::Calls MadeUpControl::calls;

QGraphicsItem* MadeUpControl::Clone()
{
    auto* copy = new MadeUpControl;
    copy->m_level = m_level;
    copy->setSecurityProperty(m_security);
    return copy;
}

void MadeUpControl::save(QDataStream& s)
{
    QVisableItem::save(s);
    s << m_level;
}

void MadeUpControl::load(QDataStream& s)
{
    QVisableItem::load(s);
    s >> m_level;
}

namespace {

ControlKind madeUpKind()
{
    ControlKind kind;
    kind.code = MadeUpControl::kKind;
    kind.englishName = "MadeUp";
    kind.chineseName = "虚构";
    kind.create = [] { return new MadeUpControl; };
    // The dialog sets the level on a new copy and hands that back.
    kind.propertyDialog = [](QGraphicsItem* item, QGraphicsItem** result) {
        ++MadeUpControl::calls.dialogs;
        MadeUpControl::calls.dialogItem = item;
        auto* edited = new MadeUpControl;
        edited->m_level = 7;
        if (result)
            *result = edited;
        else
            delete edited;
        return true;
    };
    kind.compile = [](QGraphicsItem*, int screenIndex, int*, int number) {
        ++MadeUpControl::calls.compiles;
        MadeUpControl::calls.compileScreen = screenIndex;
        MadeUpControl::calls.compileNumber = number;
    };
    kind.helpTopic = MadeUpControl::kHelpTopic;
    return kind;
}

const bool registered = ControlKinds::add(madeUpKind());

} // namespace
