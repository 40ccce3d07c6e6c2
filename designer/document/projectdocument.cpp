/*
 * Holds a project's records and turns them into a project file and back. Saving checks the limits,
 * builds the whole file in memory and then replaces the target. Reading checks the header, resets
 * the document and fills it block by block in the order of writing, while guards give the items
 * the file's version, settings and picture library. A refused file puts the host's picture tables
 * back, but not the document's own records. adopt() exchanges the contents of two documents, so a
 * file can be read into a second one and taken over afterwards.
 */
#include "document/projectdocument.h"

#include "base/filewrite.h"
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "editor/editorhost.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "plc/serialdrivercatalogue.h"
#include "project/filepassword.h"
#include "project/picturelibrary.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "project/projectsettingsstream.h"
#include "project/projectstreamio.h"
#include "project/systemparameters.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

using namespace StreamIO;

// read() compares this text exactly before it looks at the version, so changing it makes every
// file saved with it unreadable.
const QString ProjectDocument::kHeader = QStringLiteral("VorlaneStudio-V1.0.2");

// The items of a project being read find their library pictures in the
// host's tables: these hold the file's library for the read, and the
// previous project's again when the file is refused.
class ProjectLibraryRead
{
public:
    // Keeps copies of the host's tables and then empties them, so that no picture of the previous
    // project is found under a name the new file uses. Without a host the whole class does
    // nothing.
    ProjectLibraryRead()
        : m_host(ItemHost::current())
    {
        if (!m_host)
            return;
        m_pictures = m_host->projectPictures();
        m_uses = m_host->pictureUses();
        m_imported = m_host->importedPicturePaths();
        m_collecting = m_host->collectPictures();
        m_host->projectPictures().clear();
        m_host->pictureUses().clear();
        m_host->importedPicturePaths().clear();
        m_host->collectPictures() = false;
        // Items register their picture references only outside a paste, as the wheel selector's
        // load() shows.
        m_host->pasteLoading() = false;
    }
    // Runs on every way out of read() once the guard exists. Without a commit() it puts the saved
    // tables back.
    ~ProjectLibraryRead()
    {
        if (!m_host || m_committed)
            return;
        m_host->projectPictures() = m_pictures;
        m_host->pictureUses() = m_uses;
        m_host->importedPicturePaths() = m_imported;
        m_host->collectPictures() = m_collecting;
    }
    // A copy would restore the tables a second time, so copying is ruled out.
    ProjectLibraryRead(const ProjectLibraryRead&) = delete;
    ProjectLibraryRead& operator=(const ProjectLibraryRead&) = delete;

    // Has to be called after the system parameters are read and before the first scene, because
    // the items look their pictures up while they load.
    void take(const QVector<PicLibInfo>& list)
    {
        if (m_host)
            m_host->projectPictures() = PictureLibrary::byName(list);
    }
    // The read went through: the list takes the pictures old paths brought in.
    void commit(QVector<PicLibInfo>& list)
    {
        // From here the destructor leaves the host with the new file's tables.
        m_committed = true;
        if (m_host)
            list = PictureLibrary::ordered(list, m_host->projectPictures());
    }

private:
    ItemHost* m_host = nullptr;
    QMap<QString, PicLibInfo> m_pictures;
    QMap<QString, PictureResource> m_uses;
    QMap<QString, QString> m_imported;
    bool m_collecting = false;
    bool m_committed = false;
};

namespace {

// Index 0 gives COM1 with link and port number 0; index 1 gives COM2 with number 1.
LinkPort defaultPort(int index)
{
    LinkPort port;
    port.nLinkNumber = index;
    // refreshProtocols() recognises the serial ports by the literal names COM1 and COM2, so a
    // translation has to leave both texts unchanged.
    port.sLinkName = QCoreApplication::translate("MainWindow", index == 0 ? "COM1" : "COM2");
    port.nComPort = index;
    port.nLinkParam1 = 0;
    port.nLinkParam2 = 1;
    port.nLinkParam3 = 0;
    port.nLinkParam4 = 1;
    port.nHmiStation = 1;
    port.nBaudRate = 9600;
    port.nDataBits = 1;
    port.sIpAddress = QStringLiteral("192.168.1.1");
    port.nIpPort = 12345;
    return port;
}

} // namespace

ProjectRecords::ProjectRecords()
    : systemParameters(std::make_unique<SystemParameters>())
    , settings(std::make_unique<ProjectSettings>())
    , info(std::make_unique<ProjectInfo>())
{
}

// The scenes are held by raw pointers and need this call; the other parts free themselves.
ProjectRecords::~ProjectRecords()
{
    clearScenes();
}

// Replaces the parameter, settings and info objects, so pointers to the former ones become
// invalid. Scenes are left alone: a caller that wants an empty project also calls clearScenes().
void ProjectRecords::resetToDefaults()
{
    systemParameters = std::make_unique<SystemParameters>();
    formatVersion = ProjectStream::kCurrentFormatVersion;
    settings = std::make_unique<ProjectSettings>();
    settings->netLinks.append(NetLinkInfo());
    settings->vLinkPorts = { defaultPort(0), defaultPort(1) };
    info = std::make_unique<ProjectInfo>();
    scripts.clear();
    macroVariables.clear();
}

// Deletes the scenes these records own. Emptying the list and the logo pointer makes a second call
// harmless.
void ProjectRecords::clearScenes()
{
    qDeleteAll(scenes);
    scenes.clear();
    delete logoScene;
    logoScene = nullptr;
}

// Exchanges ownership without copying a scene. A new member of ProjectRecords has to be added
// here, or it stays behind when a document is adopted.
void ProjectRecords::swap(ProjectRecords& other)
{
    std::swap(systemParameters, other.systemParameters);
    std::swap(settings, other.settings);
    std::swap(info, other.info);
    std::swap(scenes, other.scenes);
    std::swap(logoScene, other.logoScene);
    std::swap(scripts, other.scripts);
    std::swap(macroVariables, other.macroVariables);
    std::swap(formatVersion, other.formatVersion);
}

// This document owns its records and starts with the default ones.
ProjectDocument::ProjectDocument()
    : m_own(std::make_unique<ProjectRecords>())
    , m_records(m_own.get())
{
    resetToDefaults();
}

// Works on records that belong to someone else: they are not reset here, not freed with the
// document, and have to outlive it.
ProjectDocument::ProjectDocument(ProjectRecords& records)
    : m_records(&records)
{
}

ProjectDocument::~ProjectDocument() = default;

// Takes ownership of the scene and deletes the previous one.
void ProjectDocument::setLogoScene(ZudDrawScene* scene)
{
    // Without this test, setting the same scene again would delete it and keep a dangling pointer.
    if (scene == m_records->logoScene)
        return;
    delete m_records->logoScene;
    m_records->logoScene = scene;
}

void ProjectDocument::resetToDefaults()
{
    m_records->resetToDefaults();
    fileFormatVersion = ProjectStream::kCurrentFormatVersion;
}

void ProjectDocument::adopt(ProjectDocument& other)
{
    // The two documents trade everything, so afterwards the other one holds this document's former
    // records, whose scenes are deleted at the end.
    m_records->swap(*other.m_records);
    qSwap(fileFormatVersion, other.fileFormatVersion);
    qSwap(sHeaderText, other.sHeaderText);
    qSwap(screenOrder, other.screenOrder);
    // The version in force is 123 again once a read has finished.
    setFormatVersion(ProjectStream::kCurrentFormatVersion);
    // What this document held goes with the other one.
    other.clearScenes();
}

// ---- writing ---------------------------------------------------------------

void ProjectDocument::writeScene(QDataStream& out, const ZudDrawScene* scene)
{
    // Saved files carry the newest layout whatever version they were read in.
    // A missing scene (a logo scene never made) is stored as an empty one so
    // that the file stays readable.
    if (!scene) {
        ZudDrawScene empty;
        ::writeScene(out, &empty, ProjectStream::kCurrentFormatVersion);
        return;
    }
    ::writeScene(out, const_cast<ZudDrawScene*>(scene), ProjectStream::kCurrentFormatVersion);
}

// The orientation comes from the settings of the project being read, which read() announces
// through EditorHost::ProjectRead. With none announced, 1 is used.
bool ProjectDocument::readScene(QDataStream& in, ZudDrawScene* scene, int version)
{
    const ProjectSettings* s = EditorHost::ProjectRead::settings();
    ::readSceneAlt(in, scene, version, s ? s->nOrientation : 1);
    return in.status() == QDataStream::Ok;
}

// Writes the count and then one scene for each entry. A null entry is written as an empty scene,
// so the count still matches.
void ProjectDocument::writeSceneBlock(QDataStream& out) const
{
    const QVector<ZudDrawScene*>& list = m_records->scenes;
    out << qint32(list.size());
    for (const ZudDrawScene* scene : list)
        writeScene(out, scene);
}

void ProjectDocument::writeLogoSceneBlock(QDataStream& out) const
{
    const ProjectSettings* s = settings();
    // Nothing in the file says whether this block is present. readLogoSceneBlock() decides by the
    // same three conditions, so the two tests have to change together.
    if (formatVersion() > 101 && s->nStartMode != 0 && !s->sStartPicture.isEmpty())
        writeScene(out, m_records->logoScene);
}

void ProjectDocument::writeProjectScripts(QDataStream& out) const
{
    const QVector<ScriptRecord>& records = m_records->scripts;
    // The count is cut before it is written, so it matches the number of records that follow.
    const int n = qMin(int(records.size()), kMaxScripts);
    out << qint32(n);
    for (int i = 0; i < n; ++i)
        records.at(i).writeTo(out);
    out << qint32(m_records->macroVariables.size());
    for (const MacroVariable& v : qAsConst(m_records->macroVariables))
        v.writeTo(out);
}

// Stops at the first limit exceeded and sets the error; the detail text is optional. save() calls
// it before it changes anything.
bool ProjectDocument::limitsOk(SaveError& error, QString* detail) const
{
    const auto fail = [&](SaveError e, const QString& what) {
        error = e;
        if (detail)
            *detail = what;
        return false;
    };
    const ProjectSettings* s = settings();
    if (m_records->scenes.size() > kMaxScenes)
        return fail(SaveError::TooManyScenes, QString::number(m_records->scenes.size()));
    if (m_records->scripts.size() > kMaxScripts)
        return fail(SaveError::TooManyScripts, QString::number(m_records->scripts.size()));
    // The four row lists share one error code, so the detail names the list and gives its count
    // and limit.
    if (s->netLinks.size() > ProjectSettings::kMaxNetLinks)
        return fail(SaveError::TooManyRows,
            UiLanguage::pick("network links %1/%2", "网络连接 %1/%2")
                .arg(s->netLinks.size())
                .arg(ProjectSettings::kMaxNetLinks));
    if (s->initMacros.size() > ProjectSettings::kMaxInitMacros)
        return fail(SaveError::TooManyRows,
            UiLanguage::pick("init macros %1/%2", "初始化宏 %1/%2")
                .arg(s->initMacros.size())
                .arg(ProjectSettings::kMaxInitMacros));
    if (s->globalMacros.size() > ProjectSettings::kMaxGlobalMacros)
        return fail(SaveError::TooManyRows,
            UiLanguage::pick("global macros %1/%2", "全局宏 %1/%2")
                .arg(s->globalMacros.size())
                .arg(ProjectSettings::kMaxGlobalMacros));
    if (s->startImages.size() > ProjectSettings::kMaxStartImages)
        return fail(SaveError::TooManyRows,
            UiLanguage::pick("start-up images %1/%2", "启动画面 %1/%2")
                .arg(s->startImages.size())
                .arg(ProjectSettings::kMaxStartImages));
    return true;
}

// Refuses early for exceeded limits and read-only targets, then writes the blocks in exactly the
// order in which read() and readBody() take them. The detail, when asked for, explains a limit, a
// read-only file or a failed write.
ProjectDocument::SaveError ProjectDocument::save(const QString& path, int type, QString* detail)
{
    if (!systemParameters() || !settings() || !info())
        return SaveError::OpenFailed;
    SaveError error = SaveError::None;
    if (!limitsOk(error, detail))
        return error;

    const QFileInfo target(path);
    // A read-only file stays read-only: the save is refused, also for a user
    // whose rights would let it replace the file anyway.
    const QFile::Permissions writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (target.exists() && (!target.isWritable() || !(target.permissions() & writeBits))) {
        if (detail)
            *detail = path;
        return SaveError::ReadOnly;
    }
    // Creates only the last folder of the path. The result is not checked here; a folder that is
    // still missing shows up when the file is written.
    QDir().mkdir(target.absolutePath());
    // Has to happen before the version is taken below: a project read as 116 is then written with
    // the 123 layout throughout, matching the number in the header.
    if (fileFormatVersion <= 122) {
        fileFormatVersion = ProjectStream::kCurrentFormatVersion;
        setFormatVersion(ProjectStream::kCurrentFormatVersion);
    }
    // A file password is kept only as a salted hash.
    SystemParameters* sys = systemParameters();
    // The test keeps a second save from hashing the hash.
    if (sys->bUsePWD && !FilePassword::isHashed(sys->sPWD))
        sys->sPWD = FilePassword::hash(sys->sPWD);

    // The whole file is made first and written in one go, so that a full or
    // read-only disk keeps the old file and is named.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    const int v = formatVersion();
    writeText(out, kHeader);
    out << qint32(ProjectStream::kCurrentFormatVersion);
    writeText(out, settings()->modelTextForFile());
    writeProjectSettings(out, settings(), v);
    // Pictures added to the host's table since the last save enter the list here, before the
    // system parameters that carry it are written.
    if (ItemHost* host = ItemHost::current())
        sys->pictures = PictureLibrary::ordered(sys->pictures, host->projectPictures());
    writeSystemParameters(out, sys, v);
    writeSceneBlock(out);
    writeLogoSceneBlock(out);
    writeProjectScripts(out);
    out << qint32(type);
    writeProjectInfo(out, *info());
    // Only scenes of a kind below 2 are listed, as pairs of running number and scene index. Kinds
    // 0, 3 and 1 give (0, 0) and (1, 2).
    QVector<QPair<int, int>> order;
    for (int i = 0; i < m_records->scenes.size(); ++i) {
        const ZudDrawScene* scene = m_records->scenes.at(i);
        if (scene && scene->m_sceneKind < 2)
            order.append({ int(order.size()), i });
    }
    out << qint32(order.size());
    for (const auto& pair : order)
        out << qint32(pair.first) << qint32(pair.second);
    qDebug() << "--------08---------";

    FileWrite::Failure failure;
    // The stream writes to memory, so a failure here is reported as a lack of memory and the file
    // on disk is not touched.
    if (out.status() != QDataStream::Ok) {
        failure.path = path;
        failure.error = ENOMEM;
    } else if (FileWrite::replace(FileWrite::Site::ProjectFile, path, bytes, &failure)) {
        return SaveError::None;
    }
    if (detail)
        *detail = FileWrite::describe(failure);
    if (failure.atOpen) {
        qDebug() << "save file error !";
        return SaveError::OpenFailed;
    }
    return SaveError::WriteFailed;
}

// ---- reading ---------------------------------------------------------------

namespace {

// A composite figure that lost every part (an older file can hold one) has
// no size: nothing shows or compiles of it, yet it would be counted, copied
// with a selection and refused by the paste. It is not kept.
void removeEmptyComposites(ZudDrawScene* scene)
{
    // The empty figures are gathered first, so that the nesting check below can look each parent
    // up in the full list.
    QList<QGraphicsItem*> empty;
    const auto all = scene->items();
    for (QGraphicsItem* item : all) {
        const QRectF r = item->sceneBoundingRect();
        if (ItemIds::kindOf(item) == ItemIds::KindComposite && r.width() == 0 && r.height() == 0)
            empty.append(item);
    }
    for (QGraphicsItem* item : std::as_const(empty)) {
        // One inside another goes with it.
        bool inside = false;
        // Deleting an item also deletes its children, so a figure with an empty ancestor must not
        // be deleted separately.
        for (QGraphicsItem* up = item->parentItem(); up && !inside; up = up->parentItem())
            inside = empty.contains(up);
        if (inside)
            continue;
        qDebug() << "error static picture!";
        scene->removeSceneItem(item);
        delete item;
    }
}

} // namespace

ProjectDocument::OpenError ProjectDocument::readSceneBlock(QDataStream& in, int version)
{
    qint32 n = 0;
    in >> n;
    if (in.status() != QDataStream::Ok)
        return OpenError::Corrupt;
    // The count is checked before the old scenes go and new ones are built. It has its own error,
    // apart from a damaged stream.
    if (n < 1 || n > kMaxScenes)
        return OpenError::SceneCount;
    clearScenes();
    for (qint32 i = 0; i < n; ++i) {
        auto* scene = new ZudDrawScene;
        // Appended before it is read, so that a scene that fails halfway already has an owner and
        // is freed with the others.
        m_records->scenes.append(scene);
        if (!readScene(in, scene, version))
            return OpenError::Corrupt;
        removeEmptyComposites(scene);
    }
    return OpenError::None;
}

bool ProjectDocument::readLogoSceneBlock(QDataStream& in, int version)
{
    const ProjectSettings* s = settings();
    // An absent block is no error: the stream has not moved and reading goes on with the scripts.
    if (!(version > 101 && s->nStartMode != 0 && !s->sStartPicture.isEmpty()))
        return true;
    auto* scene = new ZudDrawScene;
    setLogoScene(scene);
    if (!readScene(in, scene, version))
        return false;
    // Versions up to 116 get the scene kind and picture source set here, and 115 and 116 also add
    // the picture to the start-up list. Versions 117 to 122 need only the source, in the scene and
    // in the settings. Version 123 is taken as read.
    if (version <= 116) {
        scene->m_sceneKind = 3;
        scene->m_backPictureSource = 4;
        // These versions kept the start picture in the project's picture
        // library; the start-up list takes it from there.
        if (version >= 115) {
            const QString& name = scene->m_backPicture;
            PicLibInfo picture;
            if (ItemHost* host = ItemHost::current()) {
                // The host's table already holds this file's library through take(). An unknown
                // name gives an entry without a name, which the test below leaves out.
                picture = host->projectPictures().value(name);
            } else {
                for (const PicLibInfo& p : std::as_const(systemParameters()->pictures)) {
                    if (p.sName == name) {
                        picture = p;
                        break;
                    }
                }
            }
            if (!picture.sName.isEmpty()
                && settings()->startImages.size() < ProjectSettings::kMaxStartImages)
                settings()->startImages.append(picture);
        }
    } else if (version <= 122) {
        scene->m_backPictureSource = 4;
        settings()->nPictureSource = 4;
    }
    return true;
}

// Reads both lists into locals and moves them in only when everything was readable, so a damaged
// block leaves the present scripts and variables alone.
bool ProjectDocument::readProjectScripts(QDataStream& in)
{
    qint32 n = 0, m = 0;
    // The limit is applied before the vector is sized, so a damaged count cannot ask for a huge
    // allocation.
    if (!ProjectStream::readCount(in, n, kMaxScripts))
        return false;
    QVector<ScriptRecord> records(n);
    for (ScriptRecord& r : records) {
        r.readFrom(in);
        if (!ProjectStream::ok(in))
            return false;
    }
    if (!ProjectStream::readCount(in, m, ScriptRecord::kMaxStoredVariables))
        return false;
    QVector<MacroVariable> variables(m);
    for (MacroVariable& v : variables)
        v.readFrom(in);
    if (!ProjectStream::ok(in))
        return false;
    m_records->scripts = std::move(records);
    m_records->macroVariables = std::move(variables);
    return true;
}

// Brings the driver data of each protocol up to date from the catalogue, matching by maker and
// model key. A protocol without a match stays as it was read.
void ProjectDocument::refreshProtocols(
    ProjectSettings& settings, const SerialDriverCatalogue& catalogue)
{
    for (LinkPort& port : settings.vLinkPorts) {
        QVector<int> removals;
        for (int k = 0; k < port.vProtocols.size(); ++k) {
            ProtocolInfo& p = port.vProtocols[k];
            for (const SerialDriverMaker& maker : catalogue.makers) {
                if (maker.first != p.sMaker)
                    continue;
                for (const SerialDriverInfo& d : maker.second) {
                    if (d.sModelKey != p.sModel)
                        continue;
                    p.driver.sDriverName = d.sDriverName;
                    p.driver.lsAllAddrReg = d.lsAllAddrReg;
                    p.driver.lsBitAddrReg = d.lsBitAddrReg;
                    p.driver.lsWordAddrReg = d.lsWordAddrReg;
                    p.driver.lsDwordAddrReg = d.lsDwordAddrReg;
                    p.driver.lsAddrRadix = d.lsAddrRadix;
                    p.driver.lsAddrRange = d.lsAddrRange;
                    p.driver.nLinkKinds = d.nLinkKinds;
                    // The line settings stay as read: the port's own
                    // settings are the project's, not the catalogue's.
                    const bool serialOnly = port.sLinkName == QLatin1String("COM1")
                        || port.sLinkName == QLatin1String("COM2");
                    // On COM1 and COM2 a driver of link kind 2 is dropped. The contains() test
                    // keeps a catalogue that lists a model twice from removing two protocols.
                    if (serialOnly && d.nLinkKinds == 2 && !removals.contains(k))
                        removals.append(k);
                }
            }
        }
        // Goes from the highest index down, so that earlier removals do not shift later ones: with
        // 1 and 3 listed, 3 goes first and 1 still points at its protocol.
        for (int i = removals.size() - 1; i >= 0; --i)
            port.vProtocols.removeAt(removals.at(i));
    }
}

// Checks the header, resets the document, lets readBody() take the rest and finishes with the
// picture library and the backup. The document is changed only after the header and version have
// been accepted.
ProjectDocument::OpenError ProjectDocument::read(const QString& path, const ReadOptions& options)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return OpenError::Missing;
    QDataStream in(&file);
    ProjectStream::prepare(in);
    QString header;
    qint32 version = 0;
    readText(in, header);
    in >> version;
    qDebug() << "---project Version---" << version << header << sHeaderText;
    if (in.status() != QDataStream::Ok || header != kHeader)
        return OpenError::Header;
    if (version > ProjectStream::kCurrentFormatVersion)
        return OpenError::Newer;
    // Anything read from here on is the file's.
    resetToDefaults();
    // A reset leaves scenes in place, so they are cleared separately. If the file is refused after
    // this point, the document keeps whatever was read so far.
    clearScenes();
    fileFormatVersion = version;
    sHeaderText = header;
    setFormatVersion(version);
    // Readers reaching the version through ProjectStream see the file's.
    const ProjectStream::ReadContext versionInForce(version);
    // Created only after the header checks, so a file refused there never disturbs the host's
    // tables.
    ProjectLibraryRead library;
    OpenError result = OpenError::None;
    {
        // What the items ask of their project is answered by this file.
        const EditorHost::ProjectRead reading(settings());
        // The announced settings are this document's own and are filled during the call, so scenes
        // and address readers see the values just read. The announcement ends with the block.
        result = readBody(in, path, options, version, library);
    }
    file.close();
    // Only a damaged result is refined: if an unknown record was met on the way, that is reported
    // as the cause.
    if (result == OpenError::Corrupt && versionInForce.metUnknownRecord())
        return OpenError::UnknownRecord;
    if (result != OpenError::None)
        return result;
    // Only a successful read gets here; every earlier return lets the guard restore the host's
    // tables.
    library.commit(systemParameters()->pictures);
    // A version 116 file gets a copy named after it with .116ubrbak added. An existing copy is
    // kept, and a failed one is only reported: the project still opens.
    if (version < ProjectStream::kCurrentFormatVersion && options.makeBackup) {
        const QString backup = path + QStringLiteral(".%1ubrbak").arg(version);
        FileWrite::Failure failure;
        if (!QFileInfo::exists(backup)
            && !FileWrite::copy(FileWrite::Site::ProjectBackup, path, backup, &failure)
            && options.backupFailed)
            options.backupFailed(FileWrite::describe(failure));
    }
    return OpenError::None;
}

// Takes the blocks in the order save() writes them. The order also matters for the content:
// settings decide whether a logo scene follows, and the picture library has to be in place before
// the scenes.
ProjectDocument::OpenError ProjectDocument::readBody(QDataStream& in, const QString& path,
    const ReadOptions& options, int version, ProjectLibraryRead& library)
{
    // A stream keeps its first error until it is reset, so one check after a group of reads covers
    // them all.
    const auto ok = [&in] { return in.status() == QDataStream::Ok; };
    QString modelText;
    // Read to move past it and logged; the model used below is the one in the settings.
    readText(in, modelText);
    qDebug() << "---------sModel 000---------" << modelText;

    SettingsReadContext context;
    context.version = version;
    context.modelInfos = options.modelInfos;
    context.pictureFolders = options.pictureFolders;
    // The project's own folder goes to the front of the list, ahead of the folders passed in.
    context.pictureFolders.prepend(QFileInfo(path).absolutePath());
    readProjectSettings(in, settings(), context);
    if (!ok())
        return OpenError::Corrupt;
    readSystemParameters(in, systemParameters(), version);
    if (!ok())
        return OpenError::Corrupt;
    library.take(systemParameters()->pictures);

    if (systemParameters()->bUsePWD) {
        // Without a way to ask, a protected file is refused. The callback receives the stored
        // password text and decides.
        if (!options.askPassword || !options.askPassword(systemParameters()->sPWD))
            return OpenError::Password;
    }

    ProjectSettings* s = settings();
    ZUDModelProvide* provider = ZUDModelProvide::models();
    if (!provider->modelMap().contains(s->sPanelModel)) {
        if (options.modelMissing)
            options.modelMissing(s->sPanelModel);
        qDebug() << "------reinitMoels---------" << s->sPanelModel;
        // A missing model gets one more chance after a reload. The same provider pointer is asked
        // again, so the reload has to refill that object.
        ZUDModelProvide::reloadModels();
        if (!provider->modelMap().contains(s->sPanelModel))
            return OpenError::Model;
    }
    const PanelModel model = provider->modelMap().value(s->sPanelModel);
    // These texts follow the installed model, whatever the file held.
    s->sPanelSize = model.sizeText();
    s->sResolution = model.pixelsText();
    s->sDisplay = model.displayText();
    s->sMemory = model.memoryText();
    s->sFlash = model.flashText();
    s->sVoltage = model.voltageText();
    s->sComPorts = model.comPortsText();
    s->sCanPorts = model.canPortsText();
    s->sUsb = model.usbText();
    s->sEthernet = model.ethernetText();
    // Up to version 113 the size of a turned panel is taken from the resolution with its sides
    // exchanged: 800*480 gives width 480 and height 800.
    if (version <= 113 && s->nOrientation == 2) {
        const int star = s->sResolution.indexOf(QLatin1Char('*'));
        s->nScreenWidth = s->sResolution.mid(star + 1).toInt();
        s->nScreenHeight = s->sResolution.left(star).toInt();
    }
    if (options.catalogue)
        refreshProtocols(*s, *options.catalogue);

    const OpenError scenesRead = readSceneBlock(in, version);
    if (scenesRead != OpenError::None)
        return scenesRead;
    if (!readLogoSceneBlock(in, version))
        return OpenError::Corrupt;
    qDebug() << "loadLibrary start";
    if (!readProjectScripts(in))
        return OpenError::Corrupt;
    // The save type is read only to keep the stream in step.
    qint32 saveType = 0;
    in >> saveType;
    readProjectInfo(in, *info());
    if (!ok())
        return OpenError::Corrupt;
    qint32 k = 0;
    if (!ProjectStream::readCount(in, k, kMaxScenes))
        return OpenError::Corrupt;
    screenOrder.clear();
    for (qint32 i = 0; i < k; ++i) {
        qint32 order = 0, index = 0;
        in >> order >> index;
        screenOrder.insert(order, index);
    }
    if (!ok())
        return OpenError::Corrupt;
    // A list that no writer writes; files end before it.
    s->extraAddresses.clear();
    if (!in.atEnd()) {
        qint32 c = 0;
        in >> c;
        // This count is cut to the range instead of refused: -5 becomes 0. The loop also stops at
        // the first read error, which then rejects the file.
        c = qBound(0, int(c), kMaxExtraAddresses);
        for (qint32 i = 0; i < c && ok(); ++i) {
            VarInfo row;
            in >> row.nDataType;
            readAddr(in, row.addr);
            readText(in, row.sName);
            s->extraAddresses.append(row);
        }
        if (!ok())
            return OpenError::Corrupt;
    }
    return OpenError::None;
}

// During a read the connection is looked up in the file's settings, otherwise in the open
// project's. With neither, the result is an empty string.
QString ProjectDocument::modelForAddressReader(const QString& connection)
{
    if (const ProjectSettings* s = EditorHost::ProjectRead::settings())
        return s->protocolModel(connection);
    if (const EditorHost* host = editorHost(); host && host->projectSettings())
        return host->projectSettings()->protocolModel(connection);
    return {};
}
