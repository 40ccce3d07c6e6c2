// The upload dialog with its password prompt, against the virtual panel.
#include "base/projectstream.h"
#include "base/prompter.h"
#include "transfer/compress.h"
#include "transfer/uploaddlg.h"
#include "transfer/uploadtrd.h"
#include "transfer_fixture.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

// Operates the upload dialog, its password prompt and the restore dialog as a user would, and
// checks the message line, the boxes and the files written. Uploads run in the dialog's own thread
// against a VirtualPanel, so the tests wait with a running event loop, in which the prompt is
// raised and reports arrive. Handlers installed in Prompter take the place of the user; they refer
// to local variables, so the tests call Prompter::reset() at their end.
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
        // Here thread() gives the dialog's upload thread, which must not have been started for a
        // refused path.
        QVERIFY(!dlg.thread()->isRunning());
    }

    // The whole upload as a user sees it: the prompt asks for the password
    // while the message line says the upload is checking, and after the
    // project was written the dialog stays open with the success line.
    void uploadWithThePasswordPrompt()
    {
        qputenv("PANELWEFT_USB_TIMEOUT_MS", "2000");
        QByteArray project;
        {
            // The block ends the stream before the body is appended to the same array.
            QDataStream out(&project, QIODevice::WriteOnly);
            out.setVersion(ProjectStream::kVersion);
            out << QStringLiteral("VorlaneStudio-V1.0.2") << qint32(123);
        }
        project += QByteArray("body").repeated(500);
        VirtualPanel panel;
        QFile image(panel.dir.filePath("image.pkr"));
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.write(qCompress(project));
        // Closing flushes the image to disk before the panel is told to serve it.
        image.close();
        QVERIFY(panel.start(
            { "--device", QString::number(ZUDModelProvide::modelInfos().value("PW-070H").Device),
                "--upload", image.fileName(), "--upload-password", "pw42" }));
        QTemporaryDir dir;
        QUpLoadDlgEx dlg(true);
        int prompts = 0;
        QString lineDuringPrompt;
        // Receives the prompt as an object, fills it in and returns its result. A dialog of
        // another type is rejected, so it cannot hold up the run.
        Prompter::setDialogHandler([&](QDialog& d) {
            auto* prompt = qobject_cast<PasswordDlg*>(&d);
            if (!prompt)
                return int(QDialog::Rejected);
            ++prompts;
            // The thread's report that it waits for the answer.
            if (QTest::qWaitFor(
                    [&dlg] { return dlg.label_msg->text() == QStringLiteral("Checking....."); },
                    5000))
                lineDuringPrompt = dlg.label_msg->text();
            // Typed only after the wait, so the upload is still waiting for its answer while the
            // line is read. If the report does not come within 5 seconds, lineDuringPrompt stays
            // empty and the comparison below fails.
            prompt->lineEdit->setText("pw42");
            prompt->findChild<QPushButton*>("pushButton")->click();
            // The click has set the result, so the handler passes on what the prompt itself
            // decided.
            return prompt->result();
        });
        // Counts how often the dialog is closed: 0 after the successful upload, 1 after the Close
        // button.
        QSignalSpy closed(&dlg, &QDialog::rejected);
        // Typed without an ending; the file expected below is back.pnw.
        dlg.edit_path->setText(dir.filePath("back"));
        dlg.btn_start->click();
        // Checks repeatedly while events run, which both the prompt and the reports depend on.
        QTRY_VERIFY_WITH_TIMEOUT(dlg.thread()->isFinished(), 30000);
        QCoreApplication::processEvents();
        QCOMPARE(prompts, 1);
        QCOMPARE(lineDuringPrompt, QStringLiteral("Checking....."));
        QCOMPARE(dlg.label_msg->text(), QStringLiteral("Data read correctly, upload successful!"));
        QCOMPARE(dlg.label_msg->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(closed.count(), 0);
        QFile back(dir.filePath("back.pnw"));
        QVERIFY(back.open(QIODevice::ReadOnly));
        QVERIFY(back.readAll() == project);
        // Close ends it.
        dlg.btn_close->click();
        QCOMPARE(closed.count(), 1);
        Prompter::reset();
    }

    // Cancel in the password prompt ends the upload; nothing is written.
    void passwordPromptCancelled()
    {
        qputenv("PANELWEFT_USB_TIMEOUT_MS", "2000");
        VirtualPanel panel;
        QFile image(panel.dir.filePath("image.pkr"));
        QVERIFY(image.open(QIODevice::WriteOnly));
        // The body has no project header, which does not matter because the upload is cancelled at
        // the prompt.
        image.write(qCompress(QByteArray("body").repeated(500)));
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
            // This is the prompt's Cancel button; pushButton confirms.
            prompt->findChild<QPushButton*>("pushButton_2")->click();
            return prompt->result();
        });
        QTemporaryDir dir;
        QUpLoadDlgEx dlg(true);
        dlg.edit_path->setText(dir.filePath("back"));
        dlg.btn_start->click();
        QTRY_VERIFY_WITH_TIMEOUT(dlg.thread()->isFinished(), 30000);
        // Retried, because the last report may still be queued when the thread has finished.
        QTRY_COMPARE(dlg.label_msg->text(), QStringLiteral("Cancel upload!"));
        QCOMPARE(prompts, 1);
        // The prompt must not stay open as a modal window after it was answered.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QFile::exists(dir.filePath("back.pnw")));
        Prompter::reset();
    }

    // The restore dialog's file name: ".pnw" in small letters behind a first
    // letter or digit of any script.
    void restoreFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("digit first") << "1a.pnw" << true;
        QTest::newRow("Chinese name") << "工程.pnw" << true;
        QTest::newRow("underscore first") << "_a.pnw" << false;
        QTest::newRow("capital suffix") << "a.PNW" << false;
    }
    // The upload file is unreadable as a layout, so accepted names end in a box as well; only the
    // title about the file name tells the cases apart.
    void restoreFileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        QFile upload(dir.filePath("old.pkr"));
        QVERIFY(upload.open(QIODevice::WriteOnly));
        upload.write(qCompress(QByteArray("not a layout")));
        upload.close();
        QStringList boxes;
        Prompter::setBoxHandler([&boxes](const PromptRequest& r) {
            boxes << r.title;
            return QMessageBox::Ok;
        });
        Compress dlg(QString(), true);
        dlg.EditFilePath_2->setText(upload.fileName());
        dlg.EditFileName_2->setText(dir.filePath(name));
        dlg.findChild<QPushButton*>("StartUncompress")->click();
        // Looks for the title among the recorded boxes, so other boxes do not disturb the result.
        QCOMPARE(boxes.contains("Incorrect file name"), !accepted);
        Prompter::reset();
    }

    // Only the last folder of the path is made; a missing parent is reported.
    void restoreMakesTheLastFolderOnly()
    {
        QTemporaryDir dir;
        QFile upload(dir.filePath("old.pkr"));
        QVERIFY(upload.open(QIODevice::WriteOnly));
        upload.write(qCompress(QByteArray("not a layout")));
        upload.close();
        QStringList texts;
        Prompter::setBoxHandler([&texts](const PromptRequest& r) {
            texts << r.text;
            // Ok also answers the question whether to create the path, so the dialog goes on to
            // try it.
            return QMessageBox::Ok;
        });
        Compress dlg(QString(), true);
        dlg.EditFilePath_2->setText(upload.fileName());
        // Neither a nor a/b exists, so making only the last folder has to fail.
        dlg.EditFileName_2->setText(dir.filePath("a/b/p.pnw"));
        dlg.findChild<QPushButton*>("StartUncompress")->click();
        QVERIFY(texts.contains("Create the path?"));
        // The missing parent must not have been created on the way.
        QVERIFY(!QFileInfo::exists(dir.filePath("a")));
        QVERIFY2(texts.last().contains("cannot be created"), qPrintable(texts.join('\n')));
        Prompter::reset();
    }

    // The prompt shows its title and its caption whole, in both languages.
    void passwordPromptShowsItsTexts_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("English") << true;
        QTest::newRow("Chinese") << false;
    }
    void passwordPromptShowsItsTexts()
    {
        QFETCH(bool, english);
        QTranslator catalogue;
        if (english) {
            QVERIFY(catalogue.load(QStringLiteral(":/language/images/language/En.qm")));
            // Installed before the prompt is built, so that its texts can be translated during
            // construction.
            QCoreApplication::installTranslator(&catalogue);
        }
        PasswordDlg prompt(nullptr, english);
        // Removed before the checks, since a failing one returns at once and would leave the
        // application with a pointer to a destroyed translator.
        QCoreApplication::removeTranslator(&catalogue);
        auto* label = prompt.findChild<QLabel*>("label");
        QVERIFY(label);
        QCOMPARE(label->text(), english ? QStringLiteral("Password:") : QStringLiteral("密码："));
        // A label narrower than its text would cut the caption.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
        // The field starts after the caption and stays inside the prompt.
        QVERIFY(prompt.lineEdit->x() >= label->geometry().right());
        QVERIFY(prompt.lineEdit->geometry().right() < prompt.width());
        // Room for the title beside a title bar's icon and buttons.
        QFont bold = prompt.font();
        // Measured in bold, as a title bar may draw its text that way and bold text is usually
        // wider.
        bold.setBold(true);
        // The 100 pixels are the allowance for the icon and the buttons.
        QVERIFY(prompt.width() >= QFontMetrics(bold).horizontalAdvance(prompt.windowTitle()) + 100);
    }
};

// Creates the QApplication that the dialogs need.
QTEST_MAIN(TestUploadDlg)
#include "tst_uploaddlg.moc"
