// The chart in the designer: each form made from the palette command
// through its dialog, one edited into another form, saved, reopened and
// compiled.
#include "app/controlpalette.h"
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/chart/chartitem.h"
#include "controls/chart/donutdlg.h"
#include "controls/chart/qchartcommon.h"
#include "controls/chart/qchartdlg.h"
#include "controls/chart/qchartmeter.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "plc/addressinputdialog.h"
#include "shared/controlwindow_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtEndian>
#include <QtTest>

using CommandsFixture::Editor;
using namespace ControlWindow;

namespace {

// Sorted by left edge, so an index means a place on the page whatever order the scene lists its
// items in. The test relies on this when it reads the charts again after an edit or a reopening.
QList<ChartItem*> charts(ZudDrawScene* scene)
{
    QList<ChartItem*> out;
    for (QGraphicsItem* item : scene->topLevelItems())
        if (auto* c = dynamic_cast<ChartItem*>(item))
            out.append(c);
    std::sort(out.begin(), out.end(), [](ChartItem* a, ChartItem* b) {
        return a->sceneBoundingRect().x() < b->sceneBoundingRect().x();
    });
    return out;
}

} // namespace

class TestChartWindow : public QObject
{
    Q_OBJECT
private slots:
    // Runs after a failed check too. The dialog handler holds references to locals of the test
    // function, so it must not outlive it.
    void cleanup() { Prompter::reset(); }

    void eachFormCreatedEditedSavedReopenedCompiled()
    {
        // Declared before the editor, so the folder is removed only after the editor that works in
        // it is gone.
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        // What each opening of the chart dialog does: 0 a bar on LW30 by the
        // address dialog, 2 a float meter, 3 an arc donut, 4 the meter edited
        // into a bar.
        int step = 0;
        // The handler reads `step` by reference each time a dialog opens, so setting `step` before
        // a command picks the answer.
        Prompter::setDialogHandler([&](QDialog& d) {
            // Reached from within step 0: the click on the address button opens this dialog, and
            // the handler is entered again before that click returns.
            if (auto* a = qobject_cast<AddressInputDialog*>(&d)) {
                a->registerCombo()->setCurrentText(QStringLiteral("LW"));
                a->edit()->setText(QStringLiteral("30"));
                a->findChild<QPushButton*>(QStringLiteral("pushbtnintput"))->click();
                return a->result();
            }
            auto* c = qobject_cast<QChartDlg*>(&d);
            // A dialog the test does not expect is refused rather than left waiting for a user.
            if (!c)
                return int(QDialog::Rejected);
            if (step == 0) {
                c->barPage()->Monitor_Address_EntryBtn->click();
                c->barPage()->max_numEdit->setText(QStringLiteral("200"));
            } else if (step == 2) {
                // The form is switched first and its own page filled afterwards.
                c->barPage()->forms.meter->click();
                c->meterPage()->datatype_comboBox->setCurrentIndex(6);
                c->meterPage()->Monitor_Address->setText(QStringLiteral("LW40"));
            } else if (step == 3) {
                c->barPage()->forms.ring->click();
                c->donutPage()->drawArcRadio->click();
                c->donutPage()->Monitor_Address->setText(QStringLiteral("LW50"));
            } else if (step == 4) {
                // The edit must open on the form the chart already has. Otherwise it is refused,
                // and the checks after the double click fail.
                if (c->currentForm() != 2)
                    return int(QDialog::Rejected);
                // Each page has its own form buttons, so leaving the meter goes through the meter
                // page's set.
                c->meterPage()->forms.bar->click();
                c->barPage()->Monitor_Address->setText(QStringLiteral("LW60"));
            }
            c->accept->click();
            return c->result();
        });
        ZudDrawScene* scene = editor.scene();
        // Takes the values 0, 2 and 3. The charts land at x = 40, 190 and 340, which gives them
        // the indices 0, 1 and 2 in charts().
        for (step = 0; step <= 3; step += step == 0 ? 2 : 1) {
            w->controlPalette().action(ItemIds::KindChart)->trigger();
            // The accepted dialog only leaves an item waiting; place() then puts it into the
            // scene. The message names the step that made none.
            QVERIFY2(w->editor().pendingItem(), qPrintable(QString::number(step)));
            place(w, scene, QPointF(40 + 150 * (step == 0 ? 0 : step - 1), 60));
        }
        QList<ChartItem*> made = charts(scene);
        QCOMPARE(made.size(), 3);
        QCOMPARE(made[0]->chartKind, 0);
        QCOMPARE(made[0]->commonAttr.monitorAddr.sText, QStringLiteral("LW30"));
        QCOMPARE(made[0]->commonAttr.dDisplayMax, 200.0);
        QCOMPARE(made[1]->chartKind, 2);
        QCOMPARE(made[1]->meterAttr.monitorAddr.nCount, 2);
        QCOMPARE(made[2]->chartKind, 3);
        QVERIFY(!made[2]->donutAttr.bFullRing);

        // The meter edited into a bar keeps its place and size, undoably.
        const QRectF meterRect = made[1]->sceneBoundingRect();
        step = 4;
        const int undoBefore = w->editor().undoStack()->count();
        w->SlotItemDBClick(made[1]);
        // The change of form is a single undo entry, so one undo brings the meter back.
        QCOMPARE(w->editor().undoStack()->count(), undoBefore + 1);
        // Read again, as pointers taken before the edit need not be the items now in the scene.
        made = charts(scene);
        QCOMPARE(made.size(), 3);
        QCOMPARE(made[1]->chartKind, 0);
        QCOMPARE(made[1]->commonAttr.monitorAddr.sText, QStringLiteral("LW60"));
        QCOMPARE(made[1]->sceneBoundingRect().topLeft(), meterRect.topLeft());
        w->editor().undoStack()->undo();
        QCOMPARE(charts(scene)[1]->chartKind, 2);
        // The bar on LW60 must be back before saving; the checks after reopening and compiling
        // expect it.
        w->editor().undoStack()->redo();

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        w->closeProject();
        w->createopenprodlg(path);
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        // The scene is asked for anew, since the earlier pointer belongs to the project that was
        // closed.
        made = charts(editor.scene());
        QCOMPARE(made.size(), 3);
        QCOMPARE(made[0]->commonAttr.dDisplayMax, 200.0);
        QCOMPARE(made[1]->commonAttr.monitorAddr.sText, QStringLiteral("LW60"));
        QCOMPARE(made[2]->chartKind, 3);

        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        // One record of 640 bytes for each chart. Byte 0 holds 11 and a little-endian 32-bit
        // number at offset 256 holds the form, so the forms are read at 256, 896 and 1536.
        QCOMPARE(r.size(), 3 * 640);
        QList<int> forms;
        for (int at = 0; at < r.size(); at += 640) {
            QCOMPARE(quint8(r.at(at)), quint8(11));
            forms << qFromLittleEndian<qint32>(r.constData() + at + 256);
        }
        // Sorting leaves the order of the records open. The two zeros are the first bar and the
        // meter turned into a bar, the 3 is the donut.
        std::sort(forms.begin(), forms.end());
        QCOMPARE(forms, (QList<int> { 0, 0, 3 }));
    }
};

QTEST_MAIN(TestChartWindow)
#include "tst_chartwindow.moc"
