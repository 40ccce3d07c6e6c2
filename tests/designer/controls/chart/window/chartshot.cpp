// Not a test: pictures of the chart dialog on each page and of a screen
// with a chart of each form as the dialog builds them.
#include "app/mainwindow.h"
#include "commands_fixture.h"
#include "controls/chart/chartitem.h"
#include "controls/chart/donutdlg.h"
#include "controls/chart/qchartcmcolor.h"
#include "controls/chart/qchartcommon.h"
#include "controls/chart/qchartdlg.h"
#include "controls/chart/qchartmecolor.h"
#include "controls/chart/qchartmeter.h"
#include "editor/zuddrawscene.h"
#include "items/itemhandle.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

// The first argument names the directory for the pictures; without one they go to the current
// directory.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    // Declared before the editor that uses it, so the directory is removed only after the editor
    // is gone.
    QTemporaryDir home;
    CommandsFixture::Editor editor(home);
    // Turning to a tab only queues its layout and painting. Handling the events first makes the
    // grab show the finished page.
    const auto shoot = [&](QChartDlg& d, int tab, const char* name) {
        d.tabWidget->setCurrentIndex(tab);
        app.processEvents();
        d.grab().save(out + QLatin1Char('/') + QLatin1String(name));
    };
    // Holds clones, because each dialog ends with its block and the charts are needed later for
    // the common screen.
    QList<ChartItem*> made;
    {
        QChartDlg d(nullptr, nullptr);
        d.show();
        d.barColourPage()->m_patterncmbox->setCurrentIndex(1);
        d.barColourPage()->setshowcolorbtnColor(QColor(40, 160, 60));
        shoot(d, 0, "chart-bar-basic.png");
        shoot(d, 1, "chart-bar-shape.png");
        d.accept->click();
        made << static_cast<ChartItem*>(d.resultItem()->Clone());
    }
    {
        QChartDlg d(nullptr, nullptr);
        d.show();
        d.barPage()->forms.meter->click();
        d.meterColourPage()->m_load_shape->setCurrentIndex(3);
        d.meterColourPage()->m_PointTypecbBox->setCurrentIndex(2);
        shoot(d, 0, "chart-meter-basic.png");
        shoot(d, 1, "chart-meter-shape.png");
        d.accept->click();
        made << static_cast<ChartItem*>(d.resultItem()->Clone());
    }
    // The arc and the ring share one dialog form, so both passes click the ring button. Only the
    // arc pass sets angles and a colour and takes a picture; the ring keeps the defaults.
    for (bool ring : { false, true }) {
        QChartDlg d(nullptr, nullptr);
        d.show();
        d.barPage()->forms.ring->click();
        DonutDlg* donut = d.donutPage();
        if (!ring) {
            donut->drawArcRadio->click();
            donut->radiusStarAngle->setText(QStringLiteral("90"));
            donut->radiusAngle->setText(QStringLiteral("270"));
            donut->SetLineColor(QColor(30, 90, 220));
            shoot(d, 0, "chart-donut-basic.png");
        }
        d.accept->click();
        made << static_cast<ChartItem*>(d.resultItem()->Clone());
    }

    ZudDrawScene* scene = editor.scene();
    // The charts stand at x 20, 150, 280 and 410. The last is 100 wide and ends at 510, inside the
    // picture's 560.
    int x = 20;
    int order = 1;
    for (ChartItem* chart : made) {
        ItemHandle h(chart);
        h.setItemWidth(chart->chartKind == ChartItem::Bar ? 60 : 100);
        h.setItemHeight(100);
        // Moves the chart by the distance from its visible corner to (x, 30), so it lands there
        // wherever it stood before.
        chart->setPos(chart->pos() + QPointF(x, 30) - chart->sceneBoundingRect().topLeft());
        scene->addSceneItem(chart, order++);
        x += 130;
    }
    QImage image(560, 180, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is saved.
        QPainter p(&image);
        scene->render(&p, QRectF(0, 0, 560, 180), QRectF(0, 0, 560, 180));
    }
    image.save(out + "/chart-screen.png");
    return 0;
}
