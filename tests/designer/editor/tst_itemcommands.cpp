// The item commands of the main window's editing actions: a cut taken back,
// grouping and the Ungroup action, and the multiple copy's undo step and
// its addresses.
#include "commands_fixture.h"

#include "app/mainwindow.h"
#include "app/messagepane.h"
#include "app/multicopydialog.h"
#include "base/prompter.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "editor/groupcommand.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/zuddrawitembase.h"
#include "items/zuddrawmarkers.h"
#include "plc/addrinfo.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QUndoStack>
#include <QtTest>

using CommandsFixture::Editor;

namespace {

// A named shape: its tree node shows the name.
void name(QGraphicsItem* item, const QString& text)
{
    // The list needs 21 entries before entry 19 is written, because operator[] may only reach an
    // index that exists. The setData below replaces the item's whole attribute list, so each other
    // attribute ends up empty.
    QStringList attrs;
    for (int i = 0; i < 21; ++i)
        attrs << QString();
    attrs[19] = text;
    item->setData(ItemIds::AttributesKey, attrs);
}

// The texts are sorted so that a comparison does not depend on the order in which the nodes were
// made.
QStringList nodeTexts(MainWindow* w)
{
    QStringList texts;
    for (const QTreeWidgetItem* node : std::as_const(w->parts().itemTreeNodes))
        texts << node->text(0);
    texts.sort();
    return texts;
}

// The handle squares of an item that are in its scene.
int handlesInScene(QGraphicsItem* item)
{
    ZudDrawItemBase* base = ZudDrawScene::drawBase(item);
    // Counts only while the item is in a scene: out of one, both scene pointers are null and a
    // square would match as well. The item must be one that drawBase knows, as base is used
    // without a check.
    int n = 0;
    for (const ZudDrawTackerRect* square : std::as_const(base->m_handles))
        n += square && square->scene() == item->scene();
    return n;
}

// A control with one bit address, as the multiple copy advances it.
class AddressControl : public CommandsFixture::KindControl
{
public:
    // Sets only the number, so the area stays at the default of AddrInfo, which gives texts such
    // as LB4090. The text is derived from the number and has to be rebuilt after it changes.
    explicit AddressControl(const QString& number)
        : KindControl(10, QSizeF(20, 20))
    {
        m_addr.sNumber = number;
        m_addr.rebuildText();
    }
    // The copy gets its text from the constructor and its place from pos(). The name in the
    // attributes is not carried over here.
    QGraphicsItem* Clone() override
    {
        auto* copy = new AddressControl(m_addr.sNumber);
        copy->setPos(pos());
        return copy;
    }
    // Hands out a copy of the record, so an advanced address reaches the control only through
    // setAddressRecords.
    QList<AddrInfo> addressRecords() override { return { m_addr }; }
    // Takes the first record, matching the one that addressRecords gives, and keeps the old
    // address when the list is empty.
    void setAddressRecords(const QList<AddrInfo>& records) override
    {
        if (!records.isEmpty())
            m_addr = records.first();
    }
    AddrInfo m_addr;
};

} // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it, and does so
// again for each row of a _data slot. No row sees the items or undo steps of another.
class TestItemCommands : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cutUndoSelectsAndKeepsLocks();
    void groupLeavesUngroupReady();
    void groupOfOneMakesNoGroup();
    void multiCopyRedoLeavesCopiesUnselected();
    void multiCopyPastTheAreaEnd_data();
    void multiCopyPastTheAreaEnd();
    void multiCopyAddressesStayInTheirArea_data();
    void multiCopyAddressesStayInTheirArea();

private:
    // These helpers read through m_editor on each call, so they are valid only between init and
    // cleanup.
    MainWindow* w() const { return m_editor->window.get(); }
    ZudDrawScene* scene() const { return m_editor->scene(); }
    QUndoStack* stack() const { return w()->editor().undoStack(); }
    // findChild gives null when no action has this object name, and the tests use the result
    // directly.
    QAction* action(const char* name) const { return w()->findChild<QAction*>(name); }

    QTemporaryDir* m_home = nullptr;
    Editor* m_editor = nullptr;
};

void TestItemCommands::init()
{
    m_home = new QTemporaryDir;
    m_editor = new Editor(*m_home);
    QVERIFY(scene());
}

// A failed check returns from the test at once and can skip its setDialogHandler(nullptr), so the
// reset here is also needed after a failure. The editor goes before the directory it was built on.
void TestItemCommands::cleanup()
{
    Prompter::reset();
    delete m_editor;
    m_editor = nullptr;
    delete m_home;
}

// Undoing a cut gives the items back selected, each at its own stacking
// value with its handles and tree node; a locked one stays locked.
void TestItemCommands::cutUndoSelectsAndKeepsLocks()
{
    QGraphicsItem* free = m_editor->addRect(QRectF(0, 0, 40, 20));
    QGraphicsItem* locked = m_editor->addRect(QRectF(60, 0, 40, 20));
    QGraphicsItem* other = m_editor->addRect(QRectF(0, 60, 40, 20));
    name(free, "RT0001");
    name(locked, "RT0002");
    // The two values differ and one is not whole, so an undo that renumbered the items would not
    // pass the comparisons below.
    free->setZValue(2.5);
    locked->setZValue(7);
    // The names were set after the items were added, so the tree is brought up to date here. The
    // third item has no name and gets no node, which is why two texts are expected later.
    QVERIFY(QMetaObject::invokeMethod(w(), "upDatetreeScreenItem"));
    // Clearing ItemIsMovable is what makes an item locked in this test.
    locked->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_editor->select({ free, locked });
    // The cut takes the items out of the scene but does not delete them; the same pointers are
    // used through the undo and the redo.
    scene()->cutItems();
    QVERIFY(!free->scene() && !locked->scene());

    // Another item is selected first, so the undo has to replace the selection and not just add to
    // it.
    m_editor->select({ other });
    stack()->undo();
    QCOMPARE(free->scene(), scene());
    QCOMPARE(locked->scene(), scene());
    QCOMPARE(scene()->selectedItems().size(), 2);
    QVERIFY(free->isSelected() && locked->isSelected() && !other->isSelected());
    QCOMPARE(free->zValue(), 2.5);
    QCOMPARE(locked->zValue(), 7.0);
    QVERIFY(free->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(!(locked->flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(handlesInScene(free) > 0);
    QCOMPARE(nodeTexts(w()), QStringList({ "RT0001", "RT0002" }));

    stack()->redo();
    QVERIFY(!free->scene() && !locked->scene());
    QVERIFY(nodeTexts(w()).isEmpty());
}

// The group made by the Group action is selected with Ungroup ready, after
// its redo too; undoing the ungroup makes it ready again.
void TestItemCommands::groupLeavesUngroupReady()
{
    QGraphicsItem* a = m_editor->addRect(QRectF(0, 0, 40, 20));
    QGraphicsItem* b = m_editor->addRect(QRectF(60, 40, 40, 20));
    m_editor->select({ a, b });
    // Gives a known start: with two loose items selected the action is off, so a later enabled
    // state must come from the grouping.
    QVERIFY(QMetaObject::invokeMethod(w(), "OnSingleClickItem"));
    QVERIFY(!action("action_split")->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(w(), "OnGroupItem"));
    // The pointer is kept to show that undo and redo bring back this same group object and do not
    // build a new one.
    QGraphicsItem* group = a->parentItem();
    QVERIFY(group && ItemIds::isUserGroup(group));
    QVERIFY(group->isSelected());
    QVERIFY(action("action_split")->isEnabled());

    stack()->undo();
    QVERIFY(!a->parentItem());
    stack()->redo();
    QCOMPARE(a->parentItem(), group);
    QVERIFY(action("action_split")->isEnabled());

    QVERIFY(QMetaObject::invokeMethod(w(), "OnDisGroupItem"));
    QVERIFY(!a->parentItem());
    // Switched off by hand, so only the undo below can have enabled it again.
    action("action_split")->setEnabled(false);
    stack()->undo();
    QCOMPARE(a->parentItem(), group);
    QVERIFY(action("action_split")->isEnabled());
}

// Grouping a single item must add no parent and no top-level item, neither at first nor after undo
// and redo, though the step still marks the project as modified.
void TestItemCommands::groupOfOneMakesNoGroup()
{
    QGraphicsItem* a = m_editor->addRect(QRectF(0, 0, 40, 20));
    m_editor->select({ a });
    const int before = scene()->topLevelItems().size();
    // Starts from the saved state, so the modified state checked below comes from the push.
    // QUndoStack::push runs the command's redo at once and takes ownership of it.
    w()->session().markSaved();
    stack()->push(new groupCommand(scene()));
    QVERIFY(!a->parentItem());
    QCOMPARE(scene()->topLevelItems().size(), before);
    QVERIFY(w()->session().isModified());
    stack()->undo();
    stack()->redo();
    QVERIFY(!a->parentItem());
    QCOMPARE(scene()->topLevelItems().size(), before);
}

// The multiple copy's step: undo takes the copies away, redo puts them back
// on top with their tree nodes, not selected.
void TestItemCommands::multiCopyRedoLeavesCopiesUnselected()
{
    QGraphicsItem* source = m_editor->addRect(QRectF(0, 0, 40, 20));
    name(source, "RT0001");
    QGraphicsItem* top = m_editor->addRect(QRectF(300, 300, 10, 10));
    m_editor->select({ source });
    // The handler stands in for the user and refuses a dialog of another type. Three columns by
    // one row include the source, so two copies are made.
    Prompter::setDialogHandler([](QDialog& d) {
        auto* dialog = qobject_cast<QMultiCopy*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->Column->setValue(3);
        dialog->Row->setValue(1);
        return int(QDialog::Accepted);
    });
    QVERIFY(QMetaObject::invokeMethod(w(), "MultiCopyDlg"));
    Prompter::setDialogHandler(nullptr);
    QList<QGraphicsItem*> copies = scene()->topLevelItems();
    copies.removeAll(source);
    copies.removeAll(top);
    QCOMPARE(copies.size(), 2);
    // The source was named without a tree refresh and has no node, so both nodes belong to the
    // copies. That is also why the undo leaves no node at all.
    QCOMPARE(nodeTexts(w()).size(), 2);

    stack()->undo();
    for (QGraphicsItem* copy : std::as_const(copies))
        QVERIFY(!copy->scene());
    QVERIFY(nodeTexts(w()).isEmpty());

    m_editor->select({ source });
    // Raised after the copies were made, so the redo must place them above the highest item as it
    // stands now.
    top->setZValue(100);
    stack()->redo();
    QVERIFY(source->isSelected());
    for (QGraphicsItem* copy : std::as_const(copies)) {
        QCOMPARE(copy->scene(), scene());
        QVERIFY(!copy->isSelected());
        QVERIFY(copy->zValue() > top->zValue());
    }
    QCOMPARE(nodeTexts(w()).size(), 2);
}

// Copies whose addresses run past the panel's range, or past the end of the
// area where they share its last address: the output list says from which
// copy on, and which address.
void TestItemCommands::multiCopyPastTheAreaEnd_data()
{
    // The start is the source's number; with four columns and an interval of 1 there are three
    // copies. From 4090 they get 4091, 4092 and 4093.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("warning");
    QTest::newRow("room for all") << "4090" << QStringList { "LB4091", "LB4092", "LB4093" }
                                  << QString();
    // The third copy reaches 4096. The address is not held back at 4095, only reported.
    QTest::newRow("past the panel's range")
        << "4093" << QStringList { "LB4094", "LB4095", "LB4096" }
        << "Multiple copy: from copy 3 on the addresses pass the end of their area (LB4096)";
    // The second copy takes 65535, the last address, and the third stays on it, so two copies
    // share it.
    QTest::newRow("past the area's end")
        << "65533" << QStringList { "LB65534", "LB65535", "LB65535" }
        << "Multiple copy: from copy 3 on the addresses pass the end of their area (LB65535)";
}

void TestItemCommands::multiCopyPastTheAreaEnd()
{
    QFETCH(QString, start);
    QFETCH(QStringList, addresses);
    QFETCH(QString, warning);
    auto* source = new AddressControl(start);
    scene()->addSceneItem(source, -1);
    // A graphics item without this flag cannot be selected, and the copy works on the selection.
    source->setFlag(QGraphicsItem::ItemIsSelectable, true);
    name(source, "SW0001");
    m_editor->select({ source });
    Prompter::setDialogHandler([](QDialog& d) {
        auto* dialog = qobject_cast<QMultiCopy*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->Column->setValue(4);
        dialog->Row->setValue(1);
        dialog->if_Increse_Address->setChecked(true);
        dialog->Increse_Interval->setValue(1);
        return int(QDialog::Accepted);
    });
    // Counted beforehand, so a new message would stand at index rows.
    const int rows = w()->messages().rowCount();
    QVERIFY(QMetaObject::invokeMethod(w(), "MultiCopyDlg"));
    Prompter::setDialogHandler(nullptr);
    QStringList made;
    for (QGraphicsItem* item : scene()->topLevelItems()) {
        if (auto* copy = dynamic_cast<AddressControl*>(item); copy && copy != source)
            made << copy->m_addr.sText;
    }
    // All the addresses of a row have the same number of digits, so sorting them as text also
    // sorts them by number.
    made.sort();
    QCOMPARE(made, addresses);
    if (warning.isEmpty()) {
        QCOMPARE(w()->messages().rowCount(), rows);
    } else {
        QCOMPARE(w()->messages().rowCount(), rows + 1);
        QCOMPARE(w()->messages().rowText(rows), warning);
    }
}

void TestItemCommands::multiCopyAddressesStayInTheirArea_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("last"); // the last copy's address; empty: refused
    // The panel's internal registers end at 4095.
    QTest::newRow("to the last register") << "LW"
                                          << "4090" << 6 << 1 << "LW4095";
    // Six columns make five copies: from 4091 the fifth would need 4096.
    QTest::newRow("one past the last") << "LW"
                                       << "4091" << 6 << 1 << "";
    // Three copies at intervals of 5 would get 4086, 4091 and 4096, so the last one does not fit.
    QTest::newRow("a step past the last") << "LW"
                                          << "4081" << 4 << 5 << "";
    // With an interval of 0 the copies keep the source's address, so being on the last register is
    // no obstacle.
    QTest::newRow("no advance at the last") << "LW"
                                            << "4095" << 6 << 0 << "LW4095";
    // Three copies take bits 13, 14 and 15 of the last register; the fifth column in the next row
    // would go past bit 15.
    QTest::newRow("bits to the last") << "LW_Bit"
                                      << "4095.12" << 4 << 1 << "LW_Bit4095.15";
    QTest::newRow("bits one past") << "LW_Bit"
                                   << "4095.12" << 5 << 1 << "";
}

// A numeric display copied in a row with its address advanced: each copy
// gets an address of its own in the area, or the dialog says how far the
// area reaches and keeps what was entered; nothing is copied then.
void TestItemCommands::multiCopyAddressesStayInTheirArea()
{
    QFETCH(QString, area);
    QFETCH(QString, number);
    QFETCH(int, columns);
    QFETCH(int, step);
    QFETCH(QString, last);
    auto* display = new DataDisplayItem;
    display->createTextChild(QRectF(0, 0, 60, 30), QString(), 16);
    display->numericAttr.monitorAddr.setDefault(true);
    display->numericAttr.monitorAddr.sArea = area;
    // The word flag has to fit the area: 1 for LW, 0 for LW_Bit. The text is rebuilt last, once
    // area and number are set.
    display->numericAttr.monitorAddr.bWord = area == "LW" ? 1 : 0;
    display->numericAttr.monitorAddr.sNumber = number;
    display->numericAttr.monitorAddr.rebuildText();
    name(display, "ND0000");
    display->setFlag(QGraphicsItem::ItemIsMovable, true);
    display->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene()->addSceneItem(display, -1);
    m_editor->select({ display });
    const int commands = stack()->count();
    // Both are filled by the handler while MultiCopyDlg runs, and are captured by reference for
    // that.
    bool open = false;
    int kept = 0;
    Prompter::setDialogHandler([&](QDialog& d) {
        auto* dialog = qobject_cast<QMultiCopy*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->Column->setValue(columns);
        dialog->Row->setValue(1);
        dialog->if_Increse_Address->setChecked(true);
        dialog->Increse_Interval->setValue(step);
        dialog->setResult(QDialog::Rejected); // as exec() does
        // Clicking OK runs the dialog's own check, where the other tests simply return Accepted.
        // If the click does not accept, the result stays Rejected and the dialog counts as still
        // open.
        dialog->findChild<QPushButton*>("OK")->click();
        open = dialog->result() != QDialog::Accepted;
        kept = dialog->Column->value();
        return dialog->result();
    });
    QVERIFY(QMetaObject::invokeMethod(w(), "MultiCopyDlg"));
    Prompter::setDialogHandler(nullptr);
    QList<QGraphicsItem*> copies = scene()->topLevelItems();
    copies.removeAll(display);
    // A refusal shows one message box, keeps the entered columns and leaves both the scene and the
    // undo stack as they were.
    if (last.isEmpty()) {
        QVERIFY(open);
        QCOMPARE(kept, columns);
        QCOMPARE(m_editor->boxes.size(), 1);
        QVERIFY2(m_editor->boxes.first().contains("passes the end of its area"),
            qPrintable(m_editor->boxes.first()));
        QVERIFY(copies.isEmpty());
        QCOMPARE(stack()->count(), commands);
        return;
    }
    QVERIFY(!open);
    QVERIFY2(m_editor->boxes.isEmpty(), qPrintable(m_editor->boxes.join('\n')));
    QCOMPARE(copies.size(), columns - 1);
    QStringList addresses;
    // The cast relies on the source and its copies being the only top-level items; the size check
    // above guards this.
    for (QGraphicsItem* copy : std::as_const(copies))
        addresses << static_cast<DataDisplayItem*>(copy)->numericAttr.monitorAddr.sText;
    addresses.sort();
    QCOMPARE(addresses.last(), last);
    // A set drops duplicates, so its size shows that each copy has its own address. With a step of
    // 0 they share one, and the check is skipped.
    if (step > 0)
        QCOMPARE(QSet<QString>(addresses.begin(), addresses.end()).size(), columns - 1);
}

// Supplies main with an application object. The moc file is included because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(TestItemCommands)
#include "tst_itemcommands.moc"
