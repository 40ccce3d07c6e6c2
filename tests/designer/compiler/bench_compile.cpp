// Compiles a project of many screens full of shapes the way the designer
// does: the compile driver in its own thread, the screens painted in this
// (the GUI) thread, the pictures converted, packed and written by the
// compile's workers. In the same run it measures the floor: the same screens
// painted with QPainter, converted to RGB565, packed with LZO1X-1 and
// appended to one open file, in one thread with buffers reused; it says
// whether the floor's packed pictures are byte for byte the compile's (the
// items draw their ellipses smoothed, and so does the floor). Beside each
// total it gives the time spent painting: the floor's and the compile's
// screen steps in the GUI thread. Run by hand; the one-core figure comes
// from starting it under `taskset -c 0`.
//   compiler_bench_compile [screens [shapes [rounds [only]]]]   (200 100 3)
// With only "compile" the floor is skipped, for profiling the compile alone.
#include "../shared/stagedprogram.h"
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "compiler/compilethrd.h"
#include "editor/zuddrawscene.h"
#include "items/qelipsebasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/qsimpletextitem.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <lzo/lzo1x.h>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;

QRectF shapeRect(int i)
{
    return QRectF(7 * (i % 100), 4 * (i % 100), 60, 40);
}

const QColor kForeColor(250, 250, 200);

QColor backColor(int screen)
{
    return QColor(20 + screen % 200, 60, 120);
}

QVector<ZudDrawScene*> makeScenes(int screens, int shapes)
{
    QVector<ZudDrawScene*> scenes;
    for (int s = 0; s < screens; ++s) {
        auto* scene = new ZudDrawScene;
        scene->m_name = QStringLiteral("Screen%1").arg(s);
        scene->m_number = QString::number(s);
        scene->setSceneRect(0, 0, kWidth, kHeight);
        scene->m_backMode = 0;
        // A horizontal transition from the foreground to the background colour.
        scene->m_backStyle = 1;
        scene->m_backColor = backColor(s);
        scene->m_foreColor = kForeColor;
        for (int i = 0; i < shapes; ++i) {
            QGraphicsItem* item = nullptr;
            switch (i % 3) {
            case 0: {
                auto* rect = new QRectBasicItem(shapeRect(i));
                rect->setBrush(QColor(i * 2 % 255, 180, 40));
                item = rect;
                break;
            }
            case 1: {
                auto* e = new QElipseBasicItem(shapeRect(i));
                e->setBrush(QColor(200, i * 2 % 255, 90));
                item = e;
                break;
            }
            default:
                item = new QSimpleTextItem(shapeRect(i), QStringLiteral("T%1").arg(i), nullptr);
                break;
            }
            scene->addSceneItem(item, i);
        }
        scenes.append(scene);
    }
    return scenes;
}

// The floor: what any compile of these screens has to do at least.
// paintMs: the part of it spent painting.
double floorMs(int screens, int shapes, const QString& path, double* paintMs)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    std::vector<unsigned char> raw(size_t(kWidth) * kHeight * 2);
    std::vector<unsigned char> packed(raw.size() + raw.size() / 16 + 64 + 3);
    std::vector<unsigned char> work(LZO1X_1_MEM_COMPRESS);
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(16);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    QElapsedTimer timer;
    timer.start();
    qint64 paintNs = 0;
    for (int s = 0; s < screens; ++s) {
        QElapsedTimer paint;
        paint.start();
        image.fill(Qt::white);
        QPainter p(&image);
        QLinearGradient fill(0, kHeight, kWidth, kHeight);
        fill.setColorAt(0, kForeColor);
        fill.setColorAt(1, backColor(s));
        p.fillRect(QRect(0, 0, kWidth, kHeight), QBrush(fill));
        for (int i = 0; i < shapes; ++i) {
            const QRectF r = shapeRect(i);
            switch (i % 3) {
            case 0:
                p.setPen(QPen(Qt::black, 1));
                p.setBrush(QColor(i * 2 % 255, 180, 40));
                p.drawRect(r);
                break;
            case 1:
                p.setPen(QPen(Qt::black, 1));
                p.setBrush(QColor(200, i * 2 % 255, 90));
                p.setRenderHint(QPainter::Antialiasing, true);
                p.drawEllipse(r);
                p.setRenderHint(QPainter::Antialiasing, false);
                break;
            default:
                p.setPen(QPen(Qt::blue, 0));
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
                p.setFont(font);
                p.setPen(Qt::black);
                p.drawText(r, Qt::AlignCenter, QStringLiteral("T%1").arg(i));
                break;
            }
        }
        p.end();
        paintNs += paint.nsecsElapsed();
        unsigned char* o = raw.data();
        for (int y = 0; y < kHeight; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < kWidth; ++x) {
                const QRgb c = line[x];
                const quint16 v
                    = quint16(((qRed(c) >> 3) << 11) | ((qGreen(c) >> 2) << 5) | (qBlue(c) >> 3));
                *o++ = uchar(v);
                *o++ = uchar(v >> 8);
            }
        }
        lzo_uint length = 0;
        lzo1x_1_compress(raw.data(), raw.size(), packed.data(), &length, work.data());
        out.write(reinterpret_cast<const char*>(packed.data()), qint64(length));
    }
    out.close();
    *paintMs = paintNs / 1e6;
    return timer.nsecsElapsed() / 1e6;
}

struct CompileRun
{
    double ms = -1;
    double guiMs = 0; // the screens' steps in the GUI thread
    bool ok = false;
    QByteArray sheetPixel;
};

// One compile through the compile thread, the GUI steps run by this thread's
// event loop as in the designer.
CompileRun compileMs(const QVector<ZudDrawScene*>& scenes, const QString& projectFile)
{
    SystemParameters sys;
    sys.sFirstScene = QStringLiteral("Screen0");
    sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
    ProjectSettings settings;
    settings.vLinkPorts.clear();
    CompileThrd thread;
    CompileContext& ctx = thread.context();
    ctx.sys = &sys;
    ctx.settings = &settings;
    ctx.projectFile = projectFile;
    ctx.model.Device = 1;
    CompileSession::describeScenes(ctx, scenes);
    auto session = std::make_shared<CompileSession>(ctx, scenes, QStringList(), thread.pictures());
    CompileThrd::GuiSteps steps;
    auto guiNs = std::make_shared<qint64>(0);
    steps.scene = [session, guiNs](int index) {
        QElapsedTimer step;
        step.start();
        const auto result = session->compileScene(index);
        *guiNs += step.nsecsElapsed();
        return result;
    };
    QObject gui;
    thread.setGuiSteps(steps, &gui);
    int errors = 0;
    QObject::connect(
        &thread, &CompileThrd::message, &gui, [&errors](const QString& text, MSG_TYPE kind) {
            if (kind == MSG_ERROR) {
                ++errors;
                std::fprintf(stderr, "%s\n", qPrintable(text));
            }
        });
    thread.folder().clearAll();
    QEventLoop loop;
    QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    thread.begin();
    loop.exec();
    CompileRun run;
    run.ms = timer.nsecsElapsed() / 1e6;
    run.guiMs = *guiNs / 1e6;
    QCoreApplication::processEvents(); // the last messages
    run.ok = thread.succeeded() && errors == 0;
    QFile sheets(thread.folder().path(QStringLiteral("SheetPixel.dat")));
    if (sheets.open(QIODevice::ReadOnly))
        run.sheetPixel = sheets.readAll();
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    useStagedProgramFolder();
    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("PANELWEFT_HOME"))
        qputenv("PANELWEFT_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    const int screens = argc > 1 ? qMax(1, atoi(argv[1])) : 200;
    const int shapes = argc > 2 ? qMax(0, atoi(argv[2])) : 100;
    const int rounds = argc > 3 ? qMax(1, atoi(argv[3])) : 3;
    const bool compileOnly = argc > 4 && qstrcmp(argv[4], "compile") == 0;
    if (lzo_init() != LZO_E_OK)
        return 1;

    const QVector<ZudDrawScene*> scenes = makeScenes(screens, shapes);
    QTemporaryDir dir;
    QFile project(dir.filePath("bench.pnw"));
    if (!project.open(QIODevice::WriteOnly))
        return 1;
    project.write(QByteArray(200000, 'p'));
    project.close();

    // Rounds alternate so that a change in the machine's load hits both.
    std::vector<double> floors, compiles;
    double floorPaint = 0, compileGui = 0; // of the best rounds
    CompileRun last;
    for (int r = 0; r < rounds; ++r) {
        double paint = 0;
        floors.push_back(
            compileOnly ? 1 : floorMs(screens, shapes, dir.filePath("floor.dat"), &paint));
        if (floors.back() <= *std::min_element(floors.begin(), floors.end()))
            floorPaint = paint;
        last = compileMs(scenes, project.fileName());
        if (!last.ok) {
            std::fprintf(stderr, "the compile failed\n");
            return 1;
        }
        compiles.push_back(last.ms);
        if (last.ms <= *std::min_element(compiles.begin(), compiles.end()))
            compileGui = last.guiMs;
    }
    std::sort(floors.begin(), floors.end());
    std::sort(compiles.begin(), compiles.end());
    std::printf("%d screens x %d shapes, %d cores usable, best of %d rounds\n", screens, shapes,
        QThread::idealThreadCount(), rounds);
    std::printf("  floor (paint, RGB565, LZO1X-1, one file; one thread): %8.1f ms (median %.1f)\n",
        floors.front(), floors[floors.size() / 2]);
    std::printf("  compile (compile thread, GUI painting, workers):     %8.1f ms (median %.1f)\n",
        compiles.front(), compiles[compiles.size() / 2]);
    std::printf("  of which painting in the floor %.1f ms; the compile's screen steps in the GUI "
                "thread %.1f ms\n",
        floorPaint, compileGui);
    QFile floorFile(dir.filePath("floor.dat"));
    const bool same = floorFile.open(QIODevice::ReadOnly) && floorFile.readAll() == last.sheetPixel;
    std::printf("  ratio compile / floor: %.2f; SheetPixel.dat %lld bytes, %s the floor's\n",
        compiles.front() / floors.front(), static_cast<long long>(last.sheetPixel.size()),
        same ? "the same as" : "NOT the same as");
    qDeleteAll(scenes);
    return 0;
}
