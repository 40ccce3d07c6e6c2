// Macro commands of the main window: they only open the macro editor and
// the macro list dialogs on the open project.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "base/helplauncher.h"
#include "base/prompter.h"
#include "controls/switch/macrosource.h"
#include "editor/zuddrawscene.h"
#include "macros/globalscriptdlg.h"
#include "macros/macroedit.h"
#include "macros/macrouse.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"

namespace {

constexpr int kMacroListHelpTopic = 138;

// The macro dialogs' view of the open project.
MacroBinding macroBinding(MainWindow& w)
{
    MacroBinding b;
    b.context.records = &w.scriptRecords;
    if (w.projectSettings)
        b.context.model = w.panelModelInfos.value(w.projectSettings->sPanelModel);
    for (const MacroVariable& v : qAsConst(w.macroVariableTable))
        b.context.projectVariableNames << v.name;
    if (w.projectInfo)
        b.context.lastFolder = w.projectInfo->sFolder;
    b.setProjectModified = [&w] { w.setProjectModified(); };
    return b;
}

} // namespace

// The controls' dialogs offer this window's macros.
void installControlMacroSource(MainWindow* w)
{
    if (w)
        MacroSource::install([w] { return macroBinding(*w); });
    else
        MacroSource::install(nullptr);
}

namespace {

// The editor on a record (empty: the first), the project modified after.
void openMacroEditor(MainWindow& w, const QString& name)
{
    MacroEdit editor(macroBinding(w).context, name, &w);
    Prompter::execDialog(editor);
    w.setProjectModified();
}

} // namespace

void MainWindow::slotOpenMacro()
{
    openMacroEditor(*this, QString());
}

void MainWindow::on_action_macro_admin_triggered()
{
    if (!projectSettings)
        return;
    QStringList names;
    for (const ZudDrawScene* scene : qAsConst(scenes))
        names << scene->m_name;
    MarcoUseDisplay dialog(MacroUse::collect(scenes, *projectSettings), names, this);
    Prompter::execDialog(dialog);
    setProjectModified();
}

void MainWindow::on_action_macro_find_triggered()
{
    if (!projectSettings)
        return;
    MarcoFindDlg dialog(scriptRecords, this);
    if (Prompter::execDialog(dialog) != QDialog::Accepted)
        return;
    const bool english = bEnglishUi;
    MessageOut((english ? QStringLiteral("Are looking for macro instruction:")
                        : QStringLiteral("正在查找宏指令:"))
            + dialog.m_strMacroName
            + (english ? QStringLiteral("( library)...") : QStringLiteral("(库)...")),
        MSG_NORMAL);
    const QStringList found = MacroUse::find(dialog.m_strMacroName, *projectSettings);
    for (const QString& text : found)
        MessageOut(text, MSG_NORMAL);
    if (found.isEmpty())
        MessageOut(english ? QStringLiteral("Could not find the corresponding script")
                           : QStringLiteral("找不到相应的脚本"),
            MSG_NORMAL);
    else
        MessageOut(QString::number(found.size())
                + (english ? QStringLiteral(" is finding.") : QStringLiteral(" 个已找到。")),
            MSG_NORMAL);
}

void MainWindow::on_action_GlobalMacro_triggered()
{
    if (!projectSettings)
        return;
    globalScriptDlg dialog(projectSettings->globalMacros, macroBinding(*this), this);
    dialog.openHelp = [this] { openHelpTopic(this, kMacroListHelpTopic); };
    Prompter::execDialog(dialog);
    setProjectModified();
}

void MainWindow::on_action_InitMacro_triggered()
{
    if (!projectSettings)
        return;
    initScriptDlg dialog(projectSettings->initMacros, macroBinding(*this), this);
    dialog.openHelp = [this] { openHelpTopic(this, kMacroListHelpTopic); };
    Prompter::execDialog(dialog);
    setProjectModified();
}
