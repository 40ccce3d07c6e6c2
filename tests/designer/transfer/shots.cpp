// Pictures of the download dialog during a transfer and of the upgrade
// dialog, for a person to look at (run under xvfb-run).
//   transfer_shots <folder>
#include "../shared/stagedprogram.h"
#include "app/paneltargets.h"
#include "transfer/downloaddlg.h"
#include "transfer/downloadtrd.h"
#include "transfer/upgradedlg.h"
#include "transfer_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdio>

int main(int argc, char** argv)
{
    useStagedProgramFolder();
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    CompiledProject p(QStringLiteral("PW-070W"), 2 * 1024 * 1024);
    if (!p.compile())
        return 1;
    VirtualPanel panel;
    const PanelModelInfo model = p.models.value("PW-070W");
    if (!panel.start({ "--device", QString::number(model.Device), "--delay-ms", "120" }))
        return 1;
    DownLoadDlg dlg(p.job(), p.archiveMd5);
    dlg.show();
    QTest::qWait(300);
    dlg.m_downloadbtn->click();
    QTest::qWait(4500);
    dlg.grab().save(out + "/download-dialog.png");
    dlg.worker()->cancel();
    dlg.worker()->wait();

    UpGradeDlg up(QStringLiteral("PW-070W"), panelTarget(model), 9600, QString(), true);
    up.EditFileName->setText(QStringLiteral("/opt/PanelWeft/Firmware/PW-070W.bin"));
    up.show();
    QTest::qWait(300);
    up.grab().save(out + "/upgrade-dialog.png");
    std::printf("%s\n", qPrintable(out));
    return 0;
}
