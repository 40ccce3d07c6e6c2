/*
 * Drives ProtocolDlg through its widgets and compares what it shows, what it prompts and what it
 * leaves in m_protocol. QtTest calls init() before every test and every data row: it sets the
 * interface language, reloads the catalogue and routes message boxes into m_messages, so a refused
 * input ends as a recorded text and not as a box waiting for a click. project() then builds the
 * dialog's surroundings from the two-port fixture, with a pointer to the member catalogue. Tests
 * that confirm the dialog look at result() and at the record, since a refusal has to leave the
 * record alone.
 */
#include "app/startup.h"
#include "base/prompter.h"
#include "plc/protocoldlg.h"
#include "plc_fixture.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

// The dialogs here are built from the record to edit, its position in the port's protocol list (-1
// for a new one), a number that is 1 except in ethernetOffersNothing(), and the project.
class TestProtocolDlg : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newProtocolTakesDriverDefaults();
    void makerDisplayTexts();
    void dgusPageAndPrompt();
    void laterProtocolsKeepMakerAndModel();
    void acceptance_data();
    void acceptance();
    void acceptedRecordCarriesDriver();
    void emptyNameTakenFirst();
    void withoutCatalogueEntryAccepted();
    void timingUnitsInMilliseconds_data();
    void timingUnitsInMilliseconds();
    void ethernetOffersNothing();
    void fieldsHeldToThePortRecord_data();
    void fieldsHeldToThePortRecord();
    void driverDefaultsInsideTheDialogsLimits_data();
    void driverDefaultsInsideTheDialogsLimits();

private:
    // Builds a fresh value at each call, so a test may change ports or names in its copy without
    // disturbing the next one. The catalogue alone is shared, by address.
    ProtocolDlg::Project project(int portIndex = 0) const;
    // Has to outlive the dialogs of a test, because project() hands out its address. init()
    // replaces the contents, not the object.
    SerialDriverCatalogue m_catalogue;
    // Prompt texts since init(), in the order they came; an empty list means that nothing was
    // refused.
    QStringList m_messages;
};

void TestProtocolDlg::init()
{
    // A global that makerDisplayTexts() and timingUnitsInMilliseconds() change, hence set again
    // before each run. The expected maker texts with the key first, as in "MITSUBISHI(三菱)", hold
    // for the English interface.
    bEnglishUi = 1;
    m_catalogue = loadSerialDriverCatalogue();
    m_messages.clear();
    Prompter::setBoxHandler([this](const PromptRequest& r) {
        m_messages << r.text;
        return QMessageBox::Ok;
    });
}

void TestProtocolDlg::cleanup()
{
    // Runs after a failed check too. A reset at the end of a test body would be skipped then,
    // because a failing QCOMPARE or QVERIFY returns from the test at once.
    Prompter::reset();
}

ProtocolDlg::Project TestProtocolDlg::project(int portIndex) const
{
    ProtocolDlg::Project p;
    p.catalogue = &m_catalogue;
    p.ports = twoPortContext().ports;
    // Chooses the port the dialog belongs to. Station clashes count on this port alone, name
    // clashes on both.
    p.portIndex = portIndex;
    return p;
}

void TestProtocolDlg::newProtocolTakesDriverDefaults()
{
    // A default record at position -1 is a new protocol, so the values below come from the chosen
    // driver and not from a record.
    ProtocolDlg d(ProtocolInfo(), -1, 1, project());
    QCOMPARE(d.makerCombo()->currentText(), QString("MITSUBISHI(三菱)"));
    QCOMPARE(d.modelCombo()->currentText(), QString("Mitsubishi_Fx3U"));
    QCOMPARE(d.nameEdit()->text(), QString("Mitsubishi_Fx3U"));
    QCOMPARE(d.findChild<QSpinBox*>("spin_time")->value(), 1000);
    QCOMPARE(d.findChild<QSpinBox*>("spin_length")->value(), 64);
    QCOMPARE(d.findChild<QLineEdit*>("lineEdit_frame")->text(), QString("5AA5"));
    // The name still is the model key the dialog put there, and it follows the model to the new
    // key.
    d.modelCombo()->setCurrentText("Mitsubishi_Fx2n");
    QCOMPARE(d.nameEdit()->text(), QString("Mitsubishi_Fx2n"));
}

void TestProtocolDlg::makerDisplayTexts()
{
    ProtocolDlg::Project p = project();
    // In the Chinese interface this line comes back as it stands; in the English one the key leads
    // and the Chinese name goes into the brackets. A maker without a Chinese name is shown by its
    // bare key.
    p.makerLines.insert("MITSUBISHI", "三菱(MITSUBISHI)");
    ProtocolDlg d(ProtocolInfo(), -1, 1, p);
    QCOMPARE(d.GetRealStr("MITSUBISHI"), QString("MITSUBISHI(三菱)"));
    QCOMPARE(d.GetRealStr("MODBUS"), QString("MODBUS"));
    QCOMPARE(d.GetRealStr("Unknown"), QString("Unknown"));
    // The dialog already exists at this point, so GetRealStr() has to look at the language at each
    // call, not once at construction.
    bEnglishUi = 0;
    QCOMPARE(d.GetRealStr("MITSUBISHI"), QString("三菱(MITSUBISHI)"));
}

void TestProtocolDlg::dgusPageAndPrompt()
{
    ProtocolDlg d(ProtocolInfo(), -1, 1, project());
    QCOMPARE(d.tabs()->count(), 1);
    const int dwin = d.makerCombo()->findText("DWIN(迪文)");
    // findText() gives -1 for an absent text, and setCurrentIndex(-1) would clear the choice and
    // let the tab count fail for a misleading reason.
    QVERIFY(dwin >= 0);
    d.makerCombo()->setCurrentIndex(dwin);
    QCOMPARE(d.tabs()->count(), 2);
    // The extra page belongs to this maker and may exist once only: the tab count goes 1, 2, stays
    // 2 on the repeated choice, and falls back to 1 with the next maker.
    d.makerCombo()->setCurrentIndex(dwin);
    QCOMPARE(d.tabs()->count(), 2);
    const int panasonic = d.makerCombo()->findText("PANASONIC(松下)");
    QVERIFY(panasonic >= 0);
    d.makerCombo()->setCurrentIndex(panasonic);
    QCOMPARE(d.tabs()->count(), 1);
    // The maker's display text and the sentence follow each other without a blank.
    // driverDefaultsInsideTheDialogsLimits() reads the limit from the end of this text, so the
    // number has to stay last.
    QCOMPARE(d.promptLabel()->text(),
        QString("Prompt: PANASONIC(松下)The maximum read write length cannot exceed 24"));
}

void TestProtocolDlg::laterProtocolsKeepMakerAndModel()
{
    const ProtocolInfo second = twoPortContext().ports.at(0).vProtocols.at(1);
    ProtocolDlg d(second, 1, 1, project());
    // At position 1 the maker is locked, while name and station still show the record's own
    // values.
    QVERIFY(!d.makerCombo()->isEnabled());
    QCOMPARE(d.makerCombo()->currentText(), QString("ZOVAV(佐瓦)"));
    QCOMPARE(d.nameEdit()->text(), QString("LX"));
    QCOMPARE(d.stationSpin()->value(), 2);
}

void TestProtocolDlg::acceptance_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("station");
    QTest::addColumn<QString>("message"); // empty: accepted
    // The record gets its own name and station back, so the search for clashes has to leave out
    // the protocol being edited.
    QTest::newRow("unchanged") << 0 << 1 << "LX" << 2 << "";
    // The edited place is port and position together. LX sits at position 1 of port 0, so for
    // position 1 of port 1 it is somebody else's name and is refused.
    QTest::newRow("name of the same position on another port")
        << 1 << 1 << "LX" << 7 << "Protocol name \"LX\" already exists";
    QTest::newRow("name of another protocol")
        << 0 << 1 << "Sie" << 9 << "Protocol name \"Sie\" already exists";
    // The message names the protocol that holds station 1, FX, and not the name typed into the
    // dialog.
    QTest::newRow("station of another protocol of the port")
        << 0 << 1 << "New" << 1 << "Protocol name \"FX\" already exists station number 1";
    // The protocols of another port are on another line: their stations
    // are theirs, whatever their position.
    QTest::newRow("station of another port's protocol") << 0 << 1 << "New" << 3 << "";
    QTest::newRow("station of the same position on another port") << 0 << 1 << "New" << 4 << "";
    QTest::newRow("empty name") << 0 << 1 << "" << 9 << "Protocol name cannot be empty";
    QTest::newRow("blank in the name")
        << 0 << 1 << "A B" << 9 << "Protocol name may not hold blanks or square brackets";
    QTest::newRow("bracket in the name")
        << 0 << 1 << "A]B" << 9 << "Protocol name may not hold blanks or square brackets";
}

void TestProtocolDlg::acceptance()
{
    QFETCH(int, port);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, station);
    QFETCH(QString, message);
    // The record is LX of port 0 in every row, even where the row's port is 1; the dialog is then
    // told that the record stands at position 1 of that port.
    const ProtocolInfo record = twoPortContext().ports.at(0).vProtocols.at(1);
    ProtocolDlg d(record, index, 1, project(port));
    d.nameEdit()->setText(name);
    d.stationSpin()->setValue(station);
    // Clicking the button covers its connection to the slot as well, which a direct call of
    // on_btn_accepted() would pass by.
    QTest::mouseClick(d.findChild<QPushButton*>("btn_accept"), Qt::LeftButton);
    if (message.isEmpty()) {
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.m_protocol.sName, name);
    } else {
        QCOMPARE(m_messages, QStringList { message });
        // A QDialog starts with the result Rejected, so this shows that accept() was not reached,
        // not that the dialog was closed.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(d.m_protocol.sName, record.sName); // nothing written
    }
}

void TestProtocolDlg::acceptedRecordCarriesDriver()
{
    ProtocolDlg d(ProtocolInfo(), -1, 1, project(1));
    d.nameEdit()->setText("Fresh");
    d.stationSpin()->setValue(30);
    // The field starts as "5AA5"; emptied, it has to be stored as 0 and must not block the
    // acceptance.
    d.findChild<QLineEdit*>("lineEdit_frame")->setText("");
    d.on_btn_accepted();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.m_protocol.sMaker, QString("MITSUBISHI"));
    QCOMPARE(d.m_protocol.sModel, QString("Mitsubishi_Fx3U"));
    QCOMPARE(d.m_protocol.driver.sModelKey, QString("Mitsubishi_Fx3U"));
    // The record carries a copy of the driver's data beside the two keys; finding an address area
    // in it shows that more than the model key was taken over.
    QVERIFY(d.m_protocol.driver.lsAllAddrReg.contains("D"));
    QCOMPARE(d.m_protocol.nFrameHeader, quint16(0));
}

// The name check comes first: an empty name that a protocol of the project
// bears already is reported as taken.
void TestProtocolDlg::emptyNameTakenFirst()
{
    ProtocolDlg::Project p = project();
    // The nameless protocol is on port 1 and the edited one on port 0, so the clash is again found
    // across ports. Without it the same input yields "Protocol name cannot be empty", as in
    // acceptance().
    p.ports[1].vProtocols[0].sName.clear();
    const ProtocolInfo record = twoPortContext().ports.at(0).vProtocols.at(1);
    ProtocolDlg d(record, 1, 1, p);
    d.nameEdit()->setText("");
    d.on_btn_accepted();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(m_messages, QStringList { "Protocol name \"\" already exists" });
}

// Without a catalogue the dialog offers no maker: the protocol is taken with
// an empty maker and model key, its driver copy as it was.
void TestProtocolDlg::withoutCatalogueEntryAccepted()
{
    // Declared ahead of the dialog and so destroyed after it; the project holds just its address.
    SerialDriverCatalogue empty;
    ProtocolDlg::Project p = project();
    p.catalogue = &empty;
    ProtocolInfo record = twoPortContext().ports.at(0).vProtocols.at(0);
    ProtocolDlg d(record, 0, 1, p);
    d.nameEdit()->setText("Fresh");
    d.stationSpin()->setValue(40);
    d.on_btn_accepted();
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.m_protocol.sMaker, QString());
    QCOMPARE(d.m_protocol.sModel, QString());
    // With no entry to copy from, the address areas have to stay those the record came with.
    QCOMPARE(d.m_protocol.driver.lsAllAddrReg, record.driver.lsAllAddrReg);
}

// The English interface names the timing fields' unit as they hold it.
void TestProtocolDlg::timingUnitsInMilliseconds_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("unit");
    QTest::newRow("English") << true << "ms";
    QTest::newRow("Chinese") << false << QString::fromUtf8("毫秒");
}

void TestProtocolDlg::timingUnitsInMilliseconds()
{
    QFETCH(bool, english);
    QFETCH(QString, unit);
    bEnglishUi = english;
    QTranslator catalogue;
    // The untranslated texts are the Chinese ones, so that row needs no translator. The English
    // one is installed before the dialog is built, since the labels get their texts during
    // construction, and it leaves the application when its destructor runs.
    if (english) {
        QVERIFY(catalogue.load(QStringLiteral(":/language/images/language/En.qm")));
        QCoreApplication::installTranslator(&catalogue);
    }
    ProtocolDlg d(ProtocolInfo(), -1, 1, project());
    for (const char* spin : { "spin_time", "spin_interval" }) {
        auto* box = d.findChild<QSpinBox*>(spin);
        QVERIFY(box);
        // The unit stands beside its field, in the field's row.
        QLabel* label = nullptr;
        for (QHBoxLayout* row : box->parentWidget()->findChildren<QHBoxLayout*>()) {
            // indexOf() is negative for a row that does not hold the box, which ends the loop
            // before its first pass.
            for (int i = 0; row->indexOf(box) >= 0 && i < row->count(); ++i) {
                // A spacer has no widget, and qobject_cast hands the null on. The last label of
                // the row wins, so a caption ahead of the box is not taken for the unit.
                if (auto* l = qobject_cast<QLabel*>(row->itemAt(i)->widget()))
                    label = l;
            }
        }
        QVERIFY2(label, spin);
        QCOMPARE(label->text(), unit);
    }
}

void TestProtocolDlg::ethernetOffersNothing()
{
    // With 2 as the third argument no maker is offered, and without a model there is no default
    // name either.
    ProtocolDlg d(ProtocolInfo(), -1, 2, project());
    QCOMPARE(d.makerCombo()->count(), 0);
    QCOMPARE(d.nameEdit()->text(), QString());
}

void TestProtocolDlg::fieldsHeldToThePortRecord_data()
{
    QTest::addColumn<QString>("spin");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QString>("typed");
    // The port record keeps the station, the length, the interval and the
    // retries in one byte each, the timeout in four.
    const struct
    {
        const char* name;
        // Both ends are inclusive. Retries and timeout are held tighter than their bytes would
        // allow: 10 instead of 255, and 300000 milliseconds.
        int low, high;
    } fields[] = {
        { "spin_stationIndex", 0, 255 },
        { "spin_length", 1, 255 },
        { "spin_interval", 0, 255 },
        { "spin_retry", 0, 10 },
        { "spin_time", 50, 300000 },
    };
    for (const auto& f : fields) {
        const QString name = QLatin1String(f.name);
        // Each field gets both ends, the value just outside each, a number far too large, and
        // texts that are no number. For spin_time the first four are 49, 50, 300000 and 300001.
        for (const QString& typed : { QString::number(f.low - 1), QString::number(f.low),
                 QString::number(f.high), QString::number(f.high + 1), QStringLiteral("30000000"),
                 QStringLiteral("1.2.3"), QStringLiteral("-"), QStringLiteral("1 2"), QString() })
            QTest::newRow(qPrintable(name + " \"" + typed + '"'))
                << name << f.low << f.high << typed;
    }
}

// Typed as a user types, confirmed: the field's range is what the port
// record holds, and the protocol keeps exactly what the field shows.
void TestProtocolDlg::fieldsHeldToThePortRecord()
{
    QFETCH(QString, spin);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QString, typed);
    const ProtocolInfo record = twoPortContext().ports.at(0).vProtocols.at(0);
    ProtocolDlg d(record, 0, 1, project());
    auto* box = d.findChild<QSpinBox*>(spin);
    QVERIFY(box);
    QCOMPARE(box->minimum(), low);
    QCOMPARE(box->maximum(), high);
    box->setFocus();
    // Selected text is replaced by the first key. In the row with the empty text no key is sent,
    // so the old value stays.
    box->selectAll();
    QTest::keyClicks(box, typed);
    // The focus leaves for the OK button, and the field settles on its value.
    QFocusEvent leave(QEvent::FocusOut, Qt::MouseFocusReason);
    // Sent straight to the box, because the dialog is never shown and the focus would not move by
    // itself. On losing the focus a spin box turns unfinished text such as "-" into a value.
    QCoreApplication::sendEvent(box, &leave);
    // The rows do not say which value a bad text ends as; whatever the box shows is the
    // expectation. toInt() gives 0 for text with a unit behind the number, so this relies on the
    // unit having its own label.
    const int shown = box->text().toInt();
    QCOMPARE(box->value(), shown);
    QTest::mouseClick(d.findChild<QPushButton*>("btn_accept"), Qt::LeftButton);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    QCOMPARE(d.result(), int(QDialog::Accepted));
    const ProtocolInfo& p = d.m_protocol;
    // Filled after the click, when the record has its final values. A field name missing here
    // would read as 0, so a new row in the data needs its entry.
    const QMap<QString, int> stored { { "spin_stationIndex", p.nStation },
        { "spin_length", p.nMaxRwLen }, { "spin_interval", p.nIntervalTime },
        { "spin_retry", p.nRetryTimes }, { "spin_time", p.nTimeout } };
    QCOMPARE(stored.value(spin), shown);
}

void TestProtocolDlg::driverDefaultsInsideTheDialogsLimits_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("model");
    // Loaded here because QtTest calls the data function before init() has run for this test. The
    // temporary catalogue lives until the loop ends, since the loop is bound to its member.
    for (const SerialDriverMaker& maker : loadSerialDriverCatalogue().makers) {
        for (const SerialDriverInfo& e : maker.second)
            QTest::newRow(qPrintable(maker.first + '/' + e.sModelKey))
                << maker.first << e.sModelKey;
    }
}

// Every driver of the catalogue, chosen in a new protocol: the dialog shows
// each default as the catalogue gives it (a spin box would pull a value past
// its range to its end), and within the limit its prompt line states.
void TestProtocolDlg::driverDefaultsInsideTheDialogsLimits()
{
    QFETCH(QString, maker);
    QFETCH(QString, model);
    // Points into m_catalogue, which must not be changed while the pointer is in use.
    const SerialDriverInfo* e = nullptr;
    for (const SerialDriverMaker& m : std::as_const(m_catalogue.makers)) {
        for (const SerialDriverInfo& entry : m.second) {
            // A file may hold several drivers under one model key; the first match is kept.
            if (!e && m.first == maker && entry.sModelKey == model)
                e = &entry;
        }
    }
    QVERIFY(e);
    ProtocolDlg d(ProtocolInfo(), -1, 1, project());
    // The combo box lists display texts, so the catalogue's key has to go through GetRealStr()
    // first.
    d.makerCombo()->setCurrentText(d.GetRealStr(maker));
    d.modelCombo()->setCurrentText(model);
    // An unknown text can leave a combo box on its earlier entry; without this check the defaults
    // of another driver would be compared.
    QCOMPARE(d.modelCombo()->currentText(), model);
    const QMap<QString, int> defaults { { "spin_stationIndex", e->nDefaultStation },
        { "spin_time", e->nDefaultTimeout }, { "spin_length", e->nDefaultMaxRwLen },
        { "spin_retry", e->nDefaultRetryTimes }, { "spin_interval", e->nDefaultIntervalTime },
        { "spin_cycleTime", e->nDefaultCollectRate } };
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        const auto* box = d.findChild<QSpinBox*>(it.key());
        QVERIFY2(box, qPrintable(it.key()));
        // Checked ahead of the value, so that a default outside the range is reported with its
        // field and both limits and not just as two unequal numbers.
        QVERIFY2(box->minimum() <= it.value() && it.value() <= box->maximum(),
            qPrintable(QStringLiteral("%1 default %2 outside %3..%4")
                           .arg(it.key())
                           .arg(it.value())
                           .arg(box->minimum())
                           .arg(box->maximum())));
        QCOMPARE(box->value(), it.value());
    }
    // "... cannot exceed 24": the number the prompt ends with.
    const QRegularExpressionMatch limit
        = QRegularExpression(QStringLiteral("(\\d+)$")).match(d.promptLabel()->text());
    // A prompt without a number at its end states no limit and is passed over. For PANASONIC the
    // default length may be 24 at most.
    if (limit.hasMatch())
        QVERIFY2(e->nDefaultMaxRwLen <= limit.captured(1).toInt(),
            qPrintable(QStringLiteral("the default length %1 past the prompt: %2")
                           .arg(e->nDefaultMaxRwLen)
                           .arg(d.promptLabel()->text())));
}

// The widgets need the QApplication this macro creates. The .moc include is required because the
// Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestProtocolDlg)
#include "tst_protocoldlg.moc"
