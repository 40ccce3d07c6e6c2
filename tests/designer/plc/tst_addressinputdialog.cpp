/*
 * Drives AddressInputDialog as a user would: it opens on a text or a record, picks storage,
 * protocol and area in the lists, presses keypad buttons and looks at what lands in the target
 * AddrInfo. The target may change only when the input is accepted; a refusal shows one message and
 * leaves the dialog open. init() gives each test a fresh two-port context through the provider and
 * collects the messages, and a test that needs other ports or hexadecimal LW changes m_context
 * before it builds the dialog.
 */
#include "app/startup.h"
#include "base/prompter.h"
#include "plc/addressinputdialog.h"
#include "plc_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestAddressInputDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pickConnectionAreaAndNumber();
    void internalAddressFromKeypad();
    void opensOnTheCheckedAddress();
    void failedStartText_data();
    void failedStartText();
    void refusedInputStaysOpen_data();
    void refusedInputStaysOpen();
    void storageListSkipsSlavePorts();
    void doubleWordAreasHidden();
    void rangeDisplay();
    void quitLeavesTarget();
    void backAndClear();
    void startFromRecord();

private:
    // Presses a button found by its object name, so the names used in the tests must match those
    // in the dialog, spelling included.
    void click(AddressInputDialog& d, const char* button);
    // Texts of the boxes shown since init(), in order.
    QStringList m_messages;
    // Read afresh by the provider on each call, so a change made before the dialog is built takes
    // effect.
    AddressContext m_context;
};

void TestAddressInputDialog::init()
{
    bEnglishUi = 1;
    m_messages.clear();
    m_context = twoPortContext();
    AddressContext::setProvider([this] { return m_context; });
    // Answers each box at once; otherwise a refused input would wait for a user.
    Prompter::setBoxHandler([this](const PromptRequest& r) {
        m_messages << r.text;
        return QMessageBox::Ok;
    });
}

// The provider and the box handler both hold a pointer to this object, so they are removed after
// each test.
void TestAddressInputDialog::cleanup()
{
    AddressContext::setProvider({});
    Prompter::reset();
}

void TestAddressInputDialog::click(AddressInputDialog& d, const char* button)
{
    auto* b = d.findChild<QPushButton*>(button);
    // On failure this returns from click() only; the calling test runs on to its next check.
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

void TestAddressInputDialog::pickConnectionAreaAndNumber()
{
    AddrInfo target;
    // Set to an unusual value to show that accepting the dialog keeps it.
    target.nCount = 3;
    AddressInputDialog d(&target, "LW0", 1);
    // Needed for the isVisible() check below: a child widget does not count as visible until its
    // window is shown.
    d.show();
    // Choosing a port fills the protocol list and selects its first entry.
    d.storageCombo()->setCurrentText("COM1");
    QCOMPARE(d.protocolCombo()->currentText(), QString("FX"));
    QVERIFY(d.protocolCombo()->isVisible());
    d.protocolCombo()->setCurrentText("FX");
    d.registerCombo()->setCurrentText("D");
    QCOMPARE(d.rangeLabel()->text(), QString("0-7999"));
    QCOMPARE(d.radixLabel()->text(), QString("Decimal"));
    // The keys replace the 0 the dialog opened with, so the number is 12 and not 012.
    click(d, "pushbtn1");
    click(d, "pushbtn2");
    click(d, "pushbtnintput");
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(target.sText, QString("[FX]D12"));
    QCOMPARE(target.sConnection, QString("FX"));
    QCOMPARE(target.sArea, QString("D"));
    QCOMPARE(target.sNumber, QString("12"));
    QCOMPARE(int(target.nSource), 1);
    QCOMPARE(int(target.bWord), 1);
    QCOMPARE(target.nCount, 3);
    QCOMPARE(int(target.nExtra), 0);
}

// After the area is changed in the list, nArea is the row in that list, 0 for LW. The address
// check stores 1 for LW, so the value depends on the way the address was entered. nExtra becomes
// 100 for a panel address and 0 for one on a connection.
void TestAddressInputDialog::internalAddressFromKeypad()
{
    AddrInfo target;
    AddressInputDialog d(&target, "RWI3", 1);
    QCOMPARE(d.registerCombo()->currentText(), QString("RWI"));
    d.registerCombo()->setCurrentText("LW");
    // The number is selected: the first key replaces it.
    click(d, "pushbtn5");
    click(d, "pushButton0");
    QCOMPARE(d.edit()->text(), QString("50"));
    click(d, "pushbtnintput");
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(target.sText, QString("LW50"));
    QCOMPARE(int(target.nExtra), 100);
    QCOMPARE(int(target.nArea), 0); // the row of LW in the list
    QVERIFY(target.sConnection.isEmpty());
}

// The connection name alone leads to the port: P1 lies on COM2, so nSource is 2, counted from 1.
// The number opens selected, ready to be replaced by the first key.
void TestAddressInputDialog::opensOnTheCheckedAddress()
{
    AddrInfo target;
    AddressInputDialog d(&target, "[P1]D100", 1);
    QCOMPARE(d.storageCombo()->currentText(), QString("COM2"));
    QCOMPARE(d.protocolCombo()->currentText(), QString("P1"));
    QCOMPARE(d.registerCombo()->currentText(), QString("D"));
    QCOMPARE(d.edit()->text(), QString("100"));
    QCOMPARE(d.edit()->selectedText(), QString("100"));
    click(d, "pushbtnintput");
    QCOMPARE(target.sText, QString("[P1]D100"));
    QCOMPARE(int(target.nSource), 2);

    AddrInfo lower;
    AddressInputDialog l(&lower, "lw5", 1);
    QCOMPARE(l.registerCombo()->currentText(), QString("LW"));
    click(l, "pushbtnintput");
    QCOMPARE(lower.sText, QString("LW5"));
    QCOMPARE(int(lower.nArea), 1); // the check's value: the row did not change
}

void TestAddressInputDialog::failedStartText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("area");
    QTest::newRow("word") << 1 << "RWI";
    QTest::newRow("bit") << 0 << "LB";
}

// No connection is called Gone, so the dialog opens on the internal memory with number 0, in RWI
// for a word and LB for a bit.
void TestAddressInputDialog::failedStartText()
{
    QFETCH(int, kind);
    AddrInfo target;
    AddressInputDialog d(&target, "[Gone]D1", kind);
    QCOMPARE(d.storageCombo()->currentIndex(), 0);
    QTEST(d.registerCombo()->currentText(), "area");
    QCOMPARE(d.edit()->text(), QString("0"));
}

// checkInput() has codes of its own, not always those of checkAddressText: eleven digits in LB are
// 5 here and 10 there. The expected range message ends in a full-width exclamation mark, which
// must be kept for the comparison to hold.
void TestAddressInputDialog::refusedInputStaysOpen_data()
{
    QTest::addColumn<QString>("storage");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty LB") << "Internal memory"
                              << "LB"
                              << "" << 8 << "The input address must not be empty!";
    QTest::newRow("LB 12A") << "Internal memory"
                            << "LB"
                            << "12A" << 7 << "Input format error!";
    QTest::newRow("LB eleven digits") << "Internal memory"
                                      << "LB"
                                      << "12345678901" << 5 << "Address value is out of range！";
    QTest::newRow("LW_Bit 5.16") << "Internal memory"
                                 << "LW_Bit"
                                 << "5.16" << 7 << "Input format error!";
    QTest::newRow("LW_Bit word over") << "Internal memory"
                                      << "LW_Bit"
                                      << "70000.01" << 5 << "Address value is out of range！";
    // A slash in a port's number has a code of its own, 4, but the same message as the other
    // format faults.
    QTest::newRow("port slash") << "COM1"
                                << "X"
                                << "100/2" << 4 << "Input format error!";
    QTest::newRow("port 32 characters") << "COM1"
                                        << "X" << QString(32, '1') << 10 << "Input format error!";
    // X is octal and ends at 377, so 400 is the first number past it.
    QTest::newRow("port out of range") << "COM1"
                                       << "X"
                                       << "400" << 7 << "Input format error!";
}

void TestAddressInputDialog::refusedInputStaysOpen()
{
    QFETCH(QString, storage);
    QFETCH(QString, area);
    QFETCH(QString, number);
    AddrInfo target;
    const AddrInfo before = target;
    AddressInputDialog d(&target, "LB0", 0);
    d.storageCombo()->setCurrentText(storage);
    d.registerCombo()->setCurrentText(area);
    d.edit()->setText(number);
    // Only returns the code. The single message counted below comes from the click.
    QTEST(d.checkInput(), "code");
    click(d, "pushbtnintput");
    // Rejected is also the result of a dialog not yet closed, so this shows that the input was not
    // accepted.
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(m_messages.size(), 1);
    QTEST(m_messages.first(), "message");
    QCOMPARE(target, before);
    // The refused number stays and is selected; in the row with the empty number both sides are
    // empty.
    QCOMPARE(d.edit()->selectedText(), number);
}

// A port whose protocol is a Modbus slave and a port without protocols are both left out of the
// list, so rows and port numbers drift apart.
void TestAddressInputDialog::storageListSkipsSlavePorts()
{
    LinkPort slave;
    slave.sLinkName = "COM0";
    ProtocolInfo p = catalogueProtocol("S", "MODBUS", "Modbus_RTU_Slaver", 1);
    p.sModel = "Modbus_RTU_Slaver";
    slave.vProtocols = { p };
    LinkPort empty;
    empty.sLinkName = "COM9";
    m_context.ports.prepend(slave);
    m_context.ports.append(empty);
    AddrInfo target;
    AddressInputDialog d(&target, "[P1]D7", 1);
    QStringList rows;
    for (int i = 0; i < d.storageCombo()->count(); ++i)
        rows << d.storageCombo()->itemText(i);
    QCOMPARE(rows, (QStringList { "Internal memory", "COM1", "COM2" }));
    // Found by name, not by row: COM2 is the third port now.
    QCOMPARE(d.storageCombo()->currentText(), QString("COM2"));
    click(d, "pushbtnintput");
    // Counts all ports of the context, hidden ones included: COM2 is row 2 of the list but port 3.
    QCOMPARE(int(target.nSource), 3);
}

void TestAddressInputDialog::doubleWordAreasHidden()
{
    AddrInfo target;
    AddressInputDialog plain(&target, "[FX]D1", 1);
    // Opens on TN because the flag takes D out of the list, so D1 could not be shown in it.
    AddressInputDialog hidden(&target, "[FX]TN1", 1, true, nullptr);
    const auto areas = [](QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    };
    // CN32 is in neither list, although checkAddressText takes it as a word area.
    QCOMPARE(areas(plain.registerCombo()), (QStringList { "TN", "CN", "D" }));
    QCOMPARE(areas(hidden.registerCombo()), (QStringList { "TN", "CN" }));
}

void TestAddressInputDialog::rangeDisplay()
{
    // The hexadecimal setting changes radix and range for LW only. RWI stays decimal, and LW_Bit
    // still shows its decimal range with bits 00 to 15.
    m_context.lwHex = true;
    AddrInfo target;
    AddressInputDialog d(&target, "LW1", 1);
    QCOMPARE(d.radixLabel()->text(), QString("Hexadecimal"));
    QCOMPARE(d.rangeLabel()->text(), QString("0~FFFF"));
    d.registerCombo()->setCurrentText("RWI");
    QCOMPARE(d.radixLabel()->text(), QString("Decimal"));
    QCOMPARE(d.rangeLabel()->text(), QString("0~65535"));
    AddressInputDialog bits(&target, "LW_Bit1.01", 0);
    QCOMPARE(bits.rangeLabel()->text(), QString("0.00~65535.15"));
    AddressInputDialog octal(&target, "[FX]X1", 0);
    QCOMPARE(octal.radixLabel()->text(), QString("Octal"));
    // The range is shown in the area's own radix: octal 377 is 255.
    QCOMPARE(octal.rangeLabel()->text(), QString("0-377"));
}

// A refused try followed by quit must leave the target as it was, like quitting at once.
void TestAddressInputDialog::quitLeavesTarget()
{
    AddrInfo target;
    target.sText = "LW9";
    const AddrInfo before = target;
    AddressInputDialog d(&target, "LW9", 1);
    d.edit()->setText("zz");
    click(d, "pushbtnintput");
    click(d, "pushbtnquit");
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(target, before);
}

void TestAddressInputDialog::backAndClear()
{
    AddrInfo target;
    AddressInputDialog d(&target, "LB123", 0);
    // With the cursor at the front and nothing selected, the back button still takes the last
    // digit, so it works on the end of the text and not at the cursor.
    d.edit()->setCursorPosition(0);
    d.edit()->deselect();
    click(d, "pushbtnback");
    QCOMPARE(d.edit()->text(), QString("12"));
    click(d, "pushbtnclear");
    QCOMPARE(d.edit()->text(), QString());
    // On an empty field the button does nothing.
    click(d, "pushbtnback");
    QCOMPARE(d.edit()->text(), QString());
}

// This constructor starts from the record's fields, not from its text, which is empty here.
// nSource 2 picks the second port, and the protocol shown is the first of that port, whereas
// opening on the text [P1]D100 selects P1.
void TestAddressInputDialog::startFromRecord()
{
    AddrInfo target;
    target.nSource = 2;
    target.sConnection = "P1";
    target.sArea = "D";
    target.sNumber = "8";
    AddressInputDialog d(&target, 1, nullptr);
    QCOMPARE(d.storageCombo()->currentText(), QString("COM2"));
    QCOMPARE(d.protocolCombo()->currentText(), QString("Sie")); // the port's first protocol
    QCOMPARE(d.edit()->text(), QString("8"));
}

QTEST_MAIN(TestAddressInputDialog)
#include "tst_addressinputdialog.moc"
