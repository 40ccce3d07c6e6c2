/*
 * Writes a small project into a temporary folder, runs a simulation program on it as a child
 * process and judges the run by what the program prints on standard error. A test goes from
 * writeProject to startAndStop and then searches the returned bytes. Trouble with the process
 * itself is added to those bytes as marker text, so one value carries both the program's output
 * and the verdict on how it ended. The programs are looked up below the directory in
 * PANELWEFT_PROGRAM_DIR, which has to be set before the run.
 */
#include <rt_fixture.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The simulation programs start on a compile folder, open a window of the
// panel's size and end cleanly when closed. They run on SDL's dummy video
// driver here, which needs no display.
class TestPrograms : public QObject
{
    Q_OBJECT

    static QString program(const QString& form, const QString& size)
    {
        // Form "offline" and size "800x480" give offlineSimulation/Simulation_800x480 below the
        // program directory.
        return QString::fromUtf8(qgetenv("PANELWEFT_PROGRAM_DIR")) + "/" + form
            + "Simulation/Simulation_" + size;
    }

    // Runs the program on the folder until the project is loaded, then closes
    // it as the window system does; the debug output.
    static QByteArray startAndStop(const QString& dir, const QString& path,
        const QProcessEnvironment& extra = QProcessEnvironment())
    {
        // Destroying a QProcess kills a child that still runs, so the early returns below leave no
        // program behind.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("SDL_VIDEODRIVER", "dummy");
        env.insert("PANELWEFT_RT_DEBUG", "1");
        // Inserted last, so that a caller's value replaces an inherited one of the same name.
        env.insert(extra);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir);
        p.start(path, {});
        if (!p.waitForStarted(5000))
            return "not started: " + p.errorString().toUtf8();
        QByteArray err;
        QElapsedTimer t;
        t.start();
        // The output is gathered in err because the marker may arrive split over two reads.
        // Running into the ten seconds is not reported here; the caller notices it by the missing
        // "init end".
        while (!err.contains("init end") && t.elapsed() < 10000) {
            p.waitForReadyRead(100);
            err += p.readAllStandardError();
        }
        p.terminate(); // the window system's close
        if (!p.waitForFinished(10000))
            return err + "\nnot finished";
        // Text printed while closing, such as the WM_DESTROY line the tests look for, is complete
        // only once the process has ended.
        err += p.readAllStandardError();
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            err += "\nexit code " + QByteArray::number(p.exitCode());
        return err;
    }

    static bool writeProject(
        const QString& dir, int w, int h, int orientation, bool modbusPort = false)
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_system(f)[1] = uint8_t(orientation);
        if (modbusPort) {
            rt_fixture_system(f)[2132 + 10] = 1; // Modbus RTU master
            rt_fixture_system(f)[2132 + 11] = 2;
        }
        // Orientation 1 swaps the sides: an 800x480 panel gets a 480x800 screen. A square panel
        // has nothing to swap and counts as not portrait.
        const bool portrait = orientation == 1 && w != h;
        rt_fixture_add_screen(f, 0, portrait ? h : w, portrait ? w : h, 1);
        rt_fixture_add_control(f, 10, 10, 10, 60, 30, 1, 20);
        // The result is kept in a variable so that the fixture is freed after a failed write too.
        const bool ok = rt_fixture_write(f, dir.toUtf8().constData()) == 0;
        rt_fixture_free(f);
        return ok;
    }

    // Crosses the eight sizes with both forms and leaves out online 480x272, which makes 15 rows.
    static void addRows(int orientation)
    {
        const QStringList sizes { "320x240", "480x272", "320x480", "480x480", "800x480", "800x600",
            "1024x600", "1280x800" };
        for (const QString& size : sizes)
            for (const QString form : { "offline", "online" }) {
                if (form == "online" && size == "480x272")
                    continue;
                QTest::newRow(qPrintable(form + " " + size + (orientation ? " portrait" : "")))
                    << form << size << orientation;
            }
    }

private slots:
    void startAndClose_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("orientation");
        addRows(0);
        QTest::newRow("offline 800x480 portrait") << "offline"
                                                  << "800x480" << 1;
        QTest::newRow("online 1280x800 portrait") << "online"
                                                  << "1280x800" << 1;
        QTest::newRow("offline 480x480 has no portrait") << "offline"
                                                         << "480x480" << 1;
    }
    void startAndClose()
    {
        QFETCH(QString, form);
        QFETCH(QString, size);
        QFETCH(int, orientation);
        const int w = size.section('x', 0, 0).toInt(), h = size.section('x', 1, 1).toInt();
        QTemporaryDir dir;
        QVERIFY(writeProject(dir.path(), w, h, orientation));
        const QByteArray err = startAndStop(dir.path(), program(form, size));
        QVERIFY2(err.contains("init end"), err.constData());
        QVERIFY2(!err.contains("\nexit code") && !err.contains("not finished"), err.constData());
        const bool portrait = orientation == 1 && w != h;
        const QString title = form == "online" ? "Online Simulation" : "Offline Simulation";
        // Offline 800x480 with orientation 1 must print: window 480x800 "Offline Simulation". For
        // 480x480 the same orientation changes nothing.
        const QString expect
            = QString("window %1x%2 \"%3\"").arg(portrait ? h : w).arg(portrait ? w : h).arg(title);
        QVERIFY2(err.contains(expect.toUtf8()), err.constData());
        QVERIFY(err.contains("WM_DESTROY"));
    }

    // A serial port of the project that cannot be opened is reported in the
    // window's error box, which holds nothing up: the project loads and the
    // program closes as usual.
    void portThatCannotBeOpened()
    {
        QTemporaryDir dir;
        QVERIFY(writeProject(dir.path(), 800, 480, 0, true));
        QProcessEnvironment env;
        // The path must not exist, because the expected warning contains the system's text for a
        // missing file.
        env.insert("PANELWEFT_COM1", "/nonexistent/tty");
        const QByteArray err = startAndStop(dir.path(), program("online", "800x480"), env);
        QVERIFY2(err.contains("WARNING: GetCommState() Failed with the following error: \nNo "
                              "such file or directory\nPort: 1\n"),
            err.constData());
        QVERIFY2(err.contains("init end"), err.constData());
        QVERIFY2(!err.contains("\nexit code") && !err.contains("not finished"), err.constData());
        QVERIFY(err.contains("WM_DESTROY"));
    }
};

// A core application is enough here, since the windows belong to the child processes.
QTEST_GUILESS_MAIN(TestPrograms)
#include "tst_programs.moc"
