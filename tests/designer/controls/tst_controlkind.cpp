#include "madeupkind_fixture.h"

#include "app/controlpalette.h"
#include "app/mainwindow.h"
#include "app/mainwindowparts.h"
#include "app/panelmodelchange.h"
#include "base/helptopic.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "compiler/projectchecks.h"
#include "controls/common/macrosource.h"
#include "controls/switch/switchitem.h"
#include "editor/mygraphicsview.h"
#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"
#include "interact_fixture.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/itemstream.h"
#include "items/qrectbasicitem.h"
#include "items/zuddrawitembase.h"
#include "items/zuddrawmarkers.h"
#include "macros/macrouse.h"
#include "project/panelmodel.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// Control kinds declared in a folder of their own, by one registration each
// and nothing else, reach every part of the designer that handles kinds.
class TestControlKind : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("PANELWEFT_HOME", m_home.path().toUtf8());
        bEnglishUi = 1;
    }
    void init()
    {
        MadeUpControl::calls = {};
        MadeUpControl::createAllowed = true;
        ZudDrawTool::s_drawMode = 0;
        // The dialog answers OK; Help is pressed first when asked for.
        Prompter::setDialogHandler([this](QDialog& d) {
            auto* dialog = qobject_cast<ControlPreviewDialog*>(&d);
            if (!dialog)
                return int(QDialog::Rejected);
            if (m_pressHelp)
                dialog->help->click();
            dialog->accept->click();
            return dialog->result();
        });
    }
    void cleanup()
    {
        Prompter::reset();
        HelpTopic::setOpener(nullptr);
        m_pressHelp = false;
        ZudDrawTool::s_drawMode = 0;
    }

    void registrationIsFound()
    {
        const ControlKind* kind = ControlKinds::find(MadeUpControl::kKind);
        QVERIFY(kind);
        MadeUpControl item;
        QCOMPARE(ControlKinds::of(&item), kind);
        QCOMPARE(kind->helpTopic, MadeUpControl::kHelpTopic);
        QVERIFY(ControlKinds::codes().contains(MadeUpControl::kKind));
        // A second registration of the code is refused; the first stays.
        ControlKind other;
        other.code = MadeUpControl::kKind;
        other.create = [] { return new MadeUpControl; };
        QVERIFY(!ControlKinds::add(other));
        QCOMPARE(ControlKinds::find(MadeUpControl::kKind), kind);
    }

    // Which reader builds which stored code: older codes of a kind only
    // where its registration says, basic shapes not from library pages.
    void storedCodesByReader_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("reader");
        QTest::addColumn<int>("kind"); // -1: no class
        using R = ControlKinds::Reader;
        const int group = ItemIds::GroupType, old = ItemIds::KindDataDisplayOld;
        const int basic = ItemIds::RectBasicType;
        QTest::newRow("made-up kind")
            << int(MadeUpControl::kKind) << int(R::LibraryScene) << int(MadeUpControl::kKind);
        QTest::newRow("group code in a project") << group << int(R::ProjectScene) << 100;
        QTest::newRow("group code in a library") << group << int(R::LibraryScene) << 100;
        QTest::newRow("old data display in a group")
            << old << int(R::Nested) << int(ItemIds::KindDataDisplay);
        QTest::newRow("old data display on a screen") << old << int(R::ProjectScene) << -1;
        QTest::newRow("basic shape on a screen") << basic << int(R::ProjectScene) << basic;
        QTest::newRow("basic shape in a library") << basic << int(R::LibraryScene) << -1;
        QTest::newRow("unknown code") << 12345 << int(R::Nested) << -1;
    }
    void storedCodesByReader()
    {
        QFETCH(int, code);
        QFETCH(int, reader);
        QFETCH(int, kind);
        const ControlKind* found
            = ControlKinds::forStoredCode(code, static_cast<ControlKinds::Reader>(reader));
        QCOMPARE(found ? found->code : -1, kind);
    }

    void streams()
    {
        MadeUpControl item;
        item.m_level = 42;
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QDataStream out(&buffer);
            ProjectStream::prepare(out);
            QVERIFY(ItemStream::writeItem(out, &item));
        }
        QDataStream in(bytes);
        ProjectStream::prepare(in);
        std::unique_ptr<QGraphicsItem> read(ItemStream::readItem(in));
        auto* copy = dynamic_cast<MadeUpControl*>(read.get());
        QVERIFY(copy);
        QCOMPARE(copy->m_level, 42);
        QVERIFY(in.atEnd());
    }

    // Its create command runs its precondition, then its dialog; the
    // accepted control is placed by the next drag.
    void placedFromItsCreateCommand()
    {
        MainWindow window;
        ZudDrawScene* scene = addScene(window);
        MadeUpControl::createAllowed = false;
        QVERIFY(!window.editor().createControl(MadeUpControl::kKind));
        QCOMPARE(MadeUpControl::calls.preconditions, 1);
        QCOMPARE(MadeUpControl::calls.dialogs, 0);

        MadeUpControl::createAllowed = true;
        QVERIFY(window.editor().createControl(MadeUpControl::kKind));
        QCOMPARE(MadeUpControl::calls.dialogs, 1);
        QCOMPARE(MadeUpControl::calls.dialogItem, nullptr);
        QCOMPARE(ZudDrawTool::s_drawMode, int(ZudDrawTool::kPlaceMode));
        scene->m_dragOrigin = scene->m_pressPos = QPointF(100, 50);
        scene->m_releasePos = QPointF(180, 90);
        window.AddItemToScene();
        const QList<QGraphicsItem*> tops = scene->topLevelItems();
        QCOMPARE(tops.size(), 1);
        auto* placed = dynamic_cast<MadeUpControl*>(tops.first());
        QVERIFY(placed);
        QCOMPARE(placed->m_level, 7);
        QCOMPARE(placed->sceneBoundingRect(), QRectF(100, 50, 80, 40));
    }

    // Its registration alone gives it a button with a caption on a page of
    // the tool box, an entry in the Control menu (or the submenu it names)
    // after those of the real kinds and a button on the controls' tool bar,
    // all of which run its create command, in both languages.
    void paletteFromItsRegistration_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("shapesPage");
        QTest::addColumn<bool>("curvesMenu");
        QTest::addColumn<bool>("toolBar");
        QTest::newRow("plain") << MadeUpControl::kKind << false << false << true;
        QTest::newRow("lamp") << MadeUpControl::kLampKind << false << false << true;
        QTest::newRow("shaped") << MadeUpControl::kShapedKind << true << true << false;
    }
    void paletteFromItsRegistration()
    {
        QFETCH(int, kind);
        QFETCH(bool, shapesPage);
        QFETCH(bool, curvesMenu);
        QFETCH(bool, toolBar);
        MainWindow window;
        addScene(window);
        window.session().setOpen(true);
        QVERIFY(QMetaObject::invokeMethod(&window, "setupToolBars"));
        const Ui::MainWindow& form = window.form();

        auto* button = window.findChild<QPushButton*>(QStringLiteral("btn_madeUp%1").arg(kind));
        QVERIFY(button);
        QCOMPARE(button->parentWidget(), shapesPage ? form.groupBox : form.groupBox_control);
        QCOMPARE(button->size(), QSize(40, 40));
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->toolTip(), QStringLiteral("Made-up"));
        QLabel* caption = window.controlPalette().caption(kind);
        QVERIFY(caption);
        QCOMPARE(caption->text(), QStringLiteral("MadeUp"));
        // Below its button, after every button the page had.
        QCOMPARE(caption->geometry().center().x(), button->geometry().center().x());
        QCOMPARE(caption->y(), button->geometry().bottom() + 1);
        for (QPushButton* other : button->parentWidget()->findChildren<QPushButton*>()) {
            if (!other->objectName().startsWith(QLatin1String("btn_madeUp")))
                QVERIFY2(other->y() <= button->y(), qPrintable(other->objectName()));
        }
        QVERIFY(button->parentWidget()->rect().contains(caption->geometry()));

        auto* action = window.findChild<QAction*>(QStringLiteral("action_madeUp%1").arg(kind));
        QVERIFY(action);
        QCOMPARE(action, window.controlPalette().action(kind));
        QCOMPARE(action->text(), QStringLiteral("Made-up control"));
        QMenu* menu = curvesMenu ? form.menu_6 : form.menu_thing;
        const QList<QAction*> entries = menu->actions();
        QVERIFY(entries.contains(action));
        if (!curvesMenu) {
            // The Control menu's own entries end with it, before the submenus.
            QVERIFY(entries.indexOf(action) < entries.indexOf(form.menu_6->menuAction()));
            QVERIFY(entries.indexOf(action)
                > entries.indexOf(window.controlPalette().action(ItemIds::KindQRcode)));
        }
        QCOMPARE(form.toolBar_3->actions().contains(action), toolBar);
        QVERIFY(action->isEnabled());

        action->trigger();
        QCOMPARE(MadeUpControl::calls.dialogs, 1);
        QCOMPARE(static_cast<MadeUpControl*>(window.editor().pendingItem())->m_kind, kind);
        button->click();
        QCOMPARE(MadeUpControl::calls.dialogs, 2);

        window.ChangetoChinese();
        QCOMPARE(caption->text(), QStringLiteral("虚构"));
        QCOMPARE(button->toolTip(), QStringLiteral("虚构控件"));
        QCOMPARE(action->text(), QStringLiteral("虚构控件"));
        window.ChangetoEnglish();
        QCOMPARE(action->text(), QStringLiteral("Made-up control"));
    }

    // A project's scene keeps it through save and reopen; the reader puts it
    // in the state its registration asks for.
    void savedAndReopenedWithTheProject()
    {
        ZudDrawScene scene;
        scene.setSceneRect(0, 0, 800, 480);
        MadeUpControl* item = MadeUpControl::make(MadeUpControl::kKind, QSizeF(40, 20));
        item->m_level = 9;
        item->setPos(30, 40);
        scene.addSceneItem(item);
        scene.addSceneItem(MadeUpControl::make(MadeUpControl::kShapedKind, QSizeF(10, 10)));
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QDataStream out(&buffer);
            ProjectStream::prepare(out);
            writeScene(out, &scene);
        }
        QDataStream in(bytes);
        ProjectStream::prepare(in);
        ZudDrawScene reopened;
        readSceneAlt(in, &reopened);
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QList<int> kinds;
        MadeUpControl* back = nullptr;
        for (QGraphicsItem* top : reopened.topLevelItems()) {
            auto* control = dynamic_cast<MadeUpControl*>(top);
            QVERIFY(control);
            kinds << control->kindId();
            if (control->kindId() == MadeUpControl::kKind)
                back = control;
        }
        std::sort(kinds.begin(), kinds.end());
        QCOMPARE(kinds, QList<int>({ MadeUpControl::kKind, MadeUpControl::kShapedKind }));
        QCOMPARE(back->m_level, 9);
        QCOMPARE(back->sceneBoundingRect(), item->sceneBoundingRect());
    }

    void pastes()
    {
        MainWindow window;
        ZudDrawScene source;
        auto* item = new MadeUpControl;
        item->m_level = 5;
        source.addSceneItem(item);
        const QByteArray record = ZudDrawScene::clipboardRecord({ item });
        ZudDrawScene target;
        QCOMPARE(target.pasteRecord(record), ZudDrawScene::PasteResult::Pasted);
        QCOMPARE(target.m_pasteSources.size(), 1);
        auto* pasted = dynamic_cast<MadeUpControl*>(target.m_pasteSources.first());
        QVERIFY(pasted);
        QCOMPARE(pasted->m_level, 5);
        // A kind registered without the clipboard stays out of it.
        auto* lamp = new MadeUpControl(MadeUpControl::kLampKind);
        source.addSceneItem(lamp);
        ZudDrawScene other;
        QCOMPARE(other.pasteRecord(ZudDrawScene::clipboardRecord({ lamp })),
            ZudDrawScene::PasteResult::Nothing);
    }

    // Its dialog opens on a double click; the accepted control takes the old
    // one's place and top-left, as its registration says.
    void opensItsDialog()
    {
        MainWindow window;
        ZudDrawScene* scene = addScene(window);
        MadeUpControl* item = MadeUpControl::make(MadeUpControl::kKind, QSizeF(60, 20));
        item->setPos(200, 100);
        scene->addSceneItem(item);
        window.SlotItemDBClick(item);
        QCOMPARE(MadeUpControl::calls.dialogs, 1);
        QCOMPARE(MadeUpControl::calls.dialogItem, static_cast<QGraphicsItem*>(item));
        // The accepted dialog's item took the old one's place.
        const QList<QGraphicsItem*> tops = scene->topLevelItems();
        QCOMPARE(tops.size(), 1);
        auto* edited = dynamic_cast<MadeUpControl*>(tops.first());
        QVERIFY(edited);
        QCOMPARE(edited->m_level, 7);
        QCOMPARE(edited->sceneBoundingRect().topLeft(), QPointF(200, 100));
    }

    // Help in its dialog opens the topic its registration gives.
    void helpOpensItsTopic()
    {
        QList<int> topics;
        HelpTopic::setOpener([&topics](int topic) { topics << topic; });
        m_pressHelp = true;
        QGraphicsItem* result = nullptr;
        QVERIFY(ControlKinds::find(MadeUpControl::kKind)->propertyDialog(nullptr, &result));
        delete result;
        QCOMPARE(topics, QList<int> { MadeUpControl::kHelpTopic });
    }

    // The screen compile asks the kind for its record and writes it to the
    // control record file, in the control's place among the screen's
    // controls; the panel draws it, so the background picture leaves it out.
    void compilesThroughItsWriter()
    {
        SystemParameters sys;
        sys.sFirstScene = QStringLiteral("S0");
        sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
        ProjectSettings settings;
        settings.vLinkPorts.clear();
        QVector<ZudDrawScene*> scenes;
        for (int i = 0; i < 2; ++i) {
            auto* scene = new ZudDrawScene;
            scene->m_name = QStringLiteral("S%1").arg(i);
            scene->setSceneRect(0, 0, 800, 480);
            scenes.append(scene);
        }
        auto* item = MadeUpControl::make(MadeUpControl::kKind, QSizeF(40, 20));
        item->m_level = 5;
        scenes.at(1)->addSceneItem(item);
        QVERIFY(scenes.at(1)->isPanelDrawn(item));
        scenes.at(1)->hidePanelDrawnItems();
        QVERIFY(!item->isVisible());
        scenes.at(1)->showPanelDrawnItems();
        QVERIFY(item->isVisible());
        QTemporaryDir dir;
        CompileFolder folder(dir.path());
        CompileContext ctx;
        ctx.sys = &sys;
        ctx.settings = &settings;
        ctx.folder = &folder;
        ctx.model.Device = 1;
        ctx.projectFile = dir.filePath("p.pnw");
        QFile project(ctx.projectFile);
        QVERIFY(project.open(QIODevice::WriteOnly));
        project.write("project");
        project.close();
        QStringList messages;
        ctx.message = [&](const QString& t, MSG_TYPE k) { messages << QString::number(k) + t; };
        QVERIFY2(CompileSession::compileHere(ctx, scenes, {}), qPrintable(messages.join('\n')));
        qDeleteAll(scenes);
        QCOMPARE(MadeUpControl::calls.compiles, 1);
        QCOMPARE(MadeUpControl::calls.compileScreen, 1);
        QCOMPARE(MadeUpControl::calls.compileNumber, 0);
        QFile f(folder.path("ControlPara.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray c = f.readAll();
        QCOMPARE(c.size(), 640);
        QCOMPARE(int(c.at(0)), MadeUpControl::kKind);
        QCOMPARE(int(c.at(300)), 5);
    }

    // It counts against the screen's control limit.
    void countsAgainstTheControlLimit()
    {
        ZudDrawScene scene;
        scene.m_name = QStringLiteral("S1");
        scene.m_sceneKind = 0;
        scene.addSceneItem(MadeUpControl::make(MadeUpControl::kKind, QSizeF(10, 10)));
        SystemParameters sys;
        ProjectSettings settings;
        QVERIFY(ProjectChecks::run({ &scene }, sys, settings, 1, true).ok);
        const ProjectCheckResult over = ProjectChecks::run({ &scene }, sys, settings, 0, true);
        QVERIFY(!over.ok);
        QCOMPARE(over.text,
            QStringLiteral("[ S1 ]screen can't have more than 0 items, please delete some items"));
    }

    // A panel model change and a keyboard's fitting rescale its fonts by the
    // rules its registration gives for each.
    void fontsFollowItsRegistration()
    {
        ProjectSettings settings;
        settings.sPanelModel = QStringLiteral("old");
        settings.nOrientation = 1;
        settings.nScreenWidth = 800;
        settings.nScreenHeight = 480;
        SystemParameters sys;
        ZudDrawScene screen;
        screen.m_sceneKind = 0;
        screen.setSceneRect(0, 0, 800, 480);
        MadeUpControl* onScreen = MadeUpControl::make(MadeUpControl::kKind, QSizeF(10, 10));
        onScreen->m_fontSize = 50;
        screen.addSceneItem(onScreen);
        PanelModel larger;
        larger.Pixels = QStringLiteral("1600*960");
        QVERIFY(PanelModelChange::apply("new", larger, settings, sys, { &screen }));
        QCOMPARE(onScreen->m_fontSize, 60); // 100, at most 60 for a model change

        ZudDrawScene keyboard;
        keyboard.m_sceneKind = 2;
        keyboard.setSceneRect(0, 0, 400, 300);
        MadeUpControl* onKeyboard = MadeUpControl::make(MadeUpControl::kKind, QSizeF(10, 10));
        onKeyboard->m_fontSize = 50;
        keyboard.addSceneItem(onKeyboard);
        QVERIFY(keyboard.rescaleToWidth(800));
        QCOMPARE(onKeyboard->m_fontSize, 40); // 100, at most 40 on a keyboard
    }

    // A change of the interface language brings its pictures along, inside
    // a composite figure too.
    void languageSwitchReachesItsPictures()
    {
        MainWindow window;
        ZudDrawScene* scene = addScene(window);
        auto* top = MadeUpControl::make(MadeUpControl::kKind, QSizeF(10, 10));
        scene->addSceneItem(top);
        auto* figure = new QItemGroup;
        auto* inner = MadeUpControl::make(MadeUpControl::kLampKind, QSizeF(10, 10));
        figure->addToGroup(inner);
        figure->addToGroup(new QRectBasicItem(QRectF(20, 0, 10, 10), nullptr));
        scene->addSceneItem(figure);
        window.ChangetoChinese();
        window.ChangetoEnglish();
        QCOMPARE(MadeUpControl::calls.retranslated.count(top), 2);
        QCOMPARE(MadeUpControl::calls.retranslated.count(inner), 2);
        QCOMPARE(MadeUpControl::calls.retranslated.size(), 4);
    }

    // The macro use list names it by its registration; the find list, for
    // which it gives no text, leaves it out.
    void macroListsNameIt()
    {
        ZudDrawScene scene;
        scene.m_name = QStringLiteral("Main");
        auto* item = new MadeUpControl;
        item->m_macro = QStringLiteral("M1");
        scene.addSceneItem(item);
        const QVector<MacroUseRow> rows = MacroUse::collect({ &scene }, ProjectSettings());
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().kind, QStringLiteral("MadeUp"));
        QCOMPARE(rows.first().macroName, QStringLiteral("M1"));
        QVERIFY(MacroUse::find(QStringLiteral("M1"), { &scene }, ProjectSettings()).isEmpty());
    }

    // A control lists its macro while it runs it, whether the macro is built,
    // not built or gone; a macro it does not run is not listed. One in a
    // group made by the Group command runs it on the panel as well, and is
    // listed and found the same.
    void macroUseListsMacrosTheControlRuns_data()
    {
        QTest::addColumn<bool>("use");
        QTest::addColumn<int>("state"); // 1 built, 0 not built, -1 gone
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("grouped");
        for (bool grouped : { false, true }) {
            const char* where = grouped ? ", in a group" : "";
            QTest::addRow("built%s", where) << true << 1 << 1 << grouped;
            QTest::addRow("not built%s", where) << true << 0 << 1 << grouped;
            QTest::addRow("gone%s", where) << true << -1 << 1 << grouped;
            QTest::addRow("not run%s", where) << false << 1 << 0 << grouped;
        }
    }
    void macroUseListsMacrosTheControlRuns()
    {
        QFETCH(bool, use);
        QFETCH(int, state);
        QFETCH(int, rows);
        QFETCH(bool, grouped);
        ControlMacros macros;
        macros.reference = [state](const QString&, const QString&) { return state; };
        MacroSource::install(macros);
        ZudDrawScene scene;
        scene.m_name = QStringLiteral("Main");
        auto* button = new SwitchItem;
        button->useMacro = use;
        button->macroName = QStringLiteral("M1");
        if (grouped) {
            auto* group = new QItemGroup;
            group->setData(ItemIds::CodeKey, int(ItemIds::RoleUserGroup));
            group->addToGroup(button);
            scene.addSceneItem(group);
        } else {
            scene.addSceneItem(button);
        }
        const QVector<MacroUseRow> found = MacroUse::collect({ &scene }, ProjectSettings());
        const QStringList places
            = MacroUse::find(QStringLiteral("M1"), { &scene }, ProjectSettings());
        MacroSource::install({});
        QCOMPARE(found.size(), rows);
        QCOMPARE(places.size(), rows);
        if (rows)
            QCOMPARE(found.first().macroName, QStringLiteral("M1"));
    }

    // The lamp is drawn by the panel only while its show control is on;
    // otherwise it is part of the background, gets no record and does not
    // count. Its padlock stays out of the pictures like every kind's.
    void lampIsPanelDrawnWhileShown_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("show control on") << true;
        QTest::newRow("show control off") << false;
    }
    void lampIsPanelDrawnWhileShown()
    {
        QFETCH(bool, shown);
        ZudDrawScene scene;
        scene.m_name = QStringLiteral("S1");
        MadeUpControl* lamp = MadeUpControl::make(MadeUpControl::kLampKind, QSizeF(20, 20));
        SecurityProperty security;
        security.bVisable = shown;
        lamp->setSecurityProperty(security);
        MadeUpControl* plain = MadeUpControl::make(MadeUpControl::kKind, QSizeF(20, 20));
        plain->setPos(100, 0);
        for (MadeUpControl* c : { lamp, plain }) {
            scene.addSceneItem(c);
            c->setFlag(QGraphicsItem::ItemIsMovable, false);
            ZudDrawScene::drawBase(c)->updateLockMarker(
                c->sceneBoundingRect().topLeft(), &scene, true);
        }
        QCOMPARE(scene.isPanelDrawn(lamp), shown);
        QCOMPARE(scene.isCompiledControl(lamp), shown);
        QCOMPARE(scene.compileOrder().contains(lamp), shown);
        SystemParameters sys;
        ProjectSettings settings;
        QCOMPARE(ProjectChecks::run({ &scene }, sys, settings, 1, true).ok, !shown);

        scene.hidePanelDrawnItems();
        QCOMPARE(lamp->isVisible(), !shown);
        QVERIFY(!ZudDrawScene::drawBase(lamp)->m_lockMarker->isVisible());
        QVERIFY(!ZudDrawScene::drawBase(plain)->m_lockMarker->isVisible());
        scene.showPanelDrawnItems();
        QVERIFY(ZudDrawScene::drawBase(lamp)->m_lockMarker->isVisible());
        scene.prepareControlPicture(lamp, true);
        QVERIFY(!ZudDrawScene::drawBase(lamp)->m_lockMarker->isVisible());
        scene.prepareControlPicture(lamp, false);
        QVERIFY(ZudDrawScene::drawBase(lamp)->m_lockMarker->isVisible());
        scene.prepareControlPicture(plain, true);
        QVERIFY(!ZudDrawScene::drawBase(plain)->m_lockMarker->isVisible());
        scene.prepareControlPicture(plain, false);
        QVERIFY(ZudDrawScene::drawBase(plain)->m_lockMarker->isVisible());
    }

    // The shaped kind is built for the dragged rectangle when placed and
    // rebuilt, not scaled, when a handle resizes it.
    void shapedKindIsRebuilt()
    {
        MainWindow window;
        ZudDrawScene* scene = addScene(window);
        QVERIFY(window.editor().createControl(MadeUpControl::kShapedKind));
        scene->m_dragOrigin = scene->m_pressPos = QPointF(100, 100);
        scene->m_releasePos = QPointF(160, 140);
        window.AddItemToScene();
        QCOMPARE(MadeUpControl::calls.builds, 1);
        QCOMPARE(MadeUpControl::calls.built, QRectF(0, 0, 60, 40));
        auto* shaped = dynamic_cast<MadeUpControl*>(scene->topLevelItems().value(0));
        QVERIFY(shaped);
        QCOMPARE(shaped->sceneBoundingRect(), QRectF(100, 100, 60, 40));

        ZudDrawTool::s_drawMode = ZudDrawTool::kSelectMode;
        scene->clearSelection();
        shaped->setSelected(true);
        InteractFixture::Driver d(scene);
        d.drag(QPointF(160, 140), QPointF(190, 160));
        QVERIFY(MadeUpControl::calls.builds > 1);
        QCOMPARE(shaped->sceneBoundingRect().topLeft(), QPointF(100, 100));
        QVERIFY(shaped->sceneBoundingRect().width() > 80);

        // A cancelled dialog leaves the draw mode, as its registration asks.
        Prompter::setDialogHandler([](QDialog&) { return int(QDialog::Rejected); });
        ZudDrawTool::s_drawMode = 2;
        QVERIFY(!window.editor().createControl(MadeUpControl::kShapedKind));
        QCOMPARE(ZudDrawTool::s_drawMode, 2);
    }

    // After one control was edited with OK in its dialog, a double click on
    // another shows the other's place and size in the status bar while its
    // dialog is open and after it, also where the window does not come back
    // active when a dialog closes.
    void statusBarShowsTheControlLastDoubleClicked()
    {
        MainWindow window;
        ZudDrawScene* scene = addScene(window);
        // As a screen of the project's: its double clicks open dialogs.
        QVERIFY(QMetaObject::invokeMethod(
            &window, "connectSceneMessages", Q_ARG(ZudDrawScene*, scene)));
        window.session().setOpen(true);
        window.resize(1000, 700);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(scene->isActive());
        ZudDrawTool::s_drawMode = ZudDrawTool::kSelectMode;
        for (const QRectF& r : { QRectF(100, 100, 60, 40), QRectF(300, 200, 120, 50) }) {
            MadeUpControl* c = MadeUpControl::make(MadeUpControl::kKind, r.size());
            c->setPos(r.topLeft());
            c->setFlag(QGraphicsItem::ItemIsSelectable, true);
            c->setFlag(QGraphicsItem::ItemIsMovable, true);
            scene->addSceneItem(c);
        }
        const MainWindowParts& parts = window.parts();
        auto shown = [&parts]() {
            return QStringList { parts.xEdit->text(), parts.yEdit->text(), parts.wEdit->text(),
                parts.hEdit->text() };
        };
        // The dialogs run as a user has them: modal, answered from their
        // own event loop.
        Prompter::setDialogHandler(nullptr);
        bool ok = true;
        QStringList whileOpen;
        auto doubleClick = [&](QPointF at) {
            QTimer::singleShot(0, [&]() {
                auto* dialog
                    = qobject_cast<ControlPreviewDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                whileOpen = shown();
                if (ok)
                    dialog->accept->click();
                else
                    dialog->reject();
            });
            QWidget* viewport = parts.mainView->viewport();
            const QPoint p = parts.mainView->mapFromScene(at);
            QTest::mouseClick(viewport, Qt::LeftButton, {}, p);
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, p);
        };
        doubleClick(QPointF(130, 120));
        QCOMPARE(MadeUpControl::calls.dialogs, 1);
        const QStringList first { "100.0", "100.0", "60.0", "40.0" };
        QCOMPARE(whileOpen, first);
        QCOMPARE(shown(), first);
        ok = false;
        doubleClick(QPointF(360, 225));
        QCOMPARE(MadeUpControl::calls.dialogs, 2);
        const QStringList second { "300.0", "200.0", "120.0", "50.0" };
        QCOMPARE(whileOpen, second);
        QCOMPARE(shown(), second);
        // The window is active again once a dialog closed, so a click selects.
        QTRY_VERIFY(scene->isActive());
        QTest::mouseClick(parts.mainView->viewport(), Qt::LeftButton, {},
            parts.mainView->mapFromScene(QPointF(130, 120)));
        QTRY_COMPARE(scene->selectedItems().size(), 1);
        QCOMPARE(scene->selectedItems().first()->sceneBoundingRect(), QRectF(100, 100, 60, 40));
    }

private:
    static ZudDrawScene* addScene(MainWindow& window)
    {
        auto* scene = new ZudDrawScene;
        scene->setSceneRect(0, 0, 800, 480);
        window.session().scenes().append(scene);
        window.showSceneInView(scene);
        return scene;
    }

    QTemporaryDir m_home;
    bool m_pressHelp = false;
};

QTEST_MAIN(TestControlKind)
#include "tst_controlkind.moc"
