// The slide switch: its project record and version gate, damaged records,
// the shape for known rectangles, the compiled record against a byte
// table and its address list.
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/slideswitch/slideswitchitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/itemids.h"
#include "items/qpolygonitem.h"
#include "items/qrectitem.h"
#include "shared/damagedrecords.h"

#include <QBuffer>
#include <QtEndian>
#include <QtTest>

namespace {

// The caller owns the switch. Many of these values are looked up again at fixed offsets in
// compiledRecord(), so a change here needs one there. buildShape() comes last because the shape
// depends on the direction and slider settings above.
SlideSwitchItem* filled()
{
    auto* s = new SlideSwitchItem;
    s->nDataType = 4;
    s->addrWrite.sText = QStringLiteral("LW20");
    s->bAlarm = true;
    s->sAlarmValue = QStringLiteral("70");
    s->colorFrameBack = QColor(1, 2, 3);
    s->bFrameBorderTrans = true;
    s->colorSlideFill = QColor(9, 8, 7);
    s->nSlideHeight = 12;
    s->nSliderStyle = 3;
    s->nSliderWidth = 14;
    s->nSliderHeight = 40;
    s->bUseMacro = true;
    s->sMacroName = QStringLiteral("m1");
    s->bShowScale = true;
    s->bShowScaleText = true;
    s->nPointTo = 2;
    s->nDirection = 0;
    s->nMainScaleCount = 7;
    s->nSubScaleWidth = 3;
    s->colorScaleText = QColor(200, 100, 50);
    s->sFontSize = QStringLiteral("24");
    s->nTotalDigits = 4;
    s->nDecimalDigits = 1;
    s->bDynamicRange = true;
    s->addrMin.sText = QStringLiteral("LW50");
    s->addrMax.sText = QStringLiteral("LW51");
    s->sMaxValue = QStringLiteral("250.5");
    s->sMinValue = QStringLiteral("-3");
    s->buildShape(QRectF(0, 0, 40, 200));
    return s;
}

QByteArray saved(SlideSwitchItem& item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    item.save(s);
    return bytes;
}

// Bytes left over count as a failure too, so a reader that stops early does not pass for a good
// one.
bool loadInto(SlideSwitchItem& item, const QByteArray& bytes)
{
    QDataStream s(bytes);
    ProjectStream::prepare(s);
    item.load(s);
    return s.status() == QDataStream::Ok && s.atEnd();
}

// Looks at direct children only and answers null when none has the name.
QGraphicsItem* child(SlideSwitchItem& item, const char* name)
{
    for (QGraphicsItem* c : item.childItems())
        if (c->data(ItemIds::NameKey).toString() == QLatin1String(name))
            return c;
    return nullptr;
}

// The rectangle is moved by the child's position, which gives it in the switch's own coordinates.
// A missing child, or one that is not a rectangle, gives an empty rectangle.
QRectF rectOf(SlideSwitchItem& item, const char* name)
{
    auto* r = dynamic_cast<QGraphicsRectItem*>(child(item, name));
    return r ? r->rect().translated(r->pos()) : QRectF();
}

} // namespace

// Each test makes its own switches, so the slots do not depend on each other. The one thing they
// share is the interface language set at the start.
class TestSlideSwitchItem : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before the other slots. addresses() compares an English label, so the
    // language has to be fixed.
    void initTestCase() { bEnglishUi = 1; }

    void roundTrip()
    {
        std::unique_ptr<SlideSwitchItem> a(filled());
        SlideSwitchItem b;
        QVERIFY(loadInto(b, saved(*a)));
        QVERIFY(b.sameSettings(*a));
        // The copy is deep and equal.
        std::unique_ptr<SlideSwitchItem> c(static_cast<SlideSwitchItem*>(a->Clone()));
        QVERIFY(c && c->sameSettings(*a));
        QCOMPARE(c->childItems().size(), a->childItems().size());
        // A switch whose shape was never built cannot be cloned and answers null.
        SlideSwitchItem bare;
        QVERIFY(!bare.Clone());
    }

    // Files up to version 120 hold no slide switch record at all.
    void oldVersionsHoldNothing()
    {
        std::unique_ptr<SlideSwitchItem> a(filled());
        // The version holds for as long as this object lives and governs the save as well as the
        // load. The switch is filled before it, and everything after it runs as version 120.
        ProjectStream::ReadContext version(120);
        QVERIFY(saved(*a).isEmpty());
        SlideSwitchItem b;
        QVERIFY(loadInto(b, QByteArray()));
        QVERIFY(b.sameSettings(SlideSwitchItem()));
    }

    // Loading is all or nothing: a record cut anywhere before its end must fail and leave every
    // compared setting at its default. The cuts go in steps of 5 bytes and stay below the full
    // size, so the whole record is never tried.
    void damagedRecordChangesNothing()
    {
        std::unique_ptr<SlideSwitchItem> a(filled());
        const QByteArray whole = saved(*a);
        for (int cut = 0; cut < whole.size(); cut += 5) {
            SlideSwitchItem b;
            QVERIFY(!loadInto(b, whole.left(cut)));
            QVERIFY(b.sameSettings(SlideSwitchItem()));
        }
    }

    void fuzzedRecords()
    {
        std::unique_ptr<SlideSwitchItem> a(filled());
        // A damaged record may still read as good, with changed values, and then nothing is
        // demanded of it. A failing QVERIFY leaves only the lambda, so the remaining records are
        // still tried.
        forEachDamagedRecord(saved(*a), 33, [](QDataStream& s) {
            SlideSwitchItem item;
            item.load(s);
            if (s.status() != QDataStream::Ok)
                QVERIFY(item.sameSettings(SlideSwitchItem()));
        });
    }

    // The default switch at 200 x 30, and the other known cases.
    void shape_data()
    {
        QTest::addColumn<int>("pointTo");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("sliderWidth");
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QRectF>("rail");
        QTest::addColumn<QRectF>("fill");
        QTest::addColumn<QRectF>("slider");
        // The slider is 50 high with 2 above and below, so the frame grows from 30 to 54. The rail
        // is inset by half the slider width, 5 on each side, which leaves 190. The slider stands
        // at the middle, 100, and the fill covers the 95 up to there.
        QTest::newRow("default") << 0 << 1 << 10 << QRectF(0, 0, 200, 30) << QRectF(0, 0, 200, 54)
                                 << QRectF(5, 22, 190, 10) << QRectF(5, 22, 95, 10)
                                 << QRectF(95, 2, 10, 50);
        // Only the fill differs from the default: it runs from the middle, 100, to the rail's
        // right end at 195.
        QTest::newRow("grows left")
            << 0 << 0 << 10 << QRectF(0, 0, 200, 30) << QRectF(0, 0, 200, 54)
            << QRectF(5, 22, 190, 10) << QRectF(100, 22, 95, 10) << QRectF(95, 2, 10, 50);
        // An area narrower than the slider is widened to the slider's 10, which leaves a rail of
        // width 0.
        QTest::newRow("narrow") << 1 << 1 << 10 << QRectF(0, 0, 6, 30) << QRectF(0, 0, 10, 54)
                                << QRectF(5, 22, 0, 10) << QRectF(5, 22, 0, 10)
                                << QRectF(0, 2, 10, 50);
        // Half of a slider width of 1 would round down to 0, but the inset is 1, so the rail is 98
        // wide. The slider is still centred exactly, at 50 - 0.5.
        QTest::newRow("width 1") << 0 << 1 << 1 << QRectF(0, 0, 100, 30) << QRectF(0, 0, 100, 54)
                                 << QRectF(1, 22, 98, 10) << QRectF(1, 22, 49, 10)
                                 << QRectF(49.5, 2, 1, 50);
        // Unlike the narrow case, the length is not widened here: 6 - 10 gives a rail of -4, and
        // the slider centred on 3 starts at -2.
        QTest::newRow("vertical, short")
            << 3 << 1 << 10 << QRectF(0, 0, 30, 6) << QRectF(0, 0, 54, 6) << QRectF(22, 5, 10, -4)
            << QRectF(22, 5, 10, -2) << QRectF(2, -2, 50, 10);
        // The same sums with the axes exchanged. With direction 0 the fill takes the lower half,
        // from 100 to 195.
        QTest::newRow("vertical") << 2 << 0 << 10 << QRectF(0, 0, 30, 200) << QRectF(0, 0, 54, 200)
                                  << QRectF(22, 5, 10, 190) << QRectF(22, 100, 10, 95)
                                  << QRectF(2, 95, 50, 10);
    }
    void shape()
    {
        QFETCH(int, pointTo);
        QFETCH(int, direction);
        QFETCH(int, sliderWidth);
        QFETCH(QRectF, area);
        SlideSwitchItem s;
        s.nPointTo = quint8(pointTo);
        s.nDirection = quint8(direction);
        s.nSliderWidth = sliderWidth;
        s.buildShape(area);
        // Frame, rail, fill and slider. QTEST then compares each rectangle with the column of the
        // given name.
        QCOMPARE(s.childItems().size(), 4);
        QTEST(rectOf(s, "sFramRect"), "frame");
        QTEST(rectOf(s, "Slide1"), "rail");
        QTEST(rectOf(s, "Slide2"), "fill");
        QTEST(rectOf(s, "Slider"), "slider");
    }

    void pointersAndOnlyFrame()
    {
        SlideSwitchItem s;
        s.nSliderStyle = 2;
        s.buildShape(QRectF(0, 0, 200, 30));
        // The slider is a polygon for this style and no longer a rectangle. A quarter of its
        // height of 50 is 12 in whole numbers, which puts the shoulders at 2 + 12 = 14 and the
        // flat end at 27 + 12 = 39.
        auto* one = dynamic_cast<QPolygonItem*>(child(s, "Slider"));
        QVERIFY(one);
        // Up, one-way: tip above the centre, flat end a quarter below it.
        QCOMPARE(one->polygon(),
            QPolygonF({ QPointF(100, 2), QPointF(95, 14), QPointF(95, 39), QPointF(105, 39),
                QPointF(105, 14) }));
        s.nSliderStyle = 7;
        s.buildShape(QRectF(0, 0, 200, 30));
        auto* two = dynamic_cast<QPolygonItem*>(child(s, "Slider"));
        QVERIFY(two);
        // Six corners, one more than the one-way pointer has, because this style has a tip at both
        // ends.
        QCOMPARE(two->polygon().size(), 6);
        // This value leaves the frame alone. The count of 1 also shows that a rebuild removes the
        // children of the shape before it.
        s.nPointTo = 4;
        s.buildShape(QRectF(0, 0, 200, 30));
        QCOMPARE(s.childItems().size(), 1);
        QVERIFY(child(s, "sFramRect"));
        // A transparent frame shows no background; the setting keeps its colour.
        s.nPointTo = 0;
        s.bFrameBackTrans = true;
        s.buildShape(QRectF(0, 0, 200, 30));
        QCOMPARE(s.colorFrameBack.alpha(), 255);
    }

    void statesHideRailAndSlider()
    {
        SlideSwitchItem s;
        s.buildShape(QRectF(0, 0, 200, 30));
        // State 1 hides the rail, its fill and the slider but keeps the frame, and state 0 brings
        // the slider back.
        s.setStateAndLanguage(1, 0);
        QVERIFY(!child(s, "Slide1")->isVisible() && !child(s, "Slide2")->isVisible());
        QVERIFY(!child(s, "Slider")->isVisible());
        QVERIFY(child(s, "sFramRect")->isVisible());
        s.setStateAndLanguage(0, 0);
        QVERIFY(child(s, "Slider")->isVisible());
    }

    void compiledRecord()
    {
        std::unique_ptr<SlideSwitchItem> a(filled());
        a->setPos(100, 50);
        ControlCompileInput in;
        in.scriptNames = { "m0", "m1" };
        in.scriptCompiled = { true, true };
        QList<QPair<QString, int>> compiled;
        // Stands in for the address compiler: it notes each text with its code and puts the count
        // in byte 3 of a 36-byte record. The checks at 256 + 3, 424 + 3 and 460 + 3 read that byte
        // to see which count the switch asked for.
        in.compileAddress = [&](const AddrInfo& addr, int, int code) {
            compiled << qMakePair(addr.sText, code);
            QByteArray c(36, '\0');
            c[3] = char(addr.nCount);
            return c;
        };
        QByteArray r = a->compileRecord(in);
        QCOMPARE(r.size(), 640);
        QCOMPARE(int(r.at(0)), 33);
        QCOMPARE(int(r.at(1)), 1);
        QCOMPARE(int(r.at(2)), 1);
        // Data type 4 makes the write address span 2 words. The next 36 bytes, directly after this
        // address, stay zero.
        QCOMPARE(int(r.at(256 + 3)), 2);
        QCOMPARE(r.mid(292, 36), QByteArray(36, '\0'));
        QCOMPARE(int(r.at(328)), 4);
        QCOMPARE(int(r.at(329)), 1);
        QCOMPARE(int(r.at(331)), 1);
        // The rail's scene rectangle, height before width.
        auto i16 = [&r](int at) { return int(qFromLittleEndian<qint16>(r.constData() + at)); };
        const QRectF rail = child(*a, "Slide1")->sceneBoundingRect();
        // The frame starts at x = 100, the slider is 40 high across it with 2 to spare, so the
        // rail's centre is at 100 + 2 + 20 = 122.
        QVERIFY(qAbs(rail.center().x() - (100 + 2 + 20)) < 0.01);
        // Adding 0.5 before the cut rounds to the nearest whole number, which works because these
        // coordinates are positive.
        QCOMPARE(i16(334), int(rail.x() + 0.5));
        QCOMPARE(i16(336), int(rail.y() + 0.5));
        QCOMPARE(i16(338), int(rail.height() + 0.5));
        QCOMPARE(i16(340), int(rail.width() + 0.5));
        // Colours are stored as red, green, blue and a zero byte, so QColor(9, 8, 7) reads 09 08
        // 07 00.
        QCOMPARE(r.mid(352, 4), QByteArray::fromHex("09080700"));
        QCOMPARE(int(r.at(356)), 3);
        QCOMPARE(i16(368), 14);
        QCOMPARE(i16(370), 40);
        QCOMPARE(r.mid(372, 6), QByteArray::fromHex("010001020000"));
        QCOMPARE(i16(378), 7);
        QCOMPARE(r.mid(396, 4), QByteArray::fromHex("c8643200"));
        QCOMPARE(i16(400), 24);
        QCOMPARE(int(r.at(402)), 4);
        QCOMPARE(int(r.at(403)), 1);
        QCOMPARE(int(r.at(404)), 1);
        // The limits are texts in the item and doubles in the record, the minimum first although
        // the maximum is listed first elsewhere.
        QCOMPARE(qFromLittleEndian<double>(r.constData() + 408), -3.0);
        QCOMPARE(qFromLittleEndian<double>(r.constData() + 416), 250.5);
        QCOMPARE(int(r.at(424 + 3)), 2);
        QCOMPARE(int(r.at(460 + 3)), 2);
        // The second range address ends at 460 + 36 = 496, and from there to 640 the record is
        // zero.
        QCOMPARE(r.mid(496), QByteArray(144, '\0'));
        QVERIFY(compiled.contains(qMakePair(QStringLiteral("LW50"), 8)));
        QVERIFY(compiled.contains(qMakePair(QStringLiteral("LW51"), 8)));

        // A constant range: the range addresses are compiled but not read.
        compiled.clear();
        a->bDynamicRange = false;
        a->nDataType = 2;
        // Without the slide the eight bytes of the rail's rectangle are zero, and a font size that
        // is no number compiles as 0.
        a->bUseSlide = false;
        a->sFontSize = QStringLiteral("abc");
        r = a->compileRecord(in);
        // compileRecord() writes the count back into the item's own address: data type 2 needs one
        // word where type 4 needed two.
        QCOMPARE(a->addrMin.nCount, 1);
        QVERIFY(compiled.contains(qMakePair(QStringLiteral("LW50"), 2)));
        QCOMPARE(r.mid(334, 8), QByteArray(8, '\0'));
        QCOMPARE(i16(400), 0);
    }

    // A switch stored without its rail (its dialog's placeholder, never built
    // for its size) compiles the rail that building it would give, not one
    // at the part's origin.
    void unbuiltSwitchCompilesItsRail()
    {
        std::unique_ptr<SlideSwitchItem> built(filled());
        built->setPos(100, 50);
        SlideSwitchItem bare;
        bare.copySettings(*built);
        // copySettings() brings no children, so this rectangle is all that tells the size. It has
        // the 40 x 200 that filled() builds with, and the position matches too, so both rails must
        // agree.
        bare.addToGroup(new QRectItem(QRectF(0, 0, 40, 200), nullptr));
        bare.setPos(100, 50);
        ControlCompileInput in;
        in.scriptNames = { "m0", "m1" };
        in.scriptCompiled = { true, true };
        in.compileAddress = [](const AddrInfo&, int, int) { return QByteArray(36, '\0'); };
        const QByteArray expected = built->compileRecord(in);
        const QByteArray r = bare.compileRecord(in);
        QCOMPARE(r.mid(334, 8), expected.mid(334, 8));
        // Two records without a rail would also be equal, so zeros are ruled out separately.
        QVERIFY(r.mid(334, 8) != QByteArray(8, '\0'));
    }

    void addresses()
    {
        std::unique_ptr<SlideSwitchItem> a(filled());
        QVector<ItemAddressEntry> list = a->addressList();
        // The order is the write address, the maximum and then the minimum. With a constant range
        // only the write address is listed.
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0).sText, QStringLiteral("Slide Switch--write addr"));
        QCOMPARE(list.at(1).pAddr->sText, QStringLiteral("LW51"));
        QCOMPARE(list.at(2).pAddr->sText, QStringLiteral("LW50"));
        a->bDynamicRange = false;
        QCOMPARE(a->addressList().size(), 1);
        AddrInfo other;
        other.setDefault(true);
        other.sText = QStringLiteral("LW9");
        // An empty list changes nothing, and a list of one replaces the write address, which comes
        // first.
        a->setAddressRecords({});
        QCOMPARE(a->addrWrite.sText, QStringLiteral("LW20"));
        a->setAddressRecords({ other });
        QCOMPARE(a->addressRecords().first().sText, QStringLiteral("LW9"));
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included below, or its
// meta-object would be missing at link time.
QTEST_MAIN(TestSlideSwitchItem)
#include "tst_slideswitchitem.moc"
