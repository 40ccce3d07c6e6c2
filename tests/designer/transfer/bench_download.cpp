// Benchmark, run by hand: a download of a project of about 10 MB through
// the socket to the virtual panel, beside its peers in the same run: the same
// bytes pushed through the bare link in one write, first to a panel that has
// not received such a write yet (its buffer is fresh memory), then once more;
// and the same bytes in the frames the download sends them in (a command, the
// piece of at most 256 KiB, an end command, file by file) without waiting for
// any answer. Every round has a panel of its own and runs them all, so a
// change of the machine's load hits each.
//   transfer_bench_download [megabytes [rounds [download]]]   (10 5)
// With "download" only the download runs (for a profiler).
#include "../shared/stagedprogram.h"
#include "transfer/downloadtrd.h"
#include "transfer/transfercommand.h"
#include "transfer/usblink.h"
#include "transfer_fixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The download's largest piece of a file in one frame.
constexpr qint64 kPiece = 0x40000;

} // namespace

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
    const bool downloadOnly = argc > 3 && QByteArray(argv[3]) == "download";
    qint64 bytes = 0;
    std::vector<int> pieces; // the download's frames of file bytes
    for (const QFileInfo& f : QDir(p.compileDir()).entryInfoList(QDir::Files)) {
        if (f.fileName() != "load.zud" && f.fileName() != "load.bin"
            && f.fileName() != "Usbload.bin" && f.fileName() != "HZ.bin") {
            bytes += f.size();
            for (qint64 at = 0; at < f.size(); at += kPiece)
                pieces.push_back(int(qMin<qint64>(kPiece, f.size() - at)));
        }
    }
    const PanelModelInfo model = p.models.value("PW-070W");
    const DownloadJob job = p.job();
    const QByteArray raw(int(bytes), 'r');
    // Frames without the magic: the panel takes them in and drops them.
    const QByteArray command(TransferCommand::kSize, 'c');
    std::vector<double> downloads, firstWrites, writes, frames;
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
        if (downloadOnly)
            continue;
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
        t.restart();
        qint64 at = 0;
        for (const int piece : pieces) {
            if (!link.sendBytes(command) || !link.sendBytes(raw.constData() + at, piece)
                || !link.sendBytes(command)) {
                std::fprintf(stderr, "the bare link's frames failed\n");
                return 1;
            }
            at += piece;
        }
        frames.push_back(t.nsecsElapsed() / 1e6);
        link.usbDisconnect();
    }
    const auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double download = median(downloads);
    std::printf("%.2f MB of compiled files, median of %d rounds (best in brackets)\n",
        bytes / (1024.0 * 1024.0), rounds);
    std::printf(
        "  download to the virtual panel:          %7.1f ms (%.1f)\n", download, downloads.front());
    if (downloadOnly)
        return 0;
    const double first = median(firstWrites), again = median(writes), framed = median(frames);
    std::printf("  bare link, same bytes, first write:     %7.1f ms (%.1f)  ratio %.2f\n", first,
        firstWrites.front(), download / first);
    std::printf("  bare link, same bytes, written again:   %7.1f ms (%.1f)  ratio %.2f\n", again,
        writes.front(), download / again);
    std::printf("  bare link, same frames, no answers:     %7.1f ms (%.1f)  ratio %.2f\n", framed,
        frames.front(), download / framed);
    return 0;
}
