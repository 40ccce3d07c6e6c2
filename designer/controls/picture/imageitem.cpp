/*
 * Shows one picture out of a list of states and swaps it when the state changes.
 * setStateAndLanguage finds the state's picture in the gallery or the project library, builds a
 * vector or bitmap child the size of the present one, and passes it to replacePictureChild, which
 * destroys the old child. A step that fails returns before the swap, so the old picture and
 * m_currentState stay together. The monitor address is offered to address tools only in the modes
 * that use it.
 */
#include "controls/picture/imageitem.h"

#include "base/uilanguage.h"
#include "controls/common/picturechild.h"
#include "items/groupcopy.h"
#include "items/itemhost.h"
#include "items/qpixmapitem.h"

#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QSvgRenderer>
#include <memory>

namespace {

// Width and height are scaled separately, so proportions are not kept: a 50 x 20 item fitted to
// 100 x 100 is scaled by 2 and 5. Empty bounds are left alone, as they would divide by zero.
void fitTo(QGraphicsItem* item, const QSizeF& size)
{
    const QRectF b = item->boundingRect();
    if (b.width() <= 0 || b.height() <= 0)
        return;
    item->setTransform(QTransform::fromScale(size.width() / b.width(), size.height() / b.height()));
}

// Expects the type in upper case; the caller converts it first.
bool isVector(const QString& type)
{
    return type == QLatin1String("TPX") || type == QLatin1String("SVG");
}

} // namespace

ImageItem::~ImageItem()
{
    delete pictureChild();
}

QGraphicsItem* ImageItem::pictureChild() const
{
    return pictureItem();
}

QString ImageItem::displayName() const
{
    return UiLanguage::pick("Picture display", "图片显示器");
}

QStringList ImageItem::stateNames() const
{
    QStringList names;
    for (int i = 0; i < states.size(); ++i)
        names << QString::number(i);
    return names;
}

QList<AddrInfo> ImageItem::addressRecords()
{
    if (multiPicture == 1 && switchMode != 0)
        return { monitorAddress };
    return {};
}

// Applies the same test as addressRecords, so a list taken from there can be put back, and keeps
// monitorText equal to the address text.
void ImageItem::setAddressRecords(const QList<AddrInfo>& records)
{
    if (records.isEmpty() || multiPicture != 1 || switchMode == 0)
        return;
    monitorAddress = records.first();
    monitorText = monitorAddress.sText;
}

QVector<ItemAddressEntry> ImageItem::addressList()
{
    QVector<ItemAddressEntry> list;
    if (switchMode != 0) {
        ItemAddressEntry e;
        e.pAddr = &monitorAddress;
        e.sText = UiLanguage::pick("Picture display permission addr", "图片显示器--监视地址");
        e.nWord = switchMode == 1 ? 0 : 1;
        list << e;
    }
    list += QVisableItem::addressList();
    m_addressList = list;
    return list;
}

// A state outside the list or without a display name has no picture to miss and gives false. A
// source other than 0, 1 or 2 counts as missing.
bool ImageItem::pictureMissing(int state) const
{
    if (state < 0 || state >= states.size())
        return false;
    const PictureState& s = states.at(state);
    if (s.displayName.isEmpty())
        return false;
    if (s.source == 1)
        return ItemHost::galleryFile(s.picture).isEmpty();
    if (s.source == 0 || s.source == 2)
        return ItemHost::libraryPicture(s.picture).sType.isEmpty();
    return true;
}

void ImageItem::setStateAndLanguage(int state, int)
{
    if (state < 0 || state >= states.size() || states.at(state).displayName.isEmpty())
        return;
    const PictureState& s = states.at(state);
    QGraphicsItem* old = pictureChild();
    QRectF target = old ? old->sceneBoundingRect() : sceneBoundingRect();
    if (target.width() <= 0 || target.height() <= 0)
        target.setSize(QSizeF(100, 100));

    QGraphicsItem* made = nullptr;
    if (s.source == 1) {
        // A picture this installation lacks shows its stand-in, a bitmap.
        const QString file = ItemHost::galleryFile(s.picture);
        made = file.isEmpty() ? nullptr : PictureChild::fromFile(file, target.size());
        if (!made)
            return;
        if (made->type() == ItemIds::SvgType)
            setSvgPicture(s.picture, 1);
    } else if (s.source == 0 || s.source == 2) {
        const PicLibInfo info = ItemHost::libraryPicture(s.picture);
        const QString type = info.sType.toUpper();
        if (type.isEmpty())
            return;
        if (isVector(type)) {
            // The unique_ptr frees the renderer if the data is invalid. setSharedRenderer does not
            // take ownership, so the renderer becomes a child of the svg item first and is
            // destroyed with it.
            auto renderer = std::make_unique<QSvgRenderer>(info.data);
            if (!renderer->isValid())
                return;
            auto* svg = new QGraphicsSvgItem;
            renderer->setParent(svg);
            svg->setSharedRenderer(renderer.release());
            fitTo(svg, target.size());
            setSvgPicture(s.picture, s.source);
            made = svg;
        } else {
            QPixmap pixmap;
            if (!pixmap.loadFromData(info.data, type.toLatin1().constData()) || pixmap.isNull())
                return;
            auto* item = new QPixmapItem(pixmap, QSize(int(target.width()), int(target.height())));
            item->setPictureName(s.picture);
            setSecondName(s.picture);
            made = item;
        }
    } else {
        return;
    }
    replacePictureChild(made, target);
    m_currentState = qint16(state);
}

// Expects a non-null item without a parent. The target must be worked out beforehand, since the
// old child it is usually measured from is deleted here.
void ImageItem::replacePictureChild(QGraphicsItem* made, const QRectF& target)
{
    made->setFlag(ItemIsMovable, true);
    made->setFlag(ItemIsSelectable, false);
    made->setData(ItemIds::NameKey, QString::number(ItemIds::kPictureChildMark));
    if (QGraphicsItem* old = pictureChild()) {
        removeFromGroup(old);
        if (old->scene())
            old->scene()->removeItem(old);
        delete old;
    }
    // Moves the item so that its drawn corner, not its origin, meets the target. With a target of
    // (30, 40) and a corner drawn at (-2, -2) from position (0, 0), the position becomes (32, 42).
    // This comes before addToGroup, which keeps the scene position.
    made->setPos(target.topLeft() - made->mapToScene(made->boundingRect().topLeft()) + made->pos());
    addToGroup(made);
    m_pictureChild = made;
}

// Only the stored names and sources are updated; nothing is redrawn until a state is set again.
void ImageItem::updateLibraryPictures()
{
    for (PictureState& s : states) {
        if (s.source == 1)
            ItemHost::followGallery(s.picture, s.source);
    }
}

// Members are copied one by one, so a new member of the class has to be added here or clones lose
// it. m_currentState is copied directly because the copied children already show that state.
QGraphicsItem* ImageItem::Clone()
{
    auto copy = std::make_unique<ImageItem>();
    copyGroupChildren(*this, *copy);
    if (copy->pictureChild() && copy->pictureChild()->type() == ItemIds::PixmapType)
        copy->setSecondName(secondName());
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy->setData(ItemIds::CodeKey, data(ItemIds::CodeKey).toInt());
    copy->m_itemId = m_itemId;
    copy->setSecurityProperty(m_security);
    copy->states = states;
    copy->multiPicture = multiPicture;
    copy->switchEnabled = switchEnabled;
    copy->switchMode = switchMode;
    copy->monitorText = monitorText;
    copy->monitorAddress = monitorAddress;
    copy->stateCount = stateCount;
    copy->interval = interval;
    copy->reservedFlag = reservedFlag;
    copy->reservedValue = reservedValue;
    copy->m_currentState = m_currentState;
    return copy.release();
}

QList<AddrInfo*> ImageItem::keptAddresses()
{
    QList<AddrInfo*> out = QVisableItem::keptAddresses();
    keepAddresses(out, { &monitorAddress });
    return out;
}
