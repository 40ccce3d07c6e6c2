// Uploads from the virtual panel: with the right and the wrong password, a
// damaged image (the old file stays), and the project restore from upload
// files of both layouts with hostile entry names.
#include "base/apppaths.h"
#include "base/projectstream.h"
#include "transfer/projectrestore.h"
#include "transfer/uploadtrd.h"
#include "transfer_fixture.h"

#include <QDataStream>
#include <QFile>
#include <QtTest>

namespace {

// Reads projects back from a VirtualPanel through UploadTrd, and unpacks upload files with
// ProjectRestore, checking that the target receives the whole project or keeps its old content.
// The shared upload() serves the image from a panel, runs the thread, answers its password
// question and collects its reports. Those reports reach the test through the event loop, so
// pending events are processed before the lists are read. The restore tests need no panel: they
// build the streams themselves and call ProjectRestore::run directly.
QByteArray projectBytes()
{
    QByteArray b;
    QDataStream out(&b, QIODevice::WriteOnly);
    // Set before the first write, so that the strings are encoded as the reader of ProjectStream
    // expects.
    out.setVersion(ProjectStream::kVersion);
    out << QStringLiteral("VorlaneStudio-V1.0.2") << qint32(123) << QStringLiteral("PW-070H");
    // Appended to the array behind the stream's back, so out must not be used after this: its
    // position still stands at the end of the header. The body is 13 bytes times 3000, or 39000
    // bytes.
    b.append(QByteArray("project body ").repeated(3000));
    return b;
}

// Does not create folders, so the parent has to exist. Old content is replaced.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A missing file gives an empty array, just as an empty file does; where the difference matters
// the tests ask QFile::exists.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Both lists hold the reports of the latest upload() call, which clears them at its start.
class TestUpload : public QObject
{
    Q_OBJECT

    QStringList m_lines;
    // The reports sent with ok false; they are in m_lines too.
    QStringList m_errors;

    // Returns true only if the thread ended in time and succeeded. A failed setup also gives
    // false, so tests that expect a failure check the message as well.
    bool upload(const QStringList& panelArgs, const QByteArray& image, const QString& target,
        int passwordAnswer, const QString& password)
    {
        m_lines.clear();
        m_errors.clear();
        VirtualPanel panel;
        const QString file = panel.dir.filePath("image.pkr");
        if (!writeFile(file, image))
            return false;
        const int device = ZUDModelProvide::modelInfos().value("PW-070H").Device;
        if (!panel.start(
                QStringList { "--device", QString::number(device), "--upload", file } + panelArgs))
            return false;
        UploadTrd t;
        // The type and the target are set before start(), while the thread does not yet run.
        t.setUsbType(2);
        t.setUploadJob(target);
        // With this as context, a report sent from the upload thread is queued and handled in the
        // test's own thread, so the lists need no lock.
        connect(&t, &UploadTrd::information, this, [this](QString line, bool ok) {
            m_lines.append(line);
            if (!ok)
                m_errors.append(line);
        });
        // An answer of 0: the question is not expected.
        connect(&t, &UploadTrd::SignalPassword, this, [&t, passwordAnswer, password](QString) {
            // The rows use 1 with a typed password to confirm and -1 to cancel.
            if (passwordAnswer != 0)
                t.answerPassword(passwordAnswer, password);
        });
        t.start();
        // Waits with a running event loop, because the password question is answered in this
        // thread; a blocking wait() would keep the answer from ever being given.
        const bool ended = QTest::qWaitFor([&t] { return t.isFinished(); }, 60000);
        // Delivers reports that were queued shortly before the thread ended.
        QCoreApplication::processEvents();
        return ended && t.succeeded();
    }

private slots:
    void initTestCase() { qputenv("PANELWEFT_USB_TIMEOUT_MS", "2000"); }

    // The typed text matters only with answer 1; written tells whether the target is to be
    // replaced.
    void passwords_data()
    {
        QTest::addColumn<QString>("panelPassword");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("message");
        QTest::newRow("no password")
            << "" << 0 << "" << true << "Data read correctly, upload successful!";
        QTest::newRow("right password")
            << "abc123" << 1 << "abc123" << true << "Data read correctly, upload successful!";
        QTest::newRow("wrong password") << "abc123" << 1 << "nope" << false << "password error!";
        QTest::newRow("cancelled") << "abc123" << -1 << "" << false << "Cancel upload!";
    }
    void passwords()
    {
        QFETCH(QString, panelPassword);
        QFETCH(int, answer);
        QFETCH(QString, typed);
        QFETCH(bool, written);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString target = dir.filePath("up.pnw");
        // Old content makes the difference visible between a target left alone and one emptied or
        // removed.
        QVERIFY(writeFile(target, "OLD"));
        const QByteArray project = projectBytes();
        const bool ok = upload(
            { "--upload-password", panelPassword }, qCompress(project, 5), target, answer, typed);
        QCOMPARE(ok, written);
        QVERIFY2(m_lines.contains(message), qPrintable(m_lines.join('\n')));
        // A wrong password and a cancelled prompt both have to leave the old file as it was.
        QCOMPARE(readFile(target), written ? project : QByteArray("OLD"));
    }

    void damagedImagesKeepTheOldFile_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QString>("message");
        QByteArray broken = qCompress(projectBytes(), 5);
        // Starts behind the four length bytes and the start of the compressed data, so the damage
        // lies in the data itself. The xor value is not 0, so each byte touched really changes.
        for (int i = 40; i < broken.size(); i += 97)
            broken[i] = char(broken[i] ^ 0x5A);
        QTest::newRow("damaged") << broken << "damaged";
        QByteArray huge = qCompress(projectBytes(), 5);
        // qCompress puts the unpacked length into the first four bytes, highest byte first; this
        // turns 0000989A, about 39 KB, into 7F00989A.
        huge[0] = char(0x7F); // claims a project of about 2 GB
        QTest::newRow("declared size too large") << huge << "too large";
        // Unpacks without error but does not begin with the header of a project, so the refusal
        // has to come after unpacking.
        QTest::newRow("not a project")
            << qCompress(QByteArray("just some bytes").repeated(100), 5) << "no project";
        // The panel announces a project of 0 bytes.
        QTest::newRow("empty") << QByteArray() << "Reading data error";
    }
    void damagedImagesKeepTheOldFile()
    {
        QFETCH(QByteArray, image);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString target = dir.filePath("up.pnw");
        QVERIFY(writeFile(target, "OLD"));
        QVERIFY(!upload({ "--upload-password", "" }, image, target, 0, QString()));
        // The column holds only a part of the message, so it is searched for in the joined error
        // lines.
        QVERIFY2(m_errors.join('\n').contains(message), qPrintable(m_lines.join('\n')));
        QVERIFY(!m_lines.contains("Data read correctly, upload successful!"));
        QCOMPARE(readFile(target), QByteArray("OLD"));
        // The folder may hold nothing but the old file, so a temporary file left behind fails the
        // test too.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "up.pnw" });
    }

    // Without its transfer library the upload says which library is missing
    // (not that no device is connected), and reads nothing.
    void missingLibraryIsNamed()
    {
        QTemporaryDir empty;
        QTemporaryDir dir;
        const QString target = dir.filePath("up.pnw");
        AppPaths::setProgramDirOverride(empty.path());
        // Read back after the override, so that the expected message has the path in the form the
        // program uses.
        const QString folder = AppPaths::programDir();
        QStringList errors;
        // Type 0 has a library whose file is missing; type 7 has no library at all. The messages
        // have to differ.
        for (const int choice : { 0, 7 }) {
            UploadTrd t;
            t.setUsbType(choice);
            t.setUploadJob(target);
            connect(&t, &UploadTrd::information, this, [&errors](QString line, bool ok) {
                if (!ok)
                    errors.append(line);
            });
            t.start();
            // A blocking wait is enough here, as no password question has to be answered; the
            // queued reports are delivered by the next line.
            QVERIFY(t.wait(30000));
            QCoreApplication::processEvents();
            QVERIFY(!t.succeeded());
        }
        // Taken back before the comparisons, which leave the function when they fail and would
        // pass the override on to later tests.
        AppPaths::setProgramDirOverride(QString());
        QCOMPARE(errors,
            QStringList({ "The USB transfer library Dunmoss.so is missing from the program folder "
                    + folder,
                "No USB transfer library serves USB type 7" }));
        QVERIFY(!QFile::exists(target));
    }

    // The request goes out without a handshake or a model check, so a panel
    // of another library's models is read as well.
    void panelOfAnotherLibraryIsRead()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("up.pnw");
        VirtualPanel panel;
        QVERIFY(writeFile(panel.dir.filePath("image.pkr"), qCompress(projectBytes())));
        // The helper upload() is fixed to the PW-070H; this test keeps USB type 2 but gives the
        // panel the PW-070W's device number.
        const int device = ZUDModelProvide::modelInfos().value("PW-070W").Device;
        QVERIFY(panel.start({ "--device", QString::number(device), "--upload",
            panel.dir.filePath("image.pkr"), "--upload-password", "" }));
        UploadTrd t;
        t.setUsbType(2);
        t.setUploadJob(target);
        t.start();
        QVERIFY(t.wait(30000));
        QVERIFY(t.succeeded());
        QCOMPARE(readFile(target), projectBytes());
        QVERIFY(panel.events().contains("upload"));
    }

    // ---- restore ---------------------------------------------------------------

    void restoreOlderLayout()
    {
        QTemporaryDir dir;
        QByteArray data;
        {
            QDataStream out(&data, QIODevice::WriteOnly);
            out.setVersion(ProjectStream::kVersion);
            // The older layout in order: a begin mark, the project as a byte array, an end mark,
            // the picture folder, the count, then names with their bytes.
            out << QStringLiteral("begin save project") << projectBytes()
                << QStringLiteral("end save project") << QStringLiteral("/etc/") << qint32(5);
            out << QStringLiteral("Picture\\a.png") << QByteArray("A");
            // Two steps up from out/Picture is the temporary folder itself, which is why evil.png
            // is looked for there below.
            out << QStringLiteral("..\\..\\evil.png") << QByteArray("E");
            out << QStringLiteral("/tmp/abs.png") << QByteArray("X");
            // The empty name uses up one of the five counts and has no bytes behind it; b.png has
            // to be read correctly after it.
            out << QString() << QStringLiteral("b.png") << QByteArray("B");
        }
        const QString upload = dir.filePath("old.pkr");
        QVERIFY(writeFile(upload, qCompress(data)));
        const QString project = dir.filePath("out/p.pnw");
        QDir().mkpath(dir.filePath("out"));
        QList<int> progress;
        const ProjectRestore::Result r = ProjectRestore::run(upload, project,
            dir.filePath("out/Picture"), true, [&progress](int v) { progress.append(v); });
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(readFile(project), projectBytes());
        QCOMPARE(r.pictures, 2);
        // Two stored, two refused and the empty name make up the five counted entries.
        QCOMPARE(r.refused, 2);
        QCOMPARE(readFile(dir.filePath("out/Picture/a.png")), QByteArray("A"));
        QCOMPARE(readFile(dir.filePath("out/Picture/b.png")), QByteArray("B"));
        QVERIFY(!QFile::exists(dir.filePath("evil.png")));
        // The folder named in the stream is not used; pictures go to the folder passed to run().
        QVERIFY(!QFile::exists("/etc/a.png"));
        QCOMPARE(progress.last(), 100);
    }

    void restoreRefusesWhatItCannotRead()
    {
        QTemporaryDir dir;
        const QString project = dir.filePath("p.pnw");
        QVERIFY(writeFile(project, "OLD"));
        const QString upload = dir.filePath("x.pkr");
        // Three ways to be unreadable: no compressed data, compressed data without a known layout,
        // and a declared length of 7FFFFFFF followed by filler.
        for (const QByteArray& bytes : { QByteArray("not compressed at all"),
                 qCompress(QByteArray("random data that is no layout")),
                 QByteArray("\x7f\xff\xff\xff", 4) + QByteArray(100, 'z') }) {
            QVERIFY(writeFile(upload, bytes));
            const ProjectRestore::Result r
                = ProjectRestore::run(upload, project, dir.filePath("Picture"), true);
            QVERIFY(!r.ok);
            QVERIFY(r.error.contains("not an upload file"));
            QCOMPARE(readFile(project), QByteArray("OLD"));
        }
        // The current layout is the compressed project itself.
        QVERIFY(writeFile(upload, qCompress(projectBytes(), 5)));
        const ProjectRestore::Result r
            = ProjectRestore::run(upload, project, dir.filePath("Picture"), true);
        QVERIFY(r.ok);
        QCOMPARE(readFile(project), projectBytes());
    }

    void restoreReportsAFolderItCannotCreate()
    {
        QTemporaryDir dir;
        QByteArray data;
        {
            QDataStream out(&data, QIODevice::WriteOnly);
            out.setVersion(ProjectStream::kVersion);
            // This stream has two empty strings and no project bytes before the folder, then a
            // single picture.
            out << QString() << QString() << QStringLiteral("Picture/") << qint32(1)
                << QStringLiteral("a.png") << QByteArray("A");
        }
        QVERIFY(writeFile(dir.filePath("u.pkr"), qCompress(data)));
        // A plain file stands where a parent folder is needed, so creating the folder fails
        // whatever rights the user has.
        QVERIFY(writeFile(dir.filePath("blocker"), "file"));
        const ProjectRestore::Result r = ProjectRestore::run(
            dir.filePath("u.pkr"), dir.filePath("p.pnw"), dir.filePath("blocker/Picture"), true);
        QVERIFY(!r.ok);
        QVERIFY(r.error.contains("cannot be created"));
    }
};

// No widgets are used, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(TestUpload)
#include "tst_upload.moc"
