// Opening a project that holds an item of a kind no registration knows: the
// open is refused with a message and the loaded project stays as it was.
#include "app/mainwindow.h"
#include "commands_fixture.h"
#include "controls/funcselect/funcselectitem.h"
#include "document/projectdocument.h"
#include "document/projectsession.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "project/projectsettings.h"
#include "shared/controlwindow_fixture.h"

#include <QtTest>

using CommandsFixture::Editor;
using CommandsFixture::KindControl;

// Saves a small project in the editor, writes a second project file holding an item of kind 990,
// and has the window open that file once the kind is no longer registered. The open has to end in
// one message box and leave the session's scenes, item count, unmodified flag and file path as
// they were. The data rows put the unknown item in a scene of kind 0, 1 or 2. The order matters:
// 990 must be registered until the bad file is saved and removed before it is opened.
class TestUnknownKindWindow : public QObject
{
    Q_OBJECT
private slots:
    void unknownKindRefusedAndNothingChanged_data()
    {
        QTest::addColumn<qint8>("sceneKind");
        QTest::newRow("screen") << qint8(0);
        QTest::newRow("window") << qint8(1);
        QTest::newRow("keyboard") << qint8(2);
    }
    void unknownKindRefusedAndNothingChanged()
    {
        QFETCH(qint8, sceneKind);
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        // One rectangle and a save give the loaded project a file on disk and a cleared modified
        // flag, the state the comparisons at the end go back to.
        editor.addRect(QRectF(10, 10, 40, 20));
        w->createsavedlg();
        const QString loaded = ControlWindow::projectFileIn(home.path());
        QVERIFY(!loaded.isEmpty());
        QVERIFY(!w->session().isModified());
        const QVector<ZudDrawScene*> scenes = w->session().scenes();
        const int items = editor.scene()->items().size();

        // A known function selection button, then an item of kind 990, which
        // is known only while the file is written.
        ControlKind gone;
        gone.code = 990;
        gone.create = [] { return new KindControl(990); };
        QVERIFY(ControlKinds::add(gone));
        ProjectDocument bad;
        bad.resetToDefaults();
        // The bad file takes the loaded project's panel model, so the two projects do not differ
        // in that as well.
        bad.settings()->sPanelModel = w->session().settings()->sPanelModel;
        bad.settings()->sModelText = w->session().settings()->sModelText;
        auto* scene = new ZudDrawScene;
        scene->m_sceneKind = sceneKind;
        auto* known = new QDropdownAttr;
        known->buildAppearance(Qt::white, 255);
        // The known item has id 1 and the unknown one id 2, so the refusal also covers a scene
        // with a readable item in it.
        scene->addSceneItem(known, 1);
        scene->addSceneItem(new KindControl(990), 2);
        if (sceneKind != 0) {
            auto* first = new ZudDrawScene;
            bad.scenes().append(first);
        }
        bad.scenes().append(scene);
        QTemporaryDir elsewhere;
        const QString badPath = elsewhere.filePath("unknown.pnw");
        QCOMPARE(bad.save(badPath, 1), ProjectDocument::SaveError::None);
        ControlKinds::remove(990);

        // Emptied so that the count of 1 below covers this open alone.
        editor.boxes.clear();
        w->createopenprodlg(badPath);
        QCOMPARE(editor.boxes.size(), 1);
        QVERIFY2(editor.boxes.first().contains(
                     QStringLiteral("please examine project release whether conform!")),
            qPrintable(editor.boxes.first()));
        // This compares scene pointers, so scenes rebuilt with equal content would fail too.
        QCOMPARE(w->session().scenes(), scenes);
        QCOMPARE(editor.scene()->items().size(), items);
        QVERIFY(!w->session().isModified());
        QCOMPARE(ControlWindow::projectFileIn(home.path()), loaded);
    }
};

QTEST_MAIN(TestUnknownKindWindow)
#include "tst_unknownkindwindow.moc"
