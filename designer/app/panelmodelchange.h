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

// Returns false (and changes nothing) for an unknown model, a model whose
// resolution is not "W*H" with both above 0, or when model and display mode
// are both what the project has already.
bool apply(const QString& modelName, const PanelModel& model, ProjectSettings& settings,
    const SystemParameters& sys, const QVector<ZudDrawScene*>& scenes, int previousDisplayMode);

// Rescales a control's font sizes by 1/scale, as its registration says.
void adjustGroupItemFonts(QItemGroup* control, double scale);

} // namespace PanelModelChange
