#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

class QGraphicsItem;
class SystemParameters;
class ZudDrawScene;

// The rules every screen, window and keyboard path shares: the scene limit,
// number and name texts, proposals, the taken-number and name checks, and
// the screen references that follow renames and removals.
namespace SceneListRules {

// Screens, windows and keyboards together.
constexpr int kMaxScenes = 200;

enum SceneKind : int { Screen = 0, Window = 1, Keyboard = 2, Logo = 3 };

// True when no further screen or window may be made.
inline bool atLimit(int sceneCount)
{
    return sceneCount > kMaxScenes - 1;
}
// The refusal of a screen, window or keyboard past kMaxScenes.
QString sceneLimitMessage(bool english);

// 7 -> "007", 42 -> "042", 1234 -> "1234".
QString numberText(int number);
// "007:Main".
QString treeText(const QString& numberText, const QString& name);
// The name of a tree text: the second part when the text splits at ":" into
// exactly two, else an empty text.
QString namePart(const QString& treeText);
// The number of a tree text (or a number text): the part before the first
// ":" as a decimal number, 0 when it is not one.
int numberPart(const QString& treeText);

// The smallest number 0..999 that no entry uses (each taken modulo 1000);
// 0 when all are taken.
int proposeNumber(const QList<int>& used);
// base + n with n = used names + 1, counting down while the candidate is in
// use; the first free candidate.
QString proposeName(const QString& base, const QStringList& usedNames);

// Numbers of every scene that is not a keyboard, in list order.
QList<int> screenAndWindowNumbers(const QVector<ZudDrawScene*>& scenes);
// Names of every screen, window and keyboard.
QStringList allNames(const QVector<ZudDrawScene*>& scenes);
// Names of the screens and windows.
QStringList screenAndWindowNames(const QVector<ZudDrawScene*>& scenes);
// The name of the scene at place n among the scenes that are not keyboards,
// in list order; empty when there is no such place.
QString screenOrWindowName(const QVector<ZudDrawScene*>& scenes, int n);
// A control name of the prefix and the smallest number (at least four
// digits) that no control of the project uses after that prefix. The prefix
// becomes that name, which is also the result.
QString nextNumberedItemName(const QVector<ZudDrawScene*>& scenes, QString& prefix);

// The panel keeps a screen's or window's number in one byte: the dialogs
// take 0..999 as the project file does, and refuse above this at OK.
constexpr int kMaxPanelNumber = 255;

// Whether the entered number clashes. In property mode one occurrence of
// the edited scene's own number does not count.
bool numberTaken(QList<int> numbers, int entered, bool propertyMode, int ownNumber);

// One item's attribute list as it was before a reference rewrite.
struct ReferenceChange
{
    QGraphicsItem* item = nullptr;
    QStringList before;
};
using ReferenceChanges = QList<ReferenceChange>;

// After the screen or window numbered `removedNumber` went away: screen
// switches and screen-change operations that pointed at it point at "0" and
// name `firstName`. References to every other number stay as they are.
ReferenceChanges redirectReferences(
    const QVector<ZudDrawScene*>& scenes, int removedNumber, const QString& firstName);
// A screen was renamed: targets naming oldName name newName.
ReferenceChanges renameReferences(
    const QVector<ZudDrawScene*>& scenes, const QString& oldName, const QString& newName);
// Puts the attribute lists back, last change first.
void restoreReferences(const ReferenceChanges& changes);

// One scene reference of a control (ControlKind::sceneReferences) as it was
// before a rewrite: the control, the reference's place among the control's
// references, its name and scene position.
struct TargetChange
{
    QGraphicsItem* item = nullptr;
    int reference = 0;
    QString name;
    qint32 position = 0;
};
using TargetChanges = QList<TargetChange>;

// A screen or window was renamed: the controls that act on oldName act on
// newName.
TargetChanges renameTargets(
    const QVector<ZudDrawScene*>& scenes, const QString& oldName, const QString& newName);
// A custom keyboard was renamed or renumbered: the controls that open the
// keyboard oldName (the name part of their "number:name") keep `newText`,
// its new tree text.
TargetChanges renameKeyboardTargets(
    const QVector<ZudDrawScene*>& scenes, const QString& oldName, const QString& newText);
// The scene `removedName` left the list: the controls that acted on it act
// on the first screen, or the first window for a window, and every kept
// scene position follows the list. A window reference with no window left,
// and a keyboard reference, keep their names, which the compile reports.
TargetChanges redirectTargets(const QVector<ZudDrawScene*>& scenes, const QString& removedName);
// Puts the references back, last change first.
void restoreTargets(const TargetChanges& changes);

// A place of the project data beside the controls that keeps a scene by its
// name: the system parameters' start, screen-saver and initial screens,
// each bit alarm's jump and back screen, and the four slide targets of a
// screen, which keep "number:name" as the screen dialog lists them.
struct ProjectPlace
{
    enum Field { StartScreen, SaverScreen, InitialScreen, AlarmJump, AlarmBack, SlideTarget };
    static constexpr int kFields = SlideTarget + 1;
    Field field = StartScreen;
    int index = 0; // the bit alarm; the side of a slide (left, right, up, down)
    ZudDrawScene* scene = nullptr; // the screen of a slide target
};
// Every such place of the project, the scenes' slide targets in list order.
QList<ProjectPlace> projectPlaces(const QVector<ZudDrawScene*>& scenes, SystemParameters* sys);
// The text a place keeps; null when it is gone (an alarm the list no longer
// has) or there are no system parameters.
QString* placeText(const ProjectPlace& place, SystemParameters* sys);

// One place's text before a rewrite.
struct PlaceChange
{
    ProjectPlace place;
    QString before;
};
using PlaceChanges = QList<PlaceChange>;

// The scene oldName now has the name and number given: every place that
// named it names it so (a slide target also takes the new number).
PlaceChanges renamePlaces(const QVector<ZudDrawScene*>& scenes, SystemParameters* sys,
    const QString& oldName, const QString& newName, const QString& newNumber);
// The scene `removedName` left the list: the start, screen-saver and
// initial screens and the slide targets that named it are emptied, and a
// bit alarm that jumped or returned to it does neither ("No Use").
PlaceChanges clearPlaces(
    const QVector<ZudDrawScene*>& scenes, SystemParameters* sys, const QString& removedName);
// Puts the places back, last change first; a place that is gone is left.
void restorePlaces(const PlaceChanges& changes, SystemParameters* sys);

// The three screen indices of the project settings after the scene at
// `removed` left the list; `firstScreen` is the new position of the first
// screen (0 when there is none).
void adjustIndicesAfterRemoval(quint8* indices[3], int removed, int firstScreen);
// Position of the first screen of the list, 0 when there is none.
int firstScreenIndex(const QVector<ZudDrawScene*>& scenes);

// Target size of a screen given direction `direction` (1..4) against the
// reference direction: landscape for 1 and 3; portrait for 2 and 4 when the
// reference is portrait too. Empty when the pair defines no size (portrait
// against a landscape reference) or the panel size is not positive: the
// screen then keeps its size.
QSizeF directionSize(int direction, int reference, const QSizeF& panel);
// "800*480" -> 800 x 480; an empty size when the text holds no two positive numbers.
QSizeF pixelsSize(const QString& pixelsText);
// Scale factors from the present to the target size; (1, 1) when either
// size is empty, so no rescale divides by zero.
QPointF rescaleFactors(const QSizeF& present, const QSizeF& target);

// A window at its given position must lie wholly on the panel.
enum class WindowPlace { Fits, XOutside, YOutside };
WindowPlace checkWindowPlace(int x, int y, int width, int height, int panelWidth, int panelHeight);

} // namespace SceneListRules
