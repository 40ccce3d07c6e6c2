// The history data display in the designer: its dialog's pages, made from
// the palette command through the dialog, edited, saved, reopened and
// compiled.
#include "app/controlpalette.h"
#include "app/mainwindow.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "commands_fixture.h"
#include "controls/historydata/historydatadatapage.h"
#include "controls/historydata/historydatadlg.h"
#include "controls/historydata/historydatagenpage.h"
#include "controls/historydata/historydataitem.h"
#include "controls/historydata/historytable.h"
#include "editor/editorhost.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qsimpletextitem.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtEndian>
#include <QtTest>

using CommandsFixture::Editor;
using namespace ControlWindow;

namespace {

// Replaces the session's whole list of logs with one enabled record, so a later call with another
// count shrinks or grows the log. The items are named item0, item1 and so on, the names the tests
// expect in tables and headers. Call it before building a dialog that is to show the items.
void setLog(MainWindow* w, int items)
{
    DataLogRecord log;
    log.bEnabled = 1;
    log.sHisdatalogName = QStringLiteral("Log");
    log.nSampleLen = items;
    log.sampleAddr.setDefault(true);
    for (int i = 0; i < items; ++i) {
        DataLogItem item;
        item.sAddrName = QStringLiteral("item%1").arg(i);
        log.items << item;
    }
    w->session().systemParameters()->dataLogs = { log };
}

// The name list and the count are set together so that they agree: 3 gives L0, L1, L2 and a count
// of 3.
void setLanguages(MainWindow* w, int n)
{
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << QStringLiteral("L%1").arg(i);
    w->session().settings()->languageNames = names;
    w->session().settings()->nLanguageCount = qint16(n);
}

// Answers every box with OK and records its title and text.
void recordBoxes(QStringList& boxes)
{
    // The handler holds a reference to the list, so the list must live as long as boxes may come
    // up. Title and text are joined by a bar so that one string checks both, as in "Setting
    // error|No display data was selected".
    Prompter::setBoxHandler([&boxes](const PromptRequest& r) {
        boxes << r.title + QLatin1Char('|') + r.text;
        return QMessageBox::Ok;
    });
}

// Reads the text the user sees, not the page's stored names. Every row must have an item in column
// 0, since the pointer is not checked.
QStringList column0(const QTableWidget* t)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << t->item(r, 0)->text();
    return out;
}

// Header cells are found by the name stored under NameKey. The static_cast relies on that: a child
// whose name starts with "Text" must be a QSimpleTextItem. Hidden columns have no such child, so
// the list shows which columns were built, in child order.
QStringList headerTexts(const QGraphicsItem* d)
{
    QStringList out;
    const auto children = d->childItems();
    for (QGraphicsItem* c : children)
        if (c->data(ItemIds::NameKey).toString().startsWith(QLatin1String("Text")))
            out << static_cast<QSimpleTextItem*>(c)->text();
    return out;
}

// Tests each UTF-16 unit against two ranges: 0x3000 to 0x9FFF, with the CJK punctuation and the
// common ideographs, and 0xFF00 to 0xFFEF, with the full-width forms. The full-width colon,
// 0xFF1A, therefore counts even in a text without ideographs. Characters stored as surrogate pairs
// are not matched.
bool hasChinese(const QString& text)
{
    for (const QChar c : text)
        if ((c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF)
            || (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF))
            return true;
    return false;
}

// The texts a person reads on the dialog that are in Chinese.
QStringList chineseTexts(QWidget& dialog)
{
    QStringList found;
    // Puts the object name before the text, so that a failed comparison tells which widget is at
    // fault.
    const auto check = [&found](const QObject* w, const QString& text) {
        if (hasChinese(text))
            found << w->objectName() + QStringLiteral(": ") + text;
    };
    check(&dialog, dialog.windowTitle());
    // findChildren searches the whole tree below the widget but leaves out the widget itself,
    // which is why the window title is checked on its own.
    for (QLabel* w : dialog.findChildren<QLabel*>())
        check(w, w->text());
    // QAbstractButton is the common base of push buttons, check boxes and radio buttons, so one
    // loop covers them all.
    for (QAbstractButton* w : dialog.findChildren<QAbstractButton*>())
        check(w, w->text());
    for (QGroupBox* w : dialog.findChildren<QGroupBox*>())
        check(w, w->title());
    for (QTabWidget* w : dialog.findChildren<QTabWidget*>())
        for (int i = 0; i < w->count(); ++i)
            check(w, w->tabText(i));
    for (QComboBox* w : dialog.findChildren<QComboBox*>())
        for (int i = 0; i < w->count(); ++i)
            check(w, w->itemText(i));
    // Only the horizontal headers are read, not the cells, which hold project data. Each column
    // must have a header item, as the pointer is used unchecked.
    for (QTableWidget* w : dialog.findChildren<QTableWidget*>())
        for (int c = 0; c < w->columnCount(); ++c)
            check(w, w->horizontalHeaderItem(c)->text());
    return found;
}

} // namespace

// Each test builds its own Editor on its own temporary directory, so projects do not leak from one
// to the next. What the tests do share is global: the interface language and the Prompter
// handlers. A test that changes the language has to put it back, while the handlers are dropped by
// cleanup().
class TestHistoryDataWindow : public QObject
{
    Q_OBJECT
private slots:
    // The expected strings are mostly English, so the language is fixed before the first test
    // runs.
    void initTestCase() { bEnglishUi = 1; }
    // Qt Test calls this after each test function, also when a failed check has returned early, so
    // a handler that captured a test's locals does not reach the next test.
    void cleanup() { Prompter::reset(); }

    // A new display: the defaults of both pages, every data item shown
    // under the data log's names in every language.
    void newDisplayDefaults()
    {
        // The directory is declared before the editor so that it is destroyed after it: the editor
        // is gone by the time its files are removed.
        QTemporaryDir home;
        Editor editor(home);
        setLog(editor.window.get(), 3);
        setLanguages(editor.window.get(), 2);
        // A null first argument asks for a new display; an existing one is passed here to be
        // edited. The log and the languages are set beforehand, since the pages are checked right
        // after construction.
        QHistoryDataShow dialog(nullptr, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Historical Data Display"));
        QCOMPARE(dialog.tabWidget->count(), 3);
        // QGraphicsScene::items() counts child items too, so the preview holds a single item
        // without children.
        QVERIFY(dialog.previewView->scene()->items().size() == 1);
        QHisRecordDisplayGenDlg* g = dialog.generalPage();
        QCOMPARE(g->m_rowspin->value(), 5);
        QCOMPARE(g->m_tfontsizecmb->currentText(), QStringLiteral("16"));
        QCOMPARE(g->m_timeedit->text(), QStringLiteral("Time"));
        QCOMPARE(g->titles.size(), 2);
        QCOMPARE(g->titles[1].dateTitle, QStringLiteral("Date"));
        QHisRecordDisplaydataDlg* d = dialog.dataPage();
        QCOMPARE(column0(d->HisDataTable), QStringList({ "item0", "item1", "item2" }));
        QCOMPARE(d->shown, QVector<bool>(3, true));
        QCOMPARE(d->names.size(), 2);
        // The names are indexed by language first and item second: [1][2] is the third item in the
        // second language.
        QCOMPARE(d->names[1][2].title, QStringLiteral("item2"));

        dialog.accept->click();
        // The result is null until OK has been accepted, so it is checked before use; a failed
        // QVERIFY leaves the test.
        QHistoryDataShowAttr* r = dialog.resultItem();
        QVERIFY(r);
        QCOMPARE(r->fillColor, QColor(224, 224, 224));
        QCOMPARE(r->titleBackColor, QColor(255, 255, 0));
        QCOMPARE(r->gridColor, QColor(0, 192, 0));
        QCOMPARE(r->languageCount, 2);
        QCOMPARE(r->titleFontSize, qint16(16));
        QCOMPARE(headerTexts(r), QStringList({ "Time", "Date", "item0", "item1", "item2" }));
        // The height of 150 is six bands of 25: the header and the five default rows. The width of
        // 480 is shared by the five columns.
        QCOMPARE(r->childrenBoundingRect().toRect().size(), QSize(480, 150));
    }

    // The English interface shows no Chinese text; the Chinese one does.
    void interfaceLanguage()
    {
        QTemporaryDir home;
        Editor editor(home);
        setLog(editor.window.get(), 2);
        {
            // The shared permission page is not this dialog's to check.
            QHistoryDataShow dialog(nullptr, nullptr);
            // The two pages are searched separately instead of the whole dialog, which would take
            // in the permission page. The window title and the tab texts lie outside the pages and
            // are therefore added by hand below.
            QStringList found
                = chineseTexts(*dialog.generalPage()) + chineseTexts(*dialog.dataPage());
            found << (hasChinese(dialog.windowTitle()) ? dialog.windowTitle() : QString());
            for (int i = 0; i < dialog.tabWidget->count(); ++i)
                found << (hasChinese(dialog.tabWidget->tabText(i)) ? dialog.tabWidget->tabText(i)
                                                                   : QString());
            // Texts without Chinese were added as empty strings; removing them leaves only the
            // offenders, and joining these puts them all in the failure message.
            found.removeAll(QString());
            QCOMPARE(found.join(QLatin1Char(10)), QString());
        }
        // The language matters while the dialog is being constructed. It is set back straight
        // after that, before any comparison, because a failing QCOMPARE returns at once and would
        // leave the later tests in Chinese.
        bEnglishUi = 0;
        QHistoryDataShow dialog(nullptr, nullptr);
        bEnglishUi = 1;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("历史数据显示器"));
        QCOMPARE(dialog.tabWidget->tabText(1), QStringLiteral("数据"));
        QCOMPARE(dialog.generalPage()->m_timeedit->text(), QStringLiteral("时间"));
    }

    // The data page's name label: "Name" in English; in Chinese the form's
    // rich text, at 10 points.
    void nameLabelText()
    {
        QTemporaryDir home;
        Editor editor(home);
        setLog(editor.window.get(), 2);
        for (const bool english : { true, false }) {
            if (english)
                editor.window->ChangetoEnglish();
            else
                editor.window->ChangetoChinese();
            // Built anew in each pass, after the switch, so that its texts are made in the
            // language under test.
            QHistoryDataShow dialog(nullptr, nullptr);
            auto* label = dialog.dataPage()->findChild<QLabel*>(QStringLiteral("lanLabel_2"));
            QVERIFY(label);
            if (english) {
                QCOMPARE(label->text(), QStringLiteral("Name"));
                continue;
            }
            QVERIFY(Qt::mightBeRichText(label->text()));
            QTextDocument shown;
            shown.setHtml(label->text());
            QCOMPARE(shown.toPlainText(), QStringLiteral("名 称："));
            // Takes the first fragment of the first text block. The size is the one set on the
            // characters by the markup; a format without one would report 0, not the widget's font
            // size.
            const QTextCharFormat format = shown.begin().begin().fragment().charFormat();
            QCOMPARE(format.fontPointSize(), 10.0);
        }
        // Later tests compare English strings.
        editor.window->ChangetoEnglish();
    }

    // The two pages choose one language; titles are typed per language,
    // the font size is one for all; names are synchronised by the buttons.
    void languagesAndNames()
    {
        QTemporaryDir home;
        Editor editor(home);
        setLog(editor.window.get(), 2);
        setLanguages(editor.window.get(), 3);
        QHistoryDataShow dialog(nullptr, nullptr);
        QHisRecordDisplayGenDlg* g = dialog.generalPage();
        QHisRecordDisplaydataDlg* d = dialog.dataPage();
        // The choice is made on the general page here and on the data page further down, so the
        // coupling of the two boxes is tested in both directions.
        g->lanCombox->setCurrentIndex(2);
        QCOMPARE(d->lanCombox->currentIndex(), 2);
        g->m_timeedit->setText(QStringLiteral("Zeit"));
        g->m_tfontsizecmb->setCurrentIndex(3);
        // Leaving language 2 must store what was typed there: the edit shows "Time" again for
        // language 1, while titles[2] keeps "Zeit".
        d->lanCombox->setCurrentIndex(1);
        QCOMPARE(g->lanCombox->currentIndex(), 1);
        QCOMPARE(g->m_timeedit->text(), QStringLiteral("Time"));
        QCOMPARE(g->titles[2].timeTitle, QStringLiteral("Zeit"));
        // The size was chosen while language 2 was current, yet all three languages must carry 48.
        for (const HisDataLanguageTitle& t : std::as_const(g->titles))
            QCOMPARE(t.fontSize, qint16(48));

        d->HisDataTable->setCurrentCell(1, 0);
        // The typed name goes to the current row and the current language only: names[1][1]
        // changes, names[0][1] stays "item1".
        d->sDataNameEdit->setText(QStringLiteral("Niveau"));
        QCOMPARE(d->names[1][1].title, QStringLiteral("Niveau"));
        QCOMPARE(d->names[0][1].title, QStringLiteral("item1"));
        QCOMPARE(d->HisDataTable->item(1, 0)->text(), QStringLiteral("Niveau"));
        // The first row is marked whichever row was renamed.
        QVERIFY(d->HisDataTable->item(0, 0)->isSelected());
        d->HisDataTable->item(0, 1)->setCheckState(Qt::Unchecked);
        QCOMPARE(d->shown, QVector<bool>({ false, true }));
        // Puts the log's names back for the current language, so "Niveau" becomes "item1" again.
        // The check marks are not touched: the result still has item0 hidden.
        d->pushButton_synCLan->click();
        QCOMPARE(d->names[1][1].title, QStringLiteral("item1"));
        QCOMPARE(column0(d->HisDataTable), QStringList({ "item0", "item1" }));
        d->lanCombox->setCurrentIndex(2);
        d->sDataNameEdit->setText(QStringLiteral("x"));
        d->pushButton_synALan->click();
        QCOMPARE(d->names[2][1].title, QStringLiteral("item1"));

        dialog.accept->click();
        QHistoryDataShowAttr* r = dialog.resultItem();
        QVERIFY(r);
        QCOMPARE(r->currentLanguageIndex, 2);
        QCOMPARE(r->itemShown, QVector<bool>({ false, true }));
        QCOMPARE(r->languageTitles[2].timeTitle, QStringLiteral("Zeit"));
        // The header is made in the language last chosen, index 2, hence "Zeit". item0 was
        // unchecked and gets no column.
        QCOMPARE(headerTexts(r), QStringList({ "Zeit", "Date", "item1" }));
    }

    // A data log past the record's 32 columns lists every item; OK takes
    // at most 32 of them, since the panel has no column past the 32nd.
    void moreItemsThanColumns()
    {
        QTemporaryDir home;
        Editor editor(home);
        setLog(editor.window.get(), 40);
        QStringList boxes;
        recordBoxes(boxes);
        QHistoryDataShow dialog(nullptr, nullptr);
        QHisRecordDisplaydataDlg* d = dialog.dataPage();
        QCOMPARE(d->HisDataTable->rowCount(), 40);
        QCOMPARE(d->HisDataTable->item(39, 0)->text(), QStringLiteral("item39"));
        // With all 40 items checked OK is refused: one message and no result, and the same dialog
        // can be corrected and accepted afterwards.
        dialog.accept->click();
        QCOMPARE(boxes, QStringList({ "Setting error|At most 32 data items can be displayed" }));
        QVERIFY(!dialog.resultItem());
        // Unchecking 8 of 40 leaves exactly 32, the largest number accepted. The time and date
        // columns stay on and do not count towards the limit.
        for (int row = 0; row < 8; ++row)
            d->HisDataTable->item(row, 1)->setCheckState(Qt::Unchecked);
        dialog.accept->click();
        QHistoryDataShowAttr* r = dialog.resultItem();
        QVERIFY(r);
        // The limit applies to the checked items, not to the list: itemShown keeps an entry for
        // all 40, and item39 is shown although its index is past 32.
        QCOMPARE(r->itemShown.size(), 40);
        QCOMPARE(r->itemShown.count(true), 32);
        QCOMPARE(headerTexts(r).last(), QStringLiteral("item39"));
    }

    // Nothing to show: the message, the dialog stays open, no result.
    void nothingChosenIsRefused()
    {
        QTemporaryDir home;
        Editor editor(home);
        setLog(editor.window.get(), 1);
        QStringList boxes;
        recordBoxes(boxes);
        QHistoryDataShow dialog(nullptr, nullptr);
        // Time, date and the log's only item all have to be off; any one of them would give the
        // display a column.
        dialog.generalPage()->m_timecheck->setChecked(false);
        dialog.generalPage()->m_datecheck->setChecked(false);
        dialog.dataPage()->HisDataTable->item(0, 1)->setCheckState(Qt::Unchecked);
        dialog.accept->click();
        QCOMPARE(boxes, QStringList({ "Setting error|No display data was selected" }));
        QVERIFY(!dialog.resultItem());
        // QDialog::result() stays at Rejected until the dialog is accepted, so this shows that OK
        // did not close it.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // The dialog works on copies: a cancel leaves the display as it was,
    // even when the project's languages and data items changed since.
    void cancelChangesNothing()
    {
        QTemporaryDir home;
        Editor editor(home);
        setLog(editor.window.get(), 2);
        setLanguages(editor.window.get(), 1);
        QHistoryDataShowAttr d;
        d.itemShown = { true, false };
        // The language count and the item flags are set before the build, giving a display for one
        // language and two items, the project's state at this point.
        d.fitLanguageCount(1);
        QVector<double> xs, ys;
        HistoryTable::build(d, 0, xs, ys);
        const QVector<HisDataLanguageTitle> titles = d.languageTitles;
        // The project now has more languages and items than the display. The dialog must widen its
        // own copies to 3 and 4 and leave the display at 1 and 2.
        setLanguages(editor.window.get(), 3);
        setLog(editor.window.get(), 4);
        {
            QHistoryDataShow dialog(&d, nullptr);
            QCOMPARE(dialog.generalPage()->titles.size(), 3);
            QCOMPARE(dialog.dataPage()->names.size(), 3);
            // Items the display did not know are shown, checked.
            QCOMPARE(dialog.dataPage()->shown, QVector<bool>({ true, false, true, true }));
            dialog.reject();
        }
        QCOMPARE(d.languageTitles.size(), titles.size());
        QCOMPARE(d.itemTitles.size(), 1);
        QCOMPARE(d.itemTitles[0].size(), 2);
        QCOMPARE(d.itemShown, QVector<bool>({ true, false }));
        // A display made for more items than the log has now loses the surplus.
        setLog(editor.window.get(), 1);
        QHistoryDataShow dialog(&d, nullptr);
        QCOMPARE(dialog.dataPage()->shown, QVector<bool>({ true }));
        dialog.accept->click();
        QCOMPARE(dialog.resultItem()->itemShown, QVector<bool>({ true }));
    }

    // Editing a display with the same counts keeps its proportions.
    void editingKeepsProportions()
    {
        QTemporaryDir home;
        Editor editor(home);
        setLog(editor.window.get(), 1);
        QHistoryDataShow first(nullptr, nullptr);
        // Without the date two columns remain, time and item0, each 240 of the 480 wide, with one
        // divider between them.
        first.generalPage()->m_datecheck->setChecked(false);
        first.generalPage()->m_rowspin->setValue(2);
        first.accept->click();
        QHistoryDataShowAttr* made = first.resultItem();
        QVERIFY(made);
        // Drag the one column divider to 120 and the first row line to 10.
        for (QGraphicsItem* c : made->childItems()) {
            // A line's position is an offset from where it was built, so the target minus the old
            // place is set: 120 - 240 = -120 for the divider and 10 - 25 = -15 for the row line.
            const QString name = c->data(ItemIds::NameKey).toString();
            if (name == QLatin1String("VLine1"))
                c->setPos(120 - 240, 0);
            if (name == QLatin1String("HLine0"))
                c->setPos(0, 10 - 25);
        }
        QHistoryDataShow again(made, nullptr);
        again.accept->click();
        QVector<double> cols, rows;
        HistoryTable::boundaries(*again.resultItem(), cols, rows);
        // The columns are now 120 and 360 wide; an even layout would have put the divider back at
        // 240. Of the rows only the header's lower edge, the line that was moved, is compared.
        QCOMPARE(cols, QVector<double>({ 0, 120, 480 }));
        QCOMPARE(rows.mid(0, 2), QVector<double>({ 0, 10 }));
    }

    // From the palette through the dialog onto the screen, saved,
    // reopened, edited and compiled.
    void createEditSaveReopenCompile()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        ZudDrawScene* scene = editor.scene();
        QVERIFY(scene);
        // Without a data log the command says so and opens nothing.
        w->session().systemParameters()->dataLogs.clear();
        int dialogs = 0;
        Prompter::setDialogHandler([&](QDialog&) {
            ++dialogs;
            return int(QDialog::Rejected);
        });
        w->controlPalette().action(ItemIds::KindHistoryData)->trigger();
        QCOMPARE(dialogs, 0);
        QCOMPARE(editor.boxes, QStringList({ "PanelWeft|Haven't set up the data collection" }));
        // Emptied because the list is later required to be empty after reopening.
        editor.boxes.clear();

        setLog(w, 3);
        // Plays the user: it works the controls, clicks OK and returns the dialog's own result, so
        // a refused OK would reach the command as a rejection. Any other dialog is rejected.
        Prompter::setDialogHandler([&](QDialog& d) {
            auto* h = qobject_cast<QHistoryDataShow*>(&d);
            if (!h)
                return int(QDialog::Rejected);
            h->generalPage()->m_rowspin->setValue(3);
            h->generalPage()->m_datecheck->setChecked(false);
            h->dataPage()->HisDataTable->item(1, 1)->setCheckState(Qt::Unchecked);
            h->accept->click();
            return h->result();
        });
        w->controlPalette().action(ItemIds::KindHistoryData)->trigger();
        // An accepted dialog does not put the display on the screen yet; it waits as the pending
        // item until place() sets it down.
        QVERIFY(w->editor().pendingItem());
        place(w, scene, QPointF(40, 60));
        QHistoryDataShowAttr* display = only<QHistoryDataShowAttr>(scene);
        QVERIFY(display);
        QCOMPARE(display->rowCount, qint16(3));
        QCOMPARE(display->itemShown, QVector<bool>({ true, false, true }));

        // Edit: the time title; the edited display takes the old one's place.
        const QPointF topLeft = display->sceneBoundingRect().topLeft();
        Prompter::setDialogHandler([&](QDialog& d) {
            auto* h = qobject_cast<QHistoryDataShow*>(&d);
            if (!h)
                return int(QDialog::Rejected);
            h->generalPage()->m_timeedit->setText(QStringLiteral("Clock"));
            h->accept->click();
            return h->result();
        });
        editorHost()->openItemProperties(display);
        display = only<QHistoryDataShowAttr>(scene);
        QVERIFY(display);
        QCOMPARE(display->sceneBoundingRect().topLeft(), topLeft);
        QCOMPARE(display->languageTitles.value(0).timeTitle, QStringLiteral("Clock"));

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        w->closeProject();
        w->createopenprodlg(path);
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        // Asks the editor for its scene again, since the earlier scene belonged to the project
        // that was closed.
        display = only<QHistoryDataShowAttr>(editor.scene());
        QVERIFY(display);
        QCOMPARE(display->itemShown, QVector<bool>({ true, false, true }));
        QCOMPARE(display->languageTitles.value(0).timeTitle, QStringLiteral("Clock"));
        QCOMPARE(headerTexts(display), QStringList({ "Clock", "item0", "item2" }));

        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        int found = -1;
        // Walks the file in whole records of 640 bytes and skips an incomplete tail. The record
        // wanted has 32 in its first byte; if several match, the last is kept.
        for (int at = 0; at + 640 <= r.size(); at += 640)
            if (quint8(r.at(at)) == 32)
                found = at;
        QVERIFY(found >= 0);
        QCOMPARE(quint8(r.at(found + 272)), 1);
        QCOMPARE(quint8(r.at(found + 273)), 0);
        // Offsets count from the start of the record found: in a record at 640 this value lies at
        // byte 916. It is read as little-endian whatever the byte order of the host.
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + found + 276), 3);
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + found + 278), 3);
        QCOMPARE(r.mid(found + 288, 4), QByteArray::fromHex("01000100"));
    }

    // After a project of an older format is opened, the first display
    // edited takes the default header font, once for the project; the
    // titles and names typed into it stay. A new project resets nothing.
    void olderProjectResetsTheFirstHeaderFont()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        setLog(w, 2);
        setLanguages(w, 2);
        Prompter::setDialogHandler([](QDialog& d) {
            auto* h = qobject_cast<QHistoryDataShow*>(&d);
            if (!h)
                return int(QDialog::Rejected);
            h->generalPage()->m_tfontsizecmb->setCurrentIndex(3);
            h->generalPage()->m_timeedit->setText(QStringLiteral("Clock"));
            h->accept->click();
            return h->result();
        });
        for (qreal y : { 20, 300 }) {
            w->controlPalette().action(ItemIds::KindHistoryData)->trigger();
            place(w, editor.scene(), QPointF(20, y));
        }
        // A function and not a stored list, because editing replaces a display and reopening gives
        // a new scene; a kept list would hold dead pointers.
        auto displays = [&editor] { return allOf<QHistoryDataShowAttr>(editor.scene()); };
        QCOMPARE(displays().size(), 2);
        // Written straight into the display, in the second language, so that it can be followed
        // through saving, reopening and the reset.
        displays().first()->itemTitles[1][0].title = QStringLiteral("Flow");

        QString pageSize;
        Prompter::setDialogHandler([&pageSize](QDialog& d) {
            auto* h = qobject_cast<QHistoryDataShow*>(&d);
            if (!h)
                return int(QDialog::Rejected);
            // Read before OK, so it is the size the page opened with, which shows whether the
            // reset had already happened by then.
            pageSize = h->generalPage()->m_tfontsizecmb->currentText();
            h->accept->click();
            return h->result();
        });
        // The project is new, not opened from an older file, so the chosen 48 must still be there.
        editorHost()->openItemProperties(displays().last());
        QCOMPARE(pageSize, QStringLiteral("48"));

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        w->closeProject();
        // The version is changed in the file while the project is closed, and opening it then
        // takes it for the older format.
        QVERIFY(setFileVersion(path, 122));
        w->createopenprodlg(path);
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        QCOMPARE(ProjectStream::openedFileVersion(), 122);

        editorHost()->openItemProperties(displays().first());
        QCOMPARE(pageSize, QStringLiteral("16"));
        const QHistoryDataShowAttr* reset = displays().first();
        QCOMPARE(reset->titleFontSize, qint16(16));
        QCOMPARE(reset->languageTitles.size(), 2);
        for (const HisDataLanguageTitle& t : reset->languageTitles)
            QCOMPARE(t.fontSize, qint16(16));
        QCOMPARE(reset->languageTitles.at(0).timeTitle, QStringLiteral("Clock"));
        QCOMPARE(reset->itemTitles.value(1).value(0).title, QStringLiteral("Flow"));
        // The first edit moves the version from 122 to 123. That goes with the reset happening
        // once: the second display, edited next, keeps its 48.
        QCOMPARE(ProjectStream::openedFileVersion(), 123);

        editorHost()->openItemProperties(displays().last());
        QCOMPARE(pageSize, QStringLiteral("48"));
        QCOMPARE(displays().last()->titleFontSize, qint16(48));
    }
};

// Supplies main() with the application object the widgets need. The moc file is included below it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestHistoryDataWindow)
#include "tst_historydatawindow.moc"
