// A flow block compiled and run by the panel runtime: still while its
// trigger bit is off, its blocks travel as the clock moves on once a button
// has set the bit.
#include "base/uilanguage.h"
#include "controls/flowblock/flowblockitem.h"
#include "controls/mfbtn/mfbtnitem.h"
#include "editor/zuddrawscene.h"
#include "items/qrectitem.h"
#include "shared/panelrun_fixture.h"

#include <rt_testapi.h>

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace PanelRun;

namespace {

AddrInfo bit(const char* text)
{
    AddrInfo a;
    a.setDefault(false);
    a.sText = QString::fromLatin1(text);
    return a;
}

// 'r' red block, 'b' blue pipe, '?' anything else.
char seen(int x, int y)
{
    // The QRgb constructor ignores alpha. The limits of 200 and 40 allow small colour deviations
    // while still keeping red and blue apart.
    const QColor c(QRgb(rt_test_pixel(x, y)));
    if (c.red() > 200 && c.green() < 40 && c.blue() < 40)
        return 'r';
    if (c.blue() > 200 && c.red() < 40 && c.green() < 40)
        return 'b';
    return '?';
}

} // namespace

class TestFlowBlockRuntime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }
    // Called after a failed comparison too, so the panel runtime never stays running beyond the
    // test.
    void cleanup() { rt_test_stop(); }

    void blocksTravelWhileTheBitIsOn()
    {
        auto* scene = mainScene();
        auto* flow = new FlowBlockItem;
        FlowBlockAttr& a = flow->attr;
        a.nBlockCount = 1;
        a.nDisplayType = 1;
        a.nPattern = 1;
        a.nSpeed = 5;
        a.sPipeBackColor = a.sPipeFrontColor = QStringLiteral("0+0+255");
        a.sFlowBackColor = a.sFlowFrontColor = QStringLiteral("255+0+0");
        a.triggerAddr = bit("LB5");
        // The pipe is 120 wide and placed at x = 100, so its three segments cover 100 to 140, 140
        // to 180 and 180 to 220. The probes at x = 120 and x = 200 hit the middle of the first and
        // the last.
        auto* seg = new QRectItem(QRectF(0, 0, 120, 20), nullptr);
        seg->setName(QStringLiteral("Flow0"));
        flow->addToGroup(seg);
        flow->setPos(100, 100);
        flow->setState(0, 0);
        scene->addSceneItem(flow, 1);

        auto* button = new MfBtnItem;
        button->createDefaultAppearance();
        MfBtnOperation op;
        op.kind = MfBtnOperation::Coil;
        // The button works on the same bit that triggers the flow block; this is the only link
        // between the two items.
        op.bitAddress = bit("LB5");
        op.coilAction = 1;
        button->operations = { op };
        button->statePictures = { StatePicture { 3, QString(), 0, 255, QColor(90, 90, 90) } };
        button->setStateAndLanguage(0, 0);
        button->setPos(100, 300);
        scene->addSceneItem(button, 2);

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        rt_test_advance(500);
        // Phase 0: the first two segments are blocks, the last the pipe.
        QCOMPARE(seen(120, 110), 'r');
        QCOMPARE(seen(200, 110), 'b');
        // One second of panel time in steps of 50 ms, with the bit still off: the probed pixel
        // must not change once.
        for (int step = 0; step < 20; ++step) {
            rt_test_advance(50);
            QCOMPARE(seen(120, 110), 'r');
        }

        // The point lies within the button placed at (100, 300). The press is held for 200 ms of
        // panel time so that the runtime can handle it before the release.
        rt_test_press(130, 320);
        rt_test_advance(200);
        rt_test_release();
        QCOMPARE(int(rt_test_local_bit(5)), 1);
        QSet<char> first;
        // Waits at most 100 * 50 = 5000 ms of panel time and stops as soon as both colours have
        // passed the probe, so the test does not depend on the exact speed.
        for (int step = 0; step < 100 && first.size() < 2; ++step) {
            rt_test_advance(50);
            first << seen(120, 110);
        }
        QCOMPARE(first, (QSet<char> { 'r', 'b' }));
    }
};

QTEST_MAIN(TestFlowBlockRuntime)
#include "tst_flowblockruntime.moc"
