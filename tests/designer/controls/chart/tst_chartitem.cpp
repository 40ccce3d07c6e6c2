// The chart in its three forms: the project block with its version gates
// and its damaged forms, the address lists, the state previews, the meter
// dial, and the compiled record against the record's byte table.
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/chart/chartitem.h"
#include "controls/chart/chartshapes.h"
#include "controls/chart/meterdial.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/imageplan.h"
#include "items/qlineitem.h"
#include "items/qsimpletextitem.h"

#include <QBuffer>
#include <QGraphicsScene>
#include <QPainter>
#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>
#include <memory>

namespace {

// Checks ChartItem as bar (0), meter (2) and donut (3), and with form 1, which stores nothing but
// its form number. The helpers build items with telling field values, pass them through a
// QDataStream and back, or compile them into a 640-byte record that is read at fixed offsets. A
// ProjectStream::ReadContext in scope sets the project version for saving, loading, address lists
// and compiling alike, so it has to outlive the calls it is meant for. The tests then compare
// blocks, child items, rendered pictures and record bytes.
AddrInfo word(int n)
{
    AddrInfo a;
    a.setDefault(true);
    a.sText = QStringLiteral("LW%1").arg(n);
    a.sNumber = QString::number(n);
    return a;
}

// The values are picked to reach the branches the tests need. Range type 1 and alarm source 1
// bring the range and alarm addresses into the address list, data type 3 makes the compile count
// its addresses as 2, and direction 6 gives the preview that fills the top half. The address text
// and the address record name the same word, as setAddressRecords() keeps them.
ChartCommonAttr barAttr()
{
    ChartCommonAttr a;
    a.nCarried1 = 7;
    a.sMonitorAddr = QStringLiteral("LW10");
    a.monitorAddr = word(10);
    a.sourceMaxAddr = word(11);
    a.sourceMinAddr = word(12);
    a.nDataType = 3;
    a.nRangeType = 1;
    a.nDirection = 6;
    a.sBarColor = QStringLiteral("255+0+0");
    a.sBackColor = QStringLiteral("200+200+200");
    a.sSourceMin = QStringLiteral("LW12");
    a.sSourceMax = QStringLiteral("LW11");
    a.dDisplayMin = -10;
    a.dDisplayMax = 90.5;
    a.nPattern = 2;
    a.sPatternColor = QStringLiteral("0+0+255");
    a.firstPoint = QPoint(3, 4);
    a.secondPoint = QPoint(-5, 6);
    a.nInt53[5] = 99;
    a.nAlarmSource = 1;
    a.alarmMinAddr = word(20);
    a.alarmMaxAddr = word(21);
    a.sCarried69 = QStringLiteral("c69");
    a.bTwoPole = 1;
    a.sMidpoint = QStringLiteral("40");
    a.dMidpoint = 40;
    return a;
}

// Translates stored meter settings into the dial builder's input. Direction 7 becomes 1 and any
// other value 0, so the 8 of meterAttr() gives 0. The dial shape is applied last, so nothing here
// overwrites what it sets.
MeterDialSettings dialOf(const ChartMeterAttr& m)
{
    MeterDialSettings s;
    s.nPointerType = m.nPointerType;
    s.nDirection = m.nDirection == 7 ? 1 : 0;
    s.nMainDivisions = m.nMainScale;
    s.nSubDivisions = m.nSubScale;
    s.dMinimum = m.dMin;
    s.dMaximum = m.dMax;
    s.sPointerColor = m.sPointerColor;
    s.sBackColor = m.sBackColor;
    s.sScaleColor = m.sScaleColor;
    MeterDial::applyDialShape(s, m.nDialShape);
    return s;
}

// Four main divisions with two sub-divisions each and a range of 0 to 100 describe a full dial.
// Font size 14 lies inside the range that loading keeps, so the round trip returns it unchanged.
// The three colours differ, which shows up a mix-up between their fields in the record.
ChartMeterAttr meterAttr()
{
    ChartMeterAttr m;
    m.nDirection = 8;
    m.sMonitorAddr = QStringLiteral("LW30");
    m.monitorAddr = word(30);
    m.nDataType = 6;
    m.sMin = QStringLiteral("0");
    m.sMax = QStringLiteral("100");
    m.dMin = 0;
    m.dMax = 100;
    m.sPointerColor = QStringLiteral("255+0+0");
    m.sBackColor = QStringLiteral("255+255+255");
    m.sScaleColor = QStringLiteral("0+0+128");
    m.nMainScale = 4;
    m.nSubScale = 2;
    m.bShowSubScale = 1;
    m.bShowValues = 1;
    m.nPointerType = 2;
    m.nDialShape = 1;
    m.nCircleSpan = 360;
    m.nScaleStart = 90;
    m.nScaleSpan = 360;
    m.nFontSize = 14;
    m.sCarried44 = QStringLiteral("m44");
    m.bShowAxis = 1;
    return m;
}

// The dial builder receives only drawing settings, so the full attributes, with the monitor
// address among them, are set on the item afterwards. Without that step the saved block and the
// compiled address would not carry the values of meterAttr(). The caller owns the item.
ChartItem* meter()
{
    const ChartMeterAttr m = meterAttr();
    ChartItem* c = MeterDial::buildMeterItem(dialOf(m), false, m.nFontSize);
    c->setMeterAttr(m);
    c->chartKind = ChartItem::Meter;
    return c;
}

// Line width index 4 stands for a pen 5 wide, the number that returns in the shape, record and
// picture plan tests. The colour has a different value in each channel, so swapped channels show
// in the compiled number.
ChartDonutAttr donutAttr(bool full)
{
    ChartDonutAttr d;
    d.nCarried1 = 1;
    d.nLineType = 1;
    d.nLineWidthIndex = 4;
    d.nFillWidthIndex = 2;
    d.nRadius = 12;
    d.nSpanAngle = 270;
    d.nAlpha = 200;
    d.nStartAngle = 45;
    d.bFullRing = full;
    d.lineColor = QColor(10, 20, 30);
    d.dMin = 5;
    d.dMax = 500;
    d.sMonitorAddr = QStringLiteral("LW40");
    d.monitorAddr = word(40);
    d.nDataType = 1;
    return d;
}

// QBuffer writes straight into bytes, so the array is complete when it is returned, though the
// buffer is still open. prepare() has to match the call in loaded(), or the two streams could
// disagree on the encoding.
template <typename Fn> QByteArray written(Fn write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    write(s);
    return bytes;
}

QByteArray saved(ChartItem& item)
{
    return written([&](QDataStream& s) { item.save(s); });
}

// The block after the control's base record.
QByteArray ownBlock(ChartItem& item)
{
    // The qualified call skips ChartItem's own save() and writes the base part alone. Its length
    // is then cut from the front of the full output; for form 1 that leaves the four bytes of the
    // form number.
    const QByteArray base = written([&](QDataStream& s) { item.QVisableItem::save(s); });
    return saved(item).mid(base.size());
}

// Reports success only if the stream is still good and has been read to its end, so a load that
// leaves bytes over counts as a failure too. The item is returned in either case, which lets
// damagedBlocks() look at its settings after a failed read.
std::unique_ptr<ChartItem> loaded(const QByteArray& bytes, bool* ok)
{
    auto item = std::make_unique<ChartItem>();
    QDataStream s(bytes);
    ProjectStream::prepare(s);
    item->load(s);
    *ok = s.status() == QDataStream::Ok && s.atEnd();
    return item;
}

// A number that is none of the three forms yields a bar whose form is overwritten afterwards. Form
// 1 therefore has a bar's child items but none of the bar's settings in its saved block. The
// caller owns the result.
ChartItem* made(int form)
{
    switch (form) {
    case ChartItem::Bar:
        return ChartShapes::buildBarItem(barAttr());
    case ChartItem::Meter:
        return meter();
    case ChartItem::Donut:
        return ChartShapes::buildDonutItem(donutAttr(false));
    default: {
        ChartItem* c = ChartShapes::buildBarItem(barAttr());
        c->chartKind = form;
        return c;
    }
    }
}

// Looks at direct children and counts hidden ones as well, so it can show that a preview has not
// piled up a second bar that is merely invisible.
int count(QGraphicsItem* item, const QString& name)
{
    int n = 0;
    for (QGraphicsItem* c : item->childItems())
        n += c->data(ItemIds::NameKey).toString() == name ? 1 : 0;
    return n;
}

// Searches direct children only and returns null if none has the name. A meter's pointer sits one
// level deeper, inside the dial group, and is not found this way.
QGraphicsItem* firstNamed(QGraphicsItem* item, const QString& name)
{
    for (QGraphicsItem* c : item->childItems())
        if (c->data(ItemIds::NameKey).toString() == name)
            return c;
    return nullptr;
}

// The bars a bar chart shows: its half bar and the full bar of a picture.
QList<QGraphicsItem*> shownBars(QGraphicsItem* item)
{
    QList<QGraphicsItem*> bars;
    for (QGraphicsItem* c : item->childItems()) {
        const QString name = c->data(ItemIds::NameKey).toString();
        if (c->isVisible() && (name == "mShowRect" || name == "mFullBar"))
            bars << c;
    }
    return bars;
}

qint16 i16(const QByteArray& r, int at)
{
    return qFromLittleEndian<qint16>(r.constData() + at);
}
qint32 i32(const QByteArray& r, int at)
{
    return qFromLittleEndian<qint32>(r.constData() + at);
}
// Reads from unaligned positions, which the bar's doubles at 268, 276 and 284 need, as none of
// these is a multiple of 8. There is no bounds check here or in i16 and i32, so the record has to
// reach past the field.
double f64(const QByteArray& r, int at)
{
    return qFromLittleEndian<double>(r.constData() + at);
}

// The item as a scene paints it, over white, in its own bounding rectangle.
QImage picture(QGraphicsItem* item)
{
    QGraphicsScene scene;
    // The scene takes ownership of the item here and gives it back at removeItem() below. Without
    // that removal the local scene would delete an item that the caller's unique_ptr still holds.
    scene.addItem(item);
    const QRectF box = item->sceneBoundingRect();
    QImage out(box.size().toSize(), QImage::Format_ARGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    scene.render(&painter, QRectF(QPointF(0, 0), box.size()), box);
    painter.end();
    scene.removeItem(item);
    return out;
}

// Goes through the registered kind, as chartbench does, and not through ChartItem itself. With no
// registration or no compile function the result is empty, so a size check of 640 reports it.
QByteArray compiled(ChartItem* c)
{
    const ControlKind* kind = ControlKinds::find(ItemIds::KindChart);
    return kind && kind->compileRecord ? kind->compileRecord(c, ControlCompileInput())
                                       : QByteArray();
}

} // namespace

class TestChartItem : public QObject
{
    Q_OBJECT

private slots:
    // addressLists() compares an English label, so the language is fixed before any test runs.
    void initTestCase() { bEnglishUi = 1; }

    // The last column says whether the donut's settings are stored at that version. Rows 112 and
    // 111 lie on either side of that gate; the older rows for bar and meter show that their
    // settings survive at 105 and 110.
    void roundTrip_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("donutBlock");
        QTest::newRow("bar") << 0 << 123 << false;
        QTest::newRow("bar 105") << 0 << 105 << false;
        QTest::newRow("meter") << 2 << 123 << false;
        QTest::newRow("meter 110") << 2 << 110 << false;
        QTest::newRow("donut") << 3 << 123 << true;
        QTest::newRow("donut 112") << 3 << 112 << true;
        QTest::newRow("donut 111") << 3 << 111 << false;
        QTest::newRow("form 1") << 1 << 123 << false;
    }

    void roundTrip()
    {
        QFETCH(int, form);
        QFETCH(int, version);
        QFETCH(bool, donutBlock);
        // Stays alive to the end of the test, since the later ownBlock() calls have to write in
        // the same version as the first one.
        ProjectStream::ReadContext context(version);
        std::unique_ptr<ChartItem> a(made(form));
        const QByteArray block = ownBlock(*a);
        bool ok = false;
        auto b = loaded(saved(*a), &ok);
        QVERIFY(ok);
        QVERIFY(b->loadedFromStream);
        QCOMPARE(b->chartKind, form);
        // Saving the loaded item again and comparing the bytes covers every stored field at once.
        // The single checks below add what two equal blocks cannot show: that the values are the
        // ones the builder put in.
        QCOMPARE(ownBlock(*b), block);
        QCOMPARE(b->childItems().size(), a->childItems().size());
        if (form == ChartItem::Bar) {
            QCOMPARE(block.size() > 4, true);
            QCOMPARE(b->commonAttr.sCarried69, QStringLiteral("c69"));
            QCOMPARE(b->commonAttr.nInt53[5], 99);
            QCOMPARE(b->commonAttr.secondPoint, QPoint(-5, 6));
            QCOMPARE(b->commonAttr.sourceMinAddr.sText, QStringLiteral("LW12"));
            QCOMPARE(b->commonAttr.dMidpoint, 40.0);
            // The block opens with the form, the carried integer and the preview number.
            QCOMPARE(block.left(12), QByteArray::fromHex("000000000000000700000000"));
        } else if (form == ChartItem::Meter) {
            QCOMPARE(b->meterAttr.sCarried44, QStringLiteral("m44"));
            QCOMPARE(b->meterAttr.nFontSize, qint16(14));
            QCOMPARE(b->meterAttr.nScaleStart, qint16(90));
            QCOMPARE(b->meterAttr.nDialShape, 1);
        } else if (form == ChartItem::Donut) {
            const ChartDonutAttr d = donutAttr(false);
            const ChartDonutAttr& got = b->donutAttr;
            // Below version 112 the donut keeps its defaults: span angle 0, an invalid colour and
            // the address LB0. Its block is then the form number alone, 4 bytes.
            QCOMPARE(got.nSpanAngle, donutBlock ? d.nSpanAngle : 0);
            QCOMPARE(got.lineColor, donutBlock ? d.lineColor : QColor());
            QCOMPARE(
                got.monitorAddr.sText, donutBlock ? QStringLiteral("LW40") : QStringLiteral("LB0"));
            if (!donutBlock)
                QCOMPARE(block.size(), 4);
        } else {
            QCOMPARE(block.size(), 4);
        }
        // A clone keeps every setting and is not marked as read.
        std::unique_ptr<ChartItem> c(static_cast<ChartItem*>(b->Clone()));
        QVERIFY(!c->loadedFromStream);
        QCOMPARE(ownBlock(*c), block);
    }

    // A size outside the kept range is replaced by 8 and not moved to the nearest limit: 3 becomes
    // 8 rather than 5, and 200 becomes 8 rather than 100. The rows 5 and 100 are still kept as
    // they are.
    void meterFontClamp_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("3") << 3 << 8;
        QTest::newRow("5") << 5 << 5;
        QTest::newRow("100") << 100 << 100;
        QTest::newRow("200") << 200 << 8;
    }

    void meterFontClamp()
    {
        QFETCH(int, stored);
        QFETCH(int, read);
        std::unique_ptr<ChartItem> a(meter());
        a->meterAttr.nFontSize = qint16(stored);
        bool ok = false;
        auto b = loaded(saved(*a), &ok);
        QVERIFY(ok);
        QCOMPARE(int(b->meterAttr.nFontSize), read);
    }

    // Every cut of a block and random bytes after a good base record fail
    // the read and leave the settings as they were.
    void damagedBlocks()
    {
        for (int form : { 0, 2, 3 }) {
            std::unique_ptr<ChartItem> a(made(form));
            const QByteArray bytes = saved(*a);
            const int base = int(bytes.size() - ownBlock(*a).size());
            // Starts one byte into the chart's own block, so the first three cuts split the form
            // number itself, and stops one byte short of the complete data.
            for (int cut = base + 1; cut < bytes.size(); ++cut) {
                bool ok = true;
                auto b = loaded(bytes.left(cut), &ok);
                QVERIFY(!ok);
                // A meter cut after its four form bytes still has to report form 0. The form may
                // therefore not be left in the item until the rest of the block has been read.
                QCOMPARE(b->chartKind, 0);
                QCOMPARE(b->commonAttr.sMonitorAddr, QString());
                QCOMPARE(b->meterAttr.sMonitorAddr, QString());
                QCOMPARE(b->donutAttr.nSpanAngle, 0);
            }
        }
        // The fixed seed gives the same 300 tails on each run, so a failure can be repeated.
        QRandomGenerator random(11);
        std::unique_ptr<ChartItem> plain(new ChartItem);
        const QByteArray base = written([&](QDataStream& s) { plain->QVisableItem::save(s); });
        for (int round = 0; round < 300; ++round) {
            QByteArray tail(int(random.bounded(400)), '\0');
            for (char& c : tail)
                c = char(random.bounded(256));
            tail[0] = tail[1] = tail[2] = 0;
            // The form is stored with its high byte first, so this fourth byte selects it.
            // Limiting it to 0, 2 or 3 sends the random bytes that follow into the reading of one
            // of the settings blocks.
            tail[3] = char(QVector<int> { 0, 2, 3 }.at(int(random.bounded(3))));
            bool ok = true;
            auto b = loaded(base + tail, &ok);
            // Random bytes may happen to form a complete block, so only the failed reads are
            // checked for untouched settings.
            if (!ok) {
                QCOMPARE(b->chartKind, 0);
                QCOMPARE(b->commonAttr.sMonitorAddr, QString());
            }
        }
    }

    void addressLists()
    {
        std::unique_ptr<ChartItem> a(made(ChartItem::Bar));
        // Form 1 has no address of its own, so the length of its list is the number of entries the
        // forms share. The counts below are given relative to it.
        ChartItem formless;
        formless.chartKind = 1;
        const int permissions = int(formless.addressList().size());
        // Monitor, the two range and the two alarm addresses.
        QCOMPARE(a->addressList().size(), 5 + permissions);
        // The same call again: the list has to be built afresh and must not grow from one call to
        // the next.
        QCOMPARE(a->addressList().size(), 5 + permissions);
        QCOMPARE(a->addressList().at(0).sText, QStringLiteral("Chart monitoring word address"));
        // The entry points into the item itself, so it is usable only as long as the item lives.
        // The minimum address comes directly after the monitor address.
        QCOMPARE(a->addressList().at(1).pAddr, &a->commonAttr.sourceMinAddr);
        // With range type 0 and alarm source 0 the two range and two alarm addresses drop out, and
        // of the five only the monitor address is left.
        a->commonAttr.nRangeType = 0;
        a->commonAttr.nAlarmSource = 0;
        QCOMPARE(a->addressList().size(), 1 + permissions);

        // Only the monitor address is replaced, with its text.
        a->setAddressRecords({ word(77), word(78) });
        QCOMPARE(a->commonAttr.monitorAddr.sText, QStringLiteral("LW77"));
        QCOMPARE(a->commonAttr.sMonitorAddr, QStringLiteral("LW77"));
        QCOMPARE(a->commonAttr.sourceMaxAddr.sText, QStringLiteral("LW11"));
        // An empty list changes nothing, so LW77 stays.
        a->setAddressRecords({});
        QCOMPARE(a->commonAttr.monitorAddr.sText, QStringLiteral("LW77"));
        QCOMPARE(a->addressRecords().size(), 1);

        std::unique_ptr<ChartItem> d(made(ChartItem::Donut));
        QCOMPARE(d->addressList().size(), 1 + permissions);
        {
            // At version 111 the donut's monitor address is left out of the list, in line with the
            // gate at 112 for its stored settings. The inner braces end this version before the
            // form 1 checks.
            ProjectStream::ReadContext old(111);
            QCOMPARE(d->addressList().size(), permissions);
        }
        std::unique_ptr<ChartItem> f(made(1));
        QCOMPARE(f->addressList().size(), permissions);
        QVERIFY(f->addressRecords().isEmpty());
    }

    void statePreviews()
    {
        // The scene owns the bar once it is added, so b is never deleted by hand.
        QGraphicsScene scene;
        ChartItem* b = made(ChartItem::Bar);
        scene.addItem(b);
        // The compile's pictures: no bar, then a full one, however often.
        b->setState(0, 0);
        QCOMPARE(shownBars(b).size(), 0);
        b->setState(1, 0);
        QCOMPARE(shownBars(b).size(), 1);
        QCOMPARE(shownBars(b).first()->sceneBoundingRect(), b->sceneBoundingRect());
        b->setState(1, 0);
        QCOMPARE(shownBars(b).size(), 1);
        // Direction 6 (down): the top half, whatever the state.
        b->setState(0, 0);
        b->setState(0, 0);
        const QRectF box = b->sceneBoundingRect();
        b->setStateAndLanguage(3, 0);
        QCOMPARE(shownBars(b).size(), 1);
        // Hidden children count here too, so this shows that the changes of state reused one half
        // bar instead of adding more.
        QCOMPARE(count(b, "mShowRect"), 1);
        QCOMPARE(shownBars(b).first()->sceneBoundingRect(),
            QRectF(box.x(), box.y(), box.width(), box.height() / 2));

        // A meter read from a file shows its pointer until the first setState.
        std::unique_ptr<ChartItem> m(meter());
        bool ok = false;
        auto r = loaded(saved(*m), &ok);
        QVERIFY(ok);
        // The pointer is a grandchild: item, then dial group, then part. The answer is also false
        // if no such part exists, so the checks for true prove its presence as well.
        const auto pointerShown = [](ChartItem* c) {
            for (QGraphicsItem* g : c->childItems())
                for (QGraphicsItem* p : g->childItems())
                    if (p->data(ItemIds::NameKey).toString() == QLatin1String("Pointer"))
                        return p->isVisible();
            return false;
        };
        r->setStateAndLanguage(0, 0);
        QVERIFY(pointerShown(r.get()));
        r->setState(0, 0);
        QVERIFY(!pointerShown(r.get()));
        // Setting state and language does not bring the pointer back. After the first setState()
        // it stays as the last setState() left it, and only state 1 shows it again.
        r->setStateAndLanguage(0, 0);
        QVERIFY(!pointerShown(r.get()));
        r->setState(1, 0);
        QVERIFY(pointerShown(r.get()));

        // An arc hides in state 0 (the panel draws it); a full ring stays.
        std::unique_ptr<ChartItem> arc(ChartShapes::buildDonutItem(donutAttr(false)));
        QGraphicsItem* arcShape = firstNamed(arc.get(), "mDonut");
        QVERIFY(arcShape->isVisible());
        arc->setState(0, 0);
        QVERIFY(!arcShape->isVisible());
        arc->setState(1, 0);
        QVERIFY(arcShape->isVisible());
        std::unique_ptr<ChartItem> ring(ChartShapes::buildDonutItem(donutAttr(true)));
        ring->setState(0, 0);
        QVERIFY(firstNamed(ring.get(), "mDonut")->isVisible());
    }

    void donutShape()
    {
        // The arc is shown, in degrees, with the compiled pen width.
        std::unique_ptr<ChartItem> arc(ChartShapes::buildDonutItem(donutAttr(false)));
        auto* shape = dynamic_cast<QGraphicsPathItem*>(firstNamed(arc.get(), "mDonut"));
        QVERIFY(shape);
        QVERIFY(shape->isVisible());
        // Index 4 in donutAttr() becomes a pen 5 wide, the same 5 by which the compiled rectangle
        // grows on each side.
        QCOMPARE(shape->pen().width(), 5);
        QCOMPARE(arc->sceneBoundingRect().topLeft(), QPointF(0, 0));
    }

    // The donut the dialog previews is the one placed (a copy of it) and the
    // one read back from the project: the see-through line stays see-through.
    void donutLookKept_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<int>("alpha");
        QTest::newRow("arc, alpha 128") << false << 128;
        QTest::newRow("arc, opaque") << false << 255;
        QTest::newRow("ring, alpha 128") << true << 128;
        QTest::newRow("ring, alpha 0") << true << 0;
    }
    void donutLookKept()
    {
        QFETCH(bool, full);
        QFETCH(int, alpha);
        ChartDonutAttr d = donutAttr(full);
        d.nAlpha = alpha;
        d.lineColor = QColor(255, 0, 0);
        std::unique_ptr<ChartItem> preview(ChartShapes::buildDonutItem(d));
        const QImage shown = picture(preview.get());
        // picture() has handed the preview back, so it can be cloned here. The clone is then what
        // gets saved and read, so the last comparison covers copying and storing together.
        std::unique_ptr<ChartItem> placed(static_cast<ChartItem*>(preview->Clone()));
        QCOMPARE(picture(placed.get()), shown);
        bool ok = false;
        auto reread = loaded(saved(*placed), &ok);
        QVERIFY(ok);
        QCOMPARE(picture(reread.get()), shown);
        // A line of alpha 128 over white: half red.
        const QRgb mid = shown.pixel(shown.width() / 2, 2);
        // A red line adds no green, so alpha 128 over white leaves 255 * 127 / 255 = 127. The
        // limits 90 and 160 shut out an opaque line, with green 0, and a spot that was not
        // painted, with 255. The other rows rest on the picture comparisons alone.
        if (alpha == 128 && !full)
            QVERIFY2(qGreen(mid) > 90 && qGreen(mid) < 160, qPrintable(QColor(mid).name()));
    }

    void meterDial()
    {
        MeterDialSettings s;
        MeterDial::applyDialShape(s, 1);
        s.nMainDivisions = 4;
        s.nSubDivisions = 2;
        s.dMinimum = 0;
        s.dMaximum = 100;
        std::unique_ptr<ChartItem> c(MeterDial::buildMeterItem(s, false, 12));
        QItemGroup* dial = nullptr;
        // There is no break, so the last child group would win if the meter had several.
        for (QGraphicsItem* g : c->childItems())
            if (auto* group = dynamic_cast<QItemGroup*>(g))
                dial = group;
        QVERIFY(dial);
        QStringList ticks;
        QStringList labels;
        QLineItem* right = nullptr;
        for (QGraphicsItem* g : dial->childItems()) {
            const QString name = g->data(ItemIds::NameKey).toString();
            // The shared part of the name catches main and sub ticks alike.
            if (name.contains(QLatin1String("LineScal")))
                ticks << name;
            if (name == QLatin1String("MainLineScal1"))
                right = dynamic_cast<QLineItem*>(g);
            // The labels sit in groups inside the dial. Each is noted as its text and rounded
            // position, such as 25@66,20, so one list comparison checks wording, place and order.
            if (auto* group = dynamic_cast<QItemGroup*>(g))
                for (QGraphicsItem* t : group->childItems())
                    if (auto* text = dynamic_cast<QSimpleTextItem*>(t))
                        labels << text->text() + QLatin1Char('@')
                                + QStringLiteral("%1,%2")
                                      .arg(qRound(text->scenePos().x()))
                                      .arg(qRound(text->scenePos().y()));
        }
        ticks.sort();
        // Four main divisions of two parts give eight positions. The even ones, 0, 2, 4 and 6,
        // already carry main ticks, so sub ticks exist only at 1, 3, 5 and 7.
        QCOMPARE(ticks,
            QStringList({ "MainLineScal0", "MainLineScal1", "MainLineScal2", "MainLineScal3",
                "SubLineScal1", "SubLineScal3", "SubLineScal5", "SubLineScal7" }));
        // Clockwise from the top: 0, 25 (right), 50, 75; no 100 on a full dial.
        QCOMPARE(labels, QStringList({ "0@20,-26", "25@66,20", "50@20,66", "75@-26,20" }));
        QVERIFY(right);
        const QPolygonF tickLine = right->mapToScene(right->path().toFillPolygon());
        // The tick for 25 points right from the circle of diameter 60: it starts on the edge at x
        // = 60, runs 6 outwards to 66 and lies at the centre's height, 30. Its label begins at the
        // same x of 66.
        QCOMPARE(qRound(tickLine.boundingRect().left()), 60);
        QCOMPARE(qRound(tickLine.boundingRect().right()), 66);
        QCOMPARE(qRound(tickLine.boundingRect().center().y()), 30);

        // Upper half: five labels, the last one exact.
        MeterDialSettings h;
        h.dMaximum = 1;
        std::unique_ptr<ChartItem> half(MeterDial::buildMeterItem(h, false, 12));
        QStringList halfLabels;
        for (QGraphicsItem* g : half->childItems())
            for (QGraphicsItem* l : g->childItems())
                if (dynamic_cast<QItemGroup*>(l))
                    for (QGraphicsItem* t : l->childItems())
                        halfLabels << static_cast<QSimpleTextItem*>(t)->text();
        // The five values are 0, 0.25, 0.5, 0.75 and 1, printed without decimals: 0.5 comes out as
        // 0 and 0.75 as 1. Unlike the full dial, the half dial has separate places for its first
        // and last value, so both are labelled.
        QCOMPARE(halfLabels, QStringList({ "0", "0", "0", "1", "1" }));
    }

    void compiledBar()
    {
        std::unique_ptr<ChartItem> a(made(ChartItem::Bar));
        a->setPos(10.4, 20.6);
        const QByteArray r = compiled(a.get());
        QCOMPARE(r.size(), 640);
        QCOMPARE(quint8(r[0]), 11);
        QCOMPARE(r.mid(1, 3), QByteArray(3, '\0'));
        // Positions are rounded to the nearest whole number and not cut off: 10.4 gives 10 and
        // 20.6 gives 21. The chart's own part of the record starts at 256 with the form.
        QCOMPARE(i16(r, 4), qint16(10));
        QCOMPARE(i16(r, 6), qint16(21));
        QCOMPARE(i16(r, 8), qint16(100));
        QCOMPARE(i32(r, 256), 0);
        QCOMPARE(quint8(r[260]), 1);
        QCOMPARE(quint8(r[261]), 0);
        QCOMPARE(i16(r, 262), qint16(3));
        QCOMPARE(i16(r, 264), qint16(1));
        QCOMPARE(i16(r, 266), qint16(6));
        QCOMPARE(f64(r, 268), 40.0);
        QCOMPARE(f64(r, 276), -10.0);
        QCOMPARE(f64(r, 284), 90.5);
        // A 32-bit type counts 2 in all three compiled addresses; the item
        // keeps its own.
        QCOMPARE(a->commonAttr.monitorAddr.nCount, 1);
        QCOMPARE(a->commonAttr.sourceMaxAddr.nCount, 1);
        QCOMPARE(a->commonAttr.sourceMinAddr.nCount, 1);
        ControlCompileInput in;
        // The expected bytes come from the same address encoder, so this checks the place and the
        // count of each address and not the encoding itself. Three addresses of 36 bytes from 292
        // on end at 400, which leaves 240 zero bytes.
        QCOMPARE(r.mid(292, 36), in.address(a->commonAttr.monitorAddr.counted(2), 8));
        QCOMPARE(r.mid(328, 36), in.address(a->commonAttr.sourceMaxAddr.counted(2), 8));
        QCOMPARE(r.mid(364, 36), in.address(a->commonAttr.sourceMinAddr.counted(2), 8));
        QCOMPARE(r.mid(400), QByteArray(240, '\0'));
        // Data type 2 leaves the address with its own count of 1, where type 3 raised it to 2.
        a->commonAttr.nDataType = 2;
        QCOMPARE(compiled(a.get()).mid(364, 36), in.address(a->commonAttr.sourceMinAddr, 8));
    }

    void compiledMeter()
    {
        std::unique_ptr<ChartItem> m(meter());
        m->setPos(100, 50);
        // Taken before the compile and compared at the end, so any setting the compile changed and
        // did not restore would show.
        const QByteArray before = saved(*m);
        const QByteArray r = compiled(m.get());
        QCOMPARE(r.size(), 640);
        QCOMPARE(i32(r, 256), 2);
        QCOMPARE(i16(r, 260), qint16(6));
        QCOMPARE(i16(r, 262), qint16(0));
        QCOMPARE(i32(r, 264), 8);
        // Red is the low byte and blue the third: 255+0+0 gives 255, and 0+0+128 gives 128 << 16.
        QCOMPARE(i32(r, 268), 255);
        QCOMPARE(i32(r, 272), 0xffffff);
        QCOMPARE(i32(r, 276), 128 << 16);
        QCOMPARE(i32(r, 280), 2);
        QCOMPARE(i32(r, 284), 1);
        QCOMPARE(f64(r, 288), 0.0);
        QCOMPARE(f64(r, 296), 100.0);
        // The dial circle (0, 0, 60, 60) plus the outline's half pen.
        QVERIFY(qAbs(f64(r, 304) - 30) < 1);
        // The centre is in scene coordinates, the item's position plus the radius: 100 + 30 across
        // and 50 + 30 down. The radius before it does not depend on the position.
        QVERIFY(qAbs(f64(r, 312) - 130) < 1);
        QVERIFY(qAbs(f64(r, 320) - 80) < 1);
        QCOMPARE(
            r.mid(328, 36), ControlCompileInput().address(m->meterAttr.monitorAddr.counted(2), 8));
        QCOMPARE(r.mid(364), QByteArray(276, '\0'));
        // The compile leaves the meter as it was.
        QCOMPARE(m->meterAttr.monitorAddr.nCount, 1);
        QCOMPARE(saved(*m), before);

        // Without a dial circle: radius and centre of the item itself.
        std::unique_ptr<ChartItem> bare(new ChartItem);
        bare->addToGroup(new QGraphicsRectItem(0, 0, 40, 20));
        bare->chartKind = ChartItem::Meter;
        bare->setPos(10, 10);
        const QByteArray s = compiled(bare.get());
        const QRectF b = bare->sceneBoundingRect();
        // Half the width serves as radius even though this item is wider than it is high; the
        // height only goes into the centre.
        QCOMPARE(f64(s, 304), b.width() / 2);
        QCOMPARE(f64(s, 312), b.x() + b.width() / 2);
        QCOMPARE(f64(s, 320), b.y() + b.height() / 2);
    }

    // The third column says whether the rectangle grows by the pen width, the fourth whether the
    // donut's own fields are written. At 2, 2 growing by 5 would start left of 0, and the
    // rectangle stays as it is. The fields are compiled from version 111 on, one version earlier
    // than the project file stores them.
    void compiledDonut_data()
    {
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("grown");
        QTest::addColumn<bool>("part");
        QTest::newRow("at 10, 10") << QPointF(10, 10) << 123 << true << true;
        QTest::newRow("at 2, 2") << QPointF(2, 2) << 123 << false << true;
        QTest::newRow("format 111") << QPointF(10, 10) << 111 << true << true;
        QTest::newRow("format 110") << QPointF(10, 10) << 110 << true << false;
    }

    void compiledDonut()
    {
        QFETCH(QPointF, pos);
        QFETCH(int, version);
        QFETCH(bool, grown);
        QFETCH(bool, part);
        ProjectStream::ReadContext context(version);
        std::unique_ptr<ChartItem> d(ChartShapes::buildDonutItem(donutAttr(false)));
        d->setPos(pos);
        const QRectF b = d->sceneBoundingRect();
        const QByteArray r = compiled(d.get());
        QCOMPARE(r.size(), 640);
        const int v = grown ? 5 : 0;
        // Adding 0.5 before the cast rounds a positive value: 10 - 5 + 0.5 = 5.5 becomes 5. The
        // width grows by the pen on both sides, hence 2 * v.
        QCOMPARE(i16(r, 4), qint16(qint64(b.x() - v + 0.5)));
        QCOMPARE(i16(r, 6), qint16(qint64(b.y() - v + 0.5)));
        QCOMPARE(i16(r, 8), qint16(qint64(b.width() + 2 * v + 0.5)));
        QCOMPARE(i32(r, 256), 3);
        // At version 110 the form 3 is still written at 256, but the 380 bytes from 260 to the end
        // stay zero.
        if (!part) {
            QCOMPARE(r.mid(260), QByteArray(380, '\0'));
            return;
        }
        QCOMPARE(i16(r, 260), qint16(1));
        QCOMPARE(i32(r, 264), 10 | 20 << 8 | 30 << 16);
        QCOMPARE(i32(r, 268), 0);
        QCOMPARE(i32(r, 272), 4);
        QCOMPARE(i32(r, 276), 2);
        QCOMPARE(i32(r, 280), 270);
        QCOMPARE(i32(r, 284), 200);
        QCOMPARE(i32(r, 288), 45);
        QCOMPARE(i32(r, 292), 0);
        QCOMPARE(f64(r, 296), 5.0);
        QCOMPARE(f64(r, 304), 500.0);
        // Radius and centre come from the rectangle before it was grown, unlike the position and
        // width at 4 to 8. Using the grown one would make the radius 5 too large.
        QCOMPARE(f64(r, 312), b.width() / 2);
        QCOMPARE(f64(r, 320), b.x() + b.width() / 2);
        QCOMPARE(
            r.mid(336, 36), ControlCompileInput().address(d->donutAttr.monitorAddr.counted(2), 8));
        QCOMPARE(r.mid(372), QByteArray(268, '\0'));
    }

    void compiledEdges()
    {
        // A sliver gets width 1.
        std::unique_ptr<ChartItem> thin(new ChartItem);
        auto* sliver = new QGraphicsLineItem(0, 0, 0, 30);
        // A pen of width 0 adds nothing to the bounding rectangle of the upright line. The default
        // pen is 1 wide, and the item would then not be narrower than 1.
        sliver->setPen(QPen(Qt::black, 0));
        thin->addToGroup(sliver);
        thin->chartKind = ChartItem::Bar;
        // Confirms the starting point: without a width below 1 the next check would pass and prove
        // nothing.
        QVERIFY(thin->sceneBoundingRect().width() < 1);
        const QByteArray r = compiled(thin.get());
        QCOMPARE(i16(r, 8), qint16(1));
        // Another form: the head, the form and zeros.
        std::unique_ptr<ChartItem> other(made(1));
        const QByteArray o = compiled(other.get());
        QCOMPARE(o.size(), 640);
        QCOMPARE(i32(o, 256), 1);
        QCOMPARE(o.mid(260), QByteArray(380, '\0'));
    }

    // A bar keeps its proportions with shape type 1 but not with 0 or 3. Meter and donut keep them
    // with shape type 0, where a bar does not, so the form has to be looked at as well.
    void proportion_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("shapeType");
        QTest::addColumn<bool>("keeps");
        QTest::newRow("bar") << 0 << 0 << false;
        QTest::newRow("round bar") << 0 << 1 << true;
        QTest::newRow("histogram bar") << 0 << 3 << false;
        QTest::newRow("meter") << 2 << 0 << true;
        QTest::newRow("donut") << 3 << 0 << true;
    }

    void proportion()
    {
        QFETCH(int, form);
        QFETCH(int, shapeType);
        QFETCH(bool, keeps);
        std::unique_ptr<ChartItem> c(made(form));
        c->commonAttr.nShapeType = shapeType;
        QCOMPARE(ControlKinds::find(ItemIds::KindChart)->keepsProportion(c.get(), true), keeps);
    }

    // The bar's two renders match the pictures of setState(0) and setState(1). The donut's margin
    // of 5 is the pen width that its compiled rectangle also grows by.
    void picturePlans_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("renders");
        QTest::addColumn<int>("margin");
        QTest::newRow("bar: empty and full") << 0 << 2 << 0;
        QTest::newRow("meter: dial") << 2 << 1 << 0;
        QTest::newRow("donut: grown by its pen") << 3 << 1 << 5;
    }

    void picturePlans()
    {
        QFETCH(int, form);
        QFETCH(int, renders);
        QFETCH(int, margin);
        const ControlKind* kind = ControlKinds::find(ItemIds::KindChart);
        QVERIFY(kind && kind->imagePlan);
        std::unique_ptr<ChartItem> c(made(form));
        const ImagePlan plan = kind->imagePlan(c.get(), ImagePlanInput());
        // Plain and grown renders both count as one picture; steps of any other kind are passed
        // over, so they may change without touching this number.
        int n = 0;
        for (const ImageStep& s : plan.steps)
            n += s.op == ImageStep::Render || s.op == ImageStep::RenderGrown ? 1 : 0;
        QCOMPARE(n, renders);
        QCOMPARE(plan.margin, margin);
    }
};

QTEST_MAIN(TestChartItem)
#include "tst_chartitem.moc"
