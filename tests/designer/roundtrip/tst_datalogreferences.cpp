// Every registered kind whose controls show the history data log by the
// names they keep (its registration's data log references), made through
// its dialog to show two of the log's items, in a main window with a
// project. Through the project tree the log is then renamed with two of its
// items' names swapped and a third renamed, shortened so that an item the
// control shows is dropped, deleted, and made anew: each time the control's
// names, its compiled record (the record the dialog gives when the user
// picks those items himself) and what the compile says.
#include "app/buildcontroller.h"
#include "app/mainwindow.h"
#include "app/projecttreecontroller.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/trendrecords/histrendgenpage.h"
#include "editor/controlpreviewdialog.h"
#include "editor/zuddrawscene.h"
#include "interact_fixture.h"
#include "items/controlkind.h"
#include "items/itemstream.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using CommandsFixture::Editor;
using Request = ProjectTreeController::Request;

namespace {

// ---- how each kind's dialog is made to show items of the log ----------------

// The history trend: one curve per item, each drawing its item.
void trendShows(ControlPreviewDialog& d, const QStringList& items)
{
    auto* page = d.findChild<QHisTrendDisplayGenDlg*>();
    QVERIFY(page);
    const int count = page->curveCount->findText(QString::number(items.size()));
    QVERIFY(count >= 0);
    page->curveCount->setCurrentIndex(count);
    for (int i = 0; i < items.size(); ++i) {
        page->currentChannel->setCurrentIndex(i);
        const int at
            = page->dataSource->findText(items.at(i), Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(at >= 0, qPrintable("no data source list offers " + items.at(i)));
        page->dataSource->setCurrentIndex(at);
    }
}

struct WayToItems
{
    int code;
    void (*choose)(ControlPreviewDialog&, const QStringList& items);
};
const WayToItems kWays[] = {
    { ItemIds::KindHisTrend, trendShows },
};

const WayToItems* wayOf(int code)
{
    for (const WayToItems& way : kWays) {
        if (way.code == code)
            return &way;
    }
    return nullptr;
}

QList<int> kindsShowingTheLog()
{
    QList<int> codes;
    for (int code : ControlKinds::codes()) {
        if (ControlKinds::find(code)->dataLogReferences)
            codes << code;
    }
    return codes;
}

// The names a control keeps of the log: the log's first, then its items.
QStringList namesOf(QGraphicsItem* item, int items)
{
    const ControlKind* kind = ControlKinds::of(item);
    if (!kind || !kind->dataLogReferences)
        return { QStringLiteral("(no data log references)") };
    QStringList logs, shown;
    for (const DataLogReference& r : kind->dataLogReferences(item)) {
        QStringList& list = r.target == DataLogReference::Target::Log ? logs : shown;
        list << (r.name ? *r.name : QStringLiteral("(none)"));
    }
    return logs + shown.mid(0, items);
}

QString rowName(int code)
{
    const ControlKind* kind = ControlKinds::find(code);
    return QStringLiteral("%1 %2").arg(code).arg(QString::fromUtf8(kind->englishName));
}

// The log's dialog from the project tree, on the log or on a new one: its
// name and the items' names (as many as given, from the first), then the
// sample length, then OK.
struct LogEdit
{
    QString name;
    QStringList items;
    int length = 0; // 0: as it is
};

// ---- the trip -----------------------------------------------------------------

struct Trip
{
    explicit Trip(int code)
        : editor(home)
        , w(editor.window.get())
        , first(editor.scene())
        , code(code)
        , way(wayOf(code))
    {
        DataLogRecord log;
        log.sHisdatalogName = QStringLiteral("Boiler");
        log.nSampleLen = 3;
        log.sampleAddr.setDefault(true);
        log.items.clear();
        for (const char* name : { "temp", "press", "flow" }) {
            DataLogItem item;
            item.sAddrName = QString::fromLatin1(name);
            log.items.append(item);
        }
        w->session().systemParameters()->dataLogs = { log };
    }

    void answerWith(const QStringList& items)
    {
        Prompter::setDialogHandler([this, items](QDialog& d) {
            return ControlWindow::acceptAsUser(
                d, 0, [this, items](ControlPreviewDialog& c) { way->choose(c, items); });
        });
    }

    void make(const QStringList& items)
    {
        answerWith(items);
        const ControlKind* kind = ControlKinds::find(code);
        auto* command = w->findChild<QAction*>(QString::fromLatin1(kind->palette.actionName));
        QVERIFY(command);
        command->trigger();
        Prompter::setDialogHandler(nullptr);
        QVERIFY2(w->editor().pendingItem(), qPrintable(editor.boxes.join('\n')));
        InteractFixture::Driver(first).drag(QPointF(120, 90), QPointF(420, 300));
        const auto items2 = first->topLevelItems();
        for (QGraphicsItem* item : items2) {
            if (ItemStream::codeOf(item) == code)
                control = item;
        }
        QVERIFY(control);
    }

    void editLog(const LogEdit& edit, Request request = Request::OpenDataLog)
    {
        Prompter::setDialogHandler([&edit](QDialog& d) {
            if (d.objectName() != QLatin1String("HisdatalogPropertyDialog"))
                return int(QDialog::Rejected);
            d.findChild<QLineEdit*>(QStringLiteral("sHisdatalogName"))->setText(edit.name);
            auto* table = d.findChild<QTableWidget*>(QStringLiteral("HisdatalogDataTable"));
            auto* name = d.findChild<QLineEdit*>(QStringLiteral("sAddrName"));
            for (int row = 0; row < edit.items.size(); ++row) {
                table->setCurrentCell(row, 0);
                name->setText(edit.items.at(row));
                emit name->textEdited(edit.items.at(row));
            }
            if (edit.length > 0)
                d.findChild<QSpinBox*>(QStringLiteral("nSampleLen"))->setValue(edit.length);
            d.setResult(QDialog::Rejected); // as exec() does
            d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                ->button(QDialogButtonBox::Ok)
                ->click();
            return d.result();
        });
        emit w->treeController()->requested(request, nullptr, 0);
        Prompter::setDialogHandler(nullptr);
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
    }

    // The control's record in a compile of the project as it stands; the
    // compile's warnings and errors go to `complaints`.
    QByteArray compiled(QStringList* complaints)
    {
        w->createsavedlg();
        ControlWindow::Compile compile;
        if (!compile.run(w, ControlWindow::projectFileIn(home.path())))
            complaints->append(QStringLiteral("the compile failed"));
        complaints->append(compile.complaints());
        const QByteArray records = compile.file("ControlPara.dat");
        for (int at = 0; at + 640 <= records.size(); at += 640) {
            if (quint8(records.at(at)) == quint8(code))
                return records.mid(at, 640);
        }
        return {};
    }

    // What a step must have left: the control keeps `names` (the log's,
    // then the items it shows), the compile says one thing of each of
    // `said` (nothing for none), and the record is the one the dialog gives
    // when the user picks those items himself.
    void expect(const char* step, const QStringList& names, const QStringList& said = {})
    {
        const int items = int(names.size()) - 1;
        QCOMPARE(namesOf(control, items), names);
        QStringList complaints;
        const QByteArray record = compiled(&complaints);
        const QString heard = QString(step) + ": " + complaints.join(" // ");
        QVERIFY2(complaints.size() == said.size(), qPrintable(heard));
        for (int i = 0; i < said.size(); ++i)
            QVERIFY2(complaints.at(i).contains(said.at(i)), qPrintable(heard));
        if (!said.isEmpty())
            return;
        QCOMPARE(record.size(), 640);

        QUndoStack* stack = w->editor().undoStack();
        const int edits = stack->index();
        answerWith(names.mid(1));
        w->SlotItemDBClick(control);
        Prompter::setDialogHandler(nullptr);
        QCOMPARE(stack->index(), edits + 1);
        QStringList again;
        const QByteArray expected = compiled(&again);
        QVERIFY2(again.isEmpty(), qPrintable(again.join(" // ")));
        const QString difference = ControlWindow::recordDifference(record, expected);
        QVERIFY2(difference.isEmpty(), qPrintable(QString(step) + ": " + difference));
        stack->undo();
    }

    QTemporaryDir home;
    Editor editor;
    MainWindow* w;
    ZudDrawScene* first;
    int code;
    const WayToItems* way;
    QGraphicsItem* control = nullptr;
};

} // namespace

class TestDataLogReferences : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Prompter::reset(); }

    // Each such kind has its way to the log's items above, and a palette
    // command that makes it; each way is one of such a kind.
    void everyKindHasAWay()
    {
        // The history trend keeps its curves' items by name.
        QVERIFY(kindsShowingTheLog().contains(ItemIds::KindHisTrend));
        QStringList without;
        for (int code : kindsShowingTheLog()) {
            if (!wayOf(code) || !ControlKinds::find(code)->palette.actionName)
                without << rowName(code);
        }
        QVERIFY2(without.isEmpty(), qPrintable("no way to the log: " + without.join(", ")));
        QStringList showing;
        for (const WayToItems& way : kWays) {
            if (!kindsShowingTheLog().contains(way.code))
                showing << rowName(way.code);
        }
        QVERIFY2(showing.isEmpty(), qPrintable("shows no log: " + showing.join(", ")));
    }

    void followsTheLog_data()
    {
        QTest::addColumn<int>("code");
        for (int code : kindsShowingTheLog())
            QTest::newRow(qPrintable(rowName(code))) << code;
    }
    void followsTheLog()
    {
        QFETCH(int, code);
        Trip trip(code);
        trip.make({ QStringLiteral("press"), QStringLiteral("flow") });
        if (QTest::currentTestFailed())
            return;
        trip.expect("made", { "Boiler", "press", "flow" });
        if (QTest::currentTestFailed())
            return;

        // The items shown stay those at their places, under their new names.
        trip.editLog({ QStringLiteral("Kiln"), { "heat", "flow", "press" } });
        trip.expect("renamed", { "Kiln", "flow", "press" });
        if (QTest::currentTestFailed())
            return;

        // An item the log no longer holds keeps its name, and the compile
        // says which.
        trip.editLog({ QStringLiteral("Kiln"), {}, 2 });
        QCOMPARE(trip.w->session().systemParameters()->dataLogs.first().items.size(), 2);
        trip.expect("shortened", { "Kiln", "flow", "press" }, { "\"press\"" });
        if (QTest::currentTestFailed())
            return;

        // Deleted for good: the names stay, and the compile refuses to start,
        // saying why.
        const int edits = trip.w->editor().undoStack()->count();
        emit trip.w->treeController()->requested(Request::DeleteDataLog, nullptr, 0);
        QVERIFY(trip.w->session().systemParameters()->dataLogs.isEmpty());
        QCOMPARE(trip.w->editor().undoStack()->count(), edits);
        QCOMPARE(namesOf(trip.control, 2), (QStringList { "Kiln", "flow", "press" }));
        trip.w->createsavedlg();
        QVERIFY(!trip.w->build().startCompile());
        QCOMPARE(trip.editor.boxes.size(), 1);
        QVERIFY2(trip.editor.boxes.first().contains(
                     QLatin1String("|Data collection is not established, and historical data "
                                   "displays and historical trend graphs cannot be used.")),
            qPrintable(trip.editor.boxes.first()));
        trip.editor.boxes.clear();

        // A new log holds none of the items: the compile names each curve's.
        trip.editLog({ QStringLiteral("Fresh"), {}, 0 }, Request::NewDataLog);
        QCOMPARE(trip.w->session().systemParameters()->dataLogs.size(), 1);
        trip.expect("made anew", { "Kiln", "flow", "press" }, { "\"flow\"", "\"press\"" });
    }
};

QTEST_MAIN(TestDataLogReferences)
#include "tst_datalogreferences.moc"
