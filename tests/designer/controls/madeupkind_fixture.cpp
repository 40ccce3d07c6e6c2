#include "madeupkind_fixture.h"

#include "items/controlkind.h"
#include "items/controlrecord.h"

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
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        ++MadeUpControl::calls.compiles;
        MadeUpControl::calls.compileScreen = in.screenIndex;
        MadeUpControl::calls.compileNumber = in.ordinal;
        QByteArray record(ControlRecord::kSize, '\0');
        record[0] = char(MadeUpControl::kKind);
        record[300] = char(static_cast<MadeUpControl*>(item)->m_level);
        return record;
    };
    kind.helpTopic = MadeUpControl::kHelpTopic;
    return kind;
}

const bool registered = ControlKinds::add(madeUpKind());

} // namespace
