#include "controlwindow_fixture.h"

#include "app/mainwindow.h"
#include "base/apppaths.h"
#include "base/projectstream.h"
#include "compiler/compilesession.h"
#include "document/projectdocument.h"
#include "editor/zuddrawscene.h"
#include "project/projectsettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>

namespace ControlWindow {

QString projectFileIn(const QString& folder)
{
    QDirIterator it(folder, { "*.pnw" }, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

bool setFileVersion(const QString& path, qint32 version)
{
    QByteArray header;
    {
        QDataStream s(&header, QIODevice::WriteOnly);
        ProjectStream::prepare(s);
        s << ProjectDocument::kHeader;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(header.size()))
        return false;
    QDataStream s(&file);
    ProjectStream::prepare(s);
    s << version;
    return s.status() == QDataStream::Ok;
}

void place(MainWindow* w, ZudDrawScene* scene, QPointF at)
{
    scene->m_dragOrigin = at;
    scene->m_pressPos = at;
    scene->m_releasePos = at + QPointF(2, 1);
    w->AddItemToScene();
}

void emptyScenes(MainWindow* w)
{
    for (ZudDrawScene* scene : std::as_const(w->session().scenes())) {
        for (QGraphicsItem* item : scene->topLevelItems()) {
            scene->removeSceneItem(item);
            delete item;
        }
    }
}

bool Compile::run(MainWindow* w, const QString& projectFile)
{
    ctx.sys = w->session().systemParameters();
    ctx.settings = w->session().settings();
    ctx.folder = &folder;
    ctx.model
        = w->session().catalogues().panelModelInfos.value(w->session().settings()->sPanelModel);
    ctx.projectFile = projectFile;
    ctx.message = [this](const QString& t, MSG_TYPE k) { messages << QString::number(k) + t; };
    CompileSession::describeScenes(ctx, w->session().scenes());
    return CompileSession::compileHere(ctx, w->session().scenes(), {});
}

QByteArray Compile::file(const char* name) const
{
    QFile f(folder.path(QString::fromLatin1(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

OldPictureGallery::OldPictureGallery()
{
    QDir(program.path()).mkpath(QStringLiteral("Picture/lamps"));
    QDir(program.path()).mkpath(QStringLiteral("Extern"));
    QImage lamp(4, 3, QImage::Format_RGB32);
    lamp.fill(Qt::red);
    lamp.save(program.filePath(QStringLiteral("Picture/lamps/red.png")), "PNG");
    QFile knob(program.filePath(QStringLiteral("Extern/knob.png")));
    if (knob.open(QIODevice::WriteOnly))
        knob.write("k");
    AppPaths::setProgramDirOverride(program.path());
}

OldPictureGallery::~OldPictureGallery()
{
    AppPaths::setProgramDirOverride(QString());
}

} // namespace ControlWindow
