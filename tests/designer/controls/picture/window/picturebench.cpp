// Not a test: times opening a project of 200 screens with 5,000 picture
// displays (library and gallery pictures) and switching the interface
// language. Run by hand; prints the figures beside their peer: the same 200
// screens without the picture displays, opened and switched the same way.
#include "../../../shared/stagedprogram.h"
#include "app/mainwindow.h"
#include "base/apppaths.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/picture/imageitem.h"
#include "editor/zuddrawscene.h"
#include "items/qrectitem.h"
#include "project/picturelibrary.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <cstdio>

int main(int argc, char** argv)
{
    useStagedProgramFolder(); // its files are linked into the folder below
    QApplication app(argc, argv);
    // Declared before the editor, so both folders are removed only after the editor is destroyed.
    QTemporaryDir home, program;
    QDir(program.path()).mkpath("Extern/lamps");
    QDir(program.path()).mkpath("Extern_En/lamps");
    for (const char* tree : { "Extern", "Extern_En" }) {
        // The radius runs from 5 to 19 and starts again at g = 15, so the disc stays inside the 40
        // by 40 picture. Both trees get the same file names, so a path has a counterpart when only
        // the tree's name changes.
        for (int g = 0; g < 50; ++g) {
            QFile f(program.filePath(QStringLiteral("%1/lamps/lamp%2.tpx").arg(tree).arg(g)));
            f.open(QIODevice::WriteOnly);
            f.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
                                   "<circle cx='20' cy='20' r='%1' fill='#c03030'/></svg>")
                        .arg(5 + g % 15)
                        .toUtf8());
        }
    }
    // The program folder's own files stay reachable beside the galleries.
    const QDir real(AppPaths::programDir());
    // Entries that begin with "Extern" are left out, as the two gallery trees made above already
    // hold those names.
    for (const QString& entry : real.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (!entry.startsWith(QLatin1String("Extern")))
            QFile::link(real.filePath(entry), program.filePath(entry));
    }
    // Set once the folder is filled and before the editor is built, so the editor starts with the
    // galleries in place.
    AppPaths::setProgramDirOverride(program.path());
    CommandsFixture::Editor editor(home);
    MainWindow* w = editor.window.get();
    QStringList names;
    for (int p = 0; p < 100; ++p) {
        QImage image(32, 32, QImage::Format_RGB32);
        // Hues run from 0 to 297 in steps of 3, within the range of fromHsv, so no two library
        // pictures share a colour.
        image.fill(QColor::fromHsv(p * 3, 200, 200));
        const QString file = home.filePath(QStringLiteral("p%1.png").arg(p));
        image.save(file);
        PicLibInfo info;
        PictureLibrary::fromFile(file, info);
        // "pic" and 13 digits padded with zeros make 16 characters: 7 becomes pic0000000000007.
        info.sName = QStringLiteral("pic%1").arg(p, 13, 10, QLatin1Char('0'));
        // A picture has to go both into the list of the system parameters and into the session's
        // lookup by name; the displays below refer to it by that name.
        w->session().systemParameters()->pictures.append(info);
        w->session().pictures().insert(info.sName, info);
        names << info.sName;
    }
    // The new-screen dialog is confirmed as it opens.
    Prompter::setDialogHandler([](QDialog&) { return int(QDialog::Accepted); });
    // Screens the project already has count towards the 200.
    while (w->session().scenes().size() < 200)
        w->OnAddNewScreen();
    // The accepting handler goes once the last screen is added, so it does not answer dialogs of
    // the later steps.
    Prompter::reset();
    int made = 0;
    for (ZudDrawScene* scene : std::as_const(w->session().scenes())) {
        // `made` counts on across the screens, 25 on each, up to 5,000, while k restarts and gives
        // the place on the screen.
        for (int k = 0; k < 25; ++k, ++made) {
            auto* image = new ImageItem;
            image->addToGroup(new QRectItem(QRectF(0, 0, 40, 40), nullptr));
            // Odd displays take a gallery file by its full path, even ones a library picture by
            // its name. As the remainder keeps the parity, 25 of the lamps and 50 of the library
            // pictures are in use: 107 gives lamp7, 108 gives the library picture at index 8.
            const bool gallery = made % 2;
            const QString picture = gallery
                ? program.filePath(QStringLiteral("Extern/lamps/lamp%1.tpx").arg(made % 50))
                : names.at(made % names.size());
            image->states = { PictureState { "p", picture, gallery ? 1 : 0, 0 } };
            image->setStateAndLanguage(0, 0);
            // Five rows of five, 40 apart, so the 40 by 40 bodies touch without covering each
            // other; k = 7 lands at 80, 40.
            image->setPos(40 * (k % 5), 40 * (k / 5));
            scene->addSceneItem(image, -1);
        }
    }
    // The project is saved and closed first, so the timed opening starts from the file with no
    // project open.
    w->createsavedlg();
    const QString path = ControlWindow::projectFileIn(home.path());
    w->closeProject();

    // The opening and the language switched both ways, in ms.
    const auto measure = [&] {
        // restart() returns the time so far and sets the timer back to zero, so each figure covers
        // one step alone. The project stays open afterwards, with English as the last language
        // set.
        QElapsedTimer timer;
        timer.start();
        w->createopenprodlg(path);
        const qint64 open = timer.restart();
        w->ChangetoChinese();
        const qint64 chinese = timer.restart();
        w->ChangetoEnglish();
        return std::array<qint64, 3> { open, chinese, timer.elapsed() };
    };
    const std::array<qint64, 3> t = measure();
    std::printf("screens %d, picture displays %d, library pictures %d\n",
        int(w->session().scenes().size()), made, int(w->session().pictures().size()));
    std::printf("open %lld ms, to Chinese %lld ms, to English %lld ms\n", t[0], t[1], t[2]);
    // The project left open by the first measurement is emptied and saved, so the second one opens
    // the same path without the displays. The library pictures are not removed here, so their cost
    // is in both sets of figures.
    ControlWindow::emptyScenes(w);
    w->createsavedlg();
    w->closeProject();
    const std::array<qint64, 3> p = measure();
    std::printf("peer, the same %d screens without picture displays: open %lld ms, to Chinese "
                "%lld ms, to English %lld ms\n",
        int(w->session().scenes().size()), p[0], p[1], p[2]);
    // Cleared while the folder still exists; it is deleted when main returns.
    AppPaths::setProgramDirOverride(QString());
    return 0;
}
