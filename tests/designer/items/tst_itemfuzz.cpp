// Damaged item streams: cut short at every byte, structurally corrupted, and
// flipped at many places. Every cut and every structural fault is a read
// error; no input crashes or hangs the reader.
#include "fakecontrol_fixture.h"
#include "items/itemstream.h"
#include "items/qarcbasicitem.h"
#include "items/qelipsebasicitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qitemgroup.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qpixmapitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/qroundedrectbasic.h"
#include "items/qsimpletextitem.h"
#include "items_fixture.h"

#include <QRandomGenerator>
#include <QtTest>
#include <memory>

namespace {

// An open path of one move and two lines, shared by the line-like items below.
QPainterPath zigzag()
{
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(20, 10);
    p.lineTo(40, 0);
    return p;
}

// One group holding every kind of child the stream knows.
QByteArray everythingStream()
{
    // The group takes over each child added to it, so only the outermost group has to be deleted
    // in the end. A new item kind in the stream belongs in here too, otherwise the cut and flip
    // tests never reach its reader.
    auto* group = new QItemGroup;
    group->addToGroup(new QRectItem(QRectF(0, 0, 10, 10), nullptr));
    group->addToGroup(new QRectBasicItem(QRectF(0, 0, 10, 10)));
    group->addToGroup(new QElipseItem(QRectF(0, 0, 10, 10)));
    group->addToGroup(new QElipseBasicItem(QRectF(0, 0, 10, 10)));
    auto* line = new QLineItem(zigzag(), nullptr);
    line->setEndType(1);
    group->addToGroup(line);
    group->addToGroup(new QLineBasicItem(zigzag()));
    group->addToGroup(new QPolygonItem(QPolygonF({ { 0, 0 }, { 5, 0 }, { 0, 5 } })));
    group->addToGroup(new QPolygonBasicItem(QPolygonF({ { 0, 0 }, { 5, 0 }, { 0, 5 } })));
    group->addToGroup(new QFoldLineItem(zigzag(), nullptr));
    group->addToGroup(new QFoldLineBasicItem(zigzag()));
    group->addToGroup(new QFreeLineItem(zigzag(), nullptr));
    group->addToGroup(new QFreeLineBasicItem(zigzag()));
    auto* chain = new QLineCircleItem(zigzag(), nullptr);
    chain->setEndType(4);
    group->addToGroup(chain);
    group->addToGroup(new QLineCircleBasicItem(zigzag()));
    group->addToGroup(new QSimpleTextItem("text"));
    group->addToGroup(new QRoundedRect);
    group->addToGroup(new QRoundedRectBasic);
    group->addToGroup(new QArcItem);
    group->addToGroup(new QArcBasicItem);
    group->addToGroup(new QPixmapItem);
    auto* nested = new QItemGroup;
    nested->addToGroup(new QRectItem);
    nested->setData(ItemIds::CodeKey, 100); // carries a rectangle
    group->addToGroup(nested);
    // Its kind must be registered before the stream is read back, which initTestCase does; an
    // unregistered kind is a read error.
    auto* control = new FakeControl;
    control->addToGroup(new QSimpleTextItem("caption"));
    group->addToGroup(control);
    group->setData(ItemIds::NameKey, QString("all"));
    // Frees the whole tree on return. The return expression is evaluated before locals are
    // destroyed, so the group is still alive while it is written.
    std::unique_ptr<QItemGroup> owner(group);
    return writeWith([group](QDataStream& s) { QVERIFY(ItemStream::writeItem(s, group)); });
}

enum class Outcome { Error, Read };

// Reads one item and reduces the result to read or refused. A mismatch between item and stream
// status ends the program through qFatal, since QVERIFY cannot be used in a function that returns
// a value.
Outcome readOnce(const QByteArray& bytes)
{
    QDataStream in(bytes);
    Bytes::prepare(in);
    std::unique_ptr<QGraphicsItem> item(ItemStream::readItem(in));
    const bool ok = in.status() == QDataStream::Ok;
    // An item comes back exactly when the stream is in order.
    if (bool(item) != ok)
        qFatal("reader returned %s with stream status %d", item ? "an item" : "nothing",
            int(in.status()));
    return item ? Outcome::Read : Outcome::Error;
}

} // namespace

// Feeds the item reader with one valid stream, all its shortened forms, hand-built faults and
// randomly damaged copies. Everything goes through readOnce, which also checks that item and
// stream status agree, so each test only has to judge the outcome.
class TestItemFuzz : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { FakeControl::registerKind(); }
    void cleanupTestCase() { FakeControl::unregisterKind(); }

    void wholeStreamReads();
    void everyCutIsAnError();
    void structuralFaults_data();
    void structuralFaults();
    void flippedBytesNeverCrash();
};

void TestItemFuzz::wholeStreamReads()
{
    // The baseline for the cut test: a reader that refused everything would pass that one but
    // fails here.
    QCOMPARE(readOnce(everythingStream()), Outcome::Read);
}

void TestItemFuzz::everyCutIsAnError()
{
    const QByteArray whole = everythingStream();
    // Starts with the empty stream and stops one byte short of the whole, which wholeStreamReads
    // covers.
    for (int size = 0; size < whole.size(); ++size) {
        if (readOnce(whole.left(size)) != Outcome::Error)
            QFAIL(qPrintable(
                QString("a stream cut to %1 of %2 bytes was read").arg(size).arg(whole.size())));
    }
}

void TestItemFuzz::structuralFaults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The bytes of a valid rectangle without the type code in front. Rows put a code before it,
    // and the last two damage copies, so it stays intact.
    const QByteArray rect = writeWith([](QDataStream& s) {
        QRectItem r;
        saveRectItem(s, &r);
    });
    // Wraps children in a group record: code 100, the count, the children, then a fixed tail. The
    // tail is well formed, so the fault under test is the only one. With a count of 2 and one
    // child, the reader meets the tail's 0 where the second child's code belongs.
    auto group = [](const Bytes& children, int count) {
        return Bytes().i32(100).i32(count).raw(children.data).i32(0).nullStr().i32(0).data;
    };
    QTest::newRow("unknown child code") << group(Bytes().i32(65557).raw(rect), 1);
    QTest::newRow("unregistered control kind") << group(Bytes().i32(41).raw(rect), 1);
    QTest::newRow("negative child count") << group(Bytes(), -1);
    QTest::newRow("child count beyond the cap") << group(Bytes(), 2000000000);
    QTest::newRow("more children announced than present")
        << group(Bytes().i32(ItemIds::RectType).raw(rect), 2);
    QTest::newRow("unknown top-level code") << Bytes().i32(12345).data;

    Bytes deep;
    // Each level is just two numbers, so 5000 levels take 40000 bytes. A reader that calls itself
    // for every child without a depth limit could run out of stack before it reaches the end of
    // the data.
    for (int i = 0; i < 5000; ++i)
        deep.i32(100).i32(1);
    QTest::newRow("groups nested beyond reason") << deep.data;

    Bytes badType;
    // A path is a count, then a kind and a point for each element, then two more numbers.
    // QPainterPath knows the kinds 0 to 3, so 7 is none of them.
    badType.i32(ItemIds::LineType).i32(2).i32(7).point(0, 0).i32(1).point(1, 1).i32(0).i32(0);
    QTest::newRow("path element of no kind") << badType.data;
    Bytes lonelyCurve;
    // Kind 2 starts a curve, which needs two data elements of kind 3 after it. Here the path ends
    // at once.
    lonelyCurve.i32(ItemIds::LineType).i32(2).i32(0).point(0, 0).i32(2).point(1, 1);
    lonelyCurve.i32(0).i32(0);
    QTest::newRow("curve without its data points") << lonelyCurve.data;
    Bytes badStart;
    badStart.i32(ItemIds::LineType).i32(2).i32(0).point(0, 0).i32(1).point(1, 1).i32(1).i32(0);
    QTest::newRow("subpath start on a line point") << badStart.data;
    Bytes badCoordinate;
    badCoordinate.i32(ItemIds::LineType).i32(2).i32(0).point(0, 0).i32(1);
    // NaN makes every ordered comparison false, so a test that only looks for values too small or
    // too large lets it through.
    badCoordinate.point(std::numeric_limits<double>::quiet_NaN(), 1).i32(0).i32(0);
    QTest::newRow("coordinate that is no number") << badCoordinate.data;
    Bytes hugePath;
    hugePath.i32(ItemIds::LineType).i32(0x7fffffff);
    QTest::newRow("path count beyond the cap") << hugePath.data;
    Bytes hugePolygon;
    // This count is unsigned; taken as a signed number it would be -16 and slip past a check for
    // an upper bound alone.
    hugePolygon.i32(ItemIds::PolygonType).str("p").u32(0xfffffff0u);
    QTest::newRow("polygon count beyond the cap") << hugePolygon.data;

    // The new count is as long as the old one, four bytes, so the id after it keeps its place.
    QByteArray rectWithHugeList = rect;
    // The attribute count sits before the item id at the end of the record.
    rectWithHugeList.replace(rect.size() - 8, 4, Bytes().i32(0x40000000).data);
    QTest::newRow("attribute count beyond the cap")
        << Bytes().i32(ItemIds::RectType).raw(rectWithHugeList).data;
    QByteArray rectBadColour = rect;
    // The offset is tied to the layout written by saveRectItem. A field added before the pen
    // colour would make this row damage something else.
    rectBadColour[32] = char(99); // the pen colour's spec
    QTest::newRow("colour of no known spec")
        << Bytes().i32(ItemIds::RectType).raw(rectBadColour).data;
}

void TestItemFuzz::structuralFaults()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(readOnce(bytes), Outcome::Error);
}

void TestItemFuzz::flippedBytesNeverCrash()
{
    // A short run in CTest; PW_FUZZ_ROUNDS asks for a longer one by hand.
    const QByteArray whole = everythingStream();
    // An unset or unreadable variable counts as 0, so at least three rounds always run.
    const int rounds = qMax(3, qEnvironmentVariableIntValue("PW_FUZZ_ROUNDS"));
    // The fixed seed repeats the same damage in every run with the same stream, so a crash can be
    // reproduced.
    QRandomGenerator random(20240515);
    int errors = 0, reads = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int at = 0; at < whole.size(); at += 3) {
            QByteArray damaged = whole;
            // The first three rounds change 1, 2 and 3 bytes. Later rounds add 0 to 5 more, so
            // round 5 can reach 1 + 2 + 5 = 8.
            const int flips = 1 + round % 3 + (round >= 3 ? int(random.bounded(6)) : 0);
            damaged[at] = char(random.bounded(256));
            for (int f = 1; f < flips; ++f) {
                // Early rounds damage neighbouring bytes, wrapping at the end; later ones scatter
                // them. In round 2 at position 9, byte 9 is random, byte 10 becomes 0xFF and byte
                // 11 is random again.
                const int where
                    = round < 3 ? (at + f) % damaged.size() : int(random.bounded(damaged.size()));
                damaged[where] = char(f == 1 ? 0xFF : random.bounded(256));
            }
            (readOnce(damaged) == Outcome::Error ? errors : reads)++;
        }
    }
    qInfo("flipped streams: %d refused, %d read", errors, reads);
    // A damaged stream may still be readable, for instance when only a coordinate changed, so
    // neither outcome is wrong for a single one. Some refusals must occur, though, or the damage
    // never reached anything the reader checks.
    QVERIFY(errors > 0);
}

QTEST_MAIN(TestItemFuzz)
#include "tst_itemfuzz.moc"
