/*
 * Builds a project file in memory for a chosen file version, section by section in a fixed order,
 * because the stream has no marks by which a reader could find a section again. The fixture's
 * members decide the counts and contents, and writeTo() puts the same bytes into a file.
 */
#include "project_fixture.h"

#include "base/projectstream.h"
#include "editor/zuddrawscene.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "project/projectsettingsstream.h"
#include "project/systemparameters.h"

#include <QDataStream>
#include <QFile>

QByteArray ProjectFixture::bytes() const
{
    ProjectSettings settings;
    SystemParameters sys;
    ProjectInfo info;
    settings.sPanelModel = QLatin1String(kFixtureModel);
    settings.sModelText = QLatin1String(kFixtureModel);
    // Runs before the first write, so its changes reach the model text in the file head as well.
    if (edit)
        edit(settings, sys, info);

    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    out << header << qint32(version) << settings.modelTextForFile();
    writeProjectSettings(out, &settings, version);
    writeSystemParameters(out, &sys, version);
    out << qint32(sceneCount);
    // Ends right behind the scene count, so the data announces scenes it does not hold.
    if (endAfterScenes)
        return data;
    // The scenes in the scene stream of the version, then the logo scene.
    const ProjectStream::ReadContext itemsOfTheVersion(version);
    for (int i = 0; i < sceneCount; ++i) {
        ZudDrawScene scene;
        if (fillScene)
            fillScene(i, scene);
        writeScene(out, &scene, version);
    }
    if (version > 101 && settings.nStartMode != 0 && !settings.sStartPicture.isEmpty()) {
        ZudDrawScene logo;
        logo.m_backPicture = logoPicture;
        writeScene(out, &logo, version);
    }
    out << qint32(scriptRecords.isEmpty() ? scriptCount : scriptRecords.size());
    for (const ScriptRecord& r : scriptRecords)
        r.writeTo(out);
    out << qint32(macroVariables.size());
    for (const MacroVariable& v : macroVariables)
        v.writeTo(out);
    out << qint32(1); // save type
    writeProjectInfo(out, info);
    out << qint32(1) << qint32(0) << qint32(0); // screen order: (0, 0)
    return data;
}

bool ProjectFixture::writeTo(const QString& path) const
{
    QFile file(path);
    // write() returns -1 on failure; bytes() is not built when the file cannot be opened.
    return file.open(QIODevice::WriteOnly) && file.write(bytes()) >= 0;
}
