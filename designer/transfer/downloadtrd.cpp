/*
 * Runs one USB download on a worker thread: it connects, identifies the panel and its version,
 * then sends the compiled project in steps. run() resets the state, starts helper tasks through
 * startAhead and hands over to runSequence, which walks a table of steps and stops at the first
 * that returns false. Steps that read compile files go through openCompileFile or compileFile,
 * which hold the bytes against the digests in the job, and send them with fileExchange or
 * segmentExchange. Worker and helpers share m_job, which setJob leaves alone while the thread
 * runs; a cancel travels through m_cancel, to which the link holds a pointer.
 */
#include "transfer/downloadtrd.h"

#include "base/apppaths.h"
#include "transfer/checkedfile.h"
#include "transfer/filedigest.h"
#include "transfer/transfercommand.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>

namespace {

// Piece size in bytes (262144) for the segmented file steps; the glyph library uses the model's
// TransBuf instead.
constexpr int kSegment = 0x40000;

// Accepts a bare file name and nothing that could lead out of the folder it is appended to:
// "font.bin" passes, while an empty name, "..", "sub/font.bin" and "sub\font.bin" are refused.
// Both separators are refused on every platform.
bool plainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..");
}

// An empty file counts as read. On false, bytes may be untouched (the open failed) or hold a part
// of the file (the read failed), so a caller that goes on after a failure has to clear it, as
// downloadPlcDriver does.
bool readWhole(const QString& path, QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    bytes = f.readAll();
    return f.error() == QFileDevice::NoError;
}

} // namespace

downloadTrd::downloadTrd(QObject* parent)
    : QThread(parent)
{
    // The removable-disk image of an earlier designer is never current.
    QFile::remove(QDir(AppPaths::workDir()).filePath(QStringLiteral("compile/HMI.pkz")));
    // The link gets the address of the flag, not its value, so a cancel() from another thread is
    // visible to the link in the middle of a transfer.
    m_link.setCancelFlag(&m_cancel);
}

// The order matters: the worker has to leave run() before its QThread object goes away, and the
// link may be closed only when the worker no longer uses it. cancel() shortens the wait and does
// nothing when no download is running.
downloadTrd::~downloadTrd()
{
    cancel();
    wait();
    m_link.usbDisconnect();
}

// Ignored while a download runs, because the worker and its helper tasks read m_job without a
// lock.
void downloadTrd::setJob(const DownloadJob& job)
{
    if (!isRunning())
        m_job = job;
}

void downloadTrd::setDownloadMode(int mode, const QString& targetPath, bool, bool)
{
    m_mode = mode;
    m_targetPath = targetPath;
}

// Empty while the worker runs, since the worker appends to the list without a lock. Only the
// page-by-page picture transfer fills it, and after a failed or canceled transfer it can hold the
// ends of just the scenes that were reached.
QVector<quint32> downloadTrd::screenPictureEnds() const
{
    return isRunning() ? QVector<quint32>() : m_sheetEnds;
}

void downloadTrd::cancel()
{
    if (!isRunning())
        return;
    // The flag is set before the abort, so that a worker whose transfer is broken off finds it
    // already set and reports a cancel instead of a device error.
    m_cancel = true;
    m_link.abort();
}

// Both texts must be UTF-8 and carry the same placeholders, because callers apply arg() to
// whichever one the job's language selects.
QString downloadTrd::text(const char* en, const char* zh) const
{
    return QString::fromUtf8(m_job.english ? en : zh);
}

// ---- the sequence ------------------------------------------------------------------

void downloadTrd::run()
{
    // What an earlier run left behind is cleared first: the object can be started again with
    // another job, and neither old picture ends nor an old system file may pass for results of
    // this run.
    m_cancel = false;
    m_succeeded = false;
    m_sheetEnds.clear();
    m_systemFileBuilt = false;
    // Has to come before usbInit and the steps: several of them choose between two transfer forms
    // by m_link.usbType(), and type 0 takes the whole-file or page-by-page form.
    m_link.setUsbType(m_job.model.USB);
    say(text("Start Download", "开始下载"));
    emit signalProgress(0);
    if (!m_job.modelKnown) {
        say(text("The panel model \"%1\" is not in the model catalog; the download is refused",
                "触摸屏型号\"%1\"不在型号目录中，拒绝下载")
                .arg(m_job.modelName),
            false);
        // Nothing has been started yet at this point, so there are no helper tasks to wait for.
        return;
    }
    startAhead();
    const bool done = runSequence();
    // runSequence can return early while the helpers still work. They use this object, and the
    // prepare task fills m_early and m_ahead, so it must have ended before those are cleared. Both
    // waits also come before run() ends, because from then on setJob may replace the job that the
    // helpers read.
    if (m_prepared.valid())
        m_prepared.wait();
    m_prepared = {};
    m_early.clear();
    m_ahead.reset();
    if (m_rebuilt.valid())
        m_rebuilt.wait();
    m_rebuilt = {};
    m_systemFile.clear();
    // A cancel takes precedence over the result of the sequence, and m_succeeded becomes true only
    // for a finished run without one. Steps stay silent when m_cancel is set, so this is the one
    // line the user gets for it.
    if (m_cancel)
        say(text("Download canceled", "下载已取消"), false);
    else if (done)
        m_succeeded = true;
}

// Returns true only after the panel has taken the finish command. Every failure returns false at
// once. The connection is not closed on these later exits; the next run or the destructor does
// that.
bool downloadTrd::runSequence()
{
    // Drops a connection that an earlier run may have left open before the library is initialized
    // again.
    m_link.usbDisconnect();
    bool repeated = false;
    // Runs at most twice. If the panel answers with another model's number, the link is closed and
    // the whole connect and handshake is repeated once; a second mismatch is final.
    for (;;) {
        m_link.usbInit();
        const QString fault = m_link.libraryFault(m_job.english);
        if (!fault.isEmpty()) {
            say(fault);
            return false;
        }
        if (!m_link.connectWithRetry()) {
            m_link.usbDisconnect();
            if (!m_cancel)
                say(text("Device not connected", "设备未连接"));
            return false;
        }
        const int device = handshake();
        // The link's error codes share the return value with the device number, so they are sorted
        // out before JudgeZudMode compares it with the model.
        if (device == UsbLink::kTimeout) {
            say(text("USB connection timeout, Please confirm the models or reconnect USB cable or "
                     "reinstall driver",
                "USB连接超时，请确认型号或者重新连接USB线"));
            return false;
        }
        if (device == UsbLink::kDeviceFailure) {
            say(text("Touch screen is abnormal, Please confirm the models or restart touch screen",
                "触摸屏异常，请确认型号或者重启触摸屏"));
            return false;
        }
        if (device == UsbLink::kOutOfMemory) {
            say(text("Out of memory, burn program again", "内存不足,重新烧写程序"));
            return false;
        }
        emit signalProgress(10);
        const QString mismatch = text("The upper and lower models are inconsistent. Please "
                                      "confirm the models and download again",
            "组态型号和触摸屏型号不一致，请确认型号，重新下载！");
        if (JudgeZudMode(device, mismatch) == 0)
            break;
        if (repeated || m_cancel)
            return false;
        repeated = true;
        m_link.usbDisconnect();
    }
    say(text("Control terminal model is correct", "控制终端型号正确"));

    const int version = checkVersion();
    // Negative values are failures of the query. This check also stands before a forced update, so
    // a panel that gives no version gets no firmware either.
    if (version < 0) {
        say(text("Get the bottom version failed, please reconnect USB or restart screen, error "
                 "code:%1.",
            "获取底层版本失败，请重新连接USB或重启触摸屏，错误码:%1。")
                .arg(version));
        return false;
    }
    // A forced update is done even when the versions already match, and the version comparison
    // below is then skipped, because the number read above belongs to the firmware just replaced.
    if (m_job.forceUpdate) {
        say(text("Force update of underlying", "强制更新底层"));
        if (!updateLowerProgram()) {
            say(text("Force update of underlying failed", "强制更新底层失败"));
            return false;
        }
        // The panel answers once the new firmware is in place; a refusal is final.
        int ack = -1;
        // -1 means no answer yet, so the read is repeated up to 150 times. Any other value ends
        // the loop and only 1 is a success; running out of tries or a cancel leaves -1 and so
        // fails too.
        for (int i = 0; i < 150 && ack == -1 && !m_cancel; ++i)
            ack = m_link.readAck();
        if (ack != 1) {
            say(text("Force update of underlying validation failed", "强制更新底层校验失败"));
            return false;
        }
    } else if (version != m_job.formatVersion) {
        say(text("The upper and lower versions are inconsistent, please check the mandatory update",
            "上下位版本不一致,请勾选强制更新"));
        return false;
    }

    const QString failed = text("Download Error", "下载失败");
    // Comes before the init command: a system file that cannot be built or stored ends the
    // download before the panel is told to initialize its data.
    if (!recompileSystemFile()) {
        say(failed, false);
        return false;
    }
    if (!sendInitCommand() || m_link.readAck() != 1 || !m_link.sendEndCommand()) {
        say(failed, false);
        return false;
    }
    emit signalProgress(20);
    using Step = bool (downloadTrd::*)();
    // Keep this a plain aggregate. The arrays behind the step lists live as long as the table only
    // because the lists are initialized directly; passed through a constructor they would be gone
    // after the declaration.
    struct Stage
    {
        std::initializer_list<Step> steps;
        int progress;
    };
    // The order here is the order of sending, and the file list in startAhead follows it. The
    // number is the progress shown once the whole stage is through; -1 shows none, so the bar
    // stays at 90 during the glyph library and the clock and goes to 100 after the finish command.
    const Stage stages[] = {
        { { &downloadTrd::sendSysPara, &downloadTrd::sendControlPara,
              &downloadTrd::sendStartScreen },
            30 },
        { { &downloadTrd::sendSheetPara, &downloadTrd::sendMacroVarTable, &downloadTrd::sendMacros,
              &downloadTrd::sendAlarmPara, &downloadTrd::sendAlarmMuti },
            40 },
        { { &downloadTrd::sendSimMessage, &downloadTrd::sendCollect, &downloadTrd::sendRecipe,
              &downloadTrd::sendAddrPara, &downloadTrd::sendPicLenPara, &downloadTrd::sendCurve },
            50 },
        { { &downloadTrd::sendConfFile }, 60 },
        { { &downloadTrd::sendUnitPixel }, 70 },
        { { &downloadTrd::sendSheetPixel }, 80 },
        { { &downloadTrd::downloadPlcDriver }, 90 },
        { { &downloadTrd::sendGlyphLibrary, &downloadTrd::sendSystemTime }, -1 },
    };
    for (const Stage& stage : stages) {
        for (Step step : stage.steps) {
            // A step with nothing to send returns true, so false always ends the download. Cancel
            // is looked at before each step; a step broken off by it fails without the error line.
            if (m_cancel || !(this->*step)()) {
                if (!m_cancel)
                    say(failed, false);
                return false;
            }
        }
        if (stage.progress > 0)
            emit signalProgress(stage.progress);
    }
    // The panel keeps the download only once it has taken the end of it;
    // the restart after that needs no answer, the panel is restarting.
    if (m_cancel || !m_link.sendFinishCommand()) {
        if (!m_cancel)
            say(failed, false);
        return false;
    }
    say(text("Download Finished", "下载完成"));
    m_link.sendRestartCommand();
    emit signalProgress(100);
    return true;
}

// Starts work that needs no panel, so that it runs during connect and handshake: the rebuild of
// the system file and the opening of the larger compile files. It is only a head start: a file
// left out here is opened by openCompileFile when its step comes.
void downloadTrd::startAhead()
{
    m_early.clear();
    if (m_job.rebuildSystemFile)
        m_rebuilt = std::async(std::launch::async, [this] { return rebuildFromArchive(); });
    // The compile files in the order the steps send them; those a step
    // skips with these options are left out.
    QStringList names;
    // With a rebuild the step sends bytes from memory, so the compiled file is not needed in
    // advance. The conditions below mirror the early returns of sendStartScreen, sendRecipe and
    // sendPicLenPara and have to change together with them.
    if (!m_job.rebuildSystemFile)
        names << QStringLiteral("SysPara.dat");
    names << QStringLiteral("ControlPara.dat");
    if (m_job.startMode != 0)
        names << QStringLiteral("LogoPixel.dat");
    names << QStringLiteral("SheetPara.dat") << QStringLiteral("MarcoVar.dat")
          << QStringLiteral("MarcoRun.dat") << QStringLiteral("AlarmPara.dat")
          << QStringLiteral("AlarmMuti.dat") << QStringLiteral("SimMessage.dat")
          << QStringLiteral("Collect.dat");
    if (m_job.clearRecipe != 0)
        names << QStringLiteral("Recipe.dat");
    names << QStringLiteral("AddrPara.dat");
    if (m_job.model.USB != 0)
        names << QStringLiteral("PicLenPara.dat");
    names << QStringLiteral("Curve.dat") << QStringLiteral("upLoad.pkr")
          << QStringLiteral("ControlPixel.dat") << QStringLiteral("SheetPixel.dat");
    // Starting the helpers and opening the files takes a while: not on the
    // way to the panel. The sender waits for it before its first file.
    m_prepared = std::async(std::launch::async, [this, names] {
        std::vector<std::shared_ptr<CheckedFile>> files;
        for (const QString& name : names) {
            const auto it = m_job.manifest.constFind(name);
            if (it == m_job.manifest.constEnd())
                continue;
            auto file = std::make_shared<CheckedFile>(QDir(m_job.compileDir).filePath(name), *it);
            // One missing now is looked for again when its turn comes; one
            // of a single piece is read by the sender when its turn comes, so
            // that it never waits for a helper that the system put aside.
            if (!file->exists() || file->size() <= FileDigests::kPiece)
                continue;
            // The map and the list handed to CheckAhead share the same object, so the sender later
            // takes over the very file that is being checked ahead, with what has been checked so
            // far.
            m_early[name] = file;
            files.push_back(file);
        }
        m_ahead = std::make_unique<CheckAhead>(std::move(files));
    });
}

// The result is either the panel's device number or one of the UsbLink error codes that
// runSequence tests for.
int downloadTrd::handshake()
{
    return m_link.handshake(m_job.handshakeFlags, m_job.uploadPassword);
}

// Returns 0 for a match and 1 for a mismatch. The catalogue number is cut to a signed byte in the
// same way before the comparison: a Device of 200 is compared as -56.
int downloadTrd::JudgeZudMode(int device, const QString& message)
{
    // The panel reports its device number in one signed byte.
    if (device == int(qint8(m_job.model.Device & 0xFF)))
        return 0;
    emit downloadErrInfo(m_job.modelName, device);
    say(message);
    return 1;
}

int downloadTrd::checkVersion()
{
    say(text("Is checking for version matching", "正在检查版本是否匹配"));
    TransferCommand c(TransferCommand::VersionCheck);
    if (!m_link.sendCommand(c))
        return -1;
    char reply[32] = {};
    if (m_link.usbRead(reply, 32) <= 0)
        return -1;
    // The first four bytes are the version, high byte first: 00 00 00 7B gives 123. The buffer
    // starts zeroed, so a shorter reply leaves zeros in the rest. A number with the top bit set
    // comes out negative and is taken for a failure by the caller.
    return qint32(qFromBigEndian<quint32>(reply));
}

// True means only that the image has been sent. Whether the panel accepted it is found out by
// runSequence, which polls for the answer afterwards.
bool downloadTrd::updateLowerProgram()
{
    say(text("Update lower program", "更新下位程序"));
    if (!plainName(m_job.model.fbottomFile))
        return false;
    QByteArray image;
    if (!readWhole(
            QDir(m_job.programDir).filePath(QStringLiteral("Firmware/") + m_job.model.fbottomFile),
            image))
        return false;
    TransferCommand c(TransferCommand::FirmwareHeader);
    // The header announces the image before it follows: its size at offset 21 and the sum of its
    // bytes at 25, both low byte first.
    c.setLE32(21, quint32(image.size()));
    c.setLE32(25, UsbLink::byteSum(image.size(), image.constData()));
    return m_link.sendCommand(c) && m_link.sendBytes(image) && m_link.sendEndCommand();
}

// The compile's own copy is in its archive: the file in the folder is the
// one an earlier download of this compile built again. Runs beside the
// worker and so touches nothing of it but the job's constant parts.
downloadTrd::RebuiltSystemFile downloadTrd::rebuildFromArchive() const
{
    RebuiltSystemFile result;
    const QString name = QStringLiteral("SysPara.dat");
    const QDir dir(m_job.compileDir);
    // Without the file in the folder the result stays "not from the archive". recompileSystemFile
    // then takes the ordinary way through compileFile, which reports the missing file to the user.
    if (!QFileInfo(dir.filePath(name)).isFile())
        return result;
    const QByteArray compiled
        = archiveEntry(dir.filePath(QStringLiteral("load.zud")), name, 1 << 20);
    // The archive copy is used only if it has the digest in the manifest; an entry that is empty
    // or differs leads to the same fallback.
    if (compiled.isEmpty() || FileDigests::of(compiled) != m_job.manifest.value(name))
        return result;
    result.fromArchive = true;
    result.ok = m_job.rebuildSystemFile(compiled, result.bytes, result.errors);
    return result;
}

// Takes the result of the helper task, waiting if it is still building, and otherwise builds from
// the checked file in the folder. A build from the archive that failed is not tried a second time:
// its messages are shown and the download ends.
bool downloadTrd::recompileSystemFile()
{
    if (!m_job.rebuildSystemFile)
        return true;
    RebuiltSystemFile r = m_rebuilt.valid() ? m_rebuilt.get() : RebuiltSystemFile();
    if (!r.fromArchive) {
        QByteArray compiled;
        if (!compileFile(QStringLiteral("SysPara.dat"), Need::Essential, compiled))
            return false;
        r.ok = m_job.rebuildSystemFile(compiled, r.bytes, r.errors);
    }
    // Storing waits until here, on the worker, because the helper task must not touch the folder.
    // A file that cannot be stored stops the download even though its bytes are ready.
    if (r.ok && m_job.storeSystemFile)
        r.ok = m_job.storeSystemFile(m_job.compileDir, r.bytes, r.errors);
    if (!r.ok) {
        for (const QString& line : std::as_const(r.errors))
            say(line, false);
        return false;
    }
    // What goes to the panel is the file just built.
    m_systemFile = r.bytes;
    // A separate flag, so that sendSysPara need not judge by the content whether a rebuilt file is
    // there.
    m_systemFileBuilt = true;
    return true;
}

// ---- shared exchanges ----------------------------------------------------------------

bool downloadTrd::openCompileFile(
    const QString& name, Need need, std::shared_ptr<CheckedFile>& file, bool* exists)
{
    file.reset();
    const QString path = QDir(m_job.compileDir).filePath(name);
    // Three outcomes: false after a message, true with a file to send, or true with file left null
    // when there is nothing to send. exists is set before any of the checks and so is valid on
    // false as well.
    const bool there = QFileInfo(path).isFile();
    if (exists)
        *exists = there;
    if (!there) {
        // A file that the compile did not write is nothing to send.
        if (need != Need::Essential && !m_job.manifest.contains(name))
            return true;
        say(text("The compiled file %1 is missing; please compile the project again",
                "编译文件%1缺失，请重新编译工程")
                .arg(name),
            false);
        return false;
    }
    // What is sent must be what the compile wrote: the file is checked
    // against the compile's digests as it is read.
    std::shared_ptr<CheckedFile> opened;
    // The prepare task may still be filling m_early. Without this wait the lookup would race with
    // it, and a file already being checked ahead would be opened a second time.
    if (m_prepared.valid())
        m_prepared.get();
    if (const auto early = m_early.find(name); early != m_early.end()) {
        // Each prepared file is handed out once. Taking it out of the map lets it go when its step
        // is done instead of at the end of the run.
        opened = std::move(early->second);
        m_early.erase(early);
    } else {
        const auto it = m_job.manifest.constFind(name);
        opened = std::make_shared<CheckedFile>(
            path, it == m_job.manifest.constEnd() ? FileDigests() : *it);
    }
    // Only an essential file has to have content. Another file that is empty is returned like any
    // other, and its step decides what that means.
    if (need == Need::Essential && opened->size() == 0) {
        say(text("The compiled file %1 is empty; please compile the project again",
                "编译文件%1为空，请重新编译工程")
                .arg(name),
            false);
        return false;
    }
    if (opened->status() != CheckedFile::Good)
        return checkedUpTo(*opened, name, opened->size());
    file = std::move(opened);
    return true;
}

// end is an offset from the start of the file, not a length: true means that everything before it
// may be sent. On false the user has already been told whether the file was unreadable or changed,
// so callers add no message of their own.
bool downloadTrd::checkedUpTo(CheckedFile& file, const QString& name, qint64 end)
{
    if (file.ready(end))
        return true;
    if (file.status() == CheckedFile::Unreadable)
        say(text("The compiled file %1 cannot be read", "编译文件%1无法读取").arg(name), false);
    else
        say(text("The compiled file %1 changed after the compile; please compile the project again",
                "编译文件%1在编译后被改动，请重新编译工程")
                .arg(name),
            false);
    return false;
}

// For steps that need the whole file at once; it is checked to its end before any byte is handed
// over. Empty bytes with true mean either no file or an empty one, and exists tells the two apart.
bool downloadTrd::compileFile(const QString& name, Need need, QByteArray& bytes, bool* exists)
{
    bytes.clear();
    std::shared_ptr<CheckedFile> file;
    if (!openCompileFile(name, need, file, exists))
        return false;
    if (!file)
        return true;
    if (!checkedUpTo(*file, name, file->size()))
        return false;
    bytes = file->bytes();
    return true;
}

// One command, its data and the end command. With empty bytes the command and the end command
// still go out, unlike segmentExchange, which sends nothing at all for zero bytes.
bool downloadTrd::fileExchange(const TransferCommand& command, const QByteArray& bytes)
{
    if (!m_link.exchange(command))
        return false;
    if (!bytes.isEmpty() && !m_link.sendBytes(bytes))
        return false;
    return m_link.sendEndCommand();
}

bool downloadTrd::segmentExchange(quint8 code, const QByteArray& bytes, int segmentSize,
    const std::function<void(TransferCommand&, int, int)>& fill)
{
    return segmentExchange(code, bytes.constData(), bytes.size(), segmentSize, fill, nullptr);
}

bool downloadTrd::segmentExchange(quint8 code, const char* data, qint64 size, int segmentSize,
    const std::function<void(TransferCommand&, int, int)>& fill,
    const std::function<bool(qint64 end)>& ready)
{
    // A size of zero would never advance the loop below.
    if (segmentSize <= 0)
        return false;
    int n = 0;
    // Each piece is a complete exchange with its own command and end command; fill gets the piece
    // number from 0 and its length. 600000 bytes in pieces of 262144 give 262144, 262144 and
    // 75712.
    for (qint64 p = 0; p < size; p += segmentSize, ++n) {
        const int length = int(qMin<qint64>(segmentSize, size - p));
        // The piece is checked before its command goes out. A change found in a later piece comes
        // after earlier ones were sent; the step then fails, and the run ends without the finish
        // command.
        if (ready && !ready(p + length))
            return false;
        TransferCommand c(code);
        fill(c, n, length);
        if (!m_link.exchange(c) || !m_link.sendBytes(data + p, length) || !m_link.sendEndCommand())
            return false;
    }
    return true;
}

bool downloadTrd::segmentExchange(quint8 code, const QString& name, CheckedFile* file,
    int segmentSize, const std::function<void(TransferCommand&, int, int)>& fill)
{
    if (!file)
        return true;
    // The file is sent while the rest of it is still being checked, as each piece asks only for
    // the part up to its own end. The caller must hold the file until this returns, since only a
    // bare pointer is passed.
    return segmentExchange(code, file->data(), file->size(), segmentSize, fill,
        [&](qint64 end) { return checkedUpTo(*file, name, end); });
}

bool downloadTrd::plainStep(
    quint8 code, const char* file, const char* en, const char* zh, bool lineOnlyWhenPresent)
{
    QByteArray bytes;
    bool exists = false;
    const QString name = QString::fromLatin1(file);
    if (!compileFile(name, Need::Required, bytes, &exists))
        return false;
    // The flag governs the message alone. For an absent file the command and the end command are
    // sent in either case.
    if (!lineOnlyWhenPresent || exists)
        say(text(en, zh));
    return fileExchange(TransferCommand(code), bytes);
}

// ---- the file steps ------------------------------------------------------------------

bool downloadTrd::sendInitCommand()
{
    say(text("Initialization control terminal data", "初始化控制终端数据"));
    TransferCommand c(TransferCommand::Init);
    // These options sit at fixed offsets, and only an exact 1 sets a byte. The panel's answer is
    // not read here; runSequence reads it and then sends the end command.
    c.setByte(18, m_job.clearHisAlarm == 1 ? 1 : 0);
    c.setByte(19, m_job.clearHisData == 1 ? 1 : 0);
    c.setByte(20, m_job.clearRecipe == 1 ? 1 : 0);
    return m_link.sendCommand(c);
}

bool downloadTrd::sendSysPara()
{
    QByteArray bytes = m_systemFile;
    if (!m_systemFileBuilt && !compileFile(QStringLiteral("SysPara.dat"), Need::Essential, bytes))
        return false;
    say(text("Start Load System Parameters", "开始下载系统参数"));
    return fileExchange(TransferCommand(TransferCommand::SysPara), bytes);
}

// The segmented form: the piece number goes to offset 18, and nothing is sent if the file is
// absent. A file exactly as large as the model's limit still passes.
bool downloadTrd::sendControlPara()
{
    if (m_link.usbType() == 0)
        return sendControlParaWhole();
    QByteArray bytes;
    bool exists = false;
    if (!compileFile(QStringLiteral("ControlPara.dat"), Need::Required, bytes, &exists))
        return false;
    if (!exists)
        return true;
    say(text("Download the control parameters", "下载控件参数"));
    if (bytes.size() > m_job.model.controlParaFileSize) {
        say(text("The controls  number is too much, we can not support, please delete some",
            "控件数目过多，下位无法支持，请适当删除"));
        return false;
    }
    return segmentExchange(TransferCommand::ControlPara, bytes, kSegment,
        [](TransferCommand& c, int n, int) { c.setCounter(18, n); });
}

bool downloadTrd::sendControlParaWhole()
{
    say(text("Download the control parameters", "下载控件参数"));
    QByteArray bytes;
    if (!compileFile(QStringLiteral("ControlPara.dat"), Need::Required, bytes))
        return false;
    if (bytes.size() > m_job.model.controlParaFileSize) {
        say(text("The controls  number is too much, we can not support, please delete some",
            "控件数目过多，下位无法支持，请适当删除"));
        return false;
    }
    TransferCommand c(TransferCommand::ControlPara);
    // In this form offset 18 holds the number of scenes, in one byte, where the segmented form has
    // its piece counter. An absent file is sent as an exchange without data.
    c.setByte(18, quint8(m_job.scenes.size() & 0xFF));
    return fileExchange(c, bytes);
}

bool downloadTrd::sendSheetPara()
{
    QByteArray bytes;
    if (!compileFile(QStringLiteral("SheetPara.dat"), Need::Essential, bytes))
        return false;
    say(text("Download page parameters", "下载画面参数"));
    // Written out instead of using fileExchange so that a failure of the data itself gets its own
    // message.
    if (!m_link.exchange(TransferCommand(TransferCommand::SheetPara)))
        return false;
    if (!bytes.isEmpty() && !m_link.sendBytes(bytes)) {
        say(text("Abnormal transmission of screen parameters", "画面参数传输异常"), false);
        return false;
    }
    return m_link.sendEndCommand();
}

bool downloadTrd::sendMacroVarTable()
{
    QByteArray bytes;
    if (!compileFile(QStringLiteral("MarcoVar.dat"), Need::Optional, bytes))
        return false;
    // No table means no exchange at all, where plainStep would still send the bare command.
    if (bytes.isEmpty())
        return true;
    say(text("Start to download macro instruction variable table", "开始下载宏指令变量表"));
    return fileExchange(TransferCommand(TransferCommand::MacroVars), bytes);
}

bool downloadTrd::sendMacros()
{
    QByteArray bytes;
    if (!compileFile(QStringLiteral("MarcoRun.dat"), Need::Optional, bytes))
        return false;
    if (bytes.isEmpty())
        return true;
    say(text("Start Load Macros", "开始下载宏指令"));
    // Checked before the command goes out. Unlike the configuration data, which may be left out,
    // macros that do not fit end the download.
    if (bytes.size() > m_job.model.macrofileSize) {
        // The panel cannot hold the macros: the project would run without them.
        say(text("Under the macro instruction compilation takes up too much space, cannot "
                 "support, please delete the appropriate",
                "宏指令编译占用空间太大，下位无法支持，请适当删除"),
            false);
        return false;
    }
    return fileExchange(TransferCommand(TransferCommand::Macros), bytes);
}

bool downloadTrd::sendAlarmPara()
{
    return plainStep(TransferCommand::AlarmPara, "AlarmPara.dat", "Download the alarm parameters",
        "下载报警参数", false);
}

bool downloadTrd::sendAlarmMuti()
{
    return plainStep(TransferCommand::AlarmMuti, "AlarmMuti.dat",
        "Download alarm multilingual data", "下载报警多语言数据", true);
}

bool downloadTrd::sendSimMessage()
{
    QByteArray bytes;
    if (!compileFile(QStringLiteral("SimMessage.dat"), Need::Optional, bytes))
        return false;
    if (bytes.isEmpty())
        return true;
    say(text("Start downloading message display", "开始下载消息显示器"));
    return fileExchange(TransferCommand(TransferCommand::SimMessage), bytes);
}

bool downloadTrd::sendCollect()
{
    return plainStep(TransferCommand::Collect, "Collect.dat",
        "Download historical data collector parameters", "下载历史数据采集器参数", false);
}

bool downloadTrd::sendRecipe()
{
    // The option that also fills offset 20 of the init command: when it is 0, the panel gets
    // neither that flag nor a new recipe file.
    if (m_job.clearRecipe == 0)
        return true;
    return plainStep(TransferCommand::Recipe, "Recipe.dat", "Download the formula parameters",
        "下载配方参数", true);
}

bool downloadTrd::sendAddrPara()
{
    return plainStep(
        TransferCommand::AddrPara, "AddrPara.dat", "Download address data", "下载地址数据", false);
}

bool downloadTrd::sendPicLenPara()
{
    // Type 0 has no such step; startAhead leaves the file out on the same condition.
    if (m_link.usbType() == 0)
        return true;
    return plainStep(TransferCommand::PicLenPara, "PicLenPara.dat", "Download the control index",
        "下载控件索引", true);
}

bool downloadTrd::sendCurve()
{
    return plainStep(
        TransferCommand::Curve, "Curve.dat", "Download the curve data", "下载曲线数据", true);
}

// ---- configuration data and PLC drivers ---------------------------------------------

bool downloadTrd::sendConfFile()
{
    if (m_link.usbType() == 0)
        return sendConfFileWhole();
    QByteArray bytes;
    bool exists = false;
    if (!compileFile(QStringLiteral("upLoad.pkr"), Need::Optional, bytes, &exists))
        return false;
    if (!exists)
        return true;
    say(text("Download the configuration data", "下载组态数据"));
    // The panel then keeps no project to upload; the download goes on.
    if (bytes.size() > m_job.model.UploadSize) {
        say(text("The configuration is too large, and the lower level cannot support uploading. "
                 "Please delete it appropriately",
            "组态过大，下位无法支持上载，请适当删除"));
        return true;
    }
    // The length goes in front as four bytes, high byte first, and is cut into pieces along with
    // the data: 262144 bytes become a stream of 262148, sent as a full piece and one of 4 bytes.
    // The limit above is compared without this prefix.
    QByteArray stream(4, '\0');
    qToBigEndian(quint32(bytes.size()), stream.data());
    stream += bytes;
    return segmentExchange(TransferCommand::Configuration, stream, kSegment,
        [](TransferCommand& c, int n, int) { c.setCounter(18, n); });
}

bool downloadTrd::sendConfFileWhole()
{
    say(text("Download the configuration data", "下载组态数据"));
    QByteArray bytes;
    bool exists = false;
    if (!compileFile(QStringLiteral("upLoad.pkr"), Need::Optional, bytes, &exists))
        return false;
    if (!exists)
        return true;
    const qint64 L = bytes.size();
    if (L > m_job.model.UploadSize) {
        say(text("The upload file is too big for the panel's upload function, please delete "
                 "some of the project",
            "上载文件过大，下位无法支持上载功能，请适当删除"));
        return true;
    }
    if (!m_link.exchange(TransferCommand(TransferCommand::Configuration)))
        return false;
    // The buffer holds the length, the file and zeros up to a multiple of 256, and it matches the
    // loop below exactly. For L = 1000, (1000 + 2052) / 256 + 1 is 12 blocks, or 3072 bytes, and
    // the loop runs from 0 to 2816. Change the 2052 in both places or the blocks no longer fit the
    // buffer.
    QByteArray block(int(256 * ((L + 2052) / 256 + 1)), '\0');
    qToBigEndian(quint32(L), block.data());
    memcpy(block.data() + 4, bytes.constData(), size_t(L));
    for (qint64 at = 0; at <= L + 2052; at += 256) {
        if (!m_link.sendBytes(block.mid(at, 256)))
            return false;
    }
    return m_link.sendEndCommand();
}

bool downloadTrd::downloadPlcDriver()
{
    say(text("Download PLC driver", "下载PLC 驱动"));
    if (m_job.driverPaths.isEmpty()) {
        say(text(
            "The project has no PLC connection; no driver is sent", "工程没有PLC连接，不下载驱动"));
        return true;
    }
    const quint8 codes[2] = { TransferCommand::PlcDriver1, TransferCommand::PlcDriver2 };
    // The position in the list selects the command, so list entry and port must stay aligned.
    // Entries after the second are not sent.
    for (int i = 0; i < 2 && i < m_job.driverPaths.size(); ++i) {
        const QString& path = m_job.driverPaths.at(i);
        QByteArray bytes;
        if (path.isEmpty() || !readWhole(path, bytes)) {
            // The panel then has no protocol library for this port.
            say(text("The PLC driver %1 is not installed; the panel gets none for this port",
                "PLC驱动%1未安装，该端口不下载驱动")
                    .arg(m_job.driverNames.value(i)));
            // Drops what a broken read may have left. The exchange below still goes out, with
            // length 0, so the other port keeps its own command.
            bytes.clear();
        }
        TransferCommand c(codes[i]);
        c.setLE32(18, quint32(bytes.size()));
        if (!fileExchange(c, bytes))
            return false;
    }
    return true;
}

bool downloadTrd::sendGlyphLibrary()
{
    if (m_job.downloadWord == 0)
        return true;
    say(text("Download Chinese character library", "下载汉字库"));
    QByteArray bytes;
    const QString glyphs
        = QDir(m_job.programDir).filePath(QStringLiteral("Firmware/") + m_job.model.HzFile);
    // Tested apart from the read so that the message can name the missing path; a name that is not
    // a plain file name falls through to the general message.
    if (plainName(m_job.model.HzFile) && !QFileInfo::exists(glyphs)) {
        say(text("The Chinese character library %1 is missing from the program folder",
                "程序文件夹中缺少汉字库 %1")
                .arg(QDir::toNativeSeparators(glyphs)),
            false);
        return false;
    }
    if (!plainName(m_job.model.HzFile) || !readWhole(glyphs, bytes)) {
        say(text("Abnormal Chinese character library file", "汉字库文件异常"), false);
        return false;
    }
    if (bytes.isEmpty())
        return true;
    // A model without a segment size could send no segment at all.
    if (m_job.model.TransBuf <= 0) {
        say(text("Abnormal Chinese character library file", "汉字库文件异常"), false);
        return false;
    }
    // The pieces follow the model's TransBuf: with 4096, a library of 10000 bytes goes out as
    // 4096, 4096 and 1808, numbered from 0.
    for (qint64 p = 0, n = 0; p < bytes.size(); p += m_job.model.TransBuf, ++n) {
        TransferCommand c(TransferCommand::Glyph);
        c.setCounter(18, int(n));
        if (!m_link.exchange(c))
            return false;
        if (!m_link.sendBytes(bytes.mid(p, m_job.model.TransBuf))) {
            say(text("Download Chinese character library failed", "下载汉字库失败"), false);
            return false;
        }
        if (!m_link.sendEndCommand())
            return false;
    }
    return true;
}

bool downloadTrd::sendSystemTime()
{
    if (!m_job.clockToPanel)
        return true;
    say(text("Download system time", "下载系统时间"));
    // The clock is read once and then split, so that date and time belong to the same instant even
    // around midnight. Qt counts the weekday from 1 for Monday to 7 for Sunday.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return m_link.exchange(TransferCommand::clock(
        d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), d.dayOfWeek()));
}

// ---- pictures --------------------------------------------------------------------------

QString downloadTrd::scenePrefix(const DownloadJob::Scene& s) const
{
    // For scene number 3 named Main the English text is "NO3Page: [Main] ,", and the callers
    // append the reason to it.
    return text("NO", "第") + s.number + text("Page", "页面") + QStringLiteral(": [") + s.name
        + QStringLiteral("] ,");
}

bool downloadTrd::sendStartScreen()
{
    if (m_job.startMode == 0)
        return true;
    QByteArray bytes;
    bool exists = false;
    if (!compileFile(QStringLiteral("LogoPixel.dat"), Need::Optional, bytes, &exists))
        return false;
    // The first library sends the command and the end command also for a
    // file that is not there.
    if (m_link.usbType() == 0)
        return fileExchange(TransferCommand(TransferCommand::StartScreen), bytes);
    if (!exists)
        return true;
    say(text("Download Start Screen", "下载启动画面"));
    const quint32 total = quint32(bytes.size());
    for (qint64 p = 0, n = 0; p < bytes.size(); p += kSegment, ++n) {
        TransferCommand c(TransferCommand::StartScreen);
        // Every piece repeats the length of the whole file at offset 18, which moves the piece
        // counter to 22. A file of 600000 bytes gives three commands with that length and the
        // counters 0, 1 and 2.
        c.setLE32(18, total);
        c.setCounter(22, int(n));
        if (!m_link.exchange(c))
            return false;
        if (!m_link.sendBytes(bytes.mid(p, kSegment))) {
            say(text("Abnormal transmission of startup screen", "启动画面传输异常"), false);
            return false;
        }
        if (!m_link.sendEndCommand())
            return false;
    }
    return true;
}

bool downloadTrd::sendUnitPixel()
{
    if (m_link.usbType() == 0)
        return sendUnitPixelByPage();
    say(text("Download Control information", "下载控件信息"));
    // A project with a data log is held to a different figure per page than one without.
    const quint32 limit
        = quint32(m_job.hasDataLog ? m_job.model.Pagecolect : m_job.model.Pagenocolect);
    // All scenes are checked before the first byte goes out, so a scene that does not fit is named
    // without a partial transfer of the pictures. A SigleScreen of 0 switches off the check of a
    // single scene's pictures.
    for (const DownloadJob::Scene& s : std::as_const(m_job.scenes)) {
        if (s.controlMemory > limit) {
            say(scenePrefix(s)
                + text("Under control too much memory, unable to support, please delete the "
                       "appropriate",
                    "控件占用内存过多，下位无法支持，请适当删除"));
            return false;
        }
        if (m_job.model.SigleScreen != 0 && s.controlBytes > quint32(m_job.model.SigleScreen)) {
            say(scenePrefix(s)
                + text("Over the image length of a single picture compression control, please "
                       "replace the external picture",
                    "超过单个画面压缩控件图像长度，请更换外部图片"));
            return false;
        }
    }
    const QString name = QStringLiteral("ControlPixel.dat");
    std::shared_ptr<CheckedFile> file;
    if (!openCompileFile(name, Need::Optional, file))
        return false;
    if (file && file->size() > m_job.model.controlFileSize) {
        say(text("Exceeds the maximum limit for control images, we can't to support，delete the "
                 "control appropriately",
            "超过控件图像最大限制，下位无法支持，请适当删除"));
        return false;
    }
    // file may be null when the compile wrote no control pictures; the exchange then sends nothing
    // and succeeds. Offset 20 holds the length of this piece, not of the file.
    return segmentExchange(TransferCommand::ControlPixel, name, file.get(), kSegment,
        [](TransferCommand& c, int n, int length) {
            c.setCounter(18, n);
            c.setBE32(20, quint32(length));
        });
}

// One piece per scene, cut from the control picture file by the compile's
// per-scene lengths.
bool downloadTrd::sendUnitPixelByPage()
{
    say(text("Download Control information", "下载控件信息"));
    // Checked before the file is read, since this form sends one command per scene.
    if (m_job.model.maxScreen < m_job.scenes.size()) {
        say(text("The model that the maximum support page number is:", "此型号最大支持页面数为:")
            + QString::number(m_job.model.maxScreen));
        return false;
    }
    QByteArray all;
    if (!compileFile(QStringLiteral("ControlPixel.dat"), Need::Optional, all))
        return false;
    const qint64 limit = m_job.hasDataLog ? m_job.model.Pagecolect : m_job.model.Pagenocolect;
    qint64 at = 0;
    for (int i = 0; i < m_job.scenes.size(); ++i) {
        const DownloadJob::Scene& s = m_job.scenes.at(i);
        say(text("Download Page", "下载页面") + QString::number(i) + QStringLiteral(":") + s.name
            + text("control", "控件"));
        // at runs through the file by the lengths in the job: with 64, 0 and 96 bytes the pieces
        // start at 0, 64 and 64. A scene without pictures, or a file that is absent, gives an
        // empty piece, and its command still goes out with length 0.
        const QByteArray piece = all.mid(at, qint64(s.controlBytes));
        at += s.controlBytes;
        // Tested scene by scene here, so earlier scenes may already have been sent when one is
        // refused; the run then ends without the finish command.
        if (qint64(s.controlMemory) > limit) {
            say(text("Page", "画面") + QString::number(i) + QStringLiteral(":") + s.name
                + text("Under control too much memory, unable to support, please delete the "
                       "appropriate",
                    "画面，控件占用内存过多，下位无法支持，请适当删除"));
            return false;
        }
        TransferCommand c(TransferCommand::ControlPixel);
        c.setCounter(18, i);
        c.setBE32(20, quint32(piece.size()));
        if (!fileExchange(c, piece))
            return false;
    }
    return true;
}

bool downloadTrd::sendSheetPixel()
{
    say(text("Download page information", "下载页面信息"));
    const QString name = QStringLiteral("SheetPixel.dat");
    std::shared_ptr<CheckedFile> file;
    if (!openCompileFile(name, Need::Optional, file))
        return false;
    if (file && file->size() > m_job.model.screenFileSize) {
        say(text("Exceeded page maximum memory limit，we can't to support，delete the control "
                 "appropriately",
            "超过页面最大内存限制，下位无法支持，请适当删除控件"));
        return false;
    }
    // Opened as optional, yet the download cannot go on without it: this catches the case where
    // the file is neither in the folder nor in the manifest.
    if (!file) {
        say(text("Page file Error", "页面文件异常"), false);
        return false;
    }
    if (m_link.usbType() == 0) {
        // The pieces below are cut to scene lengths and carry no check of their own, so the file
        // is checked to its end first.
        if (!checkedUpTo(*file, name, file->size()))
            return false;
        return sendSheetPixelByPage(file->bytes());
    }
    for (const DownloadJob::Scene& s : std::as_const(m_job.scenes)) {
        if (m_job.model.SigleScreen != 0 && s.sheetLength > quint32(m_job.model.SigleScreen)) {
            say(text("Download page information", "下载页面信息") + s.number + QStringLiteral(": [")
                + s.name + QStringLiteral("] ,")
                + text("screen need too much memory, we can't to support, please change your "
                       "background pic",
                    "页面图像占用内存过多，下位无法支持，请更换背景图"));
            return false;
        }
    }
    return segmentExchange(TransferCommand::SheetPixel, name, file.get(), kSegment,
        [](TransferCommand& c, int n, int length) {
            c.setCounter(18, n);
            c.setBE32(20, quint32(length));
        });
}

// One piece per scene, cut by the compile's packed lengths, each followed by
// 8192 zero bytes.
bool downloadTrd::sendSheetPixelByPage(const QByteArray& sheetPixel)
{
    say(text("Download page information", "下载页面信息"));
    qint64 at = 0;
    for (int i = 0; i < m_job.scenes.size(); ++i) {
        const DownloadJob::Scene& s = m_job.scenes.at(i);
        TransferCommand c(TransferCommand::SheetPixel);
        c.setCounter(18, i);
        if (!m_link.exchange(c))
            return false;
        say(text("Download page", "下载页面") + QString::number(i) + text("information", "信息"));
        QByteArray piece = sheetPixel.mid(at, qint64(s.sheetLength));
        at += s.sheetLength;
        // The end offset in the file, without the zeros appended below: scenes of 1000 and 500
        // bytes record 1000 and 1500, while 9192 and 8692 bytes are sent. It is recorded before
        // the piece goes out, so the list is complete only after a successful run.
        m_sheetEnds.append(quint32(at));
        piece.append(QByteArray(8192, '\0'));
        if (!m_link.sendBytes(piece) || !m_link.sendEndCommand())
            return false;
    }
    return true;
}
