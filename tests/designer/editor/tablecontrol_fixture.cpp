/*
 * Provides a table-like control whose parts can be laid out at exact coordinates and found again
 * by name, and puts it in the registry of control kinds in place of the real ones. build() lays
 * the frame and dividers, addLine() and addText() add single parts, and child() looks them up by
 * the name stored under ItemIds::NameKey. registerKinds() sets the real registrations aside and
 * unregisterKinds() puts them back, so the two must be called as a pair. The free functions
 * measure items in scene coordinates and make a rectangle without an outline.
 */
#include "tablecontrol_fixture.h"

#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"

#include <QMap>

FakeTableControl::FakeTableControl(int kind)
    : m_kind(kind)
{
}

QGraphicsItem* FakeTableControl::Clone()
{
    auto* copy = new FakeTableControl(m_kind);
    copy->m_leading = m_leading;
    const auto children = childItems();
    for (QGraphicsItem* c : children) {
        // Only children that are drawable items and give a clone are copied; others are left out
        // of the copy.
        if (auto* drawable = dynamic_cast<ZudDrawItemBase*>(c)) {
            if (QGraphicsItem* cc = drawable->Clone()) {
                // Name and position are set here whatever the child's own Clone() carries over, so
                // child() finds the copied parts under the same names.
                cc->setData(ItemIds::NameKey, c->data(ItemIds::NameKey));
                cc->setPos(c->pos());
                copy->addToGroup(cc);
            }
        }
    }
    return copy;
}

// The base record comes first, then the kind as 32 bits and the flag. load() reads in this same
// order, so the two must change together.
void FakeTableControl::save(QDataStream& s)
{
    QVisableItem::save(s);
    s << qint32(m_kind) << m_leading;
}

void FakeTableControl::load(QDataStream& s)
{
    QVisableItem::load(s);
    qint32 kind = 0;
    s >> kind >> m_leading;
    // The kind is fixed when the control is made, so a record of another kind marks the stream as
    // corrupt instead of changing it. An earlier read error keeps its own status.
    if (s.status() == QDataStream::Ok && kind != m_kind)
        s.setStatus(QDataStream::ReadCorruptData);
}

QLineItem* FakeTableControl::addLine(const QString& name, const QPointF& from, const QPointF& to)
{
    QPainterPath path(from);
    path.lineTo(to);
    auto* line = new QLineItem(path, nullptr);
    line->setLineWidth(1); // the cosmetic pen: the box is the line itself
    line->setData(ItemIds::NameKey, name);
    addToGroup(line);
    return line;
}

// The name serves both as the lookup key and as the text shown.
QSimpleTextItem* FakeTableControl::addText(const QString& name, const QRectF& rect)
{
    auto* text = new QSimpleTextItem(rect, name, nullptr);
    text->setData(ItemIds::NameKey, name);
    addToGroup(text);
    return text;
}

// Dividers are numbered from 1 in list order: columns at 50 and 120 give VLine1 and VLine2 from
// the top of the frame to its bottom. No texts are made here; callers add them with addText().
void FakeTableControl::build(
    const QRectF& frame, const QList<qreal>& columns, const QList<qreal>& rows)
{
    // The frame is added first, so the lines that follow are stacked above it.
    auto* back = bareRect(frame);
    back->setData(ItemIds::NameKey, QStringLiteral("mBackRect"));
    addToGroup(back);
    for (int i = 0; i < columns.size(); ++i)
        addLine(QStringLiteral("VLine%1").arg(i + 1), QPointF(columns.at(i), frame.top()),
            QPointF(columns.at(i), frame.bottom()));
    for (int i = 0; i < rows.size(); ++i)
        addLine(QStringLiteral("HLine%1").arg(i + 1), QPointF(frame.left(), rows.at(i)),
            QPointF(frame.right(), rows.at(i)));
}

// Looks at direct children only and answers the first match, or null when there is none.
QGraphicsItem* FakeTableControl::child(const QString& name) const
{
    const auto children = childItems();
    for (QGraphicsItem* c : children) {
        if (c->data(ItemIds::NameKey).toString() == name)
            return c;
    }
    return nullptr;
}

// Registering and unregistering both walk this list, so a kind added here is covered by both.
QList<int> FakeTableControl::kinds()
{
    return { ItemIds::KindAlarm, ItemIds::KindHisAlarm, ItemIds::KindAnimation,
        ItemIds::KindRecipeTable, ItemIds::KindHistoryData, ItemIds::KindTable,
        ItemIds::KindMessageBoard };
}

namespace {

// The divider rules of the table-like kinds.
DividerRules rulesOf(int kind)
{
    DividerRules r;
    // Fills in what the column kinds have in common; the arguments are the points where they
    // differ. It writes into r by reference.
    const auto columns = [&r](bool dates, bool singleRowMovesDates, DividerLayout leading) {
        r.on = true;
        r.textsFollow = true;
        r.dates = dates;
        r.singleRowMovesDates = singleRowMovesDates;
        r.plain = DividerLayout::Columns;
        r.withLeadingColumn = leading;
    };
    switch (kind) {
    case ItemIds::KindAlarm:
        columns(true, false, DividerLayout::Columns);
        break;
    case ItemIds::KindHisAlarm:
        columns(true, true, DividerLayout::LeadingColumn);
        break;
    case ItemIds::KindHistoryData:
        columns(true, true, DividerLayout::Fixed);
        break;
    case ItemIds::KindMessageBoard:
        columns(false, false, DividerLayout::LeadingColumn);
        break;
    case ItemIds::KindTable:
        // This kind only switches dividers on and keeps the defaults for the rest. Animation and
        // recipe table fall to the default case and keep even that setting as it was.
        r.on = true;
        break;
    default:
        break;
    }
    // Captures nothing, so it can outlive this function. A control that is not a FakeTableControl
    // counts as having no leading column.
    r.leadingColumn = [](const QGraphicsItem* control) {
        const auto* fake = dynamic_cast<const FakeTableControl*>(control);
        return fake && fake->m_leading;
    };
    return r;
}

} // namespace

namespace {

// The real registrations the fakes stand in for, given back afterwards.
QMap<int, ControlKind>& realKinds()
{
    static QMap<int, ControlKind> kinds;
    return kinds;
}

} // namespace

void FakeTableControl::registerKinds()
{
    for (int kind : kinds()) {
        if (const ControlKind* real = ControlKinds::find(kind)) {
            // The registration is copied before it is removed, since the pointer refers to the
            // registry's own entry. A second call without unregisterKinds() between would store
            // the fakes over the saved ones.
            realKinds().insert(kind, *real);
            ControlKinds::remove(kind);
        }
        ControlKind registration;
        registration.code = kind;
        // The kind is captured by value because the function is called long after the loop has
        // ended.
        registration.create = [kind] { return new FakeTableControl(kind); };
        registration.dividers = rulesOf(kind);
        registration.cornerDrag = kind == ItemIds::KindAnimation;
        if (kind == ItemIds::KindRecipeTable)
            registration.projectNeed = ProjectNeed::OneRecipeTable;
        ControlKinds::add(registration);
    }
}

void FakeTableControl::unregisterKinds()
{
    for (int kind : kinds()) {
        ControlKinds::remove(kind);
        // Taking the entry also empties the store, ready for the next registerKinds(). A kind that
        // had no registration before is left without one.
        if (realKinds().contains(kind))
            ControlKinds::add(realKinds().take(kind));
    }
}

qreal sceneLeft(const QGraphicsItem* item)
{
    return item->sceneBoundingRect().left();
}

qreal sceneTop(const QGraphicsItem* item)
{
    return item->sceneBoundingRect().top();
}

QRectItem* bareRect(const QRectF& rect)
{
    auto* item = new QRectItem(rect, nullptr);
    // The pen is read after the line type is set and handed back at the end, because pen() gives a
    // copy. An outline would widen the box: a pen of width 2 reaches 1 beyond each edge.
    item->setLineType(0);
    QPen pen = item->pen();
    pen.setStyle(Qt::NoPen);
    pen.setWidthF(0);
    item->setPen(pen);
    return item;
}
