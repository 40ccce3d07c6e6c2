// A dialog cancelled changes nothing: neither the project's records and
// screens nor its modified state. Through the real window: the dialogs of
// the project tree, of the menus and of placed controls.
#include "../shared/handdrawn.h"
#include "../shared/richproject.h"
#include "app/editorcontroller.h"
#include "app/mainwindow.h"
#include "app/projecttreecontroller.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "document/projectsession.h"
#include "editor/controlpreviewdialog.h"
#include "editor/projecttree.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "project/projectsettings.h"
#include "project/projectsettingsstream.h"
#include "project/systemparameters.h"
#include "treeproject_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <functional>
#include <memory>

using Gesture = std::function<void(MainWindow&)>;
Q_DECLARE_METATYPE(Gesture)

namespace {

// The records and screens as the project file holds them.
QByteArray projectBytes(MainWindow& w)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    writeSystemParameters(out, w.session().systemParameters());
    writeProjectSettings(out, w.session().settings());
    for (ZudDrawScene* scene : std::as_const(w.session().scenes()))
        writeScene(out, scene);
    return bytes;
}

// A control of the kind made by its own dialog with its defaults.
QGraphicsItem* madeControl(int kind)
{
    Prompter::setDialogHandler([](QDialog& d) {
        if (auto* c = qobject_cast<ControlPreviewDialog*>(&d))
            c->accept->click();
        return d.result();
    });
    QGraphicsItem* item = nullptr;
    ControlKinds::find(kind)->propertyDialog(nullptr, &item);
    return item;
}

// A saved project of one screen with a recipe, a data log and controls.
void project(MainWindow& w)
{
    ZudDrawScene* scene = openTreeProject(w);
    for (int kind : { int(ItemIds::KindSwitch), int(ItemIds::KindDataDisplay),
             int(ItemIds::KindStaticText), int(ItemIds::KindDropDownList),
             int(ItemIds::KindMoveTrack), int(ItemIds::KindChart) }) {
        QGraphicsItem* item = madeControl(kind);
        QVERIFY2(item, qPrintable(QString::number(kind)));
        scene->addItem(item);
    }
    w.session().markSaved();
}

QGraphicsItem* controlOf(MainWindow& w, int kind)
{
    for (QGraphicsItem* item : w.session().scenes().first()->topLevelItems())
        if (ControlKinds::of(item) == ControlKinds::find(kind))
            return item;
    return nullptr;
}

Gesture doubleClick(ProjectTree::Node node)
{
    return [node](MainWindow& w) {
        QMetaObject::invokeMethod(
            &w, "treeItemLDclick0", Q_ARG(QTreeWidgetItem*, w.tree()->node(node)), Q_ARG(int, 0));
    };
}

Gesture slot(const char* name)
{
    return [name](MainWindow& w) { QVERIFY(QMetaObject::invokeMethod(&w, name)); };
}

Gesture request(ProjectTreeController::Request r)
{
    return [r](MainWindow& w) { emit w.treeController()->requested(r, nullptr, 0); };
}

// The dialog of the project's one control (or shape) of the kind, as a
// double click opens it.
Gesture placedControl(int code)
{
    return [code](MainWindow& w) {
        for (const RichProject::Placed& p : RichProject::placedItems(w)) {
            if (p.code != code)
                continue;
            w.editor().setCurrentSceneIndex(int(w.session().scenes().indexOf(p.scene)));
            w.showSceneInView(p.scene);
            // Selected first, as the double click's press selects it.
            p.scene->clearSelection();
            p.item->setSelected(true);
            w.editor().openItemProperties(p.item);
            return;
        }
        QFAIL("the project holds no item of the kind");
    };
}

// Every scene as the editor paints it, without selection marks.
QList<QImage> scenePictures(MainWindow& w)
{
    QList<QImage> pictures;
    for (ZudDrawScene* scene : std::as_const(w.session().scenes())) {
        scene->clearSelection();
        const QRectF r = scene->m_sceneRect;
        QImage image(r.size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene->render(&painter, QRectF(image.rect()), r);
        pictures << image;
    }
    return pictures;
}

Gesture control(int kind)
{
    return [kind](MainWindow& w) {
        QGraphicsItem* item = controlOf(w, kind);
        QVERIFY(item);
        w.editor().openItemProperties(item);
    };
}

// Closes a dialog with its own OK: a preview dialog's, the button box's, or
// a button that says OK.
void confirm(QDialog& d)
{
    if (auto* preview = qobject_cast<ControlPreviewDialog*>(&d)) {
        preview->accept->click();
        return;
    }
    if (auto* box = d.findChild<QDialogButtonBox*>(); box && box->button(QDialogButtonBox::Ok)) {
        box->button(QDialogButtonBox::Ok)->click();
        return;
    }
    const QStringList names { QStringLiteral("OK"), QStringLiteral("Ok"), QStringLiteral("&OK"),
        QStringLiteral("&Ok"), QStringLiteral("确定") };
    for (QPushButton* button : d.findChildren<QPushButton*>()) {
        if (names.contains(button->text()) && button->isVisible() && button->isEnabled()) {
            button->click();
            return;
        }
    }
    d.accept();
}

// Every control of the kind deleted with the Delete command, screen by
// screen; the first screen shown again.
void deleteEvery(MainWindow& w, int code)
{
    for (ZudDrawScene* scene : std::as_const(w.session().scenes())) {
        QList<QGraphicsItem*> of;
        for (QGraphicsItem* item : RichProject::itemsOf(scene))
            if (RichProject::codeOf(item) == code)
                of << item;
        if (of.isEmpty())
            continue;
        w.editor().setCurrentSceneIndex(int(w.session().scenes().indexOf(scene)));
        w.showSceneInView(scene);
        scene->clearSelection();
        for (QGraphicsItem* item : std::as_const(of))
            item->setSelected(true);
        QVERIFY(QMetaObject::invokeMethod(&w, "OnDeleteItem"));
    }
    w.editor().setCurrentSceneIndex(0);
    w.showSceneInView(w.session().scenes().first());
}

// Every field of the dialog takes another value, as a user's typing would.
void changeEveryField(QDialog& d)
{
    for (QLineEdit* edit : d.findChildren<QLineEdit*>()) {
        if (!edit->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            edit->setText(edit->text() + QStringLiteral("9"));
    }
    for (QSpinBox* spin : d.findChildren<QSpinBox*>())
        spin->setValue(spin->value() < spin->maximum() ? spin->value() + 1 : spin->minimum());
    for (QCheckBox* check : d.findChildren<QCheckBox*>())
        check->setChecked(!check->isChecked());
    for (QComboBox* combo : d.findChildren<QComboBox*>()) {
        if (combo->count() > 1)
            combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
    }
}

} // namespace

class TestCancelledDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_home = new QTemporaryDir;
        qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
        bEnglishUi = 1;
        Prompter::reset();
        Prompter::setBoxHandler([this](const PromptRequest& r) {
            m_boxes << r.text;
            return QMessageBox::Cancel;
        });
    }
    void cleanup()
    {
        Prompter::reset();
        delete m_home;
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<QString>("dialog");
        using N = ProjectTree::Node;
        using R = ProjectTreeController::Request;
        QTest::newRow("system parameters") << doubleClick(N::Parameters) << "SystemPropertyDialog";
        QTest::newRow("panel status") << doubleClick(N::PanelStatus) << "HMIStatusDialog";
        QTest::newRow("plc control") << doubleClick(N::PlcControl) << "PLCControlDialog";
        QTest::newRow("clock") << doubleClick(N::Clock) << "ClockPropertyDialog";
        QTest::newRow("file protection")
            << doubleClick(N::FileProtection) << "FileProtectionDialog";
        QTest::newRow("languages") << doubleClick(N::Languages) << "Zud_MulLanguageDlg";
        QTest::newRow("data transfer") << doubleClick(N::DataTransfer) << "DataTransDialog";
        QTest::newRow("bit alarms") << doubleClick(N::BitAlarms) << "BitAlarmDialog";
        QTest::newRow("condition alarms") << doubleClick(N::ConditionAlarms) << "CondAlarmDialog";
        QTest::newRow("global macros") << doubleClick(N::GlobalMacro) << "globalScriptDlg";
        QTest::newRow("init macros") << doubleClick(N::InitMacro) << "initScriptDlg";
        QTest::newRow("open recipe") << request(R::OpenRecipe) << "RecipePropertyDialog";
        QTest::newRow("open data log") << request(R::OpenDataLog) << "HisdatalogPropertyDialog";
        QTest::newRow("new screen") << request(R::NewScreen) << "QTreeCtrlNewScreenDlg";
        QTest::newRow("new window") << request(R::NewWindow) << "QNewWindowDlg";
        QTest::newRow("start screen") << request(R::StartScreen) << "MidifyLogo";
        QTest::newRow("custom keyboards") << request(R::ImportKeyboards) << "UserKeyboard";
        QTest::newRow("menu: bit alarms") << slot("tree_digitAlarm") << "BitAlarmDialog";
        QTest::newRow("menu: condition alarms") << slot("handleCondAlarm") << "CondAlarmDialog";
        QTest::newRow("menu: macro editor") << slot("slotOpenMacro") << "MacroEdit";
        QTest::newRow("menu: macro uses")
            << slot("on_action_macro_admin_triggered") << "MarcoUseDisplay";
        QTest::newRow("menu: address uses") << slot("OnDisplayAddrUseDlg") << "DisplayAddressUse";
        QTest::newRow("menu: picture library")
            << slot("on_action_ProLib_triggered") << "ProjectGraphDlg";
        QTest::newRow("switch") << control(ItemIds::KindSwitch) << "SwitchDlg";
        QTest::newRow("data display") << control(ItemIds::KindDataDisplay) << "QValueDlg";
        QTest::newRow("static text") << control(ItemIds::KindStaticText) << "StaticTexts";
        QTest::newRow("drop-down list") << control(ItemIds::KindDropDownList) << "DropDownListDlg";
        QTest::newRow("move track") << control(ItemIds::KindMoveTrack) << "moveTrackDlg";
        QTest::newRow("chart") << control(ItemIds::KindChart) << "QChartDlg";
    }
    void cancelChangesNothing()
    {
        QFETCH(Gesture, gesture);
        QFETCH(QString, dialog);
        MainWindow w;
        project(w);
        QVERIFY(!w.session().isModified());
        const QByteArray before = projectBytes(w);
        QStringList shown;
        Prompter::setDialogHandler([&shown](QDialog& d) {
            shown << QString::fromLatin1(d.metaObject()->className());
            d.reject();
            return d.result();
        });
        m_boxes.clear();
        gesture(w);
        QCOMPARE(shown, QStringList { dialog });
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        QVERIFY(!w.session().isModified());
        QCOMPARE(projectBytes(w), before);
    }

    // The OK walk: every dialog of the walk above and the dialog of every
    // registered kind's placed control, opened on a project that holds every
    // kind and setting, closed with OK and nothing changed: the saved project
    // is the same byte for byte, every screen looks the same, two compiles
    // give the same compile folder, and the undo history keeps every earlier
    // step (a control's or shape's OK adds the one step of its edit, whose
    // Undo and Redo give the same bytes). The OK of the new screen, new
    // window and keyboard import dialogs makes a scene (the import offers its
    // first keyboard ticked): that scene is added and nothing else changes.
    void okWithNothingChangedKeepsAll_data()
    {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("addsScenes");
        using N = ProjectTree::Node;
        using R = ProjectTreeController::Request;
        const auto rows
            = std::initializer_list<std::tuple<const char*, Gesture, const char*, int>> {
                  { "system parameters", doubleClick(N::Parameters), "SystemPropertyDialog", 0 },
                  { "panel status", doubleClick(N::PanelStatus), "HMIStatusDialog", 0 },
                  { "plc control", doubleClick(N::PlcControl), "PLCControlDialog", 0 },
                  { "clock", doubleClick(N::Clock), "ClockPropertyDialog", 0 },
                  { "file protection", doubleClick(N::FileProtection), "FileProtectionDialog", 0 },
                  { "languages", doubleClick(N::Languages), "Zud_MulLanguageDlg", 0 },
                  { "data transfer", doubleClick(N::DataTransfer), "DataTransDialog", 0 },
                  { "bit alarms", doubleClick(N::BitAlarms), "BitAlarmDialog", 0 },
                  { "condition alarms", doubleClick(N::ConditionAlarms), "CondAlarmDialog", 0 },
                  { "global macros", doubleClick(N::GlobalMacro), "globalScriptDlg", 0 },
                  { "init macros", doubleClick(N::InitMacro), "initScriptDlg", 0 },
                  { "open recipe", request(R::OpenRecipe), "RecipePropertyDialog", 0 },
                  { "open data log", request(R::OpenDataLog), "HisdatalogPropertyDialog", 0 },
                  { "new screen", request(R::NewScreen), "QTreeCtrlNewScreenDlg", 1 },
                  { "new window", request(R::NewWindow), "QNewWindowDlg", 1 },
                  { "start screen", request(R::StartScreen), "MidifyLogo", 0 },
                  { "custom keyboards", request(R::ImportKeyboards), "UserKeyboard", 1 },
                  { "menu: bit alarms", slot("tree_digitAlarm"), "BitAlarmDialog", 0 },
                  { "menu: condition alarms", slot("handleCondAlarm"), "CondAlarmDialog", 0 },
                  { "menu: macro editor", slot("slotOpenMacro"), "MacroEdit", 0 },
                  { "menu: macro uses", slot("on_action_macro_admin_triggered"), "MarcoUseDisplay",
                      0 },
                  { "menu: address uses", slot("OnDisplayAddrUseDlg"), "DisplayAddressUse", 0 },
                  { "menu: picture library", slot("on_action_ProLib_triggered"), "ProjectGraphDlg",
                      0 },
              };
        for (const auto& [name, gesture, dialog, adds] : rows)
            QTest::newRow(name) << gesture << QString::fromLatin1(dialog) << adds;
        // Every registered kind's dialog on its control in the project; the
        // project fails a kind it does not hold.
        for (int code : ControlKinds::codes()) {
            const ControlKind* kind = ControlKinds::find(code);
            if (!kind->propertyDialog)
                continue;
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(code).arg(
                QString::fromUtf8(kind->englishName ? kind->englishName : ""))))
                << placedControl(code) << QString() << 0;
        }
    }
    void okWithNothingChangedKeepsAll()
    {
        QFETCH(Gesture, gesture);
        QFETCH(QString, dialog);
        QFETCH(int, addsScenes);
        const QString unmade = makeRich();
        QVERIFY2(unmade.isEmpty(), qPrintable(unmade));
        MainWindow w;
        const QString failure = openRich(w);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QString file = RichProject::fileIn(m_home->path());
        QUndoStack* stack = w.editor().undoStack();
        stack->push(new QUndoCommand(QStringLiteral("earlier edit")));
        const QByteArray before = RichProject::saved(w, file);
        const auto parts = RichProject::parts(w);
        const QList<QImage> looks = scenePictures(w);
        const QMap<QString, QByteArray> compiled = RichProject::compiled(w);
        QVERIFY(!compiled.isEmpty());
        const int steps = stack->count();
        const qsizetype scenes = w.session().scenes().size();

        QStringList shown;
        Prompter::setDialogHandler([&shown](QDialog& d) {
            shown << QString::fromLatin1(d.metaObject()->className());
            confirm(d);
            return d.result();
        });
        m_boxes.clear();
        gesture(w);
        Prompter::setDialogHandler(nullptr);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!shown.isEmpty(), "no dialog opened");
        if (!dialog.isEmpty())
            QCOMPARE(shown.value(0), dialog);
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        QCOMPARE(w.session().scenes().size(), scenes + addsScenes);

        // The project, but for a scene the dialog made.
        auto after = RichProject::parts(w);
        if (addsScenes) {
            const QString made = w.session().scenes().last()->m_name;
            after.erase(std::remove_if(after.begin(), after.end(),
                            [&made](const QPair<QString, QByteArray>& part) {
                                return part.first.startsWith(QLatin1Char('[') + made + "]");
                            }),
                after.end());
        }
        const QString parted = RichProject::whereTheyPart(parts, after);
        QVERIFY2(parted.isEmpty(), qPrintable(parted));
        if (!addsScenes) {
            QCOMPARE(RichProject::saved(w, file), before);
            const QList<QImage> now = scenePictures(w);
            for (int i = 0; i < looks.size(); ++i)
                QVERIFY2(now.value(i) == looks.at(i),
                    qPrintable(w.session().scenes().at(i)->m_name + " looks different"));
            QStringList messages;
            const QString compiledAgain
                = RichProject::compileDifference(compiled, RichProject::compiled(w, &messages));
            QVERIFY2(compiledAgain.isEmpty(), qPrintable(compiledAgain + messages.join('\n')));
        }

        // Every earlier step stays; an edit of a control adds its own step,
        // which gives the same project both ways.
        QVERIFY(stack->count() >= steps);
        QCOMPARE(stack->command(0)->text(), QStringLiteral("earlier edit"));
        QVERIFY2(stack->count() <= steps + 1, qPrintable(QString::number(stack->count() - steps)));
        if (!addsScenes && stack->count() == steps + 1) {
            stack->undo();
            QCOMPARE(RichProject::saved(w, file), before);
            stack->redo();
            QCOMPARE(RichProject::saved(w, file), before);
        }
    }

    // The OK of every registered kind's dialog on a control or shape that a
    // hand has just placed in the rich project: created from its palette
    // command (a shape drawn with its tool) and dragged out through the
    // window at a size and place a hand gives, odd and fractional after a
    // zoom (tests/designer/shared/handdrawn.h: three drags a kind from a
    // printed seed; PW_DRAWN_INDEX picks one of them for this run, 3 the
    // fixed 113 x 58 after a zoom to 200 %). OK with
    // nothing changed, twice: the saved project stays the same byte for
    // byte, the screen looks the same, and each OK's step gives it both
    // ways.
    void okAtDrawnSizesKeepsAll_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("drag");
        for (int index : HandDrawn::dragIndexes()) {
            for (int code : ControlKinds::codes()) {
                const ControlKind* kind = ControlKinds::find(code);
                if (!kind->propertyDialog)
                    continue;
                // What only older files hold comes at the size they give it:
                // nothing draws it, and the walk above opens it as stored.
                const bool drawn
                    = ControlKinds::find(RichProject::commandKind(code))->palette.actionName
                    || HandDrawn::toolFor(code);
                std::unique_ptr<QGraphicsItem> stored(drawn ? nullptr : RichProject::shape(code));
                if (!drawn && !stored)
                    stored.reset(RichProject::carried(code));
                if (stored)
                    continue;
                QTest::addRow("%d %s, %s", code, kind->englishName ? kind->englishName : "",
                    qPrintable(HandDrawn::drag(code, index).text()))
                    << code << index;
            }
        }
    }
    void okAtDrawnSizesKeepsAll()
    {
        QFETCH(int, code);
        QFETCH(int, drag);
        const QString unmade = makeRich();
        QVERIFY2(unmade.isEmpty(), qPrintable(unmade));
        MainWindow w;
        const QString failure = openRich(w);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        ZudDrawScene* scene = w.session().scenes().first();
        w.editor().setCurrentSceneIndex(0);
        w.showSceneInView(scene);
        const HandDrawn::Drag hand = HandDrawn::drag(code, drag);
        const QList<QGraphicsItem*> items = RichProject::itemsOf(scene);
        if (const HandDrawn::Tool* tool = HandDrawn::toolFor(code)) {
            QVERIFY2(HandDrawn::drawWithTool(w, *tool, hand), "the drag left the view");
        } else {
            // A kind a project holds once is placed after its one control is
            // deleted, as a user must.
            m_boxes.clear();
            if (!RichProject::pendFromPalette(w, code)) {
                deleteEvery(w, code);
                QVERIFY2(RichProject::pendFromPalette(w, code),
                    qPrintable(QStringLiteral("neither a palette command nor a drawing tool "
                                              "makes the kind; ")
                        + m_boxes.join('\n')));
            }
            QVERIFY2(HandDrawn::dragOut(w, hand), "the drag left the view");
        }
        QGraphicsItem* item = RichProject::newItemOf(scene, items);
        QVERIFY2(item, "the drag placed nothing");
        QCOMPARE(RichProject::codeOf(item), code);
        if (HandDrawn::toolFor(code)) {
            const QString missing = HandDrawn::spanMissing(item, hand);
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        } else if (drag == HandDrawn::kFixedDrag) {
            // The drag's width, as a control scaled from its dialog's size
            // to it comes (112.99999999999999 is the width); a kind that
            // keeps its proportion, or builds its shape, sets its height.
            QVERIFY2(
                qFuzzyCompare(item->sceneBoundingRect().width(), HandDrawn::kFixedSize.width()),
                qPrintable("the fixed drag placed " + RichProject::rectText(item)));
        }
        const QString file = RichProject::fileIn(m_home->path());
        const QByteArray before = RichProject::saved(w, file);
        QVERIFY2(!before.startsWith("not "), before.constData());
        const QImage look = scenePictures(w).value(0);
        const auto parts = RichProject::parts(w);
        QUndoStack* stack = w.editor().undoStack();
        for (int ok = 1; ok <= 2; ++ok) {
            const int steps = stack->index();
            scene->clearSelection();
            item->setSelected(true);
            Prompter::setDialogHandler([](QDialog& d) {
                confirm(d);
                return d.result();
            });
            m_boxes.clear();
            w.editor().openItemProperties(item);
            Prompter::setDialogHandler(nullptr);
            QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
            const QString which = QStringLiteral("after OK %1 on %2 at %3")
                                      .arg(ok)
                                      .arg(QString::fromLatin1(QTest::currentDataTag()))
                                      .arg(RichProject::rectText(item));
            QVERIFY2(RichProject::saved(w, file) == before,
                qPrintable(
                    which + ": " + RichProject::whereTheyPart(parts, RichProject::parts(w))));
            QVERIFY2(scenePictures(w).value(0) == look, qPrintable(which + " it looks different"));
            QVERIFY(stack->index() <= steps + 1);
            if (stack->index() == steps + 1) {
                stack->undo();
                QVERIFY2(RichProject::saved(w, file) == before, qPrintable(which + ", undone"));
                stack->redo();
                QVERIFY2(RichProject::saved(w, file) == before, qPrintable(which + ", redone"));
            }
            item = RichProject::newItemOf(scene, items);
            QVERIFY2(item, "the OK took the item away");
        }
    }

    // The same dialogs with every field changed and then cancelled.
    void cancelAfterChangesChangesNothing_data() { cancelChangesNothing_data(); }
    void cancelAfterChangesChangesNothing()
    {
        QFETCH(Gesture, gesture);
        QFETCH(QString, dialog);
        MainWindow w;
        project(w);
        const QByteArray before = projectBytes(w);
        QStringList shown;
        Prompter::setDialogHandler([&shown](QDialog& d) {
            shown << QString::fromLatin1(d.metaObject()->className());
            if (shown.size() == 1)
                changeEveryField(d);
            d.reject();
            return d.result();
        });
        m_boxes.clear();
        gesture(w);
        Prompter::setDialogHandler(nullptr);
        QCOMPARE(shown.value(0), dialog);
        QVERIFY(!w.session().isModified());
        QCOMPARE(projectBytes(w), before);
    }

    // A new recipe or data log cancelled adds nothing and changes nothing.
    void newDefinitionsCancelled()
    {
        MainWindow w;
        project(w);
        w.session().systemParameters()->recipes.clear();
        w.session().systemParameters()->dataLogs.clear();
        w.session().markSaved();
        const QByteArray before = projectBytes(w);
        QStringList shown;
        Prompter::setDialogHandler([&shown](QDialog& d) {
            shown << QString::fromLatin1(d.metaObject()->className());
            d.reject();
            return d.result();
        });
        request(ProjectTreeController::Request::NewRecipe)(w);
        request(ProjectTreeController::Request::NewDataLog)(w);
        QCOMPARE(shown, (QStringList { "RecipePropertyDialog", "HisdatalogPropertyDialog" }));
        QVERIFY(!w.session().isModified());
        QCOMPARE(projectBytes(w), before);
    }

    // A list edited in place and left with Exit still counts as changed.
    void macroListEditedInPlace()
    {
        MainWindow w;
        project(w);
        Prompter::setDialogHandler([&w](QDialog& d) {
            w.session().settings()->initMacros.append(InitMacroInfo());
            d.reject();
            return d.result();
        });
        doubleClick(ProjectTree::InitMacro)(w);
        QVERIFY(w.session().isModified());
    }

private:
    // The rich project, opened from a copy of its folder in this row's home:
    // made once, as its making takes long.
    // Made in a window of its own before the row's window, so that the row's
    // window opens the project as a user's does.
    QString makeRich()
    {
        if (m_rich)
            return QString();
        m_rich = std::make_unique<QTemporaryDir>();
        MainWindow maker;
        const QString failure = RichProject::open(maker, m_rich->path());
        if (!failure.isEmpty())
            m_rich.reset();
        return failure;
    }
    QString openRich(MainWindow& w)
    {
        if (!m_rich)
            return QStringLiteral("the rich project was not made");
        const QString from = QFileInfo(RichProject::fileIn(m_rich->path())).absolutePath();
        const QString to = QFileInfo(RichProject::fileIn(m_home->path())).absolutePath();
        QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString target = QDir(to).filePath(QDir(from).relativeFilePath(path));
            if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(path, target))
                return QStringLiteral("not copied: ") + path;
        }
        w.createopenprodlg(RichProject::fileIn(m_home->path()));
        if (!w.session().isOpen())
            return QStringLiteral("the copied project did not open");
        w.editor().undoStack()->clear();
        return QString();
    }

    QTemporaryDir* m_home = nullptr;
    std::unique_ptr<QTemporaryDir> m_rich;
    QStringList m_boxes;
};

QTEST_MAIN(TestCancelledDialogs)
#include "tst_cancelleddialogs.moc"
