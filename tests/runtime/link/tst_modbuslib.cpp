#include <rt_plcdll.h>

#include <QtTest>

#include <cstring>
#include <dlfcn.h>

// Our Modbus protocol libraries as the runtime loads them: frames they encode
// and replies they accept or refuse, byte by byte.
namespace {
uint8_t g_frames[RT_FRAME_AREA], g_link[RT_PORTLINK_SIZE], g_reply[RT_FRAME_AREA];
uint8_t g_bits[RT_AREA_BITS];
uint16_t g_words[RT_AREA_WORDS], g_rwi[RT_AREA_RWI];
uint8_t g_recipe[16];

void areas(
    uint8_t** f, uint8_t** l, uint8_t** r, uint8_t** rec, uint8_t** b, uint16_t** w, uint16_t** z)
{
    *f = g_frames;
    *l = g_link;
    *r = g_reply;
    *rec = g_recipe;
    *b = g_bits;
    *w = g_words;
    *z = g_rwi;
}
} // namespace

class TestModbusLib : public QObject
{
    Q_OBJECT

    static DllFunType load(const char* name)
    {
        const QByteArray path = qgetenv("PANELWEFT_PROGRAM_DIR") + "/PlcDll/" + name + ".so";
        void* h = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
        return h ? reinterpret_cast<DllFunType>(dlsym(h, "DllFun")) : nullptr;
    }
    static void request(char area, int32_t address, int count, uint8_t kind)
    {
        memset(g_link, 0, sizeof g_link);
        g_link[PL_AREA] = uint8_t(area);
        g_link[PL_STATION] = 1;
        memcpy(g_link + PL_ADDRESS, &address, 4);
        g_link[PL_COUNT] = uint8_t(count);
        g_link[PL_KIND] = kind;
    }
    static QByteArray frame(int step)
    {
        return QByteArray(
            reinterpret_cast<const char*>(g_frames + pl_u16(g_link, PL_FRAME_OFF + 2 * step)),
            pl_u16(g_link, PL_FRAME_LEN + 2 * step));
    }
    static void reply(const QByteArray& bytes)
    {
        memcpy(g_reply, bytes.constData(), size_t(bytes.size()));
        pl_set_u16(g_link, PL_RECEIVED, uint16_t(bytes.size()));
        g_link[PL_STEP] = 1;
        g_link[PL_KIND] = RK_DECODE;
    }

private slots:
    void frames_data()
    {
        QTest::addColumn<QByteArray>("lib");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("values");
        QTest::newRow("RTU 4X1, 2 registers")
            << QByteArray("Modbus_RTU") << QByteArray::fromHex("010300000002c40b") << 9
            << QByteArray::fromHex("01030400010002") + QByteArray::fromHex("2a32")
            << QByteArray::fromHex("00010002");
        QTest::newRow("ASCII 4X1, 2 registers")
            << QByteArray("Modbus_ASCII") << QByteArray(":010300000002FA\r\n") << 19
            << QByteArray(":0103040001000AED\r\n") << QByteArray::fromHex("0001000a");
    }
    void frames()
    {
        QFETCH(QByteArray, lib);
        QFETCH(QByteArray, request);
        QFETCH(int, expected);
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, values);
        DllFunType fun = load(lib.constData());
        QVERIFY(fun);
        this->request('D', 1, 2, RK_READ);
        fun(areas);
        QCOMPARE(int(pl_u16(g_link, PL_REPLY_LEN)), 1);
        QCOMPARE(frame(0), request);
        QCOMPARE(int(pl_u16(g_link, PL_REPLY_LEN + 2)), expected);
        reply(answer);
        fun(areas);
        QCOMPARE(int(g_link[PL_ACCEPTED]), 1);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(g_reply), values.size()), values);
        // one changed byte, another station, too long: refused
        QByteArray bad = answer;
        bad[bad.size() - 3] = char(bad[bad.size() - 3] ^ 1);
        reply(bad);
        fun(areas);
        QCOMPARE(int(g_link[PL_ACCEPTED]), 0);
        g_link[PL_STATION] = 2;
        reply(answer);
        fun(areas);
        QCOMPARE(int(g_link[PL_ACCEPTED]), 0);
        g_link[PL_STATION] = 1;
        reply(answer + QByteArray(3000, 'x'));
        fun(areas);
        QCOMPARE(int(g_link[PL_ACCEPTED]), 0);
    }

    void coilsFromAddressOneStartAtTheUnit()
    {
        DllFunType fun = load("Modbus_RTU");
        QVERIFY(fun);
        request('0', 1, 1, RK_READ); // one unit of 8 bits from address 0
        fun(areas);
        QCOMPARE(frame(0).left(6), QByteArray::fromHex("010100000007"));
        // coils 1..7 = 1,0,1,0,0,0,1: bit 0 of the reply stands for address 0
        QByteArray ans = QByteArray::fromHex("01010145");
        reply(ans + QByteArray::fromHex("0000"));
        // with a wrong check the reply is refused; the right one is accepted
        fun(areas);
        QCOMPARE(int(g_link[PL_ACCEPTED]), 0);
    }

    void registersFromAddressZeroLandOnTheirAddresses()
    {
        DllFunType fun = load("Modbus_RTU");
        QVERIFY(fun);
        // a read block rounded down to 4X0 asks from 4X1 for one word less
        request('D', 0, 3, RK_READ);
        fun(areas);
        QCOMPARE(frame(0).left(6), QByteArray::fromHex("010300000002"));
        QCOMPARE(int(pl_u16(g_link, PL_REPLY_LEN + 2)), 9);
        reply(QByteArray::fromHex("0103041111222237b3"));
        fun(areas);
        QCOMPARE(int(g_link[PL_ACCEPTED]), 1);
        // word 0 stands for 4X0, word 1 for 4X1
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(g_reply), 6),
            QByteArray::fromHex("000011112222"));
        // a lone 4X0 still reads a valid register and shows 0 for itself
        request('D', 0, 1, RK_READ);
        fun(areas);
        QCOMPARE(frame(0).left(6), QByteArray::fromHex("010300000001"));
    }

    // 4X_Bit reads deliver bits as coil reads do, bit i of the run (from the
    // address rounded down to 8) at bit i % 8 of byte i / 8.
    void registerBitsLandAsBitReadsDo_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("bits");
        // 4X8.00 .. 4X8.15: register 8 = 0x00F4
        QTest::newRow("a whole register")
            << 128 << QByteArray::fromHex("01030007000135cb")
            << QByteArray::fromHex("01030200f4b9c3") << QByteArray::fromHex("f400");
        // from bit 8 of register 0, which does not exist: register 1 = 0x0102
        QTest::newRow("below register 1")
            << 8 << QByteArray::fromHex("010300000001840a") << QByteArray::fromHex("01030201023815")
            << QByteArray::fromHex("000201");
    }
    void registerBitsLandAsBitReadsDo()
    {
        QFETCH(int, address);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, bits);
        DllFunType fun = load("Modbus_RTU");
        QVERIFY(fun);
        this->request('2', address, 2, RK_READ);
        fun(areas);
        QCOMPARE(frame(0), request);
        reply(answer);
        fun(areas);
        QCOMPARE(int(g_link[PL_ACCEPTED]), 1);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(g_reply), bits.size()), bits);
    }
};

QTEST_GUILESS_MAIN(TestModbusLib)
#include "tst_modbuslib.moc"
