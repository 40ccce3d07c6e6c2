// The Y division texts of the trend chart, the history trend and the data
// group show whole when the control has been made smaller than its dialog
// builds it: in the designer's picture and on the panel, each text shows as
// wide as it is.
#include "base/uilanguage.h"
#include "controls/datagroup/datagroupitem.h"
#include "controls/histrend/qhistrendattr.h"
#include "controls/trendchart/qtrendattr.h"
#include "controls/trendrecords/trendframes.h"
#include "editor/zuddrawscene.h"
#include "items/itemhandle.h"
#include "items/itemids.h"
#include "items/qsimpletextitem.h"
#include "shared/panelpicture_fixture.h"
#include "shared/panelrun_fixture.h"

#include <rt_testapi.h>

#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace PanelPicture;
using namespace PanelRun;

namespace {

// 0 to 1000 in four divisions: "1000", "750", "500", "250", "0"; no ticks
// or grid lines beside the texts.
void axisOf(TrendAxisSettings& axis)
{
    axis.yMin = 0;
    axis.yMax = 1000;
    axis.yMajor = 4;
    axis.ySub = 0;
    axis.yFractional = 0;
    axis.yShowTicks = false;
    axis.yShowXAxis = false;
    axis.xShowYAxis = false;
}

// Built directly, without a dialog. The white background matters to the measuring: only the dark
// texts may count as ink.
QGraphicsItem* trendChart()
{
    auto* t = new QTrendAttr;
    t->channelCount = 1;
    t->samplePoints = 10;
    axisOf(t->axis);
    t->backColor = QColor(255, 255, 255);
    TrendFrames::buildTrendChart(t, 1);
    return t;
}

QGraphicsItem* historyTrend()
{
    auto* t = new QHistrendAttr;
    t->backColor = QColor(255, 255, 255);
    t->bottomColor = QColor(255, 255, 255);
    // The log and item names are set to go with the data log that addBoilerDataLog adds when the
    // panel program is compiled.
    t->dataLogName = QStringLiteral("Boiler");
    t->curveCount = 1;
    HisTrendCurve c;
    c.dataName = QStringLiteral("temp");
    c.displayMax = 1000;
    t->curves = { c };
    axisOf(t->axis);
    TrendFrames::buildHisTrendChart(
        t, t->backColor, t->bottomColor, t->curves, t->curveCount, t->axis);
    return t;
}

QGraphicsItem* dataGroup()
{
    auto* g = new QTrendDataGroupAttr;
    g->nSampleCount = 10;
    g->backColor = QColor(255, 255, 255);
    axisOf(g->axisSettings);
    g->buildDataGroupChart(1);
    return g;
}

// Splits at half brightness: a grey of 127 is ink, 128 is not, so the faint edge of a smoothed
// letter is left out.
bool ink(QRgb rgb)
{
    return qGray(rgb) < 128;
}

// The columns of the box that hold ink, from the first to the last.
int inkWidth(const QImage& picture, const QRect& box)
{
    int first = -1, last = -1;
    // Clipping to the picture keeps pixel() inside its range; a box wholly outside gives an empty
    // rectangle, no loop and a width of 0.
    const QRect inside = box.intersected(picture.rect());
    for (int x = inside.left(); x <= inside.right(); ++x) {
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (ink(picture.pixel(x, y))) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    // Gaps between letters count as part of the width: ink in columns 12 and 19 alone gives 19 -
    // 12 + 1 = 8. No ink gives 0.
    return first < 0 ? 0 : last - first + 1;
}

// How wide the text shows when nothing cuts it.
int wholeWidth(const QSimpleTextItem* text)
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is read. The start at (20, 60)
        // leaves space on all sides, so the picture's edge cuts nothing off.
        QPainter painter(&picture);
        painter.setFont(text->font());
        painter.setPen(Qt::black);
        painter.drawText(QPointF(20, 60), text->text());
    }
    return inkWidth(panelPixels(picture), picture.rect());
}

// Ties a text to its uncut width and to the place in a picture where it should appear.
struct YText
{
    QString text;
    int whole;
    QRect band; // its rows, from the control's left edge to the plot's
};

// Positions are taken in scene coordinates as they are at the call, so this must run after the
// control has its final place and size.
QList<YText> yTexts(QGraphicsItem* control)
{
    static const QRegularExpression name(QStringLiteral("^(VTxt|YMainText)[0-9]+$"));
    QRectF plot;
    // The plot's rectangle has one of two names, depending on the kind of control. It is found in
    // a pass of its own, because every band below needs its left edge.
    for (QGraphicsItem* child : control->childItems()) {
        const QString n = child->data(ItemIds::NameKey).toString();
        if (n == QLatin1String("backRect") || n == QLatin1String("mBGRect"))
            plot = child->sceneBoundingRect();
    }
    const int left = int(control->sceneBoundingRect().left()) + 1;
    QList<YText> texts;
    for (QGraphicsItem* child : control->childItems()) {
        auto* text = dynamic_cast<QSimpleTextItem*>(child);
        if (!text || !name.match(text->data(ItemIds::NameKey).toString()).hasMatch())
            continue;
        const QRectF r = text->sceneBoundingRect();
        // The band stops short of both frames, whose lines would count as ink: a control edge at
        // 40 gives a first column of 41, a plot edge at 80 a last one of 78.
        texts.append({ text->text(), wholeWidth(text),
            QRect(QPoint(left, int(r.top())), QPoint(int(plot.left()) - 2, int(r.bottom()))) });
    }
    return texts;
}

} // namespace

class TestAxisTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }
    // Stops the panel run after every row, also when a check has failed, so the next row starts
    // its own.
    void cleanup() { rt_test_stop(); }

    // The builders are wrapped in std::function because QFETCH must name exactly the type the
    // column was declared with.
    void wholeWhenMadeSmaller_data()
    {
        QTest::addColumn<std::function<QGraphicsItem*()>>("make");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("trend chart, half") << std::function(trendChart) << QSizeF(200, 150);
        QTest::newRow("history trend, half") << std::function(historyTrend) << QSizeF(200, 150);
        QTest::newRow("data group, half") << std::function(dataGroup) << QSizeF(200, 150);
        QTest::newRow("trend chart, narrow") << std::function(trendChart) << QSizeF(280, 250);
    }
    void wholeWhenMadeSmaller()
    {
        QFETCH(std::function<QGraphicsItem*()>, make);
        QFETCH(QSizeF, size);
        ZudDrawScene* scene = mainScene();
        QGraphicsItem* control = make();
        control->setPos(40, 40);
        // The control joins the scene before it is resized, as in the designer, where a finished
        // control is made smaller.
        scene->addSceneItem(control, 1);
        // As a drag of its handle, the size fields or a placement make it.
        ItemHandle(control).setItemWidth(size.width());
        ItemHandle(control).setItemHeight(size.height());
        const QList<YText> texts = yTexts(control);
        // Four divisions have five ends, so five texts. This also keeps the test from passing
        // because no text was found by name.
        QCOMPARE(texts.size(), 5);
        QStringList cut;
        auto look = [&texts, &cut](const QImage& picture, const char* where) {
            for (const YText& t : texts) {
                const int shown = inkWidth(picture, t.band);
                // One column may be missing, for rounding where the text lands: of 24 columns, 23
                // pass and 22 are listed as cut.
                if (shown < t.whole - 1)
                    cut << QStringLiteral("%1 \"%2\": %3 of %4 columns")
                               .arg(QLatin1String(where), t.text)
                               .arg(shown)
                               .arg(t.whole);
            }
        };
        // Taken before the compile; its size also sets the size of the panel frame, so the same
        // bands fit both pictures.
        const QImage designer = designerPicture(scene);
        look(designer, "designer");

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1, addBoilerDataLog));
        rt_test_advance(500);
        const QImage panel = panelFrame(designer.size());
        // Saved ahead of the check, so a row that fails has its picture too. The row's tag keeps
        // the names apart.
        save(QStringLiteral("axistexts-%1").arg(QTest::currentDataTag()), panel);
        look(panel, "panel");
        // Checked once at the end, so one failure lists the cut texts of both pictures.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }
};

QTEST_MAIN(TestAxisTexts)
#include "tst_axistexts.moc"
