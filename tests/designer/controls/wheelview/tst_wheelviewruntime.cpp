// A wheel selector compiled and run by the panel runtime: turning the
// wheel writes the value it is turned to, and the panel draws the rows'
// numbers over a picture that holds none of the editor's preview numbers.
#include "controls/wheelview/wheelviewdlg.h"
#include "controls/wheelview/wheelviewitem.h"
#include "editor/zuddrawscene.h"
#include "items/qsimpletextitem.h"
#include "shared/panelpicture_fixture.h"
#include "shared/panelrun_fixture.h"

#include <rt_testapi.h>

#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace PanelPicture;
using namespace PanelRun;

namespace {

// Three rows from 0 to 100 in steps of 10 on LW15, at (300, 150): the
// editor's preview shows 40, 50 and 60, the panel starts at 0.
WheelViewItem* numberWheel()
{
    auto* wheel = new WheelViewItem;
    WheelViewAttr a;
    a.nShowNumber = 1;
    a.nCurrentNumber = 3;
    a.nSensitivity = 5;
    a.sMin = QStringLiteral("0");
    a.sMax = QStringLiteral("100");
    a.sStep = QStringLiteral("10");
    a.sCurrent = QStringLiteral("0");
    a.nHighFontSize = 24;
    a.nLowFontSize = 16;
    a.sBackColor = QStringLiteral("85+170+255");
    a.sHighColor = QStringLiteral("255+255+255");
    a.nAlpha = 255;
    a.writeAddr.setDefault(true);
    a.writeAddr.sText = QStringLiteral("LW15");
    a.writeAddr.sNumber = QStringLiteral("15");
    wheel->setWheelViewAttr(a);
    wheel->buildShape(QRectF(0, 0, 120, 90));
    wheel->setPos(300, 150);
    return wheel;
}

// The mean height of the whitish pixels (the current row's colour) in the
// box of the picture, or -1 when there are none.
double whiteHeight(const QImage& picture, const QRect& box)
{
    double sum = 0;
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (qRed(picture.pixel(x, y)) > 230 && qGreen(picture.pixel(x, y)) > 230
                && qBlue(picture.pixel(x, y)) > 230) {
                sum += y;
                ++n;
            }
    return n ? sum / n : -1;
}

} // namespace

class TestWheelViewRuntime : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { rt_test_stop(); }

    // Dragging up turns the wheel to larger values, down to smaller ones.
    void turnedValueIsWritten()
    {
        auto* scene = mainScene();
        auto* wheel = numberWheel();
        scene->addSceneItem(wheel, 1);
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        rt_test_advance(500);
        QCOMPARE(int(rt_test_local_word(15)), 0);

        auto drag = [](int fromY, int toY) {
            rt_test_press(360, fromY);
            rt_test_advance(60);
            const int steps = 8;
            for (int i = 1; i <= steps; ++i) {
                rt_test_press(360, fromY + (toY - fromY) * i / steps);
                rt_test_advance(60);
            }
            rt_test_release();
            rt_test_advance(300);
        };
        drag(220, 160);
        const int up = rt_test_local_word(15);
        QVERIFY2(up > 0 && up <= 100 && up % 10 == 0, qPrintable(QString::number(up)));
        drag(160, 215);
        const int down = rt_test_local_word(15);
        QVERIFY2(down < up && down % 10 == 0, qPrintable(QString::number(down)));
    }

    // The compiled picture is the wheel as the editor shows it without its
    // rows' numbers: the panel draws the live ones over it.
    void pictureHoldsNoPreviewNumbers()
    {
        auto* scene = mainScene();
        auto* wheel = numberWheel();
        scene->addSceneItem(wheel, 1);
        const QImage withNumbers = designerPicture(scene);
        wheel->setState(0, 0);
        const QImage withoutNumbers = designerPicture(scene);
        wheel->setStateAndLanguage(0, 0);
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        rt_test_advance(500);

        const QRect place = partRect(0);
        QCOMPARE(place.topLeft(), QPoint(300, 150));
        const QImage picture = partPicture(0);
        QVERIFY(!picture.isNull());
        save(QStringLiteral("wheel-picture"), picture);
        save(QStringLiteral("wheel-designer"), withNumbers.copy(place));
        save(QStringLiteral("wheel-panel"), panelFrame(QSize(800, 480)).copy(place));
        const QRect all(QPoint(0, 0), place.size());
        const Difference d = compare(withoutNumbers.copy(place), picture, all);
        QVERIFY2(d.pixels == 0, qPrintable(disagreement(d, {})));
        // The preview numbers would show as a difference of their own.
        QVERIFY(compare(withNumbers.copy(place), picture, all).pixels > 50);
    }

    // The editor highlights the row in which the panel shows the current
    // value, for every row count the dialog offers.
    void currentRowWhereThePanelShowsIt_data()
    {
        QTest::addColumn<int>("rows");
        WheelView dialog(nullptr, nullptr);
        const QSpinBox* count = dialog.generalPage()->m_mainscalspin;
        for (int rows = count->minimum(); rows <= count->maximum(); ++rows)
            QTest::newRow(qPrintable(QString::number(rows))) << rows;
    }
    void currentRowWhereThePanelShowsIt()
    {
        QFETCH(int, rows);
        auto* scene = mainScene();
        auto* wheel = numberWheel();
        WheelViewAttr a = wheel->wheelViewAttr();
        a.nCurrentNumber = rows;
        wheel->setWheelViewAttr(a);
        wheel->buildShape(QRectF(300, 150, 120, 150));
        scene->addSceneItem(wheel, 1);
        // The editor's current row: the row text in the large font.
        QRectF highlighted;
        for (QGraphicsItem* c : wheel->childItems()) {
            auto* text = dynamic_cast<QSimpleTextItem*>(c);
            if (text && text->fontPixelSize() == a.nHighFontSize) {
                QVERIFY(highlighted.isEmpty());
                highlighted = c->sceneBoundingRect();
            }
        }
        QVERIFY(!highlighted.isEmpty());
        const QRect place = wheel->sceneBoundingRect().toAlignedRect();
        const double designer = whiteHeight(designerPicture(scene), place);
        QVERIFY2(designer >= highlighted.top() && designer <= highlighted.bottom(),
            qPrintable(QStringLiteral("%1 outside %2..%3")
                           .arg(designer)
                           .arg(highlighted.top())
                           .arg(highlighted.bottom())));
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        rt_test_advance(500);
        const double panel = whiteHeight(panelFrame(QSize(800, 480)), place);
        QVERIFY2(panel >= highlighted.top() && panel <= highlighted.bottom(),
            qPrintable(QStringLiteral("the panel's current row at %1, the editor's at %2..%3")
                           .arg(panel)
                           .arg(highlighted.top())
                           .arg(highlighted.bottom())));
    }
};

QTEST_MAIN(TestWheelViewRuntime)
#include "tst_wheelviewruntime.moc"
