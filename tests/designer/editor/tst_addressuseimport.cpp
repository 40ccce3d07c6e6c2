// A CSV imported into the address-use table rewrites a control's address:
// after the table closes the control, its face and its dialog show the new
// address; a refused file changes nothing. The import is one undo step,
// whose Undo gives every view of the old address back.
#include "commands_fixture.h"

#include "app/editorcontroller.h"
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/datadisplay/qvaluebasedlg.h"
#include "controls/datadisplay/qvaluedlg.h"
#include "editor/zuddrawscene.h"
#include "plc/displayaddressuse.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using CommandsFixture::Editor;

// Runs one test over a table of addresses, each with a new editor. The class is declared in a
// source file, so the moc output is included at the end.
class TestAddressUseImport : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each row, even one that failed halfway. The handler holds references to the test
    // function's locals and must not stay set once they are gone.
    void cleanup() { Prompter::reset(); }
    void importShownOnTheControl_data();
    void importShownOnTheControl();
};

// Refused rows expect LW30, the address the control starts with, and accepted rows expect the
// imported one.
void TestAddressUseImport::importShownOnTheControl_data()
{
    QTest::addColumn<QString>("imported");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("expected");
    QTest::newRow("new word address") << "LW123" << true << "LW123";
    QTest::newRow("other word register") << "RWI8" << true << "RWI8";
    QTest::newRow("bit register for a word: refused") << "LB5" << false << "LW30";
    QTest::newRow("not an address: refused") << "QQ9" << false << "LW30";
}

void TestAddressUseImport::importShownOnTheControl()
{
    QFETCH(QString, imported);
    QFETCH(bool, taken);
    QFETCH(QString, expected);
    QTemporaryDir home;
    Editor editor(home);
    MainWindow* w = editor.window.get();

    // A numeric display that shows its address under the sample value.
    auto* display = new DataDisplayItem;
    display->createTextChild(QRectF(0, 0, 140, 60), QString(), 16);
    display->setText(QStringLiteral("12345\nLW30"));
    display->numericAttr.bShowAddr = 1;
    display->numericAttr.monitorAddr.setDefault(true);
    display->numericAttr.monitorAddr.sNumber = QStringLiteral("30");
    // The text is derived from the parts, so it is rebuilt after the number is set; the comparison
    // below confirms the starting point.
    display->numericAttr.monitorAddr.rebuildText();
    QCOMPARE(display->numericAttr.monitorAddr.sText, QStringLiteral("LW30"));
    // The address is held a second time as a plain string, and a third time in the face text
    // above. The test follows all three.
    display->numericAttr.sMonitorAddr = QStringLiteral("LW30");
    editor.scene()->addSceneItem(display, -1);

    QUndoStack* stack = w->editor().undoStack();
    // An earlier command on the stack shows that the import adds exactly one step and leaves what
    // was there in place.
    stack->push(new QUndoCommand(QStringLiteral("earlier edit")));
    const int steps = stack->count();

    // Starts as the opposite of the expected answer, so the comparison fails if the handler never
    // reaches the table.
    bool importAnswer = !taken;
    QByteArray file;
    Prompter::setDialogHandler([&](QDialog& d) {
        auto* table = qobject_cast<DisplayAddressUse*>(&d);
        if (!table)
            return int(QDialog::Rejected);
        file = table->exportBytes();
        // The display's row is the one naming its address.
        file.replace(",LW30\r\n", "," + imported.toLatin1() + "\r\n");
        importAnswer = table->importBytes(file);
        // The table is closed by acceptance even after a refused import, so the refused rows also
        // show that closing it writes nothing.
        return int(QDialog::Accepted);
    });
    QVERIFY(QMetaObject::invokeMethod(w, "OnDisplayAddrUseDlg"));
    // Confirms that the replacement took place; otherwise the unchanged export would have been
    // imported.
    QVERIFY2(file.contains(imported.toLatin1()), file.constData());
    QCOMPARE(importAnswer, taken);

    QCOMPARE(display->numericAttr.monitorAddr.sText, expected);
    QCOMPARE(display->numericAttr.sMonitorAddr, expected);
    QCOMPARE(display->textChildText(), QStringLiteral("12345\n") + expected);
    {
        // A new dialog is built from the control, so it shows what the control holds now. The
        // block ends it before undo changes the control.
        QValueDlg dialog(display);
        QCOMPARE(dialog.previewItem()->textChildText(), QStringLiteral("12345\n") + expected);
        QCOMPARE(dialog.basePage()->Monitor_Address->text(), expected);
    }

    QCOMPARE(stack->count(), steps + (taken ? 1 : 0));
    // A refused import added no step, so there is nothing of it to undo.
    if (!taken)
        return;
    // A failed comparison leaves only this lambda; the failure is recorded, but the test function
    // goes on.
    const auto shows = [display](const QString& address) {
        QCOMPARE(display->numericAttr.monitorAddr.sText, address);
        QCOMPARE(display->numericAttr.sMonitorAddr, address);
        QCOMPARE(display->textChildText(), QStringLiteral("12345\n") + address);
    };
    stack->undo();
    shows(QStringLiteral("LW30"));
    // After the undo the index is back at the count from before the import, while the undone step
    // stays available for redo.
    QCOMPARE(stack->index(), steps);
    QCOMPARE(stack->command(0)->text(), QStringLiteral("earlier edit"));
    stack->redo();
    shows(expected);
}

QTEST_MAIN(TestAddressUseImport)
#include "tst_addressuseimport.moc"
