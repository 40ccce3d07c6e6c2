/*
 * Turns a list of scenes into bytes and back, and makes loaded scenes ready for picking shapes
 * from them. encode writes the count and then the scenes; decode reads them in that order under
 * the same stream settings. Each scene read is given the library rectangle and goes through
 * prepare, and the caller receives the scenes only once the last one has been read without error.
 */
#include "editor/shapelibrary.h"

#include "base/projectstream.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/zuddrawitembase.h"

#include <QDataStream>
#include <QGraphicsItem>
#include <QIODevice>
#include <memory>

namespace ShapeLibrary {

namespace {

// The library layout has no fields added after this version.
constexpr int kLibraryLayout = 113;

// Decides which types lose their resizing in prepare. Items of other types still become selectable
// and fixed there.
bool handled(int type)
{
    switch (type) {
    case ItemIds::RectType:
    case ItemIds::ElipseType:
    case ItemIds::LineType:
    case ItemIds::PolygonType:
    case ItemIds::FoldLineType:
    case ItemIds::FreeLineType:
    case ItemIds::SimpleTextType:
    case ItemIds::GroupType:
    case ItemIds::LineCircleType:
    case ItemIds::RoundedRectType:
    case ItemIds::ArcType:
        return true;
    default:
        return false;
    }
}

} // namespace

QByteArray encode(const QVector<ZudDrawScene*>& scenes)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    out << qint32(scenes.size());
    for (ZudDrawScene* scene : scenes)
        writeScene(out, scene, kLibraryLayout);
    return data;
}

// The list must not be null and is emptied first, so it stays empty on failure; error may be null.
bool decode(const QByteArray& data, QVector<ZudDrawScene*>* out, QString* error)
{
    out->clear();
    QDataStream in(data);
    ProjectStream::prepare(in);
    qint32 count = 0;
    if (!ProjectStream::readCount(in, count, kMaxScenes)) {
        if (error)
            *error = QStringLiteral("damaged scene count");
        return false;
    }
    // Owns the scenes until all are read. If scene 3 is damaged, scenes 0 to 2 and the broken one
    // are deleted on return.
    std::vector<std::unique_ptr<ZudDrawScene>> scenes;
    for (int i = 0; i < count; ++i) {
        auto scene = std::make_unique<ZudDrawScene>();
        scene->readScene(in, scene.get());
        if (!ProjectStream::ok(in)) {
            if (error)
                *error = QStringLiteral("damaged scene %1").arg(i);
            return false;
        }
        // Must come before prepare, which looks for items only within the scene rectangle.
        scene->setSceneRect(0, 0, kSceneWidth, kSceneHeight);
        prepare(scene.get());
        scenes.push_back(std::move(scene));
    }
    for (auto& scene : scenes)
        out->append(scene.release());
    return true;
}

void prepare(ZudDrawScene* scene)
{
    // Every drawing inside the library rectangle, selectable or not yet.
    const auto inside
        = scene->items(QRectF(0, 0, scene->sceneRect().width(), scene->sceneRect().height()),
            Qt::IntersectsItemShape);
    for (QGraphicsItem* item : inside) {
        // Handle squares and padlocks are the editor's, not drawings.
        if (item->parentItem() || item->type() >= ItemIds::LineTackerType)
            continue;
        item->setFlag(QGraphicsItem::ItemIsMovable, false);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(false);
        if (handled(item->type())) {
            if (ZudDrawItemBase* base = ZudDrawScene::drawBase(item))
                base->m_resizable = false;
        }
    }
}

} // namespace ShapeLibrary
