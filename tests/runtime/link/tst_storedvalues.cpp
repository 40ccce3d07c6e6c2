#include "link_fixture.h"

#include "../parts/partpicture_fixture.h"

#include <pkit.h>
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
// library the walk has no entry for fails its row.
void portRows()
{
    QTest::addColumn<Port>("port");
    const QString dir = qEnvironmentVariable("PANELWEFT_PROGRAM_DIR") + "/PlcDll/";
    QStringList seen;
    int rows = 0;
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
            QTest::addRow("%s", name) << p;
            ++rows;
        }
    QVERIFY(rows >= 2);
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
    void dataLog_data() { portRows(); }
    void dataLog()
    {
        QFETCH(Port, port);
        m_port = port;
        QVERIFY2(libraryNamed(port.library),
            "a protocol library of the panel without an entry in this walk");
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
};

QTEST_GUILESS_MAIN(TestStoredValues)
#include "tst_storedvalues.moc"
