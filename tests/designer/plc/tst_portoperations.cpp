/*
 * Checks the port operations that need no dialog: taking over a driver's defaults, preparing the
 * next protocol of a port and renaming a connection. The first works on a list of ports and an
 * index and changes the port in place, turning the driver's plain values into the list codes a
 * port stores. The rename reaches the addresses through pointers in use records, so the tests look
 * at their own address objects afterwards.
 */
#include "plc/addrinfo.h"
#include "plc/portoperations.h"
#include "plc_fixture.h"

#include <QtTest>

class TestPortOperations : public QObject
{
    Q_OBJECT
private slots:
    void driverDefaults_data();
    void driverDefaults();
    void secondPortFxLink();
    void onlyFirstThreePorts();
    void nextProtocolTemplate();
    void renameCarriesIntoAddresses();
};

void TestPortOperations::driverDefaults_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<int>("workMode");
    QTest::addColumn<QList<int>>("port"); // baud, data bits, parity, stop bits, mode
    const QList<int> before { 9600, 1, 0, 0, 0 };
    // Baud rate and mode go over as they are. The rest become codes: 7 data bits give 0, parity 3
    // gives 2 and 2 stop bits give 1.
    QTest::newRow("all taken") << 19200 << 7 << 3 << 2 << 1 << QList<int> { 19200, 0, 2, 1, 1 };
    QTest::newRow("parity 0 and 4 keep")
        << 9600 << 8 << 0 << 1 << 2 << QList<int> { 9600, 1, 0, 0, 2 };
    // Baud rate and line standard go over unconverted, also a work mode the
    // driver file did not name (3); the other lists keep the port's value.
    QTest::newRow("values not in the lists")
        << 14400 << 9 << 4 << 3 << 3 << QList<int> { 14400, 1, 0, 0, 3 };
    QTest::newRow("no baud rate keeps the port's") << 0 << 8 << 1 << 1 << 0 << before;
}

void TestPortOperations::driverDefaults()
{
    QFETCH(int, baud);
    QFETCH(int, dataBits);
    QFETCH(int, parity);
    QFETCH(int, stopBits);
    QFETCH(int, workMode);
    QVector<LinkPort> ports(1);
    // These two match the starting values listed in the data function; the other fields start at
    // 0.
    ports[0].nBaudRate = 9600;
    ports[0].nDataBits = 1;
    ProtocolInfo p;
    p.driver.nBaud = baud;
    p.driver.nDataBits = dataBits;
    p.driver.nParity = parity;
    p.driver.nStopBits = stopBits;
    p.driver.nWorkMode = workMode;
    ports[0].vProtocols = { p };
    PortOperations::applyDriverDefaultsToPort(ports, 0);
    const LinkPort& l = ports.at(0);
    // The inner parentheses keep the macro from splitting the list at its commas.
    QTEST((QList<int> { l.nBaudRate, l.nDataBits, l.nParity, l.nStopBits, l.nRsMode }), "port");
}

void TestPortOperations::secondPortFxLink()
{
    AddressContext c = twoPortContext();
    // On the second port this protocol gets fixed settings, so the driver's 9600 set below gives
    // way to 19200. The lists compared here run in another order than in driverDefaults: baud
    // rate, mode, parity, stop bits, data bits.
    c.ports[1].vProtocols = { catalogueProtocol("F", "MITSUBISHI", "Mitsubishi_Fx3U", 1) };
    c.ports[1].vProtocols[0].driver.nBaud = 9600;
    PortOperations::applyDriverDefaultsToPort(c.ports, 1);
    const LinkPort& l = c.ports.at(1);
    QCOMPARE((QList<int> { l.nBaudRate, l.nRsMode, l.nParity, l.nStopBits, l.nDataBits }),
        (QList<int> { 19200, 0, 1, 0, 0 }));
    // The same protocol on the first port takes the driver file's values.
    c.ports[0].vProtocols = c.ports[1].vProtocols;
    PortOperations::applyDriverDefaultsToPort(c.ports, 0);
    QCOMPARE(c.ports.at(0).nBaudRate, 9600);
}

void TestPortOperations::onlyFirstThreePorts()
{
    QVector<LinkPort> ports(4);
    ProtocolInfo p;
    p.driver.nBaud = 19200;
    ports[3].vProtocols = { p };
    PortOperations::applyDriverDefaultsToPort(ports, 3);
    // Index 3 exists but lies past the third port, so its rate stays 0 in spite of the driver's
    // 19200.
    QCOMPARE(ports.at(3).nBaudRate, 0);
    PortOperations::applyDriverDefaultsToPort(ports, 7); // no port: nothing happens
}

void TestPortOperations::nextProtocolTemplate()
{
    LinkPort port;
    // A port without protocols has nothing to copy, and the template comes back with an empty
    // name.
    QCOMPARE(PortOperations::nextProtocolTemplate(port).sName, QString());
    ProtocolInfo first = catalogueProtocol("X", "MITSUBISHI", "Mitsubishi_Fx3U", 1);
    ProtocolInfo second = first;
    second.sName = "Y";
    second.nStation = 5;
    port.vProtocols = { first, second };
    const ProtocolInfo next = PortOperations::nextProtocolTemplate(port);
    // The name is that of the first protocol plus the next position, 2 + 1. The station is one
    // above the 5 of the second.
    QCOMPARE(next.sName, QString("X3"));
    QCOMPARE(next.nStation, 6);
    QCOMPARE(next.sModel, QString("Mitsubishi_Fx3U"));
}

void TestPortOperations::renameCarriesIntoAddresses()
{
    const auto plc = [](const QString& text, const QString& connection) {
        AddrInfo a;
        a.nSource = 1;
        a.sText = text;
        a.sConnection = connection;
        return a;
    };
    AddrInfo exact = plc("[PLC]D1", "PLC");
    // PLC2 begins with PLC but is another connection, so the whole name has to match.
    AddrInfo prefix = plc("[PLC2]D1", "PLC2");
    // The connection matches but the text has no closing bracket, so this address is not renamed.
    AddrInfo open = plc("[PLC", "PLC");
    AddrInfo internal;
    AddrUseRecord record;
    for (AddrInfo* a : { &exact, &prefix, &open, &internal }) {
        AddrUseEntry entry;
        // The record points at the local addresses, so the rename writes into them directly and
        // they must outlive it.
        entry.pAddr = a;
        record.vUses.append(entry);
    }
    AddrUseList uses { record };
    // The result is the number of addresses changed: one of the four.
    QCOMPARE(PortOperations::renameConnection(uses, "PLC", "Line"), 1);
    QCOMPARE(exact.sText, QString("[Line]D1"));
    QCOMPARE(exact.sConnection, QString("Line"));
    QCOMPARE(prefix.sText, QString("[PLC2]D1"));
    QCOMPARE(open.sText, QString("[PLC"));
    QCOMPARE(internal.sText, QString("LB0"));
}

QTEST_GUILESS_MAIN(TestPortOperations)
#include "tst_portoperations.moc"
