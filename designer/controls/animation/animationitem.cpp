#include "controls/animation/animationitem.h"

#include "base/uilanguage.h"
#include "editor/editorhost.h"
#include "editor/zuddrawscene.h"
#include "items/gallerypaths.h"
#include "items/groupcopy.h"
#include "items/itemcopy.h"
#include "items/itemhandle.h"
#include "items/qpixmapitem.h"
#include "items/qsimpletextitem.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImageReader>
#include <memory>

namespace {

// Larger files are no picture a panel could show.
constexpr qint64 kMaxPictureFile = 64 * 1024 * 1024;

QString tr(const char* text)
{
    return QCoreApplication::translate("AnimationItem", text);
}

// The picture of a stored file path, read only from inside the gallery
// folders; anything else gives an empty picture of the size.
QPixmap pictureFile(const QString& stored)
{
    const QString file = GalleryPaths::resolve(stored);
    if (file.isEmpty())
        return QPixmap();
    if (!file.startsWith(QLatin1Char(':')) && QFileInfo(file).size() > kMaxPictureFile)
        return QPixmap();
    QImageReader reader(file);
    return QPixmap::fromImage(reader.read());
}

QGraphicsItem* childNamed(const QGraphicsItem* parent, const QString& name)
{
    const auto children = parent->childItems();
    for (QGraphicsItem* child : children) {
        if (child->data(ItemIds::NameKey).toString() == name)
            return child;
    }
    return nullptr;
}

} // namespace

QString AnimationItem::displayName() const
{
    return bEnglishUi ? tr("cartoon") : tr("动画");
}

QStringList AnimationItem::stateNames() const
{
    QStringList names;
    for (int i = 0; i < m_attr.stateCount; ++i)
        names << QString::number(i);
    return names;
}

ItemTextTable AnimationItem::textTable() const
{
    ItemTextTable table;
    table.sKindName = displayName();
    return table;
}

QVector<ItemAddressEntry> AnimationItem::addressList()
{
    const bool english = bEnglishUi != 0;
    QVector<ItemAddressEntry> list;
    const auto add = [&list, english](AddrInfo* addr, const char* en, const char* zh) {
        ItemAddressEntry e;
        e.pAddr = addr;
        e.sText = english ? tr(en) : tr(zh);
        e.nWord = 1;
        list << e;
    };
    add(&m_attr.moveAddress, "Animation movement control addresses", "动画移动控制地址");
    add(&m_attr.xAddress, "Animation X coordinate control addresses", "动画X坐标控制地址");
    add(&m_attr.yAddress, "Animation Y coordinate control addresses", "动画Y坐标控制地址");
    const QString prefix = english ? tr("Cartoon") : tr("动画");
    for (ItemAddressEntry e : QVisableItem::addressList()) {
        e.sText.prepend(prefix);
        list << e;
    }
    m_addressList = list;
    return list;
}

QGraphicsItem* AnimationItem::stateShape(const AnimationState& state, const QSizeF& size) const
{
    if (state.sourceKind == 0 || state.sourceKind == 2)
        return new QPixmapItem(pictureFile(state.source), size.toSize());
    if (state.sourceKind != 1)
        return nullptr;
    bool number = false;
    const int scene = state.source.section(QLatin1Char('-'), 0, 0).toInt(&number);
    EditorHost* host = EditorHost::current();
    if (!host)
        return nullptr;
    const QVector<ZudDrawScene*>& library = host->shapeLibraryScenes();
    const int index = number ? scene : 0;
    if (index < 0 || index >= library.size() || !library.at(index))
        return nullptr;
    for (QGraphicsItem* item : library.at(index)->topLevelItems()) {
        if (item->data(ItemIds::NameKey).toString() != state.source)
            continue;
        QGraphicsItem* copy = nullptr;
        copyItem(copy, item);
        if (copy) {
            ItemHandle handle(copy);
            handle.setItemWidth(size.width());
            handle.setItemHeight(size.height());
        }
        return copy;
    }
    return nullptr;
}

void AnimationItem::setStateAndLanguage(int state, int)
{
    if (state < 0 || state >= stateNames().size() || state >= m_attr.states.size())
        return;
    QGraphicsItem* old = childNamed(this, QStringLiteral("mMain"));
    if (!old)
        return;
    const QRectF r = old->sceneBoundingRect();
    const QSizeF size(int(r.width()), int(r.height()));
    QGraphicsItem* picture = stateShape(m_attr.states.at(state), size);
    if (!picture)
        return;
    picture->setFlag(ItemIsMovable, true);
    picture->setFlag(ItemIsSelectable, false);
    auto* group = new QItemGroup;
    picture->setPos(picture->pos() + r.topLeft() - picture->sceneBoundingRect().topLeft());
    group->addToGroup(picture);
    const auto oldChildren = old->childItems();
    for (QGraphicsItem* child : oldChildren) {
        if (child->type() != ItemIds::SimpleTextType)
            continue;
        QGraphicsItem* copy = nullptr;
        copyItem(copy, child);
        auto* text = dynamic_cast<QSimpleTextItem*>(copy);
        if (!text) {
            delete copy;
            continue;
        }
        if (state < m_attr.stateTexts.size())
            text->setText(m_attr.stateTexts.at(state).text);
        ItemHandle handle(text);
        handle.setItemWidth(size.width());
        handle.setItemHeight(size.height());
        text->setPos(text->pos() + r.topLeft() - text->sceneBoundingRect().topLeft());
        group->addToGroup(text);
    }
    group->setData(ItemIds::NameKey, QStringLiteral("mMain"));
    removeFromGroup(old);
    if (old->scene())
        old->scene()->removeItem(old);
    delete old;
    addToGroup(group);
    m_currentState = qint16(state);
}

QGraphicsItem* AnimationItem::Clone()
{
    auto copy = std::make_unique<AnimationItem>();
    copyGroupChildren(*this, *copy);
    copy->setSecurityProperty(m_security);
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy->setData(ItemIds::CodeKey, data(ItemIds::CodeKey).toInt());
    copy->m_trackPoints = m_trackPoints;
    copy->m_attr = m_attr;
    copy->m_currentState = m_currentState;
    copy->m_itemId = m_itemId;
    if (copy->childItems().isEmpty())
        return nullptr;
    return copy.release();
}
