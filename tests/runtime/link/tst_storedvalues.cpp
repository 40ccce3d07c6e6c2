#include "link_fixture.h"

#include "../parts/partpicture_fixture.h"

#include <pkit.h>
#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_features.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_link.h>
#include <rt_linktest.h>
#include <rt_misc.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>

// The values that the panel keeps and shows again, from a PLC (a libmodbus
// slave on a pseudo-terminal) on every byte order of the protocol libraries
// the panel ships: the data log shown in the history data display and the
// history trends, the trend chart, recipes written to the PLC and read back
// from it, and condition alarms with their history. The test puts each
// value into the slave's registers itself, in the PLC's own order, and
// compares what the panel draws with the number, and what the PLC holds
// after a write with the registers it should hold: no twin of the panel's
// memory, whose decoding would be the one checked.
// A port of the panel: the library, its protocol family and model.
struct Port
{
    QString library;
    int family = 0, model = 0;
    bool highWordFirst = false;
};
Q_DECLARE_METATYPE(Port)

namespace {

// How a protocol library's PLC lays out a 32-bit value in its registers; a
// library the walk does not run says why.
struct Library
{
    const char* name;
    bool highWordFirst;
    const char* leftOut;
};

const Library kLibraries[] = {
    { "Modbus_RTU", false, nullptr },
    { "Modbus_Rect", true, nullptr },
    { "Modbus_ASCII", false,
        "ASCII frames, which libmodbus cannot answer; its values travel in the order of "
        "Modbus_RTU, which runs" },
    { "Modbus_RTU_Slaver", false, "the panel answers a master there: it reads no PLC" },
    { "Modbus_ASCII_Slaver", false, "the panel answers a master there: it reads no PLC" },
};

const Library* libraryNamed(const QString& name)
{
    for (const Library& l : kLibraries)
        if (name == QLatin1String(l.name))
            return &l;
    return nullptr;
}

// The libraries the panel names for a protocol family and model and ships
// in its program folder, one row each: rows from the panel's own table. A
// library the walk has no entry for gives a row that fails.
QList<Port> ports()
{
    const QString dir = qEnvironmentVariable("PANELWEFT_PROGRAM_DIR") + "/PlcDll/";
    QList<Port> out;
    QStringList seen;
    for (int family = 0; family < 256; ++family)
        for (int model = 0; model < 16; ++model) {
            const char* name = ProtocolDllName(uint8_t(family), uint8_t(model));
            if (!name || seen.contains(QLatin1String(name)) || !QFile::exists(dir + name + ".so"))
                continue;
            seen << QLatin1String(name);
            const Library* l = libraryNamed(QLatin1String(name));
            if (l && l->leftOut)
                continue;
            Port p;
            p.library = QLatin1String(name);
            p.family = family;
            p.model = model;
            p.highWordFirst = l && l->highWordFirst;
            out << p;
        }
    return out;
}

void portColumn()
{
    QTest::addColumn<Port>("port");
}

// A row for each port and each entry of a walk's list of types, by name.
template <typename T> void portAndTypeRows(const char* column, const QList<T>& types)
{
    portColumn();
    QTest::addColumn<int>(column);
    for (const Port& p : ports())
        for (int k = 0; k < types.size(); ++k)
            QTest::addRow("%s, %s", qPrintable(p.library), types.at(k).name) << p << k;
}

// The registers of a value of a 16-bit or 32-bit type as the PLC holds it.
QList<uint16_t> registers(uint32_t bits, bool wide, bool highWordFirst)
{
    if (!wide)
        return { uint16_t(bits) };
    const uint16_t lo = uint16_t(bits), hi = uint16_t(bits >> 16);
    return highWordFirst ? QList<uint16_t> { hi, lo } : QList<uint16_t> { lo, hi };
}

uint32_t floatBits(double v)
{
    const float f = float(v);
    uint32_t u;
    memcpy(&u, &f, 4);
    return u;
}

void address(uint8_t* a, uint8_t place, char area, int32_t offset)
{
    a[0] = place;
    a[1] = uint8_t(area);
    a[2] = 1; // station
    rt_set_u32(a, 8, uint32_t(offset));
}

constexpr int kLogStart = 11; // 4X11.., register 10..
constexpr int kTrigger = 5; // LB5 takes a sample
constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00; // the kit's 0xBBGGRR

// The data log's item types: 16-bit unsigned, 32-bit unsigned, 16-bit
// signed, 32-bit signed, float; and what each shows with its decimals.
struct Item
{
    int type;
    int decimals;
    QList<double> samples;
};
const QList<Item>& logItems()
{
    static const QList<Item> items = {
        { 0, 0, { 200, 258, 380, 0x1234, 65535 } },
        { 1, 0, { 131073, 4294967295.0, 70000, 305419896, 0 } },
        { 2, 0, { -5, -32768, 258, 32767, 380 } },
        { 3, 0, { -70000, -1, 258, 2147483647, -2147483648.0 } },
        { 4, 2, { 3.5, -1234.25, 0.5, 100, -0.25 } },
    };
    return items;
}
bool wideType(int logType)
{
    return logType != 0 && logType != 2;
}
uint32_t bitsOf(int logType, double v)
{
    if (logType == 4)
        return floatBits(v);
    return uint32_t(int64_t(v));
}

// A number's decimal digits as the nibbles of BCD registers.
uint32_t bcd(uint32_t v)
{
    uint32_t out = 0;
    for (int shift = 0; v; shift += 4, v /= 10)
        out |= (v % 10) << shift;
    return out;
}

// The trend chart's data types: 16-bit signed, 32-bit signed, 16-bit
// unsigned, 32-bit unsigned, 4 and 8 BCD digits, float; its chart range
// from `base`, `span` wide, and two values in it. The chart keeps its
// samples as floats: the 32-bit unsigned values near the top of their type
// are ones a float holds whole.
struct CurveType
{
    const char* name;
    int type;
    double base, span;
    QList<double> values;
};
const QList<CurveType>& curveTypes()
{
    static const QList<CurveType> types = {
        { "16-bit signed", 0, -100, 100, { -5, -80 } },
        { "32-bit signed", 1, -70100, 100, { -70010, -70050 } },
        { "16-bit unsigned", 2, 200, 100, { 258, 280 } },
        { "32-bit unsigned", 3, 4294966272.0, 1024, { 4294966528.0, 4294967040.0 } },
        { "4 BCD digits", 4, 1200, 100, { 1250, 1290 } },
        { "8 BCD digits", 5, 12345600, 100, { 12345650, 12345690 } },
        { "float", 6, 0, 100, { 3.5, 60.25 } },
    };
    return types;
}
bool wideCurve(int type)
{
    return type != 0 && type != 2 && type != 4;
}
uint32_t curveBits(int type, double v)
{
    if (type == 6)
        return floatBits(v);
    if (type == 4 || type == 5)
        return bcd(uint32_t(v));
    return uint32_t(int64_t(v));
}

// The numeric display's data types, each with a value a user types on its
// keypad (in the type's own digits) and the number it means.
struct Format
{
    const char* name;
    int format;
    QByteArray typed;
    double value;
};
const QList<Format>& numericFormats()
{
    static const QList<Format> formats = {
        { "16-bit signed", 0, "-5", -5 },
        { "16-bit unsigned", 1, "258", 258 },
        { "4 BCD digits", 2, "1234", 1234 },
        { "16-bit octal", 3, "377", 255 },
        { "16-bit hexadecimal", 4, "1F4", 500 },
        { "32-bit signed", 5, "-70000", -70000 },
        { "32-bit unsigned", 6, "4294967295", 4294967295.0 },
        { "8 BCD digits", 7, "12345678", 12345678 },
        { "float", 8, "3.5", 3.5 },
        { "32-bit octal", 9, "200000", 65536 },
        { "32-bit hexadecimal", 10, "12345678", 305419896 },
        { "16-bit binary", 11, "101", 5 },
    };
    return formats;
}
bool wideFormat(int format)
{
    return format >= 5 && format <= 10;
}
uint32_t formatBits(int format, double v)
{
    if (format == 8)
        return floatBits(v);
    if (format == 2 || format == 7)
        return bcd(uint32_t(v));
    return uint32_t(int64_t(v));
}
bool signedFormat(int format)
{
    return format == 0 || format == 5 || format == 8;
}

// The recipe group's data types: 16-bit unsigned, 32-bit unsigned, 16-bit
// signed, 32-bit signed, float; a recipe of three values of the type, and
// three others the PLC holds.
struct RecipeType
{
    const char* name;
    int type;
    QList<double> panel, plc;
};
const QList<RecipeType>& recipeTypes()
{
    static const QList<RecipeType> types = {
        { "16-bit unsigned", 0, { 200, 258, 380 }, { 0x1234, 65535, 1 } },
        { "32-bit unsigned", 1, { 70000, 4294967295.0, 131073 }, { 305419896, 65536, 2 } },
        { "16-bit signed", 2, { -5, -32768, 258 }, { 32767, -1, 380 } },
        { "32-bit signed", 3, { -70000, -1, 2147483647 }, { -2147483648.0, 258, 70000 } },
        { "float", 4, { 3.5, -1234.25, 0.5 }, { 100, -0.25, 65536.5 } },
    };
    return types;
}
bool wideRecipe(int type)
{
    return type == 1 || type == 3 || type == 4;
}
uint32_t recipeBits(int type, double v)
{
    return type == 4 ? floatBits(v) : uint32_t(int64_t(v));
}

// The condition alarm's data types, its High limit and three values a PLC
// gives one after the other: under the limit, over it, under it again.
struct AlarmType
{
    const char* name;
    int type;
    double limit;
    QList<double> values;
};
const QList<AlarmType>& alarmTypes()
{
    static const QList<AlarmType> types = {
        { "16-bit unsigned", 0, 300, { 258, 380, 200 } },
        { "32-bit unsigned", 1, 70000, { 65537, 4294967295.0, 69999 } },
        { "16-bit signed", 2, -10, { -20, -5, -32768 } },
        { "32-bit signed", 3, -70000, { -70001, -1, -2147483648.0 } },
        { "4 BCD digits", 4, 1300, { 1250, 1380, 999 } },
        { "8 BCD digits", 5, 12345678, { 12345600, 12345700, 99 } },
        { "float", 6, 3.0, { 2.5, 3.5, -1234.25 } },
    };
    return types;
}

QString fixed(int decimals, double v)
{
    return QString::asprintf("%.*f", decimals, v);
}

} // namespace

class TestStoredValues : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_dir;
    ModbusPeer m_peer;
    Port m_port;

    // The row's port; a library of the panel without an entry here fails.
    bool takePort(const Port& port)
    {
        m_port = port;
        if (!libraryNamed(port.library))
            qWarning("%s: a protocol library of the panel without an entry in this walk",
                qPrintable(port.library));
        return libraryNamed(port.library) != nullptr;
    }

    void hold(int address, const QList<uint16_t>& regs)
    {
        for (int k = 0; k < regs.size(); ++k)
            m_peer.map()->tab_registers[address - 1 + k] = regs.at(k);
    }
    uint16_t held(int address) const { return m_peer.map()->tab_registers[address - 1]; }

    bool writeFile(const QString& rel, const QByteArray& bytes) const
    {
        QFile f(m_dir->path() + "/" + rel);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    // The fixture written with the port's protocol, the extra compile files,
    // and the online panel started on them.
    bool start(
        rt_fixture_t* f, const LinkFiles& files, const QList<QPair<QString, QByteArray>>& more)
    {
        qputenv("PANELWEFT_COM1", m_peer.slaveName());
        setModbusPort(rt_fixture_system(f), m_port.family, m_port.model);
        const bool written = rt_fixture_write(f, m_dir->path().toUtf8().constData()) == 0;
        rt_fixture_free(f);
        if (!written || !files.write(m_dir->path()))
            return false;
        for (const auto& [rel, bytes] : more)
            if (!writeFile(rel, bytes))
                return false;
        rt_test_set_clock(1709634030);
        return rt_test_start(m_dir->path().toUtf8().constData(),
                   qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 1)
            == 1;
    }

    // The data log of the items from 4X11 on port 1, a sample on each rising
    // edge of LB5.
    static QByteArray collectFile()
    {
        QByteArray c(1424, 0);
        auto* b = reinterpret_cast<uint8_t*>(c.data());
        b[2] = uint8_t(logItems().size());
        b[3] = 1; // on the trigger
        b[6] = 1; // in use
        rt_set_u32(b, 20, 100); // capacity
        b[32] = 0; // the trigger: a bit of the panel
        rt_set_u32(b, 40, kTrigger);
        b[68] = 1; // sampled on port 1
        b[69] = 'D';
        b[70] = 1;
        rt_set_u32(b, 76, kLogStart);
        for (int i = 0; i < logItems().size(); ++i) {
            b[140 + 40 * i] = uint8_t(logItems().at(i).type);
            b[140 + 40 * i + 2] = uint8_t(logItems().at(i).decimals);
        }
        return c;
    }

    // The history data display's place, one column an item, a row a sample.
    const QRect m_table { 0, 10, 800, 180 };
    // A history trend an item, side by side below it, and the chart area
    // inside each.
    static QRect trendPlace(int i) { return QRect(10 + 158 * i, 220, 150, 200); }
    static QRect chartArea(int i) { return trendPlace(i).adjusted(5, 20, -5, -30); }
    // The chart range of an item's trend: its samples with room around.
    static QPair<double, double> trendRange(int i)
    {
        const QList<double>& s = logItems().at(i).samples;
        const double lo = *std::min_element(s.begin(), s.end()),
                     hi = *std::max_element(s.begin(), s.end());
        const double room = (hi - lo) / 10;
        return { lo - room, hi + room };
    }

    void addLogParts(rt_fixture_t* f) const
    {
        const int rows = int(logItems().first().samples.size());
        uint8_t* r = rt_fixture_control(f,
            rt_fixture_add_control(
                f, 32, m_table.x(), m_table.y(), m_table.width(), m_table.height(), 1, 20));
        rt_set_u32(r, 256, uint32_t(m_table.x()));
        rt_set_u32(r, 260, uint32_t(m_table.y()));
        rt_set_u32(r, 264, uint32_t(m_table.width()));
        rt_set_u32(r, 268, uint32_t(m_table.height()));
        r[272] = r[273] = 0; // neither time nor date: the values alone
        rt_set_u16(r, 274, 16);
        rt_set_u16(r, 276, uint16_t(rows));
        rt_set_u32(r, 280, kRed);
        for (int i = 0; i < logItems().size(); ++i)
            r[288 + i] = 1;
        for (int i = 0; i < logItems().size(); ++i) {
            const QRect t = trendPlace(i), c = chartArea(i);
            r = rt_fixture_control(
                f, rt_fixture_add_control(f, 47, t.x(), t.y(), t.width(), t.height(), 1, 30));
            rt_set_u16(r, 262, 60); // a span of a minute
            rt_set_u16(r, 268, 4);
            rt_set_u32(r, 276, uint32_t(c.x()));
            rt_set_u32(r, 280, uint32_t(c.y()));
            rt_set_u32(r, 284, uint32_t(c.width()));
            rt_set_u32(r, 288, uint32_t(c.height()));
            rt_set_u32(r, 292, 1);
            const auto [lo, hi] = trendRange(i);
            rt_set_f64(r, 300, lo);
            rt_set_f64(r, 308, hi);
            rt_set_u32(r, 316, kGreen);
            r[320] = 1;
            rt_set_u32(r, 324, uint32_t(i));
            rt_set_f64(r, 328, hi);
            rt_set_f64(r, 336, lo);
        }
    }

    // What the history data display should show: each sample's values as
    // text, centred in equal columns, drawn by the kit over the picture.
    QString tableShows(int samples) const
    {
        const int rows = int(logItems().first().samples.size()), cols = int(logItems().size());
        const QVector<quint32> want = PartPicture::reference(m_table, 20, [&] {
            SelectTrendFontBySize(16);
            pkit_set_text_mode(PKIT_TM_TRANS);
            pkit_set_color(kRed);
            const int rh = m_table.height() / rows, w = m_table.width();
            for (int s = 0; s < samples; ++s)
                for (int k = 0; k < cols; ++k) {
                    const Item& item = logItems().at(k);
                    const QByteArray t = fixed(item.decimals, item.samples.at(s)).toLatin1();
                    pkit_rect_t cell = { int16_t(k * w / cols), int16_t(s * rh),
                        int16_t((k + 1) * w / cols - 1), int16_t(s * rh + rh - 1) };
                    pkit_disp_string_in_rect(
                        t.constData(), &cell, PKIT_TA_HCENTER | PKIT_TA_VCENTER);
                }
        });
        return PartPicture::differsFrom(m_table, PartPicture::grab(m_table), want);
    }

    // Each sample's point of item i's trend carries the curve: at its time
    // across, at its value (the PLC's, not as the panel read it) up.
    static QString trendShows(int i, int samples)
    {
        const QRect c = chartArea(i);
        const auto [lo, hi] = trendRange(i);
        auto seconds = [](int k) {
            const uint8_t* rec = rt_datalog_record(uint32_t(k));
            return ((rec[10] - '0') * 10 + rec[11] - '0') * 3600
                + ((rec[13] - '0') * 10 + rec[14] - '0') * 60 + (rec[16] - '0') * 10 + rec[17]
                - '0';
        };
        const uint32_t green = shownColour(0x00FF00);
        for (int k = 0; k < samples; ++k) {
            const double v = logItems().at(i).samples.at(k);
            const int x = int(
                lroundf(float(seconds(k) - seconds(0)) / 60.0f * float(c.width()) + float(c.x())));
            const int y = int(c.y() + c.height() - c.height() * (v - lo) / (hi - lo));
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = rt_test_pixel(x + dx, y + dy) == green;
            if (!found)
                return QStringLiteral("no curve at (%1, %2), where sample %3 (%4) lies")
                    .arg(x)
                    .arg(y)
                    .arg(k)
                    .arg(v);
        }
        return QString();
    }

    // The trend chart of one curve on 4X10 at (100, 100), 201 x 101, its
    // range `span` from `base`, a sample a second, the newest at the right.
    static constexpr int kChartX = 100, kChartY = 100, kChartW = 201, kChartH = 101;
    static QByteArray curveFile(int type)
    {
        QByteArray c(501, 0);
        c[0] = 1;
        QByteArray r(52, 0);
        r[1] = char(type);
        r[2] = 1; // one curve
        r[6] = char(113);
        r[8] = 1; // a second a sample
        r[16] = 1; // port 1
        r[17] = 'D';
        r[18] = 1;
        r[24] = 10;
        c.replace(1, 52, r);
        return c;
    }
    static void addTrendChart(rt_fixture_t* f, double base, double span)
    {
        uint8_t* r = rt_fixture_control(
            f, rt_fixture_add_control(f, 113, kChartX, kChartY, kChartW, kChartH, 1, 3));
        rt_set_u32(r, 256, kChartX);
        rt_set_u32(r, 260, kChartY);
        rt_set_u32(r, 264, kChartW);
        rt_set_u32(r, 268, kChartH);
        rt_set_u32(r, 276, 11); // 20 pixels a sample
        rt_set_u32(r, 280, 1);
        rt_set_u32(r, 284, 0); // the newest at the right
        rt_set_f64(r, 292, base);
        rt_set_f64(r, 300, base + span);
        rt_set_u32(r, 388, kRed);
        r[392] = 1;
        rt_set_f64(r, 396, base + span);
        rt_set_f64(r, 404, base);
        address(r + 316, 0, 'B', 5); // runs while LB5
    }
    // The newest point lies where the value is, within a pixel.
    static bool newestAt(double v, double base, double span)
    {
        const int x = kChartX + kChartW - 1;
        const int y = int(kChartY + (kChartH - 1) - (kChartH - 1) * (v - base) / span);
        const uint32_t red = shownColour(0xFF0000);
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i)
                if (rt_test_pixel(x + i, y + j) == red)
                    return true;
        return false;
    }

    // A numeric display of 4X30 that takes entries and writes them there,
    // at (20, 20), and 200 pixels lower its twin on LW30, which the test
    // sets to the same number: the two draw alike when the part shows the
    // number.
    static constexpr int kEntryAt = 30;
    const QRect m_entry { 20, 20, 200, 40 };
    void addNumeric(rt_fixture_t* f, int format, bool plc) const
    {
        const int y = m_entry.y() + (plc ? 0 : 200);
        uint8_t* r = rt_fixture_control(f,
            rt_fixture_add_control(
                f, 12, m_entry.x(), y, m_entry.width(), m_entry.height(), 1, 20));
        r[266] = plc ? 1 : 0;
        rt_set_u16(r, 298, 11);
        rt_set_u16(r, 300, format == 8 ? 2 : 0);
        rt_set_u16(r, 302, uint16_t(format));
        rt_set_f64(r, 360, signedFormat(format) ? -2147483648.0 : 0);
        rt_set_f64(r, 368, signedFormat(format) ? 2147483647.0 : 4294967295.0);
        for (int at : { 376, 592 }) {
            address(r + at, plc ? 1 : 0, plc ? 'D' : 'W', kEntryAt);
            r[at + 3] = wideFormat(format) ? 2 : 1;
        }
    }
    // The PLC and the twin hold the number, each in its own order.
    void holdNumber(int format, double v)
    {
        const uint32_t bits = formatBits(format, v);
        hold(kEntryAt, registers(bits, wideFormat(format), m_port.highWordFirst));
        rt_test_set_local_word(kEntryAt, uint16_t(bits));
        rt_test_set_local_word(kEntryAt + 1, uint16_t(bits >> 16));
    }
    QString entryDiffers() const
    {
        for (int y = m_entry.top(); y <= m_entry.bottom(); ++y)
            for (int x = m_entry.left(); x <= m_entry.right(); ++x)
                if (rt_test_pixel(x, y) != rt_test_pixel(x, y + 200))
                    return QStringLiteral("(%1, %2) is not the twin's").arg(x).arg(y);
        return QString();
    }
    bool typeInto(const QByteArray& text, int end) const
    {
        rt_test_press(m_entry.center().x(), m_entry.center().y());
        pump(100);
        rt_test_release();
        if (!pumpUntil([] { return rt_keypad_window() != 0; }, 2000))
            return false;
        for (char c : text)
            rt_test_key(c);
        pump(100);
        rt_test_key(end);
        return pumpUntil([] { return rt_keypad_window() == 0; }, 3000);
    }

    // A recipe group of one recipe of three values of the type, written to
    // 4X100 and read from 4X120 of port 1.
    static QByteArray recipeFile(int type)
    {
        QByteArray b(225288, '\0');
        auto* r = reinterpret_cast<uint8_t*>(b.data());
        r[0] = 1;
        r[2] = 1; // one recipe
        r[3] = uint8_t(type);
        r[4] = r[5] = 1; // to and from the PLC
        rt_set_u16(r, 8, 3);
        address(r + 32, 1, 'D', 100);
        address(r + 68, 1, 'D', 120);
        memcpy(r + 104, "first", 5);
        return b;
    }

    // The condition alarm of the type on 4X40 of port 1, raised above its
    // limit with the text "Too high"; an alarm display of its active
    // alarms and a history display, of texts alone.
    static QByteArray alarmFile(const AlarmType& a)
    {
        QByteArray b(38960 + 8880, '\0');
        uint8_t* c = reinterpret_cast<uint8_t*>(b.data()) + 38960;
        c[0] = 1;
        c[1] = 1;
        address(c + 8, 1, 'D', 40);
        uint8_t* e = c + 48;
        e[17] = uint8_t(a.type);
        uint8_t* high = e + 16 + 64 * 2;
        high[0] = 1;
        rt_set_f64(high, 4, a.limit);
        memcpy(high + 12, "Too high", 8);
        return b;
    }
    const QRect m_alarms { 20, 20, 400, 120 }, m_history { 20, 200, 400, 120 };
    static void addAlarmList(rt_fixture_t* f, int kind, const QRect& at)
    {
        uint8_t* r = rt_fixture_control(
            f, rt_fixture_add_control(f, kind, at.x(), at.y(), at.width(), at.height(), 1, 40));
        rt_set_u32(r, 256, uint32_t(at.x()));
        rt_set_u32(r, 260, uint32_t(at.y()));
        rt_set_u32(r, 264, uint32_t(at.width()));
        rt_set_u32(r, 268, uint32_t(at.height()));
        r[272] = r[273] = 0;
        rt_set_u32(r, 280, 16);
        rt_set_u32(r, 284, kRed);
        rt_set_u32(r, 288, 4);
    }
    // The list shows the texts one a row from the top, each in its cell.
    static QString listShows(const QRect& at, int rows)
    {
        const QVector<quint32> want = PartPicture::reference(at, 40, [&] {
            SelectFontBySize(16);
            pkit_set_color(kRed);
            pkit_set_text_mode(PKIT_TM_TRANS);
            const int rh = at.height() / 4;
            for (int k = 0; k < rows; ++k) {
                pkit_rect_t cell
                    = { 3, int16_t(k * rh), int16_t(at.width() - 4), int16_t(k * rh + rh - 1) };
                pkit_disp_string_in_rect("Too high", &cell, PKIT_TA_LEFT | PKIT_TA_VCENTER);
            }
        });
        return PartPicture::differsFrom(at, PartPicture::grab(at), want);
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

    // The data log samples the PLC's registers on a trigger; the history
    // data display lists each sample's values as the PLC holds them, and a
    // history trend of each item draws them at their heights.
    void dataLog_data()
    {
        portColumn();
        for (const Port& p : ports())
            QTest::addRow("%s", qPrintable(p.library)) << p;
        QVERIFY(ports().size() >= 2);
    }
    void dataLog()
    {
        QFETCH(Port, port);
        QVERIFY(takePort(port));
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        addLogParts(f);
        QVERIFY(start(f, LinkFiles(), { { "compile/Collect.dat", collectFile() } }));
        pump(3000); // past the start-up of the sampling
        const int samples = int(logItems().first().samples.size());
        for (int s = 0; s < samples; ++s) {
            int at = kLogStart;
            for (const Item& item : logItems()) {
                const QList<uint16_t> regs = registers(
                    bitsOf(item.type, item.samples.at(s)), wideType(item.type), port.highWordFirst);
                hold(at, regs);
                at += int(regs.size());
            }
            rt_test_set_local_bit(kTrigger, 1);
            QVERIFY2(pumpUntil([s] { return rt_datalog_held() == uint32_t(s + 1); }, 5000),
                qPrintable(QStringLiteral("sample %1 is not taken").arg(s)));
            rt_test_set_local_bit(kTrigger, 0);
            pump(1000); // the trigger seen low; two seconds between samples
        }
        QString why;
        QVERIFY2(pumpUntil([&] { return (why = tableShows(samples)).isEmpty(); }, 3000),
            qPrintable("the history data display: " + why));
        for (int i = 0; i < logItems().size(); ++i)
            QVERIFY2((why = trendShows(i, samples)).isEmpty(),
                qPrintable(QStringLiteral("the history trend of item %1: %2").arg(i).arg(why)));
    }

    // The trend chart samples the PLC's word once a second and draws its
    // newest sample at the value's height, for every data type of its
    // curves.
    void trendChart_data() { portAndTypeRows("curve", curveTypes()); }
    void trendChart()
    {
        QFETCH(Port, port);
        QFETCH(int, curve);
        QVERIFY(takePort(port));
        const CurveType& c = curveTypes().at(curve);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        addTrendChart(f, c.base, c.span);
        LinkFiles files;
        files.curve = curveFile(c.type);
        files.addReadBlock('D', 1, 0, 1, 1, 60); // a word of the screen beside it
        QVERIFY(start(f, files, {}));
        rt_test_set_local_bit(5, 1);
        for (double v : c.values) {
            hold(10, registers(curveBits(c.type, v), wideCurve(c.type), port.highWordFirst));
            QVERIFY2(pumpUntil([&] { return newestAt(v, c.base, c.span); }, 6000),
                qPrintable(QStringLiteral("%1 is not drawn at its height").arg(v)));
        }
    }

    // A numeric display of the PLC, for every data type of the display:
    // the PLC's own number shows as its twin shows it; a number typed on
    // the keypad and closed with Ent reaches the PLC's registers in the
    // PLC's order and shows again as read back; one closed with Esc writes
    // nothing.
    void entryWrittenToThePlc_data() { portAndTypeRows("format", numericFormats()); }
    void entryWrittenToThePlc()
    {
        QFETCH(Port, port);
        QFETCH(int, format);
        QVERIFY(takePort(port));
        const Format& n = numericFormats().at(format);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        addNumeric(f, n.format, true);
        addNumeric(f, n.format, false);
        LinkFiles files;
        files.addReadBlock('D', 1, 0, 1, 2, kEntryAt);
        QVERIFY(start(f, files, {}));
        QString why;
        holdNumber(n.format, n.value);
        QVERIFY2(pumpUntil([&] { return (why = entryDiffers()).isEmpty(); }, 5000),
            qPrintable("the PLC's own number: " + why));
        holdNumber(n.format, 0);
        QVERIFY2(pumpUntil([&] { return (why = entryDiffers()).isEmpty(); }, 5000),
            qPrintable("the PLC holding 0: " + why));

        QVERIFY(typeInto(n.typed, PKIT_KEY_ENTER));
        const QList<uint16_t> want
            = registers(formatBits(n.format, n.value), wideFormat(n.format), port.highWordFirst);
        auto plcHolds = [&] {
            for (int k = 0; k < want.size(); ++k)
                if (held(kEntryAt + k) != want.at(k))
                    return false;
            return true;
        };
        QVERIFY2(pumpUntil(plcHolds, 5000),
            qPrintable(QStringLiteral("the PLC holds %1 %2 after Ent, not %3 %4")
                           .arg(held(kEntryAt), 4, 16, QLatin1Char('0'))
                           .arg(held(kEntryAt + 1), 4, 16, QLatin1Char('0'))
                           .arg(want.at(0), 4, 16, QLatin1Char('0'))
                           .arg(want.value(1), 4, 16, QLatin1Char('0'))));
        const uint32_t bits = formatBits(n.format, n.value);
        rt_test_set_local_word(kEntryAt, uint16_t(bits));
        rt_test_set_local_word(kEntryAt + 1, uint16_t(bits >> 16));
        // what the part shows once it has read the PLC again
        const int asked = m_peer.requests + 3;
        QVERIFY(pumpUntil([&] { return m_peer.requests >= asked; }, 5000));
        QVERIFY2(pumpUntil([&] { return (why = entryDiffers()).isEmpty(); }, 5000),
            qPrintable("read back after Ent: " + why));

        QVERIFY(typeInto("1", PKIT_KEY_ESCAPE));
        pump(1000);
        QVERIFY2(plcHolds(), "Esc wrote to the PLC");
        QVERIFY2((why = entryDiffers()).isEmpty(), qPrintable("after Esc: " + why));
    }

    // A recipe of each data type written to the PLC reaches its registers
    // in the PLC's order; the PLC's own values read into the recipe land in
    // the recipe registers as the numbers they are, low word first.
    void recipes_data() { portAndTypeRows("type", recipeTypes()); }
    void recipes()
    {
        QFETCH(Port, port);
        QFETCH(int, type);
        QVERIFY(takePort(port));
        const RecipeType& t = recipeTypes().at(type);
        const bool wide = wideRecipe(t.type);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        LinkFiles files;
        files.addReadBlock('D', 1, 0, 1, 1, 60); // a word of the screen
        QVERIFY(start(f, files, { { "compile/Recipe.dat", recipeFile(t.type) } }));
        pump(1000);
        const int first = wide ? 2 : 1;
        QList<uint16_t> plc;
        for (int k = 0; k < t.panel.size(); ++k) {
            const uint32_t bits = recipeBits(t.type, t.panel.at(k));
            RWIWord[first + (wide ? 2 : 1) * k] = uint16_t(bits);
            if (wide)
                RWIWord[first + 2 * k + 1] = uint16_t(bits >> 16);
            plc << registers(bits, wide, port.highWordFirst);
        }
        rt_test_set_local_bit(3990, 1); // the recipe to the PLC
        auto written = [&] {
            for (int k = 0; k < plc.size(); ++k)
                if (held(100 + k) != plc.at(k))
                    return false;
            return true;
        };
        QVERIFY2(pumpUntil(written, 5000), "the PLC's registers do not hold the recipe");

        QList<uint16_t> panel;
        int at = 120;
        for (double v : t.plc) {
            const uint32_t bits = recipeBits(t.type, v);
            const QList<uint16_t> regs = registers(bits, wide, port.highWordFirst);
            hold(at, regs);
            at += int(regs.size());
            panel << uint16_t(bits);
            if (wide)
                panel << uint16_t(bits >> 16);
        }
        rt_test_set_local_bit(3991, 1); // the recipe from the PLC
        auto read = [&] {
            for (int k = 0; k < panel.size(); ++k)
                if (RWIWord[first + k] != panel.at(k))
                    return false;
            return true;
        };
        QVERIFY2(pumpUntil(read, 5000), "the recipe registers do not hold the PLC's values");
    }

    // A condition alarm of each data type on a PLC word: the alarm display
    // shows it while the PLC's value is over the limit and not else; the
    // history display keeps it.
    void conditionAlarms_data() { portAndTypeRows("type", alarmTypes()); }
    void conditionAlarms()
    {
        QFETCH(Port, port);
        QFETCH(int, type);
        QVERIFY(takePort(port));
        const AlarmType& a = alarmTypes().at(type);
        const bool wide = a.type == 1 || a.type == 3 || a.type == 5 || a.type == 6;
        auto bits = [&](double v) {
            if (a.type == 6)
                return floatBits(v);
            if (a.type == 4 || a.type == 5)
                return bcd(uint32_t(v));
            return uint32_t(int64_t(v));
        };
        hold(40, registers(bits(a.values.first()), wide, port.highWordFirst));
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        addAlarmList(f, 18, m_alarms);
        addAlarmList(f, 20, m_history);
        QVERIFY(start(f, LinkFiles(), { { "compile/AlarmPara.dat", alarmFile(a) } }));
        QString why;
        int raised = 0;
        for (double v : a.values) {
            hold(40, registers(bits(v), wide, port.highWordFirst));
            const bool over = v > a.limit;
            raised += over;
            // the PLC read a few times over
            const int asked = m_peer.requests + 4;
            QVERIFY(pumpUntil([&] { return m_peer.requests >= asked; }, 8000));
            QVERIFY2(pumpUntil([&] { return (why = listShows(m_alarms, over)).isEmpty(); }, 5000),
                qPrintable(QStringLiteral("the alarm display at %1: %2").arg(v).arg(why)));
            QVERIFY2(
                pumpUntil([&] { return (why = listShows(m_history, raised)).isEmpty(); }, 5000),
                qPrintable(QStringLiteral("the history display at %1: %2").arg(v).arg(why)));
        }
    }
};

QTEST_GUILESS_MAIN(TestStoredValues)
#include "tst_storedvalues.moc"
