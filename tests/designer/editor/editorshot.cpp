// Draws a few shapes on the first screen of a new project with the real
// tools, locks one, selects another and saves a picture of the main window.
// Not a test:
//   editorshot [output.png]   (default /tmp/editor-shot.png)
#include "app/mainwindow.h"
#include "commands_fixture.h"
#include "editor/mygraphicsview.h"
#include "editor/zuddrawscene.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

void drag(myGraphicsView* view, const QPointF& from, const QPointF& to)
{
    const QPoint a = view->mapFromScene(from);
    const QPoint b = view->mapFromScene(to);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, a);
    QTest::mouseMove(view->viewport(), (a + b) / 2);
    QTest::mouseMove(view->viewport(), b);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, b);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "/tmp/editor-shot.png";
    QTemporaryDir home;
    CommandsFixture::Editor editor(home);
    MainWindow* w = editor.window.get();
    w->resize(1280, 860);
    w->show();
    if (!QTest::qWaitForWindowExposed(w) || !w->parts().mainView)
        return 1;
    myGraphicsView* view = w->parts().mainView;
    // The scene takes mouse and key events only while it is active.
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w);
    view->setFocus();

    QMetaObject::invokeMethod(w, "OnDrawRect");
    drag(view, QPointF(60, 60), QPointF(260, 180));
    QMetaObject::invokeMethod(w, "OnDrawEllipse");
    drag(view, QPointF(320, 60), QPointF(480, 200));
    QMetaObject::invokeMethod(w, "OnCreateRoundedRect");
    drag(view, QPointF(540, 80), QPointF(740, 200));
    QMetaObject::invokeMethod(w, "OnCreateArc");
    drag(view, QPointF(80, 260), QPointF(240, 420));
    QMetaObject::invokeMethod(w, "OnDrawLine");
    drag(view, QPointF(320, 300), QPointF(700, 420));

    // The rectangle locked by the Lock command shows its padlock.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(QPointF(160, 120)));
    if (QAction* lock = w->findChild<QAction*>(QStringLiteral("action_lock")))
        lock->trigger();

    // A plain click selects the ellipse, so that its handles show.
    const QPoint ellipse = view->mapFromScene(QPointF(400, 130));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, ellipse);
    QTest::qWait(100);
    const bool saved = w->grab().save(out);
    qInfo("%s: %d items, %d selected", qPrintable(out),
        int(w->currentScene()->topLevelItems().size()),
        int(w->currentScene()->selectedItems().size()));
    return saved ? 0 : 1;
}
