// Not a test: pictures of the drop-down list, slide switch and wheel
// selector dialogs, their pages that are not tabs (the wheel's picture
// entries, the slide switch's scale), and of a screen with one of each.
#include "app/mainwindow.h"
#include "commands_fixture.h"
#include "controls/dropdown/dropdowndlg.h"
#include "controls/dropdown/dropdownitem.h"
#include "controls/slideswitch/slideswitchdlg.h"
#include "controls/slideswitch/slideswitchitem.h"
#include "controls/slideswitch/slideswitchscale.h"
#include "controls/wheelview/wheelviewdlg.h"
#include "controls/wheelview/wheelviewitem.h"
#include "controls/wheelview/wheelviewpicdlg.h"
#include "editor/zuddrawscene.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>

// Renders control dialogs and a small sample screen to PNG files for people to look at, and checks
// nothing itself. It starts a full editor on a temporary home, shows each dialog or page in turn,
// grabs it, and then places three controls on the editor's scene and paints that scene into an
// image. The files go to the directory given as first argument, or to the current one. Each dialog
// lives in its own block, so it is gone before the next is built.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    // Declared before the editor so that it is destroyed after it: the directory outlives the
    // window that uses it.
    QTemporaryDir home;
    CommandsFixture::Editor editor(home);
    QWidget* parent = editor.window.get();

    // Events are processed between show and grab so that the pending show, layout and paint work
    // is done when the picture is taken.
    auto shoot = [&](QDialog& d, const char* name) {
        d.show();
        app.processEvents();
        d.grab().save(out + "/" + name);
        d.hide();
    };
    {
        WheelView d(nullptr, parent);
        shoot(d, "wheel-dialog.png");
    }
    auto shootPage = [&](QWidget& page, const char* name) {
        page.show();
        app.processEvents();
        page.grab().save(out + "/" + name);
        page.hide();
    };
    {
        WheelView d(nullptr, parent);
        shootPage(*d.picturePage(), "wheel-picture-page.png");
    }
    {
        // The item is declared before the dialog that edits it and so outlives it; its settings
        // give the scale page something to show.
        SlideSwitchItem item;
        item.bShowScale = true;
        item.bShowScaleText = true;
        item.sFontSize = QStringLiteral("20");
        item.colorMainScale = QColor(200, 0, 0);
        SlideSwitchDlg d(&item, parent);
        shootPage(*d.scalePage(), "slideswitch-scale-page.png");
    }
    {
        DropDownListDlg d(nullptr, parent);
        shoot(d, "dropdown-basic.png");
        d.tabWidget->setCurrentIndex(1);
        shoot(d, "dropdown-list.png");
    }
    {
        SlideSwitchDlg d(nullptr, parent);
        shoot(d, "slideswitch-dialog.png");
    }

    ZudDrawScene* scene = editor.scene();
    auto* list = new DropDownListItem;
    list->buildShape();
    list->setScale(1.5);
    list->setPos(20, 20);
    scene->addSceneItem(list, 1);
    auto* slide = new SlideSwitchItem;
    slide->buildShape(QRectF(0, 0, 200, 30));
    slide->setPos(20, 80);
    scene->addSceneItem(slide, 2);
    auto* wheel = new WheelViewItem;
    WheelViewAttr a;
    a.nShowNumber = 1;
    a.nCurrentNumber = 5;
    a.sMin = QStringLiteral("0");
    a.sMax = QStringLiteral("100");
    a.sStep = QStringLiteral("5");
    a.nHighFontSize = 24;
    a.nLowFontSize = 16;
    a.sHighColor = QStringLiteral("255+255+255");
    a.sBackColor = QStringLiteral("85+170+255");
    a.nAlpha = 255;
    wheel->setWheelViewAttr(a);
    wheel->buildShape(QRectF(0, 0, 120, 130));
    wheel->setPos(260, 20);
    scene->addSceneItem(wheel, 3);

    // The widest reach is the wheel's, to x 260 + 120 = 380 and y 20 + 130 = 150, which leaves a
    // 40 by 20 margin. Source and target rectangles are equal, so the scene is drawn at its own
    // size.
    QImage image(420, 170, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before painting.
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is saved.
        QPainter p(&image);
        scene->render(&p, QRectF(0, 0, 420, 170), QRectF(0, 0, 420, 170));
    }
    image.save(out + "/input-controls-screen.png");
    return 0;
}
