#include "document/projectsession.h"

ProjectSession::ProjectSession(QObject* parent)
    : QObject(parent)
    , m_document(new ProjectDocument)
{
    m_document->resetToDefaults();
}

ProjectSession::ProjectSession(const ProjectDocument::Slots& records, QObject* parent)
    : QObject(parent)
    , m_document(new ProjectDocument(records))
{
}

ProjectSession::~ProjectSession()
{
    delete m_document;
}

void ProjectSession::setModified()
{
    m_modified = true;
    emit modified();
}
