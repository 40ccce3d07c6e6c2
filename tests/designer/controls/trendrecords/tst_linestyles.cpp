// A curve's line style looks one way in the three places a user meets it:
// the icon of its entry in the channel pages' style list, the curve the
// designer draws with it, and the curve the panel draws.
#include "base/uilanguage.h"
#include "controls/trendrecords/trendpagetools.h"
#include "editor/zuddrawscene.h"
#include "items/qfoldlineitem.h"
#include "shared/panelrun_fixture.h"

#include <pkit.h>
#include <rt_drawers.h>
#include <rt_testapi.h>

#include <QComboBox>
#include <QGraphicsScene>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The dash pattern of a row of drawn and undrawn dots: "solid", or its
// repeating runs, "L" for a dash (longer than the gap after it) and "S" for
// a dot, starting at a dash. The first and the last run may be cut and are
// left out.
QString patternOf(const QVector<bool>& drawn)
{
    QVector<int> runs, gaps;
    int i = 0;
    while (i < drawn.size() && !drawn.at(i))
        ++i;
    while (i < drawn.size()) {
        int n = 0, gap = 0;
        for (; i < drawn.size() && drawn.at(i); ++i)
            ++n;
        for (; i < drawn.size() && !drawn.at(i); ++i)
            ++gap;
        runs << n;
        gaps << gap;
    }
    if (runs.size() == 1)
        return QStringLiteral("solid");
    if (runs.size() < 4)
        return QStringLiteral("too short: %1 runs").arg(runs.size());
    QString kinds;
    for (int k = 1; k + 1 < runs.size(); ++k)
        kinds += runs.at(k) > gaps.at(k) ? QLatin1Char('L') : QLatin1Char('S');
    for (int period = 1; period <= 3 && period <= kinds.size(); ++period) {
        bool repeats = true;
        for (int k = period; k < kinds.size() && repeats; ++k)
            repeats = kinds.at(k) == kinds.at(k - period);
        if (!repeats)
            continue;
        QString cycle = kinds.left(period);
        const int dash = cycle.indexOf(QLatin1Char('L'));
        if (dash > 0)
            cycle = cycle.mid(dash) + cycle.left(dash);
        return cycle;
    }
    return QStringLiteral("irregular: ") + kinds;
}

bool darkPixel(QRgb rgb)
{
    return qGray(rgb) < 128 && qAlpha(rgb) > 128;
}

QVector<bool> rowOf(const QImage& image, int y, int from, int to)
{
    QVector<bool> out;
    for (int x = from; x < to; ++x)
        out << darkPixel(image.pixel(x, y));
    return out;
}

// The icon of entry e of a channel page's style list, at twice its size.
QString iconPattern(int entry)
{
    QComboBox box;
    TrendPageTools::fillLineStyles(&box);
    const QImage icon = box.itemIcon(entry).pixmap(QSize(64, 32)).toImage();
    if (icon.size() != QSize(64, 32))
        return QStringLiteral("icon of %1 x %2").arg(icon.width()).arg(icon.height());
    return patternOf(rowOf(icon, 16, 0, 64));
}

// The curve the designer draws in line style `code`: a level line.
QString designerPattern(int code)
{
    QPainterPath path(QPointF(10, 10));
    path.lineTo(QPointF(210, 10));
    QGraphicsScene scene;
    auto* curve = new QFoldLineItem(path, nullptr);
    curve->setLineType(code);
    curve->setLineColor(Qt::black);
    scene.addItem(curve);
    QImage out(240, 20, QImage::Format_ARGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    scene.render(&painter, QRectF(0, 0, 240, 20), QRectF(0, 0, 240, 20));
    painter.end();
    return patternOf(rowOf(out, 10, 0, 240));
}

// The curve the panel draws in line style `code` through a corner: the
// level part, left of the corner, and the rising part after it.
QString panelPattern(int code, int y)
{
    const pkit_point_t points[]
        = { { 100, int16_t(y) }, { 300, int16_t(y) }, { 300, int16_t(y - 60) } };
    QVector<quint32> before;
    for (int x = 90; x < 310; ++x)
        before << rt_test_pixel(x, y);
    pkit_set_color(0x102030);
    DrawCurveLine(points, 3, code);
    QVector<bool> drawn;
    for (int x = 90; x < 310; ++x)
        drawn << (rt_test_pixel(x, y) != before.at(x - 90));
    return patternOf(drawn);
}

} // namespace

class TestLineStyles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }
    void cleanup() { rt_test_stop(); }

    void oneLookInIconDesignerAndPanel()
    {
        struct Style
        {
            int code;
            const char* look;
        };
        const Style styles[]
            = { { 1, "solid" }, { 2, "L" }, { 3, "S" }, { 4, "LS" }, { 5, "LSS" } };
        QTemporaryDir dir;
        QVERIFY(PanelRun::compileAndStart(dir, { PanelRun::mainScene() }, 1));
        rt_test_advance(200);
        QComboBox box;
        TrendPageTools::fillLineStyles(&box);
        QCOMPARE(box.count(), int(std::size(styles)));
        for (const Style& s : styles) {
            const QString look = QString::fromLatin1(s.look);
            // Entry e of the list stands for line style e + 1.
            QCOMPARE(box.itemText(s.code - 1), QString::number(s.code - 1));
            QCOMPARE(QStringLiteral("icon %1: ").arg(s.code) + iconPattern(s.code - 1),
                QStringLiteral("icon %1: ").arg(s.code) + look);
            QCOMPARE(QStringLiteral("designer %1: ").arg(s.code) + designerPattern(s.code),
                QStringLiteral("designer %1: ").arg(s.code) + look);
            QCOMPARE(
                QStringLiteral("panel %1: ").arg(s.code) + panelPattern(s.code, 100 + 70 * s.code),
                QStringLiteral("panel %1: ").arg(s.code) + look);
        }
    }

    // The panel's dashes run on over a corner, and the corner's dot is drawn
    // once: a dash style drawn as two segments of one polyline is the same
    // as one straight line of their length.
    void dashesRunOnOverCorners()
    {
        QTemporaryDir dir;
        QVERIFY(PanelRun::compileAndStart(dir, { PanelRun::mainScene() }, 1));
        rt_test_advance(200);
        pkit_set_color(0x102030);
        const pkit_point_t bent[] = { { 100, 100 }, { 137, 100 }, { 137, 160 } };
        const pkit_point_t straight[] = { { 100, 300 }, { 197, 300 } };
        DrawCurveLine(bent, 3, 4);
        DrawCurveLine(straight, 2, 4);
        const quint32 background = rt_test_pixel(50, 50);
        QString bentDots, straightDots;
        for (int i = 0; i <= 97; ++i) {
            const int bx = i <= 37 ? 100 + i : 137, by = i <= 37 ? 100 : 100 + (i - 37);
            bentDots += rt_test_pixel(bx, by) != background ? QLatin1Char('#') : QLatin1Char('.');
            straightDots
                += rt_test_pixel(100 + i, 300) != background ? QLatin1Char('#') : QLatin1Char('.');
        }
        QCOMPARE(bentDots, straightDots);
    }
};

QTEST_MAIN(TestLineStyles)
#include "tst_linestyles.moc"
