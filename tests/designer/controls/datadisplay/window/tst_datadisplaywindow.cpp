// The data display in the designer: each form made from the palette command
// through its dialog, saved, reopened and compiled; and the dialog's own
// rules: defaults, limits in the type's base, refusals, macros and pictures.
#include "../../../shared/userinput.h"
#include "app/controlpalette.h"
#include "app/mainwindow.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/datadisplay/qvaluebasedlg.h"
#include "controls/datadisplay/qvaluedlg.h"
#include "controls/datadisplay/qvalueshowdlg.h"
#include "editor/zuddrawscene.h"
#include "items/controlrecord.h"
#include "items/itemhost.h"
#include "items/itemids.h"
#include "items/qsimpletextitem.h"
#include "macros/scriptrecord.h"
#include "plc/addressinputdialog.h"
#include "project/projectsettings.h"
#include "shared/controlwindow_fixture.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QValidator>
#include <QtEndian>
#include <QtTest>
#include <memory>
#include <vector>

using CommandsFixture::Editor;
using namespace ControlWindow;

namespace {

// Collects the data displays at the top level of a scene, ordered by kind id: numeric 12, ASCII
// 16, date and time 17. That makes index 0 to 2 match the form numbers whatever order the scene
// lists its items in. The pointers must not be used after the project is closed.
QList<DataDisplayItem*> displays(ZudDrawScene* scene)
{
    QList<DataDisplayItem*> out;
    for (QGraphicsItem* item : scene->topLevelItems())
        if (auto* d = dynamic_cast<DataDisplayItem*>(item))
            out.append(d);
    // Two displays of one kind may come out in either order, since std::sort is not stable. The
    // tests here have at most one of each kind in the scene.
    std::sort(out.begin(), out.end(),
        [](DataDisplayItem* a, DataDisplayItem* b) { return a->kindId() < b->kindId(); });
    return out;
}

} // namespace

// Each test starts with its own temporary folder and Editor, whose boxes list records the messages
// raised. A QValueDlg built without an item makes a new control, one built on an item edits it.
// The tests set its widgets, press its real OK button and read resultItem(), which stays null
// after a refusal or Cancel. Tests of the whole path go through the palette, save, reopen and
// compile instead.
class TestDataDisplayWindow : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after every test row, also when a failed check has returned early. The
    // dialog handlers capture locals of their test by reference, so none may stay set once that
    // test has returned.
    void cleanup() { Prompter::reset(); }

    // Makes one control of each form through the palette, then checks the same values three times:
    // on the items in the scene, on the items after reopening, and in the compiled records.
    void eachFormCreatedSavedReopenedCompiled()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        // Captured by reference by the handler below. The creation loop advances this same
        // variable, which is how the handler knows the form to fill in.
        int form = 0;
        // Plays the user for each dialog that opens. It is entered a second time from inside
        // itself: the click on the monitor address button opens the address dialog while the outer
        // call for QValueDlg is still running.
        Prompter::setDialogHandler([&](QDialog& d) {
            if (auto* a = qobject_cast<AddressInputDialog*>(&d)) {
                a->registerCombo()->setCurrentText(QStringLiteral("LW"));
                a->edit()->setText(QStringLiteral("30"));
                a->findChild<QPushButton*>(QStringLiteral("pushbtnintput"))->click();
                return a->result();
            }
            auto* v = qobject_cast<QValueDlg*>(&d);
            // A dialog of another kind is rejected, so an unexpected one cannot block the run.
            if (!v)
                return int(QDialog::Rejected);
            QValueBaseDlg* base = v->basePage();
            QValueShowDlg* show = v->showPage();
            if (form == 0) {
                // Index 4 is the hexadecimal type. Choosing it sets the input maximum to FFFF,
                // which is checked on the item and again after reopening.
                base->m_DataTypefontCmbBox->setCurrentIndex(4);
                base->Monitor_Address_EntryBtn->click();
                show->m_totalspBox->setValue(4);
            } else if (form == 1) {
                base->m_asciiInputBtn->click();
                // The address is typed into the field here, without the address dialog, so both
                // ways of giving an address are covered.
                base->Monitor_Address->setText(QStringLiteral("LW40"));
                show->m_totalspBox->setValue(10);
            } else {
                base->m_timeInputBtn->click();
                base->m_WeekckBox->click();
                base->m_TimecbBox->setCurrentIndex(1);
            }
            // The button is clicked so that the dialog's own checks run. result() then tells the
            // caller whether they let it close as accepted.
            v->m_okBtn->click();
            return v->result();
        });
        ZudDrawScene* scene = editor.scene();
        for (form = 0; form < 3; ++form) {
            // Triggering the action runs the dialog through the handler and leaves a pending item
            // in the editor. place() then puts it down, at x 40, 190 and 340 for the three forms.
            w->controlPalette().action(ItemIds::KindDataDisplay)->trigger();
            QVERIFY(w->editor().pendingItem());
            place(w, scene, QPointF(40 + 150 * form, 60));
        }
        QList<DataDisplayItem*> made = displays(scene);
        QCOMPARE(made.size(), 3);
        QCOMPARE(made[0]->kindId(), 12);
        QCOMPARE(made[0]->numericAttr.nDataType, qint16(4));
        QCOMPARE(made[0]->numericAttr.monitorAddr.sText, QStringLiteral("LW30"));
        QCOMPARE(made[0]->numericAttr.sInputMax, QStringLiteral("FFFF"));
        QCOMPARE(made[0]->numericAttr.nTotalDigits, qint16(4));
        QCOMPARE(made[1]->kindId(), 16);
        QCOMPARE(made[1]->asciiAttr.monitorAddr.sText, QStringLiteral("LW40"));
        QCOMPARE(made[1]->asciiAttr.nCharCount, qint16(10));
        QCOMPARE(made[2]->kindId(), 17);
        QCOMPARE(made[2]->dateAttr.bShowWeek, quint8(1));
        QCOMPARE(made[2]->dateAttr.nTimeFormat, qint16(1));
        QVERIFY(made[0]->textItem());

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        // Closing ends the life of the old items, so the list is fetched again from the reopened
        // scene before it is used.
        w->closeProject();
        w->createopenprodlg(path);
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        made = displays(editor.scene());
        QCOMPARE(made.size(), 3);
        QCOMPARE(made[0]->numericAttr.sInputMax, QStringLiteral("FFFF"));
        QCOMPARE(made[1]->asciiAttr.nCharCount, qint16(10));
        QCOMPARE(made[2]->dateAttr.nTimeFormat, qint16(1));

        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        // The file is a run of 640-byte records, each with its kind id in the first byte. An empty
        // file would pass this check too; the look for all three kinds at the end rules that out.
        QCOMPARE(r.size() % 640, 0);
        QList<int> kinds;
        for (int at = 0; at < r.size(); at += 640) {
            kinds << quint8(r.at(at));
            if (quint8(r.at(at)) == 12)
                QCOMPARE(qFromLittleEndian<qint16>(r.constData() + at + 302), qint16(4));
        }
        QVERIFY(kinds.contains(12) && kinds.contains(16) && kinds.contains(17));
    }

    // A font chosen in one interface language is the same font in the
    // other: the dialog shows it by its name there, and an OK with nothing
    // changed keeps the control byte for byte.
    void fontKeptAcrossInterfaceLanguages_data()
    {
        QTest::addColumn<bool>("ascii");
        QTest::addColumn<int>("font");
        QTest::addColumn<bool>("madeInEnglish");
        QTest::addColumn<QString>("shownAfter");
        QTest::newRow("number, digital, Chinese then English")
            << false << 1 << false << "Digital fonts";
        // The expected name is the one in the language switched to, not the one in which the font
        // was chosen.
        QTest::newRow("number, medium line, English then Chinese")
            << false << 2 << true << QString::fromUtf8("方正中等线简体");
        QTest::newRow("text, digital, Chinese then English")
            << true << 1 << false << "Digital fonts";
        QTest::newRow("number, general, Chinese then English")
            << false << 0 << false << "General font";
    }
    // Makes the control in one interface language and saves it, then switches the language, opens
    // the control's properties and presses OK with nothing changed. The project file must have the
    // same bytes before and after.
    void fontKeptAcrossInterfaceLanguages()
    {
        QFETCH(bool, ascii);
        QFETCH(int, font);
        QFETCH(bool, madeInEnglish);
        QFETCH(QString, shownAfter);
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        auto interfaceIn = [w](bool english) {
            (english ? w->form().action_english : w->form().action_chinese)->trigger();
        };
        interfaceIn(madeInEnglish);
        QString shown;
        // Turns the one handler from making to confirming. While true it picks form and font; once
        // false it just reads the shown font and presses OK.
        bool making = true;
        Prompter::setDialogHandler([&](QDialog& d) {
            auto* v = qobject_cast<QValueDlg*>(&d);
            // Rejecting a dialog that is not shown makes the test fail further on: no control is
            // made the first time, and the font text stays empty the second time.
            if (!v || !UserInput::shown(v))
                return int(QDialog::Rejected);
            if (making && ascii)
                UserInput::click(v->basePage()->m_asciiInputBtn);
            // The display page is the second tab. It is brought to the front first, as the font
            // box is then worked like a user would work it.
            QTabBar* tabs = v->tabs()->tabBar();
            UserInput::click(tabs, tabs->tabRect(1).center());
            if (making)
                UserInput::choose(v->showPage()->m_fontCbBox, font);
            // Read before OK, while the dialog is still open.
            shown = v->showPage()->m_fontCbBox->currentText();
            UserInput::click(v->m_okBtn);
            return v->result();
        });
        w->controlPalette().action(ItemIds::KindDataDisplay)->trigger();
        QVERIFY(w->editor().pendingItem());
        place(w, editor.scene(), QPointF(60, 60));
        QList<DataDisplayItem*> made = displays(editor.scene());
        QCOMPARE(made.size(), 1);
        const int chosen = ascii ? made[0]->asciiAttr.nFont : made[0]->numericAttr.nFont;
        // The stored font name. It has to stay the same even though the name shown in the dialog
        // changes with the interface language.
        const QString name = ascii ? made[0]->asciiAttr.sFont : made[0]->numericAttr.sFont;
        QCOMPARE(chosen, font);
        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        // The same QFile is opened again after the second save, and open() fails on a file that is
        // already open.
        file.close();

        interfaceIn(!madeInEnglish);
        making = false;
        // Cleared so that a properties dialog that never opens cannot pass on the text left from
        // the first round.
        shown.clear();
        w->editor().openItemProperties(made[0]);
        Prompter::setDialogHandler(nullptr);
        QCOMPARE(shown, shownAfter);
        made = displays(editor.scene());
        QCOMPARE(made.size(), 1);
        QCOMPARE(ascii ? made[0]->asciiAttr.nFont : made[0]->numericAttr.nFont, qint16(font));
        QCOMPARE(ascii ? made[0]->asciiAttr.sFont : made[0]->numericAttr.sFont, name);
        w->createsavedlg();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll() == before, "the saved project differs");
        file.close();

        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        // One control gives exactly one 640-byte record. The font index is read as a 16-bit
        // little-endian number at 294 for numeric and ASCII rows alike.
        QCOMPARE(r.size(), 640);
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 294), qint16(font));
    }

    // Checks a dialog built without an item, untouched: data type 0 with the limits of a signed
    // 16-bit number, -32768 to 32767, on both pages.
    void newControlDefaults()
    {
        QTemporaryDir home;
        Editor editor(home);
        QValueDlg dialog;
        QValueBaseDlg* base = dialog.basePage();
        QValueShowDlg* show = dialog.showPage();
        QCOMPARE(dialog.tabs()->count(), 4);
        QCOMPARE(base->m_DataTypefontCmbBox->currentIndex(), 0);
        QVERIFY(base->m_AllowInputckBox->isChecked());
        QVERIFY(base->checkBox_2->isChecked());
        // With checkBox_2 checked the input address field is locked, yet it still holds an
        // address, LW0.
        QVERIFY(!base->m_offsetAddress_2->isEnabled());
        QCOMPARE(base->m_offsetAddress_2->text(), QStringLiteral("LW0"));
        QCOMPARE(base->m_MaxLimitspBox->text(), QStringLiteral("32767"));
        QCOMPARE(base->m_MinLimitspBox->text(), QStringLiteral("-32768"));
        QCOMPARE(show->m_nLowerNumberspBox->text(), QStringLiteral("-32768"));
        QCOMPARE(show->m_nHightNumberspBox->text(), QStringLiteral("32767"));
        QCOMPARE(base->m_GainBox->text(), QStringLiteral("1"));
        QCOMPARE(base->m_OffsetBox->text(), QStringLiteral("0"));
        QCOMPARE(base->m_ShowlineEdit->text(), QStringLiteral("YYYY/MM/DD"));
        // The preview shows five digits.
        QCOMPARE(dialog.previewItem()->textChildText().left(5), QStringLiteral("88888"));
        // The date and time form has no keyboard page.
        base->m_timeInputBtn->click();
        // The page count goes from 4 to 3 and back to 4 with the form, so a tab index held across
        // a form change may no longer point at the same page.
        QCOMPARE(dialog.tabs()->count(), 3);
        QCOMPARE(show->m_fontCbBox->count(), 1);
        base->m_dateInputBtn->click();
        QCOMPARE(dialog.tabs()->count(), 4);
    }

    // The basic page from the top: the form buttons over a line, then the
    // data type, monitor, offset, check and input address rows, each with
    // its option at the right, the two groups side by side and the macro
    // group; the date and time group starts just under the line.
    void basicPageArrangement()
    {
        QTemporaryDir home;
        Editor editor(home);
        QValueDlg dialog;
        QValueBaseDlg* base = dialog.basePage();
        // Gives a null rectangle for a name that is not found, so a renamed widget fails with its
        // name in the message instead of crashing. The geometry is relative to the widget's
        // parent, so compare only widgets with the same parent.
        const auto at = [base](const char* name) {
            auto* w = base->findChild<QWidget*>(QString::fromLatin1(name));
            return w ? w->geometry() : QRect();
        };
        // The order is the rule being tested: rows from top to bottom, names within a row from
        // left to right.
        const QList<QStringList> rows = {
            { "m_dateInputBtn", "m_asciiInputBtn", "m_timeInputBtn" },
            { "line_value" },
            { "m_DataTypefontCmbBox", "check_cloud" },
            { "Monitor_Address", "m_HtoLCkBox" },
            { "Offset_Address", "showAddrBox" },
            { "m_AllowInputckBox", "checkBox_2", "m_secretCkBox", "showInputFlag" },
            { "m_offsetAddress_2", "comboBox_Code" },
            { "m_AllowInputgroupBox", "m_scalGroupBox" },
            { "m_UseMacroCkkgroupBox" },
        };
        // Both edges start at -1 so that a first widget at coordinate 0 passes. QRect::bottom() is
        // the last pixel inside, so rows may touch: a row covering 0 to 19 allows the next one to
        // start at 20.
        int bottom = -1;
        for (const QStringList& row : rows) {
            const QRect first = at(qPrintable(row.first()));
            QVERIFY2(first.isValid(), qPrintable(row.first()));
            QVERIFY2(first.top() > bottom, qPrintable(row.first()));
            int right = -1;
            for (const QString& name : row) {
                const QRect r = at(qPrintable(name));
                // Widgets in one row share the same top edge to the pixel and do not overlap
                // sideways. Their heights are free, since the next row is measured from the first
                // widget's bottom.
                QVERIFY2(r.top() == first.top() && r.left() > right, qPrintable(name));
                right = r.right();
            }
            bottom = first.bottom();
        }
        const QRect line = at("line_value");
        const QRect date = at("m_DateTimegroupBox");
        // The group has to start 1 to 9 pixels below the last pixel of the line.
        QVERIFY(date.top() > line.bottom() && date.top() - line.bottom() < 10);
        QVERIFY(date.bottom() < at("m_AllowInputgroupBox").top());
        // No empty band above the mode row; the range rows are type,
        // minimum, maximum, each row's constant and address fields on one spot.
        QVERIFY2(at("m_dateInputBtn").top() <= 12,
            qPrintable(QString::number(at("m_dateInputBtn").top())));
        const QRect type = at("m_LimitSourcecbBox");
        const QRect least = at("m_MinLimitspBox");
        const QRect most = at("m_MaxLimitspBox");
        QVERIFY(type.bottom() < least.top() && least.bottom() < most.top());
        QCOMPARE(at("m_MinLimitlineEdit").top(), least.top());
        QCOMPARE(at("m_MaxLimitlineEdit").top(), most.top());
        QCOMPARE(at("label_17").top(), least.top());
        QCOMPARE(at("label_4").top(), most.top());
    }

    // With date, week and time shown the sample field and the preview show
    // the whole sample: the field holds its text, the preview no scroll bar.
    void dateWeekAndTimeSampleShowsWhole()
    {
        QTemporaryDir home;
        Editor editor(home);
        QValueDlg dialog;
        dialog.show();
        // The dialog has to be on screen here. In a hidden window isVisible() is false for every
        // child, and the scroll bar checks would pass without testing anything.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QValueBaseDlg* base = dialog.basePage();
        base->m_timeInputBtn->click();
        base->m_WeekckBox->click();
        base->m_TimeckBox->click();
        base->m_TimecbBox->setCurrentIndex(1);
        // Delivers the layout requests posted by the clicks above, so the widths read below are
        // the settled ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(base->m_ShowlineEdit->text(), QStringLiteral("YYYY/MM/DD (Mon) HH:MM:SS"));
        const QFontMetrics metrics(base->m_ShowlineEdit->font());
        // Measures the sample in the field's own font and asks for six pixels to spare.
        QVERIFY2(metrics.horizontalAdvance(base->m_ShowlineEdit->text()) + 6
                < base->m_ShowlineEdit->width(),
            qPrintable(QString::number(base->m_ShowlineEdit->width())));
        auto* view = dialog.findChild<QGraphicsView*>();
        QVERIFY(view && view->scene());
        QVERIFY(!view->horizontalScrollBar()->isVisible());
        QVERIFY(!view->verticalScrollBar()->isVisible());
        // The scene's bounds in viewport pixels. Mapping rounds to whole pixels, hence the one
        // pixel of tolerance on each side below.
        const QRect shown = view->mapFromScene(view->scene()->itemsBoundingRect()).boundingRect();
        QVERIFY2(view->viewport()->rect().adjusted(-1, -1, 1, 1).contains(shown),
            qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                           .arg(shown.width())
                           .arg(shown.height())
                           .arg(view->viewport()->width())
                           .arg(view->viewport()->height())));
    }

    // A control the dialog makes carries the new-control mark in the
    // record of its form; the record of an edited control does not, where
    // the OK changed something.
    void newControlMark_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("numeric") << 0;
        QTest::newRow("ascii") << 1;
        QTest::newRow("date and time") << 2;
    }
    // Runs three dialogs one after another: one makes the control, one confirms it unchanged, one
    // edits it. The mark has to go 1, 1, 0.
    void newControlMark()
    {
        QFETCH(int, form);
        QTemporaryDir home;
        Editor editor(home);
        // The mark lies in the record of the control's form, and in the date record the field is
        // nReserved2, not nReserved.
        const auto mark = [form](const DataDisplayItem* d) {
            return form == 0 ? d->numericAttr.nReserved
                : form == 1  ? d->asciiAttr.nReserved
                             : d->dateAttr.nReserved2;
        };
        QValueDlg made;
        // Listed in form order, so the form number is the index. A new dialog starts as numeric,
        // so form 0 needs no click.
        QRadioButton* buttons[] = { made.basePage()->m_dateInputBtn,
            made.basePage()->m_asciiInputBtn, made.basePage()->m_timeInputBtn };
        if (form != 0)
            buttons[form]->click();
        made.m_okBtn->click();
        QVERIFY2(made.resultItem(), qPrintable(editor.boxes.join('\n')));
        QCOMPARE(mark(made.resultItem()), 1);
        // An OK that changed nothing is no edit: the record keeps its mark.
        QValueDlg unchanged(made.resultItem());
        unchanged.m_okBtn->click();
        QVERIFY2(unchanged.resultItem(), qPrintable(editor.boxes.join('\n')));
        QCOMPARE(mark(unchanged.resultItem()), 1);
        // Built on the first dialog's item again, not on the unchanged result. That item still
        // carries the mark, so a 0 afterwards comes from this edit.
        QValueDlg edited(made.resultItem());
        // The edit has to change something the form's own record stores: the week for date and
        // time, the monitor address for the other two.
        if (form == 2)
            edited.basePage()->m_WeekckBox->click();
        else
            edited.basePage()->Monitor_Address->setText(QStringLiteral("LW5"));
        edited.m_okBtn->click();
        QVERIFY2(edited.resultItem(), qPrintable(editor.boxes.join('\n')));
        QCOMPARE(mark(edited.resultItem()), 0);
    }

    // The display page: its groups and captions, the font lists of each
    // form (a size that the new list has survives a change), the ranges and
    // the captions per form.
    void displayPageForm()
    {
        QTemporaryDir home;
        Editor editor(home);
        QValueDlg dialog;
        QValueShowDlg* show = dialog.showPage();
        QCOMPARE(show->size(), QSize(607, 483));
        const QPair<const char*, const char*> groups[] = { { "groupBox_font", "Font" },
            { "groupBox_show", "Display" }, { "groupBox_2", "Color Set" },
            { "groupBox_4", "Shape prop" }, { "groupBox_Range", "Range Display setting" } };
        // The object names are part of what is checked: a renamed group fails at findChild()
        // before its title is compared.
        for (const auto& [name, title] : groups) {
            auto* box = show->findChild<QGroupBox*>(name);
            QVERIFY2(box, name);
            QCOMPARE(box->title(), QString(title));
        }
        const QPair<const char*, const char*> captions[] = { { "label", "Font:" },
            { "label_2", "Font Size:" }, { "m_sDecimalTypelabel", "Decimal digits:" },
            { "label_8", "Pattern:" }, { "label_3", "Adjustment:" }, { "label_Trans", "Alpha:" },
            { "m_LowColorlabel", "Low Bit BG Color:" },
            { "m_HightColorlabel", "High Bit BG Color:" }, { "label_18", "Range Type:" },
            { "m_nLowerNumberlabel", "Low Limit:" }, { "m_nHightNumberlabel", "High Limit:" } };
        for (const auto& [name, text] : captions) {
            auto* label = show->findChild<QLabel*>(name);
            QVERIFY2(label, name);
            QCOMPARE(label->text(), QString(text));
        }
        QCOMPARE(show->m_SelectLibpushBtn->text(), QString("System gallery"));
        QCOMPARE(show->m_SelectPicpushBtn->text(), QString("External gallery"));
        QCOMPARE(show->m_deletepicbtn->focusPolicy(), Qt::NoFocus);
        QCOMPARE(show->m_DecimalspBox->maximum(), 99);
        QCOMPARE(show->spin_Trans->maximum(), 255);
        QCOMPARE(show->spin_Trans->value(), 255);
        // Returns the texts in list order. The order matters because controls store the index:
        // index 3 means 40 in the numeric size list but 48 in the date list.
        const auto items = [](QComboBox* box) {
            QStringList texts;
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
            return texts;
        };
        QCOMPARE(items(show->m_fontCbBox),
            (QStringList { "General font", "Digital fonts", "Founder of medium line simplified" }));
        QCOMPARE(items(show->m_fontSizecbBox),
            (QStringList { "16", "24", "32", "40", "48", "64", "96", "192" }));
        QCOMPARE(show->m_DataColorlabel->text(), QString("Value Color"));
        // 24 is index 1 in the numeric list and index 2 in the date list, so surviving the form
        // change shows that the size is carried over by its text and not by its index.
        show->m_fontSizecbBox->setCurrentIndex(1); // 24
        dialog.basePage()->m_timeInputBtn->click();
        QCOMPARE(items(show->m_fontCbBox), QStringList { "Chinese font" });
        QCOMPARE(items(show->m_fontSizecbBox),
            (QStringList { "12", "16", "24", "48", "64", "96", "192" }));
        QCOMPARE(show->m_fontSizecbBox->currentText(), QString("24"));
        // isHidden() is used because this dialog is never shown. isVisible() would be false for
        // every widget here, while isHidden() tells which ones were hidden on purpose.
        QVERIFY(show->groupBox_Range->isHidden());
        QVERIFY(show->checkBox_3D->isHidden() && !show->checkBox_3D->isEnabled());
        QCOMPARE(show->m_totallabel->text(), QString("Total Digits:"));
        // The ASCII form: no range, characters instead of digits; the modes
        // leave the decimals caption as it was.
        dialog.basePage()->m_asciiInputBtn->click();
        QVERIFY(show->groupBox_Range->isHidden());
        QCOMPARE(show->m_totallabel->text(), QString("Characters:"));
        QCOMPARE(show->m_DataColorlabel->text(), QString("Text Color"));
        QCOMPARE(show->m_DataBackColorlabel->text(), QString("Text BG Color"));
        QVERIFY(!show->m_DecimalspBox->isEnabled() && !show->m_adjust->isEnabled());
        QVERIFY(show->m_totalspBox->isEnabled() && show->m_sDecimalTypelabel->isEnabled());
        // Custom display locks the digits; a form change to numbers opens
        // the total again, the decimals stay locked.
        dialog.basePage()->m_dateInputBtn->click();
        show->m_customBox->click();
        QVERIFY(!show->m_totalspBox->isEnabled() && !show->m_DecimalspBox->isEnabled());
        dialog.basePage()->m_asciiInputBtn->click();
        dialog.basePage()->m_dateInputBtn->click();
        QVERIFY(show->m_totalspBox->isEnabled() && !show->m_DecimalspBox->isEnabled());
        show->m_customBox->click();
        dialog.basePage()->m_dateInputBtn->click();
        show->m_fontSizecbBox->setCurrentIndex(3); // 40
        // Swaps the size list directly, without the form buttons, to test the list change by
        // itself.
        show->setTimePara(true);
        // 40 is not in the date list: its first size.
        QCOMPARE(show->m_fontSizecbBox->currentText(), QString("12"));
        // Back to the numeric list, 48 stays 48 and 12 gives its first, 16.
        show->m_fontSizecbBox->setCurrentIndex(3); // 48
        show->setTimePara(false);
        QCOMPARE(show->m_fontSizecbBox->currentText(), QString("48"));
        show->setTimePara(true);
        show->m_fontSizecbBox->setCurrentIndex(0); // 12
        show->setTimePara(false);
        QCOMPARE(show->m_fontSizecbBox->currentText(), QString("16"));
        // The custom display text takes digits and points only.
        int at = 0;
        QString entered = "1.5a";
        // validate() takes both arguments by reference, hence the named variables. A line edit
        // refuses a key whose result is Invalid, so the letter could not be typed at all.
        QCOMPARE(show->CustomLineEdit->validator()->validate(entered, at), QValidator::Invalid);
        entered = "1.5";
        QCOMPARE(show->CustomLineEdit->validator()->validate(entered, at), QValidator::Acceptable);
        // Checking one look option unchecks the other.
        show->checkBox_3D->setEnabled(true);
        show->checkBox_3D->setVisible(true);
        // Set while the other box is unchecked, so the click that follows has something to clear.
        // That click works because the 3D box was enabled by hand above; click() does nothing on a
        // disabled button.
        show->checkBox_Trans->setChecked(true);
        show->checkBox_3D->click();
        QVERIFY(show->checkBox_3D->isChecked() && !show->checkBox_Trans->isChecked());
    }

    // A new date and time display grows until its sample shows whole, and
    // keeps that box when the form changes back.
    void dateTimeSampleShowsWhole()
    {
        QTemporaryDir home;
        Editor editor(home);
        QValueDlg dialog;
        // The size before the form change, kept to show that the box really grew and was not
        // already wide enough.
        const QSizeF start = dialog.previewItem()->sceneBoundingRect().size();
        dialog.basePage()->m_timeInputBtn->click();
        // This pointer is used again after the change back to numbers, so the test relies on the
        // preview keeping the same text item through form changes.
        const auto* text = dynamic_cast<const QSimpleTextItem*>(dialog.previewItem()->textItem());
        QVERIFY(text);
        QCOMPARE(text->text(), QStringLiteral("YYYY/MM/DD"));
        // The room the sample needs, measured in the text item's own font. Box and need are both
        // compared in width and height.
        const QSizeF need = QFontMetricsF(text->font()).size(0, text->text());
        const QSizeF box = text->sceneBoundingRect().size();
        QVERIFY2(box.width() >= need.width() && box.height() >= need.height(),
            qPrintable(QStringLiteral("%1 x %2 for %3 x %4")
                           .arg(box.width())
                           .arg(box.height())
                           .arg(need.width())
                           .arg(need.height())));
        QVERIFY(box.width() > start.width());
        dialog.basePage()->m_dateInputBtn->click();
        QCOMPARE(text->sceneBoundingRect().size(), box);
    }

    // Each type sets limits written in its own base on both pages.
    void typeLimits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("shownHigh");
        QTest::newRow("hex") << 4 << "FFFF"
                             << "0"
                             << "ffff";
        // 177777 octal is 65535, the same highest value as FFFF in the hexadecimal row.
        QTest::newRow("octal") << 3 << "177777"
                               << "0"
                               << "177777";
        // The two pages differ for this type: the input maximum is 2147483647 (2^31 - 1) and the
        // high limit on the display page 4294967295 (2^32 - 1), both written in octal.
        QTest::newRow("32 octal") << 9 << "17777777777"
                                  << "0"
                                  << "37777777777";
        QTest::newRow("32 bcd") << 7 << "99999999"
                                << "-99999999"
                                << "99999999";
        // Five binary digits (31), not above the type's highest, 32.
        QTest::newRow("binary") << 11 << "11111"
                                << "0"
                                << "100000";
    }
    void typeLimits()
    {
        QFETCH(int, type);
        QFETCH(QString, maximum);
        QFETCH(QString, minimum);
        QFETCH(QString, shownHigh);
        QTemporaryDir home;
        Editor editor(home);
        QValueDlg dialog;
        QValueBaseDlg* base = dialog.basePage();
        // Changing the type rewrites the limits on both pages, so limits have to be set after the
        // type and never before it.
        base->m_DataTypefontCmbBox->setCurrentIndex(type);
        QCOMPARE(base->m_MaxLimitspBox->text(), maximum);
        if (type != 7)
            QCOMPARE(base->m_MinLimitspBox->text(), minimum);
        // A comparison of text, so case counts: the hexadecimal type shows "ffff" here but "FFFF"
        // as the input maximum.
        QCOMPARE(dialog.showPage()->m_nHightNumberspBox->text(), shownHigh);
    }

    // The four limit fields take only numbers of the chosen type: its base,
    // its range and its decimals; what a key would spoil is not taken.
    void limitFieldsTakeNumbersOnly_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("decimal, letters") << 0 << "12ab"
                                          << "12";
        QTest::newRow("decimal, negative") << 0 << "-300"
                                           << "-300";
        // 4000 is within 32767. The fifth key would make 40000, so that key is refused and the
        // four digits stay.
        QTest::newRow("decimal, over the range") << 0 << "40000"
                                                 << "4000";
        QTest::newRow("unsigned, no sign") << 1 << "-5"
                                           << "5";
        QTest::newRow("hex") << 4 << "FfZ"
                             << "Ff";
        // 1FFF is taken; one more F would give 1FFFF, above FFFF, and is refused.
        QTest::newRow("hex, over the range") << 4 << "1FFFF"
                                             << "1FFF";
        QTest::newRow("float, four decimals") << 8 << "1.23456"
                                              << "1.2345";
        // The point is refused and the next key is still taken, so 7.5 ends as 75. A refused key
        // does not stop the typing.
        QTest::newRow("integer, no point") << 5 << "7.5"
                                           << "75";
        // 8 is not an octal digit, so 17 stays.
        QTest::newRow("octal") << 3 << "178"
                               << "17";
        QTest::newRow("binary") << 11 << "1012"
                                << "101";
    }
    // Types the text key by key into each of the four limit fields and compares what is left. A
    // refused key leaves the field as it was.
    void limitFieldsTakeNumbersOnly()
    {
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QTemporaryDir home;
        Editor editor(home);
        QValueDlg dialog;
        QValueBaseDlg* base = dialog.basePage();
        QValueShowDlg* show = dialog.showPage();
        base->m_DataTypefontCmbBox->setCurrentIndex(type);
        for (QLineEdit* field : { base->m_MaxLimitspBox, base->m_MinLimitspBox,
                 show->m_nLowerNumberspBox, show->m_nHightNumberspBox }) {
            QVERIFY2(field->validator(), qPrintable(field->objectName()));
            // The type change has just filled the field with its own limit, which would otherwise
            // stand in front of the typed keys.
            field->clear();
            // Key by key, as typed: each goes through the field's validator.
            for (const QChar c : typed)
                field->insert(QString(c));
            QCOMPARE(field->text(), kept);
        }
    }

    // Input limits are compared as numbers of the type's base; the first
    // refusal keeps the dialog open and makes no control.
    void inputLimitChecks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("hex ordered") << 4 << "A"
                                     << "FF" << true;
        QTest::newRow("hex reversed") << 4 << "FF"
                                      << "A" << false;
        // Equal limits are accepted; a minimum above the maximum is what gets refused.
        QTest::newRow("decimal equal") << 0 << "10"
                                       << "10" << true;
        QTest::newRow("decimal reversed") << 0 << "20"
                                          << "10" << false;
        // "abc" counts as 0, and 0 is not above 10, so OK accepts it.
        QTest::newRow("letters read as 0") << 0 << "abc"
                                           << "10" << true;
        // An empty minimum is not read as 0: it is refused, unlike the letters in the row above.
        QTest::newRow("minimum empty") << 0 << ""
                                       << "10" << false;
        // 11 and 100 are 3 and 4 in base 2.
        QTest::newRow("binary") << 11 << "11"
                                << "100" << true;
    }
    // Sets type and limits, presses OK once and checks both results together: either a control and
    // no message, or no control and exactly one message.
    void inputLimitChecks()
    {
        QFETCH(int, type);
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(bool, accepted);
        QTemporaryDir home;
        Editor editor(home);
        QValueDlg dialog;
        QValueBaseDlg* base = dialog.basePage();
        base->m_DataTypefontCmbBox->setCurrentIndex(type);
        // setText() does not go through the field's validator, so texts that could not be typed,
        // such as "abc", still reach the check made at OK.
        base->m_MinLimitspBox->setText(minimum);
        base->m_MaxLimitspBox->setText(maximum);
        dialog.m_okBtn->click();
        QCOMPARE(dialog.resultItem() != nullptr, accepted);
        QCOMPARE(editor.boxes.size(), accepted ? 0 : 1);
    }

    // Scaling's gain and offset take one number as typed, key by key: a
    // second point or a sign inside is refused where it is typed, a text
    // on the way to a number ("-") is refused at OK, and what OK keeps is
    // what the compiled record holds (gain at 328, offset at 336).
    void scaleTakesOneNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("refusal");
        const QString gainNoNumber = "Scale - Gain must be a number!";
        // The second point is refused and the 3 after it is taken, which leaves 1.23.
        QTest::newRow("two points") << "1.2.3"
                                    << "1.23" << QString();
        QTest::newRow("sign inside") << "2-5"
                                     << "25" << QString();
        QTest::newRow("two signs") << "--1"
                                   << "-1" << QString();
        QTest::newRow("spaces") << " 1 2"
                                << "12" << QString();
        QTest::newRow("negative fraction") << "-0.5"
                                           << "-0.5" << QString();
        // Kept as typed, without a leading zero; it converts to 0.5 in the record.
        QTest::newRow("point first") << ".5"
                                     << ".5" << QString();
        // A lone sign may be the start of a number, so the field has to take it. That is why OK
        // needs a check of its own.
        QTest::newRow("sign only") << "-"
                                   << "-" << gainNoNumber;
        QTest::newRow("point only") << "."
                                    << "." << gainNoNumber;
        QTest::newRow("empty") << ""
                               << ""
                               << "Scale - Gain cannot be empty!";
        // 21 digits are typed and the last one is refused.
        QTest::newRow("past 20 characters") << "123456789012345678901"
                                            << "12345678901234567890" << QString();
    }
    // Follows one gain from the keys to the field, from there to the control's record and on to
    // the compiled bytes. Rows with a refusal text stop at the message.
    void scaleTakesOneNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, refusal);
        QTemporaryDir home;
        Editor editor(home);
        QValueDlg dialog;
        QValueBaseDlg* base = dialog.basePage();
        // The scale group is checked so that the gain is tested with scaling in use.
        base->m_scalGroupBox->setChecked(true);
        base->m_GainBox->clear();
        for (const QChar c : typed)
            base->m_GainBox->insert(QString(c));
        QCOMPARE(base->m_GainBox->text(), kept);
        dialog.m_okBtn->click();
        if (!refusal.isEmpty()) {
            QVERIFY(!dialog.resultItem());
            // A recorded message is the box title, a bar and the text. Comparing the whole list
            // also shows that nothing else was reported.
            QCOMPARE(editor.boxes, QStringList { "PanelWeft|" + refusal });
            return;
        }
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        DataDisplayItem* item = dialog.resultItem();
        QVERIFY(item);
        QCOMPARE(item->numericAttr.sGain, kept);
        ControlCompileInput in;
        QStringList reports;
        // Collects what the compile reports. The list is captured by reference, so it has to
        // outlive the compile input.
        in.report = [&reports](const QString& t, int) { reports << t; };
        const QByteArray r = item->compileRecord(in);
        double gain = 0;
        // The eight bytes are read as a little-endian integer and then copied into a double, which
        // gives the right value whatever the byte order of the machine and needs no pointer cast.
        const quint64 bits = qFromLittleEndian<quint64>(r.constData() + 328);
        memcpy(&gain, &bits, sizeof gain);
        QCOMPARE(gain, kept.toDouble());
        QVERIFY2(reports.isEmpty(), qPrintable(reports.join('\n')));
    }

    // A stored control with a gain the compile cannot read says so.
    void storedMalformedGainIsSaid()
    {
        QTemporaryDir home;
        Editor editor(home);
        QValueDlg dialog;
        dialog.m_okBtn->click();
        DataDisplayItem* item = dialog.resultItem();
        QVERIFY(item);
        // Written straight into the control, past the dialog that refuses such a text, to stand
        // for a gain that came in with a stored project.
        item->numericAttr.bScale = 1;
        item->numericAttr.sGain = QStringLiteral("1.2.3");
        ControlCompileInput in;
        QStringList reports;
        in.report = [&reports](const QString& t, int level) {
            reports << QString::number(level) + ":" + t;
        };
        item->compileRecord(in);
        // The whole list is compared: one report, at level 1, and no second one for the same gain.
        QCOMPARE(reports,
            QStringList { "1:Numeric display: the scale gain \"1.2.3\" is no number; it "
                          "compiles as 0" });
    }

    // Presses OK three times on one dialog: with both limits empty, with 20 to 10, and with 10 to
    // 10. A refusal leaves the dialog usable, and equal limits are accepted.
    void rangeDisplayChecks()
    {
        QTemporaryDir home;
        Editor editor(home);
        QValueDlg dialog;
        QValueShowDlg* show = dialog.showPage();
        show->groupBox_Range->setChecked(true);
        show->m_nLowerNumberspBox->setText(QString());
        show->m_nHightNumberspBox->setText(QString());
        dialog.m_okBtn->click();
        QVERIFY(!dialog.resultItem());
        // Only the first fault is reported.
        QCOMPARE(editor.boxes.size(), 1);
        show->m_nLowerNumberspBox->setText(QStringLiteral("20"));
        show->m_nHightNumberspBox->setText(QStringLiteral("10"));
        dialog.m_okBtn->click();
        QVERIFY(!dialog.resultItem());
        show->m_nLowerNumberspBox->setText(QStringLiteral("10"));
        dialog.m_okBtn->click();
        QVERIFY(dialog.resultItem());
        QCOMPARE(dialog.resultItem()->numericAttr.sRangeLow, QStringLiteral("10"));
        QCOMPARE(dialog.resultItem()->numericAttr.bRangeShow, quint8(1));
    }

    // A control whose macro is gone shows no macro and keeps none on OK;
    // an ASCII control is not bound to the first macro listed either.
    void goneMacroSelectsNothing_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("numeric") << 0;
        QTest::newRow("ascii") << 1;
    }
    // Both records name a macro that the project does not have. After OK the name has to be empty,
    // neither the old name nor the one macro that does exist.
    void goneMacroSelectsNothing()
    {
        QFETCH(int, form);
        QTemporaryDir home;
        Editor editor(home);
        // A compiled macro that does exist, so the list is not empty and a wrong fallback to its
        // first entry would show.
        ScriptRecord other;
        other.name = QStringLiteral("other");
        other.isMacro = true;
        other.setCompiled(true);
        editor.window->session().scripts().append(other);
        DataDisplayItem item;
        item.createTextChild(QRectF(0, 0, 70, 50), QStringLiteral("8"), 16);
        item.nDisplayKind = form;
        // Numeric and ASCII records are both filled, so one item serves both rows; nDisplayKind
        // decides which of them the dialog edits.
        item.numericAttr.bUseMacro = 1;
        item.numericAttr.sMacroName = QStringLiteral("gone");
        item.asciiAttr.nDisplayKind = 1;
        item.asciiAttr.bUseMacro = 1;
        item.asciiAttr.sMacroName = QStringLiteral("gone");
        item.asciiAttr.monitorAddr.setDefault(true);
        item.numericAttr.monitorAddr.setDefault(true);
        // Addresses and limits are valid here so that OK is not refused for another reason before
        // the macro matters.
        item.numericAttr.bInputSameAsMonitor = 1;
        item.numericAttr.sInputMin = QStringLiteral("0");
        item.numericAttr.sInputMax = QStringLiteral("10");
        QValueDlg dialog(&item);
        QValueBaseDlg* base = dialog.basePage();
        QCOMPARE(base->m_MacroCmBox->count(), 1);
        // The list holds the other macro, but nothing is selected.
        QCOMPARE(base->m_MacroCmBox->currentIndex(), -1);
        QVERIFY(!base->m_UseMacroCkkgroupBox->isEnabled());
        dialog.m_okBtn->click();
        QVERIFY2(dialog.resultItem(), qPrintable(editor.boxes.join('\n')));
        const QString name = form == 0 ? dialog.resultItem()->numericAttr.sMacroName
                                       : dialog.resultItem()->asciiAttr.sMacroName;
        QCOMPARE(name, QString());
    }

    // A macro that is not compiled yet stays chosen under its mark and is
    // kept on OK, never replaced by an empty name.
    void uncompiledMacroKept_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("numeric") << 0;
        QTest::newRow("ascii") << 1;
    }
    // Here the macro exists but setCompiled() was never called on it. It has to survive an OK,
    // unlike a macro that is gone.
    void uncompiledMacroKept()
    {
        QFETCH(int, form);
        QTemporaryDir home;
        Editor editor(home);
        ScriptRecord draft;
        draft.name = QStringLiteral("draft");
        draft.isMacro = true;
        // Added before the dialog is built, so the macro is in the project when the dialog looks
        // for it.
        editor.window->session().scripts().append(draft);
        DataDisplayItem item;
        item.createTextChild(QRectF(0, 0, 70, 50), QStringLiteral("8"), 16);
        item.nDisplayKind = form;
        item.asciiAttr.nDisplayKind = 1;
        item.numericAttr.bUseMacro = 1;
        item.numericAttr.sMacroName = QStringLiteral("draft");
        item.asciiAttr.bUseMacro = 1;
        item.asciiAttr.sMacroName = QStringLiteral("draft");
        item.asciiAttr.monitorAddr.setDefault(true);
        item.numericAttr.monitorAddr.setDefault(true);
        item.numericAttr.bInputSameAsMonitor = 1;
        item.numericAttr.sInputMin = QStringLiteral("0");
        item.numericAttr.sInputMax = QStringLiteral("10");
        QValueDlg dialog(&item);
        QValueBaseDlg* base = dialog.basePage();
        QVERIFY(base->m_MacroCmBox->currentText().startsWith(QStringLiteral("draft")));
        // The shown entry is the name with something added to it. What OK stores has to be the
        // bare name, so the entry text cannot simply be copied back.
        QVERIFY(base->m_MacroCmBox->currentText() != QStringLiteral("draft"));
        dialog.m_okBtn->click();
        QVERIFY2(dialog.resultItem(), qPrintable(editor.boxes.join('\n')));
        const QString name = form == 0 ? dialog.resultItem()->numericAttr.sMacroName
                                       : dialog.resultItem()->asciiAttr.sMacroName;
        QCOMPARE(name, QStringLiteral("draft"));
    }

    // A stored font size index that the list lacks lands on the nearest
    // size; a size that a form change leaves out of the new list gives the
    // list's first. OK never stores an index outside the list.
    void fontSizeKeptOrNearest_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("toDateTime");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        // Index 9 is past the eight numeric sizes. The dialog shows 16 and stores its index, 0.
        QTest::newRow("numeric, index past the list") << 0 << 9 << false << "16" << 0;
        QTest::newRow("numeric, negative index") << 0 << -1 << false << "16" << 0;
        QTest::newRow("numeric, kept") << 0 << 6 << false << "96" << 6;
        // The same index in the date form also gives 16, but there 16 is the second size, so 1 is
        // stored.
        QTest::newRow("date, index past the list") << 2 << 9 << false << "16" << 1;
        // Index 2 is 32 in the numeric list. The date list has no 32, so its first size, 12, is
        // taken.
        QTest::newRow("32 into the date list") << 0 << 2 << true << "12" << 0;
        // 48 is in both lists, so the size stays while the stored index moves from 4 to 3.
        QTest::newRow("48 into the date list") << 0 << 4 << true << "48" << 3;
    }
    // Opens a control with the given stored index, may switch it to date and time, and checks the
    // size shown and then the index that OK stores.
    void fontSizeKeptOrNearest()
    {
        QFETCH(int, form);
        QFETCH(int, index);
        QFETCH(bool, toDateTime);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        QTemporaryDir home;
        Editor editor(home);
        DataDisplayItem item;
        item.createTextChild(QRectF(0, 0, 70, 50), QStringLiteral("8"), 16);
        item.nDisplayKind = form;
        item.dateAttr.nDisplayKind = 2;
        item.dateAttr.bShowDate = 1;
        // Both records get the same index, so it does not matter which of them the row's form
        // reads.
        item.numericAttr.nFontSize = qint16(index);
        item.dateAttr.nFontSize = qint16(index);
        item.numericAttr.monitorAddr.setDefault(true);
        item.numericAttr.bInputSameAsMonitor = 1;
        item.numericAttr.sInputMin = QStringLiteral("0");
        item.numericAttr.sInputMax = QStringLiteral("10");
        QValueDlg dialog(&item);
        if (toDateTime)
            dialog.basePage()->m_timeInputBtn->click();
        QCOMPARE(dialog.showPage()->m_fontSizecbBox->currentText(), shown);
        dialog.m_okBtn->click();
        QVERIFY2(dialog.resultItem(), qPrintable(editor.boxes.join('\n')));
        // The stored index is in the date record when the control started as date and time or was
        // switched to it.
        const bool date = form == 2 || toDateTime;
        QCOMPARE(int(date ? dialog.resultItem()->dateAttr.nFontSize
                          : dialog.resultItem()->numericAttr.nFontSize),
            stored);
    }

    // A library picture that is gone fails the compile with its message; a
    // gallery picture this installation lacks (or one outside the gallery
    // folders, never opened) compiles as the stand-in.
    void missingPictureAtTheCompile_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("compiles");
        QTest::newRow("library picture gone") << 0 << "NoSuchPicture" << false;
        QTest::newRow("file outside the galleries") << 1 << "/etc/passwd" << true;
    }
    // Puts the control into the scene directly, without the dialog, so a picture that cannot be
    // found reaches the compile.
    void missingPictureAtTheCompile()
    {
        QFETCH(int, source);
        QFETCH(QString, picture);
        QFETCH(bool, compiles);
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        auto* d = new DataDisplayItem;
        d->createTextChild(QRectF(0, 0, 70, 50), QStringLiteral("8"), 16);
        d->numericAttr.monitorAddr.setDefault(true);
        d->numericAttr.bInputSameAsMonitor = 1;
        d->numericAttr.sPicture = picture;
        d->nPictureSource = source;
        d->setPos(20, 20);
        editor.scene()->addSceneItem(d, -1);
        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        Compile compile;
        QCOMPARE(compile.run(w, path), compiles);
        // The message has to be there exactly when the compile fails. For the row that compiles,
        // its absence is checked as well.
        QCOMPARE(compile.messages.join('\n').contains(
                     QStringLiteral("The numeric display control image does not exist")),
            !compiles);
    }

    // Choosing a picture counts nothing until OK; Cancel counts nothing.
    void pictureUseCountedOnOkOnly()
    {
        QTemporaryDir home;
        Editor editor(home);
        // Fetched after the Editor is built, and checked, because the picture library and the use
        // counts are both reached through it.
        ItemHost* host = ItemHost::current();
        QVERIFY(host);
        PicLibInfo picture;
        picture.sType = QStringLiteral("svg");
        picture.data = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                       "<rect width='10' height='10' fill='red'/></svg>";
        host->projectPictures().insert(QStringLiteral("P1"), picture);
        // Read afresh at each call. value() gives a default entry for a picture with no uses yet
        // and does not add one to the map.
        const auto uses = [&] { return host->pictureUses().value(QStringLiteral("P1")).nUseCount; };
        const int before = uses();
        {
            QValueDlg dialog;
            // Path and source are set by hand and the page's signal is sent, which stands for a
            // choice in the gallery without opening it. The fields are set first so they are in
            // place when the signal is handled.
            dialog.showPage()->picturePath = QStringLiteral("P1");
            dialog.showPage()->pictureSource = 0;
            emit dialog.showPage()->pictureChosen(QStringLiteral("P1"), 0);
            QVERIFY(dialog.previewItem()->pictureItem());
            // The preview already has the picture at this point, but the project does not count it
            // yet.
            QCOMPARE(uses(), before);
            dialog.m_cancelBtn->click();
        }
        // Checked again once the dialog is destroyed, so neither Cancel nor the clean-up may
        // change the count.
        QCOMPARE(uses(), before);
        QValueDlg dialog;
        dialog.showPage()->picturePath = QStringLiteral("P1");
        dialog.showPage()->pictureSource = 0;
        emit dialog.showPage()->pictureChosen(QStringLiteral("P1"), 0);
        dialog.m_okBtn->click();
        QVERIFY(dialog.resultItem());
        QCOMPARE(uses(), before + 1);
        QCOMPARE(dialog.resultItem()->nPictureSource, 0);
        // The control made here is numeric, yet its date record carries the picture name as well.
        QCOMPARE(dialog.resultItem()->dateAttr.sPicture, QStringLiteral("P1"));
    }

    // Editing shows the control's own text at 70 x 50; Cancel leaves it be.
    void editShowsTheControlAndCancelKeepsIt()
    {
        QTemporaryDir home;
        Editor editor(home);
        DataDisplayItem item;
        // Twice as wide as the 70 x 50 preview, so a dialog that wrote its preview size back would
        // show in the width checked at the end.
        item.createTextChild(QRectF(0, 0, 140, 60), QStringLiteral("12345\nLW5"), 16);
        item.numericAttr.nTotalDigits = 4;
        item.numericAttr.sInputMin = QStringLiteral("0");
        item.numericAttr.sInputMax = QStringLiteral("9");
        {
            // The dialog lives in its own block, so the item is checked after Cancel and after the
            // dialog is gone.
            QValueDlg dialog(&item);
            QCOMPARE(dialog.previewItem()->textChildText(), QStringLiteral("12345\nLW5"));
            QCOMPARE(qRound(dialog.previewItem()->sceneBoundingRect().width()), 70);
            QCOMPARE(dialog.showPage()->m_totalspBox->value(), 4);
            // A real change, 4 to 3, so that Cancel has something to discard.
            dialog.showPage()->m_totalspBox->setValue(3);
            dialog.m_cancelBtn->click();
            QVERIFY(!dialog.resultItem());
        }
        QCOMPARE(item.textChildText(), QStringLiteral("12345\nLW5"));
        QCOMPARE(item.numericAttr.nTotalDigits, qint16(4));
        QCOMPARE(qRound(item.sceneBoundingRect().width()), 140);
    }

    // The record handed over carries the preview's geometry, not leftovers.
    void geometryHeadFilled()
    {
        QTemporaryDir home;
        Editor editor(home);
        QValueDlg dialog;
        dialog.m_okBtn->click();
        QVERIFY(dialog.resultItem());
        // Elements 2 and 3 of the rectangles are width and height. The control's rectangle may be
        // wider than the text's 70 but not narrower.
        const ValueBaseAttr& n = dialog.resultItem()->numericAttr;
        QCOMPARE(n.textRect[2], qint16(70));
        QCOMPARE(n.textRect[3], qint16(50));
        QVERIFY(n.ctrlRect[2] >= 70);
    }

    // A record older than version 115 names its picture by file path: as
    // with the switch, a file of the project gallery enters the project's
    // library once per path and counts a use, another gallery file stays a
    // gallery picture, a path outside the galleries stays as stored.
    void oldPicturePathsAreImported()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        OldPictureGallery gallery;
        // Saves an item with the given picture to memory and loads it into a new one. The load
        // runs under the version in force at the time of the call. Returns null unless the load
        // used up the whole stream without an error.
        auto reread = [](int source, const QString& picture) {
            DataDisplayItem from;
            from.createTextChild(QRectF(0, 0, 110, 40), QStringLiteral("123"), 24);
            from.numericAttr.sPicture = picture;
            from.nPictureSource = source;
            QByteArray bytes;
            {
                // The block ends the writing stream before the same bytes are opened for reading.
                QDataStream out(&bytes, QIODevice::WriteOnly);
                ProjectStream::prepare(out);
                from.save(out);
            }
            QDataStream in(bytes);
            ProjectStream::prepare(in);
            auto to = std::make_unique<DataDisplayItem>();
            to->load(in);
            return in.status() == QDataStream::Ok && in.atEnd() ? std::move(to) : nullptr;
        };
        std::vector<std::unique_ptr<DataDisplayItem>> read;
        {
            // The old version holds for as long as this object lives. The block therefore
            // surrounds the loads and nothing else.
            ProjectStream::ReadContext version(114);
            for (int i = 0; i < gallery.stored.size(); ++i)
                read.push_back(reread(gallery.sources.at(i), gallery.stored.at(i)));
            // The first picture once more, now stored with source 1. The gallery has three
            // entries, so this is index 3 below.
            read.push_back(reread(1, gallery.stored.at(0)));
        }
        // Checks for null first, since the results are used without further checks from here on.
        for (const auto& d : read)
            QVERIFY(d);
        // Two of the four controls name the same file, so the library gains one picture while its
        // use count goes to 2.
        QCOMPARE(w->session().pictures().size(), 1);
        const QString name = w->session().pictures().firstKey();
        // Described by the file's name, as an import names it.
        QCOMPARE(w->session().pictures().first().sFileName, QStringLiteral("red.png"));
        QCOMPARE(w->session().pictures().first().nWidth, 4);
        QCOMPARE(w->session().pictureUses().value(name).nUseCount, 2);
        // Both controls now point at the library picture by name, with source 0, whatever source
        // they were stored with.
        for (int at : { 0, 3 }) {
            QCOMPARE(read[at]->nPictureSource, 0);
            QCOMPARE(read[at]->numericAttr.sPicture, name);
        }
        QCOMPARE(read[1]->nPictureSource, 1);
        QVERIFY(read[1]->numericAttr.sPicture.endsWith(QLatin1String("/Extern/knob.png")));
        QCOMPARE(read[2]->nPictureSource, 0);
        // The path was not taken into the library: it stays as stored, and so does its source 0.
        QCOMPARE(read[2]->numericAttr.sPicture, gallery.stored.at(2));
    }
};

// Supplies main() with an application object and runs the test slots. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestDataDisplayWindow)
#include "tst_datadisplaywindow.moc"
