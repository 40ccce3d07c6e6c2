#pragma once

#include "macros/scriptrecord.h"

#include <QByteArray>
#include <QString>
#include <functional>

class ProjectSettings;
class SystemParameters;
class ProjectInfo;
class ZudDrawScene;

// Writes project files block by block, as the designer wrote them at any
// format version, so that tests can open files of older versions without
// shipping binaries.
struct ProjectFixture
{
    int version = 123;
    QString header = QStringLiteral("VorlaneStudio-V1.0.2");
    int sceneCount = 1;
    int scriptCount = 0; // written when scriptRecords is empty
    QVector<ScriptRecord> scriptRecords;
    QVector<MacroVariable> macroVariables;
    bool endAfterScenes = false;
    QString logoPicture; // background picture name of the start-up logo scene
    // Called on the records before they are written.
    std::function<void(ProjectSettings&, SystemParameters&, ProjectInfo&)> edit;
    // Fills scene i (empty otherwise) before it is written; its items are
    // written as the version wrote them.
    std::function<void(int, ZudDrawScene&)> fillScene;

    QByteArray bytes() const;
    bool writeTo(const QString& path) const;
};

// A project model of the shipped catalogue.
inline const char* const kFixtureModel = "PW-070W";
