#include "link_fixture.h"

#include <pkit.h>
#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_link.h>
#include <rt_partclass.h>
#include <rt_parts.h>
#include <rt_statusbox.h>
#include <rt_testapi.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// An operator's day, for every part kind of the refresh's table of classes:
// the part on a PLC address of a libmodbus slave on a pseudo-terminal, its
// twin beside it on the panel's own memory, fed the same value, through one
// sequence: the PLC holding 0, a value, a change; a keypad on another field
// closed with Ent and with Esc; a popup over the part, closed; another
// screen and back; the address refused, then answered; an outage and the
// recovery; the screen saver and a touch. At every step the part must look
// like its twin on the frame, or carry the refusal's mark where the PLC
// refuses it. A kind of the table without a row here fails. The twin draws
// what the test gives the panel's memory; the part also holds the number
// the slave holds, which the test puts there itself: each PLC value the
// part shows is that, as its type reads the PLC's word, for the walk's
// values and for words a PLC gives (200, 258, 380, 0x1234, a negative
// one). What the operator types into a field of the PLC, and what a switch
// writes, is read back from the slave.
namespace {

// The part at (2, 20), its twin 288 pixels lower (the screen's pattern
// repeats every 32 rows, so what shows around and through both is alike),
// both left of the communication error box; the field typed into on the
// right of it.
constexpr int k_x = 2, k_y = 20, k_twin_y = 308, k_other_x = 704, k_other_y = 20;
constexpr int k_addr = 60; // 0X60 or 4X60, and LB60 or LW60
constexpr int k_typed = 70; // the field typed into: 4X70
// the switch that inverts 0X80, below the field
constexpr int k_switch_x = 704, k_switch_y = 100, k_switch_bit = 80;
// Words a PLC gives, put into the slave by the test.
const QList<int> k_plc_words = { 200, 258, 380, 0x1234, 0xFFFB };

enum Look {
    Exact, // pixel for pixel
    Animated, // it steps through its pictures: alike in running or standing
    Sole, // one to a screen (the recipe table): compared with its own first look
};

// How the walk makes a kind: the record offset of the compiled address it
// puts on the PLC, a bit or a word (a text of two characters in one word),
// its size and pictures, the two values after 0 and the record's own fields.
struct Kind
{
    int type;
    int at;
    enum { Bit, Word, Text } value;
    int w, h, pictures;
    int a, b;
    Look look;
    std::function<void(uint8_t* r, int x, int y)> make;
};

void rect(uint8_t* r, int at, int x, int y, int w, int h)
{
    rt_set_u32(r, at, uint32_t(x));
    rt_set_u32(r, at + 4, uint32_t(y));
    rt_set_u32(r, at + 8, uint32_t(w));
    rt_set_u32(r, at + 12, uint32_t(h));
}

// A kind that shows no PLC value of its own goes on the PLC with its display
// condition: shown while the bit is 0.
const int k_display_bit = 148;
void displayedByBit(uint8_t* r)
{
    r[21] = 1;
    r[34] = 4; // a bit
    r[30] = 0; // hidden while 1
}

const QList<Kind>& kinds()
{
    static const QList<Kind> list = {
        { 10, 408, Kind::Bit, 40, 30, 2, 1, 0, Exact,
            [](uint8_t* r, int, int) {
                rt_set_u16(r, 262, 4); // a lamp: the bit's state pictures
                rt_set_u32(r, 388, 1);
            } },
        { 11, 292, Kind::Word, 40, 90, 2, 30, 70, Exact,
            [](uint8_t* r, int, int) {
                rt_set_u32(r, 256, 0); // a bar
                rt_set_f64(r, 276, 0);
                rt_set_f64(r, 284, 100);
                rt_set_u16(r, 266, 5);
            } },
        { 12, 376, Kind::Word, 90, 40, 1, 1999, 7, Exact,
            [](uint8_t* r, int, int) { rt_set_u16(r, 298, 5); } },
        { 14, k_display_bit, Kind::Bit, 90, 90, 1, 1, 0, Exact,
            [](uint8_t* r, int, int) { displayedByBit(r); } },
        { 15, 268, Kind::Word, 40, 40, 3, 1, 2, Exact,
            [](uint8_t* r, int, int) {
                rt_set_u16(r, 256, 1);
                rt_set_u16(r, 258, 2); // chosen by a word
            } },
        { 16, 312, Kind::Text, 90, 40, 1, 0x4142, 0x4344, Exact,
            [](uint8_t* r, int, int) { rt_set_u16(r, 298, 2); } },
        { 17, k_display_bit, Kind::Bit, 90, 30, 1, 1, 0, Exact,
            [](uint8_t* r, int x, int y) {
                displayedByBit(r);
                r[264] = 1; // the date alone: it stays the day through
                rt_set_u16(r, 270, uint16_t(x));
                rt_set_u16(r, 272, uint16_t(y));
                rt_set_u16(r, 274, 90);
                rt_set_u16(r, 276, 30);
            } },
        { 18, k_display_bit, Kind::Bit, 90, 60, 1, 1, 0, Exact,
            [](uint8_t* r, int, int) { displayedByBit(r); } },
        { 19, k_display_bit, Kind::Bit, 90, 30, 1, 1, 0, Exact,
            [](uint8_t* r, int, int) { displayedByBit(r); } },
        { 20, k_display_bit, Kind::Bit, 90, 60, 1, 1, 0, Exact,
            [](uint8_t* r, int, int) { displayedByBit(r); } },
        { 21, 268, Kind::Bit, 40, 20, 3, 1, 0, Animated,
            [](uint8_t* r, int, int) {
                rt_set_u16(r, 256, 1);
                rt_set_u16(r, 260, 5); // fast
            } },
        { 28, k_display_bit, Kind::Bit, 60, 30, 1, 1, 0, Exact,
            [](uint8_t* r, int, int) { displayedByBit(r); } },
        { 30, k_display_bit, Kind::Bit, 90, 60, 1, 1, 0, Sole,
            [](uint8_t* r, int, int) { displayedByBit(r); } },
        { 32, k_display_bit, Kind::Bit, 90, 60, 1, 1, 0, Exact,
            [](uint8_t* r, int, int) { displayedByBit(r); } },
        { 33, 256, Kind::Word, 90, 30, 1, 30, 70, Exact,
            [](uint8_t* r, int x, int y) {
                rt_set_u16(r, 334, uint16_t(x + 10)); // the slot, on the screen
                rt_set_u16(r, 336, uint16_t(y + 10));
                rt_set_u16(r, 338, 10);
                rt_set_u16(r, 340, 70);
                r[376] = 1; // left to right
                rt_set_u32(r, 344, 0x808080);
                rt_set_u32(r, 352, 0x00FF00);
                rt_set_u32(r, 348, 0x000000);
                r[356] = 1; // a square knob
                rt_set_u32(r, 360, 0xFF0000);
                rt_set_u16(r, 368, 8);
                rt_set_u16(r, 370, 16);
                rt_set_f64(r, 408, 0);
                rt_set_f64(r, 416, 100);
            } },
        { 34, 268, Kind::Bit, 40, 30, 3, 1, 0, Animated,
            [](uint8_t* r, int, int) {
                rt_set_u32(r, 256, 3);
                rt_set_u16(r, 264, 1); // held by a bit: standing while it is 1
            } },
        { 35, 288, Kind::Word, 90, 30, 1, 1, 3, Exact,
            [](uint8_t* r, int x, int y) {
                rt_set_u16(r, 258, 4);
                rect(r, 272, x + 2, y + 2, 86, 26);
                rt_set_u32(r, 324, 16);
            } },
        { 38, k_display_bit, Kind::Bit, 60, 40, 1, 1, 0, Exact,
            [](uint8_t* r, int, int) { displayedByBit(r); } },
        { 39, 260, Kind::Word, 90, 90, 1, 1, 2, Exact,
            [](uint8_t* r, int, int) {
                rt_set_u32(r, 296, 3);
                rt_set_u32(r, 300, 0x000000);
                rt_set_u32(r, 304, 0xFFFFFF);
                rt_set_u32(r, 308, 16);
                for (int i = 0; i < 3; ++i) {
                    const float v = float(i);
                    memcpy(r + 316 + 4 * i, &v, 4);
                    r[380 + 16 * i] = char('A' + i);
                }
            } },
        { 40, k_display_bit, Kind::Bit, 90, 90, 1, 1, 0, Exact,
            [](uint8_t* r, int, int) { displayedByBit(r); } },
        { 47, k_display_bit, Kind::Bit, 90, 90, 1, 1, 0, Exact,
            [](uint8_t* r, int, int) { displayedByBit(r); } },
        { 50, 276, Kind::Word, 30, 30, 1, 30, 70, Exact,
            [](uint8_t* r, int, int) {
                rt_set_u32(r, 256, 90); // the track: 90 pixels to the right
                rt_set_u16(r, 260, 3);
                rt_set_u32(r, 268, 0);
                rt_set_u32(r, 272, 100);
            } },
        { 51, 316, Kind::Word, 60, 90, 1, 3, 7, Exact,
            [](uint8_t* r, int, int) {
                r[256] = 1; // numbers in rows
                r[258] = 20;
                rt_set_u16(r, 262, 3);
                rt_set_u32(r, 276, 0x000000);
                rt_set_u32(r, 280, 0x0000FF);
                rt_set_f64(r, 284, 100);
                rt_set_f64(r, 308, 1);
                rt_set_u16(r, 354, 16);
                rt_set_u16(r, 356, 16);
            } },
        { 52, 260, Kind::Text, 90, 90, 1, 0x4142, 0x4344, Exact,
            [](uint8_t* r, int, int) { rt_set_u32(r, 552, 2); } },
        { 113, k_display_bit, Kind::Bit, 90, 90, 1, 1, 0, Exact,
            [](uint8_t* r, int, int) { displayedByBit(r); } },
    };
    return list;
}

const Kind* kindOf(int type)
{
    for (const Kind& k : kinds())
        if (k.type == type)
            return &k;
    return nullptr;
}

// The value of the panel's own memory that shows what the PLC's holds: a
// text's first character is the high byte of a PLC's word and the low byte
// of a panel's.
uint16_t localOf(const Kind& k, int v)
{
    return k.value == Kind::Text ? uint16_t((v & 0xFF) << 8 | (v >> 8 & 0xFF)) : uint16_t(v);
}

// The mark field of the part at index part: 18 x 22 in the middle of the
// window that shows it (its button, its window or its list).
QRect markField(int part)
{
    pkit_hwin_t h = rt_part_own_window(part);
    if (!h)
        h = rt_part_button(part);
    pkit_rect_t r;
    pkit_window_rect(h, &r);
    const int w = r.x1 - r.x0 + 1, hh = r.y1 - r.y0 + 1;
    const int mw = qMin(w, 18), mh = qMin(hh, 22);
    return QRect(r.x0 + (w - mw) / 2, r.y0 + (hh - mh) / 2, mw, mh);
}

// The mark a place of the frame carries: 0 none, 1 blank, 2 "?".
int markAt(const QRect& f)
{
    for (int x = f.left(); x <= f.right(); ++x)
        if (rt_test_pixel(x, f.top()) != 0 || rt_test_pixel(x, f.bottom()) != 0)
            return 0;
    for (int y = f.top(); y <= f.bottom(); ++y)
        if (rt_test_pixel(f.left(), y) != 0 || rt_test_pixel(f.right(), y) != 0)
            return 0;
    int ink = 0;
    for (int y = f.top() + 1; y < f.bottom(); ++y)
        for (int x = f.left() + 1; x < f.right(); ++x) {
            const uint32_t c = rt_test_pixel(x, y);
            if (c == 0)
                ++ink;
            else if (c != rt_fixture_rgb(0xFFFF))
                return 0;
        }
    return ink ? 2 : 1;
}

} // namespace

class TestOperatorsDay : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_dir;
    ModbusPeer m_peer;
    const Kind* m_kind = nullptr;

    // What the walk compares: the part's place, and for a move track the
    // whole track it travels.
    QSize area() const
    {
        return m_kind->type == 50 ? QSize(90, m_kind->h) : QSize(m_kind->w, m_kind->h);
    }

    // What the part must look like where the twin is not alike: a part one
    // to a screen has no twin, and shows its first look while shown and the
    // screen's pattern while hidden.
    QVector<uint32_t> m_firstLook;
    int m_soleValue = 0;

    uint32_t expected(int x, int y) const
    {
        if (m_kind->look != Sole)
            return rt_test_pixel(x, y + k_twin_y - k_y);
        if (m_soleValue)
            return rt_fixture_rgb(rt_fixture_pixel(1, x, y));
        return m_firstLook.value((y - k_y) * area().width() + x - k_x);
    }

    QString differs() const
    {
        const QSize s = area();
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if (rt_test_pixel(k_x + x, k_y + y) != expected(k_x + x, k_y + y))
                    return QString("(%1, %2) is not the twin's").arg(k_x + x).arg(k_y + y);
        return QString();
    }

    // The screen's pattern shows in the part's place.
    bool hidden() const
    {
        for (int y = 0; y < m_kind->h; ++y)
            for (int x = 0; x < m_kind->w; ++x)
                if (rt_test_pixel(k_x + x, k_y + y)
                    != rt_fixture_rgb(rt_fixture_pixel(1, k_x + x, k_y + y)))
                    return false;
        return true;
    }

    QVector<uint32_t> look() const
    {
        QVector<uint32_t> px;
        const QSize s = area();
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                px << rt_test_pixel(k_x + x, k_y + y);
        return px;
    }

    // Whether the part's picture changes within a second, and the same for
    // the twin.
    QString animationDiffers() const
    {
        auto snapshot = [this](int y0) {
            QVector<uint32_t> px;
            for (int y = 0; y < m_kind->h; ++y)
                for (int x = 0; x < m_kind->w; ++x)
                    px << rt_test_pixel(k_x + x, y0 + y);
            return px;
        };
        const QVector<uint32_t> part0 = snapshot(k_y), twin0 = snapshot(k_twin_y);
        bool partMoves = false, twinMoves = false;
        for (int k = 0; k < 10; ++k) {
            pump(100);
            partMoves = partMoves || snapshot(k_y) != part0;
            twinMoves = twinMoves || snapshot(k_twin_y) != twin0;
        }
        if (partMoves != twinMoves)
            return partMoves ? "it runs, its twin stands" : "it stands, its twin runs";
        if (markAt(markField(0)))
            return "it carries a mark";
        return QString();
    }

    void setValue(int v)
    {
        const int i = k_addr - 1;
        if (m_kind->value == Kind::Bit) {
            m_peer.map()->tab_bits[i] = uint8_t(v);
            LocalBit[k_addr] = uint8_t(v);
        } else {
            m_peer.map()->tab_registers[i] = uint16_t(v);
            LocalWord[k_addr] = localOf(*m_kind, v);
        }
    }

    // The twin (part 1) holds the value; for a part without a twin, the part
    // has read it.
    bool twinHolds(int v)
    {
        if (m_kind->look == Sole) {
            m_soleValue = v;
            const uint8_t* a = rt_part(0) + m_kind->at;
            return rt_f64(a, 12) == double(v != 0) && a[RT_ADDR_READ_STATE] == RT_READ;
        }
        const uint8_t* p = rt_part(1);
        if (m_kind->value == Kind::Text && v == 0)
            return true; // an empty text: the QR code shows its fixed text
        if (m_kind->value == Kind::Text) {
            const uint16_t w = localOf(*m_kind, v);
            return p[PR_TEXT1] == (w & 0xFF) && p[PR_TEXT1 + 1] == (w >> 8);
        }
        return rt_f64(p, m_kind->at + 12) == shownNumber(v);
    }

    // The number the kind reads from a word holding v: the numeric
    // display's first type is 16-bit signed, the other kinds' 16-bit
    // unsigned.
    double shownNumber(int v) const
    {
        if (m_kind->value == Kind::Bit)
            return v != 0;
        return m_kind->type == 12 ? double(int16_t(uint16_t(v))) : double(uint16_t(v));
    }

    // The number the part holds of the slave's word or bit, which the test
    // put there, as the kind's type reads it.
    QString holdsThePlcs() const
    {
        const uint8_t* a = rt_part(0) + m_kind->at;
        if (m_kind->value == Kind::Text || m_kind->at == k_display_bit)
            return QString();
        if (a[RT_ADDR_READ_STATE] != RT_READ)
            return "the part has not read the PLC";
        const int i = k_addr - 1;
        const double plc = shownNumber(m_kind->value == Kind::Bit ? m_peer.map()->tab_bits[i]
                                                                  : m_peer.map()->tab_registers[i]);
        if (rt_f64(a, 12) != plc)
            return QString("it holds %1 where the PLC holds %2").arg(rt_f64(a, 12)).arg(plc);
        return QString();
    }

    // The PLC and the twin hold v; the part looks like its twin from within
    // a few passes on, and stays so.
    QString alike(int v, int within = 5000)
    {
        setValue(v);
        if (!pumpUntil([&] { return twinHolds(v); }, 2000))
            return "the twin does not take the value";
        pump(300);
        if (m_kind->look == Animated) {
            QString why;
            pumpUntil([&] { return (why = animationDiffers()).isEmpty(); }, within, 200);
            return why;
        }
        // a part shown by its bit shows while the bit is 0 and is away
        // while it is 1, the screen's pattern in its place
        auto shownAsBit = [&] {
            if (m_kind->at != k_display_bit || hidden() == (v != 0))
                return QString();
            return QString(
                v ? "it shows while its bit hides it" : "it is away while its bit shows it");
        };
        QString why;
        if (!pumpUntil(
                [&] {
                    why = differs();
                    if (why.isEmpty())
                        why = shownAsBit();
                    if (why.isEmpty() && m_kind->look != Sole && !m_peer.mode)
                        why = holdsThePlcs();
                    return why.isEmpty();
                },
                within)) {
            saveFrame(QString("kind%1-differs").arg(m_kind->type));
            return why;
        }
        for (int k = 0; k < 10; ++k) {
            pump(48);
            if (!(why = differs()).isEmpty() || !(why = shownAsBit()).isEmpty()) {
                saveFrame(QString("kind%1-later%2").arg(m_kind->type).arg(k));
                pump(48);
                saveFrame(QString("kind%1-later%2b").arg(m_kind->type).arg(k));
                return QString("%1 frames later: ").arg(k) + why;
            }
        }
        return QString();
    }

    // The address refused: the part shows it, its twin holding 0.
    QString refusedShown()
    {
        setValue(0);
        m_soleValue = 0;
        if (m_kind->look != Sole && !pumpUntil([&] { return twinHolds(0); }, 2000))
            return "the twin does not take the value";
        pump(300);
        const int type = m_kind->type;
        auto check = [&]() -> QString {
            const QRect f = markField(0);
            if (m_kind->at == k_display_bit) {
                m_soleValue = 0;
                return differs(); // a display condition reads a refused bit as 0
            }
            if (type == 12 || type == 16) {
                // the field's text is "?" where the twin's is "0" or empty
                int ink = 0;
                for (int y = 0; y < m_kind->h; ++y)
                    for (int x = 0; x < m_kind->w; ++x)
                        ink += rt_test_pixel(k_x + x, k_y + y) == 0;
                return ink > 0 && !differs().isEmpty() ? QString() : "no \"?\" in the field";
            }
            if (markAt(f) != 2)
                return "no \"?\" field";
            if (m_kind->look == Animated)
                return QString();
            const QSize s = area();
            for (int y = 0; y < s.height(); ++y)
                for (int x = 0; x < s.width(); ++x)
                    if (!f.contains(k_x + x, k_y + y)
                        && rt_test_pixel(k_x + x, k_y + y) != rt_test_pixel(k_x + x, k_twin_y + y))
                        return QString("(%1, %2) beside the field is not the twin's")
                            .arg(k_x + x)
                            .arg(k_y + y);
            return QString();
        };
        QString why;
        pumpUntil([&] { return (why = check()).isEmpty(); }, 5000);
        return why;
    }

    bool start()
    {
        qputenv("PANELWEFT_COM1", m_peer.slaveName());
        rt_fixture_t* f = rt_fixture_new();
        setModbusPort(rt_fixture_system(f));
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        for (int twin = 0; twin < (m_kind->look == Sole ? 1 : 2); ++twin) {
            const int y = twin ? k_twin_y : k_y;
            uint8_t* r = rt_fixture_control(f,
                rt_fixture_add_control(
                    f, m_kind->type, k_x, y, m_kind->w, m_kind->h, m_kind->pictures, 20));
            m_kind->make(r, k_x, y);
            uint8_t* a = r + m_kind->at;
            a[0] = twin ? 0 : 1;
            a[1] = uint8_t(twin ? (m_kind->value == Kind::Bit ? 'B' : 'W')
                                : (m_kind->value == Kind::Bit ? '0' : 'D'));
            a[2] = 1;
            a[3] = 1;
            rt_set_u32(a, 8, k_addr);
        }
        // the field typed into, on the PLC
        uint8_t* r = rt_fixture_control(
            f, rt_fixture_add_control(f, 12, k_other_x, k_other_y, 90, 40, 1, 30));
        r[266] = 1;
        rt_set_f64(r, 360, 30000);
        for (int at : { 376, 592 }) {
            r[at] = 1;
            r[at + 1] = 'D';
            r[at + 2] = 1;
            rt_set_u32(r, at + 8, k_typed);
        }
        r[592 + 3] = 1;
        // a switch that inverts a coil of the PLC
        r = rt_fixture_control(
            f, rt_fixture_add_control(f, 10, k_switch_x, k_switch_y, 90, 40, 1, 31));
        r[444] = 1;
        rt_set_u32(r, 276, 3);
        r[280] = 1;
        r[281] = '0';
        r[282] = 1;
        rt_set_u32(r, 288, k_switch_bit);
        // a popup over the part, and another screen
        uint8_t* s = rt_fixture_screen(f, rt_fixture_add_screen(f, 1, 200, 160, 2));
        rt_set_u16(s, 52, 0);
        rt_set_u16(s, 54, 0);
        rt_fixture_add_screen(f, 0, 800, 480, 3);
        const bool written = rt_fixture_write(f, m_dir->path().toUtf8().constData()) == 0;
        rt_fixture_free(f);
        LinkFiles files;
        files.addReadBlock(m_kind->value == Kind::Bit ? '0' : 'D', 1, 0, 1, 1, k_addr);
        files.addReadBlock('D', 1, 0, 1, 1, k_typed);
        files.addReadBlock('0', 1, 0, 1, 1, k_switch_bit); // a toggle inverts what it read
        return written && files.write(m_dir->path()) && writeMessages()
            && rt_test_start(m_dir->path().toUtf8().constData(),
                   qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 1)
            == 1;
    }

    // Four messages of one group, "M0".."M3", for the message display.
    bool writeMessages() const
    {
        QByteArray b(512, 0);
        b[0] = 1;
        b[2] = char(4 * 104 & 0xFF);
        b[3] = char(4 * 104 >> 8);
        for (int m = 0; m < 4; ++m) {
            QByteArray e(104, 0);
            e[4] = 'M';
            e[5] = char('0' + m);
            b += e;
        }
        QFile out(m_dir->path() + "/compile/SimMessage.dat");
        return out.open(QIODevice::WriteOnly) && out.write(b) == b.size();
    }

    static bool keypadOpen() { return rt_keypad_window() != 0; }

    // With PANELWEFT_SHOTS set, the frame as a PPM picture for a look.
    static void saveFrame(const QString& name)
    {
        if (qEnvironmentVariableIsEmpty("PANELWEFT_SHOTS"))
            return;
        std::vector<uint32_t> px(800 * 480);
        rt_test_copy(px.data(), 800, 480);
        QFile out(qEnvironmentVariable("PANELWEFT_SHOTS") + "/" + name + ".ppm");
        if (!out.open(QIODevice::WriteOnly))
            return;
        QByteArray data("P6 800 480 255\n");
        for (uint32_t c : px)
            data.append(char(c >> 16)).append(char(c >> 8)).append(char(c));
        out.write(data);
    }

    static bool typeInto(const QByteArray& text, int end)
    {
        rt_test_press(k_other_x + 45, k_other_y + 20);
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

    static bool dark() { return rt_test_pixel(400, 240) == 0 && rt_test_pixel(20, 450) == 0; }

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

    void operatorsDay_data()
    {
        QTest::addColumn<int>("type");
        int drawn = 0;
        for (int type = 0; type < 256; ++type) {
            const rt_part_class_t* c = rt_part_class(type);
            if (!c || !c->kind.drawn)
                continue;
            QTest::addRow("%d %s", type, c->name) << type;
            ++drawn;
        }
        QVERIFY(drawn > 20);
    }
    void operatorsDay()
    {
        QFETCH(int, type);
        m_kind = kindOf(type);
        QVERIFY2(m_kind, "the walk has no row for this kind of the refresh's table");
        // the walk's address is the one the refresh marks, where the class
        // names one
        {
            uint8_t r[640] = { 0 };
            m_kind->make(r, k_x, k_y);
            const rt_part_class_t* c = rt_part_class(type);
            const int shown = c->shown_by ? c->shown_by(r) : c->shown;
            if (shown)
                QCOMPARE(m_kind->at, shown);
        }
        rt_test_set_clock(1709634030);
        QVERIFY(start());
        QString why;
        const int a = m_kind->a, b = m_kind->b;
        if (m_kind->look == Sole) {
            // its look once drawn, which must not be the screen's pattern
            pump(1500);
            m_firstLook = look();
            m_soleValue = 1;
            QVERIFY2(!differs().isEmpty(), "the part draws nothing");
        }
        QVERIFY2((why = alike(0)).isEmpty(), qPrintable("the PLC holding 0: " + why));
        QVERIFY2((why = alike(a)).isEmpty(), qPrintable("a value: " + why));
        QVERIFY2((why = alike(b)).isEmpty(), qPrintable("a change: " + why));

        // the words a PLC gives, which the part shows as the PLC holds them
        if (m_kind->value == Kind::Word)
            for (int v : k_plc_words)
                QVERIFY2((why = alike(v)).isEmpty(),
                    qPrintable(QString("the PLC holding %1: ").arg(v) + why));

        // what the operator types reaches the PLC with Ent, and nothing
        // with Esc; a switch inverts the PLC's coil
        modbus_mapping_t* slave = m_peer.map();
        QVERIFY(typeInto("258", PKIT_KEY_ENTER));
        QVERIFY(pumpUntil([slave] { return slave->tab_registers[k_typed - 1] == 258; }, 2000));
        QVERIFY2((why = alike(b)).isEmpty(), qPrintable("after Ent on another field: " + why));
        QVERIFY(typeInto("380", PKIT_KEY_ESCAPE));
        QVERIFY2((why = alike(a)).isEmpty(), qPrintable("after Esc on another field: " + why));
        QCOMPARE(int(slave->tab_registers[k_typed - 1]), 258);
        for (int on : { 1, 0 }) {
            rt_test_press(k_switch_x + 45, k_switch_y + 20);
            pump(100);
            rt_test_release();
            QVERIFY2(pumpUntil([&] { return slave->tab_bits[k_switch_bit - 1] == on; }, 2000),
                qPrintable(QString("the switch does not write %1 to the PLC").arg(on)));
        }
        QVERIFY2((why = alike(b)).isEmpty(), qPrintable("after the switch: " + why));

        system_parameter[0x20] = 3;
        system_parameter[0x21] = 1;
        QVERIFY(pumpUntil([] { return PopupOpen == 1; }, 3000));
        setValue(b);
        pump(500);
        UiRequest[0] = 2;
        QVERIFY(pumpUntil([] { return PopupOpen == 0; }, 3000));
        QVERIFY2((why = alike(b)).isEmpty(), qPrintable("after a popup over it: " + why));

        system_parameter[0x20] = 2;
        system_parameter[0x21] = 2;
        QVERIFY(pumpUntil([] { return CurrentScreen == 2; }, 3000));
        setValue(a);
        pump(500);
        system_parameter[0x20] = 2;
        system_parameter[0x21] = 0;
        QVERIFY(pumpUntil([] { return CurrentScreen == 0; }, 3000));
        QVERIFY2((why = alike(a)).isEmpty(), qPrintable("after another screen: " + why));

        m_peer.held = k_addr - 1;
        QVERIFY2((why = refusedShown()).isEmpty(), qPrintable("refused: " + why));
        m_peer.held = -1;
        QVERIFY2((why = alike(b)).isEmpty(), qPrintable("answered again: " + why));

        // an outage: the box comes, the part goes on showing what was read
        m_peer.mode = ModbusPeer::Mute;
        QVERIFY(pumpUntil([] { return rt_comm_box_shown() != 0; }, 20000));
        QVERIFY2((why = alike(b)).isEmpty(), qPrintable("in an outage: " + why));
        m_peer.mode = ModbusPeer::Answer;
        QVERIFY(pumpUntil([] { return rt_comm_box_shown() == 0; }, 20000));
        QVERIFY2((why = alike(a, 10000)).isEmpty(), qPrintable("after the outage: " + why));

        // the screen saver: the panel goes dark, the value changes, a touch
        LocalBit[3996] = 1;
        QVERIFY(pumpUntil(dark, 3000));
        setValue(b);
        pump(1000);
        rt_test_press(400, 450);
        pump(100);
        rt_test_release();
        QVERIFY(pumpUntil([] { return !dark(); }, 3000));
        QVERIFY2((why = alike(b)).isEmpty(), qPrintable("after the screen saver: " + why));
    }
};

QTEST_GUILESS_MAIN(TestOperatorsDay)
#include "tst_operatorsday.moc"
