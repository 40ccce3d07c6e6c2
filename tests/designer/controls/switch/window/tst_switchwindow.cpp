// The switch in the designer: made from the palette command, given a bit
// address through the address entry dialog, saved, reopened and compiled;
// the multi-function button through its dialog's operation list.
#include "app/controlpalette.h"
#include "app/mainwindow.h"
#include "app/mainwindowparts.h"
#include "base/apppaths.h"
#include "base/dialogscaler.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "controls/common/exteriorwidget.h"
#include "controls/message/qmessageshow.h"
#include "controls/mfbtn/mfbtndlg.h"
#include "controls/mfbtn/mfbtnitem.h"
#include "controls/statictext/statictexts.h"
#include "controls/switch/bitwidget.h"
#include "controls/switch/functionwdiget.h"
#include "controls/switch/monitorwidget.h"
#include "controls/switch/qmstatebtn.h"
#include "controls/switch/qmultistategenelcunstomdlg.h"
#include "controls/switch/switchdlg.h"
#include "controls/switch/switchitem.h"
#include "controls/switch/wordwidget.h"
#include "editor/controlpreviewdialog.h"
#include "editor/zuddrawscene.h"
#include "items/controlrecord.h"
#include "items/itemids.h"
#include "items/qsimpletextitem.h"
#include "macros/scriptrecord.h"
#include "plc/addresscheck.h"
#include "plc/addressinputdialog.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsView>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtEndian>
#include <QtTest>
#include <cstring>

using CommandsFixture::Editor;
using namespace ControlWindow;

class TestSwitchWindow : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Prompter::reset(); }

    void createEditSaveReopenCompile()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        QVERIFY(editor.scene());
        int addressDialogs = 0;
        Prompter::setDialogHandler([&](QDialog& d) {
            if (auto* a = qobject_cast<AddressInputDialog*>(&d)) {
                ++addressDialogs;
                a->registerCombo()->setCurrentText(QStringLiteral("LB"));
                a->edit()->setText(QStringLiteral("12"));
                a->findChild<QPushButton*>(QStringLiteral("pushbtnintput"))->click();
                return a->result();
            }
            if (auto* s = qobject_cast<SwitchDlg*>(&d)) {
                s->m_bit->findChild<QAbstractButton*>(QStringLiteral("btn_bitAddr"))->click();
                s->accept();
                return s->result();
            }
            return int(QDialog::Rejected);
        });
        w->controlPalette().action(ItemIds::KindSwitch)->trigger();
        QCOMPARE(addressDialogs, 1);
        QVERIFY(w->editor().pendingItem());
        ZudDrawScene* scene = editor.scene();
        scene->m_dragOrigin = QPointF(50, 60);
        scene->m_pressPos = QPointF(50, 60);
        scene->m_releasePos = QPointF(52, 61);
        w->AddItemToScene();
        SwitchItem* placed = only<SwitchItem>(scene);
        QVERIFY(placed);
        QCOMPARE(placed->bitOperation.address.sText, QStringLiteral("LB12"));
        QCOMPARE(placed->stateMonitor.monitorMode, 1); // the bit lamp follows the address
        QCOMPARE(placed->stateMonitor.monitorAddress.sText, QStringLiteral("LB12"));
        QCOMPARE(placed->statePictures.size(), 2);
        // It travels through the clipboard whole.
        const QByteArray record = ZudDrawScene::clipboardRecord({ placed });
        ZudDrawScene target;
        QCOMPARE(target.pasteRecord(record), ZudDrawScene::PasteResult::Pasted);
        auto* pasted = dynamic_cast<SwitchItem*>(target.m_pasteSources.value(0));
        QVERIFY(pasted);
        QCOMPARE(pasted->bitOperation.address.sText, QStringLiteral("LB12"));
        QCOMPARE(pasted->statePictures, placed->statePictures);
        QCOMPARE(pasted->stateMonitor, placed->stateMonitor);
        // Placing it is one undoable step.
        QVERIFY(w->editor().undoStack()->count() >= 1);
        w->editor().undoStack()->undo();
        QVERIFY(!only<SwitchItem>(scene));
        w->editor().undoStack()->redo();
        placed = only<SwitchItem>(scene);
        QVERIFY(placed);

        const StateTexts texts = placed->stateTexts;
        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        w->closeProject();
        w->createopenprodlg(path);
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        SwitchItem* reopened = only<SwitchItem>(editor.scene());
        QVERIFY(reopened);
        QCOMPARE(reopened->bitOperation.address.sText, QStringLiteral("LB12"));
        QCOMPARE(reopened->stateTexts, texts);
        QCOMPARE(reopened->statePictures.size(), 2);

        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        QCOMPARE(r.size(), 640);
        QCOMPARE(int(r.at(0)), 10);
        // The bit address compiles to internal memory, area letter B, bit 12.
        QCOMPARE(int(r.at(280)), 0);
        QCOMPARE(int(r.at(281)), int('B'));
        QCOMPARE(qFromLittleEndian<quint32>(r.constData() + 288), 12u);
        QCOMPARE(int(r.at(388)), 1);
    }

    // A word page that refuses its address keeps the dialog open.
    void refusedWordAddressKeepsTheDialogOpen()
    {
        QTemporaryDir home;
        Editor editor(home);
        SwitchDlg dialog;
        dialog.functionChanged(SwitchItem::Word);
        QVERIFY(dialog.m_word);
        dialog.m_word->edit_operatingAddr->setText(QStringLiteral("no address"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(editor.boxes.size(), 1);
        QVERIFY(editor.boxes.first().contains("Write Address"));
        // A new switch starts as a bit lamp with two states.
        SwitchDlg fresh;
        QCOMPARE(fresh.mode(), 0);
        QVERIFY(!fresh.buttonGroup->button(0)->isEnabled());
        QCOMPARE(fresh.m_exterior->m_pictures.size(), 2);
        fresh.functionChanged(SwitchItem::Indicator);
        QVERIFY(!fresh.m_current);
        QCOMPARE(fresh.tabWidget->currentWidget(), static_cast<QWidget*>(fresh.m_monitor));
    }

    void appearancePage()
    {
        QTemporaryDir home;
        Editor editor(home);
        ExteriorWidget page;
        page.slotBitLamp();
        QCOMPARE(page.m_texts.size(), 2);
        QCOMPARE(page.m_texts.at(0).at(0).text, QStringLiteral("OFF"));
        QCOMPARE(page.m_pictures.at(1).pictureName, StatedControl::kOnPicture);
        page.slotStatusCountChanged(4);
        QCOMPARE(page.m_texts.size(), 4);
        QCOMPARE(page.m_pictures.size(), 4);
        QCOMPARE(page.m_texts.at(3).at(0).text, QStringLiteral("ON"));
        page.spin_StatusIndex->setValue(2);
        page.btn_bold->click();
        page.btn_underline->click();
        page.combo_Alignment->setCurrentIndex(2);
        QCOMPARE(page.m_texts.at(2).at(0).styleBits, 1 + 8 + 32);
        // With one state the copy buttons have no other state to read.
        page.setSwitchType(0);
        page.slotStatusCountChanged(1);
        page.edit_text->setPlainText(QStringLiteral("only"));
        page.btn_copyText->click();
        page.btn_copyPic->click();
        QCOMPARE(page.m_texts.size(), 1);
        QCOMPARE(page.m_texts.at(0).at(0).text, QStringLiteral("only"));
        // The two effects exclude each other.
        page.checkBox_3D->click();
        page.checkBox_Trans->click();
        QVERIFY(!page.checkBox_3D->isChecked());
        QVERIFY(!page.m_b3D);
        QVERIFY(page.m_bTrans);
    }

    // The pages that pass their data type through the rule of the areas
    // whose values a protocol reads as 32 bits (an S7-200 "VD"): loaded with
    // such an address and each 16-bit type of the page's own list, or with
    // that type chosen after loading, each shows the 32-bit twin and stores
    // what it shows, with the address spanning two words where the page
    // keeps a count.
    void pagesStoreTheTypeTheyShowForA32BitArea_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("chosen");
        for (const char* page : { "word operation", "word monitor", "multi-state" }) {
            QTest::addRow("%s, stored", page) << QString::fromLatin1(page) << false;
            QTest::addRow("%s, chosen", page) << QString::fromLatin1(page) << true;
        }
    }
    void pagesStoreTheTypeTheyShowForA32BitArea()
    {
        QFETCH(QString, page);
        QFETCH(bool, chosen);
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        ProtocolInfo s7;
        s7.sName = QStringLiteral("S7");
        s7.sMaker = QStringLiteral("SIEMENS");
        s7.sModel = QStringLiteral("Siemens_S7_200");
        w->session().settings()->vLinkPorts[0].vProtocols = { s7 };
        AddrInfo vd;
        QCOMPARE(checkAddressText(vd, QStringLiteral("[S7]VD100"), 1), int(AddrCheckValid));
        QCOMPARE(vd.sArea, QStringLiteral("VD"));
        // Each page loads a record of type `type`, may choose `type` again,
        // saves, and answers what it shows and what it stored.
        struct Result
        {
            int shown = -1;
            int stored = -1;
            int words = 0; // 0: the page keeps none
        };
        std::function<Result(int)> run;
        QComboBox* types = nullptr;
        std::unique_ptr<QWidget> widget;
        if (page == QLatin1String("word operation")) {
            auto* p = new WordWidget;
            widget.reset(p);
            types = p->comboBox_dataType;
            run = [p, vd, chosen](int type) {
                WordOperation r;
                r.address = vd;
                r.dataType = chosen ? 6 : type;
                p->load(r);
                if (chosen)
                    p->comboBox_dataType->setCurrentIndex(type);
                Result out;
                out.shown = p->comboBox_dataType->currentIndex();
                if (p->save()) {
                    out.stored = p->record().dataType;
                    out.words = p->record().address.nCount;
                }
                return out;
            };
        } else if (page == QLatin1String("word monitor")) {
            auto* p = new Monitorwidget;
            widget.reset(p);
            p->setSwitchType(SwitchItem::Indicator);
            types = p->combo_dataType;
            run = [p, vd, chosen](int type) {
                SwitchItem item;
                item.stateMonitor.monitorMode = 2;
                item.stateMonitor.monitorAddress = vd;
                item.stateMonitor.dataType = chosen ? 1 : type;
                p->loadFromItem(&item);
                if (chosen)
                    p->combo_dataType->setCurrentIndex(type);
                Result out;
                out.shown = p->combo_dataType->currentIndex();
                if (p->save()) {
                    out.stored = p->record().dataType;
                    out.words = p->record().monitorAddress.nCount;
                }
                return out;
            };
        } else {
            auto* p = new QMStateBtn;
            widget.reset(p);
            types = p->CB_DataType;
            run = [p, vd, chosen](int type) {
                MultiStateAttr r;
                r.monitorAddress = vd;
                r.writeAddress = vd;
                r.stateCount = 2;
                r.dataType = chosen ? 1 : type;
                p->loadFromSwitch(r);
                if (chosen)
                    p->CB_DataType->setCurrentIndex(type);
                Result out;
                out.shown = p->CB_DataType->currentIndex();
                // Its addresses keep no word count of their own.
                if (p->saveToSwitch())
                    out.stored = p->record().dataType;
                return out;
            };
        }
        QStringList wrong;
        int sixteen = 0;
        for (int type = 0; type < types->count(); ++type) {
            const QString name = types->itemText(type);
            const bool narrow = name.startsWith(QStringLiteral("16位"))
                || name.startsWith(QStringLiteral("16-Bit"));
            if (!narrow)
                continue;
            ++sixteen;
            const int twin = int(
                types->findText(QString(name).replace("16位", "32位").replace("16-Bit", "32-Bit")));
            QVERIFY2(twin >= 0, qPrintable(name));
            const Result r = run(type);
            if (r.shown != twin || r.stored != twin || (r.words != 0 && r.words != 2))
                wrong << QStringLiteral("%1: shows %2, stores %3 over %4 words")
                             .arg(name, types->itemText(r.shown), types->itemText(r.stored))
                             .arg(r.words);
        }
        QVERIFY(sixteen > 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    void operationPages()
    {
        QTemporaryDir home;
        Editor editor(home);
        // Function page: the recipe list, then a type without a list keeps it.
        FunctionWdiget function;
        function.combo_Funciton->setCurrentIndex(function.combo_Funciton->findData(11));
        QCOMPARE(function.combo_Type->count(), 13);
        QVERIFY(function.combo_Type->isEnabled());
        function.combo_Funciton->setCurrentIndex(function.combo_Funciton->findData(2));
        QVERIFY(!function.combo_Type->isEnabled());
        QVERIFY(function.save());
        QCOMPARE(function.record().functionCode, 2);
        QCOMPARE(function.record().variant, 0);
        function.combo_Funciton->setCurrentIndex(function.combo_Funciton->findData(14));
        QVERIFY(function.frameKeyBorad->isVisibleTo(&function));
        QVERIFY(!function.combo_Type->isVisibleTo(&function));
        // Multi-state page: the values follow the count, both addresses are checked.
        QMStateBtn multi;
        QSignalSpy counts(&multi, &QMStateBtn::StatusCountChanged);
        multi.on_SP_TotalNO_valueChanged(3);
        multi.SP_TotalNO->setValue(5);
        QCOMPARE(counts.last().at(0).toInt(), 5);
        multi.LE_WriteAddr->setText(QStringLiteral("nonsense"));
        QVERIFY(!multi.saveToSwitch());
        QVERIFY(editor.boxes.last().contains("Write address"));
        multi.LE_WriteAddr->setText(QStringLiteral("LW8"));
        QVERIFY(multi.saveToSwitch());
        QCOMPARE(multi.record().stateCount, 5);
        QCOMPARE(multi.record().stateValues, (QVector<double> { 0, 1, 2, 3, 4 }));
        // Monitor page: word monitoring keeps the values it was loaded with
        // (none for a new switch) until the count changes, then they follow.
        Monitorwidget monitor;
        monitor.setSwitchType(SwitchItem::Indicator);
        monitor.group_word->setChecked(true);
        monitor.on_group_word_clicked(true);
        QVERIFY(monitor.save());
        QCOMPARE(monitor.record().monitorMode, 2);
        QCOMPARE(monitor.record().stateCount, 2);
        QCOMPARE(monitor.record().stateValues, QVector<double>());
        monitor.spin_statusCount->setValue(4);
        monitor.spin_statusCount->setValue(3);
        QVERIFY(monitor.save());
        QCOMPARE(monitor.record().stateValues, (QVector<double> { 0, 1, 2 }));
        // The custom values dialog: the form's sample states until a caller
        // fills it; it moves a value and cuts toward zero.
        QMultiStateGenelCunstomDlg values;
        QCOMPARE(values.tableWidget->rowCount(), 3);
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(values.tableWidget->item(row, 0)->text(), QString::number(row));
            QCOMPARE(values.tableWidget->item(row, 1)->text(), QString::number(row));
        }
        QCOMPARE(values.tableWidget->currentColumn(), 1);
        values.setRealValues({ 10, 20, 30 }, false);
        QVERIFY(!values.pushButton_up->isEnabled() && !values.pushButton_down->isEnabled());
        values.setBtn(1, 0);
        values.pushButton_down->click();
        QCOMPARE(values.realValues(), (QVector<double> { 10, 30, 20 }));
        QVERIFY(!values.pushButton_down->isEnabled());
        values.sData->setText(QStringLiteral("-3.7"));
        QVERIFY(QMetaObject::invokeMethod(&values, "on_pushButton_ok_clicked"));
        QCOMPARE(values.m_values, (QVector<int> { 10, 30, -3 }));
    }

    // Tab from the pages of the switch dialog goes to its buttons: every
    // widget Tab reaches in the tab widget comes before the button box,
    // whatever page the dialog put in later, and the buttons come next.
    void switchTabGoesFromThePagesToTheButtons()
    {
        QTemporaryDir home;
        Editor editor(home);
        SwitchDlg dialog;
        // A page made for another mode joins the tab widget later still.
        dialog.findChild<QAbstractButton*>(QStringLiteral("radio_word"))->click();
        QWidget* tabs = dialog.findChild<QWidget*>(QStringLiteral("tabWidget"));
        QWidget* buttons = dialog.findChild<QWidget*>(QStringLiteral("buttonBox"));
        QVERIFY(tabs && buttons);
        QString order; // T in the tab widget, B in the button box, O other
        QWidget* w = tabs;
        do {
            if (w->focusPolicy() & Qt::TabFocus) {
                const QChar c = tabs->isAncestorOf(w) || w == tabs ? u'T'
                    : buttons->isAncestorOf(w)                     ? u'B'
                                                                   : u'O';
                if (order.isEmpty() || order.back() != c)
                    order += c;
            }
            w = w->nextInFocusChain();
        } while (w != tabs);
        QCOMPARE(order.left(2), QStringLiteral("TB"));
        QVERIFY2(order.count(u'T') == 1 && order.count(u'B') == 1, qPrintable(order));
    }

    // The switch dialog refuses nothing of its own: a stored macro that is
    // no longer among the compiled ones leaves the list without a choice,
    // and OK with the macro group checked stores an empty name.
    void switchOkStoresAnEmptyMacroName()
    {
        QTemporaryDir home;
        Editor editor(home);
        SwitchItem sw;
        sw.createDefaultAppearance();
        sw.useMacro = true;
        sw.macroName = QStringLiteral("gone");
        sw.macroEntry = QStringLiteral("MACRO_MAIN");
        SwitchDlg dialog(&sw);
        QVERIFY(!dialog.groupBox_macro->isEnabled());
        QVERIFY(dialog.groupBox_macro->isChecked());
        QCOMPARE(dialog.comboBox_macroIndex->currentIndex(), -1);
        editor.boxes.clear();
        dialog.accept();
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.item()->useMacro);
        QCOMPARE(dialog.item()->macroName, QString());
        QCOMPARE(dialog.item()->macroEntry, QStringLiteral("MACRO_MAIN"));
        QCOMPARE(sw.macroName, QStringLiteral("gone")); // the edited switch is untouched
    }

    // A stored macro that is not compiled yet (written or changed since the
    // last build) stays chosen under its mark and is kept on OK, in the
    // switch and in the multi-function button alike.
    void uncompiledMacroKept_data()
    {
        QTest::addColumn<bool>("button");
        QTest::newRow("switch") << false;
        QTest::newRow("multi-function button") << true;
    }
    void uncompiledMacroKept()
    {
        QFETCH(bool, button);
        QTemporaryDir home;
        Editor editor(home);
        ScriptRecord draft;
        draft.name = QStringLiteral("draft");
        draft.isMacro = true;
        editor.window->session().scripts().append(draft);
        ScriptRecord built;
        built.name = QStringLiteral("built");
        built.isMacro = true;
        built.setCompiled(true);
        editor.window->session().scripts().append(built);
        QString shown, kept;
        if (button) {
            MfBtnItem mf;
            mf.createDefaultAppearance();
            mf.useMacro = true;
            mf.macroName = QStringLiteral("draft");
            MFBtnDlg dialog(&mf);
            shown = dialog.combo_macroIndex->currentText();
            dialog.accept->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            kept = dialog.item()->macroName;
        } else {
            SwitchItem sw;
            sw.createDefaultAppearance();
            sw.useMacro = true;
            sw.macroName = QStringLiteral("draft");
            SwitchDlg dialog(&sw);
            shown = dialog.comboBox_macroIndex->currentText();
            dialog.accept();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            kept = dialog.item()->macroName;
        }
        QVERIFY2(shown.startsWith(QStringLiteral("draft")) && shown != QStringLiteral("draft"),
            qPrintable(shown));
        QCOMPARE(kept, QStringLiteral("draft"));
    }

    void multiFunctionOperations()
    {
        QTemporaryDir home;
        Editor editor(home);
        MFBtnDlg dialog;
        QCOMPARE(dialog.listWidget->count(), 1);
        QCOMPARE(dialog.listWidget->item(0)->text(), QStringLiteral("Coil Operation-Set ON"));
        auto* word = dialog.findChild<QPushButton*>(QStringLiteral("pushButton_word"));
        auto* screen = dialog.findChild<QPushButton*>(QStringLiteral("pushButton_pic"));
        // A word address that does not check adds nothing.
        dialog.edit_operatingAddr_2->setText(QStringLiteral("bad"));
        word->click();
        QCOMPARE(dialog.operations().size(), 1);
        dialog.edit_operatingAddr_2->setText(QStringLiteral("LW3"));
        word->click();
        QCOMPARE(dialog.operations().size(), 2);
        QCOMPARE(dialog.operations().at(1).dataType, 3);
        screen->click();
        screen->click(); // a second screen operation is refused
        QCOMPARE(dialog.operations().size(), 3);
        for (int i = 0; i < 6; ++i)
            word->click();
        QCOMPARE(dialog.operations().size(), 7);
        QVERIFY(editor.boxes.last().contains("seven"));
        // Deleting a row keeps the editors on the row that takes its place.
        dialog.listWidget->setCurrentRow(1);
        dialog.pushButton_del->click();
        QCOMPARE(dialog.operations().size(), 6);
    }

    // A new word operation starts as a 16-bit unsigned integer while the
    // value field still shows the operation before it: a value of a wider
    // type that the new one cannot hold is brought into 0 to 65535 and the
    // box says so; a type chosen for an operation does the same with its
    // value. OK keeps, and the compile writes, only values their types hold.
    void multiFunctionValueFitsItsType()
    {
        QTemporaryDir home;
        Editor editor(home);
        MFBtnDlg dialog;
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* word = dialog.findChild<QPushButton*>(QStringLiteral("pushButton_word"));
        const auto chooseType = [&](int index) {
            dialog.comboBox_dataType->setFocus();
            while (dialog.comboBox_dataType->currentIndex() < index)
                QTest::keyClick(dialog.comboBox_dataType, Qt::Key_Down);
            while (dialog.comboBox_dataType->currentIndex() > index)
                QTest::keyClick(dialog.comboBox_dataType, Qt::Key_Up);
        };
        const auto typeValue = [&](const QString& text) {
            dialog.edit_value->setFocus();
            dialog.edit_value->selectAll();
            QTest::keyClicks(dialog.edit_value, text);
            QTest::keyClick(dialog.edit_value, Qt::Key_Tab);
        };
        QTest::mouseClick(word, Qt::LeftButton);
        QCOMPARE(dialog.operations().size(), 2);
        chooseType(3); // 32-Bit Unsigned Int
        typeValue(QStringLiteral("4294967295"));
        QCOMPARE(dialog.operations().at(1).value, 4294967295.0);
        QVERIFY(editor.boxes.isEmpty());

        QTest::mouseClick(word, Qt::LeftButton);
        QCOMPARE(dialog.operations().size(), 3);
        QCOMPARE(dialog.operations().at(2).dataType, 3);
        QCOMPARE(dialog.operations().at(2).value, 65535.0);
        QCOMPARE(dialog.edit_value->text(), QStringLiteral("65535"));
        QCOMPARE(editor.boxes,
            QStringList { " |The value 4294967295 does not fit the data type 16-Bit Unsigned Int "
                          "(0 to 65535); the operation takes 65535." });
        editor.boxes.clear();

        // The wide operation again, given a narrower type by the user.
        dialog.listWidget->setCurrentRow(1);
        QCOMPARE(dialog.edit_value->text(), QStringLiteral("4294967295"));
        QVERIFY(editor.boxes.isEmpty());
        // Up from 32-Bit Unsigned Int passes 16-Bit Unsigned Int and 32-Bit
        // Signed Int on the way: each type chosen takes what it holds.
        chooseType(0); // 16-Bit Signed Int
        QCOMPARE(dialog.operations().at(1).value, 32767.0);
        QCOMPARE(dialog.edit_value->text(), QStringLiteral("32767"));
        QCOMPARE(editor.boxes,
            QStringList({ " |The value 4294967295 does not fit the data type 16-Bit Unsigned Int "
                          "(0 to 65535); the operation takes 65535.",
                " |The value 65535 does not fit the data type 16-Bit Signed Int (-32768 to "
                "32767); the operation takes 32767." }));
        editor.boxes.clear();

        // A stored value out of its type's range is shown in range before OK
        // takes it.
        auto& stored = const_cast<QVector<MfBtnOperation>&>(dialog.operations());
        stored[2].value = -7.5;
        QTest::mouseClick(dialog.accept, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.listWidget->currentRow(), 2);
        QCOMPARE(dialog.edit_value->text(), QStringLiteral("0"));
        QCOMPARE(editor.boxes.size(), 1);
        QTest::mouseClick(dialog.accept, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const MfBtnItem* item = dialog.item();
        QCOMPARE(item->operations.size(), 3);
        ControlCompileInput in;
        in.compileAddress = [](const AddrInfo&, int, int) { return QByteArray(36, '\0'); };
        const QByteArray record = item->compileRecord(in);
        QCOMPARE(record.size(), 640);
        const double expected[] = { 32767, 0 };
        for (int i = 1; i < 3; ++i) {
            const int e = 264 + 52 * i;
            QCOMPARE(int(record.at(e)), 2);
            QCOMPARE(int(record.at(e + 5)), i == 1 ? 0 : 2);
            double value = 0;
            const quint64 bits = qFromLittleEndian<quint64>(record.constData() + e + 8);
            std::memcpy(&value, &bits, sizeof value);
            QCOMPARE(value, expected[i - 1]);
        }
    }

    // A new button's appearance page shows the first state it holds, text
    // and picture, in every language; OK stores what was shown.
    void multiFunctionNewButtonShowsItsFirstState()
    {
        QTemporaryDir home;
        Editor editor(home);
        editor.window->session().settings()->languageNames = { "L1", "L2" };
        MFBtnDlg dialog;
        ExteriorWidget* page = dialog.exteriorPage;
        const QString shown = page->edit_text->toPlainText();
        QCOMPARE(page->edit_path->text(), QStringLiteral("switch_ON.tpx"));
        auto* preview = dynamic_cast<QSimpleTextItem*>(dialog.item()->textItem());
        QVERIFY(preview);
        QCOMPARE(preview->text(), shown);
        page->lanCombox->setCurrentIndex(1);
        QCOMPARE(page->edit_text->toPlainText(), shown);
        dialog.accept->click();
        const MfBtnItem* item = dialog.item();
        QCOMPARE(item->stateTexts.size(), 1);
        QCOMPARE(item->stateTexts.at(0).size(), 2);
        for (const LanguageText& t : item->stateTexts.at(0))
            QCOMPARE(t.text, shown);
        QCOMPARE(item->statePictures.size(), 1);
        QCOMPARE(item->statePictures.at(0).pictureName, StatedControl::kOnPicture);
    }

    // A switch or multi-function button whose dialog ended on another state
    // and language goes on showing what the editor's selectors show (the
    // first language, the state the panel starts in), and its dialog opens
    // there again; with the Language selector on the second language, both
    // follow it.
    void editedControlFollowsTheSelectors_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("switch") << int(ItemIds::KindSwitch);
        QTest::newRow("multi-function button") << int(ItemIds::KindMfBtn);
    }
    void editedControlFollowsTheSelectors()
    {
        QFETCH(int, kind);
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        w->session().settings()->languageNames = { "L1", "L2" };
        QComboBox* languages = w->parts().languageCombo;
        QVERIFY(languages);
        languages->clear();
        languages->addItems({ "L1", "L2" });
        languages->setCurrentIndex(0);
        // The window answers the selector, as it does for a user.
        QObject::connect(languages, &QComboBox::currentIndexChanged, w, [w](int index) {
            QMetaObject::invokeMethod(w, "onFrmLanguageChange", Q_ARG(int, index));
        });
        const auto exteriorOf = [](QDialog& d) -> ExteriorWidget* {
            if (auto* s = qobject_cast<SwitchDlg*>(&d))
                return s->m_exterior;
            if (auto* m = qobject_cast<MFBtnDlg*>(&d))
                return m->exteriorPage;
            return nullptr;
        };
        // Made with its dialog's defaults (a switch with a bit address, whose
        // lamp gives it two states), placed by a click.
        Prompter::setDialogHandler([&](QDialog& d) {
            if (auto* a = qobject_cast<AddressInputDialog*>(&d)) {
                a->registerCombo()->setCurrentText(QStringLiteral("LB"));
                a->edit()->setText(QStringLiteral("12"));
                a->findChild<QPushButton*>(QStringLiteral("pushbtnintput"))->click();
                return a->result();
            }
            if (auto* s = qobject_cast<SwitchDlg*>(&d))
                s->m_bit->findChild<QAbstractButton*>(QStringLiteral("btn_bitAddr"))->click();
            if (auto* m = qobject_cast<MFBtnDlg*>(&d))
                m->exteriorPage->checkBox_Press->click();
            if (auto* c = qobject_cast<ControlPreviewDialog*>(&d))
                c->accept->click();
            return d.result();
        });
        w->controlPalette().action(kind)->trigger();
        ZudDrawScene* scene = editor.scene();
        scene->m_dragOrigin = QPointF(50, 60);
        scene->m_pressPos = QPointF(50, 60);
        scene->m_releasePos = QPointF(52, 61);
        w->AddItemToScene();
        auto* control = only<StatedControl>(scene);
        QVERIFY(control);
        QCOMPARE(control->stateTexts.size(), 2);
        control->resizeLanguageTexts(2, 2);
        for (int state = 0; state < 2; ++state) {
            for (int language = 0; language < 2; ++language)
                control->stateTexts[state][language].text
                    = QStringLiteral("S%1L%2").arg(state).arg(language);
        }
        control->setStateAndLanguage(0, 0);
        const auto shown = [&scene]() {
            auto* c = only<StatedControl>(scene);
            auto* text = c ? dynamic_cast<QSimpleTextItem*>(c->textItem()) : nullptr;
            return text ? text->text() : QStringLiteral("no text");
        };
        QCOMPARE(shown(), QStringLiteral("S0L0"));

        // The dialog ends on the second state's second language.
        QString onLastPage;
        Prompter::setDialogHandler([&](QDialog& d) {
            if (ExteriorWidget* page = exteriorOf(d)) {
                page->lanCombox->setCurrentIndex(1);
                page->spin_StatusIndex->setValue(1);
                onLastPage = page->edit_text->toPlainText();
                page->edit_text->setPlainText(QStringLiteral("S1L1 edited"));
                static_cast<ControlPreviewDialog&>(d).accept->click();
            }
            return d.result();
        });
        scene->clearSelection();
        control->setSelected(true);
        w->editor().openItemProperties(control);
        QCOMPARE(onLastPage, QStringLiteral("S1L1"));
        QCOMPARE(
            only<StatedControl>(scene)->stateTexts.at(1).at(1).text, QStringLiteral("S1L1 edited"));
        QCOMPARE(shown(), QStringLiteral("S0L0"));

        // Opened again, it starts where the selectors are.
        int startLanguage = -1;
        int startState = -1;
        const auto opensOn = [&] {
            Prompter::setDialogHandler([&](QDialog& d) {
                if (ExteriorWidget* page = exteriorOf(d)) {
                    startLanguage = page->lanCombox->currentIndex();
                    startState = page->spin_StatusIndex->value();
                }
                d.reject();
                return d.result();
            });
            auto* c = only<StatedControl>(scene);
            scene->clearSelection();
            c->setSelected(true);
            w->editor().openItemProperties(c);
        };
        opensOn();
        QCOMPARE(startLanguage, 0);
        QCOMPARE(startState, 0);

        languages->setCurrentIndex(1);
        QCOMPARE(shown(), QStringLiteral("S0L1"));
        opensOn();
        QCOMPARE(startLanguage, 1);
        QCOMPARE(startState, 0);
    }

    // Only the permission page refuses OK: a checked macro group without a
    // macro stores an empty name, and the operations are not checked again.
    void multiFunctionOkRefusedOnlyByPermissions()
    {
        QTemporaryDir home;
        Editor editor(home);
        MFBtnDlg dialog;
        dialog.group_macro->setEnabled(true);
        dialog.group_macro->setChecked(true);
        QCOMPARE(dialog.combo_macroIndex->currentText(), QString());
        const_cast<QVector<MfBtnOperation>&>(dialog.operations())[0].bitAddress.sText
            = QStringLiteral("nonsense");
        editor.boxes.clear();
        dialog.accept->click();
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const MfBtnItem* item = dialog.item();
        QVERIFY(item->useMacro);
        QCOMPARE(item->macroName, QString());
        QCOMPARE(item->macroEntry, QStringLiteral("MACRO_MAIN"));
        QCOMPARE(item->operations.size(), 1);
    }

    // A coil operation added while the field shows another operation's
    // address takes that address whole, not its text over an internal bit.
    void multiFunctionAddedCoilTakesTheShownAddress()
    {
        QTemporaryDir home;
        Editor editor(home);
        MFBtnDlg dialog;
        dialog.edit_operatingAddr->setText(QStringLiteral("LB7"));
        emit dialog.edit_operatingAddr->editingFinished();
        auto* bit = dialog.findChild<QPushButton*>(QStringLiteral("pushButton_bit"));
        bit->click();
        QCOMPARE(dialog.operations().size(), 2);
        const AddrInfo& first = dialog.operations().at(0).bitAddress;
        const AddrInfo& added = dialog.operations().at(1).bitAddress;
        QCOMPARE(added.sText, QStringLiteral("LB7"));
        QCOMPARE(added.sText, first.sText);
        QCOMPARE(added.sNumber, first.sNumber);
        QCOMPARE(added.sArea, first.sArea);
    }

    // A screen operation whose target was deleted takes the screen at its
    // stored position (else the first scene) and says so; one whose target
    // exists, or whose action names no screen, keeps quiet.
    void multiFunctionDeletedScreenTarget()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        QCOMPARE(w->session().scenes().size(), 1);
        w->session().scenes().first()->m_name = QStringLiteral("Main");
        for (const auto& [name, kind] : { std::pair { "Win", 1 }, std::pair { "Second", 0 } }) {
            auto* scene = new ZudDrawScene;
            scene->m_name = QString::fromLatin1(name);
            scene->m_sceneKind = kind;
            w->session().scenes().append(scene);
        }
        struct Case
        {
            const char* target;
            int position;
            int action;
            const char* chosen;
            bool reported;
        };
        const Case cases[] = {
            { "Second", 0, 1, "Second", false }, { "Gone", 2, 1, "Second", true },
            { "Gone", 1, 1, "Main", true }, // a window at the position
            { "Gone", 7, 3, "Main", true }, // beyond the list
            { "Gone", 2, 2, "Second", false }, // going back names no screen
        };
        for (const Case& c : cases) {
            MfBtnItem button;
            button.createDefaultAppearance();
            MfBtnOperation op;
            op.kind = MfBtnOperation::Screen;
            op.screenAction = c.action;
            op.screenName = QString::fromLatin1(c.target);
            op.screenPosition = c.position;
            button.operations = { op };
            editor.boxes.clear();
            MFBtnDlg dialog(&button);
            dialog.listWidget->setCurrentRow(0);
            QCOMPARE(dialog.operations().at(0).screenName, QString::fromLatin1(c.chosen));
            QCOMPARE(editor.boxes.size(), c.reported ? 1 : 0);
            if (c.reported)
                QVERIFY(editor.boxes.first().contains(QLatin1String("Gone"))
                    && editor.boxes.first().contains(QLatin1String(c.chosen)));
        }
    }

    // On a screen of another DPI the dialogs and pages take their design
    // size times the factor once; later resizes leave them there.
    void scaledFormsKeepTheirSize()
    {
        QTemporaryDir home;
        Editor editor(home);
        DialogScaler::setFactorOverride(1.5);
        SwitchDlg sw;
        MFBtnDlg button;
        qMessageShow message;
        StaticTexts text;
        BitWidget bit;
        const std::pair<QWidget*, QSize> forms[] = { { &sw, QSize(820, 577) },
            { &button, QSize(821, 578) }, { &message, QSize(850, 629) }, { &text, QSize(812, 550) },
            { &bit, QSize(570, 230) } };
        for (const auto& [form, design] : forms) {
            const QSize scaled(int(design.width() * 1.5), int(design.height() * 1.5));
            form->show();
            QCoreApplication::processEvents();
            QCOMPARE(form->size(), scaled);
            for (int i = 0; i < 2; ++i) {
                QResizeEvent again(form->size(), form->size());
                QCoreApplication::sendEvent(form, &again);
                QCoreApplication::processEvents();
            }
            QCOMPARE(form->size(), scaled);
            form->hide();
        }
        // One frame: every control dialog zooms its preview with the screen.
        for (QGraphicsView* preview :
            { sw.View, button.view, message.previewView, text.previewView })
            QCOMPARE(preview->transform(), QTransform::fromScale(1.5, 1.5));
        DialogScaler::setFactorOverride(0);
    }

    // Records older than version 115 name pictures by file path: a file of
    // the project gallery enters the project's library once per path, any
    // other gallery file stays a gallery picture, a path outside the
    // galleries stays as stored and shows as missing.
    void oldPicturePathsAreImported()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        OldPictureGallery gallery;
        const QStringList& stored = gallery.stored;
        const QVector<int>& sources = gallery.sources;
        auto fill = [&](StatedControl& c) {
            c.createDefaultAppearance(StatedControl::kOffPicture, QStringLiteral("x"));
            c.statePictures.clear();
            for (int i = 0; i < stored.size(); ++i) {
                StatePicture p;
                p.source = sources.at(i);
                p.pictureName = stored.at(i);
                c.statePictures.append(p);
            }
        };
        auto reread = [](QGraphicsItem& from, StatedControl& to) {
            QByteArray bytes;
            {
                QDataStream out(&bytes, QIODevice::WriteOnly);
                ProjectStream::prepare(out);
                dynamic_cast<QItemGroup&>(from).save(out);
            }
            QDataStream in(bytes);
            ProjectStream::prepare(in);
            to.load(in);
            return in.status() == QDataStream::Ok && in.atEnd();
        };
        SwitchItem sw, swRead;
        MfBtnItem button, buttonRead;
        fill(sw);
        fill(button);
        {
            ProjectStream::ReadContext version(114);
            QVERIFY(reread(sw, swRead));
            QVERIFY(reread(button, buttonRead));
        }
        QCOMPARE(w->session().pictures().size(), 1);
        const QString name = w->session().pictures().firstKey();
        const PicLibInfo& info = w->session().pictures().first();
        // Described by the file's name, as an import names it.
        QCOMPARE(info.sFileName, QStringLiteral("red.png"));
        QCOMPARE(info.sType, QStringLiteral("PNG"));
        QCOMPARE(info.nWidth, 4);
        QCOMPARE(info.nHeight, 3);
        QCOMPARE(w->session().pictureUses().value(name).nUseCount, 2);
        for (StatedControl* c :
            { static_cast<StatedControl*>(&swRead), static_cast<StatedControl*>(&buttonRead) }) {
            QCOMPARE(c->statePictures.at(0).source, 0);
            QCOMPARE(c->statePictures.at(0).pictureName, name);
            QCOMPARE(c->statePictures.at(1).source, 1);
            QVERIFY(c->statePictures.at(1).pictureName.endsWith(QLatin1String("/Extern/knob.png")));
            QCOMPARE(c->statePictures.at(2).source, 0);
            QCOMPARE(c->statePictures.at(2).pictureName, stored.at(2));
            QVERIFY(StatedControl::pictureMissing(c->statePictures.at(2)));
        }
        // Current records name library pictures: nothing is imported.
        SwitchItem current;
        fill(current);
        current.statePictures[0] = swRead.statePictures.at(0);
        SwitchItem currentRead;
        QVERIFY(reread(current, currentRead));
        QCOMPARE(w->session().pictures().size(), 1);
        QCOMPARE(currentRead.statePictures.at(0).pictureName, name);
        QCOMPARE(w->session().pictureUses().value(name).nUseCount, 3);
    }
};

QTEST_MAIN(TestSwitchWindow)
#include "tst_switchwindow.moc"
