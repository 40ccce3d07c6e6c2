// Not a test: times the compile and the interface language switch of a
// project of 200 screens with 20 (or argv[1]) move tracks, QR codes and flow
// blocks each. Run by hand; prints the figures.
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
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int perScreen = argc > 1 ? qMax(1, atoi(argv[1])) : 20;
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
                auto* track = new MoveTrackItem;
                track->buildDefaultChildren();
                track->attr.writeAddr.setDefault(true);
                control = track;
            } else if (k % 3 == 1) {
                auto* qr = new QRcodeItem;
                qr->buildDefaultChildren();
                qr->monitorAddr.setDefault(true);
                qr->description = QStringLiteral("screen %1").arg(made);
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

    QElapsedTimer timer;
    timer.start();
    ControlWindow::Compile compile;
    const bool ok = compile.run(w, path);
    const qint64 compiled = timer.elapsed();
    timer.restart();
    w->ChangetoChinese();
    const qint64 chinese = timer.elapsed();
    timer.restart();
    w->ChangetoEnglish();
    const qint64 english = timer.elapsed();
    std::printf("screens %d, controls %d, compile %s\n", int(w->session().scenes().size()), made,
        ok ? "ok" : qPrintable(compile.messages.join('\n')));
    std::printf("compile %lld ms, to Chinese %lld ms, to English %lld ms\n", compiled, chinese,
        english);
    return 0;
}
