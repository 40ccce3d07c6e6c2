/*
 * Turns the scene into what the panel is given: a compiled record per control and a fixed-size
 * record of the scene itself. Groups that hold controls are first replaced by their members, which
 * are then gathered into clusters of overlapping items. Clustered items come first, in stacking
 * order, and items that touch nothing follow; each control is compiled in that sequence. A pair of
 * methods hides and shows again the items the panel draws itself, so that they can be kept out of
 * pictures.
 */
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"

#include "base/apppaths.h"
#include "base/designerconstants.h"
#include "base/gb2312.h"
#include "base/uilanguage.h"
#include "editor/editorhost.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "items/qvisableitem.h"
#include "items/zuddrawitembase.h"
#include "items/zuddrawmarkers.h"
#include "project/projectsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

QItemGroup* control(QGraphicsItem* item)
{
    if (!item || item->type() != ItemIds::GroupType)
        return nullptr;
    return dynamic_cast<QItemGroup*>(item);
}

bool showControlOn(QGraphicsItem* item)
{
    const auto* visable = dynamic_cast<const QVisableItem*>(item);
    return visable && visable->securityProperty().bVisable;
}

// The count the panel is told, which the control pictures follow.
int languageCount(int compileLanguages)
{
    if (compileLanguages > 0)
        return compileLanguages;
    if (!editorHost() || !editorHost()->projectSettings())
        return 1;
    return int(editorHost()->projectSettings()->nLanguageCount);
}

// A control the panel knows: its kind writes a record.
const ControlKind* panelControl(QGraphicsItem* item)
{
    if (!control(item))
        return nullptr;
    const ControlKind* kind = ControlKinds::of(item);
    return kind && kind->compileRecord ? kind : nullptr;
}

// A group that the compile opens: a composite figure, grouped or read, that
// holds a control at any depth.
bool opensForCompile(const QGraphicsItem* item)
{
    if (ItemIds::kindOf(item) != ItemIds::KindComposite)
        return false;
    const auto children = item->childItems();
    for (const QGraphicsItem* child : children) {
        // A group child that is no composite is enough; a composite child counts only if it opens
        // itself. A composite of plain figures stays closed and is handled as one item.
        if (child->type() == ItemIds::GroupType
            && (ItemIds::kindOf(child) != ItemIds::KindComposite || opensForCompile(child)))
            return true;
    }
    return false;
}

// The stacking values from the item's top-level ancestor down to the item:
// what the compile orders overlapping items by. A top-level item has its
// own value alone.
QList<qreal> stackingPath(const QGraphicsItem* item)
{
    QList<qreal> path;
    for (const QGraphicsItem* i = item; i; i = i->parentItem())
        path.prepend(i->zValue());
    return path;
}

// Lower in the stacking: the first differing value decides; a path that is
// the start of the other counts as level with it.
bool stacksBelow(const QGraphicsItem* a, const QGraphicsItem* b)
{
    // Paths 2,5 and 2,7 differ at the second value, so the first is lower. Paths 2 and 2,7 give
    // false both ways.
    const QList<qreal> pa = stackingPath(a);
    const QList<qreal> pb = stackingPath(b);
    for (int i = 0; i < pa.size() && i < pb.size(); ++i) {
        if (pa.at(i) != pb.at(i))
            return pa.at(i) < pb.at(i);
    }
    return false;
}

} // namespace

// Puts the members of each opened group in its place, at any depth. The order is that of items(),
// topmost first.
QList<QGraphicsItem*> ZudDrawScene::compileItems() const
{
    QList<QGraphicsItem*> result;
    QHash<const QGraphicsItem*, bool> opens;
    auto opened = [&opens](const QGraphicsItem* group) {
        auto it = opens.find(group);
        if (it == opens.end())
            it = opens.insert(group, opensForCompile(group));
        return it.value();
    };
    const auto all = items();
    for (QGraphicsItem* item : all) {
        const int t = item->type();
        if (t == ItemIds::TackerType || t == ItemIds::LockType || opened(item))
            continue;
        // One closed ancestor is enough to drop the item, which is then only a part of something
        // larger.
        bool reached = true;
        for (const QGraphicsItem* p = item->parentItem(); p && reached; p = p->parentItem())
            reached = opened(p);
        if (reached)
            result.append(item);
    }
    return result;
}

// Follows the same rule as compileItems, but on a given list, so it also works for items that are
// in no scene. An opened group holding two compiled controls and a plain figure adds 2.
int ZudDrawScene::countedControls(const QList<QGraphicsItem*>& items) const
{
    int n = 0;
    for (QGraphicsItem* item : items) {
        if (isCompiledControl(item))
            ++n;
        else if (opensForCompile(item))
            n += countedControls(item->childItems());
    }
    return n;
}

bool ZudDrawScene::isPanelDrawn(QGraphicsItem* item) const
{
    const ControlKind* kind = panelControl(item);
    if (!kind)
        return false;
    switch (kind->panelDrawn) {
    case PanelDrawn::Always:
        return true;
    case PanelDrawn::WhenShown:
        return showControlOn(item);
    case PanelDrawn::WhenShownOrSeveralLanguages:
        return languageCount(m_compileLanguages) > 1 || showControlOn(item);
    }
    return false;
}

bool ZudDrawScene::isCompiledControl(QGraphicsItem* item) const
{
    const ControlKind* kind = panelControl(item);
    return kind && (kind->recordAlways || isPanelDrawn(item));
}

// Clears the view of what the panel draws itself. showPanelDrawnItems is the counterpart, but it
// does not bring back the selection cleared here.
void ZudDrawScene::hidePanelDrawnItems()
{
    const auto list = topLevelItems();
    for (QGraphicsItem* item : list)
        item->setSelected(false);
    // A padlock is the editor's mark, never part of a picture the panel
    // shows, whatever it locks.
    const auto all = items();
    for (QGraphicsItem* item : all) {
        if (item->type() == ItemIds::LockType)
            item->hide();
    }
    const auto drawn = compileItems();
    for (QGraphicsItem* item : drawn) {
        if (isPanelDrawn(item))
            item->hide();
    }
}

void ZudDrawScene::showPanelDrawnItems()
{
    const auto list = topLevelItems();
    for (QGraphicsItem* item : list) {
        ZudDrawItemBase* base = drawBase(item);
        // All padlocks were hidden, but only those of top-level items that cannot be moved come
        // back.
        if (base && base->m_lockMarker && !(item->flags() & QGraphicsItem::ItemIsMovable))
            base->m_lockMarker->show();
    }
    // items() lists hidden items as well, so compileItems finds here what was hidden before.
    const auto drawn = compileItems();
    for (QGraphicsItem* item : drawn) {
        if (isPanelDrawn(item))
            item->show();
    }
}

void ZudDrawScene::prepareControlPicture(QGraphicsItem* item, bool on)
{
    if (on) {
        hidePanelDrawnItems();
        // Must follow the hiding, which may have taken this item too.
        if (item)
            item->show();
    } else {
        showPanelDrawnItems();
    }
}

QList<QGraphicsItem*> ZudDrawScene::collidingItems(
    QGraphicsItem* item, const QList<QGraphicsItem*>& list) const
{
    QList<QGraphicsItem*> result;
    if (!item)
        return result;
    for (QGraphicsItem* t : list) {
        // Asked from both sides, since collidesWithItem is virtual and the two items may answer
        // differently. The item itself can be in the result when the list holds it.
        if (t->collidesWithItem(item, Qt::IntersectsItemBoundingRect)
            || item->collidesWithItem(t, Qt::IntersectsItemBoundingRect))
            result.append(t);
    }
    return result;
}

void ZudDrawScene::collectOverlapCluster(QGraphicsItem* item, QList<QGraphicsItem*>& list) const
{
    // The members of a group that holds a control overlap on their own.
    collectOverlapCluster(item, list, compileItems());
}

// Collects whatever a chain of overlaps links to the item: if it meets a second item and that one
// meets a third, all three are listed though the first and third are apart. The list is also the
// record of visited items, so entries the caller left in it are not followed.
void ZudDrawScene::collectOverlapCluster(
    QGraphicsItem* item, QList<QGraphicsItem*>& list, const QList<QGraphicsItem*>& pool) const
{
    if (!item)
        return;
    // Depth first, kept iterative so that a long chain cannot overflow the stack.
    struct Frame
    {
        QList<QGraphicsItem*> colliding;
        int next = 0;
    };
    if (!list.contains(item))
        list.append(item);
    QList<Frame> stack;
    stack.append(Frame { collidingItems(item, pool), 0 });
    while (!stack.isEmpty()) {
        Frame& top = stack.last();
        if (top.next >= top.colliding.size()) {
            stack.removeLast();
            continue;
        }
        // The index moves on before the append below, which can reallocate the stack and leave top
        // dangling; top is not used after it.
        QGraphicsItem* c = top.colliding.at(top.next++);
        if (list.contains(c))
            continue;
        list.append(c);
        stack.append(Frame { collidingItems(c, pool), 0 });
    }
}

QList<QGraphicsItem*> ZudDrawScene::compileOrder() const
{
    const QList<QGraphicsItem*> pool = compileItems();
    // This list shrinks as clusters are taken out, while pool stays whole for the overlap search.
    QList<QGraphicsItem*> work = pool;
    QList<QGraphicsItem*> overlapping, single;
    while (!work.isEmpty()) {
        QGraphicsItem* g = work.takeFirst();
        if (!g)
            continue;
        QList<QGraphicsItem*> cluster;
        collectOverlapCluster(g, cluster, pool);
        for (QGraphicsItem* t : std::as_const(cluster)) {
            QList<QGraphicsItem*>& target = cluster.size() < 2 ? single : overlapping;
            if (!target.contains(t))
                target.append(t);
            work.removeAll(t);
        }
    }
    // Stable: equal stacking values keep their order.
    for (int pass = 0; pass < overlapping.size(); ++pass) {
        // Being level does not carry over: paths 2,5 and 2,7 are both level with 2, yet differ
        // from each other. So stacksBelow is not the strict weak ordering that std::stable_sort
        // requires, while these passes end with any comparison.
        for (int i = 0; i + 1 < overlapping.size() - pass; ++i) {
            if (stacksBelow(overlapping.at(i + 1), overlapping.at(i)))
                overlapping.swapItemsAt(i, i + 1);
        }
    }
    QList<QGraphicsItem*> order;
    // Filtered only now, because a figure without a record can link two controls into one cluster.
    for (QGraphicsItem* item : overlapping + single) {
        if (isCompiledControl(item))
            order.append(item);
    }
    return order;
}

void ZudDrawScene::compileScreenItems(int screenIndex, int& compileMode)
{
    const QList<QGraphicsItem*> order = compileOrder();
    int n = 0;
    // Numbers run from 0 in compile order. All items share compileMode, so a value set by one is
    // seen by the next.
    for (QGraphicsItem* item : order)
        compileItem(item, screenIndex, compileMode, n++);
}

void ZudDrawScene::compileItem(QGraphicsItem* item, int screenIndex, int& compileMode, int number)
{
    if (!item)
        return;
    QString typeName;
    if (QItemGroup* group = control(item)) {
        group->compile(screenIndex, &compileMode, number);
        typeName = group->displayName();
    }
    const QRectF r = sceneRect();
    const QRectF b = item->sceneBoundingRect();
    const QString suffix
        = bEnglishUi ? QStringLiteral("] Out of screen range") : QStringLiteral("] 超出屏幕范围");
    // Only the right and bottom edges are checked, with one unit to spare: in a scene from 0 to
    // 800 a right edge at 801 passes and one at 802 warns. The item has been compiled by then
    // either way.
    if (b.x() + b.width() > r.x() + r.width() + 1 || b.y() + b.height() > r.y() + r.height() + 1) {
        int index = -1;
        if (editorHost()) {
            for (int i = 0; i < editorHost()->scenes().size(); ++i) {
                if (editorHost()->scenes().at(i)
                    && editorHost()->scenes().at(i)->m_name == m_name) {
                    index = i;
                    break;
                }
            }
        }
        auto* target = new MsgOutPut;
        target->pItem = item;
        target->nSceneIndex = index;
        emit Messageout(QStringLiteral("[") + m_name + QStringLiteral("]:[") + typeName + suffix,
            MSG_WARNING, target);
    }
}

// Builds a record of 72 bytes, filled with zeros first, so bytes that nothing below sets stay 0.
QByteArray ZudDrawScene::keyboardRecord(
    int, int pictureCount, qint32 pictureBytes, QSize panel) const
{
    QByteArray record(72, '\0');
    char* d = record.data();
    d[0] = char(m_sceneKind);
    d[2] = char(pictureCount & 0xFF);
    d[3] = m_centered ? 1 : 0;
    // The record describes this scene: its own number, with or without a window.
    bool ok = false;
    const int number = m_number.toInt(&ok, 10);
    d[4] = char(ok ? number & 0xFF : 0);
    d[5] = m_windowOption ? 1 : 0;
    d[6] = m_closeButton ? 1 : 0;
    const QByteArray name = Gb2312::panelEncode(m_name, 40);
    // The name takes bytes 7 to 46 at most, so byte 47 stays 0 after even the longest name.
    memcpy(d + 7, name.constData(), size_t(qMin(40, int(name.size()))));
    const QRectF rect = sceneRect();
    qToLittleEndian<qint16>(qint16(rect.width()), d + 48);
    qToLittleEndian<qint16>(qint16(rect.height()), d + 50);
    int panelWidth = 800, panelHeight = 480;
    if (!panel.isEmpty()) {
        panelWidth = panel.width();
        panelHeight = panel.height();
    } else if (editorHost() && editorHost()->projectSettings()) {
        panelWidth = editorHost()->projectSettings()->nScreenWidth;
        panelHeight = editorHost()->projectSettings()->nScreenHeight;
    }
    qint16 x = qint16(m_windowPos.x()), y = qint16(m_windowPos.y());
    // A centred scene ignores m_windowPos. On a panel 800 wide a scene of 301 gives 249.5, cut to
    // 249, and a scene of 900 gives -50.
    if (m_centered) {
        x = qint16(int((panelWidth - m_sceneRect.width()) * 0.5));
        y = qint16(int((panelHeight - m_sceneRect.height()) * 0.5));
    }
    qToLittleEndian<qint16>(x, d + 52);
    qToLittleEndian<qint16>(y, d + 54);
    qToLittleEndian<qint32>(pictureBytes, d + 68);
    return record;
}

void ZudDrawScene::writeKeyboardRecord(int screenIndex)
{
    int count = 0;
    qint32 bytes = 0;
    // Without this hook the record says 0 pictures and 0 bytes.
    if (hooks().measuredPictures)
        hooks().measuredPictures(screenIndex, count, bytes);
    const QByteArray record = keyboardRecord(screenIndex, count, bytes);
    if (hooks().writeCompileFile) {
        hooks().writeCompileFile(SHEET_PARA_FILE, record, 0);
        return;
    }
    const QString path = AppPaths::workFile(SHEET_PARA_FILE);
    // Opening a QFile can create the file but not its folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Each call adds its 72 bytes at the end, so the records lie in the order of the calls.
    if (file.open(QIODevice::Append))
        file.write(record);
}
