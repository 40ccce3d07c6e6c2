#include "madeupkind_fixture.h"

#include "app/mainwindow.h"
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemstream.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

// A control kind declared in a folder of its own, by one registration and
// nothing else, reaches every part of the designer that handles kinds.
class TestControlKind : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("PANELWEFT_HOME", m_home.path().toUtf8());
        bEnglishUi = 1;
    }
    void init() { MadeUpControl::calls = {}; }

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
    }

    void opensItsDialog()
    {
        MainWindow window;
        auto* scene = new ZudDrawScene;
        scene->setSceneRect(0, 0, 800, 480);
        window.session().scenes().append(scene);
        window.showSceneInView(scene);
        auto* item = new MadeUpControl;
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
    }

    // The screen compile asks the kind for its record and writes it to the
    // control record file, in the control's place among the screen's controls.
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
        auto* item = new MadeUpControl;
        item->m_level = 5;
        scenes.at(1)->addSceneItem(item);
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

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(TestControlKind)
#include "tst_controlkind.moc"
