/*
 * Keeps the installed host and the chain of project reads that can stand in for the open project.
 * Each ProjectRead links itself in on construction and restores the outer one on destruction, so
 * reads must end in reverse order.
 */
#include "editor/editorhost.h"

namespace {

EditorHost* installed = nullptr;
thread_local EditorHost::ProjectRead* innermostRead = nullptr;

} // namespace

EditorHost* EditorHost::current()
{
    return installed;
}

void EditorHost::install(EditorHost* host)
{
    installed = host;
    ItemHost::install(host);
}

const QVector<ZudDrawScene*>& EditorHost::shapeLibraryScenes()
{
    static const QVector<ZudDrawScene*> none;
    return none;
}

QVector<PicLibInfo>* EditorHost::pictureList()
{
    return nullptr;
}

ProjectSettings* EditorHost::projectSettings() const
{
    // A read whose settings are null falls through to the open project.
    if (ProjectSettings* reading = ProjectRead::settings())
        return reading;
    return openProjectSettings();
}

EditorHost::ProjectRead::ProjectRead(ProjectSettings* settings)
    : m_settings(settings)
    , m_outer(innermostRead)
{
    innermostRead = this;
}

EditorHost::ProjectRead::~ProjectRead()
{
    innermostRead = m_outer;
}

ProjectSettings* EditorHost::ProjectRead::settings()
{
    return innermostRead ? innermostRead->m_settings : nullptr;
}
