// The table and the scale in the designer: made from their commands through
// their dialogs, placed, saved, reopened and compiled (no record).
#include "app/controlpalette.h"
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/scale/scaledlg.h"
#include "controls/scale/scaleitem.h"
#include "controls/table/tabledlg.h"
#include "controls/table/tableitem.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "shared/controlwindow_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using CommandsFixture::Editor;
using namespace ControlWindow;

// Drives the designer as a user would: palette actions open the dialogs, an installed handler
// fills them in and accepts them, and the pending items are placed on the scene. The project is
// then saved, closed and reopened, and the same values are checked on the reloaded items. Last,
// the saved project is compiled and its control file searched.
class TestDrawnWindow : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after each test function, also when a failed check has returned early from
    // it, so the reset is not skipped.
    void cleanup() { Prompter::reset(); }

    void createdSavedReopenedCompiled()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        // The handler picks its input by the dialog's type. A dialog of another type passes
        // through both casts untouched and its present result is returned.
        Prompter::setDialogHandler([](QDialog& d) {
            if (auto* table = qobject_cast<Table*>(&d)) {
                table->rows->setValue(3);
                table->columns->setValue(5);
                table->accept->click();
            } else if (auto* scale = qobject_cast<qScale*>(&d)) {
                scale->mainTicks->setValue(6);
                scale->accept->click();
            }
            return d.result();
        });
        ZudDrawScene* scene = editor.scene();
        w->controlPalette().action(ItemIds::KindTable)->trigger();
        QVERIFY(w->editor().pendingItem());
        place(w, scene, QPointF(40, 60));
        w->controlPalette().action(ItemIds::KindCalibration)->trigger();
        QVERIFY(w->editor().pendingItem());
        place(w, scene, QPointF(300, 60));
        QTableItem* table = only<QTableItem>(scene);
        CalibrationItem* scale = only<CalibrationItem>(scene);
        QVERIFY(table && scale);
        QCOMPARE(table->nHNumber, qint16(3));
        QCOMPARE(scale->attr().nMainDivisions, qint16(6));

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        w->closeProject();
        w->createopenprodlg(path);
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        // The earlier pointers belong to the scene from before the project was closed, so both
        // items are looked up again.
        table = only<QTableItem>(editor.scene());
        scale = only<CalibrationItem>(editor.scene());
        QVERIFY(table && scale);
        QCOMPARE(table->nVNumber, qint16(5));
        // Three rows need 2 inner horizontal lines and five columns 4 inner vertical ones; with
        // the frame that makes 7 children.
        QCOMPARE(table->childItems().size(), 1 + 2 + 4); // frame and lines
        QCOMPARE(scale->attr().nMainDivisions, qint16(6));
        QCOMPARE(scale->attr().sMaxValue, QStringLiteral("100"));

        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        // Walks the file in steps of 640 bytes, the size of one record, and looks at the first
        // byte, which holds the control's kind. The bound keeps a partial tail from being read.
        for (int at = 0; at + 640 <= r.size(); at += 640)
            QVERIFY(quint8(r.at(at)) != 31 && quint8(r.at(at)) != 36);
    }
};

QTEST_MAIN(TestDrawnWindow)
#include "tst_drawnwindow.moc"
