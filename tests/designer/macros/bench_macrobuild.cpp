// Times the project build of many macros with the real tool chain; run by
// hand. Arguments: number of macros (default 100). Its floor beside it: the
// cross compiler started once per macro on an empty source.
#include "../shared/stagedprogram.h"
#include "base/apppaths.h"
#include "macros/macrobuilder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

// Builds a set of generated macros in a temporary folder through MacroBuilder::buildProject() and
// prints the total and average time with the size of the binaries. It then starts the bare
// compiler equally often, which shows how much of the first figure is process start alone. The
// exit code is 77 without the tools, 1 if the build or a compiler start fails and 0 otherwise.
int main(int argc, char** argv)
{
    useStagedProgramFolder();
    QCoreApplication app(argc, argv);
    // At least 1, since the averages divide by it; an argument that is not a number also ends up
    // as 1.
    const int count = argc > 1 ? qMax(1, atoi(argv[1])) : 100;
    if (!MacroBuilder::missingTools().isEmpty()) {
        std::fprintf(stderr, "ARM tool chain missing (scripts/install-deps)\n");
        return 77; // skipped
    }
    PanelModelInfo model;
    model.macroRWEntry = 0x30100000;
    model.macrogetData = 0x30180000;
    model.macroEntry = 0x30200000;
    model.macroEntryStr = QStringLiteral("30200000");
    model.script = QStringLiteral("script");
    model.guilib = QStringLiteral("libpkit_arm.a");
    model.guilibT = QStringLiteral("libpkit_arm_t.a");
    model.macroLB = QStringLiteral("0x30000000");
    model.macroLW = QStringLiteral("0x30001000");
    model.macroRWI = QStringLiteral("0x30003000");

    QVector<ScriptRecord> records;
    for (int i = 0; i < count; ++i) {
        ScriptRecord r;
        r.name = QStringLiteral("Macro_%1").arg(i);
        // The index goes into the source, so no two macros have the same text: Macro_7 adds 7 to
        // Speed.
        r.setText(ScriptRecord::macroSkeleton().replace(QStringLiteral("// TO DO"),
            QStringLiteral("Speed = BCD2BIN(Speed) + %1;\r\nTotal = SWAPW(Total);").arg(i)));
        MacroVariable speed, total;
        speed.name = QStringLiteral("Speed");
        speed.dataType = 1;
        total.name = QStringLiteral("Total");
        total.dataType = 6;
        r.setVariables({ speed, total });
        // buildProject() stops at a macro that is not marked as compiled, so the mark is set here
        // without a trial build.
        r.setCompiled(true);
        records.append(r);
    }
    QTemporaryDir work;
    MacroBuilder::Options options;
    options.kitDir = AppPaths::scriptKitDir();
    options.scriptDir = work.filePath(QStringLiteral("script"));
    MacroBuilder builder(model, options);
    QElapsedTimer clock;
    // Started after the records and the builder are ready, so the time covers the build alone.
    clock.start();
    const MacroBuilder::ProjectResult result = builder.buildProject(records, {});
    const qint64 ms = clock.elapsed();
    qint64 bytes = 0;
    for (const MacroBuilder::Placement& p : result.placed)
        bytes += p.size;
    std::printf("%d macros: %s in %lld ms (%.1f ms each), %lld bytes of binaries\n", count,
        result.ok ? "built" : "FAILED", ms, double(ms) / count, bytes);
    clock.restart();
    const QString empty = work.filePath(QStringLiteral("empty.o"));
    for (int i = 0; i < count; ++i) {
        // execute() blocks until the compiler ends, so the runs are strictly one after another. A
        // compiler that cannot be started gives a negative result and ends the program too.
        if (QProcess::execute(QStringLiteral("arm-none-eabi-gcc"),
                { QStringLiteral("-c"), QStringLiteral("-x"), QStringLiteral("c"),
                    QStringLiteral("/dev/null"), QStringLiteral("-o"), empty })
            != 0)
            return 1;
    }
    const qint64 floorMs = clock.elapsed();
    std::printf("floor: the compiler started %d times on an empty source: %lld ms (%.1f ms each)\n",
        count, floorMs, double(floorMs) / count);
    return result.ok ? 0 : 1;
}
