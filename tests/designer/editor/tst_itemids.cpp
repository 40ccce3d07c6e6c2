// Item ids, unique names, hidden tree nodes and the screen numbers that
// switches and multi-function buttons keep when a screen goes.
#include "commands_fixture.h"

#include "app/mainwindow.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qrectbasicitem.h"
#include "plc/addrinfo.h"

#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using CommandsFixture::Editor;

namespace {

// The size must be larger than kUniqueNameIndex. Tests that write higher entries ask for a longer
// list, such as 121 for entry 120.
QStringList attributes(const QString& name, int size = 20)
{
    QStringList list;
    for (int i = 0; i < size; ++i)
        list.append(QString());
    list[ItemIds::kUniqueNameIndex] = name;
    return list;
}

} // namespace

// The home directory and the editor are made anew for each data row, so ids and names used in one
// row are free again in the next.
class TestItemIds : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void nextItemId_data();
    void nextItemId();
    void registerItemId();
    void uniqueName_data();
    void uniqueName();
    void treeNodes();
    void screenReferences_data();
    void screenReferences();
    void buttonReferences();
    void splitHashFields_data();
    void splitHashFields();

private:
    QGraphicsItem* addNamed(const QString& name, int id = 0, int size = 20);
    MainWindow* w() const { return m_editor->window.get(); }

    QTemporaryDir* m_home = nullptr;
    Editor* m_editor = nullptr;
};

void TestItemIds::init()
{
    m_home = new QTemporaryDir;
    m_editor = new Editor(*m_home);
    QVERIFY(m_editor->scene());
}

void TestItemIds::cleanup()
{
    delete m_editor;
    m_editor = nullptr;
    delete m_home;
}

// Writes the id straight into the item without calling registerItemId. Id and attributes are in
// place before the item enters the scene. No tree node comes from this, which treeNodes relies on
// when it counts.
QGraphicsItem* TestItemIds::addNamed(const QString& name, int id, int size)
{
    auto* item = new QRectBasicItem(QRectF(0, 0, 10, 10), nullptr);
    item->m_itemId = id;
    item->setData(ItemIds::AttributesKey, attributes(name, size));
    m_editor->scene()->addSceneItem(item, -1);
    return item;
}

// The next id is one more than the highest in use, whatever the order, and gaps are not filled: 0,
// 3 and 7 give 8, not 1. Without items it is 0.
void TestItemIds::nextItemId_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("next");
    QTest::newRow("empty project") << QList<int>() << 0;
    QTest::newRow("0, 3 and 7") << QList<int>({ 0, 3, 7 }) << 8;
    QTest::newRow("unordered") << QList<int>({ 9, 2 }) << 10;
}

void TestItemIds::nextItemId()
{
    QFETCH(QList<int>, ids);
    QFETCH(int, next);
    for (int id : ids)
        addNamed(QString(), id);
    QCOMPARE(w()->session().nextItemId(), next);
}

// An id is refused when an item in the scene has it, as with 3, or when an earlier call took it,
// as with 5. The id -1 is never used up and can be registered repeatedly.
void TestItemIds::registerItemId()
{
    addNamed(QString(), 3);
    QVERIFY(w()->session().registerItemId(5, false));
    QVERIFY(!w()->session().registerItemId(5, true));
    QVERIFY(!w()->session().registerItemId(3, false));
    QVERIFY(w()->session().registerItemId(-1, true));
    QVERIFY(w()->session().registerItemId(-1, true));
}

// The expected name has the lowest free number for the prefix, padded to four digits; names with
// another prefix do not count.
void TestItemIds::uniqueName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("expected");
    QTest::newRow("gap") << QStringList({ "SB0000", "SB0001", "SB0003" }) << "SB0002";
    QTest::newRow("none") << QStringList() << "SB0000";
    QTest::newRow("other prefix") << QStringList({ "MF0000" }) << "SB0000";
    // The names run from SB0000 to SB0999, so the first free number is 1000.
    QStringList thousand;
    for (int i = 0; i < 1000; ++i)
        thousand.append(QString("SB%1").arg(i, 4, 10, QLatin1Char('0')));
    QTest::newRow("past four digits") << thousand << "SB1000";
    // A rest that is not a number is read as 0, so SBxx occupies SB0000 and the result is SB0001.
    QTest::newRow("text counts as 0") << QStringList({ "SBxx" }) << "SB0001";
}

void TestItemIds::uniqueName()
{
    QFETCH(QStringList, names);
    QFETCH(QString, expected);
    for (const QString& name : names)
        addNamed(name);
    QCOMPARE(w()->session().makeUniqueItemName("SB"), expected);
}

void TestItemIds::treeNodes()
{
    w()->editor().setCurrentSceneIndex(0);
    // The entry written through nodeTable is read back below through sceneTreeNodes. The tree
    // widget owns this node, so the test does not delete it.
    w()->sceneList().nodeTable()[0]
        = new QTreeWidgetItem(w()->parts().projectTree, QStringList("0:Main"));
    QTreeWidgetItem* screenNode = w()->parts().sceneTreeNodes[0];
    const int before = w()->parts().itemTreeNodes.size();

    // An item with an empty name gets no node, so the count stays the same.
    QVERIFY(QMetaObject::invokeMethod(
        w(), "addItemTreeNode", Q_ARG(QGraphicsItem*, addNamed(QString()))));
    QCOMPARE(w()->parts().itemTreeNodes.size(), before);

    QGraphicsItem* named = addNamed("SB0004");
    QVERIFY(QMetaObject::invokeMethod(w(), "addItemTreeNode", Q_ARG(QGraphicsItem*, named)));
    QCOMPARE(w()->parts().itemTreeNodes.size(), before + 1);
    // The new node is the last in the list, sits under the node of the current screen and is
    // hidden from view.
    QTreeWidgetItem* node = w()->parts().itemTreeNodes.last();
    QCOMPARE(node->parent(), screenNode);
    QCOMPARE(node->text(0), QStringLiteral("SB0004"));
    QVERIFY(node->isHidden());

    const QList<QGraphicsItem*> released { named };
    // Releasing removes the node from the list and from its parent in the tree. The item itself
    // lives on and is used again below.
    QVERIFY(QMetaObject::invokeMethod(w(), "releaseItems", Q_ARG(QList<QGraphicsItem*>, released)));
    QCOMPARE(w()->parts().itemTreeNodes.size(), before);
    QCOMPARE(screenNode->childCount(), 0);

    // In a scene of this kind even a named item gets no node.
    m_editor->scene()->m_sceneKind = 2;
    QVERIFY(QMetaObject::invokeMethod(w(), "addItemTreeNode", Q_ARG(QGraphicsItem*, named)));
    QCOMPARE(w()->parts().itemTreeNodes.size(), before);
}

// Only a reference to the deleted screen 3 changes: its number becomes 0 and its name that of the
// remaining scene. References to 2 and 5 keep both number and name.
void TestItemIds::screenReferences_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("expectedName");
    QTest::newRow("the deleted screen") << "3"
                                        << "0"
                                        << "First";
    // Screen numbers are not positions: a later screen keeps its number.
    QTest::newRow("a later screen") << "5"
                                    << "5"
                                    << "old";
    QTest::newRow("an earlier screen") << "2"
                                       << "2"
                                       << "old";
}

// Screen 3 goes away while it is the current scene.
void TestItemIds::screenReferences()
{
    QFETCH(QString, target);
    QFETCH(QString, expected);
    QFETCH(QString, expectedName);
    ZudDrawScene* current = m_editor->scene();
    current->m_name = "First";
    // The number in front of the colon is the one that the first row's target matches.
    w()->sceneList().nodeTable()[w()->editor().currentSceneIndex()]
        = new QTreeWidgetItem(QStringList("3:Gone"));
    // Sixty entries, so that 48 for the screen number and 56 for its name exist.
    QGraphicsItem* item = addNamed("SB0001", 0, 60);
    // toStringList returns a copy, so the changed list must be stored with setData, and read again
    // after the update.
    QStringList attrs = item->data(ItemIds::AttributesKey).toStringList();
    attrs[48] = target;
    attrs[56] = "old";
    item->setData(ItemIds::AttributesKey, attrs);

    QVERIFY(QMetaObject::invokeMethod(w(), "updateScreenReferences"));
    attrs = item->data(ItemIds::AttributesKey).toStringList();
    QCOMPARE(attrs.at(48), expected);
    QCOMPARE(attrs.at(56), expectedName);
    // This node was made without a parent, so no tree deletes it. The entry is cleared as well, so
    // that no pointer to the deleted node stays in the table.
    delete w()->parts().sceneTreeNodes[w()->editor().currentSceneIndex()];
    w()->sceneList().nodeTable()[w()->editor().currentSceneIndex()] = nullptr;
}

// A button holds several pairs of kind and argument, and only a pair of kind 4 whose argument is
// the deleted screen's number is reset. The button's screen name in entry 94 then changes too.
void TestItemIds::buttonReferences()
{
    m_editor->scene()->m_name = "First";
    w()->sceneList().nodeTable()[w()->editor().currentSceneIndex()]
        = new QTreeWidgetItem(QStringList("3:Gone"));
    QGraphicsItem* item = addNamed("MF0000", 0, 121);
    QStringList attrs = item->data(ItemIds::AttributesKey).toStringList();
    attrs[120] = "4";
    const QStringList kinds = { "4", "4", "4", "1" };
    const QStringList args = { "3", "f", "7", "3" };
    // Pair k lies at 101 + 2k and 102 + 2k, so the four pairs fill entries 101 to 108. The first
    // names screen 3 and becomes 0; f and 7 are not that screen; the last holds 3 but has kind 1,
    // so it stays.
    for (int k = 0; k < 4; ++k) {
        attrs[101 + 2 * k] = kinds.at(k);
        attrs[102 + 2 * k] = args.at(k);
    }
    attrs[94] = "old";
    item->setData(ItemIds::AttributesKey, attrs);

    QVERIFY(QMetaObject::invokeMethod(w(), "updateScreenReferences"));
    attrs = item->data(ItemIds::AttributesKey).toStringList();
    QCOMPARE(attrs.at(102), QStringLiteral("0"));
    QCOMPARE(attrs.at(104), QStringLiteral("f"));
    QCOMPARE(attrs.at(106), QStringLiteral("7"));
    QCOMPARE(attrs.at(108), QStringLiteral("3"));
    QCOMPARE(attrs.at(94), QStringLiteral("First"));
    delete w()->parts().sceneTreeNodes[w()->editor().currentSceneIndex()];
    w()->sceneList().nodeTable()[w()->editor().currentSceneIndex()] = nullptr;
}

void TestItemIds::splitHashFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("numbers"); // source, area, extra, word
    QTest::addColumn<QStringList>("texts"); // text, number, area
    // These are the values of a new AddrInfo. Rows that expect them show that the record was not
    // touched.
    const QList<int> unchanged { 0, 0, 0, 0 };
    const QStringList defaults { "LB0", "0", "LB" };
    // The fields come in the order text, source, area number, extra, number, area name and word
    // flag.
    QTest::newRow("seven fields") << "a#1#2#3#b#c#4" << QList<int> { 1, 2, 3, 4 }
                                  << QStringList { "a", "b", "c" };
    // Fields after the seventh are ignored.
    QTest::newRow("more fields") << "LW5#0#7#0#5#LW#1#x" << QList<int> { 0, 7, 0, 1 }
                                 << QStringList { "LW5", "5", "LW" };
    // Six separators make seven empty fields, which is a full record, so the default texts are
    // overwritten with empty ones.
    QTest::newRow("empty fields kept") << "######" << unchanged << QStringList { "", "", "" };
    // Only the low 8 bits are kept: 300 becomes 44, -1 becomes 255 and 256 becomes 0. A field that
    // is not a number, such as x, gives 0.
    QTest::newRow("numbers kept in 8 bits")
        << "a#300#-1#x#b#c#256" << QList<int> { 44, 255, 0, 0 } << QStringList { "a", "b", "c" };
    QTest::newRow("two fields") << "a#1" << unchanged << defaults;
    // One field too few and nothing is taken over, not even the text in front.
    QTest::newRow("six fields") << "a#1#2#3#b#c" << unchanged << defaults;
    QTest::newRow("empty") << "" << unchanged << defaults;
}

void TestItemIds::splitHashFields()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, numbers);
    QFETCH(QStringList, texts);
    AddrInfo record;
    MainWindow::splitHashFields(record, text);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    QCOMPARE((QList<int> { record.nSource, record.nArea, record.nExtra, record.bWord }), numbers);
    QCOMPARE((QStringList { record.sText, record.sNumber, record.sArea }), texts);
}

QTEST_MAIN(TestItemIds)
#include "tst_itemids.moc"
