// The project commands of the main window, offscreen: New through its dialog,
// Save, Close and Open giving back the same project; refused files that
// change nothing; failed saves; the recent-file list; the dialogs.
#include "../shared/pictureanswers.h"
#include "app/mainwindow.h"
#include "app/mainwindowproject.h"
#include "app/messagepane.h"
#include "app/midifylogo.h"
#include "app/mydockwidget.h"
#include "app/projecttreecontroller.h"
#include "app/qfilepassworddlg.h"
#include "app/qnewlinkwizard.h"
#include "app/qnewprodlgex.h"
#include "app/qnewprojectwizard.h"
#include "app/qnewprostartscreen.h"
#include "app/startup.h"
#include "app/systempropertydialog.h"
#include "base/apppaths.h"
#include "base/browsestate.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "editor/projecttree.h"
#include "editor/zuddrawscene.h"
#include "project/panelmodelinfo.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "project/projectsettingsstream.h"
#include "project/systemparameters.h"
#include "project_fixture.h"
#include "ui_midifylogo.h"
#include "ui_qfilepassworddlg.h"
#include "ui_qnewlinkwizard.h"
#include "ui_qnewprodlgex.h"
#include "ui_qnewprojectwizard.h"
#include "ui_qnewprostartscreen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

// One message box as the box handler saw it; m_boxes keeps them in the order they came up.
struct Box
{
    QString title;
    QString text;
};

// Writes the session's three records with the program's own writers into memory, so that one
// comparison covers what they store. The scenes are not part of it and are checked apart.
// prepare() comes first because the stream must be set up before anything is written.
QByteArray bytesOf(const MainWindow& w)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    writeProjectSettings(out, w.session().settings());
    writeSystemParameters(out, w.session().systemParameters());
    writeProjectInfo(out, *w.session().info());
    return data;
}

// Saves a widget's picture when PANELWEFT_SCREENSHOTS names a folder.
void shoot(QWidget* widget, const QString& name)
{
    // Unset in an ordinary run: then no window is shown and no time is spent. The wait further
    // down lets the shown widget lay itself out and paint before it is grabbed.
    const QString folder = qEnvironmentVariable("PANELWEFT_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    widget->show();
    QTest::qWait(50);
    widget->grab().save(QDir(folder).filePath(name + ".png"));
}

} // namespace

// Drives the real main window without a user: Prompter hands message boxes to the handler that
// init() sets, and the commands' dialogs to the one a test sets. The handlers run inside the
// command under test, so the command has finished when its call returns.
class TestProjectCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newSaveCloseOpen();
    void newProjectShowsItsTree();
    void cancelledWizardLeavesNoProject();
    void refusedFilesChangeNothing_data();
    void refusedFilesChangeNothing();
    void passwordPrompt();
    void failedSaveKeepsProjectOpen();
    void cancelledQuestionKeepsProject();
    void olderFileAsksToBeSaved();
    void recentFiles();
    void saveAsNamesTheFileWritten_data();
    void saveAsNamesTheFileWritten();
    void saveWritesTheFileOpened_data();
    void saveWritesTheFileOpened();
    void settingsUnderTheWorkFolder();
    void typedAddressesSavedAndReopened();
    void newDialogChecks_data();
    void newDialogChecks();
    void newDialogProbeKeepsExistingFile();
    void newDialogReplaceQuestion();
    void firstSaveWritesTheFileAskedAbout_data();
    void firstSaveWritesTheFileAskedAbout();
    void projectPageDirection();
    void sizeListFollowsSeries_data();
    void sizeListFollowsSeries();
    void sizeKeptAcrossSeries();
    void systemDialogSizesOfTheCatalogue_data();
    void systemDialogSizesOfTheCatalogue();
    void connectionPage();
    void logoDialog();
    void logoDialogPicks_data();
    void logoDialogPicks();
    void dialogPages();

private:
    MainWindow* makeWindow();
    // Runs New and fills the dialog: project `name` in the temporary folder.
    void newProject(MainWindow& w, const QString& name);

    // A new folder for each test, made in init() and deleted with its files in cleanup(), so that
    // recent files and settings of one test do not reach the next.
    QTemporaryDir* m_home = nullptr;
    QList<Box> m_boxes;
    // The button given to each box that offers it; a box that does not is answered with OK.
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;
};

void TestProjectCommands::initTestCase()
{
    // Nothing may go to the user's own settings: the designer keeps its
    // settings under the work folder, a temporary one per test.
    QStandardPaths::setTestModeEnabled(true);
    // These names decide where a plain QSettings() looks, which settingsUnderTheWorkFolder() reads
    // to see that nothing of the project landed there.
    QCoreApplication::setOrganizationName("PanelWeft");
    QCoreApplication::setApplicationName("recent pro files");
}

void TestProjectCommands::init()
{
    m_home = new QTemporaryDir;
    // Must be set before a window is made, because its settings and recent files are kept under
    // this folder.
    qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
    // Both are globals that outlive a window. The expected texts are the English ones, and the
    // new-project page preselects the model named in sCurType.
    bEnglishUi = 1;
    sCurType = "PW-070W";
    m_boxes.clear();
    m_answer = QMessageBox::Ok;
    Prompter::reset();
    Prompter::setBoxHandler([this](const PromptRequest& r) {
        m_boxes.append({ r.title, r.text });
        // & binds before ?:, so with m_answer set to No a question offering No gets No, while a
        // plain notice with OK alone gets OK.
        return r.buttons & m_answer ? m_answer : QMessageBox::Ok;
    });
}

void TestProjectCommands::cleanup()
{
    // The handlers of a test capture its local variables by reference, so they must be dropped
    // before another test can set them off.
    Prompter::reset();
    delete m_home;
}

MainWindow* TestProjectCommands::makeWindow()
{
    // The caller owns the window; the tests hold it in a unique_ptr, so it goes before cleanup()
    // deletes the folder.
    auto* w = new MainWindow;
    return w;
}

void TestProjectCommands::newProject(MainWindow& w, const QString& name)
{
    // Plays the user: the first Next leaves the project page, the second the connection page, and
    // Done accepts on the start page. The last two pages keep their defaults. A dialog of another
    // kind is rejected. The folder text ends in a slash because the name is put straight behind
    // it.
    Prompter::setDialogHandler([&](QDialog& d) {
        auto* dialog = qobject_cast<qNewProDlgEx*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->projectPage()->form()->newprojectwizard_name->setText(name);
        dialog->projectPage()->form()->newpro_label_pos->setText(m_home->path() + "/");
        dialog->form()->pushButton_Next->click();
        dialog->form()->pushButton_Next->click();
        dialog->form()->pushButton_Done->click();
        return dialog->result();
    });
    w.createprodlg();
}

// Follows one project through New, Save, Close and Open, and compares the records before and after
// byte for byte. What New puts into them is checked first, since the later commands build on it.
void TestProjectCommands::newSaveCloseOpen()
{
    std::unique_ptr<MainWindow> w(makeWindow());
    newProject(*w, "Demo");
    QVERIFY(w->session().isOpen());
    QVERIFY(w->session().isOpen());
    QVERIFY(w->session().isModified());
    QCOMPARE(w->parts().bLanguagesReady, quint8(1));
    // Before the first save the title is the bare path of the file to come; after an open it reads
    // PanelWeft--path--screen.
    QCOMPARE(w->windowTitle(), m_home->path() + "/Demo.pnw");
    QVERIFY(!QFile::exists(m_home->path() + "/Demo.pnw"));
    // What the dialog and New leave in the records.
    const ProjectSettings* s = w->session().settings();
    QCOMPARE(s->sPanelModel, QString("PW-070W"));
    QCOMPARE(s->nEditorWidth, 800);
    QCOMPARE(s->nLanguageCount, qint16(1));
    QCOMPARE(s->languageNames, QStringList({ "Chinese" }));
    QCOMPARE(s->netLinks.size(), 1);
    QCOMPARE(s->netLinks[0].byte(5), quint8(32));
    QCOMPARE(s->netLinks[0].firstLinkList.size(), 4);
    QCOMPARE(s->nStartMode, quint8(1));
    QCOMPARE(s->nPictureSource, 4);
    QCOMPARE(s->startImages.size(), 1);
    // The start picture is kept by name and must name the first entry of startImages.
    QCOMPARE(s->sStartPicture, s->startImages[0].sName);
    QCOMPARE(s->vLinkPorts.size(), 2);
    QCOMPARE(s->vLinkPorts[0].vProtocols.size(), 1);
    const ProtocolInfo p = s->vLinkPorts[0].vProtocols[0];
    QCOMPARE(p.sMaker, QString("MODBUS"));
    QCOMPARE(p.sModel, QString("Modbus_RTU"));
    QCOMPARE(p.sName, QString("Modbus_RTU"));
    QCOMPARE(p.nFrameHeader, quint16(0x5AA5));
    QCOMPARE(p.sExtAddr, QString("LW0"));
    QCOMPARE(s->vLinkPorts[0].nRsMode, 1); // the driver's RS485
    QCOMPARE(w->session().info()->sPortName, QString("COM1"));
    QCOMPARE(w->session().info()->sFirstScreenName, QString("Screen1"));
    QCOMPARE(w->session().systemParameters()->sFirstScene, QString("Screen1"));
    QCOMPARE(w->session().scenes().size(), 1);
    QCOMPARE(w->session().scenes()[0]->sceneRect(), QRectF(0, 0, 800, 480));
    QVERIFY(w->session().document().logoScene());
    QCOMPARE(w->parts().stateCombo->count(), 256);
    QCOMPARE(w->parts().stateCombo->itemText(255), QString("St255"));
    QCOMPARE(w->parts().resolutionEdit->text(), QString("800*480"));

    w->createsavedlg();
    const QString path = m_home->path() + "/Demo.pnw";
    QVERIFY(QFile::exists(path));
    QVERIFY(!w->session().isModified());
    QCOMPARE(ProjectCommands::recentFiles(), QStringList({ path }));
    // An open fills the model's descriptive texts from the catalogue.
    const PanelModel model = ZUDModelProvide::models()->modelMap().value("PW-070W");
    // The records are changed here to what the open will make of them, or the byte comparison
    // below would differ in these texts. Writing through the pointer does not mark the project
    // modified, so closeProject() asks nothing.
    ProjectSettings* ps = w->session().settings();
    ps->sPanelSize = model.sizeText();
    ps->sDisplay = model.displayText();
    ps->sMemory = model.memoryText();
    ps->sFlash = model.flashText();
    ps->sVoltage = model.voltageText();
    ps->sCanPorts = model.canPortsText();
    ps->sUsb = model.usbText();
    ps->sEthernet = model.ethernetText();
    // ...and names the project after its file.
    w->session().info()->sProjectName = "Demo.pnw";
    const QByteArray saved = bytesOf(*w);

    w->closeProject();
    QVERIFY(!w->session().isOpen());
    QCOMPARE(w->windowTitle(), QString("PanelWeft"));
    QVERIFY(m_boxes.isEmpty());

    // The open fills the status fields of the panel and the first screen.
    w->parts().resolutionEdit->clear();
    // Stale values go in first: without them, figures left over from the closed project would pass
    // for freshly filled ones.
    w->parts().controlCountEdit->setText("-");
    w->createopenprodlg(path);
    // value(0) gives an empty box for an empty list, so the message can be formed even when
    // nothing went wrong.
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.value(0).text));
    QVERIFY(w->session().isOpen());
    QCOMPARE(w->parts().resolutionEdit->text(), QString("800*480"));
    QCOMPARE(w->parts().controlCountEdit->text(), QString("0"));
    QVERIFY(!w->session().isModified());
    QCOMPARE(w->session().formatVersion(), 123);
    QCOMPARE(bytesOf(*w), saved);
    QCOMPARE(w->session().scenes().size(), 1);
    QVERIFY(w->windowTitle().startsWith("PanelWeft--" + path + "--"));
    QCOMPARE(w->parts().languageCombo->count(), 1);
    QCOMPARE(w->parts().bLanguagesReady, quint8(1));
    shoot(w.get(), "mainwindow-open");
}

// The tree of a new project is whole before any save: its port with the
// first protocol and the start screen entry; the panes follow their View
// entries.
void TestProjectCommands::newProjectShowsItsTree()
{
    std::unique_ptr<MainWindow> w(makeWindow());
    newProject(*w, "Demo");
    QTreeWidgetItem* ports = w->tree()->node(ProjectTree::Connections);
    QVERIFY(ports->childCount() >= 2);
    QCOMPARE(ports->child(0)->text(0), QString("COM1"));
    QCOMPARE(ports->child(0)->childCount(), 1);
    QCOMPARE(ports->child(0)->child(0)->text(0), QString("Modbus_RTU"));
    QVERIFY(w->tree()->startItem());
    QCOMPARE(w->tree()->startItem()->text(0), QString("Start"));
    // isHidden() tells whether the pane itself is hidden. isVisible() would be false here in any
    // case, because the window is never shown.
    QCOMPARE(w->findChild<QAction*>("action_41")->isChecked(), !w->parts().messageDock->isHidden());

    // A message row's jump keeps one ".pnw" in the title.
    w->createsavedlg();
    const QString path = m_home->path() + "/Demo.pnw";
    // The project is reopened because an open names it after its file, suffix included; that is
    // the case in which the jump could add a second one.
    w->closeProject();
    w->createopenprodlg(path);
    w->messages().MessageOut("row", MSG_NORMAL);
    // The last row is the message just written; the double click on it moves to the screen and
    // sets the title anew.
    w->messages().MsgOutputListDoubleClicked(w->messages().table()->rowCount() - 1, 0);
    QVERIFY2(!w->windowTitle().contains(".pnw.pnw"), qPrintable(w->windowTitle()));
    QVERIFY2(w->windowTitle().endsWith("Demo.pnw--Screen1"), qPrintable(w->windowTitle()));
}

// Cancelling the wizard leaves no project behind: the next New asks nothing.
void TestProjectCommands::cancelledWizardLeavesNoProject()
{
    std::unique_ptr<MainWindow> w(makeWindow());
    Prompter::setDialogHandler([](QDialog&) { return int(QDialog::Rejected); });
    w->createprodlg();
    QVERIFY(!w->session().isOpen());
    QVERIFY(!w->session().isOpen());
    // Had the first call left a project behind, this one would ask whether to save it and m_boxes
    // would not stay empty.
    w->createprodlg();
    QVERIFY(m_boxes.isEmpty());
    newProject(*w, "Demo");
    QVERIFY(w->session().isOpen());
}

void TestProjectCommands::refusedFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // A default fixture gives a file that opens, so each row spoils one thing in it.
    ProjectFixture other;
    other.header = "VorlaneStudio-V1.0.0";
    QTest::newRow("other format")
        << other.bytes() << "Error"
        << "Not a *.pnw file of a supported format, or the project file is damaged";
    ProjectFixture newer;
    newer.version = 124;
    QTest::newRow("newer") << newer.bytes() << "Error"
                           << "The project was made by a newer software release, please update "
                              "the software";
    ProjectFixture none;
    none.sceneCount = 0;
    QTest::newRow("no scene") << none.bytes() << "Open project error"
                              << "please examine project release whether conform!";
    ProjectFixture many;
    many.sceneCount = 201;
    QTest::newRow("201 scenes") << many.bytes() << "Open project error"
                                << "please examine project release whether conform!";
    // A file cut short or with bytes turned over is damaged, not of another
    // release; %1 stands for its path.
    const QString damaged = "The project file %1 is damaged and cannot be opened.";
    QTest::newRow("truncated") << ProjectFixture().bytes().left(700) << "Open project error"
                               << damaged;
    // Inverts the 40 bytes from 100 to 139 and keeps the length, so nothing is missing from the
    // file; its content alone is wrong.
    QByteArray flipped = ProjectFixture().bytes();
    for (int i = 100; i < 140; ++i)
        flipped[i] = char(~flipped.at(i));
    QTest::newRow("flipped bytes") << flipped << "Open project error" << damaged;
    // The bytes are a marker: for this row no file is written at all.
    QTest::newRow("missing") << QByteArray("missing") << "Open file failed"
                             << "Please confirm whether the file exists!";
    ProjectFixture locked;
    locked.edit = [](ProjectSettings&, SystemParameters& sys, ProjectInfo&) {
        sys.bUsePWD = 1;
        sys.sPWD = "x";
    };
    // Title and text are empty because this refusal comes from the password prompt, and
    // refusedFilesChangeNothing() checks it in a branch of its own.
    QTest::newRow("wrong password") << locked.bytes() << ""
                                    << "";
}

void TestProjectCommands::refusedFilesChangeNothing()
{
    QFETCH(QByteArray, bytes);
    std::unique_ptr<MainWindow> w(makeWindow());
    newProject(*w, "Kept");
    w->createsavedlg();
    // The addresses are kept as well as the contents: a refused file must leave the same record
    // objects in place, not equal new ones, since pointers such as these would otherwise dangle.
    const SystemParameters* sys = w->session().systemParameters();
    const ProjectSettings* settings = w->session().settings();
    // Taken before the width is changed to 999; the width goes back to 800 further down, just
    // before the comparison.
    const QByteArray before = bytesOf(*w);
    const QString title = w->windowTitle();
    const int scenes = w->session().scenes().size();
    w->session().settings()->nEditorWidth = 999; // an unsaved change
    w->session().setModified();
    // No lets the open go on without saving. The project must still be open and marked modified
    // after the refusal, or the unsaved width would be lost unnoticed.
    m_answer = QMessageBox::No; // do not save it first

    const QString bad = m_home->path() + "/bad.pnw";
    if (bytes != "missing") {
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    Prompter::setDialogHandler([](QDialog& d) {
        if (auto* prompt = qobject_cast<QFilePassWordDlg*>(&d)) {
            prompt->form()->FilePassWordEntry->setText("wrong");
            prompt->form()->OKBtn->click(); // refused, the prompt stays
            prompt->form()->CancelBtn->click();
            return prompt->result();
        }
        return int(QDialog::Rejected);
    });
    // Drops the boxes of the steps before, so that index 0 is the save question and index 1 the
    // refusal.
    m_boxes.clear();
    w->createopenprodlg(bad);
    // The save question, then the refusal's own box (none after a refused password).
    QVERIFY(!m_boxes.isEmpty());
    QCOMPARE(m_boxes.first().text, QString("Is Save The Current Project ?"));
    if (QTest::currentDataTag() == QLatin1String("wrong password")) {
        QCOMPARE(m_boxes.size(), 2);
        QCOMPARE(m_boxes[1].text, QString("Please enter the correct file password!"));
    } else {
        QCOMPARE(m_boxes.size(), 2);
        QTEST(m_boxes[1].title, "title");
        QFETCH(QString, text);
        if (text.contains("%1"))
            text = text.arg(QDir::toNativeSeparators(bad));
        QCOMPARE(m_boxes[1].text, text);
    }
    QCOMPARE(w->session().systemParameters(), sys);
    QCOMPARE(w->session().settings(), settings);
    QCOMPARE(w->session().settings()->nEditorWidth, 999);
    w->session().settings()->nEditorWidth = 800;
    QCOMPARE(bytesOf(*w), before);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->session().scenes().size(), scenes);
    // The version of the refused file, 124 in one row, must not reach the session or its document.
    QCOMPARE(w->session().formatVersion(), 123);
    QCOMPARE(w->session().document().fileFormatVersion, 123);
    QVERIFY(w->session().isOpen());
    QVERIFY(w->session().isModified());
}

void TestProjectCommands::passwordPrompt()
{
    ProjectFixture locked;
    // The callback changes the records just before the fixture writes them, which gives a file
    // with a plain password, to be turned into a hash by the save below.
    locked.edit = [](ProjectSettings&, SystemParameters& sys, ProjectInfo&) {
        sys.bUsePWD = 1;
        sys.sPWD = "Abc1";
    };
    const QString path = m_home->path() + "/locked.pnw";
    QVERIFY(locked.writeTo(path));
    std::unique_ptr<MainWindow> w(makeWindow());
    int attempts = 0;
    QString title;
    QSize size;
    bool textKept = true;
    Prompter::setDialogHandler([&](QDialog& d) {
        auto* prompt = qobject_cast<QFilePassWordDlg*>(&d);
        if (!prompt)
            return int(QDialog::Rejected);
        prompt->show();
        title = prompt->windowTitle();
        size = prompt->size();
        // Capitals and a trailing blank both count, so the first two entries are refused and the
        // third is accepted. A refused entry stays in the field for correction.
        for (const char* entry : { "abc1", "Abc1 ", "Abc1" }) {
            ++attempts;
            prompt->form()->FilePassWordEntry->setText(entry);
            // Enter in the field presses OK.
            QTest::keyClick(prompt->form()->FilePassWordEntry, Qt::Key_Return);
            if (prompt->result() == QDialog::Accepted)
                break;
            textKept = textKept && prompt->form()->FilePassWordEntry->text() == entry;
        }
        return prompt->result();
    });
    w->createopenprodlg(path);
    QCOMPARE(attempts, 3);
    QCOMPARE(title, QString("Pass word"));
    QCOMPARE(size, QSize(379, 100));
    QVERIFY(textKept);
    QCOMPARE(m_boxes.size(), 2); // one warning per wrong entry
    QVERIFY(w->session().isOpen());
    // Saved again, the password is kept as a hash only.
    w->createsavedlg();
    // Reads the saved file with a second document and lets the password callback catch what is
    // stored. Returning true accepts the password, so the read goes on to its end.
    ProjectDocument reread;
    ProjectDocument::ReadOptions o;
    QString stored;
    o.askPassword = [&stored](const QString& s) {
        stored = s;
        return true;
    };
    QCOMPARE(reread.read(path, o), ProjectDocument::OpenError::None);
    QVERIFY(stored.startsWith("pbkdf2-sha256$"));
}

void TestProjectCommands::failedSaveKeepsProjectOpen()
{
    std::unique_ptr<MainWindow> w(makeWindow());
    newProject(*w, "Blocked");
    // The project folder is a file: the save cannot write.
    QFile blocker(m_home->path() + "/file");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A plain file stands where the path needs a folder, so neither the folder sub nor the project
    // can be made below it.
    w->session().info()->sFolder = m_home->path() + "/file/sub/";
    m_boxes.clear();
    w->closeProject(); // OK: save first
    // The first box is the save question, answered OK, and the second reports the failure. Closing
    // has to stop there, because going on would throw the unsaved project away.
    QCOMPARE(m_boxes.size(), 2);
    QCOMPARE(m_boxes[1].title, QString("Save failed"));
    QVERIFY(w->session().isOpen()); // still open, still unsaved
    QVERIFY(w->session().isModified());
    m_boxes.clear();
    // New meets the same failed save, so it must give up too before it replaces the records.
    w->createprodlg();
    QVERIFY(w->session().isOpen());
    QCOMPARE(w->session().info()->sProjectName, QString("Blocked"));
}

void TestProjectCommands::cancelledQuestionKeepsProject()
{
    std::unique_ptr<MainWindow> w(makeWindow());
    newProject(*w, "Stay");
    const QString title = w->windowTitle();
    // Cancel stops Close, New and Open at their question. That makes three boxes in all, and the
    // file named for the open need not exist because it is never reached.
    m_answer = QMessageBox::Cancel;
    w->closeProject();
    w->createprodlg();
    // Open empties the compile figures before it asks; nothing else changes.
    w->parts().pageMemoryEdit->setText("12KB");
    w->parts().compressedSizeEdit->setText("3KB");
    w->parts().resolutionEdit->setText("800*480");
    w->createopenprodlg(m_home->path() + "/whatever.pnw");
    QCOMPARE(m_boxes.size(), 3);
    QCOMPARE(w->windowTitle(), title);
    QVERIFY(w->session().isOpen());
    QCOMPARE(w->session().info()->sProjectName, QString("Stay"));
    QVERIFY(w->parts().pageMemoryEdit->text().isEmpty());
    QVERIFY(w->parts().compressedSizeEdit->text().isEmpty());
    QCOMPARE(w->parts().resolutionEdit->text(), QString("800*480"));
}

void TestProjectCommands::olderFileAsksToBeSaved()
{
    // The two versions stand on either side of 114, up to which an opened project is marked
    // modified: 110 asks to be saved, 120 does not. Both get a backup beside the file, such as
    // old110.pnw.110ubrbak.
    for (int version : { 110, 120 }) {
        ProjectFixture old;
        old.version = version;
        const QString path = m_home->path() + QString("/old%1.pnw").arg(version);
        QVERIFY(old.writeTo(path));
        std::unique_ptr<MainWindow> w(makeWindow());
        w->createopenprodlg(path);
        QVERIFY(QFile::exists(path + QString(".%1ubrbak").arg(version)));
        QCOMPARE(w->session().isModified(), version <= 114);
        // The session works in format 123 from the open onwards, while the document remembers the
        // version found in the file.
        QCOMPARE(w->session().formatVersion(), 123);
        QCOMPARE(w->session().document().fileFormatVersion, version);
        w->session().markSaved();
    }
}

void TestProjectCommands::recentFiles()
{
    std::unique_ptr<MainWindow> w(makeWindow());
    const QString base = m_home->path();
    // The slot is called by its name, so a renamed slot still compiles; invokeMethod() then
    // returns false and QVERIFY reports it.
    QVERIFY(QMetaObject::invokeMethod(w.get(), "addRecentFile", Q_ARG(QString, base + "/a.pnw")));
    QVERIFY(QMetaObject::invokeMethod(
        w.get(), "addRecentFile", Q_ARG(QString, base + "/./a.pnw"))); // the same file
    QCOMPARE(ProjectCommands::recentFiles(), QStringList({ base + "/a.pnw" }));
    // With a.pnw this makes five files for a list of four. The newest stands first, so a.pnw drops
    // off the end.
    for (const char* name : { "b.pnw", "c.PNW", "d.bak", "e.pnw" })
        QVERIFY(
            QMetaObject::invokeMethod(w.get(), "addRecentFile", Q_ARG(QString, base + "/" + name)));
    QCOMPARE(ProjectCommands::recentFiles(),
        QStringList({ base + "/e.pnw", base + "/d.bak", base + "/c.PNW", base + "/b.pnw" }));
    // Shown: the project files only.
    QCOMPARE(w->parts().recentFileActs[0]->text(), "&1 " + base + "/e.pnw");
    // d.bak holds the second place in the list but gets no menu entry, so c.PNW moves up to index
    // 1. Three project files are left, and the fourth action stays hidden.
    QCOMPARE(w->parts().recentFileActs[1]->data().toString(), base + "/c.PNW");
    QVERIFY(w->parts().recentFileActs[2]->isVisible());
    QVERIFY(!w->parts().recentFileActs[3]->isVisible());
    // A missing file shows its box and leaves the list.
    w->parts().recentFileActs[0]->trigger();
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].title, QString("Open file failed"));
    QVERIFY(!ProjectCommands::recentFiles().contains(base + "/e.pnw"));
    // A path's own "&" is shown, not taken as the entry's mnemonic.
    const QString ampersand = base + "/R&D %1 100%.pnw";
    // The name also holds %1 and a bare %, which a text built with QString::arg() could take for a
    // placeholder; they must come through unchanged.
    QVERIFY(QMetaObject::invokeMethod(w.get(), "addRecentFile", Q_ARG(QString, ampersand)));
    QAction* first = w->parts().recentFileActs[0];
    // Doubling the & makes Qt show it as a character. iconText() strips the mnemonic marks again,
    // and Alt+1 remains the mnemonic of the entry.
    QCOMPARE(first->text(), "&1 " + QString(ampersand).replace("&", "&&"));
    QCOMPARE(first->iconText(), "1 " + ampersand);
    QCOMPARE(QKeySequence::mnemonic(first->text()), QKeySequence(Qt::ALT | Qt::Key_1));
    QCOMPARE(first->data().toString(), ampersand);
}

// The recent-file list, the folder the Open dialog starts in and the Save As
// folder are kept under the work folder, under the documented names, and
// nowhere in the user's configuration.
void TestProjectCommands::settingsUnderTheWorkFolder()
{
    std::unique_ptr<MainWindow> w(makeWindow());
    newProject(*w, "Demo");
    const QString project = m_home->path() + "/Demo.pnw";
    w->createsavedlg();
    QVERIFY(QFile::exists(project));
    // The folder and file names are the organisation and application names set in initTestCase().
    QSettings recent(m_home->path() + "/PanelWeft/recent pro files.ini", QSettings::IniFormat);
    QCOMPARE(recent.value("recentFileList").toStringList(), QStringList { project });

    // Save As remembers its folder; the next Open starts at the newest file.
    QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath("Copy.pnw");
    Prompter::setSaveFileHandler(
        [&copy](const QString&, const QString&, const QString&) { return copy; });
    QVERIFY(QMetaObject::invokeMethod(w.get(), "on_action_save_as_triggered"));
    QVERIFY(QFile::exists(copy));
    // This file uses the same key but holds one folder as a string, not a list of files.
    QSettings saveAs(m_home->path() + "/recentFileList.ini", QSettings::IniFormat);
    QCOMPARE(saveAs.value("recentFileList").toString(), elsewhere.path());
    w->closeProject();
    // The first window is destroyed so that the start folder is asked of a window that has opened
    // and saved nothing itself.
    w.reset();
    std::unique_ptr<MainWindow> next(makeWindow());
    QString startedIn;
    Prompter::setOpenFileHandler([&startedIn](const QString&, const QString& dir, const QString&) {
        startedIn = dir;
        return QString();
    });
    // An empty path makes the command ask for a file. The handler notes the folder it is offered
    // and returns an empty name, which ends the open like a cancelled dialog.
    next->createopenprodlg(QString());
    QCOMPARE(startedIn, elsewhere.path());
    const QStringList userList = QSettings().value("recentFileList").toStringList();
    QVERIFY(!userList.contains(project) && !userList.contains(copy));
    QVERIFY(QSettings("recentFileList", QString()).value("recentFileList").toString()
        != elsewhere.path());
}

// Save As of a name without the suffix writes the file with it, and the
// title and the next save name that file.
void TestProjectCommands::saveAsNamesTheFileWritten_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::newRow("without the suffix") << "Copy";
    QTest::newRow("with the suffix") << "Copy.pnw";
}

void TestProjectCommands::saveAsNamesTheFileWritten()
{
    QFETCH(QString, chosen);
    std::unique_ptr<MainWindow> w(makeWindow());
    newProject(*w, "Demo");
    QTemporaryDir elsewhere;
    const QString written = elsewhere.filePath("Copy.pnw");
    Prompter::setSaveFileHandler(
        [&](const QString&, const QString&, const QString&) { return elsewhere.filePath(chosen); });
    QVERIFY(QMetaObject::invokeMethod(w.get(), "on_action_save_as_triggered"));
    QVERIFY(QFile::exists(written));
    QVERIFY(!QFile::exists(elsewhere.filePath("Copy")));
    QVERIFY2(w->windowTitle().startsWith("PanelWeft--" + QDir::toNativeSeparators(written) + "--"),
        qPrintable(w->windowTitle()));
    // Deleting the file and saving again shows where Save now writes. A check without the deletion
    // would pass on the file that Save As had left.
    QVERIFY(QFile::remove(written));
    w->session().setModified();
    w->createsavedlg();
    QVERIFY(QFile::exists(written));
    // Nothing else may remain in the folder: no file without the suffix and no temporary one.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList { "Copy.pnw" });
}

// Save writes a project back to the file it was opened from, also when that
// file's suffix is not in small letters (a file copied from elsewhere).
void TestProjectCommands::saveWritesTheFileOpened_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("small letters") << "Demo.pnw";
    QTest::newRow("capitals") << "DEMO.PNW";
    QTest::newRow("mixed") << "Demo.Pnw";
}

void TestProjectCommands::saveWritesTheFileOpened()
{
    QFETCH(QString, file);
    const QString path = m_home->path() + "/" + file;
    QVERIFY(ProjectFixture().writeTo(path));
    std::unique_ptr<MainWindow> w(makeWindow());
    w->createopenprodlg(path);
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.value(0).text));
    const QString title = w->windowTitle();
    // A direct write to a record does not raise the modified flag, so the test sets it by hand.
    w->session().systemParameters()->sScreensaver = "changed";
    w->session().setModified();
    w->createsavedlg();
    QVERIFY(!w->session().isModified());
    // A save that spelled the suffix anew would leave DEMO.PNW and DEMO.pnw side by side on a file
    // system that tells capitals apart. The recent-file settings lie in a subfolder and so are not
    // listed.
    QCOMPARE(QDir(m_home->path()).entryList({ "*" }, QDir::Files), QStringList({ file }));
    QCOMPARE(ProjectCommands::recentFiles().value(0), path);
    QCOMPARE(w->windowTitle(), title);
    // A message row's jump titles the window with the file once.
    w->messages().MessageOut("row", MSG_NORMAL);
    w->messages().MsgOutputListDoubleClicked(w->messages().table()->rowCount() - 1, 0);
    QVERIFY2(
        w->windowTitle().startsWith("PanelWeft--" + path + "--"), qPrintable(w->windowTitle()));
    QCOMPARE(w->windowTitle().count(".pnw", Qt::CaseInsensitive), 1);
    w->closeProject();
    // The reopening reads the change from disk, which shows that it went into this very file.
    w->createopenprodlg(path);
    QCOMPARE(w->session().systemParameters()->sScreensaver, QString("changed"));
}

// A recipe and a data log whose only change is an address typed into its
// field: OK keeps the address, and so do the saved file and its reopening.
void TestProjectCommands::typedAddressesSavedAndReopened()
{
    std::unique_ptr<MainWindow> w(makeWindow());
    newProject(*w, "Demo");
    const QString path = m_home->path() + "/Demo.pnw";
    // One handler serves both dialogs and tells them apart by object name. The recipe's box is
    // ticked now, so that the address alone is left to change later.
    Prompter::setDialogHandler([](QDialog& d) {
        const bool recipe = d.objectName() == QLatin1String("RecipePropertyDialog");
        d.findChild<QLineEdit*>(recipe ? "sRecipeName" : "sHisdatalogName")->setText("first");
        if (recipe)
            d.findChild<QCheckBox*>("bWRecipeToPlc")->setChecked(true);
        d.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        return d.result();
    });
    QVERIFY(QMetaObject::invokeMethod(w.get(), "handleCreateRecipe"));
    QVERIFY(QMetaObject::invokeMethod(w.get(), "handleCreateHisdatalog"));
    // Saved here to clear the modified flag; when it is raised again further down, the typed
    // addresses are the cause.
    w->createsavedlg();
    QVERIFY(!w->session().isModified());

    // As the user does it: select the field's text, type, press OK.
    Prompter::setDialogHandler([](QDialog& d) {
        const bool recipe = d.objectName() == QLatin1String("RecipePropertyDialog");
        d.show();
        auto* field = d.findChild<QLineEdit*>(recipe ? "sWRecipeAddr" : "sReadAddr");
        field->setFocus();
        // Without the selection the keys would be added to any text already there. Key events are
        // used because setText() does not emit textEdited(), so a dialog that listens for typing
        // would miss it.
        field->selectAll();
        QTest::keyClicks(field, recipe ? "LW12" : "LW7");
        d.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        return d.result();
    });
    using R = ProjectTreeController::Request;
    // The signals stand for the project tree asking to open the recipe and then the data log made
    // above. The connected slots run before emit returns, so the fields can be checked at once.
    emit w->treeController()->requested(R::OpenRecipe, nullptr, 0);
    emit w->treeController()->requested(R::OpenDataLog, nullptr, 0);
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.value(0).text));
    QCOMPARE(w->session().systemParameters()->recipes.first().writeAddr.sText, QString("LW12"));
    QCOMPARE(w->session().systemParameters()->dataLogs.first().sampleAddr.sText, QString("LW7"));
    QVERIFY(w->session().isModified());
    w->createsavedlg();
    w->closeProject();
    w->createopenprodlg(path);
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.value(0).text));
    QCOMPARE(w->session().systemParameters()->recipes.first().writeAddr.sText, QString("LW12"));
    QCOMPARE(w->session().systemParameters()->dataLogs.first().sampleAddr.sText, QString("LW7"));
}

void TestProjectCommands::newDialogChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    // Names such as COM1 are device names on Windows and are refused in any mix of capitals; COM10
    // and LPT1 pass. An empty title stands for a name that is accepted.
    QTest::newRow("COM1") << "COM1"
                          << "Warning: Project name is not supported";
    QTest::newRow("com5") << "com5"
                          << "Warning: Project name is not supported";
    QTest::newRow("Com9") << "Com9"
                          << "Warning: Project name is not supported";
    QTest::newRow("empty") << ""
                           << "Warning";
    // The slash makes x a folder that does not exist, so the trial file cannot be created.
    QTest::newRow("missing folder") << "x/y"
                                    << "Creating file error!";
    QTest::newRow("COM10") << "COM10"
                           << "";
    QTest::newRow("LPT1") << "LPT1"
                          << "";
}

void TestProjectCommands::newDialogChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    std::unique_ptr<MainWindow> w(makeWindow());
    // The dialog's pages write into the records of a new project, so these must exist before the
    // dialog is built. createprodlg() is passed by, which leaves the dialog here for the test to
    // drive.
    QVERIFY(QMetaObject::invokeMethod(w.get(), "newProjectData"));
    qNewProDlgEx dialog(w.get());
    dialog.projectPage()->form()->newprojectwizard_name->setText(name);
    dialog.projectPage()->form()->newpro_label_pos->setText(m_home->path() + "/");
    dialog.form()->pushButton_Next->click();
    if (title.isEmpty()) {
        QVERIFY(m_boxes.isEmpty());
        // isVisibleTo() tells whether the page would show if the dialog did; isVisible() would be
        // false for each page, as the dialog is never shown.
        QVERIFY(dialog.linkPage()->isVisibleTo(&dialog));
        QCOMPARE(dialog.windowTitle(), QString("Communications Link"));
    } else {
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].title, title);
        QVERIFY(dialog.projectPage()->isVisibleTo(&dialog));
    }
    // Next tries whether a file can be written, and the trial must leave nothing behind, be the
    // name accepted or not.
    QCOMPARE(QDir(m_home->path()).entryList({ "*.pnw" }), QStringList());
}

void TestProjectCommands::newDialogProbeKeepsExistingFile()
{
    std::unique_ptr<MainWindow> w(makeWindow());
    QVERIFY(QMetaObject::invokeMethod(w.get(), "newProjectData"));
    // A file whose name begins with the project's but goes on with another letter: the write trial
    // of Next must neither overwrite nor delete it, and the replace question must not come up for
    // it.
    const QString other = m_home->path() + "/Demoa.pnw";
    QFile f(other);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("another project");
    f.close();
    qNewProDlgEx dialog(w.get());
    dialog.projectPage()->form()->newprojectwizard_name->setText("Demo");
    dialog.projectPage()->form()->newpro_label_pos->setText(m_home->path() + "/");
    dialog.form()->pushButton_Next->click();
    QVERIFY(m_boxes.isEmpty());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("another project"));
    QCOMPARE(QDir(m_home->path()).entryList({ "*.pnw" }), QStringList({ "Demoa.pnw" }));
}

void TestProjectCommands::newDialogReplaceQuestion()
{
    std::unique_ptr<MainWindow> w(makeWindow());
    QVERIFY(QMetaObject::invokeMethod(w.get(), "newProjectData"));
    QFile f(m_home->path() + "/Demo.pnw");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    qNewProDlgEx dialog(w.get());
    dialog.projectPage()->form()->newprojectwizard_name->setText("Demo");
    dialog.projectPage()->form()->newpro_label_pos->setText(m_home->path() + "/");
    // With No the page stays and the next click asks again. With OK the dialog moves on, and the
    // second Next leaves the connection page, where no question is due: two boxes in all.
    m_answer = QMessageBox::No;
    dialog.form()->pushButton_Next->click();
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].text, QString("File already exists, do you want to replace it?"));
    QVERIFY(dialog.projectPage()->isVisibleTo(&dialog));
    m_answer = QMessageBox::Ok;
    dialog.form()->pushButton_Next->click();
    dialog.form()->pushButton_Next->click(); // asked once only
    QCOMPARE(m_boxes.size(), 2);
    QVERIFY(dialog.startPage()->isVisibleTo(&dialog));
    // Two steps back lead from the start page to the project page, where the name may be changed;
    // the earlier consent no longer counts.
    dialog.form()->pushButton_Pre->click();
    dialog.form()->pushButton_Pre->click();
    dialog.form()->pushButton_Next->click(); // back on the project page: asked again
    QCOMPARE(m_boxes.size(), 3);
}

// The file that the replace question names is the one the first save writes
// and the title shows, also for a name that already ends in ".pnw".
void TestProjectCommands::firstSaveWritesTheFileAskedAbout_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain name") << "Demo";
    QTest::newRow("name with the suffix") << "Demo.pnw";
}

void TestProjectCommands::firstSaveWritesTheFileAskedAbout()
{
    QFETCH(QString, name);
    const QString path = m_home->path() + "/Demo.pnw";
    QFile other(path);
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("another project");
    other.close();
    std::unique_ptr<MainWindow> w(makeWindow());
    bool stayed = false;
    // This handler looks at the page and then cancels. `stayed` must be taken here, since the
    // dialog is at hand only inside the handler.
    Prompter::setDialogHandler([&](QDialog& d) {
        auto* dialog = qobject_cast<qNewProDlgEx*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->projectPage()->form()->newprojectwizard_name->setText(name);
        dialog->projectPage()->form()->newpro_label_pos->setText(m_home->path() + "/");
        dialog->form()->pushButton_Next->click();
        stayed = dialog->projectPage()->isVisibleTo(dialog);
        dialog->form()->pushButton_Cancel->click();
        return dialog->result();
    });
    m_answer = QMessageBox::No;
    w->createprodlg();
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].text, QString("File already exists, do you want to replace it?"));
    QVERIFY(stayed);
    // 15 is the length of the text "another project", so the file still has its old size.
    QCOMPARE(other.size(), qint64(15));

    m_boxes.clear();
    m_answer = QMessageBox::Ok;
    newProject(*w, name);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(w->session().isOpen());
    QCOMPARE(w->windowTitle(), path);
    w->createsavedlg();
    QVERIFY(!w->session().isModified());
    // The pattern with a second star would also find Demo.pnw.pnw or a backup, neither of which
    // may exist.
    QCOMPARE(
        QDir(m_home->path()).entryList({ "*.pnw*" }, QDir::Files), QStringList({ "Demo.pnw" }));
    QCOMPARE(ProjectCommands::recentFiles(), QStringList({ path }));
}

void TestProjectCommands::projectPageDirection()
{
    std::unique_ptr<MainWindow> w(makeWindow());
    QVERIFY(QMetaObject::invokeMethod(w.get(), "newProjectData"));
    // The page gets no session passed in: it reads and writes the settings of the project that
    // newProjectData() has just made, which `s` points to.
    QNewProjectWizard page;
    const ProjectSettings* s = w->session().settings();
    QCOMPARE(page.form()->HMImodel->currentText(), QString("PW-070W"));
    QCOMPARE(page.form()->resolution->text(), QString("800*480"));
    QCOMPARE(s->sModelText, QString("PW-070W"));
    QCOMPARE(s->nEditorWidth, 800);
    // Entry 1 is the vertical direction: 800 x 480 becomes 480 x 800 and nOrientation becomes 2.
    page.form()->showmodel->setCurrentIndex(1);
    QCOMPARE(s->nEditorWidth, 480);
    QCOMPARE(s->nEditorHeight, 800);
    QCOMPARE(s->nOrientation, 2);
    // The chooser is static and stands in for the folder dialog, so it must be cleared again after
    // the click or it would answer for later pages too. The page adds the closing slash itself.
    QNewProjectWizard::setFolderChooser([](QWidget*) { return QString("/data/hmi"); });
    page.form()->newpro_pushButton->click();
    QNewProjectWizard::setFolderChooser({});
    QCOMPARE(page.form()->newpro_label_pos->text(), QString("/data/hmi/"));
    page.form()->HMISeries->setCurrentText("PW Pro");
    QCOMPARE(page.form()->comboBox_size->findText("3.5 inch"), -1); // only the series' sizes
    QCOMPARE(page.form()->HMImodel->currentText(), QString("PW-070H"));
    QCOMPARE(s->sModelText, QString("PW-070H"));
    // Another model while "Vertical" is chosen: its sizes unswapped, the direction kept.
    QCOMPARE(s->nEditorWidth, 1024);
    QCOMPARE(s->nEditorHeight, 600);
    QCOMPARE(s->nOrientation, 2);
}

// The sizes each series has models of, in catalogue order.
void TestProjectCommands::sizeListFollowsSeries_data()
{
    // systemDialogSizesOfTheCatalogue_data() uses these rows too, so a change here reaches both
    // tests.
    QTest::addColumn<QString>("series");
    QTest::addColumn<QStringList>("sizes");
    QTest::newRow("Lite") << "PW Lite" << QStringList { "3.5 inch", "4.0 inch", "4.3 inch" };
    QTest::newRow("Standard") << "PW Standard" << QStringList { "7.0 inch", "8.0 inch" };
    QTest::newRow("Pro") << "PW Pro" << QStringList { "7.0 inch", "10.1 inch" };
}

// The project page offers with each series only the sizes it has models
// of, in the catalogue's order; each lists exactly the models of the series
// and size, and the page and the settings show the model chosen.
void TestProjectCommands::sizeListFollowsSeries()
{
    QFETCH(QString, series);
    QFETCH(QStringList, sizes);
    std::unique_ptr<MainWindow> w(makeWindow());
    QVERIFY(QMetaObject::invokeMethod(w.get(), "newProjectData"));
    QNewProjectWizard page;
    const Ui::QNewProjectWizard* f = page.form();
    f->HMISeries->setCurrentText(series);
    QStringList offered;
    for (int i = 0; i < f->comboBox_size->count(); ++i)
        offered << f->comboBox_size->itemText(i);
    QCOMPARE(offered, sizes);
    const QMap<QString, PanelModel>& models = ZUDModelProvide::models()->modelMap();
    for (const QString& size : sizes) {
        f->comboBox_size->setCurrentText(size);
        // An empty model box would let the loop below pass without checking anything.
        QVERIFY2(f->HMImodel->count() > 0, qPrintable(size));
        for (int i = 0; i < f->HMImodel->count(); ++i) {
            const PanelModel m = models.value(f->HMImodel->itemText(i));
            QCOMPARE(m.seriesText(), series);
            QCOMPARE(m.sizeText(), size);
        }
        // The page and the settings show the model now chosen.
        const PanelModel shown = models.value(f->HMImodel->currentText());
        QCOMPARE(f->resolution->text(), shown.pixelsText());
        QCOMPARE(w->session().settings()->sModelText, f->HMImodel->currentText());
    }
}

// The system parameter dialog offers every size of the catalogue whatever
// the series; each size of the series gives models of that series and size,
// which OK takes.
void TestProjectCommands::systemDialogSizesOfTheCatalogue_data()
{
    sizeListFollowsSeries_data();
}

void TestProjectCommands::systemDialogSizesOfTheCatalogue()
{
    QFETCH(QString, series);
    QFETCH(QStringList, sizes);
    std::unique_ptr<MainWindow> w(makeWindow());
    QVERIFY(QMetaObject::invokeMethod(w.get(), "newProjectData"));
    const QMap<QString, PanelModel>& models = ZUDModelProvide::models()->modelMap();
    // Each size gets fresh records and a fresh dialog, because OK writes the chosen model into
    // `settings` and the next dialog would start from it.
    for (const QString& size : sizes) {
        SystemParameters sys;
        sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
        ProjectSettings settings;
        settings.sPanelModel = QStringLiteral("PW-070W");
        SystemPropertyDialog dialog(nullptr, sys, settings, nullptr, {}, { "Screen1" });
        auto* seriesBox = dialog.findChild<QComboBox*>("comboBox_HMISeries");
        auto* sizeBox = dialog.findChild<QComboBox*>("comboBox_size");
        auto* modelBox = dialog.findChild<QComboBox*>("comboBox");
        QCOMPARE(sizeBox->currentText(), QString("7.0 inch")); // the project's model
        seriesBox->setCurrentText(series);
        QStringList offered;
        for (int i = 0; i < sizeBox->count(); ++i)
            offered << sizeBox->itemText(i);
        // The size box keeps the whole list after the series change, unlike the one of the project
        // page, so it can also name a size the series has no model of. The rows of this test name
        // sizes that have one.
        QCOMPARE(offered, ZUDModelProvide::models()->sizeList());
        sizeBox->setCurrentText(size);
        QVERIFY2(modelBox->count() > 0, qPrintable(size));
        for (int i = 0; i < modelBox->count(); ++i) {
            QCOMPARE(models.value(modelBox->itemText(i)).seriesText(), series);
            QCOMPARE(models.value(modelBox->itemText(i)).sizeText(), size);
        }
        const QString chosen = modelBox->currentText();
        m_boxes.clear();
        dialog.accept();
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.value(0).text));
        QCOMPARE(settings.sPanelModel, chosen);
    }
}

// The remembered model's size, series and name are preselected; a series
// change keeps the chosen size where the series has it, and otherwise takes
// the series' first size and model: no pair without a model is offered.
void TestProjectCommands::sizeKeptAcrossSeries()
{
    std::unique_ptr<MainWindow> w(makeWindow());
    QVERIFY(QMetaObject::invokeMethod(w.get(), "newProjectData"));
    QNewProjectWizard page;
    const Ui::QNewProjectWizard* f = page.form();
    QCOMPARE(f->comboBox_size->currentText(), QString("7.0 inch")); // PW-070W remembered
    QCOMPARE(f->HMISeries->currentText(), QString("PW Standard"));
    QCOMPARE(f->HMImodel->currentText(), QString("PW-070W"));
    // PW Pro has a 7.0 inch model too, so the size stays and the model changes from PW-070W to
    // PW-070H.
    f->HMISeries->setCurrentText("PW Pro");
    QCOMPARE(f->comboBox_size->currentText(), QString("7.0 inch"));
    QCOMPARE(f->HMImodel->currentText(), QString("PW-070H"));
    f->HMISeries->setCurrentText("PW Lite"); // no 7 inch model
    QCOMPARE(f->comboBox_size->findText("7.0 inch"), -1);
    QCOMPARE(f->comboBox_size->currentText(), QString("3.5 inch"));
    QVERIFY(f->HMImodel->count() > 0);
    const PanelModel shown
        = ZUDModelProvide::models()->modelMap().value(f->HMImodel->currentText());
    QCOMPARE(shown.sizeText(), QString("3.5 inch"));
    QCOMPARE(f->resolution->text(), shown.pixelsText());
    QCOMPARE(w->session().settings()->sModelText, f->HMImodel->currentText());

    // Next still refuses a page without a model (an empty catalogue).
    qNewProDlgEx dialog(w.get());
    const Ui::QNewProjectWizard* p = dialog.projectPage()->form();
    p->newprojectwizard_name->setText("NoModel");
    p->newpro_label_pos->setText(m_home->path() + "/");
    // Emptying the box by hand imitates an empty catalogue, since with the shipped files the page
    // has a model to offer.
    p->HMImodel->clear();
    m_boxes.clear();
    dialog.form()->pushButton_Next->click();
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].text, QString("Please enter the model."));
    QVERIFY(dialog.projectPage()->isVisibleTo(&dialog));
}

void TestProjectCommands::connectionPage()
{
    std::unique_ptr<MainWindow> w(makeWindow());
    QNewLinkWizard page;
    const Ui::QNewLinkWizard* f = page.form();
    QCOMPARE(f->newlinkwizard_linkport_combobox_2->currentText(), QString("MODBUS"));
    QCOMPARE(f->newlinkwizard_linkport_combobox_3->currentText(), QString("Modbus_RTU"));
    QCOMPARE(f->newlinkwizard_linkport_lineEdit->text(), QString("Modbus_RTU"));
    QCOMPARE(f->newlinkwizard_plcaddress_combobox->currentText(), QString("32"));
    QCOMPARE(f->newlinkwizard_linkname_lineedit->text(), QString("Connection 1"));
    QVERIFY(f->newlinkwizard_linkport_combobox_2->findText("MITSUBISHI(三菱)") >= 0);
    // A new maker refills the model box, and the name field follows the model chosen there.
    f->newlinkwizard_linkport_combobox_2->setCurrentText("MITSUBISHI(三菱)");
    QCOMPARE(f->newlinkwizard_linkport_combobox_3->currentText(), QString("Mitsubishi_Fx1n"));
    QCOMPARE(f->newlinkwizard_linkport_lineEdit->text(), QString("Mitsubishi_Fx1n"));
    // The list shows this maker with a second name in brackets; the record keeps the part before
    // the bracket.
    const ProtocolInfo p = ProjectCommands::firstProtocol(
        "P", "MITSUBISHI(三菱)", "Mitsubishi_Fx3U", w->session().catalogues().driverCatalogue);
    QCOMPARE(p.sMaker, QString("MITSUBISHI"));
    QCOMPARE(p.nTimeout, 1000);
    // A maker and model outside the driver catalogue still give a filled record: the name is cut
    // at the bracket and the other values are defaults, such as 32 for nMaxRwLen.
    const ProtocolInfo none = ProjectCommands::firstProtocol(
        "P", "ABC(xyz)", "Q", w->session().catalogues().driverCatalogue);
    QCOMPARE(none.sMaker, QString("ABC"));
    QCOMPARE(none.nMaxRwLen, 32);
    QCOMPARE(none.nCollectRate, 1);
}

void TestProjectCommands::logoDialog()
{
    std::unique_ptr<MainWindow> w(makeWindow());
    newProject(*w, "Logo");
    MidifyLogo* dialog = w->parts().logoDialog;
    // The signal loads the dialog from the project's settings; from then on it works on its own
    // list, which reaches the project with OK.
    emit w->ModifyLogoScreenDlg();
    const Ui::MidifyLogo* f = dialog->form();
    QCOMPARE(dialog->workingList().size(), 1);
    QVERIFY(f->radioButton->isChecked());
    QCOMPARE(f->spinBox->maximum(), 60);

    const QString png = m_home->path() + "/one.png";
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(png));
    const QString bad = m_home->path() + "/bad.png";
    QFile badFile(bad);
    QVERIFY(badFile.open(QIODevice::WriteOnly));
    badFile.write("not a picture");
    badFile.close();
    const QString svg = m_home->path() + "/two.svg";
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::WriteOnly));
    svgFile.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\"/>");
    svgFile.close();
    // The broken file costs a box and is skipped, while the other two join the picture already
    // there, 1 + 2 = 3. The first picture added becomes the current one.
    MidifyLogo::setFilesChooser([&](QWidget*, const QString&) {
        return QStringList({ png, bad, svg });
    });
    f->pushButton_Pics->click();
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].text, QString("Image loading failed!"));
    QCOMPARE(dialog->workingList().size(), 3);
    QCOMPARE(f->tableWidget_list->rowCount(), 3);
    QCOMPARE(dialog->workingList()[2].sType, QString("SVG"));
    QCOMPARE(dialog->workingList()[2].nWidth, 40);
    QCOMPARE(dialog->currentPicture().sFileName, QString("one.png"));
    // Past 128 pictures the whole choice is refused.
    MidifyLogo::setFilesChooser([&](QWidget*, const QString&) { return QStringList(126, png); });
    // 3 + 126 = 129 is one over the limit. Nothing is taken, not even the 125 that would fit, so
    // the list stays at 3.
    f->pushButton_Pics->click();
    QCOMPARE(m_boxes.last().text, QString("The total number of images used cannot exceed 128"));
    QCOMPARE(dialog->workingList().size(), 3);
    MidifyLogo::setFilesChooser({});
    // Row 2 is the SVG; moving it up swaps it with one.png at index 1.
    f->tableWidget_list->setCurrentCell(2, 0);
    f->pbtn_moveup->click();
    QCOMPARE(dialog->workingList()[1].sType, QString("SVG"));
    shoot(dialog, "logo-dialog");
    // OK stores the list, and sStartPicture must then name its first entry.
    f->pushButton_sure->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    const ProjectSettings* s = w->session().settings();
    QCOMPARE(s->startImages.size(), 3);
    QCOMPARE(s->sStartPicture, s->startImages[0].sName);
    QCOMPARE(s->nPictureSource, 4);
    // Mode 1 with nothing in the list is refused and stores nothing: Cancel
    // afterwards leaves the project without a start-up screen.
    w->session().settings()->startImages.clear();
    w->session().settings()->nStartMode = 0;
    emit w->ModifyLogoScreenDlg();
    f->radioButton->click();
    QVERIFY(f->radioButton->isChecked());
    f->newscreen_picture_lineedit->clear();
    m_boxes.clear();
    f->pushButton_sure->click();
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].text, QString("Picture cannot be empty"));
    f->pushButton_cancel->click();
    QCOMPARE(s->nStartMode, quint8(0));
}

void TestProjectCommands::logoDialogPicks_data()
{
    // `gallery` chooses between the gallery and the project's picture library. An empty answer
    // stands for a cancelled pick, an empty message for no box; a row with a message is a refusal
    // and gives a part of its text.
    QTest::addColumn<bool>("gallery");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("animation");
    QTest::addColumn<QString>("message");
    QTest::newRow("library picture") << false << "good" << false << "";
    QTest::newRow("library picture, animation") << false << "good" << true << "";
    QTest::newRow("library cancelled") << false << "" << false << "";
    QTest::newRow("library without bytes") << false << "empty" << false << "Image corrupted";
    QTest::newRow("library GIF") << false << "anim" << false << "GIF images can only";
    QTest::newRow("gallery picture") << true << "valve_1.tpx" << false << "";
    QTest::newRow("gallery picture, animation") << true << "valve_1.tpx" << true << "";
    QTest::newRow("gallery cancelled") << true << "" << false << "";
    QTest::newRow("gallery link leading out") << true << "out.tpx" << false << "gallery";
}

// Both picture buttons are there to use. A picture picked becomes the start
// picture (or joins the animation) and OK stores it; a refused or cancelled
// pick says why and leaves the list and the stored settings as they were.
void TestProjectCommands::logoDialogPicks()
{
    QFETCH(bool, gallery);
    QFETCH(QString, answer);
    QFETCH(bool, animation);
    QFETCH(QString, message);
    std::unique_ptr<MainWindow> w(makeWindow());
    newProject(*w, "Pick");
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                           "<rect width='10' height='10' fill='red'/></svg>";
    // The map key and the record's name are the same. The second record has no bytes and the third
    // is a GIF, each of which must be refused with a message of its own.
    w->session().pictures().insert("good", PicLibInfo { "good", "good.svg", "SVG", 10, 10, svg });
    w->session().pictures().insert("empty", PicLibInfo { "empty", "empty.png", "PNG", 4, 3, {} });
    w->session().pictures().insert(
        "anim", PicLibInfo { "anim", "anim.gif", "GIF", 4, 3, "GIF89a" });
    QTemporaryDir program;
    QTemporaryDir outside;
    const QString valve
        = PictureAnswers::makeValveGallery(program.path(), outside.filePath("secret.tpx"), svg);
    QVERIFY(!valve.isEmpty());
    // An empty answer must stay empty; with the folder put in front it would name the folder and
    // no longer mean Cancel.
    const QString answerPath = answer.isEmpty() ? QString() : valve + "/" + answer;
    // Each helper returns a negative number for a dialog it does not know, so the library helper
    // is tried first and the gallery helper next. A dialog that neither knows is rejected.
    Prompter::setDialogHandler([&](QDialog& d) {
        const int library = PictureAnswers::answerProjectPicture(d, answer);
        const int browser
            = library < 0 ? PictureAnswers::answerGalleryPicture(d, answerPath) : library;
        return browser < 0 ? int(QDialog::Rejected) : browser;
    });
    // Set after New has run with the real program folder, and put back right after the click,
    // before a failing check can leave the function.
    AppPaths::setProgramDirOverride(program.path());
    // The browser opens on the gallery a picture was last taken from.
    BrowseState::libraryPicturePath() = QDir::cleanPath(valve + "/valve_1.tpx");

    ProjectSettings* s = w->session().settings();
    // Mode 2 is the animation, in which a pick is added to the list; in the mode a new project
    // starts with, it replaces the one entry. The mode must be set before the signal loads the
    // dialog.
    if (animation)
        s->nStartMode = 2;
    MidifyLogo* dialog = w->parts().logoDialog;
    emit w->ModifyLogoScreenDlg();
    const Ui::MidifyLogo* f = dialog->form();
    QPushButton* button
        = gallery ? f->newscreen_sYspicture_pushButton : f->newscreen_picture_pushButton;
    QVERIFY(button->isVisibleTo(dialog));
    QVERIFY(button->isEnabled());
    const QVector<PicLibInfo> before = dialog->workingList();
    QCOMPARE(before.size(), 1);
    const QString field = f->newscreen_picture_lineedit->text();
    m_boxes.clear();
    button->click();
    AppPaths::setProgramDirOverride(QString());
    BrowseState::libraryPicturePath().clear();
    const bool taken = message.isEmpty() && !answer.isEmpty();
    if (message.isEmpty()) {
        QVERIFY(m_boxes.isEmpty());
    } else {
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY2(m_boxes.first().text.contains(message), qPrintable(m_boxes.first().text));
    }
    const QVector<PicLibInfo>& list = dialog->workingList();
    if (!taken) {
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().sName, before.first().sName);
        QCOMPARE(f->newscreen_picture_lineedit->text(), field);
    } else {
        QCOMPARE(list.size(), animation ? 2 : 1);
        QCOMPARE(f->tableWidget_list->rowCount(), list.size());
        // The new picture is the last entry in both cases: the second of two in an animation,
        // otherwise the one entry.
        const PicLibInfo& picked = list.last();
        QCOMPARE(picked.data, svg);
        QCOMPARE(picked.sFileName, gallery ? answer : QString("good.svg"));
        QCOMPARE(dialog->currentPicture().sName, picked.sName);
        QCOMPARE(f->newscreen_picture_lineedit->text(), answer);
        QVERIFY(!dialog->previewScene().items().isEmpty());
        if (animation)
            QCOMPARE(list.first().sName, before.first().sName);
    }
    // OK is pressed in each row, after a refused or cancelled pick too, and must then store the
    // old picture. In an animation the old one stays first, so its bytes are expected there as
    // well.
    f->pushButton_sure->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(s->startImages.size(), list.size());
    QCOMPARE(s->sStartPicture, list.first().sName);
    QCOMPARE(s->startImages.first().data, taken && !animation ? svg : before.first().data);
}

void TestProjectCommands::dialogPages()
{
    std::unique_ptr<MainWindow> w(makeWindow());
    QVERIFY(QMetaObject::invokeMethod(w.get(), "newProjectData"));
    qNewProDlgEx dialog(w.get());
    dialog.projectPage()->form()->newprojectwizard_name->setText("Line3");
    dialog.projectPage()->form()->newpro_label_pos->setText(m_home->path() + "/");
    QCOMPARE(dialog.windowTitle(), QString("New Project"));
    QVERIFY(!dialog.form()->pushButton_Pre->isVisibleTo(&dialog));
    shoot(&dialog, "new-project-1");
    dialog.form()->pushButton_Next->click();
    QCOMPARE(dialog.windowTitle(), QString("Communications Link"));
    // The maker is set first, because choosing it refills the model box; the other way round the
    // chosen model would be lost.
    dialog.linkPage()->form()->newlinkwizard_linkport_combobox_2->setCurrentText(
        "MITSUBISHI(三菱)");
    dialog.linkPage()->form()->newlinkwizard_linkport_combobox_3->setCurrentText("Mitsubishi_Fx3U");
    shoot(&dialog, "new-project-2");
    dialog.form()->pushButton_Next->click();
    QCOMPARE(dialog.windowTitle(), QString("Start Screen Set"));
    const Ui::QNewProStartScreen* start = dialog.startPage()->form();
    // The picture comes from the folder for the English interface that init() chose, and its name
    // carries the resolution of PW-070W.
    QVERIFY(start->StartScreen_Picture_Lineedit->text().endsWith("/extern_En/Start_800x480.png"));
    // Each Next delivers the model; earlier pictures stay beneath.
    QCOMPARE(dialog.startPage()->previewScene().items().size(), 2);
    QCOMPARE(w->session().settings()->nStartMode, quint8(1));
    QVERIFY(dialog.form()->pushButton_Done->isVisibleTo(&dialog));
    shoot(&dialog, "new-project-3");
    dialog.form()->pushButton_Done->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The project information keeps the maker as the list shows it, with the bracket, while the
    // protocol record holds the part before it.
    QCOMPARE(w->session().info()->sMakerText, QString("MITSUBISHI(三菱)"));
    QCOMPARE(w->session().info()->sProtocolName, QString("Mitsubishi_Fx3U"));
    emit w->ModifyLogoScreenDlg();
    shoot(w->parts().logoDialog, "logo-dialog-loaded");
}

QTEST_MAIN(TestProjectCommands)
#include "tst_projectcommands.moc"
