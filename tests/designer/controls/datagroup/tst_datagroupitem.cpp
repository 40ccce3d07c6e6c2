// The data group: its project record now and in an old format version, its
// copy, addresses and states, the preview chart, the compiled record
// against the documented bytes, and a reader fed damaged records.
#include "../shared/recordstream.h"
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/datagroup/datagroupitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/qfoldlineitem.h"
#include "items/qsimpletextitem.h"

#include <QtEndian>
#include <QtTest>
#include <memory>

namespace {

using RecordStream::saved;

// Hands back an object even when the read fails and reports the outcome through ok, so the damage
// tests can inspect what a failed read left behind.
std::unique_ptr<QTrendDataGroupAttr> loaded(const QByteArray& bytes, bool* ok)
{
    return RecordStream::loaded<QTrendDataGroupAttr>(bytes, ok);
}

// Only the text differs from what setDefault(true) gives, so it is set afterwards.
AddrInfo word(const char* text)
{
    AddrInfo a;
    a.setDefault(true);
    a.sText = QString::fromLatin1(text);
    return a;
}

// A two-channel group as a project file may hold it; the dialog offers one.
std::unique_ptr<QTrendDataGroupAttr> group()
{
    auto g = std::make_unique<QTrendDataGroupAttr>();
    g->nChannelCount = 2;
    g->nDataType = 1;
    g->readAddr = word("LW100");
    g->sampleAddr = word("LW7");
    g->nSampleCount = 120;
    g->nSampleMode = 1;
    g->bLeftToRight = false;
    g->bDrawPoint = false;
    // The last two numbers of a pen are its maximum and then its minimum: the first pen runs from
    // -5 to 50.
    g->pens = { TrendPen { QColor(255, 0, 0), 2, 50.0, -5.0 },
        TrendPen { QColor(0, 0, 255), 4, 9.0, 1.0 } };
    g->axisSettings.yMin = -20;
    g->axisSettings.yMax = 300;
    // Source 1 takes the maximum from yMaxLimitAddr, here LW9, while yMax stays stored as a
    // constant beside it.
    g->axisSettings.yLimitSource = 1;
    g->axisSettings.yMaxLimitAddr = word("LW9");
    g->axisSettings.xMajor = 5;
    g->axisSettings.yFontSize = 24;
    // Built last, because the chart's child items are made from the settings above; changing a
    // setting later does not by itself rebuild them.
    g->buildDataGroupChart(1);
    return g;
}

// Keeps the order of childItems(), so a caller comparing whole lists also checks the order in
// which the chart's parts are stacked. The prefix is matched with its letter case.
QStringList childNames(const QGraphicsItem& item, const QString& prefix)
{
    QStringList names;
    for (QGraphicsItem* c : item.childItems()) {
        const QString n = c->data(ItemIds::NameKey).toString();
        if (n.startsWith(prefix))
            names << n;
    }
    return names;
}

// Takes the first child whose name matches exactly and gives nullptr when there is none. Callers
// that use the result directly rely on the chart having made that child.
QGraphicsItem* child(const QGraphicsItem& item, const QString& name)
{
    for (QGraphicsItem* c : item.childItems())
        if (c->data(ItemIds::NameKey).toString() == name)
            return c;
    return nullptr;
}

// The group part of a control's record: children and permissions.
QByteArray groupRecord(QTrendDataGroupAttr& g)
{
    QByteArray head;
    QDataStream s(&head, QIODevice::WriteOnly);
    // The stream needs the same setup as a full save; otherwise these bytes would not match the
    // start of a saved control and could not be cut off by length.
    ProjectStream::prepare(s);
    // The qualified name bypasses the override, so just the base part is written and not the data
    // group's fields.
    g.QVisableItem::save(s);
    return head;
}

// The data group's own fields after the group part.
QByteArray ownRecord(QTrendDataGroupAttr& g)
{
    // Works because a full save begins with the group part: dropping that many bytes leaves the
    // fields the class writes itself.
    return saved(g).mid(groupRecord(g).size());
}

// Reads one value of the compiled record, which is little-endian, unlike the project record. The
// offset needs no alignment, but the caller must keep the whole value inside the array.
template <typename T> T at(const QByteArray& r, int offset)
{
    return qFromLittleEndian<T>(r.constData() + offset);
}

} // namespace

// Two byte formats are tested here. saved() and loaded() go through the project record, while
// compileRecord() makes the fixed 640-byte record for the panel. Most tests start from group() and
// change the fields they are about; the chart tests build on a bare control to see its default
// settings.
class TestDataGroupItem : public QObject
{
    Q_OBJECT

private slots:
    // Sets the global language flag once before the tests, since addressesAndMultipleCopy compares
    // English labels.
    void initTestCase() { bEnglishUi = 1; }

    void recordRoundTrip_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("current") << int(ProjectStream::kCurrentFormatVersion);
        QTest::newRow("114") << 114;
    }
    void recordRoundTrip()
    {
        QFETCH(int, version);
        // Has to exist before group() is called and stay in scope to the end: the version governs
        // building the chart as well as reading, as yTexts shows, so saving, loading and comparing
        // must all happen under it.
        const ProjectStream::ReadContext context(version);
        auto g = group();
        g->axisSettings.xDisplayTime = false; // not in the record
        const QByteArray bytes = saved(*g);
        bool ok = false;
        auto back = loaded(bytes, &ok);
        QVERIFY(ok);
        QCOMPARE(back->nChannelCount, 2);
        QCOMPARE(back->pens.size(), 2);
        QCOMPARE(back->pens.at(1).color, QColor(0, 0, 255));
        QCOMPARE(back->pens.at(0).displayMin, -5.0);
        QCOMPARE(back->nDataType, 1);
        QCOMPARE(back->sampleAddr.sText, QStringLiteral("LW7"));
        QCOMPARE(back->nSampleCount, 120);
        QCOMPARE(back->nSampleMode, 1);
        QCOMPARE(back->bLeftToRight, false);
        QCOMPARE(back->bDrawPoint, false);
        QCOMPARE(back->axisSettings.yLimitSource, qint16(1));
        QCOMPARE(back->axisSettings.yMaxLimitAddr.sText, QStringLiteral("LW9"));
        QCOMPARE(back->axisSettings.yMax, 300.0);
        // The false set above is lost in the record, so the loaded control must show whatever a
        // fresh TrendAxisSettings has.
        QCOMPARE(back->axisSettings.xDisplayTime, TrendAxisSettings().xDisplayTime);
        QCOMPARE(back->childItems().size(), g->childItems().size());
        // The byte comparison catches fields that are not checked one by one above.
        QCOMPARE(ownRecord(*back), ownRecord(*g));
    }

    // Only the first nChannelCount pens are written; a short list is padded.
    void pensFollowTheChannelCount_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("pens");
        QTest::newRow("more pens") << 1 << 2;
        // Three channels with one pen must come back as three pens, the first still red and the
        // others filled in by the save.
        QTest::newRow("fewer pens") << 3 << 1;
        // With no channels the remaining pen is not written, and the loaded list is empty.
        QTest::newRow("none") << 0 << 1;
    }
    void pensFollowTheChannelCount()
    {
        QFETCH(int, channels);
        QFETCH(int, pens);
        auto g = group();
        g->nChannelCount = channels;
        g->pens = g->pens.mid(0, pens);
        bool ok = false;
        auto back = loaded(saved(*g), &ok);
        QVERIFY(ok);
        QCOMPARE(back->pens.size(), channels);
        // The empty row is left out because first() must not be called on an empty list.
        if (channels > 0)
            QCOMPARE(back->pens.first().color, QColor(255, 0, 0));
    }

    void copyKeepsEverything()
    {
        auto g = group();
        g->axisSettings.xDisplayTime = false;
        g->setData(ItemIds::NameKey, QStringLiteral("DG"));
        // Clone() returns a raw pointer that the caller owns, hence the unique_ptr.
        std::unique_ptr<QGraphicsItem> copy(g->Clone());
        auto* c = dynamic_cast<QTrendDataGroupAttr*>(copy.get());
        QVERIFY(c);
        QCOMPARE(ownRecord(*c), ownRecord(*g));
        QCOMPARE(c->childItems().size(), g->childItems().size());
        // The time display flag is not part of the record, so equal bytes prove nothing about it;
        // the flag and the name are compared separately.
        QCOMPARE(c->axisSettings.xDisplayTime, false);
        QCOMPARE(c->data(ItemIds::NameKey).toString(), QStringLiteral("DG"));
        // A control on which no chart has been built cannot be copied: Clone() gives null, which
        // callers have to expect.
        QTrendDataGroupAttr empty;
        QVERIFY(!empty.Clone());
    }

    void addressesAndMultipleCopy()
    {
        auto g = group();
        const auto list = g->addressList();
        // Trigger, read and sample address are listed in that order. The maximum address LW9 is
        // set in this group as well but does not appear.
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0).sText, QStringLiteral("trigger addr"));
        QCOMPARE(list.at(0).nWord, qint16(0));
        QCOMPARE(list.at(1).pAddr->sText, QStringLiteral("LW100"));
        QCOMPARE(list.at(2).sText, QStringLiteral("Sample addr"));
        // An empty list must leave the read address alone.
        g->setAddressRecords({});
        QCOMPARE(g->readAddr.sText, QStringLiteral("LW100"));
        // Just the first record is taken, into the read address. LW300 has no place to go, as this
        // control offers a single address for multiple copy.
        g->setAddressRecords({ word("LW200"), word("LW300") });
        QCOMPARE(g->readAddr.sText, QStringLiteral("LW200"));
        QCOMPARE(g->addressRecords().size(), 1);
    }

    void stateShowsTheSampleCurves()
    {
        auto g = group();
        // A curve in capitals, with an index beyond the group's two pens. It must be hidden like
        // the others, so the state change goes by the start of the name, ignoring letter case.
        auto* odd = new QFoldLineItem(QPainterPath(QPointF(0, 0)), nullptr);
        odd->setData(ItemIds::NameKey, QStringLiteral("PENLINE3"));
        g->addToGroup(odd);
        // State 0 hides the curves but must leave the background and the grid lines visible; state
        // 1 brings the curves back.
        g->setState(0, 0);
        QVERIFY(!child(*g, "PenLine0")->isVisible());
        QVERIFY(!odd->isVisible());
        QVERIFY(child(*g, "backRect")->isVisible());
        QVERIFY(child(*g, "XMainLine1")->isVisible());
        g->setState(1, 0);
        QVERIFY(child(*g, "PenLine1")->isVisible());
    }

    void chartDivisions()
    {
        QTrendDataGroupAttr g;
        g.buildDataGroupChart(7);
        // Four divisions need five marks, as both ends count, but three grid lines: 1 to 3,
        // without the two ends.
        QCOMPARE(childNames(g, "XMainScale").size(), 5);
        QCOMPARE(
            childNames(g, "XMainLine"), (QStringList { "XMainLine1", "XMainLine2", "XMainLine3" }));
        // Sub divisions at the main ones too.
        QCOMPARE(childNames(g, "XSubScale").size(), 7);
        QVERIFY(child(g, "XSubLine4"));
        QCOMPARE(childNames(g, "YMainText").size(), 5);
        QVERIFY(child(g, "backRect"));
        // The child is named after its colour, here "#f0f0f0", so the lookup also confirms which
        // colour it was made for.
        QVERIFY(child(g, QColor(240, 240, 240).name()));
    }

    void sampleCurvePoints_data()
    {
        QTest::addColumn<int>("divisions");
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("step");
        // A curve has at least four steps: three divisions still give five points, 310 / 4 = 77.5
        // apart. Above four the divisions decide, so six give seven points at 310 / 6, about
        // 51.67. The 310 is the plot width of a chart 400 wide.
        QTest::newRow("3") << 3 << 5 << 77.5;
        QTest::newRow("4") << 4 << 5 << 77.5;
        QTest::newRow("6") << 6 << 7 << 310.0 / 6;
    }
    void sampleCurvePoints()
    {
        QFETCH(int, divisions);
        QFETCH(int, points);
        QFETCH(double, step);
        QTrendDataGroupAttr g;
        g.axisSettings.xMajor = qint16(divisions);
        g.buildDataGroupChart(3);
        auto* curve = dynamic_cast<QFoldLineItem*>(child(g, "PenLine0"));
        QVERIFY(curve);
        const QPainterPath path = curve->path();
        QCOMPARE(path.elementCount(), points);
        QCOMPARE(path.elementAt(1).x - path.elementAt(0).x, step);
        // The plot begins at 20 and is 190 high, so its lower edge is 210. The curve may touch the
        // top but not the bottom edge.
        for (int i = 0; i < path.elementCount(); ++i)
            QVERIFY(path.elementAt(i).y >= 20 && path.elementAt(i).y < 210);
    }

    // The top Y text: a maximum read from the PLC shows as 1000 in current files.
    void yTexts_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("top");
        QTest::newRow("constant") << int(ProjectStream::kCurrentFormatVersion) << 0 << "300";
        QTest::newRow("from the PLC") << int(ProjectStream::kCurrentFormatVersion) << 1 << "1000";
        // The same settings as the row above under format 114: the constant 300 is shown although
        // the source is the PLC.
        QTest::newRow("from the PLC at 114") << 114 << 1 << "300";
    }
    void yTexts()
    {
        QFETCH(int, version);
        QFETCH(int, source);
        QFETCH(QString, top);
        // Must precede the chart build, because the top text depends on the version in force at
        // that moment.
        const ProjectStream::ReadContext context(version);
        QTrendDataGroupAttr g;
        g.axisSettings.yMin = 100;
        g.axisSettings.yMax = 300;
        g.axisSettings.yLimitSource = qint16(source);
        g.nSampleCount = 80;
        g.buildDataGroupChart(1);
        // Y texts are numbered from the top down, so 0 is the maximum and 4 the minimum. A maximum
        // from the PLC does not alter the minimum, which stays 100 in each row.
        QCOMPARE(dynamic_cast<QSimpleTextItem*>(child(g, "YMainText0"))->text(), top);
        QCOMPARE(
            dynamic_cast<QSimpleTextItem*>(child(g, "YMainText4"))->text(), QStringLiteral("100"));
        // X texts count up from 0 to the sample count.
        QCOMPARE(dynamic_cast<QSimpleTextItem*>(child(g, "HTxt0"))->text(), QStringLiteral("0"));
        QCOMPARE(dynamic_cast<QSimpleTextItem*>(child(g, "HTxt4"))->text(), QStringLiteral("80"));
    }

    void fitFontSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("fit");
        // The result is the largest of 16, 24 and 48 that does not exceed the size, with 12 below
        // 16. So 23 goes down to 16, 47 to 24, and 100 stops at 48.
        for (const auto& [size, fit] : { std::pair { 15, 12 }, { 16, 16 }, { 23, 16 }, { 24, 24 },
                 { 47, 24 }, { 48, 48 }, { 100, 48 } })
            QTest::addRow("%d", size) << size << fit;
    }
    void fitFontSize()
    {
        QFETCH(int, size);
        QFETCH(int, fit);
        QCOMPARE(QTrendDataGroupAttr::fitFontSize(size), fit);
    }

    void plotArea_data()
    {
        QTest::addColumn<QRectF>("bounds");
        QTest::addColumn<QVector<quint32>>("area");
        // The area is left, top, width and height. Fixed margins of 60 left, 20 top, 30 right and
        // 40 bottom are taken off: 100 + 60 = 160, 50 + 20 = 70, 400 - 90 = 310 and 250 - 60 =
        // 190.
        QTest::newRow("400 x 250 at 100, 50")
            << QRectF(100, 50, 400, 250) << QVector<quint32> { 160, 70, 310, 190 };
        // One more pixel in each direction goes entirely to the plot, so the margins do not scale.
        QTest::newRow("401 x 251")
            << QRectF(0, 0, 401, 251) << QVector<quint32> { 60, 20, 311, 191 };
    }
    void plotArea()
    {
        QFETCH(QRectF, bounds);
        QFETCH(QVector<quint32>, area);
        QCOMPARE(QTrendDataGroupAttr::plotArea(bounds), area);
    }

    void compiledRecord_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("values");
        // Data types 5 and 6 take two words per value, type 0 takes one. In mode 1 the count comes
        // from the sample word, so the constant count at offset 324 is 0 instead of 120.
        QTest::newRow("float, sample word") << 6 << 1 << 2 << 0;
        QTest::newRow("16-bit, constant") << 0 << 0 << 1 << 120;
        QTest::newRow("BCD 32, constant") << 5 << 0 << 2 << 120;
    }
    void compiledRecord()
    {
        QFETCH(int, dataType);
        QFETCH(int, mode);
        QFETCH(int, words);
        QFETCH(int, values);
        auto g = group();
        g->nDataType = dataType;
        g->nSampleMode = mode;
        // The read address must be compiled with this count of 3, whereas sample and maximum get
        // the word count of the data type.
        g->readAddr.nCount = 3;
        g->pens.append(TrendPen { QColor(0, 255, 0), 1, 0, 0 });
        g->nChannelCount = 7; // more than the record holds
        // Together with the two pens of group() and the green one this makes seven, two more than
        // the record can hold.
        for (int k = 0; k < 4; ++k)
            g->pens.append(TrendPen { QColor(0, 0, 255), 5, 0, 0 });
        QList<QPair<QString, int>> compiled;
        ControlCompileInput in;
        // Each call answers 36 bytes filled with its own call number. The first address gives
        // ones, the second twos, so the slots of the record show which address landed where.
        in.compileAddress = [&compiled](const AddrInfo& a, int, int access) {
            compiled << qMakePair(a.sText, a.nCount);
            QByteArray out(36, char(compiled.size()));
            Q_UNUSED(access);
            return out;
        };
        const QByteArray r = ControlKinds::find(ItemIds::KindDataGroup)->compileRecord(g.get(), in);
        QCOMPARE(r.size(), 640);
        QCOMPARE(quint8(r.at(0)), quint8(14));
        // Read, sample and maximum first; the trigger after the head's.
        QCOMPARE(compiled.at(0), qMakePair(QStringLiteral("LW100"), 3));
        QCOMPARE(compiled.at(1), qMakePair(QStringLiteral("LW7"), words));
        QCOMPARE(compiled.at(2), qMakePair(QStringLiteral("LW9"), words));
        QCOMPARE(compiled.last().first, QStringLiteral("LB0"));
        // The word count was set for the compile alone: even in the two-word rows the control's
        // own sample address still counts 1.
        QCOMPARE(g->sampleAddr.nCount, 1); // the control keeps its own
        const QVector<quint32> plot = QTrendDataGroupAttr::plotArea(g->sceneBoundingRect());
        for (int k = 0; k < 4; ++k)
            QCOMPARE(at<quint32>(r, 256 + 4 * k), plot.at(k));
        QCOMPARE(quint8(r.at(272)), quint8(dataType));
        QCOMPARE(r.mid(273, 7), QByteArray(7, '\0'));
        // The stored count of 120 is written in both modes, and the channel count after it stays 7
        // although fewer pens follow.
        QCOMPARE(at<qint32>(r, 280), 120);
        QCOMPARE(at<qint32>(r, 284), 7);
        QCOMPARE(at<qint32>(r, 288), 0);
        QCOMPARE(at<qint32>(r, 292), mode);
        QCOMPARE(at<qint16>(r, 296), qint16(0));
        QCOMPARE(at<double>(r, 300), -20.0);
        QCOMPARE(at<double>(r, 308), 300.0);
        QCOMPARE(r.mid(316, 8), QByteArray(8, '\0'));
        QCOMPARE(at<quint16>(r, 324), quint16(values));
        // The 24 px value labels do not fit beside the axis of a chart just
        // built (400 x 250): they are shown, and compiled, at 16.
        QCOMPARE(at<qint16>(r, 326), qint16(16));
        QCOMPARE(at<quint16>(r, 328), quint16(1));
        QCOMPARE(at<qint16>(r, 330), qint16(4));
        QCOMPARE(r.mid(332, 28), QByteArray(28, '\0'));
        QCOMPARE(r.mid(360, 36), QByteArray(36, char(1)));
        // The trigger is compiled last but its slot lies before sample and maximum, so call order
        // and slot order differ.
        QCOMPARE(r.mid(396, 36), QByteArray(36, char(compiled.size())));
        QCOMPARE(r.mid(432, 36), QByteArray(36, char(2)));
        QCOMPARE(r.mid(468, 36), QByteArray(36, char(3)));
        QCOMPARE(at<quint16>(r, 504), quint16(1));
        QCOMPARE(r.mid(506, 2), QByteArray(2, '\0'));
        // Five pens fit: red 255, blue 16711680.
        QCOMPARE(at<quint32>(r, 508), quint32(255));
        QCOMPARE(quint8(r.at(512)), quint8(2));
        QCOMPARE(r.mid(513, 3), QByteArray(3, '\0'));
        QCOMPARE(at<double>(r, 516), 50.0);
        QCOMPARE(at<double>(r, 524), -5.0);
        QCOMPARE(at<quint32>(r, 532), quint32(16711680));
        QCOMPARE(at<quint32>(r, 556), quint32(0x00FF00));
        // The fifth pen starts at 508 + 96 = 604 and has its width at 608. The pens end at 628,
        // and the 12 bytes left to 640 stay zero.
        QCOMPARE(quint8(r.at(508 + 4 * 24 + 4)), quint8(5));
        QCOMPARE(r.mid(628), QByteArray(12, '\0'));
    }

    void compiledRecordWithoutLabelsOrPens()
    {
        QTrendDataGroupAttr g;
        g.axisSettings.yShowMarks = false;
        g.nSampleCount = 5000;
        g.pens.clear();
        // No address compiler is set, and the record must still be produced.
        ControlCompileInput in;
        const QByteArray r = ControlKinds::find(ItemIds::KindDataGroup)->compileRecord(&g, in);
        QCOMPARE(at<quint16>(r, 328), quint16(0));
        QCOMPARE(at<quint16>(r, 324), quint16(800)); // the most the panel draws
        // Without pens, everything from 508 to the end is zero: 640 - 508 = 132 bytes.
        QCOMPARE(r.mid(508), QByteArray(132, '\0'));
    }

    // Damaged records fail the read and leave the control as it was.
    void damagedRecordsFailTheRead()
    {
        auto g = group();
        const QByteArray bytes = saved(*g);
        // Some damage still leaves a readable record, so success is allowed as long as the pen
        // list keeps its limit. After a failed read the address must be the default LW0 and not
        // LW100 from the record.
        RecordStream::damaged(bytes, 14, [](const QByteArray& bad) {
            bool ok = false;
            auto back = loaded(bad, &ok);
            QVERIFY(back->pens.size() <= TrendRecords::kMaxPens);
            if (!ok)
                QCOMPARE(back->readAddr.sText, QStringLiteral("LW0"));
        });
        bool ok = true;
        // Cutting three bytes spoils just the end, after the sample count of 120 was available.
        // The default count must remain, so fields may be taken over only once the whole record
        // has been read.
        auto cut = loaded(bytes.left(bytes.size() - 3), &ok);
        QVERIFY(!ok);
        QCOMPARE(cut->nSampleCount, QTrendDataGroupAttr().nSampleCount);
    }

    void channelCountsAreCapped_data()
    {
        QTest::addColumn<int>("channels");
        QTest::newRow("negative") << -1;
        // kMaxPens is the largest count a record may carry, so this is the first one refused.
        QTest::newRow("above the cap") << TrendRecords::kMaxPens + 1;
        QTest::newRow("huge") << 98301;
    }
    void channelCountsAreCapped()
    {
        QFETCH(int, channels);
        auto g = group();
        QByteArray bytes = saved(*g);
        // The channel count follows the direction flag and the sample mode.
        const QByteArray head = groupRecord(*g);
        // Makes sure the offset below is right: if the group part did not lead the record, the
        // patch would hit another field.
        QVERIFY(bytes.startsWith(head));
        // Skips one byte for the flag and four for the mode. QDataStream writes big-endian by
        // default, so the new count has to be stored that way.
        qToBigEndian<qint32>(channels, bytes.data() + head.size() + 1 + 4);
        bool ok = true;
        auto back = loaded(bytes, &ok);
        // An out-of-range count is not reduced to the limit: the whole read fails, and the control
        // keeps the one channel and one pen it was created with.
        QVERIFY(!ok);
        QCOMPARE(back->nChannelCount, 1);
        QCOMPARE(back->pens.size(), 1);
    }
};

QTEST_MAIN(TestDataGroupItem)
#include "tst_datagroupitem.moc"
