// The history trend: its project block with the version gate, copy, state
// looks, font sizes and the 640-byte record with its curve entries.
#include "base/projectstream.h"
#include "controls/histrend/qhistrendattr.h"
#include "controls/trendrecords/trendframes.h"
#include "items/controlrecord.h"
#include "items/qrectitem.h"
#include "project/systemparameters.h"

#include <QBuffer>
#include <QtEndian>
#include <QtTest>

namespace {

// save() is given no version, so it goes through the ReadContext, which has to stay alive until
// the call returns. The buffer holds the item's block alone, without a project file around it.
QByteArray saved(QHistrendAttr& item, int version)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    ProjectStream::ReadContext context(version);
    item.save(s);
    return bytes;
}

// The result is the stream's status after load(), so a block cut short comes back as false. The
// version has to be the one the block was saved with, or the fields are looked for in the wrong
// places.
bool loaded(QHistrendAttr& item, const QByteArray& bytes, int version)
{
    QDataStream s(bytes);
    ProjectStream::prepare(s);
    ProjectStream::ReadContext context(version);
    item.load(s);
    return s.status() == QDataStream::Ok;
}

HisTrendCurve curve(const char* name, QColor colour, int style, double max, double min)
{
    HisTrendCurve c;
    c.dataName = QString::fromLatin1(name);
    c.color = colour;
    c.lineStyle = style;
    c.displayMax = max;
    c.displayMin = min;
    return c;
}

// count is how many curves are shown and entries how many the list holds, so a test can have
// hidden curves beyond the shown ones. Each entry differs from its neighbours: i = 1 gives press,
// red 10, style 2 and the range -1 to 200. Item names alternate, temp at even and press at odd
// positions.
void fill(QHistrendAttr& t, int count, int entries)
{
    t.backColor = QColor(1, 2, 3);
    t.bottomColor = QColor(4, 5, 6);
    t.dataLogName = QStringLiteral("Log A");
    t.curveCount = count;
    t.currentChannel = 2;
    t.curves.clear();
    for (int i = 0; i < entries; ++i)
        t.curves.append(curve(
            i % 2 ? "press" : "temp", QColor(10 * i, 20, 30), 1 + i % 5, 100.0 * (i + 1), -i));
    t.axis.xHour = 2;
    t.axis.xMinute = 30;
    t.axis.xSecond = 15;
    t.axis.xTimeFormat = 1;
    t.axis.xFontSize = 24;
    t.axis.xMajor = 6;
    // Three different bytes let the record test tell red from blue: the colour reads back there as
    // 0x332211.
    t.axis.xAxisColor = QColor(0x11, 0x22, 0x33);
    t.axis.yFractional = 2;
    t.axis.yMin = -50.5;
    t.axis.yMax = 250.25;
    t.axis.xDisplayTime = true;
}

// Only the names are set; an item's position in the list is the index that a curve of that name
// compiles to.
DataLogRecord logOf(std::initializer_list<const char*> names)
{
    DataLogRecord log;
    for (const char* n : names) {
        DataLogItem item;
        item.sAddrName = QString::fromLatin1(n);
        log.items.append(item);
    }
    return log;
}

qint32 i32(const QByteArray& r, int at)
{
    return qFromLittleEndian<qint32>(r.constData() + at);
}
qint16 i16(const QByteArray& r, int at)
{
    return qFromLittleEndian<qint16>(r.constData() + at);
}
// The read needs no alignment, which matters because the doubles start at offsets such as 300, not
// a multiple of 8.
double f64(const QByteArray& r, int at)
{
    return qFromLittleEndian<double>(r.constData() + at);
}

} // namespace

class TestHisTrend : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void damagedBlockChangesNothing();
    void cloneKeepsEveryCurve();
    void stateLooks_data();
    void stateLooks();
    void fitFontSize_data();
    void fitFontSize();
    void dataItemIndex_data();
    void dataItemIndex();
    void record_data();
    void record();
    void missingDataItemStillCompiles();
    void chartAreaRounding_data();
    void chartAreaRounding();
    void curveTableEntry();
};

// Versions 108 and 109 lie on either side of the gate: 109 still carries the current channel, 108
// does not.
void TestHisTrend::roundTrip_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("hasChannel");
    QTest::newRow("123") << 123 << true;
    QTest::newRow("109") << 109 << true;
    QTest::newRow("108") << 108 << false;
}

void TestHisTrend::roundTrip()
{
    QFETCH(int, version);
    QFETCH(bool, hasChannel);
    QHistrendAttr t;
    fill(t, 3, 4);
    const QByteArray bytes = saved(t, version);
    QHistrendAttr back;
    QVERIFY(loaded(back, bytes, version));
    QCOMPARE(back.backColor, t.backColor);
    QCOMPARE(back.bottomColor, t.bottomColor);
    QCOMPARE(back.dataLogName, t.dataLogName);
    // fill() sets channel 2 so that a kept channel differs from the 1 an item ends up with when
    // the block has none.
    QCOMPARE(back.currentChannel, hasChannel ? 2 : 1);
    // Only the shown curves are stored.
    QCOMPARE(back.curveCount, 3);
    QCOMPARE(back.curves.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(back.curves.at(i).dataName, t.curves.at(i).dataName);
        QCOMPARE(back.curves.at(i).color, t.curves.at(i).color);
        QCOMPARE(back.curves.at(i).lineStyle, t.curves.at(i).lineStyle);
        QCOMPARE(back.curves.at(i).displayMax, t.curves.at(i).displayMax);
        QCOMPARE(back.curves.at(i).displayMin, t.curves.at(i).displayMin);
    }
    QCOMPARE(back.axis.xHour, qint16(2));
    QCOMPARE(back.axis.xTimeFormat, qint16(1));
    QCOMPARE(back.axis.yMax, 250.25);
    // The count travels twice.
    QVERIFY(bytes.contains(QByteArray::fromHex("0000000300000003")));
}

void TestHisTrend::damagedBlockChangesNothing()
{
    QHistrendAttr t;
    fill(t, 2, 2);
    const QByteArray bytes = saved(t, 123);
    // The cuts run 1, 8, 15 and so on to 78 bytes, so the end falls at different places in the
    // block. chopped() needs a block at least that long.
    for (int cut = 1; cut < 80; cut += 7) {
        QHistrendAttr back;
        fill(back, 1, 1);
        // The old look has to differ from the block's, colour 1, 2, 3 and two curves, or a
        // half-done load would go unnoticed.
        back.backColor = QColor(9, 9, 9);
        QVERIFY(!loaded(back, bytes.chopped(cut), 123));
        QCOMPARE(back.backColor, QColor(9, 9, 9));
        QCOMPARE(back.curveCount, 1);
        QCOMPARE(back.curves.size(), 1);
    }
}

void TestHisTrend::cloneKeepsEveryCurve()
{
    QHistrendAttr empty;
    QVERIFY(!empty.Clone());
    QHistrendAttr t;
    // Two shown curves of four: unlike the project block, the copy has to keep the hidden ones
    // too.
    fill(t, 2, 4);
    TrendFrames::buildHisTrendChart(&t, t.backColor, t.bottomColor, t.curves, t.curveCount, t.axis);
    t.setData(ItemIds::NameKey, QStringLiteral("trend1"));
    // The copy belongs to no scene or parent, so the pointer frees it, also when a check below
    // returns early.
    std::unique_ptr<QGraphicsItem> copy(t.Clone());
    auto* c = dynamic_cast<QHistrendAttr*>(copy.get());
    QVERIFY(c);
    QCOMPARE(c->curves.size(), 4);
    QCOMPARE(c->curveCount, 2);
    QCOMPARE(c->currentChannel, 2);
    QCOMPARE(c->axis.yMin, -50.5);
    QCOMPARE(c->data(ItemIds::NameKey).toString(), QStringLiteral("trend1"));
    QCOMPARE(c->childItems().size(), t.childItems().size());
}

// A child follows the state when its name is PenLine or HTxt plus a number, and penline12 shows
// that letter case does not matter. No digits, a letter in their place or the VTxt prefix leave it
// alone.
void TestHisTrend::stateLooks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("follows");
    QTest::newRow("PenLine1") << "PenLine1" << true;
    QTest::newRow("penline12") << "penline12" << true;
    QTest::newRow("HTxt0") << "HTxt0" << true;
    QTest::newRow("PenLine") << "PenLine" << false;
    QTest::newRow("PenLineA") << "PenLineA" << false;
    QTest::newRow("VTxt1") << "VTxt1" << false;
}

void TestHisTrend::stateLooks()
{
    QFETCH(QString, name);
    QFETCH(bool, follows);
    QHistrendAttr t;
    auto* child = new QRectItem(QRectF(0, 0, 5, 5), nullptr);
    child->setName(name);
    // Grouping makes t the parent, and a graphics item deletes its children, so child needs no
    // delete.
    t.addToGroup(child);
    // State 0 hides the followers and state 1 shows them again; other children stay visible
    // through both.
    t.setState(0, 0);
    QCOMPARE(child->isVisible(), !follows);
    t.setState(1, 0);
    QVERIFY(child->isVisible());
}

// The sizes are 12, 16, 24 and 48, and a value drops to the nearest one not above it: 47 gives 24.
// Below 16 it is 12, even for 0.
void TestHisTrend::fitFontSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("fitted");
    for (const auto& [s, f] : { std::pair { 15, 12 }, { 16, 16 }, { 23, 16 }, { 24, 24 },
             { 47, 24 }, { 48, 48 }, { 100, 48 }, { 0, 12 } })
        QTest::addRow("%d", s) << s << f;
}

void TestHisTrend::fitFontSize()
{
    QFETCH(int, size);
    QFETCH(int, fitted);
    QCOMPARE(QHistrendAttr::fitFontSize(size), fitted);
}

void TestHisTrend::dataItemIndex_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("third") << "c" << 2;
    QTest::newRow("first") << "a" << 0;
    // A miss gives the item count, here 3, one past the last valid index.
    QTest::newRow("none") << "z" << 3;
    QTest::newRow("letter case") << "A" << 3;
    QTest::newRow("empty name") << "" << 3;
}

void TestHisTrend::dataItemIndex()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    const DataLogRecord log = logOf({ "a", "b", "c" });
    QCOMPARE(QHistrendAttr::dataItemIndex(name, &log), index);
    const DataLogRecord empty;
    // With no items the count is 0, so the result alone does not tell a miss from a hit on the
    // first item. A null log gives the same 0.
    QCOMPARE(QHistrendAttr::dataItemIndex(name, &empty), 0);
    QCOMPARE(QHistrendAttr::dataItemIndex(name, nullptr), 0);
}

// A curve whose item the data log no longer holds (renamed or removed)
// still compiles, with the item count as its index, which the panel skips;
// the compile only warns, naming the control and the item.
void TestHisTrend::missingDataItemStillCompiles()
{
    QHistrendAttr t;
    fill(t, 2, 2);
    t.setData(ItemIds::NameKey, QStringLiteral("HisTrend7"));
    const DataLogRecord log = logOf({ "temp", "press" });
    QList<QPair<QString, int>> told;
    ControlCompileInput in;
    in.english = true;
    in.sceneNames = { QStringLiteral("Main") };
    in.report = [&told](const QString& text, int level) { told.append({ text, level }); };
    t.compileRecord(in, &log);
    QVERIFY(told.isEmpty());
    t.curves[1].dataName = QStringLiteral("gone");
    const QByteArray r = t.compileRecord(in, &log);
    QCOMPARE(r.size(), 640);
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().second, 1);
    for (const char* part : { "HisTrend7", "Main", "curve 2", "\"gone\"" })
        QVERIFY2(told.first().first.contains(QLatin1String(part)), qPrintable(told.first().first));
    // Curve entries start at 316 and take 28 bytes, with the item index 8 bytes in. The missing
    // item gets 2, the size of the log.
    QCOMPARE(i32(r, 316 + 8), 0);
    QCOMPARE(i32(r, 316 + 28 + 8), 2);
}

void TestHisTrend::record_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("entries");
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("two of four") << 2 << 4;
    QTest::newRow("eight") << 8 << 8;
}

void TestHisTrend::record()
{
    QFETCH(int, count);
    QFETCH(int, entries);
    QHistrendAttr t;
    fill(t, count, entries);
    // The chart has to be built before compiling, as the chart area fields from 276 on come from
    // its mBGRect child.
    TrendFrames::buildHisTrendChart(&t, t.backColor, t.bottomColor, t.curves, t.curveCount, t.axis);
    const DataLogRecord log = logOf({ "temp", "press" });
    ControlCompileInput in;
    const QByteArray r = t.compileRecord(in, &log);
    QCOMPARE(r.size(), 640);
    QCOMPARE(quint8(r.at(0)), quint8(47));
    QCOMPARE(quint8(r.at(256)), quint8(1));
    QCOMPARE(quint8(r.at(257)), quint8(0));
    QCOMPARE(i16(r, 258), qint16(2));
    QCOMPARE(i16(r, 260), qint16(30));
    QCOMPARE(i16(r, 262), qint16(15));
    // The 24 px times do not fit apart under a chart just built (400 x 250):
    // they are shown, and compiled, at 12.
    QCOMPARE(i16(r, 264), qint16(12));
    QCOMPARE(i16(r, 266), qint16(1));
    QCOMPARE(i16(r, 268), qint16(6));
    QCOMPARE(i16(r, 270), qint16(0));
    QCOMPARE(i32(r, 272), 0x332211);
    QVERIFY(i32(r, 284) > 0 && i32(r, 288) > 0);
    QCOMPARE(i32(r, 292), count);
    QCOMPARE(i16(r, 296), qint16(2));
    QCOMPARE(i16(r, 298), qint16(0));
    QCOMPARE(f64(r, 300), -50.5);
    QCOMPARE(f64(r, 308), 250.25);
    for (int i = 0; i < count; ++i) {
        const int at = 316 + 28 * i;
        QCOMPARE(i32(r, at), 10 * i + 20 * 256 + 30 * 65536);
        QCOMPARE(i32(r, at + 4), 1 + i % 5);
        QCOMPARE(i32(r, at + 8), i % 2);
        QCOMPARE(f64(r, at + 12), 100.0 * (i + 1));
        QCOMPARE(f64(r, at + 20), double(-i));
    }
    const int end = 316 + 28 * count;
    // Hidden curves must leave no trace: for two of four, everything from 372 to the end is 0.
    QCOMPARE(r.mid(end), QByteArray(640 - end, '\0'));
}

// The rows fit adding a half, cutting toward zero and keeping the low 16 bits: -2.7 becomes -2.2,
// then -2, stored as 65534.
void TestHisTrend::chartAreaRounding_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("stored");
    QTest::newRow("-2.7") << -2.7 << 65534;
    QTest::newRow("10.5") << 10.5 << 11;
    QTest::newRow("10.4") << 10.4 << 10;
}

void TestHisTrend::chartAreaRounding()
{
    QFETCH(double, x);
    QFETCH(int, stored);
    QHistrendAttr t;
    auto* area = new QRectItem(QRectF(x, 5, 100, 50), nullptr);
    area->setName(QStringLiteral("mBGRect"));
    t.addToGroup(area);
    ControlCompileInput in;
    const QByteArray r = t.compileRecord(in, nullptr);
    QCOMPARE(i32(r, 276), stored);
    // Without the chart area the four fields are 0.
    QHistrendAttr bare;
    QCOMPARE(bare.compileRecord(in, nullptr).mid(276, 16), QByteArray(16, '\0'));
}

void TestHisTrend::curveTableEntry()
{
    QHistrendAttr t;
    fill(t, 3, 3);
    QList<QByteArray> table;
    ControlCompileInput in;
    in.screenIndex = 4;
    in.ordinal = 7;
    // The lambda acts as a table of nine places and refuses with false once they are taken.
    in.appendCurveRecord = [&table](const QByteArray& e) {
        if (table.size() >= 9)
            return false;
        table << e;
        return true;
    };
    const QByteArray r = t.compileRecord(in, nullptr);
    QCOMPARE(table.size(), 1);
    QByteArray expected(52, '\0');
    expected[2] = 3;
    // Screen index and ordinal differ, 4 and 7, so swapped bytes would show.
    expected[3] = 4;
    expected[4] = 7;
    expected[6] = 47;
    QCOMPARE(table.first(), expected);
    // A full table adds nothing; the record is written as usual.
    while (table.size() < 9)
        table << QByteArray(52, '\0');
    QCOMPARE(t.compileRecord(in, nullptr), r);
    QCOMPARE(table.size(), 9);
}

QTEST_MAIN(TestHisTrend)
#include "tst_histrend.moc"
