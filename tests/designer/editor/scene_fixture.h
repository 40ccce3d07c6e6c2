#pragma once

#include "items/qitemgroup.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QGraphicsItem;
class ZudDrawScene;

namespace SceneFixture {

// The item type numbers of every shape class the scene stream carries.
QList<int> shapeTypes();
// A new shape of a type number at a place that depends on n.
QGraphicsItem* makeShape(int type, int n = 0);
// Adds one shape of every type, the last one locked; answers them.
QList<QGraphicsItem*> addEveryShape(ZudDrawScene* scene);
// Every screen attribute away from its default.
void setAttributes(ZudDrawScene* scene);
// The scene stream of a scene at a version.
QByteArray sceneBytes(ZudDrawScene* scene, int version = 123);
// The record an item writes of itself (no type code).
QByteArray recordOf(QGraphicsItem* item);

// A control with a kind, states and a compile log, for the scene's passes.
class StateControl : public QItemGroup
{
public:
    StateControl(int kind, const QRectF& rect, int states = 0, int state = -1);
    int kindId() const override { return m_kind; }
    QStringList stateNames() const override;
    int currentState() const override { return m_state; }
    void compile(int screenIndex, int* mode, int position) override;
    QString displayName() const override { return QStringLiteral("Ctl") + QString::number(m_kind); }
    QGraphicsItem* Clone() override { return nullptr; }

    int m_kind;
    int m_states;
    int m_state;
    // Shared log of compile calls: (name, position).
    static QList<QPair<QString, int>> s_compiled;
    QString m_tag;
};

} // namespace SceneFixture
