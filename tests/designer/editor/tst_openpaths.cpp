// A project opened from the command line is the project File, Open gives:
// its gallery pictures, stored with another program folder's paths and in
// the other language's gallery, follow this installation and the interface
// language, and are saved back so.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "base/apppaths.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/common/statedcontrol.h"
#include "document/projectdocument.h"
#include "document/projectsession.h"
#include "editor/controlpreviewdialog.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemids.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using CommandsFixture::Editor;

namespace {

// A Chinese gallery file of this installation, as another program folder
// stored it.
const QString kElsewhere = QStringLiteral("/opt/OtherPanelWeft/extern/阀门/阀门_1.tpx");

// An unopenable file gives the bytes "not read" instead of an empty array, so it can be told from
// a file that was read and held nothing.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("not read");
}

// The stored gallery texts of the opened project: its screens' background
// pictures and every stated control's pictures.
QStringList galleryTexts(MainWindow* w)
{
    // The order matters, because the test compares the whole list: for each scene the background
    // comes first, then the pictures of its stated controls in state order. Top-level items alone
    // are looked at, so a stated control inside a group adds nothing here.
    QStringList texts;
    for (ZudDrawScene* scene : std::as_const(w->session().scenes())) {
        texts << scene->m_backPicture;
        for (QGraphicsItem* item : scene->topLevelItems()) {
            if (auto* control = dynamic_cast<StatedControl*>(item)) {
                for (const StatePicture& p : std::as_const(control->statePictures))
                    texts << p.pictureName;
            }
        }
    }
    return texts;
}

} // namespace

class TestOpenPaths : public QObject
{
    Q_OBJECT
private slots:
    // The dialog handlers and the language flag outlive a single row. Both are put back here
    // because a failed check returns from the test at once, and the second row runs with
    // bEnglishUi at 0.
    void cleanup()
    {
        Prompter::reset();
        bEnglishUi = 1;
    }

    void commandLineOpensAsFileOpen_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("English interface") << true;
        QTest::newRow("Chinese interface") << false;
    }
    void commandLineOpensAsFileOpen()
    {
        QFETCH(bool, english);
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        ZudDrawScene* scene = editor.scene();
        // The dialog's own accept button is clicked, so the control comes out of the dialog's
        // normal OK path with its default state pictures.
        Prompter::setDialogHandler([](QDialog& d) {
            if (auto* preview = qobject_cast<ControlPreviewDialog*>(&d))
                preview->accept->click();
            return d.result();
        });
        QGraphicsItem* made = nullptr;
        ControlKinds::find(ItemIds::KindSwitch)->propertyDialog(nullptr, &made);
        Prompter::setDialogHandler(nullptr);
        auto* control = dynamic_cast<StatedControl*>(made);
        QVERIFY(control && !control->statePictures.isEmpty());
        // Only state 0 and the background take the foreign path. The next state keeps its default
        // picture, which is why kOnPicture closes the expected list further down.
        control->statePictures[0].source = 1;
        control->statePictures[0].pictureName = kElsewhere;
        scene->addSceneItem(made, -1);
        scene->m_backPicture = kElsewhere;
        scene->m_backPictureSource = 1;
        const QString stored = QDir(home.path()).filePath(QStringLiteral("stored.pnw"));
        QString detail;
        QCOMPARE(
            w->session().document().save(stored, 1, &detail), ProjectDocument::SaveError::None);
        // The save above went straight to the document, so the session is told separately that
        // nothing is unsaved before openedAndSaved closes the project.
        w->session().markSaved();

        // The language changes after the project is stored, so both rows start from the same
        // Chinese gallery path and any translation must come from opening it.
        bEnglishUi = english ? 1 : 0;
        const QString here
            = AppPaths::programFile(english ? QStringLiteral("extern_En/valve/valve_1.tpx")
                                            : QStringLiteral("extern/阀门/阀门_1.tpx"));
        // Makes sure the gallery picture is installed where the test expects it, so that a later
        // mismatch speaks of the path translation and not of an absent picture.
        QVERIFY2(QFile::exists(here), qPrintable(here));
        // Both ways of opening pass through the same steps. The texts are read before the save, so
        // the first half of the pair shows what opening did and the second what was written. A
        // failed save returns its reason in place of the bytes.
        const auto openedAndSaved = [&](const std::function<void()>& open, const QString& name) {
            w->closeProject();
            open();
            const QStringList texts = galleryTexts(w);
            const QString saved = QDir(home.path()).filePath(name);
            QString why;
            if (w->session().document().save(saved, 0, &why) != ProjectDocument::SaveError::None)
                return qMakePair(texts, QByteArray("not saved: ") + why.toUtf8());
            return qMakePair(texts, fileBytes(saved));
        };
        const auto byMenu = openedAndSaved(
            [&] {
                // The handler answers the file dialog with the stored project and is cleared
                // straight after, as it refers to locals of this test.
                Prompter::setOpenFileHandler(
                    [&](const QString&, const QString&, const QString&) { return stored; });
                QVERIFY(QMetaObject::invokeMethod(w, "createopenprodlg"));
                Prompter::setOpenFileHandler(nullptr);
            },
            QStringLiteral("menu.pnw"));
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        // Background, state 0, state 1: in the English row the stored extern/阀门/阀门_1.tpx has
        // become extern_En/valve/valve_1.tpx twice, and the untouched default follows.
        QCOMPARE(byMenu.first, (QStringList { here, here, StatedControl::kOnPicture }));
        const auto byCommandLine = openedAndSaved(
            [&] {
                // As typed in the project's folder.
                const QString before = QDir::currentPath();
                // The relative name given below resolves against the current directory, which
                // belongs to the whole process and is therefore set back before anything else
                // runs.
                QDir::setCurrent(home.path());
                Startup::openCommandLineProject(
                    *w, { QStringLiteral("PanelWeft"), QStringLiteral("stored.pnw") });
                QDir::setCurrent(before);
            },
            QStringLiteral("commandline.pnw"));
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        QCOMPARE(byCommandLine.first, byMenu.first);
        // The two results are saved under different names, so this equality also requires that the
        // file's own name does not enter its bytes.
        QVERIFY(byCommandLine.second == byMenu.second);
    }
};

QTEST_MAIN(TestOpenPaths)
#include "tst_openpaths.moc"
