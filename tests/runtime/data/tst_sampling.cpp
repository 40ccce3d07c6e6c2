#include <rt_bytes.h>
#include <rt_convert.h>
#include <rt_data.h>
#include <rt_features.h>
#include <rt_globals.h>
#include <rt_link.h>
#include <rt_loader.h>
#include <rt_passes.h>
#include <rt_tasks.h>

#include <QtTest>

#include <cstring>

// Values of parts and curves fetched from the panel's own memory and from a
// PLC's replies, as the sampling task and the link leave them for the
// drawers.
class TestSampling : public QObject
{
    Q_OBJECT

    // The part's one compiled address: a value read from the panel's memory.
    static constexpr int kAddress = 600;

    static uint8_t* part(int type, char area, int32_t at)
    {
        uint8_t* p = Item_Attr[0].b;
        p[PR_TYPE] = uint8_t(type);
        p[PR_LINK_COUNT] = 1;
        rt_set_u32(p, PR_LINK_TABLE, kAddress);
        p[kAddress + 1] = uint8_t(area);
        rt_set_u32(p, kAddress + 8, uint32_t(at));
        rt_set_f64(p, kAddress + 12, -99.0); // left alone when nothing is read
        PartCount = 1;
        return p;
    }

    // An accepted read reply of port 1 (Modbus RTU, words high byte first).
    static void replyOnPort1(char area, int32_t address, int count, const QByteArray& bytes)
    {
        PortSettings1[6] = 1;
        PortSettings1[10] = 1;
        PortSettings1[11] = 2;
        rt_port_t* pt = rt_port(1);
        pt->link[PL_AREA] = uint8_t(area);
        pt->link[PL_STATION] = 1;
        pt->link[PL_KIND] = RK_CURVES;
        rt_set_u32(pt->link, PL_ADDRESS, uint32_t(address));
        rt_set_u16(pt->link, PL_COUNT, uint16_t(count));
        memcpy(pt->reply, bytes.constData(), size_t(bytes.size()));
        DistributeReply(1);
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(rt_globals_alloc(), 0);
        rt_register_handlers();
    }
    void cleanupTestCase() { rt_globals_free(); }
    void init()
    {
        rt_globals_reset();
        rt_loader_reset();
        rt_features_reset();
    }

    // A 16-bit value in the last word of LW or RWI is read like any other;
    // a 32-bit one there, which would need the word after the area, is not.
    void lastWordOfTheArea_data()
    {
        QTest::addColumn<char>("area");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("field"); // record offset of the data type, -1 none
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("back"); // words before the area's end
        QTest::addColumn<double>("value");
        struct Row
        {
            const char* name;
            int type, field, code, back;
            double value;
        };
        // the area ends in the words 0x5678 0x1234
        const Row rows[] = {
            { "numeric, unsigned 16-bit", 12, 302, 1, 1, 0x1234 },
            { "numeric, signed 16-bit", 12, 302, 0, 1, 0x1234 },
            { "numeric, BCD of 4 digits", 12, 302, 2, 1, 1234 },
            { "numeric, 32-bit in the last word", 12, 302, 5, 1, -99 },
            { "numeric, 32-bit in the last two words", 12, 302, 5, 2, 0x12345678 },
            { "chart, unsigned 16-bit", 11, 262, 0, 1, 0x1234 },
            { "chart, float in the last word", 11, 262, 6, 1, -99 },
            { "drop-down list", 39, 256, 0, 1, 0x1234 },
            { "slide switch, signed 16-bit", 33, 328, 2, 1, 0x1234 },
            { "picture display", 15, -1, 0, 1, 0x1234 },
            { "trend chart", 113, -1, 0, 1, 0x1234 },
        };
        for (char area : { 'W', 'Z' })
            for (const Row& r : rows)
                QTest::addRow("%c, %s", area, r.name)
                    << area << r.type << r.field << r.code << r.back << r.value;
    }
    void lastWordOfTheArea()
    {
        QFETCH(char, area);
        QFETCH(int, type);
        QFETCH(int, field);
        QFETCH(int, code);
        QFETCH(int, back);
        QFETCH(double, value);
        uint16_t* words = area == 'W' ? LocalWord : RWIWord;
        const int size = area == 'W' ? RT_LOCAL_WORDS : RT_RWI_WORDS;
        words[size - 2] = 0x5678;
        words[size - 1] = 0x1234;
        uint8_t* p = part(type, area, size - back);
        if (field == 256 || field == 328)
            p[field] = uint8_t(code);
        else if (field >= 0)
            rt_set_u16(p, field, uint16_t(code));
        RefreshLocalPartValues();
        QCOMPARE(rt_f64(p, kAddress + 12), value);
    }

    // Text and word-bit parts read their last word too.
    void lastWordTextAndBit_data()
    {
        QTest::addColumn<char>("area");
        QTest::newRow("LW") << 'W';
        QTest::newRow("RWI") << 'Z';
    }
    void lastWordTextAndBit()
    {
        QFETCH(char, area);
        uint16_t* words = area == 'W' ? LocalWord : RWIWord;
        const int size = area == 'W' ? RT_LOCAL_WORDS : RT_RWI_WORDS;
        words[size - 1] = uint16_t('B' << 8 | 'A');
        uint8_t* p = part(16, area, size - 1);
        rt_set_u16(p, 298, 2); // two characters: one word
        RefreshLocalPartValues();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(p + PR_TEXT1), 2), QByteArray("AB"));
        rt_set_u16(p, 298, 3); // three need the word after the area
        p[PR_TEXT1] = 0;
        RefreshLocalPartValues();
        QCOMPARE(int(p[PR_TEXT1]), 0);

        // a switch showing bit 14 of its word
        words[size - 1] = 0x4000;
        p = part(10, area, size - 1);
        rt_set_u16(p, 262, 4);
        rt_set_u32(p, 388, 1);
        p[384] = 1;
        rt_set_u32(p, 392, 14);
        RefreshLocalPartValues();
        QCOMPARE(rt_f64(p, kAddress + 12), 1.0);
    }

    // An X-Y curve's channel is a pair of values, X first, whether its words
    // live in the panel's memory or in a PLC: the curve plots the same.
    void xyPairOrder_data()
    {
        QTest::addColumn<bool>("plc");
        QTest::addColumn<int>("type"); // curve data type
        QTest::newRow("panel memory, 16-bit") << false << 2;
        QTest::newRow("PLC reply, 16-bit") << true << 2;
        QTest::newRow("panel memory, 32-bit") << false << 3;
        QTest::newRow("PLC reply, 32-bit") << true << 3;
    }
    void xyPairOrder()
    {
        QFETCH(bool, plc);
        QFETCH(int, type);
        const bool wide = type == 3;
        // two channels: (X 10, Y 20) and (X 30, Y 40)
        const uint16_t values[4] = { 10, 20, 30, 40 };
        CurveCount = 1;
        uint8_t* r = CurveTable[0];
        r[0] = 1; // a sample is due
        r[1] = uint8_t(type);
        r[2] = 2;
        r[6] = 40;
        r[16] = plc ? 1 : 0;
        r[17] = plc ? 'D' : 'W';
        r[18] = 1;
        rt_set_u32(r, 24, 100);
        if (plc) {
            // Modbus RTU: words high byte first, a 32-bit value low word first
            QByteArray bytes;
            for (uint16_t v : values) {
                bytes += char(v >> 8);
                bytes += char(v);
                if (wide)
                    bytes += QByteArray(2, '\0');
            }
            replyOnPort1('D', 100, wide ? 8 : 4, bytes);
        } else {
            for (int k = 0; k < 4; ++k)
                LocalWord[100 + (wide ? 2 : 1) * k] = values[k];
            SampleLocalCurves();
        }
        QCOMPARE(XYCurrentX[0][0], 10.0f);
        QCOMPARE(XYCurrentY[0][0], 20.0f);
        QCOMPARE(XYCurrentX[0][1], 30.0f);
        QCOMPARE(XYCurrentY[0][1], 40.0f);
    }
};

QTEST_GUILESS_MAIN(TestSampling)
#include "tst_sampling.moc"
