// Not a test: pictures of the tool box pages, the Control menu with its curve
// and alarm submenus and the controls' tool bar, in both languages, with a
// project open, to compare by eye.
#include "app/mainwindow.h"
#include "commands_fixture.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

void shoot(QWidget* widget, const QString& file)
{
    widget->grab().save(file);
}

void shootMenu(QApplication& app, QMenu* menu, const QString& file)
{
    menu->popup(QPoint(0, 0));
    app.processEvents();
    menu->grab().save(file);
    menu->hide();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    QTemporaryDir home;
    CommandsFixture::Editor editor(home);
    MainWindow* w = editor.window.get();
    w->resize(1400, 900);
    w->show();
    app.processEvents();
    for (bool english : { false, true }) {
        if (english)
            w->ChangetoEnglish();
        else
            w->ChangetoChinese();
        app.processEvents();
        const QString tag = english ? QStringLiteral("-en") : QStringLiteral("-zh");
        shoot(w->form().m_toolwidgetCtl, out + "/palette-controls" + tag + ".png");
        shoot(w->form().m_toolwidgetCtlBasic, out + "/palette-shapes" + tag + ".png");
        shoot(w->form().toolBar_3, out + "/toolbar-controls" + tag + ".png");
        shootMenu(app, w->form().menu_thing, out + "/menu-control" + tag + ".png");
        shootMenu(app, w->form().menu_6, out + "/menu-curves" + tag + ".png");
        shootMenu(app, w->form().menu_9, out + "/menu-alarms" + tag + ".png");
    }
    return 0;
}
