// The about box, the PLC control and panel status dialogs' sizes, the
// dialog-opening slots and the wheel filter of the screen view.
#include "app/aboutdlg.h"
#include "app/addressentriesdialog.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "base/dialogscaler.h"
#include "base/prompter.h"
#include "editor/mygraphicsview.h"
#include "editor/zuddrawscene.h"
#include "ui_aboutdlg.h"
#include "ui_mainwindow.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>
#include <memory>

// Checks real dialogs and a real MainWindow case by case, most cases fed by rows of a _data slot.
// The cases depend on process-wide state: the PANELWEFT_HOME variable, the Prompter's handlers,
// DialogScaler's factor override and bEnglishUi. QtTest runs init and cleanup around each row,
// which puts back the first three; a case that compares translated texts assigns bEnglishUi
// itself. Factor and language are set before the dialog under test is built, and its geometry and
// texts are read afterwards.
class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aboutTexts_data();
    void aboutTexts();
    void aboutScalesFromItsDesignedSize_data();
    void aboutScalesFromItsDesignedSize();
    void aboutClosesOnOk();
    void addressEntryDialogsKeepTheirScaledSize_data();
    void addressEntryDialogsKeepTheirScaledSize();
    void aboutEntryRunsTheBox();
    void ctrlWheelOverScrollBarIsSwallowed_data();
    void ctrlWheelOverScrollBarIsSwallowed();

private:
    // Owned by the fixture: made in init and deleted in cleanup, so no row sees files that an
    // earlier one wrote.
    QTemporaryDir* m_home = nullptr;
};

void TestDialogs::init()
{
    m_home = new QTemporaryDir;
    qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
    Prompter::reset();
    DialogScaler::setFactorOverride(0);
}

void TestDialogs::cleanup()
{
    // The handler that aboutEntryRunsTheBox installs captures that case's locals by reference, so
    // it must not stay installed after the case.
    Prompter::reset();
    DialogScaler::setFactorOverride(0);
    // Deleting the QTemporaryDir also removes the folder and what the row left in it.
    delete m_home;
}

void TestDialogs::aboutTexts_data()
{
    QTest::addColumn<int>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("button");
    QTest::newRow("Chinese") << 0 << "关于 PanelWeft"
                             << "智能人机界面"
                             << "确定";
    QTest::newRow("English") << 1 << "About PanelWeft"
                             << "Intelligent human-machine interface"
                             << "OK";
}

void TestDialogs::aboutTexts()
{
    QFETCH(int, english);
    QFETCH(QString, title);
    QFETCH(QString, description);
    QFETCH(QString, button);
    // The language switch leaves the translator like this.
    QTranslator catalogue;
    if (english) {
        // Only the English row loads a catalogue; the Chinese texts are the ones shown with no
        // translator installed.
        QVERIFY(catalogue.load(":/language/images/language/En.qm"));
        QCoreApplication::installTranslator(&catalogue);
    }
    // Set before the box is built: its texts are compared straight after construction, with no
    // retranslation in between.
    bEnglishUi = quint8(english);
    AboutDlg box;
    QCOMPARE(box.windowTitle(), title);
    QCOMPARE(box.ui->label->text(), QString("PanelWeft V5.2.011.123"));
    QCOMPARE(box.ui->label_2->text(), description);
    QCOMPARE(box.ui->time_label->text(), QString("2026-7-14"));
    QCOMPARE(box.ui->OKBtn->text(), button);
    QVERIFY(!box.ui->textEdit->toPlainText().isEmpty());
    QCOMPARE(box.ui->linkLabel->font().pointSize(), 14);
    // In the Chinese row nothing was installed and the call just returns false. A check that fails
    // returns before this line, and the translator's destructor then takes it out.
    QCoreApplication::removeTranslator(&catalogue);
}

void TestDialogs::aboutScalesFromItsDesignedSize_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QRect>("okButton");
    QTest::addColumn<QSize>("size");
    QTest::newRow("96 dpi") << 1.0 << QRect(390, 10, 75, 30) << QSize(489, 209);
    // Each number is the 96 dpi one times 1.25 with the fraction cut off: 390 gives 487.5 and so
    // 487, 75 gives 93.75 and so 93, the height 209 gives 261.25 and so 261.
    QTest::newRow("120 dpi") << 1.25 << QRect(487, 12, 93, 37) << QSize(611, 261);
}

void TestDialogs::aboutScalesFromItsDesignedSize()
{
    QFETCH(double, factor);
    QFETCH(QRect, okButton);
    QFETCH(QSize, size);
    DialogScaler::setFactorOverride(factor);
    AboutDlg box;
    box.show();
    QCOMPARE(box.ui->OKBtn->geometry(), okButton);
    QCOMPARE(box.size(), size);
    // Further resize events do not grow it again.
    for (int i = 0; i < 3; ++i) {
        // Old and new size are equal, so only a scaler that acts on every resize event would
        // change anything: at 1.25 the width would go from 611 to 763.
        QResizeEvent resize(box.size(), box.size());
        QCoreApplication::sendEvent(&box, &resize);
    }
    QCOMPARE(box.size(), size);
    // The scaled size is the lower limit too, so the box cannot be shrunk until its contents are
    // cut.
    QCOMPARE(box.minimumSize(), size);
}

void TestDialogs::addressEntryDialogsKeepTheirScaledSize_data()
{
    QTest::addColumn<bool>("plcControl");
    QTest::addColumn<double>("factor");
    for (const double factor : { 1.0, 1.5 }) {
        // Gives row names such as "PLC control at 1" and "panel status at 1.5".
        const QByteArray at = " at " + QByteArray::number(factor);
        QTest::newRow("PLC control" + at) << true << factor;
        QTest::newRow("panel status" + at) << false << factor;
    }
}

// The PLC control and panel status dialogs: fixed at their form's size,
// and at that size times the screen's factor once shown, however often
// they are resized.
void TestDialogs::addressEntryDialogsKeepTheirScaledSize()
{
    QFETCH(bool, plcControl);
    QFETCH(double, factor);
    PlcControlAddrs control;
    PanelStatusAddrs status;
    // Builds a new dialog on each call. All of them point at the same two address records, which
    // are declared first and so outlive every dialog made here.
    const auto make = [&]() -> std::unique_ptr<QDialog> {
        if (plcControl)
            return std::make_unique<PLCControlDialog>(nullptr, &control);
        return std::make_unique<HMIStatusDialog>(nullptr, &status);
    };
    // Read from a dialog that was not shown, before the override is set, so this is the form's own
    // size. The temporary dialog is gone at the end of the statement.
    const QSize design = make()->size();
    QCOMPARE(make()->minimumSize(), design);
    QCOMPARE(make()->maximumSize(), design);
    DialogScaler::setFactorOverride(factor);
    std::unique_ptr<QDialog> dialog = make();
    dialog->show();
    // Truncates like the scaler: a width of 333 at 1.5 is 499.5 and must come out as 499.
    const QSize scaled(int(design.width() * factor), int(design.height() * factor));
    for (int i = 0; i < 3; ++i) {
        QResizeEvent resize(dialog->size(), dialog->size());
        QCoreApplication::sendEvent(dialog.get(), &resize);
    }
    QCOMPARE(dialog->size(), scaled);
    // The maximum has to grow along with the size: left at the design size, it would hold the
    // dialog back at 1.5.
    QCOMPARE(dialog->maximumSize(), scaled);
}

void TestDialogs::aboutClosesOnOk()
{
    AboutDlg box;
    // exec() blocks until the box closes, so the click is queued first and delivered by the event
    // loop that exec() starts.
    QTimer::singleShot(0, box.ui->OKBtn, &QPushButton::click);
    // OK ends the box with Rejected, not Accepted; a caller cannot tell it from closing the
    // window.
    QCOMPARE(box.exec(), int(QDialog::Rejected));
}

void TestDialogs::aboutEntryRunsTheBox()
{
    bEnglishUi = 1;
    MainWindow w;
    QStringList shown;
    QWidget* parent = nullptr;
    // Answers in place of a modal loop, so trigger() returns without a user. Class name, title and
    // parent are noted here because the box no longer exists once the slot is done.
    Prompter::setDialogHandler([&](QDialog& dialog) {
        shown << dialog.metaObject()->className() << dialog.windowTitle();
        parent = dialog.parentWidget();
        return int(QDialog::Rejected);
    });
    w.form().action_Vorlane->trigger();
    QCOMPARE(shown, (QStringList { "AboutDlg", "About PanelWeft" }));
    QCOMPARE(parent, &w);
    // The box is gone once the slot returns.
    QVERIFY(w.findChildren<AboutDlg*>().isEmpty());
}

void TestDialogs::ctrlWheelOverScrollBarIsSwallowed_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("swallowed");
    QTest::newRow("Ctrl") << int(Qt::ControlModifier) << true << true;
    // The modifiers must be Ctrl exactly: with Shift held as well the event passes, so testing the
    // Ctrl bit alone would fail this row.
    QTest::newRow("Ctrl and Shift")
        << int(Qt::ControlModifier | Qt::ShiftModifier) << true << false;
    QTest::newRow("no key") << int(Qt::NoModifier) << true << false;
    QTest::newRow("horizontal bar") << int(Qt::ControlModifier) << false << false;
}

void TestDialogs::ctrlWheelOverScrollBarIsSwallowed()
{
    QFETCH(int, modifiers);
    QFETCH(bool, vertical);
    QFETCH(bool, swallowed);
    MainWindow w;
    QScrollBar* bar = nullptr;
    // A vertical angle delta of 120 is one notch of an ordinary mouse wheel.
    QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton,
        Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
    // Before a scene is shown every event passes.
    QVERIFY(!w.eventFilter(&w, &wheel));

    auto* scene = new ZudDrawScene;
    w.session().scenes().append(scene);
    w.showSceneInView(scene);
    bar = vertical ? w.parts().mainView->verticalScrollBar()
                   : w.parts().mainView->horizontalScrollBar();
    // The filter is called directly instead of sending the event, so the row compares the filter's
    // own answer.
    QCOMPARE(w.eventFilter(bar, &wheel), swallowed);
    // Another type of event passes even over the vertical bar, where a Ctrl wheel is swallowed.
    QEvent other(QEvent::MouseButtonPress);
    QVERIFY(!w.eventFilter(w.parts().mainView->verticalScrollBar(), &other));
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
