/*
 * Packs data with MiniLZO_Compress, unpacks it with lzo1x_decompress_safe from the lzo library and
 * compares the two ends. Destination buffers for packing are sized with MiniLZO_Bound, and
 * MiniLZO_init runs once before the other tests.
 */
#include <pw_minilzo.h>

#include <QRandomGenerator>
#include <QtTest>
#include <lzo/lzo1x.h>

class TestMiniLzo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(MiniLZO_init(), 0); }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one byte") << QByteArray(1, 'x');
        QTest::newRow("zeros 800x480 rgb565") << QByteArray(800 * 480 * 2, '\0');
        QByteArray noise(100000, Qt::Uninitialized);
        // The fixed seed produces the same noise in every run, so a failure can be repeated.
        // Random bytes hardly compress and may even grow, which puts MiniLZO_Bound to the test.
        QRandomGenerator rng(42);
        for (char& c : noise)
            c = char(rng.bounded(256));
        QTest::newRow("incompressible") << noise;
        QByteArray pattern;
        // Each turn adds two bytes with periods 7 and 251, so the whole pattern repeats only after
        // 1757 turns, or 3514 bytes.
        for (int i = 0; i < 20000; ++i)
            pattern.append(char(i % 7)).append(char(i % 251));
        QTest::newRow("patterned") << pattern;
    }

    void roundTrip()
    {
        QFETCH(QByteArray, input);
        QByteArray packed(int(MiniLZO_Bound(input.size())), '\0');
        unsigned long packedLen = 0;
        QCOMPARE(MiniLZO_Compress(reinterpret_cast<const unsigned char*>(input.constData()),
                     input.size(), reinterpret_cast<unsigned char*>(packed.data()), &packedLen),
            0);
        // An LZO1X stream closes with an end marker, so even the empty input packs to more than
        // zero bytes.
        QVERIFY(packedLen > 0);
        QVERIFY(packedLen <= MiniLZO_Bound(input.size()));

        QByteArray out(input.size(), '\0');
        // Holds the room in the buffer on entry and the number of bytes unpacked on return.
        lzo_uint outLen = lzo_uint(out.size());
        QCOMPARE(lzo1x_decompress_safe(reinterpret_cast<const unsigned char*>(packed.constData()),
                     packedLen, reinterpret_cast<unsigned char*>(out.data()), &outLen, nullptr),
            LZO_E_OK);
        QCOMPARE(int(outLen), input.size());
        QCOMPARE(out, input);
    }

    // The panel unpacks into a buffer of the picture's size: a destination
    // that is too small must fail instead of overrunning.
    void boundedUnpack()
    {
        const QByteArray input(4096, 'a');
        QByteArray packed(int(MiniLZO_Bound(input.size())), '\0');
        unsigned long packedLen = 0;
        QCOMPARE(MiniLZO_Compress(reinterpret_cast<const unsigned char*>(input.constData()),
                     input.size(), reinterpret_cast<unsigned char*>(packed.data()), &packedLen),
            0);
        QByteArray small(100, '\0');
        lzo_uint outLen = lzo_uint(small.size());
        QCOMPARE(lzo1x_decompress_safe(reinterpret_cast<const unsigned char*>(packed.constData()),
                     packedLen, reinterpret_cast<unsigned char*>(small.data()), &outLen, nullptr),
            LZO_E_OUTPUT_OVERRUN);
    }

    void badArguments()
    {
        // Starts at a non-zero value so that the check for 0 proves the failing call has written
        // it.
        unsigned long len = 123;
        unsigned char dst[64];
        QVERIFY(MiniLZO_Compress(nullptr, 10, dst, &len) != 0);
        QCOMPARE(len, 0ul);
        QVERIFY(MiniLZO_Compress(dst, 10, nullptr, &len) != 0);
        QVERIFY(MiniLZO_Compress(dst, 10, dst, nullptr) != 0);
    }
};

QTEST_APPLESS_MAIN(TestMiniLzo)
#include "tst_minilzo.moc"
