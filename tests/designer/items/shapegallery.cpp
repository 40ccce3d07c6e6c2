// A window with every basic shape selected and its handles shown; run by hand
// (under xvfb-run) to look at how the shapes draw:
//   items_shapegallery [seconds]
#include "editor/zuddrawscene.h"
#include "items/qarcbasicitem.h"
#include "items/qelipsebasicitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/qroundedrectbasic.h"
#include "items/qsimpletextitem.h"

#include <QApplication>
#include <QGraphicsView>
#include <QTimer>

namespace {

// addPolygon() moves to the first point and draws lines through the others; the outline stays open
// unless the last point repeats the first.
QPainterPath polyline(const QList<QPointF>& points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QVector<QPointF>(points.begin(), points.end())));
    return p;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Declared after the application and before the view, so the view goes first at exit. The
    // scene owns the items added to it and deletes them.
    ZudDrawScene scene;
    scene.setSceneRect(0, 0, 760, 420);
    scene.setBackgroundBrush(QColor(235, 240, 245));

    auto* rect = new QRectBasicItem(QRectF(30, 30, 140, 90));
    rect->setFrontColor(QColor(30, 90, 200));
    rect->setBackColor(QColor(200, 230, 255));
    rect->setPattern(4);
    rect->setLineWidth(2);

    auto* ellipse = new QElipseBasicItem(QRectF(210, 30, 140, 90));
    ellipse->setBackColor(QColor(255, 200, 120));
    ellipse->setFrontColor(QColor(200, 80, 0));
    ellipse->setPattern(12);

    // Size and place are given separately here: 140 by 90, then moved to (390, 30). The rectangle
    // and the ellipse carry both in their QRectF.
    auto* rounded = new QRoundedRectBasic;
    rounded->setXRadius(18);
    rounded->setYRadius(18);
    rounded->setWidth(140);
    rounded->setHeight(90);
    rounded->setBackColor(QColor(180, 240, 180));
    rounded->setPattern(1);
    rounded->setPos(390, 30);

    auto* arc = new QArcBasicItem;
    arc->setRect(QRectF(0, 0, 120, 120));
    arc->setStartAngle(30);
    arc->setSpanAngle(240);
    arc->setBackColor(QColor(250, 220, 90));
    arc->setPattern(1);
    arc->setPos(580, 20);

    auto* polygon = new QPolygonBasicItem(
        QPolygonF({ { 40, 190 }, { 160, 170 }, { 140, 270 }, { 60, 280 } }));
    polygon->setBackColor(QColor(160, 120, 220));
    // setFlags() replaces the whole set, so both flags are named together. Without the selectable
    // flag, setSelected() would have no effect.
    polygon->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);

    auto* line = new QLineBasicItem(polyline({ { 210, 200 }, { 340, 260 } }));
    line->setLineWidth(2);
    line->setLineColor(QColor(200, 30, 30));
    line->setEndType(1);

    auto* fold = new QFoldLineBasicItem(
        polyline({ { 380, 270 }, { 420, 180 }, { 470, 250 }, { 520, 190 } }));
    fold->setLineWidth(2);
    fold->setEndType(4);
    fold->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);

    QPainterPath scribble;
    scribble.moveTo(570, 250);
    // Thirty steps of 5 take x from 575 to 720, while y swings by 25 around 220. i / 3.0 ends at
    // 10 radians, about one and a half waves.
    for (int i = 1; i <= 30; ++i)
        scribble.lineTo(570 + i * 5, 220 + 25 * std::sin(i / 3.0));
    auto* free = new QFreeLineBasicItem(scribble);
    free->setLineColor(QColor(0, 130, 90));
    free->setLineWidth(3);
    free->setEndType(5);
    free->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);

    QPainterPath chainPath;
    chainPath.moveTo(40, 330);
    chainPath.lineTo(120, 330);
    // Opens a second subpath where the first one ended, so the straight run and the curve touch
    // without being one run.
    chainPath.moveTo(120, 330);
    // The first control point lies on the start, so the curve sets out toward (200, 400).
    chainPath.cubicTo(QPointF(120, 330), QPointF(200, 400), QPointF(260, 340));
    auto* chain = new QLineCircleBasicItem(chainPath);
    chain->setLineWidth(2);
    chain->setLineColor(QColor(20, 20, 120));
    chain->setEndType(2);
    chain->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);

    auto* text = new QSimpleTextItem(QRectF(320, 320, 200, 60), "PanelWeft\nshapes", nullptr);
    text->setFontPixelSize(20);
    text->setFrontColor(QColor(255, 255, 255));
    text->setBackColor(QColor(120, 170, 230));
    text->setPattern(4);

    // Every shape joins the scene and is selected; only the polygon, the three lines and the chain
    // get showHandles() calls as well.
    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*> {
             rect, ellipse, rounded, arc, polygon, line, fold, free, chain, text }) {
        scene.addItem(item);
        item->setSelected(true);
    }
    polygon->showHandles(&scene);
    polygon->showHandles(&scene);
    for (GraphicsPathItemExt* path :
        std::initializer_list<GraphicsPathItemExt*> { line, fold, free }) {
        path->showHandles(&scene);
        path->showHandles(&scene);
    }
    chain->showHandles(&scene);
    chain->showHandles(&scene);
    chain->showControlLines(2, &scene);

    QGraphicsView view(&scene);
    view.setWindowTitle("PanelWeft shapes");
    view.setRenderHint(QPainter::Antialiasing);
    view.resize(800, 460);
    view.move(20, 20);
    view.show();
    // toInt() gives 0 for text that is no number, so without a usable argument the window stays
    // until it is closed; 5 quits after 5000 ms.
    const int seconds = argc > 1 ? QString(argv[1]).toInt() : 0;
    if (seconds > 0)
        QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return app.exec();
}
