/*
 * Checks the address record in memory and in the project stream: the exact bytes written, the text
 * rebuilt from area, number and connection, the defaults, the lookup key, the LW base change and
 * the conversions seen after a read. The tests set fields by hand, call one method and compare the
 * fields it may have changed. Those about reading go through a write to a byte array and a read
 * back from it. The connection model provider is static state of the class, so it is taken away
 * after a test function or data row ends.
 */
#include "base/projectstream.h"
#include "plc/addrinfo.h"

#include <QtTest>

namespace {

// Both streams get the same preparation, because the byte layout of a QDataStream depends on its
// settings. The inner scope ends the writer before its bytes are read. The reader's status is not
// handed back, which is why shortReadKeepsError sets up its own streams.
AddrInfo roundTrip(const AddrInfo& a)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ProjectStream::prepare(out);
        out << a;
    }
    QDataStream in(bytes);
    ProjectStream::prepare(in);
    AddrInfo b;
    in >> b;
    return b;
}

// Stores the text as given and does not rebuild it, so a row can leave the parts empty or let them
// disagree with the text. Source 1 is what makes rebuildText put the connection in brackets.
AddrInfo plc(
    const QString& text, const QString& number, const QString& area, const QString& connection)
{
    AddrInfo a;
    a.nSource = 1;
    a.sText = text;
    a.sNumber = number;
    a.sArea = area;
    a.sConnection = connection;
    return a;
}

} // namespace

class TestAddrInfo : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row, so the models of one
    // readerConversions row cannot reach the next.
    void cleanup() { AddrInfo::setConnectionModelProvider({}); }

    void defaultStreamBytes();
    void rebuildText();
    void defaults_data();
    void defaults();
    void addressKey();
    void lwRadix_data();
    void lwRadix();
    void readerConversions_data();
    void readerConversions();
    void shortReadKeepsError();
};

// Pins the stored layout, since a changed field order or width would make existing projects
// unreadable. QDataStream writes a string as a four-byte length in bytes, then two bytes per
// character: "LB0" has length 6. A null string would have the length ffffffff, which is how the
// last field tells empty from null.
void TestAddrInfo::defaultStreamBytes()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    out << AddrInfo();
    const QByteArray expected = QByteArray::fromHex("00000006004c00420030" // "LB0"
                                                    "000000" // source, area, extra
                                                    "000000020030" // "0"
                                                    "00000004004c0042" // "LB"
                                                    "00" // word
                                                    "00000001" // count
                                                    "00000000"); // empty connection, not null
    QCOMPARE(bytes.toHex(), expected.toHex());
    QCOMPARE(roundTrip(AddrInfo()), AddrInfo());
}

void TestAddrInfo::rebuildText()
{
    // Source 0 gives area and number alone, though a connection is set. Source 2 adds the
    // brackets, and they stay when the connection is empty.
    AddrInfo a;
    a.sArea = "D";
    a.sNumber = "100";
    a.sConnection = "PLC1";
    a.rebuildText();
    QCOMPARE(a.sText, QString("D100"));
    a.nSource = 2;
    a.rebuildText();
    QCOMPARE(a.sText, QString("[PLC1]D100"));
    a.sConnection.clear();
    a.rebuildText();
    QCOMPARE(a.sText, QString("[]D100"));

    // Going to the word default sets the word flag and the area code along with the text. Going
    // back must undo them too, or the comparison with a fresh record fails.
    AddrInfo w;
    w.setDefault(true);
    QCOMPARE(w.sText, QString("LW0"));
    QCOMPARE(int(w.bWord), 1);
    QCOMPARE(int(w.nArea), 1);
    w.setDefault(false);
    QCOMPARE(w, AddrInfo());
}

void TestAddrInfo::defaults_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("internalText");
    QTest::addColumn<QString>("internalArea");
    QTest::addColumn<QString>("address");
    QTest::newRow("0") << 0 << "LW0"
                       << "LW"
                       << "LB0";
    QTest::newRow("1") << 1 << "LB0"
                       << "LB"
                       << "LW0";
    // Kinds other than 0 and 1 get the LB record and an empty address text; 7 and -1 try a larger
    // and a negative one.
    QTest::newRow("2") << 2 << "LB0"
                       << "LB"
                       << "";
    QTest::newRow("7") << 7 << "LB0"
                       << "LB"
                       << "";
    QTest::newRow("-1") << -1 << "LB0"
                        << "LB"
                        << "";
}

// Kind 0 is a word for the record and a bit for the text; the record's flag
// bytes stay 0 whatever the kind, the word flag of its LW form too.
void TestAddrInfo::defaults()
{
    QFETCH(int, kind);
    QFETCH(QString, internalText);
    QFETCH(QString, internalArea);
    QFETCH(QString, address);
    const AddrInfo a = AddrInfo::defaultInternalAddrInfo(kind);
    QCOMPARE(a.sText, internalText);
    QCOMPARE(a.sArea, internalArea);
    QCOMPARE(a.sNumber, QString("0"));
    // One sum stands for four checks: a single flag set among them would make it nonzero.
    QCOMPARE(int(a.nSource) + int(a.nArea) + int(a.nExtra) + int(a.bWord), 0);
    QCOMPARE(a.nCount, 1);
    QCOMPARE(AddrInfo::defaultAddress(kind), address);
}

void TestAddrInfo::addressKey()
{
    // The key is text, source, area code, extra, number, area name and word flag, with a # after
    // each part, the last included. In the second key below, extra and number are both 100.
    QCOMPARE(AddrInfo::addressKey(AddrInfo()), QString("LB0#0#0#0#0#LB#0#"));
    AddrInfo a = plc("[PLC1]D100", "100", "D", "PLC1");
    a.nArea = 3;
    a.nExtra = 100;
    a.bWord = 1;
    a.nCount = 4;
    QCOMPARE(AddrInfo::addressKey(a), QString("[PLC1]D100#1#3#100#100#D#1#"));
    // The connection and the count take no part.
    AddrInfo b = a;
    b.sConnection = "other";
    b.nCount = 1;
    QCOMPARE(AddrInfo::addressKey(b), AddrInfo::addressKey(a));
}

void TestAddrInfo::lwRadix_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("toHex");
    QTest::addColumn<QString>("text");
    // With true the number is read as decimal and written as upper-case hex, 255 to FF. With false
    // it goes the other way, FF to 255, and the text follows the new number.
    QTest::newRow("to hex") << "LW"
                            << "255" << 0 << true << "LWFF";
    QTest::newRow("to decimal") << "LW"
                                << "FF" << 0 << false << "LW255";
    // A number that is not valid hex becomes 0; it is not kept as typed.
    QTest::newRow("bad hex") << "LW"
                             << "1G" << 0 << false << "LW0";
    QTest::newRow("LB untouched") << "LB"
                                  << "5" << 0 << true << "LB5";
    QTest::newRow("RWI untouched") << "RWI"
                                   << "3" << 0 << true << "RWI3";
    // The area has to match as a whole: this one begins with LW but keeps its number.
    QTest::newRow("LW_Bit untouched") << "LW_Bit"
                                      << "1.05" << 0 << true << "LW_Bit1.05";
    // Source 1 is a connection's address, so 12 does not become C even though the area is LW.
    QTest::newRow("PLC untouched") << "LW"
                                   << "12" << 1 << true << "[P]LW12";
    // An old project's "lw" as typed: the compile reads it as LW, so it
    // changes base with the others.
    QTest::newRow("lower case to hex") << "lw"
                                       << "255" << 0 << true << "lwFF";
    // 100 read as hex is 256. The area keeps the case it was typed in.
    QTest::newRow("lower case to decimal") << "lw"
                                           << "100" << 0 << false << "lw256";
}

void TestAddrInfo::lwRadix()
{
    QFETCH(QString, area);
    QFETCH(QString, number);
    QFETCH(int, source);
    QFETCH(bool, toHex);
    QFETCH(QString, text);
    AddrInfo a;
    a.nSource = quint8(source);
    a.sArea = area;
    a.sNumber = number;
    a.sConnection = "P";
    // The text is built first because an untouched record keeps the text it has; without this call
    // those rows would compare the default LB0. The connection P shows only in the row with source
    // 1.
    a.rebuildText();
    a.convertLwRadix(toHex);
    QCOMPARE(a.sText, text);
}

void TestAddrInfo::readerConversions_data()
{
    // "models": the project's protocols as "name=model".
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<AddrInfo>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("connection");

    // Two connections with different models, so the result depends on looking up the right name.
    const QStringList omron { "FX=FX3U", "PLC=OMRON_CP1H" };
    // A single digit after the point is padded, 0.1 to 0.01, so that it stays apart from 0.10,
    // which is bit 10. Number and text change together.
    QTest::newRow("CP1H bit padded")
        << omron << plc("[PLC]CIO_BIT0.1", "0.1", "CIO_BIT", "PLC") << "[PLC]CIO_BIT0.01"
        << "0.01"
        << "CIO_BIT"
        << "PLC";
    QTest::newRow("CP1H bit without the model")
        << QStringList { "PLC=FX3U" } << plc("[PLC]CIO_BIT0.1", "0.1", "CIO_BIT", "PLC")
        << "[PLC]CIO_BIT0.1"
        << "0.1"
        << "CIO_BIT"
        << "PLC";
    QTest::newRow("CP1H model on another connection only")
        << omron << plc("[FX]CIO_BIT0.1", "0.1", "CIO_BIT", "FX") << "[FX]CIO_BIT0.1"
        << "0.1"
        << "CIO_BIT"
        << "FX";
    QTest::newRow("CP1H two digits stay")
        << omron << plc("[PLC]CIO_BIT0.10", "0.10", "CIO_BIT", "PLC") << "[PLC]CIO_BIT0.10"
        << "0.10"
        << "CIO_BIT"
        << "PLC";
    // A counter number without a point gains .00. One that has a point is kept, so 7.5 in the next
    // row is not padded as a CIO_BIT number would be.
    QTest::newRow("CP1H counter") << omron << plc("[PLC]C7", "7", "C", "PLC") << "[PLC]C7.00"
                                  << "7.00"
                                  << "C"
                                  << "PLC";
    QTest::newRow("CP1H counter with point") << QStringList { "PLC=OMRON_CP1H", "PLC=OMRON_CP1H" }
                                             << plc("[PLC]C7.5", "7.5", "C", "PLC") << "[PLC]C7.5"
                                             << "7.5"
                                             << "C"
                                             << "PLC";
    // The area name is turned round from CV32 to 32CV and the text is rebuilt to match; the number
    // 200 stays. The two rows after this one show that the model decides, not the name of the
    // connection.
    QTest::newRow("DELTA CV32") << QStringList { "DELTA_DVP=DELTA_DVP" }
                                << plc("[DELTA_DVP]CV32200", "200", "CV32", "DELTA_DVP")
                                << "[DELTA_DVP]32CV200"
                                << "200"
                                << "32CV"
                                << "DELTA_DVP";
    QTest::newRow("DELTA CV32 under a name of the user's")
        << QStringList { "Line2=DELTA_DVP" } << plc("[Line2]CV32200", "200", "CV32", "Line2")
        << "[Line2]32CV200"
        << "200"
        << "32CV"
        << "Line2";
    QTest::newRow("connection named DELTA_DVP of another model")
        << QStringList { "DELTA_DVP=FX3U" } << plc("[DELTA_DVP]CV32200", "200", "CV32", "DELTA_DVP")
        << "[DELTA_DVP]CV32200"
        << "200"
        << "CV32"
        << "DELTA_DVP";
    QTest::newRow("CV32 of another connection")
        << QStringList() << plc("[Other]CV32200", "200", "CV32", "Other") << "[Other]CV32200"
        << "200"
        << "CV32"
        << "Other";
    // Empty parts are filled from the text: the brackets give PLC1, the letters D and the rest
    // 100.
    QTest::newRow("connection from text")
        << QStringList() << plc("[PLC1]D100", "", "", "") << "[PLC1]D100"
        << "100"
        << "D"
        << "PLC1";
    // The connection must be filled in before the model is looked up. Here P comes out of the
    // text, leads to the CP1H model, and T5 then becomes T5.00.
    QTest::newRow("connection from text, then its model's conversion")
        << QStringList { "P=OMRON_CP1H" } << plc("[P]T5", "", "", "") << "[P]T5.00"
        << "5.00"
        << "T"
        << "P";
    QTest::newRow("bit number from text")
        << QStringList() << plc("[A]X1.05", "", "", "") << "[A]X1.05"
        << "1.05"
        << "X"
        << "A";
    // The stored parts disagree with the text on purpose: without brackets nothing is parsed, so 7
    // and Q survive.
    QTest::newRow("no brackets left alone") << QStringList() << plc("D100", "7", "Q", "") << "D100"
                                            << "7"
                                            << "Q"
                                            << "";
    AddrInfo internal;
    internal.sConnection = "";
    QTest::newRow("internal untouched") << omron << internal << "LB0"
                                        << "0"
                                        << "LB"
                                        << "";
}

void TestAddrInfo::readerConversions()
{
    QFETCH(QStringList, models);
    QFETCH(AddrInfo, stored);
    // The provider has to be in place before the read. It holds its own copy of the list, because
    // it stays installed until cleanup() while the fetched list ends with this function. The first
    // entry with the name wins, and an unknown connection gives a null string.
    AddrInfo::setConnectionModelProvider([models](const QString& connection) {
        for (const QString& entry : models) {
            if (entry.section('=', 0, 0) == connection)
                return entry.section('=', 1);
        }
        return QString();
    });
    const AddrInfo read = roundTrip(stored);
    QTEST(read.sText, "text");
    QTEST(read.sNumber, "number");
    QTEST(read.sArea, "area");
    QTEST(read.sConnection, "connection");
}

void TestAddrInfo::shortReadKeepsError()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ProjectStream::prepare(out);
        out << AddrInfo();
    }
    // The connection comes last and its length takes four bytes, so dropping three leaves the
    // reader in the middle of that length. The stream's error must still be set after the read, or
    // a caller could take a cut-off record for a whole one.
    bytes.chop(3);
    QDataStream in(bytes);
    ProjectStream::prepare(in);
    AddrInfo a;
    in >> a;
    QVERIFY(in.status() != QDataStream::Ok);
}

// No widgets are used, so a QCoreApplication is enough. The moc file is included because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestAddrInfo)
#include "tst_addrinfo.moc"
