// Not a test: pictures of the switch dialog on its appearance page and of a
// screen with multi-state switches showing three states.
#include "app/mainwindow.h"
#include "commands_fixture.h"
#include "controls/common/exteriorwidget.h"
#include "controls/mfbtn/mfbtndlg.h"
#include "controls/switch/switchdlg.h"
#include "controls/switch/switchitem.h"
#include "editor/zuddrawscene.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>

// Renders each dialog without running it modally: show, let pending events run, grab the widget,
// save a PNG, hide. The last picture instead comes from switches built in code, placed in the
// editor's scene and painted into an image. All the pictures go to the folder given as first
// argument, or to the current directory.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Read after QApplication is built, since that removes the options Qt recognises from argc and
    // argv.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    QTemporaryDir home;
    CommandsFixture::Editor editor(home);

    SwitchDlg dialog;
    dialog.tabWidget->setCurrentWidget(dialog.m_exterior);
    dialog.show();
    app.processEvents();
    dialog.grab().save(out + "/switch-appearance.png");
    dialog.hide();

    SwitchDlg general;
    general.show();
    app.processEvents();
    general.grab().save(out + "/switch-general.png");
    general.hide();

    MFBtnDlg buttons;
    buttons.show();
    app.processEvents();
    buttons.grab().save(out + "/mfbtn-dialog.png");
    buttons.hide();

    ZudDrawScene* scene = editor.scene();
    const char* const names[] = { "Stop", "Run", "Fault" };
    for (int i = 0; i < 3; ++i) {
        auto* s = new SwitchItem;
        s->createDefaultAppearance();
        MultiStateAttr m;
        m.stateCount = 3;
        m.stateValues = { 0, 1, 2 };
        s->setMultiState(m);
        s->statePictures = { StatePicture { 1, StatedControl::kOffPicture, 0, 255, QColor() },
            StatePicture { 1, StatedControl::kOnPicture, 0, 255, QColor() },
            StatePicture { 3, QString(), 0, 255, QColor(240, 200, 0) } };
        // Without this, any texts already present would keep the first indices and the appended
        // names would not line up with states 0 to 2.
        s->stateTexts.clear();
        for (const char* n : names) {
            LanguageText t;
            t.text = QString::fromLatin1(n);
            t.fontSize = 20;
            t.textColor = QColor(255, 255, 255);
            t.styleBits = 1;
            // One inner list per state, holding a single language, so language 0 is the only valid
            // index below.
            s->stateTexts.append({ t });
        }
        // Left edges fall at 60, 220 and 380.
        s->setPos(60 + 160 * i, 60);
        scene->addSceneItem(s, i + 1);
        s->setStateAndLanguage(i, 0);
    }
    QImage image(560, 220, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is saved.
        QPainter p(&image);
        scene->render(&p, QRectF(0, 0, 560, 220), QRectF(0, 0, 560, 220));
    }
    image.save(out + "/switch-three-states.png");
    return 0;
}
