// Compiles a project of many screens full of shapes and prints the time.
// Arguments: screens and shapes per screen (default 200 and 100).
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "editor/zuddrawscene.h"
#include "items/qelipsebasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/qsimpletextitem.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int screens = argc > 1 ? qMax(1, atoi(argv[1])) : 200;
    const int shapes = argc > 2 ? qMax(0, atoi(argv[2])) : 100;

    SystemParameters sys;
    sys.sFirstScene = QStringLiteral("Screen0");
    sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
    ProjectSettings settings;
    settings.vLinkPorts.clear();
    QVector<ZudDrawScene*> scenes;
    for (int s = 0; s < screens; ++s) {
        auto* scene = new ZudDrawScene;
        scene->m_name = QStringLiteral("Screen%1").arg(s);
        scene->m_number = QString::number(s);
        scene->setSceneRect(0, 0, 800, 480);
        scene->m_backMode = 0;
        scene->m_backStyle = 1;
        scene->m_backColor = QColor(20 + s % 200, 60, 120);
        for (int i = 0; i < shapes; ++i) {
            const QRectF r(7 * (i % 100), 4 * (i % 100), 60, 40);
            QGraphicsItem* item = nullptr;
            switch (i % 3) {
            case 0: {
                auto* rect = new QRectBasicItem(r);
                rect->setBrush(QColor(i * 2 % 255, 180, 40));
                item = rect;
                break;
            }
            case 1: {
                auto* e = new QElipseBasicItem(r);
                e->setBrush(QColor(200, i * 2 % 255, 90));
                item = e;
                break;
            }
            default:
                item = new QSimpleTextItem(r, QStringLiteral("T%1").arg(i), nullptr);
                break;
            }
            scene->addSceneItem(item, i);
        }
        scenes.append(scene);
    }
    QTemporaryDir dir;
    QFile project(dir.filePath("bench.pnw"));
    project.open(QIODevice::WriteOnly);
    project.write(QByteArray(200000, 'p'));
    project.close();
    CompileFolder folder(dir.path());
    CompileContext ctx;
    ctx.sys = &sys;
    ctx.settings = &settings;
    ctx.folder = &folder;
    ctx.projectFile = project.fileName();
    ctx.model.Device = 1;
    int errors = 0;
    ctx.message = [&errors](const QString& text, MSG_TYPE kind) {
        if (kind == MSG_ERROR) {
            ++errors;
            std::fprintf(stderr, "%s\n", qPrintable(text));
        }
    };
    QElapsedTimer timer;
    timer.start();
    const bool ok = CompileSession::compileHere(ctx, scenes, {});
    const qint64 ms = timer.elapsed();
    std::printf("compile of %d screens x %d shapes: %lld ms (%s), SheetPixel.dat %lld bytes\n",
        screens, shapes, static_cast<long long>(ms), ok ? "ok" : "failed",
        static_cast<long long>(QFile(folder.path("SheetPixel.dat")).size()));
    qDeleteAll(scenes);
    return ok && errors == 0 ? 0 : 1;
}
