/*
 * Builds scenes and items with known contents for the editor's tests and turns them into bytes
 * that can be compared. shapeTypes() gives the type numbers, makeShape() builds one item from a
 * number, and addEveryShape() runs the first through the second into a scene. sceneBytes() and
 * recordOf() write through a stream that ProjectStream::prepare() has set up first, as does the
 * round trip within makeShape(). StateControl stands in for a control and records compile calls in
 * one list that all its instances share.
 */
#include "scene_fixture.h"

#include "base/projectstream.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/itemstream.h"
#include "items/qarcbasicitem.h"
#include "items/qarcitem.h"
#include "items/qelipsebasicitem.h"
#include "items/qelipseitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfoldlineitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qfreelineitem.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qlinecircleitem.h"
#include "items/qlineitem.h"
#include "items/qpixmapitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectbasicitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"
#include "items/qroundedrectbasic.h"
#include "items/qsimpletextitem.h"

#include <QDataStream>
#include <QIODevice>
#include <QPainterPath>
#include <QPixmap>

namespace SceneFixture {

// compile() only appends, so entries of earlier passes stay until a caller clears the list.
QList<QPair<QString, int>> StateControl::s_compiled;

namespace {

// The list must not be empty, since the path starts at its first point. Each further point adds
// one straight segment.
QPainterPath polyline(const QList<QPointF>& points)
{
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    return path;
}

} // namespace

// The order matters to addEveryShape(): the position in the list becomes n, and the last entry is
// the shape it locks. A type added here also needs a case in makeShape(), which otherwise answers
// null.
QList<int> shapeTypes()
{
    return { ItemIds::RectType, ItemIds::ElipseType, ItemIds::LineType, ItemIds::PolygonType,
        ItemIds::FoldLineType, ItemIds::FreeLineType, ItemIds::SimpleTextType, ItemIds::PixmapType,
        ItemIds::LineCircleType, ItemIds::RoundedRectType, ItemIds::ArcType, ItemIds::RectBasicType,
        ItemIds::ElipseBasicType, ItemIds::LineBasicType, ItemIds::PolygonBasicType,
        ItemIds::FoldLineBasicType, ItemIds::FreeLineBasicType, ItemIds::LineCircleBasicType,
        ItemIds::RoundedRectBasicType, ItemIds::ArcBasicType, ItemIds::GroupType };
}

// The caller owns the new item until it adds it to a scene. An unknown type gives null, and no
// position or flags are set then.
QGraphicsItem* makeShape(int type, int n)
{
    // The offset moves shapes apart and starts again after 50. For n = 3 it is 21, so the
    // rectangle is at (31, 41) with size 60 x 40; for n = 50 it is 0 again.
    const double d = 7 * (n % 50);
    const QRectF r(10 + d, 20 + d, 60, 40);
    const QPainterPath two = polyline({ { 5 + d, 5 }, { 80 + d, 60 } });
    const QPainterPath three = polyline({ { 5 + d, 5 }, { 40 + d, 60 }, { 90, 10 + d } });
    const QPolygonF poly({ { 5 + d, 5 }, { 60, 10 + d }, { 30, 70 } });
    QGraphicsItem* item = nullptr;
    switch (type) {
    case ItemIds::RectType:
        item = new QRectItem(r, nullptr);
        break;
    case ItemIds::ElipseType:
        item = new QElipseItem(r, nullptr);
        break;
    case ItemIds::LineType:
        item = new QLineItem(two, nullptr);
        break;
    case ItemIds::PolygonType:
        item = new QPolygonItem(poly);
        break;
    case ItemIds::FoldLineType:
        item = new QFoldLineItem(three, nullptr);
        break;
    case ItemIds::FreeLineType:
        item = new QFreeLineItem(three, nullptr);
        break;
    case ItemIds::SimpleTextType:
        item = new QSimpleTextItem(r, QStringLiteral("Text %1").arg(n), nullptr);
        break;
    case ItemIds::PixmapType: {
        QPixmap pixmap(8, 6);
        // A new pixmap has undefined contents, so it is filled to make the written picture the
        // same on every run.
        pixmap.fill(Qt::red);
        item = new QPixmapItem(pixmap, QSize(8, 6));
        break;
    }
    case ItemIds::LineCircleType: {
        QPainterPath curve(QPointF(5 + d, 5));
        curve.cubicTo(20, 40, 60, 0, 90 + d, 30);
        item = new QLineCircleItem(curve, nullptr);
        break;
    }
    case ItemIds::RoundedRectType:
        // Built without a geometry, so n shows only in the position set at the end. The same holds
        // for the arc and for the basic forms of both.
        item = new QRoundedRect;
        break;
    case ItemIds::ArcType:
        item = new QArcItem;
        break;
    case ItemIds::RectBasicType:
        item = new QRectBasicItem(r);
        break;
    case ItemIds::ElipseBasicType:
        item = new QElipseBasicItem(r);
        break;
    case ItemIds::LineBasicType:
        item = new QLineBasicItem(two);
        break;
    case ItemIds::PolygonBasicType:
        item = new QPolygonBasicItem(poly);
        break;
    case ItemIds::FoldLineBasicType:
        item = new QFoldLineBasicItem(three);
        break;
    case ItemIds::FreeLineBasicType:
        item = new QFreeLineBasicItem(three);
        break;
    case ItemIds::LineCircleBasicType: {
        QPainterPath curve(QPointF(5, 5 + d));
        curve.cubicTo(20, 40, 60, 0, 90, 30);
        item = new QLineCircleBasicItem(curve);
        break;
    }
    case ItemIds::RoundedRectBasicType:
        item = new QRoundedRectBasic;
        break;
    case ItemIds::ArcBasicType:
        item = new QArcBasicItem;
        break;
    case ItemIds::GroupType: {
        auto* group = new QItemGroup;
        group->addToGroup(new QRectItem(r, nullptr));
        // The second child is shifted by (30, 30) and overlaps the first only in part, so the
        // group's extent differs from that of either child.
        group->addToGroup(new QElipseItem(r.translated(30, 30), nullptr));
        item = group;
        break;
    }
    default:
        return nullptr;
    }
    if (type == ItemIds::LineCircleType || type == ItemIds::LineCircleBasicType) {
        // A curve read from a file has the form that it is written in again;
        // one built from a bare cubic gets it at its first read.
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ProjectStream::prepare(out);
        ItemStream::writeRecord(out, item);
        // The item is already in the bytes, and the variable is about to take the one read back.
        delete item;
        QDataStream in(bytes);
        // The reading stream needs the same setup as the writing one, or the bytes would be taken
        // in another format. The type is passed to readRecord() because the record does not carry
        // it.
        ProjectStream::prepare(in);
        item = ItemStream::readRecord(in, type);
    }
    // Set after the round trip, so position and flags end up on the item that is returned. For n =
    // 8 the position is (1, 3).
    item->setPos(n % 7, n % 5);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    return item;
}

// The scene must exist already; the returned list has the order of shapeTypes(), so an index in it
// is also the n the shape was made with.
QList<QGraphicsItem*> addEveryShape(ZudDrawScene* scene)
{
    QList<QGraphicsItem*> list;
    int n = 0;
    for (int type : shapeTypes()) {
        QGraphicsItem* item = makeShape(type, n++);
        scene->addSceneItem(item);
        list.append(item);
    }
    // The last type is the group, so the locked item is the one with children.
    list.last()->setFlag(QGraphicsItem::ItemIsMovable, false);
    return list;
}

// Neighbouring fields of one type mostly get different values, such as 1 and 2 for the reserved
// numbers or (1, 2, 3) and (4, 5, 6) for the colours, so that a stream that swaps two of them
// shows it.
void setAttributes(ZudDrawScene* s)
{
    s->m_name = QStringLiteral("Main");
    s->m_number = QStringLiteral("001");
    s->m_sceneKind = 1;
    s->m_backPicture = QStringLiteral("Extern/a.svg");
    s->m_backPictureSource = 2;
    s->m_reservedByte = 5;
    s->m_reservedText = QStringLiteral("r");
    s->m_keyboardType = 4;
    s->m_backColor = QColor(1, 2, 3);
    s->m_foreColor = QColor(4, 5, 6);
    s->m_backMode = 0;
    s->m_backStyle = 6;
    s->m_reservedFlag = true;
    ScreenScript script;
    script.scriptName = QStringLiteral("m1");
    script.entryName = QStringLiteral("MACRO_MAIN");
    script.period = 10;
    script.runCount = 3;
    script.triggerMode = 1;
    script.reservedValue = 9;
    script.reservedFlag = true;
    // One script is filled and one is left at its defaults, so the list covers both and its length
    // is more than one.
    s->m_scripts = { script, ScreenScript() };
    s->m_closeButton = true;
    s->m_displayMode = 3;
    s->m_slideEnabled = true;
    s->m_slideLeft = true;
    s->m_slideDown = true;
    s->m_slideLeftScreen = QStringLiteral("L");
    s->m_slideUpScreen = QStringLiteral("U");
    s->m_slideDistance = 70;
    s->m_reservedInt1 = 1;
    s->m_reservedInt2 = 2;
    s->m_centered = true;
    s->m_windowOption = true;
    s->m_windowPos = QPoint(11, 12);
    s->setSceneRect(QRectF(0, 0, 400, 300));
}

// The version goes straight to writeScene(), so one scene can be written in several versions and
// the results compared.
QByteArray sceneBytes(ZudDrawScene* scene, int version)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    writeScene(out, scene, version);
    return bytes;
}

// Writes the item alone, without a scene around it, in the way makeShape() does for curves.
QByteArray recordOf(QGraphicsItem* item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    ItemStream::writeRecord(out, item);
    return bytes;
}

// The rectangle becomes a child, which gives the control an extent. The state is stored as given
// and is not checked against the number of states.
StateControl::StateControl(int kind, const QRectF& rect, int states, int state)
    : m_kind(kind)
    , m_states(states)
    , m_state(state)
{
    addToGroup(new QRectItem(rect, nullptr));
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
}

// The names are the state numbers as text: three states give 0, 1 and 2, and no states give an
// empty list.
QStringList StateControl::stateNames() const
{
    QStringList names;
    for (int i = 0; i < m_states; ++i)
        names.append(QString::number(i));
    return names;
}

// The tag is read at the time of the call, so a test must set it before the pass to tell the
// controls apart. Screen index and mode are ignored, and mode is not written to.
void StateControl::compile(int, int*, int position)
{
    s_compiled.append({ m_tag, position });
}

} // namespace SceneFixture
