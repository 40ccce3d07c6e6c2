#pragma once

#include "editor/projecttree.h"
#include "project/panelmodelinfo.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <functional>

class ProjectSession;
class QPoint;
class QTreeWidgetItem;
class QWidget;
struct DefinitionProject;
struct MacroBinding;
struct ScreenScript;
struct SerialDriverCatalogue;

// The project tree's gestures: what a double click opens and what each
// node's context menu offers. The settings, connection and macro dialogs
// run here, directly on the session's records; the commands on screens,
// windows, keyboards, recipes and data logs go out as a typed request to
// the controller that owns the scene list.
class ProjectTreeController : public QObject
{
    Q_OBJECT
public:
    // Requests for the scene-list side of the tree.
    enum class Request {
        OpenEntry, // double click on a screen, window or keyboard entry
        SelectEntry, // right press on one: current scene, title, selector
        NewScreen,
        OpenScreen,
        DeleteScreen,
        ScreenProperty,
        CopyScreen,
        LastScreen,
        NextScreen,
        NewWindow,
        OpenWindow,
        DeleteWindow,
        WindowProperty,
        CopyWindow,
        ImportKeyboards,
        ExportKeyboards,
        OpenKeyboard,
        DeleteKeyboard,
        KeyboardProperty,
        StartScreen, // the menu's add or modify entry
        ShowStartScreen, // double click on the Start item
        NewRecipe,
        OpenRecipe, // position among the recipes
        DeleteRecipe,
        NewDataLog,
        OpenDataLog,
        DeleteDataLog,
        AddAlarm,
    };
    Q_ENUM(Request)

    // What the dialogs need besides the records; the catalogues are read only.
    struct Catalogues
    {
        const SerialDriverCatalogue* drivers = nullptr;
        const QMap<QString, QString>* makerNames = nullptr;
        const QMap<QString, PanelModelInfo>* models = nullptr;
    };

    struct MenuEntry
    {
        QString text;
        std::function<void()> run;
    };

    ProjectTreeController(ProjectTree& tree, ProjectSession& session, const Catalogues& catalogues,
        QWidget* dialogParent, QObject* parent = nullptr);

    // A compile is running: double clicks do nothing.
    void setBusyCheck(std::function<bool()> busy) { m_busy = std::move(busy); }

    // ---- gestures ----
    void doubleClicked(QTreeWidgetItem* node);
    // The entries of a node's context menu, in order; empty for no menu.
    // Building it may make an entry's scene current (right press).
    QList<MenuEntry> menuEntries(QTreeWidgetItem* node);
    void showMenu(QTreeWidgetItem* node, const QPoint& globalPos);

    // ---- the settings nodes ----
    // The project as the alarm, recipe, data log and data transfer dialogs
    // read it.
    DefinitionProject definitionProject() const;
    // Runs the dialog of a settings, alarm, data transfer or macro node;
    // true when accepted.
    bool openNodeDialog(ProjectTree::Node node);

    // ---- ports and protocols ----
    void openLink(const QString& name);
    void tree_Linkproperty();
    void addProtocol();
    void openCurProtocol();
    void openProtocol(const QString& portName, const QString& protocolName);
    void delProtocol();

    // ---- macros ----
    // Asks for a name, adds a macro (or a function library) and edits it.
    void slotAddMacro();
    void slotAddMacroLib();
    void slotOpenMacro();
    MacroBinding macroBinding() const;
    // The macro binding of a screen or window (its property dialog's script
    // rows): edits one binding, new or existing; false when cancelled.
    bool editScreenScript(QWidget* parent, ScreenScript& script, bool newBinding);

signals:
    void requested(ProjectTreeController::Request request, QTreeWidgetItem* node, int position);
    // The internal word addresses changed their number base.
    void addressRadixChanged(bool hex);
    // The system parameters were accepted: the panel's resolution text to show.
    void resolutionChanged(const QString& resolution);
    // The scenes' items were rewritten (rescaled to another panel, their
    // internal words to another number base, their addresses to a renamed
    // connection), which no undo takes back.
    void itemsRewritten();
    // A protocol was renamed: its addresses need the new name.
    void protocolRenamed(const QString& oldName, const QString& newName);

private:
    bool busy() const { return m_busy && m_busy(); }
    bool runSystemParameters();
    void addMacroRecord(bool macro);
    void setModified();
    QTreeWidgetItem* current() const;

    ProjectTree& m_tree;
    ProjectSession& m_session;
    Catalogues m_catalogues;
    QWidget* m_parent;
    std::function<bool()> m_busy;
};
