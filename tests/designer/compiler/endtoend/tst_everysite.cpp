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
#include "items/itemids.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "plc/addresscontext.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include "link_fixture.h"
#include "online_fixture.h"

#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_features.h>
#include <rt_globals.h>
#include <rt_link.h>
#include <rt_linktest.h>
#include <rt_local.h>
#include <rt_macro.h>
#include <rt_parts.h>
#include <rt_testapi.h>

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

    QByteArray compiled(const Site& s) const
    {
        GrammarAddressSource source(addressContext(family.lwHex));
        return source.compile(*s.field, 8, 1).leftJustified(36, '\0', true);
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
};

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

// A field the panel does nothing with: the reason, for the matrix.
Row hollow(const QString& reason)
{
    Row r;
    r.way = QStringLiteral("nothing on the panel: ") + reason;
    r.check = [](Panel&, const Site&) { return QString(); };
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
    int m_cell = 0;

    // The next free place of the screen's grid: 100 x 80 cells.
    QPointF cell()
    {
        const int n = m_cell++;
        return QPointF(10 + 100 * (n % 8), 10 + 80 * (n / 8));
    }
    template <typename T> T* place(T* item)
    {
        item->setPos(cell());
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
            hollow(QStringLiteral("the record has no place for the offset address")));
        permissions(d);
    }
    {
        auto* d = new DataDisplayItem;
        d->createTextChild(QRectF(0, 0, 90, 40), QStringLiteral("AAAA"), 16);
        ValueShowAttr a;
        a.nCharCount = 4;
        a.sValueColor = QStringLiteral("0+0+0");
        a.sValueBackColor = QStringLiteral("160+160+255");
        d->setAsciiAttr(a);
        place(d);
        rowWithKind(
            d, d->asciiAttr.monitorAddr, true, shownText(PR_TEXT1, QStringLiteral("shown (text)")));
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
}

void Project::setSystem() { }

// The built macros cannot run on the PC; this stands in for every one: the
// second variable takes the first one's value.
void copyFirstToSecond(int group)
{
    std::memcpy(rt_macro_data_mut(group, 1), rt_macro_data(group, 0), 4);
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

    void everySiteDoesWhatItsAddressNames_data()
    {
        QTest::addColumn<int>("family");
        AddressContext::setProvider([] { return addressContext(false); });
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
        QCOMPARE(startPanel(dir), 1);
        Panel panel(f, m_peer);
        for (const QString& m : messages)
            if (m.startsWith(QString::number(MSG_WARNING)))
                panel.warnings << m.mid(1);
        pump(1500);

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
        pumpUntil([&] { return missing(reading).isEmpty(); }, 15000);
        phase("read");
        failed << missing(reading);
        // the sites that act or write, one after the other
        for (const Site& s : sites) {
            if (s.row->last || (!s.row->writes && !s.row->act))
                continue;
            if (s.row->writes && !panel.canWrite(s)) {
                const QString text = s.field->sText;
                bool warned = false;
                for (const QString& w : panel.warnings)
                    warned = warned || w.contains(text);
                note(s, warned ? QString() : QStringLiteral("no warning of the compile names it"));
                continue;
            }
            if (s.row->act)
                s.row->act(panel, s);
            pumpUntil([&] { return s.row->check(panel, s).isEmpty(); }, 6000);
            note(s, s.row->check(panel, s));
        }
        for (const Site& s : sites)
            if (s.row->last) {
                s.row->put(panel, s);
                pumpUntil([&] { return s.row->check(panel, s).isEmpty(); }, 6000);
                note(s, s.row->check(panel, s));
            }
        phase("written");
        QStringList matrix;
        for (const Site& s : sites)
            matrix << QStringLiteral("%1 | %2 | %3").arg(s.name(), panel.area(s), s.row->way);
        qInfo("%s", qPrintable(matrix.join('\n')));
        QVERIFY2(failed.isEmpty(),
            qPrintable(QString::number(failed.size()) + " sites failed:\n" + failed.join('\n')));
    }
};

QTEST_MAIN(TestEverySite)
#include "tst_everysite.moc"
