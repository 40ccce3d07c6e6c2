/*
 * Turns a set of keyboard scenes into one self-contained file and back. The file holds the
 * version, the picture count and pictures, then the keyboard count and scenes. Reading is staged:
 * decode() lends the file's pictures to the host's library while the scenes are read, then puts
 * the library back and returns the result in Contents. adopt() later brings in just the pictures
 * that the chosen keyboards use.
 */
#include "editor/keyboardfile.h"

#include "base/filewrite.h"
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "editor/editorhost.h"
#include "editor/pictureadoption.h"
#include "editor/projectgraphdlg.h"
#include "editor/zuddrawscene.h"
#include "items/itemstream.h"
#include "project/projectstreamio.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QSet>
#include <memory>
#include <vector>

namespace KeyboardFile {

QByteArray encode(int version, const QVector<ZudDrawScene*>& keyboards,
    const std::function<QVector<PicLibInfo>()>& collected)
{
    // The scenes are encoded first, into their own buffer, because the pictures they use are known
    // only after they are written, yet come before them in the file.
    QByteArray scenes;
    {
        QDataStream b(&scenes, QIODevice::WriteOnly);
        ProjectStream::prepare(b);
        b << qint32(keyboards.size());
        for (ZudDrawScene* keyboard : keyboards)
            writeScene(b, keyboard, version);
    }
    QByteArray file;
    QDataStream a(&file, QIODevice::WriteOnly);
    ProjectStream::prepare(a);
    a << qint32(version);
    // Called after the scenes are written; an earlier call would find the collection still empty.
    const QVector<PicLibInfo> pictures = collected ? collected() : QVector<PicLibInfo>();
    a << qint32(pictures.size());
    for (const PicLibInfo& picture : pictures)
        StreamIO::writePicture(a, picture);
    // The bytes are appended raw, since streaming the array would put a length in front that
    // decode() does not expect.
    file.append(scenes);
    return file;
}

bool write(
    const QString& file, int version, const QVector<ZudDrawScene*>& keyboards, QString* error)
{
    EditorHost* host = editorHost();
    if (host) {
        // Names left from an earlier collection would end up in this file, so the map is emptied
        // before collecting is switched on.
        host->collectedPictures().clear();
        host->collectPictures() = true;
    }
    // The collection is a map: a picture two keyboards share is written once,
    // in ascending order of its name.
    const QByteArray data = encode(version, keyboards, [host] {
        QVector<PicLibInfo> pictures;
        if (host) {
            for (auto it = host->collectedPictures().cbegin();
                 it != host->collectedPictures().cend(); ++it)
                pictures.append(it.value());
        }
        return pictures;
    });
    // Collecting ends before the file is written, so a failed write leaves neither the flag nor
    // the map set.
    if (host) {
        host->collectPictures() = false;
        host->collectedPictures().clear();
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    FileWrite::Failure failure;
    if (!FileWrite::replace(FileWrite::Site::KeyboardFile, file, data, &failure)) {
        if (error)
            *error = FileWrite::describe(failure);
        return false;
    }
    return true;
}

namespace {

// The project's pictures and their uses, put back however a read ends.
class LibraryState
{
public:
    LibraryState()
    {
        if (editorHost()) {
            m_pictures = editorHost()->projectPictures();
            m_uses = editorHost()->pictureUses();
        }
    }
    // Assigns the whole maps back, so anything put into the library or the use table during this
    // object's life is undone.
    ~LibraryState()
    {
        if (editorHost()) {
            editorHost()->projectPictures() = m_pictures;
            editorHost()->pictureUses() = m_uses;
        }
    }
    // A copy would restore the same snapshot a second time, at the end of its own life.
    LibraryState(const LibraryState&) = delete;
    LibraryState& operator=(const LibraryState&) = delete;

    // What the reading added to the library or changed in it.
    QList<PicLibInfo> added() const
    {
        QList<PicLibInfo> out;
        if (!editorHost())
            return out;
        // Compares with the snapshot, so it must be called while this object lives. A picture
        // already present with equal data is left out; a new name or changed data is listed.
        const auto& now = editorHost()->projectPictures();
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            const auto before = m_pictures.constFind(it.key());
            if (before == m_pictures.cend() || before->data != it->data)
                out.append(it.value());
        }
        return out;
    }

private:
    QMap<QString, PicLibInfo> m_pictures;
    QMap<QString, PictureResource> m_uses;
};

} // namespace

bool decode(const QByteArray& data, int maxVersion, Contents* out, QString* error, Refusal* why)
{
    auto fail = [error, why](Refusal refusal) {
        if (why)
            *why = refusal;
        if (error)
            *error = refusal == Refusal::Newer
                ? UiLanguage::pick(
                    "The keyboard file was written by a newer version.", "键盘文件由更高版本写入。")
                : UiLanguage::pick("The keyboard file is damaged.", "键盘文件已损坏。");
        return false;
    };
    if (why)
        *why = Refusal::None;
    *out = Contents();
    if (data.size() > kMaxFileBytes)
        return fail(Refusal::Damaged);
    QDataStream in(data);
    ProjectStream::prepare(in);
    qint32 version = 0;
    in >> version;
    // Version 0 is accepted. With maxVersion 5, a file of version 6 is refused as newer and one of
    // version -1 as damaged.
    if (!ProjectStream::ok(in) || version < 0)
        return fail(Refusal::Damaged);
    if (version > maxVersion)
        return fail(Refusal::Newer);
    // Every reader gated by the format version reads the file's layout.
    const ProjectStream::ReadContext context(version);

    // Everything is gathered here and copied to the caller at the very end, so a refused file
    // leaves *out empty.
    Contents read;
    read.version = version;
    qint32 count = 0;
    if (!ProjectStream::readCount(in, count, PictureAdoption::kMaxPictures))
        return fail(Refusal::Damaged);
    QSet<QString> names;
    for (int i = 0; i < count; ++i) {
        PicLibInfo picture;
        StreamIO::readPicture(in, picture);
        // The name is the key in the library, so a second picture of the same name counts as
        // damage.
        if (!ProjectStream::ok(in) || names.contains(picture.sName)
            || !PictureAdoption::valid(picture))
            return fail(Refusal::Damaged);
        names.insert(picture.sName);
        read.pictures.append(picture);
    }
    if (!ProjectStream::readCount(in, count, kMaxKeyboards))
        return fail(Refusal::Damaged);

    // The items look their pictures up while they are read: the file's
    // pictures stand in the library for as long as the reading runs.
    const LibraryState library;
    QHash<QString, QString> renames;
    PictureAdoption::addToLibrary(read.pictures, renames);
    // Declared after the library snapshot and so destroyed before it: on a refusal the scenes read
    // so far are deleted while their pictures are still in the library.
    std::vector<std::unique_ptr<ZudDrawScene>> scenes;
    {
        const PictureAdoption::RenamedWhileReading renamed(renames);
        for (int i = 0; i < count; ++i) {
            auto scene = std::make_unique<ZudDrawScene>();
            readSceneAlt(in, scene.get(), version);
            if (!ProjectStream::ok(in))
                return fail(Refusal::Damaged);
            scene->m_sceneKind = 2;
            scenes.push_back(std::move(scene));
        }
    }
    // Bytes left after the last keyboard mean the counts and the content disagree.
    if (!in.atEnd())
        return fail(Refusal::Damaged);
    // Must be taken before the return, where the snapshot's destructor removes these pictures from
    // the library again.
    read.newPictures = library.added();
    for (auto& scene : scenes)
        read.keyboards.append(scene.release());
    *out = read;
    return true;
}

void adopt(const Contents& contents, const QList<int>& keyboards)
{
    EditorHost* host = editorHost();
    if (!host)
        return;
    QVector<ZudDrawScene*> chosen;
    // Indexes out of range are skipped. A repeated index does no harm, as the names used are
    // gathered in a set.
    for (int index : keyboards) {
        if (index >= 0 && index < contents.keyboards.size())
            chosen.append(contents.keyboards.at(index));
    }
    // The staged keyboards name their pictures as the file's pictures are
    // now called; asking may touch the use table, which is put back.
    QSet<QString> used;
    {
        // The inner block matters: were the snapshot still alive at the end of the function, it
        // would undo the insertions and references made below.
        const LibraryState untouched;
        used = ProjectGraphDlg::picturesInUse(chosen);
    }
    // If the file brings A, already in the library, and B, which is new, a chosen keyboard using
    // both gets B inserted here and a reference to each below. If it uses A alone, B stays out.
    for (const PicLibInfo& picture : contents.newPictures) {
        if (used.contains(picture.sName))
            host->projectPictures().insert(picture.sName, picture);
    }
    // Runs over all the file's pictures, not just the new ones, and adds one reference per entry
    // however many chosen keyboards use it.
    for (const PicLibInfo& picture : contents.pictures) {
        if (used.contains(picture.sName))
            host->addPictureReference(picture.sName);
    }
}

} // namespace KeyboardFile
