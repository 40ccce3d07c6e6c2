/*
 * Keeps the settings common to the sampled charts and carries them through project storage,
 * copying, address handling and the panel record. writeSettings() and load() name the same fields
 * in the same order, and sameSettings() compares two controls through the bytes of the former. A
 * new stored setting therefore belongs in both, and in cloneInto(), which lists the members by
 * hand. For the panel, startRecord() appends a curve record to the project's table and returns the
 * begun control record.
 */
#include "controls/trendrecords/trendplotitem.h"

#include "base/uilanguage.h"
#include "controls/trendrecords/axistexts.h"
#include "controls/trendrecords/datatypecodes.h"
#include "controls/trendrecords/trendframes.h"
#include "items/controlrecord.h"
#include "items/fontsizes.h"
#include "items/groupcopy.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/streamguard.h"

#include <QCoreApplication>
#include <QRegularExpression>

TrendPlotItem::TrendPlotItem()
    : QVisableItem(nullptr)
{
    readAddr.setDefault(true);
}

void TrendPlotItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    writeSettings(s);
}

void TrendPlotItem::writeSettings(QDataStream& s) const
{
    s << leftToRight << channelCount << dataType << triggerAddr << readAddr << clearAddr
      << sampleTime << samplePoints << showPoints << showLines << backColor << frameColor
      << bottomColor;
    // load() reads back exactly channelCount pens, so the list must hold at least that many; with
    // three pens and a count of 2, the third is not written.
    TrendRecords::writePens(s, pens.mid(0, channelCount));
    TrendRecords::writeAxis(s, axis, TrendRecords::AxisForm::Base);
}

// Only what writeSettings() stores is compared, plus the permissions: pens beyond channelCount and
// axis fields outside the Base form make no difference.
bool TrendPlotItem::sameSettings(const TrendPlotItem& other) const
{
    const auto bytes = [](const TrendPlotItem& item) {
        QByteArray b;
        QDataStream out(&b, QIODevice::WriteOnly);
        item.writeSettings(out);
        return b;
    };
    return m_security == other.m_security && bytes(*this) == bytes(other);
}

void TrendPlotItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    // Read into a copy so that a damaged block changes nothing.
    bool ltr = leftToRight;
    qint32 channels = 0;
    qint32 type = 0;
    AddrInfo trigger, read, clear;
    qint32 time = 0, points = 0;
    bool marks = true, lines = true;
    QColor back, frame, bottom;
    s >> ltr >> channels >> type >> trigger >> read >> clear >> time >> points >> marks >> lines;
    StreamGuard::readColor(s, back);
    StreamGuard::readColor(s, frame);
    StreamGuard::readColor(s, bottom);
    // One check serves all the reads above, because QDataStream keeps its error status until it is
    // reset; it must come before channels is used as a count.
    if (!StreamGuard::ok(s))
        return;
    QList<TrendPen> readPens = pens;
    TrendAxisSettings readAxis = axis;
    // readPens() also refuses a channel count below 0 or above kMaxPens, so channels needs no
    // range check here.
    if (!TrendRecords::readPens(s, channels, readPens)
        || !TrendRecords::readAxis(s, readAxis, TrendRecords::AxisForm::Base))
        return;
    // Nothing below reads the stream, so the members change together or, after one of the returns
    // above, not at all.
    leftToRight = ltr;
    channelCount = channels;
    dataType = type;
    triggerAddr = trigger;
    readAddr = read;
    clearAddr = clear;
    sampleTime = time;
    samplePoints = points;
    showPoints = marks;
    showLines = lines;
    backColor = back;
    frameColor = frame;
    bottomColor = bottom;
    pens = readPens;
    axis = readAxis;
    // Charts scaled before their texts kept whole show them whole too.
    AxisTexts::fitToTexts(this, axis.xFontSize, axis.yFontSize);
}

void TrendPlotItem::childrenScaled()
{
    AxisTexts::fitToTexts(this, axis.xFontSize, axis.yFontSize);
}

// Takes over `copy`: without children it is deleted and null returned, so the caller may go on
// only with the returned pointer. The children are copied, not built anew, which keeps the sample
// curves as they are.
QGraphicsItem* TrendPlotItem::cloneInto(TrendPlotItem* copy)
{
    copyGroupChildren(*this, *copy);
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy->leftToRight = leftToRight;
    copy->dataType = dataType;
    copy->triggerAddr = triggerAddr;
    copy->readAddr = readAddr;
    copy->clearAddr = clearAddr;
    copy->sampleTime = sampleTime;
    copy->samplePoints = samplePoints;
    copy->showPoints = showPoints;
    copy->channelCount = channelCount;
    copy->showLines = showLines;
    copy->backColor = backColor;
    copy->frameColor = frameColor;
    copy->bottomColor = bottomColor;
    copy->pens = pens;
    copy->axis = axis;
    copy->setSecurityProperty(m_security);
    copy->m_itemId = m_itemId;
    return copy;
}

QList<AddrInfo> TrendPlotItem::addressRecords()
{
    return { readAddr };
}

// Counterpart of addressRecords(): the first record becomes the read address, further ones are
// ignored, and an empty list changes nothing.
void TrendPlotItem::setAddressRecords(const QList<AddrInfo>& records)
{
    if (!records.isEmpty())
        readAddr = records.first();
}

void TrendPlotItem::setState(int state, int language)
{
    Q_UNUSED(language);
    TrendFrames::showSampleCurves(this, state != 0);
}

// The entries point at this control's own members and must not outlive it. The word count of the
// read address is worked out at each call, so a list fetched before a change of channels or data
// type is out of date.
QVector<ItemAddressEntry> TrendPlotItem::addressList()
{
    const auto text = [](const char* en, const char* zh) {
        return QCoreApplication::translate(
            "TrendPlotItem", UiLanguage::pick(en, zh).toUtf8().constData());
    };
    m_addressList = QVisableItem::addressList();
    m_addressList.append(ItemAddressEntry { &triggerAddr, text(triggerText(), "触发地址"), 0 });
    m_addressList.append(ItemAddressEntry { &readAddr, text("Read addr", "读取地址"), 1,
        PanelWrite::None, readWords(channelCount, dataType, kindId() == ItemIds::KindXYTrend) });
    m_addressList.append(ItemAddressEntry { &clearAddr, text("Delete addr", "清除地址"), 0 });
    return m_addressList;
}

int TrendPlotItem::fitFontSize(int pixels)
{
    return TrendFrames::fitFontSize(pixels);
}

void TrendPlotItem::scaleFonts(double scale)
{
    TrendFrames::scaleFonts(this, axis, scale);
}

// In scene coordinates; an empty rectangle when no child is named "backRect", which startRecord()
// then stores as four zeros.
QRectF TrendPlotItem::plotRect() const
{
    for (QGraphicsItem* c : childItems())
        if (dynamic_cast<QRectItem*>(c)
            && c->data(ItemIds::NameKey).toString() == QLatin1String("backRect"))
            return c->sceneBoundingRect();
    return QRectF();
}

// Three channels of a wide type in pairs take 3 * 2 * 2 = 12 words. Channel counts are held to 1
// to 8, so 0 counts as 1, and an unknown type code counts as one word per value.
int TrendPlotItem::readWords(int channels, int dataType, bool pairs)
{
    TrendDataType type;
    const int value
        = DataTypeCodes::trendFromCode(dataType, type) && DataTypeCodes::isWide(type) ? 2 : 1;
    return qBound(1, channels, 8) * value * (pairs ? 2 : 1);
}

QByteArray TrendPlotItem::startRecord(const ControlCompileInput& in, int kind) const
{
    TrendDataType type;
    const int words
        = DataTypeCodes::trendFromCode(dataType, type) && DataTypeCodes::isWide(type) ? 2 : 1;
    // The address is counted for a single value, one or two words; the number of channels goes
    // separately into the curve record.
    const QByteArray read = in.address(readAddr.counted(words), 8);
    QByteArray curve(52, '\0');
    curve[1] = char(dataType & 0xff);
    curve[2] = char(channelCount & 0xff);
    curve[3] = char(in.screenIndex & 0xff);
    curve[4] = char(in.ordinal & 0xff);
    curve[6] = char(kind);
    ControlRecord::putI32(curve, 8, sampleTime);
    ControlRecord::putBytes(curve, 16, read, 36);
    // Taken before the append, so it is the index the new record will get; taken afterwards it
    // would be one too high. Indexes 0 to 3 are sampled, and index 4 is the first to bring the
    // second warning.
    const int position = in.curveRecordCount ? in.curveRecordCount() : 0;
    // A missing callback is treated like a full table. Both cases only warn, and the control
    // record is still made.
    if (!in.appendCurveRecord || !in.appendCurveRecord(curve))
        in.warn(in.tr("%1 on screen %2: the curve table is full; the panel does not sample it",
                      "画面%2的%1：曲线表已满，面板不采样")
                    .arg(displayName())
                    .arg(in.screenIndex));
    else if (position >= kPanelCurves)
        in.warn(in.tr("%1 on screen %2: the panel samples the first %3 trend curves of the "
                      "project only; this one stays empty",
                      "画面%2的%1：面板只采样工程中前%3条趋势曲线，此曲线不显示")
                    .arg(displayName())
                    .arg(in.screenIndex)
                    .arg(kPanelCurves));
    QByteArray r(ControlRecord::kSize, '\0');
    ControlRecord::putBytes(r, 0, ControlRecord::head(*this, m_security, kind, false, -1, in),
        ControlRecord::kHeadSize);
    const QRectF plot = plotRect();
    // Adding 0.5 before the cut to an integer rounds 10.4 to 10 and 10.5 to 11. The 16-bit casts
    // store a negative result as its unsigned pattern, -1 as 65535.
    const auto rounded = [](double v) { return qint32(quint16(qint16(qint64(v + 0.5)))); };
    ControlRecord::putI32(r, 256, rounded(plot.x()));
    ControlRecord::putI32(r, 260, rounded(plot.y()));
    ControlRecord::putI32(r, 264, rounded(plot.width()));
    ControlRecord::putI32(r, 268, rounded(plot.height()));
    ControlRecord::putI32(r, 272, sampleTime);
    ControlRecord::putI32(r, 276, samplePoints);
    ControlRecord::putI32(r, 280, channelCount);
    return r;
}

// The pointers lead into this control, so its addresses can be changed in place through them.
QList<AddrInfo*> TrendPlotItem::keptAddresses()
{
    QList<AddrInfo*> out = QVisableItem::keptAddresses();
    keepAddresses(out, { &triggerAddr, &readAddr, &clearAddr, &axis.yMaxLimitAddr });
    return out;
}
