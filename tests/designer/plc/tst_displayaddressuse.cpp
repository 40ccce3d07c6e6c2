// The address-use table dialog: its texts in both languages, how it names
// the system settings, and its CSV import's answers.
#include "app/startup.h"
#include "base/prompter.h"
#include "editor/addressusecollector.h"
#include "editor/zuddrawscene.h"
#include "items/qitemgroup.h"
#include "plc/displayaddressuse.h"
#include "plc_fixture.h"
#include "project/systemparameters.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

namespace {

// A control with one word and one bit address.
class Control : public QItemGroup
{
public:
    // Ends up as LW1. The text is a field of its own, so it has to be rebuilt after the number
    // changes; the bit address stays at its default LB0.
    Control()
    {
        m_word.setDefault(true);
        m_word.sNumber = QStringLiteral("1");
        m_word.rebuildText();
    }
    int kindId() const override { return 10; }
    // Hands out pointers to the control's own members, so an import writes straight into them and
    // the tests can read the result there.
    QVector<ItemAddressEntry> addressList() override
    {
        return { { &m_word, QStringLiteral("Word addr"), 1 },
            { &m_bit, QStringLiteral("Bit addr"), 0 } };
    }
    AddrInfo m_word;
    AddrInfo m_bit;
};

} // namespace

// The dialog works on one scene with one Control, plus one address in the system settings. That
// gives three rows in the full table: word address, bit address and current screen number.
class TestDisplayAddressUse : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void texts_data();
    void texts();
    void exportNamesTheProjectManager();
    void badAddressNamed();
    void importChecksTheAllScreensView();

private:
    AddressUseSource source();
    QByteArray fileOf(const QStringList& lines) const;

    ZudDrawScene* m_scene = nullptr;
    // Belongs to m_scene once it is added there, and is deleted with it.
    Control* m_control = nullptr;
    SystemParameters m_system;
    QStringList m_titles;
    QStringList m_texts;
};

void TestDisplayAddressUse::init()
{
    // A global that texts() changes, so it is set again before each test.
    bEnglishUi = 1;
    m_system = SystemParameters();
    // Makes LW5 the current screen number address, the one system setting the tests expect in the
    // table.
    m_system.panelStatus.bCurSceneId = 1;
    m_system.panelStatus.sCurSceneAddr.setDefault(true);
    m_system.panelStatus.sCurSceneAddr.sNumber = QStringLiteral("5");
    m_system.panelStatus.sCurSceneAddr.rebuildText();
    m_scene = new ZudDrawScene;
    m_scene->m_name = QStringLiteral("Main");
    m_control = new Control;
    m_scene->addItem(m_control);
    AddressContext::setProvider([] { return twoPortContext(); });
    m_titles.clear();
    m_texts.clear();
    // Answers Ok without opening a box, which would otherwise wait for a user, and keeps title and
    // text for the checks. It captures this object, so cleanup() takes it away again.
    Prompter::setBoxHandler([this](const PromptRequest& r) {
        m_titles << r.title;
        m_texts << r.text;
        return QMessageBox::Ok;
    });
}

void TestDisplayAddressUse::cleanup()
{
    Prompter::reset();
    AddressContext::setProvider({});
    delete m_scene;
    m_scene = nullptr;
}

AddressUseSource TestDisplayAddressUse::source()
{
    AddressUseSource s;
    // Collects anew at each call, with the language flag as it is at that moment, so addresses
    // changed by an import are seen.
    s.collect = [this] { return AddressUseCollector::collect({ m_scene }, &m_system, bEnglishUi); };
    s.sceneNames = [] { return QStringList { QStringLiteral("Main") }; };
    s.keyboardScenes = [] { return QVector<bool> { false }; };
    return s;
}

QByteArray TestDisplayAddressUse::fileOf(const QStringList& lines) const
{
    // Puts the header first and ends the last line with CRLF too, as the exported file does.
    return (QStringList { QStringLiteral("ScreenName,CtrlName,UsedAddr") } + lines)
               .join(QStringLiteral("\r\n"))
               .toUtf8()
        + "\r\n";
}

void TestDisplayAddressUse::texts_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("texts"); // group box, three views, two filters, system row
    QTest::newRow("English") << true
                             << QStringList { "Display Type", "Display Screens",
                                    "Display Assign Screen", "Custom Show", "Dis assign address",
                                    "Dis Register", "Project Manager" };
    QTest::newRow("Chinese") << false
                             << QStringList { "显示类别", "显示全部画面", "显示指定画面",
                                    "自定义显示", "显示指定地址", "显示指定寄存器", "工程管理器" };
}

void TestDisplayAddressUse::texts()
{
    QFETCH(bool, english);
    bEnglishUi = english;
    QTranslator catalogue;
    // The Chinese texts appear with no catalogue loaded; only English needs one. It is installed
    // before the dialog is built, so that the dialog's texts are looked up in it. The translator
    // removes itself from the application when it is destroyed, so the Chinese row starts without
    // it.
    if (english) {
        QVERIFY(catalogue.load(QStringLiteral(":/language/images/language/En.qm")));
        QCoreApplication::installTranslator(&catalogue);
    }
    DisplayAddressUse d(source());
    auto* types = d.findChild<QComboBox*>(QStringLiteral("showType"));
    QVERIFY(types);
    QTableWidget* table = d.table();
    // The system row comes last, at index 2, and its first cell is the seventh text compared
    // below.
    QCOMPARE(table->rowCount(), 3);
    const QStringList shown { d.findChild<QGroupBox*>(QStringLiteral("groupBox"))->title(),
        d.findChild<QRadioButton*>(QStringLiteral("m_radio1"))->text(),
        d.findChild<QRadioButton*>(QStringLiteral("m_radio2"))->text(),
        d.findChild<QRadioButton*>(QStringLiteral("m_radio3"))->text(), types->itemText(0),
        types->itemText(1), table->item(2, 0)->text() };
    QTEST(shown, "texts");
}

void TestDisplayAddressUse::exportNamesTheProjectManager()
{
    DisplayAddressUse d(source());
    // No catalogue is installed here, so the English name of the system row follows the language
    // flag. Checking the end of the file also pins the row order and the closing CRLF.
    const QByteArray file = d.exportBytes();
    QVERIFY2(file.endsWith("\r\nProject Manager,HMI state - current screen number addr,LW5\r\n"),
        file.constData());
}

// A refused address is named in a box of its own; nothing is written.
void TestDisplayAddressUse::badAddressNamed()
{
    DisplayAddressUse d(source());
    // The second line is valid and would change LB0 to LB7. It must stay unapplied as well,
    // because one refused address stops the whole import.
    const QByteArray file = fileOf({ "Main,Word addr,QQ9", "Main,Bit addr,LB7",
        "Project Manager,HMI state - current screen number addr,LW5" });
    QVERIFY(!d.importBytes(file));
    QCOMPARE(m_titles, QStringList { "Format error" });
    QCOMPARE(m_texts, QStringList { "QQ9Address format error" });
    QCOMPARE(m_control->m_word.sText, QString("LW1"));
    QCOMPARE(m_control->m_bit.sText, QString("LB0"));
}

// After an import the rows are written anew and the all-screens choice is
// checked, whichever view the rows came from.
void TestDisplayAddressUse::importChecksTheAllScreensView()
{
    DisplayAddressUse d(source());
    auto* oneScreen = d.findChild<QRadioButton*>(QStringLiteral("m_radio2"));
    oneScreen->click();
    auto* screens = d.findChild<QComboBox*>(QStringLiteral("m_sheetcmb"));
    // The dialog is not shown, so isVisible() would be false for its children in either view;
    // isHidden() tells whether the list itself was hidden.
    QVERIFY(!screens->isHidden());
    // The view of one screen leaves out the system row.
    QCOMPARE(d.table()->rowCount(), 2);
    QVERIFY(d.importBytes(fileOf({ "Main,Word addr,LW9", "Main,Bit addr,LB7" })));
    QCOMPARE(m_texts.last(), QString("Import successfully"));
    QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("m_radio1"))->isChecked());
    QVERIFY(screens->isHidden());
    // Two rows, as in the imported file, and not the three with which the all-screens view opens.
    QCOMPARE(d.table()->rowCount(), 2);
    // Both ends are checked: the table shows the new word address and the control holds the new
    // bit address.
    QCOMPARE(d.table()->item(0, 2)->text(), QString("LW9"));
    QCOMPARE(m_control->m_bit.sText, QString("LB7"));
}

// The dialog is made of widgets, so this needs a full QApplication.
QTEST_MAIN(TestDisplayAddressUse)
#include "tst_displayaddressuse.moc"
