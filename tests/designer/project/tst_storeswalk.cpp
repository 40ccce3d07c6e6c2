// The stores walk: every kind of file the designer writes, from the list of
// its one file writer, run by the user's command onto a full disk and onto a
// read-only one. The file there before the write keeps its bytes, and what
// the user is told names the file as the system names it and the reason. A
// writer's kind without a row here fails.
//
// The disks are the writer's seam (a write of the kind fails with ENOSPC or
// EROFS once its file is open, as a real disk fails it): the designer runs as
// root in CI, where no folder is read-only, and a full file system needs
// rights no test has. The real errors of the system are met below as well:
// /dev/full for a full disk, a folder without write rights for a user who
// is not root.
#include "app/buildcontroller.h"
#include "app/mainwindow.h"
#include "app/mainwindowproject.h"
#include "app/messagepane.h"
#include "app/projecttreecontroller.h"
#include "app/qnewprodlgex.h"
#include "app/qnewprojectwizard.h"
#include "app/scenelistcontroller.h"
#include "app/startup.h"
#include "app/textviewer.h"
#include "base/apppaths.h"
#include "base/filewrite.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "compiler/compilefolder.h"
#include "compiler/compilethrd.h"
#include "controls/datadefs/recipedialog.h"
#include "document/projectsession.h"
#include "editor/imagelibrarydialog.h"
#include "items/gallerypaths.h"
#include "macros/addlib.h"
#include "macros/macroedit.h"
#include "plc/displayaddressuse.h"
#include "project/projectinfo.h"
#include "project_fixture.h"
#include "transfer/compress.h"
#include "transfer/downloaddlg.h"
#include "ui_qnewprodlgex.h"
#include "ui_qnewprojectwizard.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <functional>
#include <memory>
#include <unistd.h>

using Site = FileWrite::Site;

namespace {

// Declared ahead because Row's functions take a Walk&, while Walk itself is defined further down.
struct Walk;

// How a user makes the designer write a kind of file: what is there first,
// then the command run while the disk fails.
struct Row
{
    // Becomes the first part of the test row's name, as in "recipe export, full disk".
    const char* name;
    // Runs while no write is made to fail, so it can create projects and earlier files. What the
    // user is told during it is dropped before the command starts.
    std::function<void(Walk&)> before;
    // Runs with the failure hook set for this row's kind only; writes of other kinds go through as
    // usual.
    std::function<void(Walk&)> command;
};

// A file that is missing and a file that is empty both give an empty array, which is why Attempt
// records separately whether the file was there.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the folder first, since QFile::open makes no folders; restored/Back.pnw relies on that.
// An earlier file is truncated, and a short write counts as a failure.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that failed: its bytes (and whether it was there) when the write began.
struct Attempt
{
    // Absolute, so the check afterwards and the expected message do not depend on the current
    // folder.
    QString path;
    bool existed = false;
    QByteArray bytes;
};

// The state of one run: its home folder, its main window and what the user was told. It is filled
// as an aggregate, so the order of the members matters. The folder is only referenced and has to
// outlive the Walk.
struct Walk
{
    QTemporaryDir& home;
    std::unique_ptr<MainWindow> window;
    QStringList told; // boxes and the message list's rows

    MainWindow& w() { return *window; }
    QString file(const QString& name) const { return home.filePath(name); }

    // A new project through the New command, saved once.
    void newProject(const QString& name)
    {
        // Plays the user in the wizard: fills in name and folder, goes on twice with Next and
        // finishes with Done, then hands back the dialog's own result. Any other dialog that comes
        // up meanwhile is rejected.
        Prompter::setDialogHandler([&](QDialog& d) {
            auto* dialog = qobject_cast<qNewProDlgEx*>(&d);
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->projectPage()->form()->newprojectwizard_name->setText(name);
            dialog->projectPage()->form()->newpro_label_pos->setText(home.path() + "/");
            dialog->form()->pushButton_Next->click();
            dialog->form()->pushButton_Next->click();
            dialog->form()->pushButton_Done->click();
            return dialog->result();
        });
        w().createprodlg();
        // The handler holds a reference to this call's name argument, so it must be gone before
        // the function returns.
        Prompter::setDialogHandler({});
        w().createsavedlg();
    }

    // Saves, compiles and waits for the end. It reports nothing about success: when the compile
    // does not start it returns quietly, so rows that depend on the outcome check succeeded()
    // themselves. The save is of the kind ProjectFile, so it still works in a row where only the
    // compile files fail.
    void compile()
    {
        w().session().setModified();
        w().createsavedlg();
        if (!w().build().startCompile())
            return;
        // Waits for both the thread's end and the controller's own state, processing events in
        // between so that work queued to this thread can run. It gives up after 120000 ms, two
        // minutes.
        QTRY_VERIFY_WITH_TIMEOUT(
            !w().build().compileThread()->isRunning() && !w().build().isCompiling(), 120000);
    }

    // The first column of the message list. A cell that was never set has a null item and is
    // skipped.
    QStringList rows() const
    {
        QStringList out;
        QTableWidget* table = window->messages().table();
        for (int i = 0; i < table->rowCount(); ++i)
            if (table->item(i, 0))
                out << table->item(i, 0)->text();
        return out;
    }
};

// The dialogs of a command answered as the user does.
using Answer = std::function<int(QDialog&)>;
// Replaces the dialog handler set before. The new one stays until the next is set or cleanup()
// resets the prompter.
void answer(const Answer& a)
{
    Prompter::setDialogHandler(a);
}

// The table of rows, keyed by the number of the Site so that the data function can count through
// the kinds. Building it runs no command; it only stores the functions. A QVERIFY inside one of
// them leaves that function alone, so the test has to ask for a failure after each call.
QMap<int, Row> rows()
{
    QMap<int, Row> r;
    r[int(Site::ProjectFile)] = {
        "project file, Save and Save As",
        [](Walk& k) {
            k.newProject("Store");
            QVERIFY(writeBytes(k.file("Other.pnw"), "another project"));
        },
        [](Walk& k) {
            // Save over the file it was read from, then Save As over another.
            k.w().session().setModified();
            k.w().createsavedlg();
            // A save that failed must leave the project marked as modified, or the user could
            // close it and lose the changes.
            QVERIFY(k.w().session().isModified());
            Prompter::setSaveFileHandler([&k](const QString&, const QString&, const QString&) {
                return k.file("Other.pnw");
            });
            // Called by name: invokeMethod returns false when no such slot can be called, so a
            // renamed slot fails the row here. This second write gives a second Attempt, and both
            // Store's file and Other.pnw must come out unchanged.
            QVERIFY(QMetaObject::invokeMethod(&k.w(), "on_action_save_as_triggered"));
        },
    };
    r[int(Site::ProjectBackup)] = {
        "copy of an older project file",
        [](Walk& k) {
            ProjectFixture older;
            // Opening a file of this older version is what makes the designer write the copy.
            older.version = 120;
            QVERIFY(older.writeTo(k.file("old.pnw")));
        },
        [](Walk& k) {
            k.w().createopenprodlg(k.file("old.pnw"));
            // The project opens all the same.
            QVERIFY(k.w().session().isOpen());
        },
    };
    r[int(Site::CompileFile)] = {
        "compile file",
        [](Walk& k) { k.newProject("Compiled"); },
        [](Walk& k) {
            k.compile();
            // The compile must not count as a success when its file could not be written.
            QVERIFY(!k.w().build().compileThread()->succeeded());
        },
    };
    r[int(Site::CompilePackage)] = {
        "download package",
        [](Walk& k) {
            k.newProject("Packed");
            // A first compile without failures, so the command below repeats a compile that is
            // known to work and only the package's write differs.
            k.compile();
            QVERIFY(k.w().build().compileThread()->succeeded());
        },
        [](Walk& k) { k.compile(); },
    };
    r[int(Site::KeyboardFile)] = {
        "custom keyboards export",
        [](Walk& k) {
            k.newProject("Keys");
            QVERIFY(
                writeBytes(QDir(SceneListController::keyboardFolder()).filePath("KeyBoardFile.dat"),
                    "earlier keyboards"));
        },
        [](Walk& k) { QVERIFY(QMetaObject::invokeMethod(&k.w(), "tree_EmportKeyb")); },
    };
    r[int(Site::AddressCsv)] = {
        "address list export",
        [](Walk& k) {
            k.newProject("Addresses");
            QVERIFY(writeBytes(k.file("address.csv"), "earlier list"));
        },
        [](Walk& k) {
            Prompter::setSaveFileHandler([&k](const QString&, const QString&, const QString&) {
                return k.file("address.csv");
            });
            // The handler works the dialog from inside: it presses export, which asks the save
            // handler above for the path, and then rejects the dialog so the command ends.
            answer([](QDialog& d) {
                if (auto* table = qobject_cast<DisplayAddressUse*>(&d))
                    table->on_btnExport_clicked();
                return int(QDialog::Rejected);
            });
            QVERIFY(QMetaObject::invokeMethod(&k.w(), "OnDisplayAddrUseDlg"));
        },
    };
    r[int(Site::RecipeCsv)] = {
        "recipe export",
        [](Walk& k) {
            k.newProject("Recipes");
            QVERIFY(writeBytes(k.file("Mix.csv"), "earlier recipe"));
        },
        [](Walk& k) {
            Prompter::setSaveFileHandler(
                [&k](const QString&, const QString&, const QString&) { return k.file("Mix.csv"); });
            answer([](QDialog& d) {
                if (auto* recipe = qobject_cast<RecipePropertyDialog*>(&d))
                    recipe->findChild<QPushButton*>("ExportButton")->click();
                return int(QDialog::Rejected);
            });
            QVERIFY(QMetaObject::invokeMethod(&k.w(), "handleCreateRecipe"));
        },
    };
    r[int(Site::TextCsv)] = {
        "text list export",
        [](Walk& k) {
            k.newProject("Texts");
            QVERIFY(writeBytes(k.file("texts.csv"), "earlier texts"));
        },
        [](Walk& k) {
            Prompter::setSaveFileHandler([&k](const QString&, const QString&, const QString&) {
                return k.file("texts.csv");
            });
            answer([](QDialog& d) {
                if (auto* viewer = qobject_cast<TextViewer*>(&d))
                    viewer->on_btn_Export_clicked();
                return int(QDialog::Rejected);
            });
            QVERIFY(QMetaObject::invokeMethod(&k.w(), "OnTextViewDlg"));
        },
    };
    // A macro's code exported: the text where the user chose, its variable
    // table beside the scripts.
    const auto exportMacro = [](Walk& k) {
        // Used by two rows, as one export writes both the text and the variable table. The failure
        // hook decides which of the two fails.
        Prompter::setSaveFileHandler(
            [&k](const QString&, const QString&, const QString&) { return k.file("pump.txt"); });
        answer([](QDialog& d) {
            // Two dialogs come in turn. The name dialog has to return its own accepted result for
            // the command to reach the editor, where the export is triggered; the editor is then
            // rejected.
            if (auto* name = qobject_cast<AddLib*>(&d)) {
                name->nameEdit->setText("pump");
                name->buttonBox->button(QDialogButtonBox::Ok)->click();
                return name->result();
            }
            if (auto* editor = qobject_cast<MacroEdit*>(&d))
                editor->actExport->trigger();
            return int(QDialog::Rejected);
        });
        k.w().treeController()->slotAddMacro();
    };
    r[int(Site::MacroText)] = {
        "macro code export",
        [](Walk& k) {
            k.newProject("Macros");
            QVERIFY(writeBytes(k.file("pump.txt"), "earlier code"));
        },
        exportMacro,
    };
    r[int(Site::MacroVariables)] = {
        "macro variables export",
        [](Walk& k) {
            k.newProject("Variables");
            QVERIFY(writeBytes(
                QDir(CompileFolder(AppPaths::workDir()).scriptDir()).filePath("pump.xml"),
                "earlier table"));
        },
        exportMacro,
    };
    // The gallery browser: a picture added to the custom gallery, and the
    // layout of that gallery shown.
    const auto gallery = [](Walk& k, bool add) {
        // With add set, the browser's add button asks for a file and gets photo.png. Otherwise the
        // custom gallery is shown with photo.tpx, the picture an earlier add put there.
        Prompter::setOpenFileHandler(
            [&k](const QString&, const QString&, const QString&) { return k.file("photo.png"); });
        answer([add](QDialog& d) {
            if (auto* browser = qobject_cast<ImageLibraryDialog*>(&d)) {
                if (add)
                    browser->on_pushButton_clicked();
                else
                    browser->showCustomGallery(
                        QDir(GalleryPaths::customRoot()).filePath("photo.tpx"));
            }
            return int(QDialog::Rejected);
        });
        chooseLibraryImage(&k.w(), QString());
    };
    r[int(Site::GalleryPicture)] = {
        "picture added to a gallery",
        [](Walk& k) {
            // A real image, small but readable, because adding it to the gallery has to load it.
            // The suffix .png selects the format in save().
            QImage picture(8, 6, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            QVERIFY(picture.save(k.file("photo.png")));
        },
        [gallery](Walk& k) { gallery(k, true); },
    };
    r[int(Site::GalleryLayout)] = {
        "gallery layout",
        [gallery](Walk& k) {
            QImage picture(8, 6, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            QVERIFY(picture.save(k.file("photo.png")));
            gallery(k, true);
            // Written after the picture was added, so that the add cannot replace these known
            // bytes before the command runs.
            QVERIFY(writeBytes(
                QDir(GalleryPaths::customRoot()).filePath("layout.xml"), "earlier layout"));
        },
        [gallery](Walk& k) { gallery(k, false); },
    };
    r[int(Site::LanguageSetting)] = {
        "interface language setting",
        [](Walk& k) {
            k.newProject("Closing");
            QVERIFY(
                writeBytes(AppPaths::workFile("language.ini"), "[language]\nlanguage=english\n"));
        },
        [](Walk& k) {
            k.w().show();
            // The window has to close even though the language setting cannot be stored.
            QVERIFY(k.w().close());
        },
    };
    r[int(Site::UploadedProject)] = {
        "project restored from an upload file",
        [](Walk& k) {
            k.newProject("Uploaded");
            // Makes upLoad.pkr in the compile folder, the file that the command unpacks.
            k.compile();
            QVERIFY(k.w().build().compileThread()->succeeded());
            QVERIFY(writeBytes(k.file("restored/Back.pnw"), "earlier project"));
        },
        [](Walk& k) {
            answer([&k](QDialog& d) {
                if (auto* unpack = qobject_cast<Compress*>(&d)) {
                    // Both fields are filled in before the start slot is called: the source is the
                    // package of the earlier compile, the target is the project file that already
                    // exists.
                    unpack->EditFilePath_2->setText(
                        QDir(AppPaths::compileDir()).filePath("upLoad.pkr"));
                    unpack->EditFileName_2->setText(k.file("restored/Back.pnw"));
                    QMetaObject::invokeMethod(unpack, "on_StartUncompress_clicked");
                }
                return int(QDialog::Rejected);
            });
            k.w().build().on_actionCompress_triggered();
        },
    };
    r[int(Site::PanelFolder)] = {
        "export to a folder for a panel",
        [](Walk& k) {
            k.newProject("Exported");
            k.compile();
            QVERIFY(k.w().build().compileThread()->succeeded());
            QVERIFY(QDir().mkpath(k.file("disk")));
        },
        [](Walk& k) {
            answer([&k](QDialog& d) {
                if (auto* download = qobject_cast<DownLoadDlg*>(&d)) {
                    // The folder export is chosen first, then its path is set and the download
                    // button pressed.
                    download->radioUdisk->click();
                    download->edit_path->setText(k.file("disk"));
                    download->findChild<QPushButton*>("m_downloadbtn")->click();
                }
                return int(QDialog::Rejected);
            });
            k.w().build().StartDownload();
        },
    };
    return r;
}

} // namespace

// Qt Test pairs the function ending in _data with the test of the same name and runs that test
// once for each row, with cleanup() after each.
class TestStoresWalk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Sends the standard locations to test folders, so a run does not touch the settings of
        // the user who starts it.
        QStandardPaths::setTestModeEnabled(true);
        sCurType = "PW-070W";
    }
    void cleanup()
    {
        // Also runs after a test that returned early. The handlers hold references to that test's
        // local variables and must not reach the next row.
        FileWrite::setFailureHook({});
        Prompter::reset();
    }

    // Two rows for each kind from 0 to kSiteCount - 1. A kind 5 missing from the table would still
    // give "kind 5, full disk" and "kind 5, read-only disk", and both then fail in the test; a new
    // kind therefore cannot be passed over.
    void failedWritesKeepTheFileAndSayWhy_data()
    {
        QTest::addColumn<int>("site");
        QTest::addColumn<int>("error");
        const QMap<int, Row> table = rows();
        for (int site = 0; site < FileWrite::kSiteCount; ++site) {
            const QByteArray name = table.contains(site) ? QByteArray(table[site].name)
                                                         : "kind " + QByteArray::number(site);
            for (const auto& [disk, error] :
                { std::pair { "full", ENOSPC }, { "read-only", EROFS } })
                QTest::addRow("%s, %s disk", name.constData(), disk) << site << error;
        }
    }
    void failedWritesKeepTheFileAndSayWhy()
    {
        QFETCH(int, site);
        QFETCH(int, error);
        // Built again here, as the data rows carry only two integers.
        const QMap<int, Row> table = rows();
        QVERIFY2(table.contains(site), "a kind of file the designer writes without a row");
        // Declared before the walk, so the window is destroyed first and the folder removed last.
        // The environment variable is set before the window is created, so that its files land in
        // this folder.
        QTemporaryDir home;
        qputenv("PANELWEFT_HOME", home.path().toUtf8());
        bEnglishUi = 1;
        Walk walk { home, std::make_unique<MainWindow>(), {} };
        // Records each box as "title|text" and answers it: a box offering Ok and Cancel gets Ok,
        // one offering Yes and No gets Yes.
        Prompter::setBoxHandler([&walk](const PromptRequest& r) {
            walk.told << r.title + QLatin1Char('|') + r.text;
            return r.buttons & QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::Yes;
        });
        table[site].before(walk);
        // A failed check in the row's function has returned only from that function. Without this
        // the command would run on a half-made setup.
        if (QTest::currentTestFailed())
            return;
        // Boxes shown during the setup must not pass for the answer to the failed write.
        walk.told.clear();

        // A compile writes from its own thread while this one waits, so the list of attempts is
        // guarded.
        QMutex lock;
        QVector<Attempt> attempts;
        FileWrite::setFailureHook([&](Site s, const QString& path) {
            // Zero lets the write go on. Saving the project as part of a compile, for instance, is
            // not disturbed when the kind under test is the package.
            if (int(s) != site)
                return 0;
            QMutexLocker locker(&lock);
            const QFileInfo info(path);
            // Taken before the error is returned, so it holds the state the file must still have
            // afterwards.
            attempts.append({ info.absoluteFilePath(), info.exists(), bytesOf(path) });
            return error;
        });
        table[site].command(walk);
        // Removed before the results are read; the hook refers to the local variables above.
        FileWrite::setFailureHook({});
        if (QTest::currentTestFailed())
            return;
        const QStringList told = walk.told + (walk.window ? walk.rows() : QStringList());
        // With no attempt the loop below would check nothing and there would be no first path to
        // look for.
        QVERIFY2(!attempts.isEmpty(), "the command wrote no file of its kind");
        const QString reason = FileWrite::reason(error);
        for (const Attempt& a : std::as_const(attempts)) {
            // The old file as it was; no new one where there was none.
            QCOMPARE(QFileInfo::exists(a.path), a.existed);
            // For a file that was not there both sides are empty, so the line above is what proves
            // that none was left behind.
            QCOMPARE(bytesOf(a.path), a.bytes);
        }
        // The first file that failed, as the system names it, and why.
        const QString named
            = QDir::toNativeSeparators(attempts.first().path) + QStringLiteral(": ") + reason;
        bool said = false;
        // One box or message row must contain the path and reason together; other text around them
        // is allowed.
        for (const QString& t : told)
            said = said || t.contains(named);
        QVERIFY2(said,
            qPrintable(QStringLiteral("not said: ") + named + QStringLiteral("\ntold:\n")
                + told.join(QLatin1Char('\n'))));
    }

    // The system's own errors, without the seam: a full device and a folder
    // the user may not write.
    void realDisksAreNamed()
    {
        bEnglishUi = 1;
        FileWrite::Failure failure;
        // On Linux /dev/full can be opened, but writing to it fails with ENOSPC.
        QVERIFY(
            !FileWrite::append(Site::CompileFile, "/dev/full", QByteArray(70000, 'x'), &failure));
        QCOMPARE(failure.error, ENOSPC);
        QCOMPARE(FileWrite::describe(failure), QString("/dev/full: no space is left on the disk"));
        QTemporaryDir dir;
        const QString kept = dir.filePath("locked/kept.csv");
        QVERIFY(writeBytes(kept, "old"));
        // Takes the write right from the folder only; kept.csv keeps its own rights. The refusal
        // below thus comes from the folder.
        QVERIFY(QFile::setPermissions(
            QFileInfo(kept).absolutePath(), QFile::ReadOwner | QFile::ExeOwner));
        const bool root = ::geteuid() == 0; // root writes any folder
        // Clears the ENOSPC of the first part, so the code checked below can only come from this
        // write.
        failure = {};
        const bool written = FileWrite::replace(Site::AddressCsv, kept, "new", &failure);
        // One line for both users: root must succeed, anyone else must be refused.
        QCOMPARE(written, root);
        if (!root) {
            QCOMPARE(failure.error, EACCES);
            QCOMPARE(bytesOf(kept), QByteArray("old"));
            // Only the end is compared, because the temporary folder's path differs from run to
            // run.
            QVERIFY(FileWrite::describe(failure).endsWith(
                "kept.csv: permission denied: the folder or the file may not be written"));
        }
        // The owner needs the write right back, or the temporary folder could not delete kept.csv
        // when it is cleaned up.
        QFile::setPermissions(
            QFileInfo(kept).absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

// Supplies main() with the application object that the widgets need. The class is declared in a
// source file, so its moc output is included below.
QTEST_MAIN(TestStoresWalk)
#include "tst_storeswalk.moc"
