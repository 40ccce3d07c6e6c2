// The text list of the project's controls (Ctrl+T).
#include "app/mainwindow.h"

#include "app/textviewer.h"
#include "base/prompter.h"
#include "project/projectsettings.h"

#include <QComboBox>

// Hands the text list the session's scenes and, where settings exist, the language count and
// names; the current language and the modified mark go through callbacks, so they use the window's
// state at the time of the call.
void MainWindow::OnTextViewDlg()
{
    TextViewerProject project;
    project.scenes = m_session->scenes();
    if (const ProjectSettings* settings = m_session->settings()) {
        project.languageCount = settings->nLanguageCount;
        project.languageNames = settings->languageNames;
    }
    project.currentLanguage
        = [this] { return m_parts.languageCombo ? m_parts.languageCombo->currentIndex() : 0; };
    project.setModified = [this] { setProjectModified(); };
    TextViewer viewer(project, this);
    Prompter::execDialog(viewer);
}
