#pragma once

#include "items/qvisableitem.h"

// A stand-in control for the tests: a switch-like kind with one field of
// its own after the permission block.
class FakeControl : public QVisableItem
{
public:
    static constexpr int kKind = 10;
    static int constructed;

    FakeControl();
    int kindId() const override { return m_kind; }
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    QString displayName() const override { return "Fake"; }
    int currentState() const override { return m_state; }
    int currentLanguage() const override { return m_language; }
    void setState(int state, int language) override;

    int m_kind = kKind;
    int m_state = 0;
    int m_language = 0;
    qint32 m_own = 0;
    QList<QPair<int, int>> stateCalls;

    // Registers the kind with the item stream for the test's life.
    static void registerKind();
    static void unregisterKind();
};
