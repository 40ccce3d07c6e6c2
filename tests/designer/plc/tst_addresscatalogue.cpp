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

bool probeRange(const QString& range, const QString& radix, RangeProbe* probe)
{
    const int base = radix == QLatin1String("O") ? 8 : radix == QLatin1String("H") ? 16 : 10;
    int sep = int(range.indexOf(QLatin1Char('~')));
    if (sep < 0)
        sep = int(range.indexOf(QLatin1Char('-'), 1));
    if (sep < 0)
        return false;
    const QString low = range.left(sep);
    const QString high = range.mid(sep + 1);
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

QTEST_MAIN(TestAddressCatalogue)
#include "tst_addresscatalogue.moc"
