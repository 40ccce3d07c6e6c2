/*
 * Plays the designer against a running panel over a Unix socket and checks the bytes that come
 * back, the panel's state and its debug log. Most tests write a project with start(), connect a
 * Client, send a length-prefixed request and compare the reply blocks. The panel's tasks run on a
 * virtual clock while its link thread runs in real time, so each waiting loop moves the clock a
 * little and also sleeps or polls briefly. Reply blocks are acknowledged one by one, and the panel
 * is stopped after each test before the next one starts it again.
 */
#include <rt_actions.h>
#include <rt_designerlink.h>
#include <rt_features.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_linktest.h>
#include <rt_loader.h>
#include <rt_statusbox.h>
#include <rt_testapi.h>
#include <rt_transferlink.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <optional>

// The designer's side of the transfer link: frames out, reply blocks in,
// with the runtime's virtual clock moved on while it waits.
class Client
{
public:
    ~Client() { close(); }
    bool connect(const QString& path)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a {};
        a.sun_family = AF_UNIX;
        // qstrncpy ends the copy with a zero even when it has to cut it. sun_path is short, about
        // a hundred bytes, so the temporary folder's path must stay well below that or the name
        // would no longer match the panel's socket.
        qstrncpy(a.sun_path, QFile::encodeName(path).constData(), sizeof a.sun_path);
        return m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        // With the descriptor back at -1 a second close does nothing, so a test may close early
        // and leave the destructor to run later.
        m_fd = -1;
        m_in.clear();
    }
    // Sends bytes without framing them, which lets a test send acknowledgements or frames that
    // break the rules. A short write counts as a failure.
    void raw(const QByteArray& bytes)
    {
        QVERIFY(::write(m_fd, bytes.data(), bytes.size()) == bytes.size());
    }
    void request(char code, const QByteArray& payload = {})
    {
        // The length byte counts the code as well as the payload: a password check with a flag
        // byte and ten password bytes goes out as 12, 2, then those 11 bytes. Payloads must stay
        // small enough for one byte to hold that sum.
        raw(QByteArray(1, char(1 + payload.size())) + code + payload);
    }
    // The next reply block; nothing when the panel sent none in that time or
    // closed the connection (closed() tells which).
    std::optional<QByteArray> block(int virtualMs = 5000)
    {
        // The limit is counted in virtual time, 2 ms a round. With the default of 5000 a silent
        // panel costs 2501 rounds of at most about 0.3 ms polling each, so under a second of
        // waiting in real time.
        for (int t = 0; t <= virtualMs; t += 2) {
            // The buffer is looked at before m_closed, so a block that arrived just ahead of the
            // hang-up is still handed out.
            if (m_in.size() >= 2) {
                // Replies carry a two-byte length, high byte first: 00 20 announces 32 bytes. The
                // casts keep a length byte of 0x80 or more from turning negative where char is
                // signed.
                const int n = uchar(m_in[0]) << 8 | uchar(m_in[1]);
                // A stream may deliver half a block or several at once. An incomplete one stays in
                // m_in for a later round, and bytes after a complete one are kept for the next
                // call.
                if (m_in.size() >= 2 + n) {
                    QByteArray b = m_in.mid(2, n);
                    m_in.remove(0, 2 + n);
                    return b;
                }
            }
            if (m_closed)
                return std::nullopt;
            rt_test_advance(2);
            readSome();
        }
        return std::nullopt;
    }
    // Takes a block and acknowledges it, which is what lets the panel go on. Tests that must look
    // at the panel before it moves on use block() and answer by hand.
    QByteArray take(int virtualMs = 5000)
    {
        std::optional<QByteArray> b = block(virtualMs);
        // The literal is split because "\x01A" would be read as the single hex escape 0x1A instead
        // of the length 1 and the letter A.
        if (b)
            raw("\x01"
                "A");
        // The placeholder makes a missing reply show up as a readable mismatch in the caller's
        // comparison.
        return b.value_or(QByteArray("<none>"));
    }
    // Waits for the panel to hang up. Replies that arrive meanwhile are only collected in m_in and
    // don't end the wait.
    bool closed(int virtualMs = 2000)
    {
        for (int t = 0; t <= virtualMs && !m_closed; t += 2) {
            rt_test_advance(2);
            readSome();
        }
        return m_closed;
    }

private:
    // Waits a little in real time: the panel's thread answers within it.
    void readSome()
    {
        pollfd p { m_fd, POLLIN, 0 };
        const timespec wait { 0, 300000 };
        if (::ppoll(&p, 1, &wait, nullptr) <= 0)
            return;
        char buf[4096];
        const ssize_t n = ::read(m_fd, buf, sizeof buf);
        // A read of 0 is the other side's orderly close; an error such as a reset connection
        // counts as closed too.
        if (n <= 0)
            m_closed = true;
        else
            m_in.append(buf, int(n));
    }
    int m_fd = -1;
    QByteArray m_in;
    bool m_closed = false;
};

// The tests share one temporary folder but not a running panel: start() rewrites the files it
// needs, and cleanup() stops the panel whatever the outcome.
class TestTransferLink : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString sock() const { return m_dir.filePath("transfer.sock"); }

    // A project with one screen; with a data log sampling LW0 every second
    // and a recipe record when asked.
    void start(bool dataLog, bool recipes)
    {
        QVERIFY(m_dir.isValid());
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        // This has to come before the two files below, since opening a file for writing doesn't
        // create the compile folder.
        QCOMPARE(rt_fixture_write(f, m_dir.path().toUtf8().constData()), 0);
        rt_fixture_free(f);
        // Written even when no log is wanted: the zeros replace the settings an earlier test left
        // in the shared folder. The recipe record below is handled the same way.
        QByteArray collect(1424, 0);
        if (dataLog) {
            collect[2] = 1; // one 16-bit item
            collect[6] = 1;
            collect[12] = 1; // every second
            collect[20] = 100; // capacity
            collect[69] = 'W';
        }
        QFile c(m_dir.filePath("compile/Collect.dat"));
        QVERIFY(c.open(QIODevice::WriteOnly) && c.write(collect) == collect.size());
        c.close();
        QByteArray recipe(RT_RECIPE_SIZE, 0);
        if (recipes) {
            for (int i = 0; i < recipe.size(); ++i)
                recipe[i] = char(i * 7);
            // The pattern gives 0 for byte 0, so the first byte is set separately to a value other
            // than zero.
            recipe[0] = 1;
        }
        QFile r(m_dir.filePath("compile/Recipe.dat"));
        QVERIFY(r.open(QIODevice::WriteOnly) && r.write(recipe) == recipe.size());
        r.close();
        // The runtime starts last, once the whole project is on disk, and with the same 800 x 480
        // size as the fixture's screen.
        QCOMPARE(rt_test_start(m_dir.path().toUtf8().constData(),
                     qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0),
            1);
        rt_test_advance(100);
    }

    // The task goes on once the link has the client's answer: wait for it.
    static bool commandBecomes(int value)
    {
        // The real sleep lets the link's thread read the answer, and the advance then lets the
        // panel's task act on it. It gives up after 1000 rounds, and the caller's check fails.
        for (int t = 0; t < 2000 && LinkCommand != value; t += 2) {
            const timespec wait { 0, 300000 };
            nanosleep(&wait, nullptr);
            rt_test_advance(2);
        }
        return LinkCommand == value;
    }

    // The explicit length keeps zero bytes, at which a plain C string would end. The argument must
    // point to at least ten bytes.
    static QByteArray password(const char* tenBytes) { return QByteArray(tenBytes, 10); }

private slots:
    // Qt Test runs this after every test function and every data row, also after a failed check.
    void cleanup() { rt_test_stop(); }

    void socketIsTheOwnersOnly()
    {
        start(false, false);
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(sock()).constData(), &st), 0);
        QVERIFY(S_ISSOCK(st.st_mode));
        QCOMPARE(int(st.st_mode & 0777), 0600);
        char log[65536];
        const size_t n = rt_test_debug_log(log, sizeof log);
        QVERIFY(QByteArray(log, int(n)).contains("transfer link on " + QFile::encodeName(sock())));
        rt_test_stop();
        QVERIFY(!QFile::exists(sock())); // gone with the panel
    }

    // Each row pairs a request code with its exact reply. The text row gives its length, 24,
    // because the 22 characters are followed by two zero bytes that belong to the reply.
    void queryReplies_data()
    {
        QTest::addColumn<char>("code");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("version record")
            << char(3) << QByteArray::fromHex("000000720102030432303135303731330000004100000000");
        QTest::newRow("version text") << char(4) << QByteArray("Version:113-2019.06.11\0\0", 24);
        QTest::newRow("panel type")
            << char(8) << QByteArray::fromHex("000103000102030432303135303731330000004100000000");
    }
    void queryReplies()
    {
        QFETCH(char, code);
        QFETCH(QByteArray, reply);
        start(false, false);
        Client c;
        QVERIFY(c.connect(sock()));
        c.request(code);
        QCOMPARE(c.take(), reply);
        // the link answers again on the same connection
        c.request(code);
        QCOMPARE(c.take(), reply);
    }

    void passwordCheck()
    {
        start(false, false);
        const QByteArray noPassword = QByteArray("ZUDNOPASSWORDKiss").leftJustified(32, '\0');
        const QByteArray askPassword = QByteArray("ZUDPLEASEPASSWORD").leftJustified(32, '\0');
        Client c;
        QVERIFY(c.connect(sock()));
        // The first payload byte tells whether a password is set. With 0 the panel accepts at once
        // and the command becomes 5; with 1 it asks for the password and stays at 2000 until the
        // right one comes.
        c.request(2, QByteArray(1, 0) + password("\0\0\0\0\0\0\0\0\0\0"));
        QCOMPARE(c.take(), noPassword);
        QVERIFY(commandBecomes(5));

        // Split around "abcd" because those letters are hex digits and would be swallowed by the
        // escape before them.
        const QByteArray secret = password("\x12\x34\x56\x78"
                                           "abcd"
                                           "\x9a\xbc");
        c.request(2, QByteArray(1, 1) + secret);
        QCOMPARE(c.take(), askPassword);
        QVERIFY(commandBecomes(2000));
        // Differs from the secret only in its last byte, so a comparison that stopped early would
        // let it through. The panel must ask again and keep waiting.
        c.request('P',
            password("\x12\x34\x56\x78"
                     "abcd"
                     "\x9a\xbd")); // wrong
        QCOMPARE(c.take(), askPassword);
        QVERIFY(commandBecomes(2000));
        c.request('P', secret);
        QCOMPARE(c.take(), noPassword);
        QVERIFY(commandBecomes(5));
        char log[65536];
        const QByteArray out(log, int(rt_test_debug_log(log, sizeof log)));
        // Finding this entry shows that the log covers the password exchange, which gives the
        // absence of the password below its meaning.
        QVERIFY(out.contains("SendPasswordToPC"));
        QVERIFY(!out.contains("abcd")); // the password never reaches the log

        // while a password is asked for, an upload is refused with the client
        c.request(2, QByteArray(1, 1) + secret);
        QCOMPARE(c.take(), askPassword);
        c.request(1);
        QVERIFY(c.closed());
        rt_test_advance(1000);
        QCOMPARE(LinkCommand, 0); // a new client starts afresh
        QCOMPARE(int(TransferState), 0);
    }

    void malformedFramesCloseTheConnection_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("empty") << QByteArray(1, 0);
        // The length byte says 200 and 200 bytes do follow, so it is the size that is refused and
        // not a frame cut short.
        QTest::newRow("oversized") << QByteArray(1, char(200)) + QByteArray(200, 3);
        QTest::newRow("unknown code") << QByteArray("\x01\x09", 2);
        QTest::newRow("short password check") << QByteArray("\x03\x02\x01\x00", 4);
        QTest::newRow("payload on a query") << QByteArray("\x02\x03\x00", 3);
        QTest::newRow("acknowledgement unasked") << QByteArray("\x01"
                                                               "A",
            2);
        QTest::newRow("password unasked") << QByteArray(1, 11) + 'P' + QByteArray(10, 0);
    }
    void malformedFramesCloseTheConnection()
    {
        QFETCH(QByteArray, frame);
        start(false, false);
        Client c;
        QVERIFY(c.connect(sock()));
        // Sent raw because request() would work out a correct length byte.
        c.raw(frame);
        QVERIFY(c.closed());
        QCOMPARE(LinkCommand, 0);
        QCOMPARE(int(RecipeUploadWanted), 0);
        QCOMPARE(int(TransferState), 0);
        // the next client is served
        Client d;
        QVERIFY(d.connect(sock()));
        d.request(4);
        QCOMPARE(d.take(), QByteArray("Version:113-2019.06.11\0\0", 24));
    }

    void oneClientAtATime()
    {
        start(false, false);
        Client c, d;
        QVERIFY(c.connect(sock()));
        // Gives the panel time to take the first client, so that the second is clearly the one too
        // many.
        rt_test_advance(10);
        QVERIFY(d.connect(sock()));
        QVERIFY(d.closed());
        c.request(3);
        QCOMPARE(c.take().size(), 24);
    }

    // A quiet link sleeps: once a client's exchange is over its thread wakes
    // for nothing (it used to look every 500 ms), and it answers the next
    // request at once.
    void quietLinkSleeps()
    {
        start(false, false);
        Client c;
        QVERIFY(c.connect(sock()));
        c.request(3);
        QCOMPARE(c.take().size(), 24);
        // The pass counter is taken as settled once it stays the same for 100 ms of real time; the
        // loop allows about 2 s for that.
        unsigned settled = rt_transfer_link_passes();
        for (int i = 0; i < 20; ++i) {
            QTest::qSleep(100); // until the acknowledgement is read
            const unsigned now = rt_transfer_link_passes();
            if (now == settled)
                break;
            settled = now;
        }
        // A 500 ms poll wakes at least three times in 1.6 s; one pass is left
        // for an acknowledgement read late on a loaded machine.
        QTest::qSleep(1600);
        QVERIFY2(rt_transfer_link_passes() - settled <= 1,
            qPrintable(QStringLiteral("%1 wake-ups").arg(rt_transfer_link_passes() - settled)));
        c.request(8);
        QCOMPARE(c.take().size(), 24);
    }

    void uploadsWithoutData()
    {
        start(false, false);
        Client c;
        QVERIFY(c.connect(sock()));
        c.request(1);
        QCOMPARE(c.take(), QByteArray("NOHISTORYDATA"));
        c.request('R');
        QCOMPARE(c.take(), QByteArray("NORECIPEYDATA"));
    }

    void historyUpload()
    {
        start(true, false);
        rt_test_set_local_word(0, 0x1234);
        rt_test_advance(8000); // the log starts after 4 s, then a sample a second
        const uint32_t held = rt_datalog_held();
        QVERIFY(held >= 2);
        Client c;
        QVERIFY(c.connect(sock()));
        c.request(1);
        const QByteArray head = c.take();
        QCOMPARE(head.size(), 32);
        // Read again because take() moves the virtual clock, during which the log may have gained
        // samples since the first count.
        const uint32_t held2 = rt_datalog_held();
        const uint32_t n = 22 * held2; // one word a sample
        // With 4 samples n is 88, (88 + 2048) / 32 gives 66, and the total is 66 * 32 + 192 =
        // 2304. The header carries it as four bytes, high byte first: 00 00 09 00.
        const uint32_t total = 32 * ((n + 2048) / 32) + 192;
        QCOMPARE(head.left(4),
            QByteArray::fromHex(QByteArray::number(total, 16).rightJustified(8, '0')));
        QCOMPARE(head.mid(4, 4),
            QByteArray::fromHex(QByteArray::number(held2, 16).rightJustified(8, '0')));
        QCOMPARE(int(head[8]), 1); // words per sample
        QCOMPARE(head.mid(9, 2), QByteArray("\xff\xff", 2)); // a local source

        QByteArray image;
        QByteArray progress;
        bool stopped = false;
        // Blocks are acknowledged by hand here, so the state, the task and the progress text are
        // read while the panel still waits for the answer.
        for (;;) {
            std::optional<QByteArray> b = c.block();
            QVERIFY(b);
            QCOMPARE(b->size(), 32);
            image += *b;
            if (int(TransferState) == 11) {
                stopped = stopped || !rt_test_task_exists(3);
                progress = UploadProgress;
            }
            c.raw("\x01"
                  "A");
            if (b->startsWith("HISTORYDATAFINISH123"))
                break;
        }
        // Rounds the data up to whole 32-byte blocks: for 4 samples 2136 becomes 2144. The
        // finishing block follows there, which makes the image 2176 bytes long.
        const uint32_t end = (n + 2048 + 31) / 32 * 32;
        QCOMPARE(uint32_t(image.size()), end + 32);
        QCOMPARE(image.mid(int(end), 20), QByteArray("HISTORYDATAFINISH123"));
        // Samples start 2048 bytes into the image and take 22 bytes each, the logged word being
        // the last two.
        QCOMPARE(image.mid(2048 + 20, 2), QByteArray("\x34\x12", 2)); // LW0, as held in memory
        QVERIFY(stopped); // the other tasks rest while the history goes out
        QVERIFY(progress.startsWith(":0"));
        QVERIFY(progress != ":000%");
        // the panel runs on afterwards
        rt_test_advance(1000);
        QCOMPARE(int(TransferState), 0);
        QVERIFY(rt_test_task_exists(3));
        QVERIFY(rt_test_task_exists(8));
    }

    void historyUploadWaitsWhenAsked()
    {
        start(true, false);
        rt_test_advance(6000);
        QVERIFY(rt_datalog_held() >= 1);
        Client c;
        QVERIFY(c.connect(sock()));
        c.request(1);
        const std::optional<QByteArray> head = c.block();
        QVERIFY(head);
        c.raw("\x01"
              "W");
        // The two waits together cover 2.5 s of virtual time: nothing may come in the first 1.5 s,
        // and the repeat must fall in the last second.
        QVERIFY(!c.block(1500)); // the panel pauses 2 s ...
        QCOMPARE(c.take(1000), *head); // ... and sends the same block again
        // leaving in the middle ends the upload; the panel runs on
        QVERIFY(c.block());
        c.close();
        rt_test_advance(2000);
        QCOMPARE(int(TransferState), 0);
        QVERIFY(rt_test_task_exists(3));
    }

    void recipeUpload()
    {
        start(false, true);
        Client c;
        QVERIFY(c.connect(sock()));
        c.request('R');
        const QByteArray head = c.take();
        // 0x00037008 is 225288, the size of the recipe record, high byte first.
        QCOMPARE(head.left(4), QByteArray::fromHex("00037008"));
        QCOMPARE(head.size(), 8);
        QCOMPARE(head.mid(4, 2), QByteArray(reinterpret_cast<const char*>(PortSettings1 + 10), 2));
        QCOMPARE(head.mid(6, 2), QByteArray(reinterpret_cast<const char*>(PortSettings2 + 10), 2));
        QByteArray record;
        // 7041 blocks of 32 bytes make 225312, the record rounded up to whole blocks. The 24 bytes
        // left over must be zero.
        for (int i = 0; i < 7041; ++i) {
            const QByteArray b = c.take();
            QCOMPARE(b.size(), 32);
            record += b;
        }
        QCOMPARE(c.take(), QByteArray("RECIPEDATAFINISH1234"));
        // The closing message appears only after the panel has handled the last acknowledgement,
        // so it is polled for instead of being compared at once.
        for (int t = 0; t < 100 && QByteArray(MessageText) != "UpLoading Finish!!!"; ++t) {
            const timespec wait { 0, 300000 };
            nanosleep(&wait, nullptr);
            rt_test_advance(2);
        }
        QCOMPARE(record.size(), 225312);
        QCOMPARE(record.left(RT_RECIPE_SIZE),
            QByteArray(reinterpret_cast<const char*>(RecipeRecord), RT_RECIPE_SIZE));
        QCOMPARE(record.mid(RT_RECIPE_SIZE), QByteArray(24, 0));
        QCOMPARE(QByteArray(MessageTitle), QByteArray("Upload Data"));
        QCOMPARE(QByteArray(MessageText), QByteArray("UpLoading Finish!!!"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestTransferLink)
#include "tst_transferlink.moc"
