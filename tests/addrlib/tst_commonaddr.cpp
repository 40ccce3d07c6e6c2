// Common.so: grammars read from a serial driver catalogue fixture.

#include "addrlib_api.h"
#include "addrlib_fixture.h"
#include "cataloguegrammar.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds a driver file with nine areas in which the caller chooses the ranges. Names, radixes and
// ranges belong together by position, and the seventh name is left empty on purpose to show that a
// gap still takes up an index. D stands in both the word and the double-word list, C32 in the
// latter alone. The area of the second PLC block plays no part in the expected results.
QByteArray driverFile(const QByteArray& ranges)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CFG>\n <PLC>\n"
           "  <DriverName>Fx3U</DriverName>\n"
           "  <ALL_ADDR_REG>X,Y,M,D,D_Bit,C32,,T,QQ</ALL_ADDR_REG>\n"
           "  <BIT_ADDR_REG>X,Y,M,D_Bit</BIT_ADDR_REG>\n"
           "  <WORT_ADDR_REG>D,T,QQ</WORT_ADDR_REG>\n"
           "  <DWORT_ADDR_REG>C32,D</DWORT_ADDR_REG>\n"
           "  <ALL_ADDR_RADIX>O,O,D,D,D,D,D,H,D</ALL_ADDR_RADIX>\n"
           "  <ADDR_RANGE>"
        + ranges + "</ADDR_RANGE>\n </PLC>\n <PLC><ALL_ADDR_REG>Z</ALL_ADDR_REG></PLC>\n</CFG>\n";
}

// Bounds are written in the radix of their area: 377 is octal for 255 and FF hexadecimal for 255.
// Both "-" and "~" separate them. The last entry cannot be read as a range, which brings in the
// default of 0 to 65535.
const QByteArray kRanges = "0-377,0-377,0-7999,0-7999,0.00-7999.15,200-255,,0~FF,nonsense";

// Covers what the other fixture lacks: ranges that start at 1, a word.bit area whose two parts are
// hexadecimal, and an area name that starts with a digit.
const QByteArray kModbusDriver = "<CFG><PLC>"
                                 "<ALL_ADDR_REG>4X,4X_Bit,VP_Bit</ALL_ADDR_REG>"
                                 "<BIT_ADDR_REG>4X_Bit,VP_Bit</BIT_ADDR_REG>"
                                 "<WORT_ADDR_REG>4X</WORT_ADDR_REG>"
                                 "<ALL_ADDR_RADIX>D,D,H</ALL_ADDR_RADIX>"
                                 "<ADDR_RANGE>1-65535,1.00-65535.15,0.0-FFFF.F</ADDR_RANGE>"
                                 "</PLC></CFG>";

} // namespace

// Runs the same exports as the fixed-model library, but here the grammar comes from driver files
// found through PANELWEFT_PROGRAM_DIR. The library is loaded from the real program folder, after
// which the variable points at a temporary catalogue for the rest of the run. Tests that need the
// shipped catalogue switch the variable over and must switch it back before they check anything.
class TestCommonAddr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void checks_data();
    void checks();
    void conversionUsesCatalogueIndexes();
    void lettersFollowTheKindOfTheArea();
    void wholeTextAndCopies();
    void readBlocks();
    void unservedKeys_data();
    void unservedKeys();
    void lowBoundsAndHexadecimalBits();
    void shippedCatalogue();
    void digitNamedAreasKeepTheShorterNumbers();
    void catalogueChangesAreSeen();
    void listsBuildTheGrammar();

private:
    void writeDriver(const QString& maker, const QString& file, const QByteArray& content);

    // Holds the catalogue fixture and deletes it with the test object.
    QTemporaryDir m_home;
    // The real program folder, needed for loading the library, for the tests over the shipped
    // catalogue and for the final restore.
    QByteArray m_savedProgramDir;
    QLibrary m_lib;
#define PW_DECLARE(name, type) type name = nullptr;
    PW_ADDRLIB_EXPORTS(PW_DECLARE)
#undef PW_DECLARE
    const PlcAddrKey m_key { "MITSUBISHI", "Mitsubishi_Fx3U", "" };
};

// Writes one driver file under Link/serial/<maker>. Calling it again with the same name replaces
// the content, which the test for catalogue changes relies on. The file is closed when the
// function returns, so the library sees the full text.
void TestCommonAddr::writeDriver(
    const QString& maker, const QString& file, const QByteArray& content)
{
    QDir dir(m_home.path());
    QVERIFY(dir.mkpath("Link/serial/" + maker));
    QFile out(dir.filePath("Link/serial/" + maker + "/" + file));
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(content);
}

void TestCommonAddr::initTestCase()
{
    // Has to be read before the variable is redirected at the end of this function.
    m_savedProgramDir = qgetenv("PANELWEFT_PROGRAM_DIR");
    QVERIFY(!m_savedProgramDir.isEmpty());
    m_lib.setFileName(QDir(QString::fromLocal8Bit(m_savedProgramDir)).filePath(kCommonAddrLibFile));
    QVERIFY2(m_lib.load(), qPrintable(m_lib.errorString()));
#define PW_RESOLVE(name, type)                                                                     \
    name = reinterpret_cast<type>(m_lib.resolve(#name));                                           \
    QVERIFY2(name, #name);
    PW_ADDRLIB_EXPORTS(PW_RESOLVE)
#undef PW_RESOLVE

    // The catalogue fixture stands in the program folder for these tests.
    QVERIFY(m_home.isValid());
    // Besides the main driver there is a file name with two dots, a file without a PLC block, and
    // a file with the wrong extension. The conversion and unserved-key tests refer to them by
    // name.
    writeDriver("MITSUBISHI", "Mitsubishi_Fx3U.ini", driverFile(kRanges));
    writeDriver("MITSUBISHI", "Other.v2.ini", driverFile(kRanges));
    writeDriver("MITSUBISHI", "Broken.ini", "<CFG><nothing/>");
    writeDriver("OMRON", "notes.txt", "not a driver");
    writeDriver("MODBUS", "Modbus_RTU.ini", kModbusDriver);
    // Redirected last, since the library itself is not in the temporary folder.
    qputenv("PANELWEFT_PROGRAM_DIR", m_home.path().toLocal8Bit());
}

void TestCommonAddr::cleanupTestCase()
{
    // Leaves the environment as it was found.
    qputenv("PANELWEFT_PROGRAM_DIR", m_savedProgramDir);
}

void TestCommonAddr::checks_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("kind");
    // The codes met in these tests: 1 accepted, 2 a bit area asked for as a word, 3 a word area
    // asked for as a bit, 7 area, number or count refused, 8 key not served.
    QTest::addColumn<int>("code");

    // The upper bound is inclusive, so octal 377, which is 255, is still accepted and 400 is the
    // first number refused.
    QTest::newRow("octal highest") << "X"
                                   << "377" << 1 << 1 << 1;
    QTest::newRow("octal beyond") << "X"
                                  << "400" << 1 << 1 << 7;
    QTest::newRow("8 is no octal digit") << "X"
                                         << "8" << 1 << 1 << 7;
    QTest::newRow("bit asked as word") << "Y"
                                       << "7" << 1 << 2 << 2;
    QTest::newRow("decimal highest") << "D"
                                     << "7999" << 1 << 2 << 1;
    QTest::newRow("decimal beyond") << "D"
                                    << "8000" << 1 << 2 << 7;
    // The whole run must fit: two words from 7999 would also need 8000.
    QTest::newRow("count reaches beyond") << "D"
                                          << "7999" << 2 << 2 << 7;
    QTest::newRow("word asked as bit") << "D"
                                       << "100" << 1 << 1 << 3;
    QTest::newRow("case-free area") << "d"
                                    << "100" << 1 << 2 << 1;
    QTest::newRow("word.bit") << "D_Bit"
                              << "7999.15" << 1 << 1 << 1;
    // The bit part runs from 0 to 15, and a word.bit area does not accept a number without its
    // point either.
    QTest::newRow("word.bit bit 16") << "D_Bit"
                                     << "10.16" << 1 << 1 << 7;
    QTest::newRow("word.bit plain") << "D_Bit"
                                    << "10" << 1 << 1 << 7;
    // An area listed just as a double word is asked for with kind 2 like any word. Its range
    // starts at 200, so 199 is refused.
    QTest::newRow("dword lowest") << "C32"
                                  << "200" << 1 << 2 << 1;
    QTest::newRow("dword below") << "C32"
                                 << "199" << 1 << 2 << 7;
    QTest::newRow("hex highest") << "T"
                                 << "FF" << 1 << 2 << 1;
    // Read as hexadecimal, 100 is 256, one more than the highest number FF.
    QTest::newRow("hex beyond") << "T"
                                << "100" << 1 << 2 << 7;
    QTest::newRow("no range: 0 to 65535") << "QQ"
                                          << "65535" << 1 << 2 << 1;
    QTest::newRow("no range: beyond") << "QQ"
                                      << "65536" << 1 << 2 << 7;
    // An empty number is refused and not taken as 0.
    QTest::newRow("empty number") << "D"
                                  << "" << 1 << 2 << 7;
    QTest::newRow("negative") << "D"
                              << "-1" << 1 << 2 << 7;
    QTest::newRow("unknown area") << "R"
                                  << "1" << 1 << 2 << 7;
    QTest::newRow("empty area") << ""
                                << "1" << 1 << 2 << 7;
}

void TestCommonAddr::checks()
{
    QFETCH(QString, area);
    QFETCH(QString, number);
    QFETCH(int, count);
    QFETCH(int, kind);
    QFETCH(int, code);
    QCOMPARE(checkAddrCorrect(m_key, textRec(area, number, count), kind), code);
}

void TestCommonAddr::conversionUsesCatalogueIndexes()
{
    AddrIntRec out {};
    QVERIFY(addrStringToInt(m_key, textRec("T", "1F"), &out));
    QCOMPARE(int(out.areaIndex), 7); // the empty seventh name keeps its place
    QCOMPARE(out.offset, 31);
    // Word and bit are folded into one offset, 10 * 16 + 5 = 165. The bit is written with two
    // digits, so 05 is bit 5.
    QVERIFY(addrStringToInt(m_key, textRec("D_Bit", "10.05"), &out));
    QCOMPARE(int(out.areaIndex), 4);
    QCOMPARE(out.offset, 165);
    // The offset is the number itself and is not counted from the low bound of 200.
    QVERIFY(addrStringToInt(m_key, textRec("C32", "210"), &out));
    QCOMPARE(out.offset, 210);
    // Another driver file whose name has a further dot serves the key before it.
    QVERIFY(addrStringToInt({ "MITSUBISHI", "Other", "" }, textRec("X", "17"), &out));
    // Octal 17 is 15. The key "Other" reached the file Other.v2.ini, as the model name ends at the
    // first dot.
    QCOMPARE(out.offset, 15);
}

// Bit areas take the bit letters, word areas the word letters, each in
// list order: X Y M D_Bit are 0 1 2 C; D C32 (unnamed) T QQ are A D G N O.
void TestCommonAddr::lettersFollowTheKindOfTheArea()
{
    // Every named area of the fixture once. The lower-case "t" shows that area names are matched
    // without regard to case, and the unnamed area is left out, which is why the loop counts to
    // eight.
    const char* const names[] = { "X", "Y", "M", "D", "D_Bit", "C32", "t", "QQ" };
    const char letters[] = { '0', '1', '2', 'A', 'C', 'D', 'N', 'O' };
    for (int i = 0; i < 8; ++i) {
        char letter = 0;
        QVERIFY2(getConVertNameFromReg(m_key, textRec(names[i], ""), &letter), names[i]);
        QCOMPARE(letter, letters[i]);
    }
    // An unknown area must leave the caller's letter as it was.
    char letter = 'z';
    QVERIFY(!getConVertNameFromReg(m_key, textRec("R", ""), &letter));
    QCOMPARE(letter, 'z');
}

void TestCommonAddr::wholeTextAndCopies()
{
    PlcAddrKey whole = m_key;
    // Both "D" and "D_Bit" are areas and the text starts with each of them. Only the longer one
    // leaves a readable number behind.
    whole.text = "D_Bit10.05";
    AddrTextRec out = textRec("", "");
    QCOMPARE(checkStrAddr(whole, 1, &out), 1);
    QCOMPARE(QByteArray(out.areaName), QByteArray("D_Bit"));
    QCOMPARE(QByteArray(out.numberText), QByteArray("10.05"));

    // One vector serves all the calls, and each successful call replaces what the previous one
    // left.
    std::vector<AddrTextRec> copies;
    QCOMPARE(addrsMutilCopy(m_key, textRec("X", "7"), &copies, 1, 2), 1);
    QCOMPARE(copyNumbers(copies), QString("10,11"));
    // Bit 15 is the last of its word, so the next copy moves on to word 11 at bit 00.
    QCOMPARE(addrsMutilCopy(m_key, textRec("D_Bit", "10.15"), &copies, 1, 2), 1);
    QCOMPARE(copyNumbers(copies), QString("11.00,11.01"));
    // Five copies are asked for but the area ends at FF. The list is cut to the two that fit and
    // the call still reports 1.
    QCOMPARE(addrsMutilCopy(m_key, textRec("T", "FD"), &copies, 1, 5), 1);
    QCOMPARE(copyNumbers(copies), QString("FE,FF"));
    // A step of 0 is refused, as it would repeat the same address.
    QCOMPARE(addrsMutilCopy(m_key, textRec("T", "FD"), &copies, 0, 5), 7);
}

void TestCommonAddr::readBlocks()
{
    // Serves the helpers for translating between names and indexes, so only the order of the areas
    // matters. The empty seventh name must stay, or T and QQ would get other indexes than in the
    // catalogue.
    ModelSpec names;
    for (const char* n : { "X", "Y", "M", "D", "D_Bit", "C32", "", "T", "QQ" })
        names.areas.push_back(plainArea(n, 0, false, 10, 0, 1));
    std::vector<AddrIntRec> blocks;
    // With a limit of 8 the twenty D words split into 8, 8 and 4. X bits 3 and 20 fall into bytes
    // that start at bits 0 and 16, and the block 0:3 covers them and the byte between. D_Bit 37
    // lies in the byte that starts at bit 32. Blocks come out in catalogue order, although C32 was
    // asked for first.
    QVERIFY(sortOutAddrList(m_key,
        parseRequests(names, "C32:200:4;D:0..19:1;X:3:1;X:20:1;D_Bit:37:1"), &blocks, 8, false));
    // bit blocks count bytes
    QCOMPARE(formatBlocks(names, blocks), QString("X:0:3;D:0:8;D:8:8;D:16:4;D_Bit:32:1;C32:200:4"));
    // With the last argument true, requests are neither merged nor moved to byte borders.
    QVERIFY(sortOutAddrList(m_key, parseRequests(names, "X:3:1;X:20:1"), &blocks, 8, true));
    QCOMPARE(formatBlocks(names, blocks), QString("X:3:1;X:20:1"));
}

void TestCommonAddr::unservedKeys_data()
{
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("model");
    QTest::newRow("no maker folder") << "SIEMENS"
                                     << "S7_200";
    QTest::newRow("no driver file") << "MITSUBISHI"
                                    << "Mitsubishi_Fx2N";
    // Area names ignore case but model names do not, so this must fail even though the letters
    // match an existing file.
    QTest::newRow("model key in other case") << "MITSUBISHI"
                                             << "mitsubishi_fx3u";
    // The file can be opened but holds no PLC block, and the answer is the same as for a missing
    // file.
    QTest::newRow("file without a driver") << "MITSUBISHI"
                                           << "Broken";
    QTest::newRow("not an .ini file") << "OMRON"
                                      << "notes";
    // Followed as a path, this maker would lead to the existing MITSUBISHI folder. The key is
    // unserved because of the way it is written, not because nothing is there. The model with a
    // path further down works the same way.
    QTest::newRow("maker climbing out") << "../serial/MITSUBISHI"
                                        << "Mitsubishi_Fx3U";
    QTest::newRow("maker dot-dot") << ".."
                                   << "Mitsubishi_Fx3U";
    QTest::newRow("model with a path") << "MITSUBISHI"
                                       << "../MITSUBISHI/Mitsubishi_Fx3U";
    QTest::newRow("empty keys") << ""
                                << "";
}

void TestCommonAddr::unservedKeys()
{
    QFETCH(QString, brand);
    QFETCH(QString, model);
    const PlcAddrKey key { brand.toStdString(), model.toStdString(), "X1" };
    QCOMPARE(checkAddrCorrect(key, textRec("X", "1"), 1), 8);
    // Refused keys must leave the output records as they are, which the old contents make visible.
    AddrTextRec out = textRec("old", "1");
    QCOMPARE(checkStrAddr(key, 1, &out), 8);
    QCOMPARE(QByteArray(out.areaName), QByteArray("old"));
    AddrIntRec rec = intRec(1, 2, 3);
    QVERIFY(!addrStringToInt(key, textRec("X", "1"), &rec));
    QCOMPARE(rec.offset, 2);
}

void TestCommonAddr::lowBoundsAndHexadecimalBits()
{
    const PlcAddrKey key { "MODBUS", "Modbus_RTU", "" };
    // The range starts at 1, so 0 is refused although it is a well-formed number.
    QCOMPARE(checkAddrCorrect(key, textRec("4X", "0"), 2), 7);
    QCOMPARE(checkAddrCorrect(key, textRec("4X", "1"), 2), 1);
    // The low bound of a word.bit area applies to the word part: word 0 is too low whatever its
    // bit.
    QCOMPARE(checkAddrCorrect(key, textRec("4X_Bit", "0.15"), 1), 7);
    AddrIntRec out {};
    // 1 * 16 + 0 = 16. As with plain numbers, the low bound is not subtracted.
    QVERIFY(addrStringToInt(key, textRec("4X_Bit", "1.00"), &out));
    QCOMPARE(out.offset, 16);
    // 1A is 26, so the offset is 26 * 16 + 15 = 431.
    QVERIFY(addrStringToInt(key, textRec("VP_Bit", "1A.F"), &out));
    QCOMPARE(out.offset, 0x1A * 16 + 15);
    // Here the bit part is hexadecimal too, so "10" means 16 and is one past the last bit F.
    QCOMPARE(checkAddrCorrect(key, textRec("VP_Bit", "1A.10"), 1), 7);
    std::vector<AddrTextRec> copies;
    // After bit F the count moves on to word 1B. Hexadecimal bits are written with one digit,
    // unlike the two digits of decimal ones.
    QCOMPARE(addrsMutilCopy(key, textRec("VP_Bit", "1A.F"), &copies, 1, 2), 1);
    QCOMPARE(copyNumbers(copies), QString("1B.0,1B.1"));
    // The first copies would be 1 and 2, both in range, but the address copied from must be valid
    // itself.
    QCOMPARE(addrsMutilCopy(key, textRec("4X", "0"), &copies, 1, 2), 7);
}

void TestCommonAddr::shippedCatalogue()
{
    // The catalogue that ships in the program folder, when it is there.
    const QString shipped = QString::fromLocal8Bit(m_savedProgramDir);
    // The shipped catalogue is optional, so its absence skips the test and does not fail it.
    if (!QFile::exists(shipped + "/Link/serial/DELTA/DELTA_DVP.ini"))
        QSKIP("no serial driver catalogue in the program folder");
    // The results are gathered in variables and compared once the variable points back at the
    // fixture. A failing QCOMPARE returns at once and would otherwise leave the later tests on the
    // wrong catalogue.
    qputenv("PANELWEFT_PROGRAM_DIR", m_savedProgramDir);
    const PlcAddrKey delta { "DELTA", "DELTA_DVP", "" };
    const int octal = checkAddrCorrect(delta, textRec("X", "377"), 1);
    const int notOctal = checkAddrCorrect(delta, textRec("X", "8"), 1);
    const int wordAsBit = checkAddrCorrect(delta, textRec("D", "0"), 1);
    PlcAddrKey whole { "MITSUBISHI", "Mitsubishi_Fx3U", "D100" };
    AddrTextRec split = textRec("", "");
    const int wholeText = checkStrAddr(whole, 2, &split);
    qputenv("PANELWEFT_PROGRAM_DIR", m_home.path().toLocal8Bit());
    QCOMPARE(octal, 1);
    QCOMPARE(notOctal, 7);
    QCOMPARE(wordAsBit, 3);
    QCOMPARE(wholeText, 1);
}

// Over the shipped catalogue: where an area is named as another one followed
// by digits ("CN32" beside "CN"), the whole text of the shorter area with
// that number is the shorter area's address, and the longer area's own
// numbers stay its own.
void TestCommonAddr::digitNamedAreasKeepTheShorterNumbers()
{
    const QString shipped = QString::fromLocal8Bit(m_savedProgramDir);
    const QDir catalogue(shipped + "/Link/serial");
    if (!catalogue.exists())
        QSKIP("no serial driver catalogue in the program folder");
    // One expected split. A text such as "CN32" is kept with its key and kind, and with the area
    // "CN" and the number "32" it should come apart into.
    struct Case
    {
        QString where;
        std::string text;
        PlcAddrKey key;
        int kind;
        QString area;
        QString number;
    };
    QVector<Case> cases;
    for (const QString& maker : catalogue.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir folder(catalogue.filePath(maker));
        for (const QString& file : folder.entryList({ "*.ini" }, QDir::Files)) {
            // The catalogue is read directly here with the grammar functions, by full path, so
            // collecting the cases does not depend on the environment variable.
            DriverAddrLists lists;
            if (!readDriverAddrLists(folder.filePath(file), &lists))
                continue;
            const ModelSpec spec = grammarFromLists(lists);
            for (const QString& longer : lists.all) {
                // An index is used because spec.areas runs parallel to lists.all, empty names
                // included.
                for (int s = 0; s < lists.all.size(); ++s) {
                    const QString& shorter = lists.all.at(s);
                    // Every string starts with the empty string, so unnamed areas have to be
                    // passed over explicitly. The size test keeps a name from being paired with
                    // itself.
                    if (shorter.isEmpty() || longer.size() <= shorter.size()
                        || !longer.startsWith(shorter))
                        continue;
                    // Decimal digits only: "LD" beside a hexadecimal "L" is a
                    // name of its own.
                    const QString digits = longer.mid(shorter.size());
                    if (!QRegularExpression("^[0-9]+$").match(digits).hasMatch())
                        continue;
                    bool ok = false;
                    const AreaSpec& area = spec.areas[std::size_t(s)];
                    // Read in the radix of the shorter area, so digits such as 8 in an octal area
                    // fail here and the pair is dropped.
                    const int n = digits.toInt(&ok, area.radix);
                    // end is the first number past the area. Areas with two-part numbers are left
                    // out as well, since bare digits are no complete address there.
                    if (!ok || n < area.lowest || n >= area.end || area.twoPart.multiplier)
                        continue;
                    // The model key is the file name up to its first dot, the same rule by which
                    // the library finds the file.
                    const QString model = file.section(QLatin1Char('.'), 0, 0);
                    cases.append({ maker + "/" + file, longer.toStdString(),
                        PlcAddrKey {
                            maker.toStdString(), model.toStdString(), longer.toStdString() },
                        area.bit ? 1 : 2, shorter, longer.mid(shorter.size()) });
                }
            }
        }
    }
    qputenv("PANELWEFT_PROGRAM_DIR", m_savedProgramDir);
    // Failures are collected, so one run reports every wrong split with its driver file and not
    // just the first.
    QStringList wrong;
    for (const Case& c : std::as_const(cases)) {
        AddrTextRec out = textRec("", "");
        const int code = checkStrAddr(c.key, c.kind, &out);
        if (code != 1 || QString::fromLatin1(out.areaName) != c.area
            || QString::fromLatin1(out.numberText) != c.number)
            wrong << c.where + ": " + QString::fromStdString(c.text) + " gave "
                    + QString::number(code) + " " + out.areaName + " " + out.numberText;
    }
    // The longer area keeps its own numbers ("CN32" 200 of the FX3U).
    PlcAddrKey fx { "MITSUBISHI", "Mitsubishi_Fx3U", "CN32200" };
    AddrTextRec longer = textRec("", "");
    const int longerCode = checkStrAddr(fx, 2, &longer);
    qputenv("PANELWEFT_PROGRAM_DIR", m_home.path().toLocal8Bit());
    // Without this check a catalogue that yields no cases would pass with nothing tested.
    QVERIFY(!cases.isEmpty());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    QCOMPARE(longerCode, 1);
    QCOMPARE(QString::fromLatin1(longer.areaName), QString("CN32"));
    QCOMPARE(QString::fromLatin1(longer.numberText), QString("200"));
}

void TestCommonAddr::catalogueChangesAreSeen()
{
    // Starts with D ending at 7999, so 9000 is refused. This first call also makes the library
    // read the file, and without it the later change would prove nothing.
    writeDriver("MITSUBISHI", "Changing.ini", driverFile(kRanges));
    const PlcAddrKey key { "MITSUBISHI", "Changing", "" };
    QCOMPARE(checkAddrCorrect(key, textRec("D", "9000"), 2), 7);
    // The catalogue is read once and looked at again after a second.
    writeDriver("MITSUBISHI", "Changing.ini",
        driverFile("0-377,0-377,0-7999,0-9999,0.00-7999.15,200-255,,0~FF,x"));
    // Slightly longer than the second for which a read driver is used without another look at the
    // file.
    QTest::qSleep(1100);
    QCOMPARE(checkAddrCorrect(key, textRec("D", "9000"), 2), 1);
    // Asked again without a pause, the new range must still hold.
    QCOMPARE(checkAddrCorrect(key, textRec("D", "9000"), 2), 1);
    // A driver that has been read is dropped once its file is gone, and the key then counts as
    // unserved.
    QVERIFY(QFile::remove(m_home.path() + "/Link/serial/MITSUBISHI/Changing.ini"));
    QTest::qSleep(1100);
    QCOMPARE(checkAddrCorrect(key, textRec("D", "9000"), 2), 8);
}

// Feeds lists straight into the grammar builder, without a file or the library, to show what
// happens when they are shorter than the list of areas.
void TestCommonAddr::listsBuildTheGrammar()
{
    DriverAddrLists lists;
    lists.all = QStringList { "X", "D", "W" };
    lists.bits = QStringList { "X" };
    lists.dwords = QStringList { "W" };
    lists.radix = QStringList { "O" }; // shorter than the area list
    // The second range runs backwards, and W has no entry at all.
    lists.ranges = QStringList { "0-17", "100~50" };
    const ModelSpec spec = grammarFromLists(lists);
    QCOMPARE(spec.areas.size(), std::size_t(3));
    QCOMPARE(spec.areas[0].radix, 8);
    // Octal 17 is 15, and end lies one past the highest number.
    QCOMPARE(spec.areas[0].end, int64_t(16));
    QVERIFY(spec.areas[0].bit);
    QCOMPARE(spec.areas[1].end, int64_t(65536)); // a reversed range is not read
    QVERIFY(spec.areas[2].dword);
    QCOMPARE(spec.areas[0].letter, '0');
    // Letters are counted apart for bits and words, so D gets the first word letter although it is
    // the second area.
    QCOMPARE(spec.areas[1].letter, 'A');
    QCOMPARE(spec.areas[2].letter, 'D');
}

// As in the other tests, no application object is created, and the moc include must follow the
// class it belongs to.
QTEST_APPLESS_MAIN(TestCommonAddr)
#include "tst_commonaddr.moc"
