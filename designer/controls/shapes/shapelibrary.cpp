/*
 * Loads a file of scenes as a whole or not at all: the scenes are gathered in a local list and
 * reach the caller only after the count, each scene and the file's end have been checked.
 */
#include "controls/shapes/shapelibrary.h"

#include "base/projectstream.h"
#include "editor/zuddrawscene.h"
#include "items/itemstream.h"

#include <QDataStream>
#include <QFile>

namespace ShapeLibrary {

QString fileName(int choice)
{
    // Every choice other than 1, with 0 and negative numbers included, gives shape.sk.
    return choice == 1 ? QStringLiteral("android.sk") : QStringLiteral("shape.sk");
}

bool read(const QString& path, std::vector<std::unique_ptr<ZudDrawScene>>& scenes, QString* error)
{
    // The caller's old scenes go first, so a failed read leaves the list empty.
    scenes.clear();
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot open %1").arg(path));
    if (file.size() > kMaxFileBytes)
        return fail(QStringLiteral("%1 is larger than a shape library can be").arg(path));

    // The library's items never count as uses of the project's pictures.
    ItemReadTransaction uses;
    QDataStream stream(&file);
    ProjectStream::prepare(stream);
    qint32 count = 0;
    if (!ProjectStream::readCount(stream, count, kMaxScenes))
        return fail(QStringLiteral("%1 has a bad scene count").arg(path));

    std::vector<std::unique_ptr<ZudDrawScene>> read;
    read.reserve(size_t(count));
    for (qint32 i = 0; i < count; ++i) {
        auto scene = std::make_unique<ZudDrawScene>();
        scene->readScene(stream, scene.get());
        if (!ProjectStream::ok(stream))
            return fail(QStringLiteral("%1: scene %2 is damaged").arg(path).arg(i + 1));
        read.push_back(std::move(scene));
    }
    // A count of 2 in front of three scenes ends here, and the two already read are dropped.
    if (!stream.atEnd())
        return fail(QStringLiteral("%1 has bytes after its last scene").arg(path));
    scenes = std::move(read);
    return true;
}

} // namespace ShapeLibrary
