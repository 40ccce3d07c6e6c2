// USB downloads of a compiled project to the virtual panel over the socket:
// a whole download arrives byte for byte; failures midway, changed or
// missing files and unknown models stop it with a message and nothing
// reported as done; a cancel in the middle joins the worker.
#include "transfer/downloadtrd.h"
#include "transfer/uploadtrd.h"
#include "transfer_fixture.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtTest>

namespace {

struct Run
{
    QStringList lines;
    QStringList errors;
    QList<int> progress;
    int mismatches = 0;

    void watch(downloadTrd& w, QObject* context)
    {
        QObject::connect(&w, &downloadTrd::information, context, [this](QString t, bool ok, bool) {
            lines.append(t);
            if (!ok)
                errors.append(t);
        });
        QObject::connect(
            &w, &downloadTrd::signalProgress, context, [this](int v) { progress.append(v); });
        QObject::connect(
            &w, &downloadTrd::downloadErrInfo, context, [this](QString, int) { ++mismatches; });
    }
};

int deviceOf(const CompiledProject& p)
{
    return p.models.value(p.settings.sPanelModel).Device;
}

} // namespace

class TestDownload : public QObject
{
    Q_OBJECT

    // Runs a download and waits for its end; the queued reports are delivered.
    static bool download(downloadTrd& w, Run& run, QObject* context, const DownloadJob& job)
    {
        run.watch(w, context);
        w.setJob(job);
        w.start();
        if (!QTest::qWaitFor([&w] { return w.isFinished(); }, 60000))
            return false;
        QCoreApplication::processEvents();
        return true;
    }

    // A download that the worker refuses with the message, ending in the
    // error line.
    void refused(const CompiledProject& p, const DownloadJob& job, VirtualPanel& panel,
        const QString& message)
    {
        QVERIFY(panel.start({ "--device", QString::number(deviceOf(p)) }));
        downloadTrd w;
        Run run;
        QVERIFY(download(w, run, this, job));
        QVERIFY(!w.succeeded());
        QVERIFY2(run.errors.join('\n').contains(message), qPrintable(run.errors.join('\n')));
        QCOMPARE(run.errors.last(), QStringLiteral("Download Error"));
    }

private slots:
    void initTestCase() { qputenv("PANELWEFT_USB_TIMEOUT_MS", "2000"); }

    void wholeProjectArrivesByteForByte_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("byName");
        QTest::newRow("library 1") << "PW-070W" << false;
        QTest::newRow("library 2") << "PW-070H" << false;
        QTest::newRow("library 0") << "PW-043W" << false;
        // The panel finds the device number and library in the catalogue.
        QTest::newRow("library 1, model by name") << "PW-070W" << true;
        QTest::newRow("library 0, model by name") << "PW-043W" << true;
    }
    void wholeProjectArrivesByteForByte()
    {
        QFETCH(QString, model);
        QFETCH(bool, byName);
        CompiledProject p(model);
        QVERIFY2(p.compile(), qPrintable(p.messages.join('\n')));
        const PanelModelInfo info = p.models.value(model);
        VirtualPanel panel;
        QVERIFY(panel.start(byName ? QStringList { "--model", model }
                                   : QStringList { "--device", QString::number(info.Device),
                                       "--usb-type", QString::number(info.USB) }));
        DownloadJob job = p.job();
        job.downloadWord = 1;
        job.clockToPanel = true;
        downloadTrd w;
        Run run;
        QVERIFY(download(w, run, this, job));
        QVERIFY2(w.succeeded(), qPrintable(run.lines.join('\n')));
        QCOMPARE(run.lines.last(), QStringLiteral("Download Finished"));
        QCOMPARE(run.progress, (QList<int> { 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100 }));
        QVERIFY(run.errors.isEmpty());
        // Library 0 waits for no acknowledgement: the panel may still be
        // storing when the worker ends; it has stored everything once it
        // has taken the last command.
        QTRY_VERIFY_WITH_TIMEOUT(panel.events().contains("cmd 1A"), 10000);

        QStringList files { "SysPara.dat", "ControlPara.dat", "SheetPara.dat", "AlarmPara.dat",
            "AlarmMuti.dat", "Collect.dat", "Recipe.dat", "AddrPara.dat", "Curve.dat",
            "upLoad.pkr" };
        if (info.USB != 0)
            files << "PicLenPara.dat"
                  << "SheetPixel.dat"
                  << "ControlPixel.dat";
        for (const QString& name : files) {
            if (!QFile::exists(p.folder.path(name)) && p.file(name).isEmpty())
                continue;
            QVERIFY2(panel.stored(name) == p.file(name), qPrintable(name));
        }
        QVector<quint32> ends;
        if (info.USB == 0) {
            // One piece per scene, cut by the compile's lengths, then 8192 zero bytes.
            const QByteArray sheet = p.file("SheetPixel.dat");
            const QByteArray first = panel.stored("SheetPixel0.dat");
            QCOMPARE(first.left(p.book.sheetLength[0]), sheet.left(p.book.sheetLength[0]));
            QCOMPARE(first.size(), p.book.sheetLength[0] + 8192);
            const QByteArray second = panel.stored("SheetPixel1.dat");
            QCOMPARE(second.left(p.book.sheetLength[1]),
                sheet.mid(p.book.sheetLength[0], p.book.sheetLength[1]));
            ends = { quint32(p.book.sheetLength[0]),
                quint32(p.book.sheetLength[0] + p.book.sheetLength[1]) };
            QVERIFY(ends[1] > ends[0]);
        }
        // Where each scene's piece of the screen picture file ended.
        QCOMPARE(w.screenPictureEnds(), ends);
        // The port's PLC driver: the protocol library that serves its catalogue driver.
        const QString program = QString::fromUtf8(qgetenv("PANELWEFT_PROGRAM_DIR"));
        QFile driver(program + "/PlcDll/MODBUS/Modbus RTU_1");
        QVERIFY(driver.open(QIODevice::ReadOnly));
        const QByteArray driverBytes = driver.readAll();
        QFile library(program + "/PlcDll/Modbus_RTU.so");
        QVERIFY(library.open(QIODevice::ReadOnly));
        QVERIFY(driverBytes == library.readAll());
        QVERIFY(!driverBytes.isEmpty());
        QVERIFY(panel.stored("PlcDriver1.bin") == driverBytes);
        QVERIFY(!run.lines.join('\n').contains("not installed"));
        QFile glyph(QString::fromUtf8(qgetenv("PANELWEFT_PROGRAM_DIR")) + "/Firmware/HZ.bin");
        QVERIFY(glyph.open(QIODevice::ReadOnly));
        QVERIFY(panel.stored("Glyph.bin") == glyph.readAll());
        QCOMPARE(panel.stored("clock.bin").size(), 7);
        QCOMPARE(panel.stored("options.bin"), QByteArray("\x01\x01\x01", 3));
        QCOMPARE(panel.stored("download.done"), QByteArray("1"));
        QVERIFY(panel.events().contains("cmd 1A"));
    }

    void failureMidwayReportsNothingAsDone()
    {
        CompiledProject p;
        QVERIFY(p.compile());
        VirtualPanel panel;
        // The panel refuses the alarm file.
        QVERIFY(panel.start({ "--device", QString::number(deviceOf(p)), "--refuse", "0x0E" }));
        downloadTrd w;
        Run run;
        QVERIFY(download(w, run, this, p.job()));
        QVERIFY(!w.succeeded());
        QCOMPARE(run.errors.last(), QStringLiteral("Download Error"));
        QVERIFY(!run.lines.contains("Download Finished"));
        QVERIFY(!run.progress.contains(100));
        QVERIFY(panel.stored("download.done").isEmpty());
        QVERIFY(!panel.events().contains("cmd 1B"));
        QVERIFY(!panel.events().contains("cmd 1A"));
        // Files before the refused one arrived; none after it was asked for.
        QVERIFY(panel.stored("SysPara.dat") == p.file("SysPara.dat"));
        QVERIFY(!panel.events().contains("cmd 15"));
    }

    void panelGoneMidway()
    {
        CompiledProject p;
        QVERIFY(p.compile());
        VirtualPanel panel;
        QVERIFY(panel.start({ "--device", QString::number(deviceOf(p)), "--drop", "0x0C" }));
        downloadTrd w;
        Run run;
        QVERIFY(download(w, run, this, p.job()));
        QVERIFY(!w.succeeded());
        QCOMPARE(run.errors.last(), QStringLiteral("Download Error"));
    }

    // A panel that goes away, or refuses, at any command of a whole
    // download: the commands are those a whole download of the model sends,
    // in order, so a step added later is covered too. Nothing is reported
    // as done: the panel keeps a download only once it took its end.
    void panelLostAtEveryCommand_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("how");
        QTest::newRow("library 1, gone") << "PW-070W"
                                         << "--drop";
        QTest::newRow("library 1, refused") << "PW-070W"
                                            << "--refuse";
        QTest::newRow("library 2, refused") << "PW-070H"
                                            << "--refuse";
        QTest::newRow("library 0, gone") << "PW-043W"
                                         << "--drop";
    }
    void panelLostAtEveryCommand()
    {
        QFETCH(QString, model);
        QFETCH(QString, how);
        CompiledProject p(model);
        // With a start screen, so that its command is among them.
        QImage start(80, 60, QImage::Format_RGB32);
        start.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        start.save(&buffer, "PNG");
        PicLibInfo picture;
        picture.sType = QStringLiteral("PNG");
        picture.data = png;
        p.settings.startImages = { picture };
        p.settings.nStartMode = 1;
        QVERIFY2(p.compile(), qPrintable(p.messages.join('\n')));
        DownloadJob job = p.job();
        job.downloadWord = 1;
        job.clockToPanel = true;
        job.clearRecipe = 1;
        QStringList codes;
        {
            VirtualPanel panel;
            QVERIFY(panel.start({ "--model", model }));
            downloadTrd w;
            Run run;
            QVERIFY(download(w, run, this, job));
            QVERIFY2(w.succeeded(), qPrintable(run.lines.join('\n')));
            QTRY_VERIFY_WITH_TIMEOUT(panel.events().contains("cmd 1A"), 10000);
            for (const QString& line : panel.events().split('\n', Qt::SkipEmptyParts))
                if (line.startsWith("cmd ") && !codes.contains(line.mid(4)))
                    codes << line.mid(4);
        }
        // The handshake and the version check have no acknowledgement to refuse.
        if (how == "--refuse")
            codes.removeAll("31"), codes.removeAll("53");
        // The panel restarts at the last command and need not answer it.
        codes.removeAll("1A");
        // Library 0 reads no acknowledgement: a panel gone is noticed only
        // by a later write, and the last commands have none after them.
        if (p.models.value(model).USB == 0)
            codes = codes.mid(0, codes.size() - 2);
        QVERIFY(codes.size() > 15);
        for (const QString& code : std::as_const(codes)) {
            VirtualPanel panel;
            QVERIFY(panel.start({ "--model", model, how, "0x" + code }));
            downloadTrd w;
            Run run;
            QVERIFY(download(w, run, this, job));
            const QString seen = code + ":\n" + run.lines.join('\n');
            QVERIFY2(!w.succeeded(), qPrintable(seen));
            QVERIFY2(!run.lines.contains("Download Finished"), qPrintable(seen));
            QVERIFY2(!run.progress.contains(100), qPrintable(seen));
        }
    }

    void filesThatDoNotMatchTheCompile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("message");
        QTest::newRow("changed") << "AlarmPara.dat" << false << "changed after the compile";
        QTest::newRow("missing") << "Curve.dat" << true << "is missing";
        QTest::newRow("missing system file") << "SysPara.dat" << true << "is missing";
    }
    void filesThatDoNotMatchTheCompile()
    {
        QFETCH(QString, file);
        QFETCH(bool, remove);
        QFETCH(QString, message);
        CompiledProject p;
        QVERIFY(p.compile());
        const DownloadJob job = p.job();
        if (remove) {
            QVERIFY(QFile::remove(p.folder.path(file)));
        } else {
            QFile f(p.folder.path(file));
            QVERIFY(f.open(QIODevice::Append));
            f.write("x");
        }
        VirtualPanel panel;
        refused(p, job, panel, message);
        QVERIFY(panel.stored(file).isEmpty());
    }

    // A large file is checked piece by piece as it goes: a piece changed
    // after the compile stops the download before any of its bytes leave,
    // whether the change is near the start or the end.
    void aChangedPieceNeverReachesThePanel_data()
    {
        QTest::addColumn<qint64>("at");
        QTest::newRow("first piece") << qint64(100);
        QTest::newRow("later piece") << qint64(2 * 1024 * 1024 + 5);
    }
    void aChangedPieceNeverReachesThePanel()
    {
        QFETCH(qint64, at);
        CompiledProject p(QStringLiteral("PW-070W"), 3 * 1024 * 1024);
        QVERIFY2(p.compile(), qPrintable(p.messages.join('\n')));
        const DownloadJob job = p.job();
        const QByteArray compiled = p.file("SheetPixel.dat");
        QVERIFY(compiled.size() > at + 1024 * 1024);
        {
            QFile f(p.folder.path("SheetPixel.dat"));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(at));
            QVERIFY(f.putChar(char(compiled.at(at) ^ 0x5A)));
        }
        VirtualPanel panel;
        refused(p, job, panel, "SheetPixel.dat changed after the compile");
        const QByteArray stored = panel.stored("SheetPixel.dat");
        QVERIFY(stored.size() <= at);
        QVERIFY(stored == compiled.left(stored.size()));
    }

    // The head of the system file is built again from the project just
    // before the files go; a failing check stops the download before the
    // panel is touched and leaves the compiled file as it was.
    void systemFileBuiltAgain_data()
    {
        QTest::addColumn<bool>("breakIt");
        QTest::newRow("changed after the compile") << false;
        QTest::newRow("start screen gone") << true;
    }
    void systemFileBuiltAgain()
    {
        QFETCH(bool, breakIt);
        CompiledProject p;
        QVERIFY(p.compile());
        const QByteArray compiled = p.file("SysPara.dat");
        QCOMPARE(compiled.size(), 4998);
        if (breakIt)
            p.sys.sFirstScene = QStringLiteral("Nowhere");
        else
            p.sys.nFlickFqc = 77;
        VirtualPanel panel;
        QVERIFY(panel.start({ "--device", QString::number(deviceOf(p)) }));
        downloadTrd w;
        Run run;
        QVERIFY(download(w, run, this, p.job()));
        if (breakIt) {
            QVERIFY(!w.succeeded());
            QVERIFY2(run.errors.contains(
                         "System parameters - startup screen abnormal, compilation failed"),
                qPrintable(run.errors.join('\n')));
            QCOMPARE(run.errors.last(), QStringLiteral("Download Error"));
            QVERIFY(!panel.events().contains("cmd 34"));
            QVERIFY(panel.stored("SysPara.dat").isEmpty());
            QVERIFY(p.file("SysPara.dat") == compiled);
            return;
        }
        QVERIFY2(w.succeeded(), qPrintable(run.lines.join('\n')));
        const QByteArray sent = panel.stored("SysPara.dat");
        QCOMPARE(sent.size(), 4998);
        QCOMPARE(int(quint8(sent[4])), 77);
        QCOMPARE(int(quint8(compiled[4])), 10);
        // Only the head was built again: the port settings stay as compiled.
        QVERIFY(sent.mid(2132, 40) == compiled.mid(2132, 40));
        QVERIFY(sent == p.file("SysPara.dat"));
        // The same compile goes down a second time, built again from the
        // compile's own copy. The file in the compile folder already holds
        // those bytes and is left as it is.
        QVERIFY(QFile::remove(QDir(panel.store()).filePath("SysPara.dat")));
        const QDateTime past = QDateTime::currentDateTime().addDays(-1);
        {
            QFile f(p.folder.path("SysPara.dat"));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(past, QFileDevice::FileModificationTime));
        }
        downloadTrd again;
        Run second;
        QVERIFY(download(again, second, this, p.job()));
        QVERIFY2(again.succeeded(), qPrintable(second.lines.join('\n')));
        QCOMPARE(int(quint8(panel.stored("SysPara.dat")[4])), 77);
        QVERIFY(panel.stored("SysPara.dat") == sent);
        QCOMPARE(QFileInfo(p.folder.path("SysPara.dat")).lastModified(), past);
    }

    // The system file is built while the panel is being reached, but its
    // result counts only where the download reaches that step: its failure
    // is reported after the version check and before anything is sent, and
    // a download that stops earlier neither reports it nor touches the
    // compile folder.
    void systemFileBuiltWhileThePanelIsReached_data()
    {
        QTest::addColumn<bool>("breakIt");
        QTest::addColumn<bool>("panelMatches");
        QTest::newRow("failing build, panel reached") << true << true;
        QTest::newRow("failing build, other panel") << true << false;
        QTest::newRow("changed head, other panel") << false << false;
    }
    void systemFileBuiltWhileThePanelIsReached()
    {
        QFETCH(bool, breakIt);
        QFETCH(bool, panelMatches);
        CompiledProject p;
        QVERIFY(p.compile());
        const QByteArray compiled = p.file("SysPara.dat");
        if (breakIt)
            p.sys.sFirstScene = QStringLiteral("Nowhere");
        else
            p.sys.nFlickFqc = 77;
        VirtualPanel panel;
        QVERIFY(panel.start({ "--device", QString::number(deviceOf(p) + (panelMatches ? 0 : 1)) }));
        downloadTrd w;
        Run run;
        QVERIFY(download(w, run, this, p.job()));
        QVERIFY(!w.succeeded());
        const QString failure
            = QStringLiteral("System parameters - startup screen abnormal, compilation failed");
        if (panelMatches) {
            const int version = run.lines.indexOf("Is checking for version matching");
            const int at = run.lines.indexOf(failure);
            QVERIFY2(version >= 0 && at > version, qPrintable(run.lines.join('\n')));
            QCOMPARE(run.lines.mid(at + 1), QStringList { "Download Error" });
        } else {
            QVERIFY(!run.lines.contains(failure));
            QVERIFY(!run.lines.contains("Download Error"));
        }
        QVERIFY(!panel.events().contains("cmd 34"));
        QVERIFY(p.file("SysPara.dat") == compiled);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("line"); // shown as a plain line, not as an error
        QTest::newRow("unknown model") << "unknown" << QString();
        QTest::newRow("other panel model")
            << "device"
            << "The upper and lower models are inconsistent. Please confirm the models and "
               "download again";
        QTest::newRow("other firmware version")
            << "version"
            << "The upper and lower versions are inconsistent, please check the mandatory update";
        QTest::newRow("screen picture file over the limit")
            << "controls"
            << "Exceeded page maximum memory limit，we can't to support，delete the control "
               "appropriately";
    }
    void refusals()
    {
        QFETCH(QString, what);
        QFETCH(QString, line);
        CompiledProject p;
        QVERIFY(p.compile());
        DownloadJob job = p.job();
        QStringList args { "--device", QString::number(deviceOf(p)) };
        if (what == "unknown")
            job.modelKnown = false;
        else if (what == "device")
            args = QStringList { "--device", QString::number(deviceOf(p) + 1) };
        else if (what == "version")
            args << "--version"
                 << "122";
        else
            job.model.screenFileSize = 10;
        VirtualPanel panel;
        QVERIFY(panel.start(args));
        downloadTrd w;
        Run run;
        QVERIFY(download(w, run, this, job));
        QVERIFY(!w.succeeded());
        QCOMPARE(run.mismatches, what == "device" ? 2 : 0);
        QVERIFY(!run.lines.contains("Download Finished"));
        if (!line.isEmpty()) {
            QVERIFY2(run.lines.contains(line), qPrintable(run.lines.join('\n')));
            QVERIFY(!run.errors.contains(line));
        }
        if (what == "controls") {
            // Stopped at the step, before any of that file was sent.
            QCOMPARE(run.errors.last(), QStringLiteral("Download Error"));
            QVERIFY(panel.stored("SheetPixel.dat").isEmpty());
            QVERIFY(!panel.events().contains("cmd 1B"));
            return;
        }
        QVERIFY(!panel.events().contains("cmd 34"));
        QVERIFY(panel.stored("SysPara.dat").isEmpty());
    }

    // The protection a project sets goes to the panel with the download and
    // holds for the next upload: the panel lets in that password, no other.
    void protectionOfTheDownloadHolds_data()
    {
        QTest::addColumn<bool>("supreme");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("let");
        QTest::newRow("upload password") << false << "abc12" << true;
        QTest::newRow("upload password, none typed") << false << "" << false;
        QTest::newRow("supreme password") << true << "4711" << true;
        QTest::newRow("supreme password, none typed") << true << "" << false;
        QTest::newRow("supreme password, another typed") << true << "4712" << false;
    }
    void protectionOfTheDownloadHolds()
    {
        QFETCH(bool, supreme);
        QFETCH(QString, typed);
        QFETCH(bool, let);
        CompiledProject p(QStringLiteral("PW-070H"));
        if (supreme) {
            p.sys.bHighLevelPWD = 1;
            p.sys.bNeedUpLoad = 1;
            p.sys.sHighLevelPWD = QStringLiteral("4711");
        } else {
            p.sys.bUploadPWD = 1;
            p.sys.sUploadPWD = QStringLiteral("abc12");
        }
        QVERIFY2(p.compile(), qPrintable(p.messages.join('\n')));
        VirtualPanel panel;
        const int device = p.models.value(p.settings.sPanelModel).Device;
        QVERIFY(panel.start({ "--device", QString::number(device) }));
        {
            downloadTrd w;
            Run run;
            QVERIFY(download(w, run, this, p.job()));
            QVERIFY2(w.succeeded(), qPrintable(run.lines.join('\n')));
        }
        QStringList lines;
        QTemporaryDir dir;
        UploadTrd t;
        t.setUsbType(2);
        t.setUploadJob(dir.filePath("up.pnw"));
        connect(&t, &UploadTrd::information, this,
            [&lines](QString line, bool) { lines.append(line); });
        bool asked = false;
        connect(&t, &UploadTrd::SignalPassword, this, [&t, &asked, typed](QString) {
            asked = true;
            t.answerPassword(1, typed);
        });
        t.start();
        QVERIFY(QTest::qWaitFor([&t] { return t.isFinished(); }, 60000));
        QCoreApplication::processEvents();
        QVERIFY(asked);
        QCOMPARE(lines.contains("Start uploading configuration content"), let);
        QCOMPARE(lines.contains("password error!"), !let);
    }

    // An upload file the model cannot keep stays on the PC: the line says
    // so and the download goes on; the panel gets no project to upload.
    void uploadFileOverTheLimitIsLeftOut_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("line");
        QTest::newRow("library 1") << "PW-070W"
                                   << "The configuration is too large, and the lower level "
                                      "cannot support uploading. Please delete it appropriately";
        QTest::newRow("library 0") << "PW-043W"
                                   << "The upload file is too big for the panel's upload "
                                      "function, please delete some of the project";
    }
    void uploadFileOverTheLimitIsLeftOut()
    {
        QFETCH(QString, model);
        QFETCH(QString, line);
        CompiledProject p(model);
        QVERIFY2(p.compile(), qPrintable(p.messages.join('\n')));
        DownloadJob job = p.job();
        job.model.UploadSize = 10;
        VirtualPanel panel;
        QVERIFY(panel.start({ "--model", model }));
        downloadTrd w;
        Run run;
        QVERIFY(download(w, run, this, job));
        QVERIFY2(w.succeeded(), qPrintable(run.lines.join('\n')));
        QVERIFY(run.lines.contains(line));
        QVERIFY(run.errors.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(panel.events().contains("cmd 1A"), 10000);
        QVERIFY(!panel.events().contains("cmd 1E"));
        QVERIFY(panel.stored("upLoad.pkr").isEmpty());
    }

    // Compile files that this compile did not write: a missing control
    // parameter file is sent as nothing, without a line; without the screen
    // picture file the download stops.
    void filesTheCompileDidNotWrite_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("error");
        QTest::newRow("control parameters") << "ControlPara.dat" << true << QString();
        QTest::newRow("screen pictures") << "SheetPixel.dat" << false << "Page file Error";
    }
    void filesTheCompileDidNotWrite()
    {
        QFETCH(QString, file);
        QFETCH(bool, succeeds);
        QFETCH(QString, error);
        CompiledProject p;
        QVERIFY(p.compile());
        // A project without controls has no control parameter file at all.
        QFile::remove(p.folder.path(file));
        QVERIFY(!QFile::exists(p.folder.path(file)));
        DownloadJob job = p.job();
        job.manifest.remove(file);
        VirtualPanel panel;
        QVERIFY(panel.start({ "--device", QString::number(deviceOf(p)) }));
        downloadTrd w;
        Run run;
        QVERIFY(download(w, run, this, job));
        QCOMPARE(w.succeeded(), succeeds);
        QVERIFY(!run.lines.contains("Download the control parameters"));
        if (!succeeds)
            QVERIFY2(run.errors.contains(error), qPrintable(run.errors.join('\n')));
    }

    // The glyph library: an empty file has nothing to send, a missing one
    // stops the download and is named.
    void glyphLibrary_data()
    {
        QTest::addColumn<bool>("present");
        QTest::newRow("empty") << true;
        QTest::newRow("missing") << false;
    }
    void glyphLibrary()
    {
        QFETCH(bool, present);
        CompiledProject p;
        QVERIFY(p.compile());
        DownloadJob job = p.job();
        job.downloadWord = 1;
        QTemporaryDir program;
        QDir().mkpath(program.filePath("Firmware"));
        if (present) {
            QFile glyph(program.filePath("Firmware/" + job.model.HzFile));
            QVERIFY(glyph.open(QIODevice::WriteOnly));
        }
        job.programDir = program.path();
        VirtualPanel panel;
        QVERIFY(panel.start({ "--device", QString::number(deviceOf(p)) }));
        downloadTrd w;
        Run run;
        QVERIFY(download(w, run, this, job));
        QCOMPARE(w.succeeded(), present);
        QVERIFY(run.lines.contains("Download Chinese character library"));
        // A missing one is named with its place.
        const QString missing = "The Chinese character library "
            + QDir::toNativeSeparators(program.filePath("Firmware/" + job.model.HzFile))
            + " is missing from the program folder";
        QCOMPARE(run.errors.contains(missing), !present);
        QVERIFY(!run.errors.contains("Abnormal Chinese character library file"));
        QVERIFY(!panel.events().contains("cmd 18"));
    }

    // A start screen set without its picture file: library 0 still sends
    // the command and the end command; libraries 1 and 2 send nothing and
    // show no line.
    void startScreenWithoutItsFile_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("command");
        QTest::newRow("library 1") << "PW-070W" << false;
        QTest::newRow("library 0") << "PW-043W" << true;
    }
    void startScreenWithoutItsFile()
    {
        QFETCH(QString, model);
        QFETCH(bool, command);
        CompiledProject p(model);
        QVERIFY(p.compile());
        DownloadJob job = p.job();
        job.startMode = 1;
        VirtualPanel panel;
        QVERIFY(panel.start({ "--model", model }));
        downloadTrd w;
        Run run;
        QVERIFY(download(w, run, this, job));
        QVERIFY2(w.succeeded(), qPrintable(run.lines.join('\n')));
        QTRY_VERIFY_WITH_TIMEOUT(panel.events().contains("cmd 1A"), 10000);
        QCOMPARE(panel.events().contains("cmd 1F"), command);
        QVERIFY(!run.lines.contains("Download Start Screen"));
    }

    // No panel on the link: the line says so, as a plain line.
    void deviceNotConnected()
    {
        CompiledProject p;
        QVERIFY(p.compile());
        QTemporaryDir nowhere;
        qputenv("PANELWEFT_USB_SOCKET", nowhere.filePath("none.sock").toUtf8());
        downloadTrd w;
        Run run;
        QVERIFY(download(w, run, this, p.job()));
        QVERIFY(!w.succeeded());
        QVERIFY2(run.lines.contains("Device not connected"), qPrintable(run.lines.join('\n')));
        QVERIFY(run.errors.isEmpty());
    }

    // Driver files are catalogue names inside the driver folder, and a
    // project without a connection sends none.
    void driverNames()
    {
        CompiledProject p;
        DownloadJob job = p.job();
        QCOMPARE(job.driverPaths.size(), 1);
        QVERIFY(!job.driverPaths.first().isEmpty());
        p.settings.vLinkPorts[0].vProtocols[0].sMaker = QStringLiteral("../../etc");
        job = p.job();
        QCOMPARE(job.driverPaths, QStringList { QString() });
        p.settings.vLinkPorts[0].vProtocols.clear();
        job = p.job();
        QVERIFY(job.driverPaths.isEmpty());
        QVERIFY(plcDriverNames(p.settings, p.models.value(p.settings.sPanelModel)).isEmpty());
    }

    void forcedFirmwareUpdate()
    {
        CompiledProject p;
        QVERIFY(p.compile());
        DownloadJob job = p.job();
        job.forceUpdate = 1;
        QTemporaryDir program;
        // A firmware image of the model in a program folder of the test's own.
        const QString fw = program.filePath("Firmware/" + job.model.fbottomFile);
        QDir().mkpath(program.filePath("Firmware"));
        QFile f(fw);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray image = QByteArray("firmware image ").repeated(5000);
        f.write(image);
        f.close();
        job.programDir = program.path();
        VirtualPanel panel;
        QVERIFY(panel.start({ "--device", QString::number(deviceOf(p)), "--version", "99" }));
        downloadTrd w;
        Run run;
        QVERIFY(download(w, run, this, job));
        QVERIFY2(w.succeeded(), qPrintable(run.lines.join('\n')));
        QVERIFY(panel.stored("firmware.bin") == image);
    }

    void cancelInTheMiddle()
    {
        CompiledProject p;
        QVERIFY(p.compile());
        VirtualPanel panel;
        QVERIFY(panel.start({ "--device", QString::number(deviceOf(p)), "--delay-ms", "150" }));
        downloadTrd w;
        Run run;
        run.watch(w, this);
        w.setJob(p.job());
        w.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.progress.contains(30), 30000);
        QElapsedTimer t;
        t.start();
        w.cancel();
        QVERIFY(w.wait(10000));
        QVERIFY(t.elapsed() < 5000);
        QCoreApplication::processEvents();
        QVERIFY(!w.succeeded());
        QVERIFY(run.lines.contains("Download canceled"));
        QVERIFY(!run.lines.contains("Download Finished"));
        QVERIFY(!panel.events().contains("cmd 1B"));
    }
};

QTEST_MAIN(TestDownload)
#include "tst_download.moc"
