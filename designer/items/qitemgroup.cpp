/*
 * Holds the children of a composite figure together and copies, stores and restores them; many
 * other methods are plain-figure defaults for controls to override. Saving writes the child count,
 * one record per storable child and then the group's own code, name and id, and loading reads the
 * same order back. SVG children take a path of their own: their picture is found again by name and
 * kind through svgRenderer, both when copying and when loading. m_svgPictureName and
 * m_svgPictureKind hold that picture for the whole group, while m_pictureChild points at the
 * picture child made last.
 */
#include "items/qitemgroup.h"
#include "items/groupcopy.h"

#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "items/gallerypaths.h"
#include "items/itemhost.h"
#include "items/itemids.h"
#include "items/itemstream.h"
#include "items/qpixmapitem.h"
#include "items/qsimpletextitem.h"
#include "items/securityproperty.h"
#include "items/streamguard.h"

#include <QCoreApplication>
#include <QGraphicsSvgItem>
#include <QSvgRenderer>
#include <memory>

namespace {

// Format versions above this one store the picture kind with an SVG child: version 115 has the
// extra number, 114 does not. Writer and reader must test the same bound, or the fields that
// follow shift.
constexpr int kSvgKindGate = 114;

} // namespace

// The renderer of a group's SVG picture: a gallery file for kinds 1 and 2,
// the bytes of a project library picture (one more use) for kind 0. Null
// when the picture cannot be found or is not valid SVG.
static QSvgRenderer* svgRenderer(const QString& name, int& kind, QString* resolvedName)
{
    std::unique_ptr<QSvgRenderer> renderer;
    if (kind == 1 || kind == 2) {
        ItemHost* host = ItemHost::current();
        int flag = kind;
        const QString file
            = host ? host->resolveLibraryPicture(name, flag) : GalleryPaths::resolve(name);
        if (file.isEmpty())
            return nullptr;
        renderer = std::make_unique<QSvgRenderer>(file);
        // A stand-in is drawn, but the stored name stays so that a save
        // keeps it for a machine that has the file.
        const bool standIn = GalleryPaths::standsIn(file, name);
        *resolvedName = standIn ? name : file;
        if (!standIn)
            kind = flag;
    } else if (kind == 0) {
        ItemHost* host = ItemHost::current();
        const QString library = ItemHost::pastedName(name);
        if (!host || !host->addPictureReference(library))
            return nullptr;
        renderer = std::make_unique<QSvgRenderer>(host->pictureUses().value(library).info.data);
        *resolvedName = library;
    } else {
        return nullptr;
    }
    // An invalid renderer is deleted with the unique_ptr; a valid one passes to the caller, who
    // must give it an owner.
    return renderer->isValid() ? renderer.release() : nullptr;
}

// Scales an SVG child so that its scene rectangle gets the target size.
static void fitSvgItem(QGraphicsSvgItem* item, const QRectF& target)
{
    const QRectF now = item->sceneBoundingRect();
    // An item without a size cannot be scaled and would divide by zero. Otherwise an item of 50 by
    // 20 with a target of 100 by 60 is stretched by 2 and 3, so proportions are not kept.
    if (now.width() <= 0 || now.height() <= 0)
        return;
    item->setTransform(
        QTransform::fromScale(target.width() / now.width(), target.height() / now.height()), true);
}

QItemGroup::QItemGroup(QGraphicsItem* parent)
    : GraphicsItemGroupTelExt(parent)
{
}

void QItemGroup::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) { }

// A plain group is the composite figure; every control kind overrides it.
int QItemGroup::kindId() const
{
    return ItemIds::KindComposite;
}

double QItemGroup::aspectRatio() const
{
    QGraphicsItem* picture = pictureItem();
    if (!picture || picture->type() != ItemIds::PixmapType)
        return 1.0;
    const QPixmap base = static_cast<QPixmapItem*>(picture)->basePixmap();
    if (base.height() == 0)
        return 1.0;
    // The cast comes before the division, so 150 by 100 gives 1.5 and not 1.
    return double(base.width()) / base.height();
}

QGraphicsItem* QItemGroup::Clone()
{
    auto copy = std::make_unique<QItemGroup>();
    copyGroupChildren(*this, *copy);
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy->setData(ItemIds::CodeKey, data(ItemIds::CodeKey).toInt());
    copy->m_itemId = m_itemId;
    // The unique_ptr deletes a copy that received no children; otherwise the caller owns the
    // result.
    if (copy->childItems().isEmpty())
        return nullptr;
    return copy.release();
}

// Appends copies of the children to target. Children that no case can copy are left out without
// notice.
void copyGroupChildren(const QItemGroup& from, QItemGroup& target)
{
    QItemGroup* copy = &target;
    const QString& m_svgPictureName = from.m_svgPictureName;
    const int m_svgPictureKind = from.m_svgPictureKind;
    const auto children = from.childItems();
    for (QGraphicsItem* child : children) {
        QGraphicsItem* made = nullptr;
        switch (child->type()) {
        case ItemIds::SvgType: {
            copy->setSvgPicture(m_svgPictureName, m_svgPictureKind);
            auto* svg = new QGraphicsSvgItem;
            int kind = m_svgPictureKind;
            QString resolved;
            // The kind and name resolved here are dropped: the copy keeps the stored name and kind
            // of the source. Without a renderer the SVG child is still added, just with nothing to
            // draw.
            if (QSvgRenderer* renderer = svgRenderer(m_svgPictureName, kind, &resolved)) {
                // The item does not own a shared renderer, so parenting it to the item is what
                // frees both together.
                renderer->setParent(svg);
                svg->setSharedRenderer(renderer);
            }
            svg->setZValue(child->zValue());
            fitSvgItem(svg, child->sceneBoundingRect());
            svg->setPos(child->scenePos());
            copy->m_pictureChild = svg;
            made = svg;
            break;
        }
        case ItemIds::PixmapType:
            made = static_cast<QPixmapItem*>(child)->copyPixmapItem();
            copy->m_pictureChild = made;
            break;
        case ItemIds::GroupType:
        default:
            if (auto* drawable = dynamic_cast<ZudDrawItemBase*>(child)) {
                // save() applies the same test, so a copy holds no drawn member that could not be
                // stored.
                if (ItemStream::codeOf(child) >= 0)
                    made = drawable->Clone();
            }
            break;
        }
        if (made) {
            // A member's code, name and attributes are saved with it; a copy
            // that dropped them would come back from the file as another item.
            for (int key :
                { int(ItemIds::CodeKey), int(ItemIds::NameKey), int(ItemIds::AttributesKey) }) {
                if (!made->data(key).isValid() && child->data(key).isValid())
                    made->setData(key, child->data(key));
            }
            copy->addToGroup(made);
            made->setFlag(QGraphicsItem::ItemIsSelectable, false);
        }
    }
    copy->setSecondName(from.m_secondName);
}

void QItemGroup::compile(int, int*, int) { }

// Writes the record readSvgChild takes apart; the order of the fields must match there. The
// rectangle carries the size in the scene, from which the scale is worked out again on loading.
void QItemGroup::writeSvgChild(QDataStream& s, QGraphicsItem* child)
{
    s << m_svgPictureName << double(child->zValue()) << child->sceneBoundingRect()
      << child->scenePos() << child->isVisible() << qint32(child->data(ItemIds::CodeKey).toInt());
    StreamGuard::writeCountedTexts(s, child->data(ItemIds::AttributesKey).toStringList());
    if (ProjectStream::formatVersion() > kSvgKindGate)
        s << qint32(m_svgPictureKind);
}

void QItemGroup::save(QDataStream& s)
{
    // The storable children are gathered first because the count precedes them: of five children
    // with one that has code -1 and is no SVG, four are announced and four follow.
    QList<QGraphicsItem*> written;
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        if (child->type() == ItemIds::SvgType || ItemStream::codeOf(child) >= 0)
            written.append(child);
    }
    s << qint32(written.size());
    for (QGraphicsItem* child : std::as_const(written)) {
        if (child->type() == ItemIds::SvgType) {
            s << qint32(ItemIds::SvgType);
            writeSvgChild(s, child);
        } else {
            ItemStream::writeItem(s, child);
        }
    }
    const int code = data(ItemIds::CodeKey).toInt();
    s << qint32(code) << data(ItemIds::NameKey).toString();
    // The rectangle is present for certain codes only, and load() repeats this test on the code it
    // has just read to know whether to skip it.
    if (ItemIds::carriesRectRole(code))
        s << sceneBoundingRect().toRect();
    s << qint32(m_itemId);
}

void QItemGroup::readSvgChild(QDataStream& s)
{
    QString name;
    double z = 0;
    QRectF target;
    QPointF pos;
    bool visible = true;
    // Records without the extra number count as kind 1, a gallery file.
    qint32 code = 0, kind = 1;
    QStringList attributes;
    s >> name >> z >> target >> pos >> visible >> code;
    if (!StreamGuard::ok(s) || !StreamGuard::readCountedTexts(s, attributes))
        return;
    if (ProjectStream::formatVersion() > kSvgKindGate)
        s >> kind;
    if (!StreamGuard::ok(s))
        return;
    m_svgPictureKind = kind;
    int resolvedKind = kind;
    QString resolved;
    QSvgRenderer* renderer = svgRenderer(name, resolvedKind, &resolved);
    m_svgPictureKind = resolvedKind;
    if (!renderer)
        return; // the picture is gone: the record was read, the child dropped
    auto* svg = new QGraphicsSvgItem;
    renderer->setParent(svg);
    svg->setSharedRenderer(renderer);
    svg->setZValue(z);
    setSvgPicture(resolved, resolvedKind);
    // The stored size and position are scene values, and the item has no parent yet, so they can
    // be set directly; after addToGroup the position would be relative to the group.
    fitSvgItem(svg, target);
    svg->setPos(pos);
    svg->setVisible(visible);
    svg->setData(ItemIds::CodeKey, int(code));
    svg->setData(ItemIds::AttributesKey, attributes);
    addToGroup(svg);
    m_pictureChild = svg;
}

void QItemGroup::load(QDataStream& s)
{
    // Groups can contain groups, so the depth is checked before the count is read. The count is
    // bounded too, since it comes from the stream.
    StreamGuard::NestingGuard nesting(s);
    qint32 count = 0;
    if (!nesting.ok() || !StreamGuard::readCount(s, count, StreamGuard::kMaxChildren))
        return;
    for (qint32 i = 0; i < count; ++i) {
        qint32 code = -1;
        s >> code;
        if (!StreamGuard::ok(s))
            return;
        if (code == ItemIds::SvgType) {
            readSvgChild(s);
        } else {
            QGraphicsItem* child = ItemStream::readRecord(s, code);
            if (!child) {
                // A child that cannot be built marks the stream as failed, because the position of
                // the next code is then no longer known.
                StreamGuard::fail(s);
                return;
            }
            addToGroup(child);
            if (child->type() == ItemIds::PixmapType) {
                setSecondName(static_cast<QPixmapItem*>(child)->pictureName());
                m_pictureChild = child;
            }
        }
        if (!StreamGuard::ok(s))
            return;
    }
    qint32 code = 0, id = 0;
    QString name;
    s >> code >> name;
    if (!StreamGuard::ok(s))
        return;
    if (ItemIds::carriesRectRole(code)) {
        QRect ignored;
        s >> ignored;
    }
    s >> id;
    if (!StreamGuard::ok(s))
        return;
    // Code, name and id are set only once the whole trailer has been read; after an earlier return
    // the children read so far stay in the group.
    setData(ItemIds::CodeKey, int(code));
    setData(ItemIds::NameKey, name);
    m_itemId = id;
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        child->setFlag(ItemIsMovable, false);
        child->setFlag(ItemIsSelectable, false);
    }
}

QSimpleTextItem* QItemGroup::textShape() const
{
    // The type is checked before the cast. A missing or different m_textChild gives null, and the
    // text setters built on this then do nothing.
    if (!m_textChild || m_textChild->type() != ItemIds::SimpleTextType)
        return nullptr;
    return static_cast<QSimpleTextItem*>(m_textChild);
}

void QItemGroup::setText(const QString& text)
{
    if (QSimpleTextItem* t = textShape())
        t->setText(text);
}

void QItemGroup::setFontSize(int pixels)
{
    if (QSimpleTextItem* t = textShape())
        t->setFontPixelSize(pixels);
}

void QItemGroup::setFontFamily(const QString& family)
{
    if (QSimpleTextItem* t = textShape())
        t->setFontFamily(family);
}

void QItemGroup::setTextAlignment(int code)
{
    QSimpleTextItem* t = textShape();
    if (!t)
        return;
    // Codes 4 to 6 go through setAlignment; another code, such as 0, is stored as it is, and then
    // the repaint must be asked for here.
    if (code >= 4 && code <= 6) {
        t->setAlignment(code);
    } else {
        t->m_alignment = code;
        t->update();
    }
}

void QItemGroup::SetPicture(const QString&, int, int, const QColor&) { }

void QItemGroup::setSecurityProperty(const SecurityProperty&) { }

QGraphicsItem* QItemGroup::textItem() const
{
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        if (child->type() == ItemIds::SimpleTextType)
            return child;
    }
    return nullptr;
}

// The first match in child order wins, whichever of the tests it meets; m_pictureChild is not
// consulted.
QGraphicsItem* QItemGroup::pictureItem() const
{
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        const int t = child->type();
        if (t == ItemIds::GroupType && ItemIds::isPictureGroupRole(ItemIds::roleOf(child)))
            return child;
        if (t == ItemIds::PixmapType || t == ItemIds::SvgType)
            return child;
        bool isNumber = false;
        // toInt gives 0 for a name that is no number, so isNumber must confirm the match.
        if (child->data(ItemIds::NameKey).toString().toInt(&isNumber) == ItemIds::kPictureChildMark
            && isNumber)
            return child;
    }
    return nullptr;
}

QList<AddrInfo> QItemGroup::addressRecords()
{
    return {};
}

void QItemGroup::setAddressRecords(const QList<AddrInfo>&) { }

void QItemGroup::setFontBold(bool bold)
{
    if (QSimpleTextItem* t = textShape())
        t->setBold(bold);
}

void QItemGroup::setFontItalic(bool italic)
{
    if (QSimpleTextItem* t = textShape())
        t->setItalic(italic);
}

void QItemGroup::setFontUnderline(bool underline)
{
    if (QSimpleTextItem* t = textShape())
        t->setUnderline(underline);
}

void QItemGroup::setFontColor(const QColor& colour)
{
    if (QSimpleTextItem* t = textShape())
        t->setFontColor(colour);
}

void QItemGroup::setLanguage(int) { }

void QItemGroup::setLanguageCount(int) { }

void QItemGroup::setStateAndLanguage(int, int)
{
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        if (child->type() != ItemIds::GroupType)
            continue;
        // A plain nested group reports -1 for both values, makes no use of them and passes the
        // call down to its own child groups.
        if (auto* group = dynamic_cast<QItemGroup*>(child))
            group->setStateAndLanguage(group->currentState(), group->currentLanguage());
    }
}

void QItemGroup::setState(int, int)
{
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        if (child->type() != ItemIds::GroupType)
            continue;
        if (auto* group = dynamic_cast<QItemGroup*>(child))
            group->setState(group->currentState(), group->currentLanguage());
    }
}

int QItemGroup::currentState() const
{
    return -1;
}

int QItemGroup::currentLanguage() const
{
    return -1;
}

int QItemGroup::scriptReference(QString&)
{
    return 1;
}

QString QItemGroup::displayName() const
{
    return bEnglishUi ? QCoreApplication::translate("QItemGroup", "Composite figure")
                      : QCoreApplication::translate("QItemGroup", "组合图形");
}

QStringList QItemGroup::stateNames() const
{
    return {};
}

QStringList QItemGroup::variableReferences() const
{
    return {};
}

void QItemGroup::updateDataLog() { }

QVector<ItemAddressEntry> QItemGroup::addressList()
{
    return {};
}

QList<AddrInfo*> QItemGroup::keptAddresses()
{
    QList<AddrInfo*> out;
    for (const ItemAddressEntry& e : addressList())
        keepAddresses(out, { e.pAddr });
    return out;
}

void QItemGroup::keepAddresses(QList<AddrInfo*>& out, std::initializer_list<AddrInfo*> addresses)
{
    for (AddrInfo* a : addresses) {
        // Pointers are compared, not address contents: with a already in out, adding a, null and b
        // leaves a and b.
        if (a && !out.contains(a))
            out.append(a);
    }
}

ItemTextTable QItemGroup::textTable() const
{
    return {};
}

void QItemGroup::setTableText(int, int, const QString&) { }

void QItemGroup::setSvgPicture(const QString& name, int kind)
{
    m_svgPictureName = name;
    m_svgPictureKind = kind;
}

QString QItemGroup::svgPictureName() const
{
    return m_svgPictureName;
}

QString QItemGroup::secondName() const
{
    return m_secondName;
}

void QItemGroup::setSecondName(const QString& name)
{
    m_secondName = name;
}
