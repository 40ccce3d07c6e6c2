#pragma once

class QGraphicsView;
class QWidget;

// The previews of a dialog show their whole scene without scroll bars: a
// scene that grows past its view is shown smaller and centred in it, when
// the view is shown and whenever its scene or size changes. A scene that
// fits keeps the scale its dialog gave it.
namespace PreviewFit {

void keep(QWidget* window);
// Also after the view is given another scene.
void keep(QGraphicsView* view);

} // namespace PreviewFit
