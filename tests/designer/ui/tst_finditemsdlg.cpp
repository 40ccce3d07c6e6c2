// The control usage table of the project's screens and windows.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/zud_finditemsdlg.h"
#include "base/dialogscaler.h"
#include "base/prompter.h"
#include "editor/zuddrawscene.h"
#include "items/qlinebasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/qvisableitem.h"
#include "ui_zud_finditemsdlg.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A message display as far as the table needs one.
class MessageDisplay : public QVisableItem
{
public:
    // The fixed kind and name are what the table shows for this item: opening() expects the name
    // in row 3 and a total of one message display.
    int kindId() const override { return ItemIds::KindMessageShow; }
    QString displayName() const override { return "MessageShow"; }
};

QPainterPath segment(double x)
{
    QPainterPath p;
    p.moveTo(x, 0);
    p.lineTo(x + 30, 0);
    return p;
}

} // namespace

class TestFindItemsDlg : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opening();
    void columnWidths_data();
    void columnWidths();
    void rowClickShowsItem();
    void sameNameDifferentType();
    void oneScreenMode();
    void commandRunsDialog();

private:
    ZudDrawScene* addScene(const QString& name, qint8 kind);

    // The window is deleted before the directory it was given as its home. The scenes are children
    // of the window.
    QTemporaryDir* m_home = nullptr;
    MainWindow* m_window = nullptr;
    ZudDrawScene* m_screen = nullptr;
    // The item in table row 1. rowClickShowsItem() deletes it early and clears this pointer.
    QGraphicsItem* m_line = nullptr;
};

// The order of calls decides the scene index: in init() the keyboard gets 0, S1 gets 1 and W1 gets
// 2. The kind is 0 for a screen, 1 for a window and 2 for a keyboard.
ZudDrawScene* TestFindItemsDlg::addScene(const QString& name, qint8 kind)
{
    auto* scene = new ZudDrawScene(m_window);
    scene->m_name = name;
    scene->m_sceneKind = kind;
    m_window->session().scenes().append(scene);
    return scene;
}

void TestFindItemsDlg::init()
{
    m_home = new QTemporaryDir;
    // Set before the main window is built, so that its constructor already finds the temporary
    // directory and not the user's own.
    qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
    bEnglishUi = 1;
    m_window = new MainWindow;
    // The combo box and the tabs hold S1 and W1 but not the keyboard. Tab 0 therefore belongs to
    // scene index 1, a difference the row click has to bridge.
    m_window->parts().screenCombo->addItems({ "S1", "W1" });
    m_window->parts().screenTabs->addTab(new QWidget, "S1");
    m_window->parts().screenTabs->addTab(new QWidget, "W1");

    // A keyboard first, named like the screen: never listed.
    ZudDrawScene* keyboard = addScene("S1", 2);
    keyboard->addItem(new QRectBasicItem(QRectF(0, 0, 5, 5)));
    m_screen = addScene("S1", 0);
    // The dialog lists a screen's items topmost first: the stacking values
    // put them in the order the rows below expect.
    auto* rect = new QRectBasicItem(QRectF(10, 20, 100, 50));
    // Values 4 down to 1 give S1 the table rows 0 to 3: rectangle, line, line, message display.
    // The text on W1 follows in row 4.
    rect->setZValue(4);
    m_screen->addItem(rect);
    m_line = new QLineBasicItem(segment(0));
    m_line->setZValue(3);
    m_screen->addItem(m_line);
    auto* second = new QLineBasicItem(segment(50));
    second->setZValue(2);
    m_screen->addItem(second);
    auto* message = new MessageDisplay;
    message->setZValue(1);
    // No other item here gets touch security. opening() expects one entry in the address use list.
    message->m_security.bTouch = true;
    message->m_security.eTouch = 4;
    m_screen->addItem(message);
    ZudDrawScene* window = addScene("W1", 1);
    window->addItem(new QSimpleTextItem(QRectF(0, 0, 12.5, 30), "t", nullptr));
}

// The factor override and the dialog handler are shared by the whole program, and the handler in
// commandRunsDialog() refers to a local counter. Both must go before the next test.
void TestFindItemsDlg::cleanup()
{
    DialogScaler::setFactorOverride(0);
    Prompter::reset();
    delete m_window;
    delete m_home;
}

void TestFindItemsDlg::opening()
{
    Zud_FindItemsDlg dialog(m_window);
    QCOMPARE(dialog.size(), QSize(870, 542));
    QCOMPARE(dialog.windowTitle(), QString("Control Usage Table"));
    QCOMPARE(dialog.mode(), 0);
    QCOMPARE(dialog.messageDisplayTotal(), 1);
    QCOMPARE(m_window->parts().addressUseList.size(), 1);
    QVERIFY(dialog.ui->m_radio1->isChecked());
    // The screen list is already filled although it stays hidden until the one-screen mode. Its
    // two entries show that the keyboard was left out.
    QVERIFY(dialog.ui->m_sheetcmb->isHidden());
    QCOMPARE(dialog.ui->m_sheetcmb->count(), 2);
    QCOMPARE(dialog.ui->m_sheetcmb->itemText(1), QString("W1"));
    QTableWidget* table = dialog.ui->m_table;
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QString("Info"));
    QCOMPARE(table->item(0, 0)->text(), QString("S1"));
    QCOMPARE(table->item(0, 1)->text(), QString("Rect"));
    QCOMPARE(table->item(0, 2)->text(), QString("Left: 10\tTop: 20\tWidth: 100\tHeight: 50"));
    QCOMPARE(table->item(3, 1)->text(), QString("MessageShow"));
    QCOMPARE(table->item(4, 0)->text(), QString("W1"));
    QCOMPARE(table->item(4, 1)->text(), QString()); // a text has no kind name
    QCOMPARE(table->item(4, 2)->text(), QString("Left: 0\tTop: 0\tWidth: 12.5\tHeight: 30"));
    QCOMPARE(dialog.ui->label_info->text(),
        QString("  Total number of message display controls in the project:1"));
    QCOMPARE(dialog.ui->label_info->font().pixelSize(), 16);
}

// Widths are cut off, not rounded: 150 times 1.25 is 187.5 and gives 187.
void TestFindItemsDlg::columnWidths_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QList<int>>("widths");
    QTest::newRow("96 dpi") << 1.0 << QList<int> { 150, 150, 500 };
    QTest::newRow("120 dpi") << 1.25 << QList<int> { 187, 187, 625 };
    QTest::newRow("144 dpi") << 1.5 << QList<int> { 225, 225, 750 };
}

void TestFindItemsDlg::columnWidths()
{
    QFETCH(double, factor);
    QFETCH(QList<int>, widths);
    DialogScaler::setFactorOverride(factor);
    Zud_FindItemsDlg dialog(m_window);
    QTableWidget* table = dialog.ui->m_table;
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((QList<int> { table->columnWidth(0), table->columnWidth(1), table->columnWidth(2) }),
        widths);
    // The column widths are checked before the dialog is shown, so the constructor must set them.
    // The dialog's size and the table's geometry are checked after show().
    dialog.show();
    QCOMPARE(dialog.size(), QSize(int(factor * 870), int(factor * 542)));
    QCOMPARE(dialog.ui->m_table->geometry(),
        QRect(int(factor * 30), int(factor * 20), int(factor * 820), int(factor * 341)));
}

// The slot is called by name through the meta-object system. The call returns false when no slot
// has that name and those argument types, so a renamed slot fails the QVERIFY.
void TestFindItemsDlg::rowClickShowsItem()
{
    Zud_FindItemsDlg dialog(m_window);
    QVERIFY(
        QMetaObject::invokeMethod(&dialog, "on_m_table_cellClicked", Q_ARG(int, 1), Q_ARG(int, 0)));
    QCOMPARE(m_window->editor().currentSceneIndex(), 1);
    QCOMPARE(m_window->parts().screenTabs->currentIndex(), 0);
    QCOMPARE(m_screen->selectedItems(), QList<QGraphicsItem*> { m_line });
    const QString expected
        = "S1 have: 2 Line  Total number of message display controls in the project:1";
    // The text counts the items on the clicked row's screen that share its type, here both lines,
    // and then repeats the project total.
    QCOMPARE(dialog.ui->label_info->text(), expected);
    // A click in another column of the same row gives the same text and leaves the total at 1, so
    // nothing adds up from click to click.
    QVERIFY(
        QMetaObject::invokeMethod(&dialog, "on_m_table_cellClicked", Q_ARG(int, 1), Q_ARG(int, 2)));
    QCOMPARE(dialog.ui->label_info->text(), expected);
    QCOMPARE(dialog.messageDisplayTotal(), 1);

    // A row whose item has gone jumps nowhere.
    delete m_line;
    m_line = nullptr;
    // Starts from the keyboard's scene, so a jump to S1 would show as index 1. The table is not
    // refilled, which is why row 1 can still be clicked after its item has been deleted.
    m_window->editor().setCurrentSceneIndex(0);
    QVERIFY(
        QMetaObject::invokeMethod(&dialog, "on_m_table_cellClicked", Q_ARG(int, 1), Q_ARG(int, 0)));
    QCOMPARE(m_window->editor().currentSceneIndex(), 0);

    // The dialog was built in English, but the text follows the flag at the time of the click. Row
    // 3 is still the message display because the rows have not moved.
    bEnglishUi = 0;
    QVERIFY(
        QMetaObject::invokeMethod(&dialog, "on_m_table_cellClicked", Q_ARG(int, 3), Q_ARG(int, 0)));
    QCOMPARE(
        dialog.ui->label_info->text(), QString("S1有：1个MessageShow  工程中消息显示器控件总数:1"));
}

// Two classes share the name Rect. The new item has stacking value 0, so it comes below the
// message display and lands in row 4. Clicking row 0 must still count 1, which shows that items
// are matched by type and not by displayed name.
void TestFindItemsDlg::sameNameDifferentType()
{
    m_screen->addItem(new QRectItem(QRectF(0, 0, 5, 5), nullptr));
    Zud_FindItemsDlg dialog(m_window);
    QCOMPARE(dialog.ui->m_table->item(4, 1)->text(), QString("Rect"));
    QVERIFY(
        QMetaObject::invokeMethod(&dialog, "on_m_table_cellClicked", Q_ARG(int, 0), Q_ARG(int, 0)));
    QVERIFY(dialog.ui->label_info->text().startsWith("S1 have: 1 Rect"));
}

void TestFindItemsDlg::oneScreenMode()
{
    Zud_FindItemsDlg dialog(m_window);
    // isVisible() is true just for widgets in a shown window, so the dialog has to be shown before
    // the screen list is tested.
    dialog.show();
    dialog.ui->m_radio2->click();
    QCOMPARE(dialog.mode(), 1);
    QVERIFY(dialog.ui->m_sheetcmb->isVisible());
    // The list starts at S1 with its four items. Choosing W1 refills the table with its single
    // text.
    QCOMPARE(dialog.ui->m_table->rowCount(), 4);
    dialog.ui->m_sheetcmb->setCurrentIndex(1);
    QCOMPARE(dialog.ui->m_table->rowCount(), 1);
    // The one-screen mode puts extra spaces around its tabs, unlike the text that opening()
    // expects for the same item.
    QCOMPARE(dialog.ui->m_table->item(0, 2)->text(),
        QString("Left: 0\t  Top: 0 \tWidth: 12.5\t  Height: 30"));
    dialog.ui->m_radio1->click();
    QCOMPARE(dialog.ui->m_table->rowCount(), 5);
    QVERIFY(dialog.ui->m_sheetcmb->isHidden());
    // Three refills later the total is still 1, so each refill must not add to the count before
    // it.
    QCOMPARE(dialog.messageDisplayTotal(), 1);
}

void TestFindItemsDlg::commandRunsDialog()
{
    int runs = 0;
    // The handler answers in place of a user and counts each dialog that opens. A dialog of
    // another class gets -1.
    Prompter::setDialogHandler([&runs](QDialog& dialog) {
        ++runs;
        return qobject_cast<Zud_FindItemsDlg*>(&dialog) ? int(QDialog::Accepted) : -1;
    });
    QVERIFY(QMetaObject::invokeMethod(m_window, "OnFindItemsDlg"));
    QCOMPARE(runs, 1);
    // Keeps processing events while it waits, so a dialog that is removed through a deferred
    // delete also passes.
    QTRY_VERIFY(m_window->findChildren<Zud_FindItemsDlg*>().isEmpty());
}

QTEST_MAIN(TestFindItemsDlg)
#include "tst_finditemsdlg.moc"
