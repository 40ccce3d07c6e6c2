#include "link_fixture.h"

#include <pkit.h>
#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_link.h>
#include <rt_linktest.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

// What the panel draws of PLC values, against a libmodbus slave on a
// pseudo-terminal, each part beside a twin of the panel's own memory that is
// fed the same value: the two must look alike on the frame, from the first
// reply on and after whatever rebuilds the screen; where the panel holds no
// value of the PLC's, the part says so.
class TestValuesShown : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_dir;
    ModbusPeer m_peer;

    // numeric displays, 120 x 40, all of picture seed 20: 4X1, its twin LW0,
    // and LW5 to type into
    static constexpr int k_y = 300, k_w = 120, k_h = 40;
    static constexpr int k_plc = 20, k_twin = 220, k_other = 420;
    // lamps, 40 x 30, pictures of seeds 50 (on) and 51 (off): 0X97..0X100
    // and 1X97..1X100 on the row at 100 and 160, their twins LB97..LB100
    // on the rows at 130 and 190; the inverting switch at (600, 100)
    static constexpr int k_lamp_w = 40, k_lamp_h = 30;

    static void address(uint8_t* r, int at, uint8_t place, char area, uint32_t a)
    {
        r[at] = place;
        r[at + 1] = uint8_t(area);
        r[at + 2] = 1;
        rt_set_u32(r, at + 8, a);
    }

    static void numeric(rt_fixture_t* f, int x, uint8_t place, char area, uint32_t a)
    {
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 12, x, k_y, k_w, k_h, 1, 20));
        r[266] = 1; // takes entries
        rt_set_u16(r, 298, 5);
        rt_set_f64(r, 360, 30000); // up to 30000
        rt_set_f64(r, 368, 0);
        address(r, 376, place, area, a);
        address(r, 592, place, area, a);
        r[592 + 3] = 1;
    }

    // A lamp: a switch that only shows its bit, in two pictures.
    static void lamp(rt_fixture_t* f, int x, int y, uint8_t place, char area, uint32_t a)
    {
        uint8_t* r
            = rt_fixture_control(f, rt_fixture_add_control(f, 10, x, y, k_lamp_w, k_lamp_h, 2, 50));
        rt_set_u16(r, 262, 4);
        rt_set_u32(r, 388, 1);
        address(r, 408, place, area, a);
    }

    // With lamps of an area; without, a slow port (a cycle of 200 ms) whose
    // blocks begin with four others, so that after a rebuild the screen
    // draws before the first reply comes, as on a busy line.
    bool start(int lampArea = 0, int online = 1)
    {
        qputenv("PANELWEFT_COM1", m_peer.slaveName());
        rt_fixture_t* f = rt_fixture_new();
        setModbusPort(rt_fixture_system(f), 1, 2, 3, 200, lampArea ? 12 : 100);
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        numeric(f, k_plc, 1, 'D', 1);
        numeric(f, k_twin, 0, 'W', 0);
        numeric(f, k_other, 0, 'W', 5);
        LinkFiles files;
        if (!lampArea)
            for (int k = 0; k < 4; ++k)
                files.addReadBlock('D', 1, 0, 1, 1, 50 + k);
        files.addReadBlock('D', 1, 0, 1, 1, 1);
        if (lampArea) {
            for (int k = 0; k < 4; ++k) {
                lamp(f, 20 + 50 * k, 100, 1, char(lampArea), 97 + k);
                lamp(f, 20 + 50 * k, 130, 0, 'B', 97 + k);
            }
            // inverting switches: 0X99, read, and 0X105, which the slave
            // does not hold
            for (int k = 0; k < 2; ++k) {
                uint8_t* r = rt_fixture_control(
                    f, rt_fixture_add_control(f, 10, 600, 100 + 60 * k, 60, 40, 1, 60));
                rt_set_u32(r, 276, 3);
                address(r, 280, 1, '0', k == 0 ? 99 : 105);
            }
            lamp(f, 20, 190, 1, '0', 105);
            lamp(f, 220, 190, 0, 'B', 105);
            // the designer's blocks: the unit that holds 97..100 (whose last
            // three bits the slave does not hold), and 99 and 105 apart
            files.addReadBlock(char(lampArea), 1, 0, 1, 1, 97);
            if (lampArea != '0')
                files.addReadBlock('0', 1, 0, 1, 1, 99);
            files.addReadBlock('0', 1, 0, 1, 1, 105);
        }
        rt_fixture_add_screen(f, 1, 200, 120, 2); // a popup
        rt_fixture_add_screen(f, 0, 800, 480, 3); // another screen
        const bool written = rt_fixture_write(f, m_dir->path().toUtf8().constData()) == 0;
        rt_fixture_free(f);
        return written && files.write(m_dir->path())
            && rt_test_start(m_dir->path().toUtf8().constData(),
                   qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, online)
            == 1;
    }

    // The first pixel where two places of the frame differ, or "" when they
    // look alike.
    static QString differs(int xa, int ya, int xb, int yb, int w, int h)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (rt_test_pixel(xa + x, ya + y) != rt_test_pixel(xb + x, yb + y))
                    return QString("(%1, %2) differs from (%3, %4)")
                        .arg(xa + x)
                        .arg(ya + y)
                        .arg(xb + x)
                        .arg(yb + y);
        return QString();
    }

    static bool fieldLikeTwin() { return differs(k_plc, k_y, k_twin, k_y, k_w, k_h).isEmpty(); }

    static int ink(int x)
    {
        int n = 0;
        for (int y = k_y; y < k_y + k_h; ++y)
            for (int i = x; i < x + k_w; ++i)
                n += rt_test_pixel(i, y) == 0x000000u;
        return n;
    }

    // The PLC's 4X1 and the twin's LW0 hold v, and the PLC field looks like
    // the twin from within a few passes on, and stays so.
    bool shownLikeTwin(uint16_t v, QString* why)
    {
        m_peer.map()->tab_registers[0] = v;
        LocalWord[0] = v;
        // the twin first takes the value, then the PLC field must look so
        const auto twinHolds = [v] { return rt_f64(rt_part(1), 404) == double(v); };
        if (!pumpUntil(twinHolds, 1000)) {
            *why = "the twin does not show the value";
            return false;
        }
        pump(200); // and has painted it
        if (!pumpUntil([] { return fieldLikeTwin(); }, 5000)) {
            *why = "not within 5 s: " + differs(k_plc, k_y, k_twin, k_y, k_w, k_h);
            return false;
        }
        for (int k = 0; k < 20; ++k) {
            pump(48);
            if (!fieldLikeTwin()) {
                *why = QString("frame %1: ").arg(k) + differs(k_plc, k_y, k_twin, k_y, k_w, k_h);
                return false;
            }
        }
        return true;
    }

    static bool keypadOpen() { return rt_keypad_window() != 0; }

    // Types into the field at x and ends the keypad with Ent or Esc.
    static bool enter(int x, const QByteArray& text, int end)
    {
        rt_test_press(x + k_w / 2, k_y + k_h / 2);
        pump(100);
        rt_test_release();
        if (!pumpUntil(keypadOpen, 2000))
            return false;
        for (char c : text)
            rt_test_key(c);
        pump(100);
        rt_test_key(end);
        return pumpUntil([] { return !keypadOpen(); }, 3000);
    }

    // The field that marks a value the panel holds none of: 18 x 22 in the
    // middle of the part, white in a black frame, "?" in it once refused;
    // around it the part looks like its twin holding 0. "" when so.
    static QString marked(int x, int y, int w, int h, int twinX, int twinY, bool refused)
    {
        const int mw = qMin(w, 18), mh = qMin(h, 22), mx = (w - mw) / 2, my = (h - mh) / 2;
        int inked = 0;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const uint32_t c = rt_test_pixel(x + i, y + j);
                const bool in = i >= mx && i < mx + mw && j >= my && j < my + mh;
                const bool frame
                    = in && (i == mx || i == mx + mw - 1 || j == my || j == my + mh - 1);
                if (!in && c != rt_test_pixel(twinX + i, twinY + j))
                    return QString("(%1, %2) is not the twin's").arg(x + i).arg(y + j);
                if (frame && c != 0x000000u)
                    return QString("the field's frame at (%1, %2)").arg(x + i).arg(y + j);
                if (in && !frame && c != rt_fixture_rgb(0xFFFF) && c != 0x000000u)
                    return QString("the field at (%1, %2)").arg(x + i).arg(y + j);
                inked += in && !frame && c == 0x000000u;
            }
        if (refused != (inked > 0))
            return refused ? "no \"?\" in the field" : "ink in the blank field";
        return QString();
    }

    static QString lampDiffers(int k)
    {
        return differs(20 + 50 * k, 100, 20 + 50 * k, 130, k_lamp_w, k_lamp_h);
    }

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        QVERIFY(m_peer.start(1, 200));
    }
    void cleanup()
    {
        rt_test_stop();
        m_peer.stop();
        qunsetenv("PANELWEFT_COM1");
    }

    // A value read is drawn at the first reply that brings it, whether or not
    // it differs from what the part held, and again after whatever builds the
    // screen anew.
    void readValueShowsAsTheTwins_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("step");
        QTest::newRow("0 at start") << 0 << "";
        QTest::newRow("a value at start") << 1999 << "";
        QTest::newRow("Ent on the PLC field") << 1999 << "ent plc";
        QTest::newRow("Ent of the value the PLC field holds") << 1999 << "ent same";
        QTest::newRow("Ent on a field of the panel's memory") << 1999 << "ent local";
        QTest::newRow("Esc on the PLC field") << 1999 << "esc plc";
        QTest::newRow("Ent, the PLC holding 0") << 0 << "ent local";
        QTest::newRow("a popup opened and closed") << 1999 << "popup";
        QTest::newRow("another screen and back") << 1999 << "screen";
        QTest::newRow("refused, then answered") << 1999 << "refused";
        QTest::newRow("refused, then answered with 0") << 0 << "refused";
    }
    void readValueShowsAsTheTwins()
    {
        QFETCH(int, start);
        QFETCH(QString, step);
        m_peer.map()->tab_registers[0] = uint16_t(start);
        QVERIFY(this->start());
        QString why;
        QVERIFY2(shownLikeTwin(uint16_t(start), &why), qPrintable(why));
        uint16_t now = uint16_t(start);
        if (step == "ent plc") {
            QVERIFY(enter(k_plc, "42", PKIT_KEY_ENTER));
            QVERIFY(pumpUntil([this] { return m_peer.map()->tab_registers[0] == 42; }, 5000));
            now = 42;
        } else if (step == "ent same") {
            QVERIFY(enter(k_plc, "1999", PKIT_KEY_ENTER));
            pump(1000);
        } else if (step == "ent local") {
            QVERIFY(enter(k_other, "7", PKIT_KEY_ENTER));
            QVERIFY(pumpUntil([] { return LocalWord[5] == 7; }, 3000));
        } else if (step == "esc plc") {
            QVERIFY(enter(k_plc, "42", PKIT_KEY_ESCAPE));
        } else if (step == "popup") {
            system_parameter[0x20] = 3;
            system_parameter[0x21] = 1;
            QVERIFY(pumpUntil([] { return PopupOpen == 1; }, 3000));
            pump(500);
            UiRequest[0] = 2;
            QVERIFY(pumpUntil([] { return PopupOpen == 0; }, 3000));
        } else if (step == "screen") {
            system_parameter[0x20] = 2;
            system_parameter[0x21] = 2;
            QVERIFY(pumpUntil([] { return CurrentScreen == 2; }, 3000));
            pump(500);
            system_parameter[0x20] = 2;
            system_parameter[0x21] = 0;
            QVERIFY(pumpUntil([] { return CurrentScreen == 0; }, 3000));
        } else if (step == "refused") {
            m_peer.held = 0;
            QVERIFY(pumpUntil([] { return ink(k_plc) > 0 && !fieldLikeTwin(); }, 5000));
            pump(1000);
            m_peer.held = -1;
        }
        QVERIFY2(shownLikeTwin(now, &why), qPrintable(why));
    }

    // Lamps on the last bits of a slave that holds 100 coils and inputs,
    // 97..100, which share their unit with 101..103: each shows what the
    // slave holds; 0X105, which it does not hold, is marked refused. An
    // inverting switch inverts the bit it read, and one it could not read
    // writes nothing.
    void lastBitsOfTheRange_data()
    {
        QTest::addColumn<char>("area");
        QTest::newRow("coils") << '0';
        QTest::newRow("discrete inputs") << '1';
    }
    void lastBitsOfTheRange()
    {
        QFETCH(char, area);
        m_peer.held = 100;
        uint8_t* bits = area == '0' ? m_peer.map()->tab_bits : m_peer.map()->tab_input_bits;
        const int on[4] = { 1, 0, 1, 1 }; // 97..100
        for (int k = 0; k < 4; ++k) {
            bits[96 + k] = uint8_t(on[k]);
            LocalBit[97 + k] = uint8_t(on[k]);
        }
        m_peer.map()->tab_bits[98] = 1; // 0X99 for the inverting switch
        QVERIFY(start(area));
        for (int k = 0; k < 4; ++k)
            LocalBit[97 + k] = uint8_t(on[k]);
        // the twins (parts 4, 6, 8, 10) show their bits first
        QVERIFY(pumpUntil(
            [&] {
                for (int k = 0; k < 4; ++k)
                    if (rt_f64(rt_part(4 + 2 * k), 436) != on[k])
                        return false;
                return true;
            },
            2000));
        pump(200);
        for (int k = 0; k < 4; ++k) {
            const bool alike = pumpUntil([k] { return lampDiffers(k).isEmpty(); }, 5000);
            QVERIFY2(alike, qPrintable(QString("%1X%2: ").arg(area).arg(97 + k) + lampDiffers(k)));
        }
        QString why;
        pumpUntil(
            [&] { return (why = marked(20, 190, k_lamp_w, k_lamp_h, 220, 190, true)).isEmpty(); },
            5000);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        rt_test_port_info_t info;
        rt_test_port_info(1, &info);
        QCOMPARE(info.failures, 0u);

        // 0X99 was read ON: the inverting switch writes it OFF
        const int before = int(m_peer.seen().size());
        rt_test_press(630, 120);
        pump(100);
        rt_test_release();
        QVERIFY(pumpUntil([this] { return m_peer.map()->tab_bits[98] == 0; }, 3000));
        // 0X105 was never read: its switch writes nothing
        rt_test_press(630, 180);
        pump(100);
        rt_test_release();
        pump(1000);
        for (size_t k = size_t(before); k < m_peer.seen().size(); ++k) {
            const uint32_t r = m_peer.seen()[k];
            QVERIFY2(!((r >> 16) == 5 && (r & 0xFFFF) == 104), "0X105 written");
        }
    }

    // Parts that act from the value they read: on an address the slave
    // refuses they write nothing, on one it holds they write what their
    // action makes of it.
    void unreadValuesAreNotActedOn_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("held");
        for (bool held : { false, true }) {
            const char* as = held ? "read" : "refused";
            QTest::addRow("inverting bit switch, %s", as) << 1 << held;
            QTest::addRow("word switch adding 1, %s", as) << 2 << held;
            QTest::addRow("multi-function button inverting a bit, %s", as) << 3 << held;
            QTest::addRow("wheel selector, %s", as) << 4 << held;
        }
    }
    void unreadValuesAreNotActedOn()
    {
        QFETCH(int, kind);
        QFETCH(bool, held);
        m_peer.held = held ? -1 : 100;
        m_peer.map()->tab_registers[149] = 5;
        qputenv("PANELWEFT_COM1", m_peer.slaveName());
        rt_fixture_t* f = rt_fixture_new();
        setModbusPort(rt_fixture_system(f));
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        LinkFiles files;
        const bool bit = kind == 1 || kind == 3;
        files.addReadBlock(bit ? '0' : 'D', 1, 0, 1, 1, 150);
        uint8_t* r = nullptr;
        int at = 0; // the part's address of the value it acts from
        switch (kind) {
        case 1:
            r = rt_fixture_control(f, rt_fixture_add_control(f, 10, 100, 100, 80, 150, 1, 20));
            rt_set_u32(r, 276, 3);
            at = 280;
            break;
        case 2:
            r = rt_fixture_control(f, rt_fixture_add_control(f, 10, 100, 100, 80, 150, 1, 20));
            rt_set_u16(r, 262, 1);
            rt_set_u32(r, 280, 3); // add
            rt_set_f64(r, 288, 1.0);
            rt_set_f64(r, 296, 65535.0);
            at = 312;
            break;
        case 3:
            r = rt_fixture_control(f, rt_fixture_add_control(f, 38, 100, 100, 80, 150, 1, 20));
            r[259] = 1;
            r[264] = 1; // a bit operation
            r[268] = 2; // inverting
            at = 272;
            break;
        default:
            r = rt_fixture_control(f, rt_fixture_add_control(f, 51, 100, 100, 80, 150, 1, 20));
            r[256] = 1;
            r[258] = 20; // pixels a step
            rt_set_u16(r, 262, 5);
            rt_set_f64(r, 284, 100.0);
            rt_set_f64(r, 308, 1.0);
            at = 316;
            break;
        }
        address(r, at, 1, bit ? '0' : 'D', 150);
        QVERIFY(rt_fixture_write(f, m_dir->path().toUtf8().constData()) == 0);
        rt_fixture_free(f);
        QVERIFY(files.write(m_dir->path()));
        QCOMPARE(rt_test_start(m_dir->path().toUtf8().constData(),
                     qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 1),
            1);
        // The press comes once the link has made its reading of the value,
        // however long the serial line takes on a busy machine.
        const uint8_t want = held ? RT_READ : RT_REFUSED;
        QVERIFY(pumpUntil([&] { return rt_part(0)[at + RT_ADDR_READ_STATE] == want; }, 20000));
        const int before = int(m_peer.seen().size());
        if (kind == 4) {
            // one turn upwards
            rt_test_press(140, 200);
            pump(60);
            rt_test_press(140, 139);
            pump(60);
        } else {
            rt_test_press(140, 175);
            pump(100);
        }
        rt_test_release();
        const auto writes = [&] {
            int n = 0;
            const std::vector<uint32_t> seen = m_peer.seen();
            for (size_t k = size_t(before); k < seen.size(); ++k) {
                const uint32_t fn = seen[k] >> 16;
                n += (fn == 5 || fn == 6 || fn == 15 || fn == 16) && (seen[k] & 0xFFFF) == 149;
            }
            return n;
        };
        if (held)
            QVERIFY(pumpUntil([&] { return writes() > 0; }, 20000));
        else
            pump(1500);
        QCOMPARE(writes() > 0, held);
        if (held && kind == 1)
            QVERIFY(pumpUntil([&] { return m_peer.map()->tab_bits[149] == 1; }, 5000));
        if (held && (kind == 2 || kind == 4))
            QVERIFY(pumpUntil([&] { return m_peer.map()->tab_registers[149] == 6; }, 5000));
    }

    // A PLC that never answers: its values are marked not read (a blank
    // field) rather than drawn as 0.
    void unreadValuesAreMarked()
    {
        m_peer.mode = ModbusPeer::Mute;
        QVERIFY(start('0'));
        pump(1500);
        QString why = marked(20, 100, k_lamp_w, k_lamp_h, 20, 130, false);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QCOMPARE(ink(k_plc), 0);
        QVERIFY(ink(k_twin) > 0);
    }

    // The offline simulation has no link: its PLC values are what they were
    // given at start, 0, and drawn so, without the not-read field.
    void offlineValuesAreZero()
    {
        QVERIFY(start('0', 0));
        pump(1500);
        QVERIFY(ink(k_twin) > 0);
        QVERIFY2(fieldLikeTwin(), qPrintable(differs(k_plc, k_y, k_twin, k_y, k_w, k_h)));
        for (int k = 0; k < 4; ++k)
            QVERIFY2(lampDiffers(k).isEmpty(), qPrintable(lampDiffers(k)));
    }
};

QTEST_GUILESS_MAIN(TestValuesShown)
#include "tst_valuesshown.moc"
