// Every place where a project names an address, end to end: the sites are
// the project's own address-use list (every address field of every control
// and every system record it lists), the areas those the address dialog
// offers for the field's kind, of the panel's own memory and of a Modbus
// connection. For each area family one project holds every site: each field
// is given an address of the family's bit or word area as a user enters it
// in the dialog, the designer compiles the project, the online runtime runs
// it against a libmodbus slave, the test puts a value where the address
// names (the panel's memory or the slave) and sees what the site does with
// it: shown, sampled, logged, raised, triggered, copied; a site that writes
// is made to write, and the value must land where the address names. An
// area the protocol cannot write gets, in a write site, the compile's
// warning instead. A site of the list without a row here fails, and so does
// a registered kind the table below does not place or set aside.
#include "base/uilanguage.h"
#include "compiler/grammaraddresses.h"
#include "controls/alarmbar/alarmbar.h"
#include "controls/chart/chartitem.h"
#include "controls/chart/chartshapes.h"
#include "controls/chart/meterdial.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/datagroup/datagroupitem.h"
#include "controls/dropdown/dropdownitem.h"
#include "controls/flowblock/flowblockitem.h"
#include "controls/gif/gifitem.h"
#include "controls/message/messageshowitem.h"
#include "controls/mfbtn/mfbtnitem.h"
#include "controls/movetrack/movetrackitem.h"
#include "controls/picture/imageitem.h"
#include "controls/qrcode/qrcodeitem.h"
#include "controls/slideswitch/slideswitchitem.h"
#include "controls/statictext/statictextitem.h"
#include "controls/switch/switchitem.h"
#include "controls/trendchart/qtrendattr.h"
#include "controls/trendrecords/trendframes.h"
#include "controls/wheelview/wheelviewitem.h"
#include "controls/xycurve/xytrend.h"
#include "editor/addressusecollector.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemhandle.h"
#include "items/itemids.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "plc/addresscontext.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include "link_fixture.h"
#include "online_fixture.h"
#include "shared/libraryhost_fixture.h"

#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_features.h>
#include <rt_globals.h>
#include <rt_link.h>
#include <rt_linktest.h>
#include <rt_loader.h>
#include <rt_local.h>
#include <rt_macro.h>
#include <rt_parts.h>
#include <rt_testapi.h>
#include <rt_textkbd.h>

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>

using namespace Online;

namespace {

const QString kPort = QStringLiteral("COM1");

// ------------------------------------------------------------------- areas

// One project's areas: every bit field takes the bit area, every word
// field the word area.
struct Family
{
    QString bitStorage, bitArea, wordStorage, wordArea;
    bool lwHex = false;
    int index = 0; // of the family, which varies a few settings that exclude
                   // each other (the clock's direction, the bit alarms' mode)
    QString name() const
    {
        return bitArea + QLatin1Char('+') + wordArea + (lwHex ? QStringLiteral(" hex") : QString());
    }
};

// The dialog's bit and word areas of each storage, side by side (the shorter
// list starting again), and the word area LW once more in hexadecimal.
QVector<Family> families()
{
    QVector<Family> out;
    for (const QString& storage : { kInternal, kPort }) {
        const QStringList bits = dialogAreas(0, storage), words = dialogAreas(1, storage);
        for (int i = 0; i < qMax(bits.size(), words.size()); ++i)
            out.append({ storage, bits.at(i % bits.size()), storage, words.at(i % words.size()) });
    }
    for (const Family& f : QVector<Family>(out))
        if (f.wordStorage == kInternal && f.wordArea == QLatin1String("LW")) {
            Family hex = f;
            hex.lwHex = true;
            out.append(hex);
        }
    for (int i = 0; i < out.size(); ++i)
        out[i].index = i;
    return out;
}

// Modbus has no function that writes discrete inputs or input registers.
bool writable(const QString& storage, const QString& area)
{
    return storage == kInternal || (area != QLatin1String("1X") && area != QLatin1String("3X"));
}

ProjectSettings projectSettings()
{
    ProjectSettings settings;
    settings.nLanguageCount = 1;
    settings.vLinkPorts = { modbusPort() };
    return settings;
}

AddressContext addressContext(bool lwHex)
{
    AddressContext c;
    c.ports = projectSettings().vLinkPorts;
    c.addrRange = 65535;
    c.lwHex = lwHex;
    return c;
}

// --------------------------------------------------------------- the sites

class Panel;
struct Site;

// What the test does with one site: `put` sets the value where the address
// names before the panel is looked at, `act` is what the user or the PLC
// does after that, `check` says what is still missing (empty when the site
// did its part). A writing site is checked for where its value landed.
struct Row
{
    QString way;
    bool writes = false;
    int room = 1; // bits or words of the area the site takes
    std::function<void(Panel&, const Site&)> put;
    std::function<void(Panel&, const Site&)> act;
    std::function<QString(Panel&, const Site&)> check;
    // Looked at before anything is put: what must not have happened yet.
    std::function<QString(Panel&, const Site&)> before;
    // The screen changes: done after every other site.
    bool last = false;
};

struct Site
{
    QString control; // the control's kind name, or "system"
    QString description;
    AddrInfo* field = nullptr;
    int kind = 0; // 0 bit, 1 word
    int first = 0; // the first number (word number for bits of words)
    int bit = 0;
    int serial = 0; // among the sites of the project
    const Row* row = nullptr;
    QGraphicsItem* item = nullptr;

    QString name() const { return control + QStringLiteral(": ") + description; }
    // A value of its own for a word site.
    uint16_t value() const { return uint16_t(300 + serial); }
};

// The running project: where each area's values are held.
class Panel
{
public:
    Panel(const Family& f, ModbusPeer& peer)
        : family(f)
        , m_peer(peer)
    {
    }

    const Family family;
    QStringList warnings;
    // Every site by the record that holds its address.
    QHash<const AddrInfo*, const Site*> byField;
    const Site& site(const AddrInfo& field) const { return *byField.value(&field); }
    ModbusPeer& peer() { return m_peer; }

    // The slave was asked to read the site's address (function and first
    // address of the request).
    bool slaveRead(const Site& s) const
    {
        const QString a = area(s);
        const int fn = a == QLatin1String("0X") ? 1
            : a == QLatin1String("1X")          ? 2
            : a == QLatin1String("3X")          ? 4
                                                : 3;
        for (uint32_t r : m_peer.seen())
            if (int(r >> 16) == fn && int(r & 0xFFFF) <= s.first - 1
                && s.first - 1 < int(r & 0xFFFF) + 64)
                return true;
        return false;
    }

    QString area(const Site& s) const { return s.kind ? family.wordArea : family.bitArea; }
    QString storage(const Site& s) const { return s.kind ? family.wordStorage : family.bitStorage; }
    bool canWrite(const Site& s) const { return writable(storage(s), area(s)); }

    // Bit k or word k from the site's address.
    void put(const Site& s, int value, int k = 0) { access(s, k, &value); }
    int held(const Site& s, int k = 0) { return access(s, k, nullptr); }

    // The compiled address of a part of the screen that names the site's
    // address; null when no part does.
    uint8_t* partAddress(const Site& s) const
    {
        const QByteArray key = compiled(s);
        const int parts = PartCount > RT_MAX_PARTS ? RT_MAX_PARTS : PartCount;
        for (int i = 0; i < parts; ++i) {
            uint8_t* p = rt_part(i);
            QVector<uint32_t> at;
            for (int k = 0; k < p[742] && k < 10; ++k)
                at << rt_u32(p, 1512 + 4 * k);
            at << 184 << 220; // the permission words
            for (uint32_t o : at) {
                if (o + 36 > 1512)
                    continue;
                uint8_t* a = p + o;
                if (a[0] == uchar(key[0]) && a[1] == uchar(key[1])
                    && rt_i32(a, 8) == rt_i32(reinterpret_cast<const uint8_t*>(key.constData()), 8))
                    return a;
            }
        }
        return nullptr;
    }
    uint8_t* partOf(const Site& s) const
    {
        const int parts = PartCount > RT_MAX_PARTS ? RT_MAX_PARTS : PartCount;
        uint8_t* a = partAddress(s);
        for (int i = 0; a && i < parts; ++i)
            if (a >= rt_part(i) && a < rt_part(i) + 1572)
                return rt_part(i);
        return nullptr;
    }

    // The site's address as the compile writes it, made once.
    QByteArray compiled(const Site& s) const
    {
        auto known = m_compiled.constFind(s.field);
        if (known != m_compiled.constEnd())
            return *known;
        if (!m_source)
            m_source = std::make_unique<GrammarAddressSource>(addressContext(family.lwHex));
        return m_compiled[s.field]
            = m_source->compile(*s.field, 8, 1).leftJustified(36, '\0', true);
    }

private:
    int access(const Site& s, int k, const int* value)
    {
        const QString a = area(s);
        const bool bitsOfWords
            = s.kind == 0 && (a == QLatin1String("LW_Bit") || a == QLatin1String("4X_Bit"));
        const int word = bitsOfWords ? s.first + (s.bit + k) / 16 : s.first + k;
        const int bit = bitsOfWords ? (s.bit + k) % 16 : 0;
        modbus_mapping_t* m = m_peer.map();
        auto bitIn = [&](uint16_t& w) {
            if (value)
                w = uint16_t(*value ? w | 1u << bit : w & ~(1u << bit));
            return w >> bit & 1;
        };
        auto cell = [&](auto& v) {
            if (value)
                v = std::remove_reference_t<decltype(v)>(*value);
            return int(v);
        };
        if (a == QLatin1String("LB"))
            return cell(LocalBit[word]);
        if (a == QLatin1String("LW_Bit"))
            return bitIn(LocalWord[word]);
        if (a == QLatin1String("LW"))
            return cell(LocalWord[word]);
        if (a == QLatin1String("RWI"))
            return cell(RWIWord[word]);
        if (a == QLatin1String("0X"))
            return cell(m->tab_bits[word - 1]);
        if (a == QLatin1String("1X"))
            return cell(m->tab_input_bits[word - 1]);
        if (a == QLatin1String("4X_Bit"))
            return bitIn(m->tab_registers[word - 1]);
        if (a == QLatin1String("3X"))
            return cell(m->tab_input_registers[word - 1]);
        if (a == QLatin1String("4X"))
            return cell(m->tab_registers[word - 1]);
        return -1;
    }

    ModbusPeer& m_peer;
    mutable std::unique_ptr<GrammarAddressSource> m_source;
    mutable QHash<const AddrInfo*, QByteArray> m_compiled;
};

// The built macros cannot run on the PC; this stands in for every one: the
// second variable takes the first one's value. Each run is remembered with
// the first variable's value.
QVector<uint32_t> g_runs;
void copyFirstToSecond(int group)
{
    std::memcpy(rt_macro_data_mut(group, 1), rt_macro_data(group, 0), 4);
    uint32_t v = 0;
    std::memcpy(&v, rt_macro_data(group, 0), 4);
    g_runs.append(v);
}
bool ranWith(uint32_t first)
{
    for (uint32_t v : g_runs)
        if ((v & 0xFFFF) == (first & 0xFFFF))
            return true;
    return false;
}

// ---------------------------------------------------------------- the rows

// The value put where the address names reaches the part that names it.
Row shown(const QString& way = QStringLiteral("shown"))
{
    Row r;
    r.way = way;
    r.put = [](Panel& p, const Site& s) { p.put(s, s.kind ? s.value() : 1); };
    r.check = [](Panel& p, const Site& s) -> QString {
        const uint8_t* a = p.partAddress(s);
        if (!a)
            return QStringLiteral("no part reads it");
        const double want = s.kind ? s.value() : 1;
        return rt_f64(a, 12) == want
            ? QString()
            : QStringLiteral("the part holds %1, not %2").arg(rt_f64(a, 12)).arg(want);
    };
    return r;
}

// Two characters a word, low byte first: what a text part shows.
QByteArray textOf(const Site& s)
{
    return QStringLiteral("T%1").arg(s.serial, 3, 10, QLatin1Char('0')).toLatin1();
}
// The panel's words hold the first character of two in their low byte; a
// Modbus register sends its high byte first, and the text comes in that order.
void putText(Panel& p, const Site& s)
{
    const QByteArray t = textOf(s);
    const bool plc = p.storage(s) != kInternal;
    for (int k = 0; k < t.size() / 2; ++k) {
        const int first = uchar(t[2 * k]), second = uchar(t[2 * k + 1]);
        p.put(s, plc ? first << 8 | second : first | second << 8, k);
    }
}

// A text part: the text of the words shows, the offset of the part's text
// `at` (743 the text read, 1255 the text drawn).
Row shownText(int at, const QString& way)
{
    Row r;
    r.way = way;
    r.room = 3;
    r.put = putText;
    r.check = [at](Panel& p, const Site& s) -> QString {
        const uint8_t* part = p.partOf(s);
        if (!part)
            return QStringLiteral("no part reads it");
        const QByteArray have(reinterpret_cast<const char*>(part + at), textOf(s).size());
        return have == textOf(s)
            ? QString()
            : QStringLiteral("the part shows \"%1\"").arg(QString::fromLatin1(have));
    };
    return r;
}

// A site whose effect the check sees in the panel's state.
Row feature(const QString& way, std::function<void(Panel&, const Site&)> put,
    std::function<QString(Panel&, const Site&)> check)
{
    Row r;
    r.way = way;
    r.put = std::move(put);
    r.check = std::move(check);
    return r;
}

QString expect(bool holds, const QString& otherwise)
{
    return holds ? QString() : otherwise;
}

// The value `v` put where the address names reaches the part.
Row shownValue(int v, const QString& way)
{
    Row r = shown(way);
    r.put = [v](Panel& p, const Site& s) { p.put(s, v); };
    r.check = [v](Panel& p, const Site& s) {
        const uint8_t* a = p.partAddress(s);
        return !a
            ? QStringLiteral("no part reads it")
            : expect(rt_f64(a, 12) == v, QStringLiteral("the part holds %1").arg(rt_f64(a, 12)));
    };
    return r;
}

// A field the panel does nothing with: the reason, for the matrix. Once a
// part reads it, the row must say what it does.
Row hollow(const QString& reason)
{
    Row r;
    r.way = QStringLiteral("nothing on the panel: ") + reason;
    r.check = [](Panel& p, const Site& s) {
        return expect(!p.partAddress(s), QStringLiteral("a part reads it: give it its row"));
    };
    return r;
}

// A press and release on the control writes `want` where the address names.
Row tapped(int want, const QString& way = QStringLiteral("written by a tap"))
{
    Row r;
    r.way = way;
    r.writes = true;
    r.act = [](Panel&, const Site& s) {
        const QPointF c = s.item->sceneBoundingRect().center();
        if (qEnvironmentVariableIsSet("PW_SITE_DEBUG")) {
            const int parts = PartCount;
            for (int i = 0; i < parts; ++i) {
                const uint8_t* p = rt_part(i);
                qInfo("part %d type %d at %d,%d %dx%d vis %d op %d", i, p[736], rt_i16(p, 4),
                    rt_i16(p, 6), rt_i16(p, 8), rt_i16(p, 10), p[738], p[737]);
            }
            qInfo("tap %s at %g,%g", qPrintable(s.name()), c.x(), c.y());
        }
        tap(int(c.x()), int(c.y()));
    };
    r.check = [want](Panel& p, const Site& s) -> QString {
        const int v = p.held(s);
        return v == want ? QString() : QStringLiteral("holds %1, not %2").arg(v).arg(want);
    };
    return r;
}

// ------------------------------------------------------------- the project

// Controls of each kind the project places, with the row of each address
// field they name; kinds whose every field is the permission block share
// its rows with the others.
class Project
{
public:
    explicit Project(const Family& f)
        : family(f)
    {
        m_pictures.add("red", "PNG", LibraryHost::png({ 8, 8 }, Qt::red), { 8, 8 });
        m_pictures.add("green", "PNG", LibraryHost::png({ 8, 8 }, Qt::green), { 8, 8 });
        m_pictures.add(
            "anim", "GIF", LibraryHost::frames({ 8, 8 }, { Qt::red, Qt::green }), { 8, 8 });
        bEnglishUi = 1;
        settings = projectSettings();
        startOnMain(sys);
        sys.bLwHex = f.lwHex ? 1 : 0;
        main = scene("Main", 1, 0, QRectF(0, 0, 800, 480), QColor(250, 250, 220));
        other = scene("Other", 2, 0, QRectF(0, 0, 800, 480), QColor(220, 250, 250));
        scenes = { main, other };
        placeControls();
        setSystem();
    }
    ~Project() { qDeleteAll(scenes); }

    LibraryHost::Host m_pictures;
    const Family family;
    SystemParameters sys;
    ProjectSettings settings;
    ZudDrawScene* main = nullptr;
    ZudDrawScene* other = nullptr;
    QVector<ZudDrawScene*> scenes;
    QVector<CompileScript> scripts;
    // The row of each address field, by the record that holds it.
    QHash<const AddrInfo*, Row> rows;
    QHash<const AddrInfo*, QGraphicsItem*> owners;
    QList<int> placedKinds;

    AddrUseList uses()
    {
        AddressUseCollector::MacroSources macros;
        for (CompileScript& s : scripts)
            for (int v = 0; v < s.variables.size(); ++v)
                macros.variables.append(
                    { s.name, QStringLiteral("v%1").arg(v), &s.variables[v].addr });
        macros.globalMacros = &settings.globalMacros;
        return AddressUseCollector::collect(scenes, &sys, true, macros);
    }

private:
    QPointF m_next { 4, 4 };
    qreal m_rowHeight = 0;

    // Left to right in rows, each control at most 150 x 90 and none over
    // another, so that a tap reaches the one it is meant for.
    template <typename T> T* place(T* item)
    {
        const QRectF b = item->sceneBoundingRect();
        if (b.width() > 150)
            ItemHandle(item).setItemWidth(150);
        if (b.height() > 90)
            ItemHandle(item).setItemHeight(90);
        const QRectF r = item->sceneBoundingRect();
        if (m_next.x() + r.width() > 796) {
            m_next = QPointF(4, m_next.y() + m_rowHeight + 4);
            m_rowHeight = 0;
        }
        item->setPos(item->pos() + m_next - r.topLeft());
        m_next.rx() += r.width() + 4;
        m_rowHeight = qMax(m_rowHeight, r.height());
        main->addSceneItem(item, int(main->items().size()) + 1);
        if (auto* g = dynamic_cast<QItemGroup*>(item))
            placedKinds << g->kindId();
        return item;
    }
    void row(QGraphicsItem* item, AddrInfo& field, Row r)
    {
        rows.insert(&field, std::move(r));
        owners.insert(&field, item);
    }
    void rowWithKind(QGraphicsItem* item, AddrInfo& field, bool word, Row r)
    {
        field.setDefault(word);
        row(item, field, std::move(r));
    }

    // The permission block: touch and show controlled by a bit and a word,
    // and, on a control a tap operates, the notice written after the tap.
    void permissions(QVisableItem* item, int notice = -1)
    {
        SecurityProperty s = item->securityProperty();
        if (notice < 0) {
            s.bTouch = true;
            s.eTouch = SecurityProperty::ByBit | SecurityProperty::ByWord;
            s.bVisable = true;
            s.eVisable = SecurityProperty::ByBit | SecurityProperty::ByWord;
            // shown and operable whatever the words hold
            s.nTouchBitState = s.nVisableBitState = 1;
            s.nTouchCompare = s.nVisableCompare = 1;
        } else {
            s.bNotice = true;
            s.eNotice = notice == 0 ? SecurityProperty::NoticeBit : SecurityProperty::NoticeWord;
            s.nNoticeBitState = 1;
            s.sNoticeValue = QStringLiteral("1");
        }
        item->setSecurityProperty(s);
        SecurityProperty& r = const_cast<SecurityProperty&>(item->securityProperty());
        if (notice < 0) {
            rowWithKind(
                item, r.addrTouchBit, false, shown(QStringLiteral("shown (touch control)")));
            rowWithKind(
                item, r.addrTouchWord, true, shown(QStringLiteral("shown (touch control)")));
            rowWithKind(
                item, r.addrVisableBit, false, shown(QStringLiteral("shown (show control)")));
            rowWithKind(
                item, r.addrVisableWord, true, shown(QStringLiteral("shown (show control)")));
        } else if (notice == 0) {
            rowWithKind(
                item, r.addrNoticeBit, false, tapped(1, QStringLiteral("written after a tap")));
        } else {
            rowWithKind(
                item, r.addrNoticeWord, true, tapped(1, QStringLiteral("written after a tap")));
        }
    }

    void placeControls();
    void setSystem();
};

// A plain look of two colours for a switch or button.
template <typename T> void plainLook(T* sw, int states)
{
    sw->statePictures.clear();
    sw->stateTexts.clear();
    for (int i = 0; i < states; ++i) {
        sw->statePictures.append(StatePicture { 3, QString(), 0, 255, QColor(60 * i, 90, 90) });
        sw->stateTexts.append({ LanguageText() });
    }
    sw->setStateAndLanguage(0, 0);
}

void Project::placeControls()
{
    // ---- switches: a bit, a word, a multi-state one and a lamp on a bit of
    // a word
    {
        auto* sw = new SwitchItem;
        sw->createDefaultAppearance();
        BitOperation o;
        o.action = 0; // set
        sw->setBitOperation(o);
        StateMonitorAttr m;
        m.monitorMode = 1;
        sw->setStateMonitor(m);
        plainLook(sw, 2);
        place(sw);
        rowWithKind(sw, sw->bitOperation.address, false, tapped(1));
        rowWithKind(sw, sw->stateMonitor.monitorAddress, false, shown());
        permissions(sw, 0);
    }
    {
        auto* sw = new SwitchItem;
        sw->createDefaultAppearance();
        WordOperation o;
        o.action = 0; // the constant
        o.value = 4321;
        o.maxValue = 65535;
        sw->setWordOperation(o);
        plainLook(sw, 1);
        place(sw);
        rowWithKind(sw, sw->wordOperation.address, true, tapped(4321));
        permissions(sw, 1);
    }
    {
        auto* sw = new SwitchItem;
        sw->createDefaultAppearance();
        MultiStateAttr m;
        m.operation = 1; // the next state, stopping at the last
        m.sameAddress = false;
        m.stateCount = 3;
        sw->setMultiState(m);
        plainLook(sw, 3);
        // the state shown is read from the monitor word
        Row monitor = shown();
        monitor.put = [](Panel& p, const Site& s) { p.put(s, 2); };
        monitor.check = [](Panel& p, const Site& s) -> QString {
            const uint8_t* a = p.partAddress(s);
            return !a                ? QStringLiteral("no part reads it")
                : rt_f64(a, 12) == 2 ? QString()
                                     : QStringLiteral("the part holds %1").arg(rt_f64(a, 12));
        };
        place(sw);
        rowWithKind(sw, sw->multiState.monitorAddress, true, monitor);
        rowWithKind(sw, sw->multiState.writeAddress, true, tapped(1));
    }
    {
        auto* lamp = new SwitchItem;
        lamp->createDefaultAppearance();
        lamp->setIndicatorMode();
        StateMonitorAttr m;
        m.monitorMode = 2; // the state is the word's value
        lamp->setStateMonitor(m);
        plainLook(lamp, 2);
        place(lamp);
        rowWithKind(lamp, lamp->stateMonitor.monitorAddress, true, shown());
    }
    {
        auto* lamp = new SwitchItem;
        lamp->createDefaultAppearance();
        lamp->setIndicatorMode();
        StateMonitorAttr m;
        m.monitorMode = 1;
        m.bitOfWord = true;
        m.bitIndex = 3;
        lamp->setStateMonitor(m);
        plainLook(lamp, 2);
        Row bit = shown(QStringLiteral("shown (bit 3 of the word)"));
        bit.put = [](Panel& p, const Site& s) { p.put(s, 8); };
        bit.check = [](Panel& p, const Site& s) -> QString {
            const uint8_t* a = p.partAddress(s);
            return !a                ? QStringLiteral("no part reads it")
                : rt_f64(a, 12) == 1 ? QString()
                                     : QStringLiteral("the part holds %1").arg(rt_f64(a, 12));
        };
        place(lamp);
        rowWithKind(lamp, lamp->stateMonitor.monitorAddress, true, bit);
        permissions(lamp);
    }
    // ---- a multi-function button: a bit and a word operation
    {
        auto* b = new MfBtnItem;
        b->createDefaultAppearance();
        MfBtnOperation coil;
        coil.kind = MfBtnOperation::Coil;
        coil.coilAction = 1; // set
        MfBtnOperation word;
        word.kind = MfBtnOperation::Word;
        word.wordAction = 2; // set data
        word.dataType = 1;
        word.value = 77;
        b->operations = { coil, word };
        b->statePictures = { StatePicture { 3, QString(), 0, 255, QColor(90, 90, 90) } };
        b->setStateAndLanguage(0, 0);
        place(b);
        rowWithKind(b, b->operations[0].bitAddress, false, tapped(1));
        rowWithKind(b, b->operations[1].wordAddress, true, tapped(77));
    }
    // ---- numeric and ASCII displays
    {
        auto* d = new DataDisplayItem;
        d->createTextChild(QRectF(0, 0, 90, 40), QStringLiteral("88888"), 16);
        ValueBaseAttr n;
        n.bAllowInput = 0;
        n.nTotalDigits = 5;
        n.sValueColor = QStringLiteral("0+0+0");
        n.sValueBackColor = QStringLiteral("160+160+255");
        n.bUseOffsetAddr = 1;
        d->setNumericAttr(n);
        place(d);
        rowWithKind(d, d->numericAttr.monitorAddr, true, shown());
        rowWithKind(d, d->numericAttr.offsetAddr, true,
            hollow(QStringLiteral("the panel reads no offset address of a number")));
        permissions(d);
    }
    {
        auto* d = new DataDisplayItem;
        d->createTextChild(QRectF(0, 0, 90, 40), QStringLiteral("AAAA"), 16);
        ValueShowAttr a;
        a.nCharCount = 4;
        a.sValueColor = QStringLiteral("0+0+0");
        a.sValueBackColor = QStringLiteral("160+160+255");
        a.bUseOffsetAddr = 1;
        d->setAsciiAttr(a);
        place(d);
        rowWithKind(
            d, d->asciiAttr.monitorAddr, true, shownText(PR_TEXT1, QStringLiteral("shown (text)")));
        rowWithKind(d, d->asciiAttr.offsetAddr, true,
            hollow(QStringLiteral("the panel reads no offset address of a text")));
    }
    {
        // with its own input address: a text entered on the text keyboard
        auto* d = new DataDisplayItem;
        d->createTextChild(QRectF(0, 0, 90, 40), QStringLiteral("AAAA"), 16);
        ValueShowAttr a;
        a.nCharCount = 4;
        a.bAllowInput = 1;
        a.bInputSameAsMonitor = 0;
        a.nCode = 1; // GB2312: the full text keyboard
        a.sValueColor = QStringLiteral("0+0+0");
        a.sValueBackColor = QStringLiteral("160+160+255");
        d->setAsciiAttr(a);
        place(d);
        rowWithKind(
            d, d->asciiAttr.monitorAddr, true, shownText(PR_TEXT1, QStringLiteral("shown (text)")));
        Row input;
        input.way = QStringLiteral("written by an entry on the text keyboard");
        input.writes = true;
        input.room = 2;
        input.act = [d](Panel&, const Site&) {
            const QPointF c = d->sceneBoundingRect().center();
            tap(int(c.x()), int(c.y()));
            pump(300);
            for (int id : { 2048, 2049, 2080 }) { // 1, 2, Save
                rt_textkbd_key(id);
                pump(100);
            }
            // the screen is built again once the keyboard has gone
            pump(600);
        };
        // the text reads back as entered: in the panel's words the first
        // character is the low byte, in a Modbus register the high one
        input.check = [](Panel& p, const Site& s) {
            const int w = p.held(s);
            const int first = p.storage(s) == kInternal ? w & 0xFF : w >> 8;
            const int second = p.storage(s) == kInternal ? w >> 8 : w & 0xFF;
            return expect(first == '1' && second == '2',
                QStringLiteral("holds %1").arg(w, 4, 16, QLatin1Char('0')));
        };
        rowWithKind(d, d->asciiAttr.inputAddr, true, input);
    }
    // ---- charts: a bar whose range and alarm limits come from words, a
    // meter with its range from words, a ring
    {
        ChartCommonAttr b;
        b.dDisplayMin = 0;
        b.dDisplayMax = 1000;
        b.sBarColor = QStringLiteral("255+0+0");
        b.sBackColor = QStringLiteral("255+255+255");
        b.nPattern = 1;
        b.nRangeType = 1;
        b.nAlarmSource = 1;
        ChartItem* bar = ChartShapes::buildBarItem(b);
        ChartShapes::fitItem(bar, 90, 70);
        place(bar);
        rowWithKind(bar, bar->commonAttr.monitorAddr, true, shown());
        rowWithKind(
            bar, bar->commonAttr.sourceMinAddr, true, shown(QStringLiteral("shown (range)")));
        rowWithKind(
            bar, bar->commonAttr.sourceMaxAddr, true, shown(QStringLiteral("shown (range)")));
        const Row limits
            = hollow(QStringLiteral("the bar's record has no place for alarm limit addresses"));
        rowWithKind(bar, bar->commonAttr.alarmMinAddr, true, limits);
        rowWithKind(bar, bar->commonAttr.alarmMaxAddr, true, limits);
    }
    {
        ChartMeterAttr m;
        m.dMin = 0;
        m.dMax = 1000;
        m.nRangeType = 1;
        m.sPointerColor = QStringLiteral("255+0+0");
        m.sBackColor = QStringLiteral("255+255+255");
        m.sScaleColor = QStringLiteral("0+0+0");
        MeterDialSettings dial;
        MeterDial::applyDialShape(dial, 1);
        ChartItem* meter = MeterDial::buildMeterItem(dial, false, 12);
        meter->setMeterAttr(m);
        meter->chartKind = ChartItem::Meter;
        ChartShapes::fitItem(meter, 80, 70);
        place(meter);
        rowWithKind(meter, meter->meterAttr.monitorAddr, true, shown());
        const Row range
            = hollow(QStringLiteral("the meter's record has no place for range addresses"));
        rowWithKind(meter, meter->meterAttr.sourceMinAddr, true, range);
        rowWithKind(meter, meter->meterAttr.sourceMaxAddr, true, range);
    }
    {
        ChartDonutAttr d;
        d.nSpanAngle = 270;
        d.dMax = 1000;
        d.lineColor = QColor(0, 0, 220);
        ChartItem* ring = ChartShapes::buildDonutItem(d);
        ChartShapes::fitItem(ring, 70, 70);
        place(ring);
        rowWithKind(ring, ring->donutAttr.monitorAddr, true, shown());
    }
    // ---- the QR code: its words are the text it encodes
    {
        auto* qr = new QRcodeItem;
        qr->buildDefaultChildren();
        QRcodeAttr a = qr->attributes();
        a.nCharLength = 6;
        qr->setAttributes(a);
        place(qr);
        rowWithKind(
            qr, qr->monitorAddr, true, shownText(PR_TEXT3, QStringLiteral("shown (text drawn)")));
    }
    // ---- a numeric display with its own input address and input limits
    // from words: an entry on its keypad lands at the input address
    {
        auto* d = new DataDisplayItem;
        d->createTextChild(QRectF(0, 0, 90, 40), QStringLiteral("88888"), 16);
        ValueBaseAttr n;
        n.bAllowInput = 1;
        n.bInputSameAsMonitor = 0;
        n.nInputRangeSource = 1;
        n.nTotalDigits = 5;
        n.sValueColor = QStringLiteral("0+0+0");
        n.sValueBackColor = QStringLiteral("160+160+255");
        d->setNumericAttr(n);
        place(d);
        rowWithKind(d, d->numericAttr.monitorAddr, true, shown());
        Row input;
        input.way = QStringLiteral("written by an entry on its keypad");
        input.writes = true;
        input.act = [d](Panel&, const Site&) {
            const QPointF c = d->sceneBoundingRect().center();
            tap(int(c.x()), int(c.y()));
            pump(300);
            for (int id : { 2350, 2355, 2364 }) { // 7, 2, =
                int x = 0, y = 0;
                if (rt_keypad_key_center(id, &x, &y))
                    tap(x, y);
            }
        };
        input.check = [](Panel& p, const Site& s) {
            return expect(p.held(s) == 72, QStringLiteral("holds %1, not 72").arg(p.held(s)));
        };
        rowWithKind(d, d->numericAttr.inputAddr, true, input);
        // limits the entry of 72 keeps inside
        rowWithKind(d, d->numericAttr.inputMinAddr, true,
            shownValue(1, QStringLiteral("shown (input limit)")));
        rowWithKind(d, d->numericAttr.inputMaxAddr, true,
            shownValue(999, QStringLiteral("shown (input limit)")));
    }
    // ---- a trend chart and an X-Y curve: the words are sampled into the
    // curves; the run and clear bits reach the part
    {
        auto* trend = new QTrendAttr;
        trend->channelCount = 1;
        trend->dataType = 2; // 16-bit unsigned
        trend->sampleTime = 1;
        trend->samplePoints = 10;
        trend->pens = { TrendPen { QColor(255, 0, 0), 1, 1000.0, 0.0 } };
        trend->axis.yMax = 1000;
        TrendFrames::buildTrendChart(trend, 1);
        place(trend);
        rowWithKind(trend, trend->triggerAddr, false, shown(QStringLiteral("shown (run bit)")));
        rowWithKind(trend, trend->readAddr, true,
            feature(
                QStringLiteral("sampled"), [](Panel& p, const Site& s) { p.put(s, s.value()); },
                [](Panel&, const Site& s) {
                    for (int c = 0; c < CurveCount; ++c) {
                        if (CurveTable[c][6] != 113)
                            continue;
                        float v;
                        std::memcpy(&v, CurveBuffers[c][0], sizeof v);
                        return expect(v == s.value(),
                            QStringLiteral("the curve's newest sample is %1").arg(v));
                    }
                    return QStringLiteral("no curve of the trend");
                }));
        rowWithKind(trend, trend->clearAddr, false, shown(QStringLiteral("shown (clear bit)")));
    }
    {
        auto* xy = new XYtrend;
        xy->channelCount = 1;
        xy->dataType = 2;
        xy->pens = { TrendPen { QColor(255, 0, 0), 1, 1000.0, 0.0 } };
        TrendFrames::buildXYTrendChart(xy, 1);
        place(xy);
        rowWithKind(xy, xy->triggerAddr, false, shown(QStringLiteral("shown (run bit)")));
        Row pair = feature(
            QStringLiteral("sampled (X and Y)"),
            [](Panel& p, const Site& s) {
                p.put(s, s.value());
                p.put(s, s.value() + 1, 1);
            },
            [](Panel&, const Site& s) {
                for (int c = 0; c < CurveCount; ++c) {
                    if (CurveTable[c][6] != 40)
                        continue;
                    return expect(
                        XYCurrentX[c][0] == s.value() && XYCurrentY[c][0] == s.value() + 1,
                        QStringLiteral("the curve's pair is %1, %2")
                            .arg(XYCurrentX[c][0])
                            .arg(XYCurrentY[c][0]));
                }
                return QStringLiteral("no curve of the X-Y curve");
            });
        pair.room = 2;
        rowWithKind(xy, xy->readAddr, true, pair);
        rowWithKind(xy, xy->clearAddr, false, shown(QStringLiteral("shown (clear bit)")));
    }
    // ---- a data group: its trigger samples the block of values, whose
    // count comes from a word
    {
        auto* g = new QTrendDataGroupAttr;
        g->nDataType = 2;
        g->nSampleCount = 2;
        g->nSampleMode = 1;
        g->axisSettings.yMin = 0;
        g->axisSettings.yMax = 1000;
        g->buildDataGroupChart(1);
        place(g);
        const auto holds = [](int first) {
            return expect(DataGroupSamples[0] == first && DataGroupSamples[1] == first + 1,
                QStringLiteral("the group holds %1, %2")
                    .arg(DataGroupSamples[0])
                    .arg(DataGroupSamples[1]));
        };
        rowWithKind(g, g->triggerAddr, false,
            feature(
                QStringLiteral("triggers the group's sample"),
                [](Panel& p, const Site& s) { p.put(s, 1); },
                [g, holds](Panel& p, const Site&) { return holds(p.site(g->readAddr).value()); }));
        Row values = feature(
            QStringLiteral("sampled (the group's values)"),
            [](Panel& p, const Site& s) {
                p.put(s, s.value());
                p.put(s, s.value() + 1, 1);
            },
            [holds](Panel&, const Site& s) { return holds(s.value()); });
        values.room = 2;
        rowWithKind(g, g->readAddr, true, values);
        rowWithKind(
            g, g->sampleAddr, true, shownValue(2, QStringLiteral("shown (the count of values)")));
    }
    // ---- a message display, a drop-down list, two picture displays, a GIF,
    // a flow block, a slide switch, a move track and a wheel
    {
        auto* m = new QMessageShowAttr;
        m->addToGroup(new QRectItem(QRectF(0, 0, 90, 40), nullptr));
        m->nStateCount = 2;
        place(m);
        rowWithKind(m, m->monitorAddr, true, shown());
    }
    {
        auto* list = new DropDownListItem;
        list->attr.nStatusCount = 2;
        list->buildShape();
        place(list);
        rowWithKind(list, list->attr.addrWord, true, shown());
    }
    for (int mode : { 1, 2 }) {
        auto* image = new ImageItem;
        image->addToGroup(new QRectItem(QRectF(0, 0, 80, 60), nullptr));
        image->multiPicture = 1;
        image->switchMode = qint16(mode);
        image->stateCount = 2;
        image->states = { PictureState { "0", "red", 0, 0 }, PictureState { "1", "green", 0, 1 } };
        image->setStateAndLanguage(0, 0);
        place(image);
        rowWithKind(image, image->monitorAddress, mode == 2, shown());
    }
    {
        auto* gif = new QStaticPictureItem;
        gif->addToGroup(new QPixmapItem(QPixmap(80, 60), QSize(80, 60)));
        gif->pictureName = QStringLiteral("anim");
        gif->bitControlled = 1;
        gif->setStateAndLanguage(0, 0);
        place(gif);
        rowWithKind(gif, gif->controlBit, false, shown());
    }
    {
        auto* flow = new FlowBlockItem;
        flow->attr.sFlowBackColor = flow->attr.sFlowFrontColor = QStringLiteral("255+0+0");
        auto* seg = new QRectItem(QRectF(0, 0, 90, 20), nullptr);
        seg->setName(QStringLiteral("Flow0"));
        flow->addToGroup(seg);
        flow->setState(0, 0);
        place(flow);
        rowWithKind(flow, flow->attr.triggerAddr, false, shown());
    }
    {
        auto* slide = new SlideSwitchItem;
        slide->sMaxValue = QStringLiteral("1000");
        slide->bDynamicRange = true;
        slide->buildShape(QRectF(0, 0, 90, 30));
        place(slide);
        rowWithKind(slide, slide->addrWrite, true, shown());
        rowWithKind(slide, slide->addrMax, true, shown(QStringLiteral("shown (range)")));
        rowWithKind(slide, slide->addrMin, true, shown(QStringLiteral("shown (range)")));
    }
    {
        auto* track = new moveTrackItem;
        track->buildDefaultChildren();
        track->attr.picture = { 0, "red", 0, 0, QColor() };
        track->attr.nMoveDistance = 50;
        track->attr.nRangeType = 1;
        track->setState(0, 0);
        place(track);
        rowWithKind(track, track->attr.writeAddr, true, shown());
        rowWithKind(track, track->attr.minAddr, true, shown(QStringLiteral("shown (range)")));
        rowWithKind(track, track->attr.maxAddr, true, shown(QStringLiteral("shown (range)")));
    }
    {
        auto* wheel = new WheelViewItem;
        WheelViewAttr a;
        a.nShowNumber = 1;
        a.nCurrentNumber = 3;
        a.sMin = QStringLiteral("0");
        a.sMax = QStringLiteral("1000");
        a.sStep = QStringLiteral("1");
        a.sCurrent = QStringLiteral("0");
        a.nHighFontSize = 16;
        a.nLowFontSize = 12;
        a.sBackColor = QStringLiteral("85+170+255");
        a.sHighColor = QStringLiteral("255+255+255");
        a.nAlpha = 255;
        wheel->setWheelViewAttr(a);
        wheel->buildShape(QRectF(0, 0, 90, 70));
        place(wheel);
        rowWithKind(wheel, const_cast<AddrInfo&>(wheel->wheelViewAttr().writeAddr), true, shown());
    }
}

// 2024-03-05 11:22:33 in BCD, as the clock words hold it: year, month, day,
// hour, minute, second, weekday.
const uint16_t kClockWords[7] = { 0x2024, 0x03, 0x05, 0x11, 0x22, 0x33, 0x02 };

bool clockHeld(Panel& p, const Site& s)
{
    for (int k = 0; k < 3; ++k)
        if (p.held(s, k) != kClockWords[k])
            return false;
    return true;
}

QString clockRead()
{
    return expect(ClockSetting.year == 24 && ClockSetting.month == 3 && ClockSetting.day == 5
            && ClockSetting.hour == 11,
        QStringLiteral("the clock setting reads %1-%2-%3 %4h")
            .arg(ClockSetting.year)
            .arg(ClockSetting.month)
            .arg(ClockSetting.day)
            .arg(ClockSetting.hour));
}

// Texts of the active alarms.
QStringList activeAlarms()
{
    QStringList texts;
    for (int i = 0; i < rt_alarm_active_count(); ++i) {
        uint16_t number = 0;
        const char *date = nullptr, *time = nullptr, *text = nullptr;
        if (rt_alarm_active_row(i, &number, &date, &time, &text) && text)
            texts << QString::fromLatin1(text);
    }
    return texts;
}

// A write that a system feature makes: `want` at the site's address.
Row systemWrite(const QString& way, std::function<int(Panel&, const Site&)> want, int room = 1)
{
    Row r;
    r.way = way;
    r.writes = true;
    r.room = room;
    r.check = [want](Panel& p, const Site& s) {
        const int w = want(p, s);
        return expect(p.held(s) == w, QStringLiteral("holds %1, not %2").arg(p.held(s)).arg(w));
    };
    return r;
}

void Project::setSystem()
{
    const Family& f = family;
    // ---- the clock, written to the PLC on a trigger, or read from it: the
    // write where the word area takes writes, in every other family
    const bool wordsWritable = writable(f.wordStorage, f.wordArea);
    const bool clockWrites
        = wordsWritable && (f.index % 2 == 0 || !writable(f.bitStorage, f.bitArea));
    ClockTransferSettings& t = clockWrites ? sys.clock.write : sys.clock.read;
    (clockWrites ? sys.clock.bWriteToPLC : sys.clock.bReadFromPLC) = 1;
    t.nTriggerType = 1;
    t.dataAddr.setDefault(true);
    t.triggerAddr.setDefault(false);
    if (clockWrites) {
        Row data = systemWrite(
            QStringLiteral("written with the clock"),
            [](Panel&, const Site&) { return int(kClockWords[0]); }, 7);
        data.check = [](Panel& p, const Site& s) {
            return expect(clockHeld(p, s), QStringLiteral("holds %1").arg(p.held(s), 0, 16));
        };
        row(nullptr, t.dataAddr, data);
        const AddrInfo* dataAddr = &t.dataAddr;
        row(nullptr, t.triggerAddr,
            feature(
                QStringLiteral("triggers the clock's write"),
                [](Panel& p, const Site& s) { p.put(s, 1); },
                [dataAddr](Panel& p, const Site&) {
                    return expect(
                        clockHeld(p, p.site(*dataAddr)), QStringLiteral("no clock written"));
                }));
    } else {
        Row data = feature(
            QStringLiteral("read as the clock"),
            [](Panel& p, const Site& s) {
                for (int k = 0; k < 7; ++k)
                    p.put(s, kClockWords[k], k);
            },
            [](Panel&, const Site&) { return clockRead(); });
        data.room = 7;
        row(nullptr, t.dataAddr, data);
        row(nullptr, t.triggerAddr,
            feature(
                QStringLiteral("triggers the clock's read"),
                [](Panel& p, const Site& s) { p.put(s, 1); },
                [](Panel&, const Site&) { return clockRead(); }));
    }

    // ---- one recipe group of three recipes of two values, written to and
    // read from the PLC
    class RecipeRecord recipe; // the class: the runtime has a record of the name
    recipe.bWRecipeToPlc = 1;
    recipe.bRRecipeFromPlc = 1;
    recipe.bRaddrSameWaddr = 0;
    recipe.sRecipeName = QStringLiteral("Mix");
    recipe.nRecipeLen = 2;
    recipe.nRecipeTotalNum = 3;
    recipe.recipeNames = { "A", "B", "C" };
    recipe.elementNames = { "x", "y" };
    recipe.values = { { "11", "12" }, { "21", "22" }, { "31", "32" } };
    recipe.writeAddr.setDefault(true);
    recipe.readAddr.setDefault(true);
    sys.recipes = { recipe };
    class RecipeRecord& r = sys.recipes[0];
    Row write = systemWrite(
        QStringLiteral("written with the recipe (LB3990)"),
        [](Panel&, const Site&) { return int(RWIWord[1]); }, 2);
    write.act = [](Panel&, const Site&) { LocalBit[3990] = 1; };
    write.check = [](Panel& p, const Site& s) {
        return expect(RWIWord[1] != 0 && p.held(s) == RWIWord[1] && p.held(s, 1) == RWIWord[2],
            QStringLiteral("holds %1, %2 for the recipe's %3, %4")
                .arg(p.held(s))
                .arg(p.held(s, 1))
                .arg(RWIWord[1])
                .arg(RWIWord[2]));
    };
    row(nullptr, r.writeAddr, write);
    Row read = feature(
        QStringLiteral("read into the recipe (LB3991)"),
        [](Panel& p, const Site& s) {
            p.put(s, 901);
            p.put(s, 902, 1);
        },
        [](Panel&, const Site&) {
            return expect(RWIWord[1] == 901 && RWIWord[2] == 902,
                QStringLiteral("the recipe registers hold %1, %2").arg(RWIWord[1]).arg(RWIWord[2]));
        });
    read.room = 2;
    read.act = [](Panel&, const Site&) { LocalBit[3991] = 1; };
    row(nullptr, r.readAddr, read);

    // ---- the panel's status written to the PLC, and the PLC's control of
    // the screen, the recipe and the user level
    PanelStatusAddrs& st = sys.panelStatus;
    st.bCurSceneId = st.bCurRecipeId = st.bCurUserLevel = 1;
    PlcControlAddrs& pc = sys.plcControl;
    pc.bCtlSceneSwitch = pc.bCtlRecipeChange = pc.bCtlRecipeWrite = pc.bCtlCurUserId = 1;
    for (AddrInfo* a :
        { &st.sCurSceneAddr, &st.sCurRecipeAddr, &st.sCurUserLevelAddr, &pc.sSwitchSceneAddr,
            &pc.sChangeRecipeAddr, &pc.sWriteRecipeAddr, &pc.sCtlUserIdAddr })
        a->setDefault(true);
    Row screen = systemWrite(
        QStringLiteral("written with the current screen"), [](Panel&, const Site&) { return 1; });
    screen.last = true;
    row(nullptr, st.sCurSceneAddr, screen);
    row(nullptr, st.sCurRecipeAddr,
        systemWrite(QStringLiteral("written with the recipe number"),
            [](Panel&, const Site&) { return 1; }));
    row(nullptr, st.sCurUserLevelAddr,
        systemWrite(
            QStringLiteral("written with the user level"), [](Panel&, const Site&) { return 3; }));
    // the PLC names a screen by its number, the panel reports its place
    Row switchTo = feature(
        QStringLiteral("changes the screen"),
        [this](Panel& p, const Site& s) { p.put(s, other->m_number.toInt()); },
        [](Panel&, const Site&) {
            return expect(
                CurrentScreen == 1, QStringLiteral("the screen is %1").arg(CurrentScreen));
        });
    switchTo.last = true;
    row(nullptr, pc.sSwitchSceneAddr, switchTo);
    row(nullptr, pc.sChangeRecipeAddr,
        feature(
            QStringLiteral("selects the recipe"), [](Panel& p, const Site& s) { p.put(s, 1); },
            [](Panel&, const Site&) {
                return expect(RWIWord[0] == 1, QStringLiteral("RWI0 is %1").arg(RWIWord[0]));
            }));
    const AddrInfo* recipeTarget = &r.writeAddr;
    row(nullptr, pc.sWriteRecipeAddr,
        feature(
            QStringLiteral("writes the recipe"), [](Panel& p, const Site& s) { p.put(s, 1); },
            [recipeTarget](Panel& p, const Site&) {
                const Site& target = p.site(*recipeTarget);
                if (!p.canWrite(target)) // what the panel prepared for the link
                    return expect(RecipeTransferRecord[2] == 1 && RecipeTransferRecord[3] != 0,
                        QStringLiteral("no recipe prepared for the port"));
                return expect(RWIWord[1] != 0 && p.held(target) == RWIWord[1],
                    QStringLiteral("the recipe's write address holds %1").arg(p.held(target)));
            }));
    row(nullptr, pc.sCtlUserIdAddr,
        feature(
            QStringLiteral("sets the user level"), [](Panel& p, const Site& s) { p.put(s, 3); },
            [](Panel&, const Site&) {
                return expect(
                    UserLevel == 3, QStringLiteral("the user level is %1").arg(UserLevel));
            }));

    // ---- a data log of two words, sampled on a trigger; full at two
    // samples, it notices at one
    DataLogRecord log;
    log.bEnabled = 1;
    log.sHisdatalogName = QStringLiteral("Log");
    log.nSampleType = 1;
    log.nSampleLen = 2;
    log.nSampleSize = 2;
    log.bFullNotic = 1;
    log.nFullNoticPercent = 50;
    log.items = { DataLogItem(), DataLogItem() };
    log.sampleAddr.setDefault(true);
    log.triggerAddr.setDefault(false);
    log.fullNoticeAddr.setDefault(false);
    sys.dataLogs = { log };
    DataLogRecord& l = sys.dataLogs[0];
    row(nullptr, l.fullNoticeAddr,
        systemWrite(QStringLiteral("written when the log is half full"),
            [](Panel&, const Site&) { return 1; }));
    Row sampled = feature(
        QStringLiteral("logged"),
        [](Panel& p, const Site& s) {
            p.put(s, s.value());
            p.put(s, s.value() + 1, 1);
        },
        [](Panel&, const Site& s) {
            if (rt_datalog_held() == 0)
                return QStringLiteral("no sample");
            const uint8_t* rec = rt_datalog_record(rt_datalog_held() - 1);
            return expect(rt_u16(rec, 20) == s.value() && rt_u16(rec, 22) == s.value() + 1,
                QStringLiteral("the sample holds %1, %2")
                    .arg(rt_u16(rec, 20))
                    .arg(rt_u16(rec, 22)));
        });
    sampled.room = 2;
    row(nullptr, l.sampleAddr, sampled);
    Row trigger = feature(
        QStringLiteral("triggers the log's sample"), [](Panel& p, const Site& s) { p.put(s, 1); },
        [](Panel&, const Site&) {
            return expect(
                rt_datalog_held() == 1, QStringLiteral("%1 samples").arg(rt_datalog_held()));
        });
    trigger.before = [](Panel&, const Site&) {
        return expect(rt_datalog_held() == 0, QStringLiteral("sampled before its trigger"));
    };
    row(nullptr, l.triggerAddr, trigger);

    // ---- the bit alarms in the family's mode (bits, bits of words, a word
    // naming the alarm) and a condition alarm over a limit
    const int mode = f.index % 3;
    BitAlarmSet& bits = sys.bitAlarms;
    bits.BitAlarmType = mode;
    bits.sReadAddr.setDefault(mode != 0);
    bits.nReadLen = mode == 2 ? 2 : 1;
    bits.nLanCount = 1;
    bits.messages = mode == 2 ? QVector<BitAlarmRow> { { 0, "Off" }, { 1, "Bit on" } }
                              : QVector<BitAlarmRow> { { 1, "Bit on" } };
    row(nullptr, bits.sReadAddr,
        feature(
            QStringLiteral("raises the bit alarm (mode %1)").arg(mode),
            [](Panel& p, const Site& s) { p.put(s, 1); },
            [](Panel&, const Site&) {
                return expect(activeAlarms().contains(QLatin1String("Bit on")),
                    QStringLiteral("active: %1").arg(activeAlarms().join(", ")));
            }));
    CondAlarmSet& conds = sys.condAlarms;
    conds.sReadAddr.setDefault(true);
    conds.nReadLen = 1;
    conds.nLanCount = 1;
    CondAlarmRecord band;
    for (int j = 0; j < 4; ++j)
        band.entries[j] = CondAlarmEntry { quint8(j == 3), j, QString(), QStringLiteral("0") };
    band.entries[3].sMessage = QStringLiteral("Cond high");
    band.entries[3].sLimit = QStringLiteral("100");
    conds.records = { band };
    row(nullptr, conds.sReadAddr,
        feature(
            QStringLiteral("raises the condition alarm"),
            [](Panel& p, const Site& s) { p.put(s, 300); },
            [](Panel&, const Site&) {
                return expect(activeAlarms().contains(QLatin1String("Cond high")),
                    QStringLiteral("active: %1").arg(activeAlarms().join(", ")));
            }));

    // ---- two macros whose code stands in (the second variable takes the
    // first one's value): one of bits run while a global control bit is on,
    // one of words run as the screen's macro on a trigger
    for (int word : { 0, 1 }) {
        CompileScript script;
        script.name = word ? QStringLiteral("words") : QStringLiteral("bits");
        script.compiled = true;
        AddrInfo a;
        a.setDefault(word);
        script.variables = { { a, word ? 2 : 0, 0 }, { a, word ? 2 : 0, 1 } };
        scripts.append(script);
    }
    for (CompileScript& script : scripts) {
        AddrInfo* from = &script.variables[0].addr;
        Row in = feature(
            QStringLiteral("read by the macro"),
            [](Panel& p, const Site& s) { p.put(s, s.kind ? s.value() : 1); },
            [from](Panel&, const Site& s) {
                Q_UNUSED(from);
                const uint32_t v = s.kind ? s.value() : 1;
                return expect(ranWith(v), QStringLiteral("no run with %1").arg(v));
            });
        row(nullptr, *from, in);
        row(nullptr, script.variables[1].addr,
            systemWrite(QStringLiteral("written by the macro"), [from](Panel& p, const Site& s) {
                return s.kind ? int(p.site(*from).value()) : 1;
            }));
    }
    GlobalMacroInfo global;
    global.sScript = QStringLiteral("bits");
    global.nRate = 2;
    global.bControlled = 1;
    global.addr.setDefault(false);
    settings.globalMacros = { global };
    Row control = feature(
        QStringLiteral("lets the global macro run"), [](Panel& p, const Site& s) { p.put(s, 1); },
        [](Panel&, const Site&) {
            return expect(ranWith(1), QStringLiteral("the macro did not run"));
        });
    control.before = [](Panel&, const Site&) {
        return expect(!ranWith(1), QStringLiteral("the macro ran before its control bit"));
    };
    row(nullptr, settings.globalMacros[0].addr, control);
    ScreenScript screenMacro;
    screenMacro.scriptName = QStringLiteral("words");
    screenMacro.period = 2;
    screenMacro.triggerMode = 1;
    screenMacro.triggerAddress.setDefault(false);
    main->m_scripts = { screenMacro };
    const AddrInfo* wordIn = &scripts[1].variables[0].addr;
    Row trigger2 = feature(
        QStringLiteral("runs the screen's macro"), [](Panel& p, const Site& s) { p.put(s, 1); },
        [wordIn](Panel& p, const Site&) {
            const uint32_t v = p.site(*wordIn).value();
            return expect(ranWith(v), QStringLiteral("the macro did not run"));
        });
    trigger2.before = [](Panel&, const Site&) {
        return expect(g_runs.isEmpty(), QStringLiteral("a macro ran before its trigger"));
    };
    row(nullptr, main->m_scripts[0].triggerAddress, trigger2);

    // ---- data transmissions of two bits and of two words, each on a
    // trigger
    for (int word : { 0, 1 }) {
        DataTransferRecord t;
        t.nDataType = word;
        t.nDataLen = 2;
        t.nTriggerType = 1;
        t.triggerAddr.setDefault(false);
        t.sourceAddr.setDefault(word);
        t.targetAddr.setDefault(word);
        sys.dataTransfers.append(t);
    }
    for (int i = 0; i < sys.dataTransfers.size(); ++i) {
        DataTransferRecord& t = sys.dataTransfers[i];
        const AddrInfo* source = &t.sourceAddr;
        const AddrInfo* target = &t.targetAddr;
        // the copy where the target takes it, else the slave asked for the
        // source
        auto copied = [source, target](Panel& p) {
            const Site& from = p.site(*source);
            const Site& to = p.site(*target);
            const int v0 = from.kind ? from.value() : 1, v1 = from.kind ? from.value() + 1 : 0;
            if (!p.canWrite(to))
                return expect(p.storage(from) == kInternal || p.slaveRead(from),
                    QStringLiteral("the source was not read"));
            return expect(p.held(to) == v0 && p.held(to, 1) == v1,
                QStringLiteral("the target holds %1, %2").arg(p.held(to)).arg(p.held(to, 1)));
        };
        Row trig = feature(
            QStringLiteral("triggers the transmission"),
            [](Panel& p, const Site& s) { p.put(s, 1); },
            [copied](Panel& p, const Site&) { return copied(p); });
        trig.before = [target](Panel& p, const Site&) {
            const Site& to = p.site(*target);
            return p.canWrite(to) ? expect(p.held(to) == 0 && p.held(to, 1) == 0,
                       QStringLiteral("copied before its trigger"))
                                  : QString();
        };
        row(nullptr, t.triggerAddr, trig);
        Row from = feature(
            QStringLiteral("copied"),
            [](Panel& p, const Site& s) {
                p.put(s, s.kind ? s.value() : 1);
                p.put(s, s.kind ? s.value() + 1 : 0, 1);
            },
            [copied](Panel& p, const Site&) { return copied(p); });
        from.room = 2;
        row(nullptr, t.sourceAddr, from);
        Row to = systemWrite(
            QStringLiteral("written by the transmission"), [](Panel&, const Site&) { return 0; },
            2);
        to.check = [copied](Panel& p, const Site&) { return copied(p); };
        row(nullptr, t.targetAddr, to);
    }
}

// The project's sites with their places: bits numbered from 20 (bits of
// words from word 20), words from 20, each after the room of the one before.
QVector<Site> placeSites(Project& project, AddrUseList list, QStringList* unknown)
{
    QVector<Site> sites;
    int bits = 0, words = 0;
    const Family& f = project.family;
    for (const AddrUseRecord& record : list) {
        const auto* control = dynamic_cast<QItemGroup*>(record.pItem);
        for (const AddrUseEntry& use : record.vUses) {
            Site s;
            s.control = control ? control->displayName() : QStringLiteral("system");
            s.description = use.sDescription;
            s.field = use.pAddr;
            s.kind = use.nKind ? 1 : 0;
            s.serial = int(sites.size());
            s.item = project.owners.value(use.pAddr);
            auto r = project.rows.constFind(use.pAddr);
            if (r == project.rows.constEnd()) {
                *unknown << s.name();
                continue;
            }
            s.row = &*r;
            const QString storage = s.kind ? f.wordStorage : f.bitStorage;
            const QString area = s.kind ? f.wordArea : f.bitArea;
            const bool bitsOfWords = s.kind == 0
                && (area == QLatin1String("LW_Bit") || area == QLatin1String("4X_Bit"));
            if (s.kind) {
                s.first = 20 + words;
                words += qMax(1, s.row->room) + 1;
            } else if (bitsOfWords) {
                s.first = 20 + bits / 16;
                s.bit = bits % 16;
                bits += qMax(1, s.row->room);
            } else {
                s.first = 20 + bits;
                bits += qMax(1, s.row->room);
            }
            const AddrInfo a = enter(s.kind, storage, area, { s.first, s.bit });
            if (a.sText.isEmpty()) {
                *unknown << s.name() + QStringLiteral(" (the dialog refused its address)");
                continue;
            }
            *use.pAddr = a;
            sites.append(s);
        }
    }
    return sites;
}

// The kinds the project does not place, and why: a kind registered later
// fails until it is placed or set aside here.
struct SetAside
{
    int code;
    bool permissionsOnly; // its only fields are the permission block
    const char* why;
};
const SetAside kSetAside[] = {
    { ItemIds::KindDataDisplayTime, true,
        "the permission block only, as the kinds placed carry it" },
    { ItemIds::KindAlarm, true, "the permission block only, as the kinds placed carry it" },
    { ItemIds::KindAlarmBar, true, "the permission block only, as the kinds placed carry it" },
    { ItemIds::KindHisAlarm, true, "the permission block only, as the kinds placed carry it" },
    { ItemIds::KindStaticText, true, "the permission block only, as the kinds placed carry it" },
    { ItemIds::KindRecipeTable, true, "the permission block only, as the kinds placed carry it" },
    { ItemIds::KindHistoryData, true, "the permission block only, as the kinds placed carry it" },
    { ItemIds::KindHisTrend, true, "the permission block only, as the kinds placed carry it" },
    { ItemIds::KindCalibration, false, "drawn into the screen's picture; it names no address" },
    { ItemIds::KindTable, false, "drawn into the screen's picture; it names no address" },
    { ItemIds::KindMessageBoard, false, "drawn into the screen's picture; it names no address" },
    { ItemIds::KindAnimation, false, "kept from stored files only: the panel has no part for it" },
    { ItemIds::KindKeyBoard, false, "a custom keyboard's key: the list never holds it" },
    { ItemIds::KindFunctionSelect, false, "kept from stored files only: it cannot be compiled" },
    { ItemIds::KindRecipeSelector, false,
        "kept from stored files only: the panel has no part for it" },
    { ItemIds::KindScheduler, false, "kept from stored files only: the panel has no part for it" },
    { ItemIds::KindRollGraphic, false,
        "kept from stored files only: the panel has no part for it" },
    { ItemIds::KindComposite, false, "a group: its members are listed, each as its kind" },
};
const SetAside* setAside(int code)
{
    for (const SetAside& s : kSetAside)
        if (s.code == code)
            return &s;
    return nullptr;
}

} // namespace

class TestEverySite : public QObject
{
    Q_OBJECT

    ModbusPeer m_peer;

private slots:
    void initTestCase() { bEnglishUi = 1; }
    void cleanupTestCase() { AddressContext::setProvider({}); }
    void cleanup()
    {
        rt_test_stop();
        MacroRunner = nullptr;
        m_peer.stop();
        qunsetenv("PANELWEFT_COM1");
    }

    // Every registered kind of control is placed in the project or set aside
    // above, not both; a kind set aside for naming the permission block only
    // names nothing else.
    void everyKindHasAPlace()
    {
        AddressContext::setProvider([] { return addressContext(false); });
        Project project(families().first());
        QStringList without, twice;
        for (int code : ControlKinds::codes()) {
            const ControlKind* kind = ControlKinds::find(code);
            std::unique_ptr<QGraphicsItem> item(kind->create ? kind->create() : nullptr);
            auto* control = dynamic_cast<QItemGroup*>(item.get());
            if (!control)
                continue; // a shape
            const bool placed = project.placedKinds.contains(code);
            const SetAside* aside = setAside(code);
            const QString name = QStringLiteral("%1 %2").arg(code).arg(kind->englishName);
            if (!placed && !aside)
                without << name;
            if (placed && aside)
                twice << name;
            // the one item class of the data displays takes its form from its kind
            if (auto* d = dynamic_cast<DataDisplayItem*>(control);
                d && code == ItemIds::KindDataDisplayTime)
                d->nDisplayKind = DataDisplayItem::DateTime;
            if (auto* visible = dynamic_cast<QVisableItem*>(control);
                aside && aside->permissionsOnly && visible) {
                SecurityProperty s = visible->securityProperty();
                s.bTouch = s.bVisable = s.bNotice = true;
                s.eTouch = s.eVisable = SecurityProperty::ByBit | SecurityProperty::ByWord;
                s.eNotice = SecurityProperty::NoticeBit;
                visible->setSecurityProperty(s);
                const SecurityProperty& r = visible->securityProperty();
                const QSet<const AddrInfo*> block { &r.addrTouchBit, &r.addrTouchWord,
                    &r.addrVisableBit, &r.addrVisableWord, &r.addrNoticeBit, &r.addrNoticeWord };
                for (const ItemAddressEntry& e : control->addressList())
                    QVERIFY2(block.contains(e.pAddr), qPrintable(name + ": " + e.sText));
            }
        }
        QVERIFY2(
            without.isEmpty(), qPrintable("neither placed nor set aside: " + without.join(", ")));
        QVERIFY2(twice.isEmpty(), qPrintable("placed and set aside: " + twice.join(", ")));
        for (const SetAside& s : kSetAside)
            QVERIFY2(ControlKinds::find(s.code), qPrintable(QString::number(s.code)));
    }

    void everySiteDoesWhatItsAddressNames_data()
    {
        QTest::addColumn<int>("family");
        AddressContext::setProvider([] { return addressContext(false); });
        // without the connection's areas (its address library not found) the
        // PLC half of the matrix would pass unseen
        QVERIFY2(!dialogAreas(0, kPort).isEmpty() && !dialogAreas(1, kPort).isEmpty(),
            "the address dialog offers no area of the connection");
        for (const Family& f : families())
            QTest::newRow(qPrintable(f.name())) << f.index;
    }
    void everySiteDoesWhatItsAddressNames()
    {
        QFETCH(int, family);
        AddressContext::setProvider([] { return addressContext(false); });
        const Family f = families().at(family);
        AddressContext::setProvider([f] { return addressContext(f.lwHex); });
        Project project(f);
        QStringList unknown;
        QVector<Site> sites = placeSites(project, project.uses(), &unknown);
        QVERIFY2(unknown.isEmpty(), qPrintable("no row for: " + unknown.join("; ")));

        QElapsedTimer clock;
        clock.start();
        auto phase = [&](const char* what) {
            if (qEnvironmentVariableIsSet("PW_SITE_DEBUG"))
                qInfo("%s after %lld ms", what, clock.elapsed());
        };
        QTemporaryDir dir;
        QStringList messages;
        QVERIFY2(
            compile(dir, project.sys, project.settings, project.scenes, project.scripts, &messages),
            qPrintable(messages.join('\n')));

        phase("compiled");
        QVERIFY(startPeer(m_peer, 2000));
        MacroRunner = copyFirstToSecond;
        g_runs.clear();
        rt_test_set_clock(QDateTime(QDate(2024, 3, 5), QTime(11, 22, 33)).toSecsSinceEpoch());
        QCOMPARE(startPanel(dir), 1);
        Panel panel(f, m_peer);
        for (const Site& s : sites)
            panel.byField.insert(s.field, &s);
        for (const QString& m : messages)
            if (m.startsWith(QString::number(MSG_WARNING)))
                panel.warnings << m.mid(1);
        pump(1500);

        // a write where the protocol cannot write is named by the compile
        const auto warnedOf = [&](const Site& s) {
            for (const QString& w : panel.warnings)
                if (w.contains(s.field->sText))
                    return QString();
            return QStringLiteral("no warning of the compile names it");
        };
        QStringList failed;
        auto note = [&](const Site& s, const QString& what) {
            if (!what.isEmpty())
                failed << s.name() + " (" + s.row->way + ") on " + panel.area(s) + ": " + what;
        };
        for (const Site& s : sites)
            if (s.row->before)
                note(s, s.row->before(panel, s));
        for (const Site& s : sites)
            if (s.row->put && !s.row->last)
                s.row->put(panel, s);
        // the sites that read
        QVector<const Site*> reading;
        for (const Site& s : sites)
            if (!s.row->writes && !s.row->last && !s.row->act)
                reading << &s;
        auto missing = [&](const QVector<const Site*>& of) {
            QStringList m;
            for (const Site* s : of) {
                const QString w = s->row->check(panel, *s);
                if (!w.isEmpty())
                    m << s->name() + " (" + s->row->way + ") on " + panel.area(*s) + ": " + w;
            }
            return m;
        };
        phase("put");
        int polls = 0;
        pumpUntil(
            [&] {
                const QStringList m = missing(reading);
                if (qEnvironmentVariableIsSet("PW_SITE_DEBUG") && ++polls % 20 == 0 && !m.isEmpty())
                    qInfo("%lld ms: still %s", clock.elapsed(), qPrintable(m.join("; ")));
                return m.isEmpty();
            },
            15000);
        phase("read");
        failed << missing(reading);
        // the sites that act or write, one after the other
        for (const Site& s : sites) {
            if (s.row->last || (!s.row->writes && !s.row->act))
                continue;
            if (s.row->writes && !panel.canWrite(s)) {
                note(s, warnedOf(s));
                continue;
            }
            if (s.row->act)
                s.row->act(panel, s);
            pumpUntil([&] { return s.row->check(panel, s).isEmpty(); }, 6000);
            note(s, s.row->check(panel, s));
        }
        // what changes the screen, then what follows from it
        for (const Site& s : sites)
            if (s.row->last && s.row->put)
                s.row->put(panel, s);
        for (const Site& s : sites) {
            if (!s.row->last)
                continue;
            if (s.row->writes && !panel.canWrite(s)) {
                note(s, warnedOf(s));
                continue;
            }
            pumpUntil([&] { return s.row->check(panel, s).isEmpty(); }, 6000);
            note(s, s.row->check(panel, s));
        }
        phase("written");
        QStringList matrix;
        for (const Site& s : sites)
            matrix << QStringLiteral("%1 | %2 | %3 | %4")
                          .arg(s.name(), panel.area(s), s.row->way, s.field->sText);
        qInfo("%s", qPrintable(matrix.join('\n')));
        QVERIFY2(failed.isEmpty(),
            qPrintable(QString::number(failed.size()) + " sites failed:\n" + failed.join('\n')));
    }
};

QTEST_MAIN(TestEverySite)
#include "tst_everysite.moc"
