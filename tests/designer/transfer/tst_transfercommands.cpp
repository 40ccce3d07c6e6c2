// The main window's download command: it compiles a changed project and
// opens the download dialog only once the packages and their digest exist;
// the dialog then downloads the project to the virtual panel.
#include "app/buildcontroller.h"
#include "app/mainwindow.h"
#include "app/messagepane.h"
#include "base/apppaths.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "editor/zuddrawscene.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "transfer/downloaddlg.h"
#include "transfer/downloadtrd.h"
#include "transfer/filedigest.h"
#include "transfer_fixture.h"

#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

class TestTransferCommands : public QObject
{
    Q_OBJECT

    // A saved and reopened project of one screen with a Modbus connection.
    static void openProject(MainWindow& w, const QString& file)
    {
        QVERIFY(QMetaObject::invokeMethod(&w, "newProjectData"));
        w.session().settings()->sPanelModel = QStringLiteral("PW-070W");
        auto* scene = new ZudDrawScene;
        scene->m_name = QStringLiteral("Main");
        scene->m_number = QStringLiteral("0");
        scene->m_sceneKind = 0;
        scene->setSceneRect(0, 0, 800, 480);
        w.session().scenes().append(scene);
        QVERIFY(QMetaObject::invokeMethod(&w, "connectSceneMessages", Q_ARG(ZudDrawScene*, scene)));
        w.session().systemParameters()->sFirstScene = QStringLiteral("Main");
        QVERIFY(!w.session().settings()->vLinkPorts.isEmpty());
        ProtocolInfo modbus;
        modbus.sMaker = QStringLiteral("MODBUS");
        modbus.sModel = QStringLiteral("Modbus_RTU");
        if (const SerialDriverInfo* d
            = w.session().catalogues().driverCatalogue.findDriver(modbus.sMaker, modbus.sModel))
            modbus.driver = *d;
        modbus.nStation = 1;
        modbus.nTimeout = 1000;
        w.session().settings()->vLinkPorts[0].vProtocols = { modbus };
        QVERIFY(QMetaObject::invokeMethod(
            &w, "SaveProjectToFile", Q_ARG(QString, file), Q_ARG(int, 0)));
        QVERIFY(QFile::exists(file));
        w.createopenprodlg(file);
        QCOMPARE(w.session().scenes().size(), 1);
    }

private slots:
    void downloadCommand()
    {
        QTemporaryDir home;
        qputenv("PANELWEFT_HOME", home.path().toUtf8());
        qputenv("PANELWEFT_USB_TIMEOUT_MS", "2000");
        bEnglishUi = 1;
        Prompter::setBoxHandler([](const PromptRequest&) { return QMessageBox::Ok; });
        MainWindow w;
        openProject(w, home.filePath("demo.pnw"));

        VirtualPanel panel;
        QVERIFY(panel.start({ "--device",
            QString::number(w.session().catalogues().panelModelInfos.value("PW-070W").Device) }));
        bool opened = false, packagesThere = false, finished = false;
        QStringList lines;
        Prompter::setDialogHandler([&](QDialog& d) {
            auto* dlg = qobject_cast<DownLoadDlg*>(&d);
            if (!dlg)
                return int(QDialog::Rejected);
            opened = true;
            packagesThere = fileDigestMatches(
                w.build().archiveMd5(), QDir(AppPaths::compileDir()).filePath("load.zud"));
            dlg->m_downloadbtn->click();
            finished = QTest::qWaitFor([dlg] { return dlg->worker()->isFinished(); }, 60000);
            QCoreApplication::processEvents();
            for (int i = 0; i < dlg->m_table->rowCount(); ++i)
                lines.append(dlg->m_table->item(i, 0)->text());
            return int(QDialog::Rejected);
        });
        w.session().setNeedsCompile();
        w.build().USB_DownLoad();
        QVERIFY(w.build().isCompiling());
        auto pane = [&w] {
            QStringList rows;
            for (int i = 0; w.messages().table() && i < w.messages().table()->rowCount(); ++i)
                rows.append(w.messages().table()->item(i, 0)
                        ? w.messages().table()->item(i, 0)->text()
                        : QString());
            return rows.join('\n');
        };
        QVERIFY2(QTest::qWaitFor([&opened] { return opened; }, 120000), qPrintable(pane()));
        QVERIFY(packagesThere);
        QVERIFY(finished);
        QVERIFY2(lines.contains("Download Finished"), qPrintable(lines.join('\n')));
        QVERIFY(panel.stored("SysPara.dat") == [] {
            QFile f(QDir(AppPaths::compileDir()).filePath("SysPara.dat"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }());
        Prompter::reset();
    }

    // A download whose compile failed keeps its follow-up: once the project
    // is mended, the plain compile command ends with the download dialog.
    void downloadAfterAFailedCompile()
    {
        QTemporaryDir home;
        qputenv("PANELWEFT_HOME", home.path().toUtf8());
        bEnglishUi = 1;
        Prompter::setBoxHandler([](const PromptRequest&) { return QMessageBox::Ok; });
        MainWindow w;
        openProject(w, home.filePath("demo.pnw"));
        int opened = 0;
        Prompter::setDialogHandler([&opened](QDialog& d) {
            if (qobject_cast<DownLoadDlg*>(&d))
                ++opened;
            return int(QDialog::Rejected);
        });
        // The start screen names no scene: the compile fails.
        w.session().systemParameters()->sFirstScene = QStringLiteral("Gone");
        w.session().setNeedsCompile();
        w.build().USB_DownLoad();
        QVERIFY(QTest::qWaitFor([&w] { return !w.build().isCompiling(); }, 120000));
        QCoreApplication::processEvents();
        QCOMPARE(opened, 0);

        w.session().systemParameters()->sFirstScene = QStringLiteral("Main");
        QVERIFY(w.build().startCompile());
        QVERIFY(QTest::qWaitFor([&opened] { return opened > 0; }, 120000));
        QCOMPARE(opened, 1);
        Prompter::reset();
    }
};

QTEST_MAIN(TestTransferCommands)
#include "tst_transfercommands.moc"
