// The address catalogue held to the address checks: for every driver of the
// shipped catalogue and every kind of address field, each area the entry
// dialog offers shows the range that the check enforces, takes its first and
// last number, typed in the dialog and as a whole address, and refuses the
// numbers past either end; each area the address library takes is offered to
// the fields it fits. Where the suite's own grammar (addrlib.so) serves a
// catalogue model, the check says what that grammar says.
#include "base/apppaths.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "plc/addresscheck.h"
#include "plc/addressinputdialog.h"
#include "plc/addrinfo.h"
#include "plc/addrlibrary.h"
#include "plc/serialdrivercatalogue.h"
#include "servedmodels.h"

#include <QComboBox>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QtTest>

#include <cstring>

namespace {

// The kinds of address field: what the dialog is opened with.
struct FieldKind
{
    const char* name;
    int kind; // 0 bit, 1 word
    bool doubleWord; // a word field holding a 32-bit value
};

constexpr FieldKind kFieldKinds[] = {
    { "bit", 0, false },
    { "word", 1, false },
    { "32-bit word", 1, true },
};

// The numbers of a catalogue range: the first and last address and those
// just outside it, in the area's base; a word.bit range steps its bit part.
struct RangeProbe
{
    QStringList inside;
    QStringList outside;
};

bool readNumber(const QString& text, int base, qint64* value)
{
    bool ok = false;
    *value = text.trimmed().toLongLong(&ok, base);
    return ok;
}

QString numberText(qint64 value, int base)
{
    return QString::number(value, base).toUpper();
}

// A range's first and last number texts ("low~high" or "low-high").
bool splitRange(const QString& range, QString* low, QString* high)
{
    int sep = int(range.indexOf(QLatin1Char('~')));
    if (sep < 0)
        sep = int(range.indexOf(QLatin1Char('-'), 1));
    if (sep < 0)
        return false;
    *low = range.left(sep);
    *high = range.mid(sep + 1);
    return true;
}

bool probeRange(const QString& range, const QString& radix, RangeProbe* probe)
{
    const int base = radix == QLatin1String("O") ? 8 : radix == QLatin1String("H") ? 16 : 10;
    QString low, high;
    if (!splitRange(range, &low, &high))
        return false;
    if (high.contains(QLatin1Char('.'))) {
        qint64 lowWord = 0, lowBit = 0, highWord = 0, highBit = 0;
        const QString highBitText = high.section(QLatin1Char('.'), 1);
        const QString lowBitText = low.section(QLatin1Char('.'), 1);
        if (!readNumber(low.section(QLatin1Char('.'), 0, 0), base, &lowWord)
            || !readNumber(lowBitText, base, &lowBit)
            || !readNumber(high.section(QLatin1Char('.'), 0, 0), base, &highWord)
            || !readNumber(highBitText, base, &highBit))
            return false;
        const auto bit = [&](qint64 v) {
            return numberText(v, base).rightJustified(int(highBitText.size()), QLatin1Char('0'));
        };
        probe->inside = { numberText(lowWord, base) + '.' + bit(lowBit),
            numberText(highWord, base) + '.' + bit(highBit) };
        probe->outside = { numberText(highWord + 1, base) + '.' + bit(0) };
        if (lowWord > 0)
            probe->outside << numberText(lowWord - 1, base) + '.' + bit(highBit);
        return true;
    }
    qint64 first = 0, last = 0;
    if (!readNumber(low, base, &first) || !readNumber(high, base, &last))
        return false;
    probe->inside = { numberText(first, base), numberText(last, base) };
    probe->outside = { numberText(last + 1, base) };
    if (first > 0)
        probe->outside << numberText(first - 1, base);
    return true;
}

QStringList comboItems(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// The models whose grammar the address library holds and that the
// catalogue does not offer: the panel's port record has no maker or model
// code for them (its maker table lists RUNPOWER with RPC2000_MODBUS_RTU and
// RPC2000_MODBUS_RTU_TCPIP, KEWEI with KEWEI, and neither QingJun nor
// YUANXIN), so a project could not tell the panel which protocol to speak.
const QSet<QString> kGrammarsNotOffered {
    QStringLiteral("RUNPOWER/RPC2000_N_MODBUS_RTU"),
    QStringLiteral("QingJun/QJ-PLC-S1"),
    QStringLiteral("KEWEI/LP1_LP2_HM"),
    QStringLiteral("YUANXIN/YS"),
};

QStringList namesOf(const std::vector<std::string>& names)
{
    QStringList out;
    for (const std::string& n : names)
        out << QString::fromStdString(n);
    return out;
}

// What a grammar area holds, as a catalogue entry writes it: the radix
// letter and the first and last address (word.bit for a two-part area).
struct GrammarArea
{
    QString name;
    QString radix;
    int base = 10;
    qint64 lowest = 0;
    qint64 highest = 0; // the last number of a single address
    int bitsPerWord = 0; // 0: plain numbers
    qint64 highestWord = 0;
    int highestBit = 0;
};

GrammarArea grammarArea(const AreaSpec& a)
{
    GrammarArea g;
    g.name = QString::fromStdString(a.listName);
    g.bitsPerWord = a.twoPart.multiplier;
    g.base = g.bitsPerWord ? a.twoPart.radix : a.radix;
    g.radix = g.base == 8 ? QStringLiteral("O")
        : g.base == 16    ? QStringLiteral("H")
                          : QStringLiteral("D");
    g.lowest = a.lowest;
    g.highest = a.end - 1;
    if (g.bitsPerWord) {
        g.highestWord = g.highest / g.bitsPerWord;
        g.highestBit = int(g.highest % g.bitsPerWord);
    }
    return g;
}

// The catalogue's range of an area in the same terms; false when it does
// not read.
bool catalogueRange(const QString& range, int base, GrammarArea* out)
{
    QString low, high;
    if (!splitRange(range, &low, &high))
        return false;
    qint64 a = 0, b = 0, c = 0, d = 0;
    if (!high.contains(QLatin1Char('.'))) {
        if (!readNumber(low, base, &a) || !readNumber(high, base, &c))
            return false;
        out->lowest = a;
        out->highest = c;
        return true;
    }
    if (!readNumber(low.section('.', 0, 0), base, &a) || !readNumber(low.section('.', 1), base, &b)
        || !readNumber(high.section('.', 0, 0), base, &c)
        || !readNumber(high.section('.', 1), base, &d))
        return false;
    out->bitsPerWord = int(d + 1);
    out->lowest = a * out->bitsPerWord + b;
    out->highest = c * out->bitsPerWord + d;
    out->highestWord = c;
    out->highestBit = int(d);
    return true;
}

// The numbers a user gives an area: its first and last address, those just
// outside, a digit its radix does not have, and for a two-part area a bit
// past the word's last and a number without its bit.
QStringList probesOf(const GrammarArea& g)
{
    const auto n = [&g](qint64 v) { return numberText(v, g.base); };
    const QString badDigit = g.base == 8 ? QStringLiteral("8")
        : g.base == 10                   ? QStringLiteral("1A")
                                         : QStringLiteral("G");
    if (!g.bitsPerWord) {
        QStringList p { n(g.lowest), n(g.highest), n(g.highest + 1), badDigit };
        if (g.lowest > 0)
            p << n(g.lowest - 1);
        if (g.highest > g.lowest + 1)
            p << n((g.lowest + g.highest) / 2);
        return p;
    }
    const qint64 lowWord = g.lowest / g.bitsPerWord;
    const qint64 lowBit = g.lowest % g.bitsPerWord;
    return { n(lowWord) + '.' + n(lowBit), n(g.highestWord) + '.' + n(g.highestBit),
        n(g.highestWord + 1) + '.' + n(0), n(lowWord) + '.' + n(g.bitsPerWord), n(g.highestWord),
        n(lowWord) + '.' + badDigit };
}

// Ports whose first protocol is a slave are not offered as address storage.
bool isSlave(const SerialDriverInfo& d)
{
    return d.sModelKey.contains(QLatin1String("Modbus_RTU_Slaver"));
}

} // namespace

class TestAddressCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void offeredAreasAreChecked_data();
    void offeredAreasAreChecked();
    void suiteGrammarAgrees_data();
    void suiteGrammarAgrees();
    void xinjieXdTimersCountersAndWords();
    void grammarModelsOfferTheirAreas_data();
    void grammarModelsOfferTheirAreas();

private:
    void useDriver(const QString& maker, const SerialDriverInfo& driver);
    QStringList m_messages;
    AddressContext m_context;
    ProtocolInfo m_protocol;
};

void TestAddressCatalogue::init()
{
    bEnglishUi = 1;
    m_messages.clear();
    AddressContext::setProvider([this] { return m_context; });
    Prompter::setBoxHandler([this](const PromptRequest& r) {
        m_messages << r.text;
        return QMessageBox::Ok;
    });
}

void TestAddressCatalogue::cleanup()
{
    AddressContext::setProvider({});
    Prompter::reset();
}

void TestAddressCatalogue::useDriver(const QString& maker, const SerialDriverInfo& driver)
{
    m_protocol = ProtocolInfo();
    m_protocol.sName = QStringLiteral("P");
    m_protocol.sMaker = maker;
    m_protocol.sModel = driver.sModelKey;
    m_protocol.nStation = 1;
    m_protocol.driver = driver;
    LinkPort port;
    port.sLinkName = QStringLiteral("COM1");
    port.vProtocols = { m_protocol };
    m_context = AddressContext();
    m_context.ports = { port };
    m_context.addrRange = 65535;
}

void TestAddressCatalogue::offeredAreasAreChecked_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("model");
    const SerialDriverCatalogue catalogue = loadSerialDriverCatalogue();
    QVERIFY(!catalogue.isEmpty());
    for (const SerialDriverMaker& maker : catalogue.makers) {
        for (const SerialDriverInfo& d : maker.second) {
            if (d.lsAllAddrReg.isEmpty() || isSlave(d))
                continue;
            QTest::addRow("%s/%s", qPrintable(maker.first), qPrintable(d.sModelKey))
                << maker.first << d.sModelKey;
        }
    }
}

void TestAddressCatalogue::offeredAreasAreChecked()
{
    QFETCH(QString, maker);
    QFETCH(QString, model);
    const SerialDriverCatalogue catalogue = loadSerialDriverCatalogue();
    const SerialDriverInfo* driver = catalogue.findDriver(maker, model);
    QVERIFY(driver);
    useDriver(maker, *driver);
    const AddrLibrary* lib = AddrLibrary::forMaker(maker);
    QVERIFY2(lib, qPrintable(AddrLibrary::lastError(maker)));

    QStringList faults;
    for (const FieldKind& field : kFieldKinds) {
        const QString where = QString::fromLatin1(field.name) + QLatin1Char(' ');
        AddrInfo target;
        AddressInputDialog d(&target, QString(), field.kind, false, field.doubleWord, nullptr);
        d.storageCombo()->setCurrentText(QStringLiteral("COM1"));
        QCOMPARE(d.protocolCombo()->currentText(), QStringLiteral("P"));
        const QStringList offered = comboItems(d.registerCombo());

        // Each offered area: the range shown is the range checked.
        for (const QString& area : offered) {
            const int k = int(driver->lsAllAddrReg.indexOf(area));
            if (k < 0) {
                faults << where + area + QStringLiteral(": offered, not in the area list");
                continue;
            }
            d.registerCombo()->setCurrentText(area);
            const QString range = driver->lsAddrRange.value(k);
            if (d.rangeLabel()->text() != range)
                faults << where + area + QStringLiteral(": shows ") + d.rangeLabel()->text()
                        + QStringLiteral(", catalogue ") + range;
            RangeProbe probe;
            if (!probeRange(range, driver->lsAddrRadix.value(k), &probe)) {
                faults << where + area + QStringLiteral(": no readable range \"") + range + '"';
                continue;
            }
            for (const bool in : { true, false }) {
                for (const QString& number : in ? probe.inside : probe.outside) {
                    d.edit()->setText(number);
                    const int dialog = d.checkInput();
                    AddrInfo typed;
                    const int whole = checkAddressText(
                        m_context, typed, QStringLiteral("[P]") + area + number, field.kind);
                    if ((dialog == AddrCheckValid) != in)
                        faults << where + area + number + QStringLiteral(": dialog says ")
                                + QString::number(dialog);
                    if ((whole == AddrCheckValid) != in)
                        faults << where + area + number + QStringLiteral(": typed says ")
                                + QString::number(whole);
                    if (in && whole == AddrCheckValid && typed.sArea != area)
                        faults << where + area + number + QStringLiteral(": typed reads area ")
                                + typed.sArea;
                }
            }
        }

        // Each area the library takes at its first number in the field's kind
        // is offered; an area of double words only fits 32-bit fields alone.
        for (int k = 0; k < driver->lsAllAddrReg.size(); ++k) {
            const QString area = driver->lsAllAddrReg.at(k);
            RangeProbe probe;
            if (area.isEmpty()
                || !probeRange(driver->lsAddrRange.value(k), driver->lsAddrRadix.value(k), &probe))
                continue;
            AddrTextRec rec {};
            rec.count = 1;
            rec.value = 1;
            rec.extra = 1;
            QVERIFY(fillAddrField(rec.areaName, area));
            QVERIFY(fillAddrField(rec.numberText, probe.inside.first()));
            const bool takes = lib->checkAddrCorrect(plcAddrKey(m_protocol), rec, field.kind + 1)
                == AddrAccepted;
            const bool dwordOnly = driver->lsDwordAddrReg.contains(area)
                && !driver->lsWordAddrReg.contains(area) && !driver->lsBitAddrReg.contains(area);
            const bool fits = takes && (!dwordOnly || field.doubleWord);
            if (fits != offered.contains(area))
                faults << where + area
                        + (fits ? QStringLiteral(": taken, not offered")
                                : QStringLiteral(": offered, not taken"));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY(m_messages.isEmpty());
}

// The catalogue models whose grammar the suite's own library holds: the
// library the designer uses for them (Common.so, from the catalogue) takes
// exactly the addresses that grammar takes, at both ends of every area.
void TestAddressCatalogue::suiteGrammarAgrees_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("model");
    QTest::newRow("XINJIE/Xinjie_XD") << "XINJIE"
                                      << "Xinjie_XD";
}

void TestAddressCatalogue::suiteGrammarAgrees()
{
    QFETCH(QString, maker);
    QFETCH(QString, model);
    QLibrary suite(AppPaths::programFile(QString::fromLatin1(kAddrLibFile)));
    QVERIFY2(suite.load(), qPrintable(suite.errorString()));
    const auto grammarCheck
        = reinterpret_cast<CheckAddrCorrectFn>(suite.resolve("checkAddrCorrect"));
    QVERIFY(grammarCheck);
    const SerialDriverCatalogue catalogue = loadSerialDriverCatalogue();
    const SerialDriverInfo* driver = catalogue.findDriver(maker, model);
    QVERIFY(driver);
    useDriver(maker, *driver);
    const AddrLibrary* lib = AddrLibrary::forMaker(maker);
    QVERIFY(lib);
    const PlcAddrKey key = plcAddrKey(m_protocol);
    QStringList faults;
    for (int k = 0; k < driver->lsAllAddrReg.size(); ++k) {
        const QString area = driver->lsAllAddrReg.at(k);
        RangeProbe probe;
        QVERIFY(probeRange(driver->lsAddrRange.value(k), driver->lsAddrRadix.value(k), &probe));
        for (const QString& number : probe.inside + probe.outside) {
            AddrTextRec rec {};
            rec.count = 1;
            rec.value = 1;
            rec.extra = 1;
            QVERIFY(fillAddrField(rec.areaName, area));
            QVERIFY(fillAddrField(rec.numberText, number));
            for (const int kind : { AddrKindBit, AddrKindWord }) {
                const int grammar = grammarCheck(key, rec, kind);
                const int used = lib->checkAddrCorrect(key, rec, kind);
                if (grammar != used)
                    faults << area + number + QStringLiteral(" kind ") + QString::number(kind)
                            + QStringLiteral(": grammar ") + QString::number(grammar)
                            + QStringLiteral(", designer ") + QString::number(used);
            }
        }
        // Area indexes travel into the read blocks: the catalogue's order is
        // the grammar's.
        AddrTextRec rec {};
        rec.count = 1;
        QVERIFY(fillAddrField(rec.areaName, area));
        QVERIFY(fillAddrField(rec.numberText, probe.inside.first()));
        const auto toInt = reinterpret_cast<AddrStringToIntFn>(suite.resolve("addrStringToInt"));
        AddrIntRec out {};
        QVERIFY(toInt && toInt(key, rec, &out));
        if (out.areaIndex != k)
            faults << area + QStringLiteral(": grammar index ") + QString::number(out.areaIndex)
                    + QStringLiteral(", catalogue ") + QString::number(k);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// The XD connection's timers and counters are bit areas with word twins
// (TD, CD): a word field offers no T or C, and the typed TD5 and D9000 pass.
void TestAddressCatalogue::xinjieXdTimersCountersAndWords()
{
    const SerialDriverCatalogue catalogue = loadSerialDriverCatalogue();
    const SerialDriverInfo* driver = catalogue.findDriver("XINJIE", "Xinjie_XD");
    QVERIFY(driver);
    useDriver("XINJIE", *driver);
    AddrInfo target;
    AddressInputDialog words(&target, "[P]D0", 1);
    const QStringList wordAreas = comboItems(words.registerCombo());
    QVERIFY(!wordAreas.contains("T"));
    QVERIFY(!wordAreas.contains("C"));
    QVERIFY(wordAreas.contains("TD"));
    QVERIFY(wordAreas.contains("CD"));
    AddressInputDialog bits(&target, "[P]M0", 0);
    QVERIFY(comboItems(bits.registerCombo()).contains("T"));
    QVERIFY(comboItems(bits.registerCombo()).contains("C"));
    const struct
    {
        const char* text;
        int kind;
        int code;
    } cases[] = {
        { "[P]TD5", 1, AddrCheckValid },
        { "[P]D9000", 1, AddrCheckValid },
        { "[P]D69999", 1, AddrCheckValid },
        { "[P]D70000", 1, AddrBadNumber },
        { "[P]T5", 0, AddrCheckValid },
        { "[P]T5", 1, AddrCheckBitAreaAsWord },
        { "[P]C4999", 0, AddrCheckValid },
        { "[P]X72575", 0, AddrCheckValid },
        { "[P]X72576", 0, AddrBadNumber },
    };
    for (const auto& c : cases) {
        AddrInfo a;
        QCOMPARE(checkAddressText(m_context, a, QString::fromLatin1(c.text), c.kind), c.code);
    }
    // Picked in the dialog: TD 5 is taken and stored.
    words.storageCombo()->setCurrentText("COM1");
    words.registerCombo()->setCurrentText("TD");
    QCOMPARE(words.rangeLabel()->text(), QString("0-4999"));
    words.edit()->setText("5");
    QCOMPARE(words.checkInput(), int(AddrCheckValid));
    QTest::mouseClick(words.findChild<QWidget*>("pushbtnintput"), Qt::LeftButton);
    QCOMPARE(words.result(), int(QDialog::Accepted));
    QCOMPARE(target.sText, QString("[P]TD5"));
    QVERIFY(m_messages.isEmpty());
}

// The models walk: every model whose grammar the address library holds, in
// the library's own list. Its catalogue entry (what the address dialog
// offers and the designer's check reads) names the grammar's areas in its
// order, in the kind lists of the grammar, with its radixes and ranges; the
// dialog's bit, word and 32-bit fields offer those lists; and every number a
// user gives an area (its ends, just past them, a digit of another radix, a
// bit past the word) is taken or refused by the designer's check as the
// grammar takes or refuses it, for bit and word fields alike. A model of the
// library that the catalogue lacks fails unless it is listed with its reason.
void TestAddressCatalogue::grammarModelsOfferTheirAreas_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("model");
    for (const auto& [brand, model] : suiteModels()) {
        const QString maker = QString::fromStdString(brand);
        const QString key = QString::fromStdString(model);
        QTest::addRow("%s/%s", qPrintable(maker), qPrintable(key)) << maker << key;
    }
}

void TestAddressCatalogue::grammarModelsOfferTheirAreas()
{
    QFETCH(QString, maker);
    QFETCH(QString, model);
    const ModelSpec* spec = suiteModelSpec(maker.toStdString(), model.toStdString());
    QVERIFY(spec);
    const SerialDriverCatalogue catalogue = loadSerialDriverCatalogue();
    QVERIFY(!catalogue.isEmpty());
    const SerialDriverInfo* driver = catalogue.findDriver(maker, model);
    const QString key = maker + QLatin1Char('/') + model;
    if (!driver) {
        QVERIFY2(kGrammarsNotOffered.contains(key),
            qPrintable(key + QStringLiteral(": a grammar the catalogue does not offer")));
        return;
    }
    QVERIFY2(!kGrammarsNotOffered.contains(key),
        qPrintable(key + QStringLiteral(": offered, yet listed as left out")));
    useDriver(maker, *driver);
    const AddrModel grammar(*spec);

    // The lists.
    QStringList names;
    QVector<GrammarArea> areas;
    for (const AreaSpec& a : spec->areas) {
        areas << grammarArea(a);
        names << areas.last().name;
    }
    QCOMPARE(driver->lsAllAddrReg, names);
    QCOMPARE(driver->lsBitAddrReg, namesOf(grammar.areaNamesOfKind(1)));
    QCOMPARE(driver->lsWordAddrReg, namesOf(grammar.areaNamesOfKind(2)));
    const QStringList dwords = namesOf(grammar.areaNamesOfKind(3));
    QCOMPARE(driver->lsDwordAddrReg.join(','), dwords.join(','));
    QStringList faults;
    for (int k = 0; k < areas.size(); ++k) {
        const GrammarArea& g = areas.at(k);
        if (driver->lsAddrRadix.value(k) != g.radix)
            faults << g.name + QStringLiteral(": radix ") + driver->lsAddrRadix.value(k)
                    + QStringLiteral(", grammar ") + g.radix;
        GrammarArea c;
        if (!catalogueRange(driver->lsAddrRange.value(k), g.base, &c) || c.lowest != g.lowest
            || c.highest != g.highest || c.bitsPerWord != g.bitsPerWord)
            faults << g.name + QStringLiteral(": range ") + driver->lsAddrRange.value(k)
                    + QStringLiteral(", grammar ") + numberText(g.lowest, g.base)
                    + QStringLiteral(" to ") + numberText(g.highest, g.base)
                    + (g.bitsPerWord ? QStringLiteral(" bits of words of %1").arg(g.bitsPerWord)
                                     : QString());
    }

    // What the address dialog offers each kind of field.
    QStringList wide = namesOf(grammar.areaNamesOfKind(2));
    for (const QString& d : dwords)
        if (!wide.contains(d))
            wide << d;
    for (const FieldKind& field : kFieldKinds) {
        AddrInfo target;
        AddressInputDialog d(&target, QString(), field.kind, false, field.doubleWord, nullptr);
        d.storageCombo()->setCurrentText(QStringLiteral("COM1"));
        const QStringList expected = field.kind == 0 ? namesOf(grammar.areaNamesOfKind(1))
            : field.doubleWord                       ? wide
                                                     : namesOf(grammar.areaNamesOfKind(2));
        const QStringList offered = comboItems(d.registerCombo());
        if (offered != expected)
            faults << QString::fromLatin1(field.name) + QStringLiteral(" field offers ")
                    + offered.join(',') + QStringLiteral(", grammar ") + expected.join(',');
    }

    // Each number, as a whole address typed in a field of either kind.
    int probes = 0;
    for (const GrammarArea& g : std::as_const(areas)) {
        for (const QString& number : probesOf(g)) {
            for (const int kind : { 0, 1 }) {
                AddrTextRec rec {};
                const int said
                    = grammar.checkStrAddr((g.name + number).toStdString(), kind + 1, &rec);
                AddrInfo typed;
                const int checked = checkAddressText(
                    m_context, typed, QStringLiteral("[P]") + g.name + number, kind);
                ++probes;
                if ((said == AddrAccepted) != (checked == AddrCheckValid))
                    faults << g.name + number
                            + (kind ? QStringLiteral(" word") : QStringLiteral(" bit"))
                            + QStringLiteral(": grammar ") + QString::number(said)
                            + QStringLiteral(", designer ") + QString::number(checked);
                else if (checked == AddrCheckValid
                    && (typed.sArea != g.name || typed.nArea != quint8(names.indexOf(g.name))))
                    faults << g.name + number + QStringLiteral(": read as area ") + typed.sArea;
            }
        }
    }
    qInfo("%s: %d areas, %d addresses", qPrintable(key), int(areas.size()), probes);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY(m_messages.isEmpty());
}

QTEST_MAIN(TestAddressCatalogue)
#include "tst_addresscatalogue.moc"
