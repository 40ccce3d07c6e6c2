/*
 * Compiles macros by running make in temporary folders and collects the results. Both builds
 * follow the same path: create a folder, link the kit into it, write header, makefile and source,
 * run make, read the output and delete the folder. buildTrial compiles one record and returns the
 * digest of its binary, while buildProject goes through the records in order, gives them addresses
 * and copies the binaries to the script folder. The first write failure of a build is kept in
 * m_writeFailure, which both builds reset at their start. Cancelling is noticed before and during
 * a run of make.
 */
#include "macros/macrobuilder.h"

#include "base/apppaths.h"
#include "base/gb2312.h"
#include "base/uilanguage.h"
#include "macros/macrobuildfiles.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <signal.h>
#include <unistd.h>

namespace {

const char* const kTools[] = { "make", "arm-none-eabi-gcc", "arm-none-eabi-objcopy" };

using UiLanguage::pick;

QByteArray fileBytes(const QString& path, qint64 limit)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.read(limit);
}

} // namespace

MacroBuilder::MacroBuilder(const PanelModelInfo& model, const Options& options)
    : m_model(model)
    , m_options(options)
{
}

MacroBuilder::Options MacroBuilder::defaultOptions()
{
    Options o;
    o.kitDir = AppPaths::scriptKitDir();
    o.scriptDir = AppPaths::scriptDir();
    return o;
}

// Looks the tools up in the search path and returns the names not found, so an empty list means
// that a build can be started.
QStringList MacroBuilder::missingTools()
{
    QStringList missing;
    for (const char* tool : kTools) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            missing << QLatin1String(tool);
    }
    return missing;
}

// An empty array stands for a file that cannot be opened or read. buildTrial depends on this: an
// empty digest counts as not compiled.
QByteArray MacroBuilder::fileMd5(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        qDebug() << path << "file open error.";
        return QByteArray();
    }
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&f))
        return QByteArray();
    return hash.result();
}

void MacroBuilder::removeFiles(const QString& pattern, const QString& folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return;
    // Name filters match without regard to case unless asked otherwise.
    const QFileInfoList files = dir.entryInfoList(
        { pattern }, QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Unsorted);
    for (const QFileInfo& fi : files)
        QFile::remove(fi.absoluteFilePath());
}

QString MacroBuilder::makeBuildFolder() const
{
    if (m_options.scriptDir.isEmpty() || !QDir().mkpath(m_options.scriptDir))
        return QString();
    QTemporaryDir dir(QDir(m_options.scriptDir).filePath(QStringLiteral("build-XXXXXX")));
    if (!dir.isValid())
        return QString();
    // Without this the folder would vanish when dir goes out of scope. The caller now owns it and
    // has to remove it on every path.
    dir.setAutoRemove(false);
    return dir.path();
}

// Links the kit into the build folder so that the makefile's plain names
// ("script", the libraries, "macro.ld") and the macros' includes resolve
// there. Macros include "include\macrolib.h": that name, backslash and all,
// is a file name of its own on this system.
bool MacroBuilder::prepareFolder(const QString& folder) const
{
    const QDir kit(m_options.kitDir);
    const QDir build(folder);
    bool ok = true;
    const auto link = [&](const QString& target, const QString& name) {
        // link() stands before "&& ok" so that the remaining links are still tried after one has
        // failed. An existing name is a failure too, for example a library called the same as a
        // file in the kit folder.
        ok = QFile::link(target, build.filePath(name)) && ok;
    };
    for (const QFileInfo& fi : kit.entryInfoList(QDir::Files))
        link(fi.absoluteFilePath(), fi.fileName());
    const QDir include(kit.filePath(QStringLiteral("include")));
    if (include.exists()) {
        link(include.absolutePath(), QStringLiteral("include"));
        for (const QFileInfo& fi : include.entryInfoList(QDir::Files))
            link(fi.absoluteFilePath(), QStringLiteral("include\\") + fi.fileName());
    }
    const QDir lib(kit.filePath(QStringLiteral("lib")));
    if (lib.exists()) {
        link(lib.absolutePath(), QStringLiteral("lib"));
        // Libraries are linked twice over: through the lib folder and by plain name beside the
        // makefile.
        for (const QFileInfo& fi : lib.entryInfoList(QDir::Files))
            link(fi.absoluteFilePath(), fi.fileName());
    }
    return ok;
}

MacroBuilder::MakeRun MacroBuilder::runMake(const QString& folder)
{
    MakeRun run;
    if (m_cancelled)
        return run;
    QProcess make;
    make.setWorkingDirectory(folder);
    make.setProcessChannelMode(QProcess::MergedChannels);
    // make and the compilers it starts form a process group of their own, so
    // that a build stopped at its time limit leaves nothing running.
    make.setChildProcessModifier([] { ::setpgid(0, 0); });
    // The limit counts from the start of make; a make that ends after it is
    // held to it as well, so the result does not depend on how often we look.
    QElapsedTimer clock;
    clock.start();
    make.start(QStringLiteral("make"), { QStringLiteral("-C"), folder });
    if (!make.waitForStarted(10000)) {
        run.output = make.errorString();
        return run;
    }
    // Waiting in slices of at most 100 ms lets the loop notice m_cancelled soon. With 30 ms left
    // it waits just those 30.
    const qint64 limit = m_options.makeTimeoutMs;
    for (;;) {
        const qint64 remaining = limit - clock.elapsed();
        // waitForFinished() also returns false for a process that has already ended, so the state
        // is checked as well. Once no time remains, ended stays false and the branch below stops
        // the build.
        const bool ended = remaining > 0
            && (make.waitForFinished(int(qMin<qint64>(remaining, 100)))
                || make.state() == QProcess::NotRunning);
        if (ended && clock.elapsed() <= limit)
            break;
        if (m_cancelled || ended || clock.elapsed() >= limit) {
            run.timedOut = !m_cancelled;
            // A negative id addresses the whole process group, compilers included. The id is 0
            // once make has ended, and kill() with 0 would hit the designer's own group, hence the
            // test.
            if (make.processId() > 0)
                ::kill(-pid_t(make.processId()), SIGKILL);
            make.kill();
            make.waitForFinished(5000);
            run.output = QString::fromLocal8Bit(make.readAll());
            return run;
        }
    }
    run.output = QString::fromLocal8Bit(make.readAll());
    // A crash can leave an exit code of 0, so the exit status must be normal as well.
    run.ok = make.exitStatus() == QProcess::NormalExit && make.exitCode() == 0;
    return run;
}

bool MacroBuilder::writeFile(const QString& path, const QByteArray& bytes)
{
    FileWrite::Failure failure;
    if (FileWrite::replace(FileWrite::Site::CompileFile, path, bytes, &failure))
        return true;
    // Later failures do not replace the first one, which is the one reported.
    if (m_writeFailure.path.isEmpty())
        m_writeFailure = failure;
    return false;
}

QString MacroBuilder::writeFailure() const
{
    return m_writeFailure.path.isEmpty() ? QString() : FileWrite::describe(m_writeFailure);
}

// Compiler text then linker text, each up to its first zero byte.
QString MacroBuilder::errorFiles(const QString& folder)
{
    QDir dir(folder);
    // At most 1 MiB of each file is read, which bounds the text shown. A file that is absent reads
    // as empty bytes.
    constexpr qint64 kLimit = 1 << 20;
    return Gb2312::decode(fileBytes(dir.filePath(QStringLiteral("cerr.txt")), kLimit))
        + Gb2312::decode(fileBytes(dir.filePath(QStringLiteral("lerr.txt")), kLimit));
}

MacroBuilder::TrialResult MacroBuilder::buildTrial(const ScriptRecord& record)
{
    TrialResult result;
    m_writeFailure = {};
    // The name becomes part of file names and of the makefile, so it is checked before anything is
    // created.
    if (!ScriptRecord::isValidName(record.name)) {
        result.errorText = pick("Invalid macro name: ", "宏指令名称无效：") + record.name;
        return result;
    }
    const QString folder = makeBuildFolder();
    if (folder.isEmpty() || !prepareFolder(folder)) {
        result.errorText = pick("Cannot prepare the build folder.", "无法建立编译文件夹。");
        if (!folder.isEmpty())
            QDir(folder).removeRecursively();
        return result;
    }
    QDir dir(folder);
    const QString name = record.name;
    // The chain stops at the first file that fails. Header and makefile are written as UTF-8, the
    // macro source as GB2312, the encoding in which errorFiles reads the messages back.
    const bool written = writeFile(dir.filePath(QStringLiteral("macro.h")),
                             MacroBuildFiles::header(record, m_model).toUtf8())
        && writeFile(dir.filePath(QStringLiteral("makefile")),
            MacroBuildFiles::trialMakefile(name, m_model).toUtf8())
        && writeFile(dir.filePath(name + QStringLiteral(".c")), Gb2312::encode(record.text()));
    if (!written) {
        result.errorText = pick("Cannot write the build files.", "无法写入编译文件。")
            + QLatin1Char(' ') + writeFailure();
        dir.removeRecursively();
        return result;
    }
    const MakeRun run = runMake(folder);
    // The messages and the digest must be taken before the folder is removed. Compiler text alone
    // does not mean failure: a build with warnings can still yield a digest.
    result.errorText = errorFiles(folder);
    const QString bin = dir.filePath(name + QStringLiteral(".bin"));
    if (run.ok && QFileInfo(bin).isFile())
        result.digest = fileMd5(bin);
    result.compiled = !result.digest.isEmpty();
    if (!result.compiled && result.errorText.isEmpty()) {
        result.errorText = run.timedOut
            ? pick("Build stopped: time limit reached.", "编译超时，已停止。")
            : run.output;
    }
    qDebug() << name << ": MD5 =" << result.digest.toHex() << bin;
    qDebug() << name << ":compile result" << result.compiled;
    dir.removeRecursively();
    return result;
}

MacroBuilder::ProjectResult MacroBuilder::buildProject(
    const QVector<ScriptRecord>& records, const MessageSink& message)
{
    ProjectResult result;
    m_writeFailure = {};
    const auto say = [&](const QString& text, int level) {
        if (message)
            message(text, level);
    };
    // Returns a copy of the result with the macro's name; ok is set at the very end, and entries
    // already placed stay in it.
    const auto fail = [&](const QString& name) {
        result.failedMacro = name;
        return result;
    };
    if (records.isEmpty()) {
        result.ok = true;
        return result;
    }
    const QString out = m_options.scriptDir;
    if (out.isEmpty() || !QDir().mkpath(out))
        return fail(records.first().name);
    // Binaries of earlier builds go first, so a macro that was deleted or renamed leaves none
    // behind.
    removeFiles(QStringLiteral("*.bin"), out);

    // The two bases advance differently. For macro, library, macro the data bases are base, base +
    // 1 slot and base + 2 slots, while the second macro's code follows directly on the first one's
    // rounded size.
    quint32 rwBase = m_model.macroRWEntry;
    quint32 codeBase = m_model.macroEntry;
    QString addrText = m_model.macroEntryStr;
    const int n = qMin(int(records.size()), MacroBuildFiles::kMaxProjectMacros);
    for (int i = 0; i < n; ++i) {
        const ScriptRecord& r = records.at(i);
        const QString rwBaseText = QStringLiteral("0x") + QString::number(rwBase, 16);
        // A function library is never run by the panel and has no build of its
        // own: its place in the macro file stays empty, its data slot unused.
        if (!r.isMacro) {
            rwBase += MacroBuildFiles::kDataSlot;
            continue;
        }
        say(pick("Start Compile Macro：%1", "开始编译宏指令：%1").arg(r.name), 0);
        if (m_cancelled)
            return fail(r.name);
        if (!r.isCompiled()) {
            say(pick("Not compiled, please compile first: ", "没有编译，请先编译该条宏指令")
                    + r.name,
                2);
            return fail(r.name);
        }
        if (!ScriptRecord::isValidName(r.name)) {
            say(pick("Invalid macro name: ", "宏指令名称无效：") + r.name, 2);
            return fail(r.name);
        }
        const QString folder = makeBuildFolder();
        if (folder.isEmpty() || !prepareFolder(folder)) {
            if (!folder.isEmpty())
                QDir(folder).removeRecursively();
            say(pick("Cannot prepare the build folder.", "无法建立编译文件夹。"), 2);
            return fail(r.name);
        }
        QDir dir(folder);
        const bool written = writeFile(dir.filePath(QStringLiteral("macro.h")),
                                 MacroBuildFiles::header(r, m_model).toUtf8())
            && writeFile(dir.filePath(QStringLiteral("makefile")),
                MacroBuildFiles::projectMakefile(r.name, addrText, rwBaseText, m_model).toUtf8())
            && writeFile(dir.filePath(r.name + QStringLiteral(".c")), Gb2312::encode(r.text()));
        // If writing failed, make is not run and the default result leads into the failure branch
        // below, which then reports the write failure instead of compiler text.
        const MakeRun run = written ? runMake(folder) : MakeRun();
        const QString bin = dir.filePath(r.name + QStringLiteral(".bin"));
        const QFileInfo info(bin);
        if (!run.ok || !info.isFile()) {
            QString why = written ? errorFiles(folder) : writeFailure();
            if (why.isEmpty())
                why = run.timedOut
                    ? pick("Build stopped: time limit reached.", "编译超时，已停止。")
                    : run.output;
            say(pick("compile Macro Error：%1", "编译宏指令错误：%1").arg(r.name), 2);
            if (!why.trimmed().isEmpty())
                say(why.trimmed(), 2);
            dir.removeRecursively();
            return fail(r.name);
        }
        const QString target = QDir(out).filePath(r.name + QStringLiteral(".bin"));
        // An earlier record of the same name may have placed a file here during this run.
        QFile::remove(target);
        FileWrite::Failure failure;
        if (!FileWrite::copy(FileWrite::Site::CompileFile, bin, target, &failure)) {
            dir.removeRecursively();
            say(FileWrite::describe(failure), 2);
            return fail(r.name);
        }
        // The entry records the bases this macro was built with, so it must come before they
        // advance. The size is the real one; rounding affects just the next code base.
        result.placed.append({ r.name, codeBase, rwBase, info.size() });
        dir.removeRecursively();
        say(pick("compile Macro End：%1", "编译宏指令结束：%1").arg(r.name), 0);
        rwBase += MacroBuildFiles::kDataSlot;
        codeBase += MacroBuildFiles::roundedSize(quint64(info.size()));
        // From the second macro on, the address text is made here: a code base of 0x41000 gives
        // "0041000". The first one uses the model's own string.
        addrText = QStringLiteral("00") + QString::number(codeBase, 16);
    }
    say(pick("compile Macros：%1", "总共编译宏指令：%1条").arg(n), 0);
    result.ok = true;
    return result;
}
