// Not a test: a picture of one screen holding a control of each kind of the
// fixture (data group, move track, QR code, recipe table, flow block, table,
// scale, message board and the five carried kinds), as the editor shows it.
#include "app/mainwindow.h"
#include "commands_fixture.h"
#include "document/projectsession.h"
#include "editor/zuddrawscene.h"
#include "everykind_fixture.h"
#include "items/qitemgroup.h"
#include "project/systemparameters.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    QTemporaryDir home;
    CommandsFixture::Editor editor(home);
    MainWindow* w = editor.window.get();
    EveryKind::addRecipe(*w->session().systemParameters());

    // Top-left corners on the 800 x 480 screen, in the fixture's order: the
    // data group, move track, QR code, recipe table, flow block, table,
    // scale, message board, then the carried kinds along the bottom.
    const QPointF places[]
        = { { 8, 8 }, { 416, 8 }, { 524, 8 }, { 8, 266 }, { 416, 176 }, { 632, 8 }, { 664, 176 },
              { 436, 300 }, { 8, 424 }, { 76, 424 }, { 144, 424 }, { 212, 424 }, { 280, 424 } };
    ZudDrawScene* scene = editor.scene();
    const QRectF screen = scene->sceneRect();
    int id = 0;
    for (const EveryKind::Kind& k : EveryKind::all()) {
        auto* item = dynamic_cast<QItemGroup*>(k.make());
        item->setStateAndLanguage(0, 0);
        const QRectF box = item->childrenBoundingRect();
        const QPointF at = places[id];
        item->setPos(at - box.topLeft());
        scene->addSceneItem(item, ++id);
        const QRectF placed = item->sceneBoundingRect();
        std::printf("%-26s %2d at %4.0f,%4.0f size %4.0f x %4.0f%s\n", k.name, k.code, placed.x(),
            placed.y(), placed.width(), placed.height(),
            screen.contains(placed) ? "" : "  (beyond the screen)");
    }

    // The screen, and below it whatever did not fit.
    const QRectF area = screen.united(scene->itemsBoundingRect());
    QImage image(area.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    {
        QPainter p(&image);
        p.fillRect(QRectF(screen.topLeft() - area.topLeft(), screen.size()), Qt::white);
        scene->render(&p, QRectF(QPointF(0, 0), area.size()), area);
    }
    image.save(out + "/every-control-screen.png");
    std::printf("screen %.0f x %.0f, picture %d x %d\n", screen.width(), screen.height(),
        image.width(), image.height());
    return 0;
}
