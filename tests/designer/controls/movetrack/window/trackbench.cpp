// Not a test: times the compile and the interface language switch of a
// project of 200 screens with 16 (or argv[1]) move tracks, QR codes and flow
// blocks each. Run by hand; prints the figures beside their peer: the same
// 200 screens without the controls, compiled and switched the same way.
// 16 is the most every screen can hold: every panel model takes at most
// 2 MiB of 640-byte control records, 3276 controls; at 20 (4000 controls)
// the compile does all its work and then refuses the project.
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/flowblock/flowblockitem.h"
#include "controls/movetrack/movetrackitem.h"
#include "controls/qrcode/qrcodeitem.h"
#include "editor/zuddrawscene.h"
#include "items/qrectitem.h"
#include "shared/controlwindow_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int perScreen = argc > 1 ? qMax(1, atoi(argv[1])) : 16;
    QTemporaryDir home;
    CommandsFixture::Editor editor(home);
    MainWindow* w = editor.window.get();
    Prompter::setDialogHandler([](QDialog&) { return int(QDialog::Accepted); });
    while (w->session().scenes().size() < 200)
        w->OnAddNewScreen();
    Prompter::reset();
    int made = 0;
    for (ZudDrawScene* scene : std::as_const(w->session().scenes())) {
        for (int k = 0; k < perScreen; ++k, ++made) {
            QItemGroup* control = nullptr;
            if (k % 3 == 0) {
                auto* track = new moveTrackItem;
                track->buildDefaultChildren();
                track->attr.writeAddr.setDefault(true);
                control = track;
            } else if (k % 3 == 1) {
                auto* qr = new QRcodeItem;
                qr->buildDefaultChildren();
                qr->monitorAddr.setDefault(true);
                qr->sDescription = QStringLiteral("screen %1").arg(made);
                control = qr;
            } else {
                auto* flow = new FlowBlockItem;
                auto* seg = new QRectItem(QRectF(0, 0, 90, 18), nullptr);
                seg->setName(QStringLiteral("Flow0"));
                flow->addToGroup(seg);
                flow->setState(0, 0);
                control = flow;
            }
            control->setScale(0.4);
            control->setPos(45 * (k % 10), 60 * (k / 10));
            scene->addSceneItem(control, -1);
        }
    }
    w->createsavedlg();
    const QString path = ControlWindow::projectFileIn(home.path());

    // The CPU time of this thread and of the whole process, in ms: on a busy
    // machine they vary far less than the wall clock.
    const auto cpu = [](clockid_t clock) {
        timespec t {};
        clock_gettime(clock, &t);
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    };
    // The compile and the language switched both ways, in ms; then the
    // compile's CPU time in the GUI thread and in all threads.
    const auto measure = [&](ControlWindow::Compile& compile, bool& ok) {
        QElapsedTimer timer;
        const qint64 thread = cpu(CLOCK_THREAD_CPUTIME_ID);
        const qint64 process = cpu(CLOCK_PROCESS_CPUTIME_ID);
        timer.start();
        ok = compile.run(w, path);
        const qint64 compiled = timer.restart();
        const qint64 threadUsed = cpu(CLOCK_THREAD_CPUTIME_ID) - thread;
        const qint64 processUsed = cpu(CLOCK_PROCESS_CPUTIME_ID) - process;
        timer.restart();
        w->ChangetoChinese();
        const qint64 chinese = timer.restart();
        w->ChangetoEnglish();
        return std::array<qint64, 5> { compiled, chinese, timer.elapsed(), threadUsed,
            processUsed };
    };
    ControlWindow::Compile compile;
    bool ok = false;
    const std::array<qint64, 5> t = measure(compile, ok);
    std::printf("screens %d, controls %d, compile %s\n", int(w->session().scenes().size()), made,
        ok ? "ok" : qPrintable(compile.messages.join('\n')));
    std::printf("compile %lld ms (CPU: GUI thread %lld ms, all threads %lld ms), to Chinese %lld "
                "ms, to English %lld ms\n",
        t[0], t[3], t[4], t[1], t[2]);
    ControlWindow::emptyScenes(w);
    w->createsavedlg();
    ControlWindow::Compile bare;
    const std::array<qint64, 5> p = measure(bare, ok);
    std::printf("peer, the same screens without controls: compile %lld ms (%s; CPU: GUI thread "
                "%lld ms, all threads %lld ms), to Chinese %lld ms, to English %lld ms\n",
        p[0], ok ? "ok" : "failed", p[3], p[4], p[1], p[2]);
    return 0;
}
