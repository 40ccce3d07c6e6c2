// Macro commands of the main window: they only open the macro editor and
// the macro list dialogs on the open project.
#include "app/mainwindow.h"
#include "app/messagepane.h"
#include "app/mydockwidget.h"
#include "app/projecttreecontroller.h"
#include "app/startup.h"
#include "base/dialogscaler.h"
#include "base/helplauncher.h"
#include "base/prompter.h"
#include "controls/common/macrosource.h"
#include "editor/zuddrawscene.h"
#include "macros/macrobinding.h"
#include "macros/macroedit.h"
#include "macros/macrouse.h"
#include "macros/scriptrecord.h"
#include "project/projectsettings.h"
#include "ui_mainwindow.h"

#include <QTableWidget>
#include <cmath>

namespace {

// The macro dialogs' view of the open project, the one the project tree's
// macro commands use.
MacroBinding macroBinding(MainWindow& w)
{
    // Without a tree controller the caller gets a default-constructed binding instead of a null
    // dereference, so the lambdas below can ask for one at any moment of the window's life.
    return w.treeController() ? w.treeController()->macroBinding() : MacroBinding();
}

} // namespace

// The controls' dialogs offer this window's macros.
void installControlMacroSource(MainWindow* w)
{
    // A null window installs an object in which none of the three callbacks below is set. The
    // lambdas keep the raw window pointer, so they may run only while that window exists.
    ControlMacros macros;
    if (w) {
        // The binding is fetched anew at each call and not captured, so it comes from the tree
        // controller the window has at that moment.
        macros.compiledNames = [w] { return macroBinding(*w).compiledMacros(); };
        // Three answers: 1 for a compiled script, 0 for one that exists uncompiled, -1 when no
        // script has either name. The first match in list order decides.
        macros.reference = [w](const QString& name, const QString& otherName) {
            for (const ScriptRecord& r : std::as_const(w->session().scripts())) {
                // An empty otherName is left out of the comparison, or it would match a script
                // whose own name is empty.
                if (r.name == name || (!otherName.isEmpty() && r.name == otherName))
                    return r.isCompiled() ? 1 : 0;
            }
            return -1;
        };
        macros.writeMacro = [w](QWidget* parent, const QString& title) {
            return macroBinding(*w).writeMacro(parent, title);
        };
    }
    MacroSource::install(std::move(macros));
}

void MainWindow::slotOpenMacro()
{
    if (m_treeController)
        m_treeController->slotOpenMacro();
}

void MainWindow::on_action_macro_admin_triggered()
{
    // The settings are dereferenced for the collection below, so without them there is nothing to
    // show.
    if (!m_session->settings())
        return;
    QStringList names;
    for (const ZudDrawScene* scene : qAsConst(m_session->scenes()))
        names << scene->m_name;
    // A list to look at: it changes nothing.
    MarcoUseDisplay dialog(
        MacroUse::collect(m_session->scenes(), *m_session->settings()), names, this);
    Prompter::execDialog(dialog);
}

void MainWindow::on_action_macro_find_triggered()
{
    if (!m_session->settings())
        return;
    auto* dialog = new MarcoFindDlg(m_session->scripts(), this);
    const bool accepted = Prompter::execDialog(*dialog) == QDialog::Accepted;
    // The name is copied out before the dialog is handed to deleteLater(), because the search and
    // its messages still need it.
    const QString name = dialog->m_strMacroName;
    dialog->deleteLater();
    if (!accepted)
        return;
    const bool english = bEnglishUi;
    // The list is started before the heading is added, so heading, hits and summary follow one
    // another as rows of one search.
    m_messages->startList();
    m_messages->appendRow(english
            ? QStringLiteral("Looking for the uses of macro ") + name + QStringLiteral("...")
            : QStringLiteral("正在查找宏指令:") + name + QStringLiteral("(库名)..."));
    const QStringList found = MacroUse::find(name, m_session->scenes(), *m_session->settings());
    for (const QString& text : found)
        m_messages->appendRow(text);
    // Three hits give "3 found."; none gives the not-found text. The summary is the last row and
    // gets selected through the row number that appendRow() returns.
    const QString summary = !found.isEmpty()
        ? QString::number(found.size())
            + (english ? QStringLiteral(" found.") : QStringLiteral(" 个结果被找到."))
        : (english ? QStringLiteral("Could not find the corresponding script")
                   : QStringLiteral("没有找到对应的脚本 !"));
    m_messages->selectRow(m_messages->appendRow(summary));
}

void MainWindow::on_action_GlobalMacro_triggered()
{
    if (m_treeController)
        m_treeController->openNodeDialog(ProjectTree::GlobalMacro);
}

void MainWindow::on_action_InitMacro_triggered()
{
    if (m_treeController)
        m_treeController->openNodeDialog(ProjectTree::InitMacro);
}
