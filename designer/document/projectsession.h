#pragma once

#include "document/designercatalogues.h"
#include "document/projectdocument.h"
#include "project/piclibinfo.h"
#include "project/picturelibrary.h"

#include <QList>
#include <QMap>
#include <QObject>

class ProjectInfo;
class ProjectSettings;
class SystemParameters;
class ZudDrawScene;

// The open project: its records (the project file's content, read and
// written through its document), the picture library with its use counts,
// the ids of its items, and its state: whether one is open, whether it
// changed since its last save and since its last compile.
//
// Controllers change the records through their own dialogs and then call
// setModified(); whoever shows the project state (the Save action, the
// title) listens to modified() and openChanged().
class ProjectSession : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxScenes = ProjectDocument::kMaxScenes;

    // A session with the defaults of a new project; none is open yet.
    explicit ProjectSession(QObject* parent = nullptr);
    ~ProjectSession() override;

    // The drivers, makers and panel models the projects choose from.
    DesignerCatalogues& catalogues() { return m_catalogues; }
    const DesignerCatalogues& catalogues() const { return m_catalogues; }

    // ---- records ----
    ProjectDocument& document() { return m_document; }
    SystemParameters* systemParameters() const { return m_records.systemParameters.get(); }
    ProjectSettings* settings() const { return m_records.settings.get(); }
    ProjectInfo* info() const { return m_records.info.get(); }
    QVector<ZudDrawScene*>& scenes() { return m_records.scenes; }
    const QVector<ZudDrawScene*>& scenes() const { return m_records.scenes; }
    // The scene at an index of scenes(), or none.
    ZudDrawScene* sceneAt(int index) const;
    QVector<ScriptRecord>& scripts() { return m_records.scripts; }
    QVector<MacroVariable>& macroVariables() { return m_records.macroVariables; }
    ZudDrawScene* logoScene() const { return m_records.logoScene; }
    // Takes the scene (the one before is deleted); null removes it.
    void setLogoScene(ZudDrawScene* scene) { m_document.setLogoScene(scene); }
    // The format version in force (123 outside a read).
    int formatVersion() const { return m_records.formatVersion; }
    const int* formatVersionSource() const { return &m_records.formatVersion; }
    // The version in force while items of an older layout are made or read.
    void setFormatVersion(int version) { m_records.formatVersion = version; }

    // Every record back to the defaults of a new project; the scenes, the
    // logo scene and the picture library go.
    void resetRecords();
    // Takes over what a document read; what the session held goes with it.
    void adopt(ProjectDocument& read);

    // ---- picture library ----
    // The project picture library by generated name, and the pictures the
    // items use with their use counts.
    QMap<QString, PicLibInfo>& pictures() { return m_pictures; }
    QMap<QString, PictureResource>& pictureUses() { return m_pictureUses; }
    // Adds one use of a library picture; false for an empty or unknown name.
    bool addPictureReference(const QString& name);
    // Gives back one use of a library picture (never below 0).
    void releasePictureReference(const QString& name);
    // A picture of an old project, named by its stored path, taken into the
    // library once per path (an empty path: the default picture); answers
    // its library name with `sourceFlag` 0, the path itself for a gallery
    // picture (`sourceFlag` 1), or an empty text for a path that names no
    // file inside the gallery folders or the program's resources, or a file
    // the library refuses (`error` says why).
    QString importPictureFile(
        const QString& storedPath, int& sourceFlag, PictureLibrary::FileError* error = nullptr);
    // Each path imported so far with the library name it was given; only an
    // open and a reset of the project empty it.
    QMap<QString, QString>& importedPicturePaths() { return m_importedPicturePaths; }
    // What an empty picture path of an old project stands for.
    static inline const QString kOldDefaultPicture = QStringLiteral(":/btn/images/switch_OFF.tpx");
    // A picture that an old record holds itself, taken into the library as
    // PNG once for the same pixels; answers its library name, or an empty
    // text for a null picture.
    QString importPicturePixels(const QImage& picture);

    // ---- item ids and names ----
    // One more than the largest id of the drawable top-level items.
    int nextItemId();
    // Takes an id into the list of used ids; false when it is taken (-1 is
    // always accepted). Without keepList the list is made again first.
    bool registerItemId(int id, bool keepList);
    // The prefix with the lowest free four-digit number over every scene.
    QString makeUniqueItemName(const QString& prefix) const;

    // ---- state ----
    bool isOpen() const { return m_open; }
    void setOpen(bool open);
    bool isModified() const { return m_modified; }
    // The project differs from its file and from its last compile.
    void setModified();
    // The project was written to its file or freshly read from one.
    void markSaved() { m_modified = false; }
    // Whether the last compile is older than the project's last change.
    bool needsCompile() const { return m_needsCompile; }
    bool lastCompileSucceeded() const { return m_compileOk; }
    // The end of a compile: a successful one is up to date.
    void setCompileResult(bool ok);
    // A change that the compile must see again, without marking the file.
    void setNeedsCompile() { m_needsCompile = true; }

signals:
    void modified();
    void openChanged(bool open);

private:
    ProjectRecords m_records;
    ProjectDocument m_document { m_records };
    QMap<QString, PicLibInfo> m_pictures;
    QMap<QString, PictureResource> m_pictureUses;
    QMap<QString, QString> m_importedPicturePaths;
    QList<int> m_itemIds;
    DesignerCatalogues m_catalogues;
    bool m_open = false;
    bool m_modified = false;
    bool m_needsCompile = true;
    bool m_compileOk = true;
};
