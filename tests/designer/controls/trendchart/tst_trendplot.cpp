// The trend chart and the X-Y curve: their shared block and copy, address
// lists, pen lines by state, frames, and the control and curve records
// against the records' byte tables.
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/trendchart/qtrendattr.h"
#include "controls/trendrecords/trendframes.h"
#include "controls/xycurve/xytrend.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/imageplan.h"
#include "items/qsimpletextitem.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>
#include <memory>

namespace {

// Runs the same test bodies over both kinds of plot, with the kind coming from a data row. make()
// gives a control with settings and children in place; written() and ownBlock() turn controls into
// bytes for the stream tests, while i32() and f64() read compiled records at fixed offsets.
// Compiling hands out curve records through a callback, which the tests back with a vector so that
// they can count, inspect or refuse them. The remaining tests look at the children the frame
// builders add: their number, names, texts and extent.
AddrInfo address(const char* text, bool isWord)
{
    AddrInfo a;
    a.setDefault(isWord);
    a.sText = QString::fromLatin1(text);
    a.sNumber = a.sText.mid(2);
    return a;
}

// Returns a new control owned by the caller. Many settings differ from those of a freshly created
// one (3 channels against 1, xMin -50 against 0), so a field lost on the way through a stream or a
// record shows up.
TrendPlotItem* make(int kind)
{
    TrendPlotItem* t = kind == ItemIds::KindTrend ? static_cast<TrendPlotItem*>(new QTrendAttr)
                                                  : static_cast<TrendPlotItem*>(new XYtrend);
    t->leftToRight = false;
    t->channelCount = 3;
    t->dataType = 5;
    t->triggerAddr = address("LB7", false);
    t->readAddr = address("LW100", true);
    t->clearAddr = address("LB8", false);
    t->sampleTime = 2;
    t->samplePoints = 60;
    t->showLines = false;
    t->backColor = QColor(1, 2, 3);
    // A new control already has one pen, so the list is emptied first to keep it in step with
    // channelCount. Pen i = 2 gets colour (32, 32, 64), third value 3 and the range 300 to -2.
    t->pens.clear();
    for (int i = 0; i < 3; ++i)
        t->pens.append(TrendPen { QColor(16 * i, 32, 64), i + 1, 100.0 * (i + 1), -1.0 * i });
    t->axis.xMin = -50;
    t->axis.xMax = 50;
    t->axis.xFractional = 1;
    t->axis.yFractional = 2;
    t->axis.yMin = -5;
    t->axis.yMax = 500;
    t->axis.xDisplayTime = false; // carried, not streamed
    // The frame is built last, from the pens and axis set above. Clone() needs the children, and
    // the compiled plot rectangle is taken from them. The fixed seed 7 keeps the random curves
    // repeatable.
    if (kind == ItemIds::KindTrend)
        TrendFrames::buildTrendChart(t, 7);
    else
        TrendFrames::buildXYTrendChart(t, 7);
    return t;
}

// Collects whatever the callable streams. ProjectStream::prepare() has to be applied here and
// again to each reading stream, or the two sides could disagree on the format.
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

// Saves the control twice, first through the base class alone and then in full, and cuts the
// length of the base part off the front. This relies on save() writing the base part first.
QByteArray ownBlock(TrendPlotItem& t)
{
    const QByteArray base = written([&](QDataStream& s) { t.QVisableItem::save(s); });
    return written([&](QDataStream& s) { t.save(s); }).mid(base.size());
}

// There is no bounds check: at + 4 must lie within r, so tests compare the record's size before
// reading. The offset need not be aligned.
qint32 i32(const QByteArray& r, int at)
{
    return qFromLittleEndian<qint32>(r.constData() + at);
}
// Needs eight bytes from at. Offsets such as 292 are not multiples of eight, which this way of
// reading allows.
double f64(const QByteArray& r, int at)
{
    return qFromLittleEndian<double>(r.constData() + at);
}

// Counts direct children only, hidden ones included, by the start of their name. Three children
// whose names begin with "PenLine" give 3.
int named(QGraphicsItem* item, const QString& prefix)
{
    int n = 0;
    for (QGraphicsItem* c : item->childItems())
        n += c->data(ItemIds::NameKey).toString().startsWith(prefix) ? 1 : 0;
    return n;
}

} // namespace

class TestTrendPlot : public QObject
{
    Q_OBJECT

private slots:
    // Several tests compare user-visible text in English, so the language is set before the first
    // of them runs.
    void initTestCase() { bEnglishUi = 1; }

    // Rows shared by the tests that run once per kind. QtTest finds a data function by the test's
    // name, so each of those tests has its own _data slot that calls this one; a slot ending in
    // _data is not run as a test itself.
    void kinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("trend chart") << int(ItemIds::KindTrend);
        QTest::newRow("X-Y curve") << int(ItemIds::KindXYTrend);
    }

    void roundTrip_data() { kinds_data(); }
    void roundTrip()
    {
        QFETCH(int, kind);
        std::unique_ptr<TrendPlotItem> a(make(kind));
        const QByteArray block = ownBlock(*a);
        const QByteArray all = written([&](QDataStream& s) { a->save(s); });
        std::unique_ptr<TrendPlotItem> b(
            static_cast<TrendPlotItem*>(ControlKinds::find(kind)->create()));
        QDataStream in(all);
        ProjectStream::prepare(in);
        b->load(in);
        // atEnd() matters as much as the status: a load that left bytes behind would shift
        // everything stored after this control.
        QVERIFY(in.status() == QDataStream::Ok && in.atEnd());
        // Saving the loaded control again and comparing the bytes covers all streamed fields at
        // once; the single values below confirm that they landed in the right members.
        QCOMPARE(ownBlock(*b), block);
        QCOMPARE(b->pens.size(), 3);
        QCOMPARE(b->pens[2].displayMax, 300.0);
        QCOMPARE(b->axis.xMin, -50.0);
        // Carried fields come back at their defaults; a copy keeps them.
        QCOMPARE(b->axis.xDisplayTime, true);
        std::unique_ptr<TrendPlotItem> c(static_cast<TrendPlotItem*>(a->Clone()));
        QVERIFY(c);
        QCOMPARE(c->kindId(), kind);
        QCOMPARE(c->axis.xDisplayTime, false);
        QCOMPARE(ownBlock(*c), block);
        // Without children there is no copy.
        std::unique_ptr<TrendPlotItem> bare(
            static_cast<TrendPlotItem*>(ControlKinds::find(kind)->create()));
        QVERIFY(!bare->Clone());

        // Any cut of the block fails the read and changes nothing.
        for (int cut = int(all.size() - block.size()); cut < all.size(); ++cut) {
            std::unique_ptr<TrendPlotItem> d(
                static_cast<TrendPlotItem*>(ControlKinds::find(kind)->create()));
            QDataStream part(all.left(cut));
            ProjectStream::prepare(part);
            d->load(part);
            QVERIFY(part.status() != QDataStream::Ok);
            // These are the values of a new control. The stream holds 3, 3 and -50, so a load that
            // stored fields before finding the error would be caught here.
            QCOMPARE(d->channelCount, 1);
            QCOMPARE(d->pens.size(), 1);
            QCOMPARE(d->axis.xMin, 0.0);
        }
        // A channel count beyond eight fails.
        QByteArray big = all;
        // The channel count is a four-byte big-endian number one byte into the block. Writing
        // through data() detaches the copy, so the bytes in all stay as they were.
        const int at = int(all.size() - block.size()) + 1;
        qToBigEndian<qint32>(9, big.data() + at);
        std::unique_ptr<TrendPlotItem> e(
            static_cast<TrendPlotItem*>(ControlKinds::find(kind)->create()));
        QDataStream s9(big);
        ProjectStream::prepare(s9);
        e->load(s9);
        QVERIFY(s9.status() != QDataStream::Ok);
        QCOMPARE(e->channelCount, 1);
    }

    void addresses_data() { kinds_data(); }
    void addresses()
    {
        QFETCH(int, kind);
        std::unique_ptr<TrendPlotItem> a(make(kind));
        const QVector<ItemAddressEntry> list = a->addressList();
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[0].sText,
            kind == ItemIds::KindTrend ? QStringLiteral("trigger addr")
                                       : QStringLiteral("Trigger addr"));
        // The entry points at the control's own field, not at a copy, so the list may not be used
        // after the control is gone.
        QCOMPARE(list[1].pAddr, &a->readAddr);
        QCOMPARE(list[1].nWord, qint16(1));
        QCOMPARE(list[2].sText, QStringLiteral("Delete addr"));
        // A second call must give three entries again, not append to the first three.
        QCOMPARE(a->addressList().size(), 3);
        // Only the read address travels through the address records; the trigger and clear
        // addresses appear in the list above but not here.
        a->setAddressRecords({ address("LW300", true) });
        QCOMPARE(a->readAddr.sText, QStringLiteral("LW300"));
        QCOMPARE(a->addressRecords().size(), 1);
    }

    void penLinesByState_data() { kinds_data(); }
    void penLinesByState()
    {
        QFETCH(int, kind);
        std::unique_ptr<TrendPlotItem> a(make(kind));
        // Unlike named(), this leaves out hidden children, because setState() keeps the pen lines
        // as children and only switches their visibility.
        const auto shown = [&](const QString& prefix) {
            int n = 0;
            for (QGraphicsItem* c : a->childItems())
                n += c->data(ItemIds::NameKey).toString().startsWith(prefix) && c->isVisible() ? 1
                                                                                               : 0;
            return n;
        };
        QCOMPARE(shown("PenLine"), 3);
        // State 0 hides the sample curves while the background stays; state 1 brings the same
        // curves back.
        a->setState(0, 0);
        QCOMPARE(shown("PenLine"), 0);
        QCOMPARE(shown("backRect"), 1);
        a->setState(1, 0);
        QCOMPARE(shown("PenLine"), 3);
    }

    void frames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("xMajor");
        QTest::addColumn<int>("xSub");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("children");
        // The texts come from the range -60 to 60 set in frames(). Four steps give 60, 30, 0, -30
        // and -60, and one fractional digit moves the point, so 30 reads "3.0". The trend chart
        // lists them from high to low, the X-Y curve from low to high.
        QTest::addColumn<QStringList>("xTexts");
        // 2 rectangles, per axis 5 ticks + 3 grid + 5 texts + 4 sub ticks + 4 sub grid, 3 pens.
        QTest::newRow("trend 4/2") << int(ItemIds::KindTrend) << 4 << 2 << true << 2 + 21 + 21 + 3
                                   << QStringList { "6.0", "3.0", "0.0", "-3.0", "-6.0" };
        QTest::newRow("xy 4/2") << int(ItemIds::KindXYTrend) << 4 << 2 << true << 2 + 21 + 21 + 3
                                << QStringList { "-6.0", "-3.0", "0.0", "3.0", "6.0" };
        // With ticks, grid and texts off, the two rectangles and three pens remain, whatever the
        // divisions are.
        QTest::newRow("trend 3/1, nothing shown")
            << int(ItemIds::KindTrend) << 3 << 1 << false << 2 + 3 << QStringList();
    }

    void frames()
    {
        QFETCH(int, kind);
        QFETCH(int, xMajor);
        QFETCH(int, xSub);
        QFETCH(bool, shown);
        QFETCH(int, children);
        QFETCH(QStringList, xTexts);
        std::unique_ptr<TrendPlotItem> t(
            static_cast<TrendPlotItem*>(ControlKinds::find(kind)->create()));
        // Three default pens, matched by the channel count, give the three curves counted in the
        // rows.
        t->pens = QList<TrendPen>(3);
        t->channelCount = 3;
        // Only the X divisions are set. The Y axis keeps its defaults, and these have to yield the
        // 21 children the rows expect for it.
        t->axis.xMajor = qint16(xMajor);
        t->axis.xSub = qint16(xSub);
        t->axis.xMin = -60;
        t->axis.xMax = 60;
        t->axis.xFractional = 1;
        const bool all = shown;
        t->axis.xShowTicks = t->axis.xShowYAxis = t->axis.xShowMarks = all;
        t->axis.yShowTicks = t->axis.yShowXAxis = t->axis.yShowMarks = all;
        if (kind == ItemIds::KindTrend)
            TrendFrames::buildTrendChart(t.get(), 3);
        else
            TrendFrames::buildXYTrendChart(t.get(), 3);
        QCOMPARE(t->childItems().size(), children);
        QCOMPARE(named(t.get(), "backRect"), 1);
        QCOMPARE(named(t.get(), "#f0f0f0"), 1);
        // Grid lines are drawn between the divisions, not on the border: 4 divisions give 3 lines.
        QCOMPARE(named(t.get(), "XMainLine"), all ? xMajor - 1 : 0);
        // Texts are collected in child order, so the comparison checks their sequence as well as
        // their content. The two builders name their X texts differently.
        QStringList texts;
        for (QGraphicsItem* c : t->childItems())
            if (auto* text = dynamic_cast<QSimpleTextItem*>(c))
                if (c->data(ItemIds::NameKey)
                        .toString()
                        .startsWith(kind == ItemIds::KindTrend ? "XMainText" : "HTxt"))
                    texts << text->text();
        QCOMPARE(texts, xTexts);
        // Random curves end at the plot's right edge, 4 segments at least.
        for (QGraphicsItem* c : t->childItems()) {
            if (!c->data(ItemIds::NameKey).toString().startsWith("PenLine"))
                continue;
            // The plot runs from x = 60 to 60 + 310 = 370; one pixel of tolerance at each end
            // gives 61 and 369.
            const QRectF b = c->boundingRect();
            QVERIFY(b.left() <= 61 && b.right() >= 369);
        }
        // The same seed draws the same curves.
        std::unique_ptr<TrendPlotItem> again(
            static_cast<TrendPlotItem*>(ControlKinds::find(kind)->create()));
        again->pens = t->pens;
        again->axis = t->axis;
        if (kind == ItemIds::KindTrend)
            TrendFrames::buildTrendChart(again.get(), 3);
        else
            TrendFrames::buildXYTrendChart(again.get(), 3);
        // Pens, axis and seed are the same as before, so the last child has to cover the same
        // rectangle.
        QCOMPARE(
            again->childItems().last()->boundingRect(), t->childItems().last()->boundingRect());
    }

    void hisFrame()
    {
        QItemGroup g;
        TrendAxisSettings a;
        a.xTimeFormat = 0;
        a.xHour = 1;
        a.yMin = 0;
        a.yMax = 1000;
        a.yFractional = 1;
        QList<HisTrendCurve> curves(8);
        TrendFrames::buildHisTrendChart(&g, Qt::white, Qt::gray, curves, 1, a);
        // The list holds eight curves but the count argument asks for one. The total agrees with
        // the sum used for the other frames: 2 + 21 + 21 + 1 = 45.
        QCOMPARE(g.childItems().size(), 45);
        QStringList x, y;
        for (QGraphicsItem* c : g.childItems()) {
            const QString name = c->data(ItemIds::NameKey).toString();
            if (auto* t = dynamic_cast<QSimpleTextItem*>(c))
                (name.startsWith("HTxt") ? x : y) << t->text();
        }
        // One hour in four divisions puts a label every 15 minutes.
        QCOMPARE(x, QStringList({ "00:00", "00:15", "00:30", "00:45", "01:00" }));
        // With one fractional digit the range 0 to 1000 reads 0.0 to 100.0, listed from the top
        // down in steps of 25.0.
        QCOMPARE(y, QStringList({ "100.0", "75.0", "50.0", "25.0", "0.0" }));
        QItemGroup eight;
        TrendFrames::buildHisTrendChart(&eight, Qt::white, Qt::gray, curves, 8, a);
        QCOMPARE(named(&eight, "PenLine"), 8);
    }

    void compiled_data() { kinds_data(); }
    void compiled()
    {
        QFETCH(int, kind);
        const bool trend = kind == ItemIds::KindTrend;
        std::unique_ptr<TrendPlotItem> t(make(kind));
        t->setPos(12.5, 0);
        QVector<QByteArray> curves;
        ControlCompileInput in;
        in.screenIndex = 3;
        in.ordinal = 5;
        // Stands in for the curve table: it takes nine records and answers false to the next,
        // which tells the compile that the table is full.
        in.appendCurveRecord = [&](const QByteArray& r) {
            if (curves.size() >= 9)
                return false;
            curves.append(r);
            return true;
        };
        QStringList warnings;
        in.report = [&](const QString& text, int) { warnings << text; };
        const QByteArray r = ControlKinds::find(kind)->compileRecord(t.get(), in);
        QCOMPARE(r.size(), 640);
        QCOMPARE(quint8(r[0]), quint8(kind));
        // The plot rectangle "backRect" (60, 20, 310, 190) plus its outline.
        QVERIFY(qAbs(i32(r, 256) - 73) <= 1);
        QVERIFY(qAbs(i32(r, 260) - 20) <= 1);
        QVERIFY(qAbs(i32(r, 264) - 310) <= 1);
        // Sample time, sample points and channel count, at the same offsets for both kinds. The
        // layouts part after this.
        QCOMPARE(i32(r, 272), 2);
        QCOMPARE(i32(r, 276), 60);
        QCOMPARE(i32(r, 280), 3);
        // Pen records take 24 bytes each and begin where the kind's own fields end. Three of them
        // reach 388 + 72 = 460 for the trend chart and 472 for the X-Y curve; the rest up to 640
        // must be zero.
        const int pens = trend ? 388 : 400;
        if (trend) {
            QCOMPARE(i32(r, 284), 0);
            QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 288), qint16(1));
            // The trend chart's record holds the Y range only; the X-Y curve's holds the X range
            // and then the Y range.
            QCOMPARE(f64(r, 292), -5.0);
            QCOMPARE(f64(r, 300), 500.0);
            QCOMPARE(r.mid(308, 8), QByteArray(8, '\0'));
            QCOMPARE(r.mid(316, 36), in.address(t->triggerAddr, 8));
            QCOMPARE(r.mid(352, 36), in.address(t->clearAddr, 8));
        } else {
            // The fractional digits of X and Y, 1 and 2 from make().
            QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 284), qint16(1));
            QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 286), qint16(2));
            QCOMPARE(f64(r, 288), -50.0);
            QCOMPARE(f64(r, 296), 50.0);
            QCOMPARE(f64(r, 304), -5.0);
            QCOMPARE(f64(r, 312), 500.0);
            QCOMPARE(r.mid(328, 36), in.address(t->triggerAddr, 8));
            QCOMPARE(r.mid(364, 36), in.address(t->clearAddr, 8));
        }
        for (int k = 0; k < 3; ++k)
            QCOMPARE(r.mid(pens + 24 * k, 24), TrendRecords::penRecord(t->pens[k]));
        QCOMPARE(r.mid(pens + 72), QByteArray(640 - pens - 72, '\0'));
        // A 32-bit type counts 2 in the record; the control keeps its own.
        QCOMPARE(t->readAddr.nCount, 1);

        QCOMPARE(curves.size(), 1);
        const QByteArray c = curves.first();
        QCOMPARE(c.size(), 52);
        QByteArray head = QByteArray::fromHex("0005030305000000");
        // Byte 6 is the only header byte that differs between the two kinds, so it is filled in
        // from the row.
        head[6] = char(kind);
        QCOMPARE(c.left(8), head);
        QCOMPARE(i32(c, 8), 2);
        QCOMPARE(i32(c, 12), 0);
        QCOMPARE(c.mid(16), in.address(t->readAddr.counted(2), 8));
        QVERIFY(warnings.isEmpty());

        // A full table: the record is still written, the control is named.
        curves.resize(9);
        const QByteArray again = ControlKinds::find(kind)->compileRecord(t.get(), in);
        QCOMPARE(again.size(), 640);
        QCOMPARE(curves.size(), 9);
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().contains(t->displayName()));

        // The curve table is still full here, so this checks that the control's own count stays at
        // 1 for another data type and on the refused path too.
        t->dataType = 4;
        ControlKinds::find(kind)->compileRecord(t.get(), in);
        QCOMPARE(t->readAddr.nCount, 1);
    }

    // The panel samples the first four records of the curve table: a trend
    // curve compiled past them is reported where the user sees it, naming
    // the control and its screen, and the compile goes on.
    void curvesPastThoseThePanelSamples_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("reported");
        const struct
        {
            const char* name;
            int kind;
        } kinds[]
            = { { "trend chart", ItemIds::KindTrend }, { "X-Y curve", ItemIds::KindXYTrend } };
        // held is the number of records already in the table, so the new one gets that index: 3
        // makes it the fourth and still sampled, 4 the fifth and reported. With 8 held it is the
        // ninth and still fits, so the table-full case does not mix in.
        for (const auto& k : kinds) {
            QTest::addRow("%s, first", k.name) << k.kind << 0 << false;
            QTest::addRow("%s, fourth", k.name) << k.kind << 3 << false;
            QTest::addRow("%s, fifth", k.name) << k.kind << 4 << true;
            QTest::addRow("%s, ninth", k.name) << k.kind << 8 << true;
        }
    }
    void curvesPastThoseThePanelSamples()
    {
        QFETCH(int, kind);
        QFETCH(int, held);
        QFETCH(bool, reported);
        std::unique_ptr<TrendPlotItem> t(make(kind));
        QVector<QByteArray> curves(held, QByteArray(52, '\0'));
        ControlCompileInput in;
        in.screenIndex = 6;
        in.appendCurveRecord = [&](const QByteArray& r) {
            if (curves.size() >= 9)
                return false;
            curves.append(r);
            return true;
        };
        // Reads the same vector the append callback fills, so the count and the table cannot drift
        // apart.
        in.curveRecordCount = [&] { return int(curves.size()); };
        QList<QPair<QString, int>> lines;
        in.report = [&](const QString& text, int level) { lines.append({ text, level }); };
        QCOMPARE(ControlKinds::find(kind)->compileRecord(t.get(), in).size(), 640);
        QCOMPARE(curves.size(), held + 1); // the record is still added
        QCOMPARE(lines.size(), reported ? 1 : 0);
        if (reported) {
            QCOMPARE(lines.first().second, 1); // a warning: the compile goes on
            QVERIFY(lines.first().first.contains(t->displayName()));
            QVERIFY(lines.first().first.contains("screen 6"));
            QVERIFY(lines.first().first.contains("first 4"));
        }
    }

    void plotRounding()
    {
        std::unique_ptr<TrendPlotItem> t(make(ItemIds::KindTrend));
        t->setPos(-62.7 - 0.5, 0); // the plot's outline reaches half a pixel out
        const QByteArray r
            = ControlKinds::find(ItemIds::KindTrend)->compileRecord(t.get(), ControlCompileInput());
        // The left edge lies near 60 - 63.2 = -3.2. A negative position is stored wrapped to 16
        // bits, so -3 becomes 65536 - 3 = 65533; rounding down to -4 would give 65532 and fail.
        QVERIFY(i32(r, 256) >= 65533);
        // This chart has had no frame built, so there is no plot rectangle to take and its 16
        // bytes must be zero.
        std::unique_ptr<QTrendAttr> bare(new QTrendAttr);
        const QByteArray b = ControlKinds::find(ItemIds::KindTrend)
                                 ->compileRecord(bare.get(), ControlCompileInput());
        QCOMPARE(b.mid(256, 16), QByteArray(16, '\0'));
    }

    // The fitted size is the largest of 12, 16, 24 and 48 that does not exceed the wanted one, and
    // 12 for anything smaller. The rows sit on both sides of the steps: 23 gives 16, 24 gives 24,
    // and 0 gives 12.
    void fitFontSizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("fitted");
        for (auto [s, f] : { std::pair { 15, 12 }, { 16, 16 }, { 23, 16 }, { 24, 24 }, { 47, 24 },
                 { 48, 48 }, { 100, 48 }, { 0, 12 } })
            QTest::addRow("%d", s) << s << f;
    }
    void fitFontSizes()
    {
        QFETCH(int, size);
        QFETCH(int, fitted);
        QCOMPARE(TrendPlotItem::fitFontSize(size), fitted);
    }

    void picturePlan_data() { kinds_data(); }
    void picturePlan()
    {
        QFETCH(int, kind);
        std::unique_ptr<TrendPlotItem> t(make(kind));
        const ImagePlan plan = ControlKinds::find(kind)->imagePlan(t.get(), ImagePlanInput());
        QCOMPARE(plan.steps.size(), 2);
        QCOMPARE(plan.steps[0].op, ImageStep::ShowLook);
        // State 0 is the one for which penLinesByState() expects the pen lines to be hidden.
        QCOMPARE(plan.steps[0].state, 0);
    }
};

QTEST_MAIN(TestTrendPlot)
#include "tst_trendplot.moc"
