// Benchmark, run by hand: a download of a project of about 10 MB through
// the socket to the virtual panel, beside its peer in the same run: the same
// bytes pushed through the bare link in one write, first to a panel that has
// not received such a write yet (its buffer is fresh memory), then once more.
// Every round has a panel of its own and runs all three, so a change of the
// machine's load hits each.
//   transfer_bench_download [megabytes [rounds]]   (10 5)
#include "transfer/downloadtrd.h"
#include "transfer/usblink.h"
#include "transfer_fixture.h"
#include "../shared/stagedprogram.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    useStagedProgramFolder();
    QApplication app(argc, argv);
    const int mb = argc > 1 ? qMax(1, atoi(argv[1])) : 10;
    const int rounds = argc > 2 ? qMax(1, atoi(argv[2])) : 5;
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
    const PanelModelInfo model = p.models.value("PW-070W");
    const DownloadJob job = p.job();
    const QByteArray raw(int(bytes), 'r');
    std::vector<double> downloads, firstWrites, writes;
    for (int r = 0; r < rounds; ++r) {
        VirtualPanel panel;
        if (!panel.start({ "--device", QString::number(model.Device) }))
            return 1;
        downloadTrd w;
        w.setJob(job);
        QElapsedTimer t;
        t.start();
        w.start();
        w.wait();
        downloads.push_back(t.nsecsElapsed() / 1e6);
        if (!w.succeeded()) {
            std::fprintf(stderr, "download failed\n");
            return 1;
        }
        // The same bytes through the bare link in one write, twice.
        UsbLink link(model.USB);
        link.usbDisconnect();
        link.usbConnect();
        for (std::vector<double>* figures : { &firstWrites, &writes }) {
            t.restart();
            if (!link.sendBytes(raw)) {
                std::fprintf(stderr, "the bare link's write failed\n");
                return 1;
            }
            figures->push_back(t.nsecsElapsed() / 1e6);
        }
        link.usbDisconnect();
    }
    const auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double download = median(downloads), first = median(firstWrites),
                 again = median(writes);
    std::printf("%.2f MB of compiled files, median of %d rounds (best in brackets)\n",
        bytes / (1024.0 * 1024.0), rounds);
    std::printf("  download to the virtual panel:          %7.1f ms (%.1f)\n", download,
        downloads.front());
    std::printf("  bare link, same bytes, first write:     %7.1f ms (%.1f)  ratio %.2f\n", first,
        firstWrites.front(), download / first);
    std::printf("  bare link, same bytes, written again:   %7.1f ms (%.1f)  ratio %.2f\n", again,
        writes.front(), download / again);
    return 0;
}
