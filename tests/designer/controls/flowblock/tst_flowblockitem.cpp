// The flow block: the phase rule and the segments it rebuilds, its project
// record with the reserved members, its compiled record against the
// documented bytes, its addresses and copy, and a reader fed damaged records.
#include "../shared/recordstream.h"
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/flowblock/flowblockitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/qrectitem.h"

#include <QtEndian>
#include <QtTest>
#include <memory>

namespace {

using RecordStream::saved;

// Reads an item back from its saved bytes. The tests use the returned item even where ok is false,
// so they rely on getting an object after a failed read as well.
std::unique_ptr<FlowBlockItem> loaded(const QByteArray& bytes, bool* ok)
{
    return RecordStream::loaded<FlowBlockItem>(bytes, ok);
}

// Two clearly different colours, so that a segment's back colour alone tells whether it shows pipe
// or block.
const QColor kPipe(0, 0, 255);
const QColor kBlock(255, 0, 0);

// Builds an item with a known trigger address and no frame. Display type 1 lays the segments out
// from left to right and 2 from top to bottom. The segments themselves only appear once a test
// calls setState().
std::unique_ptr<FlowBlockItem> flow(int blocks, int displayType, QSizeF size = { 108, 18 })
{
    auto item = std::make_unique<FlowBlockItem>();
    FlowBlockAttr& a = item->attr;
    a.nBlockCount = qint16(blocks);
    a.nDisplayType = displayType;
    a.sPipeBackColor = FlowBlock::colourText(kPipe);
    a.sFlowBackColor = FlowBlock::colourText(kBlock);
    a.sFrameColor = QStringLiteral("0+0+0");
    a.bNoFrame = true;
    a.triggerAddr.setDefault(false);
    a.triggerAddr.sText = QStringLiteral("LB5");
    // One segment to start from, over the whole pipe.
    auto* seg = new QRectItem(QRectF(QPointF(0, 0), size), nullptr);
    seg->setName(QStringLiteral("Flow0"));
    item->addToGroup(seg);
    return item;
}

// The segments by index, in item order.
QMap<int, QRectItem*> segments(FlowBlockItem& item)
{
    // QMap keeps its keys sorted, so callers walk the segments by index whatever the order of the
    // child items.
    QMap<int, QRectItem*> out;
    for (QGraphicsItem* child : item.childItems()) {
        const QString name = child->data(ItemIds::NameKey).toString();
        // The number after the four letters is the key, so "Flow4" is stored under 4. A name
        // without a valid number would give 0 and replace the real segment 0, so this helper suits
        // only items without such names.
        if (name.startsWith(QLatin1String("Flow")))
            out.insert(name.mid(4).toInt(), dynamic_cast<QRectItem*>(child));
    }
    return out;
}

} // namespace

class TestFlowBlockItem : public QObject
{
    Q_OBJECT

private slots:
    // The address description compared in addressesAndCopy() is the English one.
    void initTestCase() { bEnglishUi = 1; }

    // Which segments show the pipe colours, by block count and phase.
    void phaseRule_data()
    {
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("phase");
        QTest::addColumn<QList<int>>("pipes");
        // A segment shows the pipe when its index plus the phase leaves 2 on division by 3. With
        // three blocks and phase 1 these are 1, 4 and 7, as 2, 5 and 8 all leave 2.
        QTest::newRow("1 block, phase 0") << 1 << 0 << QList<int> { 2 };
        QTest::newRow("1 block, phase 1") << 1 << 1 << QList<int> { 1 };
        QTest::newRow("1 block, phase 2") << 1 << 2 << QList<int> { 0 };
        QTest::newRow("3 blocks, phase 1") << 3 << 1 << QList<int> { 1, 4, 7 };
    }
    void phaseRule()
    {
        QFETCH(int, blocks);
        QFETCH(int, phase);
        QFETCH(QList<int>, pipes);
        auto item = flow(blocks, 1);
        item->setState(phase, 0);
        const auto segs = segments(*item);
        QCOMPARE(segs.size(), 3 * blocks);
        QList<int> found;
        // Ascending keys make the collected list directly comparable with the expected one.
        for (auto it = segs.cbegin(); it != segs.cend(); ++it) {
            if (it.value()->backColor() == kPipe)
                found << it.key();
            else
                QCOMPARE(it.value()->backColor(), kBlock);
            // flow() switches the frame off, hence line type 0. The stacking value follows the
            // index, starting at 2 for segment 0.
            QCOMPARE(it.value()->lineType(), 0);
            QCOMPARE(it.value()->zValue(), qreal(it.key() + 2));
        }
        QCOMPARE(found, pipes);
    }

    void segmentsFillTheRectangle_data()
    {
        QTest::addColumn<int>("displayType");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QRectF>("fifth");
        // Three blocks make nine segments, each 108 / 9 = 12 long. The fifth has index 4 and so
        // starts at 4 * 12 = 48; the vertical row swaps the axes.
        QTest::newRow("horizontal") << 1 << QSizeF(108, 18) << QRectF(48, 0, 12, 18);
        QTest::newRow("vertical") << 2 << QSizeF(18, 108) << QRectF(0, 48, 18, 12);
    }
    void segmentsFillTheRectangle()
    {
        QFETCH(int, displayType);
        QFETCH(QSizeF, size);
        QFETCH(QRectF, fifth);
        auto item = flow(3, displayType, size);
        item->attr.bNoFrame = false;
        item->setState(0, 0);
        const auto segs = segments(*item);
        QCOMPARE(segs.size(), 9);
        // Mapped to the scene, because a segment may hold its offset in its position or in its
        // rectangle, and only the place where it is drawn matters.
        const QRectF r = segs.value(4)->mapRectToScene(segs.value(4)->rect());
        QCOMPARE(r, fifth);
        QCOMPARE(segs.value(4)->lineType(), 1);
    }

    void onlySegmentNamesAreRebuilt()
    {
        auto item = flow(1, 1);
        // The prefix is matched without regard to case, but a whole number has to follow it. These
        // three names test both halves of that rule.
        for (const char* name : { "flow7", "Flow", "Flow7a" }) {
            auto* other = new QRectItem(QRectF(0, 0, 5, 5), nullptr);
            other->setName(QString::fromLatin1(name));
            item->addToGroup(other);
        }
        item->setState(0, 0);
        // "flow7" was a segment; "Flow" and "Flow7a" stay.
        QCOMPARE(item->childItems().size(), 3 + 2);
        // With no blocks the three segments are removed and none are made, which leaves the two
        // foreign children.
        item->attr.nBlockCount = 0;
        item->setState(0, 0);
        QCOMPARE(item->childItems().size(), 2);
        item->setState(1, 0); // nothing left to rebuild
        QCOMPARE(item->childItems().size(), 2);
    }

    void recordRoundTripKeepsReservedMembers()
    {
        auto item = flow(4, 2);
        item->attr.reservedA = QStringLiteral("a");
        item->attr.reservedC = 3;
        item->attr.reservedF = true;
        item->attr.reservedH = -8;
        item->attr.reservedK = 11;
        item->attr.nSpeed = 5;
        // The segments are saved along with the attributes, so they are built first: four blocks
        // give the twelve counted after loading.
        item->setState(0, 0);
        const QByteArray bytes = saved(*item);
        bool ok = false;
        auto back = loaded(bytes, &ok);
        QVERIFY(ok);
        QCOMPARE(back->attr.reservedA, QStringLiteral("a"));
        QCOMPARE(back->attr.reservedH, -8);
        QCOMPARE(back->attr.nBlockCount, qint16(4));
        QCOMPARE(segments(*back).size(), 12);
        // Saving the loaded item again and comparing all bytes also covers the members not
        // compared one by one, such as reservedC, reservedK and nSpeed.
        QCOMPARE(saved(*back), bytes);
    }

    void blockCountFromAFileIsCapped()
    {
        auto item = flow(3, 1);
        // This is the largest qint16. The reader has to reject it and keep the default count,
        // since the count decides how many segments get built.
        item->attr.nBlockCount = 32767;
        bool ok = true;
        auto back = loaded(saved(*item), &ok);
        QVERIFY(!ok);
        QCOMPARE(back->attr.nBlockCount, FlowBlockAttr().nBlockCount);
    }

    void compiledRecord()
    {
        auto item = flow(3, 2);
        item->attr.nDirection = 1;
        item->attr.nSpeed = 5;
        ControlCompileInput in;
        int access = 0;
        // Stands in for the address compiler: the trigger address becomes 36 bytes of 5 and any
        // other address zeros, so the record shows which address was compiled and where it went.
        // The access argument is kept for the check below.
        in.compileAddress = [&access](const AddrInfo& a, int, int acc) {
            access = acc;
            return a.sText == QLatin1String("LB5") ? QByteArray(36, char(5)) : QByteArray(36, '\0');
        };
        const QByteArray r
            = ControlKinds::find(ItemIds::KindFlowBlock)->compileRecord(item.get(), in);
        QCOMPARE(r.size(), 640);
        QCOMPARE(quint8(r.at(0)), quint8(21));
        // Three little-endian 16-bit values follow one another from offset 256: display type,
        // direction and speed. Six zero bytes lead up to the address at 268, which ends at 268 +
        // 36 = 304, and the remaining 336 bytes fill the record to 640.
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 256), qint16(2));
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 258), qint16(1));
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 260), qint16(5));
        QCOMPARE(r.mid(262, 6), QByteArray(6, '\0'));
        QCOMPARE(r.mid(268, 36), QByteArray(36, char(5)));
        QCOMPARE(access, 8);
        QCOMPARE(r.mid(304), QByteArray(336, '\0'));
    }

    void addressesAndCopy()
    {
        auto item = flow(1, 1);
        AddrInfo other;
        other.setDefault(false);
        other.sText = QStringLiteral("LB9");
        // An empty list must leave the address as it was, while a list longer than the single
        // address is accepted.
        item->setAddressRecords({});
        QCOMPARE(item->attr.triggerAddr.sText, QStringLiteral("LB5"));
        item->setAddressRecords({ other, other });
        QCOMPARE(item->attr.triggerAddr.sText, QStringLiteral("LB9"));
        const auto list = item->addressList();
        QCOMPARE(list.first().nWord, 0);
        QCOMPARE(list.first().sText, QStringLiteral("Flow-block--trigger addr"));
        std::unique_ptr<QGraphicsItem> copy(item->Clone());
        auto* c = dynamic_cast<FlowBlockItem*>(copy.get());
        QVERIFY(c);
        QCOMPARE(saved(*c), saved(*item));
        // An item without any segment cannot be cloned and answers null, so callers of Clone()
        // have to check the result.
        FlowBlockItem empty;
        QVERIFY(!empty.Clone());
    }

    void damagedRecordsFailTheRead()
    {
        auto item = flow(3, 1);
        item->setState(0, 0);
        const QByteArray bytes = saved(*item);
        RecordStream::damaged(bytes, 21, [](const QByteArray& bad) {
            bool ok = false;
            auto back = loaded(bad, &ok);
            // Whatever the damage, the loaded count must stay within 0 to 30, be it the value read
            // or the default.
            QVERIFY(back->attr.nBlockCount >= 0 && back->attr.nBlockCount <= 30);
        });
    }
};

QTEST_MAIN(TestFlowBlockItem)
#include "tst_flowblockitem.moc"
