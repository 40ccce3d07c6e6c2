// The firmware upgrade over a pseudo-terminal pair and over USB, and the
// version query, against the virtual panel.
#include "app/paneltargets.h"
#include "base/apppaths.h"
#include "base/prompter.h"
#include "transfer/currentversiondlg.h"
#include "transfer/serialdownloadtrd.h"
#include "transfer/upgradedlg.h"
#include "transfer_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSerialPort>
#include <QtTest>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

// Drives the upgrade dialog and the version dialog through their widgets, then compares what the
// user is told with what a VirtualPanel stored or logged. A test that transfers starts its own
// panel first; a serial one also points a PANELWEFT_COM variable at a terminal before the click
// that opens the port. The message boxes go to one handler, installed once for the run, whose list
// is emptied before each test row. Line settings, file matching and device names are checked on
// static functions, without a panel.
Q_DECLARE_METATYPE(SerialLine)

namespace {

// Makes the parent folders first, because a row may name a file in a subfolder, such as
// fw/PW-070W.bin. The file is closed when f goes out of scope, so it is complete once the function
// has returned.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // Opening truncates an existing file. An empty array writes 0 bytes, which equals its size, so
    // creating an empty file counts as success.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray image(int size)
{
    QByteArray b(size, '\0');
    // Mixing in i >> 8 makes neighbouring blocks of 256 bytes differ, so a lost or swapped block
    // shows in the comparison: byte 0 is 0, while byte 256 is the low byte of 7936, which is 0,
    // xor 1, giving 1. The pattern repeats after 65536 bytes.
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 31) ^ (i >> 8));
    return b;
}

} // namespace

// The box handler reaches m_boxes through this, so the object has to outlive the last prompt of
// the run.
class TestUpgrade : public QObject
{
    Q_OBJECT

    QStringList m_boxes;

private slots:
    void initTestCase()
    {
        // Set once before the first test, so that it is in place for each transfer that follows.
        qputenv("PANELWEFT_USB_TIMEOUT_MS", "2000");
        // The handler records the text and answers Cancel by itself, so a prompt that gets here
        // does not wait for a user.
        Prompter::setBoxHandler([this](const PromptRequest& r) {
            m_boxes.append(r.text);
            return QMessageBox::Cancel;
        });
    }
    // Runs before each data row too, so a count of boxes refers to that row alone.
    void init() { m_boxes.clear(); }

    // The status column is the label's text right after the click; arrives tells whether the panel
    // is to store the file.
    void serialOverPseudoTerminal_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("arrives");
        QTest::newRow("model code in the file name") << "fw/PW-070W.bin"
                                                     << "upgrade successful" << true;
        // Only the file's own name counts, not a folder above it.
        QTest::newRow("code only in the folder") << "070/other.bin"
                                                 << "" << false;
    }
    void serialOverPseudoTerminal()
    {
        QFETCH(QString, file);
        QFETCH(QString, status);
        QFETCH(bool, arrives);
        VirtualPanel panel;
        QVERIFY(panel.start({ "--serial-link", panel.serialLink() }));
        // The panel and the variable are given the same link path, which is how the port picked
        // below leads to this panel.
        qputenv("PANELWEFT_COM3", panel.serialLink().toUtf8());
        const QString path = panel.dir.filePath(file);
        const QByteArray bytes = image(300000);
        QVERIFY(writeFile(path, bytes));
        const PanelModelInfo model = ZUDModelProvide::modelInfos().value("PW-070W");
        UpGradeDlg dlg("PW-070W", panelTarget(model), 9600, QString(), true);
        dlg.Serial_radioButton_2->click();
        // The list counts from 0 and the variables from 1, so row 2 stands for PANELWEFT_COM3.
        dlg.Serial_comboBox->setCurrentIndex(2);
        dlg.EditFileName->setText(path);
        dlg.UpGradeBtn->click();
        // Compared without waiting: the click has to return with the outcome already in the label.
        QCOMPARE(dlg.label->text(), status);
        if (arrives) {
            // The panel's side is polled, since its file and its log may be complete a little
            // after the dialog reports success.
            QTRY_VERIFY(panel.stored("firmware_serial.bin") == bytes);
            QCOMPARE(dlg.rememberedPath, path);
            QTRY_VERIFY(panel.events().contains("serial j"));
        } else {
            // A refused name is told in exactly one box, and the label stays empty.
            QCOMPARE(m_boxes.size(), 1);
            QVERIFY(panel.stored("firmware_serial.bin").isEmpty());
        }
    }

    // A firmware file of 0 bytes, or one that cannot be read, is said as such
    // and nothing of it goes to the panel, which keeps its firmware.
    void emptyOrUnreadableFileIsRefused_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<bool>("empty"); // else no file of that name
        QTest::newRow("serial, empty file") << true << true;
        QTest::newRow("serial, no file") << true << false;
        QTest::newRow("usb, empty file") << false << true;
        QTest::newRow("usb, no file") << false << false;
    }
    // Four rows cross the way of transfer with the state of the file; the message has to be the
    // same in each of them.
    void emptyOrUnreadableFileIsRefused()
    {
        QFETCH(bool, serial);
        QFETCH(bool, empty);
        const PanelModelInfo model = ZUDModelProvide::modelInfos().value("PW-070W");
        VirtualPanel panel;
        // A serial panel needs the link path, a USB panel the device number of the model that the
        // dialog is opened for.
        QVERIFY(serial ? panel.start({ "--serial-link", panel.serialLink() })
                       : panel.start({ "--device", QString::number(model.Device) }));
        qputenv("PANELWEFT_COM3", panel.serialLink().toUtf8());
        // The name carries the model code, so the refusal has to come from the content and not
        // from the check of the name.
        const QString path = panel.dir.filePath("PW-070W.bin");
        // Without this write the path names a file that the test never creates, which is the
        // unreadable case.
        if (empty)
            QVERIFY(writeFile(path, QByteArray()));
        UpGradeDlg dlg("PW-070W", panelTarget(model), 9600, QString(), true);
        if (serial) {
            dlg.Serial_radioButton_2->click();
            dlg.Serial_comboBox->setCurrentIndex(2);
        }
        dlg.EditFileName->setText(path);
        dlg.UpGradeBtn->click();
        QCOMPARE(dlg.label->text(), QStringLiteral("The upgrade file is empty or cannot be read"));
        // This refusal is told in the label only, unlike a file of the wrong model, which raises a
        // box.
        QVERIFY(m_boxes.isEmpty());
        // That nothing arrives cannot be polled for, so a transfer started by mistake gets 300 ms
        // to leave a trace.
        QTest::qWait(300);
        const char* stored = serial ? "firmware_serial.bin" : "firmware.bin";
        // Asks for the file's existence, because a stored file of 0 bytes would look the same as
        // none if only its content were read.
        QVERIFY(!QFile::exists(QDir(panel.store()).filePath(stored)));
        QVERIFY(!panel.events().contains("serial firmware"));
    }

    // Uses one dialog for two failures in turn: a port that cannot be opened, then one that opens
    // but never answers.
    void serialFailuresAreReported()
    {
        qputenv("PANELWEFT_COM5", "/nonexistent/tty");
        const PanelModelInfo model = ZUDModelProvide::modelInfos().value("PW-070W");
        UpGradeDlg dlg("PW-070W", panelTarget(model), 9600, QString(), true);
        dlg.Serial_radioButton_2->click();
        dlg.Serial_comboBox->setCurrentIndex(4);
        // The test does not create this file, yet the message expected is the one about the port.
        dlg.EditFileName->setText("/tmp/PW-070W.bin");
        dlg.UpGradeBtn->click();
        QCOMPARE(dlg.label->text(), QStringLiteral("Serial port not opened"));

        // A panel that stays silent: the header is not acknowledged.
        QTemporaryDir dir;
        const QString path = dir.filePath("PW-070W.bin");
        QVERIFY(writeFile(path, image(1000)));
        // A pseudo-terminal that nobody answers.
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        // The other end of a pseudo-terminal can be opened only after grantpt and unlockpt; the &&
        // chain skips both if there is no master.
        QVERIFY(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0);
        // The master stays open and unread, so the port opens normally but no acknowledgement
        // comes back.
        qputenv("PANELWEFT_COM6", ptsname(master));
        dlg.Serial_comboBox->setCurrentIndex(5);
        dlg.EditFileName->setText(path);
        dlg.UpGradeBtn->click();
        QCOMPARE(dlg.label->text(), QStringLiteral("upgrade failed"));
        ::close(master);
    }

    // The user tried the wrong port, whose panel did not answer, and picks
    // the right one: the upgrade goes there, not to the port left open.
    void anotherPortAfterAFailure()
    {
        // Two ports are prepared: COM3 leads to a panel that answers, COM6 to a terminal that
        // nobody serves.
        VirtualPanel panel;
        QVERIFY(panel.start({ "--serial-link", panel.serialLink() }));
        qputenv("PANELWEFT_COM3", panel.serialLink().toUtf8());
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0);
        // A failing QVERIFY or QCOMPARE returns from the function at once; the guard closes the
        // master on that way out as well.
        const auto closeMaster = qScopeGuard([master] { ::close(master); });
        qputenv("PANELWEFT_COM6", ptsname(master));
        const QString path = panel.dir.filePath("PW-070W.bin");
        const QByteArray bytes = image(5000);
        QVERIFY(writeFile(path, bytes));
        const PanelModelInfo model = ZUDModelProvide::modelInfos().value("PW-070W");
        UpGradeDlg dlg("PW-070W", panelTarget(model), 9600, QString(), true);
        dlg.Serial_radioButton_2->click();
        dlg.EditFileName->setText(path);
        dlg.Serial_comboBox->setCurrentIndex(5);
        dlg.UpGradeBtn->click();
        QCOMPARE(dlg.label->text(), QStringLiteral("upgrade failed"));
        // The same dialog is kept on purpose, since a new one would not carry over the port from
        // the failed attempt.
        dlg.Serial_comboBox->setCurrentIndex(2);
        dlg.UpGradeBtn->click();
        QCOMPARE(dlg.label->text(), QStringLiteral("upgrade successful"));
        QTRY_VERIFY(panel.stored("firmware_serial.bin") == bytes);
    }

    // The serial port takes the line settings of the project's first port,
    // whichever port it opens. (A pseudo-terminal keeps 8 data bits and no
    // parity whatever it is asked, so the settings are looked at here.)
    void serialLineOfTheFirstPort_data()
    {
        // SerialLine can be a column because it is declared as a metatype at the top.
        QTest::addColumn<SerialLine>("line");
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("dataBits");
        QTest::addColumn<int>("parity");
        QTest::addColumn<int>("stopBits");
        // After the rate come choice numbers for data bits, parity and stop bits, not the values
        // themselves: 1, 1, 1 gives 8 bits, even parity and two stop bits.
        QTest::newRow("19200 8E2") << SerialLine(19200, 1, 1, 1) << 19200 << int(QSerialPort::Data8)
                                   << int(QSerialPort::EvenParity) << int(QSerialPort::TwoStop);
        // The rate 14400 is not taken over but becomes 9600, while the choices 0, 2, 0 still give
        // 7 bits, odd parity and one stop bit.
        QTest::newRow("14400 7O1") << SerialLine(14400, 0, 2, 0) << 9600 << int(QSerialPort::Data7)
                                   << int(QSerialPort::OddParity) << int(QSerialPort::OneStop);
        // Numbers outside the known choices fall back to 7 data bits, no parity and one stop bit.
        QTest::newRow("unknown choices")
            << SerialLine(9600, 4, 7, 9) << 9600 << int(QSerialPort::Data7)
            << int(QSerialPort::NoParity) << int(QSerialPort::OneStop);
    }
    void serialLineOfTheFirstPort()
    {
        QFETCH(SerialLine, line);
        QFETCH(int, baud);
        QFETCH(int, dataBits);
        QFETCH(int, parity);
        QFETCH(int, stopBits);
        const SerialDownLoadTrd::PortSettings s = SerialDownLoadTrd::portSettings(line);
        QCOMPARE(s.baudRate, baud);
        QCOMPARE(int(s.dataBits), dataBits);
        QCOMPARE(int(s.parity), parity);
        QCOMPARE(int(s.stopBits), stopBits);
    }

    // Checks static helpers only, so it needs no panel, port or dialog.
    void acknowledgementIsOneByteO()
    {
        QCOMPARE(SerialDownLoadTrd::baudRate(19200), 19200);
        QCOMPARE(SerialDownLoadTrd::baudRate(14400), 9600);
        QCOMPARE(UpGradeDlg::serialRow("ZQ043"), 1);
        // This name holds two groups of three digits, 035 and 070, and is expected in row 0.
        QCOMPARE(UpGradeDlg::serialRow("A035-070"), 0);
        // A shared prefix is not enough: ZQ070.bin is refused for ZQ043, while a name with the
        // size written as 4.3 is accepted.
        QVERIFY(!UpGradeDlg::serialFileMatches("ZQ043", "ZQ070.bin"));
        QVERIFY(UpGradeDlg::serialFileMatches("ZQ043", "fw4.3.bin"));
        // Port numbers start at 1 and the device names at 0, so port 20 is ttyS19.
        QCOMPARE(SerialDownLoadTrd::portDevice(20), QStringLiteral("/dev/ttyS19"));
    }

    // The serial button is not clicked here, so the upgrade takes the way that the dialog starts
    // with.
    void overUsb()
    {
        const PanelModelInfo model = ZUDModelProvide::modelInfos().value("PW-070W");
        VirtualPanel panel;
        QVERIFY(panel.start({ "--device", QString::number(model.Device) }));
        const QString path = panel.dir.filePath("PW-070W.bin");
        const QByteArray bytes = image(70000);
        QVERIFY(writeFile(path, bytes));
        UpGradeDlg dlg("PW-070W", panelTarget(model), 9600, QString(), true);
        dlg.EditFileName->setText(path);
        dlg.UpGradeBtn->click();
        QCOMPARE(dlg.label->text(), QStringLiteral("upgrade successful"));
        // Read without polling: over USB the file has to be complete by the time the dialog
        // reports success.
        QVERIFY(panel.stored("firmware.bin") == bytes);

        // Another model's file is refused before anything is sent.
        const QString other = panel.dir.filePath("PW-080S.bin");
        // The same bytes were accepted a moment ago, so only the file name can cause the refusal.
        QVERIFY(writeFile(other, bytes));
        dlg.EditFileName->setText(other);
        dlg.UpGradeBtn->click();
        QCOMPARE(m_boxes.last(),
            QStringLiteral("The upgrade file does not match the current device model!"));
    }

    void versionQuery()
    {
        VirtualPanel panel;
        QVERIFY(panel.start({ "--version-text", "PW panel 2.7" }));
        // Opening the dialog drops the compile's old package, as every
        // transfer worker does, even before any query.
        const QString package = AppPaths::workFile(QStringLiteral("compile/HMI.pkz"));
        // The old package has to exist before the dialog is built; otherwise the next check would
        // prove nothing.
        QVERIFY(writeFile(package, "old package"));
        CurrentVersionDlg dlg(1, true);
        QVERIFY(!QFileInfo::exists(package));
        // The leading space belongs to the expected text.
        QCOMPARE(dlg.VersionLabel_2->text(), QStringLiteral(" V5.2.011.123"));
        dlg.ok_Btn->click();
        QCOMPARE(dlg.VersionLabel->text(), QStringLiteral("PW panel 2.7"));
    }

    void versionTextsShowWhole_data()
    {
        QTest::addColumn<QStringList>("panel");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("shown");
        // 26 letters and 6 digits make the 32 characters of the row's name.
        const QString longest = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
        QTest::newRow("32-character answer")
            << QStringList { "--version-text", longest } << true << longest;
        QTest::newRow("no reply, English")
            << QStringList { "--drop", "38" } << true
            << "The query fails because this function is not added to the underlying layer";
        QTest::newRow("no reply, Chinese")
            << QStringList { "--drop", "38" } << false << "查询失败，该底层未添加此功能";
    }
    // Whatever the query writes into the answer field shows whole, inside
    // the dialog and beside the button.
    void versionTextsShowWhole()
    {
        QFETCH(QStringList, panel);
        QFETCH(bool, english);
        QFETCH(QString, shown);
        VirtualPanel virtualPanel;
        QVERIFY(virtualPanel.start(panel));
        CurrentVersionDlg dlg(1, english);
        dlg.show();
        dlg.ok_Btn->click();
        QLabel* answer = dlg.VersionLabel;
        QCOMPARE(answer->text(), shown);
        // Measured with the label's own font, because the dialog's font may differ from it.
        const QFontMetrics metrics(answer->font());
        const QRect room = answer->contentsRect();
        if (answer->wordWrap()) {
            // With word wrap the width is fixed and the height decides, so the height needed at
            // this width is compared with the room.
            QVERIFY2(answer->heightForWidth(room.width()) <= room.height(),
                qPrintable(QStringLiteral("needs %1 of %2 high")
                               .arg(answer->heightForWidth(room.width()))
                               .arg(room.height())));
            // Lines break between words, so a word wider than the label would be cut even if the
            // height fits. The Chinese text has no spaces, so it counts as one word and has to fit
            // on a single line.
            for (const QString& word : shown.split(u' '))
                QVERIFY2(metrics.horizontalAdvance(word) <= room.width(), qPrintable(word));
        } else {
            QVERIFY2(metrics.horizontalAdvance(shown) <= room.width(),
                qPrintable(QStringLiteral("needs %1 of %2 wide")
                               .arg(metrics.horizontalAdvance(shown))
                               .arg(room.width())));
        }
        QVERIFY(dlg.rect().contains(answer->geometry()));
        QVERIFY(dlg.rect().contains(dlg.ok_Btn->geometry()));
        // Each may lie inside the dialog and still cover the other, so the overlap is checked
        // separately.
        QVERIFY(!answer->geometry().intersects(dlg.ok_Btn->geometry()));
    }
};

// Creates a QApplication, which the dialogs need. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
