#pragma once

#include "macros/macrovariable.h"
#include "macros/scriptrecord.h"
#include "project/panelmodelinfo.h"

#include <QDataStream>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

class ProjectInfo;
class ProjectSettings;
class SystemParameters;
class ZudDrawScene;
struct SerialDriverCatalogue;

// The records of one project: what its file holds. The holder owns every
// record and scene.
struct ProjectRecords
{
    ProjectRecords();
    ~ProjectRecords();
    ProjectRecords(const ProjectRecords&) = delete;
    ProjectRecords& operator=(const ProjectRecords&) = delete;

    // Replaces every record by the defaults of a new project: fresh system
    // parameters, project settings (with one network link and the ports COM1
    // and COM2) and project information; no scripts or macro variables.
    // Scenes stay: their owner clears them.
    void resetToDefaults();
    // Deletes every scene and the logo scene.
    void clearScenes();
    // Exchanges everything with another holder.
    void swap(ProjectRecords& other);

    std::unique_ptr<SystemParameters> systemParameters;
    std::unique_ptr<ProjectSettings> settings;
    std::unique_ptr<ProjectInfo> info;
    QVector<ZudDrawScene*> scenes;
    // The start-up logo scene, or none.
    ZudDrawScene* logoScene = nullptr;
    QVector<ScriptRecord> scripts;
    QVector<MacroVariable> macroVariables;
    // The format version in force: 123, or the file's while it is read.
    int formatVersion = 123;
};

// The project file (".pnw"): writes and reads a project's records.
//
// A document either works on records of its own (used to read a file before
// it replaces the open project, and by tests) or on the records of the open
// project's session.
class ProjectDocument
{
public:
    static constexpr int kMaxScenes = 200;
    static constexpr int kMaxScripts = 200;
    static constexpr int kMaxExtraAddresses = 1000;
    static const QString kHeader;

    enum class SaveError {
        None,
        TooManyScenes,
        TooManyScripts,
        TooManyRows, // network links, macros or start-up images past their caps
        ReadOnly,
        OpenFailed,
        WriteFailed,
    };

    enum class OpenError {
        None,
        Missing, // the file cannot be opened
        Header, // not a project file
        Newer, // written by a newer version
        Password, // the password prompt was not accepted
        Model, // the panel model is not in the catalogue
        SceneCount, // scene count outside 1..200
        Corrupt, // truncated or damaged
        UnknownRecord, // holds a record of a kind this release does not read
    };

    // What reading a file needs from outside.
    struct ReadOptions
    {
        // Asked when the file is protected; true lets the read go on.
        std::function<bool(const QString& storedPassword)> askPassword;
        // Told once when the panel model is missing before the catalogue is
        // read again.
        std::function<void(const QString& model)> modelMissing;
        const SerialDriverCatalogue* catalogue = nullptr;
        const QMap<QString, PanelModelInfo>* modelInfos = nullptr;
        // Program folders a start picture of an old file may come from.
        QStringList pictureFolders;
        // Copy files of older versions beside themselves before use.
        bool makeBackup = true;
        // Told when that copy could not be made: the file and why.
        std::function<void(const QString& why)> backupFailed;
    };

    // A document with records of its own, set to the defaults of a new project.
    ProjectDocument();
    // A document over records that another holder owns.
    explicit ProjectDocument(ProjectRecords& records);
    ~ProjectDocument();
    ProjectDocument(const ProjectDocument&) = delete;
    ProjectDocument& operator=(const ProjectDocument&) = delete;

    ProjectRecords& records() { return *m_records; }
    SystemParameters* systemParameters() const { return m_records->systemParameters.get(); }
    ProjectSettings* settings() const { return m_records->settings.get(); }
    ProjectInfo* info() const { return m_records->info.get(); }
    QVector<ZudDrawScene*>& scenes() { return m_records->scenes; }
    QVector<ScriptRecord>& scripts() { return m_records->scripts; }
    QVector<MacroVariable>& macroVariables() { return m_records->macroVariables; }
    int formatVersion() const { return m_records->formatVersion; }
    void setFormatVersion(int version) { m_records->formatVersion = version; }

    // The start-up logo scene; owned by the records.
    ZudDrawScene* logoScene() const { return m_records->logoScene; }
    void setLogoScene(ZudDrawScene* scene);

    // Version and header of the file last read.
    int fileFormatVersion = 123;
    QString sHeaderText;
    // Order map and save type of the file last read; read and not used.
    QMap<int, int> screenOrder;

    // See ProjectRecords; the file state starts again at version 123.
    void resetToDefaults();
    void clearScenes() { m_records->clearScenes(); }

    // Writes the whole project. Limits are checked before anything is
    // written; the file is replaced only when every byte was written.
    SaveError save(const QString& path, int type, QString* detail = nullptr);
    // Reads a project file into this document's records. On any error the
    // records hold a part of the file: callers read into a document of its
    // own and adopt it on success.
    OpenError read(const QString& path, const ReadOptions& options);
    // Takes over the records, scenes and file state of another document;
    // what this document held is released.
    void adopt(ProjectDocument& other);

    // The project file's blocks (the writer and reader of each).
    void writeSceneBlock(QDataStream& out) const;
    OpenError readSceneBlock(QDataStream& in, int version);
    void writeLogoSceneBlock(QDataStream& out) const;
    bool readLogoSceneBlock(QDataStream& in, int version);
    void writeProjectScripts(QDataStream& out) const;
    bool readProjectScripts(QDataStream& in);

    // One scene in the scene stream; the scene editor fills these in.
    static void writeScene(QDataStream& out, const ZudDrawScene* scene);
    static bool readScene(QDataStream& in, ZudDrawScene* scene, int version);

    // The protocol models for the address reader's conversions: those of the
    // file being read, else those of the open project.
    static QString modelForAddressReader(const QString& connection);
    // Refreshes every protocol's driver copy from the catalogue.
    static void refreshProtocols(ProjectSettings& settings, const SerialDriverCatalogue& catalogue);

private:
    bool limitsOk(SaveError& error, QString* detail) const;
    OpenError readBody(QDataStream& in, const QString& path, const ReadOptions& options,
        int version, class ProjectLibraryRead& library);

    std::unique_ptr<ProjectRecords> m_own;
    ProjectRecords* m_records = nullptr;
};
