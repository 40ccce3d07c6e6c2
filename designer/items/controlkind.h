#pragma once

#include "items/imageplan.h"

#include <QList>
#include <QRectF>
#include <functional>

class QByteArray;
class QDataStream;
class QGraphicsItem;
class QItemGroup;
class QString;
struct ControlCompileInput;

// What a scene reader does to a control right after reading it.
enum class AfterLoad {
    None,
    Loaded, // setStateAndLanguage(its state, its language)
    StateLang0, // its state, language 0
    Zero, // state 0, language 0
    StateOneLoadedLang, // state 1, its language
    SetStateZero, // setState(0, 0)
    ImageAfterAdd, // its state, language 0, once it is in the scene
};

// Why a control's fonts are rescaled. Each follows rules of its own: a
// panel model change brings the sizes onto what the new panel offers, the
// fitting of a custom keyboard to its new width (the switch, the numeric and
// ASCII displays and the static text only; a size outside the keyboard's
// range falls back to its smallest) onto the keyboard's range, and a
// keyboard's property dialog, which has already divided the sizes of
// the control's text children, leaves only the control's own settings to
// follow the width (kinds with no such settings do nothing). A keyboard
// imported from a keyboard file scales the texts of the switch, the numeric
// and ASCII displays and the static text only, each within its own range.
enum class FontRescale { PanelModel, Keyboard, KeyboardResize, KeyboardImport };

// When the panel draws a placed control itself from its record; a control
// it does not draw is painted into the screen's background picture.
enum class PanelDrawn {
    Always,
    WhenShown, // its show control is on (the permission block)
    WhenShownOrSeveralLanguages, // or the project has more than one language
};

// What the compile checks of the project for the controls of a kind.
enum class ProjectNeed {
    None,
    Alarms, // a bit or a condition alarm; the warning names the kind
    OneRecipeTable, // recipes, and one control of the kind in the project
    DataLogs, // a history data log
};

// How a table-like control's texts follow its dividers: in columns of
// plain titles, behind a leading column of row numbers, or not at all.
enum class DividerLayout { Fixed, Columns, LeadingColumn };

// The divider drag of a table-like control (editor/zuddrawscene_dividers.cpp).
// Its children are found by name: the dividers "...VLine..." and
// "...HLine...", the titles "Text...", the leading column "...NoText...",
// the date and time cells "...DateText...".
struct DividerRules
{
    bool on = false;
    // The texts follow a divider; without, only the divider moves.
    bool textsFollow = false;
    // The control has date and time cells, which follow with the titles.
    bool dates = false;
    // With a single row divider the date cells move below it (plain layout).
    bool singleRowMovesDates = false;
    // The layout without and with the control's leading-column flag.
    DividerLayout plain = DividerLayout::Fixed;
    DividerLayout withLeadingColumn = DividerLayout::Fixed;
    // The control's leading-column flag; empty: never set.
    std::function<bool(const QGraphicsItem*)> leadingColumn;
};

// A text in English and in Chinese (UTF-8); null: none.
struct UiText
{
    const char* english = nullptr;
    const char* chinese = nullptr;
};

// Where the kind's create command shows in the main window: a button with
// its caption on a page of the tool box, and an action in the Control menu
// (or one of its submenus) and on the controls' tool bar. The main window
// builds them from this entry alone; each place lists its entries by their
// order numbers. A text left null keeps Qt's default (an action's icon text
// is its text, its tool tip its icon text).
struct PaletteEntry
{
    enum class Page { Controls, Shapes };
    enum class Menu { Control, Curves, Alarms };

    // ---- the tool box button; none without a button name
    const char* buttonName = nullptr; // object name
    Page page = Page::Controls;
    int buttonOrder = 0; // cells fill left to right, three to a row
    const char* buttonIcon = nullptr;
    UiText buttonTip;
    UiText caption; // the label under the button
    // ---- the action; none without an action name
    const char* actionName = nullptr; // object name
    const char* actionIcon = nullptr;
    UiText text;
    UiText iconText;
    UiText toolTip;
    UiText statusTip;
    UiText whatsThis;
    bool checkable = false;
    Menu menu = Menu::Control;
    int menuOrder = 0;
    int toolBarOrder = -1; // -1: not on the tool bar
};

// The command that creates a new control of the kind: its dialog opens
// without an item and an accepted one gives the control that the next click
// places. The palette (PaletteEntry) shows it.
struct CreateCommand
{
    // Checked before the dialog opens; it shows its own message and answers
    // false when the control cannot be made now.
    std::function<bool()> precondition;
    // A cancelled dialog leaves the draw mode as it was (else: selection).
    bool keepsModeOnCancel = false;
    // The editing view becomes the active window once the dialog is done.
    bool activatesView = false;
};

// A screen, window or custom keyboard that a control acts on, as the
// control keeps it: the scene's name (a keyboard's as its tree node reads,
// "number:name") and, where its record keeps one beside the name, the
// scene's place in the project's list. Both point into the item and stay
// valid while it lives and its record is not replaced.
struct SceneReference
{
    enum class Target { Screen, Window, Keyboard };
    QString* name = nullptr;
    qint32* position = nullptr; // null: the record keeps no place
    Target target = Target::Screen;
};

// The history data log, or one of its sampled items, that a control shows,
// as the control keeps it: the log's name or the item's. It points into the
// item and stays valid while it lives and its record is not replaced.
struct DataLogReference
{
    enum class Target { Log, Item };
    QString* name = nullptr;
    Target target = Target::Item;
};

// Everything the designer needs to know about one kind of item, declared
// once in the kind's own folder (see controls/README.md):
//   static const bool registered = ControlKinds::add(myKind());
// Every part of the designer that handles items looks the kind up here;
// none of them keeps a list of kinds of its own. A field left empty means
// "nothing special".
struct ControlKind
{
    // The code the item travels with: a control's or composite figure's
    // kind number (QItemGroup::kindId()), a shape's type number.
    int code = -1;
    // The name shown for a selected item, in English and in Chinese (UTF-8).
    const char* englishName = nullptr;
    const char* chineseName = nullptr;

    // ---- the item stream -------------------------------------------------
    // A new, empty item of the kind.
    std::function<QGraphicsItem*()> create;
    // The record of an item of the kind (without the code). Left empty for
    // controls: a control's record is its QItemGroup save() and load().
    std::function<void(QDataStream&, QGraphicsItem*)> read;
    std::function<void(QDataStream&, QGraphicsItem*)> write;
    // The kind may travel through the clipboard.
    bool clipboard = true;
    // What the project's scene reader and the shape library reader do to a
    // control of the kind right after reading it.
    AfterLoad afterProjectLoad = AfterLoad::None;
    AfterLoad afterLibraryLoad = AfterLoad::None;
    // The shape library reader knows the kind (library pages are older
    // than some kinds).
    bool inShapeLibrary = true;
    // Codes of older files that name this kind. Every item record read
    // inside a group knows them; a scene's own items only those marked.
    struct OldCode
    {
        int code;
        bool inProjectScenes;
        bool inLibraryScenes;
    };
    QList<OldCode> oldCodes;

    // ---- creating and editing --------------------------------------------
    // The command that creates a control of the kind; a kind without a
    // property dialog has none.
    CreateCommand createCommand;
    // Its buttons and menu entries; empty: the command is not shown.
    PaletteEntry palette;
    // The property dialog: opened modally on an item (null: the dialog makes
    // a new one) and answers whether it was accepted. A dialog that makes a
    // new item hands it back in result, owned by the caller; a dialog that
    // edits the item it is given in place hands back nothing.
    std::function<bool(QGraphicsItem* item, QGraphicsItem** result)> propertyDialog;
    // Checked before the dialog opens on a placed control; it shows its own
    // message and answers false when the dialog cannot open now.
    std::function<bool()> editPrecondition;
    // The edited item that a dialog hands back takes the old one's top-left
    // (else it keeps the place its dialog gave it).
    bool keepsTopLeftOnEdit = false;
    // The edited item keeps the size its dialog gave it (else it takes the
    // old one's size).
    bool keepsOwnSizeOnEdit = false;
    // The scene rectangle of a control's own frame, where its texts may
    // stand out of it when it is drawn small: an edited control takes the
    // old one's frame, not its painted extent, which would grow it to its
    // texts at each edit. Empty for a kind fitted by its painted extent.
    std::function<QRectF(const QGraphicsItem*)> ownFrame;
    // Whether a control keeps its proportion (placing: a new one is placed;
    // else an edited one replaces the old, or a handle resizes it).
    std::function<bool(const QGraphicsItem*, bool placing)> keepsProportion;
    // Rebuilds a control's children for a rectangle in the scene (the
    // children join the control where they stand, so a moved control keeps
    // its place); a kind with a builder is rebuilt, not scaled, whenever it
    // is given a size: placed, edited or resized.
    std::function<void(QGraphicsItem*, const QRectF&)> shapeBuilder;
    // The divider drag of a table-like control.
    DividerRules dividers;
    // The corner drag of the child "mMain" (which then renders its pictures
    // for the new size).
    bool cornerDrag = false;
    // Rescales the font sizes of a control of the kind by 1/scale
    // (truncated), those it keeps in its own settings and those of its text
    // children, and brings them onto the sizes the kind allows for the reason.
    std::function<void(QGraphicsItem*, double scale, FontRescale why)> scaleFonts;
    // Takes the project data a control shows anew after a recipe (mode 1)
    // or a history data log (mode 0) was edited: a recipe table the recipe's
    // name, a history data display the log's columns.
    std::function<void(QGraphicsItem*, int mode)> refreshProjectData;
    // Brings the pictures of a control that follow the interface language
    // (gallery pictures have a file per language) into the current one.
    std::function<void(QGraphicsItem*)> retranslatePictures;

    // ---- the compile -----------------------------------------------------
    // The 640-byte compiled record of a placed item of the kind
    // (items/controlrecord.h). A record that cannot be built comes back empty
    // after the writer has reported why; the compile then fails. Only a kind
    // with a writer is a control the panel knows.
    std::function<QByteArray(QGraphicsItem*, const ControlCompileInput&)> compileRecord;
    // When the panel draws the control itself (else it is painted into the
    // screen's background and gets no record, unless recordAlways).
    PanelDrawn panelDrawn = PanelDrawn::Always;
    bool recordAlways = false;
    // The panel draws a value or a text of the control itself (a number, a
    // text, the clock, alarm rows, table cells, axis labels) in the size,
    // place and colour the control's dialog sets; the designer shows a
    // sample of it, which the compiled picture leaves out.
    bool panelText = false;
    // The pictures of a control of the kind; empty: the control once, as
    // the editor shows it.
    std::function<ImagePlan(QGraphicsItem*, const ImagePlanInput&)> imagePlan;
    // Pixels the control's pictures reach past its rectangle, right and down.
    int pictureOverhang = 0;
    // What the compile checks of the project for the kind's controls.
    ProjectNeed projectNeed = ProjectNeed::None;
    // The control has a block in the message file (the download counts them).
    bool messageBlock = false;

    // The screens, windows and custom keyboards a control of the kind acts
    // on (a screen switch's target, a button's screen operation, the
    // keyboard an entry opens); a name the control keeps but does not act on
    // is none. Renaming a scene and removing it follow them; the compile
    // checks that each names a scene of its kind.
    std::function<QList<SceneReference>(QGraphicsItem*)> sceneReferences;
    // The history data log and the items of it a control of the kind shows
    // by name (a history trend's log and its curves' items). Editing the log
    // follows a renamed log and renamed items, an item by its place in the
    // log; an item the edit dropped keeps its name, which the record writer
    // reports.
    std::function<QList<DataLogReference>(QGraphicsItem*)> dataLogReferences;
    // The macro names a control of the kind keeps (the macro it runs and any
    // other name it is matched by), whether it runs one now or not: renaming
    // a macro follows them. They point into the item and stay valid while it
    // lives and its record is not replaced.
    std::function<QList<QString*>(QGraphicsItem*)> macroReferences;

    // ---- lists -----------------------------------------------------------
    // The label of a control that runs a macro in the macro use list, and
    // its text in the macro find list after the screen's number; a kind
    // without them is left out of those lists.
    std::function<QString(const QItemGroup*)> macroUseLabel;
    std::function<QString(const QItemGroup*, int screen)> macroFindText;
    // The manual topic of the kind; -1 when it has none.
    int helpTopic = -1;
};

// The registry of item kinds.
class ControlKinds
{
public:
    // Registers a kind. A code that is already registered keeps its first
    // registration (the result is false), as does a kind that can make no item.
    static bool add(const ControlKind& kind);
    // The kind of a code, or null.
    static const ControlKind* find(int code);
    // The kind of an item (shape type or control kind), or null.
    static const ControlKind* of(const QGraphicsItem* item);
    static QList<int> codes();
    // Test hook: forgets a registration.
    static void remove(int code);

    // Where an item record is read: inside a group, among a project scene's
    // items, among a shape library page's.
    enum class Reader { Nested, ProjectScene, LibraryScene };
    // The kind that builds the item of a stored code for that reader, its
    // older codes included; null when the reader knows no such code.
    static const ControlKind* forStoredCode(int code, Reader reader);
    // The help topic of a kind; -1 when it has none or is not registered.
    static int helpTopic(int code);
};
