// Not a test. Two jobs run by hand:
//   treeshot shot [output.png]   a project of three screens and a window, the
//                                tree expanded, the screen dialog open; saves
//                                a picture of the whole display.
//   treeshot shapes <file.sk>    writes the built-in shape library.
//   treeshot keyboard <file.dat> writes a sample keyboard file.
#include "app/mainwindow.h"
#include "app/scenedialogs.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "editor/keyboardfile.h"
#include "editor/shapelibrary.h"
#include "editor/zuddrawscene.h"
#include "items/qelipseitem.h"
#include "items/qrectbasicitem.h"
#include "items/qrectitem.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// Does not create folders, so the target folder must exist. An empty path fails at opening, which
// the jobs turn into exit code 1.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Each item is drawn from its own origin and moved by its position, so the rectangles given by the
// callers start at (0, 0).
QGraphicsItem* place(ZudDrawScene* scene, QGraphicsItem* item, const QPointF& at)
{
    item->setPos(at);
    scene->addSceneItem(item, -1);
    return item;
}

QGraphicsItem* ellipse(const QRectF& r)
{
    auto* item = new QElipseItem;
    item->setRect(r);
    return item;
}

// A few drawings: a button face, a lamp, a frame, a tank.
int writeShapes(const QString& path)
{
    QVector<ZudDrawScene*> scenes;
    auto* buttons = new ZudDrawScene;
    place(buttons, new QRectItem(QRectF(0, 0, 120, 48), nullptr), QPointF(20, 20));
    place(buttons, new QRectItem(QRectF(0, 0, 48, 48), nullptr), QPointF(160, 20));
    scenes.append(buttons);
    auto* lamps = new ZudDrawScene;
    place(lamps, ellipse(QRectF(0, 0, 60, 60)), QPointF(20, 20));
    // Both circles have their centre at (50, 50): 20 + 30 for the outer and 30 + 20 for the inner.
    place(lamps, ellipse(QRectF(0, 0, 40, 40)), QPointF(30, 30));
    scenes.append(lamps);
    auto* tank = new ZudDrawScene;
    place(tank, new QRectItem(QRectF(0, 0, 80, 160), nullptr), QPointF(20, 40));
    // The ellipse spans y from 25 to 55, so its middle lies on the tank's top edge at 40 and it
    // reads as a lid.
    place(tank, ellipse(QRectF(0, 0, 80, 30)), QPointF(20, 25));
    scenes.append(tank);
    const bool ok = writeFile(path, ShapeLibrary::encode(scenes));
    // The scenes are needed only until they are encoded, and they are deleted whether or not the
    // file was written.
    qDeleteAll(scenes);
    return ok ? 0 : 1;
}

int writeKeyboard(const QString& path)
{
    auto* pad = new ZudDrawScene;
    pad->m_sceneKind = 2;
    pad->m_name = QStringLiteral("NumPad");
    pad->m_number = QStringLiteral("001");
    pad->setSceneRect(0, 0, 240, 200);
    // The keys start at x = 20, 90 and 160; the last ends at 220 and leaves a margin of 20 in the
    // scene of 240.
    for (int i = 0; i < 3; ++i)
        place(pad, new QRectBasicItem(QRectF(0, 0, 60, 40), nullptr), QPointF(20 + 70 * i, 20));
    const bool ok = writeFile(path, KeyboardFile::encode(123, { pad }, nullptr));
    delete pad;
    return ok ? 0 : 1;
}

int shot(const QString& out)
{
    QTemporaryDir home;
    CommandsFixture::Editor editor(home);
    MainWindow* w = editor.window.get();
    w->resize(1280, 860);
    w->show();
    // The picture is taken from the display, so the window has to be on it first. Without that the
    // job ends with 1.
    if (!QTest::qWaitForWindowExposed(w))
        return 1;
    const char* names[] = { "Alarms", "Trends" };
    for (const char* name : names) {
        // The handler fills in and confirms the dialog that the slot below opens, so no one has to
        // answer it. It must be set before the slot is invoked, and a dialog of another class is
        // rejected.
        Prompter::setDialogHandler([name](QDialog& d) {
            auto* dialog = qobject_cast<QTreeCtrlNewScreenDlg*>(&d);
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->nameEdit->setText(QString::fromLatin1(name));
            // The starting result is a rejection, so the handler reports acceptance only if the
            // button's slot accepts the name.
            dialog->setResult(QDialog::Rejected); // as exec() does
            dialog->on_pushButton_sure_clicked();
            return dialog->result();
        });
        // The window lives in this thread, so the slot runs at once and has finished before the
        // next name replaces the handler.
        QMetaObject::invokeMethod(w, "tree_newscreen");
    }
    Prompter::setDialogHandler([](QDialog& d) {
        auto* dialog = qobject_cast<QNewWindowDlg*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->nameEdit->setText(QStringLiteral("Login"));
        dialog->setResult(QDialog::Rejected); // as exec() does
        dialog->on_pushButton_ok_clicked();
        return dialog->result();
    });
    QMetaObject::invokeMethod(w, "tree_newWindow");
    // Takes the handler away so that later dialogs are not answered by the one for the window's
    // name.
    Prompter::setDialogHandler(nullptr);
    w->editor().setCurrentSceneIndex(0);
    QMetaObject::invokeMethod(w, "rebuildScreenList");
    // Expanding follows the rebuild, so it acts on the rows the rebuilt list has.
    w->parts().projectTree->expandAll();
    // The screen dialog in its property mode, shown beside the window.
    emit w->InitScreenPropertyDlg();
    w->parts().screenDialog->show();
    w->parts().screenDialog->move(660, 60);
    // Keeps the event loop running so that both windows are painted before the display is grabbed.
    QTest::qWait(400);
    // Window 0 stands for the whole screen. Grabbing the main window alone would leave out the
    // dialog, which is shown as a window beside it.
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0);
    const bool saved = picture.save(out);
    qInfo("%s: %d scenes", qPrintable(out), int(w->session().scenes().size()));
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString job = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shot");
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (job == QLatin1String("shapes"))
        return writeShapes(path);
    if (job == QLatin1String("keyboard"))
        return writeKeyboard(path);
    // Any other first word also ends here, as does a call without arguments; a missing path gives
    // the default one.
    return shot(path.isEmpty() ? QStringLiteral("/tmp/tree-shot.png") : path);
}
