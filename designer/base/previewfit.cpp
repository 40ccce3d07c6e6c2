/*
 * Shrinks the contents of graphics views until all items are visible. keep on a window visits each
 * view below it; keep on a view installs a ResizeWatch once, follows the current scene's changed
 * signal and fits at once. Resize events and scene changes then lead back to fitPreview, which
 * does nothing while the items already fit. Marks kept as dynamic properties on the view prevent
 * repeated setup.
 */
#include "base/previewfit.h"

#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>

namespace {

const char kPreviewKept[] = "previewFitKept";
const char kScene[] = "previewFitScene";

void fitPreview(QGraphicsView* view)
{
    QGraphicsScene* scene = view->scene();
    // The scale below leaves out 2 pixels, so a viewport this small would give a factor of zero or
    // less.
    if (!scene || view->viewport()->width() <= 2 || view->viewport()->height() <= 2)
        return;
    const QRectF items = scene->itemsBoundingRect();
    if (items.isEmpty())
        return;
    const QRect room = view->viewport()->rect();
    const QRect shown = view->mapFromScene(items).boundingRect();
    const bool scrolls
        = view->horizontalScrollBar()->isVisible() || view->verticalScrollBar()->isVisible();
    // One pixel of tolerance absorbs the rounding of mapFromScene to whole pixels, which could
    // otherwise trigger another shrink.
    if (!scrolls && room.adjusted(-1, -1, 1, 1).contains(shown))
        return;
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A pixel of room on each side against rounding.
    const double k = std::min({ 1.0, (room.width() - 2) / double(std::max(1, shown.width())),
        (room.height() - 2) / double(std::max(1, shown.height())) });
    // For a viewport of 202 by 102 and items shown at 400 by 100, k is min(1, 200/400, 100/100) =
    // 0.5. It multiplies the scale the view already has, and as k never exceeds 1 the view is
    // never enlarged here.
    if (k < 1.0)
        view->scale(k, k);
    // Limits the view's scrollable area to the items, so centring is not held back by a larger or
    // offset scene rectangle.
    view->setSceneRect(items);
    view->centerOn(items.center());
}

class ResizeWatch : public QObject
{
public:
    explicit ResizeWatch(QGraphicsView* view)
        : QObject(view)
        , m_view(view)
    {
        // The viewport is watched, not the view, because its size is what fitPreview measures. The
        // view owns this object as its parent.
        view->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && m_view)
            fitPreview(m_view);
        return false;
    }

private:
    QPointer<QGraphicsView> m_view;
};

} // namespace

namespace PreviewFit {

void keep(QGraphicsView* view)
{
    if (!view)
        return;
    if (!view->property(kPreviewKept).toBool()) {
        view->setProperty(kPreviewKept, true);
        new ResizeWatch(view);
    }
    // A view given another scene follows that one's changes.
    QGraphicsScene* scene = view->scene();
    // The address is only compared, never dereferenced, so it may outlive its scene.
    const auto followed = quintptr(view->property(kScene).value<qulonglong>());
    if (scene && followed != quintptr(scene)) {
        view->setProperty(kScene, qulonglong(quintptr(scene)));
        const QPointer<QGraphicsView> guarded(view);
        const QPointer<QGraphicsScene> shown(scene);
        // The connection to an earlier scene remains after a switch; the comparison inside makes
        // its signals do nothing.
        QObject::connect(scene, &QGraphicsScene::changed, view, [guarded, shown] {
            if (guarded && guarded->scene() == shown)
                fitPreview(guarded);
        });
    }
    fitPreview(view);
}

void keep(QWidget* window)
{
    if (!window)
        return;
    for (QGraphicsView* view : window->findChildren<QGraphicsView*>())
        keep(view);
}

} // namespace PreviewFit
