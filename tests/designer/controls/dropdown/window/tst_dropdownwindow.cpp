// The drop-down list in the designer: made from the palette command through
// its dialog, saved, reopened and compiled; and the dialog's own rules:
// defaults, the entry table, refusals and the kept macro.
#include "../../../shared/userinput.h"
#include "app/controlpalette.h"
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/dropdown/dropdowndlg.h"
#include "controls/dropdown/dropdownitem.h"
#include "document/projectsession.h"
#include "editor/zuddrawscene.h"
#include "macros/scriptrecord.h"
#include "shared/controlwindow_fixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtEndian>
#include <QtTest>

using CommandsFixture::Editor;
using namespace ControlWindow;

namespace {

ScriptRecord macro(const char* name, bool compiled)
{
    ScriptRecord s;
    s.name = QString::fromLatin1(name);
    s.isMacro = true;
    s.setCompiled(compiled);
    return s;
}

} // namespace

class TestDropDownWindow : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Prompter::reset(); }

    void createdSavedReopenedCompiled()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        Prompter::setDialogHandler([&](QDialog& d) {
            auto* dlg = qobject_cast<DropDownListDlg*>(&d);
            if (!dlg)
                return int(QDialog::Rejected);
            dlg->comboBox_dataType->setCurrentIndex(2);
            dlg->edit_operatingAddr->setText(QStringLiteral("LW30"));
            dlg->spinBox->setValue(3);
            dlg->tableWidget->item(2, 1)->setText(QStringLiteral("-40"));
            dlg->tableWidget->item(2, 2)->setText(QStringLiteral("Cold"));
            dlg->direction_comboBox->setCurrentIndex(1);
            emit dlg->direction_comboBox->activated(1);
            dlg->accept->click();
            return dlg->result();
        });
        ZudDrawScene* scene = editor.scene();
        QVERIFY(w->editor().createControl(ItemIds::KindDropDownList));
        QVERIFY(w->editor().pendingItem());
        place(w, scene, QPointF(60, 60));
        auto* made = only<DropDownListItem>(scene);
        QVERIFY(made);
        QCOMPARE(made->attr.nDataType, 2);
        QCOMPARE(made->attr.addrWord.sText, QStringLiteral("LW30"));
        QCOMPARE(made->attr.nStatusCount, 3);
        QCOMPARE(made->attr.entries.at(2).sData, QStringLiteral("-40"));
        QCOMPARE(made->attr.entries.at(2).sItemTexts, QStringList { "Cold" });
        QCOMPARE(made->attr.nDirection, 1);
        const DropDownListAttr before = made->attr;

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        w->closeProject();
        w->createopenprodlg(path);
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        made = only<DropDownListItem>(editor.scene());
        QVERIFY(made);
        QCOMPARE(made->attr, before);

        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        QCOMPARE(r.size(), 640);
        QCOMPARE(int(r.at(0)), 39);
        QCOMPARE(int(r.at(256)), 2);
        QCOMPARE(qFromLittleEndian<float>(r.constData() + 316 + 8), -40.0f);
        QCOMPARE(r.mid(380 + 32, 5), QByteArray("Cold\0", 5));
    }

    void newControlDefaultsAndTable()
    {
        QTemporaryDir home;
        Editor editor(home);
        DropDownListDlg d(nullptr, editor.window.get());
        QCOMPARE(d.tableWidget->rowCount(), 2);
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(d.tableWidget->item(row, 0)->text(), QString::number(row));
            QCOMPARE(d.tableWidget->item(row, 1)->text(), QString::number(row));
            QCOMPARE(d.tableWidget->item(row, 2)->text(), QStringLiteral("state_%1").arg(row));
            QVERIFY(!(d.tableWidget->item(row, 0)->flags() & Qt::ItemIsEnabled));
        }
        QCOMPARE(d.spinBox->value(), 2);
        QCOMPARE(d.fontSize_spinBox->value(), 16);
        QCOMPARE(d.alignment_comboBox->currentText(), QStringLiteral("Centered"));
        QCOMPARE(d.direction_comboBox->currentText(), QStringLiteral("Down"));
        QCOMPARE(d.edit_operatingAddr->text(), QStringLiteral("LW0"));
        QVERIFY(d.macro_groupBox->isEnabled());

        // More rows are numbered; fewer keep the edited texts of the rest.
        d.tableWidget->item(1, 2)->setText(QStringLiteral("edited"));
        d.spinBox->setValue(5);
        QCOMPARE(d.tableWidget->rowCount(), 5);
        QCOMPARE(d.tableWidget->item(4, 1)->text(), QStringLiteral("4"));
        d.spinBox->setValue(3);
        QCOMPARE(d.working().entries.size(), 3);
        QCOMPARE(d.tableWidget->item(1, 2)->text(), QStringLiteral("edited"));

        // 15 bytes are taken; 16 are refused and the stored text shows again.
        d.tableWidget->item(0, 2)->setText(QString(15, QLatin1Char('x')));
        QCOMPARE(d.working().entries.at(0).sItemTexts.first(), QString(15, QLatin1Char('x')));
        d.tableWidget->item(0, 2)->setText(QString(16, QLatin1Char('y')));
        QCOMPARE(d.tableWidget->item(0, 2)->text(), QString(15, QLatin1Char('x')));
        d.tableWidget->item(0, 2)->setText(QString::fromUtf8("一二三四五六七八"));
        QCOMPARE(d.working().entries.at(0).sItemTexts.first(), QString(15, QLatin1Char('x')));

        // The arrow follows the direction.
        d.accept->click();
        QVERIFY(d.resultItem());
        QCOMPARE(d.resultItem()->childItems().size(), 7);
    }

    // A text typed into a cell is what the control gets, also when OK is
    // pressed while the cell's editor is still open and has the focus.
    void cellTextTypedThenOk()
    {
        QTemporaryDir home;
        Editor editor(home);
        DropDownListDlg d(nullptr, editor.window.get());
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.tableWidget->setCurrentCell(1, 2);
        d.tableWidget->editItem(d.tableWidget->item(1, 2));
        auto* cellEditor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(cellEditor);
        cellEditor->selectAll();
        QTest::keyClicks(cellEditor, "Warm");
        d.accept->click(); // a click that leaves the focus where it is
        QVERIFY(d.resultItem());
        QCOMPARE(d.resultItem()->attr.entries.at(1).sItemTexts.value(0), QStringLiteral("Warm"));
    }

    // A display text is held to the panel's 15 bytes where it is typed:
    // the key past them is refused and the cell says the limit in letters
    // and Chinese characters; what was typed stays. A stored text past the
    // limit is said at OK in the same words, with its cell shown, and may
    // be cut down there.
    void textLimitSaidWhereTyped()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        const QString limit = QStringLiteral("The panel keeps at most 15 bytes here: 15 letters, "
                                             "digits or signs, or 7 Chinese characters (two bytes "
                                             "each).");
        QStringList typed;
        QStringList told;
        Prompter::setBoxHandler([&told](const PromptRequest& r) {
            told << r.text;
            return QMessageBox::Ok;
        });
        // Types into the cell's editor and answers what it holds then and
        // what the tool tip says, then what the cell shows once left.
        auto typeInto = [&typed](QTableWidget* table, int row, const QString& text) {
            QToolTip::hideText();
            QVERIFY(UserInput::doubleClickCell(table, row, 2));
            auto* cellEditor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(cellEditor);
            UserInput::key(Qt::Key_A, Qt::ControlModifier);
            UserInput::type(text);
            typed << cellEditor->text() << (QToolTip::isVisible() ? QToolTip::text() : QString());
            UserInput::key(Qt::Key_Return);
            QCoreApplication::processEvents(); // the table takes the edit posted
            typed << table->item(row, 2)->text();
        };
        Prompter::setDialogHandler([&](QDialog& d) {
            auto* dlg = qobject_cast<DropDownListDlg*>(&d);
            if (!dlg || !UserInput::shown(dlg))
                return int(QDialog::Rejected);
            QTabBar* tabs = dlg->tabWidget->tabBar();
            UserInput::click(tabs, tabs->tabRect(1).center());
            typeInto(dlg->tableWidget, 0, QString::fromUtf8("一二三四五六七八"));
            typeInto(dlg->tableWidget, 1, QString::fromUtf8("泵1温度过高Alarm"));
            UserInput::click(dlg->accept);
            return dlg->result();
        });
        w->controlPalette().action(ItemIds::KindDropDownList)->trigger();
        Prompter::setDialogHandler(nullptr);
        const QString seven = QString::fromUtf8("一二三四五六七");
        const QString mixed = QString::fromUtf8("泵1温度过高Alar");
        QCOMPARE(typed, QStringList({ seven, limit, seven, mixed, limit, mixed }));
        QVERIFY2(told.isEmpty(), qPrintable(told.join('\n')));
        place(w, editor.scene(), QPointF(60, 60));
        auto* made = only<DropDownListItem>(editor.scene());
        QVERIFY(made);
        QCOMPARE(made->attr.entries.at(0).sItemTexts.value(0), seven);
        QCOMPARE(made->attr.entries.at(1).sItemTexts.value(0), mixed);

        // A text past the limit, as a file or the text list may hold it.
        const QString long18 = QString::fromUtf8("一二三四五六七八九");
        made->attr.entries[1].sItemTexts = { long18 };
        QStringList shown;
        Prompter::setDialogHandler([&](QDialog& d) {
            auto* dlg = qobject_cast<DropDownListDlg*>(&d);
            if (!dlg || !UserInput::shown(dlg))
                return int(QDialog::Rejected);
            UserInput::click(dlg->accept);
            shown << QString::number(dlg->isVisible())
                  << QString::number(dlg->tabWidget->currentIndex())
                  << QString::number(dlg->tableWidget->currentRow())
                  << QString::number(dlg->tableWidget->currentColumn())
                  << dlg->tableWidget->item(1, 2)->text();
            // Cut down where it stands, a character at a time, until it fits.
            if (!UserInput::doubleClickCell(dlg->tableWidget, 1, 2))
                return int(QDialog::Rejected);
            UserInput::key(Qt::Key_End);
            UserInput::key(Qt::Key_Backspace);
            UserInput::key(Qt::Key_Backspace);
            UserInput::key(Qt::Key_Return);
            QCoreApplication::processEvents();
            shown << dlg->tableWidget->item(1, 2)->text();
            UserInput::click(dlg->accept);
            return dlg->result();
        });
        w->editor().openItemProperties(made);
        Prompter::setDialogHandler(nullptr);
        QCOMPARE(shown, QStringList({ "1", "1", "1", "2", long18, seven }));
        QCOMPARE(told, QStringList { QStringLiteral("The text of item 2 is too long. ") + limit });
        made = only<DropDownListItem>(editor.scene());
        QVERIFY(made);
        QCOMPARE(made->attr.entries.at(1).sItemTexts.value(0), seven);
    }

    // A value the type cannot hold keeps the dialog open with its number.
    void badValueRefused_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("16-bit signed -32768") << 2 << "-32768" << true;
        QTest::newRow("16-bit signed 32768") << 2 << "32768" << false;
        QTest::newRow("BCD 10000") << 4 << "10000" << false;
        QTest::newRow("float 3.1416") << 6 << "3.1416" << true;
        QTest::newRow("float 3.14159") << 6 << "3.14159" << false;
    }
    void badValueRefused()
    {
        QFETCH(int, type);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        QTemporaryDir home;
        Editor editor(home);
        QStringList told;
        Prompter::setBoxHandler([&told](const PromptRequest& r) {
            told << r.text;
            return QMessageBox::Ok;
        });
        DropDownListDlg d(nullptr, editor.window.get());
        d.comboBox_dataType->setCurrentIndex(type);
        d.tableWidget->item(1, 1)->setText(value);
        d.accept->click();
        QCOMPARE(bool(d.resultItem()), accepted);
        QCOMPARE(told, accepted ? QStringList() : QStringList { "Format of 2 data is incorrect." });
    }

    // "Write Macro" asks for the new macro's name under the list's own title.
    void writeMacroAsksUnderItsTitle()
    {
        QTemporaryDir home;
        Editor editor(home);
        DropDownListDlg d(nullptr, editor.window.get());
        QStringList titles;
        Prompter::setDialogHandler([&titles](QDialog& dialog) {
            titles << dialog.windowTitle();
            return int(QDialog::Rejected);
        });
        d.macro_groupBox->setChecked(true);
        d.btn_writeMacro->click();
        QCOMPARE(titles, QStringList { "Add Macro" });
        QVERIFY(editor.window->session().scripts().isEmpty());
    }

    // A macro not yet compiled stays chosen under a mark; OK keeps its name.
    void uncompiledMacroKept()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        w->session().scripts() << macro("ready", true) << macro("draft", false);
        DropDownListItem item;
        item.attr.bUseMacro = true;
        item.attr.sMacroName = QStringLiteral("draft");
        item.buildShape();
        DropDownListDlg d(&item, w);
        QVERIFY(!d.macro_groupBox->isEnabled());
        QCOMPARE(d.comboBox_macroIndex->count(), 2);
        QVERIFY(d.comboBox_macroIndex->currentText().startsWith(QLatin1String("draft (")));
        d.accept->click();
        QVERIFY(d.resultItem());
        QCOMPARE(d.resultItem()->attr.sMacroName, QStringLiteral("draft"));
        QVERIFY(d.resultItem()->attr.bUseMacro);
    }
};

QTEST_MAIN(TestDropDownWindow)
#include "tst_dropdownwindow.moc"
