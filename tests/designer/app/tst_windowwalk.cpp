// The main window as a user works it: every mouse, wheel and key event goes
// to its top-level window (tests/designer/shared/windowdriver.h), never to a
// scene, a tool or a handler. The rows come from the window's own lists: the
// drawing tools from the tool bar that shows them.
#include "../shared/windowdriver.h"
#include "app/startup.h"
#include "base/prompter.h"
#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"
#include "items/qarcitem.h"
#include "items/qroundedrect.h"
#include "shared/controlwindow_fixture.h"
#include "shared/panelpicture_fixture.h"
#include "ui_mainwindow.h"

#include <rt_testapi.h>

#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <memory>

using WindowDriver::Driver;

namespace {

// ---- what a drawn shape is -------------------------------------------------------

// A shape's outline in scene coordinates: the frame of a rectangle, ellipse,
// rounded rectangle or arc (its ellipse), or the points of a line, polygon
// or path.
struct Outline
{
    QRectF frame;
    QPolygonF points;
};

Outline outlineOf(QGraphicsItem* item)
{
    Outline o;
    if (auto* arc = dynamic_cast<QArcItem*>(item)) {
        o.frame = arc->mapRectToScene(arc->rect());
    } else if (auto* rounded = dynamic_cast<QRoundedRect*>(item)) {
        o.frame = rounded->mapRectToScene(rounded->path().boundingRect());
    } else if (auto* rect = dynamic_cast<QGraphicsRectItem*>(item)) {
        o.frame = rect->mapRectToScene(rect->rect());
    } else if (auto* ellipse = dynamic_cast<QGraphicsEllipseItem*>(item)) {
        o.frame = ellipse->mapRectToScene(ellipse->rect());
    } else if (auto* polygon = dynamic_cast<QGraphicsPolygonItem*>(item)) {
        o.points = polygon->mapToScene(polygon->polygon());
    } else if (auto* path = dynamic_cast<QGraphicsPathItem*>(item)) {
        const QPainterPath p = path->path();
        for (int i = 0; i < p.elementCount(); ++i)
            o.points << path->mapToScene(QPointF(p.elementAt(i)));
    }
    return o;
}

QString describe(const Outline& o)
{
    QStringList parts;
    if (!o.frame.isNull())
        parts << QStringLiteral("frame %1, %2, %3 x %4")
                     .arg(o.frame.x())
                     .arg(o.frame.y())
                     .arg(o.frame.width())
                     .arg(o.frame.height());
    for (const QPointF& p : o.points)
        parts << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
    return parts.join(QStringLiteral(" "));
}

bool sameOutline(const Outline& a, const Outline& b)
{
    auto near = [](double x, double y) { return std::fabs(x - y) < 1e-6; };
    if (!near(a.frame.x(), b.frame.x()) || !near(a.frame.y(), b.frame.y())
        || !near(a.frame.width(), b.frame.width()) || !near(a.frame.height(), b.frame.height()))
        return false;
    if (a.points.size() != b.points.size())
        return false;
    for (int i = 0; i < a.points.size(); ++i) {
        if (!near(a.points[i].x(), b.points[i].x()) || !near(a.points[i].y(), b.points[i].y()))
            return false;
    }
    return true;
}

// Points where a shape's outline is drawn: the middles of a frame's edges
// (an arc shows its sector: the middle of the sector), the middles of a
// line's segments.
QList<QPointF> drawnPoints(const Outline& o, bool arc)
{
    QList<QPointF> points;
    if (arc) {
        // The default sector runs from 45 to 135 degrees: its middle lies
        // above the centre.
        const QPointF c = o.frame.center();
        points << QPointF(c.x(), c.y() - o.frame.height() / 4);
    } else if (!o.frame.isNull()) {
        const QRectF f = o.frame;
        points << QPointF(f.center().x(), f.top()) << QPointF(f.right(), f.center().y())
               << QPointF(f.center().x(), f.bottom()) << QPointF(f.left(), f.center().y());
    }
    for (int i = 1; i < o.points.size(); ++i)
        points << (o.points[i - 1] + o.points[i]) / 2;
    return points;
}

// Whether any pixel within two of the point differs between the pictures.
bool changedNear(const QImage& before, const QImage& after, QPoint at)
{
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (before.rect().contains(p) && before.pixel(p) != after.pixel(p))
                return true;
        }
    }
    return false;
}

// ---- the gestures a user draws with ---------------------------------------------------

// What a row does with the tool: window points on the screen, given as
// offsets a hand gives (odd, not round) from a corner of the screen.
enum class Gesture { Click, Drag, Clicks, ClickThenRightClickInPlace, BentClicks };

const char* gestureName(Gesture g)
{
    switch (g) {
    case Gesture::Click:
        return "a click";
    case Gesture::Drag:
        return "a drag";
    case Gesture::Clicks:
        return "clicks with plain moves, a right click";
    case Gesture::ClickThenRightClickInPlace:
        return "a click, a right click on the same point";
    case Gesture::BentClicks:
        return "a click, a press dragged aside, a right click";
    }
    return "";
}

// The gestures each draw mode takes, and so what its tool draws. A tool of
// the tool bar whose mode is not here fails its row.
struct ToolGestures
{
    int mode;
    QList<Gesture> gestures;
};
const QList<ToolGestures>& toolGestures()
{
    static const QList<ToolGestures> table = {
        { 1, { Gesture::Click, Gesture::Drag } }, // ellipse
        { 2, { Gesture::Click, Gesture::Drag } }, // rectangle
        { 3, { Gesture::Click, Gesture::Drag } }, // line
        { 4, { Gesture::Clicks, Gesture::ClickThenRightClickInPlace } }, // polygon
        { 5, { Gesture::Clicks, Gesture::ClickThenRightClickInPlace } }, // fold line
        { 6, { Gesture::Drag, Gesture::Click } }, // free line
        { 7, { Gesture::Clicks, Gesture::BentClicks, Gesture::ClickThenRightClickInPlace } },
        { 16, { Gesture::Click, Gesture::Drag } }, // rounded rectangle
        { 17, { Gesture::Click, Gesture::Drag } }, // arc
    };
    return table;
}

const ToolGestures* gesturesOf(int mode)
{
    for (const ToolGestures& t : toolGestures())
        if (t.mode == mode)
            return &t;
    return nullptr;
}

} // namespace

class TestWindowWalk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void drawToolsAsAUserDraws_data();
    void drawToolsAsAUserDraws();

private:
    // One shape drawn with the tool by the gesture, checked, undone, redone,
    // saved and shown on the panel.
    void drawOnce(QAction* action, int mode, Gesture gesture);
    // A window with a new project made through File, New.
    bool openWindow();
    // Another new project in the window.
    bool newProject();

    QTemporaryDir m_caseHome;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<Driver> m_driver;
    QStringList m_boxes;
    int m_projects = 0;
};

void TestWindowWalk::initTestCase()
{
    // The data functions make windows of their own before any row's folder.
    qputenv("PANELWEFT_HOME", m_caseHome.path().toUtf8());
    bEnglishUi = 1;
    sCurType = QStringLiteral("PW-070W");
}

void TestWindowWalk::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
    ZudDrawTool::s_drawMode = 0;
    ZudDrawTool::s_drawing = 0;
    m_boxes.clear();
    Prompter::reset();
    Prompter::setBoxHandler([this](const PromptRequest& r) {
        m_boxes << r.text;
        return QMessageBox::No;
    });
}

void TestWindowWalk::cleanup()
{
    rt_test_stop();
    m_driver.reset();
    m_window.reset();
    Prompter::reset();
    ZudDrawTool::s_drawMode = 0;
    ZudDrawTool::s_drawing = 0;
    m_home.reset();
}

bool TestWindowWalk::openWindow()
{
    m_window = std::make_unique<MainWindow>();
    m_driver = std::make_unique<Driver>(*m_window);
    if (!m_driver->show())
        return false;
    return newProject();
}

bool TestWindowWalk::newProject()
{
    // A project of its own name: File, New refuses one whose file exists.
    return WindowDriver::newProject(
        *m_driver, m_home->path() + "/", QStringLiteral("Walk%1").arg(++m_projects));
}

void TestWindowWalk::drawToolsAsAUserDraws_data()
{
    QTest::addColumn<QString>("tool");
    MainWindow w;
    const auto actions = w.form().toolBar_4->actions();
    QVERIFY(actions.size() >= 9);
    for (const QAction* action : actions)
        QTest::newRow(qPrintable(action->objectName())) << action->objectName();
}

// Every tool of the draw tool bar, chosen by its button, draws by each
// gesture its mode takes what the gesture made: on the canvas, in the
// project and on the panel; Ctrl+Z takes it away and Ctrl+Y brings it back.
// A tool whose mode the walk knows no gesture for fails.
void TestWindowWalk::drawToolsAsAUserDraws()
{
    QFETCH(QString, tool);
    QVERIFY(openWindow());
    auto* action = m_window->findChild<QAction*>(tool);
    QVERIFY(action);
    QVERIFY2(m_driver->clickTool(action), "the tool bar shows no button for the tool");
    const int mode = ZudDrawTool::s_drawMode;
    m_driver->key(Qt::Key_Escape);
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    const ToolGestures* takes = gesturesOf(mode);
    QVERIFY2(takes,
        qPrintable(QStringLiteral("the button chose draw mode %1, which the walk has no "
                                  "gesture for")
                       .arg(mode)));
    for (Gesture g : takes->gestures) {
        qInfo("%s", gestureName(g));
        drawOnce(action, mode, g);
        if (QTest::currentTestFailed())
            return;
        rt_test_stop();
        QVERIFY2(newProject(), qPrintable(m_boxes.join('\n')));
    }
}

void TestWindowWalk::drawOnce(QAction* action, int mode, Gesture g)
{
    Driver& d = *m_driver;
    MainWindow& w = *m_window;
    ZudDrawScene* scene = w.currentScene();
    const int itemsBefore = int(scene->topLevelItems().size());
    const int undoBefore = w.editor().undoStack()->count();

    // A plain move over the screen first, as a hand comes from the tool bar.
    d.move(d.atScene(QPointF(401, 263)));
    const QImage before = d.grabView();
    QVERIFY2(d.clickTool(action), "the tool bar shows no button for the tool");
    QCOMPARE(ZudDrawTool::s_drawMode, mode);

    // Points a hand gives, odd and not round.
    const QPoint a = d.atScene(QPointF(137, 91));
    const QPoint b = d.atScene(QPointF(311, 143));
    const QPoint c = d.atScene(QPointF(203, 287));
    const QPointF pa = d.sceneAt(a), pb = d.sceneAt(b), pc = d.sceneAt(c);
    Outline expected;
    switch (g) {
    case Gesture::Click:
        d.glide(d.atScene(QPointF(401, 263)), a);
        d.click(a);
        break;
    case Gesture::Drag:
        d.glide(d.atScene(QPointF(401, 263)), a);
        d.drag(a, c, mode == 6 ? 12 : 6);
        break;
    case Gesture::Clicks:
        d.glide(d.atScene(QPointF(401, 263)), a);
        d.click(a);
        d.glide(a, b);
        d.click(b);
        d.glide(b, c);
        if (mode == 7)
            d.click(c);
        d.click(c, Qt::RightButton);
        break;
    case Gesture::ClickThenRightClickInPlace:
        d.glide(d.atScene(QPointF(401, 263)), a);
        d.click(a);
        d.click(a, Qt::RightButton);
        break;
    case Gesture::BentClicks: {
        d.glide(d.atScene(QPointF(401, 263)), a);
        d.click(a);
        d.glide(a, b);
        d.drag(b, b + QPoint(43, 5));
        d.click(b + QPoint(43, 5), Qt::RightButton);
        break;
    }
    }
    QCOMPARE(d.takeMenusShown(), 0);
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    QCOMPARE(ZudDrawTool::s_drawing, 0);

    // What the gesture drew.
    const double w100 = 100;
    const QRectF clickFrame(pa, QSizeF(w100, w100));
    const QRectF dragFrame = QRectF(pa, pc).normalized();
    switch (mode) {
    case 1:
    case 2:
    case 16:
        expected.frame = g == Gesture::Click ? clickFrame : dragFrame;
        break;
    case 17: {
        // The arc keeps its round ellipse: the longer side of the drag.
        const double side = std::max(dragFrame.width(), dragFrame.height());
        expected.frame
            = g == Gesture::Click ? clickFrame : QRectF(dragFrame.topLeft(), QSizeF(side, side));
        break;
    }
    case 3:
        expected.points << pa << (g == Gesture::Click ? pa + QPointF(w100, w100) : pc);
        break;
    case 4:
    case 5:
        if (g == Gesture::Clicks)
            expected.points << pa << pb << pc;
        break;
    case 7:
        if (g == Gesture::Clicks) {
            // One straight segment per pair of clicked points.
            expected.points << pa << pb << pb << pc;
        } else {
            // The pressed point's segment bent away from the drag.
            const QPointF end = d.sceneAt(b + QPoint(43, 5));
            const QPointF mirrored = 2 * pb - end;
            expected.points << pa << pa << mirrored << pb;
        }
        break;
    default:
        break;
    }

    const QList<QGraphicsItem*> items = scene->topLevelItems();
    if (g == Gesture::ClickThenRightClickInPlace || (mode == 6 && g == Gesture::Click)) {
        // A shape of one point has no size: nothing is kept of it.
        QCOMPARE(items.size(), itemsBefore);
        QCOMPARE(w.editor().undoStack()->count(), undoBefore);
        return;
    }
    QCOMPARE(items.size(), itemsBefore + 1);
    QGraphicsItem* drawn = items.first();
    QCOMPARE(w.editor().undoStack()->count(), undoBefore + 1);
    const Outline got = outlineOf(drawn);
    if (mode == 6) {
        // The free line keeps the press point and every fourth move.
        QVERIFY2(got.points.size() >= 3, qPrintable(describe(got)));
        QCOMPARE(got.points.first(), pa);
        expected = got;
    }
    QVERIFY2(sameOutline(got, expected),
        qPrintable(
            QStringLiteral("drew %1, the gesture made %2").arg(describe(got), describe(expected))));
    QVERIFY2(drawn->boundingRect().width() > 0 && drawn->boundingRect().height() > 0,
        "the shape has no size");

    // On the canvas.
    const QImage drawnPicture = d.grabView();
    const QPoint viewportOrigin = d.view()->viewport()->mapTo(&w, QPoint(0, 0));
    for (const QPointF& p : drawnPoints(expected, mode == 17)) {
        const QPoint at = d.atScene(p) - viewportOrigin;
        QVERIFY2(changedNear(before, drawnPicture, at),
            qPrintable(QStringLiteral("the canvas shows nothing of the shape at (%1, %2)")
                           .arg(p.x())
                           .arg(p.y())));
    }

    // Undo and redo through the window's keys.
    d.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(scene->topLevelItems().size(), itemsBefore);
    QVERIFY2(d.grabView() == before, "the canvas still shows the undone shape");
    d.key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(scene->topLevelItems().size(), itemsBefore + 1);
    QVERIFY(sameOutline(outlineOf(scene->topLevelItems().first()), expected));

    // On the panel: saved with Ctrl+S, compiled and run.
    d.key(Qt::Key_S, Qt::ControlModifier);
    const QString path = ControlWindow::projectFileIn(m_home->path());
    QVERIFY(!path.isEmpty());
    scene->clearSelection();
    const QImage designer = PanelPicture::designerPicture(scene);
    const QRect place = PanelPicture::footprint(scene, scene->topLevelItems().first());
    QVERIFY(!place.isEmpty());
    ControlWindow::Compile compile;
    QVERIFY2(compile.run(&w, path), qPrintable(compile.messages.join('\n')));
    const QSize size(designer.size());
    QCOMPARE(rt_test_start(compile.out.path().toUtf8().constData(),
                 qgetenv("PANELWEFT_PROGRAM_DIR").constData(), size.width(), size.height(), 0),
        1);
    rt_test_advance(500);
    const QImage panel = PanelPicture::panelFrame(size);
    const PanelPicture::Difference diff = PanelPicture::compare(designer, panel, place);
    QVERIFY2(PanelPicture::disagreement(diff, {}).isEmpty(),
        qPrintable(PanelPicture::disagreement(diff, {})));
}

QTEST_MAIN(TestWindowWalk)
#include "tst_windowwalk.moc"
