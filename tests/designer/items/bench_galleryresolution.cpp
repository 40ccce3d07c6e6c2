// Timing of gallery picture resolution, run by hand against the staged
// program folder: 5,000 stored gallery paths of another installation
// resolved in the Chinese and then the English interface, with a "Picture"
// store of many files in the work folder.
//   items_bench_galleryresolution [pictures] [store files]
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
    QCoreApplication app(argc, argv);
    const int pictures = argc > 1 ? atoi(argv[1]) : 5000;
    const int storeFiles = argc > 2 ? atoi(argv[2]) : 2000;
    QTemporaryDir work;
    qputenv("PANELWEFT_HOME", work.path().toUtf8());
    for (int i = 0; i < storeFiles; ++i) {
        const QString file = QDir(work.path()).filePath(QStringLiteral("Picture/%1/p%2.png").arg(i % 50).arg(i));
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile(file).open(QIODevice::WriteOnly);
    }
    QStringList stored;
    for (const char* root : { "extern", "externadd" }) {
        QDirIterator it(GalleryPaths::galleryRoot(QString::fromLatin1(root)), { "*.tpx" }, QDir::Files,
            QDirIterator::Subdirectories);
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
        for (int i = 0; i < pictures; ++i) {
            int flag = 1;
            found += GalleryPaths::resolvePicture(stored.at(i % stored.size()), flag, english).outcome
                == GalleryPaths::Outcome::Found;
        }
        std::printf("%s interface: %d pictures resolved in %lld ms (%d found)\n",
            english ? "English" : "Chinese", pictures, qint64(timer.elapsed()), found);
    }
    return 0;
}
