#pragma once

#include "transfer/downloadjob.h"
#include "transfer/usblink.h"

#include <QThread>
#include <QVector>
#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <memory>

class CheckAhead;
class CheckedFile;
class TransferCommand;

// The USB download worker. It sends the compile files of one job to the
// panel in a fixed order and reports through queued signals. A cancel
// raises a flag that is checked between packets and breaks a wait on the
// link; the caller then waits for the thread before it uses the link itself.
class downloadTrd : public QThread
{
    Q_OBJECT
public:
    explicit downloadTrd(QObject* parent = nullptr);
    ~downloadTrd() override;

    // Only while the thread is not running.
    void setJob(const DownloadJob& job);
    const DownloadJob& job() const { return m_job; }
    void setDownloadMode(int mode, const QString& targetPath, bool, bool);

    // From the GUI thread: asks the run to stop and breaks a wait.
    void cancel();
    bool wasCancelled() const { return m_cancel.load(); }
    // The last run reached "Download Finished".
    bool succeeded() const { return m_succeeded.load(); }

    UsbLink& link() { return m_link; }
    // After a run with library choice 0: per scene, the end offset of its
    // piece of the screen picture file; empty for the other libraries.
    QVector<quint32> screenPictureEnds() const;

    // The steps, in the order the run calls them; each true when it sent
    // what it had to (or had nothing to send), false to stop the download.
    int handshake();
    int JudgeZudMode(int device, const QString& message);
    int checkVersion();
    bool updateLowerProgram();
    // Builds the system file again from the project (begun while the panel
    // was reached) and puts it into the compile folder; false stops the
    // download.
    bool recompileSystemFile();
    bool sendInitCommand();
    bool sendSysPara();
    bool sendControlPara();
    bool sendStartScreen();
    bool sendSheetPara();
    bool sendMacroVarTable();
    bool sendMacros();
    bool sendAlarmPara();
    bool sendAlarmMuti();
    bool sendSimMessage();
    bool sendCollect();
    bool sendRecipe();
    bool sendAddrPara();
    bool sendPicLenPara();
    bool sendCurve();
    bool sendConfFile();
    bool sendUnitPixel();
    bool sendSheetPixel();
    bool downloadPlcDriver();
    bool sendGlyphLibrary();
    bool sendSystemTime();

signals:
    void information(QString msg, bool status = true, bool bUpdate = false);
    void signalProgress(int size);
    void downloadErrInfo(QString model, int device_type);

protected:
    void run() override;

private:
    // Essential: the compile always writes it. Required: sent (empty when the
    // compile wrote none). Optional: nothing is sent when there is none.
    enum class Need { Essential, Required, Optional };
    QString text(const char* en, const char* zh) const;
    void say(const QString& line, bool ok = true) { emit information(line, ok, false); }
    // Opens a compile file and starts checking it against the compile's
    // digests. False (with a message) when it cannot be sent: a required
    // file missing, an essential one empty, one of another size than the
    // compile's. True with no file when an optional one is not there.
    bool openCompileFile(
        const QString& name, Need need, std::shared_ptr<CheckedFile>& file, bool* exists = nullptr);
    // Waits until [0, end) of an opened file is checked; false with the
    // message why it cannot be sent.
    bool checkedUpTo(CheckedFile& file, const QString& name, qint64 end);
    // Reads a compile file whole, checked against the compile's digests.
    // Missing: false for a required file (with a message), true with
    // exists = false for an optional one.
    bool compileFile(const QString& name, Need need, QByteArray& bytes, bool* exists = nullptr);
    // Command, acknowledgement, contents in one write, end command.
    bool fileExchange(const TransferCommand& command, const QByteArray& bytes);
    // Each segment: command with its counter, acknowledgement, bytes, end.
    bool segmentExchange(quint8 code, const QByteArray& bytes, int segmentSize,
        const std::function<void(TransferCommand&, int n, int length)>& fill);
    // The same over bytes of which [0, end) may only go once ready(end).
    bool segmentExchange(quint8 code, const char* data, qint64 size, int segmentSize,
        const std::function<void(TransferCommand&, int n, int length)>& fill,
        const std::function<bool(qint64 end)>& ready);
    // The segments of an opened compile file, each sent once it is checked.
    bool segmentExchange(quint8 code, const QString& name, CheckedFile* file, int segmentSize,
        const std::function<void(TransferCommand&, int n, int length)>& fill);
    bool plainStep(
        quint8 code, const char* file, const char* en, const char* zh, bool lineOnlyWhenPresent);
    bool sendControlParaWhole();
    bool sendConfFileWhole();
    bool sendUnitPixelByPage();
    bool sendSheetPixelByPage(const QByteArray& sheetPixel);
    QString scenePrefix(const DownloadJob::Scene& s) const;
    bool runSequence();
    // Starts reading and checking the compile files in the order they are
    // sent, and building the system file again, while the panel is reached.
    void startAhead();
    struct RebuiltSystemFile
    {
        bool fromArchive = false; // false: to be built from the folder's file
        bool ok = false;
        QByteArray bytes;
        QStringList errors;
    };
    RebuiltSystemFile rebuildFromArchive() const;

    DownloadJob m_job;
    UsbLink m_link;
    std::atomic_bool m_cancel { false };
    std::atomic_bool m_succeeded { false };
    int m_mode = 0;
    QString m_targetPath;
    QVector<quint32> m_sheetEnds; // written by the run only
    // Both set up beside the sender while it reaches the panel; it uses
    // them once m_prepared is done.
    std::future<void> m_prepared;
    std::unique_ptr<CheckAhead> m_ahead;
    std::map<QString, std::shared_ptr<CheckedFile>> m_early; // by file name, taken once
    std::future<RebuiltSystemFile> m_rebuilt;
    bool m_systemFileBuilt = false;
    QByteArray m_systemFile; // the bytes built again, sent as they are
};
