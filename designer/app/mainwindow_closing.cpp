// Closing the designer: offer to save a changed project, let the user stay,
// and remember the interface language for the next start.
#include "app/mainwindow.h"

#include "app/buildcontroller.h"
#include "app/startup.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "document/projectsession.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>

void MainWindow::on_action_quit_triggered()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (session().isOpen() && session().isModified()) {
        PromptRequest request;
        request.icon = QMessageBox::Information;
        request.title = bEnglishUi ? QStringLiteral("Prompt") : QStringLiteral("提示");
        request.text = bEnglishUi ? QStringLiteral("Is Save The Current Project ?")
                                  : QStringLiteral("是否保存当前工程？");
        request.buttons = QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel;
        request.buttonTexts.insert(
            QMessageBox::Ok, bEnglishUi ? QStringLiteral("OK") : QStringLiteral("确定"));
        request.buttonTexts.insert(
            QMessageBox::No, bEnglishUi ? QStringLiteral("No") : QStringLiteral("否"));
        request.buttonTexts.insert(
            QMessageBox::Cancel, bEnglishUi ? QStringLiteral("Cancel") : QStringLiteral("取消"));
        const QMessageBox::StandardButton answer = Prompter::ask(this, request);
        if (answer == QMessageBox::Ok) {
            createsavedlg();
            // The save reports its own failure; the window and the project
            // stay so that nothing is lost.
            if (session().isModified()) {
                event->ignore();
                return;
            }
        } else if (answer != QMessageBox::No) {
            event->ignore();
            return;
        }
    }
    m_build->cancelCompile();
    event->accept();
    QString why;
    if (!Startup::writeInterfaceLanguage(ui->action_chinese->isChecked(), &why))
        Prompter::warning(this,
            UiLanguage::pick("The interface language could not be kept for the next start (%1).",
                "无法保存界面语言供下次启动使用（%1）。")
                .arg(why));
}
