/*
 * Drives a main window and its dialogs for tests by setting widgets and clicking buttons, and
 * prepares the project data, files and folders such tests start from. Dialogs are answered through
 * functions that return a dialog result; acceptAsUser picks the answer by the dialog's class and
 * hands over to acceptPicture or pressOk. The data helpers write straight into the system
 * parameters, bypassing the dialogs. Compile then runs the window's project into its own temporary
 * folder and keeps the messages and output files for checking.
 */
#include "controlwindow_fixture.h"

#include "app/mainwindow.h"
#include "app/projecttreecontroller.h"
#include "app/zud_mullanguagedlg.h"
#include "base/apppaths.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "compiler/compilesession.h"
#include "controls/datadisplay/qvaluebasedlg.h"
#include "controls/datadisplay/qvaluedlg.h"
#include "controls/picture/imageshowdlg.h"
#include "document/projectdocument.h"
#include "document/projectsession.h"
#include "editor/controlpreviewdialog.h"
#include "editor/projectgraphdlg.h"
#include "editor/projecttree.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace ControlWindow {

// The search order of the folders is not fixed, so the result is only definite when a single
// project file lies below the folder.
QString projectFileIn(const QString& folder)
{
    QDirIterator it(folder, { "*.pnw" }, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

bool setLanguages(MainWindow* w, const QStringList& names)
{
    // The handler has to be in place before the node is opened, since it answers the dialog from
    // inside that call. It refers to the caller's names and is removed again before returning.
    Prompter::setDialogHandler([&names](QDialog& d) {
        auto* dialog = qobject_cast<Zud_MulLanguageDlg*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        // Widgets are looked up by object name and used without a null check, so a rename in the
        // form has to be repeated here. The index is one less than the number of languages: two
        // names select index 1 and fill lineEdit_1 and lineEdit_2.
        dialog->findChild<QComboBox*>(QStringLiteral("lanComboBox"))
            ->setCurrentIndex(int(names.size()) - 1);
        for (int i = 0; i < names.size(); ++i)
            dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_%1").arg(i + 1))
                ->setText(names.at(i));
        dialog->findChild<QComboBox*>(QStringLiteral("curLanComboBox"))->setCurrentIndex(0);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return dialog->result();
    });
    w->treeController()->openNodeDialog(ProjectTree::Languages);
    Prompter::setDialogHandler(nullptr);
    // Success is judged by what the project now holds, not by the dialog's result, so a refused or
    // unopened dialog gives false unless the names were already the same.
    return w->session().settings()->languageNames == names;
}

void addLibraryPicture(MainWindow* w, const PicLibInfo& picture)
{
    w->session().systemParameters()->pictures.append(picture);
    w->session().pictures().insert(picture.sName, picture);
}

int acceptPicture(ProjectGraphDlg& picker, int row)
{
    // The picture number is passed as the column; the row is always 0.
    picker.table()->setCurrentCell(0, row);
    picker.buttonBox()->button(QDialogButtonBox::Ok)->click();
    return picker.result();
}

int pressOk(ControlPreviewDialog& dialog)
{
    dialog.setResult(QDialog::Rejected); // as exec() does
    // Here accept is the dialog's own button, not the slot of QDialog, and it takes precedence
    // over a button box. With neither present nothing is clicked and the result stays Rejected.
    if (dialog.accept)
        dialog.accept->click();
    else if (dialog.buttonBox && dialog.buttonBox->button(QDialogButtonBox::Ok))
        dialog.buttonBox->button(QDialogButtonBox::Ok)->click();
    return dialog.result();
}

// Other codes of the value dialog, and dialogs of other classes, are left as they opened.
void newUserChoices(int code, ControlPreviewDialog& dialog)
{
    if (auto* values = qobject_cast<QValueDlg*>(&dialog)) {
        if (code == ItemIds::KindDataDisplayText)
            values->basePage()->m_asciiInputBtn->click();
        else if (code == ItemIds::KindDataDisplayTime)
            values->basePage()->m_timeInputBtn->click();
    } else if (auto* picture = qobject_cast<QImageShowDlg*>(&dialog)) {
        picture->table->setCurrentCell(0, 0);
        picture->libraryButton->click();
    }
}

int acceptAsUser(
    QDialog& dialog, int pictureRow, const std::function<void(ControlPreviewDialog&)>& steps)
{
    if (auto* picker = qobject_cast<ProjectGraphDlg*>(&dialog))
        return acceptPicture(*picker, pictureRow);
    auto* control = qobject_cast<ControlPreviewDialog*>(&dialog);
    if (!control)
        return int(QDialog::Rejected);
    // An empty function may be passed when nothing needs choosing; calling it would throw. The
    // steps run before OK so that the dialog accepts the changed values.
    if (steps)
        steps(*control);
    return pressOk(*control);
}

// The version directly follows the header. The header is written to memory only to learn its
// length, so the offset stays right if the header changes.
bool setFileVersion(const QString& path, qint32 version)
{
    QByteArray header;
    {
        QDataStream s(&header, QIODevice::WriteOnly);
        ProjectStream::prepare(s);
        s << ProjectDocument::kHeader;
    }
    QFile file(path);
    // ReadWrite keeps the existing contents, whereas WriteOnly alone would truncate the file. Only
    // the four bytes of the version are overwritten.
    if (!file.open(QIODevice::ReadWrite) || !file.seek(header.size()))
        return false;
    QDataStream s(&file);
    ProjectStream::prepare(s);
    s << version;
    return s.status() == QDataStream::Ok;
}

void place(MainWindow* w, ZudDrawScene* scene, QPointF at)
{
    scene->m_dragOrigin = at;
    scene->m_pressPos = at;
    // A press at (100, 50) is released at (102, 51). AddItemToScene takes no arguments, so the
    // three positions must be stored in the scene before it is called.
    scene->m_releasePos = at + QPointF(2, 1);
    w->AddItemToScene();
}

void addBitAlarm(SystemParameters& sys, const QString& text)
{
    sys.bitAlarms.sReadAddr.setDefault(false);
    sys.bitAlarms.sReadAddr.sText = QStringLiteral("LB10");
    sys.bitAlarms.sReadAddr.sNumber = QStringLiteral("10");
    sys.bitAlarms.nReadLen = 1;
    sys.bitAlarms.nLanCount = 1;
    sys.bitAlarms.messages = { BitAlarmRow { 1, text } };
}

// Replaces any recipes already there. Both counts are 2 and must keep matching the two recipe
// names, the two element names and the two-by-two values.
void addRecipe(SystemParameters& sys, const QString& water)
{
    RecipeRecord recipe;
    recipe.sRecipeName = QStringLiteral("Mix");
    recipe.nRecipeLen = 2;
    recipe.nRecipeTotalNum = 2;
    recipe.recipeNames = { "Soft", "Hard" };
    recipe.elementNames = { "Water", "Salt" };
    recipe.values = { { water, "20" }, { "30", "40" } };
    sys.recipes = { recipe };
}

void addDataLog(SystemParameters& sys, int seconds)
{
    DataLogRecord log;
    log.bEnabled = 1;
    log.sHisdatalogName = QStringLiteral("Log");
    // One sample value goes with the single item below; adding items means raising this as well.
    log.nSampleLen = 1;
    log.nSampleSize = 100;
    log.nTimeInterval = seconds;
    log.sampleAddr.setDefault(true);
    log.sampleAddr.sText = QStringLiteral("LW200");
    log.sampleAddr.sNumber = QStringLiteral("200");
    DataLogItem item;
    item.sAddrName = QStringLiteral("Flow");
    log.items = { item };
    sys.dataLogs = { log };
}

void emptyScenes(MainWindow* w)
{
    for (ZudDrawScene* scene : std::as_const(w->session().scenes())) {
        // Only top-level items are visited, because deleting an item also deletes its children.
        // Each is taken out of the scene before it is deleted.
        for (QGraphicsItem* item : scene->topLevelItems()) {
            scene->removeSceneItem(item);
            delete item;
        }
    }
}

// The context keeps pointers to the session's data and to this object's folder, so the window must
// still exist while it is used. The scenes are described before they are compiled. Messages are
// appended, so a second run adds to those of the first.
bool Compile::run(MainWindow* w, const QString& projectFile)
{
    ctx.sys = w->session().systemParameters();
    ctx.settings = w->session().settings();
    ctx.folder = &folder;
    ctx.model
        = w->session().catalogues().panelModelInfos.value(w->session().settings()->sPanelModel);
    ctx.projectFile = projectFile;
    // The kind is put in front of the text as a number: kind 1 with "Bad" is stored as "1Bad".
    // complaints() strips one character, so this relies on kinds of a single digit.
    ctx.message = [this](const QString& t, MSG_TYPE k) { messages << QString::number(k) + t; };
    CompileSession::describeScenes(ctx, w->session().scenes());
    return CompileSession::compileHere(ctx, w->session().scenes(), {});
}

// An output that cannot be opened and one that is empty both give an empty array.
QByteArray Compile::file(const char* name) const
{
    QFile f(folder.path(QString::fromLatin1(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Compile::complaints() const
{
    QStringList found;
    for (const QString& m : messages) {
        if (!m.startsWith(QLatin1Char('0')))
            found << m.mid(1);
    }
    return found;
}

QString recordDifference(const QByteArray& record, const QByteArray& expected)
{
    if (record == expected)
        return {};
    // Giving both ends lets the search stop at the shorter record. If 10 bytes match the start of
    // a 12-byte record, the text names byte 10 with sizes 10 and 12.
    const auto at
        = std::mismatch(record.cbegin(), record.cend(), expected.cbegin(), expected.cend());
    return QStringLiteral("the records differ from byte %1 (%2 and %3 bytes)")
        .arg(at.first - record.cbegin())
        .arg(record.size())
        .arg(expected.size());
}

// The folders are made first because neither saving the image nor opening the file creates them.
// The lamp is a real image, while knob.png holds a single byte and cannot be decoded as a picture.
OldPictureGallery::OldPictureGallery()
{
    QDir(program.path()).mkpath(QStringLiteral("Picture/lamps"));
    QDir(program.path()).mkpath(QStringLiteral("Extern"));
    QImage lamp(4, 3, QImage::Format_RGB32);
    lamp.fill(Qt::red);
    lamp.save(program.filePath(QStringLiteral("Picture/lamps/red.png")), "PNG");
    QFile knob(program.filePath(QStringLiteral("Extern/knob.png")));
    if (knob.open(QIODevice::WriteOnly))
        knob.write("k");
    AppPaths::setProgramDirOverride(program.path());
}

// This body runs before the members are destroyed, so the override is withdrawn while the
// temporary folder still exists.
OldPictureGallery::~OldPictureGallery()
{
    AppPaths::setProgramDirOverride(QString());
}

} // namespace ControlWindow
