#pragma once

#include <QVector>

class ProjectSettings;
class QItemGroup;
class SystemParameters;
class ZudDrawScene;
struct PanelModel;

// Adapts every screen, window and keyboard to a panel model and display
// mode: new screen size, scaled positions and sizes, the editing area kept.
namespace PanelModelChange {

// Runs on every acceptance of the system parameters. Another model or
// screen size rescales every scene and re-applies the font snaps; the same
// model at the same size leaves each scene whose size stays untouched, so
// an unchanged acceptance changes no item. The start-up logo scene, when there is one, takes the
// new panel size. Returns false (and changes nothing) for an unknown model or a model whose
// resolution is not "W*H" with both above 0.
bool apply(const QString& modelName, const PanelModel& model, ProjectSettings& settings,
    const SystemParameters& sys, const QVector<ZudDrawScene*>& scenes,
    ZudDrawScene* logoScene = nullptr);

// Rescales a control's font sizes by 1/scale, as its registration says.
void adjustGroupItemFonts(QItemGroup* control, double scale);

} // namespace PanelModelChange
