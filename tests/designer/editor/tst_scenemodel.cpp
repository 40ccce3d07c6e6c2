// The scene's bookkeeping: stacking of new items, handle squares and
// padlocks coming and going with their items, the scene's own item list,
// reference items, unique names, the state selector and double clicks.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "base/prompter.h"
#include "editor/itemcustody.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/zuddrawitembase.h"
#include "items/zuddrawmarkers.h"
#include "scene_fixture.h"

#include <QComboBox>
#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace SceneFixture;

namespace {

// QGraphicsScene::items() also returns children and hidden items, so a hidden handle square is
// still counted.
int countType(ZudDrawScene& scene, int type)
{
    int n = 0;
    for (QGraphicsItem* item : scene.items())
        n += item->type() == type ? 1 : 0;
    return n;
}

// Makes a list that is long enough to hold a unique name; the other entries stay empty. The tests
// read the name back at index 19.
QStringList attributes(const QString& name)
{
    QStringList list;
    for (int i = 0; i < 25; ++i)
        list.append(QString());
    list[ItemIds::kUniqueNameIndex] = name;
    return list;
}

} // namespace

// Scenes are made per test, while the main window is shared. The static hooks outlive the scenes,
// so each test that sets one clears it again before it ends.
class TestSceneModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void constructionDefaults();
    void stackingOfNewItems();
    void handlesAndPadlockFollowTheItem();
    void topLevelItemsLeaveOutHandles();
    void markersKeepThinOutlinesWhenZoomed();
    void referenceAndSingleSelection();
    void uniqueNames_data();
    void uniqueNames();
    void sceneIndexByName();
    void stateSelector_data();
    void stateSelector();
    void doubleClick();

private:
    QTemporaryDir* m_home = nullptr;
    MainWindow* m_window = nullptr;
};

void TestSceneModel::initTestCase()
{
    m_home = new QTemporaryDir;
    // The variable and the interface language are set before the window is built, so it starts
    // with both in force.
    qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
    bEnglishUi = 1;
    Prompter::reset();
    m_window = new MainWindow;
}

void TestSceneModel::cleanupTestCase()
{
    delete m_window;
    delete m_home;
}

void TestSceneModel::constructionDefaults()
{
    ZudDrawScene scene;
    QCOMPARE(scene.m_backPictureSource, 3);
    QCOMPARE(scene.m_displayMode, 1);
    QCOMPARE(scene.m_slideDistance, 50);
    QVERIFY(!scene.m_backColor.isValid());
    // An invalid size, the same value a default constructed QSizeF has.
    QCOMPARE(scene.m_pressSize, QSizeF(-1, -1));
    QCOMPARE(scene.m_dividerMode, -1);
    QVERIFY(scene.m_editable);
    QVERIFY(scene.m_pressTimer && scene.m_pressTimer->isSingleShot());
    QVERIFY(!scene.m_pressTimer->isActive());
    scene.setSceneRect(QRectF(0, 0, 320, 240));
    // The scene keeps a copy of its rectangle next to the one in the base class, and both have to
    // follow the call.
    QCOMPARE(scene.m_sceneRect, QRectF(0, 0, 320, 240));
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 320, 240));
}

void TestSceneModel::stackingOfNewItems()
{
    ZudDrawScene scene;
    QGraphicsItem* a = makeShape(ItemIds::RectType);
    scene.addSceneItem(a);
    // Without a stacking value an item is put one above m_topZ, which starts at 0: the first gets
    // 1, the second 2.
    QCOMPARE(a->zValue(), 1.0);
    QGraphicsItem* b = makeShape(ItemIds::ElipseType);
    scene.addSceneItem(b);
    QCOMPARE(b->zValue(), 2.0);
    QCOMPARE(scene.m_topZ, 2.0);
    QGraphicsItem* c = makeShape(ItemIds::RectType);
    scene.addSceneItem(c, 5.0);
    QCOMPARE(c->zValue(), 5.0);
    // An explicit value is used as given and does not raise m_topZ, so that member is not always
    // the highest value in the scene.
    QCOMPARE(scene.m_topZ, 2.0);
    // Auxiliary items keep their own stacking value.
    auto* square = new ZudDrawTackerRect(QPointF(1, 1));
    scene.addSceneItem(square, 3.0);
    // The 3.0 passed in is ignored. Squares and padlocks have fixed values far above normal items,
    // so they stay visible on top.
    QCOMPARE(square->zValue(), 9999.0);
    auto* lock = new ZudDrawLockRect(QPointF(1, 1));
    scene.addSceneItem(lock);
    QCOMPARE(lock->zValue(), 10000.0);
    // topZValue looks at the real items: it finds the 5.0 that m_topZ does not know about, and
    // leaves out the 9999 and 10000 of the auxiliary items.
    QCOMPARE(scene.topZValue(), 5.0);
    // A padlock belongs to its item, which deletes it (the scene leaves
    // padlocks to their items); this one has no item.
    delete lock;
}

void TestSceneModel::handlesAndPadlockFollowTheItem()
{
    ZudDrawScene scene;
    QGraphicsItem* rect = makeShape(ItemIds::RectType);
    scene.addSceneItem(rect);
    // Locked before it is selected, so the selection brings up the padlock together with the eight
    // squares.
    rect->setFlag(QGraphicsItem::ItemIsMovable, false);
    rect->setSelected(true);
    QCOMPARE(countType(scene, ItemIds::TackerType), 8);
    QCOMPARE(countType(scene, ItemIds::LockType), 1);
    ZudDrawItemBase* base = ZudDrawScene::drawBase(rect);
    QCOMPARE(base->m_handles.size(), 8);

    scene.removeSceneItem(rect);
    // The squares leave the scene with their item, but the item keeps them for a later return. The
    // padlock is not kept; its pointer is cleared.
    QCOMPARE(scene.items().size(), 0);
    QCOMPARE(base->m_handles.size(), 8);
    QVERIFY(!base->m_lockMarker);

    // The undo of a delete puts the item and its squares back.
    scene.addSceneItem(rect, rect->zValue());
    // Adding the item does not bring its squares along; each is added again by hand. The padlock
    // is created anew by the refresh that follows.
    for (ZudDrawTackerRect* square : base->m_handles)
        scene.addSceneItem(square);
    QCOMPARE(countType(scene, ItemIds::TackerType), 8);
    scene.updateSelectionHandles();
    QCOMPARE(countType(scene, ItemIds::LockType), 1);

    // Unselected: the squares hide and the reference mark is cleared.
    base->m_isReference = true;
    rect->setSelected(false);
    QVERIFY(!base->m_isReference);
    // Hidden and not removed, so the same squares can be shown again at the next selection.
    for (ZudDrawTackerRect* square : base->m_handles)
        QVERIFY(!square->isVisible());
    // Removing an item it does not know is harmless; so is none.
    scene.removeSceneItem(nullptr);
    scene.removeSceneItem(rect);
    // Out of the scene the item still has its squares: it goes the way the
    // editor disposes of an item, which deletes them too.
    ItemCustody::hold(rect);
    ItemCustody::release(rect);
}

void TestSceneModel::topLevelItemsLeaveOutHandles()
{
    ZudDrawScene scene;
    QGraphicsItem* group = makeShape(ItemIds::GroupType);
    scene.addSceneItem(group);
    QGraphicsItem* rect = makeShape(ItemIds::RectType);
    scene.addSceneItem(rect);
    rect->setSelected(true);
    // A locked, selected group brings a padlock as well as squares into the scene, so the list
    // below has both kinds to leave out.
    group->setFlag(QGraphicsItem::ItemIsMovable, false);
    group->setSelected(true);
    auto* marker = new ZudDrawLineTackerRect(QPointF(2, 2));
    auto* guide = new ZudDrawLineEx(QLineF(0, 0, 3, 3));
    scene.addItem(marker);
    scene.addItem(guide);
    const auto list = scene.topLevelItems();
    // The group, the rectangle, the line marker and the guide. The markers added directly through
    // addItem count as top-level items, unlike the handle squares and the padlock; children of the
    // group do not appear.
    QCOMPARE(list.size(), 4);
    QVERIFY(list.contains(marker) && list.contains(guide));
    QVERIFY(list.contains(group) && list.contains(rect));
    for (QGraphicsItem* item : list)
        QVERIFY(!item->parentItem());
}

// A pen of scene width 1 would thicken the squares and guides with the zoom.
void TestSceneModel::markersKeepThinOutlinesWhenZoomed()
{
    ZudDrawScene scene;
    QGraphicsItem* rect = makeShape(ItemIds::RectType);
    scene.addSceneItem(rect);
    rect->setSelected(true);
    ZudDrawItemBase* base = ZudDrawScene::drawBase(rect);
    QVERIFY(!base->m_handles.isEmpty());
    // The reference flag and the refresh together repaint the squares with a new white pen. The
    // pen must remain cosmetic through that change, not only as constructed.
    base->m_isReference = true;
    scene.updateSelectionHandles(true);
    for (ZudDrawTackerRect* square : base->m_handles) {
        QVERIFY(square->pen().isCosmetic());
        QCOMPARE(square->pen().color(), QColor(Qt::white));
    }
    // Never added to a scene, so this shows what the constructor alone sets up.
    const ZudDrawTackerRect fresh(QPointF(10, 10));
    QVERIFY(fresh.pen().isCosmetic());
    QCOMPARE(fresh.pen().color(), QColor(Qt::black));
    QCOMPARE(fresh.pen().style(), Qt::SolidLine);
    const ZudDrawLineEx guide(QLineF(0, 0, 3, 3));
    QVERIFY(guide.pen().isCosmetic());
    QCOMPARE(guide.pen().color(), QColor(Qt::black));
    QCOMPARE(guide.pen().style(), Qt::DotLine);
}

void TestSceneModel::referenceAndSingleSelection()
{
    ZudDrawScene scene;
    QGraphicsItem* a = makeShape(ItemIds::RectType);
    QGraphicsItem* b = makeShape(ItemIds::PixmapType);
    scene.addSceneItem(a);
    scene.addSceneItem(b);
    QVERIFY(!scene.singleSelectedItem());
    a->setSelected(true);
    QCOMPARE(scene.singleSelectedItem(), a);
    b->setSelected(true);
    // The answer is null for two selected items just as for none; callers cannot tell the two
    // apart by it.
    QVERIFY(!scene.singleSelectedItem());
    // This only sets the flag on the item. The colour of its squares changes with the next call of
    // updateSelectionHandles.
    scene.setReferenceItem(a, true);
    QVERIFY(scene.isReferenceItem(a));
    // A picture item is not drawable: no flag to set or read.
    scene.setReferenceItem(b, true);
    QVERIFY(!scene.isReferenceItem(b));
    // The reference item's squares turn black with the next refresh.
    scene.updateSelectionHandles();
    QCOMPARE(ZudDrawScene::drawBase(a)->m_handles.first()->brush().color(), QColor(Qt::black));
    // The picture counts here although it cannot be a reference item.
    QCOMPARE(scene.m_pressSelection.size(), 2);
}

void TestSceneModel::uniqueNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("prefix"); // asked of the main window; "-" none
    // The prefix is the name without its last four characters: "SB0007" gives "SB", and "MF12345"
    // gives "MF1" because only four digits are cut. A name of three characters is too short to cut
    // and is passed whole.
    QTest::newRow("prefix and number") << "SB0007"
                                       << "SB";
    QTest::newRow("long number") << "MF12345"
                                 << "MF1";
    QTest::newRow("short name whole") << "SB1"
                                      << "SB1";
    QTest::newRow("empty name") << ""
                                << "-";
}

void TestSceneModel::uniqueNames()
{
    QFETCH(QString, name);
    QFETCH(QString, prefix);
    // The dash means the hook was not called. An empty string would not do, because it could also
    // be a prefix that was asked for.
    QString asked = QStringLiteral("-");
    // The hook holds a reference to a local variable, so it has to be cleared before this function
    // returns.
    ZudDrawScene::hooks().makeUniqueItemName = [&asked](const QString& p) {
        asked = p;
        return p + QStringLiteral("0042");
    };
    ZudDrawScene scene;
    QGraphicsItem* item = makeShape(ItemIds::RectType);
    scene.addSceneItem(item);
    item->setData(ItemIds::AttributesKey, attributes(name));
    scene.ensureUniqueItemName(item);
    QCOMPARE(asked, prefix);
    if (prefix != QLatin1String("-")) {
        QCOMPARE(item->data(ItemIds::AttributesKey).toStringList().at(19), prefix + "0042");
    }
    // A list with fewer than 20 entries is left alone.
    item->setData(ItemIds::AttributesKey, QStringList { "a", "b" });
    // Set back to the dash, or the prefix from the first call would look like a new one.
    asked = QStringLiteral("-");
    scene.ensureUniqueItemName(item);
    QCOMPARE(asked, QStringLiteral("-"));
    ZudDrawScene::hooks().makeUniqueItemName = nullptr;

    // Without the hook the name is unique over the project's scenes.
    auto* screen = new ZudDrawScene;
    // The screen joins the project's list, while the item under test sits in a scene outside it.
    // The name "SB0000" is therefore taken by another item, and the next free number is 1.
    m_window->session().scenes().append(screen);
    QGraphicsItem* taken = makeShape(ItemIds::RectType);
    taken->setData(ItemIds::AttributesKey, attributes("SB0000"));
    screen->addSceneItem(taken);
    item->setData(ItemIds::AttributesKey, attributes("SB0000"));
    scene.ensureUniqueItemName(item);
    QCOMPARE(item->data(ItemIds::AttributesKey).toStringList().at(19), QStringLiteral("SB0001"));
    // Taken off the list before it is deleted, so the session never holds a dangling pointer.
    m_window->session().scenes().removeAll(screen);
    delete screen;
}

void TestSceneModel::sceneIndexByName()
{
    auto* a = new ZudDrawScene;
    a->m_name = QStringLiteral("Start");
    auto* b = new ZudDrawScene;
    b->m_name = QStringLiteral("Main");
    // The session may hold scenes already, so the expected index is counted from the present size:
    // "Start" is at base, "Main" at base + 1.
    const int base = int(m_window->session().scenes().size());
    m_window->session().scenes() << a << b;
    // The search ignores case. An empty name and an unknown one both give -1.
    QCOMPARE(ZudDrawScene::sceneIndexByName("MAIN"), base + 1);
    QCOMPARE(ZudDrawScene::sceneIndexByName(""), -1);
    QCOMPARE(ZudDrawScene::sceneIndexByName("none"), -1);
    m_window->session().scenes().removeAll(a);
    m_window->session().scenes().removeAll(b);
    delete a;
    delete b;
}

void TestSceneModel::stateSelector_data()
{
    QTest::addColumn<int>("select"); // 0 nothing, 1 the control, 2 a shape only
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("compiling");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("current");
    QTest::newRow("state 2 of 3") << 1 << 2 << false << 3 << 2;
    // A state outside 0..2 falls back to the first entry, both for 5 and for -1.
    QTest::newRow("state beyond") << 1 << 5 << false << 3 << 0;
    QTest::newRow("no state") << 1 << -1 << false << 3 << 0;
    QTest::newRow("shapes only") << 2 << 0 << false << 0 << -1;
    // With nothing selected the full list of 256 entries is offered and none is current; a
    // selection of shapes alone empties the list instead.
    QTest::newRow("nothing") << 0 << 0 << false << 256 << -1;
    // During a compile the full list is shown even though the control has only 3 states, but its
    // state 2 is still the current one.
    QTest::newRow("compiling") << 1 << 2 << true << 256 << 2;
}

void TestSceneModel::stateSelector()
{
    QFETCH(int, select);
    QFETCH(int, state);
    QFETCH(bool, compiling);
    QFETCH(int, entries);
    QFETCH(int, current);
    ZudDrawScene::hooks().compiling = [compiling] { return compiling; };
    ZudDrawScene scene;
    auto* control = new StateControl(10, QRectF(0, 0, 50, 20), 3, state);
    scene.addSceneItem(control);
    QGraphicsItem* shape = makeShape(ItemIds::RectType);
    scene.addSceneItem(shape);
    // Emptied after the items are in, so entries left by an earlier row cannot pass for a result
    // of this one.
    m_window->parts().stateCombo->clear();
    if (select == 1)
        control->setSelected(true);
    else if (select == 2)
        shape->setSelected(true);
    scene.multiStatus();
    QComboBox* combo = m_window->parts().stateCombo;
    QCOMPARE(combo->count(), entries);
    QCOMPARE(combo->currentIndex(), current);
    // Entries are numbered from 0, so the last one is "St2" for 3 entries and "St255" for 256.
    if (entries > 0)
        QCOMPARE(combo->itemText(entries - 1), QStringLiteral("St%1").arg(entries - 1));
    // The box stays enabled in every row, even when it is empty.
    QVERIFY(combo->isEnabled());
    ZudDrawScene::hooks().compiling = nullptr;
}

void TestSceneModel::doubleClick()
{
    ZudDrawScene scene;
    QGraphicsItem* group = makeShape(ItemIds::GroupType);
    scene.addSceneItem(group);
    QSignalSpy spy(&scene, &ZudDrawScene::DoubleClickItem);
    // The point lies on a child of the group, yet the signal must name the group: a double click
    // is reported for the top-level item.
    const QPointF inside = group->childItems().first()->sceneBoundingRect().center();
    // The event is sent straight to the scene, so no view is needed, but the scene position and
    // the button have to be filled in by hand.
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseDoubleClick);
    event.setScenePos(inside);
    event.setButton(Qt::LeftButton);
    QCoreApplication::sendEvent(&scene, &event);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().value<QGraphicsItem*>(), group);

    // While a compile runs, double clicks are ignored.
    ZudDrawScene::hooks().compiling = [] { return true; };
    QGraphicsSceneMouseEvent again(QEvent::GraphicsSceneMouseDoubleClick);
    again.setScenePos(inside);
    again.setButton(Qt::LeftButton);
    QCoreApplication::sendEvent(&scene, &again);
    QCOMPARE(spy.count(), 1);
    // An event starts out accepted, so this shows that the scene turned it down and did not merely
    // skip the signal.
    QVERIFY(!again.isAccepted());
    ZudDrawScene::hooks().compiling = nullptr;
}

QTEST_MAIN(TestSceneModel)
#include "tst_scenemodel.moc"
