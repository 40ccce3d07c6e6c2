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

class ProjectInfo;
class ProjectSettings;
class SystemParameters;
class ZudDrawScene;
struct SerialDriverCatalogue;

// The open project's records and the project file (".pnw") that holds them.
//
// A document either owns its records (a document of its own, used to read a
// file before it replaces the open project, and by tests) or works on the
// main window's record members, which other code reaches by their names.
// Either way the records live in the slots below; a document of its own
// points them at storage it owns.
class ProjectDocument
{
public:
    static constexpr int kMaxScenes = 200;
    static constexpr int kMaxScripts = 200;
    static constexpr int kMaxExtraAddresses = 1000;
    static const QString kHeader;

    struct Slots
    {
        SystemParameters** systemParameters = nullptr;
        ProjectSettings** projectSettings = nullptr;
        ProjectInfo** projectInfo = nullptr;
        QVector<ZudDrawScene*>* scenes = nullptr;
        QVector<ScriptRecord>* scripts = nullptr;
        QVector<MacroVariable>* macroVariables = nullptr;
        int* formatVersion = nullptr; // the version in force
    };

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
    };

    ProjectDocument();
    explicit ProjectDocument(const Slots& recordSlots);
    ~ProjectDocument();
    ProjectDocument(const ProjectDocument&) = delete;
    ProjectDocument& operator=(const ProjectDocument&) = delete;

    SystemParameters* systemParameters() const { return *m_slots.systemParameters; }
    ProjectSettings* settings() const { return *m_slots.projectSettings; }
    ProjectInfo* info() const { return *m_slots.projectInfo; }
    QVector<ZudDrawScene*>& scenes() { return *m_slots.scenes; }
    QVector<ScriptRecord>& scripts() { return *m_slots.scripts; }
    QVector<MacroVariable>& macroVariables() { return *m_slots.macroVariables; }
    int formatVersion() const { return *m_slots.formatVersion; }
    void setFormatVersion(int version) { *m_slots.formatVersion = version; }

    // The start-up logo scene; owned by the document.
    ZudDrawScene* logoScene() const { return m_logoScene; }
    void setLogoScene(ZudDrawScene* scene);

    // Version and header of the file last read.
    int fileFormatVersion = 123;
    QString sHeaderText;
    // Order map and save type of the file last read; read and not used.
    QMap<int, int> screenOrder;

    // Replaces every record by the defaults of a new project: fresh system
    // parameters, project settings (with one network link and the ports COM1
    // and COM2) and project information; no scripts or macro variables.
    // Scenes stay: their owner clears them.
    void resetToDefaults();
    // Deletes every scene and the logo scene.
    void clearScenes();

    // Writes the whole project. Limits are checked before anything is
    // written; the file is replaced only when every byte was written.
    SaveError save(const QString& path, int type, QString* detail = nullptr);
    // Reads a project file into this document's records. On any error the
    // records are left as they were only when the document is a scratch
    // document; callers read into one and adopt it on success.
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
    // file being read, else those of the main window's project.
    static QString modelForAddressReader(const QString& connection);
    // Refreshes every protocol's driver copy from the catalogue.
    static void refreshProtocols(ProjectSettings& settings, const SerialDriverCatalogue& catalogue);

private:
    void ownStorage();
    bool limitsOk(SaveError& error, QString* detail) const;
    OpenError readBody(QDataStream& in, const QString& path, const ReadOptions& options,
        int version, class ProjectLibraryRead& library);

    Slots m_slots;
    ZudDrawScene* m_logoScene = nullptr;
    // Storage of a document of its own.
    struct OwnStorage;
    OwnStorage* m_own = nullptr;
};
