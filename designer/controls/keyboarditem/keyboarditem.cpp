/*
 * Keeps a keyboard key's settings through saving, loading and copying, and lays a picture between
 * the key's background and its text when one is set. The item registers its kind during static
 * initialisation, which gives the program a way to create it. Its frame, background and text are
 * found among the group's children and held as plain pointers, so they are looked up again
 * whenever the children may have changed. A new setting has to be added to save(), to both halves
 * of load() and to Clone().
 */
#include "controls/keyboarditem/keyboarditem.h"

#include "base/uilanguage.h"
#include "items/controlkind.h"
#include "items/gallerypaths.h"
#include "items/groupcopy.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/streamguard.h"

#include <QFileInfo>
#include <QImageReader>
#include <memory>

namespace {

// The first child with the name decides: if it is not a rectangle the answer is null, even when a
// later child would fit.
QRectItem* rectNamed(const QItemGroup* group, const char* name)
{
    const auto children = group->childItems();
    for (QGraphicsItem* child : children)
        if (child->data(ItemIds::NameKey).toString() == QLatin1String(name))
            return dynamic_cast<QRectItem*>(child);
    return nullptr;
}

// The key picture named by a stored file: only a regular file inside the
// gallery folders, under the size limit; anything else shows nothing.
QPixmap keyPicture(const QString& stored)
{
    const QString file = GalleryPaths::resolve(stored);
    if (file.isEmpty())
        return QPixmap();
    // A path starting with a colon names a Qt resource inside the program, so the file and size
    // tests apply only to files on disk.
    if (!file.startsWith(QLatin1Char(':'))) {
        const QFileInfo info(file);
        if (!info.isFile() || info.size() > GalleryPaths::kMaxPictureBytes)
            return QPixmap();
    }
    QImageReader reader(file);
    // A file that is no readable image gives a null picture, so the caller needs just one isNull()
    // test for every kind of failure.
    return QPixmap::fromImage(reader.read());
}

ControlKind keyboardItemKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindKeyBoard;
    kind.englishName = "Keyboard";
    kind.chineseName = "键盘组件";
    kind.create = [] { return new KeyBoardItem; };
    kind.afterProjectLoad = AfterLoad::Zero;
    kind.afterLibraryLoad = AfterLoad::Zero;
    return kind;
}

// The variable exists for its initialiser, which adds the kind before anything asks for it by name
// here.
const bool registered = ControlKinds::add(keyboardItemKind());

} // namespace

QString KeyBoardItem::displayName() const
{
    return UiLanguage::pick("Keyboard", "键盘组件");
}

// The pointers do not own the children, and each is null when its child is missing or of another
// type.
void KeyBoardItem::bindChildren()
{
    m_frame = rectNamed(this, "mFramRect");
    m_back = rectNamed(this, "mBackRect");
    m_text = dynamic_cast<QSimpleTextItem*>(textItem());
}

// Colours, numbers and texts are interleaved in stored order, and the numbers differ in width.
// Reordering a field or changing its type makes existing streams unreadable.
void KeyBoardItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    s << keyColor1 << keyColor2 << keyColor3 << nKeyValue1 << keyColor4 << keyColor5 << keyColor6
      << nKeyValue2 << nKeyValue3 << sKeyText1 << nKeyValue4 << sKeyText2 << sKeyText3 << nKeyValue5
      << keyColor7 << nKeyValue6 << nKeyValue7 << nKeyValue8 << bKeyPicture << sKeyPicture;
}

void KeyBoardItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    // Read into a copy: a damaged record changes nothing of the item.
    KeyBoardItem r;
    // Colours go through the guarded reader one at a time, which is why the reads are split into
    // groups; the overall order still follows save().
    for (QColor* c : { &r.keyColor1, &r.keyColor2, &r.keyColor3 })
        if (!StreamGuard::readColor(s, *c))
            return;
    s >> r.nKeyValue1;
    for (QColor* c : { &r.keyColor4, &r.keyColor5, &r.keyColor6 })
        if (!StreamGuard::readColor(s, *c))
            return;
    s >> r.nKeyValue2 >> r.nKeyValue3 >> r.sKeyText1 >> r.nKeyValue4 >> r.sKeyText2 >> r.sKeyText3
        >> r.nKeyValue5;
    if (!StreamGuard::readColor(s, r.keyColor7))
        return;
    s >> r.nKeyValue6 >> r.nKeyValue7 >> r.nKeyValue8 >> r.bKeyPicture >> r.sKeyPicture;
    if (!StreamGuard::ok(s))
        return;
    // Reached only after the whole record was read without an error.
    keyColor1 = r.keyColor1;
    keyColor2 = r.keyColor2;
    keyColor3 = r.keyColor3;
    nKeyValue1 = r.nKeyValue1;
    keyColor4 = r.keyColor4;
    keyColor5 = r.keyColor5;
    keyColor6 = r.keyColor6;
    nKeyValue2 = r.nKeyValue2;
    nKeyValue3 = r.nKeyValue3;
    sKeyText1 = r.sKeyText1;
    nKeyValue4 = r.nKeyValue4;
    sKeyText2 = r.sKeyText2;
    sKeyText3 = r.sKeyText3;
    nKeyValue5 = r.nKeyValue5;
    keyColor7 = r.keyColor7;
    nKeyValue6 = r.nKeyValue6;
    nKeyValue7 = r.nKeyValue7;
    nKeyValue8 = r.nKeyValue8;
    bKeyPicture = r.bKeyPicture;
    sKeyPicture = r.sKeyPicture;
    bindChildren();
}

void KeyBoardItem::setStateAndLanguage(int, int)
{
    // The children may have been replaced since the last call, so the pointers are refreshed
    // before use.
    bindChildren();
    // All three children are needed for the restacking below; without one of them, or without a
    // picture, the key stays as it is.
    if (!bKeyPicture || sKeyPicture.isEmpty() || !m_back || !m_text || !m_frame)
        return;
    const QPixmap picture = keyPicture(sKeyPicture);
    if (picture.isNull())
        return;
    // Taken in scene coordinates while the text is still in the group, because the picture has to
    // cover the same place afterwards.
    const QRectF place = m_text->sceneBoundingRect();
    // The picture is stretched to the text's rounded size without keeping its proportions: 40.4 by
    // 19.6 becomes 40 by 20.
    const QSize size(qRound(place.width()), qRound(place.height()));
    auto* shown = new QPixmapItem(picture.scaled(size), size);
    shown->setZValue(3);
    // These three leave the group first, so the clearing loop below cannot delete them.
    for (QGraphicsItem* keep : { static_cast<QGraphicsItem*>(m_back),
             static_cast<QGraphicsItem*>(m_text), static_cast<QGraphicsItem*>(m_frame) })
        removeFromGroup(keep);
    // On a screen, whatever else the key held (an earlier picture) goes.
    if (scene()) {
        const auto others = childItems();
        for (QGraphicsItem* other : others) {
            removeFromGroup(other);
            delete other;
        }
    }
    // Stacking from the bottom up is frame 1, background 2, picture 3, text 5, so the caption
    // stays readable over the picture.
    m_frame->setZValue(1);
    m_back->setZValue(2);
    m_text->setZValue(5);
    addToGroup(m_frame);
    addToGroup(m_back);
    // The picture has no parent yet, so its position is a scene position, and addToGroup keeps it
    // in that place.
    shown->setPos(place.topLeft());
    addToGroup(shown);
    addToGroup(m_text);
}

QGraphicsItem* KeyBoardItem::Clone()
{
    // Held by a unique_ptr so that the early null return below also frees the copy.
    auto copy = std::make_unique<KeyBoardItem>();
    copyGroupChildren(*this, *copy);
    copy->keyColor1 = keyColor1;
    copy->keyColor2 = keyColor2;
    copy->keyColor3 = keyColor3;
    copy->nKeyValue1 = nKeyValue1;
    copy->keyColor4 = keyColor4;
    copy->keyColor5 = keyColor5;
    copy->keyColor6 = keyColor6;
    copy->nKeyValue2 = nKeyValue2;
    copy->nKeyValue3 = nKeyValue3;
    copy->sKeyText1 = sKeyText1;
    copy->nKeyValue4 = nKeyValue4;
    copy->sKeyText2 = sKeyText2;
    copy->sKeyText3 = sKeyText3;
    copy->nKeyValue5 = nKeyValue5;
    copy->keyColor7 = keyColor7;
    copy->nKeyValue6 = nKeyValue6;
    copy->nKeyValue7 = nKeyValue7;
    copy->nKeyValue8 = nKeyValue8;
    copy->bKeyPicture = bKeyPicture;
    copy->sKeyPicture = sKeyPicture;
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy->setSecurityProperty(m_security);
    copy->m_itemId = m_itemId;
    // The pointers must refer to the copy's own children, not to those of the original.
    copy->bindChildren();
    if (copy->childItems().isEmpty())
        return nullptr;
    return copy.release();
}
