// The six exports through the staged addrlib.so, loaded by absolute path.

#include "addrlib_api.h"
#include "addrlib_fixture.h"

#include <QDir>
#include <QLibrary>
#include <QLoggingCategory>
#include <QtTest>

namespace {

// Qt message handlers are plain functions with no object behind them, so the collected texts have
// to live at file level. The trace test clears the list before it uses it.
QStringList g_messages;

// Keeps the text of every message and drops its type and category, so the trace test can both
// prove silence and count exact lines.
void collectMessages(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_messages << text;
}

} // namespace

// The slots call the library through function pointers that initTestCase fills. Qt Test runs that
// slot first and skips the others when it fails, so no test meets a null pointer. Apart from those
// pointers and the message list, each slot builds its own keys and records.
class TestAddrLibExports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyModelIsReached_data();
    void everyModelIsReached();
    void unservedKeysTouchNothing_data();
    void unservedKeysTouchNothing();
    void exportsConvertCopyAndGroup();
    void checkStrAddrDependsOnTheTextOnly();
    void letterReadsTheAreaNameUpToItsNul();
    void qingJunWholeTextCheckTraces();
    void nullOutputsAreRefused();

private:
    QLibrary m_lib;
// The export list is expanded twice, here into one null pointer per export and in initTestCase
// into the lookups. Each member carries the name of its export, which lets the tests call it like
// an ordinary function.
#define PW_DECLARE(name, type) type name = nullptr;
    PW_ADDRLIB_EXPORTS(PW_DECLARE)
#undef PW_DECLARE
};

void TestAddrLibExports::initTestCase()
{
    // The folder comes from the environment, so the test has to be started with this variable set.
    // QVERIFY2 leaves the function on failure, and nothing is loaded from an empty path.
    const QString dir = qEnvironmentVariable("PANELWEFT_PROGRAM_DIR");
    QVERIFY2(!dir.isEmpty(), "the program folder is named by PANELWEFT_PROGRAM_DIR");
    m_lib.setFileName(QDir(dir).filePath(kAddrLibFile));
    QVERIFY2(m_lib.load(), qPrintable(m_lib.errorString()));
// The symbol looked up is the spelled-out member name. The cast is not checked by anything, so the
// type in the export list must match the signature the library was built with.
#define PW_RESOLVE(name, type)                                                                     \
    name = reinterpret_cast<type>(m_lib.resolve(#name));                                           \
    QVERIFY2(name, #name);
    PW_ADDRLIB_EXPORTS(PW_RESOLVE)
#undef PW_RESOLVE
    QVERIFY(m_lib.resolve("_ZN7QCommonC1Ev"));
}

// Each row gives one model an area, a number it accepts, the kind that fits the area and the
// letter expected for it. A new model needs a row here to be covered.
void TestAddrLibExports::everyModelIsReached_data()
{
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("number");
    // 1 asks for a bit and 2 for a word. The test relies on there being just these two values when
    // it derives the wrong kind.
    QTest::addColumn<int>("kind");
    QTest::addColumn<char>("letter");

    QTest::newRow("RPC2000") << "RUNPOWER"
                             << "RPC2000_MODBUS_RTU"
                             << "MW"
                             << "8190" << 2 << 'D';
    QTest::newRow("RPC2000-N") << "RUNPOWER"
                               << "RPC2000_N_MODBUS_RTU"
                               << "MD"
                               << "4095" << 2 << 's';
    QTest::newRow("H3U") << "INOVANCE"
                         << "H3U_Series"
                         << "C_Double"
                         << "255" << 2 << 'e';
    // Here the number has two parts, word 7999 and bit 15, and the area is asked for as a bit.
    QTest::newRow("H2U") << "INOVANCE"
                         << "H2U_Series"
                         << "D_Bit"
                         << "7999.15" << 1 << 'J';
    QTest::newRow("H5U") << "INOVANCE"
                         << "H5U_Series"
                         << "S"
                         << "4096" << 1 << 'E';
    // A number with a point does not always mean a bit: 24.3 in this area is accepted as kind 2.
    QTest::newRow("QJ") << "QingJun"
                        << "QJ-PLC-S1"
                        << "Timer"
                        << "24.3" << 2 << 't';
    // The area name itself starts with digits. The joined text is "32CV256", so the split cannot
    // simply stop at the first digit it meets.
    QTest::newRow("LP1") << "KEWEI"
                         << "LP1_LP2_HM"
                         << "32CV"
                         << "256" << 2 << 'x';
    QTest::newRow("YS") << "YUANXIN"
                        << "YS"
                        << "SM"
                        << "2559" << 1 << 'H';
    QTest::newRow("XD") << "XINJIE"
                        << "Xinjie_XD"
                        << "X_BD"
                        << "20100" << 1 << 'F';
    QTest::newRow("LX3V") << "ZOVAV"
                          << "Zovav_LX3V"
                          << "CH"
                          << "255" << 2 << 'Q';
    QTest::newRow("LX5V") << "ZOVAV"
                          << "Zovav_LX5V"
                          << "R_Bit"
                          << "29999.15" << 1 << 'r';
}

void TestAddrLibExports::everyModelIsReached()
{
    QFETCH(QString, brand);
    QFETCH(QString, model);
    QFETCH(QString, area);
    QFETCH(QString, number);
    QFETCH(int, kind);
    QFETCH(char, letter);
    const PlcAddrKey key { brand.toStdString(), model.toStdString(), "" };
    QCOMPARE(checkAddrCorrect(key, textRec(area, number), kind), 1);
    // 3 - kind swaps 1 and 2, so the same address is asked for as the wrong kind. A bit area asked
    // as a word answers 2, and a word area asked as a bit answers 3.
    QCOMPARE(checkAddrCorrect(key, textRec(area, number), 3 - kind), kind == 1 ? 2 : 3);
    // The same address now goes in as one string, for example "MW8190", and the library has to
    // find the border between area and number itself.
    PlcAddrKey whole = key;
    whole.text = (area + number).toStdString();
    AddrTextRec split = textRec("", "");
    QCOMPARE(checkStrAddr(whole, kind, &split), 1);
    char got = 0;
    // The number is left empty because the letter depends on the area alone.
    QVERIFY(getConVertNameFromReg(key, textRec(area, ""), &got));
    QCOMPARE(got, letter);
}

// Each row but the last spoils a served pair in one respect. Together they show that maker and
// model are compared exactly, blanks and case included, and that both must belong to the same
// entry: H3U_Series exists, but under INOVANCE.
void TestAddrLibExports::unservedKeysTouchNothing_data()
{
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("model");
    QTest::newRow("maker in lower case") << "zovav"
                                         << "Zovav_LX3V";
    QTest::newRow("maker with a trailing blank") << "ZOVAV "
                                                 << "Zovav_LX3V";
    QTest::newRow("unknown model") << "ZOVAV"
                                   << "Zovav_LX9";
    QTest::newRow("model of another maker") << "ZOVAV"
                                            << "H3U_Series";
    QTest::newRow("maker of another model") << "INOVANCE"
                                            << "Zovav_LX3V";
    QTest::newRow("empty keys") << ""
                                << "";
}

void TestAddrLibExports::unservedKeysTouchNothing()
{
    QFETCH(QString, brand);
    QFETCH(QString, model);
    const PlcAddrKey key { brand.toStdString(), model.toStdString(), "D100" };
    const AddrTextRec rec = textRec("D", "100");

    // The outputs are filled with recognisable values before each call, so a write made before the
    // key is refused would show up in the comparisons.
    AddrIntRec intOut = intRec(5, 6, 7);
    QVERIFY(!addrStringToInt(key, rec, &intOut));
    QCOMPARE(intOut.offset, 6);
    QCOMPARE(int(intOut.areaIndex), 5);

    AddrTextRec textOut = textRec("old", "42");
    QCOMPARE(checkStrAddr(key, 2, &textOut), 8);
    QCOMPARE(QByteArray(textOut.areaName), QByteArray("old"));
    QCOMPARE(checkAddrCorrect(key, rec, 2), 8);

    // With a served key this call replaces the vector's contents. Here the two elements must still
    // be there afterwards.
    std::vector<AddrTextRec> copies(2, rec);
    QCOMPARE(addrsMutilCopy(key, rec, &copies, 1, 3), 8);
    QCOMPARE(copies.size(), std::size_t(2));

    std::vector<AddrIntRec> blocks(1, intRec(0, 1, 1));
    QVERIFY(!sortOutAddrList(key, { intRec(13, 0, 1) }, &blocks, 32, false));
    QCOMPARE(blocks.size(), std::size_t(1));

    char letter = '#';
    QVERIFY(!getConVertNameFromReg(key, rec, &letter));
    QCOMPARE(letter, '#');
}

void TestAddrLibExports::exportsConvertCopyAndGroup()
{
    const PlcAddrKey key { "ZOVAV", "Zovav_LX3V", "" };
    AddrIntRec out {};
    // Offsets in this area count from 8000, so 8005 becomes 5, and 7999 lies below the first
    // number and is refused.
    QVERIFY(addrStringToInt(key, textRec("SM", "8005"), &out));
    QCOMPARE(out.offset, 5);
    QCOMPARE(int(out.areaIndex), 6);
    QVERIFY(!addrStringToInt(key, textRec("SM", "7999"), &out));

    // The five elements put in beforehand must be gone, since the call replaces the list and does
    // not append. The numbers are octal, so the two after 7 are 10 and 11.
    std::vector<AddrTextRec> copies(5, textRec("x", "y"));
    QCOMPARE(addrsMutilCopy(key, textRec("Y_Bit", "7"), &copies, 1, 2), 1);
    QCOMPARE(copyNumbers(copies), QString("10,11"));

    // Three requests become two blocks, ordered by area index and not by request. Words 0 and 5 of
    // area 13 share a block of 6 words, as the gap fits the limit of 32. Bit 3 of area 0 is read
    // as the one byte that starts at bit 0.
    std::vector<AddrIntRec> blocks;
    QVERIFY(sortOutAddrList(
        key, { intRec(13, 5, 1), intRec(0, 3, 1), intRec(13, 0, 1) }, &blocks, 32, false));
    QCOMPARE(formatBlocks(*modelSpec("LX3V"), blocks), QString("X_Bit:0:1;D:0:6"));
}

void TestAddrLibExports::checkStrAddrDependsOnTheTextOnly()
{
    const PlcAddrKey key { "ZOVAV", "Zovav_LX5V", "SD_Bit100.05" };
    // The two records start with different contents, one of them a plausible address. Equal
    // results prove that nothing already in the output record steers the split.
    AddrTextRec first = textRec("junk", "junk", 77, 5);
    AddrTextRec second = textRec("D", "9", 1, 1);
    QCOMPARE(checkStrAddr(key, 1, &first), 1);
    QCOMPARE(checkStrAddr(key, 1, &second), 1);
    QCOMPARE(QByteArray(first.areaName), QByteArray("SD_Bit"));
    QCOMPARE(QByteArray(second.numberText), QByteArray("100.05"));
    // The last field of the record is not part of the address and must come through the call
    // unchanged.
    QCOMPARE(first.extra, 5);
}

void TestAddrLibExports::letterReadsTheAreaNameUpToItsNul()
{
    // Neither the unreadable number nor the negative count may disturb the letter lookup.
    AddrTextRec rec = textRec("SD", "not a number", -3);
    // "SD" fills indexes 0 and 1 and its terminator index 2, so this byte is leftover buffer
    // content. A lookup over the whole array would miss the area.
    rec.areaName[3] = 'Z'; // after the NUL
    char letter = 0;
    QVERIFY(getConVertNameFromReg({ "ZOVAV", "Zovav_LX3V", "" }, rec, &letter));
    QCOMPARE(letter, 'N');
}

// The traces are off unless their category is turned on.
void TestAddrLibExports::qingJunWholeTextCheckTraces()
{
    // The first call below runs with the category off and must leave this list empty.
    g_messages.clear();
    // The handler is global to the process, so the previous one is kept and put back before the
    // messages are counted.
    const QtMessageHandler previous = qInstallMessageHandler(collectMessages);
    AddrTextRec out = textRec("", "");
    QCOMPARE(checkStrAddr({ "QingJun", "QJ-PLC-S2", "Task5" }, 2, &out), 8);
    QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join('\n')));
    QLoggingCategory::setFilterRules(QStringLiteral("panelweft.addrlib.debug=true"));
    QCOMPARE(checkStrAddr({ "QingJun", "QJ-PLC-S2", "Task5" }, 2, &out), 8);
    QCOMPARE(checkStrAddr({ "QingJun", "QJ-PLC-S1", "Task5" }, 2, &out), 1);
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
    // Two calls were made with the category on, one refused with 8 and one accepted, and each
    // leaves one line. The trace therefore comes out for a refused model too. A third line would
    // mean that the first call had traced while the category was off.
    QCOMPARE(g_messages.count("------CheckStrAddr_QJ----0------------"), 2);
}

void TestAddrLibExports::nullOutputsAreRefused()
{
    const PlcAddrKey key { "XINJIE", "Xinjie_XD", "D100" };
    QVERIFY(!addrStringToInt(key, textRec("D", "1"), nullptr));
    // The key is served, so the answer is 7 and not the 8 that stands for an unknown key.
    QCOMPARE(checkStrAddr(key, 2, nullptr), 7);
    QCOMPARE(addrsMutilCopy(key, textRec("D", "1"), nullptr, 1, 1), 7);
    QVERIFY(!sortOutAddrList(key, { intRec(18, 0, 1) }, nullptr, 32, false));
    // The letter lookup is the exception: with no place to store the letter it still answers true
    // for a known area.
    QVERIFY(getConVertNameFromReg(key, textRec("D", ""), nullptr));
}

// None of the tests needs an application object, so this main creates none. The moc include after
// it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestAddrLibExports)
#include "tst_addrlibexports.moc"
