/*
 * Lays the flow block out as a row of numbered rectangles and shows motion by recolouring them
 * phase by phase. setState tries three ways in turn: recolour segments that already fit, restyle a
 * complete set in place, or delete the set and build a new one. The last two leave their result in
 * m_built, so the next call over the same rectangle, transform and settings only recolours.
 */
#include "controls/flowblock/flowblockitem.h"

#include "base/uilanguage.h"
#include "items/groupcopy.h"
#include "items/itemhandle.h"
#include "items/qrectitem.h"

#include <QGraphicsScene>
#include <QRegularExpression>
#include <algorithm>
#include <memory>

namespace FlowBlock {

// The index is multiplied by a floating-point size before the division, so nothing is cut to whole
// pixels. For a 90 x 30 rectangle at 0,0 with n = 9, segment 4 lies at x = 40 and is 10 wide. n
// must not be 0.
QRectF segmentRect(const QRectF& r, int i, int n, int displayType)
{
    if (displayType == 2)
        return QRectF(r.x(), r.y() + i * r.height() / n, r.width(), r.height() / n);
    return QRectF(r.x() + i * r.width() / n, r.y(), r.width() / n, r.height());
}

void colourSegment(const FlowBlockAttr& a, QGraphicsItem* segment, int i, int phase)
{
    auto* seg = dynamic_cast<QRectItem*>(segment);
    if (!seg)
        return;
    // In phase 0 segments 2, 5 and 8 take the pipe colours, in phase 1 segments 1, 4 and 7: the
    // pattern moves one segment towards the start with each phase.
    const bool pipe = isPipeSegment(i, phase);
    seg->setBackColor(ItemHandle::colorFromText(pipe ? a.sPipeBackColor : a.sFlowBackColor));
    seg->setFrontColor(ItemHandle::colorFromText(pipe ? a.sPipeFrontColor : a.sFlowFrontColor));
}

void styleSegment(const FlowBlockAttr& a, QGraphicsItem* segment, int i, int phase)
{
    auto* seg = dynamic_cast<QRectItem*>(segment);
    if (!seg)
        return;
    // Z values rise with the index, so childItems(), which Qt returns in stacking order, lists the
    // segments by number. setState relies on that when it recolours by list position.
    seg->setZValue(i + 2);
    seg->setFlag(QGraphicsItem::ItemIsSelectable, false);
    seg->setFlag(QGraphicsItem::ItemIsMovable, false);
    colourSegment(a, seg, i, phase);
    seg->setName(QStringLiteral("Flow%1").arg(i));
    seg->setLineColor(ItemHandle::colorFromText(a.sFrameColor));
    seg->setPattern(a.nPattern);
    seg->setLineType(a.bNoFrame ? 0 : 1);
}

QGraphicsItem* makeSegment(const FlowBlockAttr& a, const QRectF& rect, int i, int phase)
{
    auto* seg = new QRectItem(rect, nullptr);
    styleSegment(a, seg, i, phase);
    return seg;
}

QString colourText(const QColor& c)
{
    return QStringLiteral("%1+%2+%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace FlowBlock

namespace {

// The number of a segment named "Flow<i>", -1 for another child.
int segmentIndex(const QGraphicsItem* item)
{
    const QString name = item->data(ItemIds::NameKey).toString();
    bool ok = false;
    const int i
        = name.startsWith(QLatin1String("Flow"), Qt::CaseInsensitive) ? name.mid(4).toInt(&ok) : -1;
    return ok ? i : -1;
}

} // namespace

QString FlowBlockItem::displayName() const
{
    return UiLanguage::pick("Flow-block", "流动块");
}

QList<AddrInfo> FlowBlockItem::addressRecords()
{
    return { attr.triggerAddr };
}

void FlowBlockItem::setAddressRecords(const QList<AddrInfo>& records)
{
    if (!records.isEmpty())
        attr.triggerAddr = records.first();
}

QVector<ItemAddressEntry> FlowBlockItem::addressList()
{
    QVector<ItemAddressEntry> list;
    ItemAddressEntry e;
    e.pAddr = &attr.triggerAddr;
    e.sText = UiLanguage::pick("Flow-block--trigger addr", "流动块--触发地址");
    e.nWord = 0;
    list << e;
    for (ItemAddressEntry p : QVisableItem::addressList()) {
        p.sText = UiLanguage::pick("Flow-block--permissions addr", "流动块--权限地址");
        list << p;
    }
    // Stored after the base call, which fills the same cache. The entry for the trigger points
    // into attr, so it holds only as long as this item lives.
    m_addressList = list;
    return list;
}

void FlowBlockItem::setState(int state, int)
{
    const QRectF r = sceneBoundingRect();
    static const QRegularExpression segmentName(
        QStringLiteral("^Flow([0-9]*[0-9][0-9]*)$"), QRegularExpression::CaseInsensitiveOption);
    QList<QGraphicsItem*> old;
    for (QGraphicsItem* child : childItems())
        if (segmentName.match(child->data(ItemIds::NameKey).toString()).hasMatch())
            old << child;
    if (old.isEmpty())
        return;
    // The compile steps through the phases many times; while the segments
    // are those of the last build over the same rectangle and settings, a
    // new build would only change their colours.
    const QTransform transform = sceneTransform();
    const QStringList look = segmentLook();
    // Segments that already stand where a build would put them are kept too:
    // showing a phase changes colours only, never what the project stores.
    if ((old == m_built.segments && r == m_built.rect && transform == m_built.transform
            && look == m_built.look)
        || segmentsFit(old, r)) {
        for (int i = 0; i < old.size(); ++i)
            FlowBlock::colourSegment(attr, old.at(i), i, state);
        return;
    }
    // A count of 3 gives 9 segments, and the clamp caps a set at 90. segmentsFit must use the same
    // formula, or it would refuse a set built here.
    const int n = 3 * qBound(0, int(attr.nBlockCount), int(kMaxBlocks));
    // A whole set of segments, as the dialog or a file left it (and as a
    // resize scaled it), takes the look in place: rebuilt over the control's
    // outline it would be stored otherwise though it shows the same.
    std::sort(old.begin(), old.end(),
        [](QGraphicsItem* x, QGraphicsItem* y) { return segmentIndex(x) < segmentIndex(y); });
    // After the sort, position and number must agree. Names Flow0, Flow1, Flow1 put number 1 at
    // position 2, so a duplicate or a gap leads to a rebuild.
    bool inPlace = old.size() == n;
    for (int i = 0; inPlace && i < n; ++i)
        inPlace = dynamic_cast<QRectItem*>(old.at(i)) && segmentIndex(old.at(i)) == i;
    if (inPlace) {
        for (int i = 0; i < n; ++i)
            FlowBlock::styleSegment(attr, old.at(i), i, state);
        m_built = { old, r, transform, look };
        return;
    }
    // removeFromGroup hands the child to the group's own parent, which leaves it in the scene, so
    // it is taken out of the scene before it is deleted.
    for (QGraphicsItem* child : std::as_const(old)) {
        removeFromGroup(child);
        if (child->scene())
            child->scene()->removeItem(child);
        delete child;
    }
    m_built = {};
    for (int i = 0; i < n; ++i) {
        const QRectF s = FlowBlock::segmentRect(r, i, n, attr.nDisplayType);
        // The rectangle starts at its own origin and setPos places it. Without a parent its
        // position is in scene coordinates, like r, and addToGroup keeps that place when it
        // reparents the segment.
        QGraphicsItem* seg
            = FlowBlock::makeSegment(attr, QRectF(QPointF(0, 0), s.size()), i, state);
        seg->setPos(s.topLeft());
        addToGroup(seg);
        m_built.segments << seg;
    }
    m_built.rect = r;
    m_built.transform = transform;
    m_built.look = look;
}

bool FlowBlockItem::segmentsFit(const QList<QGraphicsItem*>& segments, const QRectF& r) const
{
    const int n = 3 * qBound(0, int(attr.nBlockCount), int(kMaxBlocks));
    if (segments.size() != n || sceneTransform().type() > QTransform::TxTranslate)
        return false;
    // The tolerance absorbs rounding from the divisions and from mapping to the scene.
    const auto near = [](const QRectF& a, const QRectF& b) {
        return qAbs(a.left() - b.left()) < 1e-6 && qAbs(a.top() - b.top()) < 1e-6
            && qAbs(a.right() - b.right()) < 1e-6 && qAbs(a.bottom() - b.bottom()) < 1e-6;
    };
    for (int i = 0; i < n; ++i) {
        auto* have = dynamic_cast<QRectItem*>(segments.at(i));
        if (!have || have->sceneTransform().type() > QTransform::TxTranslate
            || have->pattern() != attr.nPattern || have->lineType() != (attr.bNoFrame ? 0 : 1))
            return false;
        const QRectF s = FlowBlock::segmentRect(r, i, n, attr.nDisplayType);
        if (!near(have->mapRectToScene(have->rect()), s))
            return false;
    }
    return true;
}

// Covers what segmentRect, styleSegment and the segment count read from attr. A new setting that
// affects the drawing must be added here, or setState would take an outdated build for current.
// The direction is absent because no segment depends on it.
QStringList FlowBlockItem::segmentLook() const
{
    return { QString::number(attr.nBlockCount), QString::number(attr.nDisplayType),
        attr.sFlowFrontColor, attr.sFlowBackColor, attr.sPipeFrontColor, attr.sPipeBackColor,
        attr.sFrameColor, QString::number(attr.nPattern), QString::number(int(attr.bNoFrame)) };
}

// Returns null when the copy ends up without children; unique_ptr then frees it. m_built is not
// carried over, since its pointers name this item's children, so the copy's first setState judges
// its segments afresh.
QGraphicsItem* FlowBlockItem::Clone()
{
    auto copy = std::make_unique<FlowBlockItem>();
    copyGroupChildren(*this, *copy);
    if (copy->childItems().isEmpty())
        return nullptr;
    copy->attr = attr;
    copy->setSecurityProperty(m_security);
    copy->m_itemId = m_itemId;
    return copy.release();
}
