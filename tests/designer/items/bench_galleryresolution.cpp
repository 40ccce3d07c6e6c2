// Timing of gallery picture resolution, run by hand against the staged
// program folder: 5,000 stored gallery paths of another installation
// resolved in the Chinese and then the English interface, with a "Picture"
// store of many files in the work folder. The floor beside it: the same
// number of look-ups of the files found.
//   items_bench_galleryresolution [pictures] [store files]
#include "../shared/stagedprogram.h"
#include "base/apppaths.h"
#include "items/gallerypaths.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    useStagedProgramFolder();
    QCoreApplication app(argc, argv);
    const int pictures = argc > 1 ? atoi(argv[1]) : 5000;
    const int storeFiles = argc > 2 ? atoi(argv[2]) : 2000;
    QTemporaryDir work;
    qputenv("PANELWEFT_HOME", work.path().toUtf8());
    for (int i = 0; i < storeFiles; ++i) {
        const QString file
            = QDir(work.path()).filePath(QStringLiteral("Picture/%1/p%2.png").arg(i % 50).arg(i));
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile(file).open(QIODevice::WriteOnly);
    }
    QStringList stored;
    for (const char* root : { "extern", "externadd" }) {
        QDirIterator it(GalleryPaths::galleryRoot(QString::fromLatin1(root)), { "*.tpx" },
            QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            stored << "D:/OldInstall/" + path.mid(AppPaths::programDir().size() + 1);
        }
    }
    if (stored.isEmpty()) {
        std::fprintf(stderr, "no gallery pictures in %s\n", qPrintable(AppPaths::programDir()));
        return 1;
    }
    for (const bool english : { false, true }) {
        QElapsedTimer timer;
        timer.start();
        int found = 0;
        QStringList files;
        for (int i = 0; i < pictures; ++i) {
            int flag = 1;
            const GalleryPaths::Resolution r
                = GalleryPaths::resolvePicture(stored.at(i % stored.size()), flag, english);
            found += r.outcome == GalleryPaths::Outcome::Found;
            files << r.file;
        }
        const qint64 ms = timer.elapsed();
        timer.restart();
        int there = 0;
        for (const QString& file : std::as_const(files))
            there += QFileInfo(file).isFile();
        std::printf("%s interface: %d pictures resolved in %lld ms (%d found); floor: %d look-ups "
                    "of the files in %lld ms (%d there)\n",
            english ? "English" : "Chinese", pictures, ms, found, int(files.size()),
            qint64(timer.elapsed()), there);
    }
    return 0;
}
