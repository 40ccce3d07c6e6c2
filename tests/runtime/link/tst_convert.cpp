/*
 * Feeds fixed bytes, texts and numbers to the conversion functions and compares the results with
 * constants. The functions ending in ForPort get a port number and take the protocol from that
 * port's settings, so setPort() must come before the call it is meant for. Those settings are
 * global and outlast a test. The two table-driven tests get their rows from the _data slot of the
 * same name.
 */
#include <rt_convert.h>
#include <rt_globals.h>

#include <QtTest>

#include <cmath>

// Value conversions by port protocol, the panel's BCD, entry parsing and
// fixed-point formatting.
class TestConvert : public QObject
{
    Q_OBJECT

    static void setPort(int port, int family, int model)
    {
        uint8_t* s = port == 2 ? PortSettings2 : PortSettings1;
        s[10] = uint8_t(family);
        s[11] = uint8_t(model);
    }
    static QByteArray bytes(const char* hex) { return QByteArray::fromHex(hex); }
    // QByteArray::at() gives a char, which may be signed; the cast keeps 0xFF at 255 instead of
    // -1.
    static uint8_t b(const QByteArray& a, int i) { return uint8_t(a.at(i)); }

private slots:
    // Qt Test calls this before each test function and each data row, so a row cannot inherit the
    // protocol of the one before.
    void init()
    {
        setPort(1, 0, 0);
        setPort(2, 0, 0);
    }

    void wordOrders_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<uint>("word");
        QTest::addColumn<uint>("dword");
        QTest::addColumn<uint>("bcd4");
        // The double word takes the second pair of bytes as its high half: 12 34 00 01 gives
        // 0x0001 above 0x1234.
        QTest::newRow("Modbus") << 1 << 0 << bytes("12340001") << 0x1234u << 0x00011234u << 1234u;
        // The swap is within each pair: 12 34 becomes 0x3412 and 00 01 becomes 0x0100, while the
        // second pair stays the high half.
        QTest::newRow("family 3 swaps")
            << 3 << 0 << bytes("12340001") << 0x3412u << 0x01003412u << 3412u;
        QTest::newRow("29 model 2 does not swap")
            << 29 << 2 << bytes("12340001") << 0x1234u << 0x00011234u << 1234u;
        QTest::newRow("29 model 0 swaps")
            << 29 << 0 << bytes("12340001") << 0x3412u << 0x01003412u << 3412u;
        QTest::newRow("dword default")
            << 1 << 0 << bytes("00010002") << 0x0001u << 0x00020001u << 1u;
        QTest::newRow("dword swap set")
            << 4 << 0 << bytes("00010002") << 0x0100u << 0x02000100u << 100u;
        QTest::newRow("dword Modbus Rect")
            << 1 << 4 << bytes("00010002") << 0x0001u << 0x00010002u << 1u;
        // The digits 1, 10, 0, 0 add up to 1000 + 10 * 100 = 2000, unlike BcdByteToInt(), which
        // counts such a nibble as 0.
        QTest::newRow("BCD nibble A counts 10")
            << 1 << 0 << bytes("1A000000") << 0x1A00u << 0x1A00u << 2000u;
    }
    void wordOrders()
    {
        QFETCH(int, family);
        QFETCH(int, model);
        QFETCH(QByteArray, in);
        QFETCH(uint, word);
        QFETCH(uint, dword);
        QFETCH(uint, bcd4);
        setPort(1, family, model);
        QCOMPARE(uint(OrderWordForPort(1, b(in, 0), b(in, 1))), word);
        QCOMPARE(uint(OrderDwordForPort(1, b(in, 0), b(in, 1), b(in, 2), b(in, 3))), dword);
        QCOMPARE(uint(BcdWordForPort(1, b(in, 0), b(in, 1))), bcd4);
    }

    void floatsAndSigns()
    {
        // 3F 80 00 00 is 1.0 in IEEE 754. This protocol expects the high pair first, whereas
        // family 1 model 0 below expects it last.
        setPort(1, 2, 0);
        QCOMPARE(BytesToFloatForPort(1, 0x3F, 0x80, 0, 0), 1.0);
        setPort(1, 1, 4);
        QCOMPARE(BytesToFloatForPort(1, 0x3F, 0x80, 0, 0), 1.0);
        setPort(1, 1, 0);
        QCOMPARE(BytesToFloatForPort(1, 0, 0, 0x3F, 0x80), 1.0);
        QCOMPARE(double(OrderDwordForPort(1, 0xFF, 0xFF, 0xFF, 0xFF)), 4294967295.0);
        QCOMPARE(OrderSignedDwordForPort(1, 0xFF, 0xFF, 0xFF, 0xFF), -1);
        QCOMPARE(OrderSignedWordForPort(1, 0xFF, 0xFE), int16_t(-2));
        // each port reads its own family and model
        setPort(1, 29, 2);
        setPort(2, 29, 0);
        QCOMPARE(OrderWordForPort(2, 0x12, 0x34), uint16_t(0x3412));
        QCOMPARE(OrderWordForPort(1, 0x12, 0x34), uint16_t(0x1234));
        // Port 1 still has family 29 model 2, so the second pair, 12 34, gives the upper digits.
        QCOMPARE(BcdDwordForPort(1, 0x56, 0x78, 0x12, 0x34), 12345678u);
    }

    void panelBcd()
    {
        QCOMPARE(BcdByteToInt(0x59), 59);
        QCOMPARE(BcdByteToInt(0xB5), 5);
        QCOMPARE(BcdByteToInt(0x5C), 50);
        // a nibble of 10 is no digit either
        QCOMPARE(BcdByteToInt(0xA5), 5);
        QCOMPARE(BcdByteToInt(0x5A), 50);
        QCOMPARE(int(rt_to_bcd(45)), 0x45);
        QCOMPARE(Bcd4ToInt(0x12, 0x34), 1234u);
        // The arguments go in as the first, third, second and fourth pair of digits.
        QCOMPARE(Bcd8ToInt(0x12, 0x56, 0x34, 0x78), 12345678u);
        QCOMPARE(BytesToInt16(0xFF, 0xFF), int16_t(-1));
        QCOMPARE(BytesToInt32(0x78, 0x56, 0x34, 0x12), 0x12345678);
        SplitFloatBytes(1.0);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(WriteValueBytes), 4), bytes("0000803f"));
    }

    void parseEntry_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("text");
        // 0 is success, -2 no digit before the point or the end, -3 a second point, -4 a character
        // not allowed there; a failed parse also returns its status as the value.
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("value");
        QTest::newRow("-12.5") << 0 << QByteArray("-12.5") << 0 << -12.5;
        QTest::newRow("two points") << 0 << QByteArray("1.2.3") << -3 << -3.0;
        QTest::newRow("letter") << 0 << QByteArray("12x") << -4 << -4.0;
        QTest::newRow("leading point") << 0 << QByteArray(".5") << -2 << -2.0;
        QTest::newRow("hex") << 1 << QByteArray("1F") << 0 << 31.0;
        QTest::newRow("lower-case hex") << 1 << QByteArray("1f") << -4 << -4.0;
        QTest::newRow("binary fraction") << 3 << QByteArray("1.1") << 0 << 1.5;
        QTest::newRow("octal 8") << 2 << QByteArray("18") << -4 << -4.0;
        QTest::newRow("octal 17") << 2 << QByteArray("17") << 0 << 15.0;
        QTest::newRow("sign inside") << 0 << QByteArray("5-") << -4 << -4.0;
        // no digit at all is no number, not zero
        QTest::newRow("sign alone") << 0 << QByteArray("-") << -2 << -2.0;
        QTest::newRow("sign and point") << 0 << QByteArray("-.") << -2 << -2.0;
    }
    void parseEntry()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, text);
        QFETCH(int, status);
        QFETCH(double, value);
        // No row expects 99, so it shows whether the result was stored: status -4 leaves it alone,
        // while -2 and -3 overwrite it with the status.
        double stored = 99;
        int got = 1;
        const double v = ParseEntryNumber(kind, text.constData(), text.size(), &got, &stored);
        QCOMPARE(got, status);
        QCOMPARE(v, value);
        QCOMPARE(stored, status == -4 ? 99.0 : value);
    }

    void formatting()
    {
        char buf[64];
        // Twelve decimals are cut to ten, and -1 below counts as none.
        FormatFixed(12, 1.0, buf, sizeof buf);
        QCOMPARE(QByteArray(buf), QByteArray("1.0000000000"));
        FormatFixed(-1, 2.5, buf, sizeof buf);
        QCOMPARE(QByteArray(buf), QByteArray("2"));
        QCOMPARE(ScaleByDecimals(3, 12345), 12.345);
        QCOMPARE(ScaleByDecimals(0, 7), 7.0);
        // Eleven decimals leave the value unscaled, as 0 does.
        QCOMPARE(ScaleByDecimals(11, 7), 7.0);
    }

    void familyGroups()
    {
        setPort(1, 4, 2);
        QVERIFY(PortModelGroupA(1));
        QCOMPARE(UnitsPerValueForPort(1, 'x'), 2);
        QCOMPARE(UnitsPerValueForPort(1, 'D'), 1);
        setPort(1, 24, 2);
        QVERIFY(PortModelGroupB(1));
        QVERIFY(!PortModelGroupA(1));
        setPort(1, 9, 0);
        QCOMPARE(UnitsPerValueForPort(1, 'D'), 2);
    }
    // Values cut to a register's width: toward zero, saturated, NaN as 0.
    void doubleToInteger()
    {
        QCOMPARE(rt_double_to_i64(-2.9), int64_t(-2));
        // The number fits 64 bits as 0xFFFFFFFF; its low 16 bits, 0xFFFF, read as -1.
        QCOMPARE(int16_t(uint16_t(rt_double_to_i64(4294967295.0))), int16_t(-1));
        // A plain cast of a double beyond the integer's range is undefined in C++, so the results
        // at both limits are pinned here.
        QCOMPARE(rt_double_to_i64(1e30), INT64_MAX);
        QCOMPARE(rt_double_to_i64(-1e30), INT64_MIN);
        QCOMPARE(rt_double_to_i64(std::nan("")), int64_t(0));
    }
};

QTEST_GUILESS_MAIN(TestConvert)
#include "tst_convert.moc"
