// A switch under a picture display, made in the designer and compiled, run
// against a libmodbus slave on a pseudo-terminal: a touch on the picture
// operates the switch beneath it, over it and beside it, as a second switch
// on the same coil elsewhere does; the picture and a lamp show the coil. A
// slide switch on a holding register of the slave, dragged past its end,
// writes the end. Operated through the panel's window: in the test's own
// runtime on SDL's dummy driver, and in the online simulation program on an
// X server of the test's own with the mouse of the X test extension.
#include "controls/picture/imageitem.h"
#include "controls/slideswitch/slideswitchitem.h"
#include "controls/switch/switchitem.h"
#include "editor/zuddrawscene.h"
#include "items/qrectitem.h"
#include "online_fixture.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "shared/libraryhost_fixture.h"

#include "link_fixture.h"

#include <panelwindow_fixture.h>
#include <rt_bytes.h>
#include <rt_globals.h>
#include <rt_testapi.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

using namespace Online;

namespace {

// The places on the 800 x 480 screen.
const QRect kSwitch(100, 140, 100, 100); // under the picture
const QRect kPicture(80, 120, 140, 140);
const QRect kOther(400, 140, 100, 100); // the second switch on the coil
const QRect kLamp(600, 140, 100, 100);
const QRect kSlide(101, 330, 213, 37); // drawn by hand
constexpr int kCoil = 5; // 0X5
constexpr int kRegister = 10; // 4X10

SwitchItem* toggle(const QRect& at)
{
    SwitchItem* sw = bitSwitch(plc("0X", kCoil, false), at.x(), at.y());
    BitOperation o;
    o.address = plc("0X", kCoil, false);
    o.action = 3; // toggle
    sw->setBitOperation(o);
    // it shows the coil's state, and so knows what to invert
    StateMonitorAttr m;
    m.monitorMode = 1;
    m.monitorAddress = o.address;
    m.stateCount = 2;
    sw->setStateMonitor(m);
    return sw;
}

struct Project
{
    LibraryHost::Host pictures;
    SystemParameters sys;
    ProjectSettings settings;
    QVector<ZudDrawScene*> scenes;

    Project()
    {
        pictures.add("red", "PNG", LibraryHost::png({ 8, 8 }, Qt::red), { 8, 8 });
        pictures.add("green", "PNG", LibraryHost::png({ 8, 8 }, Qt::green), { 8, 8 });
        settings.nLanguageCount = 1;
        settings.vLinkPorts.clear();
        settings.vLinkPorts.append(modbusPort());
        startOnMain(sys);
        ZudDrawScene* main = scene("Main", 1, 0, QRectF(0, 0, 800, 480), QColor(250, 250, 220));
        main->addSceneItem(toggle(kSwitch), 1);
        // the picture over it shows the coil: red while 0, green while 1
        auto* image = new ImageItem;
        image->addToGroup(
            new QRectItem(QRectF(0, 0, kPicture.width(), kPicture.height()), nullptr));
        image->multiPicture = 1;
        image->switchMode = 1;
        image->monitorAddress = plc("0X", kCoil, false);
        image->stateCount = 2;
        image->states = { PictureState { "0", "red", 0, 0 }, PictureState { "1", "green", 0, 1 } };
        image->setStateAndLanguage(0, 0);
        image->setPos(kPicture.topLeft());
        main->addSceneItem(image, 2);
        main->addSceneItem(toggle(kOther), 3);
        main->addSceneItem(lamp(plc("0X", kCoil, false), kLamp.x(), kLamp.y()), 4);
        auto* slide = new SlideSwitchItem;
        slide->addrWrite = plc("4X", kRegister, true);
        slide->nPointTo = 0;
        slide->nDirection = 1; // the value grows to the right
        slide->buildShape(QRectF(0, 0, kSlide.width(), kSlide.height()));
        slide->setPos(kSlide.topLeft());
        main->addSceneItem(slide, 5);
        scenes << main;
    }
    ~Project() { qDeleteAll(scenes); }
};

bool nearColour(QRgb c, QColor want)
{
    return qAbs(qRed(c) - want.red()) < 12 && qAbs(qGreen(c) - want.green()) < 12
        && qAbs(qBlue(c) - want.blue()) < 12;
}

// Where a gesture touches, and what the coil holds after it: the picture
// over the switch, the picture beside it, the second switch.
struct Step
{
    const char* what;
    QPoint at;
};
const Step kSteps[] = {
    { "the second switch", kOther.center() },
    { "the picture over the switch", kSwitch.center() },
    { "the picture beside the switch", kPicture.topLeft() + QPoint(6, 6) },
    { "the second switch again", kOther.center() },
};

// The lamp's plain colours, off and on.
QColor lampColour(bool on)
{
    return on ? QColor(0, 220, 0) : QColor(90, 90, 90);
}

// The slide switch's rail as the compile gives it to the panel: its record's
// slot, or an empty rectangle.
QRect railIn(const QTemporaryDir& dir)
{
    QFile f(dir.filePath("compile/ControlPara.dat"));
    if (!f.open(QIODevice::ReadOnly))
        return QRect();
    const QByteArray all = f.readAll();
    for (int at = 0; at + 640 <= all.size(); at += 640) {
        const auto* r = reinterpret_cast<const uint8_t*>(all.constData() + at);
        if (r[0] == 33)
            return QRect(rt_i16(r, 334), rt_i16(r, 336), rt_i16(r, 340), rt_i16(r, 338));
    }
    return QRect();
}

// An X server of the test's own (Xvfb on a free display) and the mouse of
// its test extension, taken from the library the X utilities bring.
class XServer
{
public:
    static constexpr const char* kTitle = "Online Simulation";

    ~XServer()
    {
        if (m_dpy)
            XCloseDisplay(m_dpy);
        if (m_xvfb.state() != QProcess::NotRunning) {
            m_xvfb.terminate();
            m_xvfb.waitForFinished(5000);
        }
        if (m_xtst)
            dlclose(m_xtst);
    }

    QString start()
    {
        m_xtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (!m_xtst)
            return QStringLiteral("no X test extension library: %1").arg(dlerror());
        m_motion = reinterpret_cast<Motion>(dlsym(m_xtst, "XTestFakeMotionEvent"));
        m_button = reinterpret_cast<Button>(dlsym(m_xtst, "XTestFakeButtonEvent"));
        if (!m_motion || !m_button)
            return QStringLiteral("the X test extension library lacks its calls");
        m_xvfb.start(QStringLiteral("Xvfb"),
            // it ends with its last client, also when the test does not end well
            { "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-terminate" });
        if (!m_xvfb.waitForStarted(10000))
            return QStringLiteral("Xvfb does not start: ") + m_xvfb.errorString();
        QByteArray out;
        if (!QTest::qWaitFor(
                [&] {
                    m_xvfb.waitForReadyRead(50);
                    out += m_xvfb.readAllStandardOutput();
                    return out.contains('\n') || m_xvfb.state() == QProcess::NotRunning;
                },
                20000)
            || !out.contains('\n'))
            return QStringLiteral("Xvfb names no display");
        display = ":" + out.trimmed();
        m_dpy = XOpenDisplay(display.constData());
        // a window that goes while it is looked at is no error of the test
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        return m_dpy ? QString() : QStringLiteral("the display does not open");
    }

    // The shown window of that title, 0 while there is none: looked up at
    // every use, as the program may make its window anew.
    Window find(const char* title) const { return findIn(DefaultRootWindow(m_dpy), title); }

    // A point of the program's window on the screen.
    QPoint onScreen(QPoint at) const
    {
        int x = 0, y = 0;
        Window child;
        const Window w = find(kTitle);
        if (!w
            || !XTranslateCoordinates(
                m_dpy, w, DefaultRootWindow(m_dpy), at.x(), at.y(), &x, &y, &child))
            return QPoint(-1, -1);
        return QPoint(x, y);
    }

    void moveTo(QPoint screen)
    {
        m_motion(m_dpy, -1, screen.x(), screen.y(), 0);
        XSync(m_dpy, False);
    }
    void button(bool down)
    {
        m_button(m_dpy, 1, down ? True : False, 0);
        XSync(m_dpy, False);
    }

    // What the screen shows at a point of the program's window.
    QRgb pixel(QPoint at) const
    {
        const QPoint on = onScreen(at);
        if (on.x() < 0)
            return 0;
        XImage* img
            = XGetImage(m_dpy, DefaultRootWindow(m_dpy), on.x(), on.y(), 1, 1, AllPlanes, ZPixmap);
        if (!img)
            return 0;
        const unsigned long p = XGetPixel(img, 0, 0);
        XDestroyImage(img);
        return qRgb(int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF));
    }

    QByteArray display;

private:
    Window findIn(Window w, const char* title) const
    {
        char* name = nullptr;
        if (XFetchName(m_dpy, w, &name) && name) {
            const bool same = qstrcmp(name, title) == 0;
            XFree(name);
            XWindowAttributes a;
            if (same && XGetWindowAttributes(m_dpy, w, &a) && a.map_state == IsViewable)
                return w;
        }
        Window root, parent, *children = nullptr;
        unsigned n = 0;
        Window found = 0;
        if (XQueryTree(m_dpy, w, &root, &parent, &children, &n)) {
            for (unsigned i = 0; i < n && !found; ++i)
                found = findIn(children[i], title);
            if (children)
                XFree(children);
        }
        return found;
    }

    using Motion = int (*)(Display*, int, int, int, unsigned long);
    using Button = int (*)(Display*, unsigned int, Bool, unsigned long);
    QProcess m_xvfb;
    Display* m_dpy = nullptr;
    void* m_xtst = nullptr;
    Motion m_motion = nullptr;
    Button m_button = nullptr;
};

} // namespace

class TestCoveredSwitch : public QObject
{
    Q_OBJECT

    ModbusPeer m_peer;

    bool compiled(const QTemporaryDir& dir)
    {
        Project p;
        QStringList messages;
        const bool ok = compile(dir, p.sys, p.settings, p.scenes, {}, &messages);
        if (!ok)
            qWarning("%s", qPrintable(messages.join('\n')));
        return ok;
    }

    bool coil() const { return m_peer.map()->tab_bits[kCoil - 1] != 0; }
    int holding() const { return m_peer.map()->tab_registers[kRegister - 1]; }

private slots:
    void cleanup()
    {
        rt_test_stop();
        m_peer.stop();
        qunsetenv("PANELWEFT_COM1");
    }

    // The test's own runtime, the events through the panel's window.
    void throughThePanelWindow()
    {
        QTemporaryDir dir;
        QVERIFY(compiled(dir));
        QVERIFY(startPeer(m_peer));
        QCOMPARE(startPanel(dir), 1);
        PanelWindow window;
        QVERIFY(window.open());
        // the link has read the coil: the lamp shows it, without the mark of
        // a value not read yet in its middle
        QVERIFY(pumpUntil(
            [] {
                return nearColour(rt_test_pixel(90, 130), Qt::red)
                    && nearColour(
                        rt_test_pixel(kLamp.center().x(), kLamp.center().y()), lampColour(false));
            },
            6000));
        bool want = false;
        for (const Step& s : kSteps) {
            want = !want;
            QVERIFY(window.press(s.at.x(), s.at.y(), 50));
            QVERIFY2(pumpUntil([&] { return coil() == want; }, 6000), s.what);
            QVERIFY(window.release(s.at.x(), s.at.y(), 50));
            const QColor shows = want ? Qt::green : Qt::red;
            QVERIFY2(
                pumpUntil(
                    [&] {
                        return nearColour(rt_test_pixel(90, 130), shows)
                            && nearColour(
                                rt_test_pixel(kSwitch.center().x(), kSwitch.center().y()), shows)
                            && nearColour(rt_test_pixel(kLamp.center().x(), kLamp.center().y()),
                                lampColour(want));
                    },
                    6000),
                qPrintable(QString("%1: the picture or the lamp shows another state").arg(s.what)));
        }
        // the slide switch dragged fast past its right end
        const QRect rail = railIn(dir);
        QVERIFY(!rail.isEmpty());
        QVERIFY(window.press(rail.center().x(), rail.center().y(), 100));
        for (int x = rail.center().x() + 10; x < kSlide.right() + 40; x += 10)
            QVERIFY(window.queueMove(x, rail.center().y()));
        QVERIFY(window.queueRelease(kSlide.right() + 40, rail.center().y()));
        QVERIFY(window.pump(100));
        QVERIFY2(pumpUntil([&] { return holding() == 100; }, 6000),
            qPrintable(QString("the slave holds %1").arg(holding())));
    }

    // The online simulation program in a window of an X server, the mouse
    // moved and pressed there as a hand does.
    void theProgramWithTheMouse()
    {
        XServer x;
        const QString why = x.start();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QTemporaryDir dir;
        QVERIFY(compiled(dir));
        QVERIFY(startPeer(m_peer));
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromLatin1(x.display));
        env.remove("SDL_VIDEODRIVER");
        env.insert("PANELWEFT_COM1", QString::fromLatin1(m_peer.slaveName()));
        env.insert("PANELWEFT_RT_DEBUG", "1");
        // The window system's libraries that SDL loads for an X display and
        // unloads at its end leave allocations the leak check cannot name;
        // the programs' own leaks are checked on the dummy driver. Every
        // other report of the sanitizers still counts.
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(dir.path());
        program.setProcessChannelMode(QProcess::SeparateChannels);
        program.start(
            qEnvironmentVariable("PANELWEFT_PROGRAM_DIR") + "/onlineSimulation/Simulation_800x480",
            {});
        QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
        QByteArray log;
        auto running = [&] {
            log += program.readAllStandardError();
            return program.state() == QProcess::Running;
        };
        QVERIFY2(
            QTest::qWaitFor(
                [&] { return running() && log.contains("init end") && x.find(XServer::kTitle); },
                30000),
            log.constData());
        // the picture shows the coil (0: red) once the link has read it
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         return nearColour(x.pixel({ 90, 130 }), Qt::red)
                             && nearColour(x.pixel(kLamp.center()), lampColour(false));
                     },
                     30000),
            qPrintable(
                QString("the picture and the lamp are not drawn in the window: %1 %2 at %3, %4")
                    .arg(x.pixel({ 90, 130 }), 0, 16)
                    .arg(x.pixel(kLamp.center()), 0, 16)
                    .arg(x.onScreen({ 0, 0 }).x())
                    .arg(x.onScreen({ 0, 0 }).y())));
        bool want = false;
        for (const Step& s : kSteps) {
            want = !want;
            x.moveTo(x.onScreen(s.at));
            x.button(true);
            QVERIFY2(QTest::qWaitFor([&] { return coil() == want; }, 30000), s.what);
            x.button(false);
            const QColor shows = want ? Qt::green : Qt::red;
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             return nearColour(x.pixel({ 90, 130 }), shows)
                                 && nearColour(x.pixel(kSwitch.center()), shows);
                         },
                         30000),
                qPrintable(QString("%1: the picture shows another state").arg(s.what)));
        }
        // the slide switch: pressed on its rail, moved past its right end
        // and out of the window, released there
        const QRect rail = railIn(dir);
        QVERIFY(!rail.isEmpty());
        x.moveTo(x.onScreen(rail.center()));
        x.button(true);
        // the panel took the press: the knob stands under the finger
        QVERIFY2(
            QTest::qWaitFor(
                [&] { return nearColour(x.pixel(rail.center()), QColor(200, 210, 220)); }, 30000),
            "the knob does not come to the press");
        for (int px = rail.center().x() + 10; px < 860; px += 10)
            x.moveTo(x.onScreen({ px, rail.center().y() }));
        x.button(false);
        QVERIFY2(QTest::qWaitFor([&] { return holding() == 100; }, 30000),
            qPrintable(QString("the slave holds %1").arg(holding())));
        program.terminate();
        QVERIFY(program.waitForFinished(20000));
        log += program.readAllStandardError();
        QVERIFY2(!log.contains("Sanitizer"), log.constData());
    }
};

QTEST_MAIN(TestCoveredSwitch)
#include "tst_coveredswitch.moc"
