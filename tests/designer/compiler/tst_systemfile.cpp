// The system file: its head, clock, status and control tables, authority
// block, ports and station tables, byte by byte.
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/grammaraddresses.h"
#include "compiler/systemfile.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

// portFaults_data puts whole port lists into a test column, and addColumn and QFETCH need the list
// type known to Qt's meta-type system. The macro specialises a Qt template, so it has to stay
// outside the unnamed namespace and ahead of its first use.
Q_DECLARE_METATYPE(QVector<LinkPort>)

namespace {

// A small project that compiles without an error as it stands, so a test changes only what it is
// about and then calls compile(). The context holds plain pointers to the members beside it and
// the message handler captures this, so a Fixture has to stay where it was built.
struct Fixture
{
    // Members are initialised in the order they are declared: dir has to stand above folder, which
    // takes its path. The directory and the files compiled into it go away with the fixture.
    QTemporaryDir dir;
    CompileFolder folder { dir.path() };
    SystemParameters sys;
    ProjectSettings settings;
    CompileContext ctx;
    QStringList messages;

    Fixture()
    {
        folder.ensure();
        sys.sFirstScene = QStringLiteral("Main");
        // Eight different values, so a password written to the wrong slot shows. The last has nine
        // digits, the longest length passwordsNeverSilentlyZero accepts.
        sys.sUserPWD = { "1", "22", "333", "4444", "55555", "666666", "7777777", "999999999" };
        // With no ports the port slots and station tables play no part; tests of those put their
        // own list here.
        settings.vLinkPorts.clear();
        ctx.sys = &sys;
        ctx.settings = &settings;
        ctx.sceneNames = { "Main", "Second", "Pop" };
        // Runs parallel to sceneNames, index for index. A test that replaces one list has to
        // replace the other with the same length, as startScreens does.
        ctx.sceneKinds = { 0, 0, 1 };
        ctx.folder = &folder;
        // A fixed time makes the stamp at 324 predictable; headBytes checks all seven of its
        // numbers.
        ctx.fixedTime = QDateTime(QDate(2026, 12, 17), QTime(13, 45, 6)); // a Thursday
        // Keeps the kind in front of the text, so a test can tell an error such as "2:System
        // parameters..." from a note such as "1:COM1 Port...". The handler only collects and
        // leaves ctx.ok alone.
        ctx.message = [this](const QString& text, MSG_TYPE kind) {
            messages.append(QString::number(kind) + QLatin1Char(':') + text);
        };
    }

    // Runs a fresh SystemFile over the current settings and returns what reached the disk, not a
    // buffer in memory. If the file can't be opened the result is empty, which the size checks
    // catch. Neither ctx.ok nor messages is reset here, so a test that compiles twice has to allow
    // for what the first run left.
    QByteArray compile()
    {
        SystemFile file(ctx);
        file.compile();
        QFile f(folder.path("SysPara.dat"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Reads little-endian whatever the host's byte order, from any offset, aligned or not. The four
// bytes from at have to lie inside b, as nothing here checks it; u16 asks the same for its two.
quint32 u32(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

quint16 u16(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// Plain char may be signed, so the step through quint8 matters: a stored 0xFF has to come back as
// 255, the "no screen" mark, and not as -1.
int u8(const QByteArray& b, int at)
{
    return quint8(b.at(at));
}

// Builds a port whose settings differ enough to be told apart in the record. The port number
// counts from 0 and the COM number from 1, so port(0, ...) is COM 1. The protocols share maker and
// model and differ only in station.
LinkPort port(int number, const QString& name, int baud, const QString& maker, const QString& model,
    int protocols = 1)
{
    LinkPort p;
    p.nLinkNumber = number;
    p.sLinkName = name;
    p.nComPort = number + 1;
    p.nBaudRate = baud;
    p.nParity = 1;
    p.nStopBits = 1;
    p.nDataBits = 1;
    p.nRsMode = 2;
    // Deliberately past one byte: the record keeps 300 - 256 = 44 and the compile adds a note. A
    // test that compares the whole message list has to set a smaller number first.
    p.nHmiStation = 300;
    for (int i = 0; i < protocols; ++i) {
        ProtocolInfo pr;
        pr.sMaker = maker;
        pr.sModel = model;
        // Stations 1, 2, 3 and so on, so the station tables show the order of the protocols as
        // well as their number.
        pr.nStation = 1 + i;
        pr.nTimeout = 1000;
        pr.nMaxRwLen = 64;
        pr.nRetryTimes = 3;
        pr.nIntervalTime = 20;
        p.vProtocols.append(pr);
    }
    return p;
}

} // namespace

// No state is kept between the slots: those that compile build their own Fixture, and the others
// call static functions of SystemFile. A slot ending in _data fills the rows for the slot of the
// same name without it.
class TestSystemFile : public QObject
{
    Q_OBJECT
private slots:
    // Sets head fields away from their neighbours' values and checks them at fixed offsets, then
    // checks that the bytes the project doesn't set are zero.
    void headBytes()
    {
        Fixture f;
        f.settings.nOrientation = 2;
        f.sys.bSetScreen = 1;
        f.sys.nScreensaver = 300; // low 8 bits
        f.sys.nFlickFqc = 7;
        f.sys.bAlarmVoice = 1;
        f.sys.bTouchVoice = 0;
        f.sys.bScreensaver = 1;
        f.sys.sScreensaver = QStringLiteral("second"); // any letter case
        f.sys.nDefautUser = 3;
        f.sys.nRenderMode = 1;
        f.settings.nStartMode = 1;
        f.settings.nDisplayTime = 70;
        f.settings.startImages.append(PicLibInfo());
        f.ctx.english = false;
        const QByteArray b = f.compile();
        // Checked before any byte is read, since the readers don't look at the size.
        QCOMPARE(b.size(), 4998);
        QVERIFY2(f.ctx.ok, qPrintable(f.messages.join('\n')));
        QCOMPARE(u8(b, 0), 1);
        QCOMPARE(u8(b, 1), 1);
        QCOMPARE(u8(b, 2), 0);
        QCOMPARE(u8(b, 3), 300 & 0xFF);
        QCOMPARE(u8(b, 4), 7);
        // Bytes 7 and 8 hold the sound switches inverted: bAlarmVoice 1 is written as 0 and
        // bTouchVoice 0 as 1.
        QCOMPARE(u8(b, 7), 0); // alarm sound on
        QCOMPARE(u8(b, 8), 1); // touch sound off
        QCOMPARE(u8(b, 9), 1);
        // The screen saver is stored as an index into sceneNames: "second" finds "Second" at index
        // 1.
        QCOMPARE(u8(b, 10), 1);
        QCOMPARE(u8(b, 12), 255); // no initial screen
        // The display time is multiplied by 1000 and only the low 16 bits are kept: 70 gives
        // 70000, stored as 70000 - 65536 = 4464.
        QCOMPARE(u16(b, 14), 70000 % 65536);
        QCOMPARE(u8(b, 16), 1);
        QCOMPARE(u8(b, 20), 3);
        QCOMPARE(u8(b, 22), 3);
        QCOMPARE(u8(b, 27), 1); // the Chinese interface: Chinese keypads
        QCOMPARE(u8(b, 37), 1);
        QCOMPARE(u8(b, 42), 1);
        QCOMPARE(u16(b, 50), 10);
        const quint32 pwd[8] = { 1, 22, 333, 4444, 55555, 666666, 7777777, 999999999 };
        // Eight 32-bit passwords from 68, one for each user level from 1 to 8. Level 5 is at 68 +
        // 16 = 84, and the last one ends at 100, where the clock flags begin.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(u32(b, 68 + 4 * i), pwd[i]);
        // second, minute, hour, weekday, day, month, year
        const quint32 stamp[7] = { 6, 45, 13, 4, 17, 12, 2026 };
        // The stamp is seven 32-bit numbers from 324 to 351, right before the status table at 352.
        // The weekday counts from Monday as 1, so Thursday is 4.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(u32(b, 324 + 4 * i), stamp[i]);
        // The project sets no more of the head: the rest stays zero, the
        // backlight percent (24) among them, which the panel shows as full
        // brightness.
        const int unset[] = { 5, 11, 13, 17, 18, 19, 21, 23, 24, 25, 26, 28, 29, 30, 31, 32, 33, 34,
            35, 36, 43, 46, 47, 48, 49, 56, 57, 58, 59, 60, 61, 62, 63 };
        // Plain QCOMPARE would only say that some byte is not zero; the message names the offset
        // that failed.
        for (int at : unset)
            QVERIFY2(u8(b, at) == 0, qPrintable(QStringLiteral("byte %1").arg(at)));
    }

    // Byte 2 is the index of the start screen and byte 10 that of the screen saver, with 255 for
    // none. The expected error stands without its kind; startScreens puts "2:" in front.
    void startScreens_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("saverOn");
        QTest::addColumn<QString>("saver");
        QTest::addColumn<int>("byte2");
        QTest::addColumn<int>("byte10");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("scenes"); // empty: Main, Second, Pop
        const QStringList fixture;
        QTest::newRow("both found") << "Main" << true << "Pop" << 0 << 2 << "" << fixture;
        QTest::newRow("start screen deleted")
            << "Gone" << false << "" << 255 << 255
            << "System parameters - startup screen abnormal, compilation failed" << fixture;
        // With the saver off an unknown name is no error and just gives 255. The next row has the
        // same name with the saver on, where it fails the compile.
        QTest::newRow("saver off, unknown name")
            << "Main" << false << "Nowhere" << 0 << 255 << "" << fixture;
        QTest::newRow("saver on, unknown name")
            << "Main" << true << "Nowhere" << 0 << 255
            << "System parameters-Screen saver screen abnormal, compilation failed" << fixture;
        // A name matches without regard to case where no scene has exactly
        // that name; screens named apart by case alone are each their own.
        QTest::newRow("other letter case") << "MAIN" << true << "pop" << 0 << 2 << "" << fixture;
        // "main" has to give 3, its exact match, although "Main" at index 0 also matches when case
        // is ignored. So the exact search has to go through the whole list before the loose one
        // starts.
        QTest::newRow("named apart by case") << "main" << true << "Main" << 3 << 0 << ""
                                             << QStringList { "Main", "Second", "Pop", "main" };
    }

    void startScreens()
    {
        QFETCH(QString, first);
        QFETCH(bool, saverOn);
        QFETCH(QString, saver);
        QFETCH(QStringList, scenes);
        Fixture f;
        if (!scenes.isEmpty()) {
            f.ctx.sceneNames = scenes;
            // One kind for each name, all 0, so that both lists keep the same length.
            f.ctx.sceneKinds = QVector<int>(scenes.size(), 0);
        }
        f.sys.sFirstScene = first;
        f.sys.bScreensaver = saverOn;
        f.sys.sScreensaver = saver;
        const QByteArray b = f.compile();
        QCOMPARE(b.size(), 4998); // written in every case
        QTEST(u8(b, 2), "byte2");
        QTEST(u8(b, 10), "byte10");
        QFETCH(QString, error);
        // The compile has to succeed exactly when the row expects no error, so an unexpected
        // failure shows here as well as a missing one.
        QCOMPARE(f.ctx.ok, error.isEmpty());
        if (!error.isEmpty())
            QVERIFY(f.messages.contains("2:" + error));
    }

    // The limit lies between nine and ten digits. 1234567890 would still fit an unsigned 32-bit
    // field, so the refusal doesn't come from overflow of that field.
    void passwordsNeverSilentlyZero_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("ok");
        QTest::newRow("nine digits") << "123456789" << true;
        QTest::newRow("ten digits") << "1234567890" << false;
        QTest::newRow("letters") << "12a" << false;
        QTest::newRow("empty") << "" << false;
        // Zero is a password in its own right. It has to pass, while text that merely converts to
        // zero, such as "12a" or an empty one, has to fail.
        QTest::newRow("zero") << "0" << true;
    }

    void passwordsNeverSilentlyZero()
    {
        QFETCH(QString, password);
        Fixture f;
        // Index 4 is user level 5: messages count levels from 1 and the list counts from 0.
        f.sys.sUserPWD[4] = password;
        const QByteArray b = f.compile();
        QTEST(f.ctx.ok, "ok");
        // The stored number matters only for an accepted password. For a refused one the last
        // message has to name the level, so the user knows which to change.
        if (f.ctx.ok)
            QCOMPARE(u32(b, 68 + 16), password.toUInt());
        else
            QVERIFY(f.messages.last().contains("user level 5"));
    }

    // Three flag bytes from 1312 and the high level password as a 32-bit number at 1316. Text that
    // is not a number fails the compile here too.
    void authorityBlock()
    {
        Fixture f;
        f.sys.bHighLevelPWD = 1;
        f.sys.bNeedUpLoad = 1;
        f.sys.bOperate = 0;
        f.sys.sHighLevelPWD = QStringLiteral("8765");
        QByteArray b = f.compile();
        QCOMPARE(u8(b, 1312), 1);
        QCOMPARE(u8(b, 1313), 1);
        QCOMPARE(u8(b, 1314), 0);
        QCOMPARE(u32(b, 1316), 8765u);
        f.sys.sHighLevelPWD = QStringLiteral("x");
        // compile() doesn't set ok back, so it is set by hand; a false afterwards can then only
        // come from the second run.
        f.ctx.ok = true;
        b = f.compile();
        QVERIFY(!f.ctx.ok);
    }

    // The offsets follow a pattern: the write record starts at 148 and the read record at 236,
    // while status entries start at 352 and control entries at 752, 40 bytes each. The third
    // status entry is thus at 352 + 80 and the fourth control entry at 752 + 120.
    void clockAndTables()
    {
        Fixture f;
        f.sys.clock.bDownloadToHMI = 1;
        f.sys.clock.bWriteToPLC = 1;
        f.sys.clock.write.nTriggerType = 1;
        f.sys.clock.write.nTimeInterval = 90;
        f.sys.clock.read.nTimeInterval = 60;
        f.sys.panelStatus.bCurUserLevel = 1;
        f.sys.plcControl.bCtlCurUserId = 1;
        const QByteArray b = f.compile();
        QCOMPARE(u8(b, 100), 1);
        QCOMPARE(u8(b, 101), 1);
        QCOMPARE(u8(b, 102), 0);
        QCOMPARE(u8(b, 103), 0);
        QCOMPARE(u8(b, 104), 0);
        QCOMPARE(u32(b, 148 + 8), 1u);
        QCOMPARE(u32(b, 148 + 12), 90u);
        // The compiled address starts 16 bytes into a clock record and its fourth byte is the word
        // count. Both records ask for seven, although the test sets no flag for reading.
        QCOMPARE(u8(b, 148 + 16 + 3), 7); // seven clock words
        QCOMPARE(u8(b, 236 + 16 + 3), 7);
        QCOMPARE(u32(b, 236 + 12), 60u);
        QCOMPARE(u8(b, 352 + 80), 1); // current user level entry
        QCOMPARE(u8(b, 352), 0);
        QCOMPARE(u8(b, 752 + 120), 1); // user level control entry
        // The stretch behind the control table has to stay zero, from 1152 up to just before 1308.
        for (int i = 1152; i < 1308; ++i)
            QCOMPARE(u8(b, i), 0);
    }

    // The status, control and clock data entries hold words: a new project's
    // "LW0" (kept with the bit flag until a dialog checks it), an edited
    // address and one read from an old file all compile to LW registers, and
    // a bit register's text in them to the RWI register of its number. An
    // enabled entry whose address compiles to nothing (its connection is
    // gone) fails the compile; a disabled one keeps whatever it compiles to.
    void statusControlAndClockEntries_data()
    {
        QTest::addColumn<int>("version"); // 0: the record as the designer holds it
        QTest::addColumn<QString>("text"); // empty: the new project's default
        QTest::addColumn<int>("wordFlag");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("letter"); // 0: nothing compiled
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("ok");
        // The register letter as the compiled address stores it, one byte after the address
        // starts. Columns letter and offset hold what is expected in all nine addresses of the
        // row.
        const int lw = 'W';
        QTest::newRow("new project, on") << 0 << QString() << 0 << true << lw << 0 << true;
        QTest::newRow("new project, off") << 0 << QString() << 0 << false << lw << 0 << true;
        QTest::newRow("edited") << 0 << "LW120" << 1 << true << lw << 120 << true;
        QTest::newRow("edited, bit flag kept") << 0 << "LW120" << 0 << true << lw << 120 << true;
        // A version other than 0 sends the record through the project format of that version
        // before it is compiled, as opening an old project does.
        QTest::newRow("old file") << 110 << "LW33" << 0 << true << lw << 33 << true;
        QTest::newRow("old file, off") << 110 << "LW33" << 0 << false << lw << 33 << true;
        QTest::newRow("bit register, on") << 0 << "LB5" << 0 << true << int('Z') << 5 << true;
        QTest::newRow("bit register, off") << 0 << "LB5" << 0 << false << int('Z') << 5 << true;
        // The connection name is not among the project's ports, so the address compiles to letter
        // 0 and offset 0. Only the row with the entries switched on expects the compile to fail.
        QTest::newRow("connection gone, on") << 0 << "[Gone]D5" << 1 << true << 0 << 0 << false;
        QTest::newRow("connection gone, off") << 0 << "[Gone]D5" << 1 << false << 0 << 0 << true;
    }

    void statusControlAndClockEntries()
    {
        QFETCH(int, version);
        QFETCH(QString, text);
        QFETCH(int, wordFlag);
        QFETCH(bool, enabled);
        QFETCH(int, letter);
        QFETCH(int, offset);
        QFETCH(bool, ok);
        Fixture f;
        SystemParameters edited;
        // Seven table addresses and the two clock data addresses, so one row checks all nine
        // alike. The pointers lead into edited, which has to outlive the loop.
        QVector<AddrInfo*> fields { &edited.panelStatus.sCurSceneAddr,
            &edited.panelStatus.sCurRecipeAddr, &edited.panelStatus.sCurUserLevelAddr,
            &edited.plcControl.sSwitchSceneAddr, &edited.plcControl.sChangeRecipeAddr,
            &edited.plcControl.sWriteRecipeAddr, &edited.plcControl.sCtlUserIdAddr,
            &edited.clock.write.dataAddr, &edited.clock.read.dataAddr };
        for (AddrInfo* a : fields) {
            if (text.isEmpty())
                continue;
            a->sText = text;
            // Takes the text apart the way the fields hold it. "[Gone]D5" gives source 1,
            // connection "Gone", area "D" and number "5"; "LW120" gives source 0, no connection,
            // area "LW" and number "120".
            const bool plc = text.startsWith(QLatin1Char('['));
            a->nSource = plc ? 1 : 0;
            a->sConnection = plc ? text.mid(1, text.indexOf(QLatin1Char(']')) - 1) : QString();
            const QString rest = plc ? text.mid(text.indexOf(QLatin1Char(']')) + 1) : text;
            a->sArea = rest.left(plc ? 1 : 2);
            a->sNumber = rest.mid(plc ? 1 : 2);
            // Set from the row and not from the area, because a word address may still carry the
            // bit flag, as in "edited, bit flag kept".
            a->bWord = quint8(wordFlag);
        }
        const quint8 on = enabled ? 1 : 0;
        edited.panelStatus.bCurSceneId = edited.panelStatus.bCurRecipeId
            = edited.panelStatus.bCurUserLevel = on;
        edited.plcControl.bCtlSceneSwitch = edited.plcControl.bCtlRecipeChange
            = edited.plcControl.bCtlRecipeWrite = edited.plcControl.bCtlCurUserId = on;
        edited.clock.bWriteToPLC = edited.clock.bReadFromPLC = on;
        // Writing and reading use the same stream version and the same record version; if either
        // differed, the fields would be read from the wrong places.
        if (version) {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_4_6);
            writeSystemParameters(out, &edited, version);
            QDataStream in(bytes);
            in.setVersion(QDataStream::Qt_4_6);
            readSystemParameters(in, &f.sys, version);
            QCOMPARE(in.status(), QDataStream::Ok);
        } else {
            f.sys.panelStatus = edited.panelStatus;
            f.sys.plcControl = edited.plcControl;
            f.sys.clock = edited.clock;
        }
        // Reading an old record replaces the fixture's system parameters, start screen included.
        // Without a scene that exists the compile would fail for a reason the row isn't about.
        f.sys.sFirstScene = QStringLiteral("Main");
        const QByteArray b = f.compile();
        QCOMPARE(f.ctx.ok, ok);
        // entry flag and compiled address: seven table entries, two clock records
        for (int at : { 352, 392, 432, 752, 792, 832, 872 })
            QCOMPARE(u8(b, at), int(on));
        // In the tables the address follows four bytes after the entry's flag, so 352 leads to
        // 356. Inside the address, byte 0 is the source, byte 1 the letter and the 32-bit number
        // at 8 the offset.
        for (int a : { 356, 396, 436, 756, 796, 836, 876, 148 + 16, 236 + 16 }) {
            QCOMPARE(u8(b, a), 0); // the panel's own memory
            QCOMPARE(u8(b, a + 1), letter);
            QCOMPARE(int(u32(b, a + 8)), offset);
        }
        if (!ok)
            QVERIFY(f.messages.contains(
                "2:System parameters - current screen number: the address [Gone]D5 cannot be "
                "used, compilation failed"));
    }

    // One port with three protocols: its 20-byte record in the first slot, its station table, and
    // zeros in the slot and table of the second port.
    void portRecords()
    {
        Fixture f;
        f.settings.vLinkPorts = { port(0, "COM1", 9600, "MITSUBISHI", "Mitsubishi_Fx3U", 3) };
        f.ctx.plcDriverCount = 1;
        const QByteArray b = f.compile();
        QVERIFY2(f.ctx.ok, qPrintable(f.messages.join('\n')));
        const int s = SystemFile::kPortSlot0;
        QCOMPARE(u8(b, s + 0), 1); // parity
        // The position of 9600 in the list of rates that baudTable checks, not the rate itself.
        QCOMPARE(u8(b, s + 1), 3); // 9600
        QCOMPARE(u8(b, s + 2), 1);
        QCOMPARE(u8(b, s + 3), 1);
        QCOMPARE(u8(b, s + 4), 64);
        QCOMPARE(u8(b, s + 5), 300 & 0xFF);
        QCOMPARE(u8(b, s + 6), 1);
        QCOMPARE(u8(b, s + 7), 20);
        QCOMPARE(u8(b, s + 8), 3);
        QCOMPARE(u8(b, s + 9), 1); // several protocols
        // Bytes 10 and 11 are the maker and model codes of the protocol, the same 4 and 3 that
        // makerModelCodes expects for this pair.
        QCOMPARE(u8(b, s + 10), 4);
        QCOMPARE(u8(b, s + 11), 3);
        QCOMPARE(u8(b, s + 12), 2);
        QCOMPARE(u32(b, s + 16), 1000u);
        for (int i = SystemFile::kPortSlot1; i < SystemFile::kPortSlot1 + 20; ++i)
            QCOMPARE(u8(b, i), 0);
        // station table: stations with bit 8, the port kind, the count
        const int t = SystemFile::kStationTable1;
        // The first port adds 256 to each station: station 1 is 0x0101 and station 3 is 0x0103.
        // The table has room for 63 such words, which puts the port kind at 2 * 63 = 126 and the
        // count at 128.
        QCOMPARE(u16(b, t), 0x0101);
        QCOMPARE(u16(b, t + 4), 0x0103);
        QCOMPARE(u16(b, t + 126), 1);
        QCOMPARE(u8(b, t + 128), 3);
        for (int i = SystemFile::kStationTable2; i < 4998; ++i)
            QCOMPARE(u8(b, i), 0);
        QCOMPARE(u16(b, 2174), quint16(f.settings.nLanguageCount));
    }

    // The one-byte fields of the port record: a value the dialog holds
    // compiles as it stands; a stored one past the byte is said, naming
    // the field, and the panel's byte is its low 8 bits.
    void portBytesPastTheirRoom_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("message");
        // Each arg call fills the lowest placeholder left, so the order is field name, stored
        // value, then the byte the panel gets. For 300 that last number is 300 - 256 = 44, and for
        // 256 it is 0.
        const QString past = "1:COM1 Port, protocol PLC: %1 %2 is past the panel's 0 to 255; "
                             "it runs on %3";
        QTest::newRow("length 255") << "length" << 255 << 4 << QString();
        QTest::newRow("length 256")
            << "length" << 256 << 4 << past.arg("Max RW Length").arg(256).arg(0);
        QTest::newRow("interval 255") << "interval" << 255 << 7 << QString();
        QTest::newRow("interval 300")
            << "interval" << 300 << 7 << past.arg("Frame Interval").arg(300).arg(44);
        QTest::newRow("station 256")
            << "station" << 256 << 6 << past.arg("PLC station number").arg(256).arg(0);
        QTest::newRow("panel station 300")
            << "panel station" << 300 << 5 << past.arg("HMI station number").arg(300).arg(44);
        QTest::newRow("retries 256")
            << "retries" << 256 << 8 << past.arg("Retry Times").arg(256).arg(0);
    }
    void portBytesPastTheirRoom()
    {
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(int, offset);
        QFETCH(QString, message);
        Fixture f;
        LinkPort com = port(0, "COM1", 9600, "MODBUS", "Modbus_RTU");
        // The helper's 300 would add a note of its own and upset the exact message list below.
        com.nHmiStation = 1;
        ProtocolInfo& p = com.vProtocols[0];
        p.sName = "PLC";
        if (field == "length")
            p.nMaxRwLen = value;
        else if (field == "interval")
            p.nIntervalTime = value;
        else if (field == "station")
            p.nStation = value;
        else if (field == "retries")
            p.nRetryTimes = value;
        else
            com.nHmiStation = value;
        // The list takes a copy of com, so the changes made through p have to come before this
        // line.
        f.settings.vLinkPorts = { com };
        f.ctx.plcDriverCount = 1;
        const QByteArray b = f.compile();
        // A value past its byte is only a note of kind 1; the compile still succeeds.
        QVERIFY(f.ctx.ok);
        QCOMPARE(u8(b, SystemFile::kPortSlot0 + offset), value & 0xFF);
        // Compares the complete list: a row without an expected message also proves that nothing
        // else was reported.
        QCOMPARE(f.messages, message.isEmpty() ? QStringList() : QStringList { message });
    }

    // Each port's station table as the panel's station lookup reads it:
    // 256 + station on the first port, 512 + station on the second, then
    // the port kind and the count.
    void stationTablesOfBothPorts()
    {
        Fixture f;
        f.settings.vLinkPorts = { port(0, "COM1", 9600, "MODBUS", "Modbus_RTU", 2),
            port(1, "COM2", 9600, "MODBUS", "Modbus_RTU", 3) };
        const QByteArray b = f.compile();
        QVERIFY2(f.ctx.ok, qPrintable(f.messages.join('\n')));
        const int tables[2] = { SystemFile::kStationTable1, SystemFile::kStationTable2 };
        for (int p = 0; p < 2; ++p) {
            const int t = tables[p];
            const int count = p == 0 ? 2 : 3;
            // Station 1 + i with the port's own base: the third protocol on the second port gives
            // 512 + 3 = 515. The slots from count up to the 63rd have to be zero.
            for (int i = 0; i < count; ++i)
                QCOMPARE(u16(b, t + 2 * i), quint16(256 * (p + 1) + 1 + i));
            for (int i = count; i < 63; ++i)
                QCOMPARE(u16(b, t + 2 * i), quint16(0));
            QCOMPARE(u16(b, t + 126), quint16(p + 1));
            QCOMPARE(u16(b, t + 128), quint16(count));
        }
    }

    // Names match in any letter case. Some makers decide both codes alone, whatever the model, as
    // "anything" and "whatever" show. An unknown maker gives -1.
    void makerModelCodes_data()
    {
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("makerCode");
        QTest::addColumn<int>("modelCode");
        QTest::newRow("fx3u") << "MITSUBISHI"
                              << "Mitsubishi_Fx3U" << 4 << 3;
        QTest::newRow("lower case") << "modbus"
                                    << "modbus_rtu" << 1 << 2;
        QTest::newRow("veichi") << "VEICHI"
                                << "VC_Series" << 1 << 2;
        QTest::newRow("wulian") << "Modbus_WuLian"
                                << "anything" << 1 << 2;
        QTest::newRow("fatek") << "FATEK"
                               << "whatever" << 5 << 0;
        // The model name has a character outside ASCII; spelled as UTF-8 bytes it doesn't depend
        // on the encoding the compiler assumes for the source.
        QTest::newRow("dwin two") << "DWIN" << QString::fromUtf8("DGUS_\xe2\x85\xa1") << 35 << 1;
        QTest::newRow("zovav") << "ZOVAV"
                               << "Zovav_LX5V" << 38 << 1;
        QTest::newRow("unknown maker") << "midea"
                                       << "x" << -1 << 0;
    }

    void makerModelCodes()
    {
        QFETCH(QString, maker);
        QFETCH(QString, model);
        int m = 0, n = 0;
        SystemFile::makerModelCodes(maker, model, m, n);
        QTEST(m, "makerCode");
        QTEST(n, "modelCode");
    }

    // The code is the position in this list, so the order is part of the file format. A rate
    // outside it gives -1, which portFaults expects to end in an error.
    void baudTable()
    {
        const int rates[] = { 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 187500, 230400 };
        for (int i = 0; i < 10; ++i)
            QCOMPARE(SystemFile::baudCode(rates[i]), i);
        QCOMPARE(SystemFile::baudCode(300), -1);
    }

    void portFaults_data()
    {
        QTest::addColumn<QVector<LinkPort>>("ports");
        QTest::addColumn<QString>("message");
        LinkPort empty = port(0, "COM1", 9600, "MODBUS", "Modbus_RTU");
        empty.vProtocols.clear();
        QTest::newRow("first port without protocol")
            << QVector<LinkPort> { empty } << "COM1 Port needs to add a default protocol";
        // Each of the three ports would be fine alone, so the count is what fails.
        QTest::newRow("third port")
            << QVector<LinkPort> { port(0, "COM1", 9600, "MODBUS", "Modbus_RTU"),
                   port(1, "COM2", 9600, "MODBUS", "Modbus_RTU"),
                   port(2, "COM3", 9600, "MODBUS", "Modbus_RTU") }
            << "The project has 3 ports";
        QTest::newRow("same port twice")
            << QVector<LinkPort> { port(0, "COM1", 9600, "MODBUS", "Modbus_RTU"),
                   port(0, "COM1", 9600, "MODBUS", "Modbus_RTU") }
            << "Port COM1 is used twice";
        QTest::newRow("unknown baud")
            << QVector<LinkPort> { port(0, "COM1", 300, "MODBUS", "Modbus_RTU") }
            << "the baud rate 300";
    }

    void portFaults()
    {
        QFETCH(QVector<LinkPort>, ports);
        QFETCH(QString, message);
        Fixture f;
        f.settings.vLinkPorts = ports;
        // The file is written in full even when the compile fails; only ok and the messages tell
        // the two apart.
        const QByteArray b = f.compile();
        QCOMPARE(b.size(), 4998);
        QVERIFY(!f.ctx.ok);
        // The rows hold only a part of the text, so the messages are joined and searched as one
        // string; contains on the list would ask for a whole message.
        QVERIFY2(f.messages.join('\n').contains(message), qPrintable(f.messages.join('\n')));
    }

    // Only the first port has to have a protocol. A later one without any is left out: its baud
    // byte stays 0, where 9600 would have given 3.
    void laterPortWithoutProtocolIsSilent()
    {
        Fixture f;
        LinkPort second = port(1, "COM2", 9600, "MODBUS", "Modbus_RTU");
        second.vProtocols.clear();
        f.settings.vLinkPorts = { port(0, "COM1", 9600, "MODBUS", "Modbus_RTU"), second };
        const QByteArray b = f.compile();
        QVERIFY(f.ctx.ok);
        QCOMPARE(u8(b, SystemFile::kPortSlot1 + 1), 0);
    }

    void twoCompilesDifferOnlyInTheStamp()
    {
        Fixture f;
        const QByteArray a = f.compile();
        // 3661 seconds are one hour, one minute and one second, so 13:45:06 becomes 14:46:07 and
        // three numbers of the stamp change.
        f.ctx.fixedTime = f.ctx.fixedTime.addSecs(3661);
        const QByteArray b = f.compile();
        // Leaves out just the 28 stamp bytes from 324 to 351. Any other difference would mean that
        // the output depends on something besides the project.
        QCOMPARE(a.left(324), b.left(324));
        QCOMPARE(a.mid(352), b.mid(352));
        QVERIFY(a.mid(324, 28) != b.mid(324, 28));
    }
};

// Runs the slots with a QCoreApplication, so the tests need no display; a slot that used a widget
// would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestSystemFile)
#include "tst_systemfile.moc"
