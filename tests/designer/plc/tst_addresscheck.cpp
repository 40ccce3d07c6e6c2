/*
 * Tests the checking of typed panel and PLC addresses: the text goes through checkAddressText with
 * a context of ports and protocols, and comes back as a result code plus, when valid, a filled
 * AddrInfo. Around that core stand the maker rules, the messages, the library lookup, the limits
 * on text length and the check that a block of units ends inside its area. The field tests go one
 * level higher: checkAddressField takes its context from a provider and reports through Prompter,
 * so both are replaced by lambdas. Language flag, prompter, program folder and library are global
 * state that cleanup() puts back; the provider is cleared by the tests that set it.
 */
#include "app/startup.h"
#include "base/apppaths.h"
#include "base/prompter.h"
#include "plc/addresscheck.h"
#include "plc/addrinfo.h"
#include "plc/addrlibrary.h"
#include "plc_fixture.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

// QtTest finds the private slots by name: a slot ending in _data fills the table for the slot
// without that ending, so the two must be renamed together.
class TestAddressCheck : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void checks_data();
    void checks();
    void failureLeavesRecord();
    void lowerCaseIsCanonical();
    void makerRules_data();
    void makerRules();
    void messages();
    void fieldCheck();
    void libraryFileByMaker();
    void missingLibraryIsReported();
    void textsThatDoNotFitAreRefused();
    void blocksInsideTheirArea_data();
    void blocksInsideTheirArea();
    void blockPastItsAreaIsSaidAtTheField();
    void emptyFieldIsSaidEmpty();
};

// Runs after each test and each data row, also after a failed check, so a test may leave these
// globals changed. Folder and library go back together: missingLibraryIsReported() points the
// program folder at an empty one, and later tests need the real library again.
void TestAddressCheck::cleanup()
{
    Prompter::reset();
    AppPaths::setProgramDirOverride(QString());
    AddrLibrary::resetForTests();
    bEnglishUi = 1;
}

// Kind 0 asks for a bit and 1 for a word. Code 1 means valid; for the other codes checks() stops
// before it reads stored and area, so those two cells are only fillers there.
void TestAddressCheck::checks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("lwHex");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("stored"); // sText after a valid check
    QTest::addColumn<int>("area");

    QTest::newRow("empty") << "" << 0 << false << 8 << "" << 0;
    QTest::newRow("LB5") << "LB5" << 0 << false << 1 << "LB5" << 0;
    // The area name is turned to upper case, but the digits stay as typed; the next row keeps its
    // leading zeros.
    QTest::newRow("lb5 canonical") << "lb5" << 0 << false << 1 << "LB5" << 0;
    QTest::newRow("leading zeros kept") << "LB007" << 0 << false << 1 << "LB007" << 0;
    QTest::newRow("LB at the bound") << "LB65535" << 0 << false << 1 << "LB65535" << 0;
    QTest::newRow("LB over the bound") << "LB65536" << 0 << false << 5 << "" << 0;
    // Length is judged before value: eleven digits give 10, while ten digits, however large, give
    // 5.
    QTest::newRow("LB eleven digits") << "LB12345678901" << 0 << false << 10 << "" << 0;
    // Ten digits pass the length limit but exceed 32 bits. A conversion that yields 0 on overflow,
    // as QString::toInt does, would let this through as address 0.
    QTest::newRow("LB beyond 32 bits") << "LB9999999999" << 0 << false << 5 << "" << 0;
    // A panel area of the wrong kind gives 6 in both directions, a bit area asked for as a word
    // and a word area asked for as a bit.
    QTest::newRow("LB as word") << "LB3" << 1 << false << 6 << "" << 0;
    QTest::newRow("LW3 as bit") << "LW3" << 0 << false << 6 << "" << 0;
    QTest::newRow("RWI3 as bit") << "RWI3" << 0 << false << 6 << "" << 0;
    QTest::newRow("LW5") << "LW5" << 1 << false << 1 << "LW5" << 1;
    QTest::newRow("lw5 canonical") << "lw5" << 1 << false << 1 << "LW5" << 1;
    QTest::newRow("rwi10 canonical") << "rwi10" << 1 << true << 1 << "RWI10" << 2;
    QTest::newRow("LWFF hexadecimal") << "LWFF" << 1 << true << 1 << "LWFF" << 1;
    // Only the area is raised to upper case. The hexadecimal digits keep their case, so the stored
    // text is LWff and not LWFF.
    QTest::newRow("lwff hexadecimal") << "lwff" << 1 << true << 1 << "LWff" << 1;
    // The same text as above in decimal mode: F is no digit there, so the form is wrong (11)
    // rather than the value.
    QTest::newRow("LWFF decimal") << "LWFF" << 1 << false << 11 << "" << 0;
    // Hexadecimal 10000 is 65536, one above the bound. Read as decimal it would be well inside.
    QTest::newRow("LW10000 hexadecimal over") << "LW10000" << 1 << true << 5 << "" << 0;
    // The part after the dot is the bit within the word, from 00 to 15. The area value is that of
    // LW, although the text asks for a bit.
    QTest::newRow("LW_Bit2.05") << "LW_Bit2.05" << 0 << false << 1 << "LW_Bit2.05" << 1;
    QTest::newRow("lw_bit2.05 canonical") << "lw_bit2.05" << 0 << false << 1 << "LW_Bit2.05" << 1;
    QTest::newRow("LW_Bit as word") << "LW_Bit2.05" << 1 << false << 6 << "" << 0;
    // A bit number over 15 gives 7, while a word number over the bound gives 5.
    QTest::newRow("LW_Bit2.16") << "LW_Bit2.16" << 0 << false << 7 << "" << 0;
    // The word number may be missing; the text is then accepted and stored as typed.
    QTest::newRow("LW_Bit.05") << "LW_Bit.05" << 0 << false << 1 << "LW_Bit.05" << 1;
    QTest::newRow("LW_Bit word over the bound") << "LW_Bit65536.00" << 0 << false << 5 << "" << 0;
    // The limit of ten characters counts the dot and the bit: 1234567.15 has ten and fails on its
    // value, 12345678.15 has eleven and fails on its length.
    QTest::newRow("LW_Bit ten characters") << "LW_Bit1234567.15" << 0 << false << 5 << "" << 0;
    QTest::newRow("LW_Bit eleven characters") << "LW_Bit12345678.15" << 0 << false << 10 << "" << 0;
    // For a connection the area value is an index into the protocol's register list; D is entry 9
    // of FX, the entry textsThatDoNotFitAreRefused() overwrites.
    QTest::newRow("PLC word") << "[FX]D100" << 1 << false << 1 << "[FX]D100" << 9;
    // X is numbered in octal, so 17 stands for 15.
    QTest::newRow("PLC bit octal") << "[FX]X17" << 0 << false << 1 << "[FX]X17" << 0;
    // A PLC bit area asked for as a word gives 2, where a panel area gives 6.
    QTest::newRow("PLC bit area as word") << "[FX]X17" << 1 << false << 2 << "" << 0;
    QTest::newRow("PLC through addrlib") << "[LX]D100" << 1 << false << 1 << "[LX]D100" << 13;
    // D ends at 7999. A PLC number out of range gives 7, not the 5 of the panel areas, and so gets
    // the format message.
    QTest::newRow("PLC out of range") << "[FX]D8000" << 1 << false << 7 << "" << 0;
    // "CN32" is also an area of the model: counter 32 stays counter 32.
    QTest::newRow("PLC counter 32") << "[FX]CN32" << 1 << false << 1 << "[FX]CN32" << 7;
    // Here the longer area name wins: CN32 with number 200, index 8, and not CN with number 32200,
    // which would be index 7.
    QTest::newRow("PLC 32-bit counter") << "[FX]CN32200" << 1 << false << 1 << "[FX]CN32200" << 8;
    QTest::newRow("PLC unknown area") << "[FX]Q1" << 1 << false << 6 << "" << 0;
    // Connection names are matched exactly: an unknown name and a known one in the wrong case both
    // give 9.
    QTest::newRow("no such protocol") << "[PLC1]D100" << 1 << false << 9 << "" << 0;
    QTest::newRow("protocol name case") << "[fx]D100" << 1 << false << 9 << "" << 0;
    QTest::newRow("two closing brackets") << "[FX]D100]" << 1 << false << 11 << "" << 0;
    // A second opening bracket is tolerated and stays in the stored text, yet the connection is
    // still found as FX.
    QTest::newRow("double opening bracket") << "[[FX]D100" << 1 << false << 1 << "[[FX]D100" << 9;
    // PLC1 is no connection either, so getting 10 rather than 9 shows that the length of the
    // address part is judged before the name is looked up.
    QTest::newRow("address part of 32 bytes")
        << "[PLC1]" + QString(32, 'D') << 1 << false << 10 << "" << 0;
    // Without brackets the text must start with a panel area. D is none, so this is a malformed
    // text (11) and not an unknown PLC area (6).
    QTest::newRow("not an address") << "D100" << 1 << false << 11 << "" << 0;
}

void TestAddressCheck::checks()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(bool, lwHex);
    QFETCH(int, code);
    AddressContext context = twoPortContext();
    context.lwHex = lwHex;
    AddrInfo a;
    a.nCount = 4;
    QCOMPARE(checkAddressText(context, a, text, kind), code);
    // A refused text fills nothing in; that the record stays untouched is tested in
    // failureLeavesRecord().
    if (code != 1)
        return;
    QTEST(a.sText, "stored");
    QTEST(int(a.nArea), "area");
    QCOMPARE(int(a.bWord), kind);
    QCOMPARE(a.nCount, 4); // a multi-unit field keeps its count
    QCOMPARE(a.nExtra, quint8(0));
    // A bracket marks a row with a connection. FX and LX are both on the first port, and nSource
    // counts ports from 1 because 0 stands for the panel itself.
    if (text.contains('[')) {
        QCOMPARE(a.sConnection, QString(text.contains("LX") ? "LX" : "FX"));
        QCOMPARE(int(a.nSource), 1);
    } else {
        QCOMPARE(int(a.nSource), 0);
        // Holds for panel addresses only, since a PLC text also carries the bracketed connection:
        // LW_Bit2.05 splits into LW_Bit and 2.05.
        QCOMPARE(a.sArea + a.sNumber, a.sText);
    }
}

// The record starts filled, so a check that wrote some fields before finding the fault would show
// in the comparison. One text fails on a panel area and one on a connection.
void TestAddressCheck::failureLeavesRecord()
{
    AddrInfo a;
    a.sText = "LW7";
    a.sArea = "LW";
    a.sNumber = "7";
    a.bWord = 1;
    const AddrInfo before = a;
    QCOMPARE(checkAddressText(twoPortContext(), a, "LB70000", 0), 5);
    QCOMPARE(a, before);
    QCOMPARE(checkAddressText(twoPortContext(), a, "[FX]TCV1", 1), 6);
    QCOMPARE(a, before);
}

void TestAddressCheck::lowerCaseIsCanonical()
{
    // "lw10" typed in hexadecimal mode converts, compiles and copies like LW10.
    AddressContext context = twoPortContext();
    context.lwHex = true;
    AddrInfo a;
    QCOMPARE(checkAddressText(context, a, "lw10", 1), 1);
    QCOMPARE(a.sArea, QString("LW"));
    // False asks for decimal: hexadecimal 10 becomes 16.
    a.convertLwRadix(false);
    QCOMPARE(a.sText, QString("LW16"));
}

// A rule depends on the maker, for some makers on the model too, and on how the part begins. The
// same 32CV10 is refused for SIEMENS and taken for MITSUBISHI, and TCV1 is refused for Ostry_CZK3
// but not for Ostry_X.
void TestAddressCheck::makerRules_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("part");
    QTest::addColumn<bool>("refused");
    QTest::newRow("MITSUBISHI TCV") << "MITSUBISHI"
                                    << "any"
                                    << "TCV10" << true;
    QTest::newRow("MITSUBISHI 32CV") << "MITSUBISHI"
                                     << "any"
                                     << "32CV10" << false;
    QTest::newRow("SIEMENS 32CV") << "SIEMENS"
                                  << "any"
                                  << "32CV10" << true;
    QTest::newRow("SIEMENS CCV") << "SIEMENS"
                                 << "any"
                                 << "CCV1" << true;
    QTest::newRow("OMRON CP1H") << "OMRON"
                                << "OMRON_CP1H"
                                << "32CV1" << true;
    QTest::newRow("OMRON other model") << "OMRON"
                                       << "OMRON_CPM"
                                       << "TCV1" << false;
    QTest::newRow("DELTA DVP") << "DELTA"
                               << "DELTA_DVP"
                               << "CCV1" << true;
    QTest::newRow("Ostry CZK3") << "Ostry"
                                << "Ostry_CZK3"
                                << "TCV1" << true;
    QTest::newRow("Ostry other") << "Ostry"
                                 << "Ostry_X"
                                 << "TCV1" << false;
    // Maker names are compared with case: siemens matches no rule, so a part refused for SIEMENS
    // passes.
    QTest::newRow("case matters") << "siemens"
                                  << "any"
                                  << "32CV1" << false;
    QTest::newRow("plain D") << "SIEMENS"
                             << "any"
                             << "VW10" << false;
}

void TestAddressCheck::makerRules()
{
    QFETCH(QString, maker);
    QFETCH(QString, model);
    QFETCH(QString, part);
    QTEST(makerRuleRefuses(maker, model, part), "refused");
}

// The English texts begin with a space because the field check puts the field's name in front of
// them. The Chinese ones join the name without a space.
void TestAddressCheck::messages()
{
    bEnglishUi = 1;
    QCOMPARE(addressCheckMessage(5), QString("  value out of range!"));
    QCOMPARE(addressCheckMessage(6), QString(" register type does not match address request!"));
    QCOMPARE(addressCheckMessage(8), QString(" the input address cannot be empty!"));
    QCOMPARE(addressCheckMessage(9), QString(" the agreement is not added!"));
    // These codes share one text, so a PLC number out of range (7) reads as a format error to the
    // user.
    for (int code : { 2, 3, 7, 10, 11 })
        QCOMPARE(addressCheckMessage(code), QString(" Input format error!"));
    bEnglishUi = 0;
    QCOMPARE(addressCheckMessage(9), QString("没有添加该协议！"));
}

void TestAddressCheck::fieldCheck()
{
    const AddressContext context = twoPortContext();
    // The lambda holds its own copy of the context, so the provider does not depend on this
    // function's locals.
    AddressContext::setProvider([context] { return context; });
    QStringList shown;
    // Stands in for the message box: it records the text and the label of the OK button and
    // answers at once, so the test does not wait for a user.
    Prompter::setBoxHandler([&shown](const PromptRequest& r) {
        shown << r.text + "|" + r.buttonTexts.value(QMessageBox::Ok);
        return QMessageBox::Ok;
    });
    QLineEdit edit("lb3");
    AddrInfo a;
    // Starts as a word so that the check for a bit is seen to change it to 0.
    a.bWord = 1;
    QVERIFY(checkAddressField(nullptr, a, "Control bit address", &edit, 0));
    // A valid check writes the canonical text back into the field, not only into the record.
    QCOMPARE(edit.text(), QString("LB3"));
    QCOMPARE(int(a.bWord), 0);
    QVERIFY(shown.isEmpty());

    edit.setText("[PLC9]D1");
    QVERIFY(!checkAddressField(nullptr, a, "Control bit address", &edit, 0));
    QCOMPARE(shown, QStringList { "Control bit address the agreement is not added!|OK" });
    // The refused text stays in the field and is selected, so the next typing replaces it, while
    // the record keeps the last valid address.
    QCOMPARE(edit.selectedText(), QString("[PLC9]D1"));
    QCOMPARE(a.sText, QString("LB3"));
    // cleanup() does not clear the provider, so a test that sets one has to do it.
    AddressContext::setProvider({});
}

// ZOVAV, spelled exactly so, has a library file of its own; the other names tried here share the
// common file.
void TestAddressCheck::libraryFileByMaker()
{
    QCOMPARE(AddrLibrary::fileNameForMaker("ZOVAV"), kAddrLibFile);
    QCOMPARE(AddrLibrary::fileNameForMaker("zovav"), kCommonAddrLibFile);
    QCOMPARE(AddrLibrary::fileNameForMaker("MITSUBISHI"), kCommonAddrLibFile);
    QVERIFY(AddrLibrary::forMaker("ZOVAV"));
    QVERIFY(AddrLibrary::forMaker("MITSUBISHI"));
    // One binding per library for the run.
    QCOMPARE(AddrLibrary::forMaker("SIEMENS"), AddrLibrary::forMaker("MITSUBISHI"));
}

void TestAddressCheck::missingLibraryIsReported()
{
    // A program folder without libraries: a copy in the current folder or on
    // the library path must not stand in for them.
    QTemporaryDir empty;
    // The copy is made while the program folder is still the real one. QFile::copy does not
    // overwrite and returns false if the target exists, so a file left by an earlier run is
    // accepted as well.
    QVERIFY(QFile::copy(AppPaths::programFile(kCommonAddrLibFile),
                QDir::current().filePath(kCommonAddrLibFile))
        || QFile::exists(QDir::current().filePath(kCommonAddrLibFile)));
    AppPaths::setProgramDirOverride(empty.path());
    // Must follow the change of folder: a library already bound by an earlier test would otherwise
    // still answer.
    AddrLibrary::resetForTests();
    QVERIFY(!AddrLibrary::forMaker("MITSUBISHI"));
    QVERIFY(AddrLibrary::lastError("MITSUBISHI").contains("missing"));
    AddrInfo a;
    const AddressContext context = twoPortContext();
    // The same text is valid in checks(). Without the library it ends as 9, the code for a
    // connection that is not there.
    QCOMPARE(checkAddressText(context, a, "[FX]D100", 1), 9);
    ProtocolInfo fx = context.ports.at(0).vProtocols.at(0);
    a.sNumber = "100";
    // -2 reports the missing library; -1 is kept for texts that do not fit. Callers can tell the
    // two apart.
    QCOMPARE(addrTextToOffset(a, fx, 9), -2);
    QCOMPARE(addrAreaLetter(a, fx, 9), '\0');
    // Area -1 gives 0 even with no library to ask.
    QCOMPARE(addrTextToOffset(a, fx, -1), 0);
    // The copy lies in the current folder, outside the temporary one, so it is not removed with
    // it.
    QFile::remove(QDir::current().filePath(kCommonAddrLibFile));
}

void TestAddressCheck::textsThatDoNotFitAreRefused()
{
    const AddressContext context = twoPortContext();
    ProtocolInfo fx = context.ports.at(0).vProtocols.at(0);
    AddrInfo a;
    // Forty characters exceed what a field of 32 bytes can hold, so the number is refused instead
    // of being cut.
    a.sNumber = QString(40, '1');
    QCOMPARE(addrTextToOffset(a, fx, 9), -1);
    QCOMPARE(addrAreaLetter(a, fx, 9), '\0');
    // Now the register name is too long and the number is short. fx is a local copy, so the change
    // stays in this test.
    fx.driver.lsAllAddrReg[9] = QString(40, 'D');
    a.sNumber = "1";
    QCOMPARE(addrTextToOffset(a, fx, 9), -1);
    char field[32];
    // 31 characters and the closing null fill the 32 bytes exactly. One more is refused and leaves
    // an empty string, not the x's of the call before.
    QVERIFY(fillAddrField(field, QString(31, 'x')));
    QVERIFY(!fillAddrField(field, QString(32, 'x')));
    QCOMPARE(field[0], '\0');
}

// The panel of 4096 words and bits (LW0-LW4095), a Modbus connection "MB"
// and the two-port project's connections.
AddressContext blockContext(bool lwHex = false)
{
    AddressContext c = twoPortContext();
    LinkPort com3;
    com3.sLinkName = "COM3";
    com3.vProtocols = { catalogueProtocol("MB", "MODBUS", "Modbus_RTU", 1) };
    c.ports.append(com3);
    // This is the last address, not a count: 4096 words are numbered 0 to 4095.
    c.addrRange = 4095;
    c.lwHex = lwHex;
    return c;
}

// A field naming several units from its address takes it only where they
// all lie in the address's area: the panel's areas end at its memory, a PLC
// area where its driver's range ends (counted in the area's own numbers:
// bytes of S7-200 words, double words of a 32-bit counter).
void TestAddressCheck::blocksInsideTheirArea_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("lwHex");
    QTest::addColumn<QString>("fault"); // empty: taken

    // The parameters put hex last so that it can have a default; the stream below keeps the order
    // of the columns.
    const auto row = [](const char* name, const char* text, int kind, int units, const char* fault,
                         bool hex = false) {
        QTest::newRow(name) << QString(text) << kind << units << hex << QString(fault);
    };
    // A block ends at start + units - 1: 4094 + 2 - 1 = 4095 fits, while the same two words from
    // 4095 would need 4096.
    row("32-bit value on the last two words", "LW4094", 1, 2, "");
    row("32-bit value on the last word", "LW4095", 1, 2,
        "2 words from LW4095 go past the area's last address LW4095");
    row("one word on the last word", "LW4095", 1, 1, "");
    row("64 words ending at the last", "LW4032", 1, 64, "");
    row("64 words from LW4090", "LW4090", 1, 64,
        "64 words from LW4090 go past the area's last address LW4095");
    // FFE is 4094, so two words end at FFF, which is 4095. The fault names the last address in the
    // radix the user types.
    row("hexadecimal LW, fits", "LWFFE", 1, 2, "", true);
    row("hexadecimal LW, one past", "LWFFF", 1, 2,
        "2 words from LWFFF go past the area's last address LWFFF", true);
    row("clock words on RWI, fit", "RWI4089", 1, 7, "");
    row("clock words on RWI, one past", "RWI4090", 1, 7,
        "7 words from RWI4090 go past the area's last address RWI4095");
    row("64 bits ending at LB4095", "LB4032", 0, 64, "");
    row("64 bits one past", "LB4033", 0, 64,
        "64 bits from LB4033 go past the area's last address LB4095");
    // Bits run on from word to word: 16 bits from 4095.00 end at 4095.15, and from 4095.01 the
    // last one would fall into word 4096.
    row("bits of the last word", "LW_Bit4095.00", 0, 16, "");
    row("bits of words one past", "LW_Bit4095.01", 0, 16,
        "16 bits from LW_Bit4095.01 go past the area's last address LW_Bit4095.15");
    // A connection has its own end, here 65535; the panel's 4095 does not apply to it.
    row("Modbus words, fit", "[MB]4X65534", 1, 2, "");
    row("Modbus words, one past", "[MB]4X65535", 1, 2,
        "2 words from [MB]4X65535 go past the area's last address [MB]4X65535");
    row("Modbus coils, fit", "[MB]0X65472", 0, 64, "");
    row("Modbus coils, one past", "[MB]0X65473", 0, 64,
        "64 bits from [MB]0X65473 go past the area's last address [MB]0X65535");
    row("Modbus bits of a word, fit", "[MB]4X_Bit65535.00", 0, 16, "");
    row("Modbus bits of a word, one past", "[MB]4X_Bit65535.01", 0, 16,
        "16 bits from [MB]4X_Bit65535.01 go past the area's last address "
        "[MB]4X_Bit65535.15");
    row("FX data registers, fit", "[FX]D7998", 1, 2, "");
    row("FX data registers, one past", "[FX]D7999", 1, 2,
        "2 words from [FX]D7999 go past the area's last address [FX]D7999");
    // Octal 370 is 248, and eight bits end at 255, which is octal 377. From 371 the last would be
    // 256.
    row("FX octal inputs, fit", "[FX]X370", 0, 8, "");
    row("FX octal inputs, one past", "[FX]X371", 0, 8,
        "8 bits from [FX]X371 go past the area's last address [FX]X377");
    // Each counter holds two words, so four words from 254 take counters 254 and 255. From 255
    // they would need a counter 256.
    row("FX 32-bit counters, two a counter", "[FX]CN32254", 1, 4, "");
    row("FX 32-bit counters, one past", "[FX]CN32255", 1, 4,
        "4 words from [FX]CN32255 go past the area's last address [FX]CN32255");
    // The number counts bytes and a word takes two, so the second word is VW10238, the last of the
    // area. Starting there, the second would be VW10240.
    row("S7-200 words count bytes, fit", "[Sie]VW10236", 1, 2, "");
    row("S7-200 words count bytes, one past", "[Sie]VW10238", 1, 2,
        "2 words from [Sie]VW10238 go past the area's last address [Sie]VW10238");
    // Two words are one double word, bytes 10236 to 10239. Four words need a second one at
    // VD10240, past the end.
    row("S7-200 double word, fits", "[Sie]VD10236", 1, 2, "");
    row("S7-200 double words, one past", "[Sie]VD10236", 1, 4,
        "4 words from [Sie]VD10236 go past the area's last address [Sie]VD10236");
}

void TestAddressCheck::blocksInsideTheirArea()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, units);
    QFETCH(bool, lwHex);
    QFETCH(QString, fault);
    const AddressContext context = blockContext(lwHex);
    AddrInfo a;
    // Checked first without a number of units: each start address is valid alone, so a refusal
    // below can only come from the length of the block.
    QCOMPARE(checkAddressText(context, a, text, kind), int(AddrCheckValid));
    const AddrInfo before;
    AddrInfo b;
    QCOMPARE(checkAddressText(context, b, text, kind, units),
        int(fault.isEmpty() ? AddrCheckValid : AddrCheckBlockPastEnd));
    // Gives the reason as text without filling a record, and must agree with the code above: empty
    // where the block is taken.
    QCOMPARE(addressBlockFault(context, text, kind, units), fault);
    if (fault.isEmpty())
        QCOMPARE(b.sText, a.sText);
    else
        QCOMPARE(b, before);
}

void TestAddressCheck::blockPastItsAreaIsSaidAtTheField()
{
    const AddressContext context = blockContext();
    AddressContext::setProvider([context] { return context; });
    QStringList shown;
    Prompter::setBoxHandler([&shown](const PromptRequest& r) {
        shown << r.text;
        return QMessageBox::Ok;
    });
    QLineEdit edit("LW4095");
    AddrInfo a;
    // The last argument is the number of units: LW4095 is good for one word and refused for two.
    QVERIFY(checkAddressField(nullptr, a, "Write Address", &edit, 1, 1));
    QVERIFY(!checkAddressField(nullptr, a, "Write Address", &edit, 1, 2));
    bEnglishUi = 0;
    QVERIFY(!checkAddressField(nullptr, a, "写入地址", &edit, 1, 2));
    // The field name stands in front and the exclamation mark is added behind the fault text,
    // which has none itself in blocksInsideTheirArea_data().
    QCOMPARE(shown,
        QStringList({ "Write Address 2 words from LW4095 go past the area's last address LW4095!",
            "写入地址从LW4095起的2个字超出该区的最后地址LW4095！" }));
    QCOMPARE(edit.selectedText(), QString("LW4095"));
    AddressContext::setProvider({});
}

// An empty field is said to be empty, not malformed, in both languages.
void TestAddressCheck::emptyFieldIsSaidEmpty()
{
    const AddressContext context = blockContext();
    AddressContext::setProvider([context] { return context; });
    QStringList shown;
    Prompter::setBoxHandler([&shown](const PromptRequest& r) {
        shown << r.text;
        return QMessageBox::Ok;
    });
    QLineEdit edit;
    AddrInfo a;
    // The untouched field holds an empty text, which gives code 8; the box shows the field's name
    // followed by that code's message.
    QVERIFY(!checkAddressField(nullptr, a, "Trigger address", &edit, 0));
    bEnglishUi = 0;
    QVERIFY(!checkAddressField(nullptr, a, "触发地址", &edit, 0));
    QCOMPARE(shown,
        QStringList({ "Trigger address the input address cannot be empty!",
            "触发地址输入地址不能为空！" }));
    AddressContext::setProvider({});
}

// The QLineEdit tests need the application object this macro creates. The include after it brings
// in the meta-object code, needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestAddressCheck)
#include "tst_addresscheck.moc"
