/*
 * Keeps the state of the open project and carries out what touches more than one part of it: reset
 * and takeover, the picture library with its use counts, and item ids and names. The session and
 * m_document work on the same m_records, so a change made through either is seen by both. The
 * imports put a picture into m_pictures without counting a use; addPictureReference() counts it
 * afterwards. The id list is a cache filled from the scenes by nextItemId() and registerItemId(),
 * and it is emptied whenever the records are replaced.
 */
#include "document/projectsession.h"

#include "editor/zuddrawscene.h"
#include "items/gallerypaths.h"
#include "items/itemids.h"
#include "items/zuddrawitembase.h"
#include "project/picturelibrary.h"
#include "project/projectsettingsstream.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QSet>

namespace {

// Adds the record under a new generated name and answers the name.
QString addToLibrary(QMap<QString, PicLibInfo>& library, PicLibInfo info)
{
    QString name;
    // Names are drawn until one is free, because insert() would replace the picture already stored
    // under that name.
    do {
        name = makeRandomName(16);
    } while (library.contains(name));
    info.sName = name;
    library.insert(name, info);
    return name;
}

// The ids of the drawable top-level items of every scene, and the largest.
int collectIds(const QVector<ZudDrawScene*>& scenes, QList<int>& ids)
{
    ids.clear();
    // Starting at -1 makes nextItemId() answer 0 for a project without items.
    int largest = -1;
    for (ZudDrawScene* scene : scenes) {
        if (!scene)
            continue;
        // Children of a group are not visited, so their ids neither enter the list nor raise the
        // largest.
        const auto items = scene->topLevelItems();
        for (QGraphicsItem* item : items) {
            const ZudDrawItemBase* base = ZudDrawScene::drawBase(item);
            if (!base)
                continue;
            ids.append(base->m_itemId);
            largest = qMax(largest, base->m_itemId);
        }
    }
    return largest;
}

QString itemName(const QGraphicsItem* item)
{
    const QStringList attrs = item->data(ItemIds::AttributesKey).toStringList();
    return attrs.size() > ItemIds::kUniqueNameIndex ? attrs.at(ItemIds::kUniqueNameIndex)
                                                    : QString();
}

} // namespace

ProjectSession::ProjectSession(QObject* parent)
    : QObject(parent)
{
    m_document.resetToDefaults();
}

ProjectSession::~ProjectSession() = default;

ZudDrawScene* ProjectSession::sceneAt(int index) const
{
    return index >= 0 && index < m_records.scenes.size() ? m_records.scenes.at(index) : nullptr;
}

void ProjectSession::resetRecords()
{
    // The scenes need a call of their own, because resetToDefaults() leaves them in place.
    m_records.clearScenes();
    m_document.resetToDefaults();
    m_pictures.clear();
    m_pictureUses.clear();
    m_importedPicturePaths.clear();
    m_itemIds.clear();
    m_needsCompile = true;
}

void ProjectSession::adopt(ProjectDocument& read)
{
    // Only the records and the id list change here; the picture maps and the open and modified
    // flags keep their values.
    m_document.adopt(read);
    m_itemIds.clear();
    // What the compile folder holds belongs to the project before.
    m_needsCompile = true;
}

void ProjectSession::setOpen(bool open)
{
    if (open == m_open)
        return;
    // Set before the signal, so that a listener asking isOpen() gets the new state.
    m_open = open;
    emit openChanged(open);
}

void ProjectSession::setModified()
{
    m_modified = true;
    m_needsCompile = true;
    emit modified();
}

void ProjectSession::setCompileResult(bool ok)
{
    m_compileOk = ok;
    // A failed compile leaves m_needsCompile as it was.
    if (ok)
        m_needsCompile = false;
}

// ---- picture library -------------------------------------------------------------

bool ProjectSession::addPictureReference(const QString& name)
{
    if (name.isEmpty())
        return false;
    auto used = m_pictureUses.find(name);
    if (used != m_pictureUses.end()) {
        // At the cap the count stays put and the answer is still true. An entry released down to 0
        // is found here too and counts up again.
        if (used->nUseCount < 0xFFFF)
            ++used->nUseCount;
        return true;
    }
    const auto inLibrary = m_pictures.constFind(name);
    if (inLibrary == m_pictures.cend())
        return false;
    m_pictureUses.insert(name, PictureResource { *inLibrary, 1 });
    return true;
}

void ProjectSession::releasePictureReference(const QString& name)
{
    auto used = m_pictureUses.find(name);
    if (used != m_pictureUses.end() && used->nUseCount > 0)
        --used->nUseCount;
}

QString ProjectSession::importPictureFile(
    const QString& storedPath, int& sourceFlag, PictureLibrary::FileError* error)
{
    if (error)
        *error = PictureLibrary::FileError::None;
    QString path = storedPath;
    if (path.isEmpty()) {
        path = kOldDefaultPicture;
        sourceFlag = 0;
    } else if (sourceFlag == 1) {
        return path;
    }
    // The key is the path as stored, so two spellings of one file are imported separately.
    // Failures are not remembered, and a later call tries the file again.
    const auto known = m_importedPicturePaths.constFind(path);
    if (known != m_importedPicturePaths.cend()) {
        sourceFlag = 0;
        return known.value();
    }
    // Only files inside the gallery folders and the program's resources are
    // read: the stored path comes from a file of unknown origin.
    const QString file = GalleryPaths::resolve(path);
    // Here `error` still says None, which tells a path that resolves to no file from a file the
    // library refuses.
    if (file.isEmpty())
        return QString();
    PicLibInfo info;
    const PictureLibrary::FileError failed = PictureLibrary::fromFile(file, info);
    if (error)
        *error = failed;
    if (failed != PictureLibrary::FileError::None)
        return QString();
    // Described by the file's own name, as an import names it.
    info.sFileName
        = QFileInfo(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    const QString name = addToLibrary(m_pictures, info);
    m_importedPicturePaths.insert(path, name);
    sourceFlag = 0;
    return name;
}

QString ProjectSession::importPicturePixels(const QImage& picture)
{
    if (picture.isNull())
        return QString();
    PicLibInfo info;
    QBuffer buffer(&info.data);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        return QString();
    // The encoded bytes are compared, not the pixels, so a PNG that came in from a file is reused
    // only if its bytes equal this encoding.
    for (auto it = m_pictures.cbegin(); it != m_pictures.cend(); ++it) {
        if (it->sType == QLatin1String("PNG") && it->data == info.data)
            return it.key();
    }
    info.sType = QStringLiteral("PNG");
    info.nWidth = picture.width();
    info.nHeight = picture.height();
    return addToLibrary(m_pictures, info);
}

// ---- item ids and names ------------------------------------------------------------

int ProjectSession::nextItemId()
{
    // With ids 0, 3 and 7 the answer is 8; gaps are not filled. The id is not reserved: a second
    // call gives 8 again until an item carrying it is in a scene.
    return collectIds(m_records.scenes, m_itemIds) + 1;
}

bool ProjectSession::registerItemId(int id, bool keepList)
{
    if (!keepList)
        collectIds(m_records.scenes, m_itemIds);
    // -1 may occur many times, so it is accepted even when listed. With keepList the check sees
    // only what the list last gathered plus the ids registered since.
    if (m_itemIds.contains(id))
        return id == -1;
    m_itemIds.append(id);
    return true;
}

QString ProjectSession::makeUniqueItemName(const QString& prefix) const
{
    QSet<qint64> used;
    for (ZudDrawScene* scene : m_records.scenes) {
        if (!scene)
            continue;
        const auto items = scene->items();
        for (QGraphicsItem* item : items) {
            const QString name = itemName(item);
            if (!name.startsWith(prefix))
                continue;
            bool ok = false;
            const qint64 number = name.mid(prefix.size()).toLongLong(&ok, 10);
            // A name with the prefix but no number after it, such as the bare prefix, blocks 0.
            used.insert(ok ? number : 0);
        }
    }
    qint64 free = 0;
    // With 0, 1 and 3 used, the loop stops at 2 and the name ends in 0002. Numbers above 9999
    // simply grow longer.
    while (used.contains(free))
        ++free;
    return prefix + QString::number(free).rightJustified(4, QLatin1Char('0'));
}
