// The system property and file protection dialogs, and the panel model change
// that OK runs.
#include "../shared/kindstandin.h"
#include "app/addressentriesdialog.h"
#include "app/clockpropertydialog.h"
#include "app/fileprotectiondialog.h"
#include "app/panelmodelchange.h"
#include "app/startup.h"
#include "app/systempropertydialog.h"
#include "base/prompter.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/fontsizes.h"
#include "items/qitemgroup.h"
#include "items/qrectbasicitem.h"
#include "items/qsimpletextitem.h"
#include "items/zuddrawmarkers.h"
#include "plc/addresscontext.h"
#include "plc/addressinputdialog.h"
#include "project/filepassword.h"
#include "project/panelmodel.h"
#include "project/panelmodelinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <memory>

// A control of a kind with text children of given pixel sizes.
class TextControl : public QItemGroup
{
public:
    // Builds the text children in the order of `sizes` and keeps them in `texts` in that order, so
    // a test can compare `texts.at(j)` with the expected size at the same index.
    TextControl(int kind, QVector<int> sizes, qreal x)
        : m_kind(kind)
    {
        // Rows start 20 apart and are 18 high, so the texts do not overlap: the first covers y 0
        // to 18, the second 20 to 38.
        for (int i = 0; i < sizes.size(); ++i) {
            auto* t = new QSimpleTextItem(QRectF(x, 20 * i, 60, 18), "T", nullptr);
            t->setFontPixelSize(sizes.at(i));
            addToGroup(t);
            texts.append(t);
        }
    }
    // The font rules of a panel model change depend on this number, so one class can play the
    // switch (10), the static text (28) or a made-up kind (91).
    int kindId() const override { return m_kind; }
    QGraphicsItem* Clone() override { return nullptr; }
    int m_kind;
    QVector<QSimpleTextItem*> texts;
};

// The line edit in the same row of a grid as `button`.
QLineEdit* fieldBeside(QWidget* button)
{
    // The button must lie directly in the grid that is its parent's own layout. With another kind
    // of layout the cast gives null, and so does the function.
    auto* grid = qobject_cast<QGridLayout*>(button->parentWidget()->layout());
    if (!grid)
        return nullptr;
    const int at = grid->indexOf(button);
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    // Goes from the left, so the leftmost line edit of the row wins. Empty cells give no item, and
    // a cell holding a spacer or a nested layout has a null widget, which the cast passes on as
    // null.
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (QLayoutItem* item = grid->itemAtPosition(row, c)) {
            if (auto* edit = qobject_cast<QLineEdit*>(item->widget()))
                return edit;
        }
    }
    // Null means the row has no line edit; the caller turns that into a test failure that names
    // the button.
    return nullptr;
}

// The tests share one piece of state, `m_boxes`: the box handler appends the text of each message
// the dialogs raise, and the tests read it to learn why OK was refused. The dialogs are not shown;
// the tests find their fields by object name, fill them and call `accept()` directly, then look at
// the records the dialogs write.
class TestSystemDialogs : public QObject
{
    Q_OBJECT

    QStringList m_boxes;

private slots:
    void initTestCase()
    {
        // The message texts compared below are the English ones, so the language is set before a
        // dialog is made.
        bEnglishUi = 1;
        // Answers Ok at once, so no test waits for a user. The handler stays installed for the
        // whole run and is set only here.
        Prompter::setBoxHandler([this](const PromptRequest& r) {
            m_boxes << r.text;
            return QMessageBox::Ok;
        });
    }
    // Qt Test calls this before each test function and each data row, so the counts of boxes start
    // from zero. A test that calls OK several times and counts again has to clear the list itself.
    void init() { m_boxes.clear(); }

    void passwordsAreAtMostNineDigits()
    {
        SystemParameters sys;
        // All eight passwords start out valid, so a refusal can only come from the fields that the
        // test changes.
        sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
        ProjectSettings settings;
        SystemPropertyDialog dialog(nullptr, sys, settings, nullptr, {}, { "Main" });
        auto* edit = dialog.findChild<QLineEdit*>("sUser3PWD");
        QVERIFY(edit);
        edit->clear();
        // Typed key by key because `setText()` would go past an input validator. Of the 14
        // characters only the "a" is dropped, which leaves 13 digits, four over the limit.
        QTest::keyClicks(edit, "12a34567890123");
        // Letters refused; the digits kept as typed (never cut to nine), and
        // OK says the limit.
        QCOMPARE(edit->text(), QStringLiteral("1234567890123"));
        dialog.findChild<QLineEdit*>("sUser4PWD")->clear();
        dialog.accept();
        // Also guards the `last()` calls below, which need a list that is not empty.
        QCOMPARE(m_boxes.size() >= 1, true);
        // With a panel model to choose, the password past nine digits (and the
        // empty one after it) is what is refused.
        if (dialog.findChild<QComboBox*>("comboBox")->count() > 0)
            QCOMPARE(m_boxes.last(), QStringLiteral("A password is 1 to 9 digits"));
        else
            QCOMPARE(m_boxes.last(), QStringLiteral("Model cannot be empty"));
        // Index 3 belongs to the fourth user, whose field was cleared above. Had OK stored
        // anything, an empty text would be here instead of "4".
        QCOMPARE(sys.sUserPWD.at(3), QStringLiteral("4")); // nothing written
    }

    // An upload that needs a password is refused without one; the password
    // of an upload that is off, or needs none, may stay empty.
    void uploadPasswordIsNeededWhereItGuards_data()
    {
        // The column names must match the names in the QFETCH lines of the test function. Only the
        // first row has all three conditions of a refusal: upload on, password needed, password
        // empty.
        QTest::addColumn<bool>("uploadOn");
        QTest::addColumn<bool>("needsPassword");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty password guards the upload") << true << true << "" << false;
        QTest::newRow("password given") << true << true << "abc12" << true;
        QTest::newRow("no password needed") << true << false << "" << true;
        QTest::newRow("upload off") << false << true << "" << true;
    }
    void uploadPasswordIsNeededWhereItGuards()
    {
        QFETCH(bool, uploadOn);
        QFETCH(bool, needsPassword);
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        SystemParameters sys;
        sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
        // A value that no row enters. A refused OK leaves "old" in place, while an accepted one
        // replaces it, even by the empty text of the last two rows.
        sys.sUploadPWD = QStringLiteral("old");
        ProjectSettings settings;
        SystemPropertyDialog dialog(nullptr, sys, settings, nullptr, {}, { "Main" });
        // With no model to choose, OK is refused for the empty model, and the rows that expect
        // success could not pass.
        if (dialog.findChild<QComboBox*>("comboBox")->count() == 0)
            QSKIP("no panel model catalogue in the program folder");
        dialog.findChild<QGroupBox*>("groupBox_upload")->setChecked(uploadOn);
        dialog.findChild<QCheckBox*>("bUploadPWD")->setChecked(needsPassword);
        dialog.findChild<QLineEdit*>("sUploadPWD")->setText(password);
        dialog.accept();
        // The result of a dialog starts as Rejected, so a refused `accept()` leaves it at that and
        // the comparison holds for both outcomes without showing the dialog.
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        if (accepted) {
            QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
            QCOMPARE(sys.sUploadPWD, password);
            // The flag is stored as it was set even when the upload is off: the last row ends with
            // `bUploadPWD` at 1 and an empty password.
            QCOMPARE(sys.bUploadPWD, quint8(needsPassword));
        } else {
            // Comparing the whole list also proves that the refusal raised exactly one box.
            QCOMPARE(m_boxes, QStringList { "Password cannot be empty!" });
            QCOMPARE(sys.sUploadPWD, QStringLiteral("old")); // nothing written
            QCOMPARE(sys.bUploadPWD, quint8(0));
        }
    }

    void acceptWritesTheRecord()
    {
        SystemParameters sys;
        sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
        // The second of the two scenes on purpose: a dialog that ignored the record and stayed on
        // the first entry would show "One".
        sys.sFirstScene = QStringLiteral("Two");
        ProjectSettings settings;
        SystemPropertyDialog dialog(nullptr, sys, settings, nullptr, {}, { "One", "Two" });
        auto* model = dialog.findChild<QComboBox*>("comboBox");
        if (model->count() == 0)
            QSKIP("no panel model catalogue in the program folder");
        QCOMPARE(dialog.findChild<QComboBox*>("sFirstScene")->currentText(), QStringLiteral("Two"));
        // Nine digits, the longest password that is accepted.
        dialog.findChild<QLineEdit*>("sUser1PWD")->setText("987654321");
        dialog.findChild<QCheckBox*>("bAlarmVoice")->setChecked(true);
        // `click()` toggles and also emits `clicked()`, which `setChecked()` does not. The 1
        // expected below rests on the box being unchecked at the start.
        dialog.findChild<QCheckBox*>("checkBox_SetScreen")->click();
        dialog.accept();
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        QCOMPARE(sys.sUserPWD.at(0), QStringLiteral("987654321"));
        QCOMPARE(sys.bAlarmVoice, quint8(1));
        QCOMPARE(sys.bSetScreen, quint8(1));
        // OK writes to two records: passwords and flags go to the system parameters, orientation
        // and panel model to the project settings.
        QCOMPARE(settings.nOrientation, 1);
        QCOMPARE(settings.sPanelModel, model->currentText());
    }

    // Every series and every size of the catalogue are offered; a pair that
    // no model shares leaves the model list empty, and OK refuses it.
    void seriesAndSizeWithoutAModel()
    {
        ZUDModelProvide* catalogue = ZUDModelProvide::models();
        const QMap<QString, PanelModel>& models = catalogue->modelMap();
        if (models.isEmpty())
            QSKIP("no panel model catalogue in the program folder");
        QString lonelySeries, lonelySize;
        // `as_const` keeps the range loop from detaching, and so copying, the shared Qt list.
        for (const QString& series : std::as_const(catalogue->seriesList())) {
            for (const QString& size : std::as_const(catalogue->sizeList())) {
                // Iterating a QMap gives its values, so the lambda receives the models and not
                // their names.
                const bool shared
                    = std::any_of(models.cbegin(), models.cend(), [&](const PanelModel& m) {
                          return m.seriesText() == series && m.sizeText() == size;
                      });
                // Keeps the first pair found. The loops run on to the end, and the `isEmpty()`
                // test stops later pairs from replacing it.
                if (!shared && lonelySeries.isEmpty()) {
                    lonelySeries = series;
                    lonelySize = size;
                }
            }
        }
        // If the catalogue had a model for every pair, the empty model list could not be provoked,
        // and the test fails here instead of passing without a check.
        QVERIFY(!lonelySeries.isEmpty());
        SystemParameters sys;
        sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
        ProjectSettings settings;
        // Starts from a model that exists, so the model list is filled before the pair is changed.
        // `firstKey()` needs the map that was found not empty above.
        settings.sPanelModel = models.firstKey();
        SystemPropertyDialog dialog(nullptr, sys, settings, nullptr, {}, { "Main" });
        auto* series = dialog.findChild<QComboBox*>("comboBox_HMISeries");
        auto* size = dialog.findChild<QComboBox*>("comboBox_size");
        auto* model = dialog.findChild<QComboBox*>("comboBox");
        QStringList sizes;
        for (int i = 0; i < size->count(); ++i)
            sizes << size->itemText(i);
        // Compared while the first model is still chosen: the size list is the full one in
        // catalogue order, not just the sizes of that model's series.
        QCOMPARE(sizes, catalogue->sizeList());
        QCOMPARE(model->currentText(), models.firstKey());
        // On a combo box that is not editable, `setCurrentText()` selects only a text that is in
        // the list. The size must therefore still be on offer after the series has changed.
        series->setCurrentText(lonelySeries);
        size->setCurrentText(lonelySize);
        QCOMPARE(model->count(), 0);
        dialog.accept();
        QCOMPARE(m_boxes.last(), QStringLiteral("Model cannot be empty"));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The model the test started with is still stored, so the refused OK did not overwrite it
        // with the empty choice.
        QCOMPARE(settings.sPanelModel, models.firstKey());
    }

    void fileProtectionStoresAHash()
    {
        // Both dialogs write through pointers to these two variables, so they are declared outside
        // the blocks. The second dialog opens on what the first one stored.
        quint8 use = 0;
        QString stored;
        {
            FileProtectionDialog dialog(nullptr, &use, &stored);
            dialog.findChild<QCheckBox*>("bUsePWD")->setChecked(true);
            dialog.accept(); // empty: refused
            // `value(0)` gives an empty text if no box came up, so the comparison fails cleanly
            // where `at(0)` would assert.
            QCOMPARE(m_boxes.value(0), QStringLiteral("Password cannot be empty!"));
            QCOMPARE(use, quint8(0));
            dialog.findChild<QLineEdit*>("sPWD")->setText("Secret12");
            // The same dialog is used again: after the refusal it stays usable, and the corrected
            // entry is accepted.
            dialog.accept();
        }
        QCOMPARE(use, quint8(1));
        // Three properties together: the stored text is recognised as a hash, does not contain the
        // password in plain, and still verifies against it.
        QVERIFY(FilePassword::isHashed(stored));
        QVERIFY(!stored.contains("Secret12"));
        QVERIFY(FilePassword::verify(stored, "Secret12"));
        {
            FileProtectionDialog dialog(nullptr, &use, &stored);
            dialog.findChild<QCheckBox*>("bUsePWD")->setChecked(false);
            dialog.accept();
        }
        QCOMPARE(use, quint8(0));
        QVERIFY(stored.isEmpty()); // switching off clears it
    }

    // Every address field of the PLC control, panel status and clock
    // dialogs: an address typed by hand stays in its field when the address
    // dialog opened from its button is cancelled (that dialog starts from
    // it), and OK then stores it.
    void typedAddressOutlivesACancelledAddressDialog_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("PLC control") << "PLCControlDialog";
        QTest::newRow("panel status") << "HMIStatusDialog";
        QTest::newRow("clock") << "ClockPropertyDialog";
    }
    void typedAddressOutlivesACancelledAddressDialog()
    {
        // `dialog` is only the name from the data row; the dialog itself is `d`, created below
        // from this name.
        QFETCH(QString, dialog);
        AddressContext::setProvider([] {
            AddressContext c;
            c.addrRange = 65535;
            return c;
        });
        // Runs on every way out, also when a failed check returns early. The handler set below
        // refers to the local list `started`, so it must not stay installed after this function.
        const auto noProject = qScopeGuard([] {
            AddressContext::setProvider({});
            Prompter::setDialogHandler(nullptr);
        });
        // Declared before `d`, so the records are destroyed after the dialog that was given
        // pointers to them.
        PlcControlAddrs control;
        PanelStatusAddrs status;
        ClockSettings clock;
        std::unique_ptr<QDialog> d;
        if (dialog == QLatin1String("PLCControlDialog"))
            d = std::make_unique<PLCControlDialog>(nullptr, &control);
        else if (dialog == QLatin1String("HMIStatusDialog"))
            d = std::make_unique<HMIStatusDialog>(nullptr, &status);
        else
            d = std::make_unique<ClockPropertyDialog>(nullptr, &clock);
        // Every entry on, so that each field and its button take input.
        for (QCheckBox* on : d->findChildren<QCheckBox*>())
            on->setChecked(true);
        QStringList started;
        // Takes the place of running the dialog: it notes the text the address dialog starts with
        // and reports a cancel. Other dialogs are cancelled as well but not noted, so the list
        // counts address dialogs only.
        Prompter::setDialogHandler([&started](QDialog& a) {
            if (auto* entry = qobject_cast<AddressInputDialog*>(&a))
                started << entry->edit()->text();
            return int(QDialog::Rejected);
        });
        // An address dialog run past the prompter is cancelled too, and told.
        QTimer watchdog;
        // The test runs no event loop of its own here, so this fires only if a click opens a modal
        // dialog that runs its own loop. Rejecting that dialog ends the loop; otherwise the click
        // would never return.
        connect(&watchdog, &QTimer::timeout, &watchdog, [&started] {
            if (auto* entry
                = qobject_cast<AddressInputDialog*>(QApplication::activeModalWidget())) {
                // This text does not begin with 7, so the last check of the test fails and shows
                // it.
                started << QStringLiteral("not through the prompter");
                entry->reject();
            }
        });
        watchdog.start(50);
        int fields = 0;
        QStringList lost;
        for (QPushButton* button : d->findChildren<QPushButton*>()) {
            if (!button->objectName().startsWith(QLatin1String("pushButton_addrBegin")))
                continue;
            QLineEdit* edit = fieldBeside(button);
            QVERIFY2(edit, qPrintable(button->objectName()));
            ++fields;
            // `click()` does nothing on a disabled button, and a field can be off although all
            // check boxes are on, as a clock trigger address is while the interval is chosen.
            edit->setEnabled(true);
            button->setEnabled(true);
            // Trigger fields hold a bit address (LB), the others a word address (LW).
            const bool bit = edit->objectName().contains(QLatin1String("Trigger"));
            // `fields` has already been raised, so the first field gets LW71 or LB71 and the next
            // one 72. The numbers differ from field to field and begin with 7 for up to nine
            // fields, which the last check relies on.
            const QString typed
                = (bit ? QStringLiteral("LB%1") : QStringLiteral("LW%1")).arg(70 + fields);
            edit->setText(typed);
            button->click();
            // Failures are collected and not checked on the spot, so one run reports all the
            // fields that lost their text.
            if (edit->text() != typed)
                lost << QStringLiteral("%1: %2 after the cancel")
                            .arg(edit->objectName(), edit->text());
        }
        // Without this a renamed button would go unnoticed: with no match the loop does nothing,
        // and the checks below hold for empty lists.
        QVERIFY(fields >= 3);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join('\n')));
        // One address dialog for each button clicked. Its edit shows the number without the
        // register letters, so LW71 starts it with "71".
        QCOMPARE(started.size(), fields);
        for (const QString& number : std::as_const(started))
            QVERIFY2(number.startsWith(QLatin1String("7")), qPrintable(started.join(' ')));
    }

    void plcControlChecksEnabledAddresses()
    {
        // Internal registers are checked against the panel model's range.
        AddressContext::setProvider([] {
            AddressContext c;
            c.addrRange = 65535;
            return c;
        });
        const auto noProject = qScopeGuard([] { AddressContext::setProvider({}); });
        PlcControlAddrs record;
        PLCControlDialog dialog(nullptr, &record);
        // The entry is off in a new record: its field is disabled but already shows the record's
        // LW0.
        auto* edit = dialog.findChild<QLineEdit*>("lineEdit_sChangeRecipeAddr");
        QVERIFY(edit);
        QVERIFY(!edit->isEnabled());
        QCOMPARE(edit->text(), QStringLiteral("LW0"));
        dialog.findChild<QCheckBox*>("bCtlRecipeChange")->click();
        QVERIFY(edit->isEnabled());
        // An empty address counts as bad once its entry is on, and the switch of the entry itself
        // is then not stored either.
        edit->clear();
        dialog.accept();
        QCOMPARE(m_boxes.size(), 1); // the address check's message
        QCOMPARE(record.bCtlRecipeChange, quint8(0)); // nothing stored
        edit->setText("LW12");
        // `init()` does not run between two OKs of one test, so the first refusal is removed by
        // hand.
        m_boxes.clear();
        dialog.accept();
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        QCOMPARE(record.bCtlRecipeChange, quint8(1));
        QCOMPARE(record.sChangeRecipeAddr.sText, QStringLiteral("LW12"));
    }

    // Writing the clock to the PLC and reading it exclude each other; each
    // side's interval or trigger bit enables its own field; a trigger address
    // is checked whenever its trigger is chosen, a data address only when its
    // side is on, and a refused address stores nothing.
    void clockDialogRules()
    {
        AddressContext::setProvider([] {
            AddressContext c;
            c.addrRange = 65535;
            return c;
        });
        const auto noProject = qScopeGuard([] { AddressContext::setProvider({}); });
        ClockSettings record;
        // The starting point is the write side on with its interval (type 0), and the read side
        // off with its trigger bit (type 1).
        record.bWriteToPLC = 1;
        record.write.nTriggerType = 0;
        record.read.nTriggerType = 1;
        // A copy, since the dialog writes into `record` itself.
        const ClockSettings before = record;
        ClockPropertyDialog dialog(nullptr, &record);
        auto* write = dialog.findChild<QGroupBox*>("bWriteToPLC");
        auto* read = dialog.findChild<QGroupBox*>("bReadFromPLC");
        QVERIFY(write && read);
        QVERIFY(write->isEnabled());
        QVERIFY(!read->isEnabled());
        QVERIFY(dialog.findChild<QSpinBox*>("nWriteTimeInterval")->isEnabled());
        QVERIFY(!dialog.findChild<QLineEdit*>("sWriteTriggerAddr")->isEnabled());
        dialog.findChild<QRadioButton*>("bWriteByAddrTrigger")->click();
        QVERIFY(!dialog.findChild<QSpinBox*>("nWriteTimeInterval")->isEnabled());
        QVERIFY(dialog.findChild<QLineEdit*>("sWriteTriggerAddr")->isEnabled());
        // `setChecked()` emits `toggled()` but not `clicked()`, so the signal that a user's click
        // would send as well is emitted by hand.
        write->setChecked(false);
        emit write->clicked(false);
        QVERIFY(read->isEnabled());

        // The read side is off, but its trigger is chosen: its bad address is refused.
        dialog.findChild<QLineEdit*>("sWriteAddr")->setText("not an address"); // side off
        // Valid, as this trigger was chosen above and is checked too. That leaves the read trigger
        // as the only reason for the refusal.
        dialog.findChild<QLineEdit*>("sWriteTriggerAddr")->setText("LB7");
        dialog.findChild<QLineEdit*>("sReadTriggerAddr")->setText("nothing");
        dialog.accept();
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(record.bWriteToPLC, before.bWriteToPLC);
        // The new trigger choice of the write side was valid, yet it is not stored: one bad
        // address holds back the whole record.
        QCOMPARE(record.write.nTriggerType, before.write.nTriggerType);

        m_boxes.clear();
        dialog.findChild<QLineEdit*>("sReadTriggerAddr")->setText("LB9");
        dialog.accept();
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        QCOMPARE(record.bWriteToPLC, quint8(0));
        QCOMPARE(record.write.nTriggerType, 1);
        QCOMPARE(record.write.triggerAddr.sText, QStringLiteral("LB7"));
        QCOMPARE(record.read.triggerAddr.sText, QStringLiteral("LB9"));
        // `sWriteAddr` still holds the bad text. With its side off it neither stops OK nor reaches
        // the record, which keeps its earlier address.
        QCOMPARE(record.write.dataAddr.sText, before.write.dataAddr.sText);
    }

    void panelStatusKeepsDisabledAddresses()
    {
        PanelStatusAddrs record;
        HMIStatusDialog dialog(nullptr, &record);
        // The entry of this field is off, so its text is neither checked nor stored: no box
        // appears and the record keeps LW0.
        auto* edit = dialog.findChild<QLineEdit*>("lineEdit_screen");
        edit->setText("not an address"); // disabled: not taken
        dialog.accept();
        QVERIFY(m_boxes.isEmpty());
        QCOMPARE(record.sCurSceneAddr.sText, QStringLiteral("LW0"));
    }

    // A changed model at the same resolution keeps every size but snaps fonts.
    void modelChangeSnapsFonts()
    {
        ProjectSettings settings;
        settings.sPanelModel = QStringLiteral("old");
        // The same size as the new model's 800*480, so the scale is 1.0 and any change of a font
        // comes from the snapping or limiting alone.
        settings.nScreenWidth = 800;
        settings.nScreenHeight = 480;
        SystemParameters sys;
        ZudDrawScene screen;
        screen.m_sceneKind = 0;
        screen.setSceneRect(0, 0, 800, 480);
        struct Case
        {
            // `before` gives the sizes the control is built with, `after` the sizes expected at
            // the same indexes.
            int kind;
            QVector<int> before, after;
        };
        // In these rows snapping goes down to a step, as 50 to 48 and 150 to 128, while a size
        // below the smallest goes up, 3 to 5. The second text of the switch stays at 40 because
        // only its first one is handled.
        const Case cases[] = {
            { 113, { 20, 50 }, { 16, 48 } }, // trend chart: every text child
            { 10, { 150, 40 }, { 128, 40 } }, // switch: only its text item
            { 28, { 300 }, { 256 } }, // static text
            { 28, { 3 }, { 5 } }, { 35, { 100, 15 }, { 96, 12 } }, // message display
            { 31, { 30 }, { 20 } }, // scale
            { 100, { 300 }, { 300 } }, // composite figure: nothing
        };
        QVector<TextControl*> controls;
        for (const Case& c : cases) {
            // The position uses the count before the append and the number below the count after
            // it: the first control is at x 0 with number 1, the second at x 100 with number 2.
            controls.append(new TextControl(c.kind, c.before, 100.0 * controls.size()));
            screen.addSceneItem(controls.last(), controls.size());
        }
        // The trend chart and the scale are not built yet: they stand in
        // with the rules they are to register.
        ControlKind trend = KindStandIn::like(113);
        trend.scaleFonts = [](QGraphicsItem* item, double s, FontRescale) {
            FontSizes::scaleTextChildren(static_cast<QItemGroup*>(item), s, &FontSizes::snapChart);
        };
        ControlKind scale = KindStandIn::like(31);
        // Limits without snapping: 30 at scale 1.0 is over the upper bound and becomes 20.
        scale.scaleFonts = [](QGraphicsItem* item, double s, FontRescale) {
            FontSizes::scaleTextChildren(
                static_cast<QItemGroup*>(item), s, FontSizes::clampTo(5, 20));
        };
        // Named variables, so both last until the end of the test, past the model change below.
        KindStandIn trendStandIn(trend), scaleStandIn(scale);
        // A kind's own settings follow its registration, with the scale.
        QVector<double> scales;
        ControlKind own;
        own.code = 91; // a made-up kind
        // Added before its kind is registered: the rule is looked up when the model change runs,
        // not when the item enters the scene.
        screen.addSceneItem(new TextControl(91, {}, 700), 99);
        own.create = []() -> QGraphicsItem* { return nullptr; };
        // A failed QCOMPARE returns from this lambda only, before the scale is noted. `scales`
        // then stays empty and the comparison after the change fails as well.
        own.scaleFonts = [&scales](QGraphicsItem*, double s, FontRescale why) {
            QCOMPARE(why, FontRescale::PanelModel);
            scales << s;
        };
        const bool registered = ControlKinds::add(own);
        PanelModel same;
        same.Pixels = QStringLiteral("800*480");
        QVERIFY(PanelModelChange::apply("new", same, settings, sys, { &screen }));
        for (int i = 0; i < controls.size(); ++i) {
            for (int j = 0; j < cases[i].after.size(); ++j)
                QCOMPARE(controls.at(i)->texts.at(j)->fontPixelSize(), cases[i].after.at(j));
        }
        QVERIFY(registered);
        // Proves two things: the rule ran exactly once for the one item of kind 91, and it was
        // given 800 / 800 = 1.0.
        QCOMPARE(scales, QVector<double>({ 1.0 }));
        // The registry outlives this test, while the rule refers to the local `scales`, so the
        // kind is taken out again.
        ControlKinds::remove(91);
        QCOMPARE(screen.m_sceneRect.size(), QSizeF(800, 480));
    }

    void modelChangeRescales()
    {
        ProjectSettings settings;
        settings.sPanelModel = QStringLiteral("old");
        settings.nOrientation = 1;
        settings.nScreenWidth = 800;
        settings.nScreenHeight = 480;
        SystemParameters sys;
        ZudDrawScene screen, window;
        screen.m_sceneKind = 0;
        screen.setSceneRect(0, 0, 800, 480);
        // Expected after the change from 800*480 to 480*272: x 400 / (800 / 480) = 240, and the
        // width 400 becomes 240 in the same way.
        auto* rect = new QRectBasicItem(QRectF(0, 0, 400, 240));
        rect->setPos(400, 240);
        screen.addSceneItem(rect, 1);
        // A locked shape: its padlock follows it to the new corner.
        auto* locked = new QRectBasicItem(QRectF(0, 0, 100, 100));
        locked->setPos(200, 120);
        screen.addSceneItem(locked, 2);
        // The cleared movable flag marks the shape as locked. The marker is then placed by hand at
        // the corner of the shape in its scene, so the shape must already be in the scene.
        locked->setFlag(QGraphicsItem::ItemIsMovable, false);
        locked->updateLockMarker(locked->sceneBoundingRect().topLeft(), &screen, true);
        QVERIFY(locked->m_lockMarker);
        // A window (kind 1) is scaled by the two factors and does not take the panel size: 400 x
        // 240 becomes 240 x 136.
        window.m_sceneKind = 1;
        window.setSceneRect(0, 0, 400, 240);
        // The start-up logo screen takes the new panel size, its items unchanged.
        settings.nStartMode = 1;
        settings.sStartPicture = QStringLiteral("logo");
        ZudDrawScene logo;
        logo.setSceneRect(0, 0, 800, 480);
        auto* onLogo = new QRectBasicItem(QRectF(0, 0, 50, 50));
        logo.addSceneItem(onLogo, 1);
        // Taken before the change so that it can be compared exactly: the logo scene changes its
        // size but does not move or scale its items.
        const QRectF onLogoBefore = onLogo->sceneBoundingRect();
        PanelModel small;
        small.Pixels = QStringLiteral("480*272");
        QVERIFY(PanelModelChange::apply("new", small, settings, sys, { &screen, &window }, &logo));
        QCOMPARE(settings.nScreenWidth, 480);
        QCOMPARE(screen.m_sceneRect.size(), QSizeF(480, 272));
        QCOMPARE(window.m_sceneRect.size(), QSizeF(400 / (800.0 / 480), 240 / (480.0 / 272)));
        QVERIFY(qAbs(rect->sceneBoundingRect().x() - 240.0) < 1.5);
        QVERIFY(qAbs(rect->sceneBoundingRect().width() - 240.0) < 2.5);
        QVERIFY(locked->m_lockMarker);
        // Compared without a tolerance: the padlock has to sit exactly on the new corner, wherever
        // rounding has put the shape.
        QCOMPARE(locked->m_lockMarker->pos(), locked->sceneBoundingRect().topLeft());
        QVERIFY(qAbs(locked->sceneBoundingRect().x() - 120.0) < 1.5);
        QCOMPARE(logo.m_sceneRect, QRectF(0, 0, 480, 272));
        QCOMPARE(onLogo->sceneBoundingRect(), onLogoBefore);
        // Same model and mode again: it runs again and keeps every size.
        const QRectF rectBefore = rect->sceneBoundingRect();
        // The first run stored 480 x 272 in the settings, so the factors are now 1. Measured from
        // 800 again, the rectangle would shrink a second time, from 240 to 144.
        QVERIFY(PanelModelChange::apply("new", small, settings, sys, { &screen, &window }, &logo));
        QCOMPARE(screen.m_sceneRect.size(), QSizeF(480, 272));
        QVERIFY(qAbs(rect->sceneBoundingRect().width() - rectBefore.width()) < 1.5);
        // Without a start-up display the logo scene is left as it is.
        settings.nStartMode = 0;
        PanelModel large;
        large.Pixels = QStringLiteral("800*480");
        // The panel grows back to 800*480 and the logo scene is passed in again, so only the start
        // mode of 0 can keep it at 480 x 272.
        QVERIFY(PanelModelChange::apply("new", large, settings, sys, { &screen }, &logo));
        QCOMPARE(logo.m_sceneRect, QRectF(0, 0, 480, 272));
        // A model without a usable resolution changes nothing (no division by 0).
        PanelModel broken;
        broken.Pixels = QStringLiteral("0*272");
        QVERIFY(!PanelModelChange::apply("broken", broken, settings, sys, { &screen }));
        // The name from the successful runs is still there: `apply()` returned false without
        // storing "broken".
        QCOMPARE(settings.sPanelModel, QStringLiteral("new"));
    }
};

// Creates the QApplication that widgets and scene items need, then runs the private slots in the
// order of their declaration.
QTEST_MAIN(TestSystemDialogs)
#include "tst_systemdialogs.moc"
