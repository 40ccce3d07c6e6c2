#pragma once

#include "document/projectdocument.h"

#include <QObject>

class ProjectInfo;
class ProjectSettings;
class SystemParameters;
class ZudDrawScene;

// The open project as the commands see it: its records (through the
// document that reads and writes them), whether one is open, and whether it
// changed since its last save. Controllers change the records through their
// own dialogs and then call setModified(); whoever shows the project state
// (the Save action, the title) listens to modified().
class ProjectSession : public QObject
{
    Q_OBJECT
public:
    // A session with records of its own, set to the defaults of a new
    // project (tests and tools build one without a window).
    explicit ProjectSession(QObject* parent = nullptr);
    // A session over records that another owner still holds.
    ProjectSession(const ProjectDocument::Slots& records, QObject* parent);
    ~ProjectSession() override;

    ProjectDocument& document() { return *m_document; }
    SystemParameters* systemParameters() const { return m_document->systemParameters(); }
    ProjectSettings* settings() const { return m_document->settings(); }
    ProjectInfo* info() const { return m_document->info(); }
    QVector<ZudDrawScene*>& scenes() { return m_document->scenes(); }
    QVector<ScriptRecord>& scripts() { return m_document->scripts(); }
    QVector<MacroVariable>& macroVariables() { return m_document->macroVariables(); }

    bool isOpen() const { return m_open; }
    void setOpen(bool open) { m_open = open; }
    bool isModified() const { return m_modified; }
    // The project differs from its file (and from its last compile).
    void setModified();
    // The project was written to its file or freshly read from one.
    void markSaved() { m_modified = false; }

signals:
    void modified();

private:
    ProjectDocument* m_document = nullptr;
    bool m_open = false;
    bool m_modified = false;
};
