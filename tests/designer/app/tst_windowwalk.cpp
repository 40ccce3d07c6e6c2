// The main window as a user works it: every mouse, wheel and key event goes
// to its top-level window (tests/designer/shared/windowdriver.h), never to a
// scene, a tool or a handler. The rows come from the window's own lists: the
// drawing tools from the tool bar that shows them.
#include "../shared/windowdriver.h"
#include "app/controlpalette.h"
#include "app/qnewprojectwizard.h"
#include "app/scenedialogs.h"
#include "app/startup.h"
#include "base/prompter.h"
#include "controls/datadisplay/qvaluebasedlg.h"
#include "controls/datadisplay/qvaluedlg.h"
#include "controls/gif/gifdlg.h"
#include "controls/picture/imageshowdlg.h"
#include "editor/controlpreviewdialog.h"
#include "editor/projectgraphdlg.h"
#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qarcitem.h"
#include "items/qitemgroup.h"
#include "items/qroundedrect.h"
#include "items/zuddrawitembase.h"
#include "items/zuddrawmarkers.h"
#include "project/panelmodelinfo.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"
#include "shared/libraryhost_fixture.h"
#include "shared/panelpicture_fixture.h"
#include "ui_mainwindow.h"

#include <rt_testapi.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtMath>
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

// Whether any pixel within two of the point (in the view's own units)
// differs between the pictures, which hold device pixels.
bool changedNear(const QImage& before, const QImage& after, QPoint at)
{
    const qreal ratio = before.devicePixelRatio();
    const int reach = qCeil(2 * ratio);
    const QPoint centre = (QPointF(at) * ratio).toPoint();
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint p = centre + QPoint(dx, dy);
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

// ---- what a user gives the dialogs that making a control opens -----------------

// The project data the create commands of some kinds ask for, and the
// project's picture library: a PNG, then a GIF of three frames.
void addProjectData(MainWindow& w)
{
    SystemParameters& sys = *w.session().systemParameters();
    ControlWindow::addBitAlarm(sys, QStringLiteral("Pump halted"));
    ControlWindow::addRecipe(sys, QStringLiteral("10"));
    ControlWindow::addDataLog(sys, 5);
    for (const PicLibInfo& p : LibraryHost::samplePictures())
        ControlWindow::addLibraryPicture(&w, p);
}

// A cell of a table clicked through its window.
void clickCell(QTableWidget* table, int row, int column)
{
    const QModelIndex cell = table->model()->index(row, column);
    if (!WindowDriver::bringIntoSight(table->viewport(), table->visualRect(cell)))
        table->scrollTo(cell);
    WindowDriver::clickInSight(table->viewport(), table->visualRect(cell));
}

// The type of the picture the library window is to give.
QString g_pictureType;

// A dialog answered as a new user answers it, every click through the
// dialog's own window: the picture library takes a picture of
// g_pictureType; a control's dialog gets the choices its kind needs (the
// data display's text and date forms, a picture for the picture and GIF
// displays), then OK.
int answerAsAUser(QDialog& d, int code)
{
    if (auto* picker = qobject_cast<ProjectGraphDlg*>(&d)) {
        d.setResult(QDialog::Rejected);
        if (!WindowDriver::showDialog(d))
            return d.result();
        const QVector<PicLibInfo>& pictures = picker->pictures();
        for (int i = 0; i < pictures.size(); ++i) {
            if (pictures.at(i).sType == g_pictureType) {
                clickCell(
                    picker->table(), i / ProjectGraphDlg::kColumns, i % ProjectGraphDlg::kColumns);
                break;
            }
        }
        return WindowDriver::pressInDialog(d, picker->buttonBox()->button(QDialogButtonBox::Ok));
    }
    auto* control = qobject_cast<ControlPreviewDialog*>(&d);
    if (!control || !WindowDriver::showDialog(d))
        return int(QDialog::Rejected);
    if (auto* values = qobject_cast<QValueDlg*>(control)) {
        if (code == ItemIds::KindDataDisplayText)
            WindowDriver::clickInSight(values->basePage()->m_asciiInputBtn);
        else if (code == ItemIds::KindDataDisplayTime)
            WindowDriver::clickInSight(values->basePage()->m_timeInputBtn);
    } else if (auto* picture = qobject_cast<QImageShowDlg*>(control)) {
        g_pictureType = QStringLiteral("PNG");
        clickCell(picture->table, 0, 0);
        WindowDriver::clickInSight(picture->libraryButton);
    } else if (auto* gif = qobject_cast<QStaticPictureDlg*>(control)) {
        g_pictureType = QStringLiteral("GIF");
        WindowDriver::clickInSight(gif->pathButton);
    }
    QAbstractButton* ok = control->accept ? static_cast<QAbstractButton*>(control->accept)
        : control->buttonBox              ? control->buttonBox->button(QDialogButtonBox::Ok)
                                          : nullptr;
    return WindowDriver::pressInDialog(d, ok);
}

// The top-level items of a scene that were not there before.
QList<QGraphicsItem*> newItems(ZudDrawScene* scene, const QList<QGraphicsItem*>& before)
{
    QList<QGraphicsItem*> added;
    const auto items = scene->topLevelItems();
    for (QGraphicsItem* item : items)
        if (!before.contains(item))
            added << item;
    return added;
}

// Everything of an item's geometry a handle may change: its outline, its
// box and an arc's angles.
QString geometryOf(QGraphicsItem* item)
{
    QString text = describe(outlineOf(item));
    const QRectF box = item->sceneBoundingRect();
    text += QStringLiteral(" box %1, %2, %3 x %4")
                .arg(box.x())
                .arg(box.y())
                .arg(box.width())
                .arg(box.height());
    if (auto* arc = dynamic_cast<QArcItem*>(item))
        text += QStringLiteral(" angles %1 %2").arg(arc->startAngle()).arg(arc->spanAngle());
    return text;
}

// The handle squares the selected item shows, in scene coordinates.
QList<QPointF> shownHandles(QGraphicsItem* item)
{
    QList<QPointF> centres;
    ZudDrawItemBase* base = ZudDrawScene::drawBase(item);
    if (!base)
        return centres;
    for (const ZudDrawTackerRect* square : std::as_const(base->m_handles)) {
        if (square && square->scene() && square->isVisible())
            centres << square->sceneBoundingRect().center();
    }
    return centres;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

    void paletteEntriesPlaceTheirControls_data();
    void paletteEntriesPlaceTheirControls();
    void everyHandleDraggedAndUndone_data();
    void everyHandleDraggedAndUndone();
    void controlToolBarButtonsComeBackUp_data();
    void controlToolBarButtonsComeBackUp();
    void newProjectPageOffersWhatTheCatalogueHas_data();
    void newProjectPageOffersWhatTheCatalogueHas();
    void screenTabsAboveTheView();
    void selectorsShowWhatTheyOffer();
    void statusFieldsFollowTheScreenAndTheSelection();
    void zoomAcrossCloseAndReopen_data();
    void zoomAcrossCloseAndReopen();

private:
    // One shape drawn with the tool by the gesture, checked, undone, redone,
    // saved and shown on the panel.
    void drawOnce(QAction* action, int mode, Gesture gesture);
    // The gesture drawn with the current tool at the three points.
    void performGesture(int mode, Gesture gesture, QPoint a, QPoint b, QPoint c);
    // A window with a new project made through File, New.
    bool openWindow();
    // Another new project in the window.
    bool newProject();
    // A control of the kind made with its palette button (or its caption):
    // the dialog answered as a user, then placed by a click at `from` or a
    // drag to `to`. The new control.
    QGraphicsItem* placeFromPalette(int code, bool byCaption, QPoint from, QPoint to);
    // A rectangle dragged on the current screen with the draw tool bar's
    // rectangle tool; the new shape.
    QGraphicsItem* dragRectangle(QPointF from, QPointF to);
    // A screen added with the standard tool bar's New Screen button and
    // the dialog's OK; it is then current.
    bool addScreen();
    // A click on the screen tab of that index.
    void clickScreenTab(int index);
    // File, Save with Ctrl+S, then File, Close from the menu.
    QString saveAndClose();
    // The project opened again with the Open button of the standard tool bar.
    bool reopen(const QString& path);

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

QGraphicsItem* TestWindowWalk::placeFromPalette(int code, bool byCaption, QPoint from, QPoint to)
{
    Driver& d = *m_driver;
    MainWindow& w = *m_window;
    ZudDrawScene* scene = w.currentScene();
    QWidget* target = byCaption ? static_cast<QWidget*>(w.controlPalette().caption(code))
                                : w.controlPalette().button(code);
    if (!target || !WindowDriver::bringIntoSight(target)) {
        qWarning("the palette shows no %s of the kind", byCaption ? "caption" : "button");
        return nullptr;
    }
    const QList<QGraphicsItem*> before = scene->topLevelItems();
    int dialogs = 0;
    Prompter::setDialogHandler([&dialogs, code](QDialog& dialog) {
        ++dialogs;
        return answerAsAUser(dialog, code);
    });
    WindowDriver::clickWidget(target);
    Prompter::setDialogHandler(nullptr);
    if (dialogs == 0 || ZudDrawTool::s_drawMode != ZudDrawTool::kPlaceMode) {
        qWarning("no dialog opened, or no control waits for its place (%d dialogs; %s)", dialogs,
            qPrintable(m_boxes.join("; ")));
        return nullptr;
    }
    d.glide(WindowDriver::windowPoint(target), from, 7);
    if (from == to)
        d.click(from);
    else
        d.drag(from, to);
    const QList<QGraphicsItem*> added = newItems(scene, before);
    return added.size() == 1 ? added.first() : nullptr;
}

QGraphicsItem* TestWindowWalk::dragRectangle(QPointF from, QPointF to)
{
    Driver& d = *m_driver;
    ZudDrawScene* scene = m_window->currentScene();
    const int before = int(scene->topLevelItems().size());
    if (!d.clickTool(m_window->form().action_rect))
        return nullptr;
    d.drag(d.atScene(from), d.atScene(to));
    const QList<QGraphicsItem*> items = scene->topLevelItems();
    return items.size() == before + 1 ? items.first() : nullptr;
}

bool TestWindowWalk::addScreen()
{
    const int before = int(m_window->session().scenes().size());
    Prompter::setDialogHandler([](QDialog& d) {
        auto* dialog = qobject_cast<QTreeCtrlNewScreenDlg*>(&d);
        return dialog ? WindowDriver::pressInDialog(d, dialog->okButton) : int(QDialog::Rejected);
    });
    const bool clicked = m_driver->clickTool(m_window->form().action_new_screen);
    Prompter::setDialogHandler(nullptr);
    return clicked && m_window->session().scenes().size() == before + 1;
}

void TestWindowWalk::clickScreenTab(int index)
{
    QTabBar* bar = m_window->parts().screenTabs->tabBar();
    WindowDriver::clickWidget(bar, bar->tabRect(index).center());
}

QString TestWindowWalk::saveAndClose()
{
    m_driver->key(Qt::Key_S, Qt::ControlModifier);
    const QString path = ControlWindow::projectFileIn(m_home->path());
    if (!m_driver->chooseMenuEntry(m_window->form().menu_F, m_window->form().action_close))
        return QString();
    return path;
}

bool TestWindowWalk::reopen(const QString& path)
{
    Prompter::setOpenFileHandler(
        [path](const QString&, const QString&, const QString&) { return path; });
    const bool clicked = m_driver->clickTool(m_window->form().action_open_pro);
    Prompter::setOpenFileHandler(nullptr);
    return clicked && m_window->currentScene();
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

// The gesture with the current tool, from a plain move across the screen.
void TestWindowWalk::performGesture(int mode, Gesture g, QPoint a, QPoint b, QPoint c)
{
    Driver& d = *m_driver;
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
    performGesture(mode, g, a, b, c);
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

void TestWindowWalk::paletteEntriesPlaceTheirControls_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("byCaption");
    QTest::addColumn<bool>("byDrag");
    int kinds = 0;
    const QList<int> codes = ControlKinds::codes();
    for (int code : codes) {
        const ControlKind* kind = ControlKinds::find(code);
        if (!kind || !kind->palette.buttonName)
            continue;
        ++kinds;
        for (bool caption : { false, true })
            for (bool drag : { false, true })
                QTest::addRow("%d %s, %s, %s", code, kind->palette.buttonName,
                    caption ? "caption" : "icon", drag ? "drag" : "click")
                    << code << caption << drag;
    }
    QVERIFY(kinds > 20);
}

// Every entry of the control palette, by its icon and by its caption: its
// property dialog opens and its OK is pressed, then a click places the
// control at its default size with its top-left on the click, a drag in
// the rectangle dragged; the canvas shows it there.
void TestWindowWalk::paletteEntriesPlaceTheirControls()
{
    QFETCH(int, code);
    QFETCH(bool, byCaption);
    QFETCH(bool, byDrag);
    QVERIFY(openWindow());
    Driver& d = *m_driver;
    MainWindow& w = *m_window;
    addProjectData(w);
    const QPoint from = d.atScene(QPointF(143, 97));
    const QPoint to = byDrag ? d.atScene(QPointF(467, 341)) : from;
    const QPointF p = d.sceneAt(from), r = d.sceneAt(to);
    d.move(d.atScene(QPointF(701, 421)));
    const QImage before = d.grabView();
    QGraphicsItem* placed = placeFromPalette(code, byCaption, from, to);
    QVERIFY2(placed, qPrintable(m_boxes.join("; ")));
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    const ControlKind* kind = ControlKinds::of(placed);
    QVERIFY2(kind && kind->code == code, "the placed item is not of the palette's kind");
    const QRectF box = placed->sceneBoundingRect();
    const QString where = QStringLiteral("placed at %1, %2, %3 x %4")
                              .arg(box.x())
                              .arg(box.y())
                              .arg(box.width())
                              .arg(box.height());
    QVERIFY2(std::fabs(box.left() - p.x()) <= 1.5 && std::fabs(box.top() - p.y()) <= 1.5,
        qPrintable(where));
    // A kind that keeps its proportion takes one side of the rectangle.
    const QSizeF wanted = byDrag ? QSizeF(r.x() - p.x(), r.y() - p.y()) : QSizeF(40, 40);
    QVERIFY2(std::fabs(box.width() - wanted.width()) <= 2
            || std::fabs(box.height() - wanted.height()) <= 2,
        qPrintable(where));
    const QPoint origin = d.view()->viewport()->mapTo(&w, QPoint(0, 0));
    QVERIFY2(changedNear(before, d.grabView(), d.atScene(box.center()) - origin)
            || changedNear(before, d.grabView(), d.atScene(box.topLeft() + QPointF(2, 2)) - origin),
        "the canvas does not show the control");
}

void TestWindowWalk::everyHandleDraggedAndUndone_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("code");
    // The shapes of the draw tool bar's tools, then the controls of the
    // palette's entries.
    MainWindow w;
    const auto actions = w.form().toolBar_4->actions();
    for (const QAction* action : actions)
        QTest::newRow(qPrintable(action->objectName())) << action->objectName() << -1;
    const QList<int> codes = ControlKinds::codes();
    for (int code : codes) {
        const ControlKind* kind = ControlKinds::find(code);
        if (kind && kind->palette.buttonName)
            QTest::addRow("%d %s", code, kind->palette.buttonName) << QString() << code;
    }
}

// Every handle that a drawn shape or a placed control shows, dragged
// through the window by a hand's odd step, changes the item by one undo
// step; Ctrl+Z takes it back so that the saved project holds the bytes it
// held before the drag.
void TestWindowWalk::everyHandleDraggedAndUndone()
{
    QFETCH(QString, tool);
    QFETCH(int, code);
    QVERIFY(openWindow());
    Driver& d = *m_driver;
    MainWindow& w = *m_window;
    addProjectData(w);
    ZudDrawScene* scene = w.currentScene();
    const QPoint a = d.atScene(QPointF(137, 91));
    const QPoint b = d.atScene(QPointF(311, 143));
    const QPoint c = d.atScene(QPointF(263, 287));
    QGraphicsItem* item = nullptr;
    if (!tool.isEmpty()) {
        auto* action = w.findChild<QAction*>(tool);
        QVERIFY(action && d.clickTool(action));
        const int mode = ZudDrawTool::s_drawMode;
        const ToolGestures* takes = gesturesOf(mode);
        QVERIFY2(takes, "the walk has no gesture for the tool's mode");
        const QList<QGraphicsItem*> before = scene->topLevelItems();
        performGesture(mode,
            takes->gestures.contains(Gesture::Drag) ? Gesture::Drag : Gesture::Clicks, a, b, c);
        item = newItems(scene, before).value(0);
    } else {
        item = placeFromPalette(code, false, a, c);
    }
    QVERIFY2(item, qPrintable(m_boxes.join("; ")));
    // Selected by a click on it first, as a hand goes for a handle.
    d.click(d.atScene(item->sceneBoundingRect().center()));
    d.key(Qt::Key_S, Qt::ControlModifier);
    const QString path = ControlWindow::projectFileIn(m_home->path());
    const QByteArray saved = fileBytes(path);
    QVERIFY(!saved.isEmpty());
    ZudDrawItemBase* base = ZudDrawScene::drawBase(item);
    QVERIFY(base);
    if (!item->isSelected())
        d.key(Qt::Key_A, Qt::ControlModifier);
    const int handles = int(shownHandles(item).size());
    QVERIFY2(handles > 0 || !base->m_resizable, "the selected item shows no handle");
    qInfo("%d handles", handles);

    const QString start = geometryOf(item);
    int held = 0;
    for (int i = 0; i < handles; ++i) {
        if (!item->isSelected())
            d.key(Qt::Key_A, Qt::ControlModifier);
        const QList<QPointF> shown = shownHandles(item);
        QCOMPARE(shown.size(), handles);
        const QPoint at = d.atScene(shown.at(i));
        const int steps = w.editor().undoStack()->index();
        d.drag(at, at + QPoint(17, 11));
        const QString dragged = geometryOf(item);
        // A handle the kind holds still (the fixed height of a slide
        // switch) changes nothing and records nothing.
        if (dragged == start) {
            ++held;
            QVERIFY2(w.editor().undoStack()->index() == steps,
                qPrintable(
                    QStringLiteral("handle %1 changes nothing but records a step").arg(i + 1)));
            d.key(Qt::Key_S, Qt::ControlModifier);
            QVERIFY2(fileBytes(path) == saved,
                qPrintable(QStringLiteral("handle %1 changes nothing the canvas shows, but the "
                                          "saved project")
                               .arg(i + 1)));
            continue;
        }
        QVERIFY2(w.editor().undoStack()->index() == steps + 1,
            qPrintable(QStringLiteral("handle %1's drag is not one undo step").arg(i + 1)));
        d.key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY2(geometryOf(item) == start,
            qPrintable(QStringLiteral("after handle %1's undo: %2, before: %3")
                           .arg(i + 1)
                           .arg(geometryOf(item), start)));
        d.key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(fileBytes(path) == saved,
            qPrintable(
                QStringLiteral("after handle %1's undo the saved project differs").arg(i + 1)));
    }
    QVERIFY2(held < handles, "no handle changes the item");
}

void TestWindowWalk::controlToolBarButtonsComeBackUp_data()
{
    QTest::addColumn<QString>("command");
    MainWindow w;
    const auto actions = w.form().toolBar_3->actions();
    QVERIFY(actions.size() > 20);
    for (const QAction* action : actions)
        QTest::newRow(qPrintable(action->objectName())) << action->objectName();
}

// A button of the controls' tool bar starts its control's command and is
// drawn up again afterwards, whether its dialog was cancelled or the
// command refused (a recipe display without a recipe), and after the
// project is closed.
void TestWindowWalk::controlToolBarButtonsComeBackUp()
{
    QFETCH(QString, command);
    QVERIFY(openWindow());
    Driver& d = *m_driver;
    MainWindow& w = *m_window;
    auto* action = w.findChild<QAction*>(command);
    QVERIFY(action);
    auto* button = qobject_cast<QToolButton*>(d.toolButton(action));
    QVERIFY2(button, "the tool bar shows no button for the command");
    const QPoint away = d.atScene(QPointF(613, 409));
    d.move(away);
    const QImage up = button->grab().toImage();
    int asked = 0;
    Prompter::setDialogHandler([&asked](QDialog&) {
        ++asked;
        return int(QDialog::Rejected);
    });
    m_boxes.clear();
    QVERIFY(d.clickTool(action));
    Prompter::setDialogHandler(nullptr);
    QVERIFY2(asked + m_boxes.size() > 0, "the command neither opened a dialog nor said why not");
    d.move(away);
    QVERIFY2(!button->isDown() && !button->isChecked(), "the button stays pressed");
    QVERIFY2(button->grab().toImage() == up, "the button is drawn otherwise than before");
    QVERIFY(d.chooseMenuEntry(w.form().menu_F, w.form().action_close));
    QVERIFY2(!button->isChecked(), "the button stays pressed with no project");
}

void TestWindowWalk::newProjectPageOffersWhatTheCatalogueHas_data()
{
    QTest::addColumn<QString>("series");
    const QStringList series = ZUDModelProvide::models()->seriesList();
    QVERIFY(series.size() > 1);
    for (const QString& name : series)
        QTest::newRow(qPrintable(name)) << name;
}

// File, New: with each series of the catalogue, chosen in its list, the
// page offers only the sizes that series has models of; each size chosen
// lists its models, and the model's figures show, never blank. Cancel
// leaves no project.
void TestWindowWalk::newProjectPageOffersWhatTheCatalogueHas()
{
    QFETCH(QString, series);
    m_window = std::make_unique<MainWindow>();
    m_driver = std::make_unique<Driver>(*m_window);
    QVERIFY(m_driver->show());
    const QMap<QString, PanelModel>& models = ZUDModelProvide::models()->modelMap();
    QStringList complaints;
    bool shown = false;
    Prompter::setDialogHandler([&](QDialog& d) {
        auto* dialog = qobject_cast<qNewProDlgEx*>(&d);
        if (!dialog || !WindowDriver::showDialog(d))
            return int(QDialog::Rejected);
        shown = true;
        const Ui::QNewProjectWizard* page = dialog->projectPage()->form();
        if (!WindowDriver::chooseInCombo(page->HMISeries, series))
            complaints << "the series list does not offer " + series;
        QStringList sizes;
        for (int i = 0; i < page->comboBox_size->count(); ++i)
            sizes << page->comboBox_size->itemText(i);
        if (sizes != QNewProjectWizard::sizesOf(series))
            complaints << "sizes offered: " + sizes.join(", ");
        for (const QString& size : std::as_const(sizes)) {
            if (page->comboBox_size->currentText() != size
                && !WindowDriver::chooseInCombo(page->comboBox_size, size))
                complaints << "the size list does not take " + size;
            const PanelModel model = models.value(page->HMImodel->currentText());
            if (page->HMImodel->count() == 0 || model.seriesText() != series
                || model.sizeText() != size)
                complaints << size + " lists no model of the series";
            if (page->resolution->text().isEmpty() || page->resolution->text() != model.pixelsText()
                || page->modelsize->text() != model.sizeText())
                complaints << size + " shows the figures '" + page->resolution->text() + "'";
        }
        return WindowDriver::pressInDialog(d, dialog->form()->pushButton_Cancel);
    });
    QVERIFY(m_driver->clickTool(m_window->form().action_new_pro));
    Prompter::setDialogHandler(nullptr);
    QVERIFY(shown);
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join("\n")));
    QVERIFY(!m_window->session().isOpen());
}

// The row of screen tabs stands above the view, one tab per screen, and a
// click on a tab shows its screen; an Open cancelled in its file dialog
// leaves the tabs as they were.
void TestWindowWalk::screenTabsAboveTheView()
{
    QVERIFY(openWindow());
    MainWindow& w = *m_window;
    QVERIFY(addScreen());
    const QVector<ZudDrawScene*>& scenes = w.session().scenes();
    QCOMPARE(scenes.size(), 2);
    QTabWidget* tabs = w.parts().screenTabs;
    QTabBar* bar = tabs->tabBar();
    QVERIFY2(bar->isVisible(), "the row of screen tabs is not shown");
    QCOMPARE(bar->count(), 2);
    const QRect viewArea(m_driver->view()->mapTo(&w, QPoint(0, 0)), m_driver->view()->size());
    for (int i = 0; i < bar->count(); ++i) {
        QCOMPARE(bar->tabText(i), scenes.at(i)->m_name);
        const QRect tab(bar->mapTo(&w, bar->tabRect(i).topLeft()), bar->tabRect(i).size());
        QVERIFY2(w.rect().contains(tab), "a tab lies outside the window");
        QVERIFY2(tab.bottom() <= viewArea.top(), "a tab lies over the view");
        // The tab is drawn: its name's pixels are not all of one colour.
        const QImage shot = w.grab(tab).toImage();
        bool varied = false;
        for (int y = 0; y < shot.height() && !varied; ++y)
            for (int x = 0; x < shot.width() && !varied; ++x)
                varied = shot.pixel(x, y) != shot.pixel(0, 0);
        QVERIFY2(varied, "the tab shows nothing");
    }
    for (int i : { 0, 1, 0 }) {
        clickScreenTab(i);
        QCOMPARE(w.currentScene(), scenes.at(i));
        QCOMPARE(m_driver->view()->scene(), scenes.at(i));
        QCOMPARE(w.parts().screenCombo->currentIndex(), i);
    }

    Prompter::setOpenFileHandler(
        [](const QString&, const QString&, const QString&) { return QString(); });
    QVERIFY(m_driver->clickTool(w.form().action_open_pro));
    Prompter::setOpenFileHandler(nullptr);
    QCOMPARE(bar->count(), 2);
    QCOMPARE(tabs->currentIndex(), 0);
}

// The status bar's Left, Top, Width and Height fields show the selected
// item of the current screen: after a screen change, a selection change
// and a project closed and opened again. Leaving a field without typing
// changes nothing; a value typed and ended with Return moves the item by
// one undo step.
void TestWindowWalk::statusFieldsFollowTheScreenAndTheSelection()
{
    QVERIFY(openWindow());
    Driver& d = *m_driver;
    MainWindow& w = *m_window;
    const MainWindowParts& parts = w.parts();
    auto fields = [&parts] {
        return QStringList { parts.xEdit->text(), parts.yEdit->text(), parts.wEdit->text(),
            parts.hEdit->text() };
    };
    auto shown = [](const QRectF& r) {
        return QStringList { QString::number(r.left(), 'f', 1), QString::number(r.top(), 'f', 1),
            QString::number(r.width(), 'f', 1), QString::number(r.height(), 'f', 1) };
    };
    auto frameOf = [](QGraphicsItem* item) { return outlineOf(item).frame; };

    QGraphicsItem* first = dragRectangle(QPointF(123, 77), QPointF(331, 205));
    QVERIFY(first);
    QCOMPARE(fields(), shown(frameOf(first)));
    QVERIFY(addScreen());
    QCOMPARE(w.currentScene(), w.session().scenes().at(1));
    QVERIFY2(fields() == QStringList({ "", "", "", "" }),
        qPrintable("a new screen shows the last one's selection: " + fields().join(", ")));
    QGraphicsItem* second = dragRectangle(QPointF(417, 263), QPointF(529, 351));
    QVERIFY(second);
    const QRectF secondFrame = frameOf(second);
    QCOMPARE(fields(), shown(secondFrame));

    // The first screen's rectangle is still selected there.
    clickScreenTab(0);
    QCOMPARE(fields(), shown(frameOf(first)));
    d.click(d.atScene(QPointF(227, 141)));
    QCOMPARE(fields(), shown(frameOf(first)));
    // Back on the second screen, its own rectangle shows; selected again
    // by a click, it shows again; leaving the fields without typing, by a
    // click elsewhere or by Tab, moves nothing.
    clickScreenTab(1);
    QCOMPARE(fields(), shown(secondFrame));
    d.click(d.atScene(QPointF(701, 419)));
    d.click(d.atScene(QPointF(473, 307)));
    QCOMPARE(fields(), shown(secondFrame));
    const int steps = w.editor().undoStack()->count();
    for (QLineEdit* field : { parts.xEdit, parts.yEdit, parts.wEdit, parts.hEdit })
        WindowDriver::clickWidget(field);
    d.click(d.atScene(QPointF(473, 307)));
    for (QLineEdit* field : { parts.xEdit, parts.yEdit, parts.wEdit, parts.hEdit }) {
        WindowDriver::clickWidget(field);
        d.key(Qt::Key_Tab);
    }
    QCOMPARE(frameOf(second), secondFrame);
    QCOMPARE(w.editor().undoStack()->count(), steps);
    QCOMPARE(fields(), shown(secondFrame));

    // A click on empty canvas: nothing selected, nothing shown.
    d.click(d.atScene(QPointF(701, 419)));
    QCOMPARE(fields(), QStringList({ "", "", "", "" }));
    QVERIFY(!parts.xEdit->isEnabled());
    // A value typed with Return: one move, which Ctrl+Z takes back.
    d.click(d.atScene(QPointF(473, 307)));
    WindowDriver::typeInto(parts.xEdit, QStringLiteral("213"));
    d.key(Qt::Key_Return);
    QCOMPARE(frameOf(second).left(), 213.0);
    QCOMPARE(w.editor().undoStack()->count(), steps + 1);
    QCOMPARE(fields().first(), QStringLiteral("213.0"));
    d.click(d.atScene(QPointF(701, 419)));
    d.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(frameOf(second), secondFrame);

    // A group that stands partly outside the screen keeps its size when
    // the fields only lose the focus.
    QVERIFY(dragRectangle(QPointF(701, 301), QPointF(857, 379)));
    d.key(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(w.currentScene()->selectedItems().size(), 2);
    QVERIFY(d.clickTool(w.form().action_group));
    QCOMPARE(w.currentScene()->selectedItems().size(), 1);
    QGraphicsItem* group = w.currentScene()->selectedItems().first();
    const QRectF grouped = group->sceneBoundingRect();
    QVERIFY(grouped.right() > w.currentScene()->sceneRect().width());
    const int groupSteps = w.editor().undoStack()->count();
    for (QLineEdit* field : { parts.xEdit, parts.yEdit, parts.wEdit, parts.hEdit }) {
        WindowDriver::clickWidget(field);
        d.key(Qt::Key_Tab);
    }
    QCOMPARE(group->sceneBoundingRect(), grouped);
    QCOMPARE(w.editor().undoStack()->count(), groupSteps);

    // Closed and opened again: nothing selected, nothing shown, until a
    // click selects an item of the shown screen.
    d.click(d.atScene(QPointF(473, 307)));
    const QString path = saveAndClose();
    QVERIFY(!path.isEmpty());
    QVERIFY(!w.session().isOpen());
    QCOMPARE(fields(), QStringList({ "", "", "", "" }));
    QVERIFY(reopen(path));
    QCOMPARE(fields(), QStringList({ "", "", "", "" }));
    ZudDrawScene* reopened = w.currentScene();
    d.click(d.atScene(QPointF(227, 141)));
    QCOMPARE(reopened->selectedItems().size(), 1);
    QCOMPARE(fields(), shown(frameOf(reopened->selectedItems().first())));
}

void TestWindowWalk::zoomAcrossCloseAndReopen_data()
{
    QTest::addColumn<bool>("changed");
    QTest::newRow("saved project") << false;
    QTest::newRow("changed project, not saved") << true;
}

// Ctrl with the wheel over the screen and the zoom buttons step the view
// by a quarter; a project closed and opened again starts at the natural
// size, and the steps go on from there.
void TestWindowWalk::zoomAcrossCloseAndReopen()
{
    QFETCH(bool, changed);
    QVERIFY(openWindow());
    Driver& d = *m_driver;
    MainWindow& w = *m_window;
    // What the view shows: the screen's far corner lies at the zoom's share
    // of its size.
    auto zoom = [&d] {
        const QPoint corner = d.view()->mapFromScene(QPointF(800, 480));
        return QPointF(corner.x() / 8.0, corner.y() / 4.8);
    };
    const QPoint over = d.atScene(QPointF(347, 211));
    QCOMPARE(zoom(), QPointF(100, 100));
    d.wheel(over, -120, Qt::ControlModifier);
    d.wheel(d.atScene(QPointF(347, 211)), -120, Qt::ControlModifier);
    QCOMPARE(zoom(), QPointF(50, 50));
    QVERIFY(d.clickTool(w.form().action_zoonbig));
    QCOMPARE(zoom(), QPointF(75, 75));
    QVERIFY(d.clickTool(w.form().action_zoonsmall));
    QCOMPARE(zoom(), QPointF(50, 50));

    QVERIFY(dragRectangle(QPointF(131, 79), QPointF(263, 157)));
    d.key(Qt::Key_S, Qt::ControlModifier);
    const QString path = ControlWindow::projectFileIn(m_home->path());
    QVERIFY(!path.isEmpty());
    if (changed)
        QVERIFY(dragRectangle(QPointF(61, 43), QPointF(97, 87)));
    // Asked whether to save, the box handler answers No.
    QVERIFY(d.chooseMenuEntry(w.form().menu_F, w.form().action_close));
    QVERIFY(!w.session().isOpen());
    QVERIFY(reopen(path));
    QCOMPARE(zoom(), QPointF(100, 100));
    d.wheel(d.atScene(QPointF(347, 211)), 120, Qt::ControlModifier);
    QCOMPARE(zoom(), QPointF(125, 125));
    QVERIFY(d.clickTool(w.form().action_zoonsmall));
    QCOMPARE(zoom(), QPointF(100, 100));
    QVERIFY(d.clickTool(w.form().action_zoonsmall));
    QCOMPARE(zoom(), QPointF(75, 75));
}

// The selectors of the tool bar as a user picks their entries: the screen
// selector shows the screen picked, its tab and its selection follow; the
// state selector shows a switch in the state picked.
void TestWindowWalk::selectorsShowWhatTheyOffer()
{
    QVERIFY(openWindow());
    Driver& d = *m_driver;
    MainWindow& w = *m_window;
    const MainWindowParts& parts = w.parts();
    const QPoint from = d.atScene(QPointF(211, 133));
    QGraphicsItem* control = placeFromPalette(ItemIds::KindSwitch, false, from, from);
    QVERIFY2(control, qPrintable(m_boxes.join("; ")));
    QVERIFY(addScreen());
    QGraphicsItem* rect = dragRectangle(QPointF(417, 263), QPointF(529, 351));
    QVERIFY(rect);
    const QVector<ZudDrawScene*>& scenes = w.session().scenes();

    QVERIFY(WindowDriver::chooseInCombo(parts.screenCombo, scenes.at(0)->m_name));
    QCOMPARE(w.currentScene(), scenes.at(0));
    QCOMPARE(d.view()->scene(), scenes.at(0));
    QCOMPARE(parts.screenTabs->currentIndex(), 0);
    QVERIFY(w.windowTitle().endsWith(scenes.at(0)->m_name));
    QVERIFY(WindowDriver::chooseInCombo(parts.screenCombo, scenes.at(1)->m_name));
    QCOMPARE(w.currentScene(), scenes.at(1));
    QCOMPARE(parts.screenTabs->currentIndex(), 1);
    QCOMPARE(parts.xEdit->text(), QString::number(rect->sceneBoundingRect().left(), 'f', 1));

    // Back on the first screen, the switch in each state the selector offers.
    QVERIFY(WindowDriver::chooseInCombo(parts.screenCombo, scenes.at(0)->m_name));
    d.click(d.atScene(QPointF(701, 419)));
    QVERIFY2(parts.stateCombo->count() >= 2, "the state selector offers no second state");
    const QPoint origin = d.view()->viewport()->mapTo(&w, QPoint(0, 0));
    const qreal ratio = d.grabView().devicePixelRatio();
    const QRect place
        = QRectF(QPointF(d.atScene(control->sceneBoundingRect().topLeft()) - origin) * ratio,
            QPointF(d.atScene(control->sceneBoundingRect().bottomRight()) - origin) * ratio)
              .toAlignedRect();
    QVERIFY(WindowDriver::chooseInCombo(parts.stateCombo, parts.stateCombo->itemText(0)));
    const QImage off = d.grabView().copy(place);
    QVERIFY(WindowDriver::chooseInCombo(parts.stateCombo, parts.stateCombo->itemText(1)));
    const QImage on = d.grabView().copy(place);
    QVERIFY2(on != off, "the switch looks the same in both states");
    QVERIFY(WindowDriver::chooseInCombo(parts.stateCombo, parts.stateCombo->itemText(0)));
    QVERIFY2(d.grabView().copy(place) == off, "the switch does not come back to its first state");
}

QTEST_MAIN(TestWindowWalk)
#include "tst_windowwalk.moc"
