// Shared helpers: paths, GB2312 text, the project stream format and the
// names of the compile files.
#include "base/apppaths.h"
#include "base/builddate.h"
#include "base/designerconstants.h"
#include "base/gb2312.h"
#include "base/projectstream.h"

#include <QBuffer>
#include <QColor>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Exercises the helpers for paths, text encoding, the project stream and file names, one behaviour
// per slot and without a GUI application. A slot with a "_data" twin runs once per table row and
// fetches the row's columns by name. The path tests steer AppPaths through environment variables
// and a program folder override, which belong to the whole process and outlast a slot, so a path
// test sets up what it relies on before asking for a path.
class TestBasics : public QObject
{
    Q_OBJECT
private slots:
    void workDirFollowsEnvironment();
    void workDirDefaultsToXdgData();
    void programDirOverride();
    void workFoldersIgnoreCurrentDirectory();

    void encode_data();
    void encode();
    void decodeStopsAtNul();
    void fixedField();

    void streamLayout();
    void readCountRefusesOutOfRange_data();
    void readCountRefusesOutOfRange();

    void compileFileNames();
    void buildDate_data();
    void buildDate();
};

void TestBasics::workDirFollowsEnvironment()
{
    QTemporaryDir home;
    // The folder "sub" is never created, so the expected result needs the ".." resolved in the
    // text of the path, not by looking on the disk.
    qputenv("PANELWEFT_HOME", home.path().toUtf8() + "/sub/../ws");
    QCOMPARE(AppPaths::workDir(), home.path() + "/ws");
    QCOMPARE(AppPaths::workFile("compile/SysPara.dat"), home.path() + "/ws/compile/SysPara.dat");
}

void TestBasics::workDirDefaultsToXdgData()
{
    // PANELWEFT_HOME wins when it is set, so it has to go before either fallback can show; the
    // last line puts it back.
    const QByteArray saved = qgetenv("PANELWEFT_HOME");
    qunsetenv("PANELWEFT_HOME");
    qputenv("XDG_DATA_HOME", "/tmp/xdg-test");
    QCOMPARE(AppPaths::workDir(), QString("/tmp/xdg-test/PanelWeft"));
    // With neither variable set, the XDG default below the user's home folder applies.
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(AppPaths::workDir(), QDir::homePath() + "/.local/share/PanelWeft");
    qputenv("PANELWEFT_HOME", saved);
}

void TestBasics::programDirOverride()
{
    // Written untidily on purpose: "." drops out and "bin/.." cancels, which leaves /opt/pw.
    AppPaths::setProgramDirOverride("/opt/pw/./bin/..");
    QCOMPARE(AppPaths::programDir(), QString("/opt/pw"));
    QCOMPARE(AppPaths::programFile("Link/serial/serial_driver.ini"),
        QString("/opt/pw/Link/serial/serial_driver.ini"));
    // The override is static state, so it is withdrawn here; otherwise later callers in this
    // process would still get /opt/pw.
    AppPaths::setProgramDirOverride(QString());
    QVERIFY(AppPaths::programDir() != "/opt/pw");
}

void TestBasics::workFoldersIgnoreCurrentDirectory()
{
    QTemporaryDir home, elsewhere;
    qputenv("PANELWEFT_HOME", home.path().toUtf8());
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    const QString compile = AppPaths::compileDir();
    const QString resource = AppPaths::resourceDir();
    // Restored before the comparisons, because a failing QCOMPARE leaves the slot at once and
    // would strand the process in a temporary folder.
    QDir::setCurrent(before);
    QCOMPARE(compile, home.path() + "/compile");
    QCOMPARE(resource, home.path() + "/resource");
    // Nothing in this test makes the folder, so compileDir() itself must have created it, and in
    // the work folder only.
    QVERIFY(QFileInfo(compile).isDir());
    QVERIFY(!QFileInfo::exists(elsewhere.path() + "/compile"));
}

void TestBasics::encode_data()
{
    QTest::addColumn<QString>("text");
    // Counted in encoded bytes, not characters; a negative value means no limit.
    QTest::addColumn<int>("limit");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << "LW100" << -1 << QByteArray("LW100");
    QTest::newRow("first GB2312 character") << "啊" << -1 << QByteArray("\xB0\xA1");
    // The literal is split before the digit because a hex escape takes every hex digit that
    // follows: "\xE61" would be read as one escape.
    QTest::newRow("mixed") << "画面1" << -1
                           << QByteArray("\xBB\xAD\xC3\xE6"
                                         "1");
    // "a啊b" encodes to 1 + 2 + 1 bytes. A limit of 3 ends right after the second character; a
    // limit of 2 would halve it, so it is dropped whole and one byte remains.
    QTest::newRow("limit on a boundary") << "a啊b" << 3 << QByteArray("a\xB0\xA1");
    QTest::newRow("limit inside a character") << "a啊b" << 2 << QByteArray("a");
    QTest::newRow("limit zero") << "啊" << 0 << QByteArray();
    QTest::newRow("limit above length") << "啊" << 10 << QByteArray("\xB0\xA1");
    QTest::newRow("empty") << "" << 5 << QByteArray();
}

void TestBasics::encode()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Gb2312::encode(text, limit), bytes);
    // Only unlimited rows must survive the round trip, since a limit may have dropped characters.
    if (limit < 0)
        QCOMPARE(Gb2312::decode(bytes), text);
}

void TestBasics::decodeStopsAtNul()
{
    // The explicit length of 10 (2 + 1 + 7) carries the bytes after the NUL into the array;
    // without it the array would already end there and decode() would have nothing to stop at.
    QCOMPARE(Gb2312::decode(QByteArray("\xB0\xA1\0garbage", 10)), QString("啊"));
    QCOMPARE(Gb2312::decode(nullptr, 4), QString());
}

void TestBasics::fixedField()
{
    const QByteArray field = Gb2312::fixedField("画面画面", 8);
    QCOMPARE(field.size(), 8);
    // Seven bytes of room: three whole characters, then NUL padding.
    QCOMPARE(field, QByteArray("\xBB\xAD\xC3\xE6\xBB\xAD\0\0", 8));
    QCOMPARE(Gb2312::fixedField("x", 4), QByteArray("x\0\0\0", 4));
    // A field of no bytes has no room even for the terminating NUL, so it comes out empty.
    QCOMPARE(Gb2312::fixedField("x", 0), QByteArray());
}

void TestBasics::streamLayout()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Starts from a different version so that the next check proves prepare() sets Qt_4_6
        // itself. The version decides how Qt types are laid out in the file.
        out.setVersion(QDataStream::Qt_6_4);
        ProjectStream::prepare(out);
        QCOMPARE(out.version(), int(QDataStream::Qt_4_6));
        out << QString("AB") << QString() << qreal(1.5);
        ProjectStream::writeCount(out, 3);
        out << QColor(255, 0, 0);
    }
    // Numbers are big-endian. The text's prefix counts bytes, so two UTF-16 characters give 4,
    // while a null text is ffffffff with nothing after it. Colour components take 16 bits each, so
    // 255 is stored as ffff.
    const QByteArray expected
        = QByteArray::fromHex("00000004"
                              "00410042" // "AB" in UTF-16
                              "ffffffff" // null text
                              "3ff8000000000000" // 1.5 as a 64-bit double
                              "00000003" // count
                              "01"
                              "ffff"
                              "ffff"
                              "0000"
                              "0000"
                              "0000"); // QColor: RGB spec, alpha, r, g, b, pad
    QCOMPARE(bytes.toHex(), expected.toHex());
}

void TestBasics::readCountRefusesOutOfRange_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    QTest::newRow("zero") << QByteArray::fromHex("00000000") << true << 0;
    // Hex c8 is 200, exactly the cap the test passes, and still accepted; c9 is 201 and refused.
    QTest::newRow("at cap") << QByteArray::fromHex("000000c8") << true << 200;
    QTest::newRow("above cap") << QByteArray::fromHex("000000c9") << false << 0;
    // Read as a signed 32-bit number this is -1.
    QTest::newRow("negative") << QByteArray::fromHex("ffffffff") << false << 0;
    QTest::newRow("short read") << QByteArray::fromHex("0000") << false << 0;
}

void TestBasics::readCountRefusesOutOfRange()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(int, count);
    QDataStream in(bytes);
    ProjectStream::prepare(in);
    // No row expects -5, so a refused row passes only if readCount() itself sets the count to 0.
    qint32 n = -5;
    QCOMPARE(ProjectStream::readCount(in, n, 200), ok);
    QCOMPARE(int(n), count);
    // A refusal must also leave the stream marked as failed, even where all four bytes were read,
    // so a caller can check once after several reads.
    QCOMPARE(ProjectStream::ok(in), ok);
}

void TestBasics::compileFileNames()
{
    // The names already contain "compile/", so they are to be joined to the work folder and not to
    // compileDir().
    QCOMPARE(controlPixelFile(0), QString("compile/ControlPixel0.dat"));
    QCOMPARE(controlPixelFile(12), QString("compile/ControlPixel12.dat"));
    QCOMPARE(SYS_PARA_FILE, QString("compile/SysPara.dat"));
    QCOMPARE(UPLOAD_FILE, QString("compile/upLoad.pkr"));
    // Relative names resolve into the work folder, never the current directory.
    QTemporaryDir home;
    qputenv("PANELWEFT_HOME", home.path().toUtf8());
    QCOMPARE(AppPaths::workFile(controlPixelFile(3)), home.path() + "/compile/ControlPixel3.dat");
}

void TestBasics::buildDate_data()
{
    QTest::addColumn<QString>("compiler");
    QTest::addColumn<QString>("date");
    // The input has the layout of the compiler's __DATE__: month name, day padded with a space,
    // year.
    QTest::newRow("release") << "Jul 14 2026"
                             << "2026-07-14";
    QTest::newRow("padded day") << "Jan  4 2025"
                                << "2025-01-04";
    QTest::newRow("December") << "Dec 31 1999"
                              << "1999-12-31";
    // Month names match by exact case. An unknown one becomes 00 while day and year are still
    // converted.
    QTest::newRow("lower case month") << "jul 14 2026"
                                      << "2026-00-14";
    QTest::newRow("no month") << "Xyz  1 2030"
                              << "2030-00-01";
}

void TestBasics::buildDate()
{
    QFETCH(QString, compiler);
    QFETCH(QString, date);
    QCOMPARE(buildDateText(compiler), date);
    // Without an argument the function gives this build's own date; the pattern admits months 01
    // to 12 only, so the 00 fallback would fail here.
    QVERIFY(
        QRegularExpression("^\\d{4}-(0[1-9]|1[0-2])-[0-3]\\d$").match(buildDateText()).hasMatch());
}

QTEST_GUILESS_MAIN(TestBasics)
#include "tst_basics.moc"
