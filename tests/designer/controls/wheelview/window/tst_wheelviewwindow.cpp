// The wheel selector in the designer: made from the palette command
// through its dialog, placed, saved, reopened and compiled; the page's
// defaults and checks, and the preview drawing the rows the shape draws.
#include "../../../shared/pictureanswers.h"
#include "app/mainwindow.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/wheelview/wheelviewdlg.h"
#include "controls/wheelview/wheelviewitem.h"
#include "controls/wheelview/wheelviewpicdlg.h"
#include "document/projectsession.h"
#include "editor/zuddrawscene.h"
#include "items/controlrecord.h"
#include "items/itemids.h"
#include "items/qsimpletextitem.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <memory>

using CommandsFixture::Editor;
using namespace ControlWindow;

namespace {

// Drives the wheel selector through a real editor window, with the modal dialogs and message boxes
// answered by handlers set on Prompter. Most tests build a WheelView dialog on a window with a
// temporary home, change its pages, click OK and then read the attributes or row texts of the
// resulting item. Picture entries are one flat list: a block for each language, in it two entries
// for each row, so an entry's index is 2 * rows * language + 2 * row + column. The handlers are
// shared by the whole process and capture locals of the tests, so they are reset after each one.
QStringList rowTexts(WheelViewItem* wheel)
{
    QStringList out;
    for (QGraphicsItem* c : wheel->childItems())
        if (auto* t = dynamic_cast<QSimpleTextItem*>(c))
            out << t->text();
    return out;
}

// A wheel with its shape, in number or picture display.
void makeWheel(WheelViewItem& item, const WheelViewAttr& settings)
{
    // Works on a copy, so the caller's settings stay as they were. The range, step, font sizes and
    // address are overwritten here; a test that needs another value for one of these has to build
    // its wheel itself, as storedSizeKept does for the font size.
    WheelViewAttr a = settings;
    // A row count left at 0 becomes 3; any other count is kept.
    a.nCurrentNumber = a.nCurrentNumber ? a.nCurrentNumber : 3;
    a.sMin = QStringLiteral("0");
    a.sMax = QStringLiteral("9");
    a.sStep = QStringLiteral("1");
    a.nHighFontSize = 24;
    a.nLowFontSize = 16;
    a.writeAddr.setDefault(true);
    item.setWheelViewAttr(a);
    item.buildShape(QRectF(0, 0, 120, 60));
}

// The path is made up. The tests that use these entries look at names, list lengths and a preview
// that must be absent, so no picture has to exist behind it.
WheelPicture named(const QString& name)
{
    WheelPicture p;
    p.name = name;
    p.sPicPath = QStringLiteral("/nowhere/") + name;
    return p;
}

// A library picture of that type, in the project's list and its map.
void addPicture(MainWindow* w, const QString& name, const QString& type)
{
    // The same SVG bytes are stored whatever type is passed, so when one picture is taken and
    // another refused, the type text makes the difference and not the content.
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                           "<rect width='10' height='10' fill='red'/></svg>";
    const PicLibInfo picture { name, name + QStringLiteral(".svg"), type, 10, 10, svg };
    addLibraryPicture(w, picture);
}

// value() gives a default entry for a name that is not in the map, so the count can also be asked
// for when the library was left empty.
int uses(MainWindow* w, const QString& name)
{
    return w->session().pictureUses().value(name).nUseCount;
}

// Replaces the project's language list directly. The tests call it before they construct the
// dialog, because the picture page is fitted to the languages when the dialog opens.
void setLanguages(Editor& editor, const QStringList& names)
{
    editor.window->session().settings()->languageNames = names;
}

} // namespace

// Each test function makes its own editor and project, so no document state passes from one to the
// next. What they do share is static: the Prompter handlers and the version source of
// ProjectStream.
class TestWheelViewWindow : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after every test function and every data row, also when a check failed and
    // returned early. Without it a handler could be called later with references to locals that no
    // longer exist.
    void cleanup() { Prompter::reset(); }

    void createdSavedReopenedCompiled()
    {
        // The directory is declared before the editor in every test, so destruction in reverse
        // order closes the window first and removes its files afterwards.
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        // Must be set before createControl, which opens the dialog. The handler fills in the pages
        // and clicks OK in place of a user; a dialog of any other type is rejected, so an
        // unexpected one cannot block the run.
        Prompter::setDialogHandler([&](QDialog& d) {
            auto* dlg = qobject_cast<WheelView*>(&d);
            if (!dlg)
                return int(QDialog::Rejected);
            WheelViewGeneralDlg* g = dlg->generalPage();
            g->m_addredit->setText(QStringLiteral("LW33"));
            g->m_maxedit->setText(QStringLiteral("20"));
            g->m_mainscalspin->setValue(5);
            g->m_roll->click();
            dlg->accept->click();
            // Returns what the dialog itself decided: if OK refuses the input, the result stays
            // Rejected and no control is left pending.
            return dlg->result();
        });
        ZudDrawScene* scene = editor.scene();
        QVERIFY(w->editor().createControl(ItemIds::KindWheelView));
        // The accepted control waits as the pending item until it is placed on the scene.
        QVERIFY(w->editor().pendingItem());
        place(w, scene, QPointF(60, 60));
        auto* made = only<WheelViewItem>(scene);
        QVERIFY(made);
        QCOMPARE(made->wheelViewAttr().writeAddr.sText, QStringLiteral("LW33"));
        QCOMPARE(made->wheelViewAttr().nCurrentNumber, 5);
        // The middle row is half of the maximum, 20 / 2 = 10, and the other four lie one step of 1
        // apart on both sides: 8, 9, 10, 11, 12.
        QCOMPARE(rowTexts(made), (QStringList { "8", "9", "10", "11", "12" }));

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        w->closeProject();
        w->createopenprodlg(path);
        // A message box during saving, closing or opening fails the test here, with its text,
        // before the control is looked for.
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        // The pointer made belonged to the closed project, so the control is looked up again in
        // the scene of the reopened one.
        auto* again = only<WheelViewItem>(editor.scene());
        QVERIFY(again);
        QCOMPARE(again->wheelViewAttr().sMax, QStringLiteral("20"));
        QCOMPARE(again->wheelViewAttr().bRoll, quint8(1));

        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        // The size is checked first because QCOMPARE returns on failure: the reads at offsets 257
        // and 284 below then stay inside the data.
        QCOMPARE(r.size(), 640);
        QCOMPARE(int(r.at(0)), 51);
        // Read as little-endian explicitly, so the check does not depend on the byte order of the
        // machine; the value is the maximum of 20 typed in the dialog.
        QCOMPARE(qFromLittleEndian<double>(r.constData() + 284), 20.0);
        QCOMPARE(int(r.at(257)), 1);
    }

    void defaultsPreviewAndChecks()
    {
        QTemporaryDir home;
        Editor editor(home);
        // The dialog is a local with the window as parent, so it has to be destroyed before the
        // window. Declaring it after the editor ensures that; otherwise the parent would delete an
        // object on the stack.
        WheelView d(nullptr, editor.window.get());
        WheelViewGeneralDlg* g = d.generalPage();
        QCOMPARE(g->Alpha->value(), 255);
        QCOMPARE(g->m_mainscalspin->value(), 3);
        QCOMPARE(g->lowLightSize_comboBox->currentText(), QStringLiteral("16"));
        QCOMPARE(g->highLightSize_comboBox->currentText(), QStringLiteral("24"));
        QCOMPARE(g->m_addredit->text(), QStringLiteral("LW0"));
        QVERIFY(!g->m_roll->isChecked());
        QCOMPARE(g->spinBox_sen->value(), 20);
        // The preview draws the rows the shape draws, at the scene origin.
        WheelViewItem* shown = d.resultItem();
        QVERIFY(shown);
        QCOMPARE(rowTexts(shown), (QStringList { "49", "50", "51" }));
        QCOMPARE(shown->sceneBoundingRect().topLeft(), QPointF(0, 0));
        // Changing the text is enough to renew the preview, with no OK needed: the step of 5 gives
        // 50 - 5, 50 and 50 + 5. The item is asked for again instead of using the earlier pointer.
        g->m_spaceedit->setText(QStringLiteral("5"));
        QCOMPARE(rowTexts(d.resultItem()), (QStringList { "45", "50", "55" }));

        QStringList told;
        Prompter::setBoxHandler([&told](const PromptRequest& r) {
            told << r.text;
            return QMessageBox::Ok;
        });
        // The first OK fails on the step alone, 200 being above the maximum. The step then goes
        // back to 1 so that the second OK fails on the range alone, 10 to 5, and each click adds
        // one message.
        g->m_spaceedit->setText(QStringLiteral("200"));
        d.accept->click();
        g->m_spaceedit->setText(QStringLiteral("1"));
        g->m_minedit->setText(QStringLiteral("10"));
        g->m_maxedit->setText(QStringLiteral("5"));
        d.accept->click();
        QCOMPARE(told,
            (QStringList { "The step value cannot be greater than the maximum value",
                "The minimum value cannot be greater than the maximum value" }));
        // Both refusals leave the dialog without a result, so it was not accepted.
        QCOMPARE(d.result(), 0);
    }

    // The step is 1 at least: 0 would show one number in every row while
    // the panel steps by 1. A typed 0 is refused where it is typed, a
    // stored one at OK, and a stored project's compile says it.
    void stepOfAtLeastOne_data()
    {
        // Typed is the input, stored tells how it gets into the field, kept is the text the field
        // then holds, and refusal is the message at OK. An empty refusal means that OK succeeds
        // and rows is compared.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QStringList>("rows");
        const QString format = "The format of the step value is incorrect";
        QTest::newRow("typed 0") << "0" << false << "" << format << QStringList();
        QTest::newRow("stored 0") << "0" << true << "0"
                                  << "The step value must be at least 1" << QStringList();
        QTest::newRow("typed 1") << "1" << false << "1" << QString()
                                 << QStringList { "49", "50", "51" };
        QTest::newRow("typed 10") << "10" << false << "10" << QString()
                                  << QStringList { "40", "50", "60" };
        // A lone minus sign is refused by the field, which stays empty, so OK complains about the
        // format just as for a typed 0.
        QTest::newRow("sign") << "-" << false << "" << format << QStringList();
        QTest::newRow("past the range")
            << "65536" << false << "6553"
            << "The step value cannot be greater than the maximum value" << QStringList();
    }
    void stepOfAtLeastOne()
    {
        QFETCH(QString, typed);
        QFETCH(bool, stored);
        QFETCH(QString, kept);
        QFETCH(QString, refusal);
        QFETCH(QStringList, rows);
        QTemporaryDir home;
        Editor editor(home);
        WheelView d(nullptr, editor.window.get());
        WheelViewGeneralDlg* g = d.generalPage();
        if (stored) {
            // setText does not consult the validator, so it can put in a value that typing cannot,
            // as loading a stored control does.
            g->m_spaceedit->setText(typed);
        } else {
            // The default step is removed first, or the typed digits would be added to it.
            g->m_spaceedit->clear();
            for (const QChar c : typed)
                g->m_spaceedit->insert(QString(c));
        }
        QCOMPARE(g->m_spaceedit->text(), kept);
        QStringList told;
        Prompter::setBoxHandler([&told](const PromptRequest& r) {
            told << r.text;
            return QMessageBox::Ok;
        });
        d.accept->click();
        if (!refusal.isEmpty()) {
            QCOMPARE(told, QStringList { refusal });
            QCOMPARE(d.result(), 0);
            // A refused dialog has no accepted rows to compare.
            return;
        }
        QVERIFY2(told.isEmpty(), qPrintable(told.join('\n')));
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(rowTexts(d.resultItem()), rows);
    }

    void storedStepZeroIsSaid()
    {
        QTemporaryDir home;
        Editor editor(home);
        WheelView d(nullptr, editor.window.get());
        d.accept->click();
        QVERIFY(d.resultItem());
        // The dialog does not let a step of 0 through, so the wheel is first accepted with its
        // defaults and the 0 is then set on a clone. The unique_ptr owns the clone, which is in no
        // scene that would delete it.
        std::unique_ptr<WheelViewItem> item(static_cast<WheelViewItem*>(d.resultItem()->Clone()));
        WheelViewAttr a = item->wheelViewAttr();
        a.sStep = QStringLiteral("0");
        item->setWheelViewAttr(a);
        ControlCompileInput in;
        QStringList reports;
        // The level is put before the text, so that the comparison covers both.
        in.report = [&reports](const QString& t, int level) {
            reports << QString::number(level) + ":" + t;
        };
        // The record is compiled directly from the item, without saving or compiling a project;
        // the list must hold exactly this one report.
        item->compileRecord(in);
        QCOMPARE(reports,
            QStringList { "1:Wheel selector: the step \"0\" is below 1; the panel steps by 1" });
    }

    // A new wheel: the picture entries page writes three rows of empty
    // entries for every project language.
    void newWheelWritesPictureEntries()
    {
        QTemporaryDir home;
        Editor editor(home);
        setLanguages(editor, { "Chinese", "English" });
        WheelView d(nullptr, editor.window.get());
        QCOMPARE(d.tabWidget->count(), 2);
        // indexOf gives -1 for a widget that is not a tab: the picture page exists but is reached
        // in another way.
        QVERIFY(d.tabWidget->indexOf(d.picturePage()) < 0);
        d.accept->click();
        QVERIFY(d.resultItem());
        const WheelViewAttr& a = d.resultItem()->wheelViewAttr();
        QCOMPARE(a.nTotalNumber, 3);
        QCOMPARE(a.nCurLan, 0);
        QCOMPARE(a.bSameLan, quint8(0));
        QCOMPARE(a.totalLan, 2);
        // 3 rows * 2 entries * 2 languages = 12, so index 11 is the last entry of the second
        // language.
        QCOMPARE(a.vPictures.size(), 12);
        QVERIFY(a.vPictures.at(11) == WheelPicture());
    }

    // Stored counts, languages and list lengths that do not fit together are
    // repaired when the dialog opens; nothing is read past the list.
    void picturePageRepairsOnLoad_data()
    {
        QTest::addColumn<int>("showNumber");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("totalLan");
        QTest::addColumn<int>("curLan");
        QTest::addColumn<int>("sameLan");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("wantTotal");
        QTest::addColumn<int>("wantLan");
        QTest::addColumn<int>("wantCur");
        // In every row the wanted length is 2 * wantTotal * wantLan, for example 2 * 10 * 2 = 40
        // for the twelve picture rows.
        QTest::addColumn<int>("wantEntries");
        // display, rows, languages, current, same, list -> rows, languages, current, list
        QTest::newRow("consistent") << 0 << 3 << 2 << 1 << 0 << 12 << 3 << 2 << 1 << 12;
        QTest::newRow("pictures, one row") << 0 << 1 << 2 << 0 << 0 << 4 << 2 << 2 << 0 << 8;
        // The picture display limits the rows to 2 to 10, so 12 becomes 10. The same 12 in the
        // number display below becomes 3.
        QTest::newRow("pictures, twelve rows")
            << 0 << 12 << 2 << 0 << 0 << 48 << 10 << 2 << 0 << 40;
        QTest::newRow("numbers, twelve rows") << 1 << 12 << 2 << 0 << 0 << 48 << 3 << 2 << 0 << 12;
        QTest::newRow("numbers, one row") << 1 << 1 << 1 << 0 << 0 << 2 << 2 << 1 << 0 << 4;
        QTest::newRow("language past the count")
            << 0 << 3 << 2 << 7 << 0 << 12 << 3 << 2 << 0 << 12;
        // A current language outside the count falls back to 0 and is not moved to the nearest
        // valid one: both 7 and -3 give 0.
        QTest::newRow("negative language") << 0 << 3 << 2 << -3 << 0 << 12 << 3 << 2 << 0 << 12;
        QTest::newRow("no languages") << 0 << 3 << 0 << 0 << 0 << 6 << 3 << 1 << 0 << 6;
        // A language count of 40 is not cut down to the two of the project but replaced by 1, as 0
        // is, and the current language then has to be 0.
        QTest::newRow("forty languages") << 0 << 3 << 40 << 5 << 0 << 6 << 3 << 1 << 0 << 6;
        QTest::newRow("list too short") << 0 << 3 << 2 << 1 << 0 << 2 << 3 << 2 << 1 << 12;
        QTest::newRow("list too long") << 0 << 3 << 2 << 0 << 0 << 100 << 3 << 2 << 0 << 12;
        // One shared list is kept as one language: of the 12 entries 6 remain, and the current
        // language goes from 1 to 0.
        QTest::newRow("same language") << 0 << 3 << 2 << 1 << 1 << 12 << 3 << 1 << 0 << 6;
        QTest::newRow("negative rows") << 0 << -5 << 2 << 0 << 0 << 6 << 2 << 2 << 0 << 8;
    }
    void picturePageRepairsOnLoad()
    {
        QFETCH(int, showNumber);
        QFETCH(int, total);
        QFETCH(int, totalLan);
        QFETCH(int, curLan);
        QFETCH(int, sameLan);
        QFETCH(int, entries);
        QFETCH(int, wantTotal);
        QFETCH(int, wantLan);
        QFETCH(int, wantCur);
        QFETCH(int, wantEntries);
        QTemporaryDir home;
        Editor editor(home);
        setLanguages(editor, { "Chinese", "English" });
        WheelViewAttr a;
        a.nShowNumber = quint8(showNumber);
        a.nTotalNumber = total;
        a.totalLan = totalLan;
        a.nCurLan = curLan;
        a.bSameLan = quint8(sameLan);
        for (int i = 0; i < entries; ++i)
            a.vPictures << named(QStringLiteral("p%1.png").arg(i));
        // Declared before the dialog that edits it, so it still exists while the dialog is
        // destroyed.
        WheelViewItem item;
        makeWheel(item, a);
        WheelView d(&item, editor.window.get());
        QTableWidget* table = d.picturePage()->m_tableWidget;
        QCOMPARE(table->rowCount(), wantTotal);
        d.accept->click();
        QVERIFY(d.resultItem());
        const WheelViewAttr& b = d.resultItem()->wheelViewAttr();
        QCOMPARE(b.nTotalNumber, wantTotal);
        QCOMPARE(b.totalLan, wantLan);
        QCOMPARE(b.nCurLan, wantCur);
        QCOMPARE(b.vPictures.size(), wantEntries);
        // Every block keeps its first rows in place.
        if (entries >= 2 * wantTotal * wantLan && total >= 2 && total <= 10) {
            // Checks the second entry of the last language's block. With 3 rows and 2 languages
            // that is index 2 * 3 * 1 + 1 = 7, which must still be p7.png. Rows whose list was too
            // short or whose row count was changed are left out by the condition.
            const int last = wantLan - 1;
            QCOMPARE(b.vPictures.at(2 * wantTotal * last + 1).name,
                QStringLiteral("p%1.png").arg(2 * total * last + 1));
        }
        // The edited control is as it was.
        QCOMPARE(item.wheelViewAttr().vPictures.size(), entries);
    }

    // A project read from a file older than the wheel's record: a wheel read
    // from it stored no languages and edits one list for every language;
    // a wheel that has been written since keeps the languages it has.
    void olderProjectsShareOneList_data()
    {
        QTest::addColumn<int>("openedFile");
        QTest::addColumn<int>("storedLanguages");
        QTest::addColumn<int>("sameLanguage");
        QTest::addColumn<int>("currentLanguage");
        QTest::addColumn<int>("languages");
        QTest::addColumn<int>("pictures");
        // Sharing needs both conditions, an opened file of version 119 and no stored languages.
        // The next two rows each drop one of them, and the same-language flag stays 0.
        QTest::newRow("read from a 119 file") << 119 << 0 << 1 << 0 << 1 << 6;
        QTest::newRow("made since a 119 file was opened") << 119 << 2 << 0 << 1 << 2 << 12;
        QTest::newRow("read from a 120 file") << 120 << 0 << 0 << 0 << 1 << 6;
    }

    void olderProjectsShareOneList()
    {
        QFETCH(int, openedFile);
        QFETCH(int, storedLanguages);
        QTemporaryDir home;
        Editor editor(home);
        setLanguages(editor, { "Chinese", "English" });
        WheelViewAttr a;
        a.nTotalNumber = 3;
        a.totalLan = storedLanguages;
        a.nCurLan = storedLanguages ? 1 : 0;
        // Three rows of two entries make 6 for a language. With 0 stored languages there is still
        // one list, hence the lower limit of 1.
        a.vPictures.resize(6 * qMax(1, storedLanguages));
        WheelViewItem item;
        makeWheel(item, a);
        int opened = openedFile;
        // The source is a pointer, here to a local variable, and stays in place for whoever asks
        // for the version next. It is set just before the dialog is constructed, since that is
        // when the stored lists are adapted.
        ProjectStream::setOpenedFileVersionSource(&opened);
        WheelView d(&item, editor.window.get());
        // Pointed back to the document's own version before the first check, because a failing
        // check returns at once and would leave the pointer aimed at a dead local.
        ProjectStream::setOpenedFileVersionSource(
            &editor.window->session().document().fileFormatVersion);
        d.accept->click();
        QVERIFY(d.resultItem());
        const WheelViewAttr& b = d.resultItem()->wheelViewAttr();
        QTEST(int(b.bSameLan), "sameLanguage");
        QTEST(b.nCurLan, "currentLanguage");
        QTEST(b.totalLan, "languages");
        QTEST(int(b.vPictures.size()), "pictures");
    }

    // Rows added or removed keep every language's first rows; the shown
    // count never exceeds the total.
    void picturePageRowCounts()
    {
        QTemporaryDir home;
        Editor editor(home);
        setLanguages(editor, { "Chinese", "English" });
        WheelViewAttr a;
        a.nTotalNumber = 3;
        a.totalLan = 2;
        for (int i = 0; i < 12; ++i)
            a.vPictures << named(QStringLiteral("p%1.png").arg(i));
        WheelViewItem item;
        makeWheel(item, a);
        WheelView d(&item, editor.window.get());
        Zud_WheelViewPicDlg* page = d.picturePage();
        // The blocks grow from 6 to 8 entries, so the second language moves from index 6 to 8. Its
        // last entry p11.png, sixth in the block, is now at 8 + 5 = 13, and the new row's entries
        // at 7 and 14 are empty.
        page->m_total->setValue(4);
        QCOMPARE(page->entries().size(), 16);
        QCOMPARE(page->entries().at(8 + 5).name, QStringLiteral("p11.png"));
        QCOMPARE(page->entries().at(8 + 6).name, QString());
        QCOMPARE(page->entries().at(7).name, QString());
        QCOMPARE(page->m_tableWidget->rowCount(), 4);
        // Removing the row again brings the second block back to index 6, where p6.png must be its
        // first entry.
        page->m_total->setValue(3);
        QCOMPARE(page->entries().size(), 12);
        QCOMPARE(page->entries().at(6).name, QStringLiteral("p6.png"));
        QCOMPARE(page->m_tableWidget->rowCount(), 3);

        page->m_current->setValue(3);
        // Refused because there are 3 rows in total. In the same way the total cannot go down to 2
        // while 3 rows are shown.
        page->m_current->setValue(4);
        QCOMPARE(page->m_current->value(), 3);
        page->m_total->setValue(2);
        QCOMPARE(page->m_total->value(), 3);
    }

    // Picture files fill successive rows from the current one; a picture
    // that cannot be drawn leaves no preview control behind.
    void picturePageChoosesFiles()
    {
        QTemporaryDir home;
        Editor editor(home);
        setLanguages(editor, { "Chinese" });
        QStringList files;
        for (const char* name : { "a.png", "b.png", "c.png" }) {
            const QString f = home.filePath(QLatin1String(name));
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            QVERIFY(image.save(f));
            files << f;
        }
        const QString broken = home.filePath(QStringLiteral("broken.png"));
        // The name ends in .png but the content is text, so choosing it gets as far as loading the
        // picture and fails there.
        QFile out(broken);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("not a picture");
        out.close();

        WheelView d(nullptr, editor.window.get());
        Zud_WheelViewPicDlg* page = d.picturePage();
        QTableWidget* table = page->m_tableWidget;
        // Several chosen files are answered as one string with a path on each line.
        QString answer = files.join('\n');
        // The handler holds answer by reference, so the later assignments change what the file
        // dialog returns without setting a new handler.
        Prompter::setOpenFileHandler(
            [&answer](const QString&, const QString&, const QString&) { return answer; });
        // Filling starts at the current cell. Table column 2 is the second entry of a row, so row
        // 1 gives index 2 * 1 + 1 = 3 and row 2 gives 5. The table has 3 rows, so c.png has no
        // place left.
        table->setCurrentCell(1, 2);
        page->selectPictures(0);
        QCOMPARE(page->entries().at(3).name, QStringLiteral("a.png"));
        QCOMPARE(page->entries().at(5).name, QStringLiteral("b.png"));
        QCOMPARE(page->entries().at(3).nPicType, 0);
        QCOMPARE(table->item(2, 2)->text(), QStringLiteral("b.png"));
        // The third file found no row: no preview.
        QVERIFY(!page->previewControl());

        answer = files.first();
        // Row 0, column 1 is entry 0. A single file that finds its row does get a preview, holding
        // one child item.
        table->setCurrentCell(0, 1);
        page->selectPictures(0);
        QCOMPARE(page->entries().at(0).sPicPath, files.first());
        QVERIFY(page->previewControl());
        QCOMPARE(page->previewControl()->childItems().size(), 1);

        // Not a picture: nothing taken, the preview stays.
        answer = broken;
        // Row 0, column 2 is entry 1, which must still be empty after the unreadable file.
        table->setCurrentCell(0, 2);
        page->selectPictures(0);
        QCOMPARE(page->entries().at(1).name, QString());
        QVERIFY(page->previewControl());

        // A stored entry naming a file outside the gallery shows nothing,
        // and the previous preview control goes with its picture.
        WheelViewAttr a;
        a.nTotalNumber = 3;
        a.totalLan = 1;
        a.vPictures.resize(6);
        a.vPictures[0] = named(QStringLiteral("gone.svg"));
        a.vPictures[0].nPicType = 1;
        a.vPictures[2].name = QStringLiteral("b.png");
        // This entry, row 1 and column 1, names a file that does exist on disk, so the empty
        // preview after the click is not due to a missing file.
        a.vPictures[2].sPicPath = files.at(1);
        WheelViewItem item;
        makeWheel(item, a);
        WheelView edit(&item, editor.window.get());
        Zud_WheelViewPicDlg* again = edit.picturePage();
        QVERIFY(!again->previewControl());
        QTableWidget* t = again->m_tableWidget;
        // The click goes to the viewport, which receives a table's mouse events and whose
        // coordinates visualRect uses.
        QTest::mouseClick(
            t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(1, 1)).center());
        QVERIFY(!again->previewControl());
        QVERIFY(again->MainView->scene()->items().isEmpty());
    }

    void highlightFromLibrary_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("ok");
        QTest::newRow("taken, OK") << "good"
                                   << "" << true;
        QTest::newRow("taken, Cancel") << "good"
                                       << "" << false;
        QTest::newRow("none chosen") << "none"
                                     << "Image does not exist, cancel setting." << true;
        QTest::newRow("GIF") << "anim"
                             << "The image is abnormal, cancel the setting." << true;
        QTest::newRow("no type") << "bare"
                                 << "The image is abnormal, cancel the setting." << true;
    }

    // "Extern Picture" takes a project picture under its name; a refused
    // one keeps the page's picture. Its use counts once the dialog is OK.
    void highlightFromLibrary()
    {
        QFETCH(QString, answer);
        QFETCH(QString, message);
        QFETCH(bool, ok);
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        // "none": an empty library, so OK has no picture to give.
        if (answer != QLatin1String("none")) {
            addPicture(w, QStringLiteral("good"), QStringLiteral("SVG"));
            addPicture(w, QStringLiteral("anim"), QStringLiteral("GIF"));
            addPicture(w, QStringLiteral("bare"), QString());
        }
        WheelView d(nullptr, w);
        WheelViewGeneralDlg* g = d.generalPage();
        QStringList told;
        Prompter::setBoxHandler([&told](const PromptRequest& r) {
            told << r.text;
            return QMessageBox::Ok;
        });
        Prompter::setDialogHandler([answer](QDialog& dialog) {
            auto* library = qobject_cast<ProjectGraphDlg*>(&dialog);
            if (library && answer == QLatin1String("none")) {
                // Clicks OK in the real library dialog with nothing to choose from, so that the
                // page has to deal with an accepted dialog that gives no picture.
                library->buttonBox()->button(QDialogButtonBox::Ok)->click();
                return library->result();
            }
            return PictureAnswers::answerProjectPicture(dialog, answer);
        });
        g->m_SelectPichighBtn->click();
        QCOMPARE(told, message.isEmpty() ? QStringList() : QStringList { message });
        // showInto writes the page's present state into fresh attributes, so the choice can be
        // checked before the dialog is closed. A taken picture gives type 3 with its name as path;
        // a refused one leaves type 0 and no path.
        WheelViewAttr shown;
        g->showInto(shown);
        QCOMPARE(shown.nHighPicType, message.isEmpty() ? 0 : 3);
        QCOMPARE(shown.sHighPicPath, message.isEmpty() ? answer : QString());
        // Choosing alone must not count as a use, since the dialog can still be cancelled.
        QCOMPARE(uses(w, QStringLiteral("good")), 0);
        if (ok)
            d.accept->click();
        else
            d.cancel->click();
        // The count is 1 just for the row "taken, OK"; Cancel, or OK after a refused picture,
        // leaves it at 0.
        QCOMPARE(uses(w, QStringLiteral("good")), ok && message.isEmpty() ? 1 : 0);
    }

    // A size the list lacks is kept, never stored as another one.
    void storedSizeKept()
    {
        QTemporaryDir home;
        Editor editor(home);
        WheelViewItem item;
        WheelViewAttr a;
        a.nShowNumber = 1;
        a.nCurrentNumber = 3;
        a.sMin = QStringLiteral("0");
        a.sMax = QStringLiteral("9");
        a.sStep = QStringLiteral("1");
        // The default sizes are 16 and 24; 20 stands for a size the list lacks. The wheel is built
        // here by hand because makeWheel would set 24.
        a.nHighFontSize = 20;
        a.nLowFontSize = 16;
        a.writeAddr.setDefault(true);
        item.setWheelViewAttr(a);
        item.buildShape(QRectF(0, 0, 120, 60));
        WheelView d(&item, editor.window.get());
        QCOMPARE(d.generalPage()->highLightSize_comboBox->currentText(), QStringLiteral("20"));
        d.accept->click();
        QVERIFY(d.resultItem());
        QCOMPARE(d.resultItem()->wheelViewAttr().nHighFontSize, 20);
        // The edited control is compared as well: opening the dialog and clicking OK must not
        // change its size either.
        QCOMPARE(item.wheelViewAttr().nHighFontSize, 20);
    }
};

// Supplies main() with an application object and runs the private slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestWheelViewWindow)
#include "tst_wheelviewwindow.moc"
