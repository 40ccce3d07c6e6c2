// Every register area the address dialog offers, end to end: for each
// internal area it lists (bit and word) and for a bit and a word area of a
// Modbus connection, an address entered in the dialog is written by a switch
// and shown by a lamp or a numeric display of the same address and, where
// the memory has another form (a bit of a word and that word), by one of
// that form. The designer compiles the project and the online runtime runs
// it against a libmodbus slave. The same address feeds a macro variable and,
// for bits, a bit alarm and the condition of the macro. An area the dialog
// offers later is covered as it comes.
#include "base/uilanguage.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/switch/switchitem.h"
#include "editor/zuddrawscene.h"
#include "plc/addresscontext.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include "link_fixture.h"
#include "online_fixture.h"

#include <rt_features.h>
#include <rt_globals.h>
#include <rt_linktest.h>
#include <rt_macro.h>
#include <rt_testapi.h>

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <optional>

using namespace Online;

namespace {

const QString kPort = QStringLiteral("COM1");

ProjectSettings projectSettings()
{
    ProjectSettings settings;
    settings.nLanguageCount = 1;
    settings.vLinkPorts = { modbusPort() };
    return settings;
}

// Areas that name one memory twice: single bits of words, and the words.
struct WordBits
{
    const char* bits;
    const char* words;
};
const WordBits kWordBits[] = { { "LW_Bit", "LW" }, { "4X_Bit", "4X" } };

// The other form of the memory at the address, where it has one.
std::optional<AddrInfo> otherForm(const AddrInfo& a, const QString& storage, Place at)
{
    for (const WordBits& f : kWordBits) {
        if (a.sArea == QLatin1String(f.bits))
            return enter(1, storage, QLatin1String(f.words), at);
        if (a.sArea == QLatin1String(f.words))
            return enter(0, storage, QLatin1String(f.bits), at);
    }
    return std::nullopt;
}

// What the panel's memory or the slave holds at the address: of the areas
// this test knows to read (the others are checked through the panel's own
// readers only).
std::optional<int> held(const AddrInfo& a, const modbus_mapping_t* slave)
{
    const QStringList n = a.sNumber.split(QLatin1Char('.'));
    const int word = n.value(0).toInt(), bit = n.value(1).toInt();
    const QString& area = a.sArea;
    if (a.nSource == 0) {
        if (area == QLatin1String("LB"))
            return rt_test_local_bit(word);
        if (area == QLatin1String("LW_Bit"))
            return rt_test_local_word(word) >> bit & 1;
        if (area == QLatin1String("LW"))
            return rt_test_local_word(word);
        if (area == QLatin1String("RWI"))
            return word >= 0 && word < RT_RWI_WORDS ? RWIWord[word] : -1;
        return std::nullopt;
    }
    if (area == QLatin1String("0X"))
        return slave->tab_bits[word - 1];
    if (area == QLatin1String("4X_Bit"))
        return slave->tab_registers[word - 1] >> bit & 1;
    if (area == QLatin1String("4X"))
        return slave->tab_registers[word - 1];
    return std::nullopt;
}

// The reader of an address and its twin 220 pixels below on a register of
// the panel that the test sets to what the reader must show.
struct Reader
{
    AddrInfo address;
    int expected;
    QRect area;
};

void addReader(ZudDrawScene* s, QVector<Reader>& readers, const AddrInfo& a, int expected)
{
    const int x = 160 + 220 * int(readers.size()), slot = int(readers.size());
    if (a.bWord) {
        s->addSceneItem(display(a, x, 20), 2 + 2 * slot);
        s->addSceneItem(
            display(local(QStringLiteral("LW"), 200 + slot, true), x, 240), 3 + 2 * slot);
        readers.append({ a, expected, QRect(x, 20, 120, 50) });
    } else {
        s->addSceneItem(lamp(a, x, 20), 2 + 2 * slot);
        s->addSceneItem(lamp(local(QStringLiteral("LB"), 100 + slot, false), x, 240), 3 + 2 * slot);
        readers.append({ a, expected, QRect(x, 20, 100, 100) });
    }
}

Twin twinOf(const Reader& r)
{
    return { r.area, QPoint(0, 220) };
}

// The built macro cannot run on the PC; this stands in for its code: the
// second variable takes the first one's value.
void copyFirstToSecond(int group)
{
    std::memcpy(rt_macro_data_mut(group, 1), rt_macro_data(group, 0), 4);
}

} // namespace

class TestEveryArea : public QObject
{
    Q_OBJECT

    ModbusPeer m_peer;

private slots:
    void initTestCase()
    {
        bEnglishUi = 1;
        AddressContext::setProvider([] {
            AddressContext c;
            c.ports = projectSettings().vLinkPorts;
            c.addrRange = 65535;
            return c;
        });
    }
    void cleanupTestCase() { AddressContext::setProvider({}); }
    void cleanup()
    {
        rt_test_stop();
        MacroRunner = nullptr;
        m_peer.stop();
        qunsetenv("PANELWEFT_COM1");
    }

    void everyAreaIsWrittenAndShown_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("storage");
        QTest::addColumn<QString>("area");
        for (int kind : { 0, 1 })
            for (const QString& area : dialogAreas(kind, kInternal))
                QTest::addRow("%s", qPrintable(area)) << kind << kInternal << area;
        // a bit and a word area that a Modbus master writes
        const QStringList bits = dialogAreas(0, kPort), words = dialogAreas(1, kPort);
        QVERIFY2(bits.contains("0X") && words.contains("4X"),
            qPrintable(bits.join(' ') + " / " + words.join(' ')));
        QTest::addRow("Modbus 0X") << 0 << kPort << QStringLiteral("0X");
        QTest::addRow("Modbus 4X") << 1 << kPort << QStringLiteral("4X");
    }
    void everyAreaIsWrittenAndShown()
    {
        QFETCH(int, kind);
        QFETCH(QString, storage);
        QFETCH(QString, area);
        const bool isBit = kind == 0;
        const Place at { 7, 5 };
        const AddrInfo address = enter(kind, storage, area, at);
        QVERIFY(!address.sText.isEmpty());
        // 0x1234 has bit 5 set
        const int value = isBit ? 1 : 0x1234;
        const std::optional<AddrInfo> other = otherForm(address, storage, at);
        if (other)
            QVERIFY(!other->sText.isEmpty());
        const AddrInfo copied = enter(kind, storage, area, { 9, 6 });
        QVERIFY(!copied.sText.isEmpty());

        ZudDrawScene* main = scene("Main", 1, 0, QRectF(0, 0, 800, 480), QColor(250, 250, 220));
        const QVector<ZudDrawScene*> scenes { main };
        const auto drop = qScopeGuard([&] { qDeleteAll(scenes); });
        main->addSceneItem(isBit ? static_cast<QGraphicsItem*>(bitSwitch(address, 20, 20))
                                 : wordSwitch(address, value, 20, 20),
            1);
        QVector<Reader> readers;
        addReader(main, readers, address, value);
        if (other)
            addReader(main, readers, *other, isBit ? 1 << at.bit : value >> at.bit & 1);

        SystemParameters sys;
        startOnMain(sys);
        ProjectSettings settings = projectSettings();
        // a macro copies the address to `copied`; a bit is also its condition
        GlobalMacroInfo macro;
        macro.sScript = QStringLiteral("copy");
        macro.nRate = 2;
        if (isBit) {
            macro.bControlled = 1;
            macro.addr = address;
        }
        settings.globalMacros = { macro };
        CompileScript copy;
        copy.name = macro.sScript;
        copy.compiled = true;
        copy.variables = { { address, isBit ? 0 : 2, 0 }, { copied, isBit ? 0 : 2, 1 } };
        if (isBit) {
            sys.bitAlarms.sReadAddr = address;
            sys.bitAlarms.nReadLen = 1;
            sys.bitAlarms.messages = { BitAlarmRow { 1, QStringLiteral("On") } };
        }
        QTemporaryDir dir;
        QStringList messages;
        QVERIFY2(compile(dir, sys, settings, scenes, { copy }, &messages),
            qPrintable(messages.join('\n')));

        QVERIFY(startPeer(m_peer));
        const modbus_mapping_t* slave = m_peer.map();
        MacroRunner = copyFirstToSecond;
        QCOMPARE(startPanel(dir), 1);
        for (int i = 0; i < readers.size(); ++i) {
            if (readers.at(i).address.bWord)
                rt_test_set_local_word(200 + i, uint16_t(readers.at(i).expected));
            else
                rt_test_set_local_bit(100 + i, uint8_t(readers.at(i).expected));
        }
        pump(1500);
        for (const Reader& r : readers)
            QVERIFY2(!showsTwin(twinOf(r)), qPrintable(r.address.sText + " shows it already"));
        QCOMPARE(rt_alarm_active_count(), uint16_t(0));

        tap(70, 70);
        // what is still missing, or empty when all is there
        const auto missing = [&]() {
            QStringList m;
            for (const Reader& r : readers) {
                if (held(r.address, slave).value_or(r.expected) != r.expected)
                    m << r.address.sText + " holds " + QString::number(*held(r.address, slave));
                if (!showsTwin(twinOf(r)))
                    m << "the reader of " + r.address.sText + ": " + report({ twinOf(r) });
            }
            if (held(copied, slave).value_or(value) != value)
                m << "the macro's " + copied.sText + " holds "
                        + QString::number(*held(copied, slave));
            if (isBit && rt_alarm_active_count() != 1)
                m << "no bit alarm";
            return m;
        };
        QVERIFY2(pumpUntil([&] { return missing().isEmpty(); }, 12000),
            qPrintable(address.sText + ": " + missing().join("; ")));
        rt_test_port_info_t info;
        rt_test_port_info(1, &info);
        QCOMPARE(info.replies_bad, 0u);
    }
};

QTEST_MAIN(TestEveryArea)
#include "tst_everyarea.moc"
