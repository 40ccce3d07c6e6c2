/*
 * Holds a QR code control's settings and draws the picture that stands for it in the editor. The
 * settings travel as one QRcodeAttr through setAttributes and attributes, which the dialog and
 * Clone use. picture is the chosen picture and shownPicture the one setState draws: setAttributes
 * makes them equal, and SetPicture may turn shownPicture to the built-in one while picture stays.
 * The drawn picture is a child of the group, so replacing or copying children must keep
 * m_pictureChild in step.
 */
#include "controls/qrcode/qrcodeitem.h"

#include "base/designerconstants.h"
#include "base/uilanguage.h"
#include "controls/common/picturechild.h"
#include "items/groupcopy.h"
#include "items/itemhost.h"
#include "items/qrectitem.h"

#include <QGraphicsSvgItem>
#include <memory>

QString qrcodeDefaultPicture()
{
    return QStringLiteral(":/btn/images/%1.tpx").arg(QRCODE_DEFAULT_PICTURE);
}

QString qrcodeFallbackPicture()
{
    return QStringLiteral(":/standardtool/images/standardtool/%1.png").arg(QRCODE_DEFAULT_PICTURE);
}

QRcodeItem::QRcodeItem()
{
    picture.nPicSource = 1;
    picture.sPicName = qrcodeDefaultPicture();
    shownPicture = picture;
}

QString QRcodeItem::displayName() const
{
    return UiLanguage::pick("QR code", "二维码");
}

QList<AddrInfo> QRcodeItem::addressRecords()
{
    return { monitorAddr };
}

// Takes the first record only and copies its text, so that sMonitorAddr and monitorAddr stay in
// step. An empty list changes nothing.
void QRcodeItem::setAddressRecords(const QList<AddrInfo>& records)
{
    if (records.isEmpty())
        return;
    monitorAddr = records.first();
    sMonitorAddr = monitorAddr.sText;
}

QVector<ItemAddressEntry> QRcodeItem::addressList()
{
    QVector<ItemAddressEntry> list;
    ItemAddressEntry e;
    // Points into this item, so the entry is good only as long as the item lives.
    e.pAddr = &monitorAddr;
    e.sText = UiLanguage::pick("QR code-Monitor Addr", "二维码-监视地址");
    e.nWord = 1;
    // A length of 0 takes no words but is still listed with one unit; 25 characters give 13.
    e.nUnits = qMax(1, wordsOf(nCharLength));
    list << e;
    for (ItemAddressEntry p : QVisableItem::addressList()) {
        p.sText = UiLanguage::pick("Permission address", "权限地址");
        list << p;
    }
    m_addressList = list;
    return list;
}

void QRcodeItem::setAttributes(const QRcodeAttr& a)
{
    sMonitorAddr = a.sMonitorAddr;
    sDescription = a.sDescription;
    monitorAddr = a.monitorAddr;
    picture = a.picture;
    bSwapBytes = a.bSwapBytes;
    nEncoding = a.nEncoding;
    // Keeps the length within 0 to 255, so 300 becomes 255.
    nCharLength = qBound(0, a.nCharLength, kMaxLength);
    shownPicture = picture;
}

QRcodeAttr QRcodeItem::attributes() const
{
    // The values go in by position and must follow the order of QRcodeAttr's members. bSwapBytes
    // and nEncoding have the same type, so swapping them would still compile.
    return { sMonitorAddr, sDescription, monitorAddr, picture, bSwapBytes, nEncoding, nCharLength };
}

void QRcodeItem::setStateAndLanguage(int state, int language)
{
    setState(state, language);
}

// State and language are ignored, since the control has a single picture.
void QRcodeItem::setState(int, int)
{
    SetPicture(shownPicture.sPicName, shownPicture.nPicSource, 255, QColor(Qt::black));
}

// Puts the new picture where the old one was, at the same size. When nothing can be made, the old
// child stays.
void QRcodeItem::SetPicture(const QString& name, int source, int alpha, const QColor& colour)
{
    QRectF target = sceneBoundingRect();
    if (QGraphicsItem* old = pictureItem())
        target = old->sceneBoundingRect();
    // An empty rectangle, as for an item without children, becomes 100 by 100 at the same top left
    // corner.
    if (target.width() <= 0 || target.height() <= 0)
        target.setSize(QSizeF(100, 100));
    ControlPicture p = shownPicture;
    p.sPicName = name;
    p.nPicSource = source;
    ControlPictures::Made made;
    QGraphicsItem* child = ControlPictures::make(p, target.size(), alpha, colour, &made);
    QString shownName = name;
    int svgKind = source == 1 ? 2 : 0;
    if (!child && source != 1) {
        // A picture that cannot be drawn shows the built-in one; the stored
        // settings stay for the next save.
        shownPicture.sPicName = qrcodeFallbackPicture();
        shownPicture.nPicSource = 1;
        shownName = shownPicture.sPicName;
        svgKind = 2;
        child = ControlPictures::make(shownPicture, target.size(), alpha, colour, &made);
    }
    if (!child)
        return;
    if (child->type() == ItemIds::SvgType)
        setSvgPicture(shownName, svgKind);
    ControlPictures::replace(this, child, target.topLeft());
}

void QRcodeItem::updatePicturePath()
{
    if (shownPicture.nPicSource == 1)
        ItemHost::followGallery(shownPicture.sPicName, shownPicture.nPicSource);
}

// The frame goes in first so that the picture lies above it.
void QRcodeItem::buildDefaultChildren()
{
    auto* frame = new QRectItem(QRectF(0, 0, 100, 100), nullptr);
    frame->setBackColor(QColor(192, 192, 192));
    frame->setLineType(0);
    frame->setAlpha(0);
    addToGroup(frame);
    auto* svg = new QGraphicsSvgItem(qrcodeDefaultPicture());
    PictureChild::fitTo(svg, QSizeF(100, 100));
    PictureChild::mark(svg);
    addToGroup(svg);
    m_pictureChild = svg;
    setSvgPicture(qrcodeDefaultPicture(), 2);
}

// The caller owns the copy. Without children there is nothing to show, so the result is null and
// the unique_ptr frees the copy.
QGraphicsItem* QRcodeItem::Clone()
{
    auto copy = std::make_unique<QRcodeItem>();
    copyGroupChildren(*this, *copy);
    if (copy->childItems().isEmpty())
        return nullptr;
    copy->setAttributes(attributes());
    copy->setSecurityProperty(m_security);
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy->setData(ItemIds::CodeKey, data(ItemIds::CodeKey).toInt());
    copy->m_itemId = m_itemId;
    // Looked up in the copy, because this item's pointer leads to its own child.
    copy->m_pictureChild = copy->pictureItem();
    return copy.release();
}
