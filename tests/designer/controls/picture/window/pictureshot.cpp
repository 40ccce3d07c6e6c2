// Not a test: pictures of the project picture library window and of the
// picture display dialog on a display with two library pictures.
#include "app/mainwindow.h"
#include "commands_fixture.h"
#include "controls/picture/imageitem.h"
#include "controls/picture/imageshowdlg.h"
#include "editor/projectgraphdlg.h"
#include "items/qrectitem.h"
#include "project/picturelibrary.h"
#include "project/systemparameters.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// A picture file of a coloured disc on a light ground.
QString disc(const QTemporaryDir& dir, const char* name, QColor colour)
{
    // The disc of 40 sits in the middle of the 64 by 48 picture, with 12 left and right and 4
    // above and below.
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(235, 235, 235));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.drawEllipse(QRect(12, 4, 40, 40));
    // The painter must let go of the image before it is saved.
    p.end();
    const QString path = dir.filePath(QString::fromLatin1(name) + ".png");
    image.save(path);
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The first argument names the output folder; without it the pictures go to the current one.
    // mkpath also makes missing parents.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    QTemporaryDir home, files;
    CommandsFixture::Editor editor(home);
    MainWindow* w = editor.window.get();
    int i = 0;
    for (QColor c : { QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue), QColor(Qt::yellow),
             QColor(Qt::cyan), QColor(Qt::magenta), QColor(Qt::darkGreen) }) {
        PicLibInfo p;
        PictureLibrary::fromFile(disc(files, qPrintable(QStringLiteral("lamp%1").arg(i)), c), p);
        // "lamp0_0000000000" is exactly 16 characters, so the cut changes nothing for the seven
        // pictures made here. The states below repeat these names letter for letter. The counter
        // moves on here, after the file name has used it.
        p.sName = QStringLiteral("lamp%1_0000000000").arg(i++).left(16);
        w->session().systemParameters()->pictures.append(p);
        w->session().pictures().insert(p.sName, p);
    }

    {
        // The block closes the library window before the display dialog is built.
        ProjectGraphDlg library(w);
        library.show();
        library.table()->setCurrentCell(1, 1);
        // Lets the pending show and layout events run before the window is grabbed.
        app.processEvents();
        library.grab().save(out + "/picture-library.png");
    }

    // Declared before the dialog that gets its address, so it outlives the dialog.
    ImageItem item;
    item.addToGroup(new QRectItem(QRectF(0, 0, 100, 100), nullptr));
    item.multiPicture = 1;
    item.switchMode = 2;
    item.monitorAddress.sText = QStringLiteral("LW20");
    item.stateCount = 2;
    item.states = { PictureState { "lamp0", "lamp0_0000000000", 0, 0 },
        PictureState { "lamp1", "lamp1_0000000000", 0, 1 } };
    // Shows the second of the two states, so lamp1 is the current picture when the dialog opens.
    item.setStateAndLanguage(1, 0);
    QImageShowDlg dialog(&item, w);
    dialog.show();
    app.processEvents();
    dialog.grab().save(out + "/picture-display-basic.png");
    // The same dialog is grabbed again after a change of tab, once its events have run.
    dialog.tabWidget->setCurrentIndex(1);
    app.processEvents();
    dialog.grab().save(out + "/picture-display-pictures.png");
    return 0;
}
