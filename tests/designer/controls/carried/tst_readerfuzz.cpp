// Every item reader of the carried and the newer controls fed damaged and
// hostile records: none crashes, a record that fails leaves no item behind,
// a record that reads writes back and reads again, and the counts a record
// names stay within their caps.
#include "base/projectstream.h"
#include "controls/dropdown/dropdownitem.h"
#include "controls/flowblock/flowblockitem.h"
#include "controls/funcselect/funcselectitem.h"
#include "controls/mfbtn/mfbtnitem.h"
#include "controls/qrcode/qrcodeitem.h"
#include "controls/switch/switchitem.h"
#include "items/controlkind.h"
#include "items/itemstream.h"
#include "items/qrectitem.h"
#include "shared/damagedrecords.h"

#include <QBuffer>
#include <QtTest>
#include <functional>
#include <memory>

using Item = std::unique_ptr<QGraphicsItem>;
// Gives the good item a record worth damaging (it starts from its kind's new item).
using Fill = std::function<void(QGraphicsItem*)>;
// What a read item must hold.
using Check = std::function<bool(QGraphicsItem*)>;

// Both function types travel through QTest columns, which store them in a QVariant.
Q_DECLARE_METATYPE(Fill)
Q_DECLARE_METATYPE(Check)

namespace {

// Writes one item as a record, with the stream prepared as readBack() prepares its own.
QByteArray written(QGraphicsItem* item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    ItemStream::writeItem(s, item);
    return bytes;
}

// The result is null when the record is refused. The status is taken after the read, since it is
// the read that sets it; pass no pointer when only the item matters.
Item readBack(const QByteArray& bytes, QDataStream::Status* status = nullptr)
{
    QDataStream s(bytes);
    ProjectStream::prepare(s);
    Item item(ItemStream::readItem(s));
    if (status)
        *status = s.status();
    return item;
}

// Gives a group without children one rectangle, so its record has a child to damage. A control
// whose create() already made its children is left alone.
void addFrame(QGraphicsItem* item)
{
    if (auto* group = dynamic_cast<QItemGroup*>(item); group && group->childItems().isEmpty())
        group->addToGroup(new QRectItem(QRectF(0, 0, 40, 20), nullptr));
}

// Turns a function on a concrete control into a Fill. T has to be named at the call, because it
// cannot be deduced from a lambda. An item of another class is passed over in silence, so a row
// that names the wrong kind would test an unchanged control.
template <typename T> Fill fill(std::function<void(T*)> f)
{
    return [f](QGraphicsItem* item) {
        if (auto* t = dynamic_cast<T*>(item))
            f(t);
    };
}

// Makes a word function with the given number of texts, "t0", "t1" and so on, so the caps on texts
// can be met or passed by one.
SelectableFunction someFunction(int texts)
{
    SelectableFunction f;
    f.kind = SelectableFunction::Word;
    f.constFromAddress = true;
    for (int i = 0; i < texts; ++i)
        f.texts << QStringLiteral("t%1").arg(i);
    return f;
}

} // namespace

// Two ways of feeding the readers. readers() damages the bytes of a good record, while
// hostileValues() writes an undamaged record whose numbers are out of range. Both make the control
// through the kind registry, give it a child if it has none and then apply the row's Fill.
class TestReaderFuzz : public QObject
{
    Q_OBJECT
private slots:
    void readers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Fill>("fill");
        const Fill none = [](QGraphicsItem*) {};
        // These kinds are damaged as the registry creates them. The function selection button gets
        // its own row below, as it needs functions and texts in its record to have those read.
        const int kinds[] = { ItemIds::KindKeyBoard, ItemIds::KindRecipeSelector,
            ItemIds::KindScheduler, ItemIds::KindRollGraphic, ItemIds::KindFlowBlock,
            ItemIds::KindQRcode, ItemIds::KindMessageBoard, ItemIds::KindTable,
            ItemIds::KindCalibration, ItemIds::KindMoveTrack, ItemIds::KindRecipeTable };
        for (int kind : kinds)
            QTest::addRow("kind %d", kind) << kind << none;
        QTest::newRow("function selection button")
            << int(ItemIds::KindFunctionSelect) << fill<QDropdownAttr>([](QDropdownAttr* f) {
                   f->functions = { someFunction(2), someFunction(2) };
                   f->sMacroName = "m";
               });
    }

    // Damaged copies of a good record.
    void readers()
    {
        QFETCH(int, kind);
        QFETCH(Fill, fill);
        const ControlKind* registration = ControlKinds::find(kind);
        QVERIFY(registration);
        Item good(registration->create());
        addFrame(good.get());
        fill(good.get());
        const QByteArray bytes = written(good.get());
        // The undamaged record must read first; if it did not, the refusals below would prove
        // nothing.
        QVERIFY(readBack(bytes));
        forEachDamagedRecord(bytes, quint32(kind), [](QDataStream& d) {
            Item damaged(ItemStream::readItem(d));
            // Three outcomes are accepted: an error with no item, no error and no item, or an item
            // that can be written and read once more. An error that still hands out an item fails.
            if (d.status() != QDataStream::Ok) {
                QVERIFY(!damaged);
                return;
            }
            if (!damaged)
                return;
            // What was read is saved as a record that opens again.
            QVERIFY(readBack(written(damaged.get())));
        });
    }

    // Counts and lengths past what any writer makes: refused, or clamped
    // where the panel reads a bounded value.
    void hostileValues_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Fill>("fill");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<Check>("check");
        // Stands in the rows that are refused, where no item comes back and the check is not
        // called.
        const Check any = [](QGraphicsItem*) { return true; };
        QTest::newRow("flow block segments")
            << int(ItemIds::KindFlowBlock)
            << fill<FlowBlockItem>([](FlowBlockItem* f) { f->attr.nBlockCount = 32767; }) << false
            << any;
        QTest::newRow("negative flow block segments")
            << int(ItemIds::KindFlowBlock)
            << fill<FlowBlockItem>([](FlowBlockItem* f) { f->attr.nBlockCount = -1; }) << false
            << any;
        // A QR length out of range is pulled back and not refused: 100000 reads as kMaxLength, and
        // -7 in the next row reads as 0.
        QTest::newRow("QR length above 255")
            << int(ItemIds::KindQRcode)
            << fill<QRcodeItem>([](QRcodeItem* q) { q->nCharLength = 100000; }) << true
            << Check([](QGraphicsItem* i) {
                   return dynamic_cast<QRcodeItem*>(i)->nCharLength == QRcodeItem::kMaxLength;
               });
        QTest::newRow("negative QR length")
            << int(ItemIds::KindQRcode)
            << fill<QRcodeItem>([](QRcodeItem* q) { q->nCharLength = -7; }) << true
            << Check(
                   [](QGraphicsItem* i) { return dynamic_cast<QRcodeItem*>(i)->nCharLength == 0; });
        QTest::newRow("functions past the cap") << int(
            ItemIds::KindFunctionSelect) << fill<QDropdownAttr>([](QDropdownAttr* f) {
            // One function more than the cap, each with a single text, so only the number of
            // functions is too large.
            f->functions.fill(someFunction(1), QDropdownAttr::kMaxFunctions + 1);
        }) << false << any;
        QTest::newRow("function texts past the cap") << int(
            ItemIds::KindFunctionSelect) << fill<QDropdownAttr>([](QDropdownAttr* f) {
            // The reverse case: a single function that has one text too many.
            f->functions = { someFunction(QDropdownAttr::kMaxTexts + 1) };
        }) << false << any;
        // The dialog and the state names count up to these.
        QTest::newRow("drop-down states past the cap") << int(
            ItemIds::KindDropDownList) << fill<DropDownListItem>([](DropDownListItem* d) {
            d->attr.nStatusCount = 0x7fffffff;
        }) << false << any;
        QTest::newRow("negative drop-down states")
            << int(ItemIds::KindDropDownList)
            << fill<DropDownListItem>([](DropDownListItem* d) { d->attr.nStatusCount = -3; })
            << false << any;
        // An ordinary count next to the refused ones, which shows that the limit does not catch
        // valid values: 15 states give 15 names.
        QTest::newRow("drop-down states")
            << int(ItemIds::KindDropDownList)
            << fill<DropDownListItem>([](DropDownListItem* d) { d->attr.nStatusCount = 15; })
            << true << Check([](QGraphicsItem* i) {
                   return dynamic_cast<DropDownListItem*>(i)->stateNames().size() == 15;
               });
        // The state names, pictures and compiled states of a word monitor.
        QTest::newRow("switch monitor states past the cap") << int(
            ItemIds::KindSwitch) << fill<SwitchItem>([](SwitchItem* s) {
            // The switch takes its monitor as a whole, so a copy is changed and handed back; the
            // button below has its field set directly.
            StateMonitorAttr m = s->stateMonitor;
            m.stateCount = 1 << 30;
            s->setStateMonitor(m);
        }) << false << any;
        QTest::newRow("button monitor states past the cap")
            << int(ItemIds::KindMfBtn)
            << fill<MfBtnItem>([](MfBtnItem* b) { b->stateMonitor.stateCount = 1 << 30; }) << false
            << any;
        QTest::newRow("functions at the cap") << int(
            ItemIds::KindFunctionSelect) << fill<QDropdownAttr>([](QDropdownAttr* f) {
            // Three functions, each with as many texts as allowed, still read. textCount() must be
            // kMaxTexts and not three times that, so the cap holds for one function and not for
            // the sum.
            f->functions.fill(someFunction(QDropdownAttr::kMaxTexts), 3);
        }) << true << Check([](QGraphicsItem* i) {
            return dynamic_cast<QDropdownAttr*>(i)->textCount() == QDropdownAttr::kMaxTexts;
        });
    }
    void hostileValues()
    {
        QFETCH(int, kind);
        QFETCH(Fill, fill);
        QFETCH(bool, reads);
        QFETCH(Check, check);
        Item item(ControlKinds::find(kind)->create());
        addFrame(item.get());
        fill(item.get());
        QDataStream::Status status;
        // The control is written with the bad value in it, so the limit under test is the one the
        // reader applies.
        Item back = readBack(written(item.get()), &status);
        // Item and status have to agree: a refused record gives no item and a stream error, an
        // accepted one gives an item and Ok.
        QCOMPARE(bool(back), reads);
        QCOMPARE(status == QDataStream::Ok, reads);
        if (back)
            QVERIFY(check(back.get()));
    }
};

QTEST_MAIN(TestReaderFuzz)
#include "tst_readerfuzz.moc"
