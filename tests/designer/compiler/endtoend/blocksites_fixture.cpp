/*
 * Builds a list of sample controls and system settings whose address fields take blocks of one or
 * more units, with panel tests for many of those blocks. A setup's function fills a project, then
 * records pointers to its address fields, the units each takes and, for many, a row that puts
 * values into the block, acts on the panel and checks the result. Rows reach memory through Block,
 * which maps an area and number to the Modbus slave's tables or the panel's own arrays, and find a
 * part by its compiled address record. The slave map and the address compiler are shared by the
 * whole process and have to be set before the rows that need them. Rows keep pointers into the
 * project, so it must outlive them, and some count on another field's row having acted first.
 */
#include "blocksites_fixture.h"

#include "compiler/compilecontext.h"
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
#include "controls/switch/switchitem.h"
#include "controls/trendchart/qtrendattr.h"
#include "controls/trendrecords/trendframes.h"
#include "controls/wheelview/wheelviewitem.h"
#include "controls/xycurve/xytrend.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "macros/macroedit.h"
#include "macros/scriptrecord.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include "link_fixture.h"
#include "online_fixture.h"

#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_features.h>
#include <rt_globals.h>
#include <rt_link.h>
#include <rt_loader.h>
#include <rt_local.h>
#include <rt_macro.h>
#include <rt_textkbd.h>

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>

#include <cmath>
#include <cstring>
#include <limits>

namespace BlockSites {

namespace {

// A function-local static, so it exists on first use whatever the order of static initialisation.
// It stays empty until setCompiledAddress fills it, and partAddressOf then finds no part at all.
std::function<QByteArray(const AddrInfo&)>& compiledAddress()
{
    static std::function<QByteArray(const AddrInfo&)> compile;
    return compile;
}

// Returns a reference to the pointer so that setSlave can assign through it. It starts null, and
// held, put and setBit follow it without a test for the 0X and 4X areas, so the map must be set
// before such a block is touched. The map stays the caller's: nothing here frees it.
modbus_mapping_t*& slave()
{
    static modbus_mapping_t* s = nullptr;
    return s;
}

} // namespace

void setCompiledAddress(std::function<QByteArray(const AddrInfo&)> compile)
{
    compiledAddress() = std::move(compile);
}

void setSlave(modbus_mapping_t* map)
{
    slave() = map;
}

// True for the two areas kept in the Modbus slave's tables. The text helpers use it to choose the
// byte order within a word.
bool Block::plc() const
{
    return area == QLatin1String("0X") || area == QLatin1String("4X");
}

// Reads unit k of the block, counted from 0. There is no range check, so k has to stay below the
// block's units. An area not listed gives -1, which no bit or unsigned 16-bit word can hold.
int Block::held(int k) const
{
    // Numbers in 0X and 4X count from 1 while the tables count from 0, hence the minus one below:
    // 4X number 1 is tab_registers[0]. The panel's own areas count from 0 and are used as they
    // are.
    const int at = first + k;
    if (area == QLatin1String("0X"))
        return slave()->tab_bits[at - 1];
    if (area == QLatin1String("4X"))
        return slave()->tab_registers[at - 1];
    if (area == QLatin1String("LB"))
        return LocalBit[at];
    // For LW_Bit the number runs on through the words, 16 bits to each: 35 is bit 3 of word 2. The
    // shift binds before the mask, so the result is 0 or 1.
    if (area == QLatin1String("LW_Bit"))
        return LocalWord[at / 16] >> (at % 16) & 1;
    if (area == QLatin1String("LW"))
        return LocalWord[at];
    if (area == QLatin1String("RWI"))
        return RWIWord[at];
    return -1;
}

// The counterpart of held, with the same numbering. Values are cut to the width of the unit, and
// an area not listed is left without a write or an error.
void Block::put(int k, int value) const
{
    const int at = first + k;
    if (area == QLatin1String("0X"))
        slave()->tab_bits[at - 1] = uint8_t(value);
    else if (area == QLatin1String("4X"))
        slave()->tab_registers[at - 1] = uint16_t(value);
    else if (area == QLatin1String("LB"))
        LocalBit[at] = uint8_t(value);
    else if (area == QLatin1String("LW_Bit"))
        LocalWord[at / 16] = uint16_t(
            value ? LocalWord[at / 16] | 1u << (at % 16) : LocalWord[at / 16] & ~(1u << (at % 16)));
    else if (area == QLatin1String("LW"))
        LocalWord[at] = uint16_t(value);
    else if (area == QLatin1String("RWI"))
        RWIWord[at] = uint16_t(value);
}

// Joins two neighbouring words, the low one first: 0x2345 at k and 0x0001 at k + 1 give
// 0x00012345. Masking before the widening keeps a negative result of held from spreading into the
// upper half.
quint32 Block::held32(int k) const
{
    return quint32(held(k) & 0xFFFF) | quint32(held(k + 1) & 0xFFFF) << 16;
}

// Splits a value in the order held32 joins it, low word at k. The block needs a unit k + 1, or the
// high half lands on whatever follows the block.
void Block::put32(int k, quint32 value) const
{
    put(k, int(value & 0xFFFF));
    put(k + 1, int(value >> 16));
}

namespace {

// The compiled address record of a part that names the field.
const uint8_t* partAddressOf(const AddrInfo& field, const uint8_t** partOut)
{
    if (!compiledAddress())
        return nullptr;
    // Padding with zeros, or cutting, to exactly 36 bytes makes the reads of the key below stay
    // inside it however short the compiled address is.
    const QByteArray key = compiledAddress()(field).leftJustified(36, '\0', true);
    // PartCount may exceed the number of parts the runtime can hold, so the smaller of the two
    // bounds the search. The first match in part order wins, even if several parts name the same
    // address.
    const int parts = PartCount > RT_MAX_PARTS ? RT_MAX_PARTS : PartCount;
    for (int i = 0; i < parts; ++i) {
        uint8_t* p = rt_part(i);
        // The link count is the part's own byte, so it is capped by the size of the link table as
        // well. Each entry is a 32-bit offset, from the start of the part, to an address record.
        for (int k = 0; k < p[PR_LINK_COUNT] && k < PR_MAX_LINKS; ++k) {
            const uint32_t o = rt_u32(p, PR_LINK_TABLE + 4 * k);
            // An offset whose 36-byte record would end past the copied part is passed over, and
            // the search goes on with the next link.
            if (o + 36 > PR_COPY_MAX)
                continue;
            const uint8_t* a = p + o;
            // Three things make a match: the first two bytes and the 32-bit number at byte 8. The
            // other bytes are left out of the comparison, and the value stored from byte 12 on,
            // which partValue reads, is among them.
            if (a[0] == uchar(key[0]) && a[1] == uchar(key[1])
                && rt_i32(a, 8) == rt_i32(reinterpret_cast<const uint8_t*>(key.constData()), 8)) {
                if (partOut)
                    *partOut = p;
                return a;
            }
        }
    }
    return nullptr;
}

} // namespace

// Gives the 8-byte double at byte 12 of the record that matches the field. NaN means that no part
// names the address, which a plain 0 could not tell apart from a value of 0; test it with isnan,
// as NaN equals nothing.
double Block::partValue() const
{
    const uint8_t* a = partAddressOf(*field, nullptr);
    return a ? rt_f64(a, 12) : std::numeric_limits<double>::quiet_NaN();
}

// Gives the start of the whole part, not of its address record, so that callers can read at the
// part's own offsets such as its text. Null when no part names the field.
const uint8_t* Block::part() const
{
    const uint8_t* p = nullptr;
    partAddressOf(*field, &p);
    return p;
}

namespace {

// A 32-bit value whose two words are both not 0, for a block of `units`
// words: its last two words, where the block ends.
constexpr quint32 kWide = 0x00012345; // 74565

// Sets the convention for the checks: an empty text means the row passed, and any other text says
// what was found instead. The checks that join a list of wrong units keep to it too, since joining
// an empty list gives an empty text.
QString expect(bool holds, const QString& otherwise)
{
    return holds ? QString() : otherwise;
}

// The value put into the block's words reaches the part that reads it.
PanelRow shownValue(quint32 value, const QString& way = QStringLiteral("shown"))
{
    // The row has no act: the panel is expected to pick the value up by itself. Comparing with ==
    // is exact here, because a double holds each 32-bit whole number without rounding.
    PanelRow r;
    r.way = way;
    r.put = [value](const Block& b) { b.put32(0, value); };
    r.check = [value](const Block& b) {
        // With 74565 in the block, a part that read just the low word would hold 9029, so the
        // check tells a 32-bit read from a 16-bit one.
        const double v = b.partValue();
        return std::isnan(v)
            ? QStringLiteral("no part reads it")
            : expect(v == value,
                QStringLiteral("the part holds %1, not %2").arg(v, 0, 'f', 0).arg(value));
    };
    return r;
}

void tapOn(const Block& b)
{
    // The tap goes to the middle of the control's scene rectangle, with scene coordinates taken as
    // panel pixels. It needs b.control, which placed fills in, so it suits control setups and not
    // the system settings.
    const QPointF c = b.control->sceneBoundingRect().center();
    Online::tap(int(c.x()), int(c.y()));
}

// A tap writes the 32-bit value over both words, which held another.
PanelRow tappedValue(quint32 value)
{
    PanelRow r;
    r.way = QStringLiteral("written by a tap");
    // The old content has a pattern in both words, so a half that was not written stays visible.
    // The float 1.5 is 0x3FC00000 with a low word of 0: were that word skipped, the block would
    // read 3fc0aaaa.
    r.put = [](const Block& b) { b.put32(0, 0xAAAAAAAA); };
    r.act = tapOn;
    r.check = [value](const Block& b) {
        return expect(b.held32(0) == value,
            QStringLiteral("holds %1, not %2").arg(b.held32(0), 0, 16).arg(value, 0, 16));
    };
    return r;
}

// The text of the block, two characters a word, first in the low byte.
QByteArray textOf(int chars)
{
    // Runs through A to Z and starts again, so neighbouring characters differ and a swap of bytes
    // or words changes the text. Character 26 is A again.
    QByteArray t;
    for (int i = 0; i < chars; ++i)
        t.append(char('A' + i % 26));
    return t;
}
// The panel's words hold the first character of two in their low byte; a
// Modbus register sends its high byte first, and the text comes in that order.
void putText(const Block& b, const QByteArray& t)
{
    // Fills each unit of the block, so the text must have at least 2 * units - 1 characters; an
    // odd last one is paired with a 0 byte. For "AB" a 4X register gets 0x4142 and a panel word
    // gets 0x4241.
    for (int k = 0; k < b.units; ++k) {
        const int first = uchar(t.at(2 * k));
        const int second = 2 * k + 1 < t.size() ? uchar(t.at(2 * k + 1)) : 0;
        b.put(k, b.plc() ? first << 8 | second : first | second << 8);
    }
}
QByteArray heldText(const Block& b)
{
    // Undoes putText with the same choice of byte order, so text put and then read comes back
    // equal. The result has two bytes for each unit, including a closing 0 byte where the text had
    // an odd length.
    QByteArray have;
    for (int k = 0; k < b.units; ++k) {
        const int w = b.held(k);
        have.append(char(b.plc() ? w >> 8 : w & 0xFF)).append(char(b.plc() ? w & 0xFF : w >> 8));
    }
    return have;
}
PanelRow shownText(int at, int chars, const QString& way)
{
    PanelRow r;
    r.way = way;
    r.put = [chars](const Block& b) { putText(b, textOf(chars)); };
    r.check = [at, chars](const Block& b) {
        // The text is read straight from the part, starting at the given offset and running for
        // the full count of characters. A text cut short or shifted by one character therefore
        // fails as a whole, and the message shows what the part had.
        const uint8_t* p = b.part();
        if (!p)
            return QStringLiteral("no part reads it");
        const QByteArray have(reinterpret_cast<const char*>(p + at), chars);
        return expect(have == textOf(chars),
            QStringLiteral("the part shows \"%1\"").arg(QString::fromLatin1(have)));
    };
    return r;
}

// 2024-03-05 11:22:33, a Tuesday, in BCD as the clock words hold it.
const uint16_t kClockWords[7] = { 0x2024, 0x03, 0x05, 0x11, 0x22, 0x33, 0x02 };

// Searches the active alarms for a number, which the bit alarm setup counts from 0. The date, time
// and text are fetched because the call takes them, and are not used.
bool alarmActive(int number)
{
    for (int i = 0; i < rt_alarm_active_count(); ++i) {
        uint16_t n = 0;
        const char *date = nullptr, *time = nullptr, *text = nullptr;
        if (rt_alarm_active_row(i, &n, &date, &time, &text) && n == number)
            return true;
    }
    return false;
}

QStringList activeAlarms()
{
    // Collects the texts of the active alarms for the checks and their failure messages. Rows that
    // cannot be read or that have no text are left out, so the list may be shorter than the active
    // count.
    QStringList texts;
    for (int i = 0; i < rt_alarm_active_count(); ++i) {
        uint16_t number = 0;
        const char *date = nullptr, *time = nullptr, *text = nullptr;
        if (rt_alarm_active_row(i, &number, &date, &time, &text) && text)
            texts << QString::fromLatin1(text);
    }
    return texts;
}

// A plain look of two colours for a switch or button.
template <typename T> void plainLook(T* sw, int states)
{
    // Whatever the lists held is dropped first, so that they end with exactly one picture and one
    // text for each state. The red part grows by 60 a state, 0, 60, 120, and stays a valid colour
    // for up to five states. State 0 is selected last, when its entries exist.
    sw->statePictures.clear();
    sw->stateTexts.clear();
    for (int i = 0; i < states; ++i) {
        sw->statePictures.append(StatePicture { 3, QString(), 0, 255, QColor(60 * i, 90, 90) });
        sw->stateTexts.append({ LanguageText() });
    }
    sw->setStateAndLanguage(0, 0);
}

// The fields a setup names and the units of each.
void units(Made& m, std::initializer_list<std::pair<AddrInfo*, int>> fields)
{
    // The keys are the addresses of the fields themselves. They must point into the object the
    // project keeps, not into a local copy that ends with the setup.
    for (const auto& [field, n] : fields)
        m.units.insert(field, n);
}

template <typename T> T* placed(Project& p, T* item, Made& m)
{
    // The second argument is one more than the number of items now in the scene, so it is 1 for
    // the first item of an empty scene. The item is also noted as the control, which is what tapOn
    // aims at.
    p.scene->addSceneItem(item, int(p.scene->items().size()) + 1);
    m.control = item;
    return item;
}

// Codes whose 32-bit value takes two words.
constexpr int kChartU32 = 1; // chart and drop-down list: 32-bit unsigned
constexpr int kTrendU32 = 3; // trend family: 32-bit unsigned
// Type codes belong to their family and cannot be swapped: 6 is an unsigned whole number here but
// a float in a switch's word operation, and 32-bit unsigned is 1, 2, 3 or 6 depending on the
// control.
constexpr int kNumericU32 = 6; // numeric display: 32-bit unsigned
constexpr int kMfBtnU32 = 2; // multi-function button: 32-bit unsigned
constexpr int kWordOpFloat = 6; // switch word operation: 32-bit float

// Makes the list in a fixed order without building any item: each entry holds a function that runs
// later on a project and a Made of its own. The usual steps inside are to fill a local attribute,
// hand it to the item, place the item, and only then take pointers to the item's own fields.
QVector<Setup> makeSetups()
{
    QVector<Setup> out;
    // Adds a control's setup with its item kind. The helper holds a reference to the local list,
    // which is fine as it is called only while this function runs.
    const auto control
        = [&out](const char* name, int code, std::function<void(Project&, Made&)> f) {
              out.append({ QString::fromLatin1(name), code, Opener::Control, std::move(f) });
          };
    // Adds a setup for a system setting. These have no item kind, so the code is -1, and the
    // opener is given by each setup in its place.
    const auto system
        = [&out](const char* name, Opener opener, std::function<void(Project&, Made&)> f) {
              out.append({ QString::fromLatin1(name), -1, opener, std::move(f) });
          };

    // ---- switches: a 32-bit float written, a multi-state switch of a 32-bit
    // word, a bit switch that shows a 32-bit word's state
    control("word switch, 32-bit float", ItemIds::KindSwitch, [](Project& p, Made& m) {
        auto* sw = new SwitchItem;
        sw->createDefaultAppearance();
        WordOperation o;
        o.action = 0; // the constant
        o.dataType = kWordOpFloat;
        o.value = 1.5;
        o.maxValue = 100;
        sw->setWordOperation(o);
        plainLook(sw, 1);
        placed(p, sw, m);
        units(m, { { &sw->wordOperation.address, 2 } });
        // The expected value is the bit pattern of the float, copied byte by byte because reading
        // a float through an integer pointer is not allowed in C++. 1.5 has an exact float form,
        // so no rounding enters the comparison.
        float f = 1.5f;
        quint32 bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        m.panel.insert(&sw->wordOperation.address, tappedValue(bits));
    });
    control("multi-state switch, 32-bit", ItemIds::KindSwitch, [](Project& p, Made& m) {
        auto* sw = new SwitchItem;
        sw->createDefaultAppearance();
        MultiStateAttr s;
        s.operation = 1;
        // Separate addresses for showing and writing give two blocks to test, each with its own
        // row below.
        s.sameAddress = false;
        s.dataType = 1;
        s.stateCount = 3;
        s.stateValues = { 0, double(kWide), double(2 * kWide) };
        sw->setMultiState(s);
        plainLook(sw, 3);
        placed(p, sw, m);
        units(m, { { &sw->multiState.monitorAddress, 2 }, { &sw->multiState.writeAddress, 2 } });
        // the state shown is the monitor's 32-bit value
        m.panel.insert(&sw->multiState.monitorAddress, shownValue(kWide));
        // a tap steps the state its write address holds (as 32 bits, so 0
        // in both words) to the next one's number
        PanelRow write = tappedValue(1);
        // The usual fill of 0xAAAAAAAA would not be a state of this switch, which has three.
        // Starting from 0, the next state's number is 1, and that is what the check expects in the
        // two words together.
        write.put = [](const Block& b) { b.put32(0, 0); };
        m.panel.insert(&sw->multiState.writeAddress, write);
    });
    control("bit switch showing a 32-bit word", ItemIds::KindSwitch, [](Project& p, Made& m) {
        auto* sw = new SwitchItem;
        sw->createDefaultAppearance();
        BitOperation o;
        o.action = 0;
        sw->setBitOperation(o);
        StateMonitorAttr s;
        s.monitorMode = 2;
        s.dataType = 1;
        s.stateCount = 2;
        s.stateValues = { 0, double(kWide) };
        sw->setStateMonitor(s);
        plainLook(sw, 2);
        placed(p, sw, m);
        // The bit written by the switch takes one unit and gets no row. The row below is for the
        // monitor address, whose second state value, 74565, needs both words.
        units(m, { { &sw->bitOperation.address, 1 }, { &sw->stateMonitor.monitorAddress, 2 } });
        m.panel.insert(&sw->stateMonitor.monitorAddress, shownValue(kWide));
    });
    // ---- a multi-function button: a coil and a 32-bit word
    control("multi-function button, 32-bit word", ItemIds::KindMfBtn, [](Project& p, Made& m) {
        auto* b = new MfBtnItem;
        b->createDefaultAppearance();
        MfBtnOperation coil;
        coil.kind = MfBtnOperation::Coil;
        coil.coilAction = 1;
        MfBtnOperation word;
        word.kind = MfBtnOperation::Word;
        word.wordAction = 2; // set data
        word.dataType = kMfBtnU32;
        // 70000 is 0x11170, so its high word is 1 and its low word 4464. A write of one word would
        // leave the other at 0xAAAA and fail the check.
        word.value = 70000;
        b->operations = { coil, word };
        b->statePictures = { StatePicture { 3, QString(), 0, 255, QColor(90, 90, 90) } };
        b->setStateAndLanguage(0, 0);
        placed(p, b, m);
        // These pointers go into the elements of the list, so they are taken after the list is
        // assigned. Adding or removing operations later could move the elements and leave the
        // pointers dangling.
        units(m, { { &b->operations[0].bitAddress, 1 }, { &b->operations[1].wordAddress, 2 } });
        m.panel.insert(&b->operations[1].wordAddress, tappedValue(70000));
        // an operation's address is checked as it is entered; OK checks a
        // word's block only
        const auto emptied = [](int row, const char* field) {
            return [row, field](QDialog& d) {
                // The row has to be selected before the edit is touched, so that the change goes
                // to the intended operation: row 0 is the coil and row 1 the word. Widgets are
                // looked up by object name and used without a test, so the names must match those
                // in the dialog.
                d.findChild<QListWidget*>(QStringLiteral("listWidget"))->setCurrentRow(row);
                auto* edit = d.findChild<QLineEdit*>(QLatin1String(field));
                edit->clear();
                // Clearing a line edit from code does not emit editingFinished, which Qt sends on
                // Return or loss of focus. Emitting it here makes the dialog treat the empty text
                // as an entry.
                emit edit->editingFinished();
            };
        };
        m.enteredEmpty.insert(&b->operations[0].bitAddress, emptied(0, "edit_operatingAddr"));
        m.enteredEmpty.insert(&b->operations[1].wordAddress, emptied(1, "edit_operatingAddr_2"));
    });
    // ---- numeric and text displays
    control("numeric display, 32-bit", ItemIds::KindDataDisplay, [](Project& p, Made& m) {
        auto* d = new DataDisplayItem;
        d->createTextChild(QRectF(0, 0, 120, 40), QStringLiteral("8888888888"), 16);
        ValueBaseAttr n;
        n.nDataType = kNumericU32;
        // Ten digits are enough for each 32-bit unsigned value, as the largest is 4294967295.
        n.nTotalDigits = 10;
        n.bAllowInput = 1;
        n.bInputSameAsMonitor = 0;
        n.nInputRangeSource = 1;
        n.bUseOffsetAddr = 1;
        n.sValueColor = QStringLiteral("0+0+0");
        n.sValueBackColor = QStringLiteral("160+160+255");
        d->setNumericAttr(n);
        placed(p, d, m);
        ValueBaseAttr& a = d->numericAttr;
        // the dialog shows the input limits' addresses from their texts
        m.sync = [&a] {
            // The texts are copied as they stand when sync runs, so it has to run after the
            // addresses are given and again if they change. The reference leads into the item,
            // which must still exist then.
            a.sInputMax = a.inputMaxAddr.sText;
            a.sInputMin = a.inputMinAddr.sText;
        };
        units(m,
            { { &a.monitorAddr, 2 }, { &a.inputAddr, 2 }, { &a.inputMaxAddr, 2 },
                { &a.inputMinAddr, 2 }, { &a.offsetAddr, 2 } });
        m.panel.insert(&a.monitorAddr, shownValue(kWide));
        // the limits the entry of 70000 keeps inside
        m.panel.insert(&a.inputMaxAddr, shownValue(100000, QStringLiteral("shown (input limit)")));
        // 65537 has 1 in both words, and 100000 is 1 and 34464. With high words lost the range
        // would be 1 to 34464, and an entry of 70000 would fall outside it.
        m.panel.insert(&a.inputMinAddr, shownValue(65537, QStringLiteral("shown (input limit)")));
        // Starts from the tap row to keep its fill and its check of 70000, and replaces the single
        // tap by a whole entry on the keypad.
        PanelRow input = tappedValue(70000);
        input.way = QStringLiteral("written by an entry on its keypad");
        input.act = [](const Block& b) {
            tapOn(b);
            // The panel is given time to bring up the keypad, since a key without a centre is
            // passed over below. A keypad that did not open thus shows up later as a wrong value
            // in the block, not as an error here.
            pump(300);
            for (int id : { 2350, 2353, 2353, 2353, 2353, 2364 }) { // 7 0 0 0 0 Ent
                int x = 0, y = 0;
                if (rt_keypad_key_center(id, &x, &y))
                    Online::tap(x, y);
            }
        };
        m.panel.insert(&a.inputAddr, input);
        m.noPanel.insert(
            &a.offsetAddr, QStringLiteral("the panel reads no offset address of a number"));
    });
    control("text display, 20 characters", ItemIds::KindDataDisplayText, [](Project& p, Made& m) {
        auto* d = new DataDisplayItem;
        d->createTextChild(QRectF(0, 0, 150, 40), QStringLiteral("AAAAAAAAAA"), 16);
        ValueShowAttr a;
        a.nCharCount = 20;
        a.nCode = 1; // GB2312: the full text keyboard
        a.bAllowInput = 1;
        a.bInputSameAsMonitor = 0;
        a.bUseOffsetAddr = 1;
        a.sValueColor = QStringLiteral("0+0+0");
        a.sValueBackColor = QStringLiteral("160+160+255");
        d->setAsciiAttr(a);
        placed(p, d, m);
        ValueShowAttr& s = d->asciiAttr;
        // Twenty characters at two a word make the 10 units of the monitor and input blocks. The
        // offset address takes one unit and has no row.
        units(m, { { &s.monitorAddr, 10 }, { &s.inputAddr, 10 }, { &s.offsetAddr, 1 } });
        m.panel.insert(&s.monitorAddr, shownText(PR_TEXT1, 20, QStringLiteral("shown (text)")));
        PanelRow input;
        input.way = QStringLiteral("written by an entry on the text keyboard");
        // The block starts full of x, none of which is in the text entered, so a character the
        // entry did not write is seen in the message.
        input.put = [](const Block& b) { putText(b, QByteArray(20, 'x')); };
        input.act = [](const Block& b) {
            tapOn(b);
            pump(300);
            for (int i = 0; i < 20; ++i) { // 1 2 ... 9 0 twice
                rt_textkbd_key(2048 + i % 10);
                pump(50);
            }
            rt_textkbd_key(2080); // Save
            // The wait after Save leaves time for the text to reach the block before the check
            // reads it. The order matters: the keyboard must be open before the keys, and the keys
            // done before Save.
            pump(600);
        };
        input.check = [](const Block& b) {
            const QByteArray have = heldText(b);
            return expect(have == "12345678901234567890",
                QStringLiteral("holds \"%1\"").arg(QString::fromLatin1(have)));
        };
        m.panel.insert(&s.inputAddr, input);
    });
    // ---- charts of 32-bit values: a bar with its range and alarm limits
    // from words, a meter with its range from words, a ring
    control("bar chart, 32-bit", ItemIds::KindChart, [](Project& p, Made& m) {
        ChartCommonAttr b;
        b.nDataType = kChartU32;
        b.dDisplayMin = 0;
        b.dDisplayMax = 1000;
        b.sBarColor = QStringLiteral("255+0+0");
        b.sBackColor = QStringLiteral("255+255+255");
        b.nPattern = 1;
        b.nRangeType = 1;
        b.nAlarmSource = 1;
        ChartItem* bar = ChartShapes::buildBarItem(b);
        ChartShapes::fitItem(bar, 90, 70);
        placed(p, bar, m);
        // The local b served only to build the bar. From here on the bar's own attributes are
        // used, since the recorded pointers must stay valid after this function ends.
        ChartCommonAttr& a = bar->commonAttr;
        units(m,
            { { &a.monitorAddr, 2 }, { &a.sourceMinAddr, 2 }, { &a.sourceMaxAddr, 2 },
                { &a.alarmMinAddr, 2 }, { &a.alarmMaxAddr, 2 } });
        const QString none = QStringLiteral("the bar's dialog has no alarm limit addresses");
        // The two lists answer different questions: noDialogField gives the reason a field cannot
        // be reached in the dialog, noPanel the reason it has no panel row. The alarm limits are
        // in both, while the range addresses are in neither.
        m.noDialogField.insert(&a.alarmMinAddr, none);
        m.noDialogField.insert(&a.alarmMaxAddr, none);
        m.panel.insert(&a.monitorAddr, shownValue(kWide));
        // The limits get 74566 and 74567, next to 74565 for the value itself, so a part that took
        // one field's words for another's would not pass.
        m.panel.insert(&a.sourceMinAddr, shownValue(kWide + 1, QStringLiteral("shown (range)")));
        m.panel.insert(&a.sourceMaxAddr, shownValue(kWide + 2, QStringLiteral("shown (range)")));
        const QString unread
            = QStringLiteral("the bar's record has no place for alarm limit addresses");
        m.noPanel.insert(&a.alarmMinAddr, unread);
        m.noPanel.insert(&a.alarmMaxAddr, unread);
    });
    control("meter, 32-bit", ItemIds::KindChart, [](Project& p, Made& m) {
        ChartMeterAttr a;
        a.nDataType = kChartU32;
        a.dMin = 0;
        a.dMax = 1000;
        a.sMin = QStringLiteral("0");
        a.sMax = QStringLiteral("1000");
        a.nRangeType = 1;
        a.sPointerColor = QStringLiteral("255+0+0");
        a.sBackColor = QStringLiteral("255+255+255");
        a.sScaleColor = QStringLiteral("0+0+0");
        MeterDialSettings dial;
        // The settings are shaped before the dial is built from them. The meter's attributes are
        // set on the finished item, and the reference taken further down is to the item's copy.
        MeterDial::applyDialShape(dial, 1);
        ChartItem* meter = MeterDial::buildMeterItem(dial, false, 12);
        meter->setMeterAttr(a);
        meter->chartKind = ChartItem::Meter;
        ChartShapes::fitItem(meter, 80, 70);
        placed(p, meter, m);
        ChartMeterAttr& r = meter->meterAttr;
        units(m, { { &r.monitorAddr, 2 }, { &r.sourceMinAddr, 2 }, { &r.sourceMaxAddr, 2 } });
        const QString none = QStringLiteral("the meter's dialog has no range addresses");
        m.noDialogField.insert(&r.sourceMinAddr, none);
        m.noDialogField.insert(&r.sourceMaxAddr, none);
        m.panel.insert(&r.monitorAddr, shownValue(kWide));
        const QString unread
            = QStringLiteral("the meter's record has no place for range addresses");
        m.noPanel.insert(&r.sourceMinAddr, unread);
        m.noPanel.insert(&r.sourceMaxAddr, unread);
    });
    control("ring chart, 32-bit", ItemIds::KindChart, [](Project& p, Made& m) {
        ChartDonutAttr d;
        d.nDataType = kChartU32;
        d.nSpanAngle = 270;
        d.dMax = 1000;
        d.lineColor = QColor(0, 0, 220);
        ChartItem* ring = ChartShapes::buildDonutItem(d);
        ChartShapes::fitItem(ring, 70, 70);
        placed(p, ring, m);
        units(m, { { &ring->donutAttr.monitorAddr, 2 } });
        m.panel.insert(&ring->donutAttr.monitorAddr, shownValue(kWide));
    });
    // ---- the QR code: its text of 30 characters, two a word
    control("QR code, 30 characters", ItemIds::KindQRcode, [](Project& p, Made& m) {
        auto* qr = new QRcodeItem;
        qr->buildDefaultChildren();
        // The attributes are read, changed in one place and set again, so the others keep the
        // values the item came with. Thirty characters fill the 15 words without a spare byte.
        QRcodeAttr a = qr->attributes();
        a.nCharLength = 30;
        qr->setAttributes(a);
        placed(p, qr, m);
        units(m, { { &qr->monitorAddr, 15 } });
        m.panel.insert(
            &qr->monitorAddr, shownText(PR_TEXT3, 30, QStringLiteral("shown (text drawn)")));
    });
    // ---- curves: eight channels of 32-bit values, X-Y pairs of four
    control("trend chart, 8 channels of 32 bits", ItemIds::KindTrend, [](Project& p, Made& m) {
        auto* trend = new QTrendAttr;
        trend->channelCount = 8;
        trend->dataType = kTrendU32;
        trend->sampleTime = 1;
        trend->samplePoints = 10;
        trend->pens = QList<TrendPen>(8, TrendPen { QColor(255, 0, 0), 1, 1000.0, 0.0 });
        trend->axis.yMax = 1000;
        TrendFrames::buildTrendChart(trend, 1);
        placed(p, trend, m);
        // Eight channels of two words each make 16 units to read. The trigger and clear addresses
        // take one unit each and have no row.
        units(
            m, { { &trend->triggerAddr, 1 }, { &trend->readAddr, 16 }, { &trend->clearAddr, 1 } });
        PanelRow sampled;
        sampled.way = QStringLiteral("sampled, a channel each 32-bit value");
        sampled.put = [](const Block& b) {
            // Channel k has its value at words 2k and 2k + 1: channel 7 takes words 14 and 15 and
            // holds 74572. Differing values show a channel that read its neighbour's words.
            for (int k = 0; k < 8; ++k)
                b.put32(2 * k, kWide + quint32(k));
        };
        sampled.check = [](const Block&) -> QString {
            for (int c = 0; c < CurveCount; ++c) {
                // The first curve marked 113 is the one judged, and the function returns from
                // inside the loop. Getting past the loop means that no such curve exists, which is
                // reported as a failure.
                if (CurveTable[c][6] != 113)
                    continue;
                QStringList wrong;
                for (int k = 0; k < 8; ++k) {
                    float v;
                    // The start of the channel's buffer is copied into a float, whatever element
                    // type the buffer has. Exact comparison is sound, as a float holds whole
                    // numbers up to 16777216 without rounding.
                    std::memcpy(&v, CurveBuffers[c][k], sizeof v);
                    if (v != float(kWide + quint32(k)))
                        wrong << QStringLiteral("channel %1 %2").arg(k).arg(v, 0, 'f', 0);
                }
                return wrong.join(QStringLiteral(", "));
            }
            return QStringLiteral("no curve of the trend");
        };
        m.panel.insert(&trend->readAddr, sampled);
    });
    control("X-Y curve, 4 channels of 32 bits", ItemIds::KindXYTrend, [](Project& p, Made& m) {
        auto* xy = new XYtrend;
        xy->channelCount = 4;
        xy->dataType = kTrendU32;
        xy->pens = QList<TrendPen>(4, TrendPen { QColor(255, 0, 0), 1, 1000.0, 0.0 });
        TrendFrames::buildXYTrendChart(xy, 1);
        placed(p, xy, m);
        // Each of the four channels reads an X and a Y of two words, which again makes 16 units,
        // though with half the channels of the trend chart.
        units(m, { { &xy->triggerAddr, 1 }, { &xy->readAddr, 16 }, { &xy->clearAddr, 1 } });
        PanelRow pairs;
        pairs.way = QStringLiteral("sampled, a pair of 32-bit values a channel");
        pairs.put = [](const Block& b) {
            for (int k = 0; k < 8; ++k)
                b.put32(2 * k, kWide + quint32(k));
        };
        pairs.check = [](const Block&) -> QString {
            for (int c = 0; c < CurveCount; ++c) {
                if (CurveTable[c][6] != 40)
                    continue;
                QStringList wrong;
                // Pairs lie in turn, X before Y: channel 3 has X in words 12 and 13, 74571, and Y
                // in words 14 and 15, 74572. Swapped coordinates therefore fail.
                for (int k = 0; k < 4; ++k) {
                    if (XYCurrentX[c][k] != float(kWide + quint32(2 * k))
                        || XYCurrentY[c][k] != float(kWide + quint32(2 * k + 1)))
                        wrong << QStringLiteral("channel %1 %2, %3")
                                     .arg(k)
                                     .arg(XYCurrentX[c][k], 0, 'f', 0)
                                     .arg(XYCurrentY[c][k], 0, 'f', 0);
                }
                return wrong.join(QStringLiteral("; "));
            }
            return QStringLiteral("no curve of the X-Y curve");
        };
        m.panel.insert(&xy->readAddr, pairs);
    });
    control("data group, 50 values of 32 bits", ItemIds::KindDataGroup, [](Project& p, Made& m) {
        auto* g = new QTrendDataGroupAttr;
        g->nDataType = kTrendU32;
        g->nSampleCount = 50;
        g->nSampleMode = 0;
        g->axisSettings.yMin = 0;
        g->axisSettings.yMax = 1e7;
        g->buildDataGroupChart(1);
        placed(p, g, m);
        // Fifty values of two words make 100 units. The sample count is a constant here, so the
        // address for a count still takes its two units but has no value to show on the panel.
        units(m, { { &g->triggerAddr, 1 }, { &g->readAddr, 100 }, { &g->sampleAddr, 2 } });
        PanelRow values;
        values.way = QStringLiteral("sampled on its trigger, 50 32-bit values");
        values.put = [](const Block& b) {
            for (int k = 0; k < 50; ++k)
                b.put32(2 * k, kWide + quint32(k));
        };
        // The pointer is captured and not a copy of the address, so setBit uses whatever number
        // the field holds when the row acts. The other rows that fire a trigger do the same.
        const AddrInfo* trigger = &g->triggerAddr;
        values.act = [trigger](const Block&) {
            setBit(*trigger, 1);
            // Sampling happens while the panel runs on, so time passes here before the check looks
            // at the samples.
            pump(500);
        };
        values.check = [](const Block&) {
            QStringList wrong;
            for (int k = 0; k < 50; ++k)
                if (DataGroupSamples[k] != double(kWide + quint32(k)))
                    wrong << QStringLiteral("%1: %2").arg(k).arg(DataGroupSamples[k], 0, 'f', 0);
            return wrong.join(QStringLiteral(", "));
        };
        m.panel.insert(&g->readAddr, values);
        m.noPanel.insert(&g->sampleAddr,
            QStringLiteral("a group of a constant count reads no count from its word"));
    });
    // ---- a message display, a drop-down list and a slide switch of 32-bit
    // words
    control("message display, 32-bit", ItemIds::KindMessageShow, [](Project& p, Made& m) {
        auto* s = new QMessageShowAttr;
        s->addToGroup(new QRectItem(QRectF(0, 0, 90, 40), nullptr));
        s->nStateCount = 2;
        // This display selects 32 bits by a flag, where the other controls use a type code; the
        // block is two words either way.
        s->b32Bit = true;
        placed(p, s, m);
        units(m, { { &s->monitorAddr, 2 } });
        m.panel.insert(&s->monitorAddr, shownValue(kWide));
    });
    control("drop-down list, 32-bit", ItemIds::KindDropDownList, [](Project& p, Made& m) {
        auto* list = new DropDownListItem;
        list->attr.nStatusCount = 2;
        list->attr.nDataType = kChartU32;
        list->buildShape();
        placed(p, list, m);
        units(m, { { &list->attr.addrWord, 2 } });
        m.panel.insert(&list->attr.addrWord, shownValue(kWide));
    });
    control("slide switch, 32-bit", ItemIds::KindSlideSwitch, [](Project& p, Made& m) {
        auto* slide = new SlideSwitchItem;
        slide->sMaxValue = QStringLiteral("100000");
        // With the range taken from words, the maximum and minimum become blocks of their own.
        // 100000 and 65537 leave the value 74565 inside the range.
        slide->bDynamicRange = true;
        slide->nDataType = 1;
        slide->buildShape(QRectF(0, 0, 90, 30));
        placed(p, slide, m);
        units(m, { { &slide->addrWrite, 2 }, { &slide->addrMax, 2 }, { &slide->addrMin, 2 } });
        m.panel.insert(&slide->addrWrite, shownValue(kWide));
        m.panel.insert(&slide->addrMax, shownValue(100000, QStringLiteral("shown (range)")));
        m.panel.insert(&slide->addrMin, shownValue(65537, QStringLiteral("shown (range)")));
    });
    // ---- the kinds whose fields name one unit each
    control("picture display of a word", ItemIds::KindImage, [](Project& p, Made& m) {
        auto* image = new ImageItem;
        image->addToGroup(new QRectItem(QRectF(0, 0, 80, 60), nullptr));
        image->multiPicture = 1;
        image->switchMode = 2;
        image->stateCount = 2;
        image->states = { PictureState { "0", "red", 0, 0 }, PictureState { "1", "green", 0, 1 } };
        image->setStateAndLanguage(0, 0);
        placed(p, image, m);
        units(m, { { &image->monitorAddress, 1 } });
        m.sync = [image] { image->monitorText = image->monitorAddress.sText; };
    });
    control("GIF display of a bit", ItemIds::KindGif, [](Project& p, Made& m) {
        auto* gif = new QStaticPictureItem;
        // its frame: a GIF display without one copies as nothing
        gif->addToGroup(new QPixmapItem(QPixmap(80, 60), QSize(80, 60)));
        gif->pictureName = QStringLiteral("anim"); // the project's picture of two frames
        gif->bitControlled = 1;
        gif->setStateAndLanguage(0, 0);
        placed(p, gif, m);
        units(m, { { &gif->controlBit, 1 } });
        m.sync = [gif] { gif->controlBitText = gif->controlBit.sText; };
    });
    control("flow block", ItemIds::KindFlowBlock, [](Project& p, Made& m) {
        auto* flow = new FlowBlockItem;
        // a segment: a flow block without one copies as nothing
        auto* segment = new QRectItem(QRectF(0, 0, 90, 20), nullptr);
        segment->setName(QStringLiteral("Flow0"));
        flow->addToGroup(segment);
        placed(p, flow, m);
        units(m, { { &flow->attr.triggerAddr, 1 } });
        m.sync = [flow] { flow->attr.sTriggerAddr = flow->attr.triggerAddr.sText; };
    });
    control(
        "move track with its range from words", ItemIds::KindMoveTrack, [](Project& p, Made& m) {
            auto* track = new moveTrackItem;
            track->buildDefaultChildren();
            track->attr.nRangeType = 1;
            placed(p, track, m);
            units(m,
                { { &track->attr.writeAddr, 1 }, { &track->attr.minAddr, 1 },
                    { &track->attr.maxAddr, 1 } });
        });
    control("wheel", ItemIds::KindWheelView, [](Project& p, Made& m) {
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
        placed(p, wheel, m);
        // The accessor gives the attributes as const, while the map needs pointers it can write
        // through. The cast is allowed because the wheel itself was not created const.
        units(m, { { const_cast<AddrInfo*>(&wheel->wheelViewAttr().writeAddr), 1 } });
    });

    // ---- the system settings
    system("clock written to the PLC", Opener::Clock, [](Project& p, Made& m) {
        ClockSettings& c = p.sys->clock;
        c.bWriteToPLC = 1;
        c.write.nTriggerType = 1;
        // In these setups setDefault takes true for a field of words and false for a field of a
        // single bit, as the data and its trigger show here.
        c.write.dataAddr.setDefault(true);
        c.write.triggerAddr.setDefault(false);
        units(m, { { &c.write.dataAddr, 7 }, { &c.write.triggerAddr, 1 } });
        PanelRow data;
        data.way = QStringLiteral("written with the clock on its trigger");
        const AddrInfo* trigger = &c.write.triggerAddr;
        data.act = [trigger](const Block&) { setBit(*trigger, 1); };
        data.check = [](const Block& b) {
            QStringList have;
            bool all = true;
            // Words are compared in the order year, month, day, hour, minute, second, weekday. BCD
            // numbers of two digits sort like decimal ones, so the seconds may run from 0x33 to
            // 0x59. The check has to come before the minute turns, or the minute word differs as
            // well.
            for (int k = 0; k < 7; ++k) {
                have << QString::number(b.held(k), 16);
                // the seconds go on while the panel runs
                all = all
                    && (k == 5 ? b.held(k) >= kClockWords[k] && b.held(k) <= 0x59
                               : b.held(k) == kClockWords[k]);
            }
            return expect(all, QStringLiteral("holds ") + have.join(QLatin1Char(' ')));
        };
        m.panel.insert(&c.write.dataAddr, data);
    });
    system("clock read from the PLC", Opener::Clock, [](Project& p, Made& m) {
        ClockSettings& c = p.sys->clock;
        c.bReadFromPLC = 1;
        c.read.nTriggerType = 1;
        c.read.dataAddr.setDefault(true);
        c.read.triggerAddr.setDefault(false);
        units(m, { { &c.read.dataAddr, 7 }, { &c.read.triggerAddr, 1 } });
        PanelRow data;
        data.way = QStringLiteral("read as the clock on its trigger");
        data.put = [](const Block& b) {
            for (int k = 0; k < 7; ++k)
                b.put(k, kClockWords[k]);
        };
        const AddrInfo* trigger = &c.read.triggerAddr;
        data.act = [trigger](const Block&) { setBit(*trigger, 1); };
        data.check = [](const Block&) {
            const rt_clock_setting_t& s = ClockSetting;
            // The words come in as BCD and the setting holds plain numbers: 0x11 is read as 11,
            // not 17. The year keeps its last two digits, so 0x2024 becomes 24.
            return expect(s.year == 24 && s.month == 3 && s.day == 5 && s.hour == 11
                    && s.minute == 22 && s.second == 33 && s.weekday == 2,
                QStringLiteral("the clock setting reads %1-%2-%3 %4:%5:%6 day %7")
                    .arg(s.year)
                    .arg(s.month)
                    .arg(s.day)
                    .arg(s.hour)
                    .arg(s.minute)
                    .arg(s.second)
                    .arg(s.weekday));
        };
        m.panel.insert(&c.read.dataAddr, data);
    });
    system("recipe of 10 32-bit values", Opener::Recipe, [](Project& p, Made& m) {
        class RecipeRecord r; // the class: the runtime has a record of the name
        r.bWRecipeToPlc = 1;
        r.bRRecipeFromPlc = 1;
        r.bRaddrSameWaddr = 0;
        r.sRecipeName = QStringLiteral("Mix");
        r.nRecipeLen = 10;
        r.nRecipeTotalNum = 1;
        r.nDataType = 1;
        r.recipeNames = { QStringLiteral("A") };
        for (int i = 0; i < r.nRecipeLen; ++i)
            r.elementNames << QStringLiteral("e%1").arg(i);
        QStringList values;
        for (int i = 0; i < r.nRecipeLen; ++i)
            values << QString::number(kWide + quint32(i));
        r.values = { values };
        r.writeAddr.setDefault(true);
        r.readAddr.setDefault(true);
        p.sys->recipes = { r };
        // The pointers must go to the stored recipe, as r is a local copy that ends with this
        // function. Assigning the recipe list again would leave them dangling.
        class RecipeRecord& kept = p.sys->recipes[0];
        units(m, { { &kept.writeAddr, 20 }, { &kept.readAddr, 20 } });
        // the recipe's 32-bit values stand from RWI2 on
        PanelRow write;
        write.way = QStringLiteral("written with the recipe (LB3990)");
        write.act = [](const Block&) { LocalBit[3990] = 1; };
        write.check = [](const Block& b) {
            QStringList wrong;
            // Each word must equal the recipe's word in RWI. The low words, at even k, must also
            // differ from 0, or an empty recipe copied to an empty block would pass.
            for (int k = 0; k < b.units; ++k)
                if (b.held(k) != RWIWord[2 + k] || (k % 2 == 0 && RWIWord[2 + k] == 0))
                    wrong << QStringLiteral("%1: %2 for %3")
                                 .arg(k)
                                 .arg(b.held(k))
                                 .arg(RWIWord[2 + k]);
            return wrong.join(QStringLiteral(", "));
        };
        m.panel.insert(&kept.writeAddr, write);
        PanelRow read;
        read.way = QStringLiteral("read into the recipe (LB3991)");
        read.put = [](const Block& b) {
            // The numbers from 0x20000 on differ from the recipe's stored ones, which start at
            // 0x12345, so values left from before cannot pass for values just read.
            for (int k = 0; k < b.units / 2; ++k)
                b.put32(2 * k, 0x00020000u + quint32(k));
        };
        read.act = [](const Block&) { LocalBit[3991] = 1; };
        read.check = [](const Block& b) {
            QStringList wrong;
            for (int k = 0; k < b.units / 2; ++k) {
                // Value k has its low word at RWI 2 + 2k and its high word next to it. The tenth,
                // k = 9, is at 20 and 21.
                const quint32 v = quint32(RWIWord[2 + 2 * k]) | quint32(RWIWord[3 + 2 * k]) << 16;
                if (v != 0x00020000u + quint32(k))
                    wrong << QStringLiteral("%1: %2").arg(k).arg(v, 0, 16);
            }
            return wrong.join(QStringLiteral(", "));
        };
        m.panel.insert(&kept.readAddr, read);
    });
    system("data log of 32 items", Opener::DataLog, [](Project& p, Made& m) {
        DataLogRecord log;
        log.bEnabled = 1;
        log.sHisdatalogName = QStringLiteral("Log");
        log.nSampleType = 1;
        log.nSampleLen = 32;
        log.nSampleSize = 10;
        log.bFullNotic = 1;
        log.items = QVector<DataLogItem>(32);
        for (int i = 0; i < log.items.size(); ++i)
            log.items[i].sAddrName = QStringLiteral("i%1").arg(i);
        log.sampleAddr.setDefault(true);
        log.triggerAddr.setDefault(false);
        log.fullNoticeAddr.setDefault(false);
        p.sys->dataLogs = { log };
        // As with the recipe, the log was copied into the list, so the addresses are taken from
        // the stored record.
        DataLogRecord& l = p.sys->dataLogs[0];
        units(m, { { &l.sampleAddr, 32 }, { &l.triggerAddr, 1 }, { &l.fullNoticeAddr, 1 } });
        PanelRow logged;
        logged.way = QStringLiteral("logged on its trigger, 32 words");
        logged.put = [](const Block& b) {
            for (int k = 0; k < b.units; ++k)
                b.put(k, 0x1000 + k);
        };
        const AddrInfo* trigger = &l.triggerAddr;
        logged.act = [trigger](const Block&) { setBit(*trigger, 1); };
        logged.check = [](const Block& b) {
            // With nothing logged, the index of the last record would be -1, so this case is
            // answered first.
            if (rt_datalog_held() == 0)
                return QStringLiteral("no sample");
            const uint8_t* rec = rt_datalog_record(rt_datalog_held() - 1);
            QStringList wrong;
            // The logged words start at byte 20 of the record, two bytes each, so the last of the
            // 32 is at byte 82. Each item has a value of its own, 0x1000 to 0x101F, which shows
            // items in the wrong order.
            for (int k = 0; k < b.units; ++k)
                if (rt_u16(rec, 20 + 2 * k) != 0x1000 + k)
                    wrong << QStringLiteral("%1: %2").arg(k).arg(rt_u16(rec, 20 + 2 * k), 0, 16);
            return wrong.join(QStringLiteral(", "));
        };
        m.panel.insert(&l.sampleAddr, logged);
    });
    const auto bitAlarms = [](int type, int alarms, int read) {
        // Returns the setup function with the three numbers copied into it, as it runs after this
        // helper has gone. alarms counts alarms, while read counts the units they take up.
        return [type, alarms, read](Project& p, Made& m) {
            BitAlarmSet& z = p.sys->bitAlarms;
            z.BitAlarmType = type;
            z.sReadAddr.setDefault(type != 0);
            // The length is given in alarms for both types, not in words: 64 alarms are 64 units
            // as bits but 4 units as bits of words.
            z.nReadLen = alarms;
            z.nLanCount = 1;
            z.messages = QVector<BitAlarmRow>(alarms, BitAlarmRow { 1, QStringLiteral("On") });
            z.jumpScreens = QStringList(alarms, QStringLiteral("未使用"));
            z.backScreens = z.jumpScreens;
            units(m, { { &z.sReadAddr, read } });
            // the last alarm's bit: the last bit of the block
            PanelRow raised;
            raised.way = QStringLiteral("raises the last alarm from the block's last bit");
            raised.put = [type, alarms](const Block& b) {
                if (type == 0)
                    b.put(alarms - 1, 1);
                else
                    b.put((alarms - 1) / 16, 1 << ((alarms - 1) % 16));
            };
            raised.check = [alarms](const Block&) {
                return expect(alarmActive(alarms - 1),
                    QStringLiteral("active: %1").arg(activeAlarms().join(QStringLiteral(", "))));
            };
            m.panel.insert(&z.sReadAddr, raised);
        };
    };
    system("64 bit alarms on bits", Opener::BitAlarms, bitAlarms(0, 64, 64));
    system("64 bit alarms on bits of words", Opener::BitAlarms, bitAlarms(1, 64, 4));
    system("condition alarms on 31 words", Opener::CondAlarms, [](Project& p, Made& m) {
        CondAlarmSet& z = p.sys->condAlarms;
        z.sReadAddr.setDefault(true);
        z.nReadLen = 31;
        z.nLanCount = 1;
        CondAlarmRecord band;
        // Of the four entries in a record, just the last has its flag set, and it then gets the
        // message and the limit of 100. The 31 records are copies of this one.
        for (int j = 0; j < 4; ++j)
            band.entries[j] = CondAlarmEntry { quint8(j == 3), j, QString(), QString::number(j) };
        band.entries[3].sMessage = QStringLiteral("High");
        band.entries[3].sLimit = QStringLiteral("100");
        z.records = QVector<CondAlarmRecord>(31, band);
        units(m, { { &z.sReadAddr, 31 } });
        PanelRow raised;
        raised.way = QStringLiteral("raises the last condition alarm from the block's last word");
        // Only the last word is written, with 300 against the limit of 100. The check wants the
        // message exactly once: none means the last word was not read, and more than one means
        // that other words raised it too.
        raised.put = [](const Block& b) { b.put(30, 300); };
        raised.check = [](const Block&) {
            return expect(activeAlarms().count(QStringLiteral("High")) == 1,
                QStringLiteral("active: %1").arg(activeAlarms().join(QStringLiteral(", "))));
        };
        m.panel.insert(&z.sReadAddr, raised);
    });
    const auto transfer = [](int type, int length, int copied) {
        // length counts elements of the given type and copied counts units: 64 double words are
        // 128 words, while for words and bits the two numbers are equal.
        return [type, length, copied](Project& p, Made& m) {
            DataTransferRecord t;
            t.nDataType = type;
            t.nDataLen = length;
            t.nTriggerType = 1;
            t.triggerAddr.setDefault(false);
            t.sourceAddr.setDefault(type != 0);
            t.targetAddr.setDefault(type != 0);
            p.sys->dataTransfers = { t };
            DataTransferRecord& r = p.sys->dataTransfers[0];
            units(
                m, { { &r.triggerAddr, 1 }, { &r.sourceAddr, copied }, { &r.targetAddr, copied } });
            // Bits follow the pattern 1, 0, 0, so a copy that is one place off differs. Words get
            // 0x3000 plus their index, and so each has a value of its own.
            const auto valueAt
                = [type](int k) { return type == 0 ? (k % 3 == 0 ? 1 : 0) : 0x3000 + k; };
            PanelRow source;
            source.way = QStringLiteral("copied to the target on its trigger");
            source.put = [valueAt](const Block& b) {
                for (int k = 0; k < b.units; ++k)
                    b.put(k, valueAt(k));
            };
            const AddrInfo* trigger = &r.triggerAddr;
            const AddrInfo* target = &r.targetAddr;
            source.act = [trigger](const Block&) { setBit(*trigger, 1); };
            source.check = [valueAt, target](const Block& b) {
                // The check reads the other field's block through the pointer to that field, so
                // the target must be one of the blocks in the same setup.
                const Block* to = b.other(target);
                QStringList wrong;
                for (int k = 0; k < b.units; ++k)
                    if (to->held(k) != valueAt(k))
                        wrong << QStringLiteral("%1: %2").arg(k).arg(to->held(k));
                return wrong.isEmpty()
                    ? QString()
                    : QStringLiteral("the target holds ") + wrong.join(QStringLiteral(", "));
            };
            m.panel.insert(&r.sourceAddr, source);
            PanelRow written = source;
            written.way = QStringLiteral("written from the source on its trigger");
            // The target starts with the opposite of each bit, or with 0 for words, since 0x3000 +
            // k is never 0. No unit matches the source until the copy has been made.
            written.put = [valueAt](const Block& b) {
                for (int k = 0; k < b.units; ++k)
                    b.put(k, valueAt(k) ? 0 : 1);
            };
            // after the source's trigger
            written.act = [](const Block&) {};
            const AddrInfo* from = &r.sourceAddr;
            written.check = [from](const Block& b) {
                // Compares with what the source block holds now and not with fixed numbers. It can
                // pass only once the source's row has fired the trigger, as this row's own act
                // does nothing.
                const Block* s = b.other(from);
                QStringList wrong;
                for (int k = 0; k < b.units; ++k)
                    if (b.held(k) != s->held(k))
                        wrong << QStringLiteral("%1: %2").arg(k).arg(b.held(k));
                return wrong.join(QStringLiteral(", "));
            };
            m.panel.insert(&r.targetAddr, written);
        };
    };
    system("data transfer of 64 words", Opener::DataTransfer, transfer(1, 64, 64));
    system("data transfer of 64 double words", Opener::DataTransfer, transfer(2, 64, 128));
    system("data transfer of 64 bits", Opener::DataTransfer, transfer(0, 64, 64));
    system("the panel's status and the PLC's control", Opener::Control, [](Project& p, Made& m) {
        PanelStatusAddrs& st = p.sys->panelStatus;
        st.bCurSceneId = st.bCurRecipeId = st.bCurUserLevel = 1;
        PlcControlAddrs& pc = p.sys->plcControl;
        pc.bCtlSceneSwitch = pc.bCtlRecipeChange = pc.bCtlRecipeWrite = pc.bCtlCurUserId = 1;
        // These seven fields have one unit each and no panel row. Status and control fields are
        // entered in different dialogs, so each field names its own opener.
        for (AddrInfo* a : { &st.sCurSceneAddr, &st.sCurRecipeAddr, &st.sCurUserLevelAddr }) {
            a->setDefault(true);
            m.units.insert(a, 1);
            m.openers.insert(a, Opener::PanelStatus);
        }
        for (AddrInfo* a : { &pc.sSwitchSceneAddr, &pc.sChangeRecipeAddr, &pc.sWriteRecipeAddr,
                 &pc.sCtlUserIdAddr }) {
            a->setDefault(true);
            m.units.insert(a, 1);
            m.openers.insert(a, Opener::PlcControl);
        }
    });
    // A macro run by a global macro on a control bit, a screen's macro on its
    // trigger: the stand-in for the built code copies its first variable's
    // 32-bit value into its second.
    system("macro variables of 32 bits", Opener::Macro, [](Project& p, Made& m) {
        ScriptRecord r = MacroEdit::newMacro(QStringLiteral("copy"));
        // The two variables differ in name and direction alone: the first, with 0, is read and the
        // second, with 1, is written.
        for (int i = 0; i < 2; ++i) {
            MacroVariable v;
            v.name = QStringLiteral("v%1").arg(i);
            v.dataType = 4; // unsigned int
            v.rwProperty = i; // read, then write
            v.addr.setDefault(true);
            r.addVariable(v);
        }
        r.setCompiled(true);
        p.scripts->append(r);
        GlobalMacroInfo global;
        global.sScript = QStringLiteral("copy");
        global.nRate = 2;
        global.bControlled = 1;
        global.addr.setDefault(false);
        p.settings->globalMacros = { global };
        ScreenScript screen;
        screen.scriptName = QStringLiteral("copy");
        screen.period = 2;
        screen.triggerMode = 1;
        screen.triggerAddress.setDefault(false);
        p.scene->m_scripts = { screen };
        // The records are taken from the script that was appended, as r itself ends here. The same
        // goes for the global macro and the screen's script, which are reached through the project
        // below.
        QVector<MacroVariable>& vars = p.scripts->last().variableRecords();
        m.openers.insert(&p.settings->globalMacros[0].addr, Opener::GlobalMacro);
        m.openers.insert(&p.scene->m_scripts[0].triggerAddress, Opener::ScreenMacro);
        units(m,
            { { &vars[0].addr, 2 }, { &vars[1].addr, 2 }, { &p.settings->globalMacros[0].addr, 1 },
                { &p.scene->m_scripts[0].triggerAddress, 1 } });
        PanelRow read;
        read.way = QStringLiteral("read by the macro, written by it to the second");
        read.put = [](const Block& b) { b.put32(0, kWide); };
        const AddrInfo* control = &p.settings->globalMacros[0].addr;
        const AddrInfo* second = &vars[1].addr;
        // The row sets the global macro's control bit. The screen's trigger has its unit recorded
        // but is not set by either row.
        read.act = [control](const Block&) { setBit(*control, 1); };
        read.check = [second](const Block& b) {
            const Block* to = b.other(second);
            return expect(to->held32(0) == kWide,
                QStringLiteral("the second holds %1").arg(to->held32(0), 0, 16));
        };
        m.panel.insert(&vars[0].addr, read);
        PanelRow written = read;
        // The second variable starts with a pattern unlike the first one's 0x00012345, so equality
        // shows that the macro wrote it. Its act is empty because the first variable's row sets
        // the control bit.
        written.put = [](const Block& b) { b.put32(0, 0xAAAAAAAA); };
        written.act = [](const Block&) {};
        const AddrInfo* first = &vars[0].addr;
        written.check = [first](const Block& b) {
            return expect(b.held32(0) == b.other(first)->held32(0),
                QStringLiteral("holds %1").arg(b.held32(0), 0, 16));
        };
        m.panel.insert(&vars[1].addr, written);
    });
    return out;
}

} // namespace

// Sets one bit by the address in the field's texts, without a Block. It writes straight into
// memory and does not wait, so callers that need the panel to react have to let it run afterwards.
void setBit(const AddrInfo& bit, int value)
{
    if (bit.sArea == QLatin1String("0X")) {
        slave()->tab_bits[bit.sNumber.toInt() - 1] = uint8_t(value);
        return;
    }
    if (bit.sArea == QLatin1String("LB")) {
        LocalBit[bit.sNumber.toInt()] = uint8_t(value);
        return;
    }
    // Other areas are taken as word and bit with a dot between: 12.3 is bit 3 of word 12. A number
    // without a dot means bit 0. Block counts the same bit as one running number, 12 * 16 + 3 =
    // 195.
    const int word = bit.sNumber.section(QLatin1Char('.'), 0, 0).toInt();
    const int b = bit.sNumber.section(QLatin1Char('.'), 1).toInt();
    LocalWord[word] = uint16_t(value ? LocalWord[word] | 1u << b : LocalWord[word] & ~(1u << b));
}

// The list is built on the first call and shared from then on, so references to it stay valid. The
// functions in it make new items each time they run.
const QVector<Setup>& setups()
{
    static const QVector<Setup> all = makeSetups();
    return all;
}

// Gives the reason an item kind has no setup in the list. A kind that is not in the table yields a
// null pointer from the lookup, which becomes an empty text, so empty means that the kind is not
// set aside.
QString setAside(int code)
{
    static const QHash<int, const char*> reasons {
        { ItemIds::KindDataDisplayTime, "the permission block only" },
        { ItemIds::KindAlarm, "the permission block only" },
        { ItemIds::KindAlarmBar, "the permission block only" },
        { ItemIds::KindHisAlarm, "the permission block only" },
        { ItemIds::KindStaticText, "the permission block only" },
        { ItemIds::KindRecipeTable, "the permission block only" },
        { ItemIds::KindHistoryData, "the permission block only" },
        { ItemIds::KindHisTrend, "the permission block only" },
        { ItemIds::KindTable, "the permission block only" },
        { ItemIds::KindCalibration, "no address" },
        { ItemIds::KindMessageBoard, "no address" },
        { ItemIds::KindKeyBoard, "a custom keyboard's key: the list never holds it" },
        { ItemIds::KindComposite, "a group: its members are listed, each as its kind" },
        { ItemIds::KindAnimation, "kept from stored files only: no dialog, no panel part" },
        { ItemIds::KindFunctionSelect, "kept from stored files only: no dialog, no panel part" },
        { ItemIds::KindRecipeSelector, "kept from stored files only: no dialog, no panel part" },
        { ItemIds::KindScheduler, "kept from stored files only: no dialog, no panel part" },
        { ItemIds::KindRollGraphic, "kept from stored files only: no dialog, no panel part" },
    };
    return QString::fromLatin1(reasons.value(code));
}

} // namespace BlockSites
