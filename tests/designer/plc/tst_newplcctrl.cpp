/*
 * Drives the port dialog through its widgets and slots without showing it. A test builds it with
 * the index of the edited port, the driver catalogue and the list of ports, fills it with setPort,
 * changes some widgets, then calls the slot of a button. The outcome is read from the dialog's
 * result, its m_port and the message texts that the box handler collects. Covered are the checks
 * on accepting, values missing from the lists and the return to driver defaults.
 */
#include "app/startup.h"
#include "base/prompter.h"
#include "plc/newplcctrl.h"
#include "plc_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

class TestNewPlcCtrl : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void accept_data();
    void accept();
    void unknownBaudKeepsValue();
    void restoreDefaultsFromTheDriver();
    void restoreDefaultsOfOddCodes();

private:
    QStringList m_messages;
    // The dialogs are given a pointer to this, so it has to outlive them.
    SerialDriverCatalogue m_catalogue;
};

void TestNewPlcCtrl::init()
{
    bEnglishUi = 1;
    m_messages.clear();
    m_catalogue = loadSerialDriverCatalogue();
    Prompter::setBoxHandler([this](const PromptRequest& r) {
        m_messages << r.text;
        return QMessageBox::Ok;
    });
}

void TestNewPlcCtrl::cleanup()
{
    Prompter::reset();
}

void TestNewPlcCtrl::accept_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("serial");
    QTest::addColumn<QString>("message");
    // The dialog edits the port at index 1, which already has this name and port; a port does not
    // clash with itself.
    QTest::newRow("own name and port") << "COM2" << 1 << "";
    // Names are compared with case, so com1 may stand beside COM1.
    QTest::newRow("other case") << "com1" << 5 << "";
    QTest::newRow("hash accepted") << "A#1" << 5 << "";
    // Port 0 is taken as well, yet one message is expected: the name is checked first and a
    // refusal ends the checks.
    QTest::newRow("empty") << "" << 0 << "The connection name cannot be empty";
    QTest::newRow("name taken") << "COM1" << 5 << "Connection name \"COM1\" Already exist";
    QTest::newRow("port taken") << "New" << 0 << "Connecting portCOM1have been used";
}

void TestNewPlcCtrl::accept()
{
    QFETCH(QString, name);
    QFETCH(int, serial);
    QFETCH(QString, message);
    AddressContext c = twoPortContext();
    // Fixes which serial ports are in use, 0 and 1, so that 5 is free in the rows above.
    c.ports[0].nComPort = 0;
    c.ports[1].nComPort = 1;
    NewPLCCtrl d(1, &m_catalogue, c.ports);
    d.setPort(c.ports.at(1), false);
    d.nameEdit()->setText(name);
    d.serialPortCombo()->setCurrentIndex(serial);
    d.on_pushButton_sure_clicked();
    if (message.isEmpty()) {
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.m_port.sLinkName, name);
        QCOMPARE(d.m_port.nComPort, serial);
        QCOMPARE(d.m_port.vProtocols.size(), 2);
    } else {
        // A refusal must leave the port as it was, so the name typed is not carried over.
        QCOMPARE(m_messages, QStringList { message });
        QCOMPARE(d.m_port.sLinkName, QString("COM2"));
    }
}

void TestNewPlcCtrl::unknownBaudKeepsValue()
{
    LinkPort port;
    port.sLinkName = "P";
    // This rate is not in the list, so nothing is selected. Accepting must then keep the stored
    // rate and not take one from the empty selection.
    port.nBaudRate = 14400;
    NewPLCCtrl d(0, &m_catalogue, { port });
    d.setPort(port, false);
    QCOMPARE(d.baudCombo()->currentIndex(), -1);
    d.on_pushButton_sure_clicked();
    QCOMPARE(d.m_port.nBaudRate, 14400);
}

void TestNewPlcCtrl::restoreDefaultsFromTheDriver()
{
    AddressContext c = twoPortContext();
    NewPLCCtrl d(0, &m_catalogue, c.ports);
    d.setPort(c.ports.at(0), false);
    d.nameEdit()->setText("Typed");
    d.on_DefaultSet_clicked();
    // The last protocol with a driver decides: Zovav_LX3V.
    const SerialDriverInfo* lx = m_catalogue.findDriver("ZOVAV", "Zovav_LX3V");
    QVERIFY(lx);
    // The expected values come from the same catalogue as the dialog's, so the test holds when the
    // driver data changes. The typed name is no driver value and stays.
    QCOMPARE(d.baudCombo()->currentText(), QString::number(lx->nBaud));
    QCOMPARE(d.dataBitsCombo()->currentText(), QString::number(lx->nDataBits));
    QCOMPARE(d.nameEdit()->text(), QString("Typed"));
    d.on_pushButton_cancel_clicked();
    QCOMPARE(d.result(), int(QDialog::Rejected));
}

// Codes the catalogue gives that the lists do not hold.
void TestNewPlcCtrl::restoreDefaultsOfOddCodes()
{
    AddressContext c = twoPortContext();
    ProtocolInfo odd = c.ports.at(0).vProtocols.at(0);
    // Maker and model have to match the catalogue entry built below, or no driver would be found
    // for the port.
    odd.sMaker = "ODD";
    odd.sModel = "Odd";
    c.ports[0].vProtocols = { odd };
    SerialDriverInfo driver;
    driver.sModelKey = "Odd";
    driver.nBaud = 14400;
    driver.nParity = 0;
    driver.nDataBits = 9;
    driver.nStopBits = 0;
    driver.nWorkMode = 3;
    SerialDriverCatalogue catalogue;
    catalogue.makers.append({ "ODD", { driver } });
    LinkPort shown = c.ports.at(0);
    shown.nBaudRate = 19200;
    shown.nParity = 2;
    shown.nDataBits = 1;
    shown.nStopBits = 1;
    shown.nRsMode = 1;
    NewPLCCtrl d(0, &catalogue, c.ports);
    d.setPort(shown, false);
    d.on_DefaultSet_clicked();
    // The baud list is left without a selection, while the other lists settle on an entry they do
    // hold.
    QCOMPARE(d.baudCombo()->currentIndex(), -1);
    QCOMPARE(d.parityCombo()->currentText(), QString("NONE"));
    QCOMPARE(d.dataBitsCombo()->currentText(), QString("7"));
    QCOMPARE(d.stopBitsCombo()->currentText(), QString("1"));
    QCOMPARE(d.rsModeCombo()->currentText(), QString("485"));
    d.on_pushButton_sure_clicked();
    // With no rate selected, accepting keeps the port's 19200; the driver's 14400 does not get
    // through.
    QCOMPARE(d.m_port.nBaudRate, 19200);
}

QTEST_MAIN(TestNewPlcCtrl)
#include "tst_newplcctrl.moc"
