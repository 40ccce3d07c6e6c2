#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

// A screen as the designer compiles it, shown by the runtime: the background
// and each part's picture land where the records put them.
class TestScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static QByteArray programDir() { return qgetenv("PANELWEFT_PROGRAM_DIR"); }

    // Compares a rectangle of the frame buffer with a picture pattern.
    static int mismatches(int x0, int y0, int w, int h, int seed)
    {
        int bad = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (rt_test_pixel(x0 + x, y0 + y) != rt_fixture_rgb(rt_fixture_pixel(seed, x, y)))
                    ++bad;
        return bad;
    }

    // Background pattern at screen coordinates.
    static bool showsBackground(int x, int y, int seed)
    {
        return rt_test_pixel(x, y) == rt_fixture_rgb(rt_fixture_pixel(seed, x, y));
    }

    bool start(rt_fixture_t* f, int w = 800, int h = 480)
    {
        if (rt_fixture_write(f, m_dir.path().toUtf8().constData()) != 0)
            return false;
        return rt_test_start(m_dir.path().toUtf8().constData(), programDir().constData(), w, h, 0) == 1;
    }

private slots:
    void cleanup() { rt_test_stop(); }

    void backgroundAndPicturesAtTheirPlaces()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        rt_fixture_add_control(f, 10, 100, 50, 120, 60, 1, 20);   // switch
        rt_fixture_add_control(f, 15, 400, 300, 64, 32, 2, 30);   // picture display
        rt_fixture_add_control(f, 28, 600, 100, 90, 40, 1, 40);   // static text
        QVERIFY(start(f));
        rt_fixture_free(f);
        rt_test_advance(1000);

        QVERIFY(showsBackground(0, 0, 1));
        QVERIFY(showsBackground(799, 479, 1));
        QVERIFY(showsBackground(99, 49, 1));
        QCOMPARE(mismatches(100, 50, 120, 60, 20), 0);
        QCOMPARE(mismatches(400, 300, 64, 32, 30), 0); // picture 0 of two
        QCOMPARE(mismatches(600, 100, 90, 40, 40), 0);
        QVERIFY(showsBackground(220, 110, 1)); // just beyond the switch
    }
};

QTEST_GUILESS_MAIN(TestScreen)
#include "tst_screen.moc"
