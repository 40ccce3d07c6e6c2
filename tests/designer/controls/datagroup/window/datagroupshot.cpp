// Not a test: pictures of the data group dialog's channel and axis pages,
// and of a screen with a data group as the editor shows it.
#include "app/mainwindow.h"
#include "commands_fixture.h"
#include "controls/datagroup/datagroupdlg.h"
#include "controls/datagroup/datagroupitem.h"
#include "editor/zuddrawscene.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsView>
#include <QTabWidget>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    QTemporaryDir home;
    CommandsFixture::Editor editor(home);
    MainWindow* w = editor.window.get();
    {
        QDataGroup dialog(nullptr, w);
        dialog.show();
        app.processEvents();
        dialog.grab().save(out + "/datagroup-channel-page.png");
        dialog.tabWidget->setCurrentIndex(1);
        app.processEvents();
        dialog.grab().save(out + "/datagroup-axis-page.png");
    }
    ZudDrawScene* scene = editor.scene();
    auto* group = new QTrendDataGroupAttr;
    group->nSampleCount = 100;
    group->buildDataGroupChart(5);
    group->setPos(40, 40);
    scene->addSceneItem(group, 1);
    QGraphicsView view(scene);
    view.resize(820, 500);
    view.show();
    app.processEvents();
    view.grab().save(out + "/datagroup-screen.png");
    return 0;
}
