// Timing of one mouse drag of a large selection: a screen of 2,000 shapes,
// all selected, moved by one press, 20 moves and a release. Run by hand;
// prints the time of the drag beside its peer: the same shapes moved by the
// same 20 steps directly, without the mouse.
#include "interact_fixture.h"

#include "../shared/stagedprogram.h"
#include "editor/zuddrawscene.h"
#include "items/qrectitem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainterPath>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    useStagedProgramFolder();
    QApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 2000;

    ZudDrawScene scene;
    scene.setSceneRect(0, 0, 4000, 4000);
    for (int i = 0; i < count; ++i) {
        const double x = 10 + (i % 50) * 70;
        const double y = 10 + (i / 50) * 60;
        InteractFixture::addRect(&scene, QRectF(x, y, 50, 40));
    }
    QPainterPath all;
    all.addRect(scene.sceneRect());
    scene.setSelectionArea(all);
    InteractFixture::Driver driver(&scene);
    int moved = 0;
    QObject::connect(&scene, &ZudDrawScene::itemsMoved, [&moved]() { ++moved; });

    QElapsedTimer timer;
    timer.start();
    const QPointF from(35, 30);
    driver.press(from);
    for (int i = 1; i <= 20; ++i)
        driver.move(from + QPointF(i, i));
    driver.release(from + QPointF(20, 20));
    const qint64 ms = timer.elapsed();

    std::printf(
        "drag of %d selected shapes (press, 20 moves, release): %lld ms, %d move report(s)\n",
        count, static_cast<long long>(ms), moved);
    const QList<QGraphicsItem*> selected = scene.selectedItems();
    timer.restart();
    for (int i = 1; i <= 20; ++i) {
        for (QGraphicsItem* item : selected)
            item->moveBy(1, 1);
        QCoreApplication::processEvents();
    }
    std::printf("peer: the same %d shapes moved 20 times directly: %lld ms\n", int(selected.size()),
        static_cast<long long>(timer.elapsed()));
    return moved == 1 ? 0 : 1;
}
