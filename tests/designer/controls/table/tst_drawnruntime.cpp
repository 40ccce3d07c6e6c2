// A screen with a table, a scale and a message board, compiled and run by
// the panel runtime: none of them gets a record, all three are part of the
// screen's background.
#include "base/uilanguage.h"
#include "controls/messageboard/messageboarditem.h"
#include "controls/scale/scalebuilder.h"
#include "controls/scale/scaleitem.h"
#include "controls/table/tableitem.h"
#include "editor/zuddrawscene.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "shared/panelrun_fixture.h"

#include <rt_testapi.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace PanelRun;

namespace {

// Near enough: the panel keeps 16 bits per pixel.
bool near(QRgb a, const QColor& b)
{
    const QColor c(a);
    return qAbs(c.red() - b.red()) < 12 && qAbs(c.green() - b.green()) < 12
        && qAbs(c.blue() - b.blue()) < 12;
}

// Whether a pixel of the colour lies on the row from x0 to x1 at y.
bool rowHas(int x0, int x1, int y, const QColor& colour)
{
    for (int x = x0; x <= x1; ++x)
        if (near(rt_test_pixel(x, y), colour))
            return true;
    return false;
}

} // namespace

class TestDrawnRuntime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }
    void cleanup() { rt_test_stop(); }

    void paintedIntoTheBackground()
    {
        auto* scene = mainScene();

        auto* table = new QTableItem;
        table->nHNumber = 2;
        table->nVNumber = 2;
        table->backColor = QColor(0, 160, 0);
        table->borderColor = Qt::black;
        table->lineColor = QColor(255, 0, 0);
        table->buildGrid();
        table->setPos(100, 100);
        scene->addSceneItem(table, 1);

        ScaleBuild build;
        build.lineColor = QColor(0, 0, 255);
        build.position = 2;
        auto* scale = ScaleBuilder::build(build);
        scale->setPos(400, 100);
        scene->addSceneItem(scale, 2);

        auto* board = new qMessageBoradAttr;
        auto* back = new QRectItem(QRectF(0, 0, 200, 60), nullptr);
        back->setBackColor(QColor(255, 255, 0));
        back->setLineType(0);
        board->addToGroup(back);
        board->addToGroup(new QSimpleTextItem(QRectF(0, 0, 200, 20), QString(), nullptr));
        board->nCaptionFontSize = 12;
        board->setLanguageCount(1);
        board->setLanguage(0);
        board->setPos(100, 350);
        scene->addSceneItem(board, 3);

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        QFile records(dir.filePath("compile/ControlPara.dat"));
        if (records.open(QIODevice::ReadOnly))
            QCOMPARE(records.size(), 0);

        rt_test_advance(300);
        QVERIFY(near(rt_test_pixel(140, 140), QColor(0, 160, 0))); // a cell
        QVERIFY(rowHas(176, 184, 140, QColor(255, 0, 0))); // the column line at 180
        QVERIFY(rowHas(446, 454, 150, QColor(0, 0, 255))); // the scale's main line at 450
        QVERIFY(near(rt_test_pixel(280, 400), QColor(255, 255, 0))); // the board
    }
};

QTEST_MAIN(TestDrawnRuntime)
#include "tst_drawnruntime.moc"
