// Not a test: a newcomer's first project, driven through the real window
// under a display (xvfb-run), with pictures of each step:
//   newcomershot OUTPUT_FOLDER
// A new project through the wizard, COM1's baud rate changed from the tree,
// a screen macro bound, saved and opened again; then the tree's context
// menus. Prints what the reopened project holds.
#include "app/mainwindow.h"
#include "app/mainwindowproject.h"
#include "app/projecttreecontroller.h"
#include "app/qnewprodlgex.h"
#include "app/qnewprojectwizard.h"
#include "app/scenedialogs.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "editor/projecttree.h"
#include "editor/zuddrawscene.h"
#include "macros/addlib.h"
#include "macros/scriptfun.h"
#include "plc/newplcctrl.h"
#include "project/projectsettings.h"
#include "ui_qnewprodlgex.h"
#include "ui_qnewprojectwizard.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

QString g_out;

void shoot(const QString& name)
{
    QTest::qWait(300);
    const QString file = QDir(g_out).filePath(name + QStringLiteral(".png"));
    QGuiApplication::primaryScreen()->grabWindow(0).save(file);
    qInfo("picture %s", qPrintable(file));
}

// The menu a right press on the node shows, popped up beside it.
void shootMenu(MainWindow& w, QTreeWidgetItem* node, const QString& name)
{
    w.parts().projectTree->scrollToItem(node);
    w.parts().projectTree->setCurrentItem(node);
    const QRect at = w.parts().projectTree->visualItemRect(node);
    QMenu menu(w.parts().projectTree);
    for (const auto& entry : w.treeController()->menuEntries(node))
        menu.addAction(entry.text);
    menu.popup(w.parts().projectTree->viewport()->mapToGlobal(at.center() + QPoint(40, 0)));
    shoot(name);
    menu.close();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(g_out);
    QTemporaryDir home;
    qputenv("PANELWEFT_HOME", home.path().toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("PanelWeft"));
    QCoreApplication::setApplicationName(QStringLiteral("newcomer drive"));
    bEnglishUi = 1;

    MainWindow w;
    w.resize(1400, 900);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;

    // 1. File > New: the wizard's three pages with a name and a folder.
    Prompter::setDialogHandler([&](QDialog& d) {
        auto* dialog = qobject_cast<qNewProDlgEx*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->projectPage()->form()->newprojectwizard_name->setText(QStringLiteral("Pumps"));
        dialog->projectPage()->form()->newpro_label_pos->setText(home.path() + "/");
        dialog->show();
        shoot(QStringLiteral("1-wizard"));
        dialog->form()->pushButton_Next->click();
        dialog->form()->pushButton_Next->click();
        dialog->form()->pushButton_Done->click();
        return dialog->result();
    });
    w.createprodlg();
    w.parts().projectTree->expandAll();
    shoot(QStringLiteral("2-new-project"));

    // 2. Double click on COM1: the port dialog, 19200 baud.
    QTreeWidgetItem* com1 = w.tree()->node(ProjectTree::Connections)->child(0);
    Prompter::setDialogHandler([](QDialog& d) {
        auto* port = qobject_cast<NewPLCCtrl*>(&d);
        if (!port)
            return int(QDialog::Rejected);
        port->baudCombo()->setCurrentText(QStringLiteral("19200"));
        port->show();
        shoot(QStringLiteral("3-port-dialog"));
        port->on_pushButton_sure_clicked();
        return d.result();
    });
    w.parts().projectTree->setCurrentItem(com1);
    QMetaObject::invokeMethod(&w, "treeItemLDclick0", Q_ARG(QTreeWidgetItem*, com1), Q_ARG(int, 0));

    // 3. Macros > AddMacro "Blink"; its build needs the ARM tool chain, so
    // the drive marks it built as the macro editor's build would.
    Prompter::setDialogHandler([](QDialog& d) {
        if (auto* name = qobject_cast<AddLib*>(&d)) {
            name->nameEdit->setText(QStringLiteral("Blink"));
            name->accepted();
            return d.result();
        }
        return int(QDialog::Rejected);
    });
    w.treeController()->slotAddMacro();
    if (!w.session().scripts().isEmpty())
        w.session().scripts().last().setCompiled(true);

    // 4. Screen1 > Property > Add: the macro bound every 500 ms.
    Prompter::setDialogHandler([](QDialog& d) {
        if (auto* bind = qobject_cast<scriptFun*>(&d)) {
            bind->comboBox_name->setCurrentIndex(bind->comboBox_name->findText("Blink"));
            bind->spinBox_freq->setValue(5);
            bind->show();
            shoot(QStringLiteral("5-macro-binding"));
            bind->on_pushButton_sure_clicked();
            return d.result();
        }
        if (auto* screen = qobject_cast<QTreeCtrlNewScreenDlg*>(&d)) {
            screen->show();
            screen->on_pushButton_new_clicked();
            shoot(QStringLiteral("4-screen-property"));
            screen->setResult(QDialog::Rejected);
            screen->on_pushButton_sure_clicked();
            return screen->result();
        }
        return int(QDialog::Rejected);
    });
    w.editor().setCurrentSceneIndex(0);
    QMetaObject::invokeMethod(&w, "newscreen_property");

    // 5. Save, close, open again.
    Prompter::setDialogHandler(nullptr);
    w.createsavedlg();
    const QString path = home.path() + "/Pumps.pnw";
    w.closeProject();
    w.createopenprodlg(path);
    w.parts().projectTree->expandAll();
    shoot(QStringLiteral("6-reopened"));
    const ZudDrawScene* first = w.session().scenes().value(0);
    qInfo("reopened %s: COM1 %d baud, %d protocol(s); screen %s binds %s", qPrintable(path),
        w.session().settings()->vLinkPorts.at(0).nBaudRate,
        int(w.session().settings()->vLinkPorts.at(0).vProtocols.size()),
        first ? qPrintable(first->m_name) : "-",
        first && !first->m_scripts.isEmpty() ? qPrintable(first->m_scripts.first().scriptName)
                                             : "nothing");

    // 6. The context menus of the tree.
    QTreeWidgetItem* connections = w.tree()->node(ProjectTree::Connections);
    shootMenu(w, connections->child(0), QStringLiteral("7-menu-port"));
    if (connections->child(0)->childCount() > 0)
        shootMenu(w, connections->child(0)->child(0), QStringLiteral("8-menu-protocol"));
    shootMenu(w, w.tree()->node(ProjectTree::Macros), QStringLiteral("9-menu-macros"));
    shootMenu(w, w.tree()->visibleScreens(), QStringLiteral("10-menu-screens"));
    if (w.tree()->visibleScreens()->childCount() > 0)
        shootMenu(w, w.tree()->visibleScreens()->child(0), QStringLiteral("11-menu-screen"));
    shootMenu(w, w.tree()->node(ProjectTree::StartScreen), QStringLiteral("12-menu-start"));
    return 0;
}
