#pragma once

#include <QGraphicsView>

// The one view of the central area; it shows the current scene. It carries
// the editor's zoom in its transform.
class myGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    static constexpr int kZoomStep = 25;
    static constexpr int kMinZoom = 25;
    static constexpr int kMaxZoom = 300;

    explicit myGraphicsView(QWidget* parent = nullptr);

    // Scales the view to percent / 100; the scroll offset kept in the
    // transform survives.
    void applyZoom(int percent);
    // The zoom after one step in or out from percent, held in 25..300.
    static int zoomedIn(int percent);
    static int zoomedOut(int percent);

    // Shows or hides the grid of one scene: only the pattern of its
    // background brush changes, the colour stays.
    static void applyGrid(QGraphicsScene* scene, bool shown);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_shown = false;
};
