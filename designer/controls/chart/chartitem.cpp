#include "controls/chart/chartitem.h"

#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "items/groupcopy.h"
#include "items/itemhandle.h"
#include "items/qrectitem.h"

#include <QCoreApplication>
#include <QGraphicsScene>

ChartItem::ChartItem()
    : QVisableItem(nullptr)
{
}

int ChartItem::kindId() const
{
    return ItemIds::KindChart;
}

QString ChartItem::displayName() const
{
    return UiLanguage::pick("Chart", "图表");
}

QGraphicsItem* ChartItem::Clone()
{
    auto* copy = new ChartItem;
    copyGroupChildren(*this, *copy);
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy->setData(ItemIds::CodeKey, data(ItemIds::CodeKey).toInt());
    copy->meterAttr = meterAttr;
    copy->commonAttr = commonAttr;
    copy->donutAttr = donutAttr;
    copy->chartKind = chartKind;
    copy->setSecurityProperty(m_security);
    copy->m_itemId = m_itemId;
    return copy;
}

QList<AddrInfo> ChartItem::addressRecords()
{
    switch (chartKind) {
    case Bar:
        return { commonAttr.monitorAddr };
    case Meter:
        return { meterAttr.monitorAddr };
    case Donut:
        return { donutAttr.monitorAddr };
    default:
        return {};
    }
}

void ChartItem::setAddressRecords(const QList<AddrInfo>& records)
{
    if (records.isEmpty())
        return;
    const AddrInfo& a = records.first();
    switch (chartKind) {
    case Bar:
        commonAttr.monitorAddr = a;
        commonAttr.sMonitorAddr = a.sText;
        break;
    case Meter:
        meterAttr.monitorAddr = a;
        meterAttr.sMonitorAddr = a.sText;
        break;
    case Donut:
        donutAttr.monitorAddr = a;
        donutAttr.sMonitorAddr = a.sText;
        break;
    default:
        break;
    }
}

QVector<ItemAddressEntry> ChartItem::addressList()
{
    int words = 1;
    const auto entry = [&words](AddrInfo* a, const char* en, const char* zh) {
        return ItemAddressEntry { a,
            QCoreApplication::translate("ChartItem", UiLanguage::pick(en, zh).toUtf8().constData()),
            1, PanelWrite::None, words };
    };
    const char* monitorEn = "Chart monitoring word address";
    const char* monitorZh = "图表监控字地址";
    const char* minEn = "The chart source range minimum address";
    const char* minZh = "图表源范围最小值地址";
    const QVector<ItemAddressEntry> permissions = QVisableItem::addressList();
    m_addressList.clear();
    if (chartKind == Bar) {
        words = wordsOf(commonAttr.nDataType);
        m_addressList.append(entry(&commonAttr.monitorAddr, monitorEn, monitorZh));
        if (commonAttr.nRangeType == 1) {
            m_addressList.append(entry(&commonAttr.sourceMinAddr, minEn, minZh));
            m_addressList.append(entry(&commonAttr.sourceMaxAddr, "chart source range max address",
                "图表源范围最大值地址"));
        }
        if (commonAttr.nAlarmSource == 1) {
            m_addressList.append(entry(
                &commonAttr.alarmMinAddr, "Chart alarm the minimum address", "图表报警最小值地址"));
            m_addressList.append(entry(
                &commonAttr.alarmMaxAddr, "Chart alarm the Max address", "图表报警最大值地址"));
        }
    } else if (chartKind == Meter) {
        words = wordsOf(meterAttr.nDataType);
        m_addressList.append(entry(&meterAttr.monitorAddr, monitorEn, monitorZh));
        if (meterAttr.nRangeType == 1) {
            m_addressList.append(entry(&meterAttr.sourceMinAddr, minEn, minZh));
            m_addressList.append(entry(&meterAttr.sourceMaxAddr,
                "The chart source range Max address", "图表源范围最大值地址"));
        }
    } else if (chartKind == Donut && ProjectStream::formatVersion() > 111) {
        words = wordsOf(donutAttr.nDataType);
        m_addressList.append(entry(&donutAttr.monitorAddr, monitorEn, monitorZh));
    }
    for (const ItemAddressEntry& e : permissions)
        m_addressList.append(
            ItemAddressEntry { e.pAddr, displayName() + e.sText, e.nWord, e.written });
    return m_addressList;
}

// ------------------------------------------------------------------ states

void ChartItem::setState(int state, int language)
{
    Q_UNUSED(language);
    switch (chartKind) {
    case Bar:
        setBarState(state);
        break;
    case Meter:
        loadedFromStream = false;
        setPointerVisible(state);
        break;
    case Donut:
        setDonutState(state);
        break;
    default:
        break;
    }
}

void ChartItem::setStateAndLanguage(int state, int language)
{
    Q_UNUSED(language);
    if (chartKind == Bar)
        showHalfBar();
    else if (chartKind == Meter)
        setPointerVisible(state);
}

namespace {

// The bar the editor shows, half full; the full bar of the compile's second
// picture stands beside it only while that picture is taken.
const QLatin1String kHalfBar("mShowRect");
const QLatin1String kFullBar("mFullBar");

} // namespace

QGraphicsItem* ChartItem::barRect(const QString& name) const
{
    for (QGraphicsItem* child : childItems()) {
        if (child->data(ItemIds::NameKey).toString() == name)
            return child;
    }
    return nullptr;
}

void ChartItem::removeBarRect(const QString& name)
{
    QGraphicsItem* child = barRect(name);
    if (!child)
        return;
    removeFromGroup(child);
    if (QGraphicsScene* s = child->scene())
        s->removeItem(child);
    delete child;
}

void ChartItem::addBarRect(const QRectF& sceneRect, const QString& name)
{
    auto* bar = new QRectItem(sceneRect, nullptr);
    bar->setBackColor(ItemHandle::colorFromText(commonAttr.sBarColor));
    bar->setLineType(0);
    bar->setZValue(2);
    bar->setName(name);
    bar->setPattern(commonAttr.nPattern);
    bar->setFrontColor(ItemHandle::colorFromText(commonAttr.sPatternColor));
    bar->setFlag(QGraphicsItem::ItemIsMovable, false);
    bar->setFlag(QGraphicsItem::ItemIsSelectable, false);
    if (scene())
        scene()->addItem(bar);
    addToGroup(bar);
}

// The empty and the full bar of the compile's pictures. The half bar is
// hidden, not taken away, so that showing the chart again changes nothing
// it stores.
void ChartItem::setBarState(int state)
{
    removeBarRect(kFullBar);
    if (QGraphicsItem* half = barRect(kHalfBar))
        half->setVisible(false);
    if (state == 1)
        addBarRect(sceneBoundingRect(), kFullBar);
}

void ChartItem::showHalfBar()
{
    removeBarRect(kFullBar);
    QGraphicsItem* half = barRect(kHalfBar);
    if (half)
        half->setVisible(false);
    const QRectF b = sceneBoundingRect();
    const double x = b.x(), y = b.y(), w = b.width(), h = b.height();
    QRectF wanted;
    switch (commonAttr.nDirection) {
    case 3:
        wanted = QRectF(x + w / 2, y, w / 2, h);
        break;
    case 4:
        wanted = QRectF(x, y, w / 2, h);
        break;
    case 6:
        wanted = QRectF(x, y, w, h / 2);
        break;
    default:
        wanted = QRectF(x, y + h / 2, w, h / 2);
        break;
    }
    // A half bar already in its place stays as it is.
    if (auto* rect = dynamic_cast<QRectItem*>(half)) {
        const QRectF at = rect->mapRectToScene(rect->rect());
        if (qAbs(at.left() - wanted.left()) < 1e-6 && qAbs(at.top() - wanted.top()) < 1e-6
            && qAbs(at.right() - wanted.right()) < 1e-6
            && qAbs(at.bottom() - wanted.bottom()) < 1e-6) {
            rect->setVisible(true);
            return;
        }
    }
    removeBarRect(kHalfBar);
    addBarRect(wanted, kHalfBar);
}

void ChartItem::setPointerVisible(int state)
{
    for (QGraphicsItem* child : childItems()) {
        if (!dynamic_cast<QItemGroup*>(child))
            continue;
        for (QGraphicsItem* g : child->childItems()) {
            if (!g->data(ItemIds::NameKey).toString().contains(QLatin1String("Pointer")))
                continue;
            if (loadedFromStream)
                g->setVisible(true);
            else if (state == 0)
                g->setVisible(false);
            else if (state == 1)
                g->setVisible(true);
        }
    }
}

// In state 0 the panel draws the value arc itself, in the ring's colour: the
// arc form's ring hides there, and the full ring stays as a faint track, or
// the arc drawn over it would not show. The ring is hidden rather than the
// whole item: the compile shows a control before it takes its picture.
void ChartItem::setDonutState(int state)
{
    constexpr qreal kTrackOpacity = 1.0 / 3;
    for (QGraphicsItem* child : childItems()) {
        if (!child->data(ItemIds::NameKey).toString().contains(QLatin1String("mDonut")))
            continue;
        if (donutAttr.bFullRing)
            child->setOpacity(state == 0 ? kTrackOpacity : 1.0);
        else
            child->setVisible(state != 0);
    }
}

QList<AddrInfo*> ChartItem::keptAddresses()
{
    QList<AddrInfo*> out = QVisableItem::keptAddresses();
    keepAddresses(out,
        { &commonAttr.monitorAddr, &commonAttr.sourceMinAddr, &commonAttr.sourceMaxAddr,
            &commonAttr.alarmMinAddr, &commonAttr.alarmMaxAddr, &meterAttr.monitorAddr,
            &meterAttr.sourceMinAddr, &meterAttr.sourceMaxAddr, &meterAttr.alarmMinAddr,
            &meterAttr.alarmMaxAddr, &donutAttr.monitorAddr });
    return out;
}
