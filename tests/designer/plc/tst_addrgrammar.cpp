/*
 * Checks how address texts are compiled into their fixed binary form, and how a multiple copy
 * advances an address step by step. Both work against an AddressContext that supplies the
 * connections, the number base of LW and the last internal register. PLC addresses go through the
 * library of their connection, internal ones through the panel's own rules. The tests on
 * lower-case LW and on where a series stops tie the two sides together: a copy has to compile to
 * the word it was advanced to, and the reach allowed beforehand has to agree with the series then
 * produced.
 */
#include "macros/varsettingwidget.h"
#include "plc/addrgrammar.h"
#include "plc/addrinfo.h"
#include "plc/addrlibrary.h"
#include "plc/multicopy.h"
#include "plc_fixture.h"

#include <QtTest>

namespace {

// Fills the parts first and rebuilds the text from them last, because the compile looks at the
// text as well as at the parts. Source and connection keep their defaults.
AddrInfo internal(const QString& area, const QString& number, int word)
{
    AddrInfo a;
    a.sArea = area;
    a.sNumber = number;
    a.bWord = quint8(word);
    a.rebuildText();
    return a;
}

// A word address on a named connection, with a text such as "[FX]D10". The source is 1 for every
// connection here; compiling corrects it for the second port.
AddrInfo plc(const QString& connection, const QString& area, const QString& number)
{
    AddrInfo a;
    a.nSource = 1;
    a.bWord = 1;
    a.sConnection = connection;
    a.sArea = area;
    a.sNumber = number;
    a.rebuildText();
    return a;
}

// Returns the whole texts, with area and connection, so a comparison also notices a copy that
// changed more than its number.
QStringList numbers(const QVector<AddrInfo>& list)
{
    QStringList out;
    for (const AddrInfo& a : list)
        out << a.sText;
    return out;
}

} // namespace

class TestAddrGrammar : public QObject
{
    Q_OBJECT
private slots:
    void bitNumberText_data();
    void bitNumberText();
    void compiledLayout();
    void internalAddresses_data();
    void internalAddresses();
    void plcAddresses_data();
    void plcAddresses();
    void plcEntriesFollowTheUse();
    void unknownConnectionIsAnError();
    void multipleCopy_data();
    void multipleCopy();
    void multipleCopyThroughLibrary();
    void multipleCopyReach_data();
    void multipleCopyReach();
    void batchEntryFollowsTheProject();
    void lowerCaseLwAdvancesAndCompilesInOneBase_data();
    void lowerCaseLwAdvancesAndCompilesInOneBase();
    void seriesStopsInOnePlace_data();
    void seriesStopsInOnePlace();
};

void TestAddrGrammar::bitNumberText_data()
{
    // The rule is an optional word in digits, one point, then exactly two digits from 00 to 15.
    // That is why "5.5" fails while ".05" passes.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("word and bit") << "12.05" << true;
    QTest::newRow("no word") << ".05" << true;
    QTest::newRow("bit 15") << "0.15" << true;
    QTest::newRow("bit 16") << "0.16" << false;
    QTest::newRow("one-digit bit") << "5.5" << false;
    QTest::newRow("no point") << "12" << false;
    QTest::newRow("two points") << "1.2.03" << false;
    QTest::newRow("letter first") << "a1.05" << false;
    QTest::newRow("empty") << "" << false;
}

void TestAddrGrammar::bitNumberText()
{
    QFETCH(QString, text);
    QTEST(isBitNumberText(text), "valid");
}

void TestAddrGrammar::compiledLayout()
{
    CompiledAddr c;
    c.nSource = 2;
    c.cArea = 'W';
    c.nStation = 7;
    c.nOption = 1;
    c.nAddrValue = 0x01020304;
    // Source, letter and station take the first three bytes, the option is at byte 5 and the value
    // at bytes 8 to 11 with the low byte first: 0x01020304 appears as 04 03 02 01. The rest of the
    // 36 bytes are zero.
    QCOMPARE(c.toBytes().toHex(),
        QByteArray("025707000001000004030201"
                   "000000000000000000000000000000000000000000000000"));
    // The struct's memory must be the same 36 bytes, so reordering its members or changing their
    // types would alter the compiled format.
    QCOMPARE(c.toBytes(), QByteArray(reinterpret_cast<const char*>(&c), 36));
}

// The compiled form of an internal address: its text picks the letter within
// the field's kind (a word that is not LW is RWI, a bit that is not LB is
// LW_Bit), its area and number fields the value (0 when it does not parse).
void TestAddrGrammar::internalAddresses_data()
{
    QTest::addColumn<AddrInfo>("address");
    QTest::addColumn<bool>("lwHex");
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("value");

    QTest::newRow("LB12") << internal("LB", "12", 0) << false << 'B' << 12;
    QTest::newRow("lb12 in lower case") << internal("lb", "12", 0) << false << 'B' << 12;
    QTest::newRow("LW100 decimal") << internal("LW", "100", 1) << false << 'W' << 100;
    // The same digits give 100 or 256 depending only on the project's number base for LW.
    QTest::newRow("LW100 hexadecimal") << internal("LW", "100", 1) << true << 'W' << 256;
    QTest::newRow("LWFF hexadecimal") << internal("LW", "FF", 1) << true << 'W' << 255;
    QTest::newRow("lwff hexadecimal") << internal("lw", "ff", 1) << true << 'W' << 255;
    // FF is no decimal number, so the text does not count as LW and the word falls back to the
    // letter of RWI with value 0.
    QTest::newRow("LWFF decimal") << internal("LW", "FF", 1) << false << 'Z' << 0;
    QTest::newRow("RWI7") << internal("RWI", "7", 1) << false << 'Z' << 7;
    QTest::newRow("RWI stays decimal") << internal("RWI", "10", 1) << true << 'Z' << 10;
    // A bit inside a word is numbered as word times 16 plus bit: 2 * 16 + 15 = 47. With no word
    // given, ".05" is simply bit 5.
    QTest::newRow("LW_Bit2.15") << internal("LW_Bit", "2.15", 0) << false << '_' << 47;
    QTest::newRow("LW_Bit5.03") << internal("LW_Bit", "5.03", 0) << false << '_' << 83;
    QTest::newRow("LW_Bit.05") << internal("LW_Bit", ".05", 0) << false << '_' << 5;
    // Without a point the number is taken as the word, at its bit 0: 3 * 16 = 48.
    QTest::newRow("LW_Bit3") << internal("LW_Bit", "3", 0) << false << '_' << 48;
    QTest::newRow("LB4 as word") << internal("LB", "4", 1) << false << 'Z' << 4;
    // Only the area LW_Bit multiplies by 16. Other areas compiled as a bit get the same letter but
    // keep their plain number, here 4.
    QTest::newRow("RWI4 as bit") << internal("RWI", "4", 0) << false << '_' << 4;
    QTest::newRow("LW4 as bit") << internal("LW", "4", 0) << false << '_' << 4;
    QTest::newRow("no area of the panel") << internal("XX", "1", 1) << false << 'Z' << 1;
    // "LB1x" is no LB text: a bit that is not LB is LW_Bit; "1x" reads as 0.
    QTest::newRow("number that does not parse") << internal("LB", "1x", 0) << false << '_' << 0;
    // The digits form a proper LW text, so the letter stays W. Only the value is lost, becoming 0
    // instead of wrapping round.
    QTest::newRow("beyond 32 bits") << internal("LW", "99999999999", 1) << false << 'W' << 0;
    // The word itself fits 32 bits, but times 16 it is 15999999984 and no longer does, so this
    // also gives 0.
    QTest::newRow("LW_Bit word beyond 32 bits")
        << internal("LW_Bit", "999999999.00", 0) << false << '_' << 0;
}

void TestAddrGrammar::internalAddresses()
{
    QFETCH(AddrInfo, address);
    QFETCH(bool, lwHex);
    AddressContext context;
    context.lwHex = lwHex;
    // The extra number is expected back as the compiled station, which is why 100 is checked
    // below.
    address.nExtra = 100;
    CompiledAddr out;
    // A leftover value the compile has to clear; without it the check for option 0 could pass by
    // chance.
    out.nOption = 9;
    CompiledPlcAddrs plcAddrs;
    // Succeeds even for the rows whose number does not parse. The caller sees value 0 there, not a
    // failure.
    QVERIFY(addrTextToInternal(context, address, out, AddrCompileUse(), &plcAddrs));
    QTEST(out.cArea, "letter");
    QTEST(int(out.nAddrValue), "value");
    QCOMPARE(out.nSource, uint8_t(0));
    QCOMPARE(out.nOption, uint8_t(0));
    QCOMPARE(out.nStation, uint8_t(100));
    QVERIFY(plcAddrs.isEmpty());
}

void TestAddrGrammar::plcAddresses_data()
{
    QTest::addColumn<AddrInfo>("address");
    QTest::addColumn<int>("source");
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("station");
    QTest::addColumn<int>("protocolNumber");
    QTest::addColumn<int>("areaIndex");

    // FX and P1 through Common.so, LX through addrlib.so. Common.so gives
    // the bit areas the bit letters and the word areas the word letters in
    // list order: X is the first bit area ('0'), D the fourth word area ('N').
    QTest::newRow("Common D100") << plc("FX", "D", "100") << 1 << 'N' << 100 << 1 << 1 << 9;
    // This area counts in octal, so the text 17 becomes 1 * 8 + 7 = 15.
    QTest::newRow("Common octal X17") << plc("FX", "X", "17") << 1 << '0' << 15 << 1 << 1 << 0;
    QTest::newRow("addrlib D100") << plc("LX", "D", "100") << 1 << 'D' << 100 << 2 << 2 << 13;
    QTest::newRow("connection case ignored")
        << plc("lx", "D", "100") << 1 << 'D' << 100 << 2 << 2 << 13;
    // The protocol sits on the second port, so the source is 2, though plc() put 1 into the
    // address.
    QTest::newRow("second port numbered 1") << plc("P1", "D", "5") << 2 << 'N' << 5 << 4 << 4 << 9;
    // The library refuses the number and the offset becomes -1, yet the compile succeeds and the
    // area is still identified.
    QTest::newRow("refused number") << plc("FX", "D", "99999") << 1 << 'N' << -1 << 1 << 1 << 9;
    // An unknown area gives no letter, offset 0 and the index 0xFFFF. This too is not reported as
    // a failure of the call.
    QTest::newRow("area not in the list")
        << plc("FX", "Q", "1") << 1 << '\0' << 0 << 1 << 1 << 0xFFFF;
}

void TestAddrGrammar::plcAddresses()
{
    QFETCH(AddrInfo, address);
    const AddressContext context = twoPortContext();
    CompiledAddr out;
    CompiledPlcAddrs plcAddrs;
    QVERIFY(addrTextToInternal(context, address, out, AddrCompileUse(), &plcAddrs));
    // Compiling also writes to the address it is given: the row for P1 starts with source 1 and
    // has to come back with 2.
    QTEST(int(address.nSource), "source");
    QTEST(int(out.nSource), "source");
    QTEST(out.cArea, "letter");
    QTEST(int(out.nAddrValue), "offset");
    QTEST(int(out.nStation), "station");
    QCOMPARE(plcAddrs.size(), 1);
    // The entry is filed under the connection name and repeats the offset and station of the
    // compiled address, so the two must not drift apart.
    const AddrIntRec entry = plcAddrs.value(address.sConnection);
    QTEST(int(entry.tag), "protocolNumber");
    QTEST(int(entry.areaIndex), "areaIndex");
    QTEST(int(entry.value), "station");
    QCOMPARE(entry.offset, out.nAddrValue);
    QCOMPARE(entry.extra, 8);
}

void TestAddrGrammar::plcEntriesFollowTheUse()
{
    const AddressContext context = twoPortContext();
    AddrInfo a = plc("FX", "D", "10");
    CompiledAddr out;
    CompiledPlcAddrs plcAddrs;
    addrTextToInternal(context, a, out, AddrCompileUse(), &plcAddrs);
    addrTextToInternal(context, a, out, AddrCompileUse(), &plcAddrs);
    // The container keeps duplicates: compiling the same address twice for the default use leaves
    // two entries for FX.
    QCOMPARE(plcAddrs.count("FX"), 2);
    AddrCompileUse alarms { 3, 0, 0, 0, 9 };
    AddrCompileUse recipes { 5, 0, -1, 0, 12 };
    addrTextToInternal(context, a, out, alarms, &plcAddrs);
    addrTextToInternal(context, a, out, recipes, &plcAddrs);
    // Still the two entries from the default use. The alarm and recipe uses compile the address
    // but add nothing.
    QCOMPARE(plcAddrs.size(), 2);
}

void TestAddrGrammar::unknownConnectionIsAnError()
{
    AddrInfo a = plc("Nowhere", "D", "1");
    CompiledAddr out;
    CompiledPlcAddrs plcAddrs;
    // Unlike a refused number, a connection the project lacks makes the call fail. The output is
    // then all zero bytes and no entry is added, so nothing half-filled is left behind.
    QVERIFY(!addrTextToInternal(twoPortContext(), a, out, AddrCompileUse(), &plcAddrs));
    QCOMPARE(out.toBytes(), QByteArray(36, '\0'));
    QVERIFY(plcAddrs.isEmpty());
}

void TestAddrGrammar::multipleCopy_data()
{
    QTest::addColumn<AddrInfo>("address");
    QTest::addColumn<bool>("lwHex");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("texts");

    // The series starts one step after the source and does not contain it: copy k is the source
    // plus k steps.
    QTest::newRow("LW10") << internal("LW", "10", 1) << false << 1 << 3
                          << QStringList { "LW11", "LW12", "LW13" };
    QTest::newRow("LB7 step 2") << internal("LB", "7", 0) << false << 2 << 2
                                << QStringList { "LB9", "LB11" };
    // The number stops at 65535 and further copies repeat it, so the list keeps its length but may
    // hold duplicates.
    QTest::newRow("LW clamps") << internal("LW", "65534", 1) << false << 1 << 3
                               << QStringList { "LW65535", "LW65535", "LW65535" };
    QTest::newRow("LW hexadecimal")
        << internal("LW", "FE", 1) << true << 1 << 2 << QStringList { "LWFF", "LW100" };
    QTest::newRow("RWI stays decimal")
        << internal("RWI", "9", 1) << true << 1 << 2 << QStringList { "RWI10", "RWI11" };
    // Bit 15 is followed by bit 00 of the next word, and the bit is always written with two
    // digits.
    QTest::newRow("LW_Bit carries") << internal("LW_Bit", "5.14", 0) << false << 1 << 3
                                    << QStringList { "LW_Bit5.15", "LW_Bit6.00", "LW_Bit6.01" };
    // 5 * 16 + 14 = 94, plus 20 is 114, which is word 7 and bit 2.
    QTest::newRow("LW_Bit step 20")
        << internal("LW_Bit", "5.14", 0) << false << 20 << 1 << QStringList { "LW_Bit7.02" };
    QTest::newRow("LW_Bit last bit")
        << internal("LW_Bit", "65535.14", 0) << false << 1 << 3
        << QStringList { "LW_Bit65535.15", "LW_Bit65535.15", "LW_Bit65535.15" };
    // Gives no copies at all, although the compile accepts such a number and reads it as a word.
    QTest::newRow("LW_Bit without point")
        << internal("LW_Bit", "12", 0) << false << 1 << 2 << QStringList();
    QTest::newRow("count 0") << internal("LW", "1", 1) << false << 1 << 0 << QStringList();
    // An address that cannot be advanced is repeated, so the caller still gets as many entries as
    // it asked for.
    QTest::newRow("unknown connection keeps count") << plc("Nowhere", "D", "1") << false << 1 << 2
                                                    << QStringList { "[Nowhere]D1", "[Nowhere]D1" };
}

void TestAddrGrammar::multipleCopy()
{
    QFETCH(AddrInfo, address);
    QFETCH(bool, lwHex);
    QFETCH(int, step);
    QFETCH(int, count);
    AddressContext context = twoPortContext();
    context.lwHex = lwHex;
    QTEST(numbers(multiCopyAddrInfos(context, address, step, count)), "texts");
}

void TestAddrGrammar::multipleCopyThroughLibrary()
{
    const AddressContext context = twoPortContext();
    QCOMPARE(numbers(multiCopyAddrInfos(context, plc("FX", "D", "10"), 1, 2)),
        (QStringList { "[FX]D11", "[FX]D12" }));
    QCOMPARE(numbers(multiCopyAddrInfos(context, plc("LX", "D", "10"), 5, 2)),
        (QStringList { "[LX]D15", "[LX]D20" }));
    // The area ends at D7999: the library stops, the last copy repeats.
    QCOMPARE(numbers(multiCopyAddrInfos(context, plc("FX", "D", "7998"), 1, 3)),
        (QStringList { "[FX]D7999", "[FX]D7999", "[FX]D7999" }));
    // A refused address repeats itself.
    QCOMPARE(numbers(multiCopyAddrInfos(context, plc("FX", "D", "x"), 1, 2)),
        (QStringList { "[FX]Dx", "[FX]Dx" }));
}

void TestAddrGrammar::multipleCopyReach_data()
{
    QTest::addColumn<AddrInfo>("address");
    QTest::addColumn<bool>("lwHex");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("reach");
    // Internal registers up to 4095 here.
    QTest::newRow("LW to the last register") << internal("LW", "4090", 1) << false << 1 << 5 << 5;
    QTest::newRow("LW one past") << internal("LW", "4091", 1) << false << 1 << 5 << 4;
    // The copies are 4083, 4086, 4089, 4092 and 4095; the sixth would be 4098, so 5 of the 9 fit.
    QTest::newRow("LW step 3") << internal("LW", "4080", 1) << false << 3 << 9 << 5;
    // FFD is 4093, which leaves room for FFE and FFF only.
    QTest::newRow("LW hexadecimal") << internal("LW", "FFD", 1) << true << 1 << 4 << 2;
    // The source is already the last register, so not even one copy fits and the reach is 0.
    QTest::newRow("LB") << internal("LB", "4095", 0) << false << 1 << 1 << 0;
    QTest::newRow("LW_Bit to the last bit")
        << internal("LW_Bit", "4095.12", 0) << false << 1 << 3 << 3;
    QTest::newRow("LW_Bit one past") << internal("LW_Bit", "4095.12", 0) << false << 1 << 4 << 3;
    // The copies are 4094.08, 4095.00 and 4095.08. The fourth would be 4096.00, past the last
    // word.
    QTest::newRow("LW_Bit over words") << internal("LW_Bit", "4094.00", 0) << false << 8 << 5 << 3;
    QTest::newRow("already past: not this copy's fault")
        << internal("LW", "5000", 1) << false << 1 << 3 << 3;
    QTest::newRow("step 0 advances nothing") << internal("LW", "4095", 1) << false << 0 << 3 << 3;
    // 7992, 7994, 7996 and 7998 lie in the area, and 8000 is past its end at 7999.
    QTest::newRow("PLC area end") << plc("FX", "D", "7990") << false << 2 << 6 << 4;
    QTest::newRow("PLC within") << plc("FX", "D", "10") << false << 1 << 6 << 6;
    QTest::newRow("unknown connection") << plc("Nowhere", "D", "1") << false << 1 << 2 << 2;
}

void TestAddrGrammar::multipleCopyReach()
{
    QFETCH(AddrInfo, address);
    QFETCH(bool, lwHex);
    QFETCH(int, step);
    QFETCH(int, count);
    AddressContext context = twoPortContext();
    // The limit comes from the project's range and is well below the 65535 at which the copied
    // numbers themselves stop.
    context.addrRange = 4095;
    context.lwHex = lwHex;
    QTEST(multiCopyReach(context, address, step, count), "reach");
}

void TestAddrGrammar::batchEntryFollowsTheProject()
{
    // The batch entry of macro variables reads LW as the project does and
    // advances PLC addresses through their library.
    AddressContext::setProvider([] {
        AddressContext c = twoPortContext();
        c.lwHex = true;
        return c;
    });
    // The provider is static and would stay set for later tests. The guard resets it even when a
    // failing check leaves the function early.
    const auto noProject = qScopeGuard([] { AddressContext::setProvider({}); });
    // The batch begins with the given address itself, unlike multiCopyAddrInfos(), so a count of 3
    // means two steps.
    QCOMPARE(numbers(varSettingWidget::batchAddresses(internal("LW", "FE", 1), 1, 3)),
        (QStringList { "LWFE", "LWFF", "LW100" }));
    QCOMPARE(numbers(varSettingWidget::batchAddresses(plc("FX", "D", "10"), 2, 3)),
        (QStringList { "[FX]D10", "[FX]D12", "[FX]D14" }));
    QCOMPARE(numbers(varSettingWidget::batchAddresses(internal("LW", "1", 1), 1, 1)),
        (QStringList { "LW1" }));
}

// An old project's "lw" is LW: in either number base a multiple copy
// advances it in the base the compile reads it in, so copy k compiles to
// the source's word plus k steps.
void TestAddrGrammar::lowerCaseLwAdvancesAndCompilesInOneBase_data()
{
    QTest::addColumn<AddrInfo>("address");
    QTest::addColumn<bool>("lwHex");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("first");
    // The area keeps its lower-case spelling, while the advanced digits are written in upper case:
    // 0xFE + 1 is FF, then 100.
    QTest::newRow("lw hexadecimal")
        << internal("lw", "fe", 1) << true << QStringList { "lwFF", "lw100" } << 0xFE;
    // A lone 9 does not reveal its base. Only the context says that A follows here, where the
    // decimal row below gives 10.
    QTest::newRow("lw hexadecimal digits only")
        << internal("lw", "9", 1) << true << QStringList { "lwA", "lwB" } << 9;
    QTest::newRow("lw decimal") << internal("lw", "9", 1) << false << QStringList { "lw10", "lw11" }
                                << 9;
    QTest::newRow("LW hexadecimal")
        << internal("LW", "FE", 1) << true << QStringList { "LWFF", "LW100" } << 0xFE;
}

void TestAddrGrammar::lowerCaseLwAdvancesAndCompilesInOneBase()
{
    QFETCH(AddrInfo, address);
    QFETCH(bool, lwHex);
    QFETCH(int, first);
    AddressContext context = twoPortContext();
    context.addrRange = 65535;
    context.lwHex = lwHex;
    const QVector<AddrInfo> copies = multiCopyAddrInfos(context, address, 1, 2);
    QTEST(numbers(copies), "texts");
    // The source goes in front, so the index in the list equals the number of steps taken from it.
    QVector<AddrInfo> all { address };
    all += copies;
    for (int k = 0; k < all.size(); ++k) {
        CompiledAddr out;
        CompiledPlcAddrs plcAddrs;
        QVERIFY(addrTextToInternal(context, all[k], out, AddrCompileUse(), &plcAddrs));
        QCOMPARE(out.cArea, 'W');
        // For "fe" in hexadecimal this expects 254, 255 and 256. Advancing in one base and
        // compiling in the other would fail from the first copy whose digits differ.
        QCOMPARE(int(out.nAddrValue), first + k);
    }
    // The dialog's OK sees the same series: the last word of the range
    // stops it in the project's base.
    AddrInfo last = address;
    // One word below the end of the range, written in the project's base. The text has to be
    // rebuilt after the number changes, and then only the copy at 65535 fits.
    last.sNumber = QString::number(65534, lwHex ? 16 : 10);
    last.rebuildText();
    QCOMPARE(multiCopyReach(context, last, 1, 3), 1);
}

// The multiple copy's OK and its output list (and the alarm zones and the
// macro batch) ask one rule: the OK lets as many copies through as the list
// then finds their own. An address its library does not advance stops no
// series: its copies keep it and the compile names it.
void TestAddrGrammar::seriesStopsInOnePlace_data()
{
    QTest::addColumn<AddrInfo>("address");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("count");
    // The position, counted from 1, of the first copy that is not an address of its own in range;
    // 0 means the series runs through.
    QTest::addColumn<int>("stop");
    QTest::newRow("room for all") << internal("LW", "10", 1) << 1 << 3 << 0;
    // Copy 1 is LW4095 and still fits; copy 2 would be 4096, so the stop is 2.
    QTest::newRow("past the panel's range") << internal("LW", "4094", 1) << 1 << 3 << 2;
    // The source already lies past 4095, so that limit is not applied. Copy 1 is 65535, and copy 2
    // can only repeat it, which stops the series.
    QTest::newRow("outside the range, then the area's end")
        << internal("LB", "65534", 0) << 1 << 3 << 2;
    QTest::newRow("outside the range, no end") << internal("LW", "5000", 1) << 1 << 3 << 0;
    // Copy 1 is D7999, the end of the area. The library does not advance it further, so copy 2 is
    // a repeat.
    QTest::newRow("PLC area end") << plc("FX", "D", "7998") << 1 << 3 << 2;
    QTest::newRow("unknown connection") << plc("Nowhere", "D", "1") << 1 << 3 << 0;
    QTest::newRow("refused by its library") << plc("FX", "D", "x") << 1 << 3 << 0;
}

void TestAddrGrammar::seriesStopsInOnePlace()
{
    QFETCH(AddrInfo, address);
    QFETCH(int, step);
    QFETCH(int, count);
    QFETCH(int, stop);
    AddressContext context = twoPortContext();
    context.addrRange = 4095;
    const QVector<AddrInfo> series = multiCopyAddrInfos(context, address, step, count);
    QCOMPARE(multiCopyFirstStop(context, address, series, address.bWord), stop);
    // The reach is the number of copies before the stop, so a stop at 2 leaves 1, and no stop
    // leaves the full count.
    QCOMPARE(multiCopyReach(context, address, step, count), stop == 0 ? count : stop - 1);
}

// Runs with a core application only, so no widget may be constructed in these tests. The batch
// function of varSettingWidget is called without an instance.
QTEST_GUILESS_MAIN(TestAddrGrammar)
#include "tst_addrgrammar.moc"
