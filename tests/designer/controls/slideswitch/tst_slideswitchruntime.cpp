// A slide switch compiled and run by the panel runtime: dragging the
// slider along the rail writes the value it is dragged to, and a drag past
// either end of the rail writes that end's value, the knob drawn there.
#include "controls/slideswitch/slideswitchdlg.h"
#include "controls/slideswitch/slideswitchitem.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "shared/panelrun_fixture.h"

#include <panelwindow_fixture.h>
#include <rt_bytes.h>
#include <rt_globals.h>
#include <rt_testapi.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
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

    // Every pointing and direction the dialog's general page offers, at a
    // size a hand draws and with the range the dialog starts with: a drag
    // from the rail's middle past one of its ends, slowly (each move seen
    // by the panel) or fast (the last moves and the release in one pass of
    // its touch task), released past the end in the window or after the
    // finger left the window. The end's value is written and the knob is
    // drawn at that end, as the panel draws the value written from outside.
    void draggedPastAnEndWritesTheEnd_data()
    {
        QTest::addColumn<int>("pointTo");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("towardsMaximum");
        QTest::addColumn<bool>("fast");
        QTest::addColumn<bool>("outsideTheWindow");
        SlideSwitchGenWidget page;
        page.init(SlideSwitchItem(), true);
        const auto pointings = page.buttonGroup_Pos->buttons();
        QVERIFY(pointings.size() >= 4);
        for (QAbstractButton* pointing : pointings) {
            pointing->click();
            const int pointTo = page.buttonGroup_Pos->id(pointing);
            const QString name = pointing->objectName().remove(QStringLiteral("rbtn_"));
            const bool flat = pointTo < 2;
            for (int direction = 0; direction < page.cbx_direction->count(); ++direction) {
                const char* grows
                    = flat ? (direction ? "right" : "left") : (direction ? "down" : "up");
                for (bool towardsMaximum : { false, true })
                    for (bool fast : { false, true })
                        for (bool outside : { false, true })
                            QTest::addRow("pointing %s, growing %s, past the %s, %s, released %s",
                                qPrintable(name), grows, towardsMaximum ? "maximum" : "minimum",
                                fast ? "fast" : "slow",
                                outside ? "outside the window" : "in the window")
                                << pointTo << direction << towardsMaximum << fast << outside;
            }
        }
    }
    void draggedPastAnEndWritesTheEnd()
    {
        QFETCH(int, pointTo);
        QFETCH(int, direction);
        QFETCH(bool, towardsMaximum);
        QFETCH(bool, fast);
        QFETCH(bool, outsideTheWindow);
        // the pointing and direction of the dialog's row, the rest as a new
        // switch has it, drawn 213 x 37 by hand
        auto* slide = new SlideSwitchItem;
        slide->addrWrite.sText = QStringLiteral("LW12");
        slide->addrWrite.sNumber = QStringLiteral("12");
        slide->nPointTo = quint8(pointTo);
        slide->nDirection = quint8(direction);
        const bool flat = slide->horizontal();
        slide->buildShape(flat ? QRectF(0, 0, 213, 37) : QRectF(0, 0, 37, 213));
        slide->setPos(301, 157);
        auto* scene = mainScene();
        scene->addSceneItem(slide, 1);
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        rt_test_advance(500);
        PanelWindow window;
        QVERIFY(window.open());
        const double lo = rt_f64(rt_part(0), 408), hi = rt_f64(rt_part(0), 416);
        QCOMPARE(lo, 0.0); // the dialog's range
        QCOMPARE(hi, 100.0);

        // the rail on the panel, and which way the value grows along it
        const uint8_t* p = rt_part(0);
        const QRect part(rt_u16(p, 4), rt_u16(p, 6), rt_u16(p, 8), rt_u16(p, 10));
        const QRect rail(rt_i16(p, 334), rt_i16(p, 336), rt_i16(p, 340), rt_i16(p, 338));
        const bool grows = direction == 1; // right or down
        const int sign = (towardsMaximum == grows) ? 1 : -1;
        const QPoint mid = rail.center();
        const QPoint step = flat ? QPoint(sign * 8, 0) : QPoint(0, sign * 8);
        // past the part by 40 pixels, then out of the window
        QVector<QPoint> path;
        for (QPoint at = mid + step; part.contains(at - step * 5); at += step)
            path << at;
        if (outsideTheWindow)
            path << (flat ? QPoint(sign > 0 ? 840 : -40, mid.y())
                          : QPoint(mid.x(), sign > 0 ? 520 : -40));
        const int end = towardsMaximum ? 100 : 0;

        QVERIFY(window.press(mid.x(), mid.y(), 100));
        QVector<uint32_t> held;
        if (fast) {
            for (const QPoint& at : path)
                QVERIFY(window.queueMove(at.x(), at.y()));
            QVERIFY(window.queueRelease(path.last().x(), path.last().y()));
            QVERIFY(window.pump(500));
        } else {
            for (const QPoint& at : path)
                QVERIFY(window.move(at.x(), at.y(), 40));
            rt_test_advance(200);
            held = grab(part);
            QCOMPARE(int(rt_test_local_word(12)), 0); // written at the release
            QVERIFY(window.release(path.last().x(), path.last().y(), 500));
        }
        QCOMPARE(int(rt_test_local_word(12)), end);
        const QVector<uint32_t> released = grab(part);
        // the panel's own look of the end's value, written from outside
        LocalWord[12] = 50;
        rt_test_advance(500);
        QVERIFY(grab(part) != released);
        LocalWord[12] = uint16_t(end);
        rt_test_advance(500);
        QVERIFY2(grab(part) == released, "the knob is not drawn at the end");
        if (!fast)
            QVERIFY2(held == released, "the held knob is not drawn at the end");
    }

private:
    static QVector<uint32_t> grab(const QRect& r)
    {
        QVector<uint32_t> px;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                px << rt_test_pixel(x, y);
        return px;
    }
};

QTEST_MAIN(TestSlideSwitchRuntime)
#include "tst_slideswitchruntime.moc"
