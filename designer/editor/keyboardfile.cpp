#include "editor/keyboardfile.h"

#include "base/projectstream.h"
#include "editor/zuddrawscene.h"
#include "project/projectstreamio.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <memory>

namespace KeyboardFile {

QByteArray encode(int version, const QVector<ZudDrawScene*>& keyboards,
    const std::function<QVector<PicLibInfo>()>& collected)
{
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
    const QVector<PicLibInfo> pictures = collected ? collected() : QVector<PicLibInfo>();
    a << qint32(pictures.size());
    for (const PicLibInfo& picture : pictures)
        StreamIO::writePicture(a, picture);
    file.append(scenes);
    return file;
}

bool decode(const QByteArray& data, int maxVersion, Contents* out, QString* error)
{
    auto fail = [error](const char* text) {
        if (error)
            *error = QCoreApplication::translate("MainWindow", text);
        return false;
    };
    *out = Contents();
    QDataStream in(data);
    ProjectStream::prepare(in);
    qint32 version = 0;
    in >> version;
    if (!ProjectStream::ok(in) || version < 0)
        return fail("The keyboard file is damaged.");
    if (version > maxVersion)
        return fail("The keyboard file was written by a newer version.");
    qint32 count = 0;
    if (!ProjectStream::readCount(in, count, kMaxPictures))
        return fail("The keyboard file is damaged.");
    Contents read;
    read.version = version;
    for (int i = 0; i < count; ++i) {
        PicLibInfo picture;
        StreamIO::readPicture(in, picture);
        if (!ProjectStream::ok(in))
            return fail("The keyboard file is damaged.");
        read.pictures.append(picture);
    }
    if (!ProjectStream::readCount(in, count, kMaxKeyboards))
        return fail("The keyboard file is damaged.");
    std::vector<std::unique_ptr<ZudDrawScene>> scenes;
    for (int i = 0; i < count; ++i) {
        auto scene = std::make_unique<ZudDrawScene>();
        readSceneAlt(in, scene.get(), version);
        if (!ProjectStream::ok(in))
            return fail("The keyboard file is damaged.");
        scene->m_sceneKind = 2;
        scenes.push_back(std::move(scene));
    }
    if (!in.atEnd())
        return fail("The keyboard file is damaged.");
    for (auto& scene : scenes)
        read.keyboards.append(scene.release());
    *out = read;
    return true;
}

} // namespace KeyboardFile
