#include "editor/editorhost.h"

namespace {

EditorHost* installed = nullptr;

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
