// The alarm display, the history alarm display and the alarm bar in the
// designer: refused without alarms, made from the palette through their
// dialogs, edited, saved, reopened and compiled; the general page's
// languages and font sizes.
#include "app/controlpalette.h"
#include "app/mainwindow.h"
#include "base/helptopic.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "commands_fixture.h"
#include "controls/alarmbar/alarmbar.h"
#include "controls/alarmbar/alarmbardlg.h"
#include "controls/alarmlist/alarmgenpage.h"
#include "controls/alarmlist/alarmlistdlg.h"
#include "controls/alarmlist/alarmlistitem.h"
#include "document/projectdocument.h"
#include "document/projectsession.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using CommandsFixture::Editor;
using namespace ControlWindow;

namespace {

// Gives the project a single bit alarm message. That is enough for the create commands to open
// their dialogs; with both the bit and the condition list empty they refuse, as
// refusedWithoutAlarms() checks.
void oneBitAlarm(MainWindow* w)
{
    BitAlarmSet& b = w->session().systemParameters()->bitAlarms;
    b.sReadAddr.sText = QStringLiteral("LB10");
    b.sReadAddr.sNumber = QStringLiteral("10");
    b.nReadLen = 1;
    b.messages = { BitAlarmRow { 1, QStringLiteral("Pump halted") } };
}

// The record of the first control of that kind in the compiled file.
QByteArray recordOf(const QByteArray& file, int kind)
{
    // Records lie one after another, 640 bytes each, with the kind in the first byte. A file of
    // 1920 bytes is looked at from 0, 640 and 1280; a shorter rest at the end is not read. The
    // cast to quint8 keeps a kind above 127 from comparing as a negative char.
    for (int at = 0; at + 640 <= file.size(); at += 640)
        if (quint8(file.at(at)) == kind)
            return file.mid(at, 640);
    // An empty array means that no record has this kind. Callers must test for it before reading
    // at fixed offsets.
    return QByteArray();
}

} // namespace

class TestAlarmWindow : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and each data row, so the Chinese row of refusedWithoutAlarms() cannot
    // leave its language to the next one. Several tests compare English titles or headings and
    // depend on this.
    void init() { bEnglishUi = 1; }
    // Dialog handlers set by the tests often capture local variables by reference. Resetting here,
    // rather than at the end of each test, also covers a failed check, which leaves the test
    // function early.
    void cleanup() { Prompter::reset(); }

    // The three create commands refuse, each under its own title.
    void refusedWithoutAlarms_data()
    {
        // Each expected box is written as title, a bar, then the message. The three entries stand
        // in the order in which the test triggers the commands: display, history, bar.
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("boxes");
        const QString en = QStringLiteral("|Both bit alarm and condition alarm do not exist");
        const QString zh = QStringLiteral("|位报警和条件报警都不存在");
        QTest::newRow("English") << true
                                 << QStringList { "Alarm Display" + en,
                                        "History Alarm Display" + en, "Dynamic Alarm List" + en };
        QTest::newRow("Chinese") << false
                                 << QStringList { "报警显示器" + zh, "历史报警显示器" + zh,
                                        "动态报警条" + zh };
    }
    void refusedWithoutAlarms()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, boxes);
        QTemporaryDir home;
        Editor editor(home);
        // init() has already chosen English, so the editor is built in English in both rows. The
        // row's language takes effect here, before the commands make their message boxes.
        bEnglishUi = english ? 1 : 0;
        MainWindow* w = editor.window.get();
        w->session().systemParameters()->bitAlarms.messages.clear();
        w->session().systemParameters()->condAlarms.records.clear();
        int dialogs = 0;
        // The handler counts dialogs instead of filling them in. A count of zero afterwards shows
        // that the refusal comes before a property dialog is opened, not after it was cancelled.
        Prompter::setDialogHandler([&](QDialog&) {
            ++dialogs;
            return int(QDialog::Rejected);
        });
        w->controlPalette().action(ItemIds::KindAlarm)->trigger();
        w->controlPalette().action(ItemIds::KindHisAlarm)->trigger();
        w->controlPalette().action(ItemIds::KindAlarmBar)->trigger();
        QCOMPARE(dialogs, 0);
        // Comparing the whole list checks the titles, the texts, the order and that no further box
        // appeared.
        QCOMPARE(editor.boxes, boxes);
        QVERIFY(!w->editor().pendingItem());
    }

    // OK on an unchanged display builds its cells again as they were, however
    // often: the edges read back through a scaling are not cut short.
    void okKeepsTheCells()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        oneBitAlarm(w);
        // Clicking the dialog's own button runs its normal accept path, and result() then reports
        // what that path decided. Returning Accepted directly would skip whatever the dialog does
        // on OK.
        Prompter::setDialogHandler([](QDialog& d) {
            auto* a = qobject_cast<AlarmListDlg*>(&d);
            if (!a)
                return int(QDialog::Rejected);
            a->accept->click();
            return a->result();
        });
        ZudDrawScene* scene = editor.scene();
        QVERIFY(w->editor().createControl(ItemIds::KindAlarm));
        // These points stand in for a mouse drag from (120, 90) to (320, 250), a rectangle of 200
        // by 160. They must be set before AddItemToScene() puts the pending control on the scene.
        scene->m_dragOrigin = scene->m_pressPos = QPointF(120, 90);
        scene->m_releasePos = QPointF(320, 250);
        w->AddItemToScene();
        // The display is looked up on each call because an edit replaces it, so a pointer kept
        // from before the edit could no longer be used. The rectangles come in child order, which
        // lets the loop below compare them by index.
        auto cells = [scene] {
            QList<QRectF> rects;
            for (QGraphicsItem* c : only<AlarmItem>(scene)->childItems())
                rects << c->sceneBoundingRect();
            return rects;
        };
        const QList<QRectF> placed = cells();
        for (int edit = 1; edit <= 3; ++edit) {
            w->SlotItemDBClick(only<AlarmItem>(scene));
            // Each result is compared with the first placement and not with the previous edit, so
            // that small losses add up. A width shrinking by 0.004 per edit would pass twice and
            // fail on the third, at 0.012 against the limit of 0.01.
            const QList<QRectF> now = cells();
            QCOMPARE(now.size(), placed.size());
            for (int i = 0; i < now.size(); ++i) {
                const bool same = qAbs(now.at(i).x() - placed.at(i).x()) < 0.01
                    && qAbs(now.at(i).width() - placed.at(i).width()) < 0.01
                    && qAbs(now.at(i).height() - placed.at(i).height()) < 0.01;
                QVERIFY2(same, qPrintable(QStringLiteral("edit %1, child %2").arg(edit).arg(i)));
            }
        }
    }

    void createEditSaveReopenCompile()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        oneBitAlarm(w);
        // One handler answers the dialogs of the three controls. The two list kinds share a dialog
        // class and are told apart by the window title, which works because init() has set the
        // interface to English. The different row counts, 8 and 3, later show that neither control
        // took the other's settings.
        Prompter::setDialogHandler([&](QDialog& d) {
            if (auto* a = qobject_cast<AlarmListDlg*>(&d)) {
                QAlarmControlGenDlg* page = a->page();
                page->m_rowspin->setValue(a->windowTitle().startsWith("History") ? 8 : 3);
                page->m_msgedit->setText(QStringLiteral("Alarm text"));
                page->fontSize->setCurrentIndex(2);
                a->accept->click();
                return a->result();
            }
            if (auto* b = qobject_cast<AlarmbarDlg*>(&d)) {
                b->page()->Speed->setValue(7);
                b->page()->FontSize->setCurrentIndex(3);
                b->accept->click();
                return b->result();
            }
            return int(QDialog::Rejected);
        });
        ZudDrawScene* scene = editor.scene();
        // The trigger returns once the handler has answered the dialog. The new control is then
        // pending, not yet on the scene, until place() puts it there, so each trigger needs its
        // place() before the next command.
        w->controlPalette().action(ItemIds::KindAlarm)->trigger();
        QVERIFY(w->editor().pendingItem());
        place(w, scene, QPointF(20, 20));
        w->controlPalette().action(ItemIds::KindHisAlarm)->trigger();
        place(w, scene, QPointF(20, 200));
        w->controlPalette().action(ItemIds::KindAlarmBar)->trigger();
        place(w, scene, QPointF(600, 20));
        auto* active = only<AlarmItem>(scene);
        auto* history = only<HisAlarmItem>(scene);
        auto* bar = only<AlarmBar>(scene);
        QVERIFY(active && history && bar);
        QCOMPARE(active->settings.rowCount, 3);
        QCOMPARE(history->settings.rowCount, 8);
        // value(0) gives a default entry if the list is empty, so a missing column fails the
        // comparison instead of stopping the program as an index out of range might.
        QCOMPARE(active->settings.columns.value(0).messageText, QStringLiteral("Alarm text"));
        QCOMPARE(active->settings.fontSize, 24);
        QCOMPARE(bar->nSpeed, 7);
        QCOMPARE(bar->nFontSize, 48);

        // An edit replaces the control at its place; Cancel changes nothing.
        const QPointF corner = active->sceneBoundingRect().topLeft();
        int shownRows = 0;
        QString shownMessage;
        Prompter::setDialogHandler([&](QDialog& d) {
            if (auto* a = qobject_cast<AlarmListDlg*>(&d)) {
                shownRows = a->page()->m_rowspin->value();
                shownMessage = a->page()->m_msgedit->text();
                // The box starts checked for this control, so one click turns the time column off.
                // The row count and the message are recorded first, to show that the dialog was
                // filled from the stored control.
                a->page()->m_timecheck->click();
                a->accept->click();
                return a->result();
            }
            // The bar's dialog ends here as well, since this handler knows only the list dialog.
            // That is how the Cancel case below is made without a handler of its own.
            return int(QDialog::Rejected);
        });
        w->SlotItemDBClick(active);
        QCOMPARE(shownRows, 3);
        QCOMPARE(shownMessage, QStringLiteral("Alarm text"));
        // The old pointer is stale after an accepted edit, so the display is fetched again before
        // its settings are read.
        active = only<AlarmItem>(scene);
        QVERIFY(active);
        QVERIFY(!active->settings.showTime);
        QCOMPARE(active->sceneBoundingRect().topLeft(), corner);
        // Cancel leaves the bar; OK puts the edited bar in its place and size.
        w->SlotItemDBClick(bar);
        // Comparing the pointers shows that Cancel kept the very same item and did not put an
        // equal copy in its place.
        QCOMPARE(only<AlarmBar>(scene), bar);
        QCOMPARE(bar->nSpeed, 7);
        const QRectF barRect = bar->sceneBoundingRect();
        Prompter::setDialogHandler([&](QDialog& d) {
            if (auto* b = qobject_cast<AlarmbarDlg*>(&d)) {
                b->page()->Speed->setValue(9);
                b->accept->click();
                return b->result();
            }
            return int(QDialog::Rejected);
        });
        w->SlotItemDBClick(bar);
        // The handler changed the speed alone. The font size still being 48 shows that the dialog
        // loaded the bar's other values before writing them back.
        bar = only<AlarmBar>(scene);
        QCOMPARE(bar->nSpeed, 9);
        QCOMPARE(bar->nFontSize, 48);
        QCOMPARE(bar->sceneBoundingRect(), barRect);

        // Saving, closing and opening again makes the checks that follow read what came from the
        // file. The item pointers from before belong to the closed project, so the three are
        // looked up anew.
        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        w->closeProject();
        w->createopenprodlg(path);
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        active = only<AlarmItem>(editor.scene());
        history = only<HisAlarmItem>(editor.scene());
        bar = only<AlarmBar>(editor.scene());
        QVERIFY(active && history && bar);
        QVERIFY(!active->settings.showTime);
        QCOMPARE(history->settings.rowCount, 8);
        QCOMPARE(bar->nSpeed, 9);

        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray file = compile.file("ControlPara.dat");
        // The kinds in the compiled file are 18 for the display, 20 for the history display and 19
        // for the bar. The emptiness check must come before the offsets below, which count from
        // the start of each cut-out record.
        const QByteArray a = recordOf(file, 18), h = recordOf(file, 20), b = recordOf(file, 19);
        QVERIFY(!a.isEmpty() && !h.isEmpty() && !b.isEmpty());
        QCOMPARE(quint8(a.at(272)), quint8(0));
        // The numbers are read as little-endian 32-bit values whatever the host's byte order. They
        // carry what the dialogs left behind: 3 and 8 rows, then speed 9 and font size 48 for the
        // bar.
        QCOMPARE(qFromLittleEndian<qint32>(a.constData() + 288), 3);
        QCOMPARE(a.mid(332, 10), QByteArray("Alarm text"));
        QCOMPARE(qFromLittleEndian<qint32>(h.constData() + 288), 8);
        QCOMPARE(qFromLittleEndian<qint32>(b.constData() + 296), 9);
        QCOMPARE(qFromLittleEndian<qint32>(b.constData() + 292), 48);
        // One picture per language for the lists, the bar's one picture.
        QVERIFY(qFromLittleEndian<quint32>(a.constData() + 16) > 0);
        QVERIFY(qFromLittleEndian<quint32>(b.constData() + 16) > 0);
    }

    // In a project read from an older file the first alarm display edited
    // takes the default font size, keeps the headings typed into it and
    // gets default headings for a language it has none of; the displays
    // edited after it keep their sizes. A new project resets nothing.
    void olderProjectResetsTheFirstDisplayEdited()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        oneBitAlarm(w);
        // Two languages must be set before the displays are made, so that each is created with two
        // column entries; the first is cut back to one further down.
        w->session().settings()->languageNames = { "L0", "L1" };
        Prompter::setDialogHandler([](QDialog& d) {
            auto* a = qobject_cast<AlarmListDlg*>(&d);
            if (!a)
                return int(QDialog::Rejected);
            // Index 3 of the size list is 48, well away from the default of 16, so a reset can be
            // told from a size that was kept.
            a->page()->fontSize->setCurrentIndex(3);
            a->page()->m_msgedit->setText(QStringLiteral("Pump"));
            a->accept->click();
            return a->result();
        });
        for (qreal y : { 20, 300 }) {
            w->controlPalette().action(ItemIds::KindAlarm)->trigger();
            place(w, editor.scene(), QPointF(20, y));
        }
        QList<AlarmItem*> shown = allOf<AlarmItem>(editor.scene());
        QCOMPARE(shown.size(), 2);
        // The first was stored before the second language was added.
        shown.first()->settings.columns.resize(1);
        // These texts differ from any default heading. If the reset replaced the entry instead of
        // changing its font size, they would be lost and the checks after reopening would fail.
        shown.first()->settings.columns[0].timeText = QStringLiteral("Zeit");
        shown.first()->settings.columns[0].clearTimeText = QStringLiteral("kept");

        int pageSize = 0;
        Prompter::setDialogHandler([&pageSize](QDialog& d) {
            auto* a = qobject_cast<AlarmListDlg*>(&d);
            if (!a)
                return int(QDialog::Rejected);
            // The size is read before OK and nothing is changed, so pageSize holds what the dialog
            // chose when it loaded the control.
            pageSize = a->page()->fontSize->currentText().toInt();
            a->accept->click();
            return a->result();
        });
        // Nothing is reset in a project made here.
        w->SlotItemDBClick(allOf<AlarmItem>(editor.scene()).last());
        QCOMPARE(pageSize, 48);

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        w->closeProject();
        // The version is rewritten in the saved file while the project is closed, so the next open
        // takes it for an older one. 122 lies just below 123, the number the document carries
        // after the first edit.
        QVERIFY(setFileVersion(path, 122));
        w->createopenprodlg(path);
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        QCOMPARE(w->session().document().fileFormatVersion, 122);
        QCOMPARE(ProjectStream::openedFileVersion(), 122);

        w->SlotItemDBClick(allOf<AlarmItem>(editor.scene()).first());
        QCOMPARE(pageSize, 16);
        // The reference is taken after the edit because the edit replaced the item. It holds until
        // this display is edited again; the later edit concerns the last display.
        const AlarmDisplaySettings& reset = allOf<AlarmItem>(editor.scene()).first()->settings;
        QCOMPARE(reset.fontSize, 16);
        QCOMPARE(reset.columns.size(), 2);
        QCOMPARE(reset.columns.at(0).timeText, QStringLiteral("Zeit"));
        QCOMPARE(reset.columns.at(0).messageText, QStringLiteral("Pump"));
        QCOMPARE(reset.columns.at(0).clearTimeText, QStringLiteral("kept"));
        QCOMPARE(reset.columns.at(1).timeText, QStringLiteral("时间"));
        QCOMPARE(reset.columns.at(1).messageText, QStringLiteral("消息"));
        for (const AlarmColumnTexts& c : reset.columns)
            QCOMPARE(c.fontSize, 16);
        // The first edit moves the document from 122 to 123, which marks the reset as done. The
        // next display edited therefore opens with its own size of 48 instead of 16.
        QCOMPARE(w->session().document().fileFormatVersion, 123);

        w->SlotItemDBClick(allOf<AlarmItem>(editor.scene()).last());
        QCOMPARE(pageSize, 48);
        QCOMPARE(allOf<AlarmItem>(editor.scene()).last()->settings.fontSize, 48);
        QCOMPARE(allOf<AlarmItem>(editor.scene()).first()->settings.fontSize, 16);
    }

    // Help opens each kind's own topic.
    void helpTopics()
    {
        QTemporaryDir home;
        Editor editor(home);
        QList<int> topics;
        // The opener records topic numbers in a local list instead of showing help. It must be
        // taken out again before the function ends, since it holds a reference to that list.
        HelpTopic::setOpener([&topics](int topic) { topics << topic; });
        AlarmListDlg list(nullptr, 1);
        list.help->click();
        AlarmListDlg history(nullptr, 2);
        history.help->click();
        AlarmbarDlg bar;
        bar.help->click();
        HelpTopic::setOpener({});
        QCOMPARE(topics, (QList<int> { 18, 20, 19 }));
    }

    // A new control's headings: the shown language takes the interface
    // language's, the others the Chinese ones; one size for all languages.
    void pageLanguages()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        w->session().settings()->languageNames = { "L0", "L1", "L2" };
        // The page takes its languages from the project settings, so names and current language
        // must be set before loadFromItem(). A null item stands for a new control.
        w->session().settings()->currentLanguage = 1;
        QAlarmControlGenDlg page;
        page.loadFromItem(nullptr);
        QCOMPARE(page.columns.size(), 3);
        QCOMPARE(page.lanCombox->currentIndex(), 1);
        QCOMPARE(page.columns.at(1).timeText, QStringLiteral("Time"));
        QCOMPARE(page.columns.at(1).messageText, QStringLiteral("Message"));
        QCOMPARE(page.columns.at(0).timeText, QStringLiteral("时间"));
        QCOMPARE(page.columns.at(2).messageText, QStringLiteral("消息"));
        page.lanCombox->setCurrentIndex(2);
        // The size is chosen while language 2 is shown, yet the loop expects 48 in all three
        // entries. Going back to language 0 then checks that the page shows the shared size there
        // too.
        page.fontSize->setCurrentIndex(3);
        for (const AlarmColumnTexts& c : page.columns)
            QCOMPARE(c.fontSize, 48);
        page.lanCombox->setCurrentIndex(0);
        QCOMPARE(page.fontSize->currentText(), QStringLiteral("48"));
        page.m_timecheck->click();
        QVERIFY(!page.m_timeedit->isEnabled());
        page.storeSettings();
        QCOMPARE(page.settings.languageCount, 3);
        // The stored language is the one last shown on the page, 0, and not the project's current
        // language, which is still 1.
        QCOMPARE(page.settings.currentLanguage, 0);
        QCOMPARE(page.settings.fontSize, 48);
        QVERIFY(!page.settings.showTime);
        QCOMPARE(page.settings.columns.at(0).timeText, QStringLiteral("时间"));
    }

    // A control stored with another language count shows language 0 with one
    // entry per project language; the clearing headings survive the edit.
    // Every entry takes the display's font size.
    void pageReconcilesLanguages_data()
    {
        // The project of this test has two languages, so 1 stored entry means one must be added
        // and 4 means two must be dropped. The display and column sizes differ in each row to show
        // which of them wins.
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("displaySize");
        QTest::addColumn<int>("columnSize");
        QTest::newRow("languages added") << 1 << 24 << 12;
        QTest::newRow("languages removed") << 4 << 24 << 12;
        // 12 is the size the size list starts on, so selecting it moves nothing.
        QTest::newRow("the list's first size") << 1 << 12 << 24;
    }
    void pageReconcilesLanguages()
    {
        QFETCH(int, stored);
        QFETCH(int, displaySize);
        QFETCH(int, columnSize);
        QTemporaryDir home;
        Editor editor(home);
        editor.window->session().settings()->languageNames = { "L0", "L1" };
        HisAlarmItem item;
        for (int l = 0; l < stored; ++l) {
            AlarmColumnTexts c = AlarmLists::defaultColumn(true, columnSize);
            // The number in the text identifies each entry, so the check for "cleared 0" proves
            // that the first stored entry stayed first.
            c.clearTimeText = QStringLiteral("cleared %1").arg(l);
            item.settings.columns << c;
        }
        item.settings.fontSize = displaySize;
        item.settings.languageCount = stored;
        // With 4 stored entries this is language 3, which the project no longer has. The page must
        // fall back to language 0 instead of selecting an index past its list.
        item.settings.currentLanguage = stored - 1;
        item.settings.textList = { "kept" };
        QAlarmControlGenDlg page;
        page.loadFromItem(&item);
        QCOMPARE(page.lanCombox->currentIndex(), 0);
        QCOMPARE(page.columns.size(), 2);
        QCOMPARE(page.columns.at(0).clearTimeText, QStringLiteral("cleared 0"));
        QCOMPARE(page.fontSize->currentText(), QString::number(displaySize));
        for (const AlarmColumnTexts& c : page.columns)
            QCOMPARE(c.fontSize, displaySize);
        // Entry 1 is a newly added default only when one language was stored. With 4 stored it is
        // one of the existing entries, so this check would not show anything new.
        if (stored == 1)
            QCOMPARE(page.columns.at(1).timeText, QStringLiteral("时间"));
        page.storeSettings();
        QCOMPARE(page.settings.columns.size(), 2);
        // The text list is not edited here; it has to pass from the item through loadFromItem()
        // and storeSettings() unchanged.
        QCOMPARE(page.settings.textList, QStringList { "kept" });
    }
};

QTEST_MAIN(TestAlarmWindow)
#include "tst_alarmwindow.moc"
