// Benchmark, run by hand: a download of a project of about 10 MB through
// the socket to the virtual panel, against pushing the same bytes through
// the bare link. Prints the transfer's own overhead per megabyte.
//   transfer_bench_download [megabytes]
#include "transfer/downloadtrd.h"
#include "transfer/usblink.h"
#include "transfer_fixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int mb = argc > 1 ? qMax(1, atoi(argv[1])) : 10;
    CompiledProject p(QStringLiteral("PW-070W"), mb * 1024 * 1024);
    if (!p.compile()) {
        std::fprintf(stderr, "compile failed: %s\n", qPrintable(p.messages.join('\n')));
        return 1;
    }
    qint64 bytes = 0;
    for (const QFileInfo& f : QDir(p.compileDir()).entryInfoList(QDir::Files)) {
        if (f.fileName() != "load.zud" && f.fileName() != "load.bin"
            && f.fileName() != "Usbload.bin" && f.fileName() != "HZ.bin")
            bytes += f.size();
    }
    VirtualPanel panel;
    const PanelModelInfo model = p.models.value("PW-070W");
    if (!panel.start({ "--device", QString::number(model.Device) }))
        return 1;
    DownloadJob job = p.job();
    downloadTrd w;
    w.setJob(job);
    QElapsedTimer t;
    t.start();
    w.start();
    while (!w.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const double download = t.nsecsElapsed() / 1e6;
    if (!w.succeeded()) {
        std::fprintf(stderr, "download failed\n");
        return 1;
    }
    // The same bytes through the bare link in one write.
    UsbLink link(model.USB);
    link.usbDisconnect();
    link.usbConnect();
    const QByteArray raw(int(bytes), 'r');
    t.restart();
    const bool ok = link.sendBytes(raw);
    const double bare = t.nsecsElapsed() / 1e6;
    link.usbDisconnect();
    const double megabytes = bytes / (1024.0 * 1024.0);
    std::printf("download of %.2f MB compiled files: %.1f ms (%.1f MB/s)\n", megabytes, download,
        megabytes / (download / 1000.0));
    std::printf("bare link, same bytes: %.1f ms%s\n", bare, ok ? "" : " (write failed)");
    std::printf("transfer overhead: %.2f ms per MB\n", (download - bare) / megabytes);
    return 0;
}
