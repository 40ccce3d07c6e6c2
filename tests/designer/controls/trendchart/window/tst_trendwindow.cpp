// The trend chart and the X-Y curve in the designer: each made from its
// palette command through its dialog, saved, reopened and compiled; and the
// dialogs' checks on OK.
#include "app/controlpalette.h"
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/histrend/qhistrenddlg.h"
#include "controls/trendchart/qtrendattr.h"
#include "controls/trendchart/qtrenddlg.h"
#include "controls/trendrecords/histrendaxispage.h"
#include "controls/trendrecords/histrendgenpage.h"
#include "controls/trendrecords/trendaxispage.h"
#include "controls/trendrecords/trendchecks.h"
#include "controls/trendrecords/trendgenpage.h"
#include "controls/xycurve/xytrend.h"
#include "controls/xycurve/xytrenddlg.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"

#include "base/uilanguage.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using CommandsFixture::Editor;
using namespace ControlWindow;

namespace {

// setText never emits editingFinished, which a line edit sends when Return is pressed or focus
// leaves it. The signal is therefore emitted by hand, so that a page that takes up its value on
// that signal sees the text as typed.
void enter(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->editingFinished();
}

// The texts a person reads on a page or dialog that are not English.
QStringList chineseTexts(QWidget* w)
{
    QStringList found;
    // Lists a text once, at its first character from 0x3000 up, together with the widget's object
    // name. That range takes in CJK punctuation and full-width forms as well as ideographs, while
    // accents and degree signs lie below it and pass.
    const auto check = [&found](QObject* o, const QString& text) {
        // The full-width colon is part of an English text ("Sub number：").
        for (const QChar c : text)
            if (c.unicode() >= 0x3000 && c != QChar(0xFF1A)) {
                found << o->objectName() + QStringLiteral(": ") + text;
                return;
            }
    };
    // findChildren leaves out the widget it is called on, so the widget's own title is checked
    // here; the loops below search all its descendants.
    check(w, w->windowTitle());
    for (QLabel* l : w->findChildren<QLabel*>())
        check(l, l->text());
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        check(b, b->text());
    // A group box is neither a label nor a button, so the loops above miss its title.
    for (QGroupBox* g : w->findChildren<QGroupBox*>())
        check(g, g->title());
    // All items of a combo box are read, not just the one showing, since a person sees the others
    // on opening the list.
    for (QComboBox* c : w->findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i)
            check(c, c->itemText(i));
    return found;
}

// Reads four bytes as little-endian on any host. There is no bounds check: at + 4 must not pass
// the end of r.
qint32 i32(const QByteArray& r, int at)
{
    return qFromLittleEndian<qint32>(r.constData() + at);
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills the
// table for the slot of the same name, which then runs once for each row.
class TestTrendWindow : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test and each data row, also when a failed check has returned early.
    // Handlers set in the tests capture locals by reference, so none may outlive its test.
    void cleanup() { Prompter::reset(); }

    void bothKindsCreatedSavedReopenedCompiled();
    void curvesPastThoseThePanelSamples();
    void editBuildsANewControl();
    void valueTexts_data();
    void valueTexts();
    void messages();
    void englishTexts();
    void channelChecks_data();
    void channelChecks();
    void axisChecks_data();
    void axisChecks();
};

// Takes both kinds through one round: palette, dialog, placing, save, close, reopen, compile. The
// numbers typed into the dialogs are then looked for in the reopened items and in the compiled
// records.
void TestTrendWindow::bothKindsCreatedSavedReopenedCompiled()
{
    QTemporaryDir home;
    Editor editor(home);
    MainWindow* w = editor.window.get();
    // Stands in for the person at the dialog. One handler serves both kinds, as both dialogs
    // derive from TrendPlotDialog; any other dialog is rejected, so it cannot hold up the run.
    Prompter::setDialogHandler([&](QDialog& d) {
        auto* dialog = qobject_cast<TrendPlotDialog*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        XYTrendGenDlg* gen = dialog->genPage;
        // The channel count goes first, so that the second channel exists by the time it is chosen
        // below.
        gen->spinCount->setValue(3);
        gen->dataTypeBox->setCurrentIndex(2);
        gen->readEdit->setText(QStringLiteral("LW40"));
        gen->spinLength->setValue(50);
        gen->spinTime->setValue(2);
        gen->currentChannel->setCurrentIndex(1);
        // A combo box emits activated only for a choice made by a person, not for setCurrentIndex,
        // so the page has to be told by hand. The 500 entered next then belongs to channel index 1
        // and is read back from pens.at(1).
        emit gen->currentChannel->activated(1);
        enter(gen->maxEdit, QStringLiteral("500"));
        dialog->axisPage->y.max->setText(QStringLiteral("800"));
        // Only the X-Y dialog gets an X maximum, and only the trend gets a direction. The checks
        // after reopening rely on this: xMax is 200 for the X-Y curve and still 1000 for the
        // trend.
        if (qobject_cast<XYTrendDlg*>(&d))
            dialog->axisPage->x.max->setText(QStringLiteral("200"));
        else
            gen->rightToLeftButton->setChecked(true);
        // Clicking the button runs the dialog's own checks on OK, which calling accept() directly
        // could pass by. The result is read afterwards, so a refusal would be returned as it
        // stands.
        dialog->accept->click();
        return dialog->result();
    });
    ZudDrawScene* scene = editor.scene();
    w->controlPalette().action(ItemIds::KindTrend)->trigger();
    // The command leaves an item waiting to be put down; without one, place() below would have
    // nothing to drop.
    QVERIFY(w->editor().pendingItem());
    place(w, scene, QPointF(40, 40));
    w->controlPalette().action(ItemIds::KindXYTrend)->trigger();
    QVERIFY(w->editor().pendingItem());
    place(w, scene, QPointF(40, 300));
    QVERIFY(only<QTrendAttr>(scene));
    QVERIFY(only<XYtrend>(scene));

    w->createsavedlg();
    const QString path = projectFileIn(home.path());
    QVERIFY(!path.isEmpty());
    w->closeProject();
    w->createopenprodlg(path);
    QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
    // The earlier scene belonged to the project that was closed, so the scene and both items are
    // looked up again. The values below can then only come from the saved file.
    scene = editor.scene();
    auto* trend = only<QTrendAttr>(scene);
    auto* xy = only<XYtrend>(scene);
    QVERIFY(trend && xy);
    for (TrendPlotItem* c :
        { static_cast<TrendPlotItem*>(trend), static_cast<TrendPlotItem*>(xy) }) {
        QCOMPARE(c->channelCount, 3);
        // One pen for each channel: the count of 3 and the pen list must still agree after
        // loading.
        QCOMPARE(c->pens.size(), 3);
        QCOMPARE(c->pens.at(1).displayMax, 500.0);
        QCOMPARE(c->dataType, 2);
        QCOMPARE(c->readAddr.sText, QStringLiteral("LW40"));
        QCOMPARE(c->samplePoints, 50);
        QCOMPARE(c->sampleTime, 2);
        QCOMPARE(c->axis.yMax, 800.0);
        QVERIFY(!c->childItems().isEmpty());
    }
    QCOMPARE(trend->leftToRight, false);
    QCOMPARE(xy->axis.xMax, 200.0);
    QCOMPARE(trend->axis.xMax, 1000.0);

    Compile compile;
    QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
    const QByteArray r = compile.file("ControlPara.dat");
    // The file is a run of 640-byte records with nothing left over, which is what lets the loop
    // step through it by a fixed size.
    QCOMPARE(r.size() % 640, 0);
    QList<int> kinds;
    for (int at = 0; at < r.size(); at += 640) {
        const QByteArray rec = r.mid(at, 640);
        // The first byte of a record is its kind. The cast keeps kinds from 128 up positive where
        // char is signed.
        kinds << quint8(rec.at(0));
        if (quint8(rec.at(0)) == 113 || quint8(rec.at(0)) == 40) {
            QCOMPARE(i32(rec, 272), 2);
            // Offset 276 holds the 50 sample points and offset 280 the 3 channels, as set in the
            // dialogs.
            QCOMPARE(i32(rec, 276), 50);
            QCOMPARE(i32(rec, 280), 3);
        }
    }
    // Without this the loop would also pass on a file with no record of either kind, since its
    // comparisons would never run.
    QVERIFY(kinds.contains(113) && kinds.contains(40));
    // Room for two entries of 52 bytes, 104 in all, is the least accepted for the two curves.
    QCOMPARE(compile.file("Curve.dat").size() >= 2 * 52, true);
}

// Five trend curves on a screen: the panel samples the first four, so the
// compile says which one stays empty, and goes on.
void TestTrendWindow::curvesPastThoseThePanelSamples()
{
    QTemporaryDir home;
    Editor editor(home);
    MainWindow* w = editor.window.get();
    // Presses OK on the dialog as it opens, so the five curves all have default settings.
    Prompter::setDialogHandler([](QDialog& d) {
        auto* dialog = qobject_cast<TrendPlotDialog*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->accept->click();
        return dialog->result();
    });
    ZudDrawScene* scene = editor.scene();
    for (int k = 0; k < 5; ++k) {
        w->controlPalette().action(ItemIds::KindTrend)->trigger();
        QVERIFY(w->editor().pendingItem());
        // Each curve is shifted from the one before, from (20, 20) for the first to (140, 100) for
        // the fifth, so no two share a position.
        place(w, scene, QPointF(20 + 30 * k, 20 + 20 * k));
    }
    auto* trend = only<QTrendAttr>(scene);
    QVERIFY(trend);
    w->createsavedlg();
    const QString path = projectFileIn(home.path());
    QVERIFY(!path.isEmpty());
    Compile compile;
    QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
    // Five curves less the four sampled leaves one, so exactly one message may match, and it must
    // name the curve concerned. The compile itself has to succeed as well.
    const QStringList reported
        = compile.messages.filter(QStringLiteral("the panel samples the first 4 trend curves"));
    QCOMPARE(reported.size(), 1);
    QVERIFY(reported.first().contains(trend->displayName()));
    // The first byte is 5, so the curve that is not sampled is still counted in the file.
    QCOMPARE(int(quint8(compile.file("Curve.dat").at(0))), 5);
}

// An edit reads the placed control and hands back a new one; Cancel
// leaves the control as it was.
void TestTrendWindow::editBuildsANewControl()
{
    QTemporaryDir home;
    Editor editor(home);
    // A plain local that is never placed in a scene. Its pen list is given two entries to match
    // channelCount.
    QTrendAttr source;
    source.channelCount = 2;
    source.pens = { TrendPen(), TrendPen() };
    source.pens[1].color = QColor(0, 0, 255);
    source.axis.yMax = 300;
    source.samplePoints = 20;
    {
        QTrend dialog(&source, nullptr);
        QCOMPARE(dialog.tabWidget->count(), 3);
        QCOMPARE(dialog.objectName(), QStringLiteral("QTrend"));
        QCOMPARE(dialog.genPage->spinCount->value(), 2);
        QCOMPARE(dialog.axisPage->y.max->text(), QStringLiteral("300"));
        // isHidden tells whether the field itself was hidden. isVisible would be false for every
        // field here, because the dialog is never shown.
        QVERIFY(dialog.axisPage->x.max->isHidden());
        QVERIFY(dialog.previewView->scene() && !dialog.previewView->scene()->items().isEmpty());
        dialog.genPage->spinLength->setValue(70);
        dialog.accept->click();
        QCOMPARE(dialog.result(), QDialog::Accepted);
        QTrendAttr* built = dialog.resultChart();
        // The result must be another object than the source: the 70 just entered shows in it, the
        // blue second pen is carried over, and its child items are already built.
        QVERIFY(built && built != &source);
        QCOMPARE(built->samplePoints, 70);
        QCOMPARE(built->pens.at(1).color, QColor(0, 0, 255));
        QVERIFY(!built->childItems().isEmpty());
    }
    // Checked after the dialog is gone: the source still has its 20 points, although the dialog
    // was accepted with 70.
    QCOMPARE(source.samplePoints, 20);
    XYtrend xy;
    XYTrendDlg dialog(&xy, nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("XYTrendDlg"));
    QVERIFY(!dialog.axisPage->x.max->isHidden());
    QVERIFY(dialog.genPage->positionGroup->isHidden());
    dialog.genPage->spinLength->setValue(5);
    dialog.cancel->click();
    QCOMPARE(dialog.result(), QDialog::Rejected);
    // A cancelled dialog yields no item, and the 5 entered above must not have reached xy, which
    // keeps its default of 60.
    QVERIFY(!dialog.resultItem());
    QCOMPARE(xy.samplePoints, 60);
}

// Most types are tried at a limit and one step past it: type 0 takes 32767 but not 32768, and type
// 4 takes 9999 but not 10000. Integer types accept "0.0000" yet refuse "1.5000", so what counts is
// the value of the decimals, not their presence. Type 7 refuses even 1000.
void TestTrendWindow::valueTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("fits");
    const struct
    {
        const char* text;
        int type;
        bool fits;
    } rows[] = {
        { "32767.0000", 0, true },
        { "32768.0000", 0, false },
        { "-32768.0000", 0, true },
        { "-32769.0000", 0, false },
        { "1.5000", 0, false },
        { "0.0000", 0, true },
        { "-2147483648.0000", 1, true },
        { "2147483647.0000", 1, true },
        { "2147483648.0000", 1, false },
        { "-1.0000", 2, false },
        { "65535.0000", 2, true },
        { "65536.0000", 2, false },
        { "1000.0000", 2, true },
        { "4294967295.0000", 3, true },
        { "4294967296.0000", 3, false },
        { "9999.0000", 4, true },
        { "10000.0000", 4, false },
        { "99999999.0000", 5, true },
        { "100000000.0000", 5, false },
        { "2147483647.5000", 6, true },
        { "2147483648.0000", 6, false },
        { "-12.2500", 6, true },
        { "0.0000", 6, true },
        { "1000.0000", 7, false },
    };
    for (const auto& row : rows)
        QTest::addRow("%s as %d", row.text, row.type)
            << QString::fromLatin1(row.text) << row.type << row.fits;
}

void TestTrendWindow::valueTexts()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QFETCH(bool, fits);
    QCOMPARE(TrendChecks::valueTextFits(text, type), fits);
}

// Channels are passed counting from 0 and shown counting from 1, so 2 reads "Channel 3"; -1 stands
// for the display axes. The first argument of valueMessage picks Min with 0 and Max with 1.
void TestTrendWindow::messages()
{
    const quint8 before = bEnglishUi;
    bEnglishUi = 1;
    QCOMPARE(TrendChecks::minMaxMessage(2), QStringLiteral("Channel 3: Min is greater than Max!"));
    QCOMPARE(TrendChecks::minMaxMessage(-1),
        QStringLiteral("Display interface X or Y: Min is greater than Max!"));
    QCOMPARE(
        TrendChecks::valueMessage(0, 0), QStringLiteral("Channel 1: Min is an invalid value!"));
    QCOMPARE(TrendChecks::valueMessage(1, -1),
        QStringLiteral("Display interface X or Y: Max is an invalid value!"));
    // The language is looked up at each call: the same arguments that gave English above now give
    // Chinese.
    bEnglishUi = 0;
    QCOMPARE(TrendChecks::valueMessage(1, -1), QStringLiteral("显示界面X或Y 最大值是无效值!"));
    bEnglishUi = before;
}

// In the English interface the dialogs' own pages and frames show no
// Chinese text (the permission page is checked with its own dialogs).
void TestTrendWindow::englishTexts()
{
    QTemporaryDir home;
    Editor editor(home);
    const quint8 before = bEnglishUi;
    bEnglishUi = 1;
    // One data log with one item is put into the project before the history dialog is made, so the
    // dialog opens on a project that has something to log.
    DataLogRecord log;
    log.sHisdatalogName = QStringLiteral("Log");
    log.items.append(DataLogItem());
    editor.window->session().systemParameters()->dataLogs = { log };
    QStringList found;
    {
        QTrend trend(nullptr, nullptr);
        XYTrendDlg xy(nullptr, nullptr);
        QHisTrendDisplayDlg history(nullptr, nullptr);
        for (QWidget* w :
            { static_cast<QWidget*>(trend.genPage), static_cast<QWidget*>(trend.axisPage),
                static_cast<QWidget*>(history.genPage), static_cast<QWidget*>(history.axisPage) })
            found << chineseTexts(w);
        for (ControlPreviewDialog* d :
            { static_cast<ControlPreviewDialog*>(&trend), static_cast<ControlPreviewDialog*>(&xy),
                static_cast<ControlPreviewDialog*>(&history) }) {
            // Title, buttons and tab names are joined into one string, which is reported whole if
            // a single character is Chinese.
            QString tabs
                = d->windowTitle() + d->accept->text() + d->cancel->text() + d->help->text();
            for (int i = 0; i < d->tabWidget->count(); ++i)
                tabs += d->tabWidget->tabText(i);
            for (const QChar c : tabs)
                if (c.unicode() >= 0x3000)
                    found << tabs;
        }
        // The loop above adds the string once for each Chinese character in it, so repeats are
        // dropped.
        found.removeDuplicates();
    }
    // Restored ahead of the check, because a failing QVERIFY2 returns at once and would leave
    // English on for the tests that follow.
    bEnglishUi = before;
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

// An empty message means that OK must be accepted. Index 2 in the expected messages is the third
// channel. The pair 0 and 1.5 appears twice: type 1 refuses the fraction, type 6 takes it.
void TestTrendWindow::channelChecks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("min3");
    QTest::addColumn<QString>("max3");
    QTest::addColumn<QString>("message");
    QTest::newRow("equal passes") << 0 << "7"
                                  << "7" << QString();
    QTest::newRow("min above max") << 0 << "10"
                                   << "5" << TrendChecks::minMaxMessage(2);
    QTest::newRow("negative unsigned") << 2 << "-1"
                                       << "5" << TrendChecks::valueMessage(0, 2);
    QTest::newRow("fraction of an integer") << 1 << "0"
                                            << "1.5" << TrendChecks::valueMessage(1, 2);
    QTest::newRow("fraction of a float") << 6 << "0"
                                         << "1.5" << QString();
}

// The third channel's range against the data type: the first fault stops
// OK with its message and the dialog stays open.
void TestTrendWindow::channelChecks()
{
    QFETCH(int, type);
    QFETCH(QString, min3);
    QFETCH(QString, max3);
    QFETCH(QString, message);
    QTemporaryDir home;
    Editor editor(home);
    QStringList told;
    // Keeps the text of each box and answers Ok, so the click on OK returns instead of waiting for
    // a person.
    Prompter::setBoxHandler([&told](const PromptRequest& r) {
        told << r.text;
        return QMessageBox::Ok;
    });
    QTrend dialog(nullptr, nullptr);
    XYTrendGenDlg* gen = dialog.genPage;
    // With four channels the third is neither the first nor the last, so a check that looked only
    // at the ends or at the first channel would miss it.
    gen->spinCount->setValue(4);
    gen->dataTypeBox->setCurrentIndex(type);
    gen->currentChannel->setCurrentIndex(2);
    emit gen->currentChannel->activated(2);
    enter(gen->minEdit, min3);
    enter(gen->maxEdit, max3);
    dialog.accept->click();
    if (message.isEmpty()) {
        QVERIFY2(told.isEmpty(), qPrintable(told.join('\n')));
        QCOMPARE(dialog.result(), QDialog::Accepted);
    } else {
        // The whole list is compared, so a second message after the first fault would fail the row
        // too.
        QCOMPARE(told, QStringList { message });
        QVERIFY(dialog.result() != QDialog::Accepted);
    }
}

void TestTrendWindow::axisChecks_data()
{
    QTest::addColumn<bool>("xy");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("xMin");
    QTest::addColumn<QString>("xMax");
    QTest::addColumn<QString>("yMin");
    QTest::addColumn<QString>("yMax");
    QTest::addColumn<QString>("message");
    // X and Y share this text. In the row with both axes reversed it must therefore come once, as
    // the check stops at the first fault.
    const QString range = TrendChecks::minMaxMessage(-1);
    QTest::newRow("trend: X not checked") << false << 0 << "100"
                                          << "50"
                                          << "0"
                                          << "10" << QString();
    QTest::newRow("trend: Y reversed") << false << 0 << "0"
                                       << "10"
                                       << "20"
                                       << "10" << range;
    QTest::newRow("xy: X reversed") << true << 0 << "100"
                                    << "50"
                                    << "20"
                                    << "10" << range;
    // 10000 is one more than the 9999 that type 4 can hold, so Max is reported as invalid although
    // the range runs the right way.
    QTest::newRow("xy: BCD X max") << true << 4 << "0"
                                   << "10000"
                                   << "0"
                                   << "10" << TrendChecks::valueMessage(1, -1);
    QTest::newRow("xy: Y reversed") << true << 0 << "0"
                                    << "10"
                                    << "20"
                                    << "10" << range;
    QTest::newRow("xy: good") << true << 6 << "-0.5"
                              << "10"
                              << "0"
                              << "10" << QString();
}

void TestTrendWindow::axisChecks()
{
    QFETCH(bool, xy);
    QFETCH(int, type);
    QFETCH(QString, xMin);
    QFETCH(QString, xMax);
    QFETCH(QString, yMin);
    QFETCH(QString, yMax);
    QFETCH(QString, message);
    QTemporaryDir home;
    Editor editor(home);
    QStringList told;
    Prompter::setBoxHandler([&told](const PromptRequest& r) {
        told << r.text;
        return QMessageBox::Ok;
    });
    std::unique_ptr<TrendPlotDialog> dialog;
    if (xy)
        dialog = std::make_unique<XYTrendDlg>(nullptr, nullptr);
    else
        dialog = std::make_unique<QTrend>(nullptr, nullptr);
    dialog->genPage->dataTypeBox->setCurrentIndex(type);
    if (type == 4) // the pen's default range must suit BCD too
        enter(dialog->genPage->maxEdit, QStringLiteral("1000"));
    // The X fields are filled for the trend as well, where they are hidden; its first row has 100
    // above 50 there and must still be accepted.
    dialog->axisPage->x.min->setText(xMin);
    dialog->axisPage->x.max->setText(xMax);
    dialog->axisPage->y.min->setText(yMin);
    dialog->axisPage->y.max->setText(yMax);
    dialog->accept->click();
    if (message.isEmpty()) {
        QVERIFY2(told.isEmpty(), qPrintable(told.join('\n')));
        QCOMPARE(dialog->result(), QDialog::Accepted);
        QVERIFY(dialog->resultItem());
    } else {
        QCOMPARE(told, QStringList { message });
        QVERIFY(dialog->result() != QDialog::Accepted);
    }
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestTrendWindow)
#include "tst_trendwindow.moc"
