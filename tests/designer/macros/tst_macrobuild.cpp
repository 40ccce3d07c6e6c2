// The macro build: generated header and makefiles, the trial and the project
// build with the real ARM tool chain (sizes, placement, diagnostics), the
// build thread's signals, and the build's small file operations.
#include "app/startup.h"
#include "base/apppaths.h"
#include "macros/macrobuilder.h"
#include "macros/macrobuildfiles.h"
#include "macros/macrocmptrd.h"
#include "project/panelmodelinfo.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// A panel model with code, data and variable addresses in ranges far apart, so a word found in a
// binary can be assigned to one of them by its value alone. The three data slots used here end at
// 0x30100000 + 3 * 1024 = 0x30100c00, well below the variables at 0x30180000. macroEntryStr must
// be macroEntry in hexadecimal digits without a prefix.
PanelModelInfo model()
{
    PanelModelInfo m;
    m.macroRWEntry = 0x30100000;
    m.macrogetData = 0x30180000;
    m.macroEntry = 0x30200000;
    m.macroEntryStr = "30200000";
    m.script = "script";
    m.guilib = "libpkit_arm.a";
    m.guilibT = "libpkit_arm_t.a";
    m.macroLB = "0x30000000";
    m.macroLW = "0x30001000";
    m.macroRWI = "0x30003000";
    return m;
}

// The address is made a default word or bit address to match the data type, so the two never
// contradict each other.
MacroVariable variable(const QString& name, int type)
{
    MacroVariable v;
    v.name = name;
    v.dataType = type;
    v.addr.setDefault(MacroDataType::isWord(type));
    return v;
}

// A macro that calls two library functions and uses two variables, a
// global with an initial value and a pointer into its own constants.
const char* const kGoodMacro
    = "/*********************Please don't delete******************************/\r\n"
      "#include \"macro.h\"\r\n"
      "#include \"include\\macrolib.h\"\r\n"
      "#include \"include\\glib.h\"\r\n"
      "\r\n"
      "int counter = 5;\r\n"
      "const char* label = \"speed\";\r\n"
      "void* volatile slots[2] = { (void*)&Speed, (void*)&Total };\r\n"
      "void Macro_Entry( )\r\n"
      "{\r\n"
      "    slots[0] = slots[1];\r\n"
      "    Speed = BCD2BIN(Speed) + counter++;\r\n"
      "    Total = SWAPW(Total) + (unsigned int)label[0];\r\n"
      "    PutPixel(1, 2, COLOR_RED);\r\n"
      "}\r\n";

// Makes a macro that is not marked as compiled: trial builds take it as it is, while tests of a
// successful project build call setCompiled(true) first. The order of the variables matters, as it
// decides their slots: Speed is at macrogetData and Total 4 bytes after it.
ScriptRecord macro(const QString& name, const QString& text = QString::fromLatin1(kGoodMacro))
{
    ScriptRecord r;
    r.name = name;
    r.isMacro = true;
    r.setText(text);
    r.setVariables({ variable("Speed", 1), variable("Total", 6) });
    return r;
}

// A file that cannot be opened reads as empty; the size checks of the callers then fail.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The 32-bit little-endian words of a binary.
QVector<quint32> words(const QByteArray& bin)
{
    QVector<quint32> w;
    // Steps through aligned words and ignores a rest of 1 to 3 bytes: 10 bytes give two words.
    for (int i = 0; i + 4 <= bin.size(); i += 4)
        w.append(qFromLittleEndian<quint32>(bin.constData() + i));
    return w;
}

// The range is half open, from included and to excluded, so neighbouring slots do not overlap.
bool anyWordIn(const QVector<quint32>& w, quint32 from, quint32 to)
{
    return std::any_of(w.begin(), w.end(), [&](quint32 x) { return x >= from && x < to; });
}

} // namespace

// Most tests share one script folder below m_work, and several compare its whole content, so the
// order of the slots counts. Tests that need the real compiler skip themselves when toolChain()
// says no; the others check generated text, refusals and file handling and run anywhere.
class TestMacroBuild : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void header_data();
    void header();
    void makefiles();
    void fileOperations();
    // Has to stay ahead of the project builds: it expects an empty script folder, and they leave
    // their binaries there.
    void trialBuild();
    void syntaxErrorShowsCompilerLine();
    void projectBuildPlacement();
    void projectBuildPassesOverLibraries();
    void projectBuildStopsAtUncompiled();
    void badNamesNeverBuilt();
    void timeLimitStopsMake();
    void threadSignals();
    void projectBuildFinishes();
    void shippedModelsPlaceMacros();

private:
    bool toolChain();
    MacroBuilder::Options options(int timeoutMs = 60000) const;
    QTemporaryDir m_work;
};

void TestMacroBuild::initTestCase()
{
    bEnglishUi = 1;
    QVERIFY(m_work.isValid());
}

// True only if the programs are found and the macro kit has its ARM library, since linking a macro
// needs both. Missing programs are named in a warning, so a skipped test can be explained from the
// log.
bool TestMacroBuild::toolChain()
{
    const QStringList missing = MacroBuilder::missingTools();
    if (!missing.isEmpty()) {
        qWarning() << "missing" << missing;
        return false;
    }
    return QFile::exists(QDir(AppPaths::scriptKitDir()).filePath("lib/libpkit_arm.a"));
}

// Paths for a build in the shared folder. The limit applies to make and is in milliseconds;
// timeLimitStopsMake() passes 1 to force a timeout.
MacroBuilder::Options TestMacroBuild::options(int timeoutMs) const
{
    MacroBuilder::Options o;
    o.kitDir = AppPaths::scriptKitDir();
    o.scriptDir = m_work.filePath("script");
    o.makeTimeoutMs = timeoutMs;
    return o;
}

void TestMacroBuild::header_data()
{
    QTest::addColumn<QVector<MacroVariable>>("variables");
    QTest::addColumn<quint32>("base");
    QTest::addColumn<QStringList>("variableLines");
    QTest::newRow("none") << QVector<MacroVariable>() << 0x1000u << QStringList();
    // Every variable takes 4 bytes whatever its type: the short at 0x1000 is followed by the next
    // variable at 0x1004, not 0x1002.
    QTest::newRow("two") << QVector<MacroVariable> { variable("Speed", 1), variable("Total", 6) }
                         << 0x1000u
                         << QStringList { "#define Speed\t\t(*(volatile short*)0x1000)",
                                "#define Total\t\t(*(volatile unsigned int*)0x1004)" };
    // Type 5 is still a known one, while 8 and -1 lie outside the known types and fall back to
    // int. The base of 0 must come out as 0x0.
    QTest::newRow("types past the table")
        << QVector<MacroVariable> { variable("a", 5), variable("b", 8), variable("c", -1) } << 0u
        << QStringList { "#define a\t\t(*(volatile unsigned short*)0x0)",
               "#define b\t\t(*(volatile int*)0x4)", "#define c\t\t(*(volatile int*)0x8)" };
    // 0x7ffffffc + 4 = 0x80000000 passes the largest signed 32-bit number, so the addresses have
    // to be computed and printed as unsigned.
    QTest::newRow("unsigned") << QVector<MacroVariable> { variable("x", 0), variable("y", 7) }
                              << 0x7ffffffcu
                              << QStringList { "#define x\t\t(*(volatile char*)0x7ffffffc)",
                                     "#define y\t\t(*(volatile float*)0x80000000)" };
}

void TestMacroBuild::header()
{
    QFETCH(QVector<MacroVariable>, variables);
    QFETCH(quint32, base);
    QFETCH(QStringList, variableLines);
    ScriptRecord r;
    r.setVariables(variables);
    PanelModelInfo m = model();
    // The variable slots start at macrogetData, so replacing it moves them to the base of the row.
    m.macrogetData = base;
    const QString text = MacroBuildFiles::header(r, m);
    // The last line has no line end, so the split below yields no extra empty element.
    QVERIFY(!text.endsWith("\n"));
    const QStringList lines = text.split("\r\n");
    // Nine lines come before the variables, then one per variable, then an empty line and #endif:
    // two variables make 9 + 2 + 2 = 13.
    QCOMPARE(lines.size(), 11 + variables.size());
    QCOMPARE(lines.at(0), QString());
    QCOMPARE(lines.at(1), QString("#ifndef _FUNCTION_"));
    // The macro reads a pointer stored at the model's address and goes on from there, so
    // 0x30000000 holds the address of the bits and not the bits themselves.
    QCOMPARE(
        lines.at(6), QString("#define LocalBit    ((volatile char*)*(unsigned int*)0x30000000)"));
    QCOMPARE(
        lines.at(7), QString("#define LocalWord    ((volatile short*)*(unsigned int*)0x30001000)"));
    QCOMPARE(
        lines.at(8), QString("#define RWIWord    ((volatile short*)*(unsigned int*)0x30003000)"));
    QCOMPARE(lines.mid(9, variables.size()), variableLines);
    QCOMPARE(lines.last(), QString("#endif"));
    QCOMPARE(lines.at(lines.size() - 2), QString());
}

void TestMacroBuild::makefiles()
{
    const QString trial = MacroBuildFiles::trialMakefile("m1", model());
    const QString project
        = MacroBuildFiles::projectMakefile("m1", "00302000", "0x30100400", model());
    for (const QString& text : { trial, project }) {
        QVERIFY(!text.endsWith("\n"));
        // Finds a line feed without a carriage return before it; the whole text must use CRLF.
        QVERIFY(!text.contains(QRegularExpression("[^\r]\n")));
        QVERIFY(text.startsWith("SNAME=m1\r\n\r\nADDR=0x"));
    }
    // Trial builds are linked at fixed addresses that do not come from the model.
    // projectBuildPlacement() relies on this to tell the two kinds of binary apart.
    QVERIFY(trial.contains("ADDR=0x00490000\r\n"));
    QVERIFY(trial.contains("MACRO_RW_BASE=0x00360000"));
    QVERIFY(trial.contains(" script libpkit_arm.a "));
    // The code address is passed without 0x and gets it in the makefile, while the data address is
    // passed with its prefix and is used as given.
    QVERIFY(project.contains("ADDR=0x00302000\r\nRWBASE=0x30100400\r\n"));
    // The spaces on both sides make sure that the project links the _t library and the trial the
    // plain one.
    QVERIFY(project.contains(" script libpkit_arm_t.a "));
    QVERIFY(project.contains("-O2"));
    QVERIFY(trial.contains("-O0"));
    // The clean-up names no *.bin, so the finished binaries survive it. The tab is required by
    // make at the start of a recipe line.
    QVERIFY(project.endsWith("\trm -f *.o *.c *.axf *.bat"));
}

void TestMacroBuild::fileOperations()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("none.bin");
    // No digest at all means that the file could not be read. An empty file is different: it has
    // the regular 16-byte MD5 of no data.
    QVERIFY(MacroBuilder::fileMd5(missing).isEmpty());
    QFile empty(dir.filePath("empty.bin"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QCOMPARE(MacroBuilder::fileMd5(empty.fileName()),
        QCryptographicHash::hash(QByteArray(), QCryptographicHash::Md5));
    QByteArray big(10000, '\0');
    // 7 is odd, so the pattern runs through all 256 byte values, zeros and line ends included,
    // before it repeats. A read that stops or translates at one of them would change the digest.
    for (int i = 0; i < big.size(); ++i)
        big[i] = char(i * 7);
    QFile f(dir.filePath("big.bin"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(big);
    f.close();
    QCOMPARE(MacroBuilder::fileMd5(f.fileName()),
        QCryptographicHash::hash(big, QCryptographicHash::Md5));

    // The names check that the pattern ignores case, as a.O must go, and that other extensions
    // stay.
    for (const char* name : { "a.O", "b.o", "c.c", "d.bin" }) {
        QFile g(dir.filePath(name));
        QVERIFY(g.open(QIODevice::WriteOnly));
    }
    // A folder whose name fits the pattern must be left alone.
    QDir(dir.path()).mkdir("sub.o");
    MacroBuilder::removeFiles("*.o", dir.path());
    QVERIFY(!QFile::exists(dir.filePath("a.O")) && !QFile::exists(dir.filePath("b.o")));
    QVERIFY(QFile::exists(dir.filePath("c.c")) && QFile::exists(dir.filePath("sub.o")));
    // A folder that does not exist is no error; the call just has to return.
    MacroBuilder::removeFiles("*.o", dir.filePath("no such folder"));
}

void TestMacroBuild::trialBuild()
{
    if (!toolChain())
        QSKIP("ARM tool chain or macro kit missing (scripts/install-deps)");
    MacroBuilder builder(model(), options());
    const MacroBuilder::TrialResult r = builder.buildTrial(macro("Good"));
    QVERIFY2(r.compiled, qPrintable(r.errorText));
    // 16 bytes is the length of a raw MD5 digest, not of its hexadecimal text.
    QCOMPARE(r.digest.size(), 16);
    QVERIFY(r.errorText.isEmpty());
    // Nothing of the trial stays: its folder is its own and is removed.
    QCOMPARE(QDir(options().scriptDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList());
    // The same source builds to the same binary.
    QCOMPARE(builder.buildTrial(macro("Good")).digest, r.digest);
}

void TestMacroBuild::syntaxErrorShowsCompilerLine()
{
    if (!toolChain())
        QSKIP("ARM tool chain or macro kit missing (scripts/install-deps)");
    QString text = QString::fromLatin1(kGoodMacro);
    text.replace("counter++;", "counter++"); // line 12 lacks its semicolon
    MacroBuilder builder(model(), options());
    const MacroBuilder::TrialResult r = builder.buildTrial(macro("Broken", text));
    QVERIFY(!r.compiled);
    QVERIFY(r.digest.isEmpty());
    QVERIFY2(r.errorText.contains(QRegularExpression("Broken\\.c:1[23]:\\d+: error:")),
        qPrintable(r.errorText));

    // An undefined function fails at the link, with the linker's text.
    QString link = QString::fromLatin1(kGoodMacro);
    link.replace("BCD2BIN", "NOSUCHFUNCTION");
    const MacroBuilder::TrialResult l = builder.buildTrial(macro("Unlinked", link));
    QVERIFY(!l.compiled);
    QVERIFY2(l.errorText.contains("NOSUCHFUNCTION"), qPrintable(l.errorText));
}

void TestMacroBuild::projectBuildPlacement()
{
    if (!toolChain())
        QSKIP("ARM tool chain or macro kit missing (scripts/install-deps)");
    const MacroBuilder::Options o = options();
    QVector<ScriptRecord> records;
    for (const char* name : { "First", "Second", "Third" }) {
        ScriptRecord r = macro(name);
        // The mark is needed for buildProject() to accept the record; without it the build stops
        // as in projectBuildStopsAtUncompiled().
        r.setCompiled(true);
        records.append(r);
    }
    // A stale binary of an earlier build goes.
    QDir().mkpath(o.scriptDir);
    QFile stale(QDir(o.scriptDir).filePath("Old.bin"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();

    QStringList lines;
    MacroBuilder builder(model(), o);
    const MacroBuilder::ProjectResult r
        = builder.buildProject(records, [&](const QString& text, int) { lines << text; });
    QVERIFY2(r.ok, qPrintable(lines.join('\n')));
    QVERIFY(!QFile::exists(stale.fileName()));
    QCOMPARE(r.placed.size(), 3);
    // Follows the expected code address through the loop. It begins at macroEntry and grows by the
    // rounded size of each binary, so a wrong size in one macro shows in the base of the next.
    quint32 code = 0x30200000;
    for (int i = 0; i < 3; ++i) {
        const MacroBuilder::Placement& p = r.placed.at(i);
        QCOMPARE(p.codeBase, code);
        // Data slots are 1024 bytes each and follow the position in the list: the third macro has
        // 0x30100000 + 2 * 1024 = 0x30100800.
        QCOMPARE(p.dataBase, 0x30100000u + 1024u * quint32(i));
        const QByteArray bin = bytesOf(QDir(o.scriptDir).filePath(p.name + ".bin"));
        QCOMPARE(qint64(bin.size()), p.size);
        QVERIFY(bin.size() > 16 && bin.size() < 4096);
        const QVector<quint32> w = words(bin);
        // Linked at its own bases: pointers into its code and its data slot.
        QVERIFY(anyWordIn(w, p.codeBase, p.codeBase + quint32(bin.size())));
        QVERIFY(anyWordIn(w, p.dataBase, p.dataBase + 1024));
        // The trial build's code address must not turn up, or the binary was linked with the trial
        // makefile.
        QVERIFY(!anyWordIn(w, 0x00490000, 0x004a0000));
        // The two variables at their slots.
        QVERIFY(w.contains(0x30180000u) && w.contains(0x30180004u));
        code += MacroBuildFiles::roundedSize(quint64(bin.size()));
    }
    QCOMPARE(lines.first(), QString("Start Compile Macro：First"));
    QCOMPARE(lines.last(), QString("compile Macros：3"));
    // Only the binaries stay.
    QCOMPARE(QDir(o.scriptDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        (QStringList { "First.bin", "Second.bin", "Third.bin" }));
}

// A function library is never run by the panel and never built on its own
// (the trial build passes over it): the project build does not ask for its
// build, gives it no binary and keeps its data slot.
void TestMacroBuild::projectBuildPassesOverLibraries()
{
    if (!toolChain())
        QSKIP("ARM tool chain or macro kit missing (scripts/install-deps)");
    ScriptRecord library;
    library.name = "Lib";
    library.isMacro = false;
    library.setText("int twice(int x) { return 2 * x; }\r\n");
    ScriptRecord main = macro("Main");
    main.setCompiled(true);
    QStringList lines;
    MacroBuilder builder(model(), options());
    // The library is not marked as compiled, yet the build succeeds, because only macros are asked
    // for the mark.
    const MacroBuilder::ProjectResult r
        = builder.buildProject({ library, main }, [&](const QString& text, int) { lines << text; });
    QVERIFY2(r.ok, qPrintable(lines.join('\n')));
    QCOMPARE(r.placed.size(), 1);
    QCOMPARE(r.placed.first().name, QString("Main"));
    // The library takes up no code space, so Main starts at the first code address. Its data slot
    // is still the second one, 0x30100000 + 1024, as slots are counted over all records.
    QCOMPARE(r.placed.first().codeBase, 0x30200000u);
    QCOMPARE(r.placed.first().dataBase, 0x30100000u + 1024u);
    QCOMPARE(QDir(options().scriptDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList { "Main.bin" });
}

// Needs no tool chain: the missing mark ends the build before any program is started.
void TestMacroBuild::projectBuildStopsAtUncompiled()
{
    QVector<ScriptRecord> records = { macro("NotYet") };
    QStringList lines;
    MacroBuilder builder(model(), options());
    // Puts the level in front of the text, so one comparison covers both: 0 for progress and 2 for
    // the error.
    const MacroBuilder::ProjectResult r = builder.buildProject(
        records, [&](const QString& text, int level) { lines << QString::number(level) + text; });
    QVERIFY(!r.ok);
    QCOMPARE(r.failedMacro, QString("NotYet"));
    QCOMPARE(lines,
        (QStringList {
            "0Start Compile Macro：NotYet", "2Not compiled, please compile first: NotYet" }));
    // An empty list builds nothing and succeeds.
    QVERIFY(builder.buildProject({}, {}).ok);
}

void TestMacroBuild::badNamesNeverBuilt()
{
    MacroBuilder builder(model(), options());
    // Each of these would be read as something other than a plain name in a path or a makefile: a
    // parent folder, two words, a command call and nothing at all.
    for (const char* name : { "../escape", "a b", "$(shell touch x)", "" }) {
        ScriptRecord r = macro(name);
        QVERIFY(!builder.buildTrial(r).compiled);
        // Marked as compiled, so the project build cannot refuse the record merely for lacking the
        // mark.
        r.setCompiled(true);
        QVERIFY(!builder.buildProject({ r }, {}).ok);
    }
    // From the script folder, ../escape would land directly in m_work.
    QVERIFY(!QFile::exists(m_work.filePath("escape.c")));
    QVERIFY(!QFile::exists(m_work.filePath("x")));
}

void TestMacroBuild::timeLimitStopsMake()
{
    if (!toolChain())
        QSKIP("ARM tool chain or macro kit missing (scripts/install-deps)");
    // One millisecond is too short for make to finish, so the build has to end through its limit
    // and report that in the error text.
    MacroBuilder builder(model(), options(1));
    const MacroBuilder::TrialResult r = builder.buildTrial(macro("Slow"));
    QVERIFY(!r.compiled);
    QVERIFY2(r.errorText.contains("time limit"), qPrintable(r.errorText));
}

void TestMacroBuild::threadSignals()
{
    if (!toolChain())
        QSKIP("ARM tool chain or macro kit missing (scripts/install-deps)");
    MacroCmptrd thread(model(), options());
    QSignalSpy built(&thread, &MacroCmptrd::signalMacroBuilt);
    QSignalSpy output(&thread, &MacroCmptrd::signalOutPut);
    ScriptRecord library;
    library.name = "Lib";
    library.isMacro = false;
    // Queued first to show that a library is passed over without a signal: three entries go in and
    // two results come out.
    thread.queueTrial(library);
    thread.queueTrial(macro("One"));
    QString bad = QString::fromLatin1(kGoodMacro);
    // Replaces every opening brace, the one of the slots array included, so the macro cannot
    // compile.
    bad.replace("{", "{ nonsense");
    thread.queueTrial(macro("Two", bad));
    thread.start();
    QVERIFY(thread.wait(120000));
    // Keeps the event loop running while it waits, so signals still queued for this thread can
    // arrive.
    QTRY_COMPARE(built.size(), 2);
    // Results come in queue order and carry the name, the success flag and the digest. The failed
    // macro does not stop the queue.
    QCOMPARE(built.at(0).at(0).toString(), QString("One"));
    QVERIFY(built.at(0).at(1).toBool());
    QCOMPARE(built.at(0).at(2).toByteArray().size(), 16);
    QCOMPARE(built.at(1).at(0).toString(), QString("Two"));
    QVERIFY(!built.at(1).at(1).toBool());
    // One output text for each macro built, so the second belongs to Two and holds the compiler's
    // error.
    QCOMPARE(output.size(), 2);
    QVERIFY(output.at(1).at(1).toString().contains("error"));
    QCOMPARE(thread.queuedCount(), 0);
}

// Every shipped model gives the first macro a code base that the linker
// takes: its digits are the hexadecimal of its number.
void TestMacroBuild::shippedModelsPlaceMacros()
{
    const QMap<QString, PanelModelInfo>& infos = ZUDModelProvide::modelInfos();
    QVERIFY(!infos.isEmpty());
    for (auto it = infos.begin(); it != infos.end(); ++it) {
        const PanelModelInfo& m = it.value();
        bool ok = false;
        QCOMPARE(m.macroEntryStr.toUInt(&ok, 16), m.macroEntry);
        // A failed conversion returns 0, which would equal an entry address of 0; the flag rules
        // that out.
        QVERIFY2(ok, qPrintable(it.key()));
        // The data slots of 100 macros take 102400 bytes, or 0x19000, and must end before the
        // variables unless those lie below the slots. With the addresses of model() they end at
        // 0x30119000, below 0x30180000.
        QVERIFY(m.macroRWEntry + 1024u * 100 <= m.macrogetData || m.macrogetData < m.macroRWEntry);
        QCOMPARE(m.script, QString("script"));
    }
}

// The compile's wait for the project build: built, timed out or abandoned;
// a build that is not waited for to its end is stopped, never left running.
void TestMacroBuild::projectBuildFinishes()
{
    if (!toolChain())
        QSKIP("ARM tool chain or macro kit missing (scripts/install-deps)");
    QVector<ScriptRecord> records;
    for (const char* name : { "Alpha", "Beta" }) {
        ScriptRecord r = macro(name);
        r.setCompiled(true);
        records.append(r);
    }
    const MacroBuilder::Options o = options();
    MacroCmptrd built(model(), o);
    built.startCompile(records);
    // finish() returns 1 for a completed build, -1 when the time runs out and 0 when the caller
    // gives up or nothing was started.
    QCOMPARE(built.finish(120000), 1);
    QVERIFY(QFile::exists(QDir(o.scriptDir).filePath("Beta.bin")));

    MacroCmptrd late(model(), o);
    late.startCompile(records);
    QCOMPARE(late.finish(1), -1);
    // The thread must have ended by the time finish() returns, as the next build here writes to
    // the same script folder.
    QVERIFY(late.isFinished());
    QVERIFY(!late.result);

    MacroCmptrd dropped(model(), o);
    dropped.startCompile(records);
    // The callback is the caller's way to give up. It answers true at once, so the long limit is
    // never used up.
    QCOMPARE(dropped.finish(120000, [] { return true; }), 0);
    QVERIFY(dropped.isFinished());

    // Given up after the build has ended, whatever its outcome: the caller
    // abandoned it (a build of targets that are up to date ends quickly).
    MacroCmptrd ended(model(), o);
    ended.startCompile(records);
    // Waits for the real end first, so the 0 below comes from the callback and not from an
    // unfinished build.
    QVERIFY(ended.wait(120000));
    QVERIFY(ended.result);
    QCOMPARE(ended.finish(120000, [] { return true; }), 0);

    // Never started: nothing to wait for.
    MacroCmptrd idle(model(), o);
    QCOMPARE(idle.finish(10), 0);
}

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestMacroBuild)
#include "tst_macrobuild.moc"
