// Compile support: the order in which controls are compiled, the controls
// left out of the screen picture, padlocks around renderings, the warning
// for controls outside the screen and the keyboard's screen record.
#include "../shared/kindstandin.h"
#include "app/startup.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "items/zuddrawitembase.h"
#include "items/zuddrawmarkers.h"
#include "scene_fixture.h"

#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

using namespace SceneFixture;

namespace {

StateControl* control(
    ZudDrawScene& scene, int kind, const QRectF& rect, qreal z, const QString& tag)
{
    auto* c = new StateControl(kind, rect);
    c->m_tag = tag;
    scene.addSceneItem(c, z);
    return c;
}

QStringList compiled()
{
    QStringList order;
    for (const auto& entry : StateControl::s_compiled)
        order.append(entry.first + QLatin1Char('@') + QString::number(entry.second));
    return order;
}

} // namespace

class TestSceneCompile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { bEnglishUi = 1; }
    void init() { StateControl::s_compiled.clear(); }
    void overlappingFirstLowerFirst();
    void chainFormsOneCluster();
    void onlyCompiledKindsGetNumbers();
    void outOfScreenWarning_data();
    void outOfScreenWarning();
    void panelDrawnHiddenAndPadlocks();
    void groupedControlsAreControls();
    void keyboardRecord_data();
    void keyboardRecord();
};

void TestSceneCompile::overlappingFirstLowerFirst()
{
    ZudDrawScene scene;
    scene.setSceneRect(0, 0, 800, 480);
    control(scene, 10, QRectF(300, 300, 40, 40), 1, "alone");
    control(scene, 10, QRectF(0, 0, 50, 50), 5, "upper");
    control(scene, 10, QRectF(20, 20, 50, 50), 2, "lower");
    int mode = 0;
    scene.compileScreenItems(0, mode);
    QCOMPARE(compiled(), (QStringList { "lower@0", "upper@1", "alone@2" }));
}

void TestSceneCompile::chainFormsOneCluster()
{
    ZudDrawScene scene;
    scene.setSceneRect(0, 0, 800, 480);
    control(scene, 12, QRectF(0, 0, 50, 50), 3, "A");
    control(scene, 12, QRectF(40, 0, 50, 50), 9, "B");
    control(scene, 12, QRectF(80, 0, 50, 50), 1, "C");
    QList<QGraphicsItem*> cluster;
    scene.collectOverlapCluster(scene.topLevelItems().last(), cluster);
    QCOMPARE(cluster.size(), 3);
    int mode = 0;
    scene.compileScreenItems(0, mode);
    QCOMPARE(compiled(), (QStringList { "C@0", "A@1", "B@2" }));
}

void TestSceneCompile::onlyCompiledKindsGetNumbers()
{
    // The picture display is not built yet: it stands in with what it is to
    // register of its drawing.
    ControlKind picture = KindStandIn::like(ItemIds::KindImage);
    picture.compileRecord
        = [](QGraphicsItem*, const ControlCompileInput&) { return QByteArray(640, '\0'); };
    picture.panelDrawn = PanelDrawn::WhenShown;
    picture.recordAlways = true;
    KindStandIn standIn(picture);
    ZudDrawScene scene;
    scene.setSceneRect(0, 0, 800, 480);
    control(scene, 22, QRectF(0, 0, 10, 10), 1, "animation");
    control(scene, 15, QRectF(100, 0, 10, 10), 2, "picture");
    scene.addSceneItem(makeShape(ItemIds::RectType, 30), 3);
    control(scene, 28, QRectF(300, 0, 10, 10), 4, "text");
    int mode = 0;
    scene.compileScreenItems(0, mode);
    // The picture display is always compiled; a static text without show
    // control in a one-language project is part of the screen picture.
    QVERIFY(compiled().contains("picture@0") || compiled().contains("picture@1"));
    QVERIFY(!compiled().join(',').contains("animation"));
    QVERIFY(!compiled().join(',').contains("text"));
    QVERIFY(!scene.isPanelDrawn(scene.topLevelItems().first()));
}

void TestSceneCompile::outOfScreenWarning_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<bool>("warned");
    QTest::newRow("inside") << QRectF(10, 10, 100, 50) << false;
    QTest::newRow("one unit right") << QRectF(701, 10, 100, 50) << false;
    QTest::newRow("1.5 units right") << QRectF(701.5, 10, 100, 50) << true;
    QTest::newRow("1.5 units below") << QRectF(10, 431.5, 100, 50) << true;
    QTest::newRow("left and top") << QRectF(-50, -50, 100, 50) << false;
}

void TestSceneCompile::outOfScreenWarning()
{
    QFETCH(QRectF, rect);
    QFETCH(bool, warned);
    ZudDrawScene scene;
    scene.m_name = QStringLiteral("Main");
    scene.setSceneRect(0, 0, 800, 480);
    auto* c = new StateControl(10, QRectF(0, 0, rect.width(), rect.height()));
    c->setPos(rect.topLeft());
    scene.addSceneItem(c);
    // The rectangle child draws a pen; measure the real edges.
    const QRectF b = c->sceneBoundingRect();
    c->moveBy(rect.right() - b.right(), rect.bottom() - b.bottom());
    QSignalSpy spy(&scene, &ZudDrawScene::Messageout);
    int mode = 0;
    scene.compileScreenItems(0, mode);
    QCOMPARE(spy.count(), warned ? 1 : 0);
    if (warned) {
        QCOMPARE(
            spy.first().at(0).toString(), QStringLiteral("[Main]:[Ctl10] Out of screen range"));
        auto* target = spy.first().at(2).value<MsgOutPut*>();
        QCOMPARE(target->pItem, static_cast<QGraphicsItem*>(c));
        QCOMPARE(target->nSceneIndex, -1);
        delete target;
    }
    QCOMPARE(StateControl::s_compiled.size(), 1);
}

void TestSceneCompile::panelDrawnHiddenAndPadlocks()
{
    ZudDrawScene scene;
    scene.setSceneRect(0, 0, 800, 480);
    StateControl* sw = control(scene, 10, QRectF(0, 0, 50, 50), 1, "switch");
    QGraphicsItem* shape = makeShape(ItemIds::RectBasicType, 20);
    scene.addSceneItem(shape);
    sw->setFlag(QGraphicsItem::ItemIsMovable, false);
    shape->setFlag(QGraphicsItem::ItemIsMovable, false);
    sw->setSelected(true);
    shape->setSelected(true);
    ZudDrawItemBase* swBase = ZudDrawScene::drawBase(sw);
    ZudDrawItemBase* shapeBase = ZudDrawScene::drawBase(shape);
    QVERIFY(swBase->m_lockMarker && shapeBase->m_lockMarker);

    scene.hidePanelDrawnItems();
    QVERIFY(scene.selectedItems().isEmpty());
    QVERIFY(!sw->isVisible());
    QVERIFY(shape->isVisible());
    QVERIFY(!swBase->m_lockMarker->isVisible() && !shapeBase->m_lockMarker->isVisible());
    scene.showPanelDrawnItems();
    QVERIFY(sw->isVisible());
    QVERIFY(swBase->m_lockMarker->isVisible() && shapeBase->m_lockMarker->isVisible());
    QVERIFY(scene.selectedItems().isEmpty());

    scene.prepareControlPicture(sw, true);
    QVERIFY(sw->isVisible());
    QVERIFY(!swBase->m_lockMarker->isVisible());
    scene.prepareControlPicture(sw, false);
    QVERIFY(swBase->m_lockMarker->isVisible());
}

// A group made by the Group command holds controls as the panel gets them:
// each is compiled where its group stands in the stacking, left out of the
// screen picture and counted; a group of shapes alone stays one item.
void TestSceneCompile::groupedControlsAreControls()
{
    ZudDrawScene scene;
    scene.setSceneRect(0, 0, 800, 480);
    control(scene, 10, QRectF(0, 0, 50, 50), 5, "upper");
    auto* group = new QItemGroup;
    group->setData(ItemIds::CodeKey, int(ItemIds::RoleUserGroup));
    auto* inner = new StateControl(10, QRectF(20, 20, 50, 50));
    inner->m_tag = QStringLiteral("grouped");
    auto* nested = new QItemGroup;
    auto* deeper = new StateControl(12, QRectF(400, 300, 20, 20));
    deeper->m_tag = QStringLiteral("nested");
    nested->addToGroup(deeper);
    QGraphicsItem* frame = makeShape(ItemIds::RectBasicType, 20);
    group->addToGroup(inner);
    group->addToGroup(nested);
    group->addToGroup(frame);
    scene.addSceneItem(group, 2);
    // A composite of shapes only: one item to the compile, as before.
    auto* shapes = new QItemGroup;
    shapes->addToGroup(makeShape(ItemIds::RectBasicType, 10));
    scene.addSceneItem(shapes, 1);
    group->moveBy(10, 5);

    const QList<QGraphicsItem*> items = scene.compileItems();
    QVERIFY(items.contains(inner) && items.contains(deeper) && items.contains(frame));
    QVERIFY(items.contains(shapes));
    QVERIFY(!items.contains(group) && !items.contains(nested));
    int mode = 0;
    scene.compileScreenItems(0, mode);
    QCOMPARE(compiled(), (QStringList { "grouped@0", "upper@1", "nested@2" }));

    scene.hidePanelDrawnItems();
    QVERIFY(!inner->isVisible() && !deeper->isVisible());
    QVERIFY(frame->isVisible() && group->isVisible());
    scene.showPanelDrawnItems();
    QVERIFY(inner->isVisible() && deeper->isVisible());
}

void TestSceneCompile::keyboardRecord_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<bool>("centered");
    QTest::addColumn<int>("x");
    QTest::newRow("centred 500") << "Keys" << 500.0 << true << 150;
    QTest::newRow("centred 301") << "Keys" << 301.0 << true << 249;
    QTest::newRow("placed") << "Keys" << 300.0 << false << 17;
    QTest::newRow("long name") << QString(45, QLatin1Char('k')) << 300.0 << false << 17;
}

void TestSceneCompile::keyboardRecord()
{
    QFETCH(QString, name);
    QFETCH(qreal, width);
    QFETCH(bool, centered);
    QFETCH(int, x);
    ZudDrawScene scene;
    scene.m_sceneKind = 2;
    scene.m_name = name;
    scene.m_centered = centered;
    scene.m_closeButton = true;
    scene.m_windowPos = QPoint(17, 23);
    scene.setSceneRect(0, 0, width, 200);
    const QByteArray record = scene.keyboardRecord(-1, 0x1FF, 123456);
    QCOMPARE(record.size(), 72);
    const char* d = record.constData();
    QCOMPARE(int(d[0]), 2);
    QCOMPARE(quint8(d[2]), quint8(0xFF));
    QCOMPARE(int(d[3]), centered ? 1 : 0);
    QCOMPARE(int(d[6]), 1);
    const QByteArray stored = record.mid(7, 40);
    QCOMPARE(stored.left(qMin(40, int(name.size()))), name.toLatin1().left(40));
    if (name.size() < 40)
        QCOMPARE(stored.mid(name.size()), QByteArray(40 - name.size(), '\0'));
    QCOMPARE(qFromLittleEndian<qint16>(d + 48), qint16(width));
    QCOMPARE(qFromLittleEndian<qint16>(d + 50), qint16(200));
    QCOMPARE(qFromLittleEndian<qint16>(d + 52), qint16(x));
    QCOMPARE(qFromLittleEndian<qint16>(d + 54), qint16(centered ? 140 : 23));
    QCOMPARE(qFromLittleEndian<qint32>(d + 68), 123456);
    QCOMPARE(record.mid(56, 12), QByteArray(12, '\0'));
}

QTEST_MAIN(TestSceneCompile)
#include "tst_scenecompile.moc"
