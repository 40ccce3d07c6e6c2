// Not a test: pictures of the history data display dialog (both pages) and
// of a screen with a history data display.
#include "app/mainwindow.h"
#include "commands_fixture.h"
#include "controls/historydata/historydatadlg.h"
#include "controls/historydata/historydataitem.h"
#include "editor/zuddrawscene.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

// Sets up an editor with two languages and a data log of three items, opens the dialog on that
// project and saves a picture of each page. It then accepts the dialog and draws a copy of the
// resulting item on the editor's scene into a third picture. The pictures go to the folder named
// by the first argument, or to the current one.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    QTemporaryDir home;
    CommandsFixture::Editor editor(home);
    editor.window->session().settings()->languageNames = { "English", "Deutsch" };
    DataLogRecord log;
    log.nSampleLen = 3;
    for (const char* name : { "Flow", "Level", "Pressure" }) {
        DataLogItem item;
        item.sAddrName = QString::fromLatin1(name);
        log.items << item;
    }
    editor.window->session().systemParameters()->dataLogs = { log };

    QHistoryDataShow dialog(nullptr, nullptr);
    dialog.show();
    // Lets the shown dialog handle its pending events before it is grabbed.
    app.processEvents();
    dialog.grab().save(out + "/historydata-general.png");
    dialog.tabWidget->setCurrentIndex(1);
    app.processEvents();
    dialog.grab().save(out + "/historydata-data.png");
    // Accepting comes before resultItem() is used below.
    dialog.accept->click();

    ZudDrawScene* scene = editor.scene();
    QGraphicsItem* copy = dialog.resultItem()->Clone();
    copy->setPos(20, 20);
    scene->addSceneItem(copy, 1);
    QImage image(520, 190, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        scene->render(&p, QRectF(0, 0, 520, 190), QRectF(0, 0, 520, 190));
    }
    image.save(out + "/historydata-screen.png");
    return 0;
}
