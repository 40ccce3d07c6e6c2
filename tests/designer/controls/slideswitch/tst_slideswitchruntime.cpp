// A slide switch compiled and run by the panel runtime: dragging the
// slider along the rail writes the value it is dragged to.
#include "controls/slideswitch/slideswitchitem.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "shared/panelrun_fixture.h"

#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

using namespace PanelRun;

class TestSlideSwitchRuntime : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { rt_test_stop(); }

    // The rail runs 190 pixels from x 105 (horizontal) or y 105 (vertical);
    // the range is 0 to 190, so the value is the distance along the rail.
    void draggedValueIsWritten_data()
    {
        QTest::addColumn<int>("pointTo");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("expected");
        QTest::newRow("grows right") << 0 << 1 << 40;
        QTest::newRow("grows left") << 1 << 0 << 150;
        QTest::newRow("grows down") << 3 << 1 << 40;
        QTest::newRow("grows up") << 2 << 0 << 150;
    }
    void draggedValueIsWritten()
    {
        QFETCH(int, pointTo);
        QFETCH(int, direction);
        QFETCH(int, expected);
        auto* scene = mainScene();
        auto* slide = new SlideSwitchItem;
        slide->addrWrite.sText = QStringLiteral("LW12");
        slide->addrWrite.sNumber = QStringLiteral("12");
        slide->sMaxValue = QStringLiteral("190");
        slide->nPointTo = quint8(pointTo);
        slide->nDirection = quint8(direction);
        const bool flat = pointTo < 2;
        slide->buildShape(flat ? QRectF(0, 0, 200, 30) : QRectF(0, 0, 30, 200));
        slide->setPos(100, 100);
        scene->addSceneItem(slide, 1);
        const QRectF rail = [slide] {
            for (QGraphicsItem* c : slide->childItems())
                if (c->data(ItemIds::NameKey).toString() == QLatin1String("Slide1"))
                    return c->sceneBoundingRect();
            return QRectF();
        }();
        // The compile deletes the scene with the switch.
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        rt_test_advance(500);
        const int across = int(flat ? rail.center().y() : rail.center().x());
        auto at = [&](int along) {
            return flat ? QPoint(105 + along, across) : QPoint(across, 105 + along);
        };
        // Press in the middle, drag to 40 pixels from the rail's start, release.
        QPoint p = at(95);
        rt_test_press(p.x(), p.y());
        rt_test_advance(100);
        p = at(40);
        rt_test_press(p.x(), p.y());
        rt_test_advance(100);
        rt_test_release();
        rt_test_advance(300);
        QVERIFY(qAbs(int(rt_test_local_word(12)) - expected) <= 1);
    }
};

QTEST_MAIN(TestSlideSwitchRuntime)
#include "tst_slideswitchruntime.moc"
