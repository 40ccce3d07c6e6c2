/*
 * Keeps a scrolling alarm bar as a group of child shapes found by name, with its colours, sizes
 * and scrolling options in plain fields beside them. Clone, save and load carry these fields
 * along, so a new field has to be added to each of them. compileRecord turns the finished bar into
 * the fixed-size record for the panel and needs the text child, because that child's rectangle
 * goes into the record.
 */
#include "controls/alarmbar/alarmbar.h"

#include "base/uilanguage.h"
#include "controls/common/displayshapes.h"
#include "items/controlrecord.h"
#include "items/fontsizes.h"
#include "items/groupcopy.h"
#include "items/qsimpletextitem.h"
#include "items/streamguard.h"

#include <QtEndian>
#include <memory>

using namespace ControlRecord;

// A new bar has no children. They come from createDefaultItems, or from copyGroupChildren when
// Clone fills a copy.
AlarmBar::AlarmBar() = default;

void AlarmBar::createDefaultItems()
{
    for (QGraphicsItem* child : createFrameItems())
        addToGroup(child);
    setData(ItemIds::NameKey, QStringLiteral("mMain"));
}

QString AlarmBar::sampleText()
{
    return QStringLiteral("Sample Message");
}

// Looks through the direct children only and returns null when none has the name, so callers must
// check the result.
QGraphicsItem* AlarmBar::textChild() const
{
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        if (child->data(ItemIds::NameKey).toString() == QLatin1String("mText"))
            return child;
    }
    return nullptr;
}

void AlarmBar::setStateAndLanguage(int, int)
{
    // dynamic_cast gives null for a missing child as well as for one of another type, so in both
    // cases nothing is changed.
    if (auto* text = dynamic_cast<QSimpleTextItem*>(textChild()))
        text->setText(sampleText());
}

void AlarmBar::setState(int, int)
{
    if (auto* text = dynamic_cast<QSimpleTextItem*>(textChild()))
        text->setText(QString());
}

QString AlarmBar::displayName() const
{
    return UiLanguage::pick("Dynamic Alarm", "动态报警条");
}

QVector<ItemAddressEntry> AlarmBar::addressList()
{
    m_addressList = QVisableItem::addressList();
    return m_addressList;
}

int AlarmBar::fitFontSize(int size)
{
    return FontSizes::snapAlarmBar(size);
}

// Returns a new bar that the caller owns, or null when no child could be copied. The unique_ptr
// frees the half-built copy on that early return.
QGraphicsItem* AlarmBar::Clone()
{
    auto copy = std::make_unique<AlarmBar>();
    copyGroupChildren(*this, *copy);
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    if (copy->childItems().isEmpty())
        return nullptr;
    copy->setSecurityProperty(m_security);
    copy->setData(ItemIds::CodeKey, data(ItemIds::CodeKey).toInt());
    copy->nExtra1 = nExtra1;
    copy->frameColor = frameColor;
    copy->backColor = backColor;
    copy->frontColor = frontColor;
    copy->fontColor = fontColor;
    copy->nPattern = nPattern;
    copy->nFontSize = nFontSize;
    copy->bKeepList = bKeepList;
    copy->nExtra2 = nExtra2;
    copy->nExtra3 = nExtra3;
    copy->nSpeed = nSpeed;
    copy->nDirection = nDirection;
    copy->nOrder = nOrder;
    copy->textList = textList;
    copy->m_itemId = m_itemId;
    return copy.release();
}

// The order of the fields here is the stored format and differs from their order in the class.
// load must read them in the same order.
void AlarmBar::save(QDataStream& s)
{
    QVisableItem::save(s);
    s << nExtra1 << backColor << bKeepList << nDirection << nFontSize << frameColor << frontColor
      << nPattern << nExtra3 << nExtra2 << nOrder << nSpeed << fontColor;
    StreamGuard::writeCountedTexts(s, textList);
}

void AlarmBar::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    // The fields are read into a temporary bar first. A colour or text list that fails to read
    // then leaves this bar's own fields as they were, though the base class part has already been
    // loaded.
    AlarmBar read;
    s >> read.nExtra1;
    if (!StreamGuard::readColor(s, read.backColor))
        return;
    s >> read.bKeepList >> read.nDirection >> read.nFontSize;
    if (!StreamGuard::readColor(s, read.frameColor) || !StreamGuard::readColor(s, read.frontColor))
        return;
    s >> read.nPattern >> read.nExtra3 >> read.nExtra2 >> read.nOrder >> read.nSpeed;
    if (!StreamGuard::readColor(s, read.fontColor)
        || !StreamGuard::readCountedTexts(s, read.textList))
        return;
    nExtra1 = read.nExtra1;
    backColor = read.backColor;
    bKeepList = read.bKeepList;
    nDirection = read.nDirection;
    nFontSize = read.nFontSize;
    frameColor = read.frameColor;
    frontColor = read.frontColor;
    nPattern = read.nPattern;
    nExtra3 = read.nExtra3;
    nExtra2 = read.nExtra2;
    nOrder = read.nOrder;
    nSpeed = read.nSpeed;
    fontColor = read.fontColor;
    textList = read.textList;
}

namespace {

// Adds 0.5, cuts off the fraction and keeps the low 16 bits as an unsigned value. 10.6 becomes
// 11.1 and then 11; a cut value of -2 would be stored as 65534.
qint32 rounded(double v)
{
    return qint32(quint16(qint16(qint64(v + 0.5))));
}

// Packs blue into bits 16 to 23, green into bits 8 to 15 and red into the lowest byte; alpha is
// dropped. Red 255, green 128, blue 0 gives 32768 + 255 = 33023.
qint32 panelColour(const QColor& c)
{
    return qint32(quint32(c.blue()) << 16 | quint32(c.green()) << 8 | quint32(c.red()));
}

} // namespace

QByteArray AlarmBar::compileRecord(const ControlCompileInput& in) const
{
    QGraphicsItem* text = textChild();
    if (!text) {
        in.error(in.tr("A dynamic alarm bar has no text area", "动态报警条没有文本区域"));
        return QByteArray();
    }
    // The record starts as zeros, so bytes that no put call reaches, such as 272 to 275, stay
    // zero.
    QByteArray r(kSize, '\0');
    // The bar runs no macro; its header rectangle is its own, no margin.
    putBytes(r, 0, head(*this, m_security, ItemIds::KindAlarmBar, false, -1, in), kHeadSize);
    // Scene coordinates are needed because the child's own rectangle leaves out the position of
    // the bar.
    const QRectF t = text->sceneBoundingRect();
    putI32(r, 256, rounded(t.x()));
    putI32(r, 260, rounded(t.y()));
    putI32(r, 264, rounded(t.width()));
    putI32(r, 268, rounded(t.height()));
    putI32(r, 276, panelColour(frameColor));
    putI32(r, 280, panelColour(backColor));
    putI32(r, 284, panelColour(frontColor));
    putI32(r, 288, panelColour(fontColor));
    putI32(r, 292, nFontSize);
    putI32(r, 296, nSpeed);
    putI32(r, 300, nDirection);
    putI32(r, 304, nOrder);
    return r;
}
