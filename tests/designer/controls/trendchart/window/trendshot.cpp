// Not a test: pictures of the trend chart and X-Y curve dialogs' pages, of
// the history trend's pages and of a screen with a trend chart and an X-Y
// curve as their dialogs build them.
#include "app/mainwindow.h"
#include "commands_fixture.h"
#include "controls/trendchart/qtrendattr.h"
#include "controls/trendchart/qtrenddlg.h"
#include "controls/trendrecords/histrendaxispage.h"
#include "controls/trendrecords/histrendgenpage.h"
#include "controls/xycurve/xytrend.h"
#include "controls/xycurve/xytrenddlg.h"
#include "editor/zuddrawscene.h"
#include "project/systemparameters.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Grabs each page of the trend chart and X-Y curve dialogs, then the two history trend pages, and
// saves them as numbered or named PNG files. Both plot dialogs are accepted after their pages are
// taken, and copies of the controls they made are placed on the editor's scene, which is rendered
// into a last picture. All output goes to the directory named by the first argument, or to the
// current one.
void grabTabs(QApplication& app, TrendPlotDialog& dialog, const QString& out, const char* name)
{
    dialog.show();
    for (int i = 0; i < dialog.tabWidget->count(); ++i) {
        dialog.tabWidget->setCurrentIndex(i);
        // The page change is only drawn once its events are handled, so this has to come between
        // selecting a tab and grabbing it.
        app.processEvents();
        dialog.grab().save(QStringLiteral("%1/%2-tab%3.png").arg(out, QLatin1String(name)).arg(i));
    }
    dialog.hide();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    QTemporaryDir home;
    CommandsFixture::Editor editor(home);

    QTrend trend(nullptr, nullptr);
    grabTabs(app, trend, out, "trend");
    trend.accept->click();
    XYTrendDlg xy(nullptr, nullptr);
    grabTabs(app, xy, out, "xycurve");
    xy.accept->click();

    // The dialog below receives a pointer to this record, so it is declared first and outlives the
    // dialog.
    DataLogRecord log;
    log.sHisdatalogName = QStringLiteral("Boiler log");
    for (const char* n : { "Temperature", "Pressure", "Flow" }) {
        DataLogItem item;
        item.sAddrName = QString::fromLatin1(n);
        log.items.append(item);
    }
    QHisTrendDisplayGenDlg general(nullptr, &log);
    general.loadItem(nullptr);
    general.show();
    app.processEvents();
    general.grab().save(out + "/histrend-general.png");
    QHisTrendDisplayXYDlg axis;
    axis.loadItem(nullptr);
    axis.show();
    app.processEvents();
    axis.grab().save(out + "/histrend-axis.png");

    ZudDrawScene* scene = editor.scene();
    // Both results are needed, as the second control is placed by the first one's height. Without
    // them the scene stays as it was.
    if (trend.resultChart() && xy.resultCurve()) {
        // Copies go into the scene, and the dialogs keep the controls they built.
        QGraphicsItem* a = trend.resultChart()->Clone();
        QGraphicsItem* b = xy.resultCurve()->Clone();
        a->setPos(10, 10);
        // Stacks the curve under the chart with a gap of 10: a chart 230 high would put it at y =
        // 250.
        b->setPos(10, 10 + a->boundingRect().height() + 10);
        scene->addSceneItem(a, 1);
        scene->addSceneItem(b, 2);
    }
    // The picture is fitted to the items with a margin of 5 on each side, so its size follows from
    // what the dialogs built.
    const QRectF area = scene->itemsBoundingRect().adjusted(-5, -5, 5, 5);
    QImage image(area.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        scene->render(&p, QRectF(QPointF(0, 0), area.size()), area);
    }
    image.save(out + "/trend-screen.png");
    return 0;
}
