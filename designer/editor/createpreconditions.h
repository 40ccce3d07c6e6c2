#pragma once

#include <QList>

class QGraphicsItem;
class QString;
class ZudDrawScene;

// Checks that some kinds' create commands and property dialogs make before
// their dialog opens (items/controlkind.h). Each shows its message, in the
// interface language, and answers false when it fails.
namespace CreatePreconditions {

// A history data log exists. Without one a warning box or, with
// warningBox false, an information box says so.
bool dataLogs(bool warningBox);
// A bit alarm or a condition alarm exists; the warning is titled with the
// control's name.
bool alarms(const char* englishTitle, const char* chineseTitle);
// Recipes exist and the project holds no recipe table yet.
bool firstRecipeTable();
// Copies of these items (a multiple copy, a screen or window copy) hold no
// recipe table, which would be a second one of the project.
bool copiesNoRecipeTable(const QList<QGraphicsItem*>& items);

// Controls a scene may hold, as the compile counts them: a screen as many as
// its panel model allows (and its record counts, 255 at most), a window 100;
// a custom keyboard is not limited.
constexpr int kMaxWindowControls = 100;
constexpr int kMaxSceneRecords = 255;
// Whether a scene's records hold `controls` counted controls beside
// `scripts` script bindings: both take records of the same kMaxSceneRecords.
inline bool recordsHold(int controls, int scripts)
{
    return controls + scripts <= kMaxSceneRecords;
}
// The message that refuses `adding` more counted controls on the scene, in
// the interface language; empty when they fit (or the panel model is not
// known, which the compile reports).
QString controlLimitMessage(ZudDrawScene* scene, int adding);
// The same, shown as a warning; true when they fit.
bool roomForControls(ZudDrawScene* scene, int adding);

} // namespace CreatePreconditions
