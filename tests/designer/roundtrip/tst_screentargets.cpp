// Every registered kind whose controls act on a screen, window or custom
// keyboard (its registration's scene references), made through its dialog
// to act on one, in a main window with a project. A screen's is copied, the
// target renamed, then deleted, then the delete undone: each time the
// controls' target, the control's compiled record (the record the dialog
// gives when the user picks that target himself) and the compile's
// messages. A keyboard's is renamed and renumbered, then deleted for good.
// The same for every place of the project data that keeps a screen by its
// name (the scene-list rules' list of them), and the settings' screen
// indices after a keyboard in front of their screen is deleted.
#include "app/mainwindow.h"
#include "app/scenedialogs.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "commands_fixture.h"
#include "controls/datadisplay/valueotherwidget.h"
#include "editor/controlpreviewdialog.h"
#include "editor/scenelistrules.h"
#include "editor/userkeyboardproperty.h"
#include "editor/zuddrawscene.h"
#include "interact_fixture.h"
#include "items/controlkind.h"
#include "items/itemstream.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtEndian>
#include <QtTest>
#include <memory>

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

// Chooses the keyboard in a list of the project's keyboards.
void pickKeyboard(QComboBox* list, const QString& keyboard)
{
    QVERIFY(list);
    const int at = list->findText(keyboard, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(at >= 0, qPrintable("no keyboard list offers " + keyboard));
    list->setCurrentIndex(at);
}

// The data display: its keyboard page's custom keyboard (a new display
// takes input), then the keyboard.
void displayToKeyboard(ControlPreviewDialog& d, const QString& keyboard)
{
    auto* page = d.findChild<ValueOtherWidget*>();
    QVERIFY(page);
    if (!page->checkBox_useKeyBoard->isChecked())
        page->checkBox_useKeyBoard->click();
    pickKeyboard(page->comboBox_KeyIId, keyboard);
}

// The recipe table: editing on, as a click on its box's title does, the
// custom keyboard, then the keyboard.
void tableToKeyboard(ControlPreviewDialog& d, const QString& keyboard)
{
    auto* edit = d.findChild<QGroupBox*>(QStringLiteral("groupBox_edit"));
    QVERIFY(edit);
    if (!edit->isChecked()) {
        edit->setChecked(true);
        emit edit->clicked(true);
    }
    auto* custom = d.findChild<QCheckBox*>(QStringLiteral("ckx_keyboardCus"));
    QVERIFY(custom);
    if (!custom->isChecked())
        custom->click();
    pickKeyboard(d.findChild<QComboBox*>(QStringLiteral("cbx_keyboardCus")), keyboard);
}

using Target = SceneReference::Target;

struct WayToScreen
{
    int code;
    Target target; // a screen (window targets follow the same steps) or a keyboard
    void (*choose)(ControlPreviewDialog&, const QString& scene);
    int command = 0; // the kind whose palette command makes it; 0 its own
};
const WayToScreen kWays[] = {
    { ItemIds::KindSwitch, Target::Screen, switchToScreen },
    { ItemIds::KindMfBtn, Target::Screen, buttonToScreen },
    { ItemIds::KindDataDisplay, Target::Keyboard, displayToKeyboard },
    { ItemIds::KindDataDisplayText, Target::Keyboard, displayToKeyboard, ItemIds::KindDataDisplay },
    { ItemIds::KindRecipeTable, Target::Keyboard, tableToKeyboard },
};

const WayToScreen* wayOf(int code)
{
    for (const WayToScreen& way : kWays) {
        if (way.code == code)
            return &way;
    }
    return nullptr;
}

const char* commandOf(const WayToScreen& way)
{
    const ControlKind* kind = ControlKinds::find(way.command ? way.command : way.code);
    return kind ? kind->palette.actionName : nullptr;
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
    if (!kind || !kind->sceneReferences)
        return { QStringLiteral("(no scene references)") };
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

// ---- a main window with a project ---------------------------------------------

struct Project
{
    Project()
        : editor(home)
        , w(editor.window.get())
        , first(editor.scene())
    {
    }

    void show(ZudDrawScene* scene)
    {
        w->editor().setCurrentSceneIndex(int(w->session().scenes().indexOf(scene)));
        w->showSceneInView(scene);
    }

    int positionOf(ZudDrawScene* scene) const { return int(w->session().scenes().indexOf(scene)); }

    // The screen dialog, new or on the current screen, left with OK under a
    // name (and a number, when one is given).
    void screenDialog(const char* command, const QString& name, int number = -1)
    {
        Prompter::setDialogHandler([&](QDialog& d) {
            auto* dialog = qobject_cast<QTreeCtrlNewScreenDlg*>(&d);
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->nameEdit->setText(name);
            if (number >= 0)
                dialog->spinBox->setValue(number);
            dialog->setResult(QDialog::Rejected); // as exec() does
            dialog->on_pushButton_sure_clicked();
            return dialog->result();
        });
        QVERIFY(QMetaObject::invokeMethod(w, command));
        Prompter::setDialogHandler(nullptr);
    }

    // A custom keyboard of the first type the project holds: 001:Pad.
    ZudDrawScene* addKeyboard()
    {
        auto* keyboard = new ZudDrawScene;
        keyboard->m_sceneKind = 2;
        keyboard->m_name = QStringLiteral("Pad");
        keyboard->m_number = QStringLiteral("001");
        keyboard->m_keyboardType = 3;
        keyboard->setSceneRect(0, 0, 300, 200);
        w->sceneList().addKeyboards({ keyboard });
        return keyboard;
    }

    // A compile of the project as it stands; its warnings and errors go to
    // `complaints`.
    std::unique_ptr<ControlWindow::Compile> compile(QStringList* complaints)
    {
        w->createsavedlg();
        auto compile = std::make_unique<ControlWindow::Compile>();
        if (!compile->run(w, ControlWindow::projectFileIn(home.path())))
            complaints->append(QStringLiteral("the compile failed"));
        complaints->append(compile->complaints());
        return compile;
    }

    QTemporaryDir home;
    Editor editor;
    MainWindow* w;
    ZudDrawScene* first;
};

// ---- the trip -----------------------------------------------------------------

struct Trip : Project
{
    explicit Trip(int code)
        : code(code)
        , way(wayOf(code))
    {
    }

    // The kind's dialog made to act on `screen` (a new control first takes
    // its form), then OK.
    void answerWith(const QString& screen, bool made = false)
    {
        Prompter::setDialogHandler([this, screen, made](QDialog& d) {
            return ControlWindow::acceptAsUser(d, 0, [this, screen, made](ControlPreviewDialog& c) {
                if (made)
                    ControlWindow::newUserChoices(code, c);
                way->choose(c, screen);
            });
        });
    }

    void make()
    {
        QString aim = QStringLiteral("Target");
        if (way->target == Target::Keyboard) {
            target = addKeyboard();
            aim = QStringLiteral("001:Pad");
        } else {
            screenDialog("tree_newscreen", QStringLiteral("Target"));
            target = w->session().scenes().last();
            QCOMPARE(target->m_name, QStringLiteral("Target"));
        }
        if (ControlKinds::find(code)->projectNeed == ProjectNeed::OneRecipeTable) {
            RecipeRecord recipe;
            recipe.sRecipeName = QStringLiteral("Mix");
            w->session().systemParameters()->recipes = { recipe };
        }
        show(first);
        answerWith(aim, true);
        auto* command = w->findChild<QAction*>(QString::fromLatin1(commandOf(*way)));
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
        // The first screen's records come first, and it holds one of the kind.
        const QByteArray records = compile(complaints)->file("ControlPara.dat");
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
        const QString difference = ControlWindow::recordDifference(record, expected);
        QVERIFY2(difference.isEmpty(), qPrintable(QString(step) + ": " + difference));
        stack->undo();
        QCOMPARE(ofKind(first, code), QList<QGraphicsItem*> { control });
    }

    // The screen copied: the copy's control acts on the same scene. A kind
    // of which a project holds one refuses the copy, which would hold a
    // second, and the first screen goes on alone.
    void copyFirst()
    {
        show(first);
        const int scenes = int(w->session().scenes().size());
        Prompter::setDialogHandler([](QDialog& d) {
            auto* dialog = qobject_cast<SceneNameDialog*>(&d);
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->lineEdit->setText(QStringLiteral("Twin"));
            dialog->setResult(QDialog::Rejected); // as exec() does
            dialog->on_pushButton_ok_clicked();
            return dialog->result();
        });
        editor.boxes.clear();
        QVERIFY(QMetaObject::invokeMethod(w, "newscreen_copy"));
        Prompter::setDialogHandler(nullptr);
        if (ControlKinds::find(code)->projectNeed == ProjectNeed::OneRecipeTable) {
            QCOMPARE(int(w->session().scenes().size()), scenes);
            QCOMPARE(editor.boxes.size(), 1);
            editor.boxes.clear();
            return;
        }
        twin = w->session().scenes().last();
        QCOMPARE(twin->m_name, QStringLiteral("Twin"));
    }

    int code;
    const WayToScreen* way;
    ZudDrawScene* target = nullptr;
    ZudDrawScene* twin = nullptr; // the copy of the first screen
    QGraphicsItem* control = nullptr;
};

// ---- the places of the project data ------------------------------------------

using SceneListRules::ProjectPlace;

// The compiled files a place is written to.
struct Files
{
    QByteArray system; // SysPara.dat
    QByteArray alarms; // AlarmPara.dat
    QByteArray sheets; // SheetPara.dat, 72 bytes a scene
};

qint16 i16(const QByteArray& bytes, int at)
{
    return at + 2 <= bytes.size() ? qFromLittleEndian<qint16>(bytes.constData() + at) : -2;
}

// Where the compile writes each field: the scene position it holds there.
struct Written
{
    ProjectPlace::Field field;
    int (*read)(const Files&, const ProjectPlace&, int scenePosition);
};
const Written kWritten[] = {
    { ProjectPlace::StartScreen,
        [](const Files& f, const ProjectPlace&, int) { return int(quint8(f.system.at(2))); } },
    { ProjectPlace::SaverScreen,
        [](const Files& f, const ProjectPlace&, int) { return int(quint8(f.system.at(10))); } },
    { ProjectPlace::InitialScreen,
        [](const Files& f, const ProjectPlace&, int) { return int(quint8(f.system.at(12))); } },
    { ProjectPlace::AlarmJump,
        [](const Files& f, const ProjectPlace& p, int) {
            return int(i16(f.alarms, 44 + 76 * p.index + 2));
        } },
    { ProjectPlace::AlarmBack,
        [](const Files& f, const ProjectPlace& p, int) {
            return int(i16(f.alarms, 44 + 76 * p.index + 4));
        } },
    { ProjectPlace::SlideTarget,
        [](const Files& f, const ProjectPlace& p, int scene) {
            return int(i16(f.sheets, 72 * scene + 60 + 2 * p.index));
        } },
};

const Written* writtenOf(ProjectPlace::Field field)
{
    for (const Written& w : kWritten) {
        if (w.field == field)
            return &w;
    }
    return nullptr;
}

QString placeName(const ProjectPlace& p)
{
    return QStringLiteral("field %1 #%2").arg(int(p.field)).arg(p.index);
}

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

    // Each such kind has its way to a scene above and a palette command
    // that makes it, and each way is one of such a kind.
    void everyKindHasAWay()
    {
        QStringList without;
        for (int code : kindsActingOnScenes()) {
            if (!wayOf(code) || !commandOf(*wayOf(code)))
                without << rowName(code);
        }
        QVERIFY2(without.isEmpty(), qPrintable("no way to a scene: " + without.join(", ")));
        QStringList acting = without;
        for (const WayToScreen& way : kWays) {
            if (!kindsActingOnScenes().contains(way.code))
                acting << rowName(way.code);
        }
        QVERIFY2(acting.isEmpty(), qPrintable("names no scene: " + acting.join(", ")));
    }

    void followsItsScreen_data() { rowsOf(Target::Screen); }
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

        trip.copyFirst();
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

    // A keyboard renamed and renumbered in its property dialog: the
    // controls that open it follow. Deleted, it is gone for good: they keep
    // its name and the compile fails on each, its record holding no
    // keyboard where it held this one; no Undo brings it back.
    void followsItsKeyboard_data() { rowsOf(Target::Keyboard); }
    void followsItsKeyboard()
    {
        QFETCH(int, code);
        Trip trip(code);
        trip.make();
        if (QTest::currentTestFailed())
            return;
        trip.expect("made", QStringLiteral("001:Pad"));
        if (QTest::currentTestFailed())
            return;
        trip.copyFirst();
        trip.expect("copied", QStringLiteral("001:Pad"));
        if (QTest::currentTestFailed())
            return;

        trip.show(trip.target);
        Prompter::setDialogHandler([](QDialog& d) {
            auto* dialog = qobject_cast<UserKeyboardProperty*>(&d);
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->lineEdit_KeyName->setText(QStringLiteral("Keys"));
            dialog->spinBox_Num->setValue(5);
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(QMetaObject::invokeMethod(trip.w, "treeKeyboard_property"));
        Prompter::setDialogHandler(nullptr);
        QCOMPARE(trip.target->m_name, QStringLiteral("Keys"));
        trip.expect("renamed", QStringLiteral("005:Keys"));
        if (QTest::currentTestFailed())
            return;

        QStringList complaints;
        const QByteArray before = trip.compiled(&complaints);
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(" // ")));
        const int place = int(trip.w->session().scenes().indexOf(trip.target));
        QUndoStack* stack = trip.w->editor().undoStack();
        const int commands = stack->count();
        trip.show(trip.target);
        QVERIFY(QMetaObject::invokeMethod(trip.w, "tree_deleteuserKeyboard"));
        QVERIFY(!trip.w->session().scenes().contains(trip.target));
        QCOMPARE(stack->count(), commands);
        QList<QGraphicsItem*> controls { trip.control };
        if (trip.twin)
            controls << ofKind(trip.twin, code).value(0);
        for (QGraphicsItem* control : controls)
            QCOMPARE(targetsOf(control), QStringList { "005:Keys" });
        const QByteArray after = trip.compiled(&complaints);
        auto* group = dynamic_cast<QItemGroup*>(trip.control);
        QVERIFY(group);
        const QString error
            = UiLanguage::pick("%1 Custom keyboard settings error", "%1 自定义键盘设置错误")
                  .arg(group->displayName());
        // One error for each control, then the compile's end.
        const QStringList failed { "the compile failed",
            UiLanguage::pick("Compile Fail...", "编译失败...") };
        QVERIFY2(complaints.count(error) == controls.size()
                && complaints.size() == controls.size() + failed.size()
                && complaints.contains(failed.first()) && complaints.contains(failed.last()),
            qPrintable(complaints.join(" // ")));
        QCOMPARE(after.size(), before.size());
        QList<int> changed;
        for (int i = 0; i < after.size(); ++i) {
            if (after.at(i) != before.at(i))
                changed << i;
        }
        QVERIFY2(changed.size() == 2 && changed.last() == changed.first() + 1,
            qPrintable(QStringLiteral("%1 bytes changed").arg(changed.size())));
        QCOMPARE(qFromLittleEndian<qint16>(before.constData() + changed.first()), qint16(place));
        QCOMPARE(qFromLittleEndian<qint16>(after.constData() + changed.first()), qint16(-1));

        trip.w->parts().undoAction->trigger();
        for (const ZudDrawScene* scene : std::as_const(trip.w->session().scenes()))
            QVERIFY(scene->m_name != QStringLiteral("Keys"));
        QCOMPARE(targetsOf(trip.control), QStringList { "005:Keys" });
    }

    // Every place the project data keeps a screen by name, as the rules
    // list them, names one screen, which is renamed and renumbered, then
    // deleted, then the delete undone: what each place reads and where the
    // compile writes it.
    void projectDataFollowsItsScreen()
    {
        for (int f = 0; f < ProjectPlace::kFields; ++f)
            QVERIFY2(writtenOf(ProjectPlace::Field(f)), qPrintable(QString::number(f)));
        Project p;
        SystemParameters* sys = p.w->session().systemParameters();
        p.screenDialog("tree_newscreen", QStringLiteral("Target"), 7);
        ZudDrawScene* target = p.w->session().scenes().last();
        QCOMPARE(target->m_name, QStringLiteral("Target"));
        const QString own = SceneListRules::treeText(p.first->m_number, p.first->m_name);

        // Two bit alarms; the screen saver on; the first screen slides every way.
        BitAlarmSet& alarms = sys->bitAlarms;
        alarms.sReadAddr.sText = QStringLiteral("LB10");
        alarms.sReadAddr.sNumber = QStringLiteral("10");
        alarms.nReadLen = 2;
        alarms.messages = { BitAlarmRow { 1, QStringLiteral("Hot") },
            BitAlarmRow { 1, QStringLiteral("Cold") } };
        alarms.jumpScreens = alarms.backScreens = QStringList { QString(), QString() };
        sys->bScreensaver = 1;
        p.first->m_slideEnabled = true;
        p.first->m_slideLeft = p.first->m_slideRight = p.first->m_slideUp = p.first->m_slideDown
            = true;

        // Every place names the target; the target's own slides the first screen.
        QList<ProjectPlace> aiming;
        const QList<ProjectPlace> places
            = SceneListRules::projectPlaces(p.w->session().scenes(), sys);
        for (const ProjectPlace& place : places) {
            QString* text = SceneListRules::placeText(place, sys);
            QVERIFY(text);
            if (place.scene == target) {
                *text = own;
                continue;
            }
            const bool slide = place.field == ProjectPlace::SlideTarget;
            *text = slide ? QStringLiteral("007:Target") : QStringLiteral("Target");
            aiming << place;
        }
        QCOMPARE(aiming.size(), 3 + 2 + 2 + 4);

        const auto expect = [&](const char* step, const QString& name, const QString& number) {
            for (const ProjectPlace& place : std::as_const(aiming)) {
                const bool slide = place.field == ProjectPlace::SlideTarget;
                const QString* text = SceneListRules::placeText(place, sys);
                QVERIFY2(text, qPrintable(placeName(place)));
                QCOMPARE(*text, slide ? number + ":" + name : name);
            }
            QStringList complaints;
            const auto compile = p.compile(&complaints);
            QVERIFY2(
                complaints.isEmpty(), qPrintable(QString(step) + ": " + complaints.join(" // ")));
            const Files files { compile->file("SysPara.dat"), compile->file("AlarmPara.dat"),
                compile->file("SheetPara.dat") };
            for (const ProjectPlace& place : std::as_const(aiming)) {
                const int read
                    = writtenOf(place.field)->read(files, place, p.positionOf(place.scene));
                QVERIFY2(read == p.positionOf(target),
                    qPrintable(QStringLiteral("%1: %2 compiled as %3")
                                   .arg(QString::fromLatin1(step), placeName(place))
                                   .arg(read)));
            }
        };
        expect("named", QStringLiteral("Target"), QStringLiteral("007"));
        if (QTest::currentTestFailed())
            return;

        p.show(target);
        p.screenDialog("newscreen_property", QStringLiteral("Goal"), 9);
        QCOMPARE(target->m_name, QStringLiteral("Goal"));
        expect("renamed", QStringLiteral("Goal"), QStringLiteral("009"));
        if (QTest::currentTestFailed())
            return;

        // Deleted: no place names it; a bit alarm no longer jumps or
        // returns, and the compile says what the panel misses.
        p.show(target);
        QVERIFY(QMetaObject::invokeMethod(p.w, "newscreen_delete"));
        QVERIFY(!p.w->session().scenes().contains(target));
        for (const ProjectPlace& place : std::as_const(aiming)) {
            const bool alarm
                = place.field == ProjectPlace::AlarmJump || place.field == ProjectPlace::AlarmBack;
            QCOMPARE(*SceneListRules::placeText(place, sys),
                alarm ? QStringLiteral("No Use") : QString());
        }
        QStringList complaints;
        p.compile(&complaints);
        for (const char* missing :
            { "System parameters - startup screen abnormal, compilation failed",
                "System parameters-Screen saver screen abnormal, compilation failed" })
            QVERIFY2(complaints.contains(QString::fromLatin1(missing)),
                qPrintable(complaints.join(" // ")));

        p.w->parts().undoAction->trigger();
        QVERIFY(p.w->session().scenes().contains(target));
        expect("restored", QStringLiteral("Goal"), QStringLiteral("009"));
    }

    // The settings' three screen indices name screens by their place: a
    // keyboard deleted in front of their screen moves them with it.
    void screenIndicesFollowAKeyboardDelete()
    {
        Project p;
        ZudDrawScene* keyboard = p.addKeyboard();
        p.screenDialog("tree_newscreen", QStringLiteral("Target"));
        ZudDrawScene* target = p.w->session().scenes().last();
        QCOMPARE(p.positionOf(target), 2);
        ProjectSettings* s = p.w->session().settings();
        s->option(2) = s->option(9) = s->option(10) = 2;

        p.show(keyboard);
        QVERIFY(QMetaObject::invokeMethod(p.w, "tree_deleteuserKeyboard"));
        QCOMPARE(p.positionOf(target), 1);
        QCOMPARE(int(s->option(2)), 1);
        QCOMPARE(int(s->option(9)), 1);
        QCOMPARE(int(s->option(10)), 1);
    }

private:
    static void rowsOf(Target target)
    {
        QTest::addColumn<int>("code");
        for (const WayToScreen& way : kWays) {
            if (way.target == target)
                QTest::newRow(qPrintable(rowName(way.code))) << way.code;
        }
    }
};

QTEST_MAIN(TestScreenTargets)
#include "tst_screentargets.moc"
