#include <rt_fixture.h>
#include <rt_linktest.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

// Retained registers saved by the running panel come back at its next start.
class TestRetained : public QObject
{
    Q_OBJECT

    static void start(const QTemporaryDir& dir)
    {
        QCOMPARE(rt_test_start(dir.path().toUtf8().constData(),
                     qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0),
            1);
        rt_test_advance(1000);
    }

    // A project of one empty screen.
    static bool writeProject(const QTemporaryDir& dir)
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        const bool ok = dir.isValid() && rt_fixture_write(f, dir.path().toUtf8().constData()) == 0;
        rt_fixture_free(f);
        return ok;
    }

    static QByteArray debugLog()
    {
        static char log[65536];
        return QByteArray(log, int(rt_test_debug_log(log, sizeof log)));
    }

private slots:
    void savedRegistersComeBackAtTheNextStart()
    {
        QTemporaryDir dir;
        QVERIFY(writeProject(dir));

        start(dir);
        rt_test_set_local_word(3000, 0x1234);
        rt_test_set_local_word(3900, 0x4321); // not retained
        rt_test_set_local_bit(3899, 1);
        rt_test_set_local_bit(3995, 1); // save the retained data
        rt_test_advance(1000);
        QVERIFY(debugLog().contains("1\n"));
        rt_test_stop();

        start(dir);
        QCOMPARE(rt_test_local_word(3000), uint16_t(0x1234));
        QCOMPARE(rt_test_local_word(3900), uint16_t(0));
        QCOMPARE(int(rt_test_local_bit(3899)), 1);
        rt_test_stop();
    }

    // A normal stop stores them too, without the save request.
    void registersSurviveANormalStop()
    {
        QTemporaryDir dir;
        QVERIFY(writeProject(dir));

        start(dir);
        rt_test_set_local_word(3000, 0xBEEF);
        rt_test_set_local_word(3899, 0x0102);
        rt_test_set_local_bit(3000, 1);
        rt_test_advance(400);
        QCOMPARE(int(rt_test_local_bit(3995)), 0);
        rt_test_stop();

        start(dir);
        QCOMPARE(rt_test_local_word(3000), uint16_t(0xBEEF));
        QCOMPARE(rt_test_local_word(3899), uint16_t(0x0102));
        QCOMPARE(int(rt_test_local_bit(3000)), 1);
        rt_test_stop();
    }

    // Storage that cannot be written says so in the debug output.
    void aFailedStoreSaysSo()
    {
        QTemporaryDir dir;
        QVERIFY(writeProject(dir));
        QFile blocker(dir.filePath("storage")); // a file where the folder belongs
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        start(dir);
        rt_test_set_local_bit(3995, 1);
        rt_test_advance(1000);
        const QByteArray log = debugLog();
        QVERIFY(log.contains("retained data not stored"));
        QVERIFY(log.contains("0\r\n"));
        rt_test_stop();
    }
};

QTEST_GUILESS_MAIN(TestRetained)
#include "tst_retained.moc"
