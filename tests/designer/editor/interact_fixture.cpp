/*
 * Plays mouse and key input into a scene by sending events straight to it, with no view involved.
 * Driver remembers the press point, the last position and the held buttons between calls, so a
 * gesture must run as press, moves, release. Delivery is synchronous: when a call returns, the
 * scene has handled the event.
 */
#include "interact_fixture.h"

#include "editor/zuddrawscene.h"
#include "items/qrectitem.h"

#include <QCoreApplication>
#include <QTimer>

namespace InteractFixture {

Driver::Driver(ZudDrawScene* s)
    : scene(s)
{
    // Takes the place of a view's window becoming active, which is how a QGraphicsScene learns
    // that it is active.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(scene, &activate);
}

namespace {

void send(ZudDrawScene* scene, QEvent::Type type, QPointF pos, QPointF last, QPointF down,
    Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    QGraphicsSceneMouseEvent e(type);
    e.setScenePos(pos);
    e.setScreenPos(pos.toPoint());
    e.setLastScenePos(last);
    e.setLastScreenPos(last.toPoint());
    // The press point is stored for the left button only, whichever button is pressed.
    e.setButtonDownScenePos(Qt::LeftButton, down);
    e.setButtonDownScreenPos(Qt::LeftButton, down.toPoint());
    e.setButton(button);
    e.setButtons(buttons);
    e.setModifiers(modifiers);
    QCoreApplication::sendEvent(scene, &e);
}

} // namespace

void Driver::press(QPointF pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    down = pos;
    last = pos;
    buttons = button;
    send(scene, QEvent::GraphicsSceneMousePress, pos, pos, pos, button, buttons, modifiers);
    // Stopped after delivery, because handling the press may start it; a timeout could otherwise
    // interrupt the gesture.
    scene->m_pressTimer->stop();
}

void Driver::move(QPointF pos, Qt::KeyboardModifiers modifiers)
{
    send(scene, QEvent::GraphicsSceneMouseMove, pos, last, down, Qt::NoButton, buttons, modifiers);
    // Updated after sending, so the event still carries the previous position.
    last = pos;
}

void Driver::release(QPointF pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    buttons = Qt::NoButton;
    send(scene, QEvent::GraphicsSceneMouseRelease, pos, last, down, button, buttons, modifiers);
    last = pos;
}

void Driver::drag(QPointF from, QPointF to, int steps, Qt::KeyboardModifiers modifiers)
{
    press(from, Qt::LeftButton, modifiers);
    // From (0, 0) to (100, 40) in 4 steps, the moves land on (25, 10), (50, 20), (75, 30) and
    // (100, 40). With 0 steps the release follows the press directly.
    for (int i = 1; i <= steps; ++i)
        move(from + (to - from) * (double(i) / steps), modifiers);
    release(to, Qt::LeftButton, modifiers);
}

void Driver::key(int k, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent pressEvent(QEvent::KeyPress, k, modifiers);
    QCoreApplication::sendEvent(scene, &pressEvent);
    QKeyEvent releaseEvent(QEvent::KeyRelease, k, modifiers);
    QCoreApplication::sendEvent(scene, &releaseEvent);
}

QRectItem* addRect(ZudDrawScene* scene, const QRectF& rect)
{
    auto* item = new QRectItem(rect, nullptr);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    scene->addSceneItem(item, -1.0);
    return item;
}

// The scene has no parent, so the caller must delete it.
ZudDrawScene* newScene()
{
    auto* scene = new ZudDrawScene;
    scene->setSceneRect(0, 0, 800, 480);
    return scene;
}

} // namespace InteractFixture
