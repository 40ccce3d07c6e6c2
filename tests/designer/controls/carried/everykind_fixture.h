#pragma once

// One control of each kind of the second control set: the data group, move
// track, QR code, recipe table, flow block, table, scale and message board,
// and the five kinds carried from stored files (keyboard item, recipe
// selector, scheduler, spin button, function selection button). Each is
// built with its children and settings off the defaults, as a stored
// project may hold it; the caller owns what a maker returns.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

class KeyBoardItem;
class ProjectDocument;
class ProjectSettings;
class QDropdownAttr;
class QGraphicsItem;
class QRcipeItem;
class SchedulerItem;
class SystemParameters;
class ZudDrawScene;
class rollGraphicItem;

namespace EveryKind {

// The carried kinds, each with a key-like body.
KeyBoardItem* keyboardItem();
QRcipeItem* recipeSelector();
SchedulerItem* scheduler();
rollGraphicItem* spinButton();
QDropdownAttr* functionSelect();

using Maker = std::function<QGraphicsItem*()>;

struct Kind
{
    const char* name;
    int code;
    Maker make;
};

// All thirteen, the drawn-only kinds (table, scale, message board) last but
// the carried ones.
const QList<Kind>& all();

// The recipe the recipe table shows; a project holding the table needs it.
void addRecipe(SystemParameters& parameters);

// The panel model's texts as an open copies them from the catalogue.
void setModelTexts(ProjectSettings* settings);

// Kind numbers of the top-level controls of a scene, in item order.
QList<int> kindsIn(const ZudDrawScene* scene);

// A project saved, read back, handed to `reopened` and saved again: the
// bytes of both files, or a failure in `error`.
struct TwoSaves
{
    QByteArray first;
    QByteArray second;
    QString error;
};
TwoSaves saveReopenSave(ProjectDocument& document, const QString& folder,
    const std::function<void(ProjectDocument&)>& reopened);

} // namespace EveryKind
