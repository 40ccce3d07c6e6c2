// The project tree's gestures through its controller, on a project session
// without a main window: the settings dialogs, the ports and protocols, the
// macro node.
#include "app/projecttreecontroller.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "compiler/systemfile.h"
#include "controls/chart/chartitem.h"
#include "controls/chart/chartshapes.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/switch/switchitem.h"
#include "document/projectdocument.h"
#include "document/projectsession.h"
#include "editor/addressusecollector.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "macros/addlib.h"
#include "macros/macroedit.h"
#include "macros/scriptfun.h"
#include "plc/newplcctrl.h"
#include "plc/protocoldlg.h"
#include "plc/serialdrivercatalogue.h"
#include "project/projectsettings.h"
#include "project/projectsettingsstream.h"
#include "project/systemparameters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// Takes a snapshot of the system parameters and project settings in their stored form, so one byte
// comparison covers every field the two writers store. Screens and scripts are not written here;
// tests that touch those check them directly.
QByteArray recordBytes(ProjectSession& session)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream has to be prepared before the first write. The tests that read such bytes back
    // prepare their input stream with the same call, so both sides agree on the format.
    ProjectStream::prepare(out);
    writeSystemParameters(out, session.systemParameters());
    writeProjectSettings(out, session.settings());
    return bytes;
}

// The session's system file, compiled for the one screen "Screen1"; the
// data transfer table of the curve file into `transfers`.
QByteArray compiledSystemFile(ProjectSession& session, QByteArray* transfers = nullptr)
{
    // The folder lasts only as long as this call, so the finished file is read into memory before
    // returning. A caller can compile again later and gets a fresh folder each time.
    QTemporaryDir dir;
    CompileFolder folder(dir.path());
    folder.ensure();
    CompileContext ctx;
    // The context takes the session's own objects, not snapshots, so a second call after a dialog
    // was accepted compiles the changed values.
    ctx.sys = session.systemParameters();
    ctx.settings = session.settings();
    ctx.sceneNames = { "Screen1" };
    ctx.sceneKinds = { 0 };
    ctx.folder = &folder;
    ctx.plcDriverCount = 1;
    SystemFile file(ctx);
    file.compile();
    // The transfer table is taken from the context, not from the file, and only after compile()
    // has run.
    if (transfers)
        *transfers = ctx.transferTable;
    QFile f(folder.path("SysPara.dat"));
    // A file that can't be opened gives an empty array. The baud rate test therefore checks the
    // size before it indexes into the result.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The address records of stored bytes, found by their form (an internal
// address as a new record holds it: LB0, LW0 and the like, with its number,
// area, word flag, count and an empty connection), each rewritten to name
// the PLC address [PLC1]4X<n>, n counting from 1. Every address the bytes
// store is marked, whatever list names it.
QByteArray markStoredAddresses(const QByteArray& bytes, int* marked)
{
    // Reads a QString as QDataStream stores it: a big-endian byte count, then UTF-16 in big-endian
    // order. It returns the offset just behind the string, or -1 when no plausible string starts
    // at `at`. For "LW0" the count is 6, so the result is at + 10.
    const auto stringAt = [&bytes](int at, QString* s) -> int {
        if (at + 4 > bytes.size())
            return -1;
        const quint32 n = qFromBigEndian<quint32>(bytes.constData() + at);
        // 0xFFFFFFFF is how QDataStream stores a null QString. An odd count can't be UTF-16, and
        // more than 80 bytes (40 characters) is taken as chance data. Testing n > 80 before the
        // conversion to int also keeps the offset sum from overflowing.
        if (n == 0xFFFFFFFFu || n % 2 || n > 80 || at + 4 + int(n) > bytes.size())
            return -1;
        s->clear();
        for (int k = 0; k < int(n); k += 2)
            s->append(QChar(qFromBigEndian<quint16>(bytes.constData() + at + 4 + k)));
        return at + 4 + int(n);
    };
    // Group 1 is the area and group 2 the number. Both are compared below with the separate area
    // and number fields, so a plain text that merely reads "LW0" is not taken for an address.
    static const QRegularExpression internal(QStringLiteral("^(LB|LW|RWI)([0-9]+)$"));
    QByteArray out;
    QDataStream w(&out, QIODevice::WriteOnly);
    int copied = 0;
    *marked = 0;
    // The positions of the records are not known, so every byte offset is tried as the start of a
    // string. Most offsets fail in stringAt and cost little.
    for (int at = 0; at + 4 <= bytes.size(); ++at) {
        QString text, number, area, connection;
        const int afterText = stringAt(at, &text);
        const QRegularExpressionMatch m
            = afterText < 0 ? QRegularExpressionMatch() : internal.match(text);
        if (!m.hasMatch())
            continue;
        // Three single-byte fields lie between the text and the number, and the first of them must
        // be 0 for a match. That byte is read only after the number was found behind it, which
        // proves that the offset is within the array.
        const int afterNumber = stringAt(afterText + 3, &number);
        const int afterArea = afterNumber < 0 ? -1 : stringAt(afterNumber, &area);
        if (afterArea < 0 || number != m.captured(2) || area != m.captured(1)
            || bytes.at(afterText) != 0 || afterArea + 5 > bytes.size())
            continue;
        // Five bytes follow the area: one for the word flag and four for the count. The connection
        // must be stored with length 0; a null string makes stringAt return -1 and the record is
        // passed over.
        const int afterConnection = stringAt(afterArea + 5, &connection);
        if (afterConnection < 0 || !connection.isEmpty())
            continue;
        // The bytes between the previous match and this one go over unchanged. The output is built
        // anew instead of patched in place because the new texts are longer than the old ones and
        // shift everything behind them.
        w.writeRawData(bytes.constData() + copied, at - copied);
        // Each record gets its own number, so the third match becomes "[PLC1]4X3" and a failure
        // message can tell which address was missed. The word flag and count of the old record are
        // kept; the source, number, area and connection are replaced together so that the record
        // stays consistent.
        const QString n = QString::number(++*marked);
        w << QString("[PLC1]4X" + n) << qint8(1) << qint8(3) << qint8(0) << n << QString("4X")
          << qint8(bytes.at(afterArea)) << qFromBigEndian<qint32>(bytes.constData() + afterArea + 1)
          << QString("PLC1");
        copied = afterConnection;
        // The loop's ++at then lands exactly on the first byte behind the record, so no part of a
        // replaced record is examined again.
        at = afterConnection - 1;
    }
    // The tail behind the last match. With no match at all, copied is still 0 and the output
    // equals the input.
    w.writeRawData(bytes.constData() + copied, int(bytes.size()) - copied);
    return out;
}

// The marks of stored bytes that still name [PLC1] ("[PLC1]4X3").
QStringList namesOfPlc1(const QByteArray& bytes)
{
    // The search pattern is the mark's UTF-16 text, high byte first, to match the order in which
    // QDataStream stores strings. The length prefix is left out, because it varies with the digits
    // that follow.
    QByteArray utf16;
    for (const QChar c : QStringLiteral("[PLC1]4X")) {
        utf16.append(char(c.unicode() >> 8));
        utf16.append(char(c.unicode() & 0xFF));
    }
    QStringList found;
    // The search runs on raw bytes and finds only the address text, not the separate connection
    // field, which holds the bare protocol name without brackets.
    for (qsizetype at = bytes.indexOf(utf16); at >= 0; at = bytes.indexOf(utf16, at + 1)) {
        QString mark = QStringLiteral("[PLC1]4X");
        // Digits are collected two bytes at a time as long as the high byte is 0 and the low byte
        // is a digit, so "[PLC1]4X12" comes back whole and not as "[PLC1]4X1". The test on k + 1
        // stops the loop at the end of the data.
        for (qsizetype k = at + utf16.size();
             k + 1 < bytes.size() && bytes.at(k) == 0 && QChar(bytes.at(k + 1)).isDigit(); k += 2)
            mark += QChar(bytes.at(k + 1));
        found << mark;
    }
    return found;
}

// Stores one screen through the project's own scene writer, so the result can be read back with
// ProjectDocument::readScene once its addresses have been marked.
QByteArray sceneBytes(ZudDrawScene* scene)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    ProjectDocument::writeScene(out, scene);
    return bytes;
}

// One project on a tree, as the window builds them.
struct Fixture
{
    // The order of these members matters: the controller is handed the session, the tree and the
    // catalogues, and members are constructed in declaration order and destroyed in reverse. The
    // controller must stay below everything it refers to.
    ProjectSession session;
    ProjectTree tree { true };
    SerialDriverCatalogue drivers = loadSerialDriverCatalogue();
    QMap<QString, QString> makers = loadMakerNameLines();
    QMap<QString, PanelModelInfo> models;
    ProjectTreeController controller { tree, session, { &drivers, &makers, &models }, nullptr };
    QList<ProjectTreeController::Request> requests;

    Fixture()
    {
        // The controller ignores double clicks and offers no menus while the session is not open,
        // so without this line the gestures would do nothing.
        session.setOpen(true);
        // The tests rely on this protocol as the first child of the first port: renames start from
        // "PLC1", and the next protocol added is expected at station 2.
        ProtocolInfo first;
        first.sName = QStringLiteral("PLC1");
        first.sMaker = QStringLiteral("MODBUS");
        first.nStation = 1;
        session.settings()->vLinkPorts[0].vProtocols.append(first);
        session.settings()->sComPorts = QStringLiteral("COM1/COM2"); // the model's ports
        // The port nodes are built from the settings, so this comes after the protocol was
        // appended. Otherwise port(0) would have no child for the protocol gestures.
        tree.buildPorts(session.settings()->vLinkPorts, session.settings()->sComPorts);
        // Requests are only recorded, since there is no window to carry them out. The lambda may
        // capture this because the sending controller is a member of the same object.
        QObject::connect(&controller, &ProjectTreeController::requested,
            [this](ProjectTreeController::Request r, QTreeWidgetItem*, int) { requests << r; });
    }

    QTreeWidgetItem* port(int i) const { return tree.node(ProjectTree::Connections)->child(i); }
    // Makes the node current, as the press before a menu does.
    QList<ProjectTreeController::MenuEntry> menu(QTreeWidgetItem* node)
    {
        tree.widget()->setCurrentItem(node);
        return controller.menuEntries(node);
    }
    static QStringList texts(const QList<ProjectTreeController::MenuEntry>& entries)
    {
        QStringList t;
        for (const auto& e : entries)
            t << e.text;
        return t;
    }
    // Runs the first entry whose text matches exactly. The entries usually come as a temporary
    // from menu(), which lives until this call returns, so the entry's function stays valid even
    // if it removes the node it was made for.
    static void run(const QList<ProjectTreeController::MenuEntry>& entries, const QString& text)
    {
        for (const auto& e : entries) {
            if (e.text == text) {
                e.run();
                return;
            }
        }
        // QFAIL records the failure and returns from this helper only; the calling test goes on to
        // its own checks.
        QFAIL(qPrintable("no menu entry " + text));
    }
};

} // namespace

// Lets QTest keep a gesture as a column value and fetch it again. The declaration has to stand at
// global scope, outside the unnamed namespace, and before its first use in the class.
Q_DECLARE_METATYPE(std::function<void(Fixture&)>)

class TestTreeController : public QObject
{
    Q_OBJECT

    QStringList m_dialogs;
    // The texts of the message boxes in the order they came up. Most tests require the list to be
    // empty, which shows that a dialog was accepted without a complaint.
    QStringList m_boxes;
    // What the current test does in a dialog, with the dialog's result as return value. While it
    // is empty, every dialog counts as cancelled.
    std::function<int(QDialog&)> m_answer;

private slots:
    void initTestCase()
    {
        // The tests compare menu texts and messages literally, in English.
        bEnglishUi = 1;
        // Answers each dialog in place of a user. The class name is noted before the answer runs,
        // so a dialog opened from inside another one is listed after it, as in "MacroEdit",
        // "AddLib".
        Prompter::setDialogHandler([this](QDialog& d) {
            m_dialogs << QString::fromLatin1(d.metaObject()->className());
            return m_answer ? m_answer(d) : int(QDialog::Rejected);
        });
        // Each question is answered with Yes. A test that expects something to be refused must
        // therefore check the data too, not only the box.
        Prompter::setBoxHandler([this](const PromptRequest& r) {
            m_boxes << r.text;
            return QMessageBox::Yes;
        });
    }
    // Runs before each test and each data row. Besides emptying the lists it drops the previous
    // answer, which may hold references to local variables of a test that has ended.
    void init()
    {
        m_dialogs.clear();
        m_boxes.clear();
        m_answer = nullptr;
    }
    // The handlers capture this test object, so they are removed before it goes.
    void cleanupTestCase() { Prompter::reset(); }

    void settingsNodeOpensItsDialog_data()
    {
        // The tree's node kinds travel as int and are cast back in the test, so the enumeration
        // needs no metatype of its own.
        QTest::addColumn<int>("node");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("parameters") << int(ProjectTree::Parameters) << "SystemPropertyDialog";
        QTest::newRow("panel status") << int(ProjectTree::PanelStatus) << "HMIStatusDialog";
        QTest::newRow("plc control") << int(ProjectTree::PlcControl) << "PLCControlDialog";
        QTest::newRow("clock") << int(ProjectTree::Clock) << "ClockPropertyDialog";
        QTest::newRow("file protection")
            << int(ProjectTree::FileProtection) << "FileProtectionDialog";
        QTest::newRow("languages") << int(ProjectTree::Languages) << "Zud_MulLanguageDlg";
        QTest::newRow("global macro") << int(ProjectTree::GlobalMacro) << "globalScriptDlg";
        QTest::newRow("init macro") << int(ProjectTree::InitMacro) << "initScriptDlg";
        QTest::newRow("bit alarms") << int(ProjectTree::BitAlarms) << "BitAlarmDialog";
        QTest::newRow("condition alarms") << int(ProjectTree::ConditionAlarms) << "CondAlarmDialog";
        QTest::newRow("data transfer") << int(ProjectTree::DataTransfer) << "DataTransDialog";
    }
    // Cancel leaves every record byte for byte as it was, and the project
    // unmodified.
    void settingsNodeOpensItsDialog()
    {
        QFETCH(int, node);
        QFETCH(QString, dialog);
        Fixture f;
        // Taken after the fixture has filled its project, so the comparison covers only what the
        // gesture itself does.
        const QByteArray before = recordBytes(f.session);
        f.controller.doubleClicked(f.tree.node(ProjectTree::Node(node)));
        // Comparing the whole list checks three things at once: that a dialog opened, that it was
        // the right class, and that no second one followed.
        QCOMPARE(m_dialogs, QStringList { dialog });
        QVERIFY(m_boxes.isEmpty());
        QCOMPARE(recordBytes(f.session), before);
        QVERIFY(!f.session.isModified());
    }

    // The connection dialogs and the macro editor, cancelled or closed
    // without a change, leave the project unmodified.
    void cancelledConnectionAndMacroDialogs_data()
    {
        // Test data must have exactly the type of its column, so each lambda below is wrapped in
        // std::function explicitly instead of being streamed as it is.
        QTest::addColumn<std::function<void(Fixture&)>>("gesture");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("port double click") << std::function<void(Fixture&)>([](Fixture& f) {
            f.controller.doubleClicked(f.port(0));
        }) << "NewPLCCtrl";
        QTest::newRow("port menu open") << std::function<void(Fixture&)>([](Fixture& f) {
            Fixture::run(f.menu(f.port(0)), "Open");
        }) << "NewPLCCtrl";
        QTest::newRow("add protocol") << std::function<void(Fixture&)>([](Fixture& f) {
            Fixture::run(f.menu(f.port(0)), "Add Agreement");
        }) << "ProtocolDlg";
        // The port's first child is the protocol PLC1 from the fixture. A port node and a protocol
        // node react to the same gesture with different dialogs.
        QTest::newRow("protocol double click") << std::function<void(Fixture&)>([](Fixture& f) {
            f.controller.doubleClicked(f.port(0)->child(0));
        }) << "ProtocolDlg";
        QTest::newRow("protocol menu open") << std::function<void(Fixture&)>([](Fixture& f) {
            Fixture::run(f.menu(f.port(0)->child(0)), "Open");
        }) << "ProtocolDlg";
        QTest::newRow("macro editor") << std::function<void(Fixture&)>([](Fixture& f) {
            Fixture::run(f.menu(f.tree.node(ProjectTree::Macros)), "Open Macro Editor");
        }) << "MacroEdit";
    }
    void cancelledConnectionAndMacroDialogs()
    {
        QFETCH(std::function<void(Fixture&)>, gesture);
        QFETCH(QString, dialog);
        Fixture f;
        const QByteArray before = recordBytes(f.session);
        // The gesture returns only after the dialog has been answered, so the checks can follow
        // directly. m_answer is empty here, so the dialog is rejected.
        gesture(f);
        QCOMPARE(m_dialogs, QStringList { dialog });
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        QCOMPARE(recordBytes(f.session), before);
        QVERIFY(!f.session.isModified());
    }

    void okChangesTheRecord_data()
    {
        QTest::addColumn<int>("node");
        QTest::newRow("clock") << int(ProjectTree::Clock);
        QTest::newRow("file protection") << int(ProjectTree::FileProtection);
        QTest::newRow("panel status") << int(ProjectTree::PanelStatus);
    }
    void okChangesTheRecord()
    {
        QFETCH(int, node);
        Fixture f;
        const QByteArray before = recordBytes(f.session);
        // One answer serves all rows, as it looks for widgets by type and name and not by dialog
        // class.
        m_answer = [](QDialog& d) {
            // The first switch of the dialog, with what it needs to be accepted.
            auto* check = d.findChild<QCheckBox*>();
            // A dialog without a check box is rejected. The records then stay as they were and the
            // comparison below fails, so the row can't pass by accident.
            if (!check)
                return int(QDialog::Rejected);
            check->setChecked(!check->isChecked());
            // Only a dialog that has this field gets a password; in the others the search returns
            // null and the step is skipped.
            if (auto* password = d.findChild<QLineEdit*>(QStringLiteral("sPWD")))
                password->setText(QStringLiteral("1234"));
            // Accepts by calling the slot, as the OK button would. If the dialog refuses, result()
            // keeps its initial value, Rejected, and the handler passes that on.
            QMetaObject::invokeMethod(&d, "accept");
            return d.result();
        };
        f.controller.doubleClicked(f.tree.node(ProjectTree::Node(node)));
        QCOMPARE(m_dialogs.size(), 1);
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        QVERIFY(recordBytes(f.session) != before);
        QVERIFY(f.session.isModified());
    }

    // OK on the system parameters gives the start-up logo screen the panel
    // size and hands the model's resolution to the status bar, also when
    // neither the model nor the direction changed.
    void parametersOkResizesTheLogoAndShowsTheResolution()
    {
        Fixture f;
        ProjectSettings& settings = *f.session.settings();
        // The model, direction and size are set to agree with each other beforehand, so accepting
        // the dialog changes none of them and the test covers the unchanged case.
        settings.sPanelModel = QStringLiteral("PW-070W");
        settings.nOrientation = 1;
        settings.nScreenWidth = 800;
        settings.nScreenHeight = 480;
        settings.nStartMode = 1;
        settings.sStartPicture = QStringLiteral("logo");
        f.session.systemParameters()->sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
        auto* logo = new ZudDrawScene;
        // Deliberately another size than the panel's 800 by 480, so that the resize can be seen.
        logo->setSceneRect(0, 0, 480, 272);
        f.session.setLogoScene(logo);
        QStringList shown;
        connect(&f.controller, &ProjectTreeController::resolutionChanged,
            [&shown](const QString& r) { shown << r; });
        m_answer = [](QDialog& d) {
            QMetaObject::invokeMethod(&d, "accept");
            return d.result();
        };
        f.controller.doubleClicked(f.tree.node(ProjectTree::Parameters));
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        QCOMPARE(logo->m_sceneRect, QRectF(0, 0, 800, 480));
        QCOMPARE(shown, QStringList { "800*480" });
        // Cancel changes nothing and shows nothing.
        m_answer = nullptr;
        // The list still holds the one entry from the accepted dialog; a second entry would mean
        // that Cancel also announced a resolution.
        f.controller.doubleClicked(f.tree.node(ProjectTree::Parameters));
        QCOMPARE(shown.size(), 1);
    }

    // Switching the LW numbering of the system parameters rewrites every
    // internal word address that the project names, each once (a chart's
    // range and alarm addresses beside its monitor address, a grouped
    // display that shows its address, a data log, a screen macro's trigger),
    // and switching back gives every one as it was.
    void numberingSwitchRewritesEveryAddress()
    {
        Fixture f;
        f.session.systemParameters()->sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
        // Builds an internal word address. The text is derived from the parts, so rebuildText()
        // has to come after the number is set; word(30) then reads "LW30".
        auto word = [](int n) {
            AddrInfo a;
            a.setDefault(true);
            a.sNumber = QString::number(n);
            a.rebuildText();
            return a;
        };
        auto* screen = new ZudDrawScene;
        screen->m_name = QStringLiteral("S0");
        screen->setSceneRect(0, 0, 800, 480);
        f.session.scenes().append(screen);
        // The bar carries five addresses: its monitor address, the two ends of its range and its
        // two alarm limits. The range and alarm sources are switched to addresses so that all five
        // are in use.
        ChartCommonAttr bar;
        bar.monitorAddr = word(10);
        bar.sMonitorAddr = bar.monitorAddr.sText;
        bar.nRangeType = 1;
        bar.sourceMaxAddr = word(11);
        bar.sourceMinAddr = word(12);
        bar.nAlarmSource = 1;
        bar.alarmMinAddr = word(20);
        bar.alarmMaxAddr = word(21);
        screen->addSceneItem(ChartShapes::buildBarItem(bar), 1);
        auto* display = new DataDisplayItem;
        display->createTextChild(QRectF(300, 300, 80, 40), QString(), 16);
        // The second line of the display repeats its address. It is a copy in plain text, so the
        // switch has to rewrite it along with the address record.
        display->setText(QStringLiteral("123\nLW30"));
        display->numericAttr.bShowAddr = 1;
        display->numericAttr.monitorAddr = word(30);
        display->numericAttr.sMonitorAddr = display->numericAttr.monitorAddr.sText;
        // The display sits inside a user group, so it is reached only if the search for addresses
        // also goes into groups.
        auto* group = new QItemGroup;
        group->setData(ItemIds::CodeKey, int(ItemIds::RoleUserGroup));
        group->addToGroup(display);
        screen->addSceneItem(group, 2);
        // The script is copied into the screen's list, so its trigger is filled in first.
        ScreenScript script;
        script.triggerMode = 1;
        script.triggerAddress = word(7);
        screen->m_scripts = { script };
        DataLogRecord log;
        log.sampleAddr = word(100);
        f.session.systemParameters()->dataLogs = { log };

        // Collects the text of each address use in the project afresh on every call. The order of
        // the list matters, since the comparisons below go position by position.
        auto texts = [&f] {
            QStringList t;
            const AddrUseList uses = AddressUseCollector::collect(
                f.session.scenes(), f.session.systemParameters(), true);
            for (const AddrUseRecord& r : uses) {
                for (const AddrUseEntry& e : r.vUses)
                    t << e.pAddr->sText;
            }
            return t;
        };
        const QStringList decimal = texts();
        // Eight are expected: five from the bar, one from the grouped display, one from the screen
        // macro's trigger and one from the data log. A missing or doubled address is noticed here,
        // before anything is switched.
        QCOMPARE(decimal.filter(QRegularExpression(QStringLiteral("^LW\\d+$"))).size(), 8);
        // Sets the check box to the wanted state instead of toggling it, so the helper works in
        // both directions. The value is captured by copy, because the answer outlives this call in
        // m_answer.
        auto switchTo = [&](bool hex) {
            m_answer = [hex](QDialog& d) {
                d.findChild<QCheckBox*>(QStringLiteral("checkBox_Hex"))->setChecked(hex);
                QMetaObject::invokeMethod(&d, "accept");
                return d.result();
            };
            f.controller.doubleClicked(f.tree.node(ProjectTree::Parameters));
        };
        switchTo(true);
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        // The expected texts are worked out from the decimal ones: LW30 becomes LW1E, LW100
        // becomes LW64, and LW7 stays as it is. An address converted twice would show, since LW100
        // would end as LW40.
        QStringList hex;
        for (const QString& text : decimal) {
            hex << (text.startsWith(QLatin1String("LW"))
                    ? QStringLiteral("LW") + QString::number(text.mid(2).toInt(), 16).toUpper()
                    : text);
        }
        QCOMPARE(texts(), hex);
        // 30 is 1E in hexadecimal. The value line above the address is not touched, so only the
        // ending is compared.
        QVERIFY(display->sDisplayText.endsWith(QStringLiteral("\nLW1E")));
        switchTo(false);
        QCOMPARE(texts(), decimal);
        QVERIFY(display->sDisplayText.endsWith(QStringLiteral("\nLW30")));
    }

    // Switching LW to hexadecimal converts every internal word address of
    // the project: the system's (also one whose option is off), the macros'
    // variables and global macros, the named variables and the controls'.
    void lwNumberBaseConvertsEveryAddress()
    {
        Fixture f;
        ProjectSettings& settings = *f.session.settings();
        settings.sPanelModel = QStringLiteral("PW-070W");
        settings.nScreenWidth = 800;
        settings.nScreenHeight = 480;
        // A reference to the session's own object, read again after each dialog. The checks below
        // hold only as long as the accepted dialog writes into this object and doesn't replace it.
        SystemParameters& sys = *f.session.systemParameters();
        sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
        const auto lw = [](const char* number) {
            AddrInfo a;
            a.setDefault(true);
            a.sNumber = QString::fromLatin1(number);
            a.rebuildText();
            return a;
        };
        DataTransferRecord transfer;
        transfer.sourceAddr = lw("100");
        sys.dataTransfers = { transfer };
        // The option is off while its address is filled in. Such an address must be converted as
        // well, or it would name another word once the option is switched on.
        sys.panelStatus.bCurSceneId = 0;
        sys.panelStatus.sCurSceneAddr = lw("200");
        GlobalMacroInfo global;
        global.addr = lw("300");
        settings.globalMacros = { global };
        // A macro keeps the addresses of its variables in the script list, apart from the system
        // parameters and the settings, so this covers a third place where addresses live.
        ScriptRecord script;
        script.name = QStringLiteral("M");
        script.isMacro = true;
        MacroVariable v;
        v.name = QStringLiteral("v");
        v.addr = lw("10");
        script.addVariable(v);
        f.session.scripts() = { script };
        m_answer = [](QDialog& d) {
            d.findChild<QCheckBox*>(QStringLiteral("checkBox_Hex"))->setChecked(true);
            QMetaObject::invokeMethod(&d, "accept");
            return d.result();
        };
        f.controller.doubleClicked(f.tree.node(ProjectTree::Parameters));
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        QCOMPARE(sys.bLwHex, quint8(1));
        // The expected numbers are plain base conversions: 100 is 6 * 16 + 4, so 64; 200 is C8;
        // 300 is 12C; and 10 is A.
        QCOMPARE(sys.dataTransfers.at(0).sourceAddr.sText, QStringLiteral("LW64"));
        QCOMPARE(sys.panelStatus.sCurSceneAddr.sText, QStringLiteral("LWC8"));
        QCOMPARE(settings.globalMacros.at(0).addr.sText, QStringLiteral("LW12C"));
        QCOMPARE(f.session.scripts().at(0).variableList().at(0).addr.sText, QStringLiteral("LWA"));
        // And back.
        m_answer = [](QDialog& d) {
            d.findChild<QCheckBox*>(QStringLiteral("checkBox_Hex"))->setChecked(false);
            QMetaObject::invokeMethod(&d, "accept");
            return d.result();
        };
        f.controller.doubleClicked(f.tree.node(ProjectTree::Parameters));
        // Going back has to read the number as hexadecimal: 64 becomes 100 again and A becomes 10.
        QCOMPARE(sys.dataTransfers.at(0).sourceAddr.sText, QStringLiteral("LW100"));
        QCOMPARE(f.session.scripts().at(0).variableList().at(0).addr.sText, QStringLiteral("LW10"));
    }

    // "LW uses hexadecimal" rewrites the numbers of the project's internal
    // words so that each names the register it named: the system settings'
    // addresses compile to the same words before and after.
    void lwRadixKeepsTheSystemAddresses()
    {
        Fixture f;
        f.session.settings()->sPanelModel = QStringLiteral("PW-070W");
        SystemParameters& sys = *f.session.systemParameters();
        sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
        // Must be the name of the one screen that compiledSystemFile compiles for.
        sys.sFirstScene = QStringLiteral("Screen1");
        auto word = [](int number) {
            AddrInfo a;
            a.setDefault(true);
            a.sArea = QStringLiteral("LW");
            a.sNumber = QString::number(number);
            a.sText = a.sArea + a.sNumber;
            return a;
        };
        // The options are switched on here, because the test compares what is compiled and not
        // only what is stored.
        sys.panelStatus.bCurSceneId = 1;
        sys.panelStatus.sCurSceneAddr = word(100);
        sys.plcControl.bCtlRecipeChange = 1;
        sys.plcControl.sChangeRecipeAddr = word(250);
        sys.clock.bWriteToPLC = 1;
        sys.clock.write.dataAddr = word(300);
        DataTransferRecord transfer;
        transfer.nDataType = 1;
        transfer.sourceAddr = word(40);
        transfer.targetAddr = word(1000);
        sys.dataTransfers = { transfer };
        auto compiled = [&f] {
            QByteArray transfers;
            // Only the address parts are cut out, 36 bytes for each address; the last piece is 72
            // bytes, as the transfer's source and target lie side by side. Other bytes of the file
            // may differ after the switch without failing the test.
            const QByteArray b = compiledSystemFile(f.session, &transfers);
            // status entry 0, control entry 1, the clock's data address
            // and the data transfer's source and target
            return QList<QByteArray> { b.mid(352 + 4, 36), b.mid(752 + 40 + 4, 36),
                b.mid(148 + 16, 36), transfers.mid(1 + 48, 72) };
        };
        const QList<QByteArray> decimal = compiled();
        QCOMPARE(decimal.size(), 4);
        m_answer = [](QDialog& d) {
            d.findChild<QCheckBox*>(QStringLiteral("checkBox_Hex"))->setChecked(true);
            QMetaObject::invokeMethod(&d, "accept");
            return d.result();
        };
        f.controller.doubleClicked(f.tree.node(ProjectTree::Parameters));
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        QCOMPARE(sys.bLwHex, quint8(1));
        QCOMPARE(sys.panelStatus.sCurSceneAddr.sText, QStringLiteral("LW64"));
        // The text changed from LW100 to LW64 while the compiled bytes stayed the same: the
        // compiler reads the number in the base that bLwHex names, and 64 in hexadecimal is 100.
        QCOMPARE(compiled(), decimal);
    }

    void noProjectNoGesture()
    {
        Fixture f;
        // Only the session is closed. The tree still has its nodes, so it is the controller that
        // has to refuse the gesture.
        f.session.setOpen(false);
        f.controller.doubleClicked(f.tree.node(ProjectTree::Clock));
        QVERIFY(m_dialogs.isEmpty());
        QVERIFY(f.menu(f.port(0)).isEmpty());
    }

    void menusOfTheNodes_data()
    {
        QTest::addColumn<int>("node");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("macros") << int(ProjectTree::Macros)
                                << QStringList { "Add Macro", "Open Macro Editor" };
        QTest::newRow("screens") << int(ProjectTree::Screens) << QStringList { "New Screen" };
        QTest::newRow("windows") << int(ProjectTree::Windows) << QStringList { "New Window" };
        QTest::newRow("alarms") << int(ProjectTree::Alarms) << QStringList { "Add Alarm" };
        QTest::newRow("recipes") << int(ProjectTree::Recipes) << QStringList { "New Recipe" };
        QTest::newRow("start screen")
            << int(ProjectTree::StartScreen) << QStringList { "Add Start Screen" };
        // A node without commands gives an empty list, which differs from the closed session: here
        // the project is open and the double click still works.
        QTest::newRow("clock has none") << int(ProjectTree::Clock) << QStringList {};
    }
    void menusOfTheNodes()
    {
        QFETCH(int, node);
        QFETCH(QStringList, entries);
        Fixture f;
        // Compares the complete list in order, so an entry that is added, dropped or moved in a
        // menu needs a change in the rows above.
        QCOMPARE(Fixture::texts(f.menu(f.tree.node(ProjectTree::Node(node)))), entries);
    }

    void portMenuAndProtocolMenu()
    {
        Fixture f;
        QTreeWidgetItem* com1 = f.port(0);
        QCOMPARE(Fixture::texts(f.menu(com1)), (QStringList { "Open", "Add Agreement" }));
        QCOMPARE(Fixture::texts(f.menu(com1->child(0))), (QStringList { "Open", "Delete" }));
    }

    // The baud rate set in the port dialog is kept and reaches the system file.
    void portBaudRateReachesTheSystemFile()
    {
        Fixture f;
        m_answer = [](QDialog& d) {
            // The cast is unchecked. It relies on the double click on a port opening this class,
            // which the comparison of m_dialogs confirms afterwards.
            auto& port = static_cast<NewPLCCtrl&>(d);
            port.baudCombo()->setCurrentText(QStringLiteral("19200"));
            port.on_pushButton_sure_clicked();
            return d.result();
        };
        f.controller.doubleClicked(f.port(0));
        QCOMPARE(m_dialogs, QStringList { "NewPLCCtrl" });
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        // The setting is checked before the compiled file, so a failure shows whether the dialog
        // or the compiler lost the value.
        QCOMPARE(f.session.settings()->vLinkPorts.at(0).nBaudRate, 19200);
        QVERIFY(f.session.isModified());

        f.session.systemParameters()->sFirstScene = QStringLiteral("Screen1");
        f.session.systemParameters()->sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
        const QByteArray bytes = compiledSystemFile(f.session);
        // Guards the access below, as compiledSystemFile returns an empty array when there is no
        // file to read.
        QVERIFY(bytes.size() > SystemFile::kPortSlot0 + 1);
        // The file holds a code and not the rate itself. The byte goes through quint8 so that a
        // value above 127 would not turn negative.
        QCOMPARE(int(quint8(bytes.at(SystemFile::kPortSlot0 + 1))), SystemFile::baudCode(19200));
    }

    // A second protocol starts from the first one's maker and the next
    // station; deleting it takes it out of the port and the tree again.
    void protocolAddedAndDeleted()
    {
        Fixture f;
        QTreeWidgetItem* com1 = f.port(0);
        QString startName;
        m_answer = [&startName](QDialog& d) {
            // Read before the button is clicked, to catch the name that the dialog proposes and
            // not one entered by the test.
            startName = d.findChild<QLineEdit*>(QStringLiteral("edit_name"))->text();
            d.findChild<QPushButton*>(QStringLiteral("btn_accept"))->click();
            return d.result();
        };
        Fixture::run(f.menu(com1), "Add Agreement");
        QCOMPARE(m_dialogs, QStringList { "ProtocolDlg" });
        // The proposal extends the first protocol's name, PLC1, by a 2 and doesn't count on to
        // PLC2.
        QCOMPARE(startName, QStringLiteral("PLC12"));
        const QVector<ProtocolInfo>& list = f.session.settings()->vLinkPorts.at(0).vProtocols;
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(1).nStation, 2);
        QCOMPARE(com1->childCount(), 2);
        // The tree and the settings hold the protocols in the same order, so the node at index 1
        // stands for the protocol at index 1.
        QCOMPARE(com1->child(1)->text(0), list.at(1).sName);
        QVERIFY(f.session.isModified());

        // The first protocol of COM1 stays; the second goes after the question.
        m_boxes.clear();
        // The handler would answer Yes to a question, but this box only informs: the list keeps
        // both protocols. The first one is refused even though a second one exists.
        Fixture::run(f.menu(com1->child(0)), "Delete");
        QCOMPARE(m_boxes, QStringList { "Can't delete the first Protocol" });
        QCOMPARE(list.size(), 2);
        m_boxes.clear();
        Fixture::run(f.menu(com1->child(1)), "Delete");
        QCOMPARE(m_boxes, QStringList { "Whether or not sure delete the Protocol" });
        QCOMPARE(f.session.settings()->vLinkPorts.at(0).vProtocols.size(), 1);
        QCOMPARE(com1->childCount(), 1);
    }

    // The panel runs one driver a port, its first protocol's: a first
    // protocol given another maker and model takes the port's other
    // protocols along, whose dialogs keep both fixed.
    void laterProtocolsFollowTheFirstsModel()
    {
        Fixture f;
        QTreeWidgetItem* com1 = f.port(0);
        // The first answer accepts the new protocol with its proposed values, so the port has a
        // second protocol before the first one is changed.
        m_answer = [](QDialog& d) {
            d.findChild<QPushButton*>(QStringLiteral("btn_accept"))->click();
            return d.result();
        };
        Fixture::run(f.menu(com1), "Add Agreement");
        // Replaces the answer used for adding; from here on the dialog belongs to the first
        // protocol.
        m_answer = [](QDialog& d) {
            auto* maker = d.findChild<QComboBox*>(QStringLiteral("combo_manu"));
            maker->setCurrentIndex(maker->findText(QStringLiteral("ZOVAV"), Qt::MatchStartsWith));
            auto* model = d.findChild<QComboBox*>(QStringLiteral("combo_protocol"));
            model->setCurrentText(QStringLiteral("Zovav_LX5V"));
            // The name stays PLC1, so this is a change of maker and model only and no rename.
            d.findChild<QLineEdit*>(QStringLiteral("edit_name"))->setText(QStringLiteral("PLC1"));
            d.findChild<QPushButton*>(QStringLiteral("btn_accept"))->click();
            return d.result();
        };
        Fixture::run(f.menu(com1->child(0)), "Open");
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        const QVector<ProtocolInfo>& list = f.session.settings()->vLinkPorts.at(0).vProtocols;
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).sModel, QStringLiteral("Zovav_LX5V"));
        // Checks that the second protocol took over the driver's register list as well as the
        // names. A protocol with the new model name and the old driver would be inconsistent.
        for (const ProtocolInfo& p : list) {
            QCOMPARE(p.sMaker, QStringLiteral("ZOVAV"));
            QCOMPARE(p.sModel, QStringLiteral("Zovav_LX5V"));
            QCOMPARE(p.driver.lsAllAddrReg, list.at(0).driver.lsAllAddrReg);
        }
        // The station and the name belong to the single protocol and must not be copied along with
        // the model.
        QCOMPARE(list.at(1).nStation, 2);
        QVERIFY(list.at(1).sName != list.at(0).sName);
    }

    // A renamed protocol's name reaches every address that names it, also
    // one whose option is off and so not in the address-use list.
    void renameReachesAddressesOfOptionsThatAreOff()
    {
        Fixture f;
        SystemParameters& sys = *f.session.systemParameters();
        // Builds a word address on a connection. rebuildText() comes last and puts the parts
        // together, for PLC1 as "[PLC1]4X100".
        const auto plc = [](const char* connection) {
            AddrInfo a;
            a.nSource = 1;
            a.bWord = 1;
            a.sConnection = QString::fromLatin1(connection);
            a.sArea = QStringLiteral("4X");
            a.sNumber = QStringLiteral("100");
            a.rebuildText();
            return a;
        };
        sys.panelStatus.bCurSceneId = 1;
        sys.panelStatus.sCurSceneAddr = plc("PLC1");
        // Filled in with its option off, this address is missing from the list of address uses, so
        // a rename that goes by that list alone would leave it behind.
        sys.panelStatus.bCurRecipeId = 0;
        sys.panelStatus.sCurRecipeAddr = plc("PLC1");
        sys.plcControl.bCtlSceneSwitch = 0;
        // A different connection whose name begins with the renamed one. It must stay as it is.
        sys.plcControl.sSwitchSceneAddr = plc("PLC10");
        m_answer = [](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("edit_name"))->setText(QStringLiteral("Line"));
            d.findChild<QPushButton*>(QStringLiteral("btn_accept"))->click();
            return d.result();
        };
        Fixture::run(f.menu(f.port(0)->child(0)), "Open");
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        QCOMPARE(f.session.settings()->vLinkPorts.at(0).vProtocols.at(0).sName, QString("Line"));
        QCOMPARE(sys.panelStatus.sCurSceneAddr.sText, QStringLiteral("[Line]4X100"));
        QCOMPARE(sys.panelStatus.sCurRecipeAddr.sText, QStringLiteral("[Line]4X100"));
        QCOMPARE(sys.panelStatus.sCurRecipeAddr.sConnection, QStringLiteral("Line"));
        // The connection name has to match as a whole. Replacing the text PLC1 wherever it occurs
        // would turn [PLC10] into [Line0].
        QCOMPARE(sys.plcControl.sSwitchSceneAddr.sText, QStringLiteral("[PLC10]4X100"));
    }

    // A renamed protocol's name reaches every address the project stores or
    // compiles, listed or not. The rows are the registry's kinds, each a
    // control stored with every address it keeps naming the protocol, and
    // the system settings stored the same way: after the rename through the
    // protocol dialog the stored bytes and the compiled record name the old
    // name nowhere.
    void renameReachesEveryKeptAddress_data()
    {
        QTest::addColumn<int>("kind");
        // -1 stands for the system settings; the other rows carry the code of a control kind.
        QTest::newRow("system settings") << -1;
        for (const int code : ControlKinds::codes()) {
            const ControlKind* kind = ControlKinds::find(code);
            // One control of each kind is created only to see whether it is a group, and deleted
            // again at the end of the round. A kind without a create function gives a null
            // pointer, which the cast turns into no row.
            std::unique_ptr<QGraphicsItem> item(kind->create ? kind->create() : nullptr);
            if (dynamic_cast<QItemGroup*>(item.get()))
                QTest::addRow("%d %s", code, kind->englishName) << code;
        }
    }
    void renameReachesEveryKeptAddress()
    {
        QFETCH(int, kind);
        Fixture f;
        int marked = 0;
        // Stores everything the rename has to reach: the system parameters, the settings, then
        // each screen. The bytes are read back in the same order below, as nothing in the stream
        // separates the parts.
        const auto stored = [&]() {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            ProjectStream::prepare(out);
            writeSystemParameters(out, f.session.systemParameters());
            writeProjectSettings(out, f.session.settings());
            for (ZudDrawScene* s : std::as_const(f.session.scenes()))
                ProjectDocument::writeScene(out, s);
            return bytes;
        };
        if (kind < 0) {
            // every address record of the system parameters and the settings
            // (macros, named variables), and a screen's macro trigger
            ScreenScript script;
            script.triggerMode = 1;
            auto* scene = new ZudDrawScene;
            scene->m_name = QStringLiteral("Main");
            scene->m_scripts = { script };
            f.session.scenes().append(scene);
            // Each list gets one default record, since an empty list stores no address that could
            // be marked.
            f.session.settings()->globalMacros = { GlobalMacroInfo() };
            f.session.settings()->variables = { VarInfo() };
            SystemParameters& sys = *f.session.systemParameters();
            sys.recipes = { RecipeRecord() };
            sys.dataLogs = { DataLogRecord() };
            sys.dataTransfers = { DataTransferRecord() };
            // Marking the stored bytes instead of setting fields covers addresses that this test
            // doesn't know by name, including those of fields added later.
            const QByteArray bytes = markStoredAddresses(stored(), &marked);
            QDataStream in(bytes);
            ProjectStream::prepare(in);
            readSystemParameters(in, f.session.systemParameters());
            readProjectSettings(in, f.session.settings(), SettingsReadContext());
            QVERIFY(ProjectDocument::readScene(in, scene, ProjectStream::kCurrentFormatVersion));
            // An Ok status shows that the rewritten bytes could be read to the last record without
            // running past the end, although their strings had changed length.
            QCOMPARE(in.status(), QDataStream::Ok);
        } else {
            auto* scene = new ZudDrawScene;
            scene->m_name = QStringLiteral("Main");
            scene->addSceneItem(ControlKinds::find(kind)->create(), 1);
            const QByteArray bytes = markStoredAddresses(sceneBytes(scene), &marked);
            // The control is not changed in place: its screen was stored, marked and deleted, and
            // a new screen is read from the marked bytes. In this way the addresses arrive as they
            // would from a project file.
            delete scene;
            scene = new ZudDrawScene;
            QDataStream in(bytes);
            ProjectStream::prepare(in);
            QVERIFY(ProjectDocument::readScene(in, scene, ProjectStream::kCurrentFormatVersion));
            f.session.scenes().append(scene);
        }
        // Each mark has to survive reading and storing before the rename starts. If one were lost
        // on the way, the empty list expected afterwards would prove nothing about it.
        QCOMPARE(namesOfPlc1(stored()).size(), marked);
        if (marked == 0)
            QSKIP("the kind keeps no address");

        m_answer = [](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("edit_name"))->setText(QStringLiteral("Line"));
            d.findChild<QPushButton*>(QStringLiteral("btn_accept"))->click();
            return d.result();
        };
        Fixture::run(f.menu(f.port(0)->child(0)), "Open");
        QCOMPARE(f.session.settings()->vLinkPorts.at(0).vProtocols.at(0).sName, QString("Line"));
        const QStringList left = namesOfPlc1(stored());
        QVERIFY2(left.isEmpty(),
            qPrintable(
                QString("%1 of %2 kept: %3").arg(left.size()).arg(marked).arg(left.join(' '))));
        // What the record compiles names the new name only.
        QStringList compiled;
        // Stands in for the compiler: the callback notes the text of each address a control wants
        // compiled and returns a 36-byte placeholder, so that the record can be built without a
        // real address table.
        ControlCompileInput in;
        in.sceneNames = { QStringLiteral("Main") };
        in.sceneKinds = { 0 };
        in.compileAddress = [&compiled](const AddrInfo& a, int, int) {
            compiled << a.sText;
            return QByteArray(36, '\0');
        };
        // items() also returns the children inside groups, so only groups of a registered kind
        // that can compile are run. In the row of the system settings the screen is empty and the
        // loop does nothing.
        for (QGraphicsItem* item : f.session.scenes().first()->items()) {
            const ControlKind* k = ControlKinds::of(item);
            if (k && k->compileRecord && dynamic_cast<QItemGroup*>(item))
                k->compileRecord(item, in);
        }
        for (const QString& t : std::as_const(compiled))
            QVERIFY2(!t.startsWith(QLatin1String("[PLC1]")), qPrintable(t));
    }

    void addMacroFromTheMacroNode()
    {
        Fixture f;
        // The same answer sees both dialogs: it fills in and accepts the one for the name and
        // rejects the editor that follows.
        m_answer = [](QDialog& d) {
            if (auto* name = qobject_cast<AddLib*>(&d)) {
                name->nameEdit->setText(QStringLiteral("Pump"));
                name->accepted();
                return d.result();
            }
            return int(QDialog::Rejected); // the editor
        };
        Fixture::run(f.menu(f.tree.node(ProjectTree::Macros)), "Add Macro");
        // The order matters: the name is asked first, and the editor opens with the macro already
        // added. Rejecting the editor doesn't take the macro back.
        QCOMPARE(m_dialogs, (QStringList { "AddLib", "MacroEdit" }));
        QCOMPARE(f.session.scripts().size(), 1);
        QCOMPARE(f.session.scripts().first().name, QStringLiteral("Pump"));
        QVERIFY(f.session.scripts().first().isMacro);
        QVERIFY(f.session.isModified());
    }

    // With all the scripts the panel runs, the macro node adds none.
    void macroNodeStopsAtThePanelsScripts()
    {
        Fixture f;
        // Fills the list exactly to the limit, so the next macro is the first one too many.
        for (int i = 0; i < ScriptRecord::kMaxPanelScripts; ++i)
            f.session.scripts().append(MacroEdit::newMacro(QStringLiteral("m%1").arg(i)));
        Fixture::run(f.menu(f.tree.node(ProjectTree::Macros)), "Add Macro");
        // The limit is checked before the name is asked, so no dialog appears.
        QVERIFY(m_dialogs.isEmpty());
        QCOMPARE(
            m_boxes, QStringList { "The panel runs at most 100 macros and function libraries" });
        QCOMPARE(f.session.scripts().size(), ScriptRecord::kMaxPanelScripts);
        // The macros were appended to the list directly, which doesn't mark the session, so a
        // modified project could only come from the refused gesture.
        QVERIFY(!f.session.isModified());
    }

    void cancelledMacroNameAddsNothing()
    {
        Fixture f;
        Fixture::run(f.menu(f.tree.node(ProjectTree::Macros)), "Add Macro");
        // Cancelling the name also ends the gesture: the editor, which follows an accepted name,
        // doesn't open.
        QCOMPARE(m_dialogs, QStringList { "AddLib" });
        QVERIFY(f.session.scripts().isEmpty());
        QVERIFY(!f.session.isModified());
    }

    // A macro renamed in the editor the macro node opens is run by its new
    // name by the controls, the screens and the global and initialisation
    // macros of the session's project, which no undo takes back.
    void renamedMacroIsFollowedByTheProject()
    {
        Fixture f;
        // Pump is renamed below. Fan is there to show that other names are left alone.
        f.session.scripts() = { MacroEdit::newMacro(QStringLiteral("Pump")),
            MacroEdit::newMacro(QStringLiteral("Fan")) };
        auto* screen = new ZudDrawScene;
        screen->m_name = QStringLiteral("Main");
        ScreenScript script;
        script.scriptName = QStringLiteral("Pump");
        screen->m_scripts = { script };
        auto* sw = new SwitchItem;
        sw->useMacro = true;
        sw->macroName = QStringLiteral("Pump");
        screen->addItem(sw);
        f.session.scenes().append(screen);
        GlobalMacroInfo global;
        global.sScript = QStringLiteral("Pump");
        f.session.settings()->globalMacros = { global };
        f.session.settings()->initMacros
            = { { QStringLiteral("Pump"), QStringLiteral("MACRO_MAIN") },
                  { QStringLiteral("Fan"), QStringLiteral("MACRO_MAIN") } };
        // This answer is entered a second time while it is still running: rename() on the editor
        // opens the name dialog, which comes back here and takes the first branch.
        m_answer = [](QDialog& d) {
            if (auto* name = qobject_cast<AddLib*>(&d)) {
                name->nameEdit->setText(QStringLiteral("Feed"));
                name->accepted();
                return d.result();
            }
            if (auto* editor = qobject_cast<MacroEdit*>(&d)) {
                // The first child of the macro root is Pump, the first script of the session;
                // rename() works on the current item.
                editor->macroTree->setCurrentItem(editor->macroRootItem->child(0));
                editor->rename();
            }
            // The editor is closed with Rejected, and the rename has to hold all the same.
            return int(QDialog::Rejected);
        };
        // Must exist before the gesture, as a spy records only the signals sent after its
        // creation.
        QSignalSpy rewritten(&f.controller, &ProjectTreeController::itemsRewritten);
        Fixture::run(f.menu(f.tree.node(ProjectTree::Macros)), "Open Macro Editor");
        QCOMPARE(m_dialogs, (QStringList { "MacroEdit", "AddLib" }));
        // The undo history goes: a control a command keeps names the old macro.
        QCOMPARE(rewritten.size(), 1);
        QCOMPARE(f.session.scripts().first().name, QStringLiteral("Feed"));
        QCOMPARE(sw->macroName, QStringLiteral("Feed"));
        QCOMPARE(screen->m_scripts.first().scriptName, QStringLiteral("Feed"));
        QCOMPARE(f.session.settings()->globalMacros.first().sScript, QStringLiteral("Feed"));
        QCOMPARE(f.session.settings()->initMacros.at(0).sScript, QStringLiteral("Feed"));
        // Only entries that name the renamed macro change; the second one still runs Fan.
        QCOMPARE(f.session.settings()->initMacros.at(1).sScript, QStringLiteral("Fan"));
        QVERIFY(f.session.isModified());
    }

    // The screen property dialog's macro binding runs the binding dialog on
    // the session's built macros; the bound macro reaches the compiled screen.
    void screenMacroBoundAndCompiled()
    {
        Fixture f;
        ScriptRecord pump = MacroEdit::newMacro(QStringLiteral("Pump"));
        // The binding dialog offers macros that are built, so the new macro is marked as such
        // without running a build.
        pump.setCompiled(true);
        f.session.scripts().append(pump);
        m_answer = [](QDialog& d) {
            auto* bind = qobject_cast<scriptFun*>(&d);
            if (!bind)
                return int(QDialog::Rejected);
            bind->comboBox_name->setCurrentIndex(bind->comboBox_name->findText("Pump"));
            bind->spinBox_freq->setValue(5);
            bind->on_pushButton_sure_clicked();
            return d.result();
        };
        ScreenScript script;
        // Returns true because the dialog was accepted; the chosen macro and its period are
        // written into the script passed in.
        QVERIFY(f.controller.editScreenScript(nullptr, script, true));
        QCOMPARE(m_dialogs, QStringList { "scriptFun" });
        QCOMPARE(script.scriptName, QStringLiteral("Pump"));
        QCOMPARE(script.period, 5);

        auto* screen = new ZudDrawScene;
        screen->m_name = QStringLiteral("Main");
        screen->m_number = QStringLiteral("0");
        screen->m_sceneKind = 0;
        screen->setSceneRect(0, 0, 800, 480);
        screen->m_scripts = { script };
        f.session.scenes().append(screen);
        SystemParameters& sys = *f.session.systemParameters();
        sys.sFirstScene = QStringLiteral("Main");
        sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
        // The fixture's protocol has no model, so it gets one before the whole project is
        // compiled.
        f.session.settings()->vLinkPorts[0].vProtocols[0].sModel = QStringLiteral("Modbus_RTU");
        QTemporaryDir dir;
        CompileFolder folder(dir.path());
        CompileContext ctx;
        QStringList messages;
        ctx.sys = &sys;
        ctx.settings = f.session.settings();
        ctx.folder = &folder;
        ctx.model.Device = 1;
        ctx.model.macrofileSize = 4096;
        ctx.projectFile = dir.filePath("demo.pnw");
        // The project file is created on disk for the compile; its content is only filler.
        QFile project(ctx.projectFile);
        QVERIFY(project.open(QIODevice::WriteOnly));
        project.write("project");
        project.close();
        // Collects the compiler's messages, each with its kind in front, so that a failed compile
        // can say why.
        ctx.message = [&messages](const QString& text, MSG_TYPE kind) {
            messages.append(QString::number(kind) + QLatin1Char(':') + text);
        };
        // The macro's built code is laid under the project's folder with the macro's name. It has
        // to match the name given to compileHere below.
        QDir(dir.path()).mkpath("script");
        QFile bin(dir.filePath("script/Pump.bin"));
        QVERIFY(bin.open(QIODevice::WriteOnly));
        bin.write("code");
        bin.close();
        QVERIFY2(CompileSession::compileHere(ctx, f.session.scenes(), { "Pump" }),
            qPrintable(messages.join('\n')));
        QFile controls(folder.path("ControlPara.dat"));
        QVERIFY(controls.open(QIODevice::ReadOnly));
        const QByteArray record = controls.readAll();
        // The screen has no controls, so the whole file is the one record of the screen macro.
        QCOMPARE(record.size(), 640);
        QCOMPARE(quint8(record.at(0)), quint8(127)); // a screen macro's record
        // The compiled file is little-endian, unlike the big-endian project stream read elsewhere
        // in these tests. The period of 5 set in the binding dialog is found at byte 20.
        QCOMPARE(qFromLittleEndian<qint16>(record.constData() + 2), qint16(0));
        QCOMPARE(qFromLittleEndian<qint32>(record.constData() + 20), 5);
    }

    // Scene entries and the record lists go to the scene-list side.
    void sceneCommandsAreRequested()
    {
        Fixture f;
        Fixture::run(f.menu(f.tree.node(ProjectTree::Screens)), "New Screen");
        Fixture::run(f.menu(f.tree.node(ProjectTree::Recipes)), "New Recipe");
        // The list stands in an extra pair of parentheses because the macro would otherwise split
        // it at the comma between its braces.
        QCOMPARE(f.requests,
            (QList<ProjectTreeController::Request> { ProjectTreeController::Request::NewScreen,
                ProjectTreeController::Request::NewRecipe }));
        QVERIFY(m_dialogs.isEmpty());
    }
};

// Creates the application object that the dialogs and the tree need and runs the slots in order of
// declaration. The moc output is included below because a class with Q_OBJECT is defined in this
// source file.
QTEST_MAIN(TestTreeController)
#include "tst_treecontroller.moc"
