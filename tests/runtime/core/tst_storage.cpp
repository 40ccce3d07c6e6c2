/*
 * Reads storage blocks by number and checks which file answers, how many bytes arrive and what
 * happens when no file stands behind a block. initTestCase writes small files whose first two
 * bytes tell them apart and points the storage at two temporary folders. The tests then read
 * through those roots, which stay set from one test to the next. The debug log is checked last and
 * uses none of the files.
 */
#include <rt_storage.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Storage blocks map to the compile files and the glyph file.
class TestStorage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work, m_program;

    // A failed QVERIFY here leaves only this helper, so the caller goes on. The file is closed
    // when f goes out of scope.
    void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid() && m_program.isValid());
        const QString c = m_work.path() + "/compile/";
        write(c + "ControlPara.dat", "CP");
        write(c + "SheetPara.dat", "SP");
        write(c + "SimMessage.dat", "SM");
        write(c + "AlarmPara.dat", "AP");
        write(c + "AlarmMuti.dat", "AM");
        write(c + "LogoPixel.dat", "LP");
        write(c + "Curve.dat", "CV");
        write(c + "SysPara.dat", "SY");
        write(c + "Collect.dat", "CO");
        write(c + "Recipe.dat", "RE");
        write(c + "AddrPara.dat", "AD");
        write(c + "PicLenPara.dat", "PL");
        // Twelve bytes, more than the eight-byte buffer of blockToFile; readAtOffset counts on
        // this exact text and length.
        write(c + "ControlPixel.dat", "PX0123456789");
        write(m_program.path() + "/Firmware/HZ.bin", "HZ");
        rt_storage_set_roots(
            m_work.path().toUtf8().constData(), m_program.path().toUtf8().constData());
    }

    void blockToFile_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<QByteArray>("first");
        QTest::newRow("control records") << 865 << QByteArray("CP");
        QTest::newRow("screens") << 927 << QByteArray("SP");
        QTest::newRow("messages") << 930 << QByteArray("SM");
        QTest::newRow("alarms") << 933 << QByteArray("AP");
        QTest::newRow("alarm texts of every language") << 926 << QByteArray("AM");
        QTest::newRow("start images") << 938 << QByteArray("LP");
        QTest::newRow("curves") << 946 << QByteArray("CV");
        QTest::newRow("system") << 949 << QByteArray("SY");
        QTest::newRow("data log") << 958 << QByteArray("CO");
        QTest::newRow("recipes") << 961 << QByteArray("RE");
        QTest::newRow("addresses 973") << 973 << QByteArray("AD");
        QTest::newRow("addresses 974") << 974 << QByteArray("AD");
        QTest::newRow("picture lengths 975") << 975 << QByteArray("PL");
        QTest::newRow("picture lengths 979") << 979 << QByteArray("PL");
        QTest::newRow("glyphs 980") << 980 << QByteArray("HZ");
        QTest::newRow("glyphs above") << 1200 << QByteArray("HZ");
        // These four numbers lie far apart, yet each read starts at the first byte of the same
        // file: the block number picks the file, not a position in it.
        QTest::newRow("control pictures") << 480 << QByteArray("PX");
        QTest::newRow("alarm history") << 905 << QByteArray("PX");
        QTest::newRow("spare system block") << 929 << QByteArray("PX");
        QTest::newRow("last picture block") << 972 << QByteArray("PX");
    }
    void blockToFile()
    {
        QFETCH(int, block);
        QFETCH(QByteArray, first);
        char buf[8];
        // The filler shows how far a read went: a two-byte file must leave buf[2] as it was.
        memset(buf, '#', sizeof buf);
        QVERIFY(ReadProjectBlock(uint16_t(block), buf, sizeof buf) != 0);
        QCOMPARE(QByteArray(buf, 2), first);
        // a shorter file fills only its own size
        if (first != "PX")
            QCOMPARE(buf[2], '#');
    }

    void blocksWithoutFile()
    {
        char buf[4] = { 1, 2, 3, 4 };
        QCOMPARE(ReadProjectBlock(479, buf, 4), 0);
        QCOMPARE(ReadProjectBlock(861, buf, 4), 0); // no such file written
        QCOMPARE(buf[0], char(1));
    }

    void clearedBlocksStopAt64k()
    {
        // The buffer is 655360 bytes, ten times what the block clears: exactly 65536 bytes must
        // become zero and the byte after them must keep its 'x'.
        QByteArray buf(0xA0000, 'x');
        QVERIFY(ReadProjectBlock(894, buf.data(), uint32_t(buf.size())) != 0);
        QCOMPARE(buf.count('\0'), 65536);
        QCOMPARE(buf.at(65536), 'x');
    }

    void readAtOffset()
    {
        char buf[4] = {};
        QCOMPARE(rt_read_block_at(480, 4, buf, 4), 4L);
        QCOMPARE(QByteArray(buf, 4), QByteArray("2345"));
        // Offset 10 in a 12-byte file leaves two bytes, and the return value is that shorter
        // count.
        QCOMPARE(rt_read_block_at(480, 10, buf, 4), 2L);
        QCOMPARE(rt_block_file_size(480), 12L);
        QCOMPARE(rt_block_file_size(861), -1L);
    }

    // Folders of any length work: no fixed path buffer.
    void longWorkFolder()
    {
        QString deep = m_work.path();
        while (deep.size() < 600)
            deep += "/a_rather_long_folder_name_of_some_length";
        write(deep + "/compile/SysPara.dat", "LONG");
        rt_storage_set_roots(deep.toUtf8().constData(), m_program.path().toUtf8().constData());
        char buf[4];
        QVERIFY(ReadProjectBlock(949, buf, 4) != 0);
        QCOMPARE(QByteArray(buf, 4), QByteArray("LONG"));
        // The roots outlive this test, so they go back to the shared folders.
        rt_storage_set_roots(
            m_work.path().toUtf8().constData(), m_program.path().toUtf8().constData());
    }

    void debugLinesAreCut()
    {
        rt_debug_log_clear();
        DebugPrint("%s", QByteArray(2000, 'z').constData());
        DebugPrint("end\r\n");
        QByteArray log(4096, 0);
        size_t n = rt_debug_log(log.data(), size_t(log.size()));
        // The 2000 characters are cut to 999 and the five bytes of the second call follow
        // directly, 1004 in all. The log buffer is zero-filled, so constData() ends as a string
        // right after them.
        QCOMPARE(int(n), 999 + 5);
        QVERIFY(QByteArray(log.constData()).endsWith("zend\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestStorage)
#include "tst_storage.moc"
