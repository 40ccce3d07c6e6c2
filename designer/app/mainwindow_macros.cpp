// Macro commands of the main window: they only open the macro editor and
// the macro list dialogs on the open project.
#include "app/mainwindow.h"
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
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "ui_mainwindow.h"

#include <QTableWidget>
#include <cmath>

namespace {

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
    ControlMacros macros;
    if (w) {
        macros.compiledNames = [w] { return macroBinding(*w).compiledMacros(); };
        macros.reference = [w](const QString& name, const QString& otherName) {
            for (const ScriptRecord& r : std::as_const(w->scriptRecords)) {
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
    auto* dialog = new MarcoFindDlg(scriptRecords, this);
    const bool accepted = Prompter::execDialog(*dialog) == QDialog::Accepted;
    const QString name = dialog->m_strMacroName;
    dialog->deleteLater();
    if (!accepted)
        return;
    const bool english = bEnglishUi;
    const double f = DialogScaler::screenDpiFactor();
    const int rowHeight = int(std::trunc(20 * f));
    msgTargets.clear();
    messageTable->setRowCount(0);
    messageTable->setColumnCount(1);
    messageTable->setColumnWidth(0, int(std::trunc(2000 * f)));
    const auto addRow = [&](const QString& text) {
        const int row = messageTable->rowCount();
        messageTable->insertRow(row);
        messageTable->setRowHeight(row, rowHeight);
        messageTable->setItem(row, 0, new QTableWidgetItem(text));
        return row;
    };
    addRow(english ? QStringLiteral("Are looking for macro instruction:") + name
                + QStringLiteral("( library)...")
                   : QStringLiteral("正在查找宏指令:") + name + QStringLiteral("(库名)..."));
    if (messageDock && messageDock->isHidden()) {
        messageDock->show();
        ui->action_information_output->setChecked(true);
    }
    const QStringList found = MacroUse::find(name, scenes, *projectSettings);
    for (const QString& text : found)
        addRow(text);
    const QString summary = !found.isEmpty()
        ? QString::number(found.size())
            + (english ? QStringLiteral(" is finding.") : QStringLiteral(" 个结果被找到."))
        : (english ? QStringLiteral("Could not find the corresponding script")
                   : QStringLiteral("没有找到对应的脚本 !"));
    messageTable->setCurrentCell(addRow(summary), 0);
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
