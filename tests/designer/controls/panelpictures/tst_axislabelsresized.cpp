// The division texts of the trend chart, the data group and the history
// trend after the editor's handles resize the control, small and large, and
// small and then large again: each label shows whole, apart from its
// neighbours, the X labels under the plot and the Y labels left of it, in
// the designer's picture and on the panel (which shows the compiled picture,
// or, for the history trend's times, draws them itself).
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "commands_fixture.h"
#include "controls/trendrecords/trendframes.h"
#include "editor/controlpreviewdialog.h"
#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"
#include "interact_fixture.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "items/qsimpletextitem.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"
#include "shared/panelpicture_fixture.h"

#include <rt_testapi.h>

#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

using CommandsFixture::Editor;
using namespace ControlWindow;
using namespace PanelPicture;

namespace {

struct Label
{
    QSimpleTextItem* item = nullptr;
    int index = 0;
    bool vertical = false;
    QRect ink; // in the designer's picture
};

QList<Label> labelsOf(QItemGroup* control)
{
    static const QRegularExpression name(
        QStringLiteral("^(VTxt|YMainText|HTxt|XMainText)([0-9]+)$"));
    QList<Label> out;
    for (QGraphicsItem* child : control->childItems()) {
        const QRegularExpressionMatch m = name.match(child->data(ItemIds::NameKey).toString());
        if (child->type() != ItemIds::SimpleTextType || !m.hasMatch()
            || static_cast<QSimpleTextItem*>(child)->text().isEmpty())
            continue;
        Label l;
        l.item = static_cast<QSimpleTextItem*>(child);
        l.index = m.captured(2).toInt();
        l.vertical = m.captured(1).startsWith(QLatin1Char('V')) || m.captured(1).startsWith('Y');
        out << l;
    }
    std::sort(out.begin(), out.end(), [](const Label& a, const Label& b) {
        return a.vertical != b.vertical ? a.vertical < b.vertical : a.index < b.index;
    });
    return out;
}

QRectF plotOf(QItemGroup* control)
{
    for (QGraphicsItem* child : control->childItems()) {
        const QString n = child->data(ItemIds::NameKey).toString();
        if (n == QLatin1String("backRect") || n == QLatin1String("mBGRect"))
            return child->sceneBoundingRect();
    }
    return {};
}

QImage rendered(ZudDrawScene* scene)
{
    const QRectF r = scene->sceneRect();
    QImage picture(int(r.width()), int(r.height()), QImage::Format_RGB32);
    picture.fill(Qt::white);
    scene->clearSelection();
    QPainter painter(&picture);
    scene->render(&painter, QRectF(QPointF(0, 0), QSizeF(picture.size())), r);
    return picture;
}

QRect differing(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// How wide the label's text shows when nothing cuts it or lies beside it.
int wholeWidth(const QSimpleTextItem* text)
{
    QImage picture(600, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setFont(text->font());
        painter.setPen(Qt::black);
        painter.drawText(QPointF(20, 120), text->text());
    }
    QImage blank(picture.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    return differing(picture, blank).width();
}

// Each label's ink in the designer's picture: the scene with only that
// label shown against the scene with none.
void findInk(ZudDrawScene* scene, QList<Label>& labels)
{
    for (Label& l : labels)
        l.item->hide();
    const QImage none = rendered(scene);
    for (Label& l : labels) {
        l.item->show();
        l.ink = differing(rendered(scene), none);
        l.item->hide();
    }
    for (Label& l : labels)
        l.item->show();
}

// The texts in a band of the panel's frame: runs of columns that hold ink,
// those less than `gap` columns apart taken as one.
QList<QPair<int, int>> inkRuns(const QImage& frame, const QRect& band, QRgb background, int gap)
{
    QList<QPair<int, int>> runs;
    for (int x = band.left(); x <= band.right(); ++x) {
        bool ink = false;
        for (int y = band.top(); y <= band.bottom() && !ink; ++y)
            ink = (frame.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF);
        if (!ink)
            continue;
        if (!runs.isEmpty() && x - runs.last().second <= gap)
            runs.last().second = x;
        else
            runs << qMakePair(x, x);
    }
    return runs;
}

} // namespace

class TestAxisLabelsResized : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { bEnglishUi = 1; }
    void cleanup()
    {
        rt_test_stop();
        Prompter::reset();
    }

    void wholeAndApartAfterAHandleDrag_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<QSize>>("sizes"); // the handle drags, one after the other
        // Below about 160 pixels across "1000" has no room left of the plot at
        // 6 pixels, the smallest size a text is read at: it is cut there.
        QTest::addColumn<bool>("yWhole");
        const struct
        {
            int code;
            const char* name;
            QSize small;
        } kinds[] = {
            { ItemIds::KindTrend, "trend chart", QSize(160, 120) },
            { ItemIds::KindDataGroup, "data group", QSize(160, 120) },
            { ItemIds::KindHisTrend, "history trend", QSize(200, 160) },
        };
        const QSize large(390, 450);
        for (const auto& k : kinds) {
            QTest::addRow("%s, small", k.name) << k.code << QList<QSize> { k.small } << true;
            QTest::addRow("%s, large", k.name) << k.code << QList<QSize> { large } << true;
            QTest::addRow("%s, small then large", k.name)
                << k.code << QList<QSize> { QSize(70, 50), large } << true;
            QTest::addRow("%s, large then small", k.name)
                << k.code << QList<QSize> { large, k.small } << true;
        }
        QTest::addRow("trend chart, 100 x 90")
            << int(ItemIds::KindTrend) << QList<QSize> { QSize(100, 90) } << false;
        QTest::addRow("data group, 100 x 90")
            << int(ItemIds::KindDataGroup) << QList<QSize> { QSize(100, 90) } << false;
    }
    void wholeAndApartAfterAHandleDrag()
    {
        QFETCH(int, code);
        QFETCH(QList<QSize>, sizes);
        QFETCH(bool, yWhole);
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        ZudDrawScene* scene = editor.scene();
        // The data log a history trend shows.
        addDataLog(*w->session().systemParameters(), 5);
        Prompter::setDialogHandler([code](QDialog& d) {
            return acceptAsUser(d, 0, [code](ControlPreviewDialog& c) { newUserChoices(code, c); });
        });
        QVERIFY2(w->editor().createControl(code), qPrintable(editor.boxes.join('\n')));
        scene->m_dragOrigin = scene->m_pressPos = QPointF(10, 10);
        scene->m_releasePos = QPointF(330, 190);
        w->AddItemToScene();
        QItemGroup* control = nullptr;
        for (QGraphicsItem* it : scene->topLevelItems())
            if (auto* g = dynamic_cast<QItemGroup*>(it); g && g->kindId() == code)
                control = g;
        QVERIFY(control);

        // The editor's own handle drag: the bottom-right handle, in steps.
        ZudDrawTool::s_drawMode = ZudDrawTool::kSelectMode;
        InteractFixture::Driver driver(scene);
        for (const QSize& size : sizes) {
            control->setSelected(true);
            const QRectF r = control->sceneBoundingRect();
            driver.drag(r.bottomRight(), r.topLeft() + QPointF(size.width(), size.height()), 8);
            QCOMPARE(control->sceneBoundingRect().size().toSize(), size);
        }
        const QString name = QStringLiteral("axislabels-%1").arg(QTest::currentDataTag());

        QList<Label> labels = labelsOf(control);
        QVERIFY(labels.size() > 4);
        findInk(scene, labels);
        const QRect box = control->sceneBoundingRect().toAlignedRect();
        const QRectF plot = plotOf(control);
        QVERIFY(!plot.isEmpty());
        QStringList wrong;
        const Label* before = nullptr;
        for (const Label& l : labels) {
            const QString what = QStringLiteral("\"%1\" (%2)")
                                     .arg(l.item->text(),
                                         l.ink.isEmpty() ? QStringLiteral("no ink")
                                                         : QStringLiteral("%1, %2, %3 x %4")
                                                               .arg(l.ink.x())
                                                               .arg(l.ink.y())
                                                               .arg(l.ink.width())
                                                               .arg(l.ink.height()));
            if (l.ink.isEmpty() || !box.contains(l.ink))
                wrong << what + QStringLiteral(" is not within the control");
            else if (l.ink.width() < wholeWidth(l.item) - 1 && (yWhole || !l.vertical))
                wrong << what + QStringLiteral(" is cut");
            if (!l.vertical && l.ink.top() <= plot.bottom())
                wrong << what + QStringLiteral(" is not under the plot");
            if (l.vertical && l.ink.right() >= plot.left() && yWhole)
                wrong << what + QStringLiteral(" is not left of the plot");
            if (before && before->vertical == l.vertical
                && before->ink.adjusted(-1, -1, 1, 1).intersects(l.ink))
                wrong << what + QStringLiteral(" touches \"%1\"").arg(before->item->text());
            before = &l;
        }
        // The sample curves stand in, in the designer only, for what the
        // running part plots; drawn from a random seed, one that starts on
        // the plot's left edge puts half its pen over a label beside it.
        TrendFrames::showSampleCurves(control, false);
        const QImage designer = designerPicture(scene);
        save(name + QStringLiteral("-designer"), designer);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));

        w->createsavedlg();
        Compile compile;
        QVERIFY2(
            compile.run(w, projectFileIn(home.path())), qPrintable(compile.messages.join('\n')));
        rt_test_set_clock(1709634030);
        QCOMPARE(rt_test_start(compile.out.path().toUtf8().constData(),
                     qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0),
            1);
        rt_test_advance(1000);
        const QImage panel = panelFrame(QSize(800, 480));
        save(name + QStringLiteral("-panel"), panel);
        if (code != ItemIds::KindHisTrend) {
            // The labels are the compiled picture's. The plot is the running
            // part's to draw, so a cut label's ink that reaches into it is
            // compared only outside it.
            const QRect drawnByThePart = plot.toAlignedRect();
            for (const Label& l : labels) {
                QRect outside = l.ink;
                if (l.vertical && outside.right() >= drawnByThePart.left())
                    outside.setRight(drawnByThePart.left() - 1);
                if (!l.vertical && outside.top() <= drawnByThePart.bottom())
                    outside.setTop(drawnByThePart.bottom() + 1);
                if (outside.isEmpty())
                    continue;
                const Difference d = compare(designer, panel, outside);
                QVERIFY2(d.pixels == 0,
                    qPrintable(
                        QStringLiteral("\"%1\": %2").arg(l.item->text(), disagreement(d, {}))));
            }
            return;
        }
        // The history trend draws its times itself, under the chart: each
        // whole within the control and apart from the next.
        int times = 0;
        for (const Label& l : labels)
            times += l.vertical ? 0 : 1;
        // Under the ticks (10 of the 40 units under the plot).
        const int below = int(plot.bottom() + (box.bottom() - plot.bottom()) * 10 / 40) + 2;
        const QRect band(box.left() + 1, below, box.width() - 2, box.bottom() - below);
        const QRgb ground = panel.pixel(band.left() + 1, band.bottom());
        // The characters of one time stand at most 5 columns apart in the
        // panel's fonts of 12 and 16 pixels.
        const QList<QPair<int, int>> runs = inkRuns(panel, band, ground, 6);
        QStringList seen;
        for (const auto& r : runs)
            seen << QStringLiteral("%1..%2").arg(r.first).arg(r.second);
        QVERIFY2(runs.size() == times,
            qPrintable(QStringLiteral("%1 times drawn apart, %2 expected: %3")
                           .arg(runs.size())
                           .arg(times)
                           .arg(seen.join(QStringLiteral(", ")))));
        QRect ink;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                if ((panel.pixel(x, y) & 0xFFFFFF) != (ground & 0xFFFFFF))
                    ink |= QRect(x, y, 1, 1);
        QVERIFY2(ink.bottom() < box.bottom(), "the times run into the control's bottom edge");
    }
};

QTEST_MAIN(TestAxisLabelsResized)
#include "tst_axislabelsresized.moc"
