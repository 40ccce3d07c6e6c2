// Every registered kind whose controls act on a screen or window (its
// registration's scene references), made through its dialog to jump to a
// screen, in a main window with a project. Its screen is copied, the target
// renamed, then deleted, then the delete undone: each time the controls'
// target, the control's compiled record (the record the dialog gives when
// the user picks that target himself) and the compile's messages.
#include "app/mainwindow.h"
#include "app/scenedialogs.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "editor/controlpreviewdialog.h"
#include "editor/zuddrawscene.h"
#include "interact_fixture.h"
#include "items/controlkind.h"
#include "items/itemstream.h"
#include "shared/controlwindow_fixture.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using CommandsFixture::Editor;

namespace {

// ---- how each kind's dialog is made to act on a screen ------------------------

// Chooses the screen in the dialog's list of scenes of the operation shown.
void pickScene(ControlPreviewDialog& d, const QString& screen)
{
    const auto lists = d.findChildren<QComboBox*>(QStringLiteral("comboBox_ScreenIndex"));
    for (QComboBox* list : lists) {
        const int at = list->findText(screen, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (at >= 0 && list->isEnabled() && list->isVisibleTo(&d)) {
            list->setCurrentIndex(at);
            return;
        }
    }
    QFAIL(qPrintable("no scene list offers " + screen));
}

// The switch: its screen mode (already chosen when it is one), then the screen.
void switchToScreen(ControlPreviewDialog& d, const QString& screen)
{
    auto* mode = d.findChild<QRadioButton*>(QStringLiteral("radio_scene"));
    QVERIFY(mode);
    if (!mode->isChecked())
        mode->click();
    pickScene(d, screen);
}

// The multi-function button: its screen operation, added when it has none.
void buttonToScreen(ControlPreviewDialog& d, const QString& screen)
{
    auto* list = d.findChild<QListWidget*>(QStringLiteral("listWidget"));
    QVERIFY(list);
    int row = -1;
    for (int i = 0; i < list->count() && row < 0; ++i) {
        if (list->item(i)->text().startsWith(QLatin1String("Screen Operation")))
            row = i;
    }
    if (row < 0)
        d.findChild<QPushButton*>(QStringLiteral("pushButton_pic"))->click();
    else
        list->setCurrentRow(row);
    pickScene(d, screen);
}

struct WayToScreen
{
    int code;
    void (*choose)(ControlPreviewDialog&, const QString& screen);
};
const WayToScreen kWays[] = {
    { ItemIds::KindSwitch, switchToScreen },
    { ItemIds::KindMfBtn, buttonToScreen },
};

const WayToScreen* wayOf(int code)
{
    for (const WayToScreen& way : kWays) {
        if (way.code == code)
            return &way;
    }
    return nullptr;
}

QList<int> kindsActingOnScenes()
{
    QList<int> codes;
    for (int code : ControlKinds::codes()) {
        if (ControlKinds::find(code)->sceneReferences)
            codes << code;
    }
    return codes;
}

// The names of the scenes a control acts on.
QStringList targetsOf(QGraphicsItem* item)
{
    QStringList names;
    const ControlKind* kind = ControlKinds::of(item);
    for (const SceneReference& r : kind->sceneReferences(item))
        names << (r.name ? *r.name : QStringLiteral("(none)"));
    return names;
}

QList<QGraphicsItem*> ofKind(ZudDrawScene* scene, int code)
{
    QList<QGraphicsItem*> found;
    const auto items = scene->topLevelItems();
    for (QGraphicsItem* item : items) {
        if (ItemStream::codeOf(item) == code)
            found << item;
    }
    return found;
}

// ---- the trip -----------------------------------------------------------------

struct Trip
{
    explicit Trip(int code)
        : editor(home)
        , w(editor.window.get())
        , code(code)
        , way(wayOf(code))
        , first(editor.scene())
    {
    }

    void show(ZudDrawScene* scene)
    {
        w->editor().setCurrentSceneIndex(int(w->session().scenes().indexOf(scene)));
        w->showSceneInView(scene);
    }

    // The screen dialog, new or on the current screen, left with OK under a name.
    void screenDialog(const char* command, const QString& name)
    {
        Prompter::setDialogHandler([&](QDialog& d) {
            auto* dialog = qobject_cast<QTreeCtrlNewScreenDlg*>(&d);
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->nameEdit->setText(name);
            dialog->setResult(QDialog::Rejected); // as exec() does
            dialog->on_pushButton_sure_clicked();
            return dialog->result();
        });
        QVERIFY(QMetaObject::invokeMethod(w, command));
        Prompter::setDialogHandler(nullptr);
    }

    // The kind's dialog made to act on `screen`, then OK.
    void answerWith(const QString& screen)
    {
        Prompter::setDialogHandler([this, screen](QDialog& d) {
            return ControlWindow::acceptAsUser(
                d, 0, [this, screen](ControlPreviewDialog& c) { way->choose(c, screen); });
        });
    }

    void make()
    {
        screenDialog("tree_newscreen", QStringLiteral("Target"));
        target = w->session().scenes().last();
        QCOMPARE(target->m_name, QStringLiteral("Target"));
        show(first);
        answerWith(QStringLiteral("Target"));
        const ControlKind* kind = ControlKinds::find(code);
        auto* command = w->findChild<QAction*>(QString::fromLatin1(kind->palette.actionName));
        QVERIFY(command);
        command->trigger();
        Prompter::setDialogHandler(nullptr);
        QVERIFY2(w->editor().pendingItem(), qPrintable(editor.boxes.join('\n')));
        InteractFixture::Driver(first).drag(QPointF(120, 90), QPointF(320, 250));
        QCOMPARE(ofKind(first, code).size(), 1);
        control = ofKind(first, code).first();
    }

    // The control's record in a compile of the project as it stands; the
    // compile's warnings and errors go to `complaints`.
    QByteArray compiled(QStringList* complaints)
    {
        w->createsavedlg();
        const QString path = ControlWindow::projectFileIn(home.path());
        ControlWindow::Compile compile;
        if (!compile.run(w, path))
            complaints->append(QStringLiteral("the compile failed"));
        for (const QString& m : std::as_const(compile.messages)) {
            if (!m.startsWith(QLatin1Char('0')))
                complaints->append(m.mid(1));
        }
        // The first screen's records come first, and it holds one of the kind.
        const QByteArray records = compile.file("ControlPara.dat");
        for (int at = 0; at + 640 <= records.size(); at += 640) {
            if (quint8(records.at(at)) == quint8(code))
                return records.mid(at, 640);
        }
        return {};
    }

    // What the step must have left: the controls act on `screen`, the compile
    // has nothing to say of them, and the record is the one the dialog gives
    // when the user picks that screen himself.
    void expect(const char* step, const QString& screen)
    {
        QVERIFY2(ofKind(first, code) == QList<QGraphicsItem*> { control }, step);
        QCOMPARE(targetsOf(control), QStringList { screen });
        if (twin) {
            QCOMPARE(ofKind(twin, code).size(), 1);
            QCOMPARE(targetsOf(ofKind(twin, code).first()), QStringList { screen });
        }
        QStringList complaints;
        const QByteArray record = compiled(&complaints);
        QVERIFY2(complaints.isEmpty(), qPrintable(QString(step) + ": " + complaints.join(" // ")));
        QCOMPARE(record.size(), 640);

        QUndoStack* stack = w->editor().undoStack();
        const int edits = stack->index();
        show(first);
        answerWith(screen);
        w->SlotItemDBClick(control);
        Prompter::setDialogHandler(nullptr);
        QCOMPARE(stack->index(), edits + 1);
        QList<QGraphicsItem*> picked = ofKind(first, code);
        QCOMPARE(picked.size(), 1);
        QCOMPARE(targetsOf(picked.first()), QStringList { screen });
        QStringList again;
        const QByteArray expected = compiled(&again);
        QVERIFY2(again.isEmpty(), qPrintable(again.join(" // ")));
        QVERIFY2(record == expected,
            qPrintable(
                QStringLiteral("%1: the record differs from the picked one from byte %2")
                    .arg(QString::fromLatin1(step))
                    .arg(std::mismatch(record.cbegin(), record.cend(), expected.cbegin()).first
                        - record.cbegin())));
        stack->undo();
        QCOMPARE(ofKind(first, code), QList<QGraphicsItem*> { control });
    }

    QTemporaryDir home;
    Editor editor;
    MainWindow* w;
    int code;
    const WayToScreen* way;
    ZudDrawScene* first;
    ZudDrawScene* target = nullptr;
    ZudDrawScene* twin = nullptr; // the copy of the first screen
    QGraphicsItem* control = nullptr;
};

QString rowName(int code)
{
    const ControlKind* kind = ControlKinds::find(code);
    return QStringLiteral("%1 %2").arg(code).arg(QString::fromUtf8(kind->englishName));
}

} // namespace

class TestScreenTargets : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Prompter::reset(); }

    // Each such kind has its way to a screen above, and can be made from
    // the palette.
    void everyKindHasAWay()
    {
        QStringList without;
        for (int code : kindsActingOnScenes()) {
            if (!wayOf(code) || !ControlKinds::find(code)->palette.actionName)
                without << rowName(code);
        }
        QVERIFY2(without.isEmpty(), qPrintable("no way to a screen: " + without.join(", ")));
        QVERIFY(!kindsActingOnScenes().isEmpty());
    }

    void followsItsScreen_data()
    {
        QTest::addColumn<int>("code");
        for (int code : kindsActingOnScenes()) {
            if (wayOf(code))
                QTest::newRow(qPrintable(rowName(code))) << code;
        }
    }
    void followsItsScreen()
    {
        QFETCH(int, code);
        Trip trip(code);
        trip.make();
        if (QTest::currentTestFailed())
            return;
        trip.expect("made", QStringLiteral("Target"));
        if (QTest::currentTestFailed())
            return;

        // The screen copied: the copy's control acts on the same screen.
        trip.show(trip.first);
        Prompter::setDialogHandler([](QDialog& d) {
            auto* dialog = qobject_cast<SceneNameDialog*>(&d);
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->lineEdit->setText(QStringLiteral("Twin"));
            dialog->setResult(QDialog::Rejected); // as exec() does
            dialog->on_pushButton_ok_clicked();
            return dialog->result();
        });
        QVERIFY(QMetaObject::invokeMethod(trip.w, "newscreen_copy"));
        Prompter::setDialogHandler(nullptr);
        trip.twin = trip.w->session().scenes().last();
        QCOMPARE(trip.twin->m_name, QStringLiteral("Twin"));
        trip.expect("copied", QStringLiteral("Target"));
        if (QTest::currentTestFailed())
            return;

        trip.show(trip.target);
        trip.screenDialog("newscreen_property", QStringLiteral("Goal"));
        QCOMPARE(trip.target->m_name, QStringLiteral("Goal"));
        trip.expect("renamed", QStringLiteral("Goal"));
        if (QTest::currentTestFailed())
            return;

        trip.show(trip.target);
        QVERIFY(QMetaObject::invokeMethod(trip.w, "newscreen_delete"));
        QVERIFY(!trip.w->session().scenes().contains(trip.target));
        trip.expect("deleted", trip.first->m_name);
        if (QTest::currentTestFailed())
            return;

        trip.w->parts().undoAction->trigger();
        QVERIFY(trip.w->session().scenes().contains(trip.target));
        trip.expect("restored", QStringLiteral("Goal"));
    }
};

QTEST_MAIN(TestScreenTargets)
#include "tst_screentargets.moc"
