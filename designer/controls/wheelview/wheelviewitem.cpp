/*
 * Holds the wheel selector's settings and works out which numbers its rows show. wheelRowTexts
 * reads the limits and step from the record's texts, puts the middle of the range in the row
 * wheelCurrentRow names and fills the others outwards from there. The item keeps one
 * WheelViewAttr, which Clone copies and the address methods expose. The write address lives there
 * twice, as a record and as text, and both must change together.
 */
#include "controls/wheelview/wheelviewitem.h"

#include "base/uilanguage.h"
#include "items/groupcopy.h"
#include "items/itemhost.h"
#include "items/itemids.h"

#include <QCoreApplication>
#include <cmath>
#include <memory>
#include <optional>

bool WheelPicture::operator==(const WheelPicture& o) const
{
    return name == o.name && sPicPath == o.sPicPath && nPicType == o.nPicType
        && nPicIndex == o.nPicIndex;
}

// Compares the reserved fields too, so records that differ in a single reserve are unequal. A
// field added to the struct must be added here, or changes to it go unnoticed.
bool WheelViewAttr::operator==(const WheelViewAttr& o) const
{
    return nShowNumber == o.nShowNumber && bRoll == o.bRoll && nSensitivity == o.nSensitivity
        && bReserve1 == o.bReserve1 && bReserve2 == o.bReserve2
        && nCurrentNumber == o.nCurrentNumber && nTotalNumber == o.nTotalNumber
        && bSameLan == o.bSameLan && totalLan == o.totalLan && nCurLan == o.nCurLan
        && sWriteAddr == o.sWriteAddr && writeAddr == o.writeAddr && sMax == o.sMax
        && sMin == o.sMin && sCurrent == o.sCurrent && sStep == o.sStep && nFontSize == o.nFontSize
        && nHighFontSize == o.nHighFontSize && nLowFontSize == o.nLowFontSize
        && nReserve2 == o.nReserve2 && sReserve1 == o.sReserve1 && nReserve3 == o.nReserve3
        && nReserve4 == o.nReserve4 && sLowColor == o.sLowColor && bReserve3 == o.bReserve3
        && bReserve4 == o.bReserve4 && bReserve5 == o.bReserve5 && bReserve6 == o.bReserve6
        && sReserve2 == o.sReserve2 && nReserve5 == o.nReserve5 && nAlpha == o.nAlpha
        && nReserve6 == o.nReserve6 && sBackColor == o.sBackColor && sFrameColor == o.sFrameColor
        && sHighColor == o.sHighColor && vPictures == o.vPictures && sHighPicName == o.sHighPicName
        && sHighPicPath == o.sHighPicPath && nHighPicType == o.nHighPicType
        && nHighPicIndex == o.nHighPicIndex;
}

namespace {

// Drops the fraction towards zero: "12.9" gives 12 and "-3.7" gives -3. Unreadable or infinite
// texts give 0. The clamp comes before the cast because converting an out-of-range double to int
// is undefined.
int wholePart(const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return 0;
    return int(qBound(-2147483648.0, std::trunc(v), 2147483647.0));
}

} // namespace

int wheelCurrentRow(int rows)
{
    // The panel starts its rows one step below the current value at least.
    return rows < 2 ? 0 : qMax((rows - 1) / 2, 1);
}

QStringList wheelRowTexts(const WheelViewAttr& a)
{
    const int n = qBound(0, int(a.nCurrentNumber), kMaxWheelRows);
    if (n == 0)
        return {};
    // 64 bits, so that the sum of two extreme limits and a step past either end cannot overflow.
    const qint64 lo = wholePart(a.sMin), hi = wholePart(a.sMax), step = wholePart(a.sStep);
    const int half = wheelCurrentRow(n);
    QVector<std::optional<qint64>> v(n);
    v[half] = (lo + hi) / 2;
    // Each row shows what a turn of the wheel on the panel gives: past one
    // end a wrapping wheel goes on at the other, any other stops at the
    // end once and then stays empty.
    auto next = [&](int from, int to) {
        // The row stepped from must already hold a value; the loops below ensure this by working
        // outwards and stopping at the first failure.
        const qint64 p = *v[from];
        const qint64 x = to < from ? p - step : p + step;
        const bool inside = p >= lo && p <= hi;
        const bool past = to < from ? x < lo : x > hi;
        // With limits 0 and 100, step 40 and 5 rows, the middle is 50 and its neighbours 10 and
        // 90. The outer rows would be -30 and 130: a wrapping wheel shows 100 and 0 there, any
        // other 0 and 100. A start outside the limits, as when they are reversed, steps on freely.
        if (!inside || !past) {
            v[to] = x;
            return true;
        }
        if (a.bRoll) {
            v[to] = to < from ? hi : lo;
            return true;
        }
        const qint64 limit = to < from ? lo : hi;
        if (p != limit) {
            v[to] = limit;
            return true;
        }
        return false;
    };
    // The work is done in the loop condition; once next fails, the rows further out stay unset and
    // become empty texts.
    for (int k = half - 1; k >= 0 && next(k + 1, k); --k) { }
    for (int k = half + 1; k < n && next(k - 1, k); ++k) { }
    QStringList texts;
    for (const auto& value : v)
        texts << (value ? QString::number(*value) : QString());
    return texts;
}

WheelViewItem::WheelViewItem(QGraphicsItem* parent)
    : QVisableItem(parent)
{
}

// Returns null for a wheel without children, so callers must check. The unique_ptr frees the
// unfinished copy in that case; otherwise the caller owns the result.
QGraphicsItem* WheelViewItem::Clone()
{
    auto copy = std::make_unique<WheelViewItem>();
    copyGroupChildren(*this, *copy);
    if (copy->childItems().isEmpty())
        return nullptr;
    copy->m_wheelview = m_wheelview;
    copy->setSecurityProperty(m_security);
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey));
    copy->setData(ItemIds::CodeKey, data(ItemIds::CodeKey));
    copy->m_itemId = m_itemId;
    copy->setSecondName(secondName());
    return copy.release();
}

QList<AddrInfo> WheelViewItem::addressRecords()
{
    return { m_wheelview.writeAddr };
}

// Counterpart of addressRecords: only the first record counts, and an empty list changes nothing.
void WheelViewItem::setAddressRecords(const QList<AddrInfo>& records)
{
    if (records.isEmpty())
        return;
    m_wheelview.writeAddr = records.first();
    m_wheelview.sWriteAddr = records.first().sText;
}

void WheelViewItem::setStateAndLanguage(int, int)
{
    const auto children = childItems();
    for (QGraphicsItem* child : children)
        if (child->data(ItemIds::NameKey).toString().contains(QLatin1String("Txt")))
            child->setVisible(true);
}

void WheelViewItem::setState(int, int)
{
    const auto children = childItems();
    for (QGraphicsItem* child : children)
        if (child->data(ItemIds::NameKey).toString().contains(QLatin1String("Txt")))
            child->setVisible(false);
}

QString WheelViewItem::displayName() const
{
    return UiLanguage::pick("Wheel control", "滚轮控件");
}

QVector<ItemAddressEntry> WheelViewItem::addressList()
{
    // Copied first, because the inherited m_addressList is rebuilt below with the write address in
    // front. That entry points into this item, so it must not outlive it.
    const QVector<ItemAddressEntry> permissions = QVisableItem::addressList();
    // Both descriptions read the same in either interface language.
    m_addressList = { ItemAddressEntry {
        &m_wheelview.writeAddr, QString::fromUtf8("滚轮--写入地址"), 1, PanelWrite::Write } };
    for (const ItemAddressEntry& e : permissions)
        m_addressList.append(
            ItemAddressEntry { e.pAddr, QString::fromUtf8("滚轮--权限地址"), e.nWord, e.written });
    return m_addressList;
}

void WheelViewItem::updatePicturePath()
{
    if (m_wheelview.nHighPicType == 1 && ItemHost::current())
        ItemHost::followGallery(m_wheelview.sHighPicPath, m_wheelview.nHighPicType);
}

// Rounds down to an offered size, with 12 as the floor: 47 gives 40, 20 gives 16 and 8 gives 12.
int WheelViewItem::fitFontSize(int size)
{
    if (size > 47)
        return 48;
    if (size > 39)
        return 40;
    if (size > 31)
        return 32;
    if (size > 23)
        return 24;
    if (size > 15)
        return 16;
    return 12;
}
