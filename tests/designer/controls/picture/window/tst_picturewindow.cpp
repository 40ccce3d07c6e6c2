// The picture display, the GIF display and the project picture library in
// the designer: the library window in both roles (insert rule, keyboard
// moves, refused deletes, cancel, OK), and displays saved, reopened and
// compiled with their library pictures.
#include "app/mainwindow.h"
#include "app/messagepane.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/gif/gifdlg.h"
#include "controls/gif/gifitem.h"
#include "controls/picture/imageitem.h"
#include "controls/picture/imageshowdlg.h"
#include "editor/commandsupport.h"
#include "editor/projectgraphdlg.h"
#include "editor/zuddrawscene.h"
#include "items/gallerypaths.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "project/gifframes.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"
#include "shared/libraryhost_fixture.h"
#include "shared/recordstream.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGraphicsSvgItem>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

using CommandsFixture::Editor;
using namespace ControlWindow;

namespace {

// A PNG file of one colour in the folder; its path.
QString pngFile(const QTemporaryDir& dir, const char* name, QColor colour, QSize size = { 6, 4 })
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(QString::fromLatin1(name) + ".png");
    image.save(path);
    return path;
}

// The file names in library order, cut at the first dot, so "A.png" reads "A". The order checks
// use these because the pictures' own names are not known in advance.
QStringList descriptions(const ProjectGraphDlg& d)
{
    QStringList out;
    for (const PicLibInfo& p : d.pictures())
        out << p.sFileName.section('.', 0, 0);
    return out;
}

// Both buttons ask through the same open-file handler, which returns the chosen paths joined by
// line breaks. The handler stays installed after this function returns, so it holds its own copy
// of the paths. The click runs synchronously: when addFiles returns, the pictures are in the
// dialog's list, though not yet in the project.
void addFiles(ProjectGraphDlg& d, const QStringList& paths, bool batch)
{
    Prompter::setOpenFileHandler(
        [paths](const QString&, const QString&, const QString&) { return paths.join('\n'); });
    (batch ? d.batchButton() : d.addButton())->click();
}

} // namespace

// Dialogs are built and their buttons clicked without running them modally. Where the editor
// itself opens a dialog, a Prompter handler stands in for the user and returns the dialog's
// result. Each test makes its own Editor and folders, so no project carries over from one to the
// next.
class TestPictureWindow : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function, also when a failed check has left it early. The
    // handlers installed by the tests capture local variables by reference, so one left in place
    // would reach into a stack frame that is gone.
    void cleanup() { Prompter::reset(); }

    void emptyLibrary()
    {
        // The folder is declared before the editor so that it is destroyed after it; the editor's
        // home still exists while the editor shuts down.
        QTemporaryDir home;
        Editor editor(home);
        ProjectGraphDlg d(editor.window.get());
        // An empty library still shows one row, but no picture is current: the index is -1. Delete
        // then does nothing that blocks the dialog, and OK is accepted with -1 as its selection,
        // so callers must expect that value after an accepted dialog.
        QCOMPARE(d.table()->rowCount(), 1);
        QCOMPARE(d.currentIndex(), -1);
        d.deleteButton()->click();
        d.buttonBox()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.selectedIndex, -1);
    }

    void aNewProjectStartsWithAnEmptyLibrary()
    {
        QTemporaryDir home, files;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        {
            ProjectGraphDlg d(w);
            addFiles(d, { pngFile(files, "A", Qt::red) }, false);
            d.buttonBox()->button(QDialogButtonBox::Ok)->click();
        }
        QCOMPARE(w->session().pictures().size(), 1);
        // Adding a picture to the library does not place it on a screen, so a use is entered by
        // hand. The use map then has something to lose when the new project is made.
        w->session().pictureUses().insert(w->session().pictures().firstKey(),
            PictureResource { w->session().pictures().first(), 1 });
        // The method is called by its name through the meta-object, so the check also fails if it
        // is renamed or is no longer invokable.
        QVERIFY(QMetaObject::invokeMethod(w, "newProjectData"));
        QVERIFY(w->session().pictures().isEmpty());
        QVERIFY(w->session().pictureUses().isEmpty());
    }

    void insertRuleAndCancel()
    {
        QTemporaryDir home, files;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        const QString a = pngFile(files, "A", Qt::red), b = pngFile(files, "B", Qt::green),
                      x = pngFile(files, "X", Qt::blue), y = pngFile(files, "Y", Qt::cyan),
                      z = pngFile(files, "Z", Qt::yellow);
        {
            ProjectGraphDlg d(w);
            addFiles(d, { x, y, z }, true);
            // Each picture of a batch follows the insert rule in turn while the current index
            // stays 0. X enters the empty list; Y goes behind it because X is the last; now X is
            // no longer the last, so Z goes in at index 0, giving Z, X, Y.
            QCOMPARE(descriptions(d), (QStringList { "Z", "X", "Y" }));
            // The current index still is 0, but another picture has moved into that place. The
            // name field has to follow the picture, not just the index.
            QCOMPARE(d.nameField()->text(), d.pictures().at(0).sName);
            d.buttonBox()->button(QDialogButtonBox::Cancel)->click();
        }
        // The dialog edits its own list until OK. Cancel must leave both of the project's stores
        // alone: the ordered list in the system parameters and the session's map by name.
        QVERIFY(w->session().systemParameters()->pictures.isEmpty());
        QVERIFY(w->session().pictures().isEmpty());

        ProjectGraphDlg d(w);
        addFiles(d, { a }, false);
        addFiles(d, { b }, false);
        // The last picture current: the new one is appended behind it.
        QCOMPARE(descriptions(d), (QStringList { "A", "B" }));
        QCOMPARE(d.currentIndex(), 0);
        // With B current at index 1, X is appended behind it: A, B, X. B is then no longer the
        // last, so Y goes in at 1, giving A, Y, B, X, and Z goes in at 1 as well, giving A, Z, Y,
        // B, X. The index stays 1 throughout, and Z ends up current.
        d.table()->setCurrentCell(0, 1);
        addFiles(d, { x, y, z }, true);
        QCOMPARE(descriptions(d), (QStringList { "A", "Z", "Y", "B", "X" }));
        QCOMPARE(d.currentIndex(), 1);
        QCOMPARE(d.sizeField()->text(), QStringLiteral("6x4"));
        // Names are unique and made of the name alphabet.
        QSet<QString> names;
        for (const PicLibInfo& p : d.pictures()) {
            QCOMPARE(p.sName.size(), 16);
            names.insert(p.sName);
        }
        // The set drops duplicates, so five entries for five pictures prove that no two names are
        // equal. The names are the keys of the session's map, where an equal name would replace a
        // picture.
        QCOMPARE(names.size(), 5);
        // A file that is no picture is refused with a message.
        QFile junk(files.filePath("junk.png"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("junk");
        // Closing flushes the text to disk before the dialog reads the file. The name ends in
        // .png, so the refusal has to come from the content.
        junk.close();
        editor.boxes.clear();
        QStringList told;
        Prompter::setBoxHandler([&told](const PromptRequest& r) {
            told << r.text;
            return QMessageBox::Ok;
        });
        Prompter::setOpenFileHandler(
            [&](const QString&, const QString&, const QString&) { return junk.fileName(); });
        d.addButton()->click();
        QCOMPARE(d.pictures().size(), 5);
        QCOMPARE(told.size(), 1);
        // OK hands over the current index and writes the five pictures to both the list and the
        // map. Their sizes must agree, because the list gives the order and the map finds a
        // picture by name.
        d.buttonBox()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(d.selectedIndex, 1);
        QCOMPARE(w->session().systemParameters()->pictures.size(), 5);
        QCOMPARE(w->session().pictures().size(), 5);
    }

    void keyboardMovesChooseAndEmptyCellsKeep()
    {
        QTemporaryDir home, files;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        QStringList paths;
        for (const char* n : { "P0", "P1", "P2", "P3", "P4", "P5", "P6" })
            paths << pngFile(files, n, Qt::gray);
        {
            ProjectGraphDlg d(w);
            addFiles(d, paths, true);
            d.buttonBox()->button(QDialogButtonBox::Ok)->click();
        }
        // The name is taken by position, not by file, so this test does not depend on the order in
        // which the batch was inserted.
        const QString third = w->session().systemParameters()->pictures.at(2).sName;
        // Given a picture name, the window opens with that picture current, here index 2. Seven
        // pictures do not fit in one row, so there is a second, partly empty one.
        ProjectGraphDlg picker(third, w);
        QCOMPARE(picker.currentIndex(), 2);
        QCOMPARE(picker.table()->rowCount(), 2);
        // An empty cell of the last row keeps the current picture.
        picker.table()->setCurrentCell(1, 4);
        QCOMPARE(picker.currentIndex(), 2);
        // The table's own cursor has to go back as well. Left in the empty cell, it would be the
        // starting point of the next arrow key, and the table and the current picture would
        // disagree.
        QCOMPARE(picker.table()->currentRow(), 0);
        // Down from index 2 lands in an empty cell of the second row and is undone like the direct
        // move above. Left finds a picture and goes from 2 to 1.
        QTest::keyClick(picker.table(), Qt::Key_Down);
        QCOMPARE(picker.currentIndex(), 2);
        QTest::keyClick(picker.table(), Qt::Key_Left);
        QCOMPARE(picker.currentIndex(), 1);
        picker.table()->setCurrentCell(0, 3);
        picker.buttonBox()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(picker.selectedIndex, 3);
        QCOMPARE(picker.selectedName(), w->session().systemParameters()->pictures.at(3).sName);
    }

    void deletingAPictureInUseIsRefused()
    {
        QTemporaryDir home, files;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        {
            ProjectGraphDlg d(w);
            addFiles(
                d, { pngFile(files, "used", Qt::red), pngFile(files, "free", Qt::blue) }, true);
            d.buttonBox()->button(QDialogButtonBox::Ok)->click();
        }
        // "used" enters the empty library first and "free" is appended behind it, so index 0 is
        // "used". The file name check guards this order, since the rest of the test relies on it.
        const QString used = w->session().systemParameters()->pictures.at(0).sName;
        QCOMPARE(
            w->session().systemParameters()->pictures.at(0).sFileName, QStringLiteral("used.png"));
        auto* image = new ImageItem;
        image->addToGroup(new QRectItem(QRectF(0, 0, 50, 40), nullptr));
        // The state refers to the picture by its library name. An item on the scene holding that
        // name is what makes the picture count as in use; the states are set before
        // setStateAndLanguage so that it has one to show.
        image->states = { PictureState { "0", used, 0, 0 } };
        image->setStateAndLanguage(0, 0);
        editor.scene()->addSceneItem(image, 1);

        QStringList told;
        Prompter::setBoxHandler([&told](const PromptRequest& r) {
            told << r.text;
            return QMessageBox::Ok;
        });
        ProjectGraphDlg d(w);
        // A window opened on a filled library starts at the first picture, so the first Delete
        // aims at the one in use. One message is told and both pictures stay.
        QCOMPARE(d.currentIndex(), 0);
        d.deleteButton()->click();
        QCOMPARE(told.size(), 1);
        QCOMPARE(d.pictures().size(), 2);
        QCOMPARE(d.table()->item(0, 0)->data(Qt::DisplayRole).value<PicLibInfo>().sName, used);
        d.table()->setCurrentCell(0, 1);
        d.deleteButton()->click();
        // Still one message: deleting the free picture asks and reports nothing. The deleted
        // picture was the last, so the index falls back from 1 to 0, and its cell must be empty
        // rather than keep a stale item.
        QCOMPARE(told.size(), 1);
        QCOMPARE(d.pictures().size(), 1);
        QCOMPARE(d.currentIndex(), 0);
        QVERIFY(!d.table()->item(0, 1));
        d.buttonBox()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(w->session().systemParameters()->pictures.size(), 1);
        QVERIFY(w->session().pictures().contains(used));
    }

    void displaysSavedReopenedAndCompiled()
    {
        QTemporaryDir home, files;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        {
            ProjectGraphDlg d(w);
            addFiles(
                d, { pngFile(files, "red", Qt::red), pngFile(files, "green", Qt::green) }, true);
            d.buttonBox()->button(QDialogButtonBox::Ok)->click();
        }
        // Both names are read by library position. The checks below compare names, not colours.
        const QString green = w->session().systemParameters()->pictures.at(0).sName;
        const QString red = w->session().systemParameters()->pictures.at(1).sName;
        PicLibInfo gif;
        gif.sName = QStringLiteral("gif0000000000000");
        gif.sType = QStringLiteral("GIF");
        gif.sFileName = QStringLiteral("run.gif");
        gif.nWidth = gif.nHeight = 4;
        gif.data = LibraryHost::frames({ 4, 4 }, { Qt::red, Qt::green, Qt::blue });
        // A picture added without the library window has to go into both stores by hand: the list,
        // which is saved and keeps the order, and the map, which displays use to find a picture by
        // name.
        w->session().systemParameters()->pictures.append(gif);
        w->session().pictures().insert(gif.sName, gif);

        auto* image = new ImageItem;
        image->addToGroup(new QRectItem(QRectF(0, 0, 50, 40), nullptr));
        image->multiPicture = 1;
        image->switchMode = 1;
        image->monitorAddress.sText = QStringLiteral("LB3");
        image->monitorText = QStringLiteral("LB3");
        image->stateCount = 2;
        image->states = { PictureState { "0", red, 0, 0 }, PictureState { "1", green, 0, 1 } };
        // State 1 is chosen rather than 0 so that the check after reopening shows the current
        // state was saved, and is not just the starting value.
        image->setStateAndLanguage(1, 0);
        image->setPos(40, 40);
        editor.scene()->addSceneItem(image, 1);
        auto* display = new QStaticPictureItem;
        display->addToGroup(new QPixmapItem(QPixmap(40, 30), QSize(40, 30)));
        display->pictureName = gif.sName;
        display->setStateAndLanguage(0, 0);
        display->setPos(200, 40);
        editor.scene()->addSceneItem(display, 2);

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        // Closing first makes sure that what is checked below comes from the file. The item
        // pointers from before belong to the closed project, so both displays are looked up again
        // after opening.
        w->closeProject();
        w->createopenprodlg(path);
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        QCOMPARE(w->session().systemParameters()->pictures.size(), 3);
        // The picture list must come back in its old order. The map is sorted by name and could
        // not restore it.
        QCOMPARE(w->session().systemParameters()->pictures.at(0).sName, green);
        QVERIFY(
            w->session().pictures().contains(red) && w->session().pictures().contains(gif.sName));
        // Reading the screens registered the pictures they show.
        QVERIFY(
            w->session().pictureUses().contains(red) && w->session().pictureUses().contains(green));
        image = only<ImageItem>(editor.scene());
        display = only<QStaticPictureItem>(editor.scene());
        QVERIFY(image && display);
        QCOMPARE(image->currentState(), 1);
        QCOMPARE(image->states.at(0).picture, red);
        QVERIFY(image->pictureItem() && image->pictureItem()->type() == int(ItemIds::PixmapType));
        QCOMPARE(display->pictureName, gif.sName);

        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        const int limit = w->session()
                              .catalogues()
                              .panelModelInfos.value(w->session().settings()->sPanelModel)
                              .gifFrames;
        QSet<int> kinds;
        // The file is a row of 640-byte records whose first byte is the control kind. The loop
        // takes whole records and ignores a shorter rest: at 1280 bytes it reads offsets 0 and
        // 640.
        for (int at = 0; at + 640 <= r.size(); at += 640) {
            const int kind = quint8(r.at(at));
            kinds << kind;
            if (kind == 15)
                QCOMPARE(qFromLittleEndian<qint16>(r.constData() + at + 262), qint16(2));
            // The GIF has three frames, and the panel model may allow fewer. With a limit of 2 the
            // record holds 2, with 8 it holds 3, and a limit of 0 or below means no limit.
            if (kind == 34)
                QCOMPARE(qFromLittleEndian<qint32>(r.constData() + at + 256),
                    limit > 0 ? qMin(3, limit) : 3);
        }
        // The checks in the loop run only for records that are there. Without this line, a compile
        // that wrote neither display would pass.
        QVERIFY(kinds.contains(15) && kinds.contains(34));
    }

    void gifDisplayFromThePalette()
    {
        QTemporaryDir home, files;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        PicLibInfo gif;
        gif.sName = QStringLiteral("gif1111111111111");
        gif.sType = QStringLiteral("GIF");
        gif.sFileName = QStringLiteral("run.gif");
        gif.nWidth = 8;
        gif.nHeight = 6;
        gif.data = LibraryHost::frames({ 8, 6 }, { Qt::red, Qt::green, Qt::blue });
        w->session().systemParameters()->pictures.append(gif);
        w->session().pictures().insert(gif.sName, gif);
        {
            // The GIF already is the one picture and current, so the PNG is appended behind it:
            // the GIF is index 0 and the PNG index 1, which the picks below rely on.
            ProjectGraphDlg d(w);
            addFiles(d, { pngFile(files, "flat", Qt::gray) }, false);
            d.buttonBox()->button(QDialogButtonBox::Ok)->click();
        }
        QStringList told;
        Prompter::setBoxHandler([&told](const PromptRequest& r) {
            told << r.text;
            return QMessageBox::Ok;
        });
        int pick = 1; // the PNG first: refused, then the GIF
        QList<int> toldAt; // messages after: OK, run, the PNG, the GIF
        int frameAfterTicks = -1;
        bool timerStopped = false;
        // Clicking pathButton opens the library window from inside this handler, so the handler is
        // entered a second time and takes the first branch. It reads `pick` by reference, so
        // `pick` must be set before the click. Results are stored and checked afterwards, because
        // QCOMPARE by default leaves with a plain return, which does not compile in a function
        // returning int.
        Prompter::setDialogHandler([&](QDialog& d) {
            if (auto* picker = qobject_cast<ProjectGraphDlg*>(&d)) {
                picker->table()->setCurrentCell(0, pick);
                picker->buttonBox()->button(QDialogButtonBox::Ok)->click();
                return picker->result();
            }
            auto* g = qobject_cast<QStaticPictureDlg*>(&d);
            if (!g)
                return int(QDialog::Rejected);
            g->accept->click(); // no picture yet
            toldAt << int(told.size());
            g->runButton->click();
            toldAt << int(told.size());
            g->pathButton->click();
            toldAt << int(told.size());
            pick = 0;
            g->pathButton->click();
            toldAt << int(told.size());
            // The test run shows one frame per tick, round and round.
            g->runButton->click();
            for (int tick = 0; tick < 4; ++tick)
                g->showNextFrame();
            // Three frames and four ticks: 0, 1, 2, 0, 1. Ending at 1 shows that the run wraps
            // round after the last frame.
            frameAfterTicks = g->frameIndex;
            g->bitControl->click();
            g->controlBit->setText(QStringLiteral("LB7"));
            g->valid0->setChecked(true);
            g->accept->click();
            // The dialog is accepted while the test run is still going, so OK itself has to stop
            // the timer.
            timerStopped = !g->runTimer->isActive();
            return g->result();
        });
        QVERIFY(w->editor().createControl(ItemIds::KindGif));
        // OK without a picture tells one message, running without one a second, and choosing the
        // PNG a third. The GIF adds none, so the count stays 3.
        QCOMPARE(toldAt, (QList<int> { 1, 2, 3, 3 }));
        QCOMPARE(frameAfterTicks, 1);
        QVERIFY(timerStopped);
        // An accepted dialog does not put the control on the screen yet. It stays pending until
        // place() sets it down.
        QVERIFY(w->editor().pendingItem());
        place(w, editor.scene(), QPointF(60, 60));
        auto* made = only<QStaticPictureItem>(editor.scene());
        QVERIFY(made);
        QCOMPARE(made->pictureName, gif.sName);
        QCOMPARE(made->pictureWidth, qint16(8));
        QCOMPARE(made->pictureHeight, qint16(6));
        QCOMPARE(made->bitControlled, qint16(1));
        QCOMPARE(made->validState, qint16(0));
        QCOMPARE(made->controlBit.sText, QStringLiteral("LB7"));

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        w->closeProject();
        w->createopenprodlg(path);
        made = only<QStaticPictureItem>(editor.scene());
        QVERIFY(made);
        QCOMPARE(made->pictureName, gif.sName);
        QCOMPARE(made->controlBit.sText, QStringLiteral("LB7"));
        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        // The GIF display is the one control in the project, so the file is exactly one record and
        // can be read at fixed offsets without a search.
        QCOMPARE(r.size(), 640);
        QCOMPARE(int(quint8(r.at(0))), 34);
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 264), qint16(1));
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 266), qint16(0));
    }

    void pictureDisplayFromThePalette()
    {
        QTemporaryDir home, files;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        {
            ProjectGraphDlg d(w);
            addFiles(d, { pngFile(files, "off", Qt::red), pngFile(files, "on", Qt::green) }, true);
            d.buttonBox()->button(QDialogButtonBox::Ok)->click();
        }
        QStringList told;
        Prompter::setBoxHandler([&told](const PromptRequest& r) {
            told << r.text;
            return QMessageBox::Ok;
        });
        int pick = 0;
        QList<int> ranges; // count range after: several by time, by bit, by value
        QString firstRefusal;
        Prompter::setDialogHandler([&](QDialog& d) {
            if (auto* picker = qobject_cast<ProjectGraphDlg*>(&d)) {
                picker->table()->setCurrentCell(0, pick);
                picker->buttonBox()->button(QDialogButtonBox::Ok)->click();
                return picker->result();
            }
            auto* p = qobject_cast<QImageShowDlg*>(&d);
            if (!p)
                return int(QDialog::Rejected);
            p->accept->click();
            // value(0) gives an empty string if nothing was told, so a refusal that fails to come
            // shows up in the comparison below instead of stopping the run on a bad index.
            firstRefusal = told.value(0);
            p->multiButton->click();
            ranges << p->stateCountBox->minimum() << p->stateCountBox->maximum();
            // A bit has two values, so its count range is 2 to 2, while time and value allow 2 to
            // 128. Going on to value and back shows that the wider range returns and narrows
            // again.
            p->bitButton->click();
            ranges << p->stateCountBox->minimum() << p->stateCountBox->maximum();
            p->valueButton->click();
            ranges << p->stateCountBox->minimum() << p->stateCountBox->maximum();
            // Back to bit, the count is held at 2, which gives the table the two states filled
            // below. Each library click fills the current row, so the row and `pick` are both set
            // before it.
            p->bitButton->click();
            p->monitorAddress->setText(QStringLiteral("LB4"));
            p->table->setCurrentCell(0, 0);
            pick = 0;
            p->libraryButton->click();
            p->table->setCurrentCell(1, 0);
            pick = 1;
            p->libraryButton->click();
            p->accept->click();
            return p->result();
        });
        QVERIFY(w->editor().createControl(ItemIds::KindImage));
        QCOMPARE(firstRefusal, QStringLiteral("Status 0 No image selected!"));
        QCOMPARE(ranges, (QList<int> { 2, 128, 2, 2, 2, 128 }));
        QVERIFY(w->editor().pendingItem());
        place(w, editor.scene(), QPointF(60, 60));
        auto* made = only<ImageItem>(editor.scene());
        QVERIFY(made);
        QCOMPARE(made->multiPicture, qint16(1));
        QCOMPARE(made->switchMode, qint16(1));
        QCOMPARE(made->stateCount, qint16(2));
        QCOMPARE(made->monitorAddress.sText, QStringLiteral("LB4"));
        QCOMPARE(made->states.size(), 2);
        QCOMPARE(made->states[0].picture, w->session().systemParameters()->pictures.at(0).sName);
        QCOMPARE(made->states[1].picture, w->session().systemParameters()->pictures.at(1).sName);
        QVERIFY(made->pictureItem());

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        w->closeProject();
        w->createopenprodlg(path);
        made = only<ImageItem>(editor.scene());
        QVERIFY(made);
        QCOMPARE(made->states.size(), 2);
        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        QCOMPARE(r.size(), 640);
        QCOMPARE(int(quint8(r.at(0))), 15);
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 258), qint16(1));
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 262), qint16(2));
    }

    void anEditedDisplayKeepsItsPlaceAndSize()
    {
        QTemporaryDir home, files;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        {
            ProjectGraphDlg d(w);
            addFiles(d, { pngFile(files, "red", Qt::red) }, false);
            d.buttonBox()->button(QDialogButtonBox::Ok)->click();
        }
        auto* image = new ImageItem;
        image->states
            = { PictureState { "0", w->session().systemParameters()->pictures.at(0).sName, 0, 0 } };
        image->setStateAndLanguage(0, 0);
        editor.scene()->addSceneItem(image, 1);
        CommandSupport::setItemWidth(image, 90);
        CommandSupport::setItemHeight(image, 70);
        // The shift puts the corner of the bounding box, not the item's origin, at (30, 20). With
        // the position at (0, 0) and the box starting at (-1, -1), the new position is (31, 21).
        image->setPos(image->pos() + QPointF(30, 20) - image->sceneBoundingRect().topLeft());
        const QRectF before = image->sceneBoundingRect();
        // The PNG is 6 by 4, so 90 by 70 is a size given to the item and cannot be confused with
        // the picture's own.
        QCOMPARE(before.size(), QSizeF(90, 70));

        bool accepted = false;
        Prompter::setDialogHandler([&accepted](QDialog& d) {
            auto* p = qobject_cast<QImageShowDlg*>(&d);
            if (!p)
                return int(QDialog::Rejected);
            p->accept->click();
            accepted = p->result() == QDialog::Accepted;
            return p->result();
        });
        w->SlotItemDBClick(image);
        QVERIFY(accepted);
        auto* edited = only<ImageItem>(editor.scene());
        // Accepting the dialog replaces the item even when nothing was changed. The old pointer is
        // compared and not followed from here on; place and size have to be carried over to the
        // new item.
        QVERIFY(edited && edited != image);
        const QRectF after = edited->sceneBoundingRect();
        QCOMPARE(after.topLeft(), before.topLeft());
        QCOMPARE(after.size(), before.size());
    }

    // A gallery picture this installation lacks (a project moved from
    // another machine) opens, shows the default switch picture and
    // compiles, reported once when read; the stored path stays, so a save
    // keeps it for a machine that has the file.
    void aMissingGalleryPictureShowsTheStandIn()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        const QString stored = QStringLiteral("C:/Other/PanelWeft/Extern/lamp/lamp_9.tpx");
        auto* image = new ImageItem;
        image->addToGroup(new QRectItem(QRectF(0, 0, 50, 40), nullptr));
        // The third value is the source: 1 marks a gallery path, 0 a name in the project library.
        // The path must be read back unchanged together with its source.
        image->states = { PictureState { "0", stored, 1, 0 } };
        image->setPos(40, 40);
        editor.scene()->addSceneItem(image, 1);
        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        w->closeProject();
        w->createopenprodlg(path);
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        image = only<ImageItem>(editor.scene());
        QVERIFY(image);
        QCOMPARE(image->states.at(0).picture, stored);
        QCOMPARE(image->states.at(0).source, 1);
        auto* shown = dynamic_cast<QGraphicsSvgItem*>(image->pictureItem());
        QVERIFY(shown && shown->renderer()->isValid());
        QSvgRenderer standIn(GalleryPaths::kDefaultSwitchPicture);
        // The pictures are told apart by their view boxes, since the display keeps the stored path
        // and not the name of what it draws.
        QCOMPARE(shown->renderer()->viewBoxF(), standIn.viewBoxF());
        // Drawing it again says nothing more.
        const int rows = w->messages().rowCount();
        for (int i = 0; i < 3; ++i)
            image->setStateAndLanguage(0, 0);
        QCOMPARE(w->messages().rowCount(), rows);
        QVERIFY(!image->pictureMissing(0));
        // Its dialog previews the stand-in too, and keeps the stored path.
        {
            QImageShowDlg dialog(image, w);
            auto* previewed = dynamic_cast<QGraphicsSvgItem*>(dialog.resultItem()->pictureItem());
            QVERIFY(previewed && previewed->renderer()->isValid());
            QCOMPARE(previewed->renderer()->viewBoxF(), standIn.viewBoxF());
            QCOMPARE(dialog.resultItem()->svgPictureName(), stored);
        }

        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        bool found = false;
        for (int at = 0; at + 640 <= r.size(); at += 640)
            found = found || quint8(r.at(at)) == 15;
        QVERIFY(found);
    }

    // Pictures of a file of version 114 or older are named by path: each
    // path enters the library once, described by its file name, and is found
    // again by the whole path; an empty path is the default switch picture,
    // a bitmap this installation lacks the missing-picture image. A gallery
    // path stays one. Opening a project forgets the paths.
    void oldPicturePathsEnterTheLibraryOncePerPath()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        OldPictureGallery gallery;
        const QString red = QStringLiteral("C:\\Old\\Picture\\lamps\\red.png");
        const QString redElsewhere = QStringLiteral("E:/other/Picture/lamps/red.png");
        const QString gone = QStringLiteral("C:/Old/Picture/lamps/gone.png");
        const QString galleryGone = QStringLiteral("D:/pw/Extern/lamp/gone.tpx");
        // Five states cover the cases: no path, a path to a bitmap that is found, one that is not,
        // the first bitmap under another folder, and a gallery path. State "b" is stored with
        // source 1 and still has to become a library picture.
        const QVector<PictureState> stored { PictureState { "a", QString(), 0, 0 },
            PictureState { "b", red, 1, 1 }, PictureState { "c", gone, 0, 2 },
            PictureState { "d", redElsewhere, 0, 3 }, PictureState { "e", galleryGone, 1, 4 } };
        std::vector<std::unique_ptr<ImageItem>> read;
        {
            // Saving and loading both run while this context is alive, so the records are treated
            // as version 114. Two equal items are read to show that the second read finds the
            // pictures of the first.
            const ProjectStream::ReadContext old(114);
            for (int i = 0; i < 2; ++i) {
                ImageItem image;
                image.states = stored;
                bool ok = false;
                read.push_back(RecordStream::loaded<ImageItem>(RecordStream::saved(image), &ok));
                QVERIFY(ok);
            }
        }
        // This is a reference to the session's live map, not a copy, so the size check after
        // importPictureFile sees anything that call might add.
        const QMap<QString, PicLibInfo>& library = w->session().pictures();
        // The default picture, red.png (one stored path and another of the
        // same file) and the missing-picture image.
        QCOMPARE(library.size(), 3);
        for (const auto& image : read) {
            QCOMPARE(image->states.at(0).picture, read.front()->states.at(0).picture);
            for (int i = 0; i < 4; ++i)
                QCOMPARE(image->states.at(i).source, 0);
            QCOMPARE(image->states.at(4).source, 1);
            QCOMPARE(image->states.at(4).picture, galleryGone);
        }
        const std::unique_ptr<ImageItem>& first = read.front();
        const PicLibInfo standard = library.value(first->states.at(0).picture);
        QCOMPARE(standard.sType, QStringLiteral("TPX"));
        QCOMPARE(standard.sFileName, QStringLiteral("switch_OFF.tpx"));
        QVERIFY(!standard.data.isEmpty());
        const PicLibInfo lamp = library.value(first->states.at(1).picture);
        QCOMPARE(lamp.sFileName, QStringLiteral("red.png"));
        QCOMPARE(lamp.nWidth, 4);
        QCOMPARE(first->states.at(3).picture, first->states.at(1).picture);
        QCOMPARE(
            library.value(first->states.at(2).picture).sFileName, QStringLiteral("LossImage.jpg"));
        // Four of the five states are imported but three paths are remembered, because both paths
        // to red.png lead to one entry. The gallery path is not among them.
        QCOMPARE(w->session().importedPicturePaths().size(), 3);
        QCOMPARE(w->session().importedPicturePaths().value(ProjectSession::kOldDefaultPicture),
            standard.sName);
        // Uses are counted per state, not per item: states "b" and "d" show red.png in each of the
        // two items, so 2 x 2 = 4.
        QCOMPARE(w->session().pictureUses().value(lamp.sName).nUseCount, 4);

        // A gallery picture comes back as it is; nothing is imported.
        int flag = 1;
        QCOMPARE(w->session().importPictureFile(galleryGone, flag), galleryGone);
        QCOMPARE(flag, 1);
        QCOMPARE(library.size(), 3);

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        // The items read above were never put on a screen, yet the three pictures come back: the
        // library is saved as a whole. The remembered paths are gone, as they served the reading
        // of one project.
        w->createopenprodlg(path);
        QVERIFY(w->session().importedPicturePaths().isEmpty());
        QCOMPARE(w->session().pictures().size(), 3);
    }

    void aMissingPictureFailsTheCompile()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        auto* image = new ImageItem;
        image->addToGroup(new QRectItem(QRectF(0, 0, 50, 40), nullptr));
        image->states = { PictureState { "0", QStringLiteral("nothere"), 0, 0 } };
        editor.scene()->addSceneItem(image, 1);
        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        Compile compile;
        QVERIFY(!compile.run(w, path));
        QVERIFY2(compile.messages.join('\n').contains(QLatin1String("Picture does not exist")),
            qPrintable(compile.messages.join('\n')));
    }
};

QTEST_MAIN(TestPictureWindow)
#include "tst_picturewindow.moc"
