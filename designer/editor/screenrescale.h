#pragma once

#include <QPointF>
#include <QSizeF>

class QGraphicsItem;
class ZudDrawScene;

namespace ScreenRescale {

// Moves and resizes the top-level items of a screen whose rectangle went
// from `factors` times `target` to `target` (a change of direction): each
// keeps its place and size relative to the screen, stays inside it, and a
// locked item takes its lock marker along. Items of code 120 only move.
void rescaleItems(ZudDrawScene* scene, const QPointF& factors, const QSizeF& target);

// Puts a locked item's marker at its top-left corner.
void placeLockMarker(QGraphicsItem* item, ZudDrawScene* scene);

} // namespace ScreenRescale
