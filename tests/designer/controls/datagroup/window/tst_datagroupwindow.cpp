// The data group in the designer: made from its palette command through its
// dialog, saved, reopened and compiled; the dialog's pages, their checks and
// the axis page's entry patterns.
#include "app/controlpalette.h"
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "commands_fixture.h"
#include "controls/datagroup/datagroupaxispage.h"
#include "controls/datagroup/datagroupdlg.h"
#include "controls/datagroup/datagroupgenpage.h"
#include "controls/datagroup/datagroupitem.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "shared/controlwindow_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using CommandsFixture::Editor;
using namespace ControlWindow;

namespace {

// Types into an edit as a person would: its validator refuses what cannot be typed.
QString typed(QLineEdit* edit, const QString& text)
{
    // clear() is not subject to the validator, so the old text always goes, even if the new one is
    // then refused key by key. The return value is what survived: "12.34567" where four decimals
    // are allowed comes back as "12.3456".
    edit->clear();
    edit->setFocus();
    QTest::keyClicks(edit, text);
    return edit->text();
}

} // namespace

// Drives the real dialog through its widgets and checks the control it hands back. Tests that open
// a dialog declare the temporary directory before the Editor that uses it, so the directory is
// deleted last. The prompter and the interface language are the state shared between tests.
class TestDataGroupWindow : public QObject
{
    Q_OBJECT
private slots:
    // The expected messages and tab titles below are English strings, so the language is set
    // before any dialog is built.
    void initTestCase() { bEnglishUi = 1; }
    // Runs after each test and each data row, failed ones too. The box handlers hold a reference
    // to a local list of their test, so none may stay installed once that test has returned.
    void cleanup() { Prompter::reset(); }

    void createdSavedReopenedCompiled()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        // Must be installed before the palette action is triggered, because the handler fills in
        // the dialog which that action opens. It answers with the dialog's result.
        Prompter::setDialogHandler([&](QDialog& d) {
            auto* dialog = qobject_cast<QDataGroup*>(&d);
            // A dialog of another kind is turned down, so an unexpected one ends as a cancel and
            // does not receive the settings meant for this one.
            if (!dialog)
                return int(QDialog::Rejected);
            DataGroupGenDlg* gen = dialog->genPage;
            gen->comboBox_dataType->setCurrentIndex(2);
            gen->LE_ReadAddr->setText(QStringLiteral("LW40"));
            gen->LE_TriggerAddr->setText(QStringLiteral("LB7"));
            gen->m_SampleNum_SpinBox->setValue(50);
            // Pen styles are stored counting from 1 while the list counts from 0: index 2 here is
            // read back as lineStyle 3 after the reopen.
            gen->CB_lineStyle->setCurrentIndex(2);
            dialog->axisPage->y.max->setText(QStringLiteral("800"));
            dialog->axisPage->y.major->setValue(5);
            // Clicking the button, rather than calling accept(), puts the entries through the
            // dialog's checks. If one fails, result() is not Accepted and no item is left pending
            // for the next step.
            dialog->accept->click();
            return dialog->result();
        });
        ZudDrawScene* scene = editor.scene();
        w->controlPalette().action(ItemIds::KindDataGroup)->trigger();
        // After the dialog is accepted the new control waits in the editor and is not yet in the
        // scene; place() then puts it there.
        QVERIFY(w->editor().pendingItem());
        place(w, scene, QPointF(40, 40));
        QVERIFY(only<QTrendDataGroupAttr>(scene));

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        w->closeProject();
        w->createopenprodlg(path);
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        // Taken again after the reopen, so the checks below read the loaded control and not the
        // one placed before the save.
        scene = editor.scene();
        auto* group = only<QTrendDataGroupAttr>(scene);
        QVERIFY(group);
        QCOMPARE(group->nDataType, 2);
        QCOMPARE(group->readAddr.sText, QStringLiteral("LW40"));
        QCOMPARE(group->triggerAddr.sText, QStringLiteral("LB7"));
        QCOMPARE(group->nSampleCount, 50);
        QCOMPARE(group->pens.size(), 1);
        QCOMPARE(group->pens.first().lineStyle, 3);
        QCOMPARE(group->axisSettings.yMax, 800.0);
        // QCOMPARE wants the same type on both sides, hence the qint16 around the literal.
        QCOMPARE(group->axisSettings.yMajor, qint16(5));
        // The drawing is made of child items. Finding some here shows that loading rebuilds the
        // chart as well as the settings.
        QVERIFY(!group->childItems().isEmpty());

        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        // The size is checked first because a failed QCOMPARE leaves the test, which keeps the
        // reads at fixed offsets below inside the array.
        QCOMPARE(r.size(), 640);
        QCOMPARE(quint8(r.at(0)), quint8(14));
        QCOMPARE(qFromLittleEndian<qint32>(r.constData() + 280), 50);
        // Offset 308 is not a multiple of 8, so the double is read through qFromLittleEndian,
        // which copes with unaligned bytes; a cast pointer need not.
        QCOMPARE(qFromLittleEndian<double>(r.constData() + 308), 800.0);
    }

    // A null source makes the dialog start a new control. OK is pressed with nothing touched, so
    // the values checked afterwards are the dialog's own defaults.
    void newControlDefaults()
    {
        QTemporaryDir home;
        Editor editor(home);
        QDataGroup dialog(nullptr, nullptr);
        QCOMPARE(dialog.objectName(), QStringLiteral("QDataGroup"));
        QCOMPARE(dialog.tabWidget->count(), 3);
        QCOMPARE(dialog.tabWidget->tabText(1), QStringLiteral("Display Settings"));
        QVERIFY(dialog.previewView->scene() && !dialog.previewView->scene()->items().isEmpty());
        // The dialog is never shown here, so isVisible() would be false for all its widgets.
        // isHidden() is true only for those hidden on their own account.
        QVERIFY(dialog.genPage->groupBox_Postion->isHidden());
        QVERIFY(dialog.axisPage->x.min->isHidden());
        // The sample address belongs to sample mode 1; a new control starts in mode 0, a constant
        // count.
        QVERIFY(!dialog.genPage->m_SampleAddrLineEdit->isEnabled());
        dialog.accept->click();
        QCOMPARE(dialog.result(), QDialog::Accepted);
        QTrendDataGroupAttr* g = dialog.resultItem();
        QVERIFY(g);
        QCOMPARE(g->nChannelCount, 1);
        QCOMPARE(g->nDataType, 0);
        QCOMPARE(g->triggerAddr.sText, QStringLiteral("LB0"));
        QCOMPARE(g->readAddr.sText, QStringLiteral("LW0"));
        QCOMPARE(g->sampleAddr.sText, QStringLiteral("LW0"));
        QCOMPARE(g->nSampleMode, 0);
        QCOMPARE(g->nSampleCount, 100);
        QVERIFY(g->bLeftToRight && g->bDrawPoint && g->bDrawLine);
        QCOMPARE(g->backColor, QColor(240, 240, 240));
        QCOMPARE(g->frameColor, QColor(0, 0, 255));
        QCOMPARE(g->bottomColor, QColor(0, 0, 255));
        QCOMPARE(g->pens.size(), 1);
        QCOMPARE(g->pens.first().color, QColor(255, 0, 0));
        QCOMPARE(g->pens.first().lineStyle, 1);
        QCOMPARE(g->axisSettings.yMax, 1000.0);
        QCOMPARE(g->axisSettings.yLimitSource, qint16(0));
        QVERIFY(!g->childItems().isEmpty());
    }

    // OK builds a new control and keeps what the pages do not show.
    void editKeepsWhatIsNotShown()
    {
        QTemporaryDir home;
        Editor editor(home);
        QTrendDataGroupAttr source;
        source.nChannelCount = 2;
        // Two channels go in, but the page's count shows 1 and OK stores 1. The second pen must
        // survive all the same, so pens.size() may be larger than nChannelCount.
        source.pens = { TrendPen(), TrendPen { QColor(0, 0, 255), 2, 5, 1 } };
        // This and the settings that follow differ from what a new control gets, so a result built
        // from defaults instead of from the source would fail the comparisons.
        source.bLeftToRight = false;
        source.bDrawPoint = false;
        source.axisSettings.yLimitSource = 1;
        source.axisSettings.yMaxLimitAddr.setDefault(true);
        source.axisSettings.yMaxLimitAddr.sText = QStringLiteral("LW9");
        source.axisSettings.xMin = 5;
        source.axisSettings.yMajor = 2; // below the spin box's minimum
        source.nSampleMode = 1;
        source.buildDataGroupChart(1);
        QDataGroup dialog(&source, nullptr);
        QCOMPARE(dialog.genPage->spinCount->value(), 1);
        QVERIFY(dialog.genPage->m_SampleAddrLineEdit->isEnabled());
        // "Address" is not offered: the range type snaps back at once.
        dialog.axisPage->m_LimitSourcecbBox->setCurrentIndex(1);
        QCOMPARE(dialog.axisPage->m_LimitSourcecbBox->currentIndex(), 0);
        dialog.accept->click();
        QCOMPARE(dialog.result(), QDialog::Accepted);
        QTrendDataGroupAttr* g = dialog.resultItem();
        // The result must be a separate object: the source is opened a second time below and has
        // to be unchanged.
        QVERIFY(g && g != &source);
        QCOMPARE(g->nChannelCount, 1);
        QCOMPARE(g->pens.size(), 2);
        QCOMPARE(g->bLeftToRight, false);
        QCOMPARE(g->bDrawPoint, false);
        QCOMPARE(g->nSampleMode, 1);
        // The list shows index 0, yet the stored 1 stays. Writing the list's index back at OK
        // would lose the limit address mode of an existing control.
        QCOMPARE(g->axisSettings.yLimitSource, qint16(1));
        QCOMPARE(g->axisSettings.yMaxLimitAddr.sText, QStringLiteral("LW9"));
        QCOMPARE(g->axisSettings.xMin, 5.0);
        // The spin box raises the stored 2 to its minimum when it is loaded, and OK stores the
        // raised value.
        QCOMPARE(g->axisSettings.yMajor, qint16(3));
        // Cancel leaves the edited control as it was.
        QDataGroup again(&source, nullptr);
        again.genPage->m_SampleNum_SpinBox->setValue(300);
        again.cancel->click();
        // After Cancel there is no result item, so callers have to expect null. The 60 below is
        // the source's count, which this test never sets; a new control from the dialog has 100.
        QVERIFY(!again.resultItem());
        QCOMPARE(source.nSampleCount, 60);
    }

    // OK stores an offered label size for any stored one, never 0.
    void storedFontSizesLandOnTheList_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("kept");
        // The first element names the pair type and the bare braces after it convert to it. A size
        // between offered ones goes down, 20 to 16 and not up to 24; 64 falls to 48, and 0 is
        // lifted to 12.
        for (auto [stored, kept] : { std::pair { 24, 24 }, { 0, 12 }, { 20, 16 }, { 64, 48 } })
            QTest::addRow("%d", stored) << stored << kept;
    }
    void storedFontSizesLandOnTheList()
    {
        QFETCH(int, stored);
        QFETCH(int, kept);
        QTemporaryDir home;
        Editor editor(home);
        QTrendDataGroupAttr source;
        source.axisSettings.xFontSize = qint16(stored);
        source.axisSettings.yFontSize = qint16(stored);
        source.buildDataGroupChart(1);
        QDataGroup dialog(&source, nullptr);
        dialog.accept->click();
        QCOMPARE(dialog.result(), QDialog::Accepted);
        QTrendDataGroupAttr* g = dialog.resultItem();
        QVERIFY(g);
        QCOMPARE(g->axisSettings.xFontSize, qint16(kept));
        QCOMPARE(g->axisSettings.yFontSize, qint16(kept));
    }

    void loadedRangeTexts_data()
    {
        // Range values are shown without padding zeros, and 3.14159 is rounded to 3.1416. Four
        // decimals are also the most that the entry pattern for type 6 lets through.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("1000") << 1000.0 << "1000";
        QTest::newRow("0.125") << 0.125 << "0.125";
        QTest::newRow("pi") << 3.14159 << "3.1416";
        QTest::newRow("2.5") << 2.5 << "2.5";
    }
    void loadedRangeTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QTemporaryDir home;
        Editor editor(home);
        QTrendDataGroupAttr source;
        source.axisSettings.yMax = value;
        source.buildDataGroupChart(1);
        QDataGroup dialog(&source, nullptr);
        QCOMPARE(dialog.axisPage->y.max->text(), text);
    }

    // The whole-text entry patterns by data type.
    void entryPatterns_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // For the integer types the rows pair a limit with the first value past it, such as 32767
        // and 32768 for type 0. Type 6 takes up to four decimals but needs a digit after the
        // point. Blank text passes, leading zeros do not, and for the unknown type 7 a digit is
        // refused while empty text passes.
        const struct
        {
            int type;
            const char* text;
            bool accepted;
        } rows[] = {
            { 0, "", true },
            { 0, "\t", true },
            { 0, "0", true },
            { 0, "-32768", true },
            { 0, "32767", true },
            { 0, "32768", false },
            { 0, "-32769", false },
            { 0, "007", false },
            { 0, "1.5", false },
            { 1, "-2147483648", true },
            { 1, "2147483647", true },
            { 1, "2147483648", false },
            { 2, "65535", true },
            { 2, "65536", false },
            { 2, "-1", false },
            { 3, "4294967295", true },
            { 3, "4294967296", false },
            { 4, "9999", true },
            { 4, "10000", false },
            { 4, "-1", false },
            { 5, "99999999", true },
            { 5, "100000000", false },
            { 6, "12.5", true },
            { 6, "-0.25", true },
            { 6, "5", true },
            { 6, "-7", true },
            { 6, "12.3456", true },
            { 6, "12.34567", false },
            { 6, "1.", false },
            { 6, "2147483647.5", true },
            { 6, "2147483648", false },
            { 7, "0", false },
            { 7, "", true },
        };
        for (const auto& row : rows)
            QTest::addRow("type %d '%s'", row.type, row.text)
                << row.type << QString::fromLatin1(row.text) << row.accepted;
    }
    void entryPatterns()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        // hasMatch() is content with a match anywhere in the text. Without the anchors, 32768
        // could pass for type 0 on its first four digits alone.
        const QRegularExpression re(
            QRegularExpression::anchoredPattern(QDataGroupChartXYDlg::entryPattern(type)));
        // An invalid expression matches nothing, so the rows that expect a refusal would pass with
        // it; validity is checked first.
        QVERIFY(re.isValid());
        QCOMPARE(re.match(text).hasMatch(), accepted);
    }

    // What can be typed follows the channel page's data type; a text typed
    // before a change stays and fails at OK.
    void rangeEditsFollowTheDataType()
    {
        QTemporaryDir home;
        Editor editor(home);
        QStringList told;
        // Answers each message box at once and keeps its text, so a refused OK neither blocks the
        // test nor goes unnoticed.
        Prompter::setBoxHandler([&told](const PromptRequest& r) {
            told << r.text;
            return QMessageBox::Ok;
        });
        QDataGroup dialog(nullptr, nullptr);
        dialog.show();
        // A widget takes the focus only while it is visible, so the axis page is brought to the
        // front before anything is typed.
        dialog.tabWidget->setCurrentIndex(1);
        dialog.genPage->comboBox_dataType->setCurrentIndex(6);
        QCOMPARE(typed(dialog.axisPage->y.min, "-0.25"), QStringLiteral("-0.25"));
        QCOMPARE(typed(dialog.axisPage->y.max, "12.34567"), QStringLiteral("12.3456"));
        dialog.genPage->comboBox_dataType->setCurrentIndex(4);
        // Type 4 ends at 9999: the keys 1, 0, 0, 0 are accepted and the fifth is refused, leaving
        // 1000. That is a valid maximum, so only the old minimum can fail at OK.
        QCOMPARE(typed(dialog.axisPage->y.max, "10000"), QStringLiteral("1000"));
        QCOMPARE(dialog.axisPage->y.min->text(), QStringLiteral("-0.25"));
        dialog.accept->click();
        QCOMPARE(told, QStringList { "Display settings: Y axis Min is invalid" });
        QVERIFY(dialog.result() != QDialog::Accepted);
    }

    void axisChecks_data()
    {
        QTest::addColumn<QString>("yMin");
        QTest::addColumn<QString>("yMax");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("storedMin");
        // A null message means that OK must succeed, and only then is storedMin compared; the 0.0
        // in the refused rows is not used. Equal limits are allowed, and empty ones are stored as
        // 0.
        QTest::newRow("equal") << "7"
                               << "7" << QString() << 7.0;
        QTest::newRow("empty") << ""
                               << "" << QString() << 0.0;
        // The limits have to be compared as numbers: as text, "10" sorts before "5" and this row
        // would be accepted.
        QTest::newRow("min above max") << "10"
                                       << "5"
                                       << "Display settings: Y axis Min is greater than Max" << 0.0;
        QTest::newRow("bad max") << "1"
                                 << "x"
                                 << "Display settings: Y axis Max is invalid" << 0.0;
    }
    void axisChecks()
    {
        QFETCH(QString, yMin);
        QFETCH(QString, yMax);
        QFETCH(QString, message);
        QFETCH(double, storedMin);
        QTemporaryDir home;
        Editor editor(home);
        QStringList told;
        Prompter::setBoxHandler([&told](const PromptRequest& r) {
            told << r.text;
            return QMessageBox::Ok;
        });
        QDataGroup dialog(nullptr, nullptr);
        // setText() does not ask the validator, which is how the "x" of one row gets into the
        // edit. The check at OK must therefore stand on its own.
        dialog.axisPage->y.min->setText(yMin);
        dialog.axisPage->y.max->setText(yMax);
        dialog.accept->click();
        if (message.isEmpty()) {
            QVERIFY2(told.isEmpty(), qPrintable(told.join('\n')));
            QCOMPARE(dialog.result(), QDialog::Accepted);
            QCOMPARE(dialog.resultItem()->axisSettings.yMin, storedMin);
        } else {
            QCOMPARE(told, QStringList { message });
            QVERIFY(dialog.result() != QDialog::Accepted);
        }
    }

    void addressChecks()
    {
        QTemporaryDir home;
        Editor editor(home);
        QStringList told;
        Prompter::setBoxHandler([&told](const PromptRequest& r) {
            told << r.text;
            return QMessageBox::Ok;
        });
        QDataGroup dialog(nullptr, nullptr);
        dialog.show();
        dialog.genPage->LE_ReadAddr->clear();
        dialog.accept->click();
        // Exactly one box is expected for one bad address. The count also guards first(), which
        // must not be called on an empty list.
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith(QStringLiteral("Read address")), qPrintable(told.first()));
        QVERIFY(dialog.result() != QDialog::Accepted);
        // A constant count still checks the sample address.
        told.clear();
        dialog.genPage->LE_ReadAddr->setText(QStringLiteral("LW0"));
        // LB3 is a bit address where the default is the word address LW0. The read address is
        // valid again by now, so the message can only come from this edit.
        dialog.genPage->m_SampleAddrLineEdit->setText(QStringLiteral("LB3"));
        dialog.accept->click();
        QCOMPARE(told.size(), 1);
        QVERIFY2(
            told.first().startsWith(QStringLiteral("Sampling address")), qPrintable(told.first()));
        // Choosing "address" enables the sample address and keeps the count.
        dialog.genPage->m_SampleNum_SpinBox->setValue(40);
        dialog.genPage->comboBox_Sample->setCurrentIndex(1);
        QVERIFY(dialog.genPage->m_SampleAddrLineEdit->isEnabled());
        QCOMPARE(dialog.genPage->m_SampleNum_SpinBox->value(), 40);
    }

    // In the English interface the dialog and its own pages show no Chinese.
    void englishTexts()
    {
        QTemporaryDir home;
        Editor editor(home);
        QDataGroup dialog(nullptr, nullptr);
        QStringList found;
        // U+3000 is where the CJK punctuation starts, with the ideographs above it, while Latin
        // letters and common signs lie below. Returning at the first hit lists a text once, with
        // the name of its widget.
        const auto check = [&found](QObject* o, const QString& text) {
            for (const QChar c : text)
                if (c.unicode() >= 0x3000) {
                    found << o->objectName() + QStringLiteral(": ") + text;
                    return;
                }
        };
        check(&dialog, dialog.windowTitle());
        for (int i = 0; i < dialog.tabWidget->count(); ++i)
            check(dialog.tabWidget, dialog.tabWidget->tabText(i));
        // The two pages are of different classes, and a braced list in a range-for needs one
        // element type, hence the casts.
        for (QWidget* page :
            { static_cast<QWidget*>(dialog.genPage), static_cast<QWidget*>(dialog.axisPage) }) {
            for (QLabel* l : page->findChildren<QLabel*>())
                check(l, l->text());
            // QAbstractButton takes in push buttons, check boxes and radio buttons in one search,
            // and findChildren() also descends into nested groups.
            for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
                check(b, b->text());
            for (QGroupBox* g : page->findChildren<QGroupBox*>())
                check(g, g->title());
            // The entries of a combo box are not child labels, so the searches above miss them and
            // each is read by index.
            for (QComboBox* c : page->findChildren<QComboBox*>())
                for (int i = 0; i < c->count(); ++i)
                    check(c, c->itemText(i));
        }
        // The texts are gathered first and reported together, so one run shows all that is left to
        // translate.
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void visibilityRules()
    {
        QTemporaryDir home;
        Editor editor(home);
        QDataGroup dialog(nullptr, nullptr);
        dialog.show();
        QDataGroupChartXYDlg* page = dialog.axisPage;
        // isVisible() is true only if all the parents are shown too. Without show() and this page
        // in front, the checks for hidden widgets would pass whatever the rules did.
        dialog.tabWidget->setCurrentIndex(1);
        page->y.showMarks->click();
        QVERIFY(!page->y.marksGroup->isVisible());
        // Ticks and grid are both on at first, so these clicks switch them off. With neither left,
        // the spacing and the marks option disappear along with the two colours.
        page->x.showTicks->click();
        page->x.showGrid->click();
        QVERIFY(!page->x.axisColor->isVisible() && !page->x.gridColor->isVisible());
        QVERIFY(!page->x.major->isVisible() && !page->x.showMarks->isVisible());
        // The grid alone is enough to bring the spacing back. The axis colour follows the ticks,
        // which are still off, and so stays hidden.
        page->x.showGrid->click();
        QVERIFY(page->x.gridColor->isVisible() && page->x.major->isVisible());
        QVERIFY(!page->x.axisColor->isVisible());
        QVERIFY(page->x.fontSize->isVisible());
    }
};

// Creates the application object that the widgets need and runs the tests in the order declared. A
// test can also be run alone by name, so none may rely on what an earlier one left behind.
QTEST_MAIN(TestDataGroupWindow)
#include "tst_datagroupwindow.moc"
