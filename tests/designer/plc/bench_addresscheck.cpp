// Checks and compiles the addresses of a project of many address fields, a
// third internal, a third through Common.so and a third through addrlib.so,
// and prints the times. Arguments: the number of fields (default 10,000)
// and the mix: "all" (default), "internal", "addrlib" or "common". The floor
// beside it: the same texts read as a prefix and a decimal number.
#include "../shared/stagedprogram.h"
#include "plc/addresscheck.h"
#include "plc/addrgrammar.h"
#include "plc/addrinfo.h"
#include "plc_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    useStagedProgramFolder();
    QCoreApplication app(argc, argv);
    // The checks trace every library call; the traces are not what is timed.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const int fields = argc > 1 ? qMax(1, atoi(argv[1])) : 10000;
    const QString mix = argc > 2 ? QString::fromLatin1(argv[2]) : QStringLiteral("all");
    const int first = mix == QLatin1String("addrlib") ? 4 : mix == QLatin1String("common") ? 2 : 0;
    const int kindsInMix = mix == QLatin1String("all") ? 6 : 2;
    const AddressContext context = twoPortContext();
    QStringList texts;
    QVector<int> kinds;
    for (int i = 0; i < fields; ++i) {
        switch (first + i % kindsInMix) {
        case 0:
            texts << QStringLiteral("LW%1").arg(i % 60000);
            kinds << 1;
            break;
        case 1:
            texts << QStringLiteral("LB%1").arg(i % 60000);
            kinds << 0;
            break;
        case 2:
            texts << QStringLiteral("[FX]D%1").arg(i % 8000);
            kinds << 1;
            break;
        case 3:
            texts << QStringLiteral("[P1]M%1").arg(i % 7000);
            kinds << 0;
            break;
        case 4:
            texts << QStringLiteral("[LX]D%1").arg(i % 8000);
            kinds << 1;
            break;
        default:
            texts << QStringLiteral("[LX]D%1").arg(i % 1000);
            kinds << 1;
            break;
        }
    }
    // Bind the libraries once before timing, as a running designer has.
    AddrInfo warm;
    checkAddressText(context, warm, QStringLiteral("[FX]D0"), 1);
    checkAddressText(context, warm, QStringLiteral("[LX]D0"), 1);

    QVector<AddrInfo> addrs(fields);
    QElapsedTimer timer;
    timer.start();
    int valid = 0;
    for (int i = 0; i < fields; ++i)
        valid += checkAddressText(context, addrs[i], texts.at(i), kinds.at(i)) == AddrCheckValid;
    const qint64 checkMs = timer.elapsed();

    timer.restart();
    CompiledPlcAddrs plcAddrs;
    int compiled = 0;
    for (AddrInfo& a : addrs) {
        CompiledAddr out;
        compiled += addrTextToInternal(context, a, out, AddrCompileUse(), &plcAddrs);
    }
    const qint64 compileMs = timer.elapsed();

    std::printf("%d address fields: %d valid, checked in %lld ms; %d compiled in %lld ms "
                "(%d PLC entries)\n",
        fields, valid, static_cast<long long>(checkMs), compiled, static_cast<long long>(compileMs),
        int(plcAddrs.size()));
    timer.restart();
    qint64 sum = 0;
    for (const QString& text : std::as_const(texts)) {
        int at = 0;
        while (at < text.size() && !text.at(at).isDigit())
            ++at;
        sum += QStringView(text).mid(at).toInt();
    }
    std::printf("floor: the same texts read as a prefix and a number in %.2f ms (%lld)\n",
        timer.nsecsElapsed() / 1e6, static_cast<long long>(sum));
    return valid == fields && compiled == fields ? 0 : 1;
}
