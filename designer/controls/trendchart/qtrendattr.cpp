/*
 * Supplies what sets the trend chart apart from its base class: its kind code, a copy of its own
 * type, its name and the bytes of its compiled record.
 */
#include "controls/trendchart/qtrendattr.h"

#include "base/uilanguage.h"
#include "items/controlrecord.h"

#include <QCoreApplication>

using namespace ControlRecord;

int QTrendAttr::kindId() const
{
    return ItemIds::KindTrend;
}

QGraphicsItem* QTrendAttr::Clone()
{
    return cloneInto(new QTrendAttr);
}

QString QTrendAttr::displayName() const
{
    return QCoreApplication::translate(
        "QTrendAttr", UiLanguage::pick("Trend chart", "趋势图").toUtf8().constData());
}

QByteArray QTrendAttr::compileRecord(const ControlCompileInput& in) const
{
    QByteArray r = startRecord(in, ItemIds::KindTrend);
    putI32(r, 284, leftToRight ? 1 : 0);
    putI16(r, 288, axis.xFractional);
    putF64(r, 292, axis.yMin);
    putF64(r, 300, axis.yMax);
    putBytes(r, 316, in.address(triggerAddr, 8), 36);
    putBytes(r, 352, in.address(clearAddr, 8), 36);
    // The smallest of the three counts wins: three channels with two pens write two records. Each
    // takes 24 bytes, so the second starts at 412.
    for (int k = 0; k < qMin(int(channelCount), qMin(int(pens.size()), TrendRecords::kMaxPens));
         ++k)
        putBytes(r, 388 + 24 * k, TrendRecords::penRecord(pens.at(k)), 24);
    return r;
}
