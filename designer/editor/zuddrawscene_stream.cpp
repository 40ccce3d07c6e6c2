#include "editor/zuddrawscene.h"
#include "items/itemhost.h"

#include "base/projectstream.h"
#include "editor/editorhost.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/itemstream.h"
#include "items/qarcitem.h"
#include "items/qelipseitem.h"
#include "items/qitemgroup.h"
#include "items/zuddrawitembase.h"
#include "project/projectsettingsstream.h"
#include "project/projectstreamio.h"

#include <memory>
#include <vector>

using StreamIO::readText;
using StreamIO::writeText;

namespace {

// Upper bounds of the counts in a scene record; a count beyond them is damage.
constexpr qint32 kMaxScreenScripts = 4096;
constexpr qint32 kMaxSceneItems = 100000;

void fail(QDataStream& s)
{
    if (s.status() == QDataStream::Ok)
        s.setStatus(QDataStream::ReadCorruptData);
}

bool ok(const QDataStream& s)
{
    return s.status() == QDataStream::Ok;
}

void applyStep(QGraphicsItem* item, AfterLoad step)
{
    if (item->type() != ItemIds::GroupType)
        return;
    auto* group = dynamic_cast<QItemGroup*>(item);
    if (!group)
        return;
    switch (step) {
    case AfterLoad::None:
    case AfterLoad::ImageAfterAdd:
        break;
    case AfterLoad::Loaded:
        group->setStateAndLanguage(group->currentState(), group->currentLanguage());
        break;
    case AfterLoad::StateLang0:
        group->setStateAndLanguage(group->currentState(), 0);
        break;
    case AfterLoad::Zero:
        group->setStateAndLanguage(0, 0);
        break;
    case AfterLoad::StateOneLoadedLang:
        group->setStateAndLanguage(1, group->currentLanguage());
        break;
    case AfterLoad::SetStateZero:
        group->setState(0, 0);
        break;
    }
}

// One item read, not yet in a scene.
struct ReadItem
{
    std::unique_ptr<QGraphicsItem> item;
    bool movable = true;
    double z = 0;
    AfterLoad step = AfterLoad::None;
};

// Reads the item list; on damage, an unknown code or a code the reader does
// not know the stream is marked corrupt and nothing is kept.
bool readItems(QDataStream& s, bool library, std::vector<ReadItem>& out)
{
    qint32 m = 0;
    s >> m;
    if (!ok(s))
        return false;
    if (m < 0 || m > kMaxSceneItems) {
        fail(s);
        return false;
    }
    out.reserve(size_t(m));
    while (m > 0 && !s.atEnd()) {
        --m;
        bool movable = true;
        qint32 code = 0;
        s >> movable >> code;
        if (!ok(s))
            return false;
        if (code == ItemIds::SvgType) {
            // Older writers put a bare marker here and no picture data.
            bool flag = false;
            double z = 0;
            s >> flag >> z;
            if (!ok(s))
                return false;
            continue;
        }
        const ControlKinds::Reader reader
            = library ? ControlKinds::Reader::LibraryScene : ControlKinds::Reader::ProjectScene;
        const ControlKind* kind = ControlKinds::forStoredCode(code, reader);
        if (!kind) {
            ProjectStream::noteUnknownRecord();
            fail(s);
            return false;
        }
        ReadItem read;
        read.item.reset(ItemStream::readRecord(s, code, reader));
        if (!read.item || !ok(s)) {
            fail(s);
            return false;
        }
        s >> read.z;
        if (!ok(s))
            return false;
        read.movable = movable;
        read.step = library ? kind->afterLibraryLoad : kind->afterProjectLoad;
        out.push_back(std::move(read));
    }
    if (m > 0) {
        // The count promised more items than the stream holds.
        fail(s);
        return false;
    }
    return true;
}

QPointF lockCorner(QGraphicsItem* item)
{
    if (item->type() == ItemIds::ElipseType || item->type() == ItemIds::ElipseBasicType) {
        if (auto* ellipse = dynamic_cast<QGraphicsEllipseItem*>(item))
            return ellipse->mapRectToScene(ellipse->rect()).topLeft();
    }
    if (item->type() == ItemIds::ArcType || item->type() == ItemIds::ArcBasicType) {
        if (auto* arc = dynamic_cast<QArcItem*>(item))
            return arc->mapRectToScene(arc->rect()).topLeft();
    }
    return item->sceneBoundingRect().topLeft();
}

// Puts the items that were read into the scene.
void placeItems(ZudDrawScene* scene, std::vector<ReadItem>& list, bool library)
{
    for (ReadItem& read : list) {
        QGraphicsItem* item = read.item.release();
        applyStep(item, read.step);
        item->setFlag(QGraphicsItem::ItemIsMovable, read.movable);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        scene->addSceneItem(item, read.z);
        if (read.step == AfterLoad::ImageAfterAdd) {
            if (auto* group = dynamic_cast<QItemGroup*>(item))
                group->setStateAndLanguage(group->currentState(), 0);
        }
        if (item->type() != ItemIds::PixmapType) {
            if (ZudDrawItemBase* base = ZudDrawScene::drawBase(item))
                base->updateLockMarker(lockCorner(item), scene, !read.movable);
        }
        if (library) {
            const QRectF b = item->boundingRect();
            if (b.width() <= 0 || b.height() <= 0) {
                scene->removeSceneItem(item);
                delete item;
            }
        }
    }
}

bool readScripts(QDataStream& s, QList<ScreenScript>& scripts)
{
    qint32 n = 0;
    s >> n;
    if (!ok(s))
        return false;
    if (n < 0 || n > kMaxScreenScripts) {
        fail(s);
        return false;
    }
    for (qint32 i = 0; i < n && ok(s); ++i) {
        ScreenScript script;
        s >> script;
        scripts.append(script);
    }
    return ok(s);
}

// The header fields that every layout has, before the gated ones (1 to 6).
void readHead(QDataStream& s, ZudDrawScene& t)
{
    s >> t.m_sceneRect >> t.m_backColor >> t.m_foreColor >> t.m_backMode >> t.m_backStyle;
    readText(s, t.m_backPicture);
}

// Fields 11 to 17 and the scripts.
bool readMiddle(QDataStream& s, ZudDrawScene& t, QList<ScreenScript>& scripts)
{
    s >> t.m_centered >> t.m_windowOption >> t.m_windowPos >> t.m_sceneKind;
    readText(s, t.m_name);
    readText(s, t.m_number);
    s >> t.m_reservedFlag;
    if (!ok(s))
        return false;
    if (!readScripts(s, scripts))
        return false;
    s >> t.m_closeButton >> t.m_slideEnabled >> t.m_slideDistance >> t.m_reservedInt1
        >> t.m_reservedInt2;
    return ok(s);
}

// An old picture file path taken into the project picture library. Only
// files inside the gallery folders are taken; anything else gives no name.
QString importOldPicture(const QString& storedPath)
{
    int source = 0;
    return editorHost() ? editorHost()->importPictureFile(storedPath, source) : QString();
}

// Undoes the picture library changes of a scene read that fails.
class PictureTransaction
{
public:
    PictureTransaction()
    {
        if (editorHost())
            m_pictures = editorHost()->projectPictures();
    }
    ~PictureTransaction()
    {
        if (!m_committed && editorHost())
            editorHost()->projectPictures() = m_pictures;
    }
    void commit() { m_committed = true; }

private:
    QMap<QString, PicLibInfo> m_pictures;
    bool m_committed = false;
};

// Takes the attributes, scripts and items that were read into the scene.
void commitRead(ZudDrawScene* scene, const ZudDrawScene& read, const QList<ScreenScript>& scripts,
    std::vector<ReadItem>& items, bool library)
{
    const QList<ScreenScript> kept = scene->m_scripts;
    scene->copyScreenAttributes(read);
    scene->m_scripts = kept + scripts;
    scene->setSceneRect(read.m_sceneRect);
    placeItems(scene, items, library);
}

} // namespace

QDataStream& operator<<(QDataStream& out, const ScreenScript& script)
{
    out << script.triggerAddress;
    out << script.reservedFlag << script.reservedValue << script.period << script.runCount;
    writeText(out, script.entryName);
    writeText(out, script.scriptName);
    out << script.triggerMode;
    return out;
}

QDataStream& operator>>(QDataStream& in, ScreenScript& script)
{
    StreamIO::readAddr(in, script.triggerAddress);
    in >> script.reservedFlag >> script.reservedValue >> script.period >> script.runCount;
    readText(in, script.entryName);
    readText(in, script.scriptName);
    in >> script.triggerMode;
    return in;
}

void ZudDrawScene::copyScreenAttributes(const ZudDrawScene& o)
{
    m_name = o.m_name;
    m_number = o.m_number;
    m_sceneKind = o.m_sceneKind;
    m_backPicture = o.m_backPicture;
    m_backPictureSource = o.m_backPictureSource;
    m_reservedByte = o.m_reservedByte;
    m_reservedText = o.m_reservedText;
    m_keyboardType = o.m_keyboardType;
    m_backColor = o.m_backColor;
    m_foreColor = o.m_foreColor;
    m_backMode = o.m_backMode;
    m_backStyle = o.m_backStyle;
    m_reservedFlag = o.m_reservedFlag;
    m_scripts = o.m_scripts;
    m_closeButton = o.m_closeButton;
    m_displayMode = o.m_displayMode;
    m_slideEnabled = o.m_slideEnabled;
    m_slideLeft = o.m_slideLeft;
    m_slideRight = o.m_slideRight;
    m_slideUp = o.m_slideUp;
    m_slideDown = o.m_slideDown;
    m_slideLeftScreen = o.m_slideLeftScreen;
    m_slideRightScreen = o.m_slideRightScreen;
    m_slideUpScreen = o.m_slideUpScreen;
    m_slideDownScreen = o.m_slideDownScreen;
    m_slideDistance = o.m_slideDistance;
    m_reservedInt1 = o.m_reservedInt1;
    m_reservedInt2 = o.m_reservedInt2;
    m_centered = o.m_centered;
    m_windowOption = o.m_windowOption;
    m_windowPos = o.m_windowPos;
    setSceneRect(o.m_sceneRect);
}

QDataStream& writeScene(QDataStream& stream, ZudDrawScene* scene)
{
    return writeScene(stream, scene, ProjectStream::formatVersion());
}

QDataStream& writeScene(QDataStream& s, ZudDrawScene* scene, int v)
{
    if (!scene) {
        fail(s);
        return s;
    }
    const ZudDrawScene& t = *scene;
    s << t.m_sceneRect << t.m_backColor << t.m_foreColor << t.m_backMode << t.m_backStyle;
    writeText(s, t.m_backPicture);
    if (v > 114) {
        s << t.m_backPictureSource;
        if (v > 116) {
            s << t.m_keyboardType << t.m_reservedByte;
            writeText(s, t.m_reservedText);
        }
    }
    // A keyboard file or clipboard record carries the library pictures it
    // uses; the background's whatever its fill mode, since the user may
    // switch back to it. The use table is only read here.
    if (editorHost() && editorHost()->collectPictures() && t.m_backPictureSource == 0
        && !editorHost()->collectedPictures().contains(t.m_backPicture)) {
        editorHost()->collectedPictures().insert(
            t.m_backPicture, editorHost()->pictureUses().value(t.m_backPicture).info);
    }
    s << t.m_centered << t.m_windowOption << t.m_windowPos << t.m_sceneKind;
    writeText(s, t.m_name);
    writeText(s, t.m_number);
    s << t.m_reservedFlag;
    s << qint32(t.m_scripts.size());
    for (const ScreenScript& script : t.m_scripts)
        s << script;
    s << t.m_closeButton << t.m_slideEnabled << t.m_slideDistance << t.m_reservedInt1
      << t.m_reservedInt2;
    if (v > 116) {
        s << t.m_slideLeft << t.m_slideRight << t.m_slideUp << t.m_slideDown;
        writeText(s, t.m_slideLeftScreen);
        writeText(s, t.m_slideRightScreen);
        writeText(s, t.m_slideUpScreen);
        writeText(s, t.m_slideDownScreen);
    }
    if (v > 113)
        s << t.m_displayMode;

    // Only items a reader can build again are written: a top-level SVG
    // picture has no record of its own, so it is left out whole.
    QList<QGraphicsItem*> kept;
    const auto all = scene->topLevelItems();
    kept.reserve(all.size());
    for (QGraphicsItem* item : all) {
        const int code = ItemStream::codeOf(item);
        if (code >= 0 && ControlKinds::find(code))
            kept.append(item);
    }
    s << qint32(kept.size());
    for (QGraphicsItem* item : std::as_const(kept)) {
        s << bool(item->flags() & QGraphicsItem::ItemIsMovable);
        ItemStream::writeItem(s, item);
        s << double(item->zValue());
    }
    return s;
}

QDataStream& readSceneAlt(QDataStream& stream, ZudDrawScene* scene)
{
    return readSceneAlt(stream, scene, ProjectStream::formatVersion(), 1);
}

QDataStream& readSceneAlt(QDataStream& stream, ZudDrawScene* scene, int version)
{
    return readSceneAlt(stream, scene, version, 1);
}

QDataStream& readSceneAlt(QDataStream& s, ZudDrawScene* scene, int v, int displayMode)
{
    if (!scene) {
        fail(s);
        return s;
    }
    ItemReadTransaction uses;
    PictureTransaction pictures;
    ZudDrawScene t;
    readHead(s, t);
    if (v > 114) {
        s >> t.m_backPictureSource;
        if (v > 116) {
            qint32 keyboardType = 0;
            s >> keyboardType >> t.m_reservedByte;
            readText(s, t.m_reservedText);
            t.m_keyboardType = keyboardType;
        }
    } else {
        t.m_backPictureSource = 0;
    }
    if (!ok(s))
        return s;
    QList<ScreenScript> scripts;
    if (!readMiddle(s, t, scripts))
        return s;
    if (v > 116) {
        s >> t.m_slideLeft >> t.m_slideRight >> t.m_slideUp >> t.m_slideDown;
        readText(s, t.m_slideLeftScreen);
        readText(s, t.m_slideRightScreen);
        readText(s, t.m_slideUpScreen);
        readText(s, t.m_slideDownScreen);
    }
    if (v > 113)
        s >> t.m_displayMode;
    else
        t.m_displayMode = displayMode;
    if (!ok(s))
        return s;

    std::vector<ReadItem> items;
    if (!readItems(s, false, items))
        return s;

    // The background picture: a gallery file is looked up in this
    // installation's gallery only; a library picture counts one use; an old
    // file path is taken into the library when it lies in a gallery folder.
    if (v > 114) {
        if (t.m_backPictureSource == 1) {
            ItemHost::followGallery(t.m_backPicture, t.m_backPictureSource);
        } else if (t.m_backPictureSource == 0 && editorHost()) {
            // A keyboard file's picture may have been renamed on its way in.
            t.m_backPicture = ItemHost::pastedName(t.m_backPicture);
            editorHost()->addPictureReference(t.m_backPicture);
        }
    } else {
        // A path that gives no picture (outside the galleries, unreadable)
        // stays as stored: the scene shows its fill, and a save keeps it.
        const QString name = importOldPicture(t.m_backPicture);
        if (!name.isEmpty()) {
            t.m_backPicture = name;
            if (editorHost())
                editorHost()->addPictureReference(t.m_backPicture);
        }
    }

    commitRead(scene, t, scripts, items, false);
    uses.commit();
    pictures.commit();
    return s;
}

void ZudDrawScene::readScene(QDataStream& s, ZudDrawScene* scene)
{
    if (!scene) {
        fail(s);
        return;
    }
    ZudDrawScene t;
    // The library layout keeps the gated attributes at their defaults.
    t.copyScreenAttributes(*scene);
    readHead(s, t);
    QList<ScreenScript> scripts;
    if (!ok(s) || !readMiddle(s, t, scripts))
        return;
    std::vector<ReadItem> items;
    if (!readItems(s, true, items))
        return;
    commitRead(scene, t, scripts, items, true);
}

QGraphicsItem* storedCopy(QGraphicsItem* item)
{
    if (!item)
        return nullptr;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ProjectStream::prepare(out);
        if (!ItemStream::writeItem(out, item))
            return nullptr;
    }
    // The copy's reading must not count the pictures it uses once more.
    ItemReadTransaction uses;
    PictureTransaction pictures;
    QDataStream in(bytes);
    ProjectStream::prepare(in);
    qint32 code = -1;
    in >> code;
    const ControlKind* kind = ControlKinds::forStoredCode(code, ControlKinds::Reader::ProjectScene);
    if (!ok(in) || !kind)
        return nullptr;
    std::unique_ptr<QGraphicsItem> copy(
        ItemStream::readRecord(in, code, ControlKinds::Reader::ProjectScene));
    if (!copy || !ok(in))
        return nullptr;
    applyStep(copy.get(), kind->afterProjectLoad);
    copy->setFlag(QGraphicsItem::ItemIsMovable, bool(item->flags() & QGraphicsItem::ItemIsMovable));
    copy->setZValue(item->zValue());
    return copy.release();
}
