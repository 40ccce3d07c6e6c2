// The project document slots of the main window: new, open, save, save-as,
// close and the recent-file list.
#include "app/mainwindow.h"

#include "app/buildcontroller.h"
#include "app/mainwindowproject.h"
#include "app/messagepane.h"
#include "app/mydockwidget.h"
#include "app/qfilepassworddlg.h"
#include "app/qnewprodlgex.h"
#include "base/apppaths.h"
#include "base/browsestate.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "base/worksettings.h"
#include "compiler/compilethrd.h"
#include "document/projectsession.h"
#include "editor/mygraphicsview.h"
#include "editor/zuddrawscene.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUndoStack>

using ProjectCommands::state;

namespace {

using UiLanguage::pick;

// Ok means save first, No means go on without saving, and callers treat any other answer as a
// cancel. questionMark changes just the Chinese wording.
QMessageBox::StandardButton askSave(MainWindow* w, bool questionMark)
{
    PromptRequest request;
    request.icon = QMessageBox::Information;
    request.title = pick("Prompt", "提示");
    request.text = bEnglishUi ? QStringLiteral("Is Save The Current Project ?")
                              : (questionMark ? QStringLiteral("是否保存当前工程？")
                                              : QStringLiteral("是否保存当前工程"));
    request.buttons = QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel;
    request.buttonTexts[QMessageBox::Ok] = pick("OK", "确定");
    request.buttonTexts[QMessageBox::No] = pick("No", "否");
    request.buttonTexts[QMessageBox::Cancel] = pick("Cancel", "取消");
    return Prompter::ask(w, request);
}

void box(MainWindow* w, QMessageBox::Icon icon, const QString& title, const QString& text,
    const QString& button = QString())
{
    PromptRequest request;
    request.icon = icon;
    request.title = title;
    request.text = text;
    // An empty button text stands for the standard OK caption in the interface language.
    request.buttonTexts[QMessageBox::Ok] = button.isEmpty() ? pick("OK", "确定") : button;
    Prompter::ask(w, request);
}

bool compiling(const MainWindow* w)
{
    return w->build().isCompiling();
}

void fillStates(QComboBox* states)
{
    if (!states)
        return;
    // Cleared first, so that a second project does not append another 256 entries. The entries run
    // from St0 to St255, which makes an entry's index equal to its state number.
    states->clear();
    const QString word = bEnglishUi ? QStringLiteral("St") : QStringLiteral("状态");
    for (int i = 0; i < 256; ++i)
        states->addItem(word + QString::number(i));
}

void fillLanguages(MainWindow* w)
{
    if (!w->parts().languageCombo || !w->session().settings())
        return;
    // The old names go before the new ones are added, and the first language is selected. The
    // combo is enabled again here because emptySelectors() may have disabled it.
    w->parts().languageCombo->clear();
    w->parts().languageCombo->addItems(w->session().settings()->languageNames);
    w->parts().languageCombo->setEnabled(true);
    w->parts().languageCombo->setCurrentIndex(0);
}

void emptySelectors(MainWindow* w)
{
    for (QComboBox* combo :
        { w->parts().languageCombo, w->parts().screenCombo, w->parts().stateCombo }) {
        // A selector that the window does not have is skipped; the others end up empty and
        // disabled until a project fills them.
        if (combo) {
            combo->clear();
            combo->setEnabled(false);
        }
    }
}

// Removes every file directly inside the work folder's "resource".
void clearResourceFolder()
{
    QDir resource(AppPaths::workFile(QStringLiteral("resource")));
    if (resource.exists()) {
        // Subfolders are not listed and so stay, while hidden files have to be asked for
        // explicitly. entryList() returns bare names, which QDir::remove() resolves against the
        // resource folder itself.
        const QStringList files = resource.entryList(QDir::Files | QDir::Hidden);
        for (const QString& f : files)
            resource.remove(f);
    }
}

QString displayPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// A path as a menu entry shows it: its own "&" marks no mnemonic.
QString menuPath(const QString& path)
{
    // On Windows "D:/R&D/a.pnw" becomes "D:\R&&D\a.pnw", which a menu shows with a single "&". The
    // result is for display and must not be used as a path.
    return displayPath(path).replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

// The window's side of ending the loaded project.
void MainWindow::closeLoaded(MainWindow* w)
{
    // Nothing is asked or saved here, so callers must have settled unsaved changes before. Edit
    // gestures end first, while the scenes and items they work on still exist.
    w->editor().cancelEditGestures(true);
    w->session().setOpen(false);
    ProjectCommandState& st = state(*w);
    st.bFromRecent = false;
    st.bDialog = false;
    w->setupToolBars();
    w->reTree_ScreenAndWindow();
    // What the tree did not take with it goes here.
    w->session().document().clearScenes();
    // Undo commands refer to scenes and items of the project that is ending, so none may remain to
    // be undone in the next one.
    if (w->editor().undoStack())
        w->editor().undoStack()->clear();
    // An empty stack that is cleared says nothing, so the actions are set here.
    w->followUndoStack();
}

void MainWindow::newProjectData()
{
    // The simulator is retired before the records are reset, the same order in which opening a
    // file retires it before the new document is adopted.
    m_build->retireSimulator();
    // The session's reset clears the picture library too: a new project must
    // not save the previous project's pictures.
    m_session->resetRecords();
    setWindowTitle(QStringLiteral("PanelWeft"));
}

void MainWindow::setupRecentFileMenu()
{
    // Menus and actions are found by object name, and whatever is not found is skipped without a
    // message.
    QMenu* edit = findChild<QMenu*>(QStringLiteral("menu_E"));
    QAction* cut = findChild<QAction*>(QStringLiteral("action_cut"));
    if (edit) {
        for (const char* name : { "action_macro_find", "action_macro_admin" }) {
            if (QAction* a = findChild<QAction*>(QLatin1String(name)))
                edit->addAction(a);
        }
        // Each insertion goes directly before Cut, so the order becomes undo, redo, separator,
        // Cut. A second call would add another separator.
        if (cut && m_parts.undoAction && m_parts.redoAction) {
            edit->insertAction(cut, m_parts.undoAction);
            edit->insertAction(cut, m_parts.redoAction);
            edit->insertSeparator(cut);
        }
    }
    if (QMenu* recent = findChild<QMenu*>(QStringLiteral("menu_recentFile"))) {
        for (QAction* a : m_parts.recentFileActs) {
            if (a)
                recent->addAction(a);
        }
    }
    // Comes last, as it sets the texts and the visibility of the entries just put into the menu.
    updateRecentFileActions();
}

void MainWindow::addRecentFile(const QString& path)
{
    // The temporary QSettings is destroyed at the end of this statement and writes its changes
    // out, so the refresh below reads the new list.
    QSettings(WorkSettings::recentFilesPath(), QSettings::IniFormat)
        .setValue(QStringLiteral("recentFileList"),
            ProjectCommands::withRecentFile(ProjectCommands::recentFiles(), path));
    updateRecentFileActions();
}

void MainWindow::updateRecentFileActions()
{
    // Just entries with the suffix "pnw", in any case, are shown. The stored list itself is not
    // changed by this.
    QStringList shown;
    for (const QString& entry : ProjectCommands::recentFiles()) {
        if (QFileInfo(entry).suffix().toLower() == QLatin1String("pnw"))
            shown.append(entry);
    }
    const int n = qMin(int(shown.size()), 4);
    QMenu* menu = findChild<QMenu*>(QStringLiteral("menu_recentFile"));
    // With nothing to show the whole menu is disabled; its entries may keep old texts because the
    // menu cannot be opened.
    if (n == 0) {
        if (menu)
            menu->setEnabled(false);
        return;
    }
    if (menu)
        menu->setEnabled(true);
    // Two files fill the first two actions as "&1 path" and "&2 path" and hide the other two. A
    // missing action is passed over.
    for (int i = 0; i < 4; ++i) {
        QAction* a = m_parts.recentFileActs[i];
        if (!a)
            continue;
        if (i < n) {
            // Both values go into one arg() call, so a "%1" or "%2" in a file path is not
            // replaced.
            a->setText(tr("&%1 %2").arg(QString::number(i + 1), menuPath(shown.at(i))));
            // The unchanged path travels as data, because the text has doubled "&" and native
            // separators. openRecentFile() reads this data.
            a->setData(shown.at(i));
            a->setVisible(true);
        } else {
            a->setVisible(false);
        }
    }
}

void MainWindow::openRecentFile()
{
    if (compiling(this))
        return;
    // sender() is set just while a signal is being delivered, so a direct call of this slot finds
    // no action and does nothing.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    ProjectCommandState& st = state(*this);
    // The path is handed over through the command state: the open slot takes it once and resets
    // bRecentRequest. bFromRecent stays set, so a missing file can be struck off the recent list.
    st.bRecentRequest = true;
    st.bFromRecent = true;
    st.sRecentPath = action->data().toString();
    qDebug() << "openRecentFile: " << st.sRecentPath;
    createopenprodlg();
}

void MainWindow::createprodlg()
{
    // The commands that replace or close a project are refused during a compile, because the
    // compile reads the project.
    if (compiling(this))
        return;
    ProjectCommandState& st = state(*this);
    if (!m_session->isOpen()) {
        newProjectData();
        fillLanguages(this);
        if (m_parts.screenCombo)
            m_parts.screenCombo->setEnabled(true);
    } else {
        if (m_session->isModified()) {
            const QMessageBox::StandardButton answer = askSave(this, true);
            if (answer != QMessageBox::Ok && answer != QMessageBox::No)
                return;
            if (answer == QMessageBox::Ok) {
                // createsavedlg() returns no result. A modified mark that is still set afterwards
                // is the sign that the save did not happen.
                createsavedlg();
                // A project that could not be saved stays open.
                if (m_session->isModified())
                    return;
                m_editor->setCurrentSceneIndex(0);
            }
        }
        closeLoaded(this);
        // Only now: a Cancel to the question above leaves the tabs as well.
        if (m_parts.screenTabs)
            m_parts.screenTabs->clear();
        st.bOpenedFile = false;
        m_messages->clearMessage();
        newProjectData();
        fillLanguages(this);
    }

    // By now the previous project is closed and the records are reset. Cancelling the dialog
    // therefore does not bring it back but leaves an empty session that counts as closed.
    qNewProDlgEx dialog(this);
    if (Prompter::execDialog(dialog) != QDialog::Accepted) {
        emptySelectors(this);
        if (m_session->settings()) {
            for (LinkPort& port : m_session->settings()->vLinkPorts)
                port.vProtocols.clear();
        }
        // No project came of it: the next New must not offer to save one.
        m_session->setOpen(false);
        m_session->markSaved();
        return;
    }
    fillStates(m_parts.stateCombo);
    // With no file name kept and bOpenedFile reset below, the first save builds its path from the
    // project's folder and name.
    st.sOpenedFile.clear();
    ProtocolInfo protocol = ProjectCommands::firstProtocol(m_session->info()->sProtocolName,
        m_session->info()->sMakerText, m_session->info()->sDriverName,
        m_session->catalogues().driverCatalogue);
    // COM1 is position 0 and COM2 position 1. Any other port name gives -1, and then the new
    // project starts without this protocol in a port.
    const int port = m_session->info()->sPortName == QLatin1String("COM1")
        ? 0
        : (m_session->info()->sPortName == QLatin1String("COM2") ? 1 : -1);
    if (port >= 0 && port < m_session->settings()->vLinkPorts.size()) {
        m_session->settings()->vLinkPorts[port].vProtocols.append(protocol);
        // Must follow the append, since the defaults are derived from the port's protocols. It is
        // the same step that adding a first protocol in the tree takes.
        ProjectCommands::applyDriverDefaultsToPort(*this, port);
    }
    // The ports, the start item and the empty record lists show at once, not
    // only after the project was saved and opened again.
    buildRecordNodes();
    // The screen selector lists the new project's screens at once, too.
    rebuildScreenList();
    if (m_parts.mainView) {
        m_parts.mainView->horizontalScrollBar()->setValue(1);
        m_parts.mainView->verticalScrollBar()->setValue(1);
    }
    if (m_parts.resolutionEdit)
        m_parts.resolutionEdit->setText(m_session->settings()->sResolution);
    qDebug() << "bExist !!!" << m_session->settings()->sResolution;
    // This flag belongs to the command state. The questions about saving test the session's own
    // modified mark instead.
    st.bModified = true;
    st.bOpenedFile = false;
    m_parts.bLanguagesReady = 1;
    if (!m_session->scenes().isEmpty())
        showSceneInView(m_session->scenes().first());
}

void MainWindow::createopenprodlg()
{
    if (compiling(this))
        return;
    // The tabs stay until a project is read: an Open cancelled or refused
    // leaves the project as it was.
    createopenprodlg(QString());
}

// The file comes from a pending recent request, else from path, else from the file dialog. It is
// read into a separate document, and the loaded project is closed only after that read has
// succeeded. Every failure returns before the replacement begins.
void MainWindow::createopenprodlg(const QString& path)
{
    ProjectCommandState& st = state(*this);
    // Stays false on each early return and turns true near the end, when the new project is in
    // place.
    st.bOpenComplete = false;
    for (QLineEdit* figure : { m_parts.pageMemoryEdit, m_parts.compressedSizeEdit }) {
        if (figure)
            figure->clear();
    }
    // Unsaved changes are settled before a file is chosen, so a project saved at this point stays
    // saved even if the file dialog is cancelled afterwards.
    if (m_session->isOpen() && m_session->isModified()) {
        const QMessageBox::StandardButton answer = askSave(this, true);
        if (answer == QMessageBox::Ok) {
            createsavedlg();
            if (m_session->isModified())
                return;
        } else if (answer != QMessageBox::No) {
            // The pending request is dropped on Cancel, or the next plain Open would take the
            // recent path without showing the file dialog.
            st.bRecentRequest = false;
            return;
        }
    }

    QString file;
    // A recent request takes precedence over a path argument and is good for one attempt, as the
    // flag is reset here.
    if (st.bRecentRequest) {
        file = st.sRecentPath;
        st.bFromRecent = true;
        st.bRecentRequest = false;
    } else if (!path.isEmpty()) {
        file = path;
        st.bFromRecent = false;
    } else {
        const QStringList recent = ProjectCommands::recentFiles();
        // The dialog starts in the folder last chosen in it. The first time that is the folder of
        // the first recent file, or the work folder's "Project" if the list is empty.
        if (st.sLastOpenFolder.isEmpty())
            st.sLastOpenFolder = recent.isEmpty() ? AppPaths::workFile(QStringLiteral("Project"))
                                                  : QFileInfo(recent.first()).absolutePath();
        file = Prompter::openFileName(
            this, tr("打开文件"), st.sLastOpenFolder, QStringLiteral("*.pnw"));
        if (file.isEmpty())
            return;
        st.sLastOpenFolder = QFileInfo(file).absolutePath();
        st.bDialog = true;
        st.bFromRecent = false;
    }

    // The read fills this local document, so a damaged or refused file does not touch the
    // session's data.
    ProjectDocument scratch;
    ProjectDocument::ReadOptions options;
    options.catalogue = &m_session->catalogues().driverCatalogue;
    options.modelInfos = &m_session->catalogues().panelModelInfos;
    options.pictureFolders = { AppPaths::programFile(QStringLiteral("extern")),
        AppPaths::programFile(QStringLiteral("extern_En")) };
    // Accepting the password dialog lets the read go on. The stored password goes to the dialog,
    // which does the checking behind its own OK.
    options.askPassword = [this](const QString& stored) {
        QFilePassWordDlg prompt(stored, this);
        return Prompter::execDialog(prompt) == QDialog::Accepted;
    };
    // This callback just informs: it returns nothing, so it cannot stop the read, and the project
    // opens without the copy.
    options.backupFailed = [this](const QString& why) {
        box(this, QMessageBox::Warning, pick("Open project", "打开工程"),
            pick("The copy of the older project file could not be made (%1). The project "
                 "opens all the same; save it under another name to keep the older file.",
                "无法备份旧版本工程文件（%1）。工程照常打开；如需保留旧文件，请另存为其他文件名。")
                .arg(why));
    };
    // The message is shown from inside the read, which is why OpenError::Model returns without one
    // below.
    options.modelMissing = [this](const QString&) {
        box(this, QMessageBox::Information, tr("打开文件失败"), tr("此工程型号不正确，请确认"),
            tr("确定"));
    };
    const ProjectDocument::OpenError error = scratch.read(file, options);
    switch (error) {
    case ProjectDocument::OpenError::None:
        break;
    case ProjectDocument::OpenError::Missing:
        box(this, QMessageBox::Information, pick("Open file failed", "打开文件失败"),
            pick("Please confirm whether the file exists!", "请确认文件是否存在！"));
        // An entry is struck off only if the file was requested from the recent list. The paths
        // are compared in normalised form, so another spelling of the same path still matches, and
        // the loop ends at the first hit.
        if (st.bFromRecent) {
            QStringList recent = ProjectCommands::recentFiles();
            const QString wanted = ProjectCommands::normalisedPath(file);
            for (int i = 0; i < recent.size(); ++i) {
                if (ProjectCommands::normalisedPath(recent.at(i)) == wanted) {
                    recent.removeAt(i);
                    break;
                }
            }
            QSettings(WorkSettings::recentFilesPath(), QSettings::IniFormat)
                .setValue(QStringLiteral("recentFileList"), recent);
            updateRecentFileActions();
        }
        return;
    case ProjectDocument::OpenError::Header:
        box(this, QMessageBox::Information, pick("Error", "错误"),
            pick("Not a ", "不是") + QStringLiteral("*.pnw")
                + pick(" file of a supported format, or the project file is damaged",
                    "支持的文件格式，或者工程文件已损坏"));
        return;
    case ProjectDocument::OpenError::Newer:
        box(this, QMessageBox::Information, pick("Error", "错误"),
            pick("The project was made by a newer software release, please update the software",
                "该组态是高版本软件生成，请将软件升级到最新版本"));
        return;
    // Both end silently: the password dialog or the modelMissing message has already been in front
    // of the user.
    case ProjectDocument::OpenError::Password:
    case ProjectDocument::OpenError::Model:
        return;
    case ProjectDocument::OpenError::SceneCount:
    case ProjectDocument::OpenError::UnknownRecord:
        box(this, QMessageBox::Warning, pick("Open project error", "打开工程出错"),
            pick("please examine project release whether conform!", "请检查工程版本是否相符！"));
        return;
    case ProjectDocument::OpenError::Corrupt:
        // Cut short or with bytes that do not read: no release wrote it so.
        box(this, QMessageBox::Warning, pick("Open project error", "打开工程出错"),
            pick("The project file %1 is damaged and cannot be opened.",
                "工程文件%1已损坏，无法打开。")
                .arg(displayPath(file)));
        return;
    }

    // The file is good: the loaded project gives way to it.
    if (m_session->isOpen())
        closeLoaded(this);
    if (m_parts.languageCombo)
        m_parts.languageCombo->clear();
    clearResourceFolder();
    m_messages->clearMessage();
    m_build->retireSimulator();
    // The scratch document's content becomes the session's, so from here on the project is read
    // through m_session and no longer through scratch. The old scenes must be gone by now.
    m_session->adopt(scratch);
    // Kept for the check near the end that marks projects of older formats as modified.
    const int fileVersion = m_session->document().fileFormatVersion;
    addRecentFile(file);
    // File dialogs of the project's pictures and texts start where it lies.
    BrowseState::lastBrowseFolder() = BrowseState::folderOf(QFileInfo(file).absoluteFilePath());
    // clearResourceFolder() does not create a missing folder, so this makes sure that it exists.
    QDir(AppPaths::workDir()).mkpath(QStringLiteral("resource"));
    // The scenes came out of the file reader, so each still needs its connection to this window's
    // messages.
    for (ZudDrawScene* scene : std::as_const(m_session->scenes()))
        connectSceneMessages(scene);

    m_editor->setCurrentSceneIndex(0);
    if (!m_session->scenes().isEmpty())
        showSceneInView(m_session->scenes().first());
    if (m_parts.mainView) {
        m_parts.mainView->setDragMode(QGraphicsView::RubberBandDrag);
        m_parts.mainView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // Needed here as well, because closeLoaded() runs only if a project was open before.
    if (m_editor->undoStack())
        m_editor->undoStack()->clear();
    // The open state is set before the toolbars are built; closeLoaded() likewise changes it
    // before it calls setupToolBars().
    m_session->setOpen(true);
    setupToolBars();
    st.bPreview = true;
    m_session->markSaved();
    st.bModified = true;
    ProjectCommands::setActionEnabled(*this, "action_save", false);
    openPro_reTreeCtl();
    ProjectCommands::showEditingDocks(*this);

    const QString absolute = QFileInfo(file).absoluteFilePath();
    // Folder and name are taken from where the file lies now and not from what was stored in it,
    // so a moved or renamed project saves to its present place. "D:/work/demo.pnw" gives
    // "D:/work/" and "demo.pnw".
    m_session->info()->sFolder = QFileInfo(absolute).absolutePath() + QLatin1Char('/');
    m_session->info()->sProjectName = QFileInfo(absolute).fileName();
    const QString first
        = m_session->scenes().isEmpty() ? QString() : m_session->scenes().first()->m_name;
    setWindowTitle(QStringLiteral("PanelWeft--%1--%2").arg(displayPath(file), first));
    fillLanguages(this);
    fillStates(m_parts.stateCombo);
    // Must come after markSaved(), which would wipe the mark. Format 114 and lower counts as
    // modified at once, so closing asks to save it; 115 does not.
    if (fileVersion <= 114) {
        m_session->setModified();
    }
    QFile::remove(AppPaths::workFile(QStringLiteral("sdmacro/ml/ml.jar")));
    qDebug() << "open:end";
    if (m_parts.screenCombo)
        m_parts.screenCombo->setEnabled(true);
    st.bOpenComplete = true;
    if (m_parts.controlCountEdit && !m_session->scenes().isEmpty())
        m_parts.controlCountEdit->setText(
            QString::number(m_session->scenes().first()->topLevelItems().size()));
    if (m_parts.resolutionEdit)
        m_parts.resolutionEdit->setText(m_session->settings()->sResolution);
    // With these two set, the next save writes back to this file instead of building a path from
    // folder and name.
    st.sOpenedFile = file;
    st.bOpenedFile = true;
    // While this is 0, onFrmLanguageChange() returns at its first test. It is set last, after the
    // language list has been filled.
    m_parts.bLanguagesReady = 1;
}

// Finds the file to write and hands it to SaveProjectToFile(). It can end without having saved and
// returns nothing, so callers look at the session's modified mark.
void MainWindow::createsavedlg()
{
    if (!m_session->info())
        return;
    ProjectCommandState& st = state(*this);
    QString name;
    // True after an open or a Save As. A successful save resets the flag but keeps sOpenedFile, so
    // the next save goes through the other branch and arrives at the same name.
    if (st.bOpenedFile) {
        // A name chosen without the suffix gets it; the state names the
        // file written, as the title does. A file opened is written back to
        // itself, whatever the case of its suffix.
        name = ProjectCommands::withProjectSuffix(st.sOpenedFile);
        st.sOpenedFile = name;
    } else {
        // A project without a name has no file yet: nothing is written.
        if (st.sOpenedFile.isEmpty() && m_session->info()->sProjectName.isEmpty())
            return;
        // The folder is completed with its slash before it is joined with the project name.
        if (!m_session->info()->sFolder.endsWith(QLatin1Char('/')))
            m_session->info()->sFolder += QLatin1Char('/');
        if (st.sOpenedFile.isEmpty()) {
            name = ProjectCommands::projectFilePath(
                m_session->info()->sFolder, m_session->info()->sProjectName);
        } else {
            name = ProjectCommands::withProjectSuffix(st.sOpenedFile);
        }
        // The name is remembered, so a second save of a new project writes the same file even if
        // the project's folder or name fields change.
        st.sOpenedFile = name;
    }
    SaveProjectToFile(name, 1);
}

void MainWindow::SaveProjectToFile(QString fileName, int type)
{
    if (!m_session->settings() || !m_session->systemParameters() || !m_session->info()) {
        qWarning() << "SaveProjectToFile: no project";
        return;
    }
    QString detail;
    // On failure detail carries the count, path or reason that the messages below insert.
    const ProjectDocument::SaveError error = m_session->document().save(fileName, type, &detail);
    // Each error returns before the modified mark is cleared. Callers rely on this: a project that
    // was modified and could not be saved still counts as modified, so it is neither closed nor
    // replaced.
    switch (error) {
    case ProjectDocument::SaveError::None:
        break;
    case ProjectDocument::SaveError::TooManyScenes:
        box(this, QMessageBox::Warning, QString(),
            pick("A project holds at most 200 screens and windows; this one has %1. Nothing was "
                 "saved.",
                "工程最多包含200个画面和窗口，当前为%1个。未保存。")
                .arg(detail));
        return;
    case ProjectDocument::SaveError::TooManyScripts:
        box(this, QMessageBox::Warning, QString(),
            pick("A project holds at most 200 scripts; this one has %1. Nothing was saved.",
                "工程最多包含200个脚本，当前为%1个。未保存。")
                .arg(detail));
        return;
    case ProjectDocument::SaveError::TooManyRows:
        box(this, QMessageBox::Warning, QString(),
            pick("Too many entries to save (%1). Nothing was saved.",
                "条目数量超出上限（%1）。未保存。")
                .arg(detail));
        return;
    case ProjectDocument::SaveError::ReadOnly:
        box(this, QMessageBox::Warning, pick("Save failed", "保存失败"),
            pick("The file %1 is read-only. Save the project under another name.",
                "文件 %1 为只读。请另存为其他文件。")
                .arg(displayPath(detail)));
        return;
    case ProjectDocument::SaveError::OpenFailed:
        box(this, QMessageBox::Warning, pick("Save failed", "保存文件出错"),
            pick("Please check if the path is correct or standard.", "请检查路径是否正确或者规范")
                + (detail.isEmpty() ? QString() : QStringLiteral("\n") + detail));
        return;
    case ProjectDocument::SaveError::WriteFailed:
        box(this, QMessageBox::Warning, pick("Save failed", "保存失败"),
            pick("The project could not be written (%1). The file on disk is unchanged.",
                "工程写入失败（%1）。磁盘上的文件未改变。")
                .arg(detail));
        return;
    }
    // Type 0 just writes the file. Any other type makes it the project's saved state: the mark is
    // cleared, Save is disabled and the file enters the recent list.
    if (type != 0) {
        m_session->markSaved();
        ProjectCommands::setActionEnabled(*this, "action_save", false);
        state(*this).bOpenedFile = false;
        addRecentFile(fileName);
    }
}

void MainWindow::on_action_save_as_triggered()
{
    // This settings file uses the key "recentFileList" too, but here it holds a single folder, the
    // one where the dialog starts.
    QSettings store(WorkSettings::saveAsFolderPath(), QSettings::IniFormat);
    QString folder = store.value(QStringLiteral("recentFileList")).toString();
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString chosen = Prompter::saveFileName(
        this, pick("Save As", "另存为"), folder, QStringLiteral("PanelWeft (*.pnw)"));
    if (chosen.isEmpty())
        return;
    ProjectCommandState& st = state(*this);
    // The chosen name is put in place of the opened file, so createsavedlg() takes its first
    // branch and writes there.
    st.sOpenedFile = chosen;
    st.bOpenedFile = true;
    st.bFromRecent = false;
    st.bDialog = false;
    createsavedlg();
    const ZudDrawScene* scene = sceneAt(m_editor->currentSceneIndex());
    // The title uses the name from the state and not chosen, since createsavedlg() may have added
    // the suffix.
    setWindowTitle(QStringLiteral("PanelWeft--%1--%2")
                       .arg(displayPath(st.sOpenedFile), scene ? scene->m_name : QString()));
    // Keeps the part before the last slash: "D:/work/a.pnw" is stored as "D:/work".
    store.setValue(
        QStringLiteral("recentFileList"), chosen.left(chosen.lastIndexOf(QLatin1Char('/'))));
}

void MainWindow::closeProject()
{
    // The compile reads the project while it runs.
    if (compiling(this))
        return;
    // Remembered now, because a successful save clears the mark and the answer is needed again
    // further down.
    const bool asked = m_session->isModified();
    if (asked) {
        const QMessageBox::StandardButton answer = askSave(this, false);
        if (answer != QMessageBox::Ok && answer != QMessageBox::No)
            return;
        if (answer == QMessageBox::Ok) {
            createsavedlg();
            if (m_session->isModified())
                return;
        }
    }
    // Reached with nothing to save, with a save that succeeded, or with the user's No.
    closeLoaded(this);
    state(*this).bPreview = false;
    if (m_parts.screenTabs)
        m_parts.screenTabs->clear();
    emptySelectors(this);
    // The view is removed if no question was asked; after a question it is kept and returns to
    // normal zoom below.
    if (!asked && m_parts.mainView) {
        m_parts.mainView->setScene(nullptr);
        // deleteLater() leaves the object alive until the event loop runs, so the scene is
        // detached first and the pointer is cleared at once. The tests of mainView below then skip
        // the dying view.
        m_parts.mainView->deleteLater();
        m_parts.mainView = nullptr;
        // No screen, no row of tabs; the next view shows it again.
        m_parts.screenTabs->hide();
    }
    // The next project starts at the natural size, in the view made for it
    // or in the one kept: the zoom steps go on from what the view shows.
    m_parts.zoomPercent = 100;
    if (m_parts.mainView)
        m_parts.mainView->applyZoom(m_parts.zoomPercent);
    if (QAction* tool = findChild<QAction*>(QStringLiteral("action_tool")))
        tool->setChecked(false);
    m_messages->clearMessage();
    setWindowTitle(QStringLiteral("PanelWeft"));
}
