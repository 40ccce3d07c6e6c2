/*
 * Streams the fake's own number directly after the base item's bytes, and lets the fake take over
 * a kind number in both the kind table and the item stream until unregisterKind() puts the real
 * entry back.
 */
#include "fakecontrol_fixture.h"

#include "items/controlkind.h"
#include "items/itemstream.h"

#include <optional>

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

namespace {

// The real kind of the number, set aside while the fake stands in for it.
std::optional<ControlKind>& setAside()
{
    static std::optional<ControlKind> kind;
    return kind;
}

} // namespace

void FakeControl::registerKind()
{
    // Copied before remove(), which may end the life of what "real" points to; a repeated call
    // keeps the first copy.
    if (const ControlKind* real = ControlKinds::find(kKind); real && !setAside()) {
        setAside() = *real;
        ControlKinds::remove(kKind);
    }
    ItemStream::registerKind(kKind, [] { return new FakeControl; });
}

void FakeControl::unregisterKind()
{
    ItemStream::unregisterKind(kKind);
    if (setAside()) {
        ControlKinds::add(*setAside());
        setAside().reset();
    }
}
