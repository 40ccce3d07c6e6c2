// The slide switch in the designer: made from the palette command through
// its dialog, placed (its shape built for the dragged size), saved,
// reopened and compiled; and the general page's checks and modes.
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/slideswitch/slideswitchdlg.h"
#include "controls/slideswitch/slideswitchitem.h"
#include "controls/slideswitch/slideswitchscale.h"
#include "document/projectsession.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "macros/scriptrecord.h"
#include "shared/controlwindow_fixture.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using CommandsFixture::Editor;
using namespace ControlWindow;

// Drives the switch's dialog and the main window as a user would, with a fresh Editor on its own
// temporary directory for the tests that need a project. Tests that go through the main window
// answer its dialog from a Prompter handler; the others build SlideSwitchDlg themselves, click OK
// and read resultItem(), which stays null when a check refuses the input. Settings are followed
// from the edits to the item, and in the first two tests on to the compiled ControlPara.dat. The
// data-driven tests build a new dialog or page for each row, so no row depends on an earlier one.
class TestSlideSwitchWindow : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after each test function and data row, also when a check failed and the
    // test returned early. That matters because the handler in rangeChecks refers to a list local
    // to that test.
    void cleanup() { Prompter::reset(); }

    // Follows one switch through its whole life. The range -50 to 50 and slider width 12 differ
    // from the dialog's starting 0 to 100 and 10, so a value lost on the way shows up as the
    // default.
    void createdSavedReopenedCompiled()
    {
        // Declared before the editor so that it is destroyed after it: the directory must still
        // exist while the main window shuts down.
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        // Has to be in place before createControl, which brings up the dialog. A dialog of another
        // type is rejected, so an unexpected one ends the creation instead of waiting for input.
        Prompter::setDialogHandler([&](QDialog& d) {
            auto* dlg = qobject_cast<SlideSwitchDlg*>(&d);
            if (!dlg)
                return int(QDialog::Rejected);
            SlideSwitchGenWidget* g = dlg->generalPage();
            // Index 2 is the signed 16-bit type. It is needed for the minimum of -50: the unsigned
            // type at index 0 refuses negative numbers, as the "unsigned -1" row of rangeChecks
            // shows.
            g->cbx_datatype->setCurrentIndex(2);
            g->lineEdit_waddr->setText(QStringLiteral("LW44"));
            g->lineEdit_Min->setText(QStringLiteral("-50"));
            g->lineEdit_Max->setText(QStringLiteral("50"));
            g->spinBox_sliderW->setValue(12);
            dlg->accept->click();
            // The dialog's own result goes back, not a fixed Accepted: if the click on OK is
            // refused by a check, the creation fails here too.
            return dlg->result();
        });
        ZudDrawScene* scene = editor.scene();
        QVERIFY(w->editor().createControl(ItemIds::KindSlideSwitch));
        // Accepting the dialog leaves the switch pending; it reaches the scene when place() gives
        // it a position.
        QVERIFY(w->editor().pendingItem());
        place(w, scene, QPointF(60, 60));
        auto* made = only<SlideSwitchItem>(scene);
        QVERIFY(made);
        QCOMPARE(made->nDataType, quint8(2));
        QCOMPARE(made->addrWrite.sText, QStringLiteral("LW44"));
        QCOMPARE(made->sMinValue, QStringLiteral("-50"));
        QCOMPARE(made->nSliderWidth, 12);
        // Placing built frame, rail, fill and slider.
        QCOMPARE(made->childItems().size(), 4);

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        // Closing first makes the next checks read what was written to the file, not the item
        // still in memory. The pointer made is not used from here on.
        w->closeProject();
        w->createopenprodlg(path);
        // Messages shown up to this point were collected by the editor fixture; joined, they
        // become the failure text.
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        auto* again = only<SlideSwitchItem>(editor.scene());
        QVERIFY(again);
        QCOMPARE(again->sMaxValue, QStringLiteral("50"));
        QCOMPARE(again->childItems().size(), 4);

        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        // The record is 640 bytes: the control kind, 33, in byte 0, the range's minimum as a
        // little-endian double at 408 and the rail's width as a 16-bit number at 340. A width of 0
        // would mean the reopened switch was compiled without its rail.
        const QByteArray r = compile.file("ControlPara.dat");
        QCOMPARE(r.size(), 640);
        QCOMPARE(int(r.at(0)), 33);
        QCOMPARE(qFromLittleEndian<double>(r.constData() + 408), -50.0);
        QVERIFY(qFromLittleEndian<qint16>(r.constData() + 340) > 0);
    }

    // Edited, the switch is built anew for the place and size it had: the
    // dialog's placeholder never shows, and the compiled rail is the one the
    // editor shows.
    void editedKeepsShapeAndRail()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        // Serves twice, for the creation and for the edit after the double click. OK is clicked
        // with nothing changed, so a difference in shape afterwards comes from the rebuilding
        // alone.
        Prompter::setDialogHandler([](QDialog& d) {
            auto* dlg = qobject_cast<SlideSwitchDlg*>(&d);
            if (!dlg)
                return int(QDialog::Rejected);
            dlg->accept->click();
            return dlg->result();
        });
        ZudDrawScene* scene = editor.scene();
        QVERIFY(w->editor().createControl(ItemIds::KindSlideSwitch));
        // Stands in for the mouse: a drag from (60, 80) to (300, 140), 240 wide and 60 high. All
        // three points must be set before AddItemToScene, which places the pending switch by them.
        scene->m_dragOrigin = scene->m_pressPos = QPointF(60, 80);
        scene->m_releasePos = QPointF(300, 140);
        w->AddItemToScene();
        auto* placed = only<SlideSwitchItem>(scene);
        QVERIFY(placed);
        // Copied by value, as the rail is below, because the edit puts another item in the place
        // of this one.
        const QRectF rect = placed->sceneBoundingRect();
        // Finds the rail among the children by its stored name and gives its place in scene
        // coordinates. Without such a child the rectangle is empty, which is why the first result
        // is checked with isEmpty(): two empty rails would compare equal later.
        auto railOf = [](SlideSwitchItem* s) {
            for (QGraphicsItem* c : s->childItems())
                if (c->data(ItemIds::NameKey).toString() == QLatin1String("Slide1"))
                    return c->sceneBoundingRect();
            return QRectF();
        };
        const QRectF rail = railOf(placed);
        QVERIFY(!rail.isEmpty());

        w->SlotItemDBClick(placed);
        auto* edited = only<SlideSwitchItem>(scene);
        // The edit must yield a new item. Were the old one still there, the comparisons below
        // would hold without showing anything about the rebuilding.
        QVERIFY(edited && edited != placed);
        QCOMPARE(edited->sceneBoundingRect(), rect);
        QCOMPARE(edited->childItems().size(), 4);
        QCOMPARE(railOf(edited), rail);

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        QCOMPARE(r.size(), 640);
        auto i16 = [&r](int at) { return int(qFromLittleEndian<qint16>(r.constData() + at)); };
        // Adding 0.5 before the cast rounds a positive coordinate to the nearest pixel: 72.5 gives
        // 73, 72.4 gives 72. In the record the height, at 338, comes before the width, at 340.
        QCOMPARE(i16(334), int(rail.x() + 0.5));
        QCOMPARE(i16(336), int(rail.y() + 0.5));
        QCOMPARE(i16(338), int(rail.height() + 0.5));
        QCOMPARE(i16(340), int(rail.width() + 0.5));
    }

    // A null item tells the dialog that the switch is new. The values here are the ones the page
    // starts with, and changing one changes what a user gets by clicking OK at once.
    void newControlDefaults()
    {
        QTemporaryDir home;
        Editor editor(home);
        SlideSwitchDlg d(nullptr, editor.window.get());
        SlideSwitchGenWidget* g = d.generalPage();
        QCOMPARE(g->cbx_datatype->currentText(), QStringLiteral("16-Bit Unsigned Int"));
        QCOMPARE(g->lineEdit_waddr->text(), QStringLiteral("LW0"));
        QCOMPARE(g->buttonGroup_Pos->checkedId(), 0);
        QCOMPARE(g->cbx_direction->currentText(), QStringLiteral("right"));
        QCOMPARE(g->cbx_sliderStyle->currentText(), QStringLiteral("Style 2(rectangle)"));
        QCOMPARE(g->spinBox_sliderW->value(), 10);
        QCOMPARE(g->spinBox_sliderH->value(), 50);
        QCOMPARE(g->spinBox_slideH->value(), 10);
        QCOMPARE(g->lineEdit_Min->text(), QStringLiteral("0"));
        QCOMPARE(g->lineEdit_Max->text(), QStringLiteral("100"));
        // isHidden() is asked, not isVisible(): the dialog is not shown here, so isVisible() would
        // be false for each of its widgets, while isHidden() tells which were hidden on purpose.
        QVERIFY(g->pbtn_addrMin->isHidden() && g->pbtn_addrMax->isHidden());
        // For a new switch the macro group is open at once; for an edited one it is locked, see
        // editKeepsMacroAndScale.
        QVERIFY(!g->groupBox_macro->isChecked() && g->groupBox_macro->isEnabled());
        QCOMPARE(g->spinBox_sliderW->maximum(), 800);

        // Pointing sideways offers up and down.
        g->buttonGroup_Pos->button(2)->click();
        QCOMPARE(g->cbx_direction->currentText(), QStringLiteral("up"));
        g->buttonGroup_Pos->button(0)->click();
        // Coming back selects the first entry, "left", and not the "right" the page began with: a
        // change of pointing refills the list and the earlier choice is not remembered.
        QCOMPARE(g->cbx_direction->currentText(), QStringLiteral("left"));
    }

    // An empty told means the dialog accepts the range. The type is the index in the data type
    // box: 0 is unsigned 16-bit, 2 signed 16-bit, 4 float.
    void rangeChecks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("told");
        QTest::newRow("16-bit signed 40000") << 2 << "0"
                                             << "40000"
                                             << "Maximum data format error";
        QTest::newRow("unsigned -1") << 0 << "-1"
                                     << "10"
                                     << "Minimum data format error";
        QTest::newRow("float 12.5") << 4 << "0"
                                    << "12.5"
                                    << "";
        // Equal ends pass; the range is refused when the maximum is below the minimum, as with 6
        // and 5 in the next row.
        QTest::newRow("equal") << 0 << "5"
                               << "5"
                               << "";
        QTest::newRow("reversed") << 0 << "6"
                                  << "5"
                                  << "The maximum value cannot be less than the minimum value";
        // Both ends are wrong here but one message is expected, the maximum's: it is checked first
        // and the first error ends the checks.
        QTest::newRow("empty max first") << 0 << "x"
                                         << ""
                                         << "Maximum data format error";
    }
    void rangeChecks()
    {
        QFETCH(int, type);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, told);
        QTemporaryDir home;
        Editor editor(home);
        QStringList boxes;
        // Answers each message box with OK and records its text, so the test can compare the
        // complete list and notice a second message.
        Prompter::setBoxHandler([&boxes](const PromptRequest& r) {
            boxes << r.text;
            return QMessageBox::Ok;
        });
        SlideSwitchDlg d(nullptr, editor.window.get());
        SlideSwitchGenWidget* g = d.generalPage();
        g->cbx_datatype->setCurrentIndex(type);
        // setText enters the text even where the validator refuses it, which is how values such as
        // 40000 for a signed type reach the checks behind OK.
        g->lineEdit_Min->setText(min);
        g->lineEdit_Max->setText(max);
        d.accept->click();
        QCOMPARE(boxes, told.isEmpty() ? QStringList() : QStringList { told });
        // Message and result belong together: a refused range leaves no item, an accepted one
        // leaves an item and shows no message.
        QCOMPARE(bool(d.resultItem()), told.isEmpty());
    }

    // The range edits keep their constants across the dynamic range, and
    // take no number validator while they hold addresses.
    void dynamicRangeModes()
    {
        QTemporaryDir home;
        Editor editor(home);
        SlideSwitchDlg d(nullptr, editor.window.get());
        SlideSwitchGenWidget* g = d.generalPage();
        g->lineEdit_Min->setText(QStringLiteral("20"));
        g->lineEdit_Max->setText(QStringLiteral("80"));
        // Switching on replaces 20 and 80 by the addresses LW2 and LW3. The numbers have to be put
        // aside before that, as the second click expects them back.
        g->ckx_usedynamic->click();
        QCOMPARE(g->lineEdit_Min->text(), QStringLiteral("LW2"));
        QCOMPARE(g->lineEdit_Max->text(), QStringLiteral("LW3"));
        // A number validator left on the edit would stop a user from typing an address such as
        // LW3.
        QVERIFY(!g->lineEdit_Max->validator());
        QVERIFY(!g->pbtn_addrMax->isHidden());
        // A type change while addresses show keeps them free of validators.
        g->cbx_datatype->setCurrentIndex(2);
        QVERIFY(!g->lineEdit_Min->validator());
        g->ckx_usedynamic->click();
        QCOMPARE(g->lineEdit_Min->text(), QStringLiteral("20"));
        QCOMPARE(g->lineEdit_Max->text(), QStringLiteral("80"));
        QVERIFY(g->lineEdit_Max->validator());
        // On again: the address checks, not the numbers, decide.
        g->ckx_usedynamic->click();
        g->lineEdit_Min->clear();
        d.accept->click();
        QVERIFY(!d.resultItem());
        // Checked before last(), which must not be called on an empty list.
        QVERIFY(!editor.boxes.isEmpty());
        QVERIFY(editor.boxes.last().contains(QLatin1String("Minimum dynamic range")));
    }

    // The range validators follow every change of data type and of the
    // dynamic range: whatever the order, the edits hold the validator of the
    // type shown, or none while they hold addresses.
    void validatorsFollowTypeAndRange_data()
    {
        // Accepted is compared where a validator exists; in the two address rows the loop skips
        // it.
        QTest::addColumn<QList<int>>("steps"); // 0..4 pick a type, -1 toggles the range
        QTest::addColumn<QString>("probe");
        QTest::addColumn<bool>("validator");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("signed refuses 40000") << QList<int> { 2 } << "40000" << true << false;
        QTest::newRow("back to unsigned") << QList<int> { 2, 0 } << "40000" << true << true;
        QTest::newRow("unsigned refuses -1") << QList<int> { 2, 0 } << "-1" << true << false;
        QTest::newRow("float takes decimals") << QList<int> { 4 } << "12.5" << true << true;
        QTest::newRow("32-bit refuses decimals") << QList<int> { 3 } << "12.5" << true << false;
        QTest::newRow("addresses: none") << QList<int> { 2, -1 } << "LW5" << false << true;
        QTest::newRow("type while addresses") << QList<int> { -1, 4 } << "LW5" << false << true;
        // Traced: the first -1 shows addresses, 2 picks signed 16-bit without setting a validator,
        // the second -1 brings the numbers back. The validator must then be the signed one, whose
        // limit 32767 refuses 40000; the unsigned one from before the steps would take it.
        QTest::newRow("off again takes the new type")
            << QList<int> { -1, 2, -1 } << "40000" << true << false;
        QTest::newRow("off again, float") << QList<int> { -1, 4, -1 } << "0.25" << true << true;
    }
    void validatorsFollowTypeAndRange()
    {
        QFETCH(QList<int>, steps);
        QFETCH(QString, probe);
        QFETCH(bool, validator);
        QFETCH(bool, accepted);
        QTemporaryDir home;
        Editor editor(home);
        SlideSwitchDlg d(nullptr, editor.window.get());
        SlideSwitchGenWidget* g = d.generalPage();
        for (int step : steps) {
            if (step < 0)
                g->ckx_usedynamic->click();
            else
                g->cbx_datatype->setCurrentIndex(step);
        }
        for (QLineEdit* edit : { g->lineEdit_Min, g->lineEdit_Max }) {
            QCOMPARE(bool(edit->validator()), validator);
            if (!edit->validator())
                continue;
            // validate() takes the text and the position by reference and may change them, so each
            // edit gets its own copy of the probe.
            QString text = probe;
            int pos = 0;
            // Intermediate counts as refused: a validator may report it for a number out of range
            // that could still be edited into a valid one.
            QCOMPARE(edit->validator()->validate(text, pos) == QValidator::Acceptable, accepted);
        }
    }

    // The scale page is filled and written back but not offered; the hidden
    // warning group and rail box likewise: an untouched OK keeps them all.
    void hiddenSettingsPassThrough()
    {
        QTemporaryDir home;
        Editor editor(home);
        // The settings without a visible control are given values here, so that a page which
        // forgets to load or store one of them makes sameSettings fail below.
        SlideSwitchItem item;
        item.bShowScale = true;
        item.bShowAxis = true;
        item.nMainScaleCount = 7;
        item.nMainScaleLen = 12;
        item.nMainScaleWidth = 3;
        item.colorMainScale = QColor(10, 20, 30);
        item.nSubScaleCount = 4;
        item.nSubScaleLen = 2;
        item.nSubScaleWidth = 2;
        item.colorSubScale = QColor(1, 2, 3, 128); // stored translucent
        item.bShowScaleText = true;
        item.colorScaleText = QColor(200, 100, 50);
        item.sFontSize = QStringLiteral("32");
        item.nTotalDigits = 6;
        item.nDecimalDigits = 2;
        item.bAlarm = true;
        item.bAlarmDynamic = true;
        item.addrAlarm.sText = QStringLiteral("LW9");
        item.sAlarmValue = QStringLiteral("77");
        item.colorAlarm = QColor(0, 0, 255);
        item.bUseSlide = false;
        item.buildShape(QRectF(0, 0, 200, 30));
        SlideSwitchDlg d(&item, editor.window.get());
        QCOMPARE(d.tabWidget->count(), 2);
        // indexOf gives -1 for a page that is not among the tabs. The page still exists and takes
        // part in loading and storing.
        QVERIFY(d.tabWidget->indexOf(d.scalePage()) < 0);
        SlideSwitchScaleWidget* s = d.scalePage();
        QVERIFY(s->checkBox_showScale->isChecked() && s->groupBox_ScaleText->isChecked());
        QCOMPARE(s->cbx_fontSize->currentText(), QStringLiteral("32"));
        QCOMPARE(s->spinBox_MScaleCount->value(), 7);
        QVERIFY(s->spinBox_MScaleW->isHidden() && s->spinBox_SScaleW->isHidden());
        QVERIFY(d.generalPage()->groupBox_alarm->isHidden());
        QVERIFY(d.generalPage()->ckx_useSlide->isHidden());
        d.accept->click();
        QVERIFY(d.resultItem());
        QVERIFY(d.resultItem()->sameSettings(item));
        // Compares the alpha too: a colour sent through an opaque name like #010203 would come
        // back with alpha 255 instead of 128.
        QCOMPARE(d.resultItem()->colorSubScale, QColor(1, 2, 3, 128));
    }

    // The scale page alone: a size the list lacks is kept in its place; a
    // size that is no number selects nothing and stays; limits hold.
    void scalePageFontSizes_data()
    {
        // The list has six sizes in rising order. 20 is inserted at index 1 and 72 goes to the end
        // at index 6, each making seven entries, while an empty size leaves the list alone and
        // selects nothing, index -1.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("entries");
        QTest::newRow("listed") << "48"
                                << "48" << 4 << 6;
        QTest::newRow("missing, kept in place") << "20"
                                                << "20" << 1 << 7;
        QTest::newRow("missing, largest") << "72"
                                          << "72" << 6 << 7;
        QTest::newRow("no number") << ""
                                   << "" << -1 << 6;
    }
    void scalePageFontSizes()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(int, index);
        QFETCH(int, entries);
        SlideSwitchItem item;
        item.sFontSize = stored;
        SlideSwitchScaleWidget page;
        page.loadFromItem(&item);
        QCOMPARE(page.cbx_fontSize->currentIndex(), index);
        QCOMPARE(page.cbx_fontSize->currentText(), shown);
        QCOMPARE(page.cbx_fontSize->count(), entries);
        // Starts with the stored size, so the row without a selection shows that storing leaves
        // the item's text as it was instead of writing something in its place.
        SlideSwitchItem back;
        back.sFontSize = stored;
        QVERIFY(page.storeToItem(&back));
        QCOMPARE(back.sFontSize, stored);
        QVERIFY(!page.storeToItem(nullptr));
        page.loadFromItem(nullptr); // nothing to load: the page stays

        // The spin boxes hold a minimum of 1, so setting 0 gives 1. Were 0 let through, it would
        // reach the item in the store below.
        page.spinBox_Total->setValue(0);
        page.spinBox_MScaleLen->setValue(0);
        page.spinBox_SScaleLen->setValue(0);
        QCOMPARE(page.spinBox_Total->value(), 1);
        QCOMPARE(page.spinBox_MScaleLen->value(), 1);
        QCOMPARE(page.spinBox_SScaleLen->value(), 1);
        page.cbx_fontSize->setCurrentIndex(page.cbx_fontSize->findText(QStringLiteral("64")));
        page.groupBox_ScaleText->setChecked(false);
        QVERIFY(page.storeToItem(&back));
        QCOMPARE(back.sFontSize, QStringLiteral("64"));
        QCOMPARE(back.nTotalDigits, 1);
        QVERIFY(!back.bShowScaleText);
    }

    // An edited switch: the macro group is locked until double-clicked;
    // a macro not yet compiled stays chosen; the scale passes unchanged.
    void editKeepsMacroAndScale()
    {
        QTemporaryDir home;
        Editor editor(home);
        ScriptRecord draft;
        draft.name = QStringLiteral("draft");
        draft.setCompiled(false);
        // The script must be in the session before the dialog is built, since the dialog is to
        // keep a macro that the project knows but has not compiled.
        editor.window->session().scripts() << draft;
        SlideSwitchItem item;
        item.bUseMacro = true;
        item.sMacroName = QStringLiteral("draft");
        item.nMainScaleCount = 9;
        item.sFontSize = QStringLiteral("20");
        item.buildShape(QRectF(0, 0, 200, 30));
        SlideSwitchDlg d(&item, editor.window.get());
        SlideSwitchGenWidget* g = d.generalPage();
        QVERIFY(!g->groupBox_macro->isEnabled());
        // A disabled group box does not handle mouse events itself, so the double click is sent to
        // the page, at the group's centre in the page's coordinates.
        QTest::mouseDClick(g, Qt::LeftButton, {}, g->groupBox_macro->geometry().center());
        QVERIFY(g->groupBox_macro->isEnabled());
        d.accept->click();
        QVERIFY(d.resultItem());
        QCOMPARE(d.resultItem()->sMacroName, QStringLiteral("draft"));
        QCOMPARE(d.resultItem()->nMainScaleCount, 9);
        // 20 is not one of the listed sizes, so this also covers the inserted entry on its way
        // through the whole dialog.
        QCOMPARE(d.resultItem()->sFontSize, QStringLiteral("20"));
    }
};

QTEST_MAIN(TestSlideSwitchWindow)
#include "tst_slideswitchwindow.moc"
