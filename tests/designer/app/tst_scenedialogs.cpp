// The scripts table of the screen and window dialogs: what a row shows and
// how the add, change and delete buttons edit the dialog's own list; what
// their OK takes.
#include "app/scenedialogs.h"
#include "base/dialogscaler.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemids.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

namespace {

// The address is stored whatever the trigger is. Tests use this to check that an unconditional
// binding hides an address it still carries.
ScreenScript binding(
    const QString& name, int period, int count, int trigger, const QString& address = QString())
{
    ScreenScript s;
    s.scriptName = name;
    s.entryName = QStringLiteral("MACRO_MAIN");
    s.period = period;
    s.runCount = count;
    s.triggerMode = qint16(trigger);
    s.triggerAddress.sText = address;
    return s;
}

QStringList cellTexts(const QTableWidget* table, int row)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts << (table->item(row, c) ? table->item(row, c)->text() : QStringLiteral("<none>"));
    return texts;
}

} // namespace

class TestSceneDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowTexts_data();
    void rowTexts();
    void rowHeightFollowsTheFactor_data();
    void rowHeightFollowsTheFactor();
    void changeRewritesItsRow();
    void deleteMovesTheCurrentRow();
    void windowPropertiesChangeOnlyStoredBindings_data();
    void windowPropertiesChangeOnlyStoredBindings();
    void okTakesOnlyNumbersThePanelKeeps_data();
    void okTakesOnlyNumbersThePanelKeeps();
    void addStopsAtTheSceneRecords_data();
    void addStopsAtTheSceneRecords();

private:
    // Dialogs receive a pointer to this member, and its callbacks read the fields below when they
    // are called. Changing m_current or m_english therefore takes effect without building the
    // context again.
    SceneDialogContext m_context;
    QVector<ZudDrawScene*> m_scenes;
    int m_current = 0;
    bool m_english = true;
    // What the binding dialog answers next, and how often it was run.
    ScreenScript m_answer;
    int m_edits = 0;
};

void TestSceneDialogs::init()
{
    // A fixed factor keeps the row heights the same on every machine; rowHeightFollowsTheFactor
    // sets its own.
    DialogScaler::setFactorOverride(1.0);
    m_english = true;
    m_edits = 0;
    m_current = 0;
    m_scenes.clear();
    // Index 0 is the screen (kind 0) and index 1 the window (kind 1). Tests choose between them
    // with m_current, and cleanup() deletes both.
    auto* screen = new ZudDrawScene;
    screen->m_name = QStringLiteral("Screen1");
    screen->m_number = QStringLiteral("000");
    screen->m_sceneKind = 0;
    auto* window = new ZudDrawScene;
    window->m_name = QStringLiteral("Window1");
    window->m_number = QStringLiteral("001");
    window->m_sceneKind = 1;
    m_scenes << screen << window;
    // A new context drops callbacks set by an earlier row, such as nameTaken.
    m_context = SceneDialogContext();
    // The return type is spelled out because a plain lambda would return a copy of the vector
    // instead of the member itself.
    m_context.scenes = [this]() -> const QVector<ZudDrawScene*>& { return m_scenes; };
    m_context.currentIndex = [this] { return m_current; };
    m_context.panelSize = [] { return QSize(800, 480); };
    m_context.english = [this] { return m_english; };
    // Takes the place of the binding dialog: it counts the run, replaces the script with m_answer
    // and reports acceptance. Set m_answer before clicking add or change.
    m_context.editScript = [this](QWidget*, ScreenScript& script, bool) {
        ++m_edits;
        script = m_answer;
        return true;
    };
}

void TestSceneDialogs::cleanup()
{
    // qDeleteAll leaves the pointers in the vector, so it is cleared right after.
    qDeleteAll(m_scenes);
    m_scenes.clear();
    DialogScaler::setFactorOverride(0);
}

void TestSceneDialogs::rowTexts_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("trigger");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("texts");
    // The table shows the period in milliseconds while the binding holds it in steps of 100: 5
    // becomes 500 and 9999 becomes 999900.
    QTest::newRow("500 ms without end")
        << true << 5 << 0 << 0 << QString()
        << QStringList { "M1", "500", "0", "Unconditional Execution", "" };
    QTest::newRow("address trigger")
        << true << 1 << 3 << 1 << "LW100"
        << QStringList { "M1", "100", "3", "Address Trigger", "LW100" };
    // The binding carries LW100, but with trigger 0 the address cell has to stay empty.
    QTest::newRow("unconditional keeps no address")
        << true << 9999 << 65535 << 0 << "LW100"
        << QStringList { "M1", "999900", "65535", "Unconditional Execution", "" };
    QTest::newRow("Chinese") << false << 2 << 0 << 0 << QString()
                             << QStringList { "M1", "200", "0", "无条件执行", "" };
    QTest::newRow("Chinese address")
        << false << 2 << 1 << 1 << "LB3" << QStringList { "M1", "200", "1", "地址触发", "LB3" };
}

// One binding is shown in two ways: loaded from the scene into the screen's property dialog, and
// added by button in the new-window dialog. Both must give the same texts.
void TestSceneDialogs::rowTexts()
{
    QFETCH(bool, english);
    QFETCH(int, period);
    QFETCH(int, count);
    QFETCH(int, trigger);
    QFETCH(QString, address);
    QFETCH(QStringList, texts);
    m_english = english;
    // Stored before the Init call, which reads the scene's bindings into the dialog.
    m_scenes.first()->m_scripts = { binding("M1", period, count, trigger, address) };
    QTreeCtrlNewScreenDlg screen;
    screen.setContext(&m_context);
    screen.InitScreenPropertyDlg();
    QCOMPARE(screen.tableWidget->rowCount(), 1);
    QCOMPARE(cellTexts(screen.tableWidget, 0), texts);

    // The window's table, and a row added with the add button, show the same.
    m_current = 1;
    QNewWindowDlg window;
    window.setContext(&m_context);
    window.InitWindowDlg();
    m_answer = binding("M1", period, count, trigger, address);
    // click() runs its handlers before it returns, so the new row can be checked at once.
    window.findChild<QPushButton*>("pushButton_new")->click();
    QCOMPARE(window.tableWidget->rowCount(), 1);
    QCOMPARE(cellTexts(window.tableWidget, 0), texts);
}

void TestSceneDialogs::rowHeightFollowsTheFactor_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("height");
    // The height is 20 times the factor with the fraction cut off: 1.25 gives 25, and 1.33 gives
    // 26.6 and so 26, not 27.
    QTest::newRow("1.0") << 1.0 << 20;
    QTest::newRow("1.25") << 1.25 << 25;
    QTest::newRow("1.33") << 1.33 << 26;
}

void TestSceneDialogs::rowHeightFollowsTheFactor()
{
    QFETCH(double, factor);
    QFETCH(int, height);
    // Set before the dialog is built, so that the rows are made with this factor.
    DialogScaler::setFactorOverride(factor);
    m_scenes.first()->m_scripts = { binding("M1", 1, 0, 0), binding("M2", 1, 0, 0) };
    QTreeCtrlNewScreenDlg screen;
    screen.setContext(&m_context);
    screen.InitScreenPropertyDlg();
    // The third row comes from the add button, so loaded and added rows are held to the same
    // height.
    m_answer = binding("M3", 1, 0, 0);
    screen.findChild<QPushButton*>("pushButton_new")->click();
    QCOMPARE(screen.tableWidget->rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(screen.tableWidget->rowHeight(row), height);
}

void TestSceneDialogs::changeRewritesItsRow()
{
    m_scenes.first()->m_scripts
        = { binding("M1", 1, 0, 1, "LW100"), binding("M2", 1, 0, 1, "LW200") };
    QTreeCtrlNewScreenDlg screen;
    screen.setContext(&m_context);
    screen.InitScreenPropertyDlg();
    // The change button works on the current row, so a row has to be chosen first.
    screen.tableWidget->setCurrentCell(0, 0);
    // Goes from an address trigger to an unconditional one but keeps LW100. The cell must become
    // empty, while the dialog's list still holds the address, as the comparison with m_answer
    // shows.
    m_answer = binding("M1", 4, 2, 0, "LW100");
    screen.findChild<QPushButton*>("pushButton_ch")->click();
    QCOMPARE(cellTexts(screen.tableWidget, 0),
        QStringList({ "M1", "400", "2", "Unconditional Execution", "" }));
    // The neighbouring row must stay as it was.
    QCOMPARE(cellTexts(screen.tableWidget, 1),
        QStringList({ "M2", "100", "0", "Address Trigger", "LW200" }));
    QCOMPARE(screen.form().scripts.first(), m_answer);
    // The scene keeps its bindings until the dialog is applied.
    QCOMPARE(m_scenes.first()->m_scripts.first().triggerMode, qint16(1));
}

// Deleting the last of four rows makes the new last row, 2, current and selected. Deleting row 0
// leaves no current row (-1) and no selection, so a second click has no row to act on by accident.
void TestSceneDialogs::deleteMovesTheCurrentRow()
{
    m_scenes.first()->m_scripts = { binding("M0", 1, 0, 0), binding("M1", 1, 0, 0),
        binding("M2", 1, 0, 0), binding("M3", 1, 0, 0) };
    QTreeCtrlNewScreenDlg screen;
    screen.setContext(&m_context);
    screen.InitScreenPropertyDlg();
    QTableWidget* table = screen.tableWidget;
    auto* remove = screen.findChild<QPushButton*>("pushButton_del");

    table->setCurrentCell(3, 0);
    remove->click();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->currentRow(), 2);
    QVERIFY(table->item(2, 0)->isSelected());

    table->setCurrentCell(0, 0);
    remove->click();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->currentRow(), -1);
    QVERIFY(table->selectedItems().isEmpty());
    // Read from the dialog's list and not from the table, so the two are shown to stay in step: M3
    // went first, then M0.
    QStringList names;
    for (const ScreenScript& s : screen.form().scripts)
        names << s.scriptName;
    QCOMPARE(names, QStringList({ "M1", "M2" }));
}

// In the window's property dialog a binding added in the same use cannot be
// changed yet; the screen's property dialog and the new-window dialog can.
void TestSceneDialogs::windowPropertiesChangeOnlyStoredBindings_data()
{
    QTest::addColumn<bool>("window");
    QTest::addColumn<bool>("properties");
    QTest::addColumn<bool>("changes");
    QTest::newRow("window properties") << true << true << false;
    QTest::newRow("new window") << true << false << true;
    QTest::newRow("screen properties") << false << true << true;
}

void TestSceneDialogs::windowPropertiesChangeOnlyStoredBindings()
{
    QFETCH(bool, window);
    QFETCH(bool, properties);
    QFETCH(bool, changes);
    m_current = window ? 1 : 0;
    m_scenes.at(m_current)->m_scripts = { binding("Stored", 1, 0, 0) };
    // The Init functions are called on the concrete class, so each branch finishes its setup
    // before the base pointer takes the dialog over.
    std::unique_ptr<SceneDialogBase> dialog;
    if (window) {
        auto* d = new QNewWindowDlg;
        d->setContext(&m_context);
        properties ? d->InitWindowPropertyDlg() : d->InitWindowDlg();
        dialog.reset(d);
    } else {
        auto* d = new QTreeCtrlNewScreenDlg;
        d->setContext(&m_context);
        d->InitScreenPropertyDlg();
        dialog.reset(d);
    }
    QTableWidget* table = dialog->tableWidget;
    // Counted and not assumed, because it depends on the mode how many bindings the dialog starts
    // with. It is also the index of the row added next.
    const int stored = table->rowCount();
    m_answer = binding("Added", 1, 0, 0);
    dialog->findChild<QPushButton*>("pushButton_new")->click();
    QCOMPARE(table->rowCount(), stored + 1);
    QCOMPARE(m_edits, 1);

    m_answer = binding("Changed", 7, 0, 0);
    table->setCurrentCell(stored, 0);
    dialog->findChild<QPushButton*>("pushButton_ch")->click();
    // Where the change is not allowed the count stays at 1: the binding dialog must not even be
    // run, rather than have its answer thrown away.
    QCOMPARE(m_edits, changes ? 2 : 1);
    QCOMPARE(table->item(stored, 0)->text(), QString(changes ? "Changed" : "Added"));

    if (stored > 0) {
        // A binding the window already had changes in every dialog.
        table->setCurrentCell(0, 0);
        dialog->findChild<QPushButton*>("pushButton_ch")->click();
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Changed"));
    }
}

void TestSceneDialogs::okTakesOnlyNumbersThePanelKeeps_data()
{
    QTest::addColumn<bool>("window");
    QTest::addColumn<bool>("properties");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("accepted");
    // Each dialog in each mode gets both ends of the range, the first number past it and one far
    // beyond, which makes 16 rows.
    for (bool window : { false, true }) {
        for (bool properties : { false, true }) {
            const char* kind = window ? "window" : "screen";
            const char* mode = properties ? "properties" : "new";
            QTest::addRow("%s %s, 0", kind, mode) << window << properties << 0 << true;
            QTest::addRow("%s %s, 255", kind, mode) << window << properties << 255 << true;
            QTest::addRow("%s %s, 256", kind, mode) << window << properties << 256 << false;
            QTest::addRow("%s %s, 999", kind, mode) << window << properties << 999 << false;
        }
    }
}

void TestSceneDialogs::okTakesOnlyNumbersThePanelKeeps()
{
    // The panel keeps a screen's number in one byte: the compile refuses
    // 256 and above, so the dialog must not take them.
    QFETCH(bool, window);
    QFETCH(bool, properties);
    QFETCH(int, number);
    QFETCH(bool, accepted);
    // Number 0 is the screen's own in property mode, free in new mode; a
    // number past the panel's is one the scene was kept with.
    const QString own = number > 255 ? QString::number(number) : QStringLiteral("000");
    // The scene being edited carries its own number in property mode. In every other case the
    // scenes have 300 and 301, which no row asks for, so a number already in use cannot be the
    // reason for a refusal. For window properties with 999 the window is 999 and the screen 300.
    m_scenes.at(0)->m_number = properties && !window ? own : QStringLiteral("300");
    m_scenes.at(1)->m_number = properties && window ? own : QStringLiteral("301");
    m_current = window ? 1 : 0;
    // No name counts as taken, so only the number can decide what OK does.
    m_context.nameTaken = [](const QString&) { return false; };
    QStringList shown;
    // The handler refers to the local list, so each way out of this function after this point has
    // to reset it first.
    Prompter::setBoxHandler([&shown](const PromptRequest& r) {
        shown << r.text;
        return QMessageBox::Ok;
    });
    std::unique_ptr<SceneDialogBase> dialog;
    if (window) {
        auto* d = new QNewWindowDlg;
        d->setContext(&m_context);
        properties ? d->InitWindowPropertyDlg() : d->InitWindowDlg();
        dialog.reset(d);
    } else {
        auto* d = new QTreeCtrlNewScreenDlg;
        d->setContext(&m_context);
        properties ? d->InitScreenPropertyDlg() : d->InitScreenDlg();
        dialog.reset(d);
    }
    if (number > 255 && !properties) {
        // The box ends where the panel does: a number typed past it is
        // refused in the field, saying the limit.
        QCOMPARE(dialog->spinBox->maximum(), 255);
        Prompter::reset();
        return;
    }
    dialog->spinBox->setValue(number);
    // A spin box silently limits a value to its range. This check makes sure the number really
    // reached the box; for 256 and 999 that needs a range widened to the number the scene already
    // has.
    QCOMPARE(dialog->spinBox->value(), number);
    dialog->okButton->click();
    // Reset before the comparisons, because a failed one returns at once and would leave a handler
    // that refers to a list already gone.
    Prompter::reset();
    QCOMPARE(dialog->result() == QDialog::Accepted, accepted);
    // A refusal shows exactly this one message, and an accepted number shows none.
    QCOMPARE(shown,
        accepted ? QStringList()
                 : QStringList("The panel numbers screens and windows from 0 to 255"));
    // The number stays in the form after a refusal too; it is not put back into range.
    QCOMPARE(dialog->form().number, number);
}

void TestSceneDialogs::addStopsAtTheSceneRecords_data()
{
    QTest::addColumn<bool>("window");
    QTest::addColumn<int>("controls");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("added");
    for (bool window : { false, true }) {
        const char* kind = window ? "window" : "screen";
        // 250 + 4 = 254 records leave room for one more. With 5 controls the scene is full at 255,
        // and 255 bindings fill it without any control.
        QTest::addRow("%s, 250 bindings and 4 controls", kind) << window << 4 << 250 << true;
        QTest::addRow("%s, 250 bindings and 5 controls", kind) << window << 5 << 250 << false;
        QTest::addRow("%s, 255 bindings", kind) << window << 0 << 255 << false;
    }
}

void TestSceneDialogs::addStopsAtTheSceneRecords()
{
    // A scene holds 255 control and script records; the compile refuses
    // more. The binding past them is refused where it is added.
    QFETCH(bool, window);
    QFETCH(int, controls);
    QFETCH(int, stored);
    QFETCH(bool, added);
    m_current = window ? 1 : 0;
    ZudDrawScene* scene = m_scenes.at(m_current);
    // A list of equal bindings, as only their number matters here.
    scene->m_scripts = QList<ScreenScript>(stored, binding("Stored", 1, 0, 0));
    for (int i = 0; i < controls; ++i) {
        QGraphicsItem* control = ControlKinds::find(ItemIds::KindSwitch)->create();
        control->setPos(30 * i, 0);
        scene->addSceneItem(control, -1);
    }
    // Checks the setup itself: if a switch did not count as one record, the rows would test a
    // different total from the one in their names.
    QCOMPARE(scene->countedControls(scene->compileItems()), controls);
    QStringList shown;
    Prompter::setBoxHandler([&shown](const PromptRequest& r) {
        shown << r.text;
        return QMessageBox::Ok;
    });
    // The property dialogs are used because they start from the bindings the scene already has.
    std::unique_ptr<SceneDialogBase> dialog;
    if (window) {
        auto* d = new QNewWindowDlg;
        d->setContext(&m_context);
        d->InitWindowPropertyDlg();
        dialog.reset(d);
    } else {
        auto* d = new QTreeCtrlNewScreenDlg;
        d->setContext(&m_context);
        d->InitScreenPropertyDlg();
        dialog.reset(d);
    }
    m_answer = binding("Added", 1, 0, 0);
    dialog->findChild<QPushButton*>("pushButton_new")->click();
    Prompter::reset();
    // Table and list are both compared, so a row without a binding behind it, or the reverse,
    // would be noticed.
    QCOMPARE(dialog->tableWidget->rowCount(), stored + (added ? 1 : 0));
    QCOMPARE(dialog->form().scripts.size(), stored + (added ? 1 : 0));
    // The refusal comes before the binding dialog, so nobody fills in a binding that is then
    // turned down.
    QCOMPARE(m_edits, added ? 1 : 0);
    // Also guards the check below: first() must not be called on an empty list, and a failure here
    // returns before it.
    QCOMPARE(shown.size(), added ? 0 : 1);
    if (!added)
        QVERIFY2(shown.first().contains("at most 255 control and script records"),
            qPrintable(shown.first()));
}

QTEST_MAIN(TestSceneDialogs)
#include "tst_scenedialogs.moc"
