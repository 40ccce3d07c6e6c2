// Not a test: pictures of the static text and message display dialogs and
// of a screen with a static text and a message display.
#include "app/mainwindow.h"
#include "commands_fixture.h"
#include "controls/common/displayshapes.h"
#include "controls/message/messageshowitem.h"
#include "controls/message/qmessageshow.h"
#include "controls/statictext/statictextitem.h"
#include "controls/statictext/statictexts.h"
#include "editor/zuddrawscene.h"
#include "project/projectsettings.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

// The first argument names the output folder; without one the pictures go to the current folder.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    // Declared before the editor, so the folder is removed only after the editor is gone.
    QTemporaryDir home;
    CommandsFixture::Editor editor(home);
    // Set before the dialogs and items are made, since those below are meant to have two
    // languages.
    editor.window->session().settings()->languageNames = { "English", "Deutsch" };

    StaticTexts text;
    text.show();
    // Lets the pending show and layout events run before the window is grabbed.
    app.processEvents();
    text.grab().save(out + "/statictext-dialog.png");
    text.hide();

    qMessageShow message;
    message.show();
    app.processEvents();
    message.grab().save(out + "/message-dialog.png");
    message.hide();

    ZudDrawScene* scene = editor.scene();
    auto* t = new StaticTextItem;
    t->createDefaultChildren(QRectF(0, 0, 160, 50));
    StaticTextAttr a;
    // One entry for each project language, in the same order as the names above.
    for (const char* s : { "Pump station", "Pumpstation" }) {
        StaticLangText e;
        e.sText = QString::fromLatin1(s);
        e.nFontSize = 20;
        e.sFontName = QStringLiteral("DejaVu Sans");
        e.bBold = true;
        e.nPattern = 1;
        e.sBackColor = QStringLiteral("#dde8f5");
        a.vLanguages.append(e);
    }
    t->setTextAttr(a);
    t->setPos(20, 20);
    scene->addSceneItem(t, 1);
    // The picture shows the second language, Pumpstation.
    t->setLanguage(1);

    auto* m = new QMessageShowAttr;
    for (QGraphicsItem* c : createFrameItems())
        m->addToGroup(c);
    // Must match the number of states appended below.
    m->nStateCount = 2;
    for (const char* s : { "Running", "Overload" }) {
        MessageState st;
        MessageStateText e;
        e.sText = QString::fromLatin1(s);
        e.sFont = QStringLiteral("DejaVu Sans");
        e.nFontSize = 16;
        e.backColor = QColor(255, 240, 200);
        // Both languages get the same text.
        st.texts = { e, e };
        m->states.append(st);
    }
    m->setPos(220, 20);
    scene->addSceneItem(m, 2);
    // State 1 in language 0, so the picture shows Overload.
    m->setStateAndLanguage(1, 0);

    QImage image(360, 140, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in a block of its own, so it has finished with the image before the
        // image is saved.
        QPainter p(&image);
        // Source and target are equal, so the scene is drawn unscaled.
        scene->render(&p, QRectF(0, 0, 360, 140), QRectF(0, 0, 360, 140));
    }
    image.save(out + "/text-controls-screen.png");
    return 0;
}
