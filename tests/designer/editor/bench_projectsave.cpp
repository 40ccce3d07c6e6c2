// Saves and reopens a project of many screens full of shapes and prints the
// times, beside the floor: the file's bytes written in one write and read
// back. Arguments: screens and shapes per screen (default 200 and 100).
#include "../shared/stagedprogram.h"
#include "document/projectdocument.h"
#include "editor/zuddrawscene.h"
#include "project/projectsettings.h"
#include "scene_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

// Builds a ProjectDocument in memory, saves it to a temporary folder, reads it into a second
// document and counts what came back. One QElapsedTimer is restarted before each later phase, so
// building the scenes and printing stay outside the measured times. The exit code reports
// correctness, not speed: it is 0 when the items read equal screens times shapes, and a slow run
// still passes.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    useStagedProgramFolder();
    QApplication app(argc, argv);
    // atoi turns text that is not a number into 0, so the arguments "x x" give one screen with no
    // shapes.
    const int screens = argc > 1 ? qMax(1, atoi(argv[1])) : 200;
    const int shapes = argc > 2 ? qMax(0, atoi(argv[2])) : 100;

    QTemporaryDir dir;
    ProjectDocument doc;
    doc.resetToDefaults();
    doc.settings()->sPanelModel = QStringLiteral("PW-070W");
    doc.settings()->sModelText = QStringLiteral("PW-070W");
    const QList<int> types = SceneFixture::shapeTypes();
    for (int s = 0; s < screens; ++s) {
        auto* scene = new ZudDrawScene;
        scene->m_name = QStringLiteral("Screen%1").arg(s);
        scene->setSceneRect(0, 0, 800, 480);
        // The shape types repeat in list order: with 3 types, shape 4 takes entry 1. The list must
        // not be empty once shapes is above 0, because its size is the divisor.
        for (int i = 0; i < shapes; ++i)
            scene->addSceneItem(SceneFixture::makeShape(types.at(i % types.size()), i), i + 1);
        doc.scenes().append(scene);
    }
    const QString path = dir.filePath("bench.pnw");

    QElapsedTimer timer;
    timer.start();
    const auto saved = doc.save(path, 1);
    const qint64 saveMs = timer.elapsed();
    if (saved != ProjectDocument::SaveError::None) {
        std::fprintf(stderr, "save failed: %d\n", int(saved));
        return 1;
    }
    ProjectDocument back;
    ProjectDocument::ReadOptions options;
    // The password callback declines at once, so it never opens a prompt that would hold up the
    // timed read.
    options.askPassword = [](const QString&) { return false; };
    timer.restart();
    const auto opened = back.read(path, options);
    const qint64 openMs = timer.elapsed();
    // A read that reports no error but returns a different number of screens also counts as a
    // failure.
    if (opened != ProjectDocument::OpenError::None || back.scenes().size() != screens) {
        std::fprintf(stderr, "open failed: %d\n", int(opened));
        return 1;
    }
    int items = 0;
    for (ZudDrawScene* scene : back.scenes())
        items += int(scene->topLevelItems().size());
    std::printf("%d screens, %d shapes each, %d items read, %lld bytes\n", screens, shapes, items,
        static_cast<long long>(QFileInfo(path).size()));
    std::printf("save %lld ms, open %lld ms (goal under 300 ms each)\n",
        static_cast<long long>(saveMs), static_cast<long long>(openMs));
    // The floor: the same bytes in one write and one read.
    QByteArray bytes;
    {
        QFile in(path);
        if (in.open(QIODevice::ReadOnly))
            bytes = in.readAll();
    }
    const QString copy = dir.filePath("floor.bin");
    timer.restart();
    {
        // The block closes the file before the timer is read, so flushing QFile's buffer is part
        // of the write time.
        QFile out(copy);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return 1;
    }
    const double writeMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    QFile in(copy);
    // -1 marks a failed open and can never equal a byte count, so the check after the printout
    // catches it.
    const qint64 readBack = in.open(QIODevice::ReadOnly) ? in.readAll().size() : -1;
    const double readMs = timer.nsecsElapsed() / 1e6;
    std::printf(
        "floor: the same bytes written in one write %.1f ms, read back %.1f ms\n", writeMs, readMs);
    if (readBack != bytes.size())
        return 1;
    return items == screens * shapes ? 0 : 1;
}
