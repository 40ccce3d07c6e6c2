// The download dialog: the archive check, a download with its messages and
// progress, closing during a download, and the export to a removable disk
// (asks before deleting, deletes only what it wrote, leaves password-bearing
// packages out).
#include "base/prompter.h"
#include "transfer/downloaddlg.h"
#include "transfer/downloadtrd.h"
#include "transfer_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QStringList rows(const QTableWidget* t)
{
    QStringList r;
    for (int i = 0; i < t->rowCount(); ++i)
        r.append(t->item(i, 0) ? t->item(i, 0)->text() : QString());
    return r;
}

} // namespace

class TestDownloadDlg : public QObject
{
    Q_OBJECT

    QStringList m_boxes;
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;

private slots:
    void initTestCase()
    {
        qputenv("PANELWEFT_USB_TIMEOUT_MS", "2000");
        Prompter::setBoxHandler([this](const PromptRequest& r) {
            m_boxes.append(r.text);
            return m_answer;
        });
    }
    void init()
    {
        m_boxes.clear();
        m_answer = QMessageBox::Ok;
    }

    void archiveCheckFails()
    {
        CompiledProject p;
        QVERIFY(p.compile());
        DownLoadDlg dlg(p.job(), QByteArray(16, 'x'));
        bool needed = false;
        dlg.needCompile = [&needed] { needed = true; };
        dlg.m_downloadbtn->click();
        QVERIFY(needed);
        QCOMPARE(m_boxes, QStringList { "Check error, please recompile and download" });
        QVERIFY(!dlg.worker()->isRunning());
    }

    void downloadThroughTheDialog_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("library 1") << "PW-070W";
        QTest::newRow("library 0") << "PW-043W";
    }
    void downloadThroughTheDialog()
    {
        QFETCH(QString, model);
        CompiledProject p(model);
        QVERIFY(p.compile());
        const PanelModelInfo info = p.models.value(model);
        VirtualPanel panel;
        QVERIFY(panel.start(
            { "--device", QString::number(info.Device), "--usb-type", QString::number(info.USB) }));
        DownLoadDlg dlg(p.job(), p.archiveMd5);
        // The piecewise screen picture step hands its end offsets on.
        QVector<quint32> ends { 1 };
        dlg.screenPicturesSent = [&ends](const QVector<quint32>& e) { ends = e; };
        dlg.clear_recipe_CB->setChecked(false);
        dlg.m_downloadbtn->click();
        QVERIFY(!dlg.m_downloadbtn->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(dlg.m_downloadbtn->isEnabled(), 60000);
        const QStringList lines = rows(dlg.m_table);
        QCOMPARE(lines.first(), QStringLiteral("Download Project"));
        QCOMPARE(lines.last(), QStringLiteral("Download Finished"));
        QCOMPARE(dlg.m_progress->value(), 100);
        QCOMPARE(panel.stored("options.bin"), QByteArray("\x01\x01\x00", 3));
        QVERIFY(!lines.contains("Download the formula parameters"));
        if (info.USB == 0)
            QCOMPARE(ends,
                (QVector<quint32> { quint32(p.book.sheetLength[0]),
                    quint32(p.book.sheetLength[0] + p.book.sheetLength[1]) }));
        else
            QCOMPARE(ends, QVector<quint32> { 1 });
    }

    void closingDuringADownload()
    {
        CompiledProject p;
        QVERIFY(p.compile());
        VirtualPanel panel;
        QVERIFY(panel.start({ "--device", QString::number(p.models.value("PW-070W").Device),
            "--delay-ms", "150" }));
        DownLoadDlg dlg(p.job(), p.archiveMd5);
        dlg.show();
        dlg.m_downloadbtn->click();
        QTRY_VERIFY_WITH_TIMEOUT(dlg.m_progress->value() >= 20, 30000);
        // No: the download goes on.
        m_answer = QMessageBox::No;
        dlg.m_closebtn->click();
        QVERIFY(dlg.isVisible());
        QVERIFY(dlg.worker()->isRunning());
        // OK: the worker is joined and the panel told to end the transfer.
        m_answer = QMessageBox::Ok;
        dlg.m_closebtn->click();
        QVERIFY(!dlg.isVisible());
        QVERIFY(dlg.worker()->isFinished());
        QVERIFY(!dlg.worker()->succeeded());
        QTRY_VERIFY(panel.events().endsWith("cmd 1A\n"));
        QVERIFY(panel.stored("download.done").isEmpty());
    }

    // A panel of another model: the box names both models, the worker is
    // stopped, the dialog closes and the panel is told to end the transfer.
    void panelOfAnotherModel()
    {
        CompiledProject p;
        QVERIFY(p.compile());
        VirtualPanel panel;
        const int other = p.models.value("PW-080S").Device;
        QVERIFY(panel.start({ "--device", QString::number(other) }));
        DownLoadDlg dlg(p.job(), p.archiveMd5);
        dlg.show();
        dlg.m_downloadbtn->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.isVisible(), 30000);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(dlg.worker()->isFinished());
        QVERIFY2(
            m_boxes.join('\n').contains("Current configuration model:PW-070W ,HMI model:PW-080S"),
            qPrintable(m_boxes.join('\n')));
        QTRY_VERIFY(panel.events().endsWith("cmd 1A\n"));
        QVERIFY(!panel.events().contains("cmd 34"));
    }

    void exportToDisk()
    {
        CompiledProject p;
        p.sys.bUploadPWD = 1;
        p.sys.sUploadPWD = "secret";
        QVERIFY(p.compile());
        QTemporaryDir disk;
        // A folder "compile" that holds a file of the user's and one of an earlier export.
        QVERIFY(writeFile(disk.filePath("compile/notes.txt"), "mine"));
        QVERIFY(writeFile(disk.filePath("compile/Stale.dat"), "old"));
        QVERIFY(writeFile(disk.filePath("compile/.panelweft-export"), "Stale.dat\n"));
        DownLoadDlg dlg(p.job(), p.archiveMd5);
        dlg.hasUploadPassword = true;
        dlg.radioUdisk->click();
        dlg.edit_path->setText(disk.path());

        // Declined: nothing deleted, nothing copied.
        m_answer = QMessageBox::Cancel;
        QVERIFY(!dlg.exportToDisk(disk.path()));
        QVERIFY(QFile::exists(disk.filePath("compile/Stale.dat")));
        QVERIFY(!QFile::exists(disk.filePath("compile/SysPara.dat")));
        QVERIFY(m_boxes.last().contains("earlier export"));

        m_answer = QMessageBox::Ok;
        QVERIFY(dlg.exportToDisk(disk.path()));
        QCOMPARE(m_boxes.last(), QStringLiteral("File download successful"));
        QVERIFY(!QFile::exists(disk.filePath("compile/Stale.dat")));
        QCOMPARE(QFile(disk.filePath("compile/notes.txt")).size(), 4);
        QFile sys(disk.filePath("compile/SysPara.dat"));
        QVERIFY(sys.open(QIODevice::ReadOnly));
        QVERIFY(sys.readAll() == p.file("SysPara.dat"));
        QVERIFY(!QFile::exists(disk.filePath("compile/load.zud")));
        QVERIFY(!QFile::exists(disk.filePath("compile/load.bin")));
        QVERIFY(QFile::exists(disk.filePath("compile/upLoad.pkr")));

        // A second export replaces exactly the files of the first.
        m_boxes.clear();
        QVERIFY(dlg.exportToDisk(disk.path()));
        QVERIFY(m_boxes.first().contains("earlier export"));
        QCOMPARE(QFile(disk.filePath("compile/notes.txt")).size(), 4);

        // An empty destination and a missing folder.
        m_boxes.clear();
        QVERIFY(!dlg.exportToDisk(QString()));
        QVERIFY(!dlg.exportToDisk(disk.filePath("nowhere")));
        QCOMPARE(m_boxes.last(), QStringLiteral("File download failed, please download again"));
    }
};

QTEST_MAIN(TestDownloadDlg)
#include "tst_downloaddlg.moc"
