#pragma once

// What the tests of a control in a main window with a project share: the
// saved project file, the placing click, a compile of the window's project
// and a program folder with gallery pictures for old projects.
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"

#include <QPointF>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <algorithm>
#include <functional>

class ControlPreviewDialog;
struct PicLibInfo;
class MainWindow;
class ProjectGraphDlg;
class QDialog;
class SystemParameters;
class ZudDrawScene;

namespace ControlWindow {

// The project file saved somewhere below the folder, or an empty text.
QString projectFileIn(const QString& folder);

// Rewrites the format version of a saved project file, as an older
// designer that wrote the same layout would have stored it.
bool setFileVersion(const QString& path, qint32 version);

// A placing drag of two units from `at`: places the palette's pending control.
void place(MainWindow* w, ZudDrawScene* scene, QPointF at);

// The project's languages set through its language dialog, as a user does
// from the project tree: that many, with these names, the first current.
// False when the dialog did not take them.
bool setLanguages(MainWindow* w, const QStringList& names);

// A picture in the window's project library: in the project's list and its map.
void addLibraryPicture(MainWindow* w, const PicLibInfo& picture);

// The first top-level item of the scene of that class, or null.
template <typename T> T* only(ZudDrawScene* scene);
// The top-level items of the scene of that class, top to bottom.
template <typename T> QList<T*> allOf(ZudDrawScene* scene);

// ---- a user's answers to the dialogs that making a control opens ----------
// OK of the project picture library window with the picture of `row`.
int acceptPicture(ProjectGraphDlg& picker, int row);
// OK of a control's property dialog, pressed as a user does; its result.
int pressOk(ControlPreviewDialog& dialog);
// What a new user chooses before OK where a kind needs it: the data
// display's text and date forms on its basic page, the picture display's
// picture from the library.
void newUserChoices(int code, ControlPreviewDialog& dialog);
// A dialog handler answering as the user: the picture library window takes
// the picture of `pictureRow`; a control's dialog gets `steps`, then OK.
// Any other dialog is refused.
int acceptAsUser(
    QDialog& dialog, int pictureRow, const std::function<void(ControlPreviewDialog&)>& steps);

// ---- project data that the create commands of some kinds ask for --------
// The one bit alarm, on LB10, with its text.
void addBitAlarm(SystemParameters& sys, const QString& text);
// The recipe "Mix": recipes "Soft" and "Hard" of "Water" and "Salt", the
// first's Water `water`, then 20, 30 and 40.
void addRecipe(SystemParameters& sys, const QString& water);
// The data log "Log" of one item "Flow", sampled from LW200 every `seconds`.
void addDataLog(SystemParameters& sys, int seconds);

// A compile of the window's project, saved at `projectFile`, without the
// compile thread, into a folder of its own.
// Takes every item off every scene of the project and deletes it.
void emptyScenes(MainWindow* w);

struct Compile
{
    QTemporaryDir out;
    CompileFolder folder { out.path() };
    CompileContext ctx;
    QStringList messages;

    bool run(MainWindow* w, const QString& projectFile);
    QByteArray file(const char* name) const;
    // The warnings and errors among the messages, each without its kind.
    QStringList complaints() const;
};

// Empty when the two records are the same, else where they first differ.
QString recordDifference(const QByteArray& record, const QByteArray& expected);

// A program folder whose galleries hold a picture of the project gallery
// ("Picture/lamps/red.png", 4 x 3) and a file of another gallery
// ("Extern/knob.png"); it is the program folder while the object lives.
struct OldPictureGallery
{
    QTemporaryDir program;
    // As records older than version 115 name pictures: the project gallery
    // picture, the other gallery file, a path outside the galleries.
    const QStringList stored { QStringLiteral("C:\\Old\\Picture\\lamps\\red.png"),
        QStringLiteral("D:/pw/Extern/knob.png"), QStringLiteral("/etc/passwd") };
    const QVector<int> sources { 1, 1, 0 };

    OldPictureGallery();
    ~OldPictureGallery();
};

} // namespace ControlWindow

#include "editor/zuddrawscene.h"

template <typename T> T* ControlWindow::only(ZudDrawScene* scene)
{
    const auto items = scene->topLevelItems();
    for (QGraphicsItem* item : items) {
        if (auto* t = dynamic_cast<T*>(item))
            return t;
    }
    return nullptr;
}

template <typename T> QList<T*> ControlWindow::allOf(ZudDrawScene* scene)
{
    QList<T*> found;
    const auto items = scene->topLevelItems();
    for (QGraphicsItem* item : items) {
        if (auto* t = dynamic_cast<T*>(item))
            found << t;
    }
    std::sort(found.begin(), found.end(),
        [](T* a, T* b) { return a->sceneBoundingRect().top() < b->sceneBoundingRect().top(); });
    return found;
}
