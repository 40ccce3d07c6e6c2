// The trend family's shared records: the three axis forms, the pen and
// curve lists with their caps, the compiled pen record, the two data type
// codings and the axis division texts.
#include "base/projectstream.h"
#include "controls/trendrecords/axistexts.h"
#include "controls/trendrecords/datatypecodes.h"
#include "controls/trendrecords/trendrecords.h"
#include "items/qsimpletextitem.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>

using namespace TrendRecords;

// Checks that trend axis settings, pens and curves survive a trip through the project stream, and
// that a failed read leaves its target as it was. The stream tests fill source records, turn them
// into bytes with one helper, and read those bytes back through a second stream prepared in the
// same way. Cut, altered and random bytes then go through the same readers to exercise their
// failure paths. The remaining tests compare fixed results: the compiled pen bytes, the mapping
// between the two data type codings, and the text and position of axis labels.
Q_DECLARE_METATYPE(TrendRecords::AxisForm)

namespace {

// Runs the given writer on a stream over a memory buffer and returns what it wrote.
// ProjectStream::prepare comes before the writer here and before the reader in each test, so both
// sides use the same stream settings.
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

// The source for the round trips. At least one time field has to differ from its default, or the
// forms that skip those fields would look as if they had read them.
TrendAxisSettings changedAxis()
{
    TrendAxisSettings a;
    a.xShowTicks = false;
    a.xAxisColor = QColor(1, 2, 3);
    a.xMajor = 7;
    a.xFontSize = 24;
    a.xMin = -5.5;
    a.xFractional = 2;
    a.xDisplayTime = false;
    a.xTimeFormat = 1;
    a.xHour = 25;
    a.xSecond = 30;
    a.yShowXAxis = false;
    a.yGridColor = QColor(9, 8, 7);
    a.ySub = 3;
    a.yLimitSource = 1;
    a.yMaxLimitAddr.setDefault(true);
    a.yMaxLimitAddr.sText = QStringLiteral("LW12");
    a.yMax = 12345.25;
    a.yTotalDigits = 9;
    return a;
}

// Compares the five fields that only the history form stores, apart from the base fields, so that
// a test can tell whether a form carried them.
bool timeFieldsEqual(const TrendAxisSettings& a, const TrendAxisSettings& b)
{
    return a.xDisplayTime == b.xDisplayTime && a.xTimeFormat == b.xTimeFormat && a.xHour == b.xHour
        && a.xMinute == b.xMinute && a.xSecond == b.xSecond;
}

// Compares the 24 fields that all three forms store. The time fields, the limit source and the
// limit address are left out because they depend on the form. A new base field has to be added
// here too, or a reader that loses it goes unnoticed.
bool baseFieldsEqual(const TrendAxisSettings& a, const TrendAxisSettings& b)
{
    return a.xShowTicks == b.xShowTicks && a.xShowYAxis == b.xShowYAxis
        && a.xAxisColor == b.xAxisColor && a.xGridColor == b.xGridColor && a.xMajor == b.xMajor
        && a.xSub == b.xSub && a.xShowMarks == b.xShowMarks && a.xFontSize == b.xFontSize
        && a.xMin == b.xMin && a.xMax == b.xMax && a.xTotalDigits == b.xTotalDigits
        && a.xFractional == b.xFractional && a.yShowTicks == b.yShowTicks
        && a.yShowXAxis == b.yShowXAxis && a.yAxisColor == b.yAxisColor
        && a.yGridColor == b.yGridColor && a.yMajor == b.yMajor && a.ySub == b.ySub
        && a.yShowMarks == b.yShowMarks && a.yFontSize == b.yFontSize && a.yMin == b.yMin
        && a.yMax == b.yMax && a.yTotalDigits == b.yTotalDigits && a.yFractional == b.yFractional;
}

} // namespace

// Holds no data of its own: each slot builds its records and streams itself, so the slots can run
// singly or in any order.
class TestTrendRecords : public QObject
{
    Q_OBJECT

private slots:
    void axisForms_data()
    {
        // A column type has to be known to QVariant, which is why AxisForm is declared as a
        // metatype at the top.
        QTest::addColumn<AxisForm>("form");
        QTest::addColumn<int>("size");
        // 6 flags, 4 colours of 11 bytes, 10 short numbers, 4 doubles; the
        // history form adds a flag and 4 short numbers, the data group an address.
        QTest::newRow("base") << AxisForm::Base << 102;
        QTest::newRow("history trend") << AxisForm::HistoryTrend << 102 + 9;
        // -1 skips the size check: this form holds an address with a text, so its length follows
        // from the content.
        QTest::newRow("data group") << AxisForm::DataGroup << -1;
    }

    void axisForms()
    {
        QFETCH(AxisForm, form);
        QFETCH(int, size);
        const TrendAxisSettings source = changedAxis();
        const QByteArray bytes = written([&](QDataStream& s) { writeAxis(s, source, form); });
        if (size >= 0)
            QCOMPARE(bytes.size(), size);
        TrendAxisSettings read;
        // 5 differs from the 1 in the source, so the value afterwards tells whether the form read
        // this field (1) or left it alone (5).
        read.yLimitSource = 5;
        QDataStream in(bytes);
        ProjectStream::prepare(in);
        QVERIFY(readAxis(in, read, form));
        QVERIFY(in.atEnd());
        QVERIFY(baseFieldsEqual(read, source));
        // A form carries only its own extra fields; the rest keep their values.
        QCOMPARE(timeFieldsEqual(read, source), form == AxisForm::HistoryTrend);
        QCOMPARE(read.yLimitSource, qint16(form == AxisForm::DataGroup ? 1 : 5));
        // LB0 is the text a fresh address starts with, so it must still be there after a form that
        // carries no address.
        QCOMPARE(read.yMaxLimitAddr.sText,
            form == AxisForm::DataGroup ? QStringLiteral("LW12") : QStringLiteral("LB0"));

        // Every cut of the form fails and changes nothing.
        for (int cut = 0; cut < bytes.size(); ++cut) {
            // A fresh record for each cut, since a reader that stored fields as it went would
            // leave some of them changed. Cut 0 is the empty stream; the whole length is left out
            // because it reads successfully.
            TrendAxisSettings kept;
            QDataStream part(bytes.left(cut));
            ProjectStream::prepare(part);
            QVERIFY(!readAxis(part, kept, form));
            QVERIFY(baseFieldsEqual(kept, TrendAxisSettings()));
        }
    }

    void pens_data()
    {
        // The number of pens in the stream and the number asked of the reader are separate
        // columns, because readPens is told its count by the caller.
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("ok");
        QTest::newRow("three") << 3 << 3 << true;
        QTest::newRow("none") << 0 << 0 << true;
        QTest::newRow("eight") << 8 << 8 << true;
        // All nine pens are in the stream, so the refusal comes from the limit of eight and not
        // from missing bytes.
        QTest::newRow("nine refused") << 9 << 9 << false;
        QTest::newRow("negative refused") << 0 << -1 << false;
        // The count is within the limit, but the stream ends before the third pen.
        QTest::newRow("short") << 2 << 3 << false;
    }

    void pens()
    {
        QFETCH(int, written);
        QFETCH(int, count);
        QFETCH(bool, ok);
        QList<TrendPen> source;
        for (int i = 0; i < written; ++i)
            source.append(TrendPen { QColor(i, 2 * i, 3 * i), i + 1, 100.0 * i, -1.0 * i });
        // The fetched column hides the helper of the same name; the leading :: reaches the helper.
        const QByteArray bytes = ::written([&](QDataStream& s) { writePens(s, source); });
        // Five pens beforehand, a number no good row asks for: a failed read must leave five, and
        // a good one must replace them rather than append.
        QList<TrendPen> read { TrendPen(), TrendPen(), TrendPen(), TrendPen(), TrendPen() };
        QDataStream in(bytes);
        ProjectStream::prepare(in);
        QCOMPARE(readPens(in, count, read), ok);
        // The stream has to report an error for a refused count as well, so that a caller who
        // looks only at the status sees the failure.
        QCOMPARE(in.status() == QDataStream::Ok, ok);
        if (!ok) {
            QCOMPARE(read.size(), 5);
            return;
        }
        QCOMPARE(read.size(), count);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(read[i].color, source[i].color);
            QCOMPARE(read[i].lineStyle, source[i].lineStyle);
            QCOMPARE(read[i].displayMax, source[i].displayMax);
            QCOMPARE(read[i].displayMin, source[i].displayMin);
        }
    }

    void curves()
    {
        QList<HisTrendCurve> source;
        for (int i = 0; i < 3; ++i)
            source.append(HisTrendCurve {
                QColor(10 * i, 0, 0), 2, QStringLiteral("item%1").arg(i), 50.0 + i, i * 1.0 });
        const QByteArray bytes = written([&](QDataStream& s) { writeCurves(s, source); });
        QList<HisTrendCurve> read;
        QDataStream in(bytes);
        ProjectStream::prepare(in);
        QVERIFY(readCurves(in, read));
        QCOMPARE(read.size(), 3);
        QCOMPARE(read[2].dataName, QStringLiteral("item2"));
        QCOMPARE(read[1].displayMax, 51.0);

        // The second count holds: a first count of 7 reads the two curves.
        QByteArray twisted = written([&](QDataStream& s) { writeCurves(s, source.mid(0, 2)); });
        // The list starts with two big-endian 32-bit counts. This overwrites the first and leaves
        // the second at 2.
        qToBigEndian<qint32>(7, twisted.data());
        QDataStream t(twisted);
        ProjectStream::prepare(t);
        QVERIFY(readCurves(t, read));
        // The list held three curves from the read before, so two shows that a read replaces the
        // old content.
        QCOMPARE(read.size(), 2);
        QVERIFY(t.atEnd());

        // A second count beyond the limit fails and keeps the list.
        QByteArray big = written([&](QDataStream& s) { writeCurves(s, source); });
        // Offset 4 is the second count, the one the reader goes by.
        qToBigEndian<qint32>(kMaxCurves + 1, big.data() + 4);
        QDataStream b(big);
        ProjectStream::prepare(b);
        QVERIFY(!readCurves(b, read));
        // These are still the two curves of the previous successful read.
        QCOMPARE(read.size(), 2);
    }

    void penRecordBytes()
    {
        const TrendPen pen { QColor(16, 32, 64), 0x103, 1000.0, -2.5 };
        const QByteArray r = penRecord(pen);
        QCOMPARE(r.size(), 24);
        // Red, green and blue, a zero byte, then the line style, of which only the low byte is
        // kept: 0x103 becomes 03. The rest up to offset 8 is zero, and the two little-endian
        // doubles follow, maximum first: 8 + 8 + 8 = 24.
        QCOMPARE(r.left(8), QByteArray::fromHex("1020400003000000"));
        QCOMPARE(qFromLittleEndian<double>(r.constData() + 8), 1000.0);
        QCOMPARE(qFromLittleEndian<double>(r.constData() + 16), -2.5);
    }

    void dataTypeCodings()
    {
        // The first four codes disagree; both directions meet again.
        const int trendOfChart[7] = { 2, 3, 0, 1, 4, 5, 6 };
        // The mapping swaps pairs: chart 0 and 1 become trend 2 and 3, and chart 2 and 3 become
        // trend 0 and 1, while 4 to 6 stay. Wideness belongs to the type and not to the number, so
        // it must agree on both sides of the conversion.
        for (int code = 0; code < 7; ++code) {
            ChartDataType c;
            QVERIFY(DataTypeCodes::chartFromCode(code, c));
            const TrendDataType t = DataTypeCodes::toTrend(c);
            QCOMPARE(int(t), trendOfChart[code]);
            QCOMPARE(DataTypeCodes::toChart(t), c);
            QCOMPARE(DataTypeCodes::isWide(c), code == 1 || code == 3 || code == 5 || code == 6);
            QCOMPARE(DataTypeCodes::isWide(t), DataTypeCodes::isWide(c));
        }
        ChartDataType c;
        TrendDataType t;
        // 7 is the first number past the known codes and -1 lies just below them; neither may
        // produce a type.
        QVERIFY(!DataTypeCodes::chartFromCode(7, c));
        QVERIFY(!DataTypeCodes::trendFromCode(-1, t));
    }

    void labelTexts_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("divisions");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("up") << 0.0 << 60.0 << 4 << 0 << 0 << 2
                            << QStringList { "0", "15", "30", "45", "60" };
        // The decimals move the point and do not add precision: a step of 1000 / 4 = 250 with two
        // decimals reads 2.50.
        QTest::newRow("up, two decimals")
            << 0.0 << 1000.0 << 4 << 2 << 0 << 2
            << QStringList { "0.00", "2.50", "5.00", "7.50", "10.00" };
        // Direction 1 starts at the maximum and counts down to the minimum.
        QTest::newRow("down") << 0.0 << 60.0 << 4 << 0 << 1 << 2
                              << QStringList { "60", "45", "30", "15", "0" };
        QTest::newRow("down, one decimal")
            << 0.0 << 1000.0 << 4 << 1 << 1 << 1
            << QStringList { "100.0", "75.0", "50.0", "25.0", "0.0" };
        // Each label is rounded from its exact position: 333.3 gives 333 and 666.7 gives 667.
        // Adding up a rounded step of 333 would end at 999.
        QTest::newRow("thirds") << 0.0 << 1000.0 << 3 << 0 << 0 << 4
                                << QStringList { "0", "333", "667", "1000" };
        // With kind 3 and direction 0, the minimum selects the format (0 for hh:mm, 1 for
        // hh:mm:ss) and the maximum is the span in seconds. Here 3600 / 4 = 900 s, a quarter of an
        // hour per division.
        QTest::newRow("clock hh:mm") << 0.0 << 3600.0 << 4 << 0 << 0 << 3
                                     << QStringList { "00:00", "00:15", "00:30", "00:45", "01:00" };
        // The clock rounds the step and then multiplies it, unlike the value axis: 5 / 3 becomes 2
        // s, so the last label is 6 s, past the span of 5.
        QTest::newRow("clock rounded step")
            << 1.0 << 5.0 << 3 << 0 << 0 << 3
            << QStringList { "00:00:00", "00:00:02", "00:00:04", "00:00:06" };
        // A clock wraps at midnight: a 25 h span ends at 01:00.
        QTest::newRow("clock 25 h")
            << 0.0 << 90000.0 << 5 << 0 << 0 << 3
            << QStringList { "00:00", "05:00", "10:00", "15:00", "20:00", "01:00" };
        QTest::newRow("clock 48 h, seconds")
            << 1.0 << 172800.0 << 4 << 0 << 0 << 3
            << QStringList { "00:00:00", "12:00:00", "00:00:00", "12:00:00", "00:00:00" };
        QTest::newRow("clock, unknown format")
            << 2.0 << 60.0 << 2 << 0 << 0 << 3 << QStringList { "", "", "" };
        // Kind 3 is a clock only in direction 0. In direction 1 the limits are plain values again,
        // here 30 down to -30 with one decimal.
        QTest::newRow("time kind on the value axis")
            << -30.0 << 30.0 << 2 << 1 << 1 << 3 << QStringList { "3.0", "0.0", "-3.0" };
        QTest::newRow("no kind") << 0.0 << 60.0 << 2 << 0 << 0 << 5 << QStringList { "", "", "" };
        QTest::newRow("kind 0") << 0.0 << 60.0 << 2 << 0 << 0 << 0 << QStringList { "", "", "" };
        QTest::newRow("no direction")
            << 0.0 << 60.0 << 1 << 0 << 2 << 2 << QStringList { "0", "0" };
    }

    void labelTexts()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(int, divisions);
        QFETCH(int, decimals);
        QFETCH(int, direction);
        QFETCH(int, kind);
        QFETCH(QStringList, texts);
        QStringList got;
        // The upper bound is included because n divisions have n + 1 marks, so each row lists one
        // text more than its divisions.
        for (int i = 0; i <= divisions; ++i)
            got << AxisTexts::axisLabelText(min, max, divisions, decimals, 9, direction, i, kind);
        QCOMPARE(got, texts);
    }

    void placedTexts()
    {
        QSimpleTextItem h(QStringLiteral("5"));
        AxisTexts::placeAxisText(&h, 10, 100, 50, QStringLiteral("5"), 16, Qt::blue, false);
        QCOMPARE(h.data(ItemIds::NameKey).toString(), QStringLiteral("HTxt10"));
        QFont f = h.font();
        f.setPixelSize(16);
        const QRect box = QFontMetrics(f).boundingRect(QStringLiteral("5"));
        // Centred under the mark, using whole-number division: a box 9 wide gives x = 100 - 4 - 2
        // = 94. The y value is 4 below the 50 passed in.
        QCOMPARE(h.pos(), QPointF(100 - box.width() / 2 - 2, 54));
        QSimpleTextItem v(QStringLiteral("50"));
        AxisTexts::placeAxisText(&v, 2, 100, 50, QStringLiteral("50"), 12, Qt::red, true);
        QCOMPARE(v.data(ItemIds::NameKey).toString(), QStringLiteral("VTxt2"));
        f.setPixelSize(12);
        const QRect vbox = QFontMetrics(f).boundingRect(QStringLiteral("50"));
        // A vertical axis text ends 4 to the left of the given x and is centred on y: a box 14
        // wide and 9 high lands at 82, 46. The font is the first item's with a new pixel size, so
        // both items must start from the same family.
        QCOMPARE(v.pos(), QPointF(100 - vbox.width() - 4, 50 - vbox.height() / 2));
    }

    // Random bytes through the three axis forms and both lists: errors only.
    void fuzz()
    {
        // The fixed seed gives the same bytes on every run, so a failure can be repeated.
        QRandomGenerator random(30);
        for (int round = 0; round < 400; ++round) {
            // Lengths run from 0 to 199, on both sides of the 102 bytes the base form needs, so
            // the readers meet short input as well as complete records with senseless values.
            QByteArray bytes(int(random.bounded(200)), '\0');
            for (char& c : bytes)
                c = char(random.bounded(256));
            for (AxisForm form : { AxisForm::Base, AxisForm::HistoryTrend, AxisForm::DataGroup }) {
                TrendAxisSettings axis;
                QDataStream s(bytes);
                ProjectStream::prepare(s);
                if (!readAxis(s, axis, form))
                    QVERIFY(baseFieldsEqual(axis, TrendAxisSettings()));
            }
            QList<TrendPen> pens;
            QDataStream p(bytes);
            ProjectStream::prepare(p);
            // Counts from 0 to 11 include 9 to 11, which are over the pen limit.
            if (!readPens(p, int(random.bounded(12)), pens))
                QVERIFY(pens.isEmpty());
            QList<HisTrendCurve> curves;
            QDataStream c(bytes);
            ProjectStream::prepare(c);
            if (!readCurves(c, curves))
                QVERIFY(curves.isEmpty());
            // Checked whether or not the read succeeded, since a random count must not get past
            // the limit either way.
            QVERIFY(curves.size() <= kMaxCurves);
        }
    }
};

// The generated main creates the application object that the font measuring in placedTexts needs.
// The moc output is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestTrendRecords)
#include "tst_trendrecords.moc"
