/*
 * Holds a move track's attributes together with the one picture child that shows them in the
 * editor. The two are separate: SetPicture swaps the child without writing attr.picture, and
 * setMoveTrackAttr stores the record without redrawing, so a caller that changes the picture has
 * to do both. setState goes the other way and redraws the child from attr. The address methods
 * hand out copies of, or pointers into, the same attr, which Clone copies as a whole.
 */
#include "controls/movetrack/movetrackitem.h"

#include "base/uilanguage.h"
#include "controls/common/picturechild.h"
#include "items/groupcopy.h"
#include "items/itemhost.h"
#include "items/qrectitem.h"

#include <QGraphicsSvgItem>
#include <memory>

namespace {

const QString kDefaultPicture = QStringLiteral(":/btn/images/gray.tpx");

} // namespace

QString moveTrackItem::displayName() const
{
    return UiLanguage::pick("Move track", "移动轨迹");
}

QList<AddrInfo> moveTrackItem::addressRecords()
{
    return { attr.writeAddr };
}

// sWriteAddr is a second copy of the address text that is saved on its own, so it is refreshed
// together with the record. An empty list changes nothing.
void moveTrackItem::setAddressRecords(const QList<AddrInfo>& records)
{
    if (records.isEmpty())
        return;
    attr.writeAddr = records.first();
    attr.sWriteAddr = attr.writeAddr.sText;
}

// The entries point into this item's attr and are valid only while the item lives. The two range
// addresses are listed only for range type 1; with constants they are unused.
QVector<ItemAddressEntry> moveTrackItem::addressList()
{
    QVector<ItemAddressEntry> list;
    auto add = [&list](AddrInfo* a, const char* en, const char* zh,
                   PanelWrite written = PanelWrite::None) {
        ItemAddressEntry e;
        e.pAddr = a;
        e.sText = UiLanguage::pick(en, zh);
        e.nWord = 1;
        e.written = written;
        list << e;
    };
    add(&attr.writeAddr, "Move track--Write address", "移动轨迹--写入地址", PanelWrite::Write);
    if (attr.nRangeType == 1) {
        add(&attr.minAddr, "The move track path range sets the minimum address",
            "移动轨迹范围设置最小值地址");
        add(&attr.maxAddr, "The move track path range sets the maximum address",
            "移动轨迹范围设置最大值地址");
    }
    for (ItemAddressEntry e : QVisableItem::addressList()) {
        e.sText = UiLanguage::pick("move track--Permission address", "移动轨迹--权限地址");
        list << e;
    }
    m_addressList = list;
    return list;
}

void moveTrackItem::setStateAndLanguage(int state, int language)
{
    setState(state, language);
}

// A move track has one picture for all states and languages, so both arguments are ignored.
void moveTrackItem::setState(int, int)
{
    SetPicture(attr.picture.sPicName, attr.picture.nPicSource, 255, QColor(Qt::black));
}

bool moveTrackItem::pictureFound() const
{
    // Looked up, not drawn: the compile asks this of every move track.
    const ControlPicture& p = attr.picture;
    if (p.nPicSource == 0 || p.nPicSource == 2)
        return !PictureChild::libraryPicture(p.sPicName).sType.isEmpty();
    if (p.nPicSource == 1)
        return !ControlPictures::galleryFile(p.sPicName).isEmpty();
    return true;
}

void moveTrackItem::SetPicture(const QString& name, int source, int alpha, const QColor& colour)
{
    // The new picture takes over the scene rectangle of the old one, which keeps a resized track
    // at its size. If either side is empty, as in 0 x 50, both become 100.
    QRectF target = sceneBoundingRect();
    if (QGraphicsItem* old = pictureItem())
        target = old->sceneBoundingRect();
    if (target.width() <= 0 || target.height() <= 0)
        target.setSize(QSizeF(100, 100));
    // A copy keeps the record's other picture settings for drawing while attr itself stays
    // unchanged.
    ControlPicture p = attr.picture;
    p.sPicName = name;
    p.nPicSource = source;
    ControlPictures::Made made;
    QGraphicsItem* child = ControlPictures::make(p, target.size(), alpha, colour, &made);
    // A missing or unreadable picture keeps the one shown; the compile's
    // picture plan reports it.
    if (!child)
        return;
    if (source == 1)
        setSvgPicture(name, 1);
    else if (source == 0 || source == 2) {
        if (child->type() == ItemIds::SvgType)
            setSvgPicture(name, source);
        else
            setSecondName(name);
    }
    ControlPictures::replace(this, child, target.topLeft());
}

void moveTrackItem::updatePicturePath()
{
    if (attr.picture.nPicSource == 1)
        ItemHost::followGallery(attr.picture.sPicName, attr.picture.nPicSource);
}

void moveTrackItem::buildDefaultChildren()
{
    auto* frame = new QRectItem(QRectF(0, 0, 100, 100), nullptr);
    frame->setBackColor(QColor(192, 192, 192));
    frame->setLineType(0);
    frame->setAlpha(0);
    addToGroup(frame);
    auto* svg = new QGraphicsSvgItem(kDefaultPicture);
    PictureChild::fitTo(svg, QSizeF(100, 100));
    PictureChild::mark(svg);
    addToGroup(svg);
    m_pictureChild = svg;
    setSvgPicture(kDefaultPicture, 1);
    attr.picture.nPicSource = 1;
    attr.picture.sPicName = kDefaultPicture;
}

// Returns null for an item without children, such as one on which buildDefaultChildren or load has
// not run; the unique_ptr then frees the unfinished copy.
QGraphicsItem* moveTrackItem::Clone()
{
    auto copy = std::make_unique<moveTrackItem>();
    copyGroupChildren(*this, *copy);
    if (copy->childItems().isEmpty())
        return nullptr;
    if (copy->pictureItem() && copy->pictureItem()->type() == ItemIds::PixmapType)
        copy->setSecondName(secondName());
    copy->attr = attr;
    copy->setSecurityProperty(m_security);
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy->setData(ItemIds::CodeKey, data(ItemIds::CodeKey).toInt());
    copy->m_itemId = m_itemId;
    copy->m_pictureChild = copy->pictureItem();
    return copy.release();
}

// Unlike addressList, this includes both range addresses whatever the range type.
QList<AddrInfo*> moveTrackItem::keptAddresses()
{
    QList<AddrInfo*> out = QVisableItem::keptAddresses();
    keepAddresses(out, { &attr.writeAddr, &attr.minAddr, &attr.maxAddr });
    return out;
}
