#pragma once

#include "app/editorcontroller.h"
#include "document/projectsession.h"

// A project for the items to read into and to count picture uses in, with
// the editor hooks the items reach and the project's format version for the
// stream; no main window. One at a time.
class ProjectFixture
{
public:
    ProjectFixture();
    ~ProjectFixture();

    ProjectSession& session() { return m_session; }

private:
    ProjectSession m_session;
    EditorController m_editor { m_session };
};
