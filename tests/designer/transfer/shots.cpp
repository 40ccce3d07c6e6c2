// Pictures of the download dialog during a transfer, of the upgrade dialog,
// and of the upload dialog after an upload and its password prompt in both
// languages, for a person to look at (run under xvfb-run).
//   transfer_shots <folder>
#include "../shared/stagedprogram.h"
#include "app/paneltargets.h"
#include "base/projectstream.h"
#include "transfer/downloaddlg.h"
#include "transfer/downloadtrd.h"
#include "transfer/upgradedlg.h"
#include "transfer/uploaddlg.h"
#include "transfer/uploadtrd.h"
#include "transfer_fixture.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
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

    QTranslator english;
    if (!english.load(QStringLiteral(":/language/images/language/En.qm")))
        return 1;
    VirtualPanel uploading;
    QFile image(uploading.dir.filePath(QStringLiteral("image.pkr")));
    if (!image.open(QIODevice::WriteOnly))
        return 1;
    QByteArray project;
    {
        QDataStream header(&project, QIODevice::WriteOnly);
        header.setVersion(ProjectStream::kVersion);
        header << QStringLiteral("VorlaneStudio-V1.0.2") << qint32(123);
    }
    image.write(qCompress(project + QByteArray("project ").repeated(4000)));
    image.close();
    const PanelModelInfo pro = p.models.value("PW-070H");
    if (!uploading.start({ "--device", QString::number(pro.Device), "--upload", image.fileName(),
            "--upload-password", "" }))
        return 1;
    QTemporaryDir target;
    for (const bool en : { true, false }) {
        if (en)
            QCoreApplication::installTranslator(&english);
        else
            QCoreApplication::removeTranslator(&english);
        const QString language = en ? QStringLiteral("en") : QStringLiteral("zh");
        PasswordDlg prompt(nullptr, en);
        prompt.show();
        QTest::qWait(200);
        prompt.grab().save(out + "/password-prompt-" + language + ".png");
        std::printf("password prompt %s: %d pixels wide, title \"%s\"\n", qPrintable(language),
            prompt.width(), qPrintable(prompt.windowTitle()));
        QUpLoadDlgEx dlg(en, { QStringLiteral("PW Pro") });
        dlg.edit_path->setText(target.filePath(QStringLiteral("back") + language));
        dlg.show();
        QTest::qWait(200);
        dlg.btn_start->click();
        if (!QTest::qWaitFor([&dlg] { return dlg.thread()->isFinished(); }, 30000))
            return 1;
        QTest::qWait(300);
        dlg.grab().save(out + "/upload-dialog-" + language + ".png");
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}
