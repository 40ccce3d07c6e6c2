#include <pkit.h>
#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_loader.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include "parts_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

// Values entered and texts shown on the running panel: the limits a word
// switch's keypad takes with decimals, the pace of presses the keypad counts,
// and a text display cut to its width.
class TestValueEntry : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static void local(uint8_t* rec, int at, char area, uint32_t offset)
    {
        rec[at] = 0;
        rec[at + 1] = uint8_t(area);
        rt_set_u32(rec, at + 8, offset);
    }

    static void enter(const QByteArray& text)
    {
        for (char c : text)
            rt_test_key(c);
        rt_test_key(PKIT_KEY_ENTER);
        rt_test_advance(300);
    }

    // Opens the keypad of the word switch at (20, 100): it opens on the press.
    static bool openWordEntry()
    {
        rt_test_press(40, 120);
        rt_test_advance(300);
        rt_test_release();
        rt_test_advance(300);
        return rt_keypad_window() != 0;
    }

    // The two words LW40, LW41 the switch writes for a value of its type.
    static QList<int> written(int type, double v)
    {
        uint32_t w = 0;
        if (type == 6) {
            const float f = float(v);
            std::memcpy(&w, &f, 4);
        } else if (type == 4 || type == 5) {
            w = uint32_t(QString::number(qint64(v)).toUInt(nullptr, 16)); // its digits
        } else {
            w = uint32_t(qint64(v));
        }
        const bool wide = type == 1 || type == 3 || type == 5 || type == 6;
        return { int(w & 0xFFFF), wide ? int(w >> 16) : 0 };
    }

    // Pixels of a band of a display that differ from its picture: the text
    // drawn there.
    static int textPixels(int x0, int x1, int y0, int y1, int seed, int px, int py)
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (rt_test_pixel(x, y) != rt_fixture_rgb(rt_fixture_pixel(seed, x - px, y - py)))
                    ++n;
        return n;
    }

    // A numeric input of LW30 at (100, 100), 120 x 40, taking min..max (as
    // written) in a format with decimals.
    bool startNumericInput(int format = 1, int decimals = 0, double min = 0, double max = 100)
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 12, 100, 100, 120, 40, 1, 20));
        r[266] = 1;
        rt_set_u16(r, 300, uint16_t(decimals));
        rt_set_u16(r, 302, uint16_t(format));
        rt_set_f64(r, 360, min);
        rt_set_f64(r, 368, max);
        local(r, 592, 'W', 30);
        return startPanel(m_dir, f);
    }

private slots:
    void cleanup() { rt_test_stop(); }

    // The limits of the switch are written values: the keypad takes them over
    // 10^decimals, and what it takes is written times 10^decimals. A float
    // has no decimals, nor has a password. The user's maximum typed as
    // written is refused.
    void wordSwitchLimitsOverDecimals_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("operation"); // 1 numeric input, 2 password input
        static const char* const names[] = { "16-bit", "32-bit", "16-bit signed", "32-bit signed",
            "BCD", "32-bit BCD", "float" };
        for (int t = 0; t <= 6; ++t)
            for (int d = 0; d <= 3; ++d)
                QTest::newRow(qPrintable(QString("%1, %2 decimals").arg(names[t]).arg(d)))
                    << t << d << 1;
        QTest::newRow("password, 2 decimals") << 0 << 2 << 2;
    }
    void wordSwitchLimitsOverDecimals()
    {
        QFETCH(int, type);
        QFETCH(int, decimals);
        QFETCH(int, operation);
        const bool isSigned = type == 2 || type == 3 || type == 6;
        const double min = isSigned ? -1000 : 0, max = 1000;
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 10, 20, 100, 80, 40, 1, 20));
        r[444] = 1;
        rt_set_u16(r, 262, 1); // word
        rt_set_u32(r, 276, uint32_t(decimals));
        rt_set_u32(r, 280, uint32_t(operation));
        rt_set_u32(r, 284, uint32_t(type));
        rt_set_f64(r, 296, max);
        rt_set_f64(r, 304, min);
        local(r, 312, 'W', 40);
        QVERIFY(startPanel(m_dir, f, 500));

        const bool unscaled = type == 6 || operation == 2;
        const double scale = unscaled ? 1 : std::pow(10.0, decimals);
        const int shown = unscaled ? 0 : decimals;
        auto entry
            = [&](double written) { return QByteArray::number(written / scale, 'f', shown); };
        QVERIFY(openWordEntry());
        QCOMPARE(KeypadEntry.minimum, min / scale);
        QCOMPARE(KeypadEntry.maximum, max / scale);
        QByteArrayList refused { entry(max + 1) };
        if (scale > 1)
            refused << QByteArray::number(max); // the maximum as written
        for (const QByteArray& text : refused) {
            enter(text);
            QVERIFY2(rt_keypad_window() != 0, text.constData());
            QVERIFY(KeypadEntry.refused);
            rt_test_key(PKIT_KEY_DELETE);
        }
        QCOMPARE(rt_test_local_word(40), uint16_t(0));
        enter(entry(max));
        rt_test_advance(700);
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(
            QList<int>({ rt_test_local_word(40), rt_test_local_word(41) }), written(type, max));
        if (!isSigned)
            return;
        QVERIFY(openWordEntry());
        enter(entry(min));
        rt_test_advance(700);
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(
            QList<int>({ rt_test_local_word(40), rt_test_local_word(41) }), written(type, min));
    }

    // What a numeric input writes is the number typed, to its last decimal:
    // the limits themselves, a whole number at nine decimals, a float as
    // typed, a decimal that a double holds a little under it.
    void numericEntryWritesWhatIsTyped_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("min"); // as written
        QTest::addColumn<double>("max");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<quint32>("written"); // LW31:LW30
        auto bits = [](float f) {
            quint32 w;
            std::memcpy(&w, &f, 4);
            return w;
        };
        const double lo = -2147483647, hi = 2147483647;
        QTest::newRow("32-bit signed, 9 decimals, maximum")
            << 5 << 9 << lo << hi << QByteArray("2.147483647") << quint32(2147483647);
        QTest::newRow("32-bit signed, 9 decimals, minimum")
            << 5 << 9 << lo << hi << QByteArray("-2.147483647") << quint32(-2147483647);
        QTest::newRow("32-bit signed, 9 decimals, 1")
            << 5 << 9 << lo << hi << QByteArray("1") << quint32(1000000000);
        QTest::newRow("32-bit unsigned, 9 decimals, maximum")
            << 6 << 9 << 0.0 << 4294967295.0 << QByteArray("4.294967295") << quint32(4294967295u);
        QTest::newRow("16-bit unsigned, 2 decimals, 0.29")
            << 1 << 2 << 0.0 << 10000.0 << QByteArray("0.29") << quint32(29);
        QTest::newRow("16-bit signed, 1 decimal, -0.7")
            << 0 << 1 << -1000.0 << 1000.0 << QByteArray("-0.7") << quint32(0xFFF9);
        QTest::newRow("float, the maximum 0.005")
            << 8 << 4 << 0.0 << 0.005 << QByteArray("0.005") << bits(0.005f);
        QTest::newRow("float, 0.0001")
            << 8 << 4 << 0.0 << 1.0 << QByteArray("0.0001") << bits(0.0001f);
        QTest::newRow("float, -0.0003")
            << 8 << 4 << -1.0 << 1.0 << QByteArray("-0.0003") << bits(-0.0003f);
    }
    void numericEntryWritesWhatIsTyped()
    {
        QFETCH(int, format);
        QFETCH(int, decimals);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QByteArray, typed);
        QFETCH(quint32, written);
        QVERIFY(startNumericInput(format, decimals, min, max));
        rt_test_press(150, 120);
        rt_test_advance(300);
        rt_test_release();
        for (int waited = 0; rt_keypad_window() == 0 && waited < 2000; waited += 2)
            rt_test_advance(2);
        QVERIFY(rt_keypad_window() != 0);
        enter(typed);
        rt_test_advance(1500);
        QVERIFY2(rt_keypad_window() == 0, "the entry was refused");
        const quint32 now = quint32(rt_test_local_word(30)) | quint32(rt_test_local_word(31)) << 16;
        QCOMPARE(QString::number(now, 16), QString::number(written, 16));
    }

    // A value typed on any keypad is written as the numeric input writes it:
    // a word switch and a multi-function button of the same type and
    // decimals beside a numeric input, each given the same text, write the
    // same word (cut to the entry's decimals, not rounded up by a step of
    // their own).
    void everyKeypadWritesAsTheNumericInput_data()
    {
        QTest::addColumn<int>("format"); // the numeric input's
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<int>("written");
        QTest::newRow("past the decimals, a hair under the next unit")
            << 1 << 2 << QByteArray("0.289999995") << 28;
        QTest::newRow("whole, a hair under the next unit")
            << 1 << 0 << QByteArray("2.9999999999999") << 3;
        QTest::newRow("whole, a fraction cut") << 1 << 0 << QByteArray("12.7") << 12;
        QTest::newRow("2 decimals, 0.29") << 1 << 2 << QByteArray("0.29") << 29;
        QTest::newRow("signed, 1 decimal, -0.7") << 0 << 1 << QByteArray("-0.7") << 0xFFF9;
        QTest::newRow("signed, whole, -3.5") << 0 << 0 << QByteArray("-3.5") << 0xFFFD;
    }
    void everyKeypadWritesAsTheNumericInput()
    {
        QFETCH(int, format);
        QFETCH(int, decimals);
        QFETCH(QByteArray, typed);
        QFETCH(int, written);
        const bool isSigned = format == 0;
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* n = rt_fixture_control(f, rt_fixture_add_control(f, 12, 100, 100, 120, 40, 1, 20));
        n[266] = 1;
        rt_set_u16(n, 300, uint16_t(decimals));
        rt_set_u16(n, 302, uint16_t(format));
        rt_set_f64(n, 360, isSigned ? -10000 : 0);
        rt_set_f64(n, 368, 10000);
        local(n, 592, 'W', 30);
        uint8_t* w = rt_fixture_control(f, rt_fixture_add_control(f, 10, 20, 100, 80, 40, 1, 20));
        w[444] = 1;
        rt_set_u16(w, 262, 1); // word
        rt_set_u32(w, 276, uint32_t(decimals));
        rt_set_u32(w, 280, 1); // keypad entry
        rt_set_u32(w, 284, isSigned ? 2 : 0);
        rt_set_f64(w, 296, 10000);
        rt_set_f64(w, 304, isSigned ? -10000 : 0);
        local(w, 312, 'W', 40);
        // the multi-function button's entry has no decimals
        uint8_t* m = rt_fixture_control(f, rt_fixture_add_control(f, 38, 300, 100, 80, 40, 1, 20));
        m[259] = 1;
        m[264] = 2; // word, user input
        m[268] = 0;
        m[269] = uint8_t(isSigned ? 0 : 2);
        local(m + 264, 16, 'W', 50);
        QVERIFY(startPanel(m_dir, f, 500));

        auto typeAt = [&](int x, int y) {
            rt_test_press(x, y);
            rt_test_advance(300);
            rt_test_release();
            for (int waited = 0; rt_keypad_window() == 0 && waited < 2000; waited += 2)
                rt_test_advance(2);
            if (rt_keypad_window() == 0)
                return false;
            enter(typed);
            rt_test_advance(1500);
            return rt_keypad_window() == 0;
        };
        QVERIFY2(typeAt(150, 120), "the numeric input refused the entry");
        QCOMPARE(int(rt_test_local_word(30)), written);
        QVERIFY2(typeAt(40, 120), "the word switch refused the entry");
        QCOMPARE(int(rt_test_local_word(40)), written);
        if (decimals == 0) {
            QVERIFY2(typeAt(320, 120), "the multi-function button refused the entry");
            QCOMPARE(int(rt_test_local_word(50)), written);
        }
    }

    // A numeric input given 4, 2 and Enter: every press counts, at the pace
    // of a hand and faster, held long or short, the first one as soon after
    // the touch that opens the keypad (which the UI task makes on its next
    // pass).
    void keypadCountsPressesAtPace_data()
    {
        QTest::addColumn<int>("pace"); // ms from press to press, the input's first
        QTest::addColumn<int>("held"); // ms a key is held
        QTest::newRow("1 s apart") << 1000 << 120;
        QTest::newRow("0.4 s apart") << 400 << 120;
        QTest::newRow("0.4 s apart, held long") << 400 << 350;
        QTest::newRow("0.2 s apart") << 200 << 60;
        QTest::newRow("0.1 s apart") << 100 << 40;
        QTest::newRow("0.1 s apart, short taps") << 100 << 4;
        QTest::newRow("within one touch pass") << 20 << 6;
    }
    void keypadCountsPressesAtPace()
    {
        QFETCH(int, pace);
        QFETCH(int, held);
        QVERIFY(startNumericInput());
        auto press = [&](int x, int y) {
            rt_test_press(x, y);
            rt_test_advance(uint32_t(held));
            rt_test_release();
        };
        auto openPad = [&] {
            press(150, 120);
            for (int waited = 0; rt_keypad_window() == 0 && waited < 1000; waited += 2)
                rt_test_advance(2);
            return rt_keypad_window() != 0;
        };
        // where the keys are, from a keypad opened and cancelled
        QVERIFY(openPad());
        QList<QPoint> keys;
        for (int id : { 2357, 2355, 2364 }) { // 4, 2, Ent
            int x = 0, y = 0;
            QVERIFY(rt_keypad_key_center(id, &x, &y));
            keys << QPoint(x, y);
        }
        rt_test_key(PKIT_KEY_ESCAPE);
        rt_test_advance(1500);
        QVERIFY(rt_keypad_window() == 0);

        press(150, 120);
        rt_test_advance(uint32_t(pace - held));
        for (const QPoint& k : keys) {
            press(k.x(), k.y());
            rt_test_advance(uint32_t(pace - held));
        }
        rt_test_advance(1000);
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(rt_test_local_word(30), uint16_t(42));
    }

    // Keys typed on the PC keyboard right after the touch that opens the
    // keypad wait for it as touches do.
    void keysTypedAheadOfTheKeypad()
    {
        QVERIFY(startNumericInput());
        rt_test_press(150, 120);
        rt_test_advance(40);
        rt_test_release();
        rt_test_advance(40);
        QVERIFY(rt_keypad_window() == 0); // not yet made
        for (int key : { int('4'), int('2'), int(PKIT_KEY_ENTER) })
            rt_test_key(key);
        rt_test_advance(1500);
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(rt_test_local_word(30), uint16_t(42));
    }

    // A long text on a display that cuts it keeps 8 pixels of the display
    // free and shows whole characters only; without the cut it runs on to
    // the display's edge.
    void textDisplayCutToItsWidth_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("code"); // 300: GB2312 text
        QTest::newRow("ASCII") << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") << 0;
        // eight GB2312 characters, two bytes each
        QTest::newRow("GB2312") << QByteArray("\xB0\xA1\xB0\xA2\xB0\xA3\xB0\xA4\xB0\xA5\xB0\xA6"
                                              "\xB0\xA7\xB0\xA8\xB0\xA9\xB0\xAA")
                                << 1;
    }
    void textDisplayCutToItsWidth()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, code);
        constexpr int kX = 100, kW = 120, kH = 40, kSeed = 20;
        const int ys[2] = { 200, 300 };
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        for (int cut = 0; cut < 2; ++cut) {
            uint8_t* r = rt_fixture_control(
                f, rt_fixture_add_control(f, 16, kX, ys[cut], kW, kH, 1, kSeed + cut));
            r[444] = 1;
            r[256] = uint8_t(cut);
            rt_set_u16(r, 270, 2); // left
            rt_set_u16(r, 298, uint16_t(text.size()));
            rt_set_u16(r, 300, uint16_t(code));
            local(r, 312, 'W', uint32_t(80 + 100 * cut));
        }
        QVERIFY(startPanel(m_dir, f));
        for (int cut = 0; cut < 2; ++cut)
            for (int c = 0; c < text.size(); ++c)
                LocalWord[80 + 100 * cut + c / 2] |= uint16_t(uint8_t(text[c]) << (8 * (c & 1)));
        rt_test_advance(1000);
        const int edge = kX + 2 + kW - 8; // the text begins 2 pixels in
        for (int cut = 0; cut < 2; ++cut) {
            const int y = ys[cut];
            const int seed = kSeed + cut;
            QVERIFY(textPixels(kX, edge - 20, y, y + kH, seed, kX, y) > 0); // the text is shown
            const int beyond = textPixels(edge, kX + kW, y, y + kH, seed, kX, y);
            if (cut)
                QCOMPARE(beyond, 0);
            else
                QVERIFY(beyond > 0);
        }
        // whole characters: the cut text is a run of whole characters
        pkit_set_font(&RtFont16);
        char buf[64] = {};
        std::memcpy(buf, text.constData(), size_t(text.size()));
        const int n = FitTextToWidth(buf, kW);
        QVERIFY(n > 0 && n < text.size());
        QVERIFY(code == 0 || n % 2 == 0);
        QVERIFY(pkit_text_width(buf) < kW - 8);
    }

    // A trend chart run and cleared by one bit that stays on (as its dialog
    // sets it up: the clear address is the trigger's) keeps what it sampled
    // through values typed on the keypad, whose closing sets the screen's
    // parts up again; the bit cleared it once, when it came on.
    void trendKeepsItsHistoryThroughKeypadEntries()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* n = rt_fixture_control(f, rt_fixture_add_control(f, 12, 100, 100, 120, 40, 1, 20));
        n[266] = 1;
        rt_set_u16(n, 302, 1);
        rt_set_f64(n, 368, 100.0);
        local(n, 592, 'W', 30);
        const int trend = rt_fixture_add_control(f, 113, 300, 100, 300, 200, 1, 30);
        uint8_t* t = rt_fixture_control(f, trend);
        rt_set_u32(t, 256, 300);
        rt_set_u32(t, 260, 100);
        rt_set_u32(t, 264, 300);
        rt_set_u32(t, 268, 200);
        rt_set_u32(t, 276, 50); // points
        rt_set_u32(t, 280, 1); // curves
        rt_set_u32(t, 284, 0);
        rt_set_f64(t, 300, 100.0); // chart 0..100
        rt_set_f64(t, 396, 100.0); // curve 0..100
        local(t, 316, 'B', 0); // run bit
        local(t, 352, 'B', 0); // clear bit
        QVERIFY(startPanel(m_dir, f));
        CurveCount = 1;
        std::memset(CurveTable[0], 0, RT_CURVE_RECORD);
        CurveTable[0][4] = uint8_t(trend);
        CurveTable[0][6] = 113;
        rt_set_u32(CurveTable[0], 8, 1); // a sample a second
        LocalBit[0] = 1;
        rt_test_advance(6000);
        const int held = CurveTable[0][5];
        QVERIFY2(held >= 4, qPrintable(QString::number(held)));
        for (const QByteArray& value : { QByteArray("42"), QByteArray("7") }) {
            rt_test_press(150, 120);
            rt_test_advance(300);
            rt_test_release();
            for (int waited = 0; rt_keypad_window() == 0 && waited < 2000; waited += 2)
                rt_test_advance(2);
            QVERIFY(rt_keypad_window() != 0);
            enter(value);
            rt_test_advance(1500);
            QVERIFY(rt_keypad_window() == 0);
            QCOMPARE(rt_test_local_word(30), uint16_t(value.toInt()));
        }
        QVERIFY2(CurveTable[0][5] >= held,
            qPrintable(QStringLiteral("%1 samples held, %2 before the entries")
                           .arg(CurveTable[0][5])
                           .arg(held)));
        // The bit going off and on again clears it.
        LocalBit[0] = 0;
        rt_test_advance(1000);
        LocalBit[0] = 1;
        rt_test_advance(500);
        QVERIFY(CurveTable[0][5] <= 1);
    }
};

QTEST_GUILESS_MAIN(TestValueEntry)
#include "tst_valueentry.moc"
