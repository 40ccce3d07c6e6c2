#include "fakecontrol_fixture.h"

#include "items/itemstream.h"

int FakeControl::constructed = 0;

FakeControl::FakeControl()
{
    ++constructed;
}

QGraphicsItem* FakeControl::Clone()
{
    auto* copy = new FakeControl;
    copy->m_own = m_own;
    copy->setSecurityProperty(m_security);
    return copy;
}

void FakeControl::save(QDataStream& s)
{
    QVisableItem::save(s);
    s << m_own;
}

void FakeControl::load(QDataStream& s)
{
    QVisableItem::load(s);
    s >> m_own;
}

void FakeControl::setState(int state, int language)
{
    stateCalls.append({ state, language });
}

void FakeControl::registerKind()
{
    ItemStream::registerKind(kKind, [] { return new FakeControl; });
}

void FakeControl::unregisterKind()
{
    ItemStream::unregisterKind(kKind);
}
