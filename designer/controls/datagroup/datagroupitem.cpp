/*
 * Holds the chart settings of a data group and turns them into the item's child graphics, its
 * copies and its address lists. The fields are the shared state: buildDataGroupChart gathers them
 * into one look for TrendFrames, which draws the preview, and setState then shows or hides the
 * sample curves among those children. Clone carries over both the children and the fields, so a
 * copy needs no rebuild. The address methods hand out readAddr by value or the address fields by
 * pointer, so a caller holding pointers works on this item itself.
 */
#include "controls/datagroup/datagroupitem.h"

#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/trendrecords/trendframes.h"
#include "items/groupcopy.h"

#include <QCoreApplication>

namespace {

// Files of this version and older show the stored Y maximum whatever its source.
constexpr int kLastFixedMaxVersion = 114;

} // namespace

QTrendDataGroupAttr::QTrendDataGroupAttr()
    : QVisableItem(nullptr)
{
    triggerAddr.setDefault(false);
    readAddr.setDefault(true);
    sampleAddr.setDefault(true);
}

int QTrendDataGroupAttr::kindId() const
{
    return ItemIds::KindDataGroup;
}

QGraphicsItem* QTrendDataGroupAttr::Clone()
{
    // The children are copied before the fields because a copy without children is useless: it is
    // deleted and the caller gets nullptr, which it has to expect. A new field must be added to
    // the assignments below, or copies fall back to its default.
    auto* copy = new QTrendDataGroupAttr;
    copyGroupChildren(*this, *copy);
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy->setSecurityProperty(m_security);
    copy->bLeftToRight = bLeftToRight;
    copy->nSampleMode = nSampleMode;
    copy->nDataType = nDataType;
    copy->triggerAddr = triggerAddr;
    copy->readAddr = readAddr;
    copy->sampleAddr = sampleAddr;
    copy->nSampleCount = nSampleCount;
    copy->bDrawPoint = bDrawPoint;
    copy->nChannelCount = nChannelCount;
    copy->bDrawLine = bDrawLine;
    copy->backColor = backColor;
    copy->frameColor = frameColor;
    copy->bottomColor = bottomColor;
    copy->pens = pens;
    copy->axisSettings = axisSettings;
    copy->m_itemId = m_itemId;
    return copy;
}

QList<AddrInfo> QTrendDataGroupAttr::addressRecords()
{
    return { readAddr };
}

void QTrendDataGroupAttr::setAddressRecords(const QList<AddrInfo>& records)
{
    // An empty list leaves the address as it was, and records after the first are ignored,
    // matching the one record that addressRecords gives.
    if (!records.isEmpty())
        readAddr = records.first();
}

void QTrendDataGroupAttr::setState(int state, int language)
{
    Q_UNUSED(language);
    TrendFrames::showSampleCurves(this, state != 0);
}

QString QTrendDataGroupAttr::displayName() const
{
    return QCoreApplication::translate(
        "QObject", UiLanguage::pick("Data Group", "数据群组").toUtf8().constData());
}

QVector<ItemAddressEntry> QTrendDataGroupAttr::addressList()
{
    const auto text = [](const char* en, const char* zh) {
        return QCoreApplication::translate(
            "QObject", UiLanguage::pick(en, zh).toUtf8().constData());
    };
    m_addressList = QVisableItem::addressList();
    m_addressList.append(ItemAddressEntry { &triggerAddr, text("trigger addr", "触发地址"), 0 });
    // The word count is worked out at the time of the call, so the list must be fetched again
    // after the sample count or data type changes. For example, 60 samples of a two-word type give
    // 120 words, and 1000 samples are held to 800 and give 1600.
    m_addressList.append(ItemAddressEntry { &readAddr, text("Read addr", "读取地址"), 1,
        PanelWrite::None, readWords(nSampleCount, nDataType) });
    m_addressList.append(ItemAddressEntry {
        &sampleAddr, text("Sample addr", "采样地址"), 1, PanelWrite::None, valueWords(nDataType) });
    return m_addressList;
}

int QTrendDataGroupAttr::fitFontSize(int pixels)
{
    return TrendFrames::fitFontSize(pixels);
}

void QTrendDataGroupAttr::scaleFonts(double scale)
{
    TrendFrames::scaleFonts(this, axisSettings, scale);
}

double QTrendDataGroupAttr::previewYMax() const
{
    // With version 115 and a nonzero limit source the result is 1000; with version 114, or source
    // 0, it is the stored yMax.
    return ProjectStream::formatVersion() > kLastFixedMaxVersion && axisSettings.yLimitSource != 0
        ? 1000.0
        : axisSettings.yMax;
}

void QTrendDataGroupAttr::buildDataGroupChart(quint32 seed)
{
    TrendFrames::DataGroupLook look;
    look.background = backColor;
    look.plot = bottomColor;
    look.plotLine = frameColor;
    look.pens = pens;
    look.axis = axisSettings;
    look.sampleCount = nSampleCount;
    look.yMax = previewYMax();
    TrendFrames::buildDataGroupChart(this, look, seed);
}

QList<AddrInfo*> QTrendDataGroupAttr::keptAddresses()
{
    QList<AddrInfo*> out = QVisableItem::keptAddresses();
    keepAddresses(out, { &triggerAddr, &readAddr, &sampleAddr, &axisSettings.yMaxLimitAddr });
    return out;
}
