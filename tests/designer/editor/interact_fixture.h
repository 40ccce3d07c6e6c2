#pragma once

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPointF>

class ZudDrawScene;
class QRectItem;

namespace InteractFixture {

// Drives a scene through its own event handlers, as a view would, without
// a window: the scene is made active, and moves follow the press at once
// (the press timer that swallows early moves is stopped).
struct Driver
{
    explicit Driver(ZudDrawScene* scene);

    void press(QPointF pos, Qt::MouseButton button = Qt::LeftButton,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void move(QPointF pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void release(QPointF pos, Qt::MouseButton button = Qt::LeftButton,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Press at from, n moves in even steps to to, release at to.
    void drag(
        QPointF from, QPointF to, int steps = 4, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    ZudDrawScene* scene;
    QPointF down;
    QPointF last;
    Qt::MouseButtons buttons = Qt::NoButton;
};

// A movable, selectable rectangle of the editor on rect, in the scene on top.
QRectItem* addRect(ZudDrawScene* scene, const QRectF& rect);
// A scene of 800 x 480 that is active.
ZudDrawScene* newScene();

} // namespace InteractFixture
