#pragma once

#include "editor/createpreconditions.h"
#include "editor/scenelistrules.h"

#include <QString>
#include <QStringList>
#include <QVector>

class ProjectSettings;
class SystemParameters;
class ZudDrawScene;

// The checks of a compile start that need no compile: scene count, controls
// per screen and window, recipe displays and alarm controls without data.
// A failure names the message, its box and the scene to show.
struct ProjectCheckResult
{
    enum Box { None, Information, Critical, Warning };
    bool ok = true;
    Box box = None;
    QString text;
    int sceneIndex = -1;
};

namespace ProjectChecks {

constexpr int kMaxScenes = SceneListRules::kMaxScenes;
constexpr int kMaxWindowControls = CreatePreconditions::kMaxWindowControls;
// The control and script records of one scene: its record counts them in a byte.
constexpr int kMaxSceneRecords = CreatePreconditions::kMaxSceneRecords;

// maxControl: the panel model's limit of counted controls per screen; a
// screen never holds more than its records count.
ProjectCheckResult run(const QVector<ZudDrawScene*>& scenes, const SystemParameters& sys,
    const ProjectSettings& settings, int maxControl, bool english);

// The start screen and screen saver name screens (errors into messages, in
// the interface language).
bool checkStartScreens(const QVector<ZudDrawScene*>& scenes, const SystemParameters& sys,
    QStringList* errors, bool english);

// The screen the panel starts on after the start picture: the initial
// screen the project names, else its first screen. The project is not
// changed: an empty name stays empty.
QString initialScreen(const QVector<ZudDrawScene*>& scenes, const SystemParameters& sys);

} // namespace ProjectChecks
