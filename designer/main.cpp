// The designer's entry point.
#include "app/mainwindow.h"
#include "app/mythread.h"
#include "app/qmystyle.h"
#include "app/shellicons.h"
#include "app/startup.h"
#include "base/apppaths.h"
#include "base/designerconstants.h"
#include "base/dialogscaler.h"
#include "base/prompter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QSplashScreen>
#include <QThread>
#include <QTranslator>
#include <cmath>

namespace {

// Blocks the caller for at least the given time while events are still handled. The short sleep in
// each round keeps the loop from occupying a processor core.
void keepSplashUp(int milliseconds)
{
    // Keep the splash painted while it stays up.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Qt wants the style set before the application object exists; it takes ownership of the
    // style.
    QApplication::setStyle(new QMyStyleXP);
    QApplication app(argc, argv);
    // QSettings objects made without names use these two, so changing either makes them look in
    // another place.
    QCoreApplication::setOrganizationName(QStringLiteral("PanelWeft"));
    QCoreApplication::setApplicationName(QStringLiteral("recent pro files"));
    appTranslator = new QTranslator(QCoreApplication::instance());

    Startup::applySettings(Startup::readLanguageIni());
    Startup::installFontSubstitutions();
    ShellIcons::installFallbackTheme();
    Startup::registerMetaTypes();

    // Without elevated rights the program shows this notice and ends, before the splash or the
    // main window is created.
    if (!Startup::isProcessElevated()) {
        PromptRequest request;
        request.title = bEnglishUi ? QStringLiteral("Tips") : QStringLiteral("提示");
        request.text = QStringLiteral("PanelWeft")
            + (bEnglishUi ? QStringLiteral(" Need To Run As Administrator")
                          : QStringLiteral(" 需要以管理员身份运行"));
        request.buttonTexts.insert(
            QMessageBox::Ok, bEnglishUi ? QStringLiteral("OK") : QStringLiteral("确定"));
        Prompter::ask(nullptr, request);
        return 0;
    }

    auto* splash = new QSplashScreen(QPixmap());
    QPixmap picture(Startup::externPicture(bEnglishUi, SPLASH_PICTURE));
    if (!picture.isNull()) {
        // Both sides are cut to whole pixels: at factor 1.5 a 401 x 301 picture is scaled to 601 x
        // 451.
        const double f = DialogScaler().dpiFactor();
        picture = picture.scaled(int(std::trunc(f * picture.width())),
            int(std::trunc(f * picture.height())), Qt::KeepAspectRatioByExpanding,
            Qt::FastTransformation);
    }
    splash->setPixmap(picture);
    splash->show();
    splash->showMessage(
        Startup::splashMessage(bEnglishUi), Qt::AlignBottom | Qt::AlignVCenter, Qt::white);
    keepSplashUp(1500);

    const QString appDir = QCoreApplication::applicationDirPath();
    QCoreApplication::processEvents();

    // Declared after app, so it is destroyed first, as widgets must be.
    MainWindow window;
    window.setAppDir(appDir);

    MyThread idle;
    idle.start(QThread::InheritPriority);
    // Startup blocks here until the thread has ended; a QThread must not be destroyed while it
    // runs.
    idle.wait();

    // Done before the window is shown.
    Startup::openCommandLineProject(window, QCoreApplication::arguments());

    // Without a window manager (Xvfb) a maximise request is not honoured:
    // start with the available area so the window fills the screen either way.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.show();
    window.showMaximized();
    // Waits for the window to appear before closing the splash. The splash has no parent, so it is
    // deleted by hand, and only after this call.
    splash->finish(&window);
    delete splash;

    return app.exec();
}
