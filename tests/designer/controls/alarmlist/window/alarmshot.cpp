// Not a test: pictures of the alarm list and alarm bar dialogs and of a
// screen with an alarm display, a history alarm display and an alarm bar.
#include "app/mainwindow.h"
#include "commands_fixture.h"
#include "controls/alarmbar/alarmbar.h"
#include "controls/alarmbar/alarmbardlg.h"
#include "controls/alarmlist/alarmgenpage.h"
#include "controls/alarmlist/alarmlistdlg.h"
#include "controls/alarmlist/alarmlistitem.h"
#include "document/projectsession.h"
#include "editor/zuddrawscene.h"
#include "items/itemhandle.h"
#include "project/projectsettings.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Shows the widget, runs the event loop once so that pending layout and paint events are handled
// before the picture is grabbed, then hides it so that it does not stay open behind the next one.
void shoot(QWidget& w, const QString& file)
{
    w.show();
    QApplication::processEvents();
    w.grab().save(file);
    w.hide();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    QTemporaryDir home;
    CommandsFixture::Editor editor(home);
    editor.window->session().settings()->languageNames = { "English", "Deutsch" };

    AlarmListDlg list(nullptr, 1);
    shoot(list, out + "/alarmdisplay-dialog.png");
    AlarmListDlg history(nullptr, 2);
    // The page with index 1 must be in front before the shot, because grab() draws the dialog as
    // it stands.
    history.tabWidget->setCurrentIndex(1);
    shoot(history, out + "/historyalarm-dialog-permissions.png");
    AlarmbarDlg bar;
    shoot(bar, out + "/alarmbar-dialog.png");

    ZudDrawScene* scene = editor.scene();
    // storeSettings() has to come first: it carries the page's values into page()->settings, from
    // which buildDisplayItem() makes the control. The history page below follows the same order
    // after its row count is set to 3.
    list.page()->storeSettings();
    AlarmListItem* a = AlarmListDlg::buildDisplayItem(1, list.page()->settings, {}, {});
    a->setPos(20, 20);
    scene->addSceneItem(a, 1);
    history.page()->m_rowspin->setValue(3);
    history.page()->storeSettings();
    AlarmListItem* h = AlarmListDlg::buildDisplayItem(2, history.page()->settings, {}, {});
    h->setPos(20, 200);
    scene->addSceneItem(h, 2);
    auto* b = new AlarmBar;
    b->createDefaultItems();
    ItemHandle(b).setItemWidth(300);
    ItemHandle(b).setItemHeight(40);
    b->setStateAndLanguage(0, 0);
    b->setPos(20, 330);
    scene->addSceneItem(b, 3);

    QImage image(540, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before save().
        // Source and target rectangles are equal, so one scene unit becomes one pixel.
        QPainter p(&image);
        scene->render(&p, QRectF(0, 0, 540, 400), QRectF(0, 0, 540, 400));
    }
    image.save(out + "/alarm-screen.png");
    return 0;
}
