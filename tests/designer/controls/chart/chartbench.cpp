// Run by hand: the control records of 200 screens of 20 charts and trend
// controls each (bars, meters, donuts, trend charts, X-Y curves), beside the
// floor: as many records of the same sizes filled with zeros.
#include "../../shared/stagedprogram.h"
#include "controls/chart/chartitem.h"
#include "controls/chart/chartshapes.h"
#include "controls/chart/meterdial.h"
#include "controls/trendchart/qtrendattr.h"
#include "controls/trendrecords/trendframes.h"
#include "controls/xycurve/xytrend.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <memory>
#include <vector>

// Builds 20 controls, four each of bar, meter, donut, trend chart and X-Y curve, and times the
// compile of all of them for 200 screen indexes. The length of each record is kept, so a second
// timed loop can create zero-filled arrays of the same lengths as the cost to compare with. One
// printed line gives both times and both byte totals.
int main(int argc, char** argv)
{
    useStagedProgramFolder();
    QApplication app(argc, argv);
    // Declared after app, so the items are destroyed while the application object still exists.
    std::vector<std::unique_ptr<QGraphicsItem>> controls;
    for (int i = 0; i < 20; ++i) {
        switch (i % 5) {
        case 0:
            controls.emplace_back(ChartShapes::buildBarItem(ChartCommonAttr()));
            break;
        case 1: {
            ChartItem* m = MeterDial::buildMeterItem(MeterDialSettings(), false, 12);
            m->chartKind = ChartItem::Meter;
            controls.emplace_back(m);
            break;
        }
        case 2:
            controls.emplace_back(ChartShapes::buildDonutItem(ChartDonutAttr()));
            break;
        case 3: {
            auto* t = new QTrendAttr;
            TrendFrames::buildTrendChart(t, 1);
            controls.emplace_back(t);
            break;
        }
        default: {
            auto* t = new XYtrend;
            TrendFrames::buildXYTrendChart(t, 1);
            controls.emplace_back(t);
            break;
        }
        }
    }
    int curves = 0;
    ControlCompileInput in;
    // The counter is not reset per screen: the first nine calls of the whole run return true, and
    // from the tenth on the answer is false.
    in.appendCurveRecord = [&curves](const QByteArray&) { return ++curves <= 9; };
    in.report = [](const QString&, int) {};
    qint64 bytes = 0;
    std::vector<int> sizes;
    QElapsedTimer timer;
    timer.start();
    for (int screen = 0; screen < 200; ++screen) {
        in.screenIndex = screen;
        for (int k = 0; k < int(controls.size()); ++k) {
            in.ordinal = k;
            QGraphicsItem* c = controls[size_t(k)].get();
            const qsizetype n = ControlKinds::of(c)->compileRecord(c, in).size();
            bytes += n;
            sizes.push_back(int(n));
        }
    }
    // Read before the restart, so the zero-fill loop is timed on its own.
    const qint64 ms = timer.elapsed();
    timer.restart();
    qint64 filled = 0;
    // The sizes come from the first loop, so filled ends equal to bytes.
    for (int n : sizes)
        filled += QByteArray(n, '\0').size();
    // The 4000 is plain text for 200 screens times 20 controls and has to follow those loop
    // bounds.
    QTextStream(stdout) << "4000 control records (" << bytes << " bytes) in " << ms
                        << " ms; floor: as many zero-filled records (" << filled << " bytes) in "
                        << timer.nsecsElapsed() / 1e6 << " ms\n";
    return 0;
}
