/*
 * Supplies what sets the X-Y curve apart from other trend plots: its kind, its copy, its name and
 * its compiled record. The record is filled at fixed byte offsets.
 */
#include "controls/xycurve/xytrend.h"

#include "base/uilanguage.h"
#include "items/controlrecord.h"

#include <QCoreApplication>

using namespace ControlRecord;

int XYtrend::kindId() const
{
    return ItemIds::KindXYTrend;
}

QGraphicsItem* XYtrend::Clone()
{
    return cloneInto(new XYtrend);
}

QString XYtrend::displayName() const
{
    // The temporary UTF-8 buffer lives until the call ends, long enough for translate().
    return QCoreApplication::translate(
        "XYtrend", UiLanguage::pick("X-Y Curve", "X-Y曲线").toUtf8().constData());
}

QByteArray XYtrend::compileRecord(const ControlCompileInput& in) const
{
    QByteArray r = startRecord(in, ItemIds::KindXYTrend);
    putI16(r, 284, axis.xFractional);
    putI16(r, 286, axis.yFractional);
    putF64(r, 288, axis.xMin);
    putF64(r, 296, axis.xMax);
    putF64(r, 304, axis.yMin);
    putF64(r, 312, axis.yMax);
    putBytes(r, 328, in.address(triggerAddr, 8), 36);
    putBytes(r, 364, in.address(clearAddr, 8), 36);
    // The smallest of the three limits wins: 4 channels with 3 pens write three entries, at 400,
    // 424 and 448.
    for (int k = 0; k < qMin(int(channelCount), qMin(int(pens.size()), TrendRecords::kMaxPens));
         ++k)
        putBytes(r, 400 + 24 * k, TrendRecords::penRecord(pens.at(k)), 24);
    return r;
}
