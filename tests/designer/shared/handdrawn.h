#pragma once
// Sizes and places a hand gives: a control waiting for its placing drag is
// dragged out through the main window's own window after the view was
// zoomed with the View menu's zoom commands, so that its place and size come
// out odd and fractional in the screen's coordinates. Each kind gets three
// drags a run, drawn from one seed that the test prints; PW_DRAWN_SEED set
// to that number repeats the run.
#include "app/mainwindow.h"
#include "editor/mygraphicsview.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"

#include <QAction>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QtTest>

namespace HandDrawn {

// The drags each kind is placed with.
constexpr int kDragsPerKind = 3;

// The run's seed: PW_DRAWN_SEED when set, else a new one; printed once.
inline quint32 seed()
{
    static const quint32 s = [] {
        bool ok = false;
        const quint32 given = qEnvironmentVariable("PW_DRAWN_SEED").toUInt(&ok);
        const quint32 chosen = ok ? given : QRandomGenerator::global()->generate();
        qInfo("hand-drawn sizes from seed %u (PW_DRAWN_SEED=%u repeats them)", chosen, chosen);
        return chosen;
    }();
    return s;
}

// One drag: the zoom the view is brought to (steps of the zoom commands
// from 100 %: -1 is 75 %, 0 leaves it at 100 %, 2 is 150 %), where the press lands in the screen
// (its top-left, whole pixels of the screen at 100 %), and how far the hand
// moves in pixels of the zoomed view.
struct Drag
{
    int zoomSteps = 0;
    QPoint at;
    QSize moved;

    int zoomPercent() const { return 100 + 25 * zoomSteps; }
    QString text() const
    {
        return QStringLiteral("at %1 %, from (%2, %3), %4 x %5 view pixels")
            .arg(zoomPercent())
            .arg(at.x())
            .arg(at.y())
            .arg(moved.width())
            .arg(moved.height());
    }
};

// Beside the seeded drags, one fixed drag every kind gets: 113 x 58 of the
// screen, dragged at 200 % (226 x 116 view pixels). A dialog that builds its
// control at 100 x 100 and scales it back meets the factor 1.13, which a
// double does not hold exactly (100 x 1.13 is 112.99999999999999).
constexpr int kFixedDrag = kDragsPerKind;
constexpr QSizeF kFixedSize(113, 58);
// And the smallest drag the placement takes (a shorter one is a click), at
// 100 %: a control whose texts stand out of it there must keep its size.
constexpr int kSmallestDrag = kFixedDrag + 1;

// The `index`th drag of a kind: the same for the same seed, kind and index.
// Odd view pixels at a zoom other than 100 % give fractional sizes; the
// control stays inside a screen of 800 x 480.
inline Drag drag(int code, int index)
{
    if (index == kFixedDrag) {
        Drag fixed;
        fixed.zoomSteps = 4;
        fixed.at = QPoint(57, 43);
        fixed.moved = (kFixedSize * fixed.zoomPercent() / 100.0).toSize();
        return fixed;
    }
    if (index == kSmallestDrag) {
        Drag smallest;
        smallest.zoomSteps = 0;
        smallest.at = QPoint(57, 43);
        smallest.moved = QSize(11, 11);
        return smallest;
    }
    QRandomGenerator g(seed() ^ (quint32(code) * 2654435761u) ^ (quint32(index + 1) * 40503u));
    static const int kZoomSteps[] = { -1, 0, 1, 2, 3 };
    Drag d;
    d.zoomSteps = kZoomSteps[g.bounded(5)];
    // The first drag of a kind is small, from the smallest the placement
    // takes for a drag (a shorter one is a click), the others anything a
    // hand draws for a control: from 41 x 25 view pixels on.
    if (index == 0)
        d.moved = QSize(11 + 2 * g.bounded(25), 11 + 2 * g.bounded(20));
    else
        d.moved = QSize(41 + 2 * g.bounded(120), 25 + 2 * g.bounded(80));
    d.at = QPoint(11 + g.bounded(300), 9 + g.bounded(160));
    return d;
}

// Brings the main view to the drag's zoom with the zoom commands, from
// 100 %.
inline void zoomTo(MainWindow& w, const Drag& d)
{
    const MainWindowParts& parts = w.parts();
    while (parts.zoomPercent > 100)
        w.findChild<QAction*>(QStringLiteral("action_zoonsmall"))->trigger();
    while (parts.zoomPercent < 100)
        w.findChild<QAction*>(QStringLiteral("action_zoonbig"))->trigger();
    const char* command = d.zoomSteps < 0 ? "action_zoonsmall" : "action_zoonbig";
    for (int i = 0; i < qAbs(d.zoomSteps); ++i)
        w.findChild<QAction*>(QString::fromLatin1(command))->trigger();
}

// The main window shown, as a user has it, so that a drag reaches the view
// through the window.
inline bool showWindow(MainWindow& w)
{
    if (!w.isVisible()) {
        w.resize(1200, 800);
        w.show();
    }
    return QTest::qWaitForWindowExposed(&w);
}

// Scrolls the view as a user does until the screen point shows near the
// view's top-left corner, where a drag has room; where it shows then.
inline QPoint scrolledTo(myGraphicsView* view, const QPoint& screenPoint)
{
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
    const QPoint shown = view->mapFromScene(QPointF(screenPoint));
    const int margin = 24;
    view->horizontalScrollBar()->setValue(
        view->horizontalScrollBar()->value() + qMax(0, shown.x() - margin));
    view->verticalScrollBar()->setValue(
        view->verticalScrollBar()->value() + qMax(0, shown.y() - margin));
    return view->mapFromScene(QPointF(screenPoint));
}

// A double click of the left button on the screen point, through the main
// window's own window, as a hand gives it: the view scrolled as a user
// does until the point shows, the mouse moved there, then the clicks. False
// when the point is out of the view.
inline bool doubleClick(MainWindow& w, const QPointF& screenPoint)
{
    if (!showWindow(w))
        return false;
    myGraphicsView* view = w.parts().mainView;
    if (!view)
        return false;
    if (!view->viewport()->rect().contains(view->mapFromScene(screenPoint)))
        scrolledTo(view, screenPoint.toPoint());
    QPoint at = view->mapFromScene(screenPoint);
    if (!view->viewport()->rect().contains(at))
        return false;
    // The hand aims at what it sees there: where the view's pixel misses a
    // thin stroke the screen point lies on (a zoom puts a pixel's middle off
    // it), the neighbouring pixel that shows the stroke.
    if (ZudDrawScene* scene = w.currentScene()) {
        auto topAt = [scene](const QPointF& p) {
            QGraphicsItem* top = scene->itemAt(p, QTransform());
            return top ? top->topLevelItem() : nullptr;
        };
        QGraphicsItem* wanted = topAt(screenPoint);
        if (wanted && topAt(view->mapToScene(at)) != wanted) {
            for (const QPoint& step : { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1),
                     QPoint(1, 1), QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1) }) {
                if (topAt(view->mapToScene(at + step)) == wanted) {
                    at += step;
                    break;
                }
            }
        }
    }
    const QPoint inWindow = view->viewport()->mapTo(&w, at);
    QTest::mouseMove(w.windowHandle(), inWindow);
    QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, inWindow);
    return true;
}

// Drags out the control waiting for its placing drag on the current screen:
// the view zoomed, the press where the drag's screen point shows, then the
// hand's moves and the release, all sent to the main window's own window.
// The scene's press pause (moves right after a press are not taken) is
// ended as a hand's pause ends it. False when the screen point was out of
// the view.
inline bool dragOut(MainWindow& w, const Drag& d, QPointF* pressedAt = nullptr)
{
    if (!showWindow(w))
        return false;
    zoomTo(w, d);
    myGraphicsView* view = w.parts().mainView;
    ZudDrawScene* scene = w.currentScene();
    if (!view || !scene)
        return false;
    const QPoint from = scrolledTo(view, d.at);
    const QPoint to = from + QPoint(d.moved.width(), d.moved.height());
    const QRect shown = view->viewport()->rect();
    if (!shown.contains(from) || !shown.contains(to))
        return false;
    if (pressedAt)
        *pressedAt = view->mapToScene(from);
    QWindow* window = w.windowHandle();
    auto inWindow = [&w, view](const QPoint& p) { return view->viewport()->mapTo(&w, p); };
    QTest::mouseMove(window, inWindow(from));
    QTest::mousePress(window, Qt::LeftButton, {}, inWindow(from));
    scene->m_pressTimer->stop();
    QTest::mouseMove(window, inWindow((from + to) / 2));
    QTest::mouseMove(window, inWindow(to));
    QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(to));
    return true;
}

// The drags of this run: PW_DRAWN_INDEX names one of them (0, 1 or 2, 3
// for the fixed drag, 4 for the smallest), so that they can run as separate tests; all of them
// when it says "all"; the first when it is not set.
// The drag PW_DRAWN_INDEX names, or -1 when it names none.
inline int namedIndex()
{
    bool ok = false;
    const int index = qEnvironmentVariable("PW_DRAWN_INDEX").toInt(&ok);
    return ok && index >= 0 && index <= kSmallestDrag ? index : -1;
}
inline QList<int> dragIndexes()
{
    if (qEnvironmentVariable("PW_DRAWN_INDEX") == QLatin1String("all"))
        return { 0, 1, 2, kFixedDrag, kSmallestDrag };
    return { qMax(0, namedIndex()) };
}

// A shape's drawing tool, by the shape's type: its action and its gesture.
struct Tool
{
    enum Gesture { Drag, Corners, FreeHand, Curve };
    int type;
    const char* action;
    Gesture gesture;
};
inline const Tool* toolFor(int type)
{
    static const Tool kTools[] = {
        { ItemIds::RectBasicType, "action_rect", Tool::Drag },
        { ItemIds::ElipseBasicType, "action_ellipse", Tool::Drag },
        { ItemIds::LineBasicType, "action_line", Tool::Drag },
        { ItemIds::RoundedRectBasicType, "action_RoundedRect", Tool::Drag },
        { ItemIds::ArcBasicType, "action_ArcItem", Tool::Drag },
        { ItemIds::PolygonBasicType, "action_polygon", Tool::Corners },
        { ItemIds::FoldLineBasicType, "action_foldline", Tool::Corners },
        { ItemIds::FreeLineBasicType, "action_freeline", Tool::FreeHand },
        { ItemIds::LineCircleBasicType, "action_blight_circle", Tool::Curve },
    };
    for (const Tool& t : kTools) {
        if (t.type == type)
            return &t;
    }
    return nullptr;
}

// Draws the shape of `tool` as a hand draws it, through the main window's
// own window: the tool chosen, then the drag; clicks at the drag's start,
// its end and a corner below its start, ended with Escape; a free line
// moved through the drag in uneven steps; a curve clicked at the start,
// pressed at the end and pulled on before its release, ended with Escape.
inline bool drawWithTool(
    MainWindow& w, const Tool& tool, const Drag& d, QPointF* pressedAt = nullptr)
{
    auto* action = w.findChild<QAction*>(QString::fromLatin1(tool.action));
    if (!action || !showWindow(w))
        return false;
    zoomTo(w, d);
    action->trigger();
    if (tool.gesture == Tool::Drag)
        return dragOut(w, d, pressedAt);
    myGraphicsView* view = w.parts().mainView;
    ZudDrawScene* scene = w.currentScene();
    const QPoint from = scrolledTo(view, d.at);
    const QPoint to = from + QPoint(d.moved.width(), d.moved.height());
    if (!view->viewport()->rect().contains(from) || !view->viewport()->rect().contains(to))
        return false;
    if (pressedAt)
        *pressedAt = view->mapToScene(from);
    QWindow* window = w.windowHandle();
    auto at = [&w, view](const QPoint& p) { return view->viewport()->mapTo(&w, p); };
    auto press = [&](const QPoint& p) {
        QTest::mouseMove(window, at(p));
        QTest::mousePress(window, Qt::LeftButton, {}, at(p));
        scene->m_pressTimer->stop();
    };
    auto release = [&](const QPoint& p) { QTest::mouseRelease(window, Qt::LeftButton, {}, at(p)); };
    switch (tool.gesture) {
    case Tool::Corners:
        for (const QPoint& p : { from, QPoint(to.x(), from.y() + d.moved.height() / 3),
                 QPoint(from.x() + d.moved.width() / 3, to.y()) }) {
            press(p);
            release(p);
        }
        QTest::keyClick(window, Qt::Key_Escape);
        break;
    case Tool::FreeHand:
        press(from);
        for (int i = 1; i <= 7; ++i)
            QTest::mouseMove(window,
                at(from
                    + QPoint(d.moved.width() * i / 7, d.moved.height() * i * i / 49 + (i % 2))));
        release(to);
        break;
    case Tool::Curve:
        press(from);
        release(from);
        press(to);
        QTest::mouseMove(window, at(to + QPoint(d.moved.width() / 4, 0)));
        release(to + QPoint(d.moved.width() / 4, 0));
        QTest::keyClick(window, Qt::Key_Escape);
        break;
    case Tool::Drag:
        break;
    }
    return true;
}

// Empty when the shape drawn by the tool spans the hand's moves, else what
// it spans: a corner or a move of the hand that did not reach the tool
// leaves a shape smaller than the hand drew (a polygon of one point).
inline QString spanMissing(const QGraphicsItem* shape, const Drag& d)
{
    if (!shape)
        return QStringLiteral("no shape was drawn");
    const QSizeF moved = QSizeF(d.moved) * 100.0 / d.zoomPercent();
    const QRectF r = shape->sceneBoundingRect();
    if (r.width() + 0.5 >= moved.width() && r.height() + 0.5 >= moved.height())
        return QString();
    return QStringLiteral("the shape spans %1 x %2 of the hand's %3 x %4")
        .arg(r.width())
        .arg(r.height())
        .arg(moved.width())
        .arg(moved.height());
}

} // namespace HandDrawn
