// The history trend in the designer: made from its palette command through
// its dialog, saved, reopened and compiled; the dialog's checks on OK.
#include "app/controlpalette.h"
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/histrend/qhistrendattr.h"
#include "controls/histrend/qhistrenddlg.h"
#include "controls/trendrecords/histrendaxispage.h"
#include "controls/trendrecords/histrendgenpage.h"
#include "controls/trendrecords/trendchecks.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using CommandsFixture::Editor;
using namespace ControlWindow;

namespace {

// The list replaces whatever logs the session has. The order matters: temp, press and flow are
// items 0, 1 and 2, the indices the compiled curves carry.
void addDataLog(MainWindow* w)
{
    DataLogRecord log;
    log.sHisdatalogName = QStringLiteral("Boiler");
    for (const char* n : { "temp", "press", "flow" }) {
        DataLogItem item;
        item.sAddrName = QString::fromLatin1(n);
        log.items.append(item);
    }
    w->session().systemParameters()->dataLogs = { log };
}

// setText() alone does not emit editingFinished(), which a line edit sends on Enter or loss of
// focus, so it is emitted by hand for the page to take the value.
void enter(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->editingFinished();
}

} // namespace

class TestHisTrendWindow : public QObject
{
    Q_OBJECT
private slots:
    // The handlers capture locals of their test by reference, so they have to be gone before the
    // next one; cleanup() also runs after a failed test.
    void cleanup() { Prompter::reset(); }

    void createdSavedReopenedCompiled()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        addDataLog(w);
        // Set before the command is triggered, since the dialog runs inside that call. Dialogs of
        // other types are turned down.
        Prompter::setDialogHandler([&](QDialog& d) {
            auto* dialog = qobject_cast<QHisTrendDisplayDlg*>(&d);
            if (!dialog)
                return int(QDialog::Rejected);
            QHisTrendDisplayGenDlg* gen = dialog->genPage;
            gen->curveCount->setCurrentIndex(1);
            // The channel comes before the source and the maximum, which go to the curve it
            // selects: index 1 is the second curve, and source index 2 is flow.
            gen->currentChannel->setCurrentIndex(1);
            gen->dataSource->setCurrentIndex(2);
            enter(gen->maxEdit, QStringLiteral("300"));
            dialog->axisPage->xHour->setValue(3);
            dialog->accept->click();
            return dialog->result();
        });
        ZudDrawScene* scene = editor.scene();
        w->controlPalette().action(ItemIds::KindHisTrend)->trigger();
        // An accepted dialog leaves the new control pending; it enters the scene only when place()
        // puts it there.
        QVERIFY(w->editor().pendingItem());
        place(w, scene, QPointF(40, 40));
        QVERIFY(only<QHistrendAttr>(scene));

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        // Closing first makes the checks below see a trend read from the file, not the one just
        // placed.
        w->closeProject();
        w->createopenprodlg(path);
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        // The log is set again after reopening, so that the compile can look up the curve names
        // whatever the reload left in the parameters.
        addDataLog(w);
        auto* t = only<QHistrendAttr>(editor.scene());
        QVERIFY(t);
        QCOMPARE(t->curveCount, 2);
        QCOMPARE(t->curves.at(0).dataName, QStringLiteral("temp"));
        QCOMPARE(t->curves.at(1).dataName, QStringLiteral("flow"));
        QCOMPARE(t->curves.at(1).displayMax, 300.0);
        // Channels count from 1 in the item and from 0 in the list, so index 1 is stored as 2.
        QCOMPARE(t->currentChannel, 2);
        QCOMPARE(t->dataLogName, QStringLiteral("Boiler"));
        QCOMPARE(t->axis.xHour, qint16(3));
        QVERIFY(!t->childItems().isEmpty());

        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        bool found = false;
        // The file is read as records of 640 bytes whose first byte tells the control; the bound
        // leaves out an incomplete last one.
        for (int at = 0; at + 640 <= r.size(); at += 640) {
            if (quint8(r.at(at)) != 47)
                continue;
            found = true;
            QCOMPARE(qFromLittleEndian<qint32>(r.constData() + at + 292), 2);
            QCOMPARE(qFromLittleEndian<qint16>(r.constData() + at + 258), qint16(3));
            // The second curve draws the data log's third item.
            QCOMPARE(qFromLittleEndian<qint32>(r.constData() + at + 316 + 28 + 8), 2);
        }
        // Without this the loop would pass when no record of the trend is there.
        QVERIFY(found);

        // Renaming the data item in the data log leaves the trend compiling:
        // the curve takes the item count, which the panel skips.
        w->session().systemParameters()->dataLogs.first().items[2].sAddrName
            = QStringLiteral("rate");
        Compile again;
        QVERIFY2(again.run(w, path), qPrintable(again.messages.join('\n')));
        const QByteArray renamed = again.file("ControlPara.dat");
        found = false;
        for (int at = 0; at + 640 <= renamed.size(); at += 640) {
            if (quint8(renamed.at(at)) != 47)
                continue;
            found = true;
            QCOMPARE(qFromLittleEndian<qint32>(renamed.constData() + at + 316 + 8), 0);
            // flow is no longer in the log of three items, so its curve gets 3; temp keeps 0.
            QCOMPARE(qFromLittleEndian<qint32>(renamed.constData() + at + 316 + 28 + 8), 3);
        }
        QVERIFY(found);
    }

    // Placed with its dialog's defaults, every curve keeps the data item the
    // dialog shows for it, and the control compiles.
    void defaultsKeepWhatTheyShow()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        addDataLog(w);
        QStringList shown;
        Prompter::setDialogHandler([&](QDialog& d) {
            auto* dialog = qobject_cast<QHisTrendDisplayDlg*>(&d);
            if (!dialog)
                return int(QDialog::Rejected);
            QHisTrendDisplayGenDlg* gen = dialog->genPage;
            // Selecting a channel makes the source list show that curve's item, so the walk
            // gathers what a user would see for each curve.
            for (int c = 0; c < gen->currentChannel->count(); ++c) {
                gen->currentChannel->setCurrentIndex(c);
                shown << gen->dataSource->currentText();
            }
            gen->currentChannel->setCurrentIndex(0);
            dialog->accept->click();
            return dialog->result();
        });
        QVERIFY(w->editor().createControl(ItemIds::KindHisTrend));
        place(w, editor.scene(), QPointF(40, 40));
        auto* t = only<QHistrendAttr>(editor.scene());
        QVERIFY(t);
        // No count was entered, so the three curves are the dialog's default for a log of three
        // items.
        QCOMPARE(t->curveCount, 3);
        QCOMPARE(shown.size(), 3);
        for (int c = 0; c < 3; ++c)
            QCOMPARE(t->curves.at(c).dataName, shown.at(c));

        w->createsavedlg();
        Compile compile;
        QVERIFY2(
            compile.run(w, projectFileIn(home.path())), qPrintable(compile.messages.join('\n')));
    }

    // The curve index counts from 0, and minMaxMessage() takes the same index. Only a minimum
    // above the maximum is refused, so 5 to 5 passes.
    void checksOnOk_data()
    {
        QTest::addColumn<QString>("yMin");
        QTest::addColumn<QString>("yMax");
        QTest::addColumn<int>("curve");
        QTest::addColumn<double>("curveMin");
        QTest::addColumn<double>("curveMax");
        QTest::addColumn<QString>("message");
        QTest::newRow("equal range passes") << "0"
                                            << "10" << 2 << 5.0 << 5.0 << QString();
        QTest::newRow("third curve reversed")
            << "0"
            << "10" << 2 << 6.0 << 5.0 << TrendChecks::minMaxMessage(2);
        // Index 4 lies beyond the three curves the log allows, yet its range is checked as well.
        QTest::newRow("hidden curve reversed")
            << "0"
            << "10" << 4 << 6.0 << 5.0 << TrendChecks::minMaxMessage(4);
        // Both ranges are reversed here; the Y axis is checked first and its message is the only
        // one.
        QTest::newRow("Y reversed first") << "500"
                                          << "100" << 2 << 6.0 << 5.0 << QString("Y");
    }

    void checksOnOk()
    {
        QFETCH(QString, yMin);
        QFETCH(QString, yMax);
        QFETCH(int, curve);
        QFETCH(double, curveMin);
        QFETCH(double, curveMax);
        QFETCH(QString, message);
        QTemporaryDir home;
        Editor editor(home);
        addDataLog(editor.window.get());
        QStringList told;
        // Answering the box here keeps the test from waiting for a user and gathers the texts.
        Prompter::setBoxHandler([&told](const PromptRequest& r) {
            told << r.text;
            return QMessageBox::Ok;
        });
        QHisTrendDisplayDlg dialog(nullptr, nullptr);
        QCOMPARE(dialog.tabWidget->count(), 3);
        // The list may be shorter than the index under test, so it is filled with default curves
        // until curves[curve] exists.
        while (dialog.genPage->curves.size() <= curve)
            dialog.genPage->curves.append(HisTrendCurve());
        dialog.genPage->curves[curve].displayMin = curveMin;
        dialog.genPage->curves[curve].displayMax = curveMax;
        dialog.axisPage->yMin->setText(yMin);
        dialog.axisPage->yMax->setText(yMax);
        dialog.accept->click();
        if (message.isEmpty()) {
            QVERIFY2(told.isEmpty(), qPrintable(told.join('\n')));
            QCOMPARE(dialog.result(), QDialog::Accepted);
            QVERIFY(dialog.newItem() && !dialog.newItem()->childItems().isEmpty());
            return;
        }
        QCOMPARE(told.size(), 1);
        // Y is no full message but a mark for the Y axis row, where only the letter is looked for;
        // curve messages have to match exactly.
        if (message == QLatin1String("Y"))
            QVERIFY(told.first().contains(QStringLiteral("Y")));
        else
            QCOMPARE(told.first(), message);
        QVERIFY(dialog.result() != QDialog::Accepted);
    }

    // The dialog reads the edited control only: a curve count the data log
    // no longer has is lowered in the dialog, not in the placed control.
    void editLeavesTheControl()
    {
        QTemporaryDir home;
        Editor editor(home);
        addDataLog(editor.window.get());
        QHistrendAttr source;
        source.curveCount = 6;
        source.currentChannel = 2;
        for (int i = 0; i < 6; ++i)
            source.curves.append(HisTrendCurve());
        QHisTrendDisplayDlg dialog(&source, nullptr);
        QCOMPARE(dialog.genPage->curveCount->currentText(), QStringLiteral("3"));
        QCOMPARE(source.curveCount, 6);
        dialog.cancel->click();
        // Cancelling makes no new item, so newItem() stays null.
        QVERIFY(!dialog.newItem());
    }

    // A stored time format the list lacks shows no entry and is kept by
    // OK, not stored as -1.
    void storedTimeFormatKept()
    {
        QTemporaryDir home;
        Editor editor(home);
        addDataLog(editor.window.get());
        QHistrendAttr source;
        source.dataLogName = QStringLiteral("Boiler");
        source.curves.append(HisTrendCurve());
        source.curves.first().dataName = QStringLiteral("temp");
        source.axis.xTimeFormat = 7;
        QHisTrendDisplayDlg dialog(&source, nullptr);
        // -1 is how a combo box reports no current entry; stored as it is, it would replace the 7.
        QCOMPARE(dialog.axisPage->xTime->currentIndex(), -1);
        dialog.accept->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.newItem()->axis.xTimeFormat, qint16(7));
    }
};

QTEST_MAIN(TestHisTrendWindow)
#include "tst_histrendwindow.moc"
