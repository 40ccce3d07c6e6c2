// The static text and the message display in the designer: made from the
// palette commands through their dialogs, saved, reopened and compiled.
#include "../../../shared/userinput.h"
#include "app/controlpalette.h"
#include "app/mainwindow.h"
#include "app/textlistcsv.h"
#include "app/textviewer.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "controls/message/messageshowitem.h"
#include "controls/message/qmessageshow.h"
#include "controls/message/qmessageshowone.h"
#include "controls/statictext/statictextdlg.h"
#include "controls/statictext/statictextitem.h"
#include "controls/statictext/statictexts.h"
#include "document/projectsession.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qsimpletextitem.h"
#include "plc/addressinputdialog.h"
#include "project/projectsettings.h"
#include "shared/controlwindow_fixture.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtEndian>
#include <QtTest>

using CommandsFixture::Editor;
using namespace ControlWindow;

// Each test opens its own editor on a temporary folder. Dialogs that the designer runs modally go
// to a handler set in Prompter, which works the widgets and returns the dialog's result, so no
// test waits for a person. Tests of a single page build the page or dialog directly instead, but
// still need the editor for the project's languages and file version.
class TestTextWindow : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test, also after a failed one. The handlers capture locals of the test by
    // reference, so none may stay set once the test has returned.
    void cleanup() { Prompter::reset(); }

    void createEditSaveReopenCompile()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        QVERIFY(editor.scene());
        // One handler serves all dialogs of this test and tells them apart by type. It is entered
        // again while it still runs: clicking the address button on the message page opens the
        // address dialog, which comes back here before the page continues.
        Prompter::setDialogHandler([&](QDialog& d) {
            if (auto* a = qobject_cast<AddressInputDialog*>(&d)) {
                a->registerCombo()->setCurrentText(QStringLiteral("LW"));
                a->edit()->setText(QStringLiteral("30"));
                a->findChild<QPushButton*>(QStringLiteral("pushbtnintput"))->click();
                // The click has already closed the dialog with its own result, so a refused entry
                // would be passed on as a refusal.
                return a->result();
            }
            if (auto* s = qobject_cast<StaticTexts*>(&d)) {
                s->appearancePage()->plainTextEdit->setPlainText(QStringLiteral("Pump 1"));
                s->appearancePage()->IfBold->click();
                s->findChild<QPushButton*>(QStringLiteral("accept"))->click();
                return s->result();
            }
            if (auto* m = qobject_cast<qMessageShow*>(&d)) {
                qMessageShowOne* page = m->page();
                page->pushButton_addr->click();
                // Raised first, because the row chosen next exists only with three states.
                page->spinBox_total->setValue(3);
                page->tableWidget->setCurrentCell(2, 1);
                // Setting the current cell from code does not emit cellClicked, so the signal is
                // sent by hand to make the page take state 2 as the one being edited.
                emit page->tableWidget->cellClicked(2, 1);
                page->plainTextEdit->setPlainText(QStringLiteral("Overload"));
                // The second data type makes the monitor 32-bit, and the third font size is 24;
                // both are checked on the placed control.
                page->comboBox_dataType->setCurrentIndex(1);
                page->fontSize->setCurrentIndex(2);
                m->accept->click();
                return m->result();
            }
            // An unexpected dialog is cancelled instead of being left open.
            return int(QDialog::Rejected);
        });
        ZudDrawScene* scene = editor.scene();
        w->controlPalette().action(ItemIds::KindStaticText)->trigger();
        // The command alone puts nothing into the scene. The accepted control waits as the pending
        // item until place() sets it down.
        QVERIFY(w->editor().pendingItem());
        place(w, scene, QPointF(40, 40));
        StaticTextItem* text = only<StaticTextItem>(scene);
        QVERIFY(text);
        QCOMPARE(text->textAttr().vLanguages.value(0).sText, QStringLiteral("Pump 1"));
        QCOMPARE(text->textAttr().vLanguages.value(0).bBold, true);
        QCOMPARE(text->textAttr().nStyle, 1);

        w->controlPalette().action(ItemIds::KindMessageShow)->trigger();
        QVERIFY(w->editor().pendingItem());
        place(w, scene, QPointF(200, 100));
        QMessageShowAttr* message = only<QMessageShowAttr>(scene);
        QVERIFY(message);
        QCOMPARE(message->nStateCount, 3);
        QCOMPARE(message->states.size(), 3);
        QCOMPARE(message->states[2].texts.value(0).sText, QStringLiteral("Overload"));
        // The size was chosen while state 2 was shown, yet state 0 has it too: the page applies
        // the look to all states of the language.
        QCOMPARE(message->states[0].texts.value(0).nFontSize, 24);
        QCOMPARE(message->monitorAddr.sText, QStringLiteral("LW30"));
        QCOMPARE(message->b32Bit, true);

        // Editing the message display opens its dialog on it.
        QVERIFY(w->editor().undoStack()->count() >= 2);

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        // Closing the project ends the life of its items, so both pointers are looked up again
        // after the project is reopened.
        w->closeProject();
        w->createopenprodlg(path);
        // Any message shown while saving or opening fails the test, and its text is printed.
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        text = only<StaticTextItem>(editor.scene());
        message = only<QMessageShowAttr>(editor.scene());
        QVERIFY(text && message);
        QCOMPARE(text->textAttr().vLanguages.value(0).sText, QStringLiteral("Pump 1"));
        QCOMPARE(message->states[2].texts.value(0).sText, QStringLiteral("Overload"));
        QCOMPARE(message->monitorAddr.sText, QStringLiteral("LW30"));

        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        // The file is a row of 640-byte records, so a size that is not a multiple would mean a
        // damaged one. This also keeps the reads in the loop within the data.
        QVERIFY(r.size() % 640 == 0 && r.size() >= 640);
        int found = -1;
        // The first byte of a record is its kind, and 35 is the message display. The offset found
        // is the base for the field checks below.
        for (int at = 0; at < r.size(); at += 640)
            if (quint8(r.at(at)) == 35)
                found = at;
        QVERIFY(found >= 0);
        QCOMPARE(quint8(r.at(found + 256)), 1);
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + found + 258), 3);
        // The font size of the first language, in the same field that the record test reads at
        // 324.
        QCOMPARE(qFromLittleEndian<qint32>(r.constData() + found + 324), 24);
        const QByteArray b = compile.file("Message.dat");
        QCOMPARE(b.size(), 3 * 104);
        // Entry 2 starts at byte 208 and its text 4 bytes later, after the colour, at 212.
        QCOMPARE(b.mid(2 * 104 + 4, 8), QByteArray("Overload"));
        // The compile notes the size of each block as a 16-bit number; a single display gives the
        // one value 3 * 104 = 312.
        QCOMPARE(compile.ctx.messageSizes, QVector<quint16> { 312 });
    }

    // A refused monitor address keeps the dialog open and makes no control.
    void refusedAddressKeepsTheDialogOpen()
    {
        QTemporaryDir home;
        Editor editor(home);
        qMessageShow dialog;
        // A new message display starts with two states and the address LW0. Clearing the address
        // is what makes the OK below fail.
        QCOMPARE(dialog.page()->nStateCount, 2);
        QCOMPARE(dialog.page()->lineEdit_addr->text(), QStringLiteral("LW0"));
        dialog.page()->lineEdit_addr->setText(QString());
        dialog.accept->click();
        // No result means that OK stopped before making a control, and the one box is the message
        // telling the user why.
        QVERIFY(!dialog.resultItem());
        QCOMPARE(editor.boxes.size(), 1);
        // The preview follows the page.
        dialog.page()->plainTextEdit->setPlainText(QStringLiteral("Hi"));
        QSimpleTextItem* label = nullptr;
        for (QGraphicsItem* c : dialog.preview()->childItems())
            if (c->data(ItemIds::NameKey).toString() == QLatin1String("mText"))
                label = dynamic_cast<QSimpleTextItem*>(c);
        QVERIFY(label);
        // The text typed reaches the preview at once, without OK.
        QCOMPARE(label->text(), QStringLiteral("Hi"));
    }

    void staticTextPage()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        w->session().settings()->languageNames = { "English", "Deutsch" };
        StaticTextDlg page;
        // Nothing changes before the page is loaded.
        page.plainTextEdit->setPlainText(QStringLiteral("early"));
        // The page has an entry even before it is loaded, so a change that slipped through would
        // show up here.
        QVERIFY(!page.entries().at(0).sText.contains("early"));
        page.initDefaults();
        // One entry for each project language, all starting with the same defaults.
        QCOMPARE(page.entries().size(), 2);
        for (const StaticLangText& e : page.entries()) {
            QCOMPARE(e.sText, QStringLiteral("TEXT"));
            QCOMPARE(e.nFontSize, 16);
            QCOMPARE(e.sFrontColor, QStringLiteral("#ff0000"));
            QCOMPARE(e.nAlpha, 255);
        }
        // From here on, edits go to the entry of the second language; the first must still say
        // TEXT at the end.
        page.lanCombox->setCurrentIndex(1);
        page.plainTextEdit->setPlainText(QStringLiteral("B"));
        page.combo_Alignment->setCurrentIndex(1);
        // Fitting the text to its box takes over the font size, so that field is disabled, and the
        // alignment goes back to the first position.
        page.adaptText->click();
        QVERIFY(!page.FontSize->isEnabled());
        QCOMPARE(page.combo_Alignment->currentIndex(), 0);
        StaticTextAttr out;
        page.saveAttr(out);
        // The attribute has a text of its own besides the list, and it follows the language being
        // shown.
        QCOMPARE(out.sText, QStringLiteral("B"));
        QCOMPARE(out.nCurrentLanguage, 1);
        QCOMPARE(out.nLanguageCount, 2);
        QCOMPARE(out.vLanguages.size(), 2);
        QCOMPARE(out.vLanguages.at(0).sText, QStringLiteral("TEXT"));
        QCOMPARE(out.vLanguages.at(1).sText, QStringLiteral("B"));
        // The stored value is a code and not the position in the box: the first position, as set
        // by the fitting above, is saved as 5.
        QCOMPARE(out.vLanguages.at(1).nAlignment, 5);
        // A family the list lacks is typed into the font list.
        page.font->lineEdit()->setText(QStringLiteral("Panel Sans"));
        // The family is taken over when the entry is confirmed, so setting the text of the field
        // is not enough.
        QTest::keyClick(page.font->lineEdit(), Qt::Key_Return);
        QCOMPARE(page.entries().at(1).sFontName, QStringLiteral("Panel Sans"));

        // Loading turns entry codes back into positions, and a copy whose
        // language count differs from the project's shows language 0.
        StaticTextItem item;
        item.createDefaultChildren(QRectF(0, 0, 80, 30));
        StaticTextAttr a = out;
        // Code 4 has to come back as position 1, the counterpart of the 5 saved above for the
        // fitted text.
        a.vLanguages[0].nAlignment = 4;
        a.vLanguages[0].sBackColor = QStringLiteral("#123456");
        // The copy claims three languages while the project has two. Its current language 1 would
        // be valid, but the mismatch makes the page start at language 0.
        a.nLanguageCount = 3;
        a.nCurrentLanguage = 1;
        item.setTextAttr(a);
        StaticTextDlg loaded;
        loaded.loadAttr(&item);
        QCOMPARE(loaded.lanCombox->currentIndex(), 0);
        QCOMPARE(loaded.combo_Alignment->currentIndex(), 1);
        // Loading leaves the two texts of the item as they were; the claimed count of three adds
        // none.
        QCOMPARE(item.textAttr().vLanguages.size(), 2);
        // The fill shown is the language's own.
        QCOMPARE(loaded.BackColor->palette().color(QPalette::Window), QColor("#123456"));

        // The property rows are font, spacing, size, alignment; the fill
        // rows text colour, back and front colour, pattern.
        struct Group
        {
            QWidget* box;
            QList<QWidget*> rows;
        };
        const Group groups[] = {
            { page.groupBox,
                { page.font, page.WordInterval, page.FontSize, page.combo_Alignment } },
            { page.groupBox_3, { page.FontColor, page.BackColor, page.FrontColor, page.Pattern } },
        };
        // Checks that the rows stand in the listed order from top to bottom. A y position is
        // relative to the parent, so the parent is compared first; -1 lets the first row stand at
        // 0.
        for (const auto& [group, rows] : groups) {
            int top = -1;
            for (QWidget* w : rows) {
                QCOMPARE(w->parentWidget(), group);
                QVERIFY2(w->y() > top, qPrintable(w->objectName()));
                top = w->y();
            }
        }
    }

    // A static text in two languages, the second in a family this machine
    // lacks (as a project made elsewhere holds), through its dialog: the
    // language switches and OK keep both families, and the page shows the
    // one it cannot offer. A new static text has the panel's usual family.
    void staticTextKeepsAFamilyTheMachineLacks_data()
    {
        // The languages to show one after another before OK. Ending on either language matters,
        // because leaving a language and pressing OK are the two moments at which the page could
        // write its font field back.
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("OK on the lacking language") << QList<int> { 1 };
        QTest::newRow("there and back") << QList<int> { 1, 0 };
        QTest::newRow("back and forth") << QList<int> { 1, 0, 1 };
    }
    void staticTextKeepsAFamilyTheMachineLacks()
    {
        QFETCH(QList<int>, shown);
        const QString lacking = QStringLiteral("Lacking Sans 7");
        // The test means something only on a machine without this family, so an installed one
        // fails it here.
        QVERIFY(!QFontDatabase::families().contains(lacking));
        // The same family can be listed under its Chinese name or its English one, depending on
        // the system. The Chinese name is expected when the machine lists it.
        const QString usual = QFontDatabase::families().contains(QString::fromUtf8("微软雅黑"))
            ? QString::fromUtf8("微软雅黑")
            : QStringLiteral("Microsoft YaHei");
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        w->session().settings()->languageNames = { "English", "Deutsch" };
        QString fieldShown;
        Prompter::setDialogHandler([&](QDialog& d) {
            auto* dialog = qobject_cast<StaticTexts*>(&d);
            if (!dialog)
                return int(QDialog::Rejected);
            StaticTextDlg* page = dialog->appearancePage();
            // The handler serves two dialogs, the one that creates the text and the one that edits
            // it, and walks through the same languages in both.
            for (int language : std::as_const(shown)) {
                page->lanCombox->setCurrentIndex(language);
                // Read while the second language is on show, since the field holds the family of
                // that language just then. With several visits the last one counts.
                if (language == 1)
                    fieldShown = page->font->currentText();
            }
            dialog->findChild<QPushButton*>(QStringLiteral("accept"))->click();
            return dialog->result();
        });
        ZudDrawScene* scene = editor.scene();
        w->controlPalette().action(ItemIds::KindStaticText)->trigger();
        place(w, scene, QPointF(40, 40));
        StaticTextItem* text = only<StaticTextItem>(scene);
        QVERIFY(text);
        StaticTextAttr attr = text->textAttr();
        QCOMPARE(attr.vLanguages.size(), 2);
        for (const StaticLangText& e : std::as_const(attr.vLanguages))
            QCOMPARE(e.sFontName, usual);

        // Written straight into the item, as the page could not offer a family that the machine
        // does not have.
        attr.vLanguages[1].sFontName = lacking;
        text->setTextAttr(attr);
        // The creating dialog has already filled this, so without clearing it an edit that never
        // opened would go unnoticed.
        fieldShown.clear();
        // A double click opens the item's property dialog, which the handler answers at once.
        w->SlotItemDBClick(text);
        Prompter::setDialogHandler(nullptr);
        StaticTextItem* edited = only<StaticTextItem>(scene);
        // Editing replaces the item in the scene with a new one. The old pointer is used for the
        // comparison only.
        QVERIFY(edited && edited != text);
        QCOMPARE(fieldShown, lacking);
        QCOMPARE(edited->textAttr().vLanguages.value(0).sFontName, usual);
        QCOMPARE(edited->textAttr().vLanguages.value(1).sFontName, lacking);
    }

    // A project opened from a file of format 111 or older shows a font that
    // is no longer offered as "宋体"; later files keep it.
    void staticTextPageOldFont_data()
    {
        QTest::addColumn<int>("openedFile");
        QTest::addColumn<QString>("font");
        // The two rows lie on either side of the limit: version 111 replaces the family, 112 keeps
        // it.
        QTest::newRow("a 111 file") << 111 << QString::fromUtf8("宋体");
        QTest::newRow("a 112 file") << 112 << QStringLiteral("Droid Sans Fallback");
    }

    void staticTextPageOldFont()
    {
        QFETCH(int, openedFile);
        QFETCH(QString, font);
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        w->session().settings()->languageNames = { "English", "Deutsch" };
        // The page looks at the version of the file the project was opened from, so it is set
        // before the page is made.
        w->session().document().fileFormatVersion = openedFile;
        StaticTextItem item;
        item.createDefaultChildren(QRectF(0, 0, 80, 30));
        StaticTextAttr a;
        for (int i = 0; i < 2; ++i) {
            StaticLangText e;
            e.sText = QStringLiteral("T%1").arg(i);
            e.sFontName = QStringLiteral("Droid Sans Fallback");
            a.vLanguages << e;
        }
        a.nLanguageCount = 2;
        // The count equals the project's two languages, so the page opens on this language and not
        // on the first.
        a.nCurrentLanguage = 1;
        item.setTextAttr(a);
        StaticTextDlg page;
        page.loadAttr(&item);
        QCOMPARE(page.lanCombox->currentIndex(), 1);
        QCOMPARE(page.entries().at(1).sFontName, font);
        // Only the entry on show is changed. The other keeps its stored family, even for a 111
        // file.
        QCOMPARE(page.entries().at(0).sFontName, QStringLiteral("Droid Sans Fallback"));
    }

    // While the project comes from an older file, a message chosen in the
    // table shows its state's frame, fore and back colours and pattern.
    void messagesPageOldProjectShowsStateLook_data()
    {
        QTest::addColumn<int>("openedFile");
        QTest::addColumn<QColor>("frame");
        QTest::addColumn<int>("pattern");
        // Version 122 takes frame and pattern from the state, 123 from the text. The expected
        // values are those set on the state and on the text below.
        QTest::newRow("a 122 file") << 122 << QColor(10, 20, 30) << 4;
        QTest::newRow("a 123 file") << 123 << QColor(200, 0, 0) << 2;
    }

    void messagesPageOldProjectShowsStateLook()
    {
        QFETCH(int, openedFile);
        QFETCH(QColor, frame);
        QFETCH(int, pattern);
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        w->session().settings()->languageNames = { "English" };
        w->session().document().fileFormatVersion = openedFile;
        QMessageShowAttr item;
        item.nStateCount = 2;
        for (int i = 0; i < 2; ++i) {
            MessageState st;
            // The state and its text get different looks on purpose, so the colour on the button
            // tells which of them was read.
            st.frameColor = QColor(10, 20, 30);
            st.nPattern = 4;
            MessageStateText t;
            t.nState = qint16(i);
            t.sText = QString::number(i);
            t.sFont = QString::fromUtf8("宋体");
            t.nFontSize = 16;
            t.frameColor = QColor(200, 0, 0);
            t.nPattern = 2;
            st.texts << t;
            item.states << st;
        }
        qMessageShowOne page;
        page.loadFromItem(&item);
        // The slot is called by name through the meta object, with row 1 and column 1. The call
        // returns false if there is no slot of that name and those arguments, so a renamed slot
        // fails here.
        QVERIFY(QMetaObject::invokeMethod(
            &page, "on_tableWidget_cellClicked", Q_ARG(int, 1), Q_ARG(int, 1)));
        QCOMPARE(page.pushButton_frameColor->palette().color(QPalette::Window), frame);
        QCOMPARE(page.comboBox_style->currentIndex(), pattern);
    }

    // Fewer states: the text typed next goes to the state the page shows,
    // the one chosen when it is still there, else the last one left.
    void fewerStatesEditTheShownState_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("edited");
        // Each row starts from four states, numbered 0 to 3: the state chosen, the new count, and
        // the state that should then be edited.
        QTest::newRow("chosen stays") << 0 << 3 << 0;
        QTest::newRow("chosen is the new last") << 2 << 3 << 2;
        QTest::newRow("chosen went away") << 3 << 2 << 1;
    }
    void fewerStatesEditTheShownState()
    {
        QFETCH(int, chosen);
        QFETCH(int, count);
        QFETCH(int, edited);
        QTemporaryDir home;
        Editor editor(home);
        qMessageShow dialog;
        qMessageShowOne* page = dialog.page();
        page->spinBox_total->setValue(4);
        page->tableWidget->setCurrentCell(chosen, 1);
        // The click signal is sent by hand, as setting the current cell does not emit it.
        emit page->tableWidget->cellClicked(chosen, 1);
        // With state 3 chosen and the count lowered to 2, states 0 and 1 remain. The page moves to
        // row 1 and shows its text, which is its own number.
        page->spinBox_total->setValue(count);
        QCOMPARE(page->tableWidget->currentRow(), edited);
        QCOMPARE(page->plainTextEdit->toPlainText(), QString::number(edited));
        page->plainTextEdit->setPlainText(QStringLiteral("Typed"));
        QCOMPARE(page->states.size(), count);
        // Every remaining state is checked: the edited one has the new text and the others still
        // hold their numbers, so nothing was written to a neighbour.
        for (int s = 0; s < count; ++s)
            QCOMPARE(page->states.at(s).texts.value(0).sText,
                s == edited ? QStringLiteral("Typed") : QString::number(s));
        QCOMPARE(page->tableWidget->item(edited, 1)->text(), QStringLiteral("Typed"));
    }

    // The dialog offers no more states than the messages of the project's
    // languages fit in one block the panel can find; a control with more,
    // made before languages were added, is refused at OK until lowered.
    void statesFitTheMessageBlock_data()
    {
        QTest::addColumn<int>("languages");
        QTest::addColumn<int>("most");
        // An entry takes 104 bytes and the block may have 65535. Five languages need 520 bytes a
        // state, which allows 126; six need 624, which allows 105. One language would leave room
        // for 630, but the dialog stops at 128.
        QTest::newRow("one language") << 1 << 128;
        QTest::newRow("five languages") << 5 << 126;
        QTest::newRow("six languages") << 6 << 105;
    }
    void statesFitTheMessageBlock()
    {
        QFETCH(int, languages);
        QFETCH(int, most);
        QTemporaryDir home;
        Editor editor(home);
        QStringList names;
        for (int l = 0; l < languages; ++l)
            names << QStringLiteral("L%1").arg(l);
        editor.window->session().settings()->languageNames = names;
        {
            qMessageShow dialog;
            // More than any row allows, so the page itself has to bring the number down to the
            // limit.
            dialog.page()->spinBox_total->setValue(200);
            QCOMPARE(dialog.page()->nStateCount, most);
            dialog.accept->click();
            QVERIFY(dialog.resultItem());
            QCOMPARE(int(dialog.resultItem()->states.size()), most);
            const QByteArray block = dialog.resultItem()->messageBlock(languages);
            // Both 126 states in five languages and 105 in six come to 65520 bytes, just below the
            // limit; one state more would pass it.
            QCOMPARE(block.size(), most * languages * QMessageShowAttr::kEntrySize);
            QVERIFY(block.size() <= 0xffff);
        }
        // The same count of states made in one language.
        editor.window->session().settings()->languageNames = { QStringLiteral("L0") };
        qMessageShow one;
        one.page()->spinBox_total->setValue(128);
        one.accept->click();
        QVERIFY(one.resultItem());
        // The languages are added after the control was made, which is how a display can come to
        // have more states than now fit.
        editor.window->session().settings()->languageNames = names;
        qMessageShow reopened(one.resultItem());
        // Opening keeps all 128 states, because lowering them silently would lose texts. The limit
        // is applied only at OK.
        QCOMPARE(reopened.page()->nStateCount, 128);
        reopened.accept->click();
        // For one language 128 is still allowed and OK succeeds. For the other rows there is no
        // result and a single message.
        QCOMPARE(reopened.resultItem() != nullptr, most == 128);
        QCOMPARE(editor.boxes.size(), most == 128 ? 0 : 1);
        if (most < 128) {
            // The message names the number that would fit, so the user knows how far to go down.
            QVERIFY(editor.boxes.first().contains(QString::number(most)));
            // The dialog stayed open after the refusal, so the same one is used again and now
            // accepts.
            reopened.page()->spinBox_total->setValue(most);
            reopened.accept->click();
            QVERIFY(reopened.resultItem());
            QCOMPARE(int(reopened.resultItem()->states.size()), most);
        }
    }

    // The look is per language: in a message display of two languages,
    // states added while the second language is shown take that language's
    // look, and choosing rows shows them without writing one state's look
    // into the others. The compiled record holds each language's size.
    void statesAddedInALanguageTakeItsLook()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        QVERIFY(setLanguages(w, { QStringLiteral("English"), QStringLiteral("Deutsch") }));
        // Notes what the page shows at each step. It is compared after the dialog has closed,
        // since the handler has to return a result code and cannot use the checking macros.
        QStringList seen;
        Prompter::setDialogHandler([&seen](QDialog& d) {
            auto* m = qobject_cast<qMessageShow*>(&d);
            // The input below goes to visible widgets, so a dialog that did not come up is
            // cancelled.
            if (!m || !UserInput::shown(m))
                return int(QDialog::Rejected);
            qMessageShowOne* page = m->page();
            UserInput::choose(page->fontSize, 3); // 48 in the first language
            // The second language still has the default 16, although the first was just set to 48.
            UserInput::choose(page->lanCombox, 1);
            seen << page->fontSize->currentText();
            UserInput::click(page->spinBox_total);
            // Steps the count from 2 to 3 by key, while the second language is on show.
            UserInput::key(Qt::Key_Up);
            seen << QString::number(page->spinBox_total->value());
            // The new state's row. Its size must be the second language's 16, and its text is its
            // number, 2.
            UserInput::clickCell(page->tableWidget, 2, 1);
            seen << page->fontSize->currentText() << page->plainTextEdit->toPlainText();
            // Going back to an old state would bring a wrong size to light if choosing row 2 had
            // written its look elsewhere.
            UserInput::clickCell(page->tableWidget, 0, 1);
            seen << page->fontSize->currentText();
            UserInput::choose(page->lanCombox, 0);
            seen << page->fontSize->currentText();
            UserInput::click(m->accept);
            return m->result();
        });
        w->controlPalette().action(ItemIds::KindMessageShow)->trigger();
        Prompter::setDialogHandler(nullptr);
        // In order: the size in the second language, the new count, size and text of the new
        // state, the size of state 0, and the size after returning to the first language.
        QCOMPARE(seen, QStringList({ "16", "3", "16", "2", "16", "48" }));
        place(w, editor.scene(), QPointF(100, 100));
        QMessageShowAttr* message = only<QMessageShowAttr>(editor.scene());
        QVERIFY(message);
        QCOMPARE(message->states.size(), 3);
        for (int s = 0; s < 3; ++s) {
            QCOMPARE(message->states.at(s).texts.size(), 2);
            // The state added while the second language was shown also has the first language's
            // 48, so a new state takes each language's look and not just the visible one.
            QCOMPARE(message->states.at(s).texts.at(0).nFontSize, qint16(48));
            QCOMPARE(message->states.at(s).texts.at(1).nFontSize, qint16(16));
            QCOMPARE(message->states.at(s).texts.at(1).sText, QString::number(s));
        }

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        // One control in the project, so the file is exactly one record.
        QCOMPARE(r.size(), 640);
        QCOMPARE(quint8(r.at(0)), 35);
        QCOMPARE(qFromLittleEndian<qint32>(r.constData() + 324), 48);
        QCOMPARE(qFromLittleEndian<qint32>(r.constData() + 328), 16);
    }

    // A message display placed before the project got its second language
    // takes texts in it: the text list shows the language's column, and a
    // text typed there or imported from the list's file stays, is saved and
    // reaches the panel.
    void secondLanguageTextsThroughTheTextList()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        Prompter::setDialogHandler([](QDialog& d) {
            auto* m = qobject_cast<qMessageShow*>(&d);
            // The display is accepted with its defaults: two states, and one language at this
            // point.
            if (m)
                m->accept->click();
            return d.result();
        });
        w->controlPalette().action(ItemIds::KindMessageShow)->trigger();
        place(w, editor.scene(), QPointF(100, 100));
        QVERIFY(only<QMessageShowAttr>(editor.scene()));
        // Added only now, so the placed display has no text yet for the second language.
        QVERIFY(setLanguages(w, { QStringLiteral("English"), QStringLiteral("Deutsch") }));

        const QString csv = QDir(home.path()).filePath(QStringLiteral("texts.csv"));
        // Export and import are given the same path, so the test can change the exported file and
        // read it back.
        Prompter::setSaveFileHandler(
            [&csv](const QString&, const QString&, const QString&) { return csv; });
        Prompter::setOpenFileHandler(
            [&csv](const QString&, const QString&, const QString&) { return csv; });
        QStringList told;
        // Messages are collected and answered with OK, so that the import's success can be checked
        // afterwards.
        Prompter::setBoxHandler([&told](const PromptRequest& r) {
            told << r.text;
            return QMessageBox::Ok;
        });
        // What the list shows in the second language's column, row by row.
        auto listed = [w](const std::function<void(TextViewer&)>& steps) {
            QStringList texts;
            Prompter::setDialogHandler([&](QDialog& d) {
                auto* list = qobject_cast<TextViewer*>(&d);
                if (!list || !UserInput::shown(list))
                    return int(QDialog::Rejected);
                QTableWidget* table = list->tableWidget;
                // Column 4 is the second language's. If the table has another shape, its heading
                // is left out of the result and the comparison fails.
                if (table->columnCount() == 5 && table->horizontalHeaderItem(4))
                    texts << table->horizontalHeaderItem(4)->text();
                // The steps run before the rows are read, so the result includes their edits and
                // the import.
                if (steps)
                    steps(*list);
                // A missing cell is noted as a dash, which tells it apart from a cell with an
                // empty text.
                for (int r = 0; r < table->rowCount(); ++r)
                    texts << (table->item(r, 4) ? table->item(r, 4)->text() : QStringLiteral("-"));
                UserInput::click(list->buttonBox->button(QDialogButtonBox::Ok));
                return list->result();
            });
            w->form().action_TextView->trigger();
            Prompter::setDialogHandler(nullptr);
            return texts;
        };
        // The checking macros return from this lambda only. A failure inside it skips the
        // remaining steps, and the list is still read and closed.
        QCOMPARE(listed([&csv](TextViewer& list) {
            QVERIFY(UserInput::doubleClickCell(list.tableWidget, 0, 4));
            // Selects the old content, so that typing replaces it.
            UserInput::key(Qt::Key_A, Qt::ControlModifier);
            UserInput::type(QStringLiteral("Zero"));
            UserInput::key(Qt::Key_Return);
            QCoreApplication::processEvents(); // the table takes the edit posted
            UserInput::click(list.btn_Export);
            QFile file(csv);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVector<TextListCsv::Line> lines;
            QVERIFY(TextListCsv::read(file.readAll(), &lines));
            file.close();
            // One line for each state of the display, with the texts of both languages in it.
            QCOMPARE(lines.size(), 2);
            // The typed text is already in the export, though the list has not been closed with
            // OK.
            QCOMPARE(lines[0].texts, QStringList({ "0", "Zero" }));
            // Changes the second state in the file alone, so Eins can reach the table only through
            // the import.
            lines[1].texts[1] = QStringLiteral("Eins");
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(TextListCsv::write({ "English", "Deutsch" }, lines));
            file.close();
            UserInput::click(list.btn_Import);
        }),
            QStringList({ "Deutsch", "Zero", "Eins" }));
        QVERIFY2(told.contains(QStringLiteral("The text imported successfully")),
            qPrintable(told.join('\n')));
        // Opened again without any steps, the list must show the same texts, which means that OK
        // stored them in the project.
        QCOMPARE(listed({}), QStringList({ "Deutsch", "Zero", "Eins" }));

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        w->closeProject();
        w->createopenprodlg(path);
        // The same once more after closing and reopening, now from the saved file.
        QCOMPARE(listed({}), QStringList({ "Deutsch", "Zero", "Eins" }));
        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray block = compile.file("Message.dat");
        // Two states in two languages make four entries. The first two are the first language's,
        // so the texts entered here are entries 2 and 3.
        QCOMPARE(block.size(), 4 * QMessageShowAttr::kEntrySize);
        // The length of 5 includes the zero after the text, which shows that the entry ends there.
        // It has to be given, because a plain literal would stop at that zero.
        QCOMPARE(block.mid(2 * 104 + 4, 5), QByteArray("Zero\0", 5));
        QCOMPARE(block.mid(3 * 104 + 4, 5), QByteArray("Eins\0", 5));
    }

    // The pattern row belongs to the fill group of the messages page.
    void messagesPageFillGroup()
    {
        QTemporaryDir home;
        Editor editor(home);
        qMessageShowOne page;
        QCOMPARE(page.comboBox_style->parentWidget(), static_cast<QWidget*>(page.groupBox_2));
        // The caption has no member used here, so it is found by its object name; renaming it in
        // the form breaks this test.
        auto* caption = page.groupBox_2->findChild<QWidget*>(QStringLiteral("label_5"));
        QVERIFY(caption);
        // Both belong to the same group, so equal y positions mean that they stand in one row.
        QCOMPARE(caption->y(), page.comboBox_style->y());
        // The group has to end above the table. The two numbers can be compared only while both
        // widgets share a parent, as each is relative to its own.
        QVERIFY(page.groupBox_2->geometry().bottom() < page.tableWidget->y());
    }
};

QTEST_MAIN(TestTextWindow)
#include "tst_textwindow.moc"
