#pragma once

#include "items/controlkind.h"
#include "items/qitemgroup.h"

#include <optional>

// A kind registered for one test only. It takes the place of the kind's own
// registration, when there is one, and gives that back when it goes.
class KindStandIn
{
public:
    explicit KindStandIn(const ControlKind& kind)
        : m_code(kind.code)
    {
        if (const ControlKind* own = ControlKinds::find(m_code))
            m_own = *own;
        ControlKinds::remove(m_code);
        m_added = ControlKinds::add(kind);
    }
    ~KindStandIn()
    {
        ControlKinds::remove(m_code);
        if (m_own)
            ControlKinds::add(*m_own);
    }
    KindStandIn(const KindStandIn&) = delete;
    KindStandIn& operator=(const KindStandIn&) = delete;

    bool added() const { return m_added; }

    // The kind's own registration to change, or a bare one (plain groups).
    static ControlKind like(int code)
    {
        if (const ControlKind* own = ControlKinds::find(code))
            return *own;
        ControlKind kind;
        kind.code = code;
        kind.create = [] { return new QItemGroup; };
        return kind;
    }

private:
    int m_code;
    std::optional<ControlKind> m_own;
    bool m_added = false;
};
