// The permission page: what it shows of a record, what it saves, and that
// confirming it unchanged changes nothing.
#include "app/startup.h"
#include "base/prompter.h"
#include "fakecontrol_fixture.h"
#include "items/qrectbasicitem.h"
#include "items/securitywidget.h"
#include "plc/addresscontext.h"
#include "plc/serialdrivercatalogue.h"
#include "ui_securitywidget.h"

#include <QtTest>

// Lets QtTest keep the record in a data column, which stores its values as QVariant. It has to
// stand at global scope and before the first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(SecurityProperty)

namespace {

// A record with its three sections on and most values different from the defaults, so a field the
// page loses shows up in a comparison.
SecurityProperty everythingOn()
{
    SecurityProperty r;
    r.bTouch = true;
    // The conditions add up as bits: 7 is 1 + 2 + 4, all three touch conditions. The word
    // condition alone is 2, as constructedPageStoresItsValues shows.
    r.eTouch = 7;
    r.addrTouchBit.sText = "LB3";
    r.addrTouchBit.sNumber = "3";
    r.nTouchBitState = 1;
    // Type 8 takes a value with decimals and fills two words. The code is not the list index: the
    // page shows it as entry 4.
    r.nTouchDataType = 8;
    r.addrTouchWord.sText = "LW8";
    r.addrTouchWord.sNumber = "8";
    r.addrTouchWord.nCount = 2;
    r.nTouchCompare = 2;
    r.sTouchValue = "1.5";
    r.sTouchError = "0.25";
    r.nTouchLevel = 6;
    r.bVisable = true;
    r.eVisable = 3;
    r.nVisableBitState = 0;
    r.nVisableLevel = 2;
    r.bNotice = true;
    // The notice section has the word condition alone here; the row "notice bit and word" raises
    // the code to 3.
    r.eNotice = 2;
    r.nNoticeDataType = 3;
    r.addrNoticeWord.nCount = 2;
    r.sNoticeValue = "-5";
    r.bPress = true;
    r.nPressTime = 30;
    return r;
}

} // namespace

class TestSecurityWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void constructed();
    void confirmingChangesNothing_data();
    void confirmingChangesNothing();
    void userChangesAreStored();
    void constructedPageStoresItsValues();
    void valueOutOfRangeStopsSave();
    void emptyAddressStopsSave();
    void plcAddressKeepsItsFields();
    void notOnlyControlsFillThePage();
    void handlersAreConnected();

private:
    // The texts of the message boxes in the order they came up, filled by the handler set in init.
    QStringList m_messages;
};

void TestSecurityWidget::init()
{
    // A project whose second port carries the PLC connection "PLC1".
    AddressContext::setProvider([] {
        AddressContext c;
        c.addrRange = 65535;
        ProtocolInfo plc;
        plc.sName = "PLC1";
        plc.sMaker = "MITSUBISHI";
        plc.sModel = "Mitsubishi_Fx3U";
        // The catalogue outlives the driver it hands out.
        const SerialDriverCatalogue catalogue = loadSerialDriverCatalogue();
        if (const SerialDriverInfo* d = catalogue.findDriver(plc.sMaker, plc.sModel))
            plc.driver = *d;
        c.ports.resize(2);
        c.ports[1].vProtocols = { plc };
        return c;
    });
    // A global switch for the language of the messages. One test turns it off, so it is set again
    // before each test.
    bEnglishUi = 1;
    m_messages.clear();
    // Answers each box at once with Ok, so no modal box holds up the run, and keeps the text for
    // the checks.
    Prompter::setBoxHandler([this](const PromptRequest& r) {
        m_messages << r.text;
        return QMessageBox::Ok;
    });
}

void TestSecurityWidget::cleanup()
{
    AddressContext::setProvider({});
    // The box handler holds a pointer to this object, and both handlers are global, so neither may
    // outlive the test.
    Prompter::reset();
}

void TestSecurityWidget::constructed()
{
    SecurityWidget page;
    QCOMPARE(page.size(), QSize(589, 485));
    QVERIFY(!page.ui->GroupV->isChecked());
    QVERIFY(!page.ui->groupBox_Touch->isChecked());
    QVERIFY(!page.ui->groupBox_Notice->isChecked());
    QCOMPARE(page.ui->comboBox_Touch_UserLevel->currentIndex(), 1);
    QCOMPARE(page.ui->comboBox_Touch_UserLevel->count(), 8);
    QCOMPARE(page.ui->comboBox_dataT->count(), 5);
    QCOMPARE(page.ui->comboBox_ComparaT->itemText(3), QString("<>"));
    // The page is not shown here, so isVisible() would be false for any of its widgets. isHidden()
    // reports only what the page itself has hidden.
    QVERIFY(page.ui->spin_time->isHidden());
    QVERIFY(page.ui->label_delay->isHidden());
    QVERIFY(page.ui->lineEdit_errT->isHidden());
    QCOMPARE(page.ui->spin_time->maximum(), 255);
    // The record of a new page equals a default one before anything has been saved.
    QCOMPARE(page.record(), SecurityProperty());
}

void TestSecurityWidget::confirmingChangesNothing_data()
{
    QTest::addColumn<SecurityProperty>("record");
    QTest::newRow("new control") << SecurityProperty();
    QTest::newRow("everything on") << everythingOn();
    // The notice section with its bit and word conditions both set, which the code stores as 3.
    // The page's check boxes exclude each other, as handlersAreConnected shows, so the code must
    // survive a page that cannot enter it by clicks.
    SecurityProperty both = everythingOn();
    both.eNotice = 3;
    both.nNoticeBitState = 1;
    QTest::newRow("notice bit and word") << both;
    // Values without a matching entry on the page, such as user level 200 in a list of 8. An
    // untouched page has to give back the loaded value, not the entry it happens to show.
    SecurityProperty odd = everythingOn();
    odd.nTouchDataType = 6;
    odd.sTouchValue = "1";
    odd.nVisableDataType = 7;
    odd.eVisable = 2;
    odd.nNoticeDataType = 0;
    odd.sNoticeValue = "5";
    odd.addrNoticeWord.nCount = 1; // the words of a type follow from it
    odd.addrTouchWord.nCount = 1;
    odd.nTouchLevel = 200;
    odd.nTouchCompare = 9;
    QTest::newRow("codes the page cannot show") << odd;
    // The sections are off but keep their condition codes. Saving a section that was loaded as off
    // leaves the code alone, whereas unticking it on the page sets it to 0.
    SecurityProperty off = everythingOn();
    off.bTouch = false;
    off.bVisable = false;
    off.bNotice = false;
    off.eNotice = 3;
    QTest::newRow("sections off with conditions") << off;
    SecurityProperty longPress = everythingOn();
    // The spin box stops at 255. Saving its value unasked would turn 1000 into 255.
    longPress.nPressTime = 1000;
    QTest::newRow("press time above the spin box") << longPress;
}

void TestSecurityWidget::confirmingChangesNothing()
{
    QFETCH(SecurityProperty, record);
    SecurityWidget page;
    page.init(record);
    QVERIFY2(page.save(), qPrintable(m_messages.join("; ")));
    QCOMPARE(page.record(), record);
    // Again, as a dialog does after a correction.
    QVERIFY(page.save());
    QCOMPARE(page.record(), record);
}

void TestSecurityWidget::userChangesAreStored()
{
    SecurityWidget page;
    page.init(everythingOn());
    page.ui->groupBox_Touch->setChecked(false);
    page.ui->comboBox_DataTypeV->setCurrentIndex(2); // 16-bit signed
    page.ui->groupBox_ShowByWord->setChecked(true);
    page.ui->spin_time->setValue(40);
    QVERIFY(page.save());
    const SecurityProperty r = page.record();
    QCOMPARE(r.bTouch, false);
    // Unticking the section clears its condition code from 7 to 0, while the addresses and values
    // below stay for when it is ticked again.
    QCOMPARE(r.eTouch, 0);
    QCOMPARE(r.addrTouchBit.sText, QString("LB3")); // kept, not cleared
    QCOMPARE(r.sTouchValue, QString("1.5"));
    QCOMPARE(r.eVisable, 3);
    QCOMPARE(r.nVisableDataType, 2);
    // The word count follows from the data type: a 16-bit value takes one word, a 32-bit value
    // two.
    QCOMPARE(r.addrVisableWord.nCount, 1);
    QCOMPARE(r.nPressTime, 40);
}

void TestSecurityWidget::constructedPageStoresItsValues()
{
    // init is not called, so save works from the widgets' starting state and the default record.
    SecurityWidget page;
    page.ui->groupBox_Touch->setChecked(true);
    page.ui->groupBox_TouchByW->setChecked(true);
    page.ui->comboBox_dataT->setCurrentIndex(1); // 32-bit unsigned
    page.ui->lineEdit_valueT->setText("70000");
    QVERIFY(page.save());
    const SecurityProperty r = page.record();
    QCOMPARE(r.eTouch, 2);
    // Entry 1 of the list is stored as type code 5, so index and code must be translated in both
    // directions. The value 70000 needs 32 bits, as 65535 is the most that 16 unsigned bits hold.
    QCOMPARE(r.nTouchDataType, 5);
    QCOMPARE(r.addrTouchWord.nCount, 2);
    QCOMPARE(r.addrTouchWord.bWord, quint8(1));
    // The long press was not ticked, so no time is stored.
    QCOMPARE(r.nPressTime, 0);
}

void TestSecurityWidget::valueOutOfRangeStopsSave()
{
    SecurityWidget page;
    page.ui->groupBox_Touch->setChecked(true);
    page.ui->groupBox_TouchByW->setChecked(true);
    page.ui->comboBox_dataT->setCurrentIndex(0); // 16-bit unsigned
    // 70000 is above 65535, the largest 16-bit unsigned value, so save stops with one message.
    page.ui->lineEdit_valueT->setText("70000");
    QVERIFY(!page.save());
    QCOMPARE(
        m_messages, QStringList { "Permission control touch word control numerical format error" });

    // The tolerance counts only with "==" and "<>".
    m_messages.clear();
    page.ui->lineEdit_valueT->setText("7");
    // The tolerance "x" is no number, but with the comparison chosen so far the field is hidden
    // and not checked. Entry 2 of the list brings it into use, and the same text then stops the
    // save.
    page.ui->lineEdit_errT->setText("x");
    QVERIFY(page.save());
    page.ui->comboBox_ComparaT->setCurrentIndex(2);
    // isVisibleTo asks whether the field would show if the page did, as the page itself is not on
    // the screen.
    QVERIFY(page.ui->lineEdit_errT->isVisibleTo(&page));
    QVERIFY(!page.save());
    QCOMPARE(m_messages.size(), 1);
}

void TestSecurityWidget::emptyAddressStopsSave()
{
    SecurityWidget page;
    page.ui->groupBox_Touch->setChecked(true);
    page.ui->groupBox_TouchByBit->setChecked(true);
    page.ui->edit_ctlAddrT->clear();
    page.ui->groupBox_TouchByW->setChecked(true);
    page.ui->lineEdit_valueT->setText("99999999");
    QVERIFY(!page.save());
    // Exactly one text is expected, that of the bit address, although the word condition is on as
    // well.
    QCOMPARE(
        m_messages, QStringList { "Touch control bit address the input address cannot be empty!" });
    // The switch takes effect on a page that already exists: the language is looked up when the
    // message is made.
    bEnglishUi = 0;
    m_messages.clear();
    // LW4 is a word register and the field wants a bit, so the text is not empty but of the wrong
    // kind.
    page.ui->edit_ctlAddrT->setText("LW4");
    QVERIFY(!page.save());
    QCOMPARE(m_messages, QStringList { "触控控制位地址寄存器类型与地址要求不匹配！" });
}

void TestSecurityWidget::plcAddressKeepsItsFields()
{
    // An address on a connection is more than its text: source, connection, area and number are
    // fields too. The page shows the text, so saving must give the same fields back, for which
    // "PLC1" has to be found through the provider.
    SecurityProperty r;
    r.bTouch = true;
    r.eTouch = 4;
    r.addrTouchBit.nSource = 2;
    r.addrTouchBit.nExtra = 5;
    r.addrTouchBit.sText = "[PLC1]M10";
    r.addrTouchBit.sConnection = "PLC1";
    r.addrTouchBit.sArea = "M";
    r.addrTouchBit.sNumber = "10";
    r.addrTouchBit.nArea = 2; // M in the driver's area list
    SecurityWidget page;
    page.init(r);
    QVERIFY(page.save());
    QCOMPARE(page.record().addrTouchBit, r.addrTouchBit);
}

void TestSecurityWidget::notOnlyControlsFillThePage()
{
    SecurityWidget page;
    QRectBasicItem shape;
    SecurityProperty p;
    p.bTouch = true;
    shape.setSecurityProperty(p);
    // The shape has permissions of its own with touch switched on, but it is not a control, so the
    // page keeps its defaults.
    page.loadFromItem(&shape);
    QVERIFY(!page.ui->groupBox_Touch->isChecked());

    FakeControl control;
    control.m_security = everythingOn();
    page.loadFromItem(&control);
    QVERIFY(page.ui->groupBox_Touch->isChecked());
    // Type code 8 from the record appears as list entry 4.
    QCOMPARE(page.ui->comboBox_dataT->currentIndex(), 4);
    QCOMPARE(page.ui->spin_time->value(), 30);
}

void TestSecurityWidget::handlersAreConnected()
{
    SecurityWidget page;
    // The page is really shown here, because isVisible() is true only when the parents are visible
    // as well.
    page.show();
    QTest::mouseClick(page.ui->check_Press, Qt::LeftButton);
    QVERIFY(page.ui->spin_time->isVisible());
    page.ui->groupBox_Notice->setChecked(true);
    page.ui->checkBox_NoteW->click();
    QVERIFY(page.ui->edit_noticeAddrW->isVisible());
    // The two notice conditions exclude each other on the page: ticking the bit unticks the word
    // and swaps the address fields.
    page.ui->checkBox_NoteB->click();
    QVERIFY(!page.ui->checkBox_NoteW->isChecked());
    QVERIFY(!page.ui->edit_noticeAddrW->isVisible());
    QVERIFY(page.ui->edit_noticeAddrB->isVisible());
    page.ui->comboBox_dataT->setCurrentIndex(2);
    // -40000 is below -32768, the lowest 16-bit signed value, so the validator refuses it; -400
    // fits.
    page.ui->lineEdit_valueT->setText("-40000");
    QVERIFY(!page.ui->lineEdit_valueT->hasAcceptableInput());
    page.ui->lineEdit_valueT->setText("-400");
    QVERIFY(page.ui->lineEdit_valueT->hasAcceptableInput());

    // The address button runs the address dialog through the prompter; it
    // is enabled with its group.
    page.ui->groupBox_Touch->setChecked(true);
    page.ui->groupBox_TouchByBit->setChecked(true);
    // Runs in place of the modal dialog: it fills in the address, presses the button and returns
    // the result. The object names must match those in the dialog, since findChild gives null for
    // an unknown one.
    Prompter::setDialogHandler([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("addressinputdialog_address_lineedit")->setText("77");
        dialog.findChild<QPushButton*>("pushbtnintput")->click();
        return dialog.result();
    });
    page.ui->btn_ctlAddrT->click();
    // The dialog received the bare number 77. The field gets it with the register name in front.
    QCOMPARE(page.ui->edit_ctlAddrT->text(), QString("LB77"));
}

QTEST_MAIN(TestSecurityWidget)
#include "tst_securitywidget.moc"
