// Property editing of placed items: an accepted dialog replaces the item
// through one undo step, sized and placed after the replaced one.
#include "../shared/kindstandin.h"
#include "commands_fixture.h"

#include "app/buildcontroller.h"
#include "app/mainwindow.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/zuddrawitembase.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <memory>

using CommandsFixture::Editor;
using CommandsFixture::KindControl;

// Each test puts a copy of a kind's registration with a scripted dialog in place, double-clicks a
// placed control and then finds the replacement as the one selected item of the scene. init() and
// cleanup() run around each data row too, so each row has its own editor, undo stack and dialog
// count.
class TestItemProperties : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void replacementGeometry_data();
    void replacementGeometry();
    void lockedKeepsLockAndStacking();
    void nothingOpens_data();
    void nothingOpens();
    void propertiesCommandNeedsOneItem();
    void chartReplacement_data();
    void chartReplacement();
    void fixedCodeOfTheCopy_data();
    void fixedCodeOfTheCopy();

private:
    // A control of a kind on the current scene; its dialog, when accepted,
    // hands back a control of `resultSize` at `resultPos`.
    KindControl* placeControl(int kind, const QRectF& rect);
    void acceptWith(int kind, const QSizeF& resultSize, const QPointF& resultPos);

    QTemporaryDir* m_home = nullptr;
    Editor* m_editor = nullptr;
    std::unique_ptr<KindStandIn> m_standIn;
    // Raised by acceptWith()'s dialog alone; the dialogs that chartReplacement() and
    // fixedCodeOfTheCopy() set up leave it at 0.
    int m_opened = 0;
};

void TestItemProperties::init()
{
    m_home = new QTemporaryDir;
    m_editor = new Editor(*m_home);
    m_opened = 0;
    QVERIFY(m_editor->scene());
}

void TestItemProperties::cleanup()
{
    delete m_editor;
    m_editor = nullptr;
    m_standIn.reset();
    delete m_home;
}

KindControl* TestItemProperties::placeControl(int kind, const QRectF& rect)
{
    auto* control = new KindControl(kind, rect.size());
    control->setPos(rect.topLeft());
    control->setFlag(QGraphicsItem::ItemIsMovable, true);
    control->setFlag(QGraphicsItem::ItemIsSelectable, true);
    m_editor->scene()->addSceneItem(control, -1);
    return control;
}

// The kind keeps its registration; only its dialog stands in.
void TestItemProperties::acceptWith(int kind, const QSizeF& resultSize, const QPointF& resultPos)
{
    ControlKind registration = KindStandIn::like(kind);
    // Captures by value, and with them this, because the dialog runs later from the double click,
    // when the arguments of acceptWith() are gone.
    registration.propertyDialog = [=](QGraphicsItem*, QGraphicsItem** result) {
        ++m_opened;
        // The new control is handed over through result and true stands for OK; the dialog itself
        // adds nothing to the scene.
        auto* made = new KindControl(kind, resultSize);
        made->setPos(resultPos);
        *result = made;
        return true;
    };
    m_standIn.reset();
    m_standIn = std::make_unique<KindStandIn>(registration);
}

void TestItemProperties::replacementGeometry_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRectF>("expected");
    // Placed at (40, 30) with 120 x 60; the dialog answers 80 x 20 at (5, 7).
    QTest::newRow("numeric display keeps its rectangle") << 12 << QRectF(40, 30, 120, 60);
    // Kind 10 takes (5, 7) from the dialog and 120 x 60 from the old item, while kind 12 takes
    // neither, so the 80 x 20 shows up in no row.
    QTest::newRow("switch keeps the size, takes the position") << 10 << QRectF(5, 7, 120, 60);
}

void TestItemProperties::replacementGeometry()
{
    QFETCH(int, kind);
    QFETCH(QRectF, expected);
    MainWindow* w = m_editor->window.get();
    KindControl* old = placeControl(kind, QRectF(40, 30, 120, 60));
    acceptWith(kind, QSizeF(80, 20), QPointF(5, 7));

    w->SlotItemDBClick(old);
    QCOMPARE(m_opened, 1);
    // Removal and insertion together make one entry, so a single undo below brings the old state
    // back.
    QCOMPARE(w->editor().undoStack()->count(), 1);
    // old has left the scene but must stay alive, since undo puts this same object back; the
    // pointer comparisons below rely on it.
    QVERIFY(!old->scene());
    const QList<QGraphicsItem*> selected = m_editor->scene()->selectedItems();
    QCOMPARE(selected.size(), 1);
    QGraphicsItem* edited = selected.first();
    QCOMPARE(edited->sceneBoundingRect(), expected);

    w->editor().undoStack()->undo();
    QCOMPARE(old->scene(), m_editor->scene());
    QVERIFY(!edited->scene());
    w->editor().undoStack()->redo();
    QCOMPARE(edited->scene(), m_editor->scene());
    QVERIFY(!old->scene());
}

void TestItemProperties::lockedKeepsLockAndStacking()
{
    MainWindow* w = m_editor->window.get();
    KindControl* old = placeControl(12, QRectF(0, 0, 50, 50));
    // With old alone on the scene, a replacement stacked on top could not be told from one put at
    // the old level.
    placeControl(12, QRectF(100, 0, 50, 50));
    old->setFlag(QGraphicsItem::ItemIsMovable, false);
    const qreal z = old->zValue();
    acceptWith(12, QSizeF(10, 10), QPointF());
    w->SlotItemDBClick(old);
    // value(0) gives null on an empty selection, so the next check fails instead of crashing;
    // edited != old catches a double click that replaced nothing.
    QGraphicsItem* edited = m_editor->scene()->selectedItems().value(0);
    QVERIFY(edited && edited != old);
    QVERIFY(!(edited->flags() & QGraphicsItem::ItemIsMovable));
    QCOMPARE(edited->zValue(), z);
}

void TestItemProperties::nothingOpens_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("compiling");
    QTest::newRow("compile running") << 12 << true;
    QTest::newRow("composite figure") << 100 << false;
    // Three different reasons: kind 12 has a dialog but a compile runs, 100 is registered without
    // a dialog, and find() returns null for 13.
    QTest::newRow("kind not registered") << 13 << false;
}

void TestItemProperties::nothingOpens()
{
    QFETCH(int, kind);
    QFETCH(bool, compiling);
    MainWindow* w = m_editor->window.get();
    KindControl* item = placeControl(kind, QRectF(0, 0, 50, 50));
    if (kind == ItemIds::KindComposite) {
        // The composite figure has no dialog of its own.
        QVERIFY(!ControlKinds::find(kind)->propertyDialog);
    } else if (ControlKinds::find(kind)) {
        acceptWith(kind, QSizeF(10, 10), QPointF());
    }
    // Switched off again before the first check, because a failing QCOMPARE returns at once and
    // would leave the flag set.
    w->build().setCompiling(compiling);
    w->SlotItemDBClick(item);
    w->build().setCompiling(false);
    QCOMPARE(m_opened, 0);
    QCOMPARE(w->editor().undoStack()->count(), 0);
    QCOMPARE(item->scene(), m_editor->scene());
}

void TestItemProperties::propertiesCommandNeedsOneItem()
{
    MainWindow* w = m_editor->window.get();
    KindControl* a = placeControl(12, QRectF(0, 0, 50, 50));
    KindControl* b = placeControl(12, QRectF(100, 0, 50, 50));
    acceptWith(12, QSizeF(10, 10), QPointF());
    m_editor->select({ a, b });
    // invokeMethod() only tells that the slot was found and called; whether a dialog opened is
    // read from m_opened.
    QVERIFY(QMetaObject::invokeMethod(w, "OnOpenPropertyDlg"));
    QCOMPARE(m_opened, 0);
    m_editor->select({ b });
    QVERIFY(QMetaObject::invokeMethod(w, "OnOpenPropertyDlg"));
    QCOMPARE(m_opened, 1);
}

void TestItemProperties::chartReplacement_data()
{
    QTest::addColumn<bool>("proportional");
    // Both rows keep the old width 300. A kept proportion of 100 / 50 = 2 gives the height 300 / 2
    // = 150; otherwise the old 100 stays.
    QTest::addColumn<QSizeF>("expected");
    // Placed 300 x 100; the dialog answers a chart of proportion 2.
    QTest::newRow("meter or donut keeps its proportion") << true << QSizeF(300, 150);
    QTest::newRow("bar takes the old rectangle") << false << QSizeF(300, 100);
}

// The chart's proportion is asked as a replacement, not as a placement.
void TestItemProperties::chartReplacement()
{
    QFETCH(bool, proportional);
    QFETCH(QSizeF, expected);
    QList<bool> asked;
    ControlKind chart = KindStandIn::like(ItemIds::KindChart);
    chart.keepsTopLeftOnEdit = true;
    // Refers to locals of this function, so it may be called only while the test runs; asked gets
    // one entry for each call.
    chart.keepsProportion = [&](const QGraphicsItem*, bool placing) {
        asked.append(placing);
        return proportional;
    };
    chart.propertyDialog = [&](QGraphicsItem*, QGraphicsItem** result) {
        *result = new KindControl(ItemIds::KindChart, QSizeF(100, 50));
        return true;
    };
    m_standIn = std::make_unique<KindStandIn>(chart);
    KindControl* old = placeControl(ItemIds::KindChart, QRectF(40, 30, 300, 100));
    m_editor->window->SlotItemDBClick(old);
    QCOMPARE(asked, QList<bool> { false });
    QGraphicsItem* edited = m_editor->scene()->selectedItems().value(0);
    QVERIFY(edited && edited != old);
    QCOMPARE(edited->sceneBoundingRect(), QRectF(QPointF(40, 30), expected));
}

void TestItemProperties::fixedCodeOfTheCopy_data()
{
    QTest::addColumn<int>("oldCode");
    QTest::addColumn<int>("newCode");
    QTest::addColumn<bool>("resizable");
    QTest::newRow("copy of code 120") << 0 << 120 << false;
    // The handles follow the code on the dialog's control; the 120 on the old item is not carried
    // over.
    QTest::newRow("old item of code 120 only") << 120 << 0 << true;
}

// A switch keeps its dialog's position; a copy of code 120 loses its handles.
void TestItemProperties::fixedCodeOfTheCopy()
{
    QFETCH(int, oldCode);
    QFETCH(int, newCode);
    QFETCH(bool, resizable);
    KindControl* old = placeControl(ItemIds::KindSwitch, QRectF(40, 30, 120, 60));
    old->setData(ItemIds::CodeKey, oldCode);
    ControlKind registration = KindStandIn::like(ItemIds::KindSwitch);
    registration.propertyDialog = [&](QGraphicsItem*, QGraphicsItem** result) {
        auto* made = new KindControl(ItemIds::KindSwitch);
        made->setData(ItemIds::CodeKey, newCode);
        *result = made;
        return true;
    };
    m_standIn = std::make_unique<KindStandIn>(registration);
    m_editor->window->SlotItemDBClick(old);
    QGraphicsItem* edited = m_editor->scene()->selectedItems().value(0);
    QVERIFY(edited && edited != old);
    ZudDrawItemBase* base = ZudDrawScene::drawBase(edited);
    QVERIFY(base);
    QCOMPARE(base->m_resizable, resizable);
}

QTEST_MAIN(TestItemProperties)
#include "tst_itemproperties.moc"
