/*
 * Installs the editor hooks and the session's version source, and clears both before the members
 * are destroyed.
 */
#include "project_fixture.h"

#include "base/projectstream.h"
#include "editor/editorhost.h"

ProjectFixture::ProjectFixture()
{
    EditorHost::install(&m_editor);
    ProjectStream::setProjectVersionSource(m_session.formatVersionSource());
}

ProjectFixture::~ProjectFixture()
{
    ProjectStream::setProjectVersionSource(nullptr);
    EditorHost::install(nullptr);
}
