/*
 * Checks the address grammar of eleven PLC models through AddrModel: reading area and number
 * texts, splitting whole addresses, making copies, naming areas and building read blocks. Most
 * tests are tables whose rows name a model by its short name; the runner looks up the spec, builds
 * a grammar on it and compares the results. Outputs are filled with marker values before a call,
 * so the rows also fix what happens to them when a call is refused. The limits are pinned at both
 * sides, including ends that differ from what the area's size might suggest.
 */
#include "addrlib_fixture.h"
#include "addrmodel.h"

#include <QtTest>
#include <cstring>

// QtTest calls the private slots one after the other, and a "_data" slot feeds the slot of the
// same name without the suffix. The tests keep nothing in the object, so a slot can be added or
// moved without regard to the others.
class TestAddrGrammars : public QObject
{
    Q_OBJECT

private slots:
    void conversion_data();
    void conversion();
    void checkByKind_data();
    void checkByKind();
    void wholeText_data();
    void wholeText();
    void multipleCopy_data();
    void multipleCopy();
    void areaLetter_data();
    void areaLetter();
    void kindLists_data();
    void kindLists();
    void areaCodes();
    void readBlocks_data();
    void readBlocks();
    void readBlocksOfAnEmptyList();
    void readBlocksStayWithinTheArea();
    void conversionCarriesTheRecordFields();
    void copiesKeepTheRecordFields();
    void recordTextsWithoutTerminatorAreRefused();
    void wideRecordsByArea_data();
    void wideRecordsByArea();
};

// ---- conversion ------------------------------------------------------------

void TestAddrGrammars::conversion_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("outCount");

    // An outCount left at -1 stands for "the count comes back as given"; rows name it where words
    // are turned into pairs. A row that really expects -1 cannot be written this way.
    auto row = [](const char* name, const char* model, const char* area, const char* number,
                   int count, bool valid, int offset, int outCount = -1) {
        QTest::newRow(name) << model << area << number << count << valid << offset
                            << (outCount < 0 ? count : outCount);
    };
    // Zovav_LX3V
    row("LX3V D7999", "LX3V", "D", "7999", 1, true, 7999);
    // The count takes part in the range check: two words from 7999 on would also need 8000. The
    // offset is still reported for a refused number.
    row("LX3V D7999 count 2", "LX3V", "D", "7999", 2, false, 7999);
    row("LX3V D8000", "LX3V", "D", "8000", 1, false, 8000);
    row("LX3V D-0", "LX3V", "D", "-0", 1, false, 0);
    row("LX3V d case-free", "LX3V", "d", "5", 1, true, 5);
    // The accepted number is stored relative to 8000 in this area, so 9999 gives 1999. A refused
    // number comes back unshifted, as 7999 and 10000 show.
    row("LX3V SM8000", "LX3V", "SM", "8000", 1, true, 0);
    row("LX3V SM7999", "LX3V", "SM", "7999", 1, false, 7999);
    row("LX3V SM9999", "LX3V", "SM", "9999", 1, true, 1999);
    row("LX3V SM10000", "LX3V", "SM", "10000", 1, false, 10000);
    // "SD" has the same kind of lower bound as "SM" but keeps its number: 8000 stays 8000.
    row("LX3V SD8000", "LX3V", "SD", "8000", 1, true, 8000);
    row("LX3V SD9479", "LX3V", "SD", "9479", 1, true, 9479);
    row("LX3V SD9480", "LX3V", "SD", "9480", 1, false, 9480);
    row("LX3V SD7999", "LX3V", "SD", "7999", 1, false, 7999);
    row("LX3V CH200", "LX3V", "CH", "200", 1, true, 0);
    // 255 - 200 = 55. The count of 5 would run past 255, yet the row is valid, so in this area the
    // count has no say.
    row("LX3V CH255 count 5", "LX3V", "CH", "255", 5, true, 55);
    row("LX3V CH256", "LX3V", "CH", "256", 1, false, 256);
    row("LX3V CH199", "LX3V", "CH", "199", 1, false, 199);
    // The number is octal: 377 is 3 * 64 + 7 * 8 + 7 = 255, the last bit, and 400 is 256. The
    // digit 8 is not octal, so reading stops before it and leaves 0.
    row("LX3V X_Bit377", "LX3V", "X_Bit", "377", 1, true, 255);
    row("LX3V X_Bit400", "LX3V", "X_Bit", "400", 1, false, 256);
    row("LX3V X_Bit8", "LX3V", "X_Bit", "8", 1, false, 0);
    row("LX3V X_Bit17", "LX3V", "X_Bit", "17", 1, true, 15);
    row("LX3V X17", "LX3V", "X", "17", 1, true, 15);
    row("LX3V X20", "LX3V", "X", "20", 1, false, 16);
    row("LX3V Y0 count 16", "LX3V", "Y", "0", 16, true, 0);
    row("LX3V Y0 count 17", "LX3V", "Y", "0", 17, false, 0);
    // Blanks before and after the digits are accepted, but a tab or a letter is not. The digits
    // read up to that point still show in the offset.
    row("LX3V trailing blank", "LX3V", "D", "12 ", 1, true, 12);
    row("LX3V leading blank", "LX3V", "D", " 12", 1, true, 12);
    row("LX3V D1x", "LX3V", "D", "1x", 1, false, 1);
    row("LX3V trailing tab", "LX3V", "D", "12\t", 1, false, 12);
    // A number too large for an int is held at INT_MAX. Were it to wrap, 4294967296 would turn
    // into the valid offset 0.
    row("LX3V eleven digits", "LX3V", "D", "99999999999", 1, false, INT_MAX);
    row("LX3V 2^32 does not wrap to 0", "LX3V", "D", "4294967296", 1, false, INT_MAX);
    row("LX3V empty number", "LX3V", "D", "", 1, false, 0);
    row("LX3V blank number", "LX3V", "D", "   ", 1, false, 0);
    row("LX3V M382", "LX3V", "M", "382", 1, true, 382);
    // The last valid number is 382 here, one less than the end that the row name speaks of; "S"
    // below behaves alike with 62 and 63. Other areas of this model, such as "T" with 255, do
    // accept their last number.
    row("LX3V M383 (end 383 kept)", "LX3V", "M", "383", 1, false, 383);
    row("LX3V S62", "LX3V", "S", "62", 1, true, 62);
    row("LX3V S63 (end 63 kept)", "LX3V", "S", "63", 1, false, 63);
    row("LX3V T255", "LX3V", "T", "255", 1, true, 255);
    row("LX3V C199", "LX3V", "C", "199", 1, true, 199);
    row("LX3V C200", "LX3V", "C", "200", 1, false, 200);
    row("LX3V T_Flag2031", "LX3V", "T_Flag", "2031", 1, true, 2031);
    row("LX3V T_Flag2032", "LX3V", "T_Flag", "2032", 1, false, 2032);
    row("LX3V C_Flag2288", "LX3V", "C_Flag", "2288", 1, false, 2288);
    row("LX3V S_Bit21247", "LX3V", "S_Bit", "21247", 1, true, 21247);
    // Taken as it stands, the count would give 9000 - 2000 = 7000 and let a number beyond the area
    // pass. The check therefore uses at least 1, while the output record keeps the -2000.
    row("LX3V negative count counts as 1", "LX3V", "D", "9000", -2000, false, 9000);
    row("LX3V count 0 counts as 1", "LX3V", "D", "8000", 0, false, 8000);
    // Zovav_LX5V
    row("LX5V X1777", "LX5V", "X", "1777", 1, true, 1023);
    row("LX5V X2000", "LX5V", "X", "2000", 1, false, 1024);
    row("LX5V X8", "LX5V", "X", "8", 1, false, 0);
    // A bit of a word is word * 16 + bit, so 100.05 gives 1605 and 7999.15 gives 127999. This
    // model wants exactly two digits behind the point; 100.5 is refused with offset 0.
    row("LX5V D_Bit100.05", "LX5V", "D_Bit", "100.05", 1, true, 1605);
    row("LX5V D_Bit7999.15", "LX5V", "D_Bit", "7999.15", 1, true, 127999);
    row("LX5V D_Bit7999.15 count 2", "LX5V", "D_Bit", "7999.15", 2, false, 127999);
    row("LX5V D_Bit100.5 one digit", "LX5V", "D_Bit", "100.5", 1, false, 0);
    row("LX5V D_Bit100.16", "LX5V", "D_Bit", "100.16", 1, false, 0);
    row("LX5V D_Bit100", "LX5V", "D_Bit", "100", 1, false, 0);
    row("LX5V D_Bit1.2.03", "LX5V", "D_Bit", "1.2.03", 1, false, 0);
    row("LX5V D_Bit empty", "LX5V", "D_Bit", "", 1, false, 0);
    row("LX5V D_Bit empty word is word 0", "LX5V", "D_Bit", ".05", 1, true, 5);
    // The word times 16 is 2^32, which does not fit 32 bits. The result is held at INT_MAX and
    // refused instead of wrapping to a small offset.
    row("LX5V D_Bit beyond 32 bits", "LX5V", "D_Bit", "268435456.05", 1, false, INT_MAX);
    row("LX5V R_Bit29999.15", "LX5V", "R_Bit", "29999.15", 1, true, 479999);
    row("LX5V R_Bit30000.00", "LX5V", "R_Bit", "30000.00", 1, false, 480000);
    row("LX5V SD_Bit4095.15", "LX5V", "SD_Bit", "4095.15", 1, true, 65535);
    row("LX5V HSC_Flag15", "LX5V", "HSC_Flag", "15", 1, true, 15);
    row("LX5V HSC_Flag15 count 2", "LX5V", "HSC_Flag", "15", 2, false, 15);
    // The count of words becomes a count of pairs in the numeric record.
    row("LX5V HSC15 one pair", "LX5V", "HSC", "15", 2, true, 15, 1);
    // Three words need two pairs, rounded up, and the second pair would lie beyond 15. The range
    // is thus checked in pairs, and the output count is 2 although the row is refused.
    row("LX5V HSC15 two pairs", "LX5V", "HSC", "15", 3, false, 15, 2);
    row("LX5V LC255 count 2", "LX5V", "LC", "255", 2, true, 255, 1);
    row("LX5V LC255 count 3", "LX5V", "LC", "255", 3, false, 255, 2);
    row("LX5V LC0 count 1", "LX5V", "LC", "0", 1, true, 0, 1);
    row("LX5V D eleven digits", "LX5V", "D", "99999999999", 1, false, INT_MAX);
    // H3U_Series
    row("H3U X17", "H3U", "X", "17", 1, true, 15);
    row("H3U X400", "H3U", "X", "400", 1, false, 256);
    row("H3U D7999 count 2", "H3U", "D", "7999", 2, false, 7999);
    row("H3U R32767", "H3U", "R", "32767", 1, true, 32767);
    row("H3U R32768", "H3U", "R", "32768", 1, false, 32768);
    // The areas "M8000" and "D8000" both take numbers from 8000 on, but the first keeps them and
    // the second stores them from 0, so 8511 becomes 511.
    row("H3U M8000 keeps numbers", "H3U", "M8000", "8000", 1, true, 8000);
    row("H3U M8000 7999", "H3U", "M8000", "7999", 1, false, 7999);
    row("H3U D8000 8000", "H3U", "D8000", "8000", 1, true, 0);
    row("H3U D8000 8511", "H3U", "D8000", "8511", 1, true, 511);
    row("H3U D8000 8512", "H3U", "D8000", "8512", 1, false, 8512);
    row("H3U C_Double200", "H3U", "C_Double", "200", 1, true, 0);
    row("H3U C_Double255", "H3U", "C_Double", "255", 1, true, 55);
    // Here the count does matter, unlike for "CH" of LX3V: a second value after 255 is refused,
    // and the number comes back without the shift by 200.
    row("H3U C_Double255 count 2", "H3U", "C_Double", "255", 2, false, 255);
    row("H3U C_Double199", "H3U", "C_Double", "199", 1, false, 199);
    row("H3U c_bit case-free", "H3U", "c_bit", "5", 1, true, 5);
    // H2U_Series
    row("H2U SM8000", "H2U", "SM", "8000", 1, true, 8000);
    row("H2U SM9999", "H2U", "SM", "9999", 1, true, 9999);
    row("H2U SM7999", "H2U", "SM", "7999", 1, false, 7999);
    row("H2U SD10000", "H2U", "SD", "10000", 1, false, 10000);
    row("H2U CV2 200", "H2U", "CV2", "200", 1, true, 200);
    row("H2U CV2 255 count 2", "H2U", "CV2", "255", 2, false, 255);
    row("H2U CV199", "H2U", "CV", "199", 1, true, 199);
    row("H2U CV200", "H2U", "CV", "200", 1, false, 200);
    // This model takes one or two digits for the bit, so 10.5 and 10.05 both mean 10 * 16 + 5 =
    // 165. Three digits, a bit of 16 or an empty part on either side of the point are refused.
    row("H2U D_Bit10.5", "H2U", "D_Bit", "10.5", 1, true, 165);
    row("H2U D_Bit10.05", "H2U", "D_Bit", "10.05", 1, true, 165);
    row("H2U D_Bit7999.15 count 2", "H2U", "D_Bit", "7999.15", 2, false, 127999);
    row("H2U D_Bit10.16", "H2U", "D_Bit", "10.16", 1, false, 0);
    row("H2U D_Bit10.005", "H2U", "D_Bit", "10.005", 1, false, 0);
    row("H2U D_Bit10.", "H2U", "D_Bit", "10.", 1, false, 0);
    row("H2U D_Bit-1.5", "H2U", "D_Bit", "-1.5", 1, false, 0);
    row("H2U D_Bit .5", "H2U", "D_Bit", ".5", 1, false, 0);
    row("H2U D_Bit huge word", "H2U", "D_Bit", "12345678901.0", 1, false, INT_MAX);
    // H5U_Series
    row("H5U X1777", "H5U", "X", "1777", 1, true, 1023);
    row("H5U X2000", "H5U", "X", "2000", 1, false, 1024);
    // The last valid number is 4096, and two bits from there no longer fit. The multiple copy
    // below treats 4097 differently as a start.
    row("H5U S4096 (end 4097 kept)", "H5U", "S", "4096", 1, true, 4096);
    row("H5U S4096 count 2", "H5U", "S", "4096", 2, false, 4096);
    row("H5U S4097", "H5U", "S", "4097", 1, false, 4097);
    row("H5U B32767", "H5U", "B", "32767", 1, true, 32767);
    row("H5U B32768", "H5U", "B", "32768", 1, false, 32768);
    row("H5U D eleven digits", "H5U", "D", "99999999999", 1, false, INT_MAX);
    // LP1_LP2_HM
    row("LP1 M8255 count 2", "LP1", "M", "8255", 2, false, 8255);
    row("LP1 S1000", "LP1", "S", "1000", 1, false, 1000);
    row("LP1 SM8000", "LP1", "SM", "8000", 1, true, 0);
    row("LP1 SM8999", "LP1", "SM", "8999", 1, true, 999);
    row("LP1 SM8999 count 2", "LP1", "SM", "8999", 2, false, 8999);
    row("LP1 SD9000", "LP1", "SD", "9000", 1, false, 9000);
    row("LP1 D8195", "LP1", "D", "8195", 1, true, 8195);
    row("LP1 R8196", "LP1", "R", "8196", 1, false, 8196);
    row("LP1 32CV200", "LP1", "32CV", "200", 1, true, 0);
    // These four rows agree with number + count / 2 being at most 256, in whole numbers: 255 + 3 /
    // 2 is 256 and passes, 255 + 4 / 2 is 257 and fails. That is also why 256 alone is accepted.
    row("LP1 32CV255 count 3", "LP1", "32CV", "255", 3, true, 55);
    row("LP1 32CV255 count 4", "LP1", "32CV", "255", 4, false, 255);
    row("LP1 32CV256", "LP1", "32CV", "256", 1, true, 56);
    row("LP1 32CV256 count 2", "LP1", "32CV", "256", 2, false, 256);
    row("LP1 D_BIT100.5", "LP1", "D_BIT", "100.5", 1, true, 1605);
    row("LP1 D_BIT7999.15 count 2", "LP1", "D_BIT", "7999.15", 2, false, 127999);
    row("LP1 D_BIT100.005", "LP1", "D_BIT", "100.005", 1, false, 0);
    row("LP1 d_bit case-free", "LP1", "d_bit", "100.5", 1, true, 1605);
    // YS
    row("YS X377", "YS", "X", "377", 1, true, 255);
    row("YS D11999 count 2", "YS", "D", "11999", 2, false, 11999);
    row("YS SM2560", "YS", "SM", "2560", 1, false, 2560);
    // Four words are two pairs, and 200 is stored as 0. An odd count is rounded up: three words
    // from 255 on make two pairs and are refused.
    row("YS 32CV200 count 4", "YS", "32CV", "200", 4, true, 0, 2);
    row("YS 32CV255 count 2", "YS", "32CV", "255", 2, true, 55, 1);
    row("YS 32CV255 count 3", "YS", "32CV", "255", 3, false, 255, 2);
    row("YS 32CV199", "YS", "32CV", "199", 1, false, 199);
    // A leading minus gives offset 0, but with a blank in front the value -5 is read and reported
    // before it is refused. Both forms need a row of their own.
    row("YS negative refused", "YS", "D", "-5", 1, false, 0);
    row("YS blank-minus refused", "YS", "D", " -5", 1, false, -5);
    // RPC2000_MODBUS_RTU
    row("RPC IX511.7", "RPC", "IX", "511.7", 1, true, 4095);
    // Eight bits make one step here: 511.7 is 511 * 8 + 7 = 4095. Too large a byte reports 0
    // rather than the offset it would have had, which differs from the QJ rows.
    row("RPC IX512.0", "RPC", "IX", "512.0", 1, false, 0);
    row("RPC IX0.8", "RPC", "IX", "0.8", 1, false, 0);
    row("RPC IX1", "RPC", "IX", "1", 1, false, 0);
    row("RPC IX1.", "RPC", "IX", "1.", 1, false, 0);
    row("RPC IX.5", "RPC", "IX", ".5", 1, false, 0);
    row("RPC MX7816.7", "RPC", "MX", "7816.7", 1, true, 62535);
    row("RPC MX7817.0", "RPC", "MX", "7817.0", 1, false, 0);
    row("RPC IW510", "RPC", "IW", "510", 1, true, 510);
    row("RPC IW511 (end 511 kept)", "RPC", "IW", "511", 1, false, 511);
    // Two words from 509 on are accepted, so words 509 and 510 are in reach, while 511 alone is
    // refused.
    row("RPC IW509 count 2", "RPC", "IW", "509", 2, true, 509);
    row("RPC MW8191 (end 8191 kept)", "RPC", "MW", "8191", 1, false, 8191);
    row("RPC blank minus", "RPC", "IW", " -1", 1, false, -1);
    row("RPC blank plus", "RPC", "IW", " +5", 1, true, 5);
    // RPC2000_N_MODBUS_RTU
    row("RPCN MX8190.7", "RPCN", "MX", "8190.7", 1, true, 65527);
    row("RPCN MX8191.0", "RPCN", "MX", "8191.0", 1, false, 0);
    row("RPCN MW8191", "RPCN", "MW", "8191", 1, true, 8191);
    row("RPCN MD4096", "RPCN", "MD", "4096", 1, false, 4096);
    row("RPCN MD4094 count 2", "RPCN", "MD", "4094", 2, true, 4094);
    // QJ-PLC-S1
    row("QJ Y_B1.15", "QJ", "Y_B", "1.15", 1, true, 31);
    row("QJ Y_B1.15 count 2", "QJ", "Y_B", "1.15", 2, false, 31);
    // The refused number still reports 2 * 16 + 0 = 32. A bit of three digits, as in 1.015,
    // reports 0.
    row("QJ Y_B2.0", "QJ", "Y_B", "2.0", 1, false, 32);
    row("QJ Y_B1.05", "QJ", "Y_B", "1.05", 1, true, 21);
    row("QJ Y_B1.015", "QJ", "Y_B", "1.015", 1, false, 0);
    row("QJ y_b case-free", "QJ", "y_b", "1.2", 1, true, 18);
    // Four contacts belong to one number here, so 24.3 is 24 * 4 + 3 = 99. The part behind the
    // point is a single digit from 0 to 3; 1.4 and 1.03 are refused.
    row("QJ Timer24.3", "QJ", "Timer", "24.3", 1, true, 99);
    row("QJ Timer25.0", "QJ", "Timer", "25.0", 1, false, 100);
    row("QJ Timer1.4", "QJ", "Timer", "1.4", 1, false, 0);
    row("QJ Timer1.03", "QJ", "Timer", "1.03", 1, false, 0);
    row("QJ Task66", "QJ", "Task", "66", 1, false, 66);
    row("QJ R_O19", "QJ", "R_O", "19", 1, true, 19);
    row("QJ Pout_Count4", "QJ", "Pout_Count", "4", 1, false, 4);
    row("QJ Aval-1", "QJ", "Aval", "-1", 1, false, 0);
    row("QJ Aval blank 1", "QJ", "Aval", " 1", 1, true, 1);
    // Xinjie_XD
    row("XD x17 case-free", "XD", "x", "17", 1, true, 15);
    row("XD X18", "XD", "X", "18", 1, false, 1);
    // As an octal number 72575 is 28672 + 1024 + 320 + 56 + 5 = 30077. The next one, 72576, is the
    // first beyond the area.
    row("XD X72575", "XD", "X", "72575", 1, true, 30077);
    row("XD X72576", "XD", "X", "72576", 1, false, 30078);
    row("XD X_Extension777", "XD", "X_Extension", "777", 1, false, 511);
    // Octal 10000 is 4096, the start of this area, and the offset keeps that value. 777 is valid
    // octal but lies below the start, so it is refused with 511.
    row("XD X_Extension10000", "XD", "X_Extension", "10000", 1, true, 4096);
    row("XD X_BD20100", "XD", "X_BD", "20100", 1, true, 8256);
    row("XD X_BD20101", "XD", "X_BD", "20101", 1, false, 8257);
    row("XD ID_Extension9999", "XD", "ID_Extension", "9999", 1, false, 9999);
    // Five words from 69999 on would leave the area, yet this model checks the number alone.
    // Callers cannot take a valid result as proof that the whole range fits.
    row("XD count takes no part", "XD", "D", "69999", 5, true, 69999);
    row("XD blank only", "XD", "D", " ", 1, false, 0);
    row("XD plus", "XD", "D", "+5", 1, true, 5);
    row("XD 1A", "XD", "D", "1A", 1, false, 1);
}

void TestAddrGrammars::conversion()
{
    QFETCH(QString, model);
    QFETCH(QString, area);
    QFETCH(QString, number);
    QFETCH(int, count);
    QFETCH(bool, valid);
    QFETCH(int, offset);
    QFETCH(int, outCount);
    const auto spec = modelSpec(model);
    // A failed QVERIFY leaves the function, so the spec is not dereferenced when the lookup found
    // nothing.
    QVERIFY(spec);
    AddrIntRec out {};
    QCOMPARE(AddrModel(*spec).addrStringToInt(textRec(area, number, count), &out), valid);
    // Offset and count are compared for refused rows too. The record starts out zeroed, which
    // gives the expected 0 a fixed meaning where no number could be read.
    QCOMPARE(out.offset, offset);
    QCOMPARE(out.count, outCount);
}

// ---- check by kind ---------------------------------------------------------

void TestAddrGrammars::checkByKind_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");

    // Kind 1 asks for a bit and kind 2 for a word. Code 1 is a match, 2 a bit area asked for as
    // something else, 3 a word area that does not fit the kind, and 7 an unknown area or a bad
    // number.
    QTest::newRow("LX3V bit as bit") << "LX3V"
                                     << "M_Bit"
                                     << "100" << 1 << 1;
    QTest::newRow("LX3V bit as word") << "LX3V"
                                      << "M_Bit"
                                      << "100" << 2 << 2;
    QTest::newRow("LX3V word as bit") << "LX3V"
                                      << "D"
                                      << "100" << 1 << 3;
    QTest::newRow("LX3V unknown area") << "LX3V"
                                       << "Q"
                                       << "100" << 2 << 7;
    QTest::newRow("LX3V SM as bit") << "LX3V"
                                    << "SM"
                                    << "8000" << 1 << 1;
    QTest::newRow("LX3V CH as word") << "LX3V"
                                     << "CH"
                                     << "200" << 2 << 1;
    // Areas of double words answer to kind 2 with code 1. Asking for them with kind 3 gives 3,
    // although the kind lists further down do name them under kind 3.
    QTest::newRow("LX3V CH as kind 3") << "LX3V"
                                       << "CH"
                                       << "200" << 3 << 3;
    QTest::newRow("LX3V X word as bit") << "LX3V"
                                        << "X"
                                        << "10" << 1 << 3;
    QTest::newRow("LX5V D_Bit as bit") << "LX5V"
                                       << "D_Bit"
                                       << "10.01" << 1 << 1;
    QTest::newRow("LX5V D_Bit as word") << "LX5V"
                                        << "D_Bit"
                                        << "10.01" << 2 << 2;
    QTest::newRow("LX5V LC as kind 3") << "LX5V"
                                       << "LC"
                                       << "0" << 3 << 3;
    // The same area name can differ between models: "X" holds bits here but words in LX3V, where
    // asking for a word is the match.
    QTest::newRow("LX5V X as word") << "LX5V"
                                    << "X"
                                    << "10" << 2 << 2;
    QTest::newRow("QJ Aval as bit") << "QJ"
                                    << "Aval"
                                    << "1" << 1 << 3;
    QTest::newRow("QJ Y_B as word") << "QJ"
                                    << "Y_B"
                                    << "0.0" << 2 << 2;
    QTest::newRow("QJ C dword as word") << "QJ"
                                        << "C"
                                        << "1" << 2 << 1;
    QTest::newRow("RPC MW as bit") << "RPC"
                                   << "MW"
                                   << "10" << 1 << 3;
    QTest::newRow("RPC IX as word") << "RPC"
                                    << "IX"
                                    << "0.0" << 2 << 2;
    QTest::newRow("RPCN MD as word") << "RPCN"
                                     << "MD"
                                     << "10" << 2 << 1;
    QTest::newRow("RPCN MD as bit") << "RPCN"
                                    << "MD"
                                    << "10" << 1 << 3;
    QTest::newRow("RPC mw case-free") << "RPC"
                                      << "mw"
                                      << "10" << 2 << 1;
    QTest::newRow("YS x record") << "YS"
                                 << "x"
                                 << "17" << 1 << 1;
    QTest::newRow("XD X as word") << "XD"
                                  << "X"
                                  << "0" << 2 << 2;
    QTest::newRow("XD D as bit") << "XD"
                                 << "D"
                                 << "0" << 1 << 3;
    QTest::newRow("H5U bad number") << "H5U"
                                    << "D"
                                    << "x" << 2 << 7;
}

void TestAddrGrammars::checkByKind()
{
    QFETCH(QString, model);
    QFETCH(QString, area);
    QFETCH(QString, number);
    QFETCH(int, kind);
    QFETCH(int, code);
    // The record has count 1, so the codes depend on area, number and kind and not on a range of
    // several values.
    QCOMPARE(AddrModel(*modelSpec(model)).checkAddrCorrect(textRec(area, number), kind), code);
}

// ---- whole-text split ------------------------------------------------------

void TestAddrGrammars::wholeText_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("area"); // "?" when the record stays untouched
    QTest::addColumn<QString>("number");

    // The default "?" for area and number equals what the test puts into the record beforehand, so
    // a row without them claims that the record was left alone.
    auto row = [](const char* model, const QByteArray& text, int kind, int code,
                   const char* area = "?", const char* number = "?") {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2 kind %3")
                                     .arg(model, QString::fromLatin1(text).toHtmlEscaped())
                                     .arg(kind)))
            << model << text << kind << code << area << number;
    };
    row("LX3V", "D100", 2, 1, "D", "100");
    row("LX3V", "SD8000", 2, 1, "SD", "8000");
    row("LX3V", "SM8000", 1, 1, "SM", "8000");
    row("LX3V", "CH200", 3, 3, "CH", "200");
    // In a whole text the area name must match in case, so this finds no area and gives 6. The
    // conversion above accepts "d" as an area.
    row("LX3V", "d100", 2, 6);
    row("LX3V", "D", 2, 7);
    row("LX3V", "X_Bit10", 1, 1, "X_Bit", "10");
    row("LX3V", "", 2, 6);
    // Neither bit nor word areas match kind 5, with 3 and 2 as the codes, yet the record is still
    // filled with the split text.
    row("LX3V", "D100", 5, 3, "D", "100");
    row("LX3V", "M_Bit1", 5, 2, "M_Bit", "1");
    // Leading characters that belong to no area name are skipped until one is found.
    row("LX3V", "xyzD100", 2, 1, "D", "100");
    // Thirty-one digits and the NUL just fill the 32 bytes of the number field, so the split is
    // stored even though the number is out of range. With one digit more nothing is written.
    row("LX3V", "D" + QByteArray(31, '1'), 2, 7, "D", "1111111111111111111111111111111");
    row("LX3V", "D" + QByteArray(32, '1'), 2, 7); // too long for the field
    // The explicit length of 7 keeps the NUL and the bytes behind it in the text. Without it the
    // array would end at "D12" and the row would test a plain valid address.
    row("LX3V", QByteArray("D12\0xyz", 7), 2, 7); // would be cut at the NUL
    row("LX5V", "SD_Bit100.05", 1, 1, "SD_Bit", "100.05");
    row("LX5V", "HSC_Flag5", 1, 1, "HSC_Flag", "5");
    row("LX5V", "LC_Flag5", 1, 1, "LC_Flag", "5");
    row("LX5V", "LC5", 2, 1, "LC", "5");
    row("LX5V", "R_Bit3.07", 1, 1, "R_Bit", "3.07");
    row("LX5V", "D_Bit", 1, 7);
    // The longer name "D8000" goes before "D": the text splits into area "D8000" and number 8000.
    // Alone, "D8000" has no number and is refused, while "D8001" can be read as "D", but 8001 is
    // beyond its end.
    row("H3U", "D80008000", 2, 1, "D8000", "8000");
    row("H3U", "D8000", 2, 7);
    row("H3U", "D8001", 2, 7, "D", "8001");
    row("H3U", "M80008000", 1, 1, "M8000", "8000");
    row("H3U", "SD5", 2, 1, "SD", "5");
    row("H3U", "C_BIT5", 1, 1, "C_BIT", "5");
    row("H3U", "C_BIT5", 2, 2, "C_BIT", "5");
    // The area is spelled "C_BIT" in this model, so the mixed case does not match it. The shorter
    // "C" does, which leaves "_Bit5" as a number that cannot be read.
    row("H3U", "C_Bit5", 1, 7, "C", "_Bit5");
    row("H3U", "C_Double200", 2, 1, "C_Double", "200");
    row("H2U", "CV2210", 2, 1, "CV2", "210");
    row("H2U", "CV2210", 1, 3, "CV2", "210");
    // The longer name is tried against its range: "CV2" starts at 200, so 5 cannot belong to it
    // and the text is read as "CV" 25. "CV2210" does fit as "CV2" 210.
    row("H2U", "CV25", 2, 1, "CV", "25"); // "CV" 25, not "CV2" 5
    row("H2U", "CV2", 2, 1, "CV", "2");
    row("H2U", "CV20", 2, 1, "CV", "20");
    row("H2U", "CV29", 1, 3, "CV", "29");
    // "CV2" with 100 is below 200, and "CV" with 2100 is above 199. When both readings fail, the
    // record holds the split with the longer name.
    row("H2U", "CV2100", 2, 7, "CV2", "100"); // neither reading holds
    row("H2U", "D_Bit10.5", 1, 1, "D_Bit", "10.5");
    row("H2U", "TV5", 2, 1, "TV", "5");
    row("H2U", "CV5", 2, 1, "CV", "5");
    row("H2U", "SD8000", 2, 1, "SD", "8000");
    row("H5U", "B100", 2, 2, "B", "100");
    row("H5U", "MD5", 2, 7, "M", "D5");
    row("H5U", "d100", 2, 6);
    row("LP1", "D_BIT100.5", 1, 1, "D_BIT", "100.5");
    row("LP1", "TV5", 1, 3, "TV", "5");
    row("LP1", "32CV210", 3, 3, "32CV", "210");
    // The split succeeds and is stored, but 100 is below the start of "SD" at 8000, so the code is
    // 7. A filled record does not mean a valid address.
    row("LP1", "SD100", 2, 7, "SD", "100");
    row("LP1", "d_bit100.5", 1, 6);
    row("YS", "32CV210", 2, 1, "32CV", "210");
    row("YS", "x17", 1, 6);
    row("YS", "SM5", 1, 1, "SM", "5");
    row("RPC", "MW10", 1, 6); // only bit areas are sought
    row("RPC", "mw10", 2, 6);
    row("RPC", "MW", 2, 7);
    row("RPC", "xMW10", 2, 1, "MW", "10");
    row("RPC", "QX1.0", 1, 1, "QX", "1.0");
    // This model seeks areas by kind, so a kind it does not know finds none and gives 6 with the
    // record untouched. LX3V gives 3 for the same kind.
    row("RPC", "MW10", 5, 6);
    row("RPCN", "xMD7", 2, 1, "MD", "7");
    row("RPCN", "MB", 2, 7);
    row("QJ", "y_b1.2", 1, 6);
    row("QJ", "Y_B", 1, 7);
    row("QJ", "abcTask5", 2, 1, "Task", "5");
    row("QJ", "XY1", 2, 7, "X", "Y1");
    row("QJ", "Cval_32Bit7", 2, 1, "Cval_32Bit", "7");
    row("QJ", "NTC1", 2, 1, "NTC", "1");
    row("XD", "x17", 1, 6);
    // Blanks stay in the number text as given; the check ignores them. Code that compares number
    // texts must not expect them to be trimmed.
    row("XD", "D100 ", 2, 1, "D", "100 ");
    row("XD", "D 100", 2, 1, "D", " 100");
    row("XD", "D ", 2, 7, "D", " "); // blanks only are no number
    row("XD", "D+5", 2, 1, "D", "+5");
    row("XD", "D-1", 2, 7, "D", "-1");
    row("XD", "HSCD10", 2, 1, "HSCD", "10");
    row("XD", "SFD7", 2, 1, "SFD", "7");
    row("XD", "abcD100", 2, 1, "D", "100");
    row("XD", "X0", 2, 2, "X", "0");
}

void TestAddrGrammars::wholeText()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, text);
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QString, area);
    QFETCH(QString, number);
    // The values "?", 99 and 41 do not occur as results in the table, so a field that was written
    // can be told from one that was not.
    AddrTextRec out = textRec("?", "?", 99, 41);
    QCOMPARE(AddrModel(*modelSpec(model)).checkStrAddr(text.toStdString(), kind, &out), code);
    QCOMPARE(QString::fromLatin1(out.areaName), area);
    QCOMPARE(QString::fromLatin1(out.numberText), number);
    // A filled record gets count 1 in place of 99. The area text is what tells the two cases apart
    // here.
    QCOMPARE(out.count, area == "?" ? 99 : 1);
    QCOMPARE(out.extra, 41); // never touched
    QCOMPARE(out.tag, 0x12345);
}

// ---- multiple copy ---------------------------------------------------------

void TestAddrGrammars::multipleCopy_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("numbers");

    // The expected numbers leave out the start address, since the output holds the copies alone.
    auto row = [](const char* name, const char* model, const char* area, const char* number,
                   int count, int step, int copies, int code, const char* numbers) {
        QTest::newRow(name) << model << area << number << count << step << copies << code
                            << numbers;
    };
    // Counting is octal: 371 to 377 follow 370, and 400 would be beyond the area. Ten copies were
    // asked for, but running out of room is no error and the code stays 1.
    row("LX3V X_Bit370", "LX3V", "X_Bit", "370", 1, 1, 10, 1, "371,372,373,374,375,376,377");
    row("LX3V D7998", "LX3V", "D", "7998", 1, 1, 3, 1, "7999");
    row("LX3V step 10", "LX3V", "D", "100", 1, 10, 3, 1, "110,120,130");
    row("LX3V unknown area", "LX3V", "Q", "100", 1, 1, 3, 6, "");
    row("LX3V SM9998", "LX3V", "SM", "9998", 1, 1, 3, 1, "9999");
    // The start is the last word, so no copy fits. The result is an empty list with code 1, which
    // a caller must not confuse with the refused rows.
    row("LX3V X17", "LX3V", "X", "17", 1, 1, 1, 1, "");
    row("LX3V Y_Bit7", "LX3V", "Y_Bit", "7", 1, 1, 2, 1, "10,11");
    row("LX3V CH254", "LX3V", "CH", "254", 1, 1, 3, 1, "255");
    row("LX3V no copies", "LX3V", "D", "100", 1, 1, 0, 1, "");
    row("LX3V negative copies", "LX3V", "D", "100", 1, 1, -4, 1, "");
    // A step of 0 would repeat one number without bound.
    row("LX3V step 0 refused", "LX3V", "D", "100", 1, 0, 3, 7, "");
    row("LX3V negative step", "LX3V", "D", "100", 1, -1, 3, 1, "99,98,97");
    // Going down, the copies end at the start of the area: 8000 is the last one, though 7999 would
    // be a readable number.
    row("LX3V negative step stops at the area's start", "LX3V", "SM", "8001", 1, -1, 3, 1, "8000");
    row("LX3V empty start refused", "LX3V", "D", "", 1, 1, 3, 7, "");
    row("LX3V blank start refused", "LX3V", "D", "  ", 1, 1, 3, 7, "");
    row("LX3V start below the area", "LX3V", "SM", "7999", 1, 1, 3, 7, "");
    row("LX3V start beyond the area", "LX3V", "D", "8000", 1, 1, 3, 7, "");
    row("LX3V huge step does not wrap", "LX3V", "D", "100", 1, INT_MAX, 3, 1, "");
    // The loop must end with the area and not with the number of copies, or this row would not
    // finish in useful time. The start plus a huge step, in the row before, must likewise not
    // overflow.
    row("LX3V many copies stop at the end", "LX3V", "D", "7990", 1, 3, INT_MAX, 1,
        "7993,7996,7999");
    row("LX3V negative count counts as 1", "LX3V", "D", "7998", -100, 1, 3, 1, "7999");
    row("LX5V X1776", "LX5V", "X", "1776", 1, 1, 2, 1, "1777");
    // A step moves by one bit: 10.15 is 175, and 176 is word 11, bit 0. The bit is written with
    // two digits, as this model's conversion demands.
    row("LX5V D_Bit carry", "LX5V", "D_Bit", "10.15", 1, 1, 2, 1, "11.00,11.01");
    // 10 * 16 + 14 + 20 = 194, which is 12 * 16 + 2 and so 12.02.
    row("LX5V D_Bit step 20", "LX5V", "D_Bit", "10.14", 1, 20, 1, 1, "12.02");
    // The start may have a bit of one digit here, which the conversion refuses. The copies come
    // out in the two-digit form.
    row("LX5V D_Bit one-digit start", "LX5V", "D_Bit", "10.5", 1, 1, 1, 1, "10.06");
    // Code 4 stands for a number that lacks the point in an area of word bits. A number with a
    // point but out of range gives 7, as the next row shows.
    row("LX5V D_Bit not word.bit", "LX5V", "D_Bit", "10", 1, 1, 2, 4, "");
    row("LX5V D_Bit start beyond the area", "LX5V", "D_Bit", "8000.00", 1, 1, 2, 7, "");
    row("LX5V D_Bit huge step", "LX5V", "D_Bit", "10.0", 1, INT_MAX, 2, 1, "");
    row("LX5V LC255", "LX5V", "LC", "255", 1, 1, 1, 1, "");
    row("LX5V D_Bit empty word", "LX5V", "D_Bit", ".15", 1, 1, 1, 1, "1.00");
    row("LX5V D_Bit negative step stops below bit 0", "LX5V", "D_Bit", "10.01", 1, -1, 3, 1,
        "10.00");
    row("H3U X7", "H3U", "X", "7", 1, 1, 2, 1, "10,11");
    row("H3U D8000 100", "H3U", "D8000", "100", 1, 1, 2, 7, "");
    row("H3U C_Double254", "H3U", "C_Double", "254", 1, 1, 3, 1, "255");
    row("H2U SM9998", "H2U", "SM", "9998", 1, 1, 3, 1, "9999");
    row("H2U SM7999", "H2U", "SM", "7999", 1, 1, 3, 7, "");
    // This model writes the bit without a leading zero, 11.0 and not 11.00 as LX5V does.
    row("H2U D_Bit carry", "H2U", "D_Bit", "10.15", 1, 1, 2, 1, "11.0,11.1");
    row("H2U D_Bit end", "H2U", "D_Bit", "7999.14", 1, 1, 3, 1, "7999.15");
    row("H2U D_Bit10", "H2U", "D_Bit", "10", 1, 1, 2, 4, "");
    row("H2U D_Bit10.16", "H2U", "D_Bit", "10.16", 1, 1, 2, 7, "");
    row("H2U D_Bit empty word", "H2U", "D_Bit", ".5", 1, 1, 2, 1, "0.6,0.7");
    row("H5U B32766", "H5U", "B", "32766", 1, 1, 3, 1, "32767");
    // A start of 4097 is taken, though the conversion refuses it: no copy fits above it, but a
    // step of -1 reaches 4096. From 4098 on the start itself is refused with 7.
    row("H5U S4097 start", "H5U", "S", "4097", 1, 1, 1, 1, "");
    row("H5U S4098", "H5U", "S", "4098", 1, 1, 1, 7, "");
    row("H5U S4097 step -1", "H5U", "S", "4097", 1, -1, 1, 1, "4096");
    row("LP1 D8194", "LP1", "D", "8194", 1, 1, 3, 1, "8195");
    row("LP1 D_BIT carry", "LP1", "D_BIT", "10.15", 1, 1, 2, 1, "11.0,11.1");
    row("LP1 D_BIT10", "LP1", "D_BIT", "10", 1, 1, 2, 4, "");
    // The count of the start record counts for each copy: 255 with two values would need 256 as
    // well. From 253 the first copy, 254, still fits.
    row("LP1 32CV254 count 2", "LP1", "32CV", "254", 2, 1, 1, 1, "");
    row("LP1 32CV253 count 2", "LP1", "32CV", "253", 2, 1, 3, 1, "254");
    // The start ranges of "SM", "SD" and "32CV" begin at 0.
    row("LP1 SM100", "LP1", "SM", "100", 1, 1, 1, 1, "101");
    row("LP1 SD0", "LP1", "SD", "0", 1, 1, 1, 1, "1");
    row("LP1 32CV5", "LP1", "32CV", "5", 1, 1, 1, 1, "6");
    row("LP1 SM8100", "LP1", "SM", "8100", 1, 1, 1, 1, "8101");
    row("YS D11998", "YS", "D", "11998", 1, 1, 3, 1, "11999");
    row("YS 32CV5", "YS", "32CV", "5", 1, 1, 1, 1, "6");
    row("YS 32CV254", "YS", "32CV", "254", 1, 1, 1, 1, "255");
    row("YS 32CV254 count 2", "YS", "32CV", "254", 2, 1, 1, 1, "");
    row("RPC IX0.6", "RPC", "IX", "0.6", 1, 1, 3, 1, "0.7,1.0,1.1");
    // A step of 1 moves this area's number by 2, so 0 leads to 2, 4 and 6. From 508 the copies end
    // at 510. The sibling model RPCN counts its words one by one.
    row("RPC IW0 by two", "RPC", "IW", "0", 1, 1, 3, 1, "2,4,6");
    row("RPC IW508", "RPC", "IW", "508", 1, 1, 3, 1, "510");
    row("RPC MX byte too large", "RPC", "MX", "7817.0", 1, 1, 3, 7, "");
    row("RPCN MX0.6", "RPCN", "MX", "0.6", 1, 1, 3, 1, "0.7,1.0,1.1");
    row("RPCN MW0", "RPCN", "MW", "0", 1, 1, 3, 1, "1,2,3");
    row("RPCN MD4093", "RPCN", "MD", "4093", 1, 1, 3, 1, "4094,4095");
    row("QJ Y_B0.14", "QJ", "Y_B", "0.14", 1, 1, 5, 1, "0.15,1.0,1.1,1.2,1.3");
    row("QJ Y_B1.14", "QJ", "Y_B", "1.14", 1, 1, 5, 1, "1.15");
    // The carry follows the area's own size: after contact 3 comes the next number, so 0.3 leads
    // to 1.0. In "Y_B" above it comes after bit 15.
    row("QJ Timer0.3", "QJ", "Timer", "0.3", 1, 1, 2, 1, "1.0,1.1");
    row("QJ Aval48", "QJ", "Aval", "48", 1, 1, 5, 1, "49");
    row("QJ Aval70000", "QJ", "Aval", "70000", 1, 1, 5, 7, "");
    row("QJ Y_B12", "QJ", "Y_B", "12", 1, 1, 5, 4, "");
    row("QJ unknown area", "QJ", "Bogus", "1", 1, 1, 5, 6, "");
    // 69994 with four values ends at 69997. The next copy would start at 69998 and end beyond
    // 69999, so one copy of five remains.
    row("XD D69990 count 4", "XD", "D", "69990", 4, 4, 5, 1, "69994");
    row("XD X7", "XD", "X", "7", 1, 1, 2, 1, "10,11");
    row("XD ID_Extension9999 is below the area", "XD", "ID_Extension", "9999", 1, 1, 2, 7, "");
    row("XD ID_Extension10000", "XD", "ID_Extension", "10000", 1, 1, 2, 1, "10001,10002");
    row("XD QD_BD19999 is below the area", "XD", "QD_BD", "19999", 1, 1, 2, 7, "");
    row("XD X_Extension777 is below the area", "XD", "X_Extension", "777", 1, 1, 2, 7, "");
    // Octal 20077 is followed by 20100, the last number of this area, so the other two copies are
    // left out.
    row("XD X_BD20077", "XD", "X_BD", "20077", 1, 1, 3, 1, "20100");
}

void TestAddrGrammars::multipleCopy()
{
    QFETCH(QString, model);
    QFETCH(QString, area);
    QFETCH(QString, number);
    QFETCH(int, count);
    QFETCH(int, step);
    QFETCH(int, copies);
    QFETCH(int, code);
    QFETCH(QString, numbers);
    // Three old records lie in the output beforehand. Rows that expect no numbers therefore also
    // require the call to empty the vector, even when it refuses the start.
    std::vector<AddrTextRec> out(3, textRec("old", "1"));
    QCOMPARE(AddrModel(*modelSpec(model))
                 .addrsMutilCopy(textRec(area, number, count), &out, step, copies),
        code);
    QCOMPARE(copyNumbers(out), numbers);
}

// ---- letters, kind lists, codes --------------------------------------------

void TestAddrGrammars::areaLetter_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("area");
    QTest::addColumn<char>("letter"); // 0: unknown

    // The letters belong to the model: "SM" is 'L' for LX3V, 'F' for LX5V and 'K' for LP1. Case
    // counts in the letter, 'X' for "X_Bit" against 'x' for "X", but not in the area name that is
    // looked up.
    const struct
    {
        const char* model;
        const char* area;
        char letter;
    } rows[] = {
        { "LX3V", "SM", 'L' },
        { "LX3V", "SD", 'N' },
        { "LX3V", "CH", 'Q' },
        { "LX3V", "X_Bit", 'X' },
        { "LX3V", "X", 'x' },
        { "LX3V", "x", 'x' },
        { "LX3V", "Nope", 0 },
        { "LX3V", "", 0 },
        { "LX5V", "D_Bit", 'L' },
        { "LX5V", "SM", 'F' },
        { "LX5V", "SD_Bit", 'V' },
        { "LX5V", "hsc", 'O' },
        { "LX5V", "R_Bit", 'r' },
        { "LX5V", "R", 'R' },
        { "H3U", "C_Double", 'e' },
        { "H3U", "T_BIT", 'K' },
        { "H3U", "m8000", 'I' },
        { "H2U", "CV2", 'c' },
        { "H2U", "SD", 'D' },
        { "H2U", "R", 0 },
        { "H5U", "B", 'H' },
        { "H5U", "d", 'b' },
        { "H5U", "T", 0 },
        { "LP1", "SM", 'K' },
        { "LP1", "TV", 't' },
        { "LP1", "32CV", 'x' },
        { "LP1", "d_bit", 'L' },
        { "YS", "TV", 'Q' },
        { "RPC", "mw", 'D' },
        { "RPCN", "MB", 'm' },
        { "RPCN", "md", 's' },
        { "QJ", "Ao", 'O' },
        { "XD", "x_bd", 'F' },
        { "XD", "HT", 'C' },
        { "XD", "CD", 'c' },
    };
    for (const auto& r : rows)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(r.model, r.area)))
            << r.model << r.area << r.letter;
}

void TestAddrGrammars::areaLetter()
{
    QFETCH(QString, model);
    QFETCH(QString, area);
    QFETCH(char, letter);
    // The '#' shows that an unknown area leaves the letter as it was; it is not set to 0.
    char got = '#';
    QCOMPARE(AddrModel(*modelSpec(model)).areaLetterOf(area.toStdString(), &got), letter != 0);
    QCOMPARE(got, letter != 0 ? letter : '#');
}

void TestAddrGrammars::kindLists_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("names");

    // Kinds 1, 2 and 3 list bit, word and double-word areas, in the order the model holds them,
    // which the comparison relies on. Kind 6 lists the whole model, and 0, 4 and 5 give nothing in
    // the rows here.
    QTest::newRow("LX3V dwords") << "LX3V" << 3 << "CH";
    QTest::newRow("LX5V dwords") << "LX5V" << 3 << "LC,HSC";
    QTest::newRow("H3U bits spelled in capitals") << "H3U" << 1 << "X,Y,M,S,SM,M8000,C_BIT,T_BIT";
    QTest::newRow("H2U words") << "H2U" << 2 << "TV,CV,D,CV2,SD";
    QTest::newRow("H2U kind 4") << "H2U" << 4 << "";
    QTest::newRow("H5U no dwords") << "H5U" << 3 << "";
    QTest::newRow("H5U all") << "H5U" << 6 << "X,Y,S,M,B,D,R";
    QTest::newRow("LP1 dwords") << "LP1" << 3 << "32CV";
    QTest::newRow("RPC kind 5") << "RPC" << 5 << "";
    // "MD" is listed among the words and the double-word list is empty, although the read blocks
    // below give this area two words per value.
    QTest::newRow("RPCN words") << "RPCN" << 2 << "MB,MW,MD";
    QTest::newRow("RPCN no dwords") << "RPCN" << 3 << "";
    QTest::newRow("QJ dwords") << "QJ" << 3
                               << "Cval_32Bit,R_O,R_N,C,M,E_Length,E_Pluse,E_Speed,"
                                  "Pout_Speed,Pout_Local,Pout_Count,Lval";
    QTest::newRow("QJ kind 0") << "QJ" << 0 << "";
}

void TestAddrGrammars::kindLists()
{
    QFETCH(QString, model);
    QFETCH(int, kind);
    QFETCH(QString, names);
    QStringList got;
    for (const std::string& n : AddrModel(*modelSpec(model)).areaNamesOfKind(kind))
        got << QString::fromStdString(n);
    QCOMPARE(got.join(','), names);
}

void TestAddrGrammars::areaCodes()
{
    const AddrModel lp1(*modelSpec("LP1"));
    QCOMPARE(lp1.areaCodeOf(8), 8);
    // The code is not simply the index: position 9 has code 13 and position 13 has code 12. An
    // index past the last area gives 238, so 14 does here and 16 does for LX3V.
    QCOMPARE(lp1.areaCodeOf(9), 13);
    QCOMPARE(lp1.areaCodeOf(13), 12);
    QCOMPARE(lp1.areaCodeOf(14), 238);
    const AddrModel lx3v(*modelSpec("LX3V"));
    QCOMPARE(lx3v.areaCodeOf(15), 15);
    QCOMPARE(lx3v.areaCodeOf(16), 238);
    // The largest unsigned value checks that the index is compared as unsigned and not taken for
    // -1.
    QCOMPARE(lx3v.areaCodeOf(0xFFFFFFFFu), 238);
}

// ---- read blocks -----------------------------------------------------------

void TestAddrGrammars::readBlocks_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("requests");
    QTest::addColumn<int>("maxLen");
    QTest::addColumn<bool>("perAddress");
    QTest::addColumn<QString>("blocks");

    auto row = [](const char* name, const char* model, const char* requests, int maxLen,
                   bool perAddress, const char* blocks) {
        QTest::newRow(name) << model << requests << maxLen << perAddress << blocks;
    };
    // Twenty single words at a maximum of 8 are joined and cut into 8, 8 and 4.
    row("LX3V words by 8", "LX3V", "D:0..19:1", 8, false, "D:0:8;D:8:8;D:16:4");
    // Bits are read as words: bits 3 to 60 lie in the four words from bit 0 on. Block offsets stay
    // in bits, lengths are in words.
    row("LX3V bits by four words", "LX3V", "X_Bit:3:1;X_Bit:60:1", 8, false, "X_Bit:0:4");
    row("LX3V area order", "LX3V", "X:0:1;SM:0:1;S_Bit:0:1", 32, false, "S_Bit:0:1;SM:0:1;X:0:1");
    row("LX3V maxLen 100 acts as 32", "LX3V", "D:0:100", 100, false,
        "D:0:32;D:32:32;D:64:32;D:96:4");
    // A maximum of 0 leaves the words single but sorted, 3 before 5. The bits of this model are
    // merged all the same.
    row("LX3V maxLen 0 leaves words unmerged", "LX3V", "D:5:1;D:3:1;X_Bit:3:1;X_Bit:60:1", 0, false,
        "X_Bit:0:4;D:3:1;D:5:1");
    row("LX3V perAddress ignored", "LX3V", "X_Bit:3:1;X_Bit:60:1", 8, true, "X_Bit:0:4");
    // One value takes two words, so the values 0 and 1 give a length of 4. The offset still counts
    // values, which is why neighbours are one apart.
    row("LX3V CH adjacent pair", "LX3V", "CH:0:1;CH:1:1", 32, false, "CH:0:4");
    row("LX3V CH single of count 1", "LX3V", "CH:0:1", 32, false, "CH:0:2");
    row("LX3V CH single of count 2", "LX3V", "CH:5:2", 32, false, "CH:5:2");
    row("LX3V CH with maxLen 0", "LX3V", "CH:3:1", 0, false, "CH:3:2");
    // A maximum of 5 words has room for two whole values, so the 21 requests become ten blocks of
    // 4 words and one of 2. No value is torn between two blocks.
    row("LX3V CH within an odd maximum", "LX3V", "CH:0..20:1", 5, false,
        "CH:0:4;CH:2:4;CH:4:4;CH:6:4;CH:8:4;CH:10:4;CH:12:4;CH:14:4;CH:16:4;CH:18:4;CH:20:2");
    row("LX3V unknown areas dropped", "LX3V", "#16:0:1;#65535:0:1;D:1:1", 32, false, "D:1:1");
    row("LX3V count 0 dropped", "LX3V", "D:1:0;D:40:1", 32, false, "D:40:1");
    row("LX5V LC count 2", "LX5V", "LC:0:2", 32, false, "LC:0:2");
    row("LX5V LC count 1", "LX5V", "LC:0:1", 32, false, "LC:0:2");
    row("LX5V LC count 4 pairs once", "LX5V", "LC:0:4", 32, false, "LC:0:4");
    row("LX5V LC maxLen 1 unmerged", "LX5V", "LC:0:2;LC:5:2", 1, false, "LC:0:2;LC:5:2");
    // The plain bits of this model are not rounded to words: 3 to 60 are 58 bits, and the block
    // starts at 3. Its word bits, in the next row, do go by words.
    row("LX5V plain bits counted singly", "LX5V", "M:3:1;M:30:1;M:60:1", 32, false, "M:3:58");
    row("LX5V bit-of-word areas by words", "LX5V", "D_Bit:37:1;D_Bit:40:1", 32, false,
        "D_Bit:32:1");
    row("LX5V area order", "LX5V", "SM:0:1;R_Bit:0:1;D_Bit:0:1", 32, false,
        "D_Bit:0:1;R_Bit:0:1;SM:0:1");
    row("H3U C_Double count 2", "H3U", "C_Double:0:2", 32, false, "C_Double:0:2");
    row("H3U C_Double count 1", "H3U", "C_Double:0:1", 32, false, "C_Double:0:2");
    row("H3U C_Double pair", "H3U", "C_Double:0:2;C_Double:1:2", 32, false, "C_Double:0:4");
    row("H3U C_Double maxLen 1", "H3U", "C_Double:3:2;C_Double:0:2", 1, false,
        "C_Double:0:2;C_Double:3:2");
    // With perAddress set, each bit gets a block of its own that starts at the bit itself. Without
    // it both lie in the word from bit 32 on. LX3V above ignores the flag.
    row("H3U bits per address", "H3U", "M:37:1;M:40:1", 32, true, "M:37:1;M:40:1");
    row("H3U bits by words", "H3U", "M:37:1;M:40:1", 32, false, "M:32:1");
    row("H2U CV2 pair", "H2U", "CV2:200:2;CV2:201:2", 32, false, "CV2:200:4");
    row("H2U SD before CV2", "H2U", "CV2:200:1;SD:8000:1;X:0:1", 32, false,
        "X:0:1;SD:8000:1;CV2:200:2");
    row("H2U maxLen 40 acts as 32", "H2U", "D:0:40", 40, false, "D:0:32;D:32:8");
    row("H5U bits by words", "H5U", "M:37:1;M:40:1", 32, false, "M:32:1");
    row("H5U bits per address", "H5U", "M:37:1;M:40:1", 32, true, "M:37:1;M:40:1");
    row("H5U area order", "H5U", "R:0:1;X:0:1;D:0:1", 32, false, "X:0:1;D:0:1;R:0:1");
    // Bits 0 to 100 need seven words, and this model reports twice that for bit areas. Single bits
    // are doubled as well, from 1 to 2, but the words in the area order row below are not.
    row("LP1 bits doubled", "LP1", "M:0:1;M:100:1", 32, false, "M:0:14");
    row("LP1 bits per address doubled", "LP1", "M:0:1;M:100:1", 32, true, "M:0:2;M:100:2");
    // A count of 2 comes out as 4 here, whereas "LC" of LX5V and "32CV" of YS leave it at 2. The
    // meaning of the request's count thus differs between models.
    row("LP1 32CV count 2", "LP1", "32CV:0:2", 32, false, "32CV:0:4");
    row("LP1 32CV single value not empty", "LP1", "32CV:0:1", 32, false, "32CV:0:2");
    row("LP1 32CV overlapping", "LP1", "32CV:0:2;32CV:1:2", 32, false, "32CV:0:8");
    row("LP1 area order", "LP1", "D:0:1;SD:0:1;X:0:1", 32, false, "X:0:2;SD:0:1;D:0:1");
    row("LP1 maxLen 1 leaves bits unmerged", "LP1", "M:3:1;M:100:1", 1, false, "M:3:2;M:100:2");
    // Three words are rounded up to two whole pairs, hence 4.
    row("YS 32CV count 3", "YS", "32CV:0:3", 24, false, "32CV:0:4");
    row("YS 32CV count 1", "YS", "32CV:0:1", 24, false, "32CV:0:2");
    row("YS 32CV count 2", "YS", "32CV:0:2", 24, false, "32CV:0:2");
    row("YS area order", "YS", "D:0:1;SM:0:1;X:0:1", 24, false, "X:0:1;SM:0:1;D:0:1");
    row("YS maxLen 300 acts as 256", "YS", "D:0:300", 300, false, "D:0:256;D:256:44");
    // The offsets are those of the converted record and not octal texts: 17 is the eighteenth bit,
    // so two words are needed.
    row("YS bits by words", "YS", "X:0:1;X:17:1", 24, false, "X:0:2");
    row("YS bits per address", "YS", "X:0:1;X:17:1", 24, true, "X:0:1;X:17:1");
    row("YS 32CV maxLen 1", "YS", "32CV:2:3;32CV:0:1", 1, false, "32CV:0:2;32CV:2:4");
    row("RPC bits by words", "RPC", "IX:0:1;IX:3:1", 32, false, "IX:0:1");
    row("RPC maxLen 1000", "RPC", "MW:0:300", 1000, false, "MW:0:256;MW:256:44");
    row("RPCN MD count 2", "RPCN", "MD:10:2", 32, false, "MD:10:2");
    // Two words stay one value, but a count of 3 is turned into 6. The rounding to 4 that YS does
    // must not be carried over to this model.
    row("RPCN MD count 3", "RPCN", "MD:10:3", 32, false, "MD:10:6");
    row("QJ C count 2", "QJ", "C:0:2", 32, false, "C:0:2");
    row("QJ C count 1", "QJ", "C:0:1", 32, false, "C:0:2");
    row("QJ C count 3", "QJ", "C:0:3", 6, false, "C:0:6");
    row("QJ area order", "QJ", "Cval_32Bit:0:1;R_O:0:1;E_Angle:0:1", 32, false,
        "E_Angle:0:1;R_O:0:2;Cval_32Bit:0:2");
    row("QJ bits by words", "QJ", "Y_B:0:1;Y_B:1:1;Y_B:1:1", 32, false, "Y_B:0:1");
    // The same bit asked for twice gives one block, so duplicates do not lead to a second read.
    row("QJ bits per address", "QJ", "Y_B:0:1;Y_B:1:1;Y_B:1:1", 32, true, "Y_B:0:1;Y_B:1:1");
    row("QJ index 27 dropped", "QJ", "#27:0:1", 32, false, "");
    row("XD bits in one word block", "XD", "M:5:1;M:20:1", 32, false, "M:0:2");
    row("XD octal bits", "XD", "X:3:1;X:21:1", 32, false, "X:0:2");
    row("XD maxLen 1", "XD", "M:0:1;M:17:1", 1, false, "M:0:1;M:16:1");
    // 513 less the end of the first block, 1, is 512 and still joins; bits 0 to 513 then make 33
    // words. Bit 514 is one too far and opens a block at 512, the start of its word.
    row("XD M0 M513", "XD", "M:0:1;M:513:1", 256, false, "M:0:33");
    row("XD M0 M514", "XD", "M:0:1;M:514:1", 256, false, "M:0:1;M:512:1");
    row("XD gap counts words", "XD", "M:0:1;M:528:1", 256, false, "M:0:1;M:528:1");
    row("XD D0 D30", "XD", "D:0:1;D:30:1", 32, false, "D:0:31");
    row("XD D0 D40", "XD", "D:0:1;D:40:1", 32, false, "D:0:1;D:40:1");
    row("XD D0 D33", "XD", "D:0:1;D:33:1", 256, false, "D:0:34");
    row("XD D0 D34", "XD", "D:0:1;D:34:1", 256, false, "D:0:1;D:34:1");
    // Words 0 to 10 form a block of 11. Word 31 is near enough by its gap, but the block would
    // have to be 32 long and the maximum is 16.
    row("XD maximum 16", "XD", "D:0:1;D:10:1;D:31:1", 16, false, "D:0:11;D:31:1");
    row("XD maximum capped", "XD", "D:0:300", 1000, false, "D:0:256;D:256:44");
    row("XD area order", "XD", "D:5:1;X:3:1", 32, false, "X:0:1;D:5:1");
    row("XD sorted first", "XD", "D:10:1;D:2:1", 32, false, "D:2:9");
    // The flag separates the bits, and bit 1 appears once although it was asked for twice. The
    // word area is merged as usual into 31 words.
    row("XD single bits", "XD", "X:0:1;X:1:1;X:1:1;D:0:1;D:30:1", 32, true, "X:0:1;X:1:1;D:0:31");
    row("XD maximum 0", "XD", "M:5:1;M:20:1", 0, false, "M:5:1;M:20:1");
    // The fourth value is the extra. Bit 20 has 0, so the block of bit 5 does not grow to its
    // second word, and no block is made for it either.
    row("XD low extra neither joins nor opens", "XD", "M:5:1:8;M:20:1:0", 32, false, "M:0:1");
    // Requests that name no area of the model still count as a list, so the call succeeds with an
    // empty result. An empty list, tested next, makes it fail.
    row("XD only unknown areas", "XD", "#37:0:1;#65535:0:1", 32, false, "");
}

void TestAddrGrammars::readBlocks()
{
    QFETCH(QString, model);
    QFETCH(QString, requests);
    QFETCH(int, maxLen);
    QFETCH(bool, perAddress);
    QFETCH(QString, blocks);
    const auto spec = modelSpec(model);
    // The two records put in first are missing from the expected blocks, so the call has to empty
    // the vector before it adds its own.
    std::vector<AddrIntRec> out(2, intRec(0, 99, 99));
    QVERIFY(
        AddrModel(*spec).sortOutAddrList(parseRequests(*spec, requests), &out, maxLen, perAddress));
    QCOMPARE(formatBlocks(*spec, out), blocks);
}

void TestAddrGrammars::readBlocksOfAnEmptyList()
{
    // These nine models leave the output alone when there is nothing to sort, so the one old
    // record must remain. Callers that reuse a vector have to look at the result first.
    for (const char* model : { "LX3V", "LX5V", "H3U", "H2U", "H5U", "LP1", "YS", "QJ", "XD" }) {
        std::vector<AddrIntRec> out(1, intRec(0, 99, 99));
        QVERIFY(!AddrModel(*modelSpec(model)).sortOutAddrList({}, &out, 32, false));
        QCOMPARE(out.size(), std::size_t(1));
    }
    // The two RUNPOWER models empty the blocks vector even then.
    for (const char* model : { "RPC", "RPCN" }) {
        std::vector<AddrIntRec> out(1, intRec(0, 99, 99));
        QVERIFY(!AddrModel(*modelSpec(model)).sortOutAddrList({}, &out, 32, false));
        QVERIFY(out.empty());
    }
}

void TestAddrGrammars::readBlocksStayWithinTheArea()
{
    // A request beyond its area, or with a huge count, must neither read
    // outside the area nor make blocks without end.
    const auto spec = modelSpec("XD");
    // The first request covers the whole of area 0, and the second ends before offset 0. In area
    // 18, 70000 lies outside, and of the 50 from 69990 on ten remain, up to 69999.
    std::vector<AddrIntRec> list
        = { intRec(0, 0, INT_MAX), intRec(0, -5, 3), intRec(18, 70000, 1), intRec(18, 69990, 50) };
    std::vector<AddrIntRec> out;
    QVERIFY(AddrModel(*spec).sortOutAddrList(list, &out, 256, true));
    // Area 0 gives one block for each of its bits, 0 to 30077, as perAddress is set. The clipped
    // word request adds the last block.
    QCOMPARE(out.size(), std::size_t(30078 + 1));
    QCOMPARE(out.back().offset, 69990);
    QCOMPARE(out.back().count, 10);
}

void TestAddrGrammars::conversionCarriesTheRecordFields()
{
    AddrTextRec rec = textRec("D", "100", 4, 12);
    // The text record's tag is wider than the 16 bits of the numeric one, so 0x7ABCD arrives as
    // 0xABCD. The other fields must pass unchanged, a negative value included.
    rec.tag = 0x7ABCD;
    rec.value = -9;
    AddrIntRec out {};
    QVERIFY(AddrModel(*modelSpec("H2U")).addrStringToInt(rec, &out));
    QCOMPARE(int(out.tag), 0xABCD);
    QCOMPARE(int(out.areaIndex), 10);
    QCOMPARE(out.count, 4);
    QCOMPARE(out.value, -9);
    QCOMPARE(out.extra, 12);
    // Without an output record the call has to refuse the work rather than write through the null
    // pointer.
    QVERIFY(!AddrModel(*modelSpec("H2U")).addrStringToInt(rec, nullptr));
}

void TestAddrGrammars::copiesKeepTheRecordFields()
{
    AddrTextRec rec = textRec("D", "100", 2, 12);
    std::vector<AddrTextRec> out;
    // The two copies of step 5 are 105 and 110; the checks below look at the second, so they also
    // cover a record that was not made first.
    QCOMPARE(AddrModel(*modelSpec("LX3V")).addrsMutilCopy(rec, &out, 5, 2), 1);
    QCOMPARE(out.size(), std::size_t(2));
    QCOMPARE(out[1].tag, rec.tag);
    QCOMPARE(out[1].count, 2);
    QCOMPARE(out[1].value, rec.value);
    QCOMPARE(out[1].extra, 12);
    QCOMPARE(QByteArray(out[1].areaName), QByteArray("D"));
    // The whole field of 32 bytes is compared, so nothing of an earlier text may remain behind the
    // NUL.
    QCOMPARE(QByteArray(out[1].numberText, 32), QByteArray("110").leftJustified(32, '\0'));
}

void TestAddrGrammars::recordTextsWithoutTerminatorAreRefused()
{
    AddrTextRec rec = textRec("D", "1");
    // The field is filled to its last byte and holds no NUL. Read as a C string it would run on
    // into whatever follows, so the calls below must refuse it: false from the conversion, 7 from
    // the copy.
    std::memset(rec.numberText, '1', sizeof rec.numberText);
    AddrIntRec out {};
    const AddrModel lx3v(*modelSpec("LX3V"));
    QVERIFY(!lx3v.addrStringToInt(rec, &out));
    std::vector<AddrTextRec> copies;
    QCOMPARE(lx3v.addrsMutilCopy(rec, &copies, 1, 1), 7);
    // Now the area name has no end either. The check gives 7, and the letter lookup gets the name
    // through fieldText, which takes the field and not a bare pointer to it.
    std::memset(rec.areaName, 'D', sizeof rec.areaName);
    QCOMPARE(lx3v.checkAddrCorrect(rec, 2), 7);
    char letter = '#';
    QVERIFY(!lx3v.areaLetterOf(fieldText(rec.areaName), &letter));
}

namespace {

std::vector<WideRec> wideList(const ModelSpec& spec, const QString& text)
{
    std::vector<WideRec> list;
    for (const AddrIntRec& r : parseRequests(spec, text)) {
        // The bytes behind the 20-byte part stay zero, so the records differ in nothing but the
        // fields that the request text sets.
        WideRec w {};
        std::memcpy(&w, &r, sizeof r);
        list.push_back(w);
    }
    return list;
}

QString wideFormat(const ModelSpec& spec, const std::vector<WideRec>& list)
{
    std::vector<AddrIntRec> plain;
    for (const WideRec& w : list) {
        AddrIntRec r {};
        // The copy runs the other way round here and drops the tail of the wide record, so that
        // formatBlocks can serve both sizes.
        std::memcpy(&r, &w, sizeof r);
        plain.push_back(r);
    }
    return formatBlocks(spec, plain);
}

} // namespace

// The operations on 52-byte records: buckets by area in the model's order,
// sorted onto the output as it is (append) or after emptying it (sort), or
// merged unsorted with the model's bit unit and min(maxLen, 32). The output
// starts as one record of "D" 99; "-" marks a false result.
void TestAddrGrammars::wideRecordsByArea_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("maxLen");
    QTest::addColumn<QString>("output");
    auto row = [](const char* name, const char* model, const char* op, const char* records,
                   int maxLen, const char* output) {
        QTest::newRow(name) << model << op << records << maxLen << output;
    };
    row("LX3V append keeps the output", "LX3V", "append", "D:10:1;X_Bit:3:1;D:2:1", 32,
        "D:99:1;X_Bit:3:1;D:2:1;D:10:1");
    row("LX3V sort empties it", "LX3V", "sort", "D:10:1;X_Bit:3:1;D:2:1", 32,
        "X_Bit:3:1;D:2:1;D:10:1");
    // The unit is 8 bits here: bits 0 to 20 are 21 numbers, and 21 / 8 + 1 = 3. The read blocks
    // above count the same area in words of 16.
    row("LX3V bits merged in bytes", "LX3V", "merge", "X_Bit:3:1;X_Bit:20:1;D:10:1", 100,
        "X_Bit:0:3;D:10:1");
    // Merging follows the input order. Word 2 comes after a block that starts at 10, does not join
    // it and is lost, so callers that need both have to sort first.
    row("LX3V merge takes buckets unsorted", "LX3V", "merge", "D:10:1;D:2:1", 32, "D:10:1");
    row("LX3V maxLen caps at 32", "LX3V", "merge", "D:0:40", 100, "D:0:32;D:32:8");
    row("LX3V unknown areas dropped", "LX3V", "sort", "#16:0:1;#65535:0:1;SD:8000:1", 32,
        "SD:8000:1");
    row("LX3V empty list", "LX3V", "merge", "", 32, "-");
    row("LX5V bits of words in bytes", "LX5V", "merge", "SD_Bit:3:1;SD_Bit:20:1", 32, "SD_Bit:0:3");
    row("LX5V word areas by the unit", "LX5V", "merge", "HSC:0:2;D:5:1", 32, "D:5:1;HSC:0:2");
    // The request for "R" does not appear in the result, because this model's order for wide
    // records leaves that area out.
    row("LP1 order without R", "LP1", "sort", "D:0:1;R:0:1;SD:0:1;X:0:1", 32, "X:0:1;SD:0:1;D:0:1");
    row("LP1 bits merged in words", "LP1", "merge", "M:3:1;M:20:1", 32, "M:0:2");
    // A maximum of 32 allows 32 / 2 - 1 = 15 values in a block, so 40 are cut into 15, 15 and 10.
    row("LP1 32CV blocks of M / 2 - 1", "LP1", "merge", "32CV:0:40", 32,
        "32CV:0:15;32CV:15:15;32CV:30:10");
    row("H3U has none", "H3U", "sort", "D:0:1", 32, "-");
}

void TestAddrGrammars::wideRecordsByArea()
{
    QFETCH(QString, model);
    QFETCH(QString, operation);
    QFETCH(QString, records);
    QFETCH(int, maxLen);
    QFETCH(QString, output);
    const auto spec = modelSpec(model);
    const AddrModel grammar(*spec);
    const std::vector<WideRec> list = wideList(*spec, records);
    // The old record is built with the area index that "D" has in LX3V, whatever model the row
    // names. An append row for another model would print it under the name which that index has
    // there.
    std::vector<WideRec> out = wideList(*modelSpec("LX3V"), "D:99:1");
    const std::vector<WideRec> before = out;
    bool result = false;
    if (operation == "append")
        result = grammar.appendSortedWideRecs(&list, &out);
    else if (operation == "sort")
        result = grammar.sortWideRecsByArea(&list, &out);
    else
        result = grammar.mergeWideRecsByArea(&list, &out, maxLen);
    // A refused call must leave the old record in place. The early return keeps the "-" from being
    // compared with a formatted list.
    if (output == "-") {
        QVERIFY(!result);
        QCOMPARE(out.size(), before.size());
        QCOMPARE(out[0].offset, 99);
        return;
    }
    QVERIFY(result);
    QCOMPARE(wideFormat(*spec, out), output);
}

QTEST_APPLESS_MAIN(TestAddrGrammars)
#include "tst_addrgrammars.moc"
