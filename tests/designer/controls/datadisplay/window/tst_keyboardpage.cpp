// The keyboard page of the data display dialog: the project's keyboards as
// the tree titles them, what a new and a stored control show, the refusal of
// a custom keyboard without a choice, and what the dialog shows of the page.
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/datadisplay/qvaluebasedlg.h"
#include "controls/datadisplay/qvaluedlg.h"
#include "controls/datadisplay/valueotherwidget.h"
#include "document/projectsession.h"
#include "editor/zuddrawscene.h"
#include "project/projectsettings.h"
#include "shared/controlwindow_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using CommandsFixture::Editor;

namespace {

// Puts one keyboard scene at the end of the session's scene list, which takes the raw pointer. The
// page joins number and name with a colon, so "003" and "Keys" are offered as "003:Keys". The
// entries follow the order of the calls, not the numbers, and tests that pick an entry by index
// depend on that.
void addKeyboard(MainWindow* w, const char* number, const char* name)
{
    auto* keyboard = new ZudDrawScene;
    keyboard->m_sceneKind = 2;
    keyboard->m_number = QString::fromLatin1(number);
    keyboard->m_name = QString::fromLatin1(name);
    w->session().scenes().append(keyboard);
}

// A control of the form that passes the other pages' checks on OK.
std::unique_ptr<DataDisplayItem> display(int form)
{
    auto item = std::make_unique<DataDisplayItem>();
    item->createTextChild(QRectF(0, 0, 70, 50), QStringLiteral("8"), 16);
    // Form 0 makes the control work from numericAttr and form 1 from asciiAttr. Both are filled
    // below, so the same helper serves either form.
    item->nDisplayKind = form;
    item->asciiAttr.nDisplayKind = 1;
    item->numericAttr.monitorAddr.setDefault(true);
    item->asciiAttr.monitorAddr.setDefault(true);
    item->numericAttr.bInputSameAsMonitor = 1;
    item->asciiAttr.bInputSameAsMonitor = 1;
    // Input has to start allowed for the ASCII form, because pageInTheDialog expects the keyboard
    // group to be there at once and turns input off with a click.
    item->asciiAttr.bAllowInput = 1;
    item->numericAttr.sInputMin = QStringLiteral("0");
    item->numericAttr.sInputMax = QStringLiteral("10");
    return item;
}

// Reads the widget's own hidden flag. The tests never show the page or the dialog on screen, so
// isVisible() would be false for all of their children. The flag ignores ancestors: a child inside
// a hidden group still counts as shown.
bool shown(QWidget* w)
{
    return !w->isHidden();
}

} // namespace

// Each test makes its own temporary home and Editor, so scenes and settings of one test do not
// reach the next. The first two drive the page alone, the third reaches it through QValueDlg, and
// the last saves and compiles a whole project.
class TestKeyboardPage : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test function and each data row, also when a failed check has returned
    // early, so prompter state does not leak into the next run.
    void cleanup() { Prompter::reset(); }

    void formAndNewControl()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        // The panel size and the keyboards have to be in the session before the page is
        // constructed: the spin box limits and the combo entries are checked right after
        // construction, with no load in between.
        w->session().settings()->nScreenWidth = 800;
        w->session().settings()->nScreenHeight = 600;
        addKeyboard(w, "003", "Keys");
        addKeyboard(w, "001", "Hex");
        ValueOtherWidget page;
        QCOMPARE(page.objectName(), QStringLiteral("ValueOtherWidget"));
        QCOMPARE(page.checkBox_useKeyBoard->text(), QStringLiteral("Use custom keyboard"));
        QCOMPARE(page.label_KeyId->text(), QStringLiteral("Win ID:"));
        QCOMPARE(page.groupBox_KeyBoard->title(), QStringLiteral("Keyboard Settings"));
        QCOMPARE(page.groupBox_KeyPos->title(), QStringLiteral("Keyboard custom location"));
        QVERIFY(page.groupBox_KeyPos->isCheckable());
        // Everything but the upload box lies in the keyboard group.
        for (QWidget* inside : { static_cast<QWidget*>(page.checkBox_useKeyBoard),
                 static_cast<QWidget*>(page.checkBox_Modify),
                 static_cast<QWidget*>(page.comboBox_KeyIId),
                 static_cast<QWidget*>(page.groupBox_KeyPos) })
            QVERIFY(page.groupBox_KeyBoard->isAncestorOf(inside));
        QVERIFY(!page.groupBox_KeyBoard->isAncestorOf(page.checkBox_autoUpload));
        QCOMPARE(page.spinBox_X->maximum(), 800);
        QCOMPARE(page.spinBox_Y->maximum(), 600);
        QCOMPARE(page.comboBox_KeyIId->count(), 2);
        QCOMPARE(page.comboBox_KeyIId->itemText(0), QStringLiteral("003:Keys"));
        QCOMPARE(page.comboBox_KeyIId->itemText(1), QStringLiteral("001:Hex"));

        // A null item stands for a new control: the custom keyboard is off and its fields are
        // hidden, yet the first keyboard is already selected behind them.
        page.loadItem(nullptr);
        QVERIFY(!page.checkBox_useKeyBoard->isChecked());
        QVERIFY(!shown(page.label_KeyId) && !shown(page.comboBox_KeyIId)
            && !shown(page.groupBox_KeyPos));
        QCOMPARE(page.comboBox_KeyIId->currentIndex(), 0);
        // click() toggles the box and sends its signals as a user's click would, so the fields
        // must appear without another load.
        page.checkBox_useKeyBoard->click();
        QVERIFY(
            shown(page.label_KeyId) && shown(page.comboBox_KeyIId) && shown(page.groupBox_KeyPos));
        ValueBaseAttr r;
        // Ticking the box is enough for a valid record, since the preselected first entry supplies
        // the text.
        QVERIFY(page.saveTo(r));
        QCOMPARE(r.sKeyBoard, QStringLiteral("003:Keys"));
        QCOMPARE(r.bUseKeyBoard, quint8(1));
        page.checkBox_useKeyBoard->click();
        QVERIFY(!shown(page.comboBox_KeyIId));
    }

    // A stored control: its keyboard found by its exact text, positions
    // clamped to the panel, every value stored even when hidden or unused,
    // and a keyboard wanted but not chosen refused with the record filled.
    void storedControl_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("keyboards");
        QTest::addColumn<bool>("found");
        QTest::newRow("numeric, found") << 0 << "005:Keys" << true << true;
        QTest::newRow("ascii, found") << 1 << "005:Keys" << true << true;
        // The session holds 001:Hex and 005:Keys, so the name still matches here but the number
        // does not. A match on the name alone is not enough.
        QTest::newRow("renumbered since") << 0 << "002:Keys" << true << false;
        // Differs from the offered "005:Keys" only in the small k, which must already prevent a
        // match.
        QTest::newRow("other letter case") << 1 << "005:keys" << true << false;
        // The stored text is the one found in the first row, but the combo is empty and no entry
        // can be selected.
        QTest::newRow("no keyboards") << 0 << "005:Keys" << false << false;
    }
    void storedControl()
    {
        QFETCH(int, form);
        QFETCH(QString, stored);
        QFETCH(bool, keyboards);
        QFETCH(bool, found);
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        w->session().settings()->nScreenWidth = 800;
        w->session().settings()->nScreenHeight = 600;
        if (keyboards) {
            addKeyboard(w, "001", "Hex");
            addKeyboard(w, "005", "Keys");
        }
        auto item = display(form);
        // Both attributes get identical values, so a row expects the same result whichever of them
        // loadItem reads. The position switch is off while X and Y are set, to show that unused
        // positions are kept too.
        auto set = [&](auto& r) {
            r.bAutoUpload = 1;
            r.bUseKeyBoard = 1;
            r.sKeyBoard = stored;
            r.bModifyInput = 1;
            r.bKeyBoardPos = 0;
            r.nKeyBoardX = 900;
            r.nKeyBoardY = 20;
        };
        set(item->numericAttr);
        set(item->asciiAttr);
        ValueOtherWidget page;
        page.loadItem(item.get());
        // An unmatched text leaves the combo at index -1 instead of falling back to the first
        // keyboard, so a lost keyboard is not silently replaced by another.
        QCOMPARE(page.comboBox_KeyIId->currentIndex() >= 0, found);
        QVERIFY(shown(page.comboBox_KeyIId));
        // The stored 900 exceeds the panel width of 800 and comes back as 800; the Y of 20 lies
        // within 600 and is unchanged.
        QCOMPARE(page.spinBox_X->value(), 800);
        // Dropping earlier messages ensures that the text looked for below comes from the save.
        editor.boxes.clear();
        ValueBaseAttr n;
        ValueShowAttr a;
        // The numeric form is saved through saveTo() into a ValueBaseAttr, the ASCII form through
        // Save() into a ValueShowAttr. Both must give the same answer.
        const bool ok = form == 0 ? page.saveTo(n) : page.Save(a);
        QCOMPARE(ok, found);
        QCOMPARE(editor.boxes.join(';').contains("Custom keyboard cannot be empty!"), !found);
        // Runs for refused saves as well: the function returns false, but the record already
        // carries the page's values, with an empty keyboard text in place of the one that was not
        // found.
        auto check = [&](const auto& r) {
            QCOMPARE(r.bAutoUpload, quint8(1));
            QCOMPARE(r.bModifyInput, quint8(1));
            QCOMPARE(r.bKeyBoardPos, quint8(0));
            QCOMPARE(r.nKeyBoardX, 800);
            QCOMPARE(r.nKeyBoardY, 20);
            QCOMPARE(r.sKeyBoard, found ? stored : QString());
        };
        if (form == 0)
            check(n);
        else
            check(a);
        // Choosing an entry turns the refusal into a successful save on the same page. Index 1 is
        // 005:Keys, the second one added. The ASCII row comes through here too, so saveTo() also
        // has to work after an ASCII item was loaded.
        if (!found && keyboards) {
            page.comboBox_KeyIId->setCurrentIndex(1);
            QVERIFY(page.saveTo(n));
            QCOMPARE(n.sKeyBoard, QStringLiteral("005:Keys"));
        }
    }

    // The dialog shows the page for the numeric and ASCII forms only, the
    // keyboard group while input is allowed and "Modify input" for ASCII.
    void pageInTheDialog()
    {
        QTemporaryDir home;
        Editor editor(home);
        addKeyboard(editor.window.get(), "001", "Hex");
        auto item = display(1);
        // The keyboard is wanted but sKeyBoard is left unset, so no entry is selected. The first
        // OK below is refused for that reason.
        item->asciiAttr.bUseKeyBoard = 1;
        item->asciiAttr.bModifyInput = 1;
        QValueDlg dialog(item.get());
        ValueOtherWidget* page = dialog.otherPage();
        QCOMPARE(dialog.tabs()->count(), 4);
        QCOMPARE(dialog.tabs()->tabText(3), QStringLiteral("Other"));
        QVERIFY(shown(page->groupBox_KeyBoard) && shown(page->checkBox_Modify));
        // Input off: the group goes, its values stay and its check holds.
        dialog.basePage()->m_AllowInputckBox->click();
        QVERIFY(!shown(page->groupBox_KeyBoard));
        QVERIFY(shown(page->checkBox_autoUpload));
        QVERIFY(page->checkBox_useKeyBoard->isChecked());
        editor.boxes.clear();
        // Hiding the group does not lift its check: OK is refused although input is off, and no
        // result item is made.
        dialog.m_okBtn->click();
        QVERIFY(!dialog.resultItem());
        QVERIFY(editor.boxes.join(';').contains("Custom keyboard cannot be empty!"));
        dialog.basePage()->m_AllowInputckBox->click();
        QVERIFY(shown(page->groupBox_KeyBoard));
        // The same dialog accepts the second OK, so a refusal must leave it open to correction and
        // not block later attempts.
        page->comboBox_KeyIId->setCurrentIndex(0);
        dialog.m_okBtn->click();
        // On failure the collected message boxes are printed, which tells which page refused.
        QVERIFY2(dialog.resultItem(), qPrintable(editor.boxes.join('\n')));
        QCOMPARE(dialog.resultItem()->asciiAttr.sKeyBoard, QStringLiteral("001:Hex"));
        QCOMPARE(dialog.resultItem()->asciiAttr.bModifyInput, quint8(1));

        // The numeric form hides "Modify input" and keeps its value.
        auto numeric = display(0);
        numeric->numericAttr.bModifyInput = 1;
        QValueDlg second(numeric.get());
        QVERIFY(shown(second.otherPage()->groupBox_KeyBoard));
        QVERIFY(!shown(second.otherPage()->checkBox_Modify));
        second.m_okBtn->click();
        QVERIFY2(second.resultItem(), qPrintable(editor.boxes.join('\n')));
        QCOMPARE(second.resultItem()->numericAttr.bModifyInput, quint8(1));
    }

    // A display bound to a keyboard compiles with the keyboard's place in
    // the scene list; a window of the same name before it does not answer.
    void compiledWithTheKeyboardIndex()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        // The decoy shares the name "Keys" and stands directly before the keyboard. A lookup by
        // name alone would stop here and compile an index one too low.
        auto* window = new ZudDrawScene;
        window->m_sceneKind = 1;
        window->m_number = QStringLiteral("002");
        window->m_name = QStringLiteral("Keys");
        window->setSceneRect(0, 0, 200, 100);
        w->session().scenes().append(window);
        addKeyboard(w, "001", "Keys");
        w->session().scenes().last()->setSceneRect(0, 0, 200, 100);
        // The index counts scenes of every kind. With one scene in the list at the start, the
        // window would be 1 and the keyboard 2.
        const int keyboardAt = int(w->session().scenes().size()) - 1;
        auto made = display(0);
        made->numericAttr.bUseKeyBoard = 1;
        made->numericAttr.sKeyBoard = QStringLiteral("001:Keys");
        made->setPos(20, 20);
        // release() gives up the test's ownership, since the scene holds the item from here on.
        editor.scene()->addSceneItem(made.release(), -1);
        // Saving comes first because projectFileIn() looks for the project file in the home
        // directory, and the compile works from that path.
        w->createsavedlg();
        const QString path = ControlWindow::projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        ControlWindow::Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        bool seen = false;
        // Walks the file in records of 640 bytes. The bound leaves out an incomplete tail, so the
        // reads at offsets 282 and 284 stay inside the data.
        for (int at = 0; at + 640 <= r.size(); at += 640) {
            if (quint8(r.at(at)) != 12)
                continue;
            seen = true;
            // Byte 282 holds the use flag, and the two bytes from 284 hold the scene index, low
            // byte first.
            QCOMPARE(r.at(at + 282), char(1));
            QCOMPARE(qFromLittleEndian<qint16>(r.constData() + at + 284), qint16(keyboardAt));
        }
        // Without this the test would pass when the file held no record of kind 12, as the loop
        // would then check nothing.
        QVERIFY(seen);
    }
};

QTEST_MAIN(TestKeyboardPage)
#include "tst_keyboardpage.moc"
