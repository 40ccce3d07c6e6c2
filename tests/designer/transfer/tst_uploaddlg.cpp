// The upload dialog with its password prompt, against the virtual panel.
#include "base/projectstream.h"
#include "base/prompter.h"
#include "transfer/uploaddlg.h"
#include "transfer/uploadtrd.h"
#include "transfer_fixture.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestUploadDlg : public QObject
{
    Q_OBJECT

private slots:
    void emptyPathAndExtension()
    {
        QUpLoadDlgEx dlg(true);
        dlg.btn_start->click();
        QCOMPARE(dlg.label_msg->text(),
            QStringLiteral("The path has error, please enter the correct path!"));
        QCOMPARE(dlg.label_msg->palette().color(QPalette::WindowText), QColor(Qt::red));
        QVERIFY(!dlg.thread()->isRunning());
    }

    void uploadWithThePasswordPrompt()
    {
        qputenv("PANELWEFT_USB_TIMEOUT_MS", "2000");
        QByteArray project;
        {
            QDataStream out(&project, QIODevice::WriteOnly);
            out.setVersion(ProjectStream::kVersion);
            out << QStringLiteral("VorlaneStudio-V1.0.2") << qint32(123);
        }
        project += QByteArray("body").repeated(500);
        VirtualPanel panel;
        QFile image(panel.dir.filePath("image.pkr"));
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.write(qCompress(project));
        image.close();
        QVERIFY(panel.start(
            { "--device", QString::number(ZUDModelProvide::modelInfos().value("PW-070H").Device),
                "--upload", image.fileName(), "--upload-password", "pw42" }));
        int prompts = 0;
        Prompter::setDialogHandler([&prompts](QDialog& d) {
            auto* prompt = qobject_cast<PasswordDlg*>(&d);
            if (!prompt)
                return int(QDialog::Rejected);
            ++prompts;
            prompt->lineEdit->setText("pw42");
            prompt->findChild<QPushButton*>("pushButton")->click();
            return prompt->result();
        });
        QTemporaryDir dir;
        QUpLoadDlgEx dlg(true);
        QSignalSpy closed(&dlg, &QDialog::rejected);
        dlg.edit_path->setText(dir.filePath("back"));
        dlg.btn_start->click();
        QTRY_VERIFY_WITH_TIMEOUT(closed.count() == 1, 30000);
        QCOMPARE(prompts, 1);
        QFile back(dir.filePath("back.pnw"));
        QVERIFY(back.open(QIODevice::ReadOnly));
        QVERIFY(back.readAll() == project);
        Prompter::reset();
    }

    // Nobody answers the password question: the prompt closes itself when
    // the upload stops waiting, and nothing is written.
    void passwordPromptTimesOut()
    {
        qputenv("PANELWEFT_USB_TIMEOUT_MS", "2000");
        VirtualPanel panel;
        QFile image(panel.dir.filePath("image.pkr"));
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.write(qCompress(QByteArray("body").repeated(500)));
        image.close();
        QVERIFY(panel.start(
            { "--device", QString::number(ZUDModelProvide::modelInfos().value("PW-070H").Device),
                "--upload", image.fileName(), "--upload-password", "pw42" }));
        int prompts = 0;
        Prompter::setDialogHandler([&prompts](QDialog& d) {
            if (qobject_cast<PasswordDlg*>(&d))
                ++prompts;
            return d.exec();
        });
        QTemporaryDir dir;
        QUpLoadDlgEx dlg(true);
        dlg.setPasswordTimeout(300);
        dlg.edit_path->setText(dir.filePath("back"));
        dlg.btn_start->click();
        QTRY_VERIFY_WITH_TIMEOUT(dlg.thread()->isFinished(), 30000);
        QTRY_COMPARE(dlg.label_msg->text(), QStringLiteral("Cancel upload!"));
        QCOMPARE(prompts, 1);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QFile::exists(dir.filePath("back.pnw")));
        Prompter::reset();
    }
};

QTEST_MAIN(TestUploadDlg)
#include "tst_uploaddlg.moc"
